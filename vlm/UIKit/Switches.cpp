/*
 * Flips a two-position switch on release and paints it from its toggle state, through a
 * SwitchPainter made for each paint.
 */
#include "vlm/UIKit/Switches.h"

#include "vlm/UIKit/SwitchPainter.h"

namespace vlm::UIKit
{
void LeverSwitch::mouseUp (const juce::MouseEvent& event)
{
    // JUCE still reports the released button in a mouse-up event's modifiers, so this tells which
    // button it was.
    if (event.mods.isLeftButtonDown())
        setToggleState (! getToggleState(), juce::sendNotificationSync);
}

bool HorizontalSwitch::hitTest (int x, int y)
{
    return isInsideMargins (*this, x, y, { 0.0333f, 0.9666f }, { 0.1f, 0.9f });
}

void HorizontalSwitch::paintButton (juce::Graphics& g, bool, bool)
{
    const SwitchPainter painter (g, *this, SwitchPainter::Orientation::horizontal);
    painter.drawTrack (isLit());
    painter.drawLever (painter.getHorizontalLeverPosition (getToggleState() ? 1.0f : 0.0f));
}

bool VerticalSwitch::hitTest (int x, int y)
{
    return isInsideMargins (*this, x, y, { 0.15f, 0.85f }, { 0.1f, 0.9f });
}

void VerticalSwitch::paintButton (juce::Graphics& g, bool, bool)
{
    const SwitchPainter painter (g, *this, SwitchPainter::Orientation::vertical);
    painter.drawTrack (isLit());
    // The painter measures from the top, so "on" is the small value. With length 190 and scale 1
    // the lever stands at -2 or 101.
    painter.drawLever (getToggleState() ? -2.0f * painter.scale : painter.length - 89.0f * painter.scale);
}
} // namespace vlm::UIKit
