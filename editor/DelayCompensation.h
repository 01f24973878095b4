#pragma once

#include "editor/SampleOffsetSlider.h"
#include "vlm/LeftClickOnly.h"
#include "vlm/UIKit/XButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The panel that sets how far the scope's waveform is shifted. It hides itself when closed. Message thread only. */
class DelayCompensation final : public juce::Component
{
public:
    explicit DelayCompensation (juce::AudioProcessorValueTreeState& state);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    vlm::UIKit::XButton closeButton;
    OffsetSliderLaF laf; // Before the slider, which it must outlive.
    vlm::LeftClickOnly<SampleOffsetSlider> slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayCompensation)
};
