/*
 * Works the whole editor window: its layout at three scales, the link between widgets and
 * parameters, the seed box and the warning LED, and what stays behind when an editor closes. The
 * tests use the mouse or set parameters on the processor, then compare bounds, values or pictures.
 * The processor outlives the editors, so reopen() shows which state it keeps for the next one.
 * Components found in one editor must not be used after that call.
 */
#include "editor/AboutText.h"
#include "tests/editor/EditorTest.h"
#include "vlm/UIKit/KnobSlider.h"

namespace
{
using Area = juce::Rectangle<int>;

TEST_F (EditorTest, TheLayoutFollowsTheScale)
{
    const std::array scales { 0.5f, 0.666f, 1.0f };
    // Each row has one area per entry in scales. The scope starts where the controls end, at 369
    // of 519 pixels in full size, and the delay panel alone keeps its height of 55 throughout.
    const std::pair<const juce::Component*, std::array<Area, 3>> places[] {
        { editor.get(), { Area (0, 0, 600, 259), Area (0, 0, 799, 345), Area (0, 0, 1200, 519) } },
        { &control (ids::engage), { Area (4, 22, 130, 130), Area (6, 30, 173, 173), Area (9, 45, 260, 260) } },
        { &control (ids::minGlitchLength),
          { Area (110, 103, 52, 52), Area (147, 138, 69, 69), Area (221, 207, 105, 105) } },
        { &control (ids::repeat3Quarters),
          { Area (294, 112, 34, 34), Area (392, 149, 45, 45), Area (588, 224, 69, 69) } },
        { &control (ids::repeatUser), { Area (543, 112, 34, 34), Area (724, 149, 45, 45), Area (1087, 224, 69, 69) } },
        { &control (ids::mixAmount), { Area (341, 61, 163, 20), Area (454, 81, 217, 26), Area (682, 123, 327, 40) } },
        { &part<vlm::AttachedScrubbable>(),
          { Area (530, 168, 50, 12), Area (705, 224, 66, 16), Area (1060, 337, 100, 25) } },
        { &part<Scope>(), { Area (0, 184, 600, 75), Area (0, 246, 799, 99), Area (0, 369, 1200, 150) } },
        { &part<DelayCompensation>(), { Area (0, 0, 600, 55), Area (0, 0, 799, 55), Area (0, 0, 1200, 55) } },
    };

    for (size_t i = 0; i < scales.size(); ++i)
    {
        editor->setScale (scales[i]);

        for (const auto& [component, areas] : places)
            EXPECT_EQ (component->getBounds(), areas[i]) << "at scale " << scales[i];
    }
}

TEST_F (EditorTest, EveryControlCanBeReachedAndChangesOnlyItsOwnParameter)
{
    const auto& all = processor.getParameters();
    std::vector<juce::String> withoutWidget;

    for (auto* parameter : all)
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID;
        // A widget carries the id of its parameter as its component id, which is how the two are
        // matched here.
        const auto* widget = editor->findChildWithID (id);

        if (widget == nullptr)
        {
            withoutWidget.push_back (id);
            continue;
        }

        // With everything at 0 before each widget is used, any other parameter that moves will
        // show.
        for (auto* each : all)
            each->setValueNotifyingHost (0.0f);

        mouse.moveTo (*widget).drag (5, -40, gui::Mouse::right);
        EXPECT_EQ (parameter->getValue(), 0.0f) << id << " answers the right button";

        // Two of the buttons are on only while they are held, and the switches flip at the release.
        mouse.moveTo (*widget).press().moveBy (5, -40);
        const auto whileHeld = parameter->getValue();
        mouse.release();
        // A button that works while held is back at 0 by now, and a switch was still at 0 before
        // the release, so the larger of the two values counts.
        EXPECT_GT (std::max (whileHeld, parameter->getValue()), 0.0f) << id;

        for (const auto* other : all)
            EXPECT_TRUE (other == parameter || other->getValue() == 0.0f) << id << " moves " << other->getName (99);
    }

    // The offset has its own panel and the seed its own input, neither of which carries the
    // parameter's id.
    EXPECT_THAT (withoutWidget, testing::ElementsAre (ids::pdc, ids::randomSeed));
}

