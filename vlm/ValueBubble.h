#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** The bubble in which a PopupSlider shows its value. The slider owns it. Message thread only. */
class ValueBubble final : public juce::BubbleComponent, public juce::Timer
{
public:
    /** Adds the bubble, still hidden, to the parent, or to the desktop when there is none. */
    ValueBubble (juce::Slider& slider, juce::Component* parent, juce::Point<int> anchorOffset);

    /** Fits the bubble to the text and points it at its anchor. */
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void getContentSize (int& width, int& height) override;
    void paintContent (juce::Graphics&, int width, int height) override;
    void timerCallback() override;

    /** Called when the timer runs out. May delete the bubble. */
    std::function<void()> onTimeout;

private:
    juce::Point<int> getAnchor() const;

    juce::Slider& slider;
    const juce::Point<int> anchorOffset;
    const juce::Font font;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueBubble)
};
} // namespace vlm
