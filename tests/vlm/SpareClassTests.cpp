/*
 * Tests several small classes that do not depend on each other: parameter texts of an LFO, a ring
 * buffer of display points, a wrapper that reports tree changes, a control for one parameter and
 * two menu buttons. The first tests are plain calls without a window. The later ones use KitTest
 * for messages, mouse input and snapshots. Parameter edits are compared as a log in which brackets
 * enclose a gesture and a bare number is a value.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/LFO.h"
#include "vlm/Options.h"
#include "vlm/ParameterComponent.h"
#include "vlm/UIKit/BarsButton.h"
#include "vlm/ValueHistory.h"
#include "vlm/ValueTreeWrapper.h"

namespace
{
// The length of 1 passed to getText() does not shorten these texts, as the longer expectations
// show.
juce::String textAt (const juce::RangedAudioParameter& parameter, float value)
{
    return parameter.getText (parameter.convertTo0to1 (value), 1);
}

TEST (LfoTexts, SpeedIsAFrequencyOrANoteLength)
{
    juce::AudioParameterBool sync ({ "sync", 1 }, "Sync", false);
    juce::AudioParameterChoice noteType ({ "type", 1 }, "Type", { "plain", "triplet", "dotted" }, 0);
    vlm::LFO lfo;
    lfo.syncParameter = &sync;
    lfo.noteTypeParameter = &noteType;
    // The parameter is created once, before sync and noteType change, so its text has to read both
    // anew at each call.
    const std::unique_ptr<juce::RangedAudioParameter> speed = lfo.createSpeedParameter (1.0f);

    for (const auto& [hertz, text] : { std::pair (0.05f, "0.050Hz"), { 0.5f, "0.50Hz" }, { 2.0f, "2.0Hz" } })
        EXPECT_EQ (textAt (*speed, hertz), text);

    sync = true;

    // Positions are normalised, and a higher one means a shorter note, from 64 bars at 0 to 1/64
    // at 1.
    for (const auto& [position, type, text] : { std::tuple (0.0f, 0, "64 bars"),
                                                { 1.0f, 0, "1/64" },
                                                { 0.73f, 0, "1/4" },
                                                { 0.5f, 1, "1.5 barsT" },
                                                { 0.5f, 2, "1.5 barsD" } })
    {
        noteType = type;
        EXPECT_EQ (speed->getText (position, 1), text);
    }
}

TEST (LfoTexts, DepthIsASignedPercentageAndSlewRateATime)
{
    vlm::LFO lfo;
    lfo.sampleRate = 100000.0;

    for (const auto& [depth, text] : { std::pair (0.5f, "+50.0%"), { 0.0f, "+0.0%" }, { -0.25f, "-25.0%" } })
        EXPECT_EQ (textAt (*lfo.createDepthParameter(), depth), text);

    // At 100000 samples per second, 1294 samples are 12.94 ms and 1296 are 12.96 ms, and the shown
    // number changes between them. From 500 ms on the text is in seconds.
    for (const auto& [samples, text] : { std::pair (0.0f, "0ms"),
                                         { 1294.0f, "12ms" },
                                         { 1296.0f, "13ms" },
                                         { 49900.0f, "499ms" },
                                         { 50000.0f, "0.50s" } })
        EXPECT_EQ (textAt (*lfo.createSlewRateParameter(), samples), text);
}

TEST (ValueHistory, GathersPeaksAndMeans)
{
    // Four values make one point.
    vlm::ValueHistory history (4);

    // The peak goes by magnitude and is stored without its sign, so -7 gives 7.
    for (const auto value : { 1.0f, -7.0f, 3.0f, 2.0f })
        history.pushPeak (value);

    // (1 + 2 + 3 + 6) / 4 = 3. The 99 opens a new group that stays incomplete and must not count
    // as a point.
    for (const auto value : { 1.0f, 2.0f, 3.0f, 6.0f, 99.0f })
        history.pushMean (value);

    EXPECT_EQ (history.getPointsWritten(), 2u);
    EXPECT_EQ (history.getEntry (0), 7.0f);
    EXPECT_EQ (history.getEntry (1), 3.0f);
}

TEST (ValueHistory, OverwritesItsOldestPoint)
{
    vlm::ValueHistory history (1);

    // 1025 values go into 1024 places, so the last one, 1024, replaces the 0 in the first place.
    // getEntry() takes the place in the buffer, not the age, while the count of points does not
    // wrap.
    for (int i = 0; i <= 1024; ++i)
        history.push ((float) i);

    EXPECT_EQ (history.getPointsWritten(), 1025u);
    EXPECT_EQ (history.getWriteIndex(), 1u);
    EXPECT_EQ (history.getEntry (0), 1024.0f);
    EXPECT_EQ (history.getEntry (1), 1.0f);
}

using TreeWrapper = KitTest;

TEST_F (TreeWrapper, ReportsOnlyItsOwnTreesProperties)
{
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
        int changes = 0;
    } counter;

    // The counter is declared before the wrapper and so outlives it.
    juce::ValueTree tree ("tree"), child ("child");
    vlm::ValueTreeWrapper wrapper (tree);
    wrapper.addChangeListener (&counter);

    tree.appendChild (child, nullptr);
    // A ValueTree listener also hears of changes in children, so the wrapper has to filter them
    // out.
    child.setProperty ("size", 1, nullptr);
    gui::deliverMessages();
    EXPECT_EQ (counter.changes, 0);

    tree.setProperty ("size", 1, nullptr);
    gui::deliverMessages();
    EXPECT_EQ (counter.changes, 1);
}

class ParameterControl : public KitTest
{
protected:
    // Makes the inherited highlight readable for the tests.
    struct Control : vlm::ParameterComponent
    {
        using ParameterComponent::ParameterComponent;
        float getHighlight() const { return highlight; }
    };

    ParameterControl()
    {
        place (control, { 100, 100, 100, 100 });
        mouse.moveTo (control);
    }

    Control control { parameter ("level") };
};

TEST_F (ParameterControl, ADragKeepsTheAxisThatItsFirstElevenPixelsTook)
{
    // Ten pixels are not enough to choose an axis and are lost. The next two choose the horizontal
    // one and count at half a unit each: 50 + 1 = 51.
    mouse.press().moveBy (10, 0);
    EXPECT_EQ (level.take(), "[");
    // The 60 pixels up lie across the chosen axis and write nothing; 20 to the left take 10 off.
    mouse.moveBy (2, 0).moveBy (0, -60).moveBy (-20, 0).release();
    EXPECT_EQ (level.take(), "51 41 ]");

    // One large move chooses the vertical axis and counts in full: 41 + 10 = 51. With shift the
    // same 20 pixels add 2 instead of 10.
    mouse.moveTo (control).press().moveBy (3, -20).holdKeys (Mouse::shift).moveBy (0, -20).release();
    EXPECT_EQ (level.take(), "[ 51 53 ]");
}

TEST_F (ParameterControl, TheRightButtonChangesNothing)
{
    automate ("level", 20.0f);
    mouse.doubleClick (Mouse::right).drag (0, -40, Mouse::right);
    EXPECT_EQ (level.take(), "20");
}

TEST_F (ParameterControl, TheWheelAndADoubleClickWriteWholeGestures)
{
    automate ("level", 95.0f);
    // A wheel turn of 1.0 is worth 10, so 95 stops at 100 and -2.0 leads to 80. The two clicks
    // leave an empty gesture each before the double-click writes 50.
    mouse.turnWheel (1.0f).turnWheel (-2.0f).doubleClick();
    EXPECT_EQ (level.take(), "95 [ 100 ] [ 80 ] [ ] [ ] [ 50 ]");

    // The press has already opened a gesture, so the wheel must write into it and not open
    // another.
    mouse.press().turnWheel (1.0f).release();
    EXPECT_EQ (level.take(), "[ 60 ]");
}

TEST_F (ParameterControl, TheHighlightHoldsUnderTheMouseAndFadesAfterAnEdit)
{
    tick (control, 5);
    EXPECT_EQ (control.getHighlight(), 1.0f);

    mouse.click();
    // The mouse does not leave the control, yet the highlight first rises to 2 after the click and
    // then falls to 0.
    tick (control, 10);
    EXPECT_NEAR (control.getHighlight(), 2.0f, 0.001f);
    tick (control, 25);
    EXPECT_EQ (control.getHighlight(), 0.0f);
}

class MenuButtons : public KitTest, public vlm::Options::Owner
{
protected:
    void showAbout() override { chosen += "about "; }
    void addMenuItems (juce::PopupMenu& menu) override
    {
        menu.addItem ("First", [this] { chosen += "first "; });
    }

    /** The rows of a component's middle column, with # for those that are wholly in the colour. */
    static std::string rowsIn (juce::Component& component, juce::Colour colour)
    {
        const auto image = gui::snapshot (component);
        std::string rows;

        for (int y = 0; y < image.getHeight(); ++y)
            rows += gui::difference (image.getPixelAt (image.getWidth() / 2, y), colour) <= 2 ? '#' : '.';

        return rows;
    }

    static juce::Component* openMenu() { return juce::Component::getCurrentlyModalComponent(); }

    std::string chosen;
    // Declared after chosen, which the owner's callbacks write to, and therefore destroyed before
    // it.
    std::unique_ptr<vlm::Options> options = std::make_unique<vlm::Options> (*this);
};

