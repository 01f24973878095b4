/*
 * Checks that presets, whether built in, found in the user folder or picked in a file dialog,
 * reach the processor's parameters and the current preset name. The menu lists the user presets of
 * the last scan, so a test that writes a file also needs a rescan before it can choose it. The
 * dialog tests type into JUCE's own browser and deliver messages by hand, because each answer
 * arrives asynchronously. Most of them give the user length a telling value, such as 100 or 200,
 * to show which file was read.
 */
#include "tests/editor/EditorTest.h"

namespace
{
struct PresetBrowserTest : EditorTest
{
    static std::filesystem::path userFile (const char* name)
    {
        return sandbox::settingsFolder() / "User presets" / name;
    }

    /** Writes a preset that sets the user length and nothing else. */
    void writePreset (const std::filesystem::path& file, int userLength)
    {
        sandbox::writeFile (file, R"(<torvex><PARAM id="user_length" value=")" + std::to_string (userLength)
                                      + R"("/></torvex>)");
        // Without a new scan the menu would not offer the file.
        processor.rescanUserPresets();
    }

    juce::String currentName() const { return part<Options>().currentPresetName; }
};

TEST_F (PresetBrowserTest, EachFactoryPresetLoadsItsOwnValues)
{
    struct Case
    {
        const char *category, *name;
        // The category, counted from one, times 1000, plus the preset's place in it, counted from
        // zero.
        int id, numParameters, maxLength;
        float reverseChance, repeat16th;
    };

    // The cases run one after another on the same processor, so a value that a preset fails to set
    // would keep what its predecessor left.
    const Case cases[] {
        { "Default", "Default", 1000, 22, 3, 13.0f, 42.0f },
        { "Default", "No Chance", 1001, 22, 3, 0.0f, 0.0f },
        { "Corvane", "Grainy Texture", 2000, 22, 1, 2.8f, 0.0f },
        { "Corvane", "sdrawkcaB", 2001, 23, 1, 100.0f, 0.0f },
        { "Corvane", "Beat the Repeats", 2002, 25, 4, 0.0f, 88.0f },
        { "Corvane", "The Loan Rearranger", 2003, 25, 6, 2.3f, 88.0f },
        { "Loftwalker", "Eighths & Teenths", 3000, 23, 7, 55.6f, 81.6f },
        { "Loftwalker", "Random 16ths", 3001, 23, 4, 13.0f, 100.0f },
        { "BaRd", "Triplet Trouble", 4000, 25, 4, 24.5f, 94.2f },
        { "BaRd", "Powerful Numbers", 4001, 25, 4, 18.8f, 40.1f },
        { "BaRd", "Long Connections", 4002, 25, 6, 38.0f, 27.3f },
    };

    // The empty text between two bars is a separator. There is no "User presets" entry while the
    // scan has found none.
    EXPECT_EQ (menuTexts ({ "Presets" }), "Default|Corvane|Loftwalker|BaRd||Load preset...|Save preset...|");

    for (const auto& preset : cases)
    {
        SCOPED_TRACE (preset.name);
        EXPECT_EQ (menuItem ({ "Presets", preset.category, preset.name }).itemID, preset.id);

        choose ({ "Presets", preset.category, preset.name });
        EXPECT_EQ (currentName(), preset.name);
        EXPECT_EQ (processor.max_glitch_length->get(), preset.maxLength);
        EXPECT_NEAR (processor.reverse_chance->get(), preset.reverseChance, 0.001f);
        // Read from the slider, not the parameter, to show that the widget follows a loaded
        // preset.
        EXPECT_NEAR (control<juce::Slider> (ids::repeat16th).getValue(), preset.repeat16th, 0.001f);

        // For 2003 this asks for category 2003 / 1000 - 1 = 1 and preset 3, "The Loan Rearranger".
        const auto xml = juce::parseXML (editor->getPresetXml (preset.id / 1000 - 1, preset.id % 1000));
        EXPECT_EQ (xml->getNumChildElements(), preset.numParameters);

        // An id that the processor does not know would set nothing when loaded and go unnoticed,
        // so each one is looked up.
        for (const auto* element : xml->getChildIterator())
            EXPECT_NE (processor.parameters.getParameter (element->getStringAttribute ("id")), nullptr);
    }
}

TEST_F (PresetBrowserTest, AFactoryPresetLeavesAloneWhatItDoesNotName)
{
    editor->setScale (1.0f);
    *processor.random_seed = 64;

    // Triplet mode and a minimum of 4 are in place after the first choice and must survive the
    // second, whose preset names neither.
    choose ({ "Presets", "BaRd", "Triplet Trouble" });
    choose ({ "Presets", "Default", "Default" });
    EXPECT_TRUE (processor.triplet_mode->get());
    EXPECT_EQ (processor.min_glitch_length->get(), 4);
    EXPECT_EQ (processor.random_seed->get(), 64);
    EXPECT_EQ (processor.gui_size, 1.0f);

    // Being named without a value differs from not being named: the parameter is switched off
    // here, not left as it was.
    choose ({ "Presets", "Corvane", "sdrawkcaB" });
    EXPECT_FALSE (processor.triplet_mode->get()) << "named without a value";
}

