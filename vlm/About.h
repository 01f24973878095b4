#pragma once

#include "vlm/AboutWindow.h"

namespace vlm
{
/** The about panel, which the editor base shows in its modal. Message thread only. */
class About : public juce::Component
{
public:
    About() { addAndMakeVisible (window); }

    /** Set this before the panel is first shown: the text is measured only when the panel's size changes. */
    void setText (const juce::String& text) { window.setText (text); }

    void resetScroll() { window.resetScroll(); }
    void resized() override { window.setBounds (getLocalBounds()); }

private:
    AboutWindow window;
};
} // namespace vlm
