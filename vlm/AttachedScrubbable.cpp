/*
 * Ties an input widget to a host parameter in both directions. An edit is parked in pendingValue,
 * in the parameter's own units, until the timer, a commit or the destructor writes it. Changes of
 * the parameter come back through the listener callbacks, which refresh the input on the message
 * thread.
 */
#include "vlm/AttachedScrubbable.h"

namespace vlm
{
AttachedScrubbable::AttachedScrubbable (const juce::String& parameterID,
                                        juce::AudioProcessorValueTreeState& state,
                                        std::function<juce::String (float)> valueToText,
                                        bool hasFixedWidth,
                                        int fixedWidth,
                                        bool centred)
    : input (hasFixedWidth, fixedWidth, centred), parameter (*state.getParameter (parameterID))
{
    constexpr int writeMilliseconds = 100;

    input.valueToText = std::move (valueToText);
    input.getValue = [this] { return parameter.convertFrom0to1 (parameter.getValue()); };
    input.setValue = [this] (float newValue)
    {
        pendingValue = newValue;
        pending = true;
    };
    input.onCommit = [this] { writePendingValue(); };
    input.minimum = parameter.getNormalisableRange().start;
    input.maximum = parameter.getNormalisableRange().end;
    input.refresh();

    parameter.addListener (this);
    addAndMakeVisible (input);
    startTimer (writeMilliseconds);
}

AttachedScrubbable::~AttachedScrubbable()
{
    // The listener goes first: after that no parameter change can queue another update behind
    // cancelPendingUpdate(), and the final write does not call back into this half-destroyed
    // object.
    parameter.removeListener (this);
    cancelPendingUpdate();
    stopTimer();
    writePendingValue();
}

void AttachedScrubbable::resized()
{
    input.setBounds (getLocalBounds());
}

void AttachedScrubbable::timerCallback()
{
    writePendingValue();
}

void AttachedScrubbable::parameterValueChanged (int, float)
{
    refreshFromAnyThread();
}

void AttachedScrubbable::parameterGestureChanged (int, bool)
{
    refreshFromAnyThread();
}

void AttachedScrubbable::handleAsyncUpdate()
{
    input.refresh();
}

void AttachedScrubbable::refreshFromAnyThread()
{
    // Components belong to the message thread. From any other thread the refresh is posted, and
    // several changes that arrive before it runs become one refresh.
    if (juce::MessageManager::existsAndIsCurrentThread())
        input.refresh();
    else
        triggerAsyncUpdate();
}

void AttachedScrubbable::writePendingValue()
{
    // The flag is cleared before the write because setValueNotifyingHost() calls listeners before
    // it returns; a nested call then finds nothing left to write.
    if (! std::exchange (pending, false))
        return;

    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (pendingValue));
    parameter.endChangeGesture();
}
} // namespace vlm