TEST_F (PresetBrowserTest, AUserPresetIsReadFromTheFileThatTheScanFound)
{
    // Three names that are easily mangled: an extension in capitals, a dot inside the name, and a
    // leading tilde, which juce::File takes for a home folder on POSIX systems.
    writePreset (userFile ("A.XML"), 100);
    writePreset (userFile ("Big.Drop.xml"), 200);
    writePreset (userFile ("~root.xml"), 300);
    EXPECT_EQ (menuTexts ({ "Presets", "User presets" }), "A|Big.Drop|~root|");

    for (const auto& [name, length] : { std::pair ("A", 100), std::pair ("Big.Drop", 200), std::pair ("~root", 300) })
    {
        choose ({ "Presets", "User presets", name });
        EXPECT_EQ (processor.user_length->get(), length);
        EXPECT_EQ (currentName(), name);
    }
}

TEST_F (PresetBrowserTest, AHandEditedPresetLoadsInAnyUnicodeEncoding)
{
    // To reach the one PARAM, the parser has to get past a declaration, comments outside and
    // inside the root, an escaped ampersand and loose text. The character above U+FFFF takes a
    // surrogate pair in UTF-16.
    const juce::String text (L"<?xml version='1.0'?>\n<!-- mine -->\n<torvex by='Zo\u00eb &amp; \u97f3'>\n"
                             L"<!-- \U0001f941 -->\u00e0 la <PARAM id='pdc' value='9'/></torvex>\n");
    // sizeInBytes() counts the terminating null, so this form also ends in two zero bytes.
    const std::string utf16 (reinterpret_cast<const char*> (text.toUTF16().getAddress()), text.toUTF16().sizeInBytes());

    // Plain UTF-8, UTF-8 with a byte order mark, and little-endian UTF-16 with its mark.
    for (const auto& bytes : { text.toStdString(), "\xef\xbb\xbf" + text.toStdString(), "\xff\xfe" + utf16 })
    {
        sandbox::writeFile (userFile ("Mine.xml"), bytes);
        processor.rescanUserPresets();
        *processor.pdc = 0;
        // The offset was just set back to 0, so a 9 must come from this round's file.
        choose ({ "Presets", "User presets", "Mine" });
        EXPECT_EQ (processor.pdc->get(), 9) << bytes.size() << " bytes";
    }
}

TEST_F (PresetBrowserTest, APresetThatWasNotAppliedDoesNotBecomeCurrent)
{
    sandbox::writeFile (userFile ("Foreign.xml"), "<other/>");
    // The rescan in here lists both files. "Gone" is deleted only afterwards, so the menu still
    // offers it.
    writePreset (userFile ("Gone.xml"), 100);
    std::filesystem::remove (userFile ("Gone.xml"));
    choose ({ "Presets", "Corvane", "Grainy Texture" });

    choose ({ "Presets", "User presets", "Foreign" });
    choose ({ "Presets", "User presets", "Gone" });

    // 0 is what JUCE reports for a menu closed without a choice. 1002 is one past "No Chance", and
    // 5000 lies a category beyond the last, whose ids start at 4000.
    for (const auto idOfNoItem : { -1, 0, 8, 999, 1002, 5000, 999999, 1000002 })
        part<Options>().handleMenuResult (idOfNoItem);

    EXPECT_EQ (currentName(), "Grainy Texture");
    // 979 is the length from "Grainy Texture". A partly applied "Gone" would have left 100.
    EXPECT_EQ (processor.user_length->get(), 979);
}

/** Works JUCE's own file browser, which a system's dialog would replace. */
struct PresetDialogTest : PresetBrowserTest
{
    void SetUp() override
    {
        // A skip in SetUp() keeps the test's body from running, so no dialog is opened that nobody
        // could answer.
        if (juce::FileChooser::isPlatformDialogAvailable())
            GTEST_SKIP() << "This system's own file dialog cannot be worked from here";
    }

    // Opens the dialog and returns its name box, which belongs to the dialog and may be used only
    // while that is open.
    juce::TextEditor& openDialog (const char* item)
    {
        choose ({ "Presets", item });
        return *gui::findChild<juce::TextEditor> (*juce::Component::getCurrentlyModalComponent());
    }

    static void press (juce::TextEditor& nameBox, int key)
    {
        nameBox.keyPressed (juce::KeyPress (key));
        gui::deliverMessages();
        gui::deliverMessages(); // The key, the button, the dialog and our answer each post the next.
    }

    void saveAs (const juce::String& name)
    {
        auto& nameBox = openDialog ("Save preset...");
        nameBox.setText (name);
        // A text editor tells its listeners about a new text by message, so the browser has to
        // hear of the name before Return is pressed.
        gui::deliverMessages();
        press (nameBox, juce::KeyPress::returnKey);
    }