TEST_F (EditorTest, ValueBubblesOpenToTheLeftOfTheirKnobAtEveryScale)
{
    for (const auto& [id, scale, offset] :
         { std::tuple (ids::randomChance, 0.666f, 6), std::tuple (ids::userLength, 0.5f, 9),
           std::tuple (ids::repeat8th, 1.0f, 5) })
    {
        editor->setScale (scale);
        auto& knob = control<vlm::PopupSlider> (id);
        mouse.moveTo (knob).press();

        ASSERT_NE (knob.getCurrentPopupDisplay(), nullptr) << id;
        // Taking away the knob's screen position gives the bubble's place relative to the knob. A
        // right edge at 6 means that it overlaps the knob's left edge by 6 pixels.
        const auto bubble = knob.getCurrentPopupDisplay()->getScreenBounds() - knob.getScreenPosition();
        EXPECT_NEAR (bubble.getRight(), offset, 1) << id;
        EXPECT_NEAR (bubble.getCentreY(), knob.getHeight() / 2, 1) << id;
        mouse.release();
    }
}

TEST_F (EditorTest, TheMinimumKnobWarnsWhileItExceedsTheMaximum)
{
    // Images share their pixels when copied, so a real copy is needed to keep a state for later
    // comparison.
    const auto ledOf = [&] (const char* id) { return control<vlm::UIKit::KnobSlider> (id).ledOnImage.createCopy(); };
    // The chance knob takes no part in the warning and serves as the picture of a normal LED.
    const auto isNormal = [&]
    { return gui::difference (ledOf (ids::minGlitchLength), ledOf (ids::randomChance)) <= 1; };

    *processor.min_glitch_length = 3;
    EXPECT_TRUE (isNormal()) << "equal to the maximum";

    *processor.min_glitch_length = 4;
    const auto warning = ledOf (ids::minGlitchLength);
    // Hue 0 is red.
    EXPECT_FALSE (gui::boundsOf (warning, gui::glowsWithHue (0.0f)).isEmpty());
    EXPECT_FALSE (isNormal());

    *processor.min_glitch_length = 9;
    // From 4 to 9 the minimum stays above the maximum of 3, so a second tint on top of the first
    // would change the picture.
    EXPECT_EQ (gui::difference (ledOf (ids::minGlitchLength), warning), 0) << "the tint must not add up";

    *processor.max_glitch_length = 9;
    EXPECT_TRUE (isNormal());

    *processor.max_glitch_length = 2;
    // The minimum of 9 exceeds the maximum of 2, yet a new editor starts with a normal LED,
    // because the warning is worked out when one of the two values changes.
    reopen();
    EXPECT_TRUE (isNormal()) << "until one of the two knobs moves";

    *processor.max_glitch_length = 1;
    EXPECT_FALSE (isNormal());
}

TEST_F (EditorTest, TheSeedCanBeEditedOnlyInDeterministicMode)
{
    // Looked up on each use, since reopen() replaces the component and a kept reference would
    // dangle.
    const auto seed = [&]() -> auto&
    {
        return part<vlm::ScrubbableInput>();
    };
    EXPECT_FALSE (seed().isEnabled());
    // Fractions are cut off, not rounded, and large seeds are written out in full without an
    // exponent.
    EXPECT_EQ (seed().valueToText (23.9f), "23");
    EXPECT_EQ (seed().valueToText (2e9f), "2000000000");

    mouse.moveTo (control (ids::deterministic)).click();
    EXPECT_TRUE (seed().isEnabled());

    // A new editor has to take the state from the parameter, as no click tells it.
    reopen();
    EXPECT_TRUE (seed().isEnabled());

    *processor.deterministic = false;
    EXPECT_FALSE (seed().isEnabled());
}

