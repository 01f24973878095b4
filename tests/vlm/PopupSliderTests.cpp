/*
 * Tests the value bubble that a slider shows while it is dragged or hovered over. ValueBubbles
 * sets up a rotary slider from 0 to 250, on which one pixel of drag is one unit, and finds the
 * bubble through the slider, null meaning that there is none. Tests choose a parent for the
 * bubble, or null for the desktop, and then compare its text, position and lifetime. Time comes
 * from SliderWithClock and from ticks of the bubble's timer, so nothing has to wait.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/PopupSlider.h"
#include "vlm/VLMLaF.h"

namespace
{
// Replaces the clock by a number that the test sets, which makes the pause after a timeout exact
// to the millisecond.
struct SliderWithClock : vlm::PopupSlider
{
    double getMilliseconds() const override { return now; }
    double now = 0.0;
};

class ValueBubbles : public KitTest
{
protected:
    ValueBubbles()
    {
        slider->setLookAndFeel (laf.get());
        slider->setSliderStyle (juce::Slider::RotaryVerticalDrag);
        slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider->setRange (0.0, 250.0, 1.0);
        place (*slider, { 400, 100, 60, 60 });
    }

    vlm::ValueBubble* bubble() { return slider->getCurrentPopupDisplay(); }

    /** The middle of the bubble's right edge, where its arrow ends when it stands at the left of an anchor. */
    Point arrowTip() { return { bubble()->getRight(), bubble()->getBounds().getCentreY() }; }

    // Declared before the slider so that it is destroyed after it: the slider points to this look.
    std::unique_ptr<vlm::VLMLaF> laf = std::make_unique<vlm::VLMLaF>();
    std::unique_ptr<SliderWithClock> slider = std::make_unique<SliderWithClock>();
};

TEST_F (ValueBubbles, FollowTheValueForTheWholeDrag)
{
    mouse.moveTo (*slider).press();
    EXPECT_EQ (bubble(), nullptr);
    mouse.release();

    slider->setPopupDisplayEnabled (true, false, &window);
    // Hovering is switched off by the second argument, so moving without a press must show
    // nothing.
    mouse.moveBy (1, 0);
    EXPECT_EQ (bubble(), nullptr);

    mouse.press().moveBy (0, -80);
    ASSERT_NE (bubble(), nullptr);
    EXPECT_EQ (bubble()->getText(), "80");
    EXPECT_TRUE (bubble()->isShowing());
    EXPECT_FALSE (bubble()->isTimerRunning());
    EXPECT_FALSE (gui::boundsOf (gui::snapshot (*bubble()), gui::closeTo (juce::Colour (0xf0aaaaaa), 15)).isEmpty());

    // The bubble must follow even a silent change, though not before the pending messages are
    // delivered.
    slider->setValue (7.0, juce::dontSendNotification);
    gui::deliverMessages();
    EXPECT_EQ (bubble()->getText(), "7");

    mouse.release();
    EXPECT_EQ (bubble(), nullptr);
}

// An offset counts from the slider's corner at 400, 100, so { 10, 30 } gives 410, 130. { 0, 0 }
// means none: the bubble then stands at the middle of the left side, and its wider border puts its
// edge 5 pixels inside.
TEST_F (ValueBubbles, PointAtTheOffsetThatTheyWereCreatedWith)
{
    // Without an offset the bubble keeps 15 pixels round its text, 5 more than its arrow is long.
    const std::tuple<Point, Point, int> cases[] {
        { { 0, 0 }, { 405, 130 }, 19 + 30 },
        { { 0, 1 }, { 400, 101 }, 19 + 20 },
        { { 10, 30 }, { 410, 130 }, 19 + 20 },
        { { -20, -5 }, { 380, 95 }, 19 + 20 },
    };

    for (const auto& [offset, tip, height] : cases)
    {
        slider->setPopupDisplayEnabled (true, false, &window, 2000, offset.x, offset.y);
        mouse.moveTo (*slider).press();
        // The bubble exists since the press, so this new offset must not move it.
        slider->setPopupDisplayEnabled (true, false, &window, 2000, 33, 33);
        mouse.moveBy (0, -10);

        EXPECT_EQ (arrowTip(), tip);
        EXPECT_EQ (bubble()->getHeight(), height);
        mouse.release();
    }
}

