/*
 * Checks a modal dialog, the about panel and the look that editors install, using simulated mouse
 * input and timer ticks given by hand. Modals keeps one dialog over the whole 600 x 400 window and
 * gathers what its callback reports in results. AboutPanel opens its panel inside a BareEditor and
 * measures how far the text rises. Drawing is judged by pixels from snapshots, so many expected
 * numbers follow from the window size. The last tests open and close editors and look at JUCE's
 * global default look.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/AudioProcessorEditorWithModals.h"

namespace
{
using testing::ElementsAre;
using vlm::Modal;

class Modals : public KitTest
{
protected:
    Modals()
    {
        place (*modal, window.getLocalBounds());
        modal->setVisible (false);
    }

    // The callback is set after show() because show() reports superseded to a callback that is
    // already there. If a dialog is still open, the callback of the previous round therefore adds
    // superseded to results before it is replaced.
    void show (vlm::ModalOptions options)
    {
        modal->show (options);
        modal->callback = [this] (auto result, auto*) { results.push_back (result); };
    }

    vlm::ModalBody& body() { return *gui::findChild<vlm::ModalBody> (*modal); }
    juce::Button& okButton() { return *gui::findChild<vlm::OKButton> (*modal); }
    juce::Button& cancelButton() { return *gui::findChild<vlm::CancelButton> (*modal); }
    juce::Colour colourAt (int x, int y) { return gui::snapshot (*modal).getPixelAt (x, y); }

    std::unique_ptr<Modal> modal = std::make_unique<Modal>();
    juce::Component content;
    std::vector<Modal::results> results;
};

TEST_F (Modals, EachWayOutReportsOnceAndThenCloses)
{
    const std::pair<juce::Component*, Modal::results> exits[] { { &okButton(), Modal::ok },
                                                                { &cancelButton(), Modal::cancel },
                                                                { modal.get(), Modal::clickedOutside } };

    // The show() of one round must not reach the callback left by the round before: an extra
    // superseded would break the match with a single element.
    for (const auto& [target, expected] : exits)
    {
        modal->show ({ .flags = Modal::showOK | Modal::showCancel | Modal::closeOnOutsideClick, .content = &content });
        modal->callback = [&] (auto result, Modal* source)
        {
            results.push_back (result);
            // The report comes before the closing. The content still shows here, but has lost its
            // parent once the click returns.
            EXPECT_TRUE (source == modal.get() && content.isShowing());
        };

        // None of these may close the dialog: left clicks on the content and in the panel's
        // corner, then a right click on the exit itself.
        mouse.moveTo (content)
            .click()
            .moveTo (body(), { 2, 2 })
            .click()
            .moveTo (*target, { 5, 5 })
            .click (Mouse::right);
        EXPECT_TRUE (modal->isVisible());

        mouse.click();
        EXPECT_THAT (std::exchange (results, {}), ElementsAre (expected));
        EXPECT_FALSE (modal->isVisible());
        EXPECT_EQ (content.getParentComponent(), nullptr);
    }
}

TEST_F (Modals, ADisabledOkIsDimmedAndDeafUntilItIsEnabled)
{
    okButton().setBufferedToImage (true); // Shows only what has been repainted.
    const auto shows = [&] (juce::uint32 colour)
    { return ! gui::boundsOf (gui::snapshot (*modal), gui::closeTo (juce::Colour (colour), 8)).isEmpty(); };

    show ({ .flags = Modal::showOK | Modal::disableOK });
    // closeOnOutsideClick is not set, so the second click, beside the panel, must leave the dialog
    // open too.
    mouse.moveTo (okButton()).click().moveTo (*modal, { 5, 5 }).click();
    EXPECT_TRUE (modal->isVisible());
    EXPECT_FALSE (shows (0xff0cca23));

    modal->setOKEnabled (true);
    EXPECT_TRUE (shows (0xff0cca23));
    mouse.moveTo (okButton());
    EXPECT_TRUE (shows (0xff4bd75c));
    mouse.click();
    // A single entry shows that the click on the disabled button reported nothing.
    EXPECT_THAT (results, ElementsAre (Modal::ok));
}

TEST_F (Modals, ASecondDialogSupersedesTheFirstWithoutFadingAgain)
{
    juce::Component second;
    show ({ .content = &content });
    // Twelve ticks cover the one that takes the picture, ten of fading and the one that stops the
    // timer.
    tick (*modal, 12);
    // Bypasses the helper so that the recording callback stays in place and receives both results.
    modal->show ({ .flags = Modal::showCancel, .content = &second });

    EXPECT_FALSE (modal->isTimerRunning());
    EXPECT_FALSE (content.isShowing());
    EXPECT_TRUE (second.isShowing());

    mouse.moveTo (cancelButton()).click();
    EXPECT_THAT (results, ElementsAre (Modal::superseded, Modal::cancel));
}

TEST_F (Modals, TheCallbackMayReplaceItselfShowADialogOrDeleteThings)
{
    auto owned = std::make_unique<juce::Component>();
    modal->show ({ .flags = Modal::showOK, .content = owned.get() });
    // The lambda owns state, so reading it after callback was cleared proves that the running
    // function outlives its own removal. The content is deleted here as well, while the dialog
    // still holds it.
    modal->callback = [&, state = std::make_shared<int> (7)] (auto, Modal* source)
    {
        source->callback = nullptr;
        owned.reset();
        EXPECT_EQ (*state, 7);
    };
    mouse.moveTo (okButton()).click();
    EXPECT_EQ (owned, nullptr);

    modal->callback = [&] (auto result, Modal* source)
    {
        results.push_back (result);
        // Opens a dialog while the outer show() is still reporting. The nested call must not
        // report again, so results holds one superseded. The outer call then finishes its own
        // dialog, whose OK button is clicked below.
        source->show ({});
    };
    modal->show ({ .flags = Modal::showOK });
    EXPECT_THAT (results, ElementsAre (Modal::superseded));

    modal->callback = [&] (auto, auto*) { modal.reset(); };
    mouse.moveTo (okButton()).click();
    EXPECT_EQ (modal, nullptr);

    modal = std::make_unique<Modal>();
    // Even a dialog that was not open before reports to a callback set in advance. Here show()
    // must touch no member after that call, because the dialog is gone.
    modal->callback = [&] (auto, auto*) { modal.reset(); };
    modal->show ({});
    EXPECT_EQ (modal, nullptr);
}

TEST_F (Modals, ThePanelIsCentredWithItsButtonsAtTheBottomRight)
{
    show ({ .flags = Modal::showCancel });
    // (600 - 300) / 2 and (400 - 100) / 2 give 150 for both coordinates.
    EXPECT_EQ (body().getBounds(), Area (150, 150, 300, 100));
    EXPECT_FALSE (okButton().isVisible());
    // Button bounds are in the dialog's coordinates: 450 - 10 and 250 - 10. Cancel has the corner
    // when alone and yields it to OK when both are shown.
    EXPECT_EQ (cancelButton().getBounds().getBottomRight(), Point (440, 240));

    show ({ .flags = Modal::showOK | Modal::showCancel, .width = 201 });
    // A half pixel is rounded up: (600 - 201) / 2 = 199.5 becomes 200, so OK ends at 401 - 10 =
    // 391.
    EXPECT_EQ (body().getBounds(), Area (200, 150, 201, 100));
    EXPECT_EQ (okButton().getBounds().getBottomRight(), Point (391, 240));
    EXPECT_EQ (cancelButton().getRight(), okButton().getX() - 10);
}

TEST_F (Modals, ThePanelGrowsForItsMessageButNeverBeyondTheWindow)
{
    const auto heightFor = [&] (vlm::ModalOptions options)
    {
        show (options);
        return body().getHeight();
    };
    const juce::String threeLines ("one\ntwo\nthree");

    EXPECT_EQ (heightFor ({ .height = 1 }), 20);
    // Three lines measure about 42 pixels. The plain panel adds 20, the one with title and OK
    // button adds 50 + 25.
    EXPECT_NEAR (heightFor ({ .message = threeLines }), 42 + 20, 1);
    EXPECT_NEAR (heightFor ({ .message = threeLines, .flags = Modal::showTitle | Modal::showOK }), 42 + 50 + 25, 1);
    // Depends on the line before: empty options keep the height of the preceding dialog.
    EXPECT_NEAR (heightFor ({}), 42 + 50 + 25, 1);
    EXPECT_EQ (heightFor ({ .message = juce::String::repeatedString ("word ", 500) }), 400);
}

TEST_F (Modals, TheContentGetsWhatThePictureTitleAndButtonsLeave)
{
    modal->setImage (gui::filledImage (100, 400, juce::Colours::red));

    // The picture reserves 103 pixels and the margin is 15, so the last case starts at 118 and is
    // 400 - 118 - 15 = 267 wide. In the third case the title moves the top from 15 to 45, and the
    // button raises the bottom from 235 to 45 + 170 = 215.
    const std::pair<int, Area> cases[] {
        { Modal::contentFillsBody, { 103, 0, 297, 250 } },
        { Modal::contentFillsBody | Modal::hideImage, { 0, 0, 400, 250 } },
        { Modal::hideImage | Modal::showTitle | Modal::showCancel, { 15, 45, 370, 170 } },
        { 0, { 118, 15, 267, 220 } },
    };

    for (const auto& [flags, expected] : cases)
    {
        show ({ .flags = flags, .width = 400, .height = 250, .content = &content });
        EXPECT_EQ (content.getBounds(), expected) << flags;
    }

    // Needs a last case that shows the picture. Scaled to the height of 250, 100 x 400 becomes
    // 62.5 wide, or 62 whole pixels.
    EXPECT_EQ (gui::boundsOf (gui::snapshot (body()), gui::closeTo (juce::Colours::red)), Area (62, 250));
}

TEST_F (Modals, TitleAndMessageAreDrawnOnlyWhenFlagged)
{
    const auto textWith = [&] (int flags)
    {
        show ({ .title = "Title", .message = "Message", .flags = flags });
        return gui::boundsOf (gui::snapshot (body()), [] (auto pixel) { return pixel.getRed() > 0x60; });
    };

    EXPECT_TRUE (textWith (0).isEmpty());
    EXPECT_LE (textWith (Modal::showTitle).getPosition().getDistanceFrom ({ 10, 13 }), 2);
    EXPECT_LE (textWith (Modal::showMessage).getPosition().getDistanceFrom ({ 15, 17 }), 2);
}

TEST_F (Modals, TheBlurredWindowFadesInOverTenTicks)
{
    auto picture = gui::filledImage (600, 400, juce::Colours::white);
    // The edge between white and black at 300 reveals how far the blur reaches.
    picture.clear ({ 300, 0, 300, 400 }, juce::Colours::black);

    show ({ .snapshot = &picture });
    EXPECT_EQ (modal->getTimerInterval(), 40);
    EXPECT_TRUE (colourAt (10, 10).isTransparent());
    // The panel ends at 250, so this is the shadow just below it.
    EXPECT_GT (colourAt (300, 252).getAlpha(), 80) << "The shadow does not fade";

    tick (*modal, 4);
    // At 4 of 10 ticks the picture has an opacity of 0.4 and the darkening 0.4 * 0.3 = 0.12 on
    // top. What shows through is 0.6 * 0.88 = 0.528, which leaves an alpha of 0.472.
    EXPECT_NEAR (colourAt (10, 10).getFloatAlpha(), 1.0f - 0.6f * (1.0f - 0.4f * 0.3f), 0.02f);
    EXPECT_EQ (colourAt (330, 10).getRed(), 0);

    tick (*modal, 6);
    // White under the full darkening is 0.7 * 255 = 178.5, or 0xb3. The black 30 pixels past the
    // edge is now lightened, so the blur has widened since the fourth tick.
    EXPECT_LE (gui::difference (colourAt (10, 10), juce::Colour (0xffb3b3b3)), 2);
    EXPECT_GT (colourAt (330, 10).getRed(), 20);
    // The tenth tick completes the fade, and it takes one more to stop the timer.
    EXPECT_TRUE (modal->isTimerRunning());
    tick (*modal);
    EXPECT_FALSE (modal->isTimerRunning());
}

TEST_F (Modals, WithoutAPictureTheFirstTickTakesOne)
{
    juce::ImageComponent behind;
    behind.setImage (gui::filledImage (600, 400, juce::Colours::red));
    place (behind, window.getLocalBounds());
    behind.toBack();

    show ({});
    // This tick is spent on taking the picture; the fade itself needs the ten that follow.
    tick (*modal);
    EXPECT_TRUE (colourAt (10, 10).isTransparent());
    tick (*modal, 10);
    EXPECT_LE (gui::difference (colourAt (10, 10), juce::Colour (0xffb30000)), 2);
}

TEST_F (Modals, WithNothingToBlurOnlyTheDarkeningShows)
{
    show ({ .noFade = true });
    EXPECT_FALSE (modal->isTimerRunning());
    // 0x4c is 76, about 0.3 * 255: the darkening alone, with no picture under it.
    EXPECT_EQ (colourAt (10, 10), juce::Colour (0x4c000000));
    modal->close();

    const juce::Image empty;
    show ({ .snapshot = &empty });
    tick (*modal, 11);
    EXPECT_FALSE (modal->isTimerRunning());
    EXPECT_EQ (colourAt (10, 10), juce::Colour (0x4c000000));
}

// Adds the dialog hidden and keeps it as large as the editor. The constructor installs the look,
// and the using line lets a test install it again.
struct BareEditor : vlm::Legacy::AudioProcessorEditorWithModals
{
    explicit BareEditor (juce::AudioProcessor& owner) : AudioProcessorEditorWithModals (owner)
    {
        makeLookAndFeelDefault();
        about.setText ("Two lines\nof text");
        addChildComponent (modal);
    }

    using AudioProcessorEditorWithModals::makeLookAndFeelDefault;

    void resized() override { modal.setBounds (getLocalBounds()); }
    bool hasTheDefaultLook() const { return &juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel; }
};

class AboutPanel : public KitTest
{
protected:
    AboutPanel()
    {
        place (editor, window.getLocalBounds());
        editor.showAbout();
    }

    vlm::AboutWindow& panel() { return *gui::findChild<vlm::AboutWindow> (editor); }
    juce::Component& text() { return *gui::findChild<vlm::AboutScroller> (editor); }

    // Positive when the text moves up. The ticks are used up, so the next measurement starts from
    // the position and speed reached here.
    int riseOver (int ticks)
    {
        const auto before = text().getY();
        tick (panel(), ticks);
        return before - text().getY();
    }

    BareEditor editor { processor };
};

TEST_F (AboutPanel, FitsTheEditorAndClosesOnALeftClickBesideIt)
{
    EXPECT_EQ (editor.getLocalArea (&panel(), panel().getLocalBounds()), Area (100, 75, 400, 250));
    // At half a pixel per tick the text climbs from 250 to 200, and its first painted row lies
    // about 3 pixels lower.
    tick (panel(), 100);
    EXPECT_NEAR (gui::boundsOf (gui::snapshot (panel()), gui::isPainted).getY(), 203, 2);

    mouse.moveTo (panel()).click().moveTo (editor, { 5, 5 }).click();
    EXPECT_EQ (gui::findChild<vlm::About> (editor), nullptr);

    editor.showAbout();
    // A reopened panel starts again with the text just below its 250 pixels.
    EXPECT_EQ (text().getY(), 250);

    editor.setSize (300, 200);
    editor.showAbout();
    EXPECT_EQ (panel().getBounds(), Area (280, 180));
}

TEST_F (AboutPanel, TheMouseHurriesOrHoldsTheText)
{
    EXPECT_EQ (panel().getTimerInterval(), 33);
    EXPECT_EQ (riseOver (20), 10);

    mouse.moveTo (panel()).press (Mouse::right);
    // The speed builds up gradually: 24 ticks give about 27 pixels, the next 20 about 34, or 1.7
    // per tick instead of 0.5.
    EXPECT_NEAR (riseOver (24), 27, 1);
    EXPECT_NEAR (riseOver (20), 34, 1);

    mouse.release();
    // Gives the speed time to fall back to half a pixel per tick.
    tick (panel(), 24);
    EXPECT_EQ (riseOver (40), 20);

    mouse.press();
    // A left press brings the text to a halt within these ticks.
    tick (panel(), 10);
    EXPECT_EQ (riseOver (1000), 0);
}

TEST_F (AboutPanel, TheTextReturnsFromBelowOnceItHasLeft)
{
    EXPECT_NEAR (text().getHeight(), 2 * 14 + 20, 1);
    // The text travels from 250 to minus its own height, at two ticks per pixel.
    tick (panel(), 2 * (250 + text().getHeight()));
    EXPECT_EQ (text().getBottom(), 0);
    tick (panel());
    EXPECT_EQ (text().getY(), 250);
}

using EditorBase = KitTest;

TEST_F (EditorBase, AnEditorThatStaysOpenKeepsTheLook)
{
    auto first = std::make_unique<BareEditor> (processor);
    auto second = std::make_unique<BareEditor> (processor);
    auto third = std::make_unique<BareEditor> (processor);

    // Closing the middle editor must not disturb the newest one's look. When the newest closes,
    // the look passes to the editor still open, not to the one already deleted.
    second.reset();
    EXPECT_TRUE (third->hasTheDefaultLook());
    third.reset();
    EXPECT_TRUE (first->hasTheDefaultLook());
    first.reset();
    EXPECT_EQ (dynamic_cast<vlm::VLMLaF*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

TEST_F (EditorBase, TheDefaultFontIsTheKitsEvenIfTextWasMeasuredEarlier)
{
    const auto defaultTypeface = [] { return juce::Label().getFont().getTypefacePtr(); };
    BareEditor editor (processor);

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    // This check also resolves a default typeface before the kit's look is back, which is the
    // earlier measurement that must not stick.
    EXPECT_TRUE (defaultTypeface() != vlm::Fonts::regular().getTypefacePtr());
    editor.makeLookAndFeelDefault();
    EXPECT_TRUE (defaultTypeface() == vlm::Fonts::regular().getTypefacePtr());
}
} // namespace
