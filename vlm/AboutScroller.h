#pragma once

#include "vlm/Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** The text that an AboutWindow moves. It is drawn once, into a cached image, so scrolling lays out no text. */
class AboutScroller : public juce::Component
{
public:
    AboutScroller()
    {
        setInterceptsMouseClicks (false, false);
        setBufferedToImage (true);
    }

    void paint (juce::Graphics& g) override
    {
        layOutParagraphs (text, getWidth()).draw (g, getLocalBounds().withHeight (getHeight() + 20).toFloat());
    }

    juce::String text;
};
} // namespace vlm
