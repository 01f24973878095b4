/*
 * Pins down what a host sees of the parameters: their order, ids, names, ranges and defaults, and
 * the text shown for a value or read back from it. Host and parameter exchange values normalised
 * to 0 to 1, so the tests convert with each parameter's own range. The last test checks the
 * accepted channel layouts.
 */
#include "tests/processor/ProcessorFixture.h"

namespace
{
struct Parameters : ProcessorFixture
{
    // The id must exist, as getParameter gives null for an unknown one.
    juce::RangedAudioParameter& get (const char* id) { return *processor.parameters.getParameter (id); }
};

TEST_F (Parameters, HaveTheirIdsNamesRangesAndDefaultsInHostOrder)
{
    // Id, name, start, end and the default as text. The order counts too, since code such as
    // Performance::turnKnobs picks parameters by index.
    const std::vector<std::tuple<std::string, std::string, float, float, std::string>> expected {
        { "engage", "Engage Glitch", 0, 1, "On" },
        { "triplet_mode", "Slice Sync", 0, 1, "1/16" },
        { "pass_thru", "Pass through", 0, 1, "Pass" },
        { "preserve_buffer", "Preserve Buffer", 0, 1, "Rewrite" },
        { "min_glitch_length", "Min. Glitch Length", 1, 16, "1 / 16th" },
        { "max_glitch_length", "Max. Glitch Length", 1, 16, "3 / 16th" },
        { "force_repeat", "Force Beat Repeat", 0, 1, "Off" },
        { "reverse_chance", "Reverse Probability", 0, 100, "13.0%" },
        { "random_chance", "Random Play Position Probability", 0, 100, "50.0%" },
        { "repeat_chance", "Beat Repeat Probability", 0, 100, "33.3%" },
        { "repeat_3quarters", "Repeat % chance : 3/4", 0, 100, "0.0%" },
        { "repeat_halfBar", "Repeat % chance : 1/2", 0, 100, "0.0%" },
        { "repeat_1beat", "Repeat % chance : 1/4", 0, 100, "0.0%" },
        { "repeat_three16ths", "Repeat % chance : 3/16", 0, 100, "0.0%" },
        { "repeat_8th", "Repeat % chance : 1/8", 0, 100, "33.3%" },
        { "repeat_16th", "Repeat % chance : 1/16", 0, 100, "42.0%" },
        { "repeat_32nd", "Repeat % chance : 1/32", 0, 100, "50.0%" },
        { "repeat_64th", "Repeat % chance : 1/64", 0, 100, "50.0%" },
        { "repeat_128th", "Repeat % chance : 1/128", 0, 100, "50.0%" },
        { "repeat_user", "Repeat % chance : user defined", 0, 100, "50.0%" },
        { "user_length", "User Beat Repeat Length", 10, 10000, "777 samples" },
        { "enable_envelope", "Repeat Envelope", 0, 1, "On" },
        { "envelope_length", "Envelope Length", 0, 1, "Short" },
        { "mix_amount", "Mix Amount", 1, 101, "100W/0D" },
        { "pdc", "Scope Delay Comp.", 0, 50000, "0 samples" },
        { "deterministic", "Deterministic", 0, 1, "No" },
        { "random_seed", "Random Seed", 0, 2.0e9f, "23" },
    };

    std::remove_const_t<decltype (expected)> actual;

    for (const auto* parameter : processor.getParameters())
    {
        // Throws if a parameter is of another kind, so the test fails rather than skipping it.
        const auto& p = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);
        actual.emplace_back (p.paramID.toStdString(), p.name.toStdString(), p.getNormalisableRange().start,
                             p.getNormalisableRange().end, p.getCurrentValueAsText().toStdString());
        EXPECT_EQ (p.getVersionHint(), 1);
    }

    EXPECT_THAT (actual, testing::ElementsAreArray (expected));
}

TEST_F (Parameters, ShowTheirValuesUncut)
{
    // The wet share is one below the mix value: 51 is 50W/50D. A mix of 50.5 is 49.5 wet, shown as
    // 49W with 51D, so that the two still add up to 100.
    const std::tuple<const char*, float, const char*> cases[] {
        { "engage", 0, "Off" },
        { "triplet_mode", 1, "1/8T" },
        { "pass_thru", 0, "Block" },
        { "preserve_buffer", 1, "Preserve" },
        { "envelope_length", 1, "Long" },
        { "deterministic", 1, "Yes" },
        { "max_glitch_length", 16, "16 / 16th" },
        { "reverse_chance", 100, "100.0%" },
        { "user_length", 999, "999 samples" },
        { "user_length", 1000, "1.0k samples" },
        { "user_length", 1384, "1.4k samples" },
        { "user_length", 10000, "10.0k samples" },
        { "mix_amount", 1, "0W/100D" },
        { "mix_amount", 50.5f, "49W/51D" },
        { "mix_amount", 51, "50W/50D" },
    };

    // The 2 asks for at most two characters, which the parameters are to ignore.
    for (const auto& [id, value, text] : cases)
        EXPECT_EQ (get (id).getText (get (id).convertTo0to1 (value), 2).toStdString(), text);
}

TEST_F (Parameters, ReadBackEveryTextThatTheyShow)
{
    for (const auto* parameter : processor.getParameters())
    {
        for (int step = 0; step <= 1000; ++step)
        {
            // Texts are compared, not values, because a text may be rounded: 1384 shows as 1.4k
            // samples, and whatever number that reads as must show the same.
            const auto text = parameter->getText (float (step) / 1000.0f, 0);
            ASSERT_EQ (parameter->getText (parameter->getValueForText (text), 0).toStdString(), text.toStdString());
        }
    }
}

TEST_F (Parameters, ReadAnyOtherTextAsAPlainNumberOrSwitchWord)
{
    // Texts outside a parameter's own format count as plain numbers, bounded by the range: 2k is
    // 2, raised to 10, and 250 falls to 100. 26W/9D does not add up to 100, so it is read as 26,
    // whereas 26W/74D is a mix of 27.
    const std::tuple<const char*, const char*, float> cases[] {
        { "pass_thru", "TRUE", 1 },   { "pass_thru", "off", 0 },       { "triplet_mode", "1", 1 },
        { "triplet_mode", "abc", 0 }, { "user_length", "1384", 1384 }, { "user_length", "2k", 10 },
        { "mix_amount", "26", 26 },   { "mix_amount", "26W/9D", 26 },  { "reverse_chance", "250", 100 },
    };

    for (const auto& [id, text, value] : cases)
        EXPECT_FLOAT_EQ (get (id).convertFrom0to1 (get (id).getValueForText (text)), value) << id << ": " << text;
}

TEST_F (Parameters, OnlyAStereoOutputIsAcceptedWhateverTheInput)
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    // Layouts list the inputs first, then the outputs.
    EXPECT_TRUE (processor.isBusesLayoutSupported ({ { mono }, { stereo } }));
    EXPECT_FALSE (processor.isBusesLayoutSupported ({ { stereo }, { mono } }));
}
} // namespace
