/*
 * Checks the saved state from both sides: what a processor writes, and what it accepts, ignores or
 * refuses when given bytes. save() and restore() go through the fixture's processor, while wrap()
 * builds blobs by hand, sound or damaged. Tests that expect a value to arrive first give the
 * parameter another one, so that a restore that did nothing would fail.
 */
#include "tests/processor/ProcessorFixture.h"

namespace
{
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Builds the layout by hand: four magic bytes, the length, the text and a closing zero. Passing a
// length makes the header disagree with the text.
std::string wrap (const std::string& xml, std::optional<uint32_t> length = {})
{
    std::string blob = "VC2!";

    // Lowest byte first: a length of 300 becomes the bytes 44, 1, 0, 0.
    for (const auto shift : { 0, 8, 16, 24 })
        blob += char (length.value_or (uint32_t (xml.size())) >> shift);

    return blob + xml + '\0';
}

std::string repeated (const std::string& text, int times)
{
    return juce::String::repeatedString (text, times).toStdString();
}

struct State : ProcessorFixture
{
    std::string save()
    {
        // Starts with content, so that a save that appended to the block instead of replacing it
        // would show.
        juce::MemoryBlock blob ("stale", 5);
        processor.getStateInformation (blob);
        return { blob.begin(), blob.end() };
    }

    // Uses restoreState() because setStateInformation() returns nothing, and the tests need to
    // know whether the blob was accepted.
    bool restore (const std::string& blob) { return processor.restoreState (blob.data(), int (blob.size())); }
};

TEST_F (State, AFreshOneIsOneLineOfXmlInTheBinaryWrapping)
{
    const auto blob = save();
    // Cuts off the 8 header bytes and the closing zero, 9 in total.
    const auto xml = blob.substr (8, blob.size() - 9);

    EXPECT_EQ (blob, wrap (xml));
    EXPECT_EQ (xml.find_first_of ("\r\n"), std::string::npos);
    // 0.666 and 33.3 have no exact float, so the digits of the nearest one appear.
    EXPECT_THAT (xml,
                 StartsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <torvex gui_size="0.6660000085830688" )"
                             R"(show_waveform="1" use_midi="1" reverse_guard="0">)"
                             R"(<PARAM id="deterministic" value="0.0"/><PARAM id="enable_envelope" value="1.0"/>)"));
    EXPECT_THAT (xml, HasSubstr (R"(<PARAM id="repeat_chance" value="33.29999923706055"/>)"));
    EXPECT_THAT (xml, EndsWith (R"(<PARAM id="user_length" value="777.0"/></torvex>)"));

    const auto root = juce::parseXML (xml);
    EXPECT_EQ (root->getNumChildElements(), 27);

    for (const auto* child : root->getChildIterator())
        EXPECT_THAT (child->getStringAttribute ("value").toStdString(),
                     testing::AnyOf (EndsWith (".0"), "33.29999923706055"));
}

TEST_F (State, SavingRightAfterAChangeKeepsEveryParameterAndSetting)
{
    juce::Random random (1);

    // Switches are flipped, so each is sure to differ from its starting value; the rest get
    // numbers from a fixed seed, the same in each run.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->isBoolean() ? 1.0f - parameter->getValue() : random.nextFloat());

    // Each of the four settings differs from what a fresh processor has, so a lost one shows.
    processor.gui_size = 0.5f;
    processor.show_waveform = processor.use_midi = false;
    processor.reverse_guard = true;

    const auto blob = save();
    TorvexAudioProcessor other;
    other.setStateInformation (blob.data(), int (blob.size()));

    for (const auto& [id, value] : valuesOf (other))
        EXPECT_FLOAT_EQ (value, valueOf (id)) << id;

    // Compared as integers too, since EXPECT_FLOAT_EQ accepts floats up to four steps apart, and
    // beyond 8388608 a step is a whole seed or more.
    EXPECT_EQ (other.random_seed->get(), processor.random_seed->get());
    EXPECT_EQ (other.gui_size, 0.5f);
    EXPECT_FALSE (other.show_waveform || other.use_midi);
    EXPECT_TRUE (other.reverse_guard);
}

