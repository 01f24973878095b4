/*
 * Plays blocks through the processor and checks the recording ring, the runs that read from it and
 * the gains applied to them, often by the sample. Where a test needs a run with new values, it
 * sets the parameters and rewinds first, so that playing starts a run afresh. With ownPosition as
 * input, an output value names the position it was recorded at; with one as input, it shows the
 * gain.
 */
#include "tests/processor/EngineFixture.h"

namespace
{
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

using Engine = EngineFixture;

// The order pairs each id with its length in EachDivisionRepeatsASegmentOfItsLength, and the sixth
// place of repeat_16th accounts for the six division draws in the seed test.
constexpr std::array divisionIds { "repeat_3quarters", "repeat_halfBar", "repeat_1beat", "repeat_three16ths",
                                   "repeat_8th",       "repeat_16th",    "repeat_32nd",  "repeat_64th",
                                   "repeat_128th",     "repeat_user" };

// Forces a repeat and gives the chosen division all the chance. A name that is not in the list,
// such as "none", leaves every division at 0.
Values onlyDivision (std::string_view chosen)
{
    Values values { { "force_repeat", 1 } };

    for (const auto* id : divisionIds)
        values[id] = id == chosen ? 100 : 0;

    return values;
}

TEST_F (Engine, PreparingGivesSixtySilentSecondsAndStops)
{
    play (1000);
    ASSERT_TRUE (processor.isRunning);

    processor.prepareToPlay (44100.0, 512);
    EXPECT_EQ (processor.captureBuffer.getNumSamples(), 2646000);
    EXPECT_TRUE (processor.isStopped && ! processor.isRunning);
    EXPECT_TRUE (processor.captureBuffer.hasBeenCleared());
}

TEST_F (Engine, WhileStoppedOnlyTheDryPathIsHeard)
{
    song.isPlaying = false;
    EXPECT_THAT (play (100), Each (1.0));

    set ({ { "pass_thru", 0 } });
    EXPECT_THAT (play (100), Each (0.0));

    // The mix passes 88.5, 76, 63.5 and 51, and only its dry share is left.
    set ({ { "mix_amount", 51 } });
    EXPECT_THAT (play (4), ElementsAre (0.125, 0.25, 0.375, 0.5));
    EXPECT_TRUE (ringIsSilent());
}

TEST_F (Engine, PreRollIsNotRecordedAndStoppingClearsTheRing)
{
    rewind (-1000);
    play (1000);
    EXPECT_TRUE (processor.isStopped && ringIsSilent());

    play (100000);
    EXPECT_TRUE (processor.isRunning && ! ringIsSilent());
    // 100000 samples are one bar of 96000 and 4000 more, so the head has wrapped once.
    EXPECT_EQ (processor.writePosition, 99999 - 95999);

    song.bpm = 240.0; // what the longer bar wrote must go too
    play (10);
    rewind();
    EXPECT_TRUE (processor.isStopped && ringIsSilent());
}

TEST_F (Engine, AReversedRunPlaysBackwardsFromTheWriteHead)
{
    play (18000, ownPosition);
    set ({ { "reverse_chance", 100 } });
    const auto output = play (18000, ownPosition);

    // The run starts after the sample at 18000, on the index that the sample at 18001 is recorded at.
    EXPECT_EQ (output[1000], 18001 - 999);
    // Index 17000 is position 35000, 16999 samples after the run's first, so the head has stepped
    // back to 1002.
    EXPECT_EQ (output[17000], 18001 - 16999);
    EXPECT_FALSE (processor.playForward);
    EXPECT_EQ (processor.glitchStartSlice, 0);
}

TEST_F (Engine, EachDivisionRepeatsASegmentOfItsLength)
{
    const std::array lengths { 72000, 48000, 24000, 18000, 12000, 6000, 3000, 1500, 750, 777 };
    // A run of 16 slices lasts a whole bar, so the 80000 samples below stay within one run, and
    // without the envelope they carry exact positions.
    set ({ { "min_glitch_length", 16 }, { "max_glitch_length", 16 }, { "enable_envelope", 0 } });

    for (size_t i = 0; i < lengths.size(); ++i)
    {
        set (onlyDivision (divisionIds[i]));
        rewind();
        const auto output = play (80000, ownPosition);

        EXPECT_EQ (processor.repeatLength, lengths[i]) << divisionIds[i];
        EXPECT_EQ (output[size_t (lengths[i] + 300)], 300) << divisionIds[i];
    }

    // With no division to choose, even a forced repeat does not start, and the length falls back
    // to the bar.
    set (onlyDivision ("none"));
    rewind();
    play (1);
    EXPECT_FALSE (processor.repeatActive);
    EXPECT_EQ (processor.repeatLength, 96000);
}

TEST_F (Engine, TheEnvelopeFadesEachSegmentInAndOut)
{
    // Each fade-in takes a fifth of the fade-out. For 1000 that puts half gain at sample 100, full
    // gain at 200, and 0.25 at 250 samples before the end. With the envelope off, a short fade of
    // 100 samples remains.
    const std::tuple<float, float, size_t> cases[] { { 0, 1, 100 }, { 1, 0, 500 }, { 1, 1, 1000 } };
    // Ends one sample past the boundary at 18000, so each block of 18000 below is exactly one run.
    play (18001);

    for (const auto& [enabled, isLong, fadeOut] : cases)
    {
        set ({ { "enable_envelope", enabled }, { "envelope_length", isLong } });
        const auto gain = play (18000);

        EXPECT_EQ (gain[0], 0.0);
        EXPECT_NEAR (gain[fadeOut / 10], 0.5, 1e-6);
        EXPECT_EQ (gain[fadeOut / 5], 1.0);
        EXPECT_EQ (gain[18000 - fadeOut], 1.0);
        EXPECT_NEAR (gain[18000 - fadeOut / 4], 0.25, 1e-6);
    }
}

TEST_F (Engine, EngagingFadesInWithOneSampleOfOvershootAndDisengagingCutsAtOnce)
{
    // The ring stays silent, so what is heard is the dry share, 1 - gain.
    set ({ { "preserve_buffer", 1 } });
    const auto dryShare = play (200);

    // The gain grows by 0.010203 a sample, so the 99th reaches 99 * 0.010203 = 1.0101, and the
    // next is held at 1.
    EXPECT_NEAR (dryShare[0], 1.0 - 0.010203, 1e-6);
    EXPECT_NEAR (dryShare[98], 1.0 - 1.0100973, 1e-6);
    EXPECT_EQ (dryShare[99], 0.0);

    set ({ { "engage", 0 } });
    EXPECT_THAT (play (200), Each (1.0));
}

TEST_F (Engine, TheReverseGuardFadesTheRecordingAtBothEndsAndNeverAmplifies)
{
    processor.reverse_guard = true;
    play (95900);

    // The fades are 1000 samples long: index 500 is halfway up, and 95750 lies 250 before the
    // bar's end, which gives 0.25.
    const auto* ring = processor.captureBuffer.getReadPointer (0);
    EXPECT_THAT ((std::array { ring[0], ring[500], ring[48000], ring[95750] }), ElementsAre (0.0, 0.5, 1.0, 0.25));

    // The bar shrinks to 24000 samples while the recording is near 95900; a fade reckoned from the
    // distance to the bar's end must stay in range even so.
    song.bpm = 480.0;
    EXPECT_THAT (play (10), Each (DoubleNear (0.0, 1.0)));
    EXPECT_LE (processor.captureBuffer.getMagnitude (0, 96000), 1.0);
}

TEST_F (Engine, TheSeedDecidesTheRunsInAFixedOrderOfDraws)
{
    set (onlyDivision ("repeat_16th"));
    set ({ { "deterministic", 1 },
           { "random_seed", 4242 },
           { "reverse_chance", 50 },
           { "random_chance", 100 },
           { "min_glitch_length", 2 },
           { "max_glitch_length", 9 } });
    rewind();
    // Yields the same numbers as the processor, which starts again from its seed after the rewind.
    juce::Random draws (4242);

    for (int run = 0; run < 20; ++run)
    {
        // The run starts, and makes its draws, with the sample on the boundary; its other samples
        // follow at the end of the loop.
        play (1);
        EXPECT_EQ (processor.playForward, draws.nextFloat() >= 0.5f);
        EXPECT_EQ (processor.glitchSlices, 2 + draws.nextInt (8));
        draws.nextFloat();
        // One index before the drawn slice: 3 gives 17999, and 0 wraps to 95999.
        EXPECT_EQ (processor.readPosition, (draws.nextInt (16) * 6000 + 95999) % 96000);

        for (int repeatTestAndSixDivisions = 0; repeatTestAndSixDivisions < 7; ++repeatTestAndSixDivisions)
            draws.nextFloat();

        play (processor.glitchSlices * 6000 - 1);
    }

    const auto take = [this]
    {
        rewind();
        return play (10 * 96000, ownPosition);
    };

    EXPECT_TRUE (take() == take());
    set ({ { "deterministic", 0 } });
    EXPECT_FALSE (take() == take()) << "the seed counts only in deterministic mode";
}

TEST_F (Engine, TemposOutsideTheRangeAreBounded)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    // The lower bound of 4 BPM makes a bar of 60 seconds, just what the ring holds.
    const std::pair<double, double> cases[] {
        { 4, 4 }, { 999, 999 }, { 0, 4 }, { -120, 4 }, { 1e30, 999 }, { infinity, 999 }, { std::nan (""), 120 }
    };

