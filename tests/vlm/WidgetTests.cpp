/*
 * Builds the plug-in's widgets one at a time, works them with a simulated mouse, and checks what
 * the bound parameter hears and which pixels are painted. Most tests attach a widget to "level" or
 * "power", act on it, and then call take(), which hands over what was logged since the last call.
 * In that log a number is a new value, and brackets mark where a gesture begins and ends, so "[ 60
 * ]" is one complete gesture. Pictures are compared through snapshots of the component, at sizes
 * where the art appears unscaled.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/UIKit/UIKit.h"

#include "VlmAssets.h"

#include <thread>

namespace
{
using namespace vlm::UIKit;
namespace assets = vlm::assets;

// Grouped by the axis along which a drag changes the value. The multi switches are here because
// they too are sliders, unlike the plain switches.
constexpr std::array verticalSliders {
    smallKnob, lightSmallKnob, bigKnob, lightBigKnob, metalKnob, verticalMultiSwitch
};
constexpr std::array horizontalSliders { horizontalSlider, horizontalMultiSwitch };

template <typename T>
bool isFiltered (juce::Component* component)
{
    // The cast asks for the filter around this very class, so a bare T without the filter gives
    // false, as does a null component.
    return dynamic_cast<LeftClickOnly<T>*> (component) != nullptr;
}

/** True when the solid pixels of a picture appear in the component, unscaled, with its corner at the given place. */
bool showsArt (juce::Component& component, std::string_view png, juce::Point<int> corner = {})
{
    const auto art = Artwork (png).get();
    const auto image = gui::snapshot (component);
    auto matches = 0;

    for (int y = 0; y < art.getHeight(); ++y)
    {
        for (int x = 0; x < art.getWidth(); ++x)
        {
            // Translucent pixels blend with whatever lies beneath, so they prove nothing. Pixels
            // that fall outside the component are skipped too, which allows a negative corner for
            // art that is partly cut off.
            if (! art.getPixelAt (x, y).isOpaque() || ! image.getBounds().contains (corner.translated (x, y)))
                continue;

            if (gui::difference (art.getPixelAt (x, y), image.getPixelAt (corner.x + x, corner.y + y)) > 3)
                return false;

            ++matches;
        }
    }

    // Without a single compared pixel, for example with the art wholly outside the component, the
    // loops find no mismatch. That must not count as a success.
    return matches > 0;
}

class Widgets : public KitTest
{
protected:
    /** Replaces the widget with a new one, and moves the mouse onto it. */
    juce::Component& build (WidgetType type, const char* id)
    {
        // The new widget is attached before the assignment destroys the old one, so for a moment
        // both are bound. References from an earlier build() dangle afterwards.
        widget = std::make_unique<AttachedWidget> (processor.state, id, type);
        place (*widget->getComponent(), { 100, 100, 100, 100 });
        mouse.moveTo (*widget->getComponent());
        return *widget->getComponent();
    }

    std::unique_ptr<AttachedWidget> widget;
};

TEST_F (Widgets, EachCodeBuildsItsWidgetBehindTheFilter)
{
    // Codes 5 and 9 are absent because they build nothing, as the next test checks. Each light
    // knob shares the class of its dark twin.
    const std::pair<int, bool (*) (juce::Component*)> codes[] {
        { 0, isFiltered<SmallKnob> },
        { 1, isFiltered<SmallKnob> },
        { 2, isFiltered<BigKnob> },
        { 3, isFiltered<BigKnob> },
        { 4, isFiltered<MetalKnob> },
        { 6, isFiltered<HorizontalSlider> },
        { 7, isFiltered<VerticalMultiSwitch> },
        { 8, isFiltered<HorizontalMultiSwitch> },
        { 10, isFiltered<VerticalSwitch> },
        { 11, isFiltered<HorizontalSwitch> },
        { 12, isFiltered<PushButton> },
        { 13, isFiltered<IconButton> },
    };

    for (const auto& [code, isExpectedClass] : codes)
    {
        auto& component = build (WidgetType (code), "power");
        EXPECT_TRUE (isExpectedClass (&component)) << code;
        EXPECT_EQ (widget->getSlider() != nullptr, code < 10);
        EXPECT_EQ (widget->getButton() != nullptr, code >= 10);

        // Among the knobs 0 to 3 the odd codes are the light ones, so the brightness of the centre
        // pixel tells the twins apart where the class cannot.
        if (code <= lightBigKnob)
        {
            EXPECT_EQ (gui::snapshot (component).getPixelAt (50, 50).getBrightness() > 0.5f, code % 2 == 1) << code;
        }

        // No result is compared here. Painting only has to survive sizes that leave next to no
        // room for the art.
        for (const auto size : { Area (1, 1), Area (3, 40), Area (40, 3) })
        {
            component.setBounds (size);
            gui::snapshot (component);
        }
    }
}

