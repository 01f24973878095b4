#pragma once

#include "vlm/AboutScroller.h"

namespace vlm
{
/** A window onto a text that scrolls upward without end. Holding the right mouse button hurries it, and
    holding any other stops it. Message thread only.
*/
class AboutWindow : public juce::Component, public juce::Timer
{
public:
    AboutWindow();

    /** The text is measured at the next change of size. */
    void setText (const juce::String& text);

    /** Starts the text again from below the window. */
    void resetScroll();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void visibilityChanged() override;
    void resized() override;
    void timerCallback() override;

private:
    static constexpr float normalSpeed = 0.5f;

    void approachSpeed (float target);
    void scrollTo (float newOffset);

    AboutScroller scroller;
    float offset = 0.0f;
    float speed = normalSpeed; ///< In pixels per tick.
    bool pressed = false;
    bool rightButton = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
} // namespace vlm
