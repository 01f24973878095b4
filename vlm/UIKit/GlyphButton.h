#pragma once

#include "vlm/Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm::UIKit
{
/** The base of the buttons that are only a few lines in one colour. */
class GlyphButton : public juce::Component
{
public:
    void mouseUp (const juce::MouseEvent& event) override
    {
        // A copy, since a click may well delete the button.
        if (const auto click = onClick; click != nullptr && event.mods.isLeftButtonDown())
            click();
    }

    std::function<void()> onClick;
    juce::Colour normalColour = Colours::white;
    juce::Colour hoverColour = Colours::white.darker (0.4f);

protected:
    GlyphButton() { setRepaintsOnMouseActivity (true); }

    juce::Colour getGlyphColour() const { return isMouseOver() ? hoverColour : normalColour; }
};
} // namespace vlm::UIKit
