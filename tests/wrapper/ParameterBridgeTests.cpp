/*
 * Follows parameter values both ways between host and plug-in, through events, texts and saved
 * states. The plug-in's own changes are provoked with notes, and the fixture's instance collects
 * what comes back in received.events, where heardOf() reads it and empties the list. Flush
 * requests and value rescans are counted by the same instance. The last test runs the change queue
 * alone, with two writers and one reader.
 */
#include "tests/wrapper/PluginFixture.h"
#include "wrapper/ChangeQueue.h"

#include <clap/ext/state.h>

#include <thread>

namespace
{
using host::EventList;
using testing::ElementsAre;
using testing::IsEmpty;

// The id is a hash that takes 31 times the sum so far plus the next character, wrapping at 32
// bits: "ab" gives 97 * 31 + 98 = 3105. A renamed parameter therefore gets another id.
constexpr auto mix = idOf ("mix_amount");
constexpr auto forceRepeat = idOf ("force_repeat");

struct ClapParameters : PluginFixture
{
    /** What the host has heard of one parameter since the last call. */
    std::vector<std::string> heardOf (clap_id id)
    {
        // Clearing drops the events of the other parameters as well, so a second call for another
        // id hears nothing from before.
        const auto heard = describe (instance.received.events, id);
        instance.received.events.clear();
        return heard;
    }
};

TEST_F (ClapParameters, AreNormalisedAutomatableAndKeyedByTheHashOfTheirIds)
{
    const auto parameters = instance.getParameters();
    ASSERT_EQ (parameters.size(), 27u);
    EXPECT_EQ (parameters.front().id, idOf ("engage"));
    EXPECT_EQ (parameters.back().id, idOf ("random_seed"));

    std::vector<size_t> stepped;

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& p = parameters[i];
        EXPECT_EQ (std::pair (p.min_value, p.max_value), std::pair (0.0, 1.0));
        // With the stepped bit masked out, automatable has to be the one flag left.
        EXPECT_EQ (p.flags & ~uint32_t (CLAP_PARAM_IS_STEPPED), uint32_t (CLAP_PARAM_IS_AUTOMATABLE));
        EXPECT_EQ (instance.getValue (p.id), p.default_value) << p.name;

        if (p.flags & CLAP_PARAM_IS_STEPPED)
            stepped.push_back (i);
    }

    // These are positions in the parameter list, so inserting or moving a parameter shifts them.
    EXPECT_THAT (stepped, ElementsAre (0, 1, 2, 3, 6, 21, 22, 25));
}

TEST_F (ClapParameters, TextsGoBothWaysAndNonsenseIsRefused)
{
    EXPECT_EQ (instance.valueToText (mix, 0.5), "50W/50D");
    EXPECT_EQ (instance.textToValue (mix, "50W/50D"), 0.5);
    EXPECT_EQ (instance.valueToText (mix, std::nan ("")), std::nullopt);
    EXPECT_EQ (instance.textToValue (mix, "nan"), std::nullopt);
    // The exponent is 2^32 + 1, which would wrap to 1 in 32 bits and read as 10.
    EXPECT_EQ (instance.textToValue (mix, "1e4294967297"), std::nullopt);
    EXPECT_EQ (instance.valueToText (12345, 0.5), std::nullopt);
}

TEST_F (ClapParameters, TheHostsValuesAreClampedOrIgnoredAndNeverEchoed)
{
    // The order counts, as each case starts from the value before it: NaN and infinity leave the
    // 0.25 standing, while finite values outside the range go to its nearer end.
    const std::pair<double, double> cases[] {
        { 0.25, 0.25 }, { std::nan (""), 0.25 }, { HUGE_VAL, 0.25 }, { 7.0, 1.0 }, { -1.0, 0.0 }
    };

    for (const auto& [sent, expected] : cases)
    {
        // The unknown id comes first, to show that it does not keep the event behind it from being
        // applied.
        instance.flush (EventList().addValue (12345, 0.5).addValue (mix, sent));
        EXPECT_EQ (instance.getValue (mix), expected) << sent;
    }

    auto foreign = EventList().addValue (mix, 0.5);
    // Outside CLAP's core event space, 0, the same type number means something else. The value has
    // to stay at the 0 of the last case.
    foreign.events[0].header.space_id = 7;
    instance.flush (foreign);

    EXPECT_EQ (instance.getValue (mix), 0.0);
    EXPECT_THAT (instance.received.events, IsEmpty());
    EXPECT_EQ (instance.flushRequests, 0);
}