TEST_F (State, NeighbouringLargeSeedsAreToldApart)
{
    std::map<int, std::string> statesBySeed;

    for (auto seed = 12345670; seed < 12345680; ++seed)
    {
        *processor.random_seed = seed;
        // Keyed by the seed that the parameter really holds after the assignment, so a rounded
        // seed is compared with itself.
        statesBySeed[processor.random_seed->get()] = save();
    }

    for (const auto& [seed, state] : statesBySeed)
    {
        restore (state);
        EXPECT_EQ (processor.random_seed->get(), seed);
    }
}

TEST_F (State, ParametersThatItLeavesOutKeepTheirValuesAndAreSavedAfterTheOthers)
{
    set ({ { "pdc", 1200 }, { "deterministic", 1 } });
    auto expected = valuesOf (processor);
    expected["user_length"] = 500;

    // The upper-case root is accepted and saved in lower case. The unknown attribute and parameter
    // survive, the loose text does not, and a missing gui_size becomes 1 rather than a fresh
    // processor's 0.666.
    ASSERT_TRUE (restore (wrap (R"(<TORVEX note="kept">text<PARAM id="user_length" value="500.0"/>)"
                                R"(<PARAM id="future" value="1"/></TORVEX>)")));

    EXPECT_EQ (valuesOf (processor), expected);
    EXPECT_THAT (save(), HasSubstr (R"(<torvex note="kept" gui_size="1.0" show_waveform="1" use_midi="1" )"
                                    R"(reverse_guard="0"><PARAM id="user_length" value="500.0"/>)"
                                    R"(<PARAM id="future" value="1"/><PARAM id="deterministic" value="1.0"/>)"));
}

TEST_F (State, ForeignContentNeverMakesTheNextOneTooLongToLoad)
{
    // Each of these characters is saved as six.
    ASSERT_TRUE (restore (wrap ("<torvex a='" + repeated ("\"", 100000) + "'><PARAM id='pdc' value='9'/></torvex>")));
    // Written out in full, the attribute alone would take 600000 characters. Whatever is kept of
    // it, the result has to load again.
    const auto saved = save();

    set ({ { "pdc", 0 } });
    EXPECT_TRUE (restore (saved));
    EXPECT_EQ (processor.pdc->get(), 9);
}

TEST_F (State, AMissingOrNonFiniteValueGivesTheDefaultAndAHugeOneTheLimit)
{
    // The default is 13 and the range 0 to 100. The exponent 4294967297 is 2^32 + 1, so cut to 32
    // bits it would read as 1e1 and give 10 instead of the default. 1e300 is finite as a double
    // and so is limited.
    const std::pair<std::string, float> cases[] {
        { "", 13 },
        { "value='nan'", 13 },
        { "value='-inf'", 13 },
        { "value='1e4294967297'", 13 },
        { "value='1e300'", 100 },
        { "value='-5'", 0 },
    };

    for (const auto& [attribute, expected] : cases)
    {
        set ({ { "reverse_chance", 70 } });
        restore (wrap ("<torvex><PARAM id='reverse_chance' " + attribute + "/></torvex>"));
        EXPECT_FLOAT_EQ (processor.reverse_chance->get(), expected) << attribute;
    }
}

TEST_F (State, SettingsAreTakenFromARootOfAnyNameButParametersAreNot)
{
    // Each case starts from waveform off, MIDI off and guard on.
    const std::tuple<std::string, float, bool, bool, bool> cases[] {
        { "", 1.0f, true, false, true },
        { "gui_size='0.5' show_waveform='0' use_midi='yes' reverse_guard='no'", 0.5f, false, true, false },
        { "gui_size='abc' use_midi=' 1' reverse_guard=''", 1.0f, true, true, false },
        { "gui_size='nan' use_midi='True' reverse_guard='2'", 1.0f, true, true, false },
        { "gui_size='0.09'", 1.0f, true, false, true },
        { "gui_size='4.01'", 1.0f, true, false, true },
        { "gui_size='4'", 4.0f, true, false, true },
    };

    // A missing size gives 1 and a missing waveform setting turns it on, while missing MIDI and
    // guard settings keep what they had. A size outside its limits gives 1 and is not clamped: 4
    // is taken, 4.01 is not.
    for (const auto& [attributes, scale, waveform, midi, guard] : cases)
    {
        SCOPED_TRACE (attributes);
        processor.show_waveform = processor.use_midi = false;
        processor.reverse_guard = true;

        // The restore succeeds although the root's name is foreign; pdc staying at 0 shows that
        // its parameters were passed over.
        EXPECT_TRUE (restore (wrap ("<other " + attributes + "><PARAM id='pdc' value='9'/></other>")));
        EXPECT_EQ (processor.gui_size, scale);
        EXPECT_EQ (processor.show_waveform, waveform);
        EXPECT_EQ (processor.use_midi, midi);
        EXPECT_EQ (processor.reverse_guard, guard);
        EXPECT_EQ (processor.pdc->get(), 0);
    }
}