TEST_F (EditorTest, AClickAnywhereElseTakesTheTypedSeed)
{
    *processor.deterministic = true;

    // Each round starts from 23 and types 777, so the result tells whether the typed text was
    // taken, dropped or replaced.
    const auto typeSeedAndClick = [&] (const juce::Component& target)
    {
        *processor.random_seed = 23;
        mouse.moveTo (part<vlm::ScrubbableInput>()).doubleClick();
        gui::typeText ("777");
        mouse.moveTo (target, { 5, 5 }).click();
        gui::deliverMessages();
        EXPECT_FALSE (gui::findChild<juce::TextEditor> (part<vlm::ScrubbableInput>())->isVisible());
        return processor.random_seed->get();
    };

    EXPECT_EQ (typeSeedAndClick (*editor), 777);
    EXPECT_EQ (typeSeedAndClick (part<Scope>()), 777);
    EXPECT_EQ (typeSeedAndClick (control (ids::mixAmount)), 777);
    // The dice button first ends the typing like any other target and then draws a new seed, so
    // neither number may remain.
    EXPECT_THAT (typeSeedAndClick (part<DiceButton>()), testing::Not (testing::AnyOf (23, 777))) << "then it rolls";
}

TEST_F (EditorTest, RestoredSettingsReachOnlyTheNextEditor)
{
    juce::MemoryBlock state;
    // The state comes from a second processor, so that nothing but the restoring touches the one
    // under test.
    TorvexAudioProcessor other;
    other.gui_size = 0.75f;
    other.show_waveform = false;
    other.getStateInformation (state);

    const auto before = gui::snapshot (*editor);
    processor.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (gui::difference (gui::snapshot (*editor), before), 0);

    reopen();
    // 0.75 of 1200 by 369, the height without the scope, is 900 by 276.75, cut to 276.
    EXPECT_EQ (editor->getLocalBounds(), Area (900, 276));
}

TEST_F (EditorTest, TheRemainingEditorKeepsItsLook)
{
    const auto before = gui::snapshot (*editor);
    TorvexAudioProcessor other;
    // The second editor comes and goes while the first stays open, so its end must not take away a
    // look that both use.
    std::unique_ptr<juce::AudioProcessorEditor> later (other.createEditor());
    later.reset();

    EXPECT_NE (dynamic_cast<vlm::VLMLaF*> (&editor->getLookAndFeel()), nullptr);
    EXPECT_EQ (gui::difference (gui::snapshot (*editor), before), 0);
}

// A dangling pointer or a leak here shows in the sanitizer build.
TEST_F (EditorTest, ClosingLeavesNothingOpen)
{
    // Each entry leaves something open or held, such as a menu, a value bubble, a text box or a
    // dialog. They look their components up when called, because the editor is a new one each
    // time.
    const std::function<void()> openers[] {
        [&] { mouse.moveTo (part<Options>()).click(); },
        [&] { mouse.moveTo (control (ids::repeatUser)).press(); },
        [&] { mouse.moveTo (control (ids::mixAmount)).press(); },
        [&]
        {
            *processor.deterministic = true;
            mouse.moveTo (part<vlm::ScrubbableInput>()).doubleClick();
        },
        [&] { choose ({ "About..." }); },
        [&] {
            choose ({ "Presets", "Load preset..." });
        },
        [&] {
            choose ({ "Presets", "Save preset..." });
        },
        [&]
        {
            choose ({ "Presets", "Save preset..." });

            // A system's own dialog is no JUCE window. The cast then gives null and the inner step
            // is passed over.
            if (const auto* dialog =
                    dynamic_cast<juce::ResizableWindow*> (juce::Component::getCurrentlyModalComponent()))
            {
                for (auto* child : dialog->getContentComponent()->getChildren())
                    if (child->getName() == "New Folder")
                        dynamic_cast<juce::Button&> (*child).onClick();

                // The dialog and, on top of it, the prompt for the folder's name.
                EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 2);
            }
        },
        [&] { editor->reportFailedSave ({}); },
    };

    for (const auto& open : openers)
    {
        open();
        // The editor goes while the mouse button may still be down. The release and the delivery
        // after it bring out late events that would reach a deleted component.
        editor.reset();
        mouse.release();
        gui::deliverMessages();

        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        // What remains is the test's own window.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
        reopen();
    }

    // In the plug-in it is the wrapper that ends the two drags that were cut short.
    processor.repeat_user->endChangeGesture();
    processor.mix_amount->endChangeGesture();
}

TEST (AboutText, StartsWithTheVersionAndShowsNoPlaceholder)
{
    EXPECT_THAT (createAboutText().toStdString(), testing::StartsWith ("Torvex v1.2.2\n\nCopyright"));
    // A brace left in the text would mean a placeholder that was not filled in.
    EXPECT_FALSE (createAboutText().containsAnyOf ("{}"));
}
} // namespace
