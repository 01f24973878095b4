#pragma once

#include "processor/TorvexParameters.h"

/** Plays the parameters from the keyboard: four switches follow their keys, and twelve probabilities
    stand at 100 % while theirs are held. [audio thread]
*/
class MidiControl
{
public:
    MidiControl (const TorvexParameters& parameters, std::atomic<bool>& midiEngaged);

    /** Anything but a note-on or note-off of one of the keys is ignored. */
    void handleMidiNote (const juce::MidiMessageMetadata& message) noexcept;

private:
    const TorvexParameters& parameters;
    std::atomic<bool>& midiEngaged;

    /** For each probability key that is down, the percentage to go back to. */
    std::array<std::optional<float>, 12> heldParameterValues;
};
