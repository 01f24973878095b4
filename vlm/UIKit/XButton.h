/*
 * Draws a cross from two diagonal lines.
 */
#pragma once

#include "vlm/UIKit/GlyphButton.h"

namespace vlm::UIKit
{
/** A cross, for closing things. */
class XButton : public GlyphButton
{
public:
    void paint (juce::Graphics& g) override
    {
        // The inset leaves room for the lines' ends, which spread half a thickness to either side
        // of the diagonal.
        const auto area = getLocalBounds().toFloat().reduced (thickness);

        g.setColour (getGlyphColour());
        g.drawLine ({ area.getTopLeft(), area.getBottomRight() }, thickness);
        g.drawLine ({ area.getTopRight(), area.getBottomLeft() }, thickness);
    }

    float thickness = 2.0f;
};
} // namespace vlm::UIKit
