/*
 * Plays short blocks through the built plug-in and compares output samples. The fixture activates
 * at 44100 Hz for blocks of up to 1024 frames before each test. play() sends a constant 1 and
 * returns the left channel, so a 0 marks silence; tests that need other input or both channels
 * call the instance directly.
 */
#include "tests/wrapper/PluginFixture.h"

namespace
{
using host::EventList;
using testing::Each;
using testing::ElementsAre;

struct ClapAudio : PluginFixture
{
    ClapAudio()
    {
        instance.activate (44100.0, 1024);
        play (0); // an empty block, which also gets the mix's first ramp out of the way
    }

    template <typename Sample>
    void expectSeparateBuffersToPassThrough()
    {
        const host::Audio<Sample> input { { Sample (0.1), Sample (0.2) }, { Sample (-0.3), Sample (0.4) } };
        // No input sample is 9, so an output sample left unwritten fails the comparison.
        host::Audio<Sample> output (2, std::vector<Sample> (2, 9));
        instance.process (input, output, 2, nullptr);
        EXPECT_EQ (output, input);
    }
};

TEST_F (ClapAudio, PassesThroughInBothSampleSizesWithoutATransportOrWhileItStands)
{
    expectSeparateBuffersToPassThrough<float>();
    expectSeparateBuffersToPassThrough<double>();
    EXPECT_THAT (play (8), Each (1.0));

    const auto stopped = host::Transport { .sampleRate = 44100.0, .isPlaying = false }.toEvent();
    EXPECT_THAT (play (1024, {}, &stopped), Each (1.0));
}

TEST_F (ClapAudio, AMissingInputChannelIsSilent)
{
    host::Audio<float> output (2, std::vector (1, 9.0f));
    instance.process<float> ({ { 0.5f } }, output, 1, nullptr);
    EXPECT_THAT (output, ElementsAre (ElementsAre (0.5f), ElementsAre (0.0f)));
}

TEST_F (ClapAudio, ParameterEventsHoldForTheWholeBlockAndNotesFromTheirSample)
{
    const std::vector<uint8_t> dump (100000, 0xf0);
    const auto events = EventList()
                            .addSysex (dump)
                            .addNote (true, 62, 2)
                            .addValue (idOf ("pass_thru"), 0.0, 3)
                            .addNote (false, 62, 4)
                            .addNote (true, 62, UINT32_MAX);

    // pass_thru changes at sample 3 but already silences samples 0 and 1. The note lets the input
    // through from its own sample, 2, until the note off at 4. The last note lies far beyond the
    // six frames and opens nothing.
    EXPECT_THAT (play (6, events), ElementsAre (0, 0, 1, 1, 0, 0));
}

TEST_F (ClapAudio, ThePositionIsTheNearestSampleToTheSecondsOrElseToTheBeats)
{
    // At 100 BPM slice 4 begins at sample 26460. A run's first sample is silent, and comes after the boundary's.
    constexpr double boundary = 26460.0;
    instance.flush (EventList()
                        .addValue (idOf ("reverse_chance"), 0)
                        .addValue (idOf ("random_chance"), 0)
                        .addValue (idOf ("repeat_chance"), 0));

    // 500.4 samples early is position 25959.6, which rounds to 25960: the boundary is 500 frames
    // into the block and the silent sample is 501. 500.6 early gives 25959, and so 502.
    const std::tuple<bool, double, long> cases[] {
        { true, 500.4, 501 }, { true, 500.6, 502 }, { false, 500.4, 501 }, { false, 500.6, 502 }
    };

    for (const auto& [hasSeconds, samplesEarly, expectedSilentSample] : cases)
    {
        auto transport = host::Transport { 44100.0, 100.0 }.toEvent();
        const auto seconds = (boundary - samplesEarly) / 44100.0;
        transport.flags &= hasSeconds ? ~0u : ~uint32_t (CLAP_TRANSPORT_HAS_SECONDS_TIMELINE);
        // The timeline that must not be read stays at 0, which would put the block far from the
        // boundary.
        transport.song_pos_seconds = hasSeconds ? std::llround (seconds * CLAP_SECTIME_FACTOR) : 0;
        transport.song_pos_beats = hasSeconds ? 0 : std::llround (seconds * 100.0 / 60.0 * CLAP_BEATTIME_FACTOR);

        instance.activate (44100.0, 1024);
        const auto output = play (1024, {}, &transport);
        // This is the index of the last 0 in the block, or -1 when there is none.
        EXPECT_EQ (output.rend() - std::find (output.rbegin(), output.rend(), 0.0) - 1, expectedSilentSample)
            << hasSeconds << ", " << samplesEarly;
    }
}
} // namespace
