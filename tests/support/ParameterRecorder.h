#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace gui
{
/** Writes down what a host would hear of a parameter. */
class ParameterRecorder final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterRecorder (juce::RangedAudioParameter& parameterToRecord);
    ~ParameterRecorder() override;

    /** What happened since the last call: values in the parameter's own units, to two decimals, and brackets
        round each gesture. Two gestures with three values in all may read "[ 60 75.5 ] [ 0 ]".
    */
    std::string take();

private:
    void parameterValueChanged (int, float newValue) override;
    void parameterGestureChanged (int, bool isStarting) override;

    juce::RangedAudioParameter& parameter;
    juce::StringArray events;
};
} // namespace gui
