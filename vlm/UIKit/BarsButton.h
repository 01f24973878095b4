#pragma once

#include "vlm/UIKit/GlyphButton.h"

namespace vlm::UIKit
{
/** Three bars, for opening a menu. */
class BarsButton : public GlyphButton
{
public:
    void paint (juce::Graphics& g) override
    {
        const auto height = (float) getHeight();
        const auto barHeight = height / 7.0f;

        g.setColour (getGlyphColour());

        for (const auto top : { 0.0f, (height - barHeight) / 2.0f, height - barHeight })
            g.fillRoundedRectangle (0.0f, top, (float) getWidth(), barHeight, barHeight * weight);
    }

    float weight = 0.5f; ///< The size of a bar's corners, as a share of its height.
};
} // namespace vlm::UIKit
