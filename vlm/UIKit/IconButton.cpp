/*
 * Draws a round button from four images, and replaces the base button's handling of press and
 * release with its own, in which a left click toggles the state on release if the owner allows it.
 */
#include "vlm/UIKit/IconButton.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
IconButton::IconButton()
    : offNormalImage (assets::icon_button_off_png),
      offDownImage (assets::icon_button_off_down_png),
      onNormalImage (assets::icon_button_on_png),
      onDownImage (assets::icon_button_on_down_png)
{
}

void IconButton::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        setState (buttonNormal);
}

void IconButton::mouseUp (const juce::MouseEvent& event)
{
    // A listener told of the toggle may delete the button, so the checker is asked before the
    // state is touched.
    const BailOutChecker checker (this);

    if (togglesOnClick && isEnabled() && event.mods.isLeftButtonDown())
        setToggleState (! getToggleState(), juce::sendNotification);

    if (! checker.shouldBailOut())
        setState (buttonNormal);
}

bool IconButton::hitTest (int x, int y)
{
    // The radius is less than half the side: a side of 110 gives 40.
    return getDistanceFromCentre (x, y) < getSide() / 2.75;
}

void IconButton::paintButton (juce::Graphics& g, bool, bool isDown)
{
    g.setOpacity (1.0f);
    drawSmoothly (g, getImage (isDown).get(), getSquare());
}

const Artwork& IconButton::getImage (bool isDown) const
{
    if (! isEnabled())
        return offNormalImage;

    if (getToggleState())
        return isDown ? onDownImage : onNormalImage;

    return isDown ? offDownImage : offNormalImage;
}
} // namespace vlm::UIKit
