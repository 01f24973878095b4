/*
 * Sends notes to the processor and checks which parameter each one holds while it sounds and what
 * value returns afterwards. The tests go through the whole key map, then overlapping, stray and
 * lost note-offs, and the sample at which a note takes effect.
 */
#include "tests/processor/EngineFixture.h"

namespace
{
using testing::ElementsAre;

struct MidiKeys : EngineFixture
{
    void send (int status, int note, int velocity = 100)
    {
        play (1, one, juce::MidiBuffer (juce::MidiMessage (status, note, velocity)));
    }
};

TEST_F (MidiKeys, EachKeyHoldsItsOwnParameterAndNoOther)
{
    const std::map<int, std::string> switches {
        { 60, "engage" }, { 62, "pass_thru" }, { 64, "preserve_buffer" }, { 65, "force_repeat" }
    };
    const std::map<int, std::string> probabilities {
        { 61, "repeat_3quarters" },  { 63, "repeat_halfBar" }, { 66, "repeat_1beat" }, { 67, "random_chance" },
        { 68, "repeat_three16ths" }, { 69, "reverse_chance" }, { 70, "repeat_8th" },   { 73, "repeat_16th" },
        { 75, "repeat_32nd" },       { 78, "repeat_64th" },    { 80, "repeat_128th" }, { 82, "repeat_user" },
    };

    // Both are on by default, which would hide what their keys do.
    set ({ { "engage", 0 }, { "pass_thru", 0 } });
    const auto released = valuesOf (processor);

    for (int note = 0; note < 128; ++note)
    {
        auto held = released;

        if (switches.contains (note))
            held[switches.at (note)] = 1;

        if (probabilities.contains (note))
            held[probabilities.at (note)] = 100;

        send (0x90 + note % 16, note);
        EXPECT_EQ (valuesOf (processor), held) << note;
        // The exchange also resets the flag, so the check after the release sees only what the
        // note-off did.
        EXPECT_EQ (processor.midiEngaged.exchange (false), note == 60);

        // Even notes are released by a note-on with velocity 0, which MIDI treats as a note-off.
        send (note % 2 ? 0x80 : 0x90, note, note % 2 ? 64 : 0);
        EXPECT_EQ (valuesOf (processor), released) << note;
        EXPECT_FALSE (processor.midiEngaged);
    }
}

TEST_F (MidiKeys, OverlappingNotesAndStrayOrLostNoteOffsDoNotCostTheUsersValue)
{
    set ({ { "random_chance", 20 } });
    send (0x80, 67);
    EXPECT_FLOAT_EQ (valueOf ("random_chance"), 20);

    // The second note-on finds 100 in place and must not keep that as the user's value.
    send (0x90, 67);
    send (0x90, 67);
    send (0x80, 67);
    EXPECT_FLOAT_EQ (valueOf ("random_chance"), 20);

    set ({ { "random_chance", 35 } });
    send (0x80, 67);
    EXPECT_FLOAT_EQ (valueOf ("random_chance"), 35);

    send (0x90, 67); // its note-off never comes
    set ({ { "random_chance", 70 } });
    send (0x90, 67);
    send (0x80, 67);
    EXPECT_FLOAT_EQ (valueOf ("random_chance"), 70);
}

TEST_F (MidiKeys, ANoteTakesEffectAtItsOwnSampleAndOneBeyondTheBlockNever)
{
    song.isPlaying = false;
    juce::MidiBuffer midi;
    // Unlike on a probability, a note-off without a note-on clears this switch. The two events at
    // sample 3 apply in their order, so the note-on wins; sample 5 is past the block's 0 to 4.
    midi.addEvent (juce::MidiMessage::noteOff (1, 62), 1);
    midi.addEvent (juce::MidiMessage::noteOff (1, 62), 3);
    midi.addEvent (juce::MidiMessage::noteOn (1, 62, 1.0f), 3);
    midi.addEvent (juce::MidiMessage::noteOff (1, 62), 5);

    EXPECT_THAT (play (5, one, midi), ElementsAre (1, 0, 0, 1, 1));
    EXPECT_THAT (play (1), ElementsAre (1));
}

TEST_F (MidiKeys, OtherMessagesDoNothingAndNorDoNotesWhileMidiIsOff)
{
    const auto before = valuesOf (processor);
    // 65 is the key of force_repeat, here sent as a controller number and as aftertouch.
    send (0xb0, 65);
    send (0xa0, 65);

    processor.use_midi = false;
    send (0x90, 65);
    EXPECT_EQ (valuesOf (processor), before);
}
} // namespace