TEST_F (ValueBubbles, OnTheDesktopPointAtTheSameSpotAtAnyScale)
{
    juce::Component editor;
    place (editor, { 300, 200 });
    editor.addAndMakeVisible (*slider);
    slider->setTopLeftPosition (100, 50);
    slider->setPopupDisplayEnabled (true, false, nullptr, 2000, 10, 30);

    // The transform enlarges the editor but not the window, so distances from the window's corner
    // and the bubble's height must both grow with the scale.
    for (const auto scale : { 1, 2 })
    {
        editor.setTransform (juce::AffineTransform::scale ((float) scale));
        mouse.moveTo (*slider).press();
        ASSERT_TRUE (bubble()->isOnDesktop());

        // There is more room at the right of the screen, so the arrow starts one pixel right of the anchor.
        const auto onScreen = bubble()->getPeer()->getBounds();
        // 100 + 10 and 50 + 30 give the anchor 110, 80.
        const auto expected = window.getPosition() + Point (111, 80) * scale;
        EXPECT_LE (expected.getDistanceFrom ({ onScreen.getX(), onScreen.getCentreY() }), 1) << scale;
        EXPECT_EQ (onScreen.getHeight(), 39 * scale);
        mouse.release();
    }
}

TEST_F (ValueBubbles, AHoverBubbleTimesOutAndStaysAwayForAMoment)
{
    slider->setPopupDisplayEnabled (false, true, &window, 1234);
    mouse.moveTo (*slider);
    ASSERT_NE (bubble(), nullptr);
    EXPECT_EQ (bubble()->getTimerInterval(), 1234);

    slider->now = 5000.0;
    tick (*bubble());
    // 250 ms after the timeout is still too early for a new bubble; 251 ms is enough.
    slider->now = 5250.0;
    mouse.moveBy (1, 0);
    EXPECT_EQ (bubble(), nullptr);

    // A timeout of -1 leaves the bubble without a timer, so it stays until the mouse leaves.
    slider->setPopupDisplayEnabled (false, true, &window, -1);
    slider->now = 5251.0;
    mouse.moveBy (1, 0);
    ASSERT_NE (bubble(), nullptr);
    EXPECT_FALSE (bubble()->isTimerRunning());

    mouse.moveBy (100, 0);
    EXPECT_EQ (bubble(), nullptr);
}

TEST_F (ValueBubbles, LingerWhenTheSliderWasDisabledDuringTheDrag)
{
    slider->setPopupDisplayEnabled (true, false, &window);
    mouse.moveTo (*slider).press();
    // A disabled slider does not remove the bubble at the release; a timer of 200 ms is left to do
    // it, or the next press.
    slider->setEnabled (false);
    mouse.release();
    ASSERT_NE (bubble(), nullptr);
    EXPECT_EQ (bubble()->getTimerInterval(), 200);

    mouse.press();
    EXPECT_EQ (bubble(), nullptr);
}

TEST_F (ValueBubbles, ShowTheDraggedEndOfATwoValueSlider)
{
    slider->setSliderStyle (juce::Slider::TwoValueHorizontal);
    slider->setBounds (100, 100, 300, 20);
    slider->setMinAndMaxValues (100.0, 150.0);
    slider->setPopupDisplayEnabled (true, true, &window);

    // Hover display is enabled, yet a slider with two values shows no bubble before the press,
    // when it is known which end moves. The left edge drags the lower value to 0, the right edge
    // the upper one to 250.
    for (const auto& [x, text] : { std::pair (0, "0"), { 299, "250" } })
    {
        mouse.moveTo (*slider, { x, 10 });
        EXPECT_EQ (bubble(), nullptr);
        mouse.press();
        EXPECT_EQ (bubble()->getText(), text);
        mouse.release();
    }
}

TEST_F (ValueBubbles, GoWithTheirLookAndFeelAndWithTheirSlider)
{
    const auto& desktop = juce::Desktop::getInstance();
    slider->setPopupDisplayEnabled (true, true, nullptr);

    mouse.moveTo (*slider);
    // The window and the bubble make two.
    EXPECT_EQ (desktop.getNumComponents(), 2);
    // Taking the look away must also remove the bubble drawn with it, so that the look can be
    // deleted next.
    slider->setLookAndFeel (nullptr);
    laf.reset();
    EXPECT_EQ (desktop.getNumComponents(), 1);

    mouse.press();
    EXPECT_EQ (desktop.getNumComponents(), 2);
    // The slider goes in the middle of a press, and the later release must cope with its absence.
    slider.reset();
    EXPECT_EQ (desktop.getNumComponents(), 1);
    mouse.release();
}
} // namespace
