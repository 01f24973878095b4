#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Gives the random seed a new value at every left click. Message thread only. */
class DiceButton final : public juce::Component
{
public:
    explicit DiceButton (juce::AudioProcessorValueTreeState& state);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::RangedAudioParameter& seedParameter;
    const std::unique_ptr<juce::Drawable> icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DiceButton)
};
