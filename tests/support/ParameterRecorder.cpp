/*
 * Writes down a parameter's changes and gestures as short text, such as "[ 0.5 ]" for one change
 * within a gesture. take() returns what has gathered and starts afresh.
 */
#include "tests/support/ParameterRecorder.h"

namespace gui
{
ParameterRecorder::ParameterRecorder (juce::RangedAudioParameter& parameterToRecord) : parameter (parameterToRecord)
{
    parameter.addListener (this);
}

ParameterRecorder::~ParameterRecorder()
{
    // The parameter must outlive the recorder, which is removed through it here.
    parameter.removeListener (this);
}

std::string ParameterRecorder::take()
{
    return std::exchange (events, {}).joinIntoString (" ").toStdString();
}

void ParameterRecorder::parameterValueChanged (int, float newValue)
{
    // Zeros go before the point, so 0.50 becomes 0.5 and 100.00 becomes 100.
    events.add (
        juce::String (parameter.convertFrom0to1 (newValue), 2).trimCharactersAtEnd ("0").trimCharactersAtEnd ("."));
}

void ParameterRecorder::parameterGestureChanged (int, bool isStarting)
{
    events.add (isStarting ? "[" : "]");
}
} // namespace gui