TEST_F (MenuButtons, BothDrawThreeBars)
{
    vlm::UIKit::BarsButton bars;
    place (bars, { 100, 100, 20, 14 });
    place (*options, { 200, 100, 30, 30 });

    // Rows that are only partly covered by a bar differ from the colour and appear as dots.
    EXPECT_EQ (rowsIn (bars, bars.normalColour), "##....##....##");
    EXPECT_EQ (rowsIn (*options, options->normalColour), ".....###.....####.....###.....");
}

TEST_F (MenuButtons, TheMenuHasTheOwnersItemsAndThenAbout)
{
    place (*options, { 300, 100, 30, 30 });
    mouse.moveTo (*options).click (Mouse::right);
    EXPECT_EQ (openMenu(), nullptr);

    // Down selects the first entry and up the last, which shows the order of the menu.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::upKey })
    {
        mouse.click();
        ASSERT_NE (openMenu(), nullptr);
        EXPECT_EQ (openMenu()->getParentComponent(), &window);
        EXPECT_THAT (rowsIn (*options, options->openColour), testing::HasSubstr ("###"));

        openMenu()->keyPressed (juce::KeyPress (key));
        openMenu()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // The choice arrives as a message, so chosen is not filled until here.
        gui::deliverMessages();
        // The mouse is still over the button, so it goes back to the hover colour.
        EXPECT_THAT (rowsIn (*options, options->hoverColour), testing::HasSubstr ("..###.."));
    }

    EXPECT_EQ (chosen, "first about ");
}

TEST_F (MenuButtons, TheButtonMayBeDeletedUnderItsMenu)
{
    place (*options, { 300, 100, 30, 30 });
    mouse.moveTo (*options).click();
    openMenu()->keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    openMenu()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // About has been picked but its message is still pending. The button's deletion must cancel
    // it, so the owner hears nothing.
    options.reset();
    gui::deliverMessages();
    EXPECT_EQ (chosen, "");
}
} // namespace