    void load (const char* name)
    {
        auto& nameBox = openDialog ("Load preset...");
        auto& browser = *nameBox.findParentComponentOfClass<juce::FileBrowserComponent>();
        // The name is looked up in the browser's root, so the root has to be the scratch folder.
        browser.setRoot (juce::File (sandbox::scratchFolder().string()));
        browser.setFileName (name);
        gui::deliverMessages();
        press (nameBox, juce::KeyPress::returnKey);
    }

    // One modal serves both the overwrite question and the failure report, and only the question
    // shows a Cancel button.
    bool isAsking() const { return part<vlm::Modal>().isVisible() && part<vlm::CancelButton>().isVisible(); }
    bool isReportingFailure() const { return part<vlm::Modal>().isVisible() && ! isAsking(); }
};

TEST_F (PresetDialogTest, SavingUnderTheProposedNameListsThePreset)
{
    auto& nameBox = openDialog ("Save preset...");
    const auto name = nameBox.getText();
    EXPECT_EQ (juce::StringArray::fromTokens (name, false).size(), 2) << name;

    press (nameBox, juce::KeyPress::returnKey);
    EXPECT_EQ (menuTexts ({ "Presets", "User presets" }), name + "|");
    // Saving lists the preset but does not make it the current one.
    EXPECT_EQ (currentName(), "");
    EXPECT_FALSE (part<vlm::Modal>().isVisible());
}

TEST_F (PresetDialogTest, TheExtensionIsAddedOnlyWhereItIsMissing)
{
    // ".Drop" is not taken for the extension, while ".XML" counts in either case. The signs in the
    // second name have a meaning in URLs and must come through unaltered.
    for (const auto* name : { "Big.Drop", "C+C & 100%", "Loud.XML", "Soft.xml" })
        saveAs (name);

    EXPECT_EQ (menuTexts ({ "Presets", "User presets" }), "Big.Drop|C+C & 100%|Loud|Soft|");
}

TEST_F (PresetDialogTest, SavingTheCurrentPresetAgainAsksBeforeItReplacesTheFile)
{
    writePreset (userFile ("Big.Drop.xml"), 100);
    choose ({ "Presets", "User presets", "Big.Drop" });

    // Refusing comes first, because it must find the 100 still in the file. Confirming then
    // replaces it with 200.
    for (const auto confirm : { false, true })
    {
        *processor.user_length = 200;
        // Return alone is enough, as the dialog proposes the current preset's name.
        press (openDialog ("Save preset..."), juce::KeyPress::returnKey);
        ASSERT_TRUE (isAsking());

        // The cast gives both branches of the conditional the same type.
        mouse.moveTo (confirm ? (juce::Button&) part<vlm::OKButton>() : part<vlm::CancelButton>()).click();
        gui::deliverMessages();
        EXPECT_FALSE (part<vlm::Modal>().isVisible());

        *processor.user_length = 300;
        // The parameter was moved to 300, which neither file version holds, so the value below
        // shows what was really loaded.
        choose ({ "Presets", "User presets", "Big.Drop" });
        EXPECT_EQ (processor.user_length->get(), confirm ? 200 : 100);
    }
}

TEST_F (PresetDialogTest, AFailedSaveIsReportedAlsoAfterTheOverwriteQuestion)
{
    writePreset (userFile ("Blocked.xml"), 100);
    saveAs ("Blocked");
    ASSERT_TRUE (isAsking());

    // While the question is open, a folder takes the place of the file, so the confirmed write has
    // to fail.
    std::filesystem::remove (userFile ("Blocked.xml"));
    std::filesystem::create_directory (userFile ("Blocked.xml"));
    mouse.moveTo (part<vlm::OKButton>()).click();
    gui::deliverMessages();
    EXPECT_TRUE (isReportingFailure());

    mouse.moveTo (part<vlm::OKButton>()).click();
    gui::deliverMessages();
    EXPECT_FALSE (part<vlm::Modal>().isVisible());

    // With a folder there instead of a file, the failure is reported at once, without a question
    // first.
    saveAs ("Blocked");
    EXPECT_TRUE (isReportingFailure());
}

TEST_F (PresetDialogTest, CancellingWritesNothingButRescans)
{
    // No rescan here: the file can be listed only if the cancelled dialog starts one.
    sandbox::writeFile (userFile ("Copied in.xml"), "<torvex/>");
    press (openDialog ("Save preset..."), juce::KeyPress::escapeKey);
    EXPECT_EQ (menuTexts ({ "Presets", "User presets" }), "Copied in|");
}

TEST_F (PresetDialogTest, AFileFromAnywhereBecomesCurrentOnlyWhenItIsAPreset)
{
    writePreset (sandbox::scratchFolder() / "Big.Drop.xml", 100);
    sandbox::writeFile (sandbox::scratchFolder() / "Notes.xml", "<notes/>");

    load ("Big.Drop.xml");
    // Choosing a file with a foreign root after a good one must leave both the length and the name
    // of the first in place.
    load ("Notes.xml");
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (processor.user_length->get(), 100);
    EXPECT_EQ (currentName(), "Big.Drop");
    // Loading from elsewhere does not add the file to the user presets.
    EXPECT_TRUE (processor.userPresetNames.empty());
}
} // namespace
