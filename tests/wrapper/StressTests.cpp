/*
 * Drives one instance through 1500 blocks of random audio, events, transport and damaged states,
 * and checks that the output stays bounded. Each round may load a state, then moves the song,
 * plays a block in one of the two sample sizes and runs the idle work. The random choices come
 * from one generator seeded with the sample rate. The instance lives on through all rounds, so
 * what one leaves behind meets the next.
 */
#include "tests/wrapper/PluginFixture.h"

#include <random>

namespace
{
constexpr uint32_t largestBlock = 16384;

/** A host that does everything that it may, and some things that it may not. */
class Stress : public PluginFixture, public testing::WithParamInterface<double>
{
protected:
    // Gives 0 to limit - 1. The limit must not be 0, as it is a divisor.
    uint32_t below (std::size_t limit) { return uint32_t (random() % limit); }
    bool oneIn (uint32_t n) { return below (n) == 0; }
    // 100001 steps, so that both 0.0 and 1.0 can come up.
    double unit() { return below (100001) / 100000.0; }

    template <typename T>
    T oneOf (std::initializer_list<T> choices)
    {
        // A value listed twice is twice as likely. All choices are evaluated before one is picked,
        // so random ones draw numbers even when they are not used.
        return choices.begin()[below (choices.size())];
    }

    void moveTransport()
    {
        if (oneIn (20))
            song.bpm =
                oneOf ({ 4.0, 4.0, 999.0, 60.0 + 140.0 * unit(), 0.0, -1.0, 1e-300, 1e300, HUGE_VAL, std::nan ("") });

        // The cast comes before the minus, because negating the unsigned number would wrap to a
        // large positive one.
        if (oneIn (20))
            song.position = oneOf<int64_t> ({ 0, -1, -int64_t (below (1 << 24)), below (1 << 26), int64_t (1) << 40 });

        // Starting is ten times as likely as stopping, so the song plays in about ten of eleven
        // blocks.
        if (oneIn (song.isPlaying ? 40 : 4))
            song.isPlaying = ! song.isPlaying;
    }

    clap_event_transport makeTransport()
    {
        auto event = song.toEvent();

        if (oneIn (30))
            event.flags = below (256);

        if (oneIn (50))
            event.song_pos_seconds = event.song_pos_beats = oneOf ({ INT64_MIN, INT64_MAX });

        return event;
    }

    host::EventList makeEvents (uint32_t frames)
    {
        host::EventList events;

        // Goes on with a chance of two in three, which makes two rounds of three events on
        // average.
        while (! oneIn (3))
        {
            events.addValue (parameters[below (parameters.size())].id,
                             oneOf ({ unit(), unit(), 0.0, 1.0, -9.0, std::nan ("") }));
            // The time runs from 0 to frames + 1, so a note may lie past the block. Times are
            // drawn independently and need not ascend.
            events.addNote (! oneIn (3), oneIn (20) ? -1 : int (58 + below (26)), below (frames + 2),
                            oneOf ({ unit(), 1e9, std::nan ("") }));
            events.addMidi (uint8_t (random()), uint8_t (random()), uint8_t (random()), below (frames + 1));
        }

        return events;
    }

    /** A state's XML is a preset too, and both take the same road into the parameter tree. */
    void loadMutatedState()
    {
        auto state = instance.saveState();

        for (auto edits = below (4); edits > 0; --edits)
        {
            const auto* fragment = oneOf (
                { "", "<", ">", "\"", "&", "&#x", "nan", "-1e999", "9e99", "<a>", "</a>", "<!--", "\xc3", "1", "e" });
            // Half of the edits hit any place, the others the first character of a value: value="
            // is 7 characters long. Up to 3 characters are replaced, and with 0 the fragment is
            // only inserted.
            state.replace (oneIn (2) ? below (state.size()) : state.find ("value=\"", below (state.size() / 2)) + 7,
                           below (4), fragment);
        }

        // The result is left unchecked, since a damaged state may be refused or accepted. The 1
        // keeps the chunk size from being 0.
        instance.loadState (state, 1 + below (5000));
    }

    template <typename Sample>
    void playBlock()
    {
        const auto frames = oneOf ({ 0u, 1u, below (600), below (600), below (largestBlock), largestBlock });
        // The extra sample gives an empty block storage too. The copy is made before the noise, so
        // separate starts out silent.
        host::Audio<Sample> input (2, std::vector<Sample> (frames + 1)), separate = input;

        for (auto& channel : input)
            std::ranges::generate (channel, [this] { return Sample (unit() * 2.0 - 1.0); });

        auto& output = oneIn (2) ? input : separate;
        const auto transport = makeTransport();
        instance.process (input, output, frames, oneIn (20) ? nullptr : &transport, makeEvents (frames));
        instance.received.events.clear();
        song.position += frames;

        // The input stays within 1. NaN fails as well, because it does not compare less than 1.1.
        for (const auto& channel : output)
            ASSERT_TRUE (std::ranges::all_of (channel, [] (auto sample) { return std::abs (sample) < 1.1; }));
    }

    std::mt19937 random { uint32_t (GetParam()) };
    host::Transport song { GetParam() };
    const std::vector<clap_param_info> parameters = instance.getParameters();
};

TEST_P (Stress, AHostileHostGetsBoundedOutputAndNoCrash)
{
    // An ASSERT in playBlock() only leaves that method, so the loop has to look for the failure
    // itself.
    for (int block = 0; block < 1500 && ! HasFailure(); ++block)
    {
        SCOPED_TRACE (block);

        if (block % 300 == 0)
        {
            // Blocks 0, 600 and 1200 use the test's own rate, blocks 300 and 900 a random one from
            // 1000 to 10000.
            song.sampleRate = block % 600 == 0 ? GetParam() : 1000.0 + 9000.0 * unit();
            instance.activate (song.sampleRate, largestBlock);
        }

        if (oneIn (5))
            loadMutatedState();

        moveTransport();
        oneIn (2) ? playBlock<float>() : playBlock<double>();
        instance.idle();
    }
}

INSTANTIATE_TEST_SUITE_P (SampleRates, Stress, testing::Values (1000.0, 44100.01, 96000.0, 768000.0));
} // namespace