TEST_F (Widgets, AnUnknownCodeBuildsNothingAndAnUnknownIdBindsNothing)
{
    // The values just outside the range of codes, and the two gaps within it. Setting the bounds
    // must be harmless when there is no component.
    for (const auto code : { -1, 5, 9, 14 })
    {
        AttachedWidget nothing (processor.state, "level", WidgetType (code));
        nothing.setCentredBounds (1, 2, 3, 4);
        EXPECT_EQ (nothing.getComponent(), nullptr);
    }

    // With an unknown id the slider still works as a control, but its movement reaches no
    // parameter.
    build (smallKnob, "no such id");
    mouse.drag (0, -25);
    EXPECT_GT (widget->getSlider()->getValue(), 0.0);
    EXPECT_EQ (level.take(), "");
}

// Half of 61 counts as 30 and half of 21 as 10, so the corner is (100 - 30, 50 - 10) = (70, 40).
// Truncating the edge itself, 69.5, would give 69 instead. Around (-100, 0) the same halves give
// (-130, -10).
TEST_F (Widgets, CentringTruncatesHalfTheSize)
{
    auto& component = build (pushButton, "power");
    widget->setCentredBounds (100, 50, 61, 21);
    EXPECT_EQ (component.getBounds(), Area (70, 40, 61, 21));
    widget->setCentredBounds (-100, 0, 61, 21);
    EXPECT_EQ (component.getBounds(), Area (-130, -10, 61, 21));
}

TEST_F (Widgets, SlidersAreDraggedAlongTheirAxisByTheLeftButtonOnly)
{
    const auto check = [&] (WidgetType type, const char* expected)
    {
        automate ("level", 50.0f);
        // Throws away the 50 that automate() has just logged, so that what follows comes from the
        // mouse alone.
        level.take();
        auto& slider = build (type, "level");

        // Each drag carries the pointer away, so it has to return to the slider before the next
        // one.
        mouse.drag (50, -25, Mouse::right).moveTo (slider).drag (50, -25, Mouse::middle);
        EXPECT_EQ (level.take(), "") << type;
        // The drag is diagonal, so the result shows which axis counts. Up 25 of 250 pixels is a
        // tenth of the range, 50 to 60, and right 50 pixels is a fifth, 50 to 70.
        mouse.moveTo (slider).drag (50, -25);
        EXPECT_EQ (level.take(), expected) << type;
    };

    // JUCE's sliders cross their range in 250 pixels.
    for (const auto type : verticalSliders)
        check (type, "[ 60 ]");

    for (const auto type : horizontalSliders)
        check (type, "[ 70 ]");
}

// The first 25 pixels raise the default of 50 to 60. The next 25 would make it 70, but the slider
// is disabled by then. The closing bracket must still come, or the host would think that the knob
// is being held.
TEST_F (Widgets, ASliderDisabledInMidDragStopsButStillEndsItsGesture)
{
    build (smallKnob, "level");
    mouse.press().moveBy (0, -25);
    window.setEnabled (false);
    mouse.moveBy (0, -25).release();
    EXPECT_EQ (level.take(), "[ 60 ]");
}

TEST_F (Widgets, TheWheelAndDoubleClicksReachAKnob)
{
    build (metalKnob, "level");
    mouse.turnWheel (1.0f);
    EXPECT_EQ (level.take(), "[ 65 ]");
    mouse.doubleClick();
    // Each of the two clicks is an empty gesture of its own. The return to the default of 50
    // follows as a third.
    EXPECT_EQ (level.take(), "[ ] [ ] [ 50 ]");
}

TEST_F (Widgets, ARightDoubleClickDoesNotResetAKnob)
{
    automate ("level", 80.0f);
    build (smallKnob, "level");
    mouse.doubleClick (Mouse::right);
    // The 80 stands without brackets, as it comes from automate(). A reset would have added a
    // gesture with 50.
    EXPECT_EQ (level.take(), "80");
}

TEST_F (Widgets, MouseHooksRunBeforeTheSlidersOwnHandling)
{
    auto& lever = dynamic_cast<ImageSlider&> (build (verticalMultiSwitch, "level"));
    std::vector<std::string> heardBeforeEachHook;
    // Both hooks share one function, which empties the log each time. Each entry therefore holds
    // just what was reported since the hook before.
    lever.onMouseDown = lever.onMouseUp = [&] (auto&) { heardBeforeEachHook.push_back (level.take()); };

    mouse.click (Mouse::right).click();
    // The right click calls neither hook. On the left click the first hook runs before the gesture
    // begins, and the second after that but before it ends. Were the slider first, the entries
    // would be "[" and "]".
    EXPECT_THAT (heardBeforeEachHook, testing::ElementsAre ("", "["));
}

