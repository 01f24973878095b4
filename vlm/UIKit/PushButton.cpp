/*
 * Turns the toggle state on at a press and off at the release, and draws the picture that matches
 * it.
 */
#include "vlm/UIKit/PushButton.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
PushButton::PushButton() : upImage (assets::push_button_up_png), downImage (assets::push_button_down_png) {}

void PushButton::mouseDown (const juce::MouseEvent&)
{
    setToggleState (true, juce::sendNotification);
}

void PushButton::mouseUp (const juce::MouseEvent&)
{
    setToggleState (false, juce::sendNotification);
}

bool PushButton::hitTest (int x, int y)
{
    // The circle's radius is a third of the side, so the corners of the square do not react.
    return getDistanceFromCentre (x, y) < getSide() / 3;
}

void PushButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.setOpacity (1.0f);
    drawSmoothly (g, (getToggleState() ? downImage : upImage).get(), getSquare());
}
} // namespace vlm::UIKit
