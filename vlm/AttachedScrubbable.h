#pragma once

#include "vlm/ScrubbableInput.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm
{
/** A ScrubbableInput bound to a parameter.

    Edits are queued and written ten times a second, each in a gesture of its own; the end of an edit, and
    destruction, write at once. Message thread only, though the parameter may be changed from any thread.
*/
class AttachedScrubbable : public juce::Component,
                           public juce::Timer,
                           private juce::AudioProcessorParameter::Listener,
                           private juce::AsyncUpdater
{
public:
    /** The tree must hold the parameter. The last three arguments are the input's. */
    AttachedScrubbable (const juce::String& parameterID,
                        juce::AudioProcessorValueTreeState& state,
                        std::function<juce::String (float)> valueToText,
                        bool hasFixedWidth,
                        int fixedWidth,
                        bool centred);
    ~AttachedScrubbable() override;

    void resized() override;
    void timerCallback() override;

    ScrubbableInput input;

private:
    void parameterValueChanged (int, float) override;
    void parameterGestureChanged (int, bool) override;
    void handleAsyncUpdate() override;

    void refreshFromAnyThread();
    void writePendingValue();

    juce::RangedAudioParameter& parameter;
    float pendingValue = 0.0f;
    bool pending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AttachedScrubbable)
};
} // namespace vlm