TEST_F (Widgets, ASwitchFlipsOnTheLeftReleaseWhereverThatHappens)
{
    for (const auto type : { horizontalSwitch, verticalSwitch })
    {
        auto& lever = build (type, "power");
        mouse.click (Mouse::right).press();
        EXPECT_EQ (power.take(), "");
        mouse.release();
        EXPECT_EQ (power.take(), "[ 1 ]");
        // Released 200 pixels away, the drag still flips the switch. The click at x = 2 lies in
        // the margin left out by both switches' hit areas, so it must not add a second flip. The
        // switch ends up off, as the next round expects.
        mouse.drag (200, 0).moveTo (lever, { 2, 50 }).click();
        EXPECT_EQ (power.take(), "[ 0 ]");
    }
}

TEST_F (Widgets, APushButtonIsOnWhileHeld)
{
    auto& button = build (pushButton, "power");
    // At this size the art is drawn unscaled, which showsArt() relies on.
    button.setSize (85, 120);

    mouse.click (Mouse::right).press();
    EXPECT_EQ (power.take(), "[ 1 ]");
    EXPECT_TRUE (showsArt (button, assets::push_button_down_png));
    // The release arrives with the pointer off the button, and must still turn the parameter off.
    mouse.moveBy (200, 0).release();
    EXPECT_EQ (power.take(), "[ 0 ]");
    EXPECT_TRUE (showsArt (button, assets::push_button_up_png));
}

TEST_F (Widgets, AnIconButtonTogglesOnlyWhenAskedToAndShowsFourStates)
{
    auto& button = dynamic_cast<IconButton&> (build (iconButton, "power"));
    button.setSize (69, 69);
    mouse.moveTo (button).click();
    // Until togglesOnClick is set, a click leaves the parameter alone.
    EXPECT_EQ (power.take(), "");

    button.togglesOnClick = true;
    mouse.click (Mouse::right).press();
    // The pressed picture comes with the first movement after the press, hence the moves by one
    // pixel.
    EXPECT_TRUE (showsArt (button, assets::icon_button_off_png));
    mouse.moveBy (1, 0);
    EXPECT_TRUE (showsArt (button, assets::icon_button_off_down_png));
    mouse.release();
    EXPECT_TRUE (showsArt (button, assets::icon_button_on_png));
    mouse.press().moveBy (1, 0);
    EXPECT_TRUE (showsArt (button, assets::icon_button_on_down_png));

    // Disabled while pressed, the button shows the plain off picture although the parameter is
    // still on. The release no longer toggles, so the log holds the first toggle alone.
    button.setEnabled (false);
    mouse.release();
    EXPECT_TRUE (showsArt (button, assets::icon_button_off_png));
    EXPECT_EQ (power.take(), "[ 1 ]");
}

TEST_F (Widgets, HitAreasLeaveOutTheMarginsOfTheArt)
{
    // Right and bottom edges are exclusive: the first area takes x from 4 to 96 and y from 11 to
    // 89. The horizontal slider has no margin, and takes the whole 100 by 100.
    const std::pair<WidgetType, Area> hitAreas[] {
        { horizontalSwitch, Area::leftTopRightBottom (4, 11, 97, 90) },
        { verticalSwitch, Area::leftTopRightBottom (16, 11, 85, 90) },
        { horizontalMultiSwitch, Area::leftTopRightBottom (11, 11, 90, 90) },
        { verticalMultiSwitch, Area::leftTopRightBottom (16, 4, 85, 97) },
        { pushButton, Area::leftTopRightBottom (18, 18, 83, 83) },
        { iconButton, Area::leftTopRightBottom (14, 14, 87, 87) },
        { horizontalSlider, Area (100, 100) },
    };

    for (const auto& [type, expected] : hitAreas)
    {
        auto& component = build (type, "power");
        Area found;

        // Asks for every pixel and grows a box around those that hit.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (component.hitTest (x, y))
                    found = found.getUnion ({ x, y, 1, 1 });

        EXPECT_EQ (found, expected) << type;
    }
}

