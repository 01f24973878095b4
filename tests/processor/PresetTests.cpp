/*
 * Writes presets as XML files, loads them back and tries the loader with odd, broken and oversized
 * texts. A load either applies a text as a whole or leaves the values as they were, and its return
 * value says which. Further tests check failing writes and the list of files in the sandboxed
 * presets folder, which a processor creates when it is built.
 */
#include "tests/processor/ProcessorFixture.h"

namespace
{
namespace fs = std::filesystem;
using testing::ElementsAre;

struct Presets : ProcessorFixture
{
    juce::StringArray writeAndReadLines()
    {
        EXPECT_TRUE (processor.writePresetFile (toFile (file)));
        const juce::String text = sandbox::readFile (file);
        EXPECT_TRUE (text.endsWith ("\r\n"));
        // Once the pairs are gone, any carriage return or line feed left over is a bare one.
        EXPECT_FALSE (text.replace ("\r\n", "").containsAnyOf ("\r\n"));
        return juce::StringArray::fromLines (text.trimEnd());
    }

    const fs::path folder = sandbox::settingsFolder() / "User presets";
    const fs::path file = folder / "Mine.xml";
};

TEST_F (Presets, AFileHasTheWarningAndOneLineForEachParameterAndLoadsAgain)
{
    set ({ { "user_length", 4788 } });
    const auto lines = writeAndReadLines();

    // Declaration, empty line and comment, then the root, a line for each parameter and the
    // closing tag.
    ASSERT_EQ (lines.size(), 3 + 1 + 27 + 1);
    EXPECT_EQ (lines[0], R"(<?xml version="1.0" encoding="UTF-8"?>)");
    EXPECT_EQ (lines[1], "");
    EXPECT_TRUE (lines[2].matchesWildcard ("<!--*-->", false));
    EXPECT_EQ (lines[2].length(), 111);
    EXPECT_EQ (lines[3], "<torvex>");
    EXPECT_EQ (lines[4], R"(  <PARAM id="deterministic" value="0.0"/>)");
    EXPECT_EQ (lines[30], R"(  <PARAM id="user_length" value="4788.0"/>)");
    EXPECT_EQ (lines[31], "</torvex>");

    // A fresh processor has a user_length of 777, so 4788 must come from the file.
    TorvexAudioProcessor other;
    EXPECT_TRUE (other.loadPresetXml (toFile (file).loadFileAsString()));
    EXPECT_EQ (valuesOf (other), valuesOf (processor));
}

TEST_F (Presets, RootAttributesChangeNoSettingButTravelWithTheTree)
{
    processor.gui_size = 1.0f;
    processor.loadPresetXml (
        R"(<torvex gui_size="0.6660000085830688" show_waveform="0" use_midi="0" reverse_guard="1"/>)");

    EXPECT_EQ (processor.gui_size, 1.0f);
    EXPECT_TRUE (processor.show_waveform && processor.use_midi && ! processor.reverse_guard);

    const auto lines = writeAndReadLines();
    EXPECT_EQ (lines[3], R"(<torvex gui_size="0.6660000085830688" show_waveform="0" use_midi="0")");
    EXPECT_EQ (lines[4].trimStart(), R"(reverse_guard="1">)");
}

TEST_F (Presets, TheLoaderSaysWhetherItAppliedTheText)
{
    const juce::String body = "<PARAM id='pdc' value='9'/>";
    // The root's name may differ in case, and an entity that refers to itself must not be expanded
    // for ever. The last text nests 200000 unclosed tags and has to be refused without exhausting
    // the stack.
    const std::pair<juce::String, bool> cases[] {
        { "<TorVex>" + body + "</TorVex>", true },
        { "<!DOCTYPE torvex [<!ENTITY a '&a;'>]><torvex n='&a;&amp;&#x41;'><![CDATA[<]]>" + body + "</torvex>", true },
        { "<torvex>" + juce::String::repeatedString ("<a></a>", 5000) + body + "</torvex>", true },
        { "", false },
        { "<other>" + body + "</other>", false },
        { "<torvex>" + body, false },
        { "<torvex base64:x='-1.'>" + body + "</torvex>", false },
        { "<torvex>" + body + juce::String::repeatedString ("<a>", 200000), false },
    };

    for (const auto& [text, applies] : cases)
    {
        SCOPED_TRACE (text.substring (0, 60));
        set ({ { "pdc", 1 }, { "random_seed", 5 } });
        EXPECT_EQ (processor.loadPresetXml (text), applies);
        EXPECT_EQ (processor.pdc->get(), applies ? 9 : 1);
        // Parameters that the text does not name keep their values.
        EXPECT_EQ (processor.random_seed->get(), 5);
    }
}

TEST_F (Presets, ADamagedFileIsAppliedOrRefusedWholeAndLeavesEveryValueInRange)
{
    const auto intact = writeAndReadLines().joinIntoString ("\n");
    const juce::StringArray fragments { "", "<", ">", "\"", "&", "&#x", "<!--", "<![CDATA[", "<?", "nan", "9e99", "-" };
    juce::Random random (7);

    for (int round = 0; round < 2000; ++round)
    {
        // Replaces 0 to 5 characters at a random place; the fixed seed lets a failure be repeated.
        const auto text = intact.replaceSection (random.nextInt (intact.length()), random.nextInt (6),
                                                 fragments[random.nextInt (fragments.size())]);
        // The file holds 0 for pdc, so a text that is applied in part and then refused shows up as
        // a changed value.
        set ({ { "pdc", 9 } });
        const auto before = valuesOf (processor);
        ASSERT_TRUE (processor.loadPresetXml (text) || valuesOf (processor) == before) << text;

        // NaN fails both comparisons, so it is caught as well.
        for (const auto* parameter : processor.getParameters())
            ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << text;
    }
}

TEST_F (Presets, AWriteThatFailsSaysSoAndLeavesNothingBehind)
{
    // A folder in the file's place makes the write fail.
    fs::create_directories (file);
    EXPECT_FALSE (processor.writePresetFile (toFile (file)));
    EXPECT_FALSE (processor.writePresetFile (toFile (folder / "missing" / "Mine.xml")));
    EXPECT_TRUE (fs::is_directory (file));
    // Just the folder made above: no temporary file, and no parent created for the second attempt.
    EXPECT_EQ (std::distance (fs::recursive_directory_iterator (folder), {}), 1);
}

TEST_F (Presets, TheUserListHoldsTheXmlFilesSortedWithoutRegardToCase)
{
    for (const auto* name :
         { "b.xml", "C.XML", "c.txt", "d.xml/e.xml", "a.xml", "a b.xml", "a_b.xml", "aab.xml", "a.b.xml", ".xml" })
        sandbox::writeFile (folder / name, "");

    processor.rescanUserPresets();
    // Letters compare as capitals, so the A (65) in aab comes before the underscore (95) in a_b.
    // The extension takes part: a.b.xml precedes a.xml, since B comes before X. The folder d.xml
    // is neither listed nor searched.
    EXPECT_THAT (processor.userPresetNames, ElementsAre (".xml", "a b", "a.b", "a", "aab", "a_b", "b", "C"));
    EXPECT_EQ (processor.userPresetFiles.back().getFileName(), "C.XML");
}

TEST_F (Presets, TheFolderIsCreatedUnlessAFileStandsInItsPlace)
{
    ASSERT_TRUE (fs::is_directory (folder));

    // Works because the folder is still empty; remove does not delete a full one.
    fs::remove (folder);
    sandbox::writeFile (folder, "mine");
    EXPECT_TRUE (TorvexAudioProcessor().userPresetNames.empty());
    EXPECT_EQ (sandbox::readFile (folder), "mine");
}
} // namespace
