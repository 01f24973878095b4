/*
 * Works the options menu and checks what each choice does to the processor, the editor, the host
 * and the dot files in the settings folder. Apart from the first test, which uses mouse and keys,
 * choices go through choose() and ticks are read with menuTexts(). Both build a fresh menu on each
 * call, so they show the state at that moment. References from part() belong to the current editor
 * and must be fetched again after reopen().
 */
#include "tests/editor/EditorTest.h"

#include <csignal>
#include <sys/resource.h>

namespace
{
using OptionsMenuTest = EditorTest;

TEST_F (OptionsMenuTest, OnlyALeftClickOpensItAndItsChoiceTakesEffect)
{
    mouse.moveTo (part<Options>()).click (gui::Mouse::right);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);

    mouse.click();
    auto* const menu = juce::Component::getCurrentlyModalComponent();
    // The menu has to be a child of the editor, not a window of its own. A null menu fails here
    // too, before it is dereferenced below.
    ASSERT_TRUE (editor->isParentOf (menu));

    // With nothing highlighted, Up wraps round to the last item, "About...".
    menu->keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    gui::deliverMessages();
    EXPECT_TRUE (part<vlm::About>().isShowing());
}

TEST_F (OptionsMenuTest, TheSettingsItemsShowAndSwitchTheirFlags)
{
    EXPECT_EQ (menuTexts(), "Show waveform*|Scope PDC...|Reverse guard|MIDI|UI Size|Presets|About...|");

    choose ({ "Reverse guard" });
    choose ({ "Show waveform" });
    EXPECT_EQ (menuTexts(), "Show waveform|Scope PDC...|Reverse guard*|MIDI|UI Size|Presets|About...|");
    EXPECT_TRUE (processor.reverse_guard);
    EXPECT_FALSE (processor.show_waveform);
    EXPECT_FALSE (part<Scope>().isVisible());
    // 1200 by 369, the full size without the 150 pixels of the scope, times 0.666 gives 799.2 by
    // 245.75, cut to whole pixels.
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (799, 245));

    // The new editor starts with the waveform off, so the scope must still get its bounds when it
    // is first shown later.
    reopen();
    choose ({ "Show waveform" });
    EXPECT_TRUE (part<Scope>().isVisible());
    EXPECT_EQ (part<Scope>().getBounds(), juce::Rectangle (0, 246, 799, 99));
}

TEST_F (OptionsMenuTest, OnlyTheMidiDefaultItemsWriteTheFile)
{
    const auto file = sandbox::settingsFolder() / ".mididefault";

    // The default items also switch the flag of the running processor, which is why the tick on
    // "Use MIDI" goes as well.
    choose ({ "MIDI", "Disable MIDI by default" });
    EXPECT_EQ (menuTexts ({ "MIDI" }), "Use MIDI|Enable MIDI by default|");
    EXPECT_EQ (sandbox::readFile (file), "0");

    choose ({ "MIDI", "Enable MIDI by default" });
    EXPECT_EQ (menuTexts ({ "MIDI" }), "Use MIDI*|Disable MIDI by default|");

    choose ({ "MIDI", "Use MIDI" });
    EXPECT_FALSE (processor.use_midi);
    EXPECT_EQ (sandbox::readFile (file), "1");
}

TEST_F (OptionsMenuTest, ASizeIsTickedKeptAndSavedAsDefault)
{
    // 0.75 is none of the three sizes, so no item may be ticked.
    editor->setScale (0.75f);
    EXPECT_EQ (menuTexts ({ "UI Size" }), "Small|Medium|Large||Save current size as default|");

    for (const auto& [name, text] :
         { std::pair ("Small", "0.5"), std::pair ("Medium", "0.666"), std::pair ("Large", "1") })
    {
        choose ({ "UI Size", name });
        // The size has to come back from the processor, as the old editor is gone.
        reopen();
        EXPECT_TRUE (menuItem ({ "UI Size", name }).isTicked) << name;

        choose ({ "UI Size", "Save current size as default" });
        EXPECT_EQ (sandbox::readFile (sandbox::settingsFolder() / ".uidefault"), text);
    }
}