TEST_F (Widgets, LeversAndThumbsFollowTheParameter)
{
    struct Case
    {
        WidgetType type;
        Area size;
        std::string_view art;
        // Where the corner of the art lies at each end of the travel. It may be negative, as the
        // art can reach past the component's edge.
        Point whenOff, whenOn;
    };

    // The vertical types are on when the lever is up, so their y falls as the value rises. The
    // multi switches are sliders, and their vertical travel ends a few pixels from that of the
    // plain switch.
    const Case cases[] {
        { horizontalSwitch, { 200, 95 }, assets::switch_lever_png, { -3, 2 }, { 110, 2 } },
        { horizontalMultiSwitch, { 200, 95 }, assets::switch_lever_png, { -3, 2 }, { 110, 2 } },
        { verticalSwitch, { 95, 200 }, assets::switch_lever_png, { 4, 111 }, { 4, -2 } },
        { verticalMultiSwitch, { 95, 200 }, assets::switch_lever_png, { 4, 114 }, { 4, -3 } },
        { horizontalSlider, { 300, 53 }, assets::slider_thumb_png, { 0, 0 }, { 217, 0 } },
    };

    for (const auto& c : cases)
    {
        auto& component = build (c.type, "power");
        component.setBounds (c.size);

        automate ("power", 0.0f);
        EXPECT_TRUE (showsArt (component, c.art, c.whenOff)) << c.type;
        automate ("power", 1.0f);
        EXPECT_TRUE (showsArt (component, c.art, c.whenOn)) << c.type;
    }
}

TEST_F (Widgets, TracksAreUnbrokenAndLightOnlyWhenAskedTo)
{
    for (const auto& [type, size] :
         { std::pair (horizontalSwitch, Area (120, 28)), { verticalSwitch, Area (28, 120) } })
    {
        auto& lever = dynamic_cast<LeverSwitch&> (build (type, "power"));
        lever.setBounds (size);

        const auto trackBrightness = [&] (bool isOn, bool litWhenOn)
        {
            // Sets the picture without a notification, since this is about painting and not about
            // the parameter.
            lever.setToggleState (isOn, juce::dontSendNotification);
            lever.litWhenOn = litWhenOn;
            return gui::snapshot (lever).getPixelAt (size.getCentreX(), size.getCentreY()).getBrightness();
        };

        // The track may light only when the switch is on and litWhenOn is set. The other three
        // combinations must look alike.
        const auto dark = trackBrightness (false, false);
        EXPECT_EQ (trackBrightness (true, false), dark);
        EXPECT_EQ (trackBrightness (false, true), dark);
        EXPECT_GT (trackBrightness (true, true), dark);

        // A strip one pixel thick along the middle of the track. A pixel in it with an alpha below
        // 230 would be a gap.
        const auto centreLine = gui::snapshot (lever).getClippedImage (type == horizontalSwitch ? Area (6, 14, 106, 1)
                                                                                                : Area (14, 6, 1, 106));
        EXPECT_TRUE (gui::boundsOf (centreLine, [] (auto pixel) { return pixel.getAlpha() < 230; }).isEmpty()) << type;
    }
}

TEST_F (Widgets, MayBeDestroyedWhileTheAudioThreadChangesTheParameter)
{
    std::atomic<bool> isRunning { true };
    // Stands in for a host that automates from its audio thread. The flag is atomic because both
    // threads use it.
    std::thread audio (
        [&]
        {
            for (auto isOn = false; isRunning; isOn = ! isOn)
            {
                automate ("power", isOn ? 1.0f : 0.0f);
                std::this_thread::yield();
            }
        });

    for (int i = 0; i < 50; ++i)
        AttachedWidget (processor.state, "power", i % 2 == 0 ? horizontalSwitch : horizontalSlider);

    isRunning = false;
    // The thread must be joined before the messages are delivered, so that updates still queued
    // for widgets that are gone arrive here, within the test.
    audio.join();
    gui::deliverMessages();
}

TEST_F (Widgets, TheCrossGreysUnderTheMouseAndMayBeDeletedByItsClick)
{
    auto cross = std::make_unique<XButton>();
    place (*cross, { 50, 50, 20, 20 });
    EXPECT_EQ (gui::boundsOf (gui::snapshot (*cross), gui::isPainted), Area (1, 1, 18, 18));
    EXPECT_EQ (gui::snapshot (*cross).getPixelAt (14, 5), juce::Colours::white);

    // Also a click without a handler, which must do no harm.
    mouse.moveTo (*cross).click();
    EXPECT_EQ (gui::snapshot (*cross).getPixelAt (5, 5), juce::Colour (0xffb6b6b6));

    // The handler destroys the button that is calling it, so the button may not touch itself after
    // onClick returns. The right click must not get that far.
    cross->onClick = [&] { cross.reset(); };
    mouse.click (Mouse::right);
    ASSERT_NE (cross, nullptr);
    mouse.click();
    EXPECT_EQ (cross, nullptr);
}
} // namespace
