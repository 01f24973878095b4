/*
 * Drives the engage button and the dice with a simulated mouse and checks the gestures that reach
 * the parameters, written as "[ value ]". Time is counted in timer ticks that the tests trigger
 * themselves, so the limits between a short and a long press can be hit exactly. Each take is
 * expected to show just what happened since the one before.
 */
#include "editor/EngageButton.h"
#include "tests/editor/EditorTest.h"

namespace
{
struct EngageButtonTest : EditorTest
{
    EngageButtonTest()
    {
        *processor.engage = false;
        // Drops what switching the parameter off has recorded, so that a test sees only its own
        // gestures.
        engage.take();
    }

    void tick (int count)
    {
        for (int i = 0; i < count; ++i)
            button.timerCallback();
    }

    std::string colour()
    {
        const auto body =
            gui::snapshot (button).getPixelAt (button.getWidth() * 35 / 100, button.getHeight() * 65 / 100);
        // Low saturation is tested first, since a grey pixel has no meaningful balance of red and
        // green.
        return body.getSaturation() < 0.3f ? "grey" : body.getGreen() > body.getRed() ? "green" : "red";
    }

    EngageButton& button = part<EngageButton>();
    gui::ParameterRecorder engage { *processor.engage };
};

TEST_F (EngageButtonTest, AShortPressIsOnOnlyWhileHeld)
{
    mouse.moveTo (button).press();
    // One tick short of the 30 at which the press latches.
    tick (29);
    EXPECT_EQ (engage.take(), "[ 1 ]");
    EXPECT_EQ (colour(), "red");

    mouse.release();
    tick (40);
    EXPECT_EQ (engage.take(), "[ 0 ]");
    EXPECT_EQ (colour(), "grey");

    mouse.click();
    EXPECT_EQ (engage.take(), "[ 1 ] [ 0 ]") << "the ticks after the release must not have latched it";
}

TEST_F (EngageButtonTest, ALongPressFlashesGreenAndLatchesUntilTheNextRelease)
{
    mouse.moveTo (button).press();
    tick (30);
    EXPECT_EQ (colour(), "green");
    // The flash covers ticks 30 to 37, and tick 38 is red again.
    tick (7);
    EXPECT_EQ (colour(), "green");
    tick (1);
    EXPECT_EQ (colour(), "red");

    // The release after a latch leaves the parameter on, and the new press has nothing to change,
    // so only the first "[ 1 ]" is recorded.
    mouse.release().press();
    tick (31);
    EXPECT_EQ (engage.take(), "[ 1 ]");

    mouse.release();
    EXPECT_EQ (engage.take(), "[ 0 ]");
}

TEST_F (EngageButtonTest, MidiDropsTheLatchAndLeavesTheParameterAlone)
{
    mouse.moveTo (button).press();
    tick (30);
    mouse.release();

    // The flag is raised by hand here; the next tick must consume it and drop the latch.
    processor.midiEngaged = true;
    tick (1);
    EXPECT_FALSE (processor.midiEngaged);
    EXPECT_TRUE (processor.engage->get());

    *processor.engage = false; // The key is let go. A latched button would now ignore a press.
    mouse.press();
    EXPECT_TRUE (processor.engage->get());
}

TEST_F (EngageButtonTest, OnlyALeftClickOnItsBodyCounts)
{
    editor->setScale (1.0f); // 260 pixels wide, so the body reaches from 71 to 200.

    mouse.moveTo (button).click (gui::Mouse::right);
    // Both points lie one pixel outside the body, left of 71 and below 200. The click further down
    // uses the corner just inside.
    mouse.moveTo (button, { 70, 130 }).click().moveTo (button, { 130, 201 }).click();
    EXPECT_EQ (engage.take(), "");

    mouse.moveTo (button, { 71, 200 }).click();
    EXPECT_EQ (engage.take(), "[ 1 ] [ 0 ]");
}

TEST_F (EditorTest, EachLeftClickOnTheDiceDrawsANewSeedInOneGesture)
{
    gui::ParameterRecorder seed (*processor.random_seed);

    mouse.moveTo (part<DiceButton>()).click (gui::Mouse::right).press();
    EXPECT_EQ (seed.take(), "");

    mouse.release();
    const auto first = seed.take();
    EXPECT_TRUE (juce::String (first).matchesWildcard ("[ ?* ]", false)) << first;
    // One value in a gesture, as in "[ 5 ]", has two spaces; a second value would add a third.
    EXPECT_EQ (std::ranges::count (first, ' '), 2) << first;

    mouse.click();
    EXPECT_NE (seed.take(), first);
}
} // namespace