TEST_F (OptionsMenuTest, AFullDiskLeavesTheDefaultsAsTheyWere)
{
    // "Enable MIDI by default" is offered only while the default is off, and menuItem() throws for
    // a missing text, so the "0" must be there first.
    sandbox::writeFile (sandbox::settingsFolder() / ".mididefault", "0");
    sandbox::writeFile (sandbox::settingsFolder() / ".uidefault", "0.5");

    // Files can still be made, but none takes a byte.
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. An ordinary process could not raise a lowered hard limit again.
    const rlimit noRoom { 0, usual.rlim_max };
    // A write beyond the limit raises SIGXFSZ, which would end the process. When it is ignored,
    // the write just fails.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &noRoom);
    choose ({ "MIDI", "Enable MIDI by default" });
    choose ({ "UI Size", "Save current size as default" });
    // The limit holds for the whole process, so it is lifted before the expectations, whose output
    // may go to a file.
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_EQ (sandbox::readFile (sandbox::settingsFolder() / ".mididefault"), "0");
    EXPECT_EQ (sandbox::readFile (sandbox::settingsFolder() / ".uidefault"), "0.5");
}

TEST_F (OptionsMenuTest, TheHostIsToldWhenASavedSettingChanges)
{
    struct Listener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            changes += details.nonParameterStateChanged;
        }

        int changes = 0;
    } host;

    // The cases build on each other. "Use MIDI" turns the flag back on, so enabling the default
    // afterwards alters the file but not the saved state.
    const std::pair<Path, int> cases[] {
        { { "Reverse guard" }, 1 },
        { { "Show waveform" }, 1 },
        { { "MIDI", "Disable MIDI by default" }, 1 },
        { { "MIDI", "Use MIDI" }, 1 },
        { { "MIDI", "Enable MIDI by default" }, 0 }, // it is on already
        { { "UI Size", "Small" }, 1 },
        { { "UI Size", "Small" }, 0 },
    };

    processor.addListener (&host);

    for (const auto& [path, changes] : cases)
    {
        choose (path);
        EXPECT_EQ (std::exchange (host.changes, 0), changes) << path.back();
    }

    // The listener is a local and dies before the fixture's processor, which must not keep a
    // pointer to it.
    processor.removeListener (&host);
}

TEST_F (OptionsMenuTest, AnActionThatOutlivesItsEditorDoesNothing)
{
    // The copied item keeps its action alive after the editor is gone. The flag starts off, so a
    // change would show.
    const auto item = menuItem ({ "Reverse guard" });
    editor.reset();
    item.action();
    EXPECT_FALSE (processor.reverse_guard);
}

TEST_F (OptionsMenuTest, TheDelayPanelEditsTheOffsetUntilItIsClosed)
{
    const auto& panel = part<DelayCompensation>();
    auto& slider = part<SampleOffsetSlider>();
    EXPECT_FALSE (panel.isVisible());

    choose ({ "Scope PDC..." });
    *processor.pdc = 1200;
    EXPECT_EQ (slider.getTextFromValue (slider.getValue()), "1200 samples");

    gui::ParameterRecorder pdc (*processor.pdc);
    mouse.moveTo (slider).drag (50, 0, gui::Mouse::right);
    EXPECT_EQ (pdc.take(), "");

    // The mouse is still on the slider, so this differs from the drag before it in button and
    // distance.
    mouse.drag (300, 0);
    EXPECT_THAT (pdc.take(), testing::EndsWith (" 50000 ]"));

    mouse.moveTo (panel, { panel.getWidth() - 10, 10 }).click();
    EXPECT_FALSE (panel.isVisible());
}
} // namespace