TEST_F (ClapParameters, OurChangesReachTheHostInOrderWithTheNextBlock)
{
    instance.activate (48000.0, 16);
    // A note on with velocity 0.0 still counts as on. 0x83 is a MIDI note off on the fourth
    // channel, and it releases the note as well.
    play (16, EventList().addNote (true, 65, 2, 0.0).addMidi (0x83, 65, 0, 9));
    EXPECT_THAT (heardOf (forceRepeat), IsEmpty());

    play (16);
    EXPECT_THAT (heardOf (forceRepeat), ElementsAre ("begin", "On", "end", "begin", "Off", "end"));
    EXPECT_EQ (instance.flushRequests, 0);

    // When no block follows, the host is asked for a flush, and from the main thread.
    play (16, EventList().addNote (true, 65));
    instance.stopProcessing();
    EXPECT_EQ (instance.flushRequests, 0);
    instance.idle();
    EXPECT_EQ (instance.flushRequests, 1);
    instance.flush();
    EXPECT_THAT (heardOf (forceRepeat), ElementsAre ("begin", "On", "end"));
}

TEST_F (ClapParameters, AFloodOfChangesOrAFullHostStillEndsOnTheLastValueWithNoGestureOpen)
{
    EventList flood;

    // 2999 note offs and then a single note on, so the last value has to be On.
    for (int i = 0; i < 3000; ++i)
        flood.addNote (i == 2999, 65);

    instance.activate (48000.0, 16);
    play (16, flood);

    // Filled up to its capacity, the list stands for a host that takes no more events. What could
    // not be delivered in this block has to come in a later one.
    instance.received.events.resize (instance.received.events.capacity());
    play (16);
    instance.received.events.clear();
    play (16);

    const auto heard = heardOf (forceRepeat);
    EXPECT_EQ (std::ranges::count (heard, "begin"), std::ranges::count (heard, "end"));
    EXPECT_THAT (heard, testing::Contains ("On"));
    // The iterators run backwards, so the smaller one is nearer to the end: the last On comes
    // after the last Off.
    EXPECT_LT (std::find (heard.rbegin(), heard.rend(), "On"), std::find (heard.rbegin(), heard.rend(), "Off"));
}

TEST_F (ClapParameters, AStateTravelsAFewBytesAtATimeAndTheHostIsToldOfItsValues)
{
    host::Instance source (library);
    source.flush (EventList().addValue (mix, 0.5));

    ASSERT_TRUE (instance.loadState (source.saveState (3), 5));
    EXPECT_EQ (instance.getValue (mix), 0.5);
    EXPECT_EQ (instance.valueRescans, 1);
    EXPECT_GT (instance.flushRequests, 0);

    instance.flush();
    // A value alone, without begin and end: a restored state is no gesture of the user.
    EXPECT_THAT (heardOf (mix), ElementsAre ("50W/50D"));
}

TEST_F (ClapParameters, ABadStateOrAFailingStreamIsReportedAsFailure)
{
    const auto& state = instance.getExtension<clap_plugin_state> (CLAP_EXT_STATE);
    const clap_ostream failingOut { nullptr, [] (auto...) { return int64_t (-1); } };
    const clap_istream failingIn { nullptr, [] (auto...) { return int64_t (-1); } };

    EXPECT_FALSE (state.save (&instance.getPlugin(), &failingOut));
    // A stream that takes 0 bytes at a time has to count as failed, since repeating the write
    // would never finish.
    EXPECT_THROW (instance.saveState (0), std::runtime_error);
    EXPECT_FALSE (state.load (&instance.getPlugin(), &failingIn));
    EXPECT_FALSE (instance.loadState (""));
    EXPECT_FALSE (instance.loadState (instance.saveState().substr (0, 300)));
    EXPECT_EQ (instance.valueRescans, 0);
}

TEST (ChangeQueue, KeepsEachWritersItemsInOrderAndLosesNone)
{
    constexpr int itemsPerWriter = 20000;
    wrapper::ChangeQueue<std::pair<size_t, int>, 64> queue;

    const auto write = [&queue] (size_t writer)
    {
        // A refused item is offered again before the next one, which keeps each writer's numbers
        // in order.
        for (int i = 0; i < itemsPerWriter; ++i)
            while (! queue.push ({ writer, i }))
                std::this_thread::yield();
    };

    // Declared after the queue and the lambda, so both threads are joined before the queue goes.
    const std::jthread first (write, 0), second (write, 1);
    std::array<int, 2> next {};
    auto outOfOrder = 0;

    while (next[0] + next[1] < 2 * itemsPerWriter)
    {
        // The item is read before pop() gives up its place. Each writer has its own expected
        // number: after 0 and 1, an item 3 is counted because 2 was due.
        for (; const auto* item = queue.front(); queue.pop())
            outOfOrder += item->second != next[item->first]++;

        std::this_thread::yield();
    }

    EXPECT_EQ (outOfOrder, 0);
}
} // namespace
