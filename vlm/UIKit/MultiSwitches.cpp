/*
 * Paints and hit-tests two sliders as lever switches, leaving the drawing to a SwitchPainter made
 * for each paint; the track goes first so that the lever lies on top.
 */
#include "vlm/UIKit/MultiSwitches.h"

#include "vlm/UIKit/SwitchPainter.h"

namespace vlm::UIKit
{
bool HorizontalMultiSwitch::hitTest (int x, int y)
{
    return isInsideMargins (*this, x, y, { 0.1f, 0.9f }, { 0.1f, 0.9f });
}

void HorizontalMultiSwitch::paint (juce::Graphics& g)
{
    const SwitchPainter painter (g, *this, SwitchPainter::Orientation::horizontal);
    painter.drawTrack (false);
    painter.drawLever (painter.getHorizontalLeverPosition (getLinearProportion()));
}

bool VerticalMultiSwitch::hitTest (int x, int y)
{
    return isInsideMargins (*this, x, y, { 0.15f, 0.85f }, { 0.0333f, 0.9666f });
}

void VerticalMultiSwitch::paint (juce::Graphics& g)
{
    const SwitchPainter painter (g, *this, SwitchPainter::Orientation::vertical);
    const auto travel = painter.length - 83.0f * painter.scale;

    painter.drawTrackOnWholePixels();
    // The proportion is turned round because pixels count downwards: the maximum puts the lever at
    // -3 * scale, the minimum at length - 86 * scale.
    painter.drawLever ((1.0f - getLinearProportion()) * travel - 3.0f * painter.scale);
}
} // namespace vlm::UIKit