    for (const auto& [given, used] : cases)
    {
        song.bpm = given;
        play (100);
        EXPECT_DOUBLE_EQ (processor.samplesPerBar, 48000.0 * 240.0 / used) << given;
    }
}

TEST_F (Engine, TheIndexPastTheRingOfAFractionalSlowestBarReadsAsSilence)
{
    processor.prepareToPlay (1000.01, 512); // a bar of 60000.6 samples in a ring of 60000
    song.bpm = 4.0;
    set ({ { "min_glitch_length", 16 }, { "max_glitch_length", 16 } });
    rewind (56250);
    const auto output = play (4000);

    EXPECT_EQ (output[3750], 1.0);
    // Allows -0.011 to 1.011, which leaves room for the overshoot of the fade-in and fails on a
    // wild value.
    EXPECT_THAT (output, Each (DoubleNear (0.5, 0.511)));
    EXPECT_EQ (output[3751], 0.0);
}

TEST_F (Engine, ARepeatLeftOverFromAHigherSampleRateStaysInsideTheRing)
{
    set (onlyDivision ("repeat_user"));
    // Starts a run near index 90000, which lies outside the 60 * 1000 samples that the ring has
    // after the next prepareToPlay.
    rewind (90000);
    play (10);

    processor.prepareToPlay (1000.0, 512);
    song.position = -5000; // no boundary comes to start another run

    for (int i = 0; i < 1000; ++i)
    {
        play (1);
        ASSERT_LT (processor.readPosition, 60000);
    }
}

TEST_F (Engine, NoCounterWrapsRoundWhileTheHostSitsBetweenTwoBoundaries)
{
    GlitchRun run (processor, processor);
    const Bar bar (48000.0, 120.0, false);

    // 2^33 samples would take a 32-bit counter round twice.
    for (juce::int64 samples = 0; samples < juce::int64 (1) << 33; samples += 48000)
    {
        run.advance (bar, 48000);
        ASSERT_EQ (run.envelopeGain().slope, 0.0f) << "the ended run came back after " << samples;
    }
}

TEST_F (Engine, AMonoInputLeavesTheRightChannelSilent)
{
    ASSERT_TRUE (processor.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::stereo() } }));
    juce::AudioBuffer<float> audio (2, 1);
    juce::MidiBuffer midi;
    audio.setSample (0, 0, 1.0f);
    // The mono input has no such channel, so this value must not reach the output.
    audio.setSample (1, 0, 1.0f);
    processor.processBlock (audio, midi);

    EXPECT_GT (audio.getSample (0, 0), 0.9f);
    EXPECT_EQ (audio.getSample (1, 0), 0.0f);
}
} // namespace
