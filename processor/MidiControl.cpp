#include "processor/MidiControl.h"

namespace
{
struct SwitchKey
{
    int note;
    juce::AudioParameterBool* TorvexParameters::*parameter;
};

struct ProbabilityKey
{
    int note;
    TorvexParameters::Probability parameter;
};

constexpr int engageNote = 60;

constexpr std::array switchKeys {
    SwitchKey { engageNote, &TorvexParameters::engage },
    SwitchKey { 62, &TorvexParameters::pass_thru },
    SwitchKey { 64, &TorvexParameters::preserve_buffer },
    SwitchKey { 65, &TorvexParameters::force_repeat },
};

constexpr std::array probabilityKeys {
    ProbabilityKey { 61, &TorvexParameters::repeat_3quarters },
    ProbabilityKey { 63, &TorvexParameters::repeat_halfBar },
    ProbabilityKey { 66, &TorvexParameters::repeat_1beat },
    ProbabilityKey { 68, &TorvexParameters::repeat_three16ths },
    ProbabilityKey { 70, &TorvexParameters::repeat_8th },
    ProbabilityKey { 73, &TorvexParameters::repeat_16th },
    ProbabilityKey { 75, &TorvexParameters::repeat_32nd },
    ProbabilityKey { 78, &TorvexParameters::repeat_64th },
    ProbabilityKey { 80, &TorvexParameters::repeat_128th },
    ProbabilityKey { 82, &TorvexParameters::repeat_user },
    ProbabilityKey { 69, &TorvexParameters::reverse_chance },
    ProbabilityKey { 67, &TorvexParameters::random_chance },
};

void setInOneGesture (juce::AudioProcessorParameter& parameter, float normalised)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}

/** Hosts send overlapping notes, and a note-off for every key when they stop: neither may cost the
    user their setting, so only the first note-on saves it and only a held key restores it. A note-off
    can get lost too, which shows when the parameter has left 100 % by the next note-on.
*/
void playProbability (juce::AudioParameterFloat& parameter, std::optional<float>& heldValue, bool isNoteOn)
{
    if (isNoteOn)
    {
        if (! heldValue || parameter.get() < parameter.range.end)
            heldValue = parameter.get();

        setInOneGesture (parameter, 1.0f);
    }
    else if (heldValue)
    {
        setInOneGesture (parameter, parameter.convertTo0to1 (*heldValue));
        heldValue.reset();
    }
}
} // namespace

MidiControl::MidiControl (const TorvexParameters& parametersToPlay, std::atomic<bool>& midiEngagedFlag)
    : parameters (parametersToPlay), midiEngaged (midiEngagedFlag)
{
    static_assert (std::tuple_size_v<decltype (heldParameterValues)> == probabilityKeys.size());
}

void MidiControl::handleMidiNote (const juce::MidiMessageMetadata& message) noexcept
{
    // The bytes are read in place: a juce::MidiMessage made of a long message would allocate.
    constexpr int noteOffStatus = 0x80;
    constexpr int noteOnStatus = 0x90;
    const auto status = message.numBytes == 3 ? message.data[0] & 0xf0 : 0;

    if (status != noteOnStatus && status != noteOffStatus)
        return;

    const int note = message.data[1];
    const auto isNoteOn = status == noteOnStatus && message.data[2] != 0;

    for (const auto& key : switchKeys)
        if (key.note == note)
            setInOneGesture (*(parameters.*key.parameter), isNoteOn ? 1.0f : 0.0f);

    for (size_t slot = 0; slot < probabilityKeys.size(); ++slot)
        if (probabilityKeys[slot].note == note)
            playProbability (*(parameters.*probabilityKeys[slot].parameter), heldParameterValues[slot], isNoteOn);

    if (note == engageNote && isNoteOn)
        midiEngaged = true;
}
