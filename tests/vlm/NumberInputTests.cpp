/*
 * Drives a number field by drags, wheel turns and typed text, first on its own and then attached
 * to a plug-in parameter. In NumberInput the field reads number through getValue and writes
 * through setValue, which also records the value in written, while the drag hooks append words to
 * hooks. AttachedNumberInput uses the parameter "count" instead, whose log puts gestures in
 * brackets. Its drag and wheel changes wait for a timer tick, so those tests tick by hand or check
 * what writes them sooner.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/AttachedScrubbable.h"

#include <thread>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Cuts off the fraction, so the display can differ from the stored value: 7.5 is shown as 7.
juce::String wholeNumber (float value)
{
    return juce::String ((int) value);
}

class NumberInput : public KitTest
{
protected:
    NumberInput()
    {
        connect (*input);
        place (*input, { 100, 200, 100, 15 });
        mouse.moveTo (*input);
    }

    void connect (vlm::ScrubbableInput& target)
    {
        target.minimum = -5.0f;
        target.maximum = 20.0f;
        target.getValue = [this] { return number; };
        target.setValue = [this] (float value) { written.push_back (number = value); };
        target.valueToText = wholeNumber;
        target.onDragStart = [this] { hooks += "start "; };
        target.onCommit = [this] { hooks += "commit "; };
        target.onDragEnd = [this] { hooks += "end "; };
        // Comes last because the text is made from getValue and valueToText.
        target.refresh();
    }

    juce::TextEditor& editor() { return *gui::findChild<juce::TextEditor> (*input); }

    // The double-click selects the old text and the delete key removes it. Without that key,
    // typing an empty text would leave the old number standing.
    void type (const char* text, int lastKey = juce::KeyPress::returnKey)
    {
        mouse.doubleClick();
        gui::pressKey (juce::KeyPress (juce::KeyPress::deleteKey));
        gui::typeText (text);
        gui::pressKey (juce::KeyPress (lastKey));
    }

    float number = 10.0f;
    std::vector<float> written;
    std::string hooks;
    std::unique_ptr<vlm::ScrubbableInput> input = std::make_unique<vlm::ScrubbableInput> (true, 100, true);
};

TEST_F (NumberInput, DraggingAddsOneFor25PixelsAndForgetsAnyOvershoot)
{
    input->maximum = 13.0f;
    // The right drag changes no value and yields just the first "end ". Then 50 pixels up add 2 to
    // 10, and 25 down take 1 off.
    mouse.drag (0, -50, Mouse::right).moveTo (*input).press().moveBy (0, -50).moveBy (0, 25);
    EXPECT_EQ (input->getTimerInterval(), 50);
    // 200 pixels up would give 19 but stop at 13, and the next 25 down count from there, giving
    // 12. The 500 down end at the lower limit of -5.
    mouse.moveBy (0, -200).moveBy (0, 25).moveBy (0, 500).release();

    EXPECT_THAT (written, ElementsAre (12, 11, 13, 12, -5));
    EXPECT_EQ (hooks, "end start commit end ");
    EXPECT_FALSE (input->isTimerRunning());
}

TEST_F (NumberInput, ShiftPassesOnWholeNumbersButKeepsTheFractions)
{
    // Each 10 pixels add 0.4. Under shift 10.4 is written as 10 and 10.8 as 11, but the exact sum
    // is kept, so the last move gives 11.2.
    mouse.holdKeys (Mouse::shift).press().moveBy (0, -10).moveBy (0, -10).holdKeys (0).moveBy (0, -10);
    EXPECT_THAT (written, ElementsAre (10, 11, testing::FloatEq (11.2f)));
}

TEST_F (NumberInput, TheWheelMovesByWholeStepsEvenWhileDisabled)
{
    input->step = 4.0f;
    input->setEnabled (false);
    mouse.drag (0, -50).moveTo (*input).doubleClick();
    EXPECT_THAT (written, IsEmpty());
    EXPECT_FALSE (editor().isVisible());

    // Drops whatever the drag on the disabled field logged, so that the final check concerns the
    // wheel alone.
    hooks.clear();
    // Only the direction counts: -0.01 takes off a whole step of 4 and 5.0 adds one. The last turn
    // would reach 22 and stops at 20.
    mouse.turnWheel (-0.01f).turnWheel (5.0f).turnWheel (0.1f).turnWheel (0.1f).turnWheel (0.1f);
    // With shift the first argument has no effect and 20 is written again, while the second is
    // added as it is: 20 - 0.5 = 19.5.
    mouse.holdKeys (Mouse::shift).turnWheel (-1.0f).turnWheel (0.0f, -0.5f);
    EXPECT_THAT (written, ElementsAre (6, 10, 14, 18, 20, 20, 19.5f));
    EXPECT_EQ (hooks, "");
}

TEST_F (NumberInput, AnAltClickResetsOnlyWhenAllowed)
{
    input->resetValue = 3.0f;
    mouse.holdKeys (Mouse::alt).drag (0, -25);
    input->allowReset = true;
    // The press writes 3 and the movement after it is ignored. No commit follows, unlike in the
    // drag before.
    mouse.moveTo (*input).drag (0, -25);

    EXPECT_THAT (written, ElementsAre (11, 3));
    EXPECT_EQ (hooks, "start commit end start end ");
}

TEST_F (NumberInput, ADoubleClickOpensTheTextSelectedAndEscapeDropsIt)
{
    mouse.doubleClick();
    EXPECT_TRUE (editor().hasKeyboardFocus (true));
    EXPECT_EQ (editor().getHighlightedText(), "10");

    gui::typeText ("7");
    gui::pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_FALSE (editor().isVisible());
    EXPECT_THAT (written, IsEmpty());
}

TEST_F (NumberInput, TypedTextIsReadAsANumberAndLimited)
{
    // Unreadable text still writes a value, namely 0. That includes words that merely begin like
    // "inf" and an exponent too large to hold.
    const std::pair<const char*, float> cases[] { { "7.5", 7.5f }, { "12abc", 12 }, { "999", 20 },
                                                  { "-1e99", -5 }, { "abc", 0 },    { "", 0 },
                                                  { "nan", 0 },    { "info", 0 },   { "1e4294967297", 0 } };

    for (const auto& [text, expected] : cases)
    {
        type (text);
        EXPECT_THAT (std::exchange (written, {}), ElementsAre (expected)) << text;
        EXPECT_FALSE (editor().isVisible());
    }

    input->textToValue = [] (const juce::String& text) { return (float) text.length(); };
    type ("four");
    EXPECT_THAT (written, ElementsAre (4));
}

TEST_F (NumberInput, ClickingElsewhereTakesTheTypedText)
{
    juce::TextButton elsewhere;
    place (elsewhere, { 50, 50 });

    mouse.doubleClick();
    gui::typeText ("4");
    mouse.moveTo (elsewhere).click();
    gui::deliverMessages();
    EXPECT_THAT (written, ElementsAre (4));
}

TEST_F (NumberInput, TypingGoesOnWhenTheWindowHearsOfItsFocusLate)
{
    juce::TextButton focusedEarlier;
    place (focusedEarlier, { 50, 50 });
    mouse.moveTo (focusedEarlier).click();
    gui::deliverMessages();
    // JUCE remembers the component that had the focus at this moment and hands the focus back to
    // it on the next gain, which here arrives after the editor has opened.
    window.getPeer()->handleFocusLoss();

    mouse.moveTo (*input).doubleClick();
    window.getPeer()->handleFocusGain();
    gui::typeText ("4");
    gui::pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_THAT (written, ElementsAre (4));
}

TEST_F (NumberInput, TypingStaysInSightWhenTheInputIsSqueezed)
{
    input->setSize (50, 12);
    input->setFont (vlm::Fonts::regular().withHeight (6.0f));
    mouse.moveTo (*input).doubleClick();
    gui::typeText ("123456");

    EXPECT_LT (editor().getCaretRectangle().getRight(), input->getWidth());
}

TEST_F (NumberInput, ItsCommitHookMayDeleteIt)
{
    // Replaces the logging hook. After this call the field must not touch its members, so "end "
    // is missing from the log.
    input->onCommit = [this] { input.reset(); };
    mouse.drag (0, -25);
    EXPECT_EQ (hooks, "start ");
}

TEST_F (NumberInput, ItsColourShowsItsStateAndItsWidthFollowsTheText)
{
    vlm::ScrubbableInput label (false, 0, false);
    connect (label);
    label.underline = true;
    place (label, label.getBounds());
    // At four times the size, pixel 4, 48 is the point 1, 12 of the label.
    const auto underlineColour = [&] { return gui::snapshot (label, 4.0f).getPixelAt (4, 48); };

    EXPECT_EQ (label.getBounds(), Area (vlm::wholeTextWidth (vlm::Fonts::regular(), "10") + 3, 15));
    EXPECT_EQ (underlineColour(), juce::Colours::white);
    // The button stays down although the mouse is far beside the label, so the colour is that of a
    // drag.
    mouse.moveTo (label).press().moveBy (200, 0);
    EXPECT_LE (gui::difference (underlineColour(), juce::Colour (0xf0aaaaaa)), 2);
    // Disabling the parent must reach the label's colour too.
    window.setEnabled (false);
    EXPECT_EQ (underlineColour(), juce::Colour (0xff444444));
}

class AttachedNumberInput : public KitTest
{
protected:
    AttachedNumberInput()
    {
        place (*attached, { 100, 200, 100, 15 });
        mouse.moveTo (*attached);
    }

    std::unique_ptr<vlm::AttachedScrubbable> attached =
        std::make_unique<vlm::AttachedScrubbable> ("count", processor.state, wholeNumber, true, 100, true);
};

TEST_F (AttachedNumberInput, WritesOneGestureForEachTickAndOneAtTheRelease)
{
    EXPECT_EQ (attached->getTimerInterval(), 100);
    mouse.click().press().moveBy (0, -25).moveBy (0, -25);
    EXPECT_EQ (count.take(), "");

    // Three ticks write one gesture, because the value does not change after the first.
    tick (*attached, 3);
    EXPECT_EQ (count.take(), "[ 12 ]");

    // 12 - 20 stops at the lower limit of 1, and 50 pixels up add 2. The release writes this 3
    // without a tick.
    mouse.moveBy (0, 500).moveBy (0, -50).release();
    EXPECT_EQ (count.take(), "[ 3 ]");
    tick (*attached);
    EXPECT_EQ (count.take(), "");
}

TEST_F (AttachedNumberInput, WritesTypedTextAtOnce)
{
    mouse.doubleClick();
    gui::typeText ("42");
    gui::pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (count.take(), "[ 42 ]");
}

TEST_F (AttachedNumberInput, ClosingRightAfterAWheelTurnKeepsIt)
{
    mouse.turnWheel (1.0f).turnWheel (1.0f);
    // No tick has run since the wheel turns, so the destructor has to write the pending 12.
    attached.reset();
    EXPECT_EQ (count.take(), "[ 12 ]");
}

TEST_F (AttachedNumberInput, AutomationReachesTheInputOnlyOnTheMessageThread)
{
    // Joining makes sure that the audio thread's call has ended before the test goes on.
    const auto automateOnAudioThread = [this] (float value)
    { std::thread ([&] { automate ("count", value); }).join(); };
    std::vector<float> shown;
    // Refers to a local variable, so attached has to be reset before the test returns.
    attached->input.valueToText = [&] (float value)
    {
        EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
        shown.push_back (value);
        return wholeNumber (value);
    };

    automateOnAudioThread (40.0f);
    EXPECT_THAT (shown, IsEmpty());
    gui::deliverMessages();
    // Counts from the automated 40, which shows that the field has taken it over.
    mouse.turnWheel (1.0f);
    tick (*attached);
    EXPECT_EQ (count.take(), "40 [ 41 ]");

    // This refresh is still on its way when the input goes.
    automateOnAudioThread (50.0f);
    attached.reset();
    gui::deliverMessages();
    EXPECT_THAT (shown, testing::Not (testing::Contains (50.0f)));
}
} // namespace
