#include "tests/editor/EditorTest.h"

namespace
{
using OptionsMenuTest = EditorTest;

TEST_F (OptionsMenuTest, OnlyALeftClickOpensItAndItsChoiceTakesEffect)
{
    mouse.moveTo (part<Options>()).click (gui::Mouse::right);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);

    mouse.click();
    auto* const menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_TRUE (editor->isParentOf (menu));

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
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (799, 245));

    reopen();
    choose ({ "Show waveform" });
    EXPECT_TRUE (part<Scope>().isVisible());
    EXPECT_EQ (part<Scope>().getBounds(), juce::Rectangle (0, 246, 799, 99));
}

TEST_F (OptionsMenuTest, OnlyTheMidiDefaultItemsWriteTheFile)
{
    const auto file = sandbox::settingsFolder() / ".mididefault";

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
    editor->setScale (0.75f);
    EXPECT_EQ (menuTexts ({ "UI Size" }), "Small|Medium|Large||Save current size as default|");

    for (const auto& [name, text] :
         { std::pair ("Small", "0.5"), std::pair ("Medium", "0.666"), std::pair ("Large", "1") })
    {
        choose ({ "UI Size", name });
        reopen();
        EXPECT_TRUE (menuItem ({ "UI Size", name }).isTicked) << name;

        choose ({ "UI Size", "Save current size as default" });
        EXPECT_EQ (sandbox::readFile (sandbox::settingsFolder() / ".uidefault"), text);
    }
}

TEST_F (OptionsMenuTest, AnActionThatOutlivesItsEditorDoesNothing)
{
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

    mouse.drag (300, 0);
    EXPECT_THAT (pdc.take(), testing::EndsWith (" 50000 ]"));

    mouse.moveTo (panel, { panel.getWidth() - 10, 10 }).click();
    EXPECT_FALSE (panel.isVisible());
}
} // namespace