TEST_F (State, OneThatDoesNotUnwrapIsRefusedAndChangesNothing)
{
    const auto good = "<torvex gui_size='2'><PARAM id='pdc' value='9'/></torvex>"s;
    // Opens 5000 levels and then closes them. A level may hide a false closing tag in a comment or
    // a quoted value, so that a plain count of tags would see no depth.
    const auto nested = [] (const char* level)
    { return "<torvex>" + repeated (level, 5000) + repeated ("</a>", 5000) + "</torvex>"; };

    // 0x80000040 is negative as a signed 32-bit number, and a length of 40 ends inside the word
    // "value". The bytes c0 bc are an overlong "<", ed a0 80 is the surrogate U+D800, and f4 90 80
    // 80 is U+110000, one past the last code point. A lone c3 announces a second byte, so a
    // lenient reader could swallow the "<" after it.
    const std::pair<const char*, std::string> cases[] {
        { "empty", "" },
        { "header only", wrap (good).substr (0, 8) },
        { "wrong magic", 'W' + wrap (good).substr (1) },
        { "length 0", wrap (good, 0) },
        { "negative length", wrap (good, 0x80000040) },
        { "cut by its length", wrap (good, 40) },
        { "no XML", wrap ("hello") },
        { "no UTF-8", wrap ("<torvex a='\xff'/>") },
        { "cut-off character", wrap ("<torvex><a>\xc3</a></a></torvex>") },
        { "cut-off character in a value", wrap ("<torvex a='\xc3 '/>") },
        { "overlong character", wrap ("<torvex a='\xc0\xbc'/>") },
        { "surrogate", wrap ("<torvex a='\xed\xa0\x80'/>") },
        { "beyond Unicode", wrap ("<torvex a='\xf4\x90\x80\x80'/>") },
        { "cut-off reference", wrap ("<torvex a='&#x") },
        { "name that depends on the locale", wrap ("<torvex><a\xc3\xa9/>&b;</torvex>") },
        { "attribute twice", wrap ("<torvex><PARAM id='pdc' value='1' value='2'/></torvex>") },
        { "negative binary size", wrap ("<torvex base64:x='-1.'/>") },
        { "huge binary size", wrap ("<torvex><a base64:x='60000000.'/></torvex>") },
        { "processing instruction", wrap ("<torvex><?pi?>x</torvex>") },
        { "long", wrap ("<torvex>" + repeated ("<a/>x", 200000) + "</torvex>") },
        { "never closed", wrap ("<torvex>" + repeated ("<a>", 40000)) },
        { "deep", wrap (nested ("<a>")) },
        { "deep behind comments", wrap (nested ("<a><!--</a>-->")) },
        { "deep behind quotes", wrap (nested ("<a b='/>'>")) },
        { "deep behind cut-off characters", wrap (nested ("<a>\xc3</a>")) },
        { "deep in a reference", wrap ("<torvex>&" + repeated ("<a>", 40000) + ";</torvex>") },
    };

    // Compared byte for byte after each refusal, so a blob that was applied halfway would show.
    const auto before = save();

    for (const auto& [name, blob] : cases)
    {
        EXPECT_FALSE (restore (blob)) << name;
        EXPECT_EQ (save(), before) << name;
    }

    // Also proves that the text itself loads, so the cases built from it are refused for their
    // damage.
    EXPECT_TRUE (restore (wrap (good, 100000))) << "a length beyond the data takes what there is";
    EXPECT_EQ (processor.pdc->get(), 9);
}
} // namespace
