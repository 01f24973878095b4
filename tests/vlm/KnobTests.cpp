/*
 * Checks the knobs and the LED rings round them, first as plain arithmetic on LedRing and then in
 * rendered pixels. For the arithmetic, each ring is written as a string with one letter per LED,
 * so whole patterns can be compared. For the pixels, the Knobs fixture builds the three kinds of
 * knob, swaps their LED art for flat colours and finds these by colour in a snapshot. Tests that
 * change the arc or the number of LEDs call updateLedPositions before they look.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/ImageEffects.h"
#include "vlm/UIKit/UIKit.h"

namespace
{
using namespace vlm::UIKit;

/** Ten LEDs over 300 degrees and the values -10 to 10, so each stands for 30 degrees and for 2 units. */
LedRing makeRing (int mode, double value, bool zeroLed = false)
{
    // The angle is rounded to whole degrees while the exact value goes along beside it. A value of
    // 0.4 gives 756 degrees, and 1.0e-6 gives 750, the same as zero.
    return { mode, 10, zeroLed, 600.0, 900.0, std::round (750.0 + 15.0 * value), -10.0, 10.0, value };
}

/** One letter for each LED: o for the plain colour, g for green, r for red. */
std::string lightsOf (const LedRing& ring)
{
    std::string lights;

    for (int i = 0; i < ring.count; ++i)
        lights += ring.getLight (i).opacity > 0.0f ? ".ogr"[(int) ring.getLight (i).colour] : '.';

    return lights;
}

TEST (LedRings, EachModeLightsItsLeds)
{
    // The position on the ring is (angle - 600) / 30. Zero falls on LED 5, and 1 gives 765 degrees
    // or 5.5, so the dot shares LEDs 5 and 6. The top value, 10, gives position 10, one past the
    // last LED, which leaves the dot modes and mode 3 dark. Modes 1, 10 and -1 light nothing.
    const std::tuple<int, double, const char*> cases[] {
        { 1, 5, ".........." },      { 10, 5, ".........." }, { -1, 5, ".........." }, { 2, -10, "o........." },
        { 2, -0.1, "ooooo....." },   { 2, 0, "oooooo...." },  { 2, 8, "oooooooooo" },  { 3, -10, "oooooooooo" },
        { 3, 0, ".....ooooo" },      { 3, 10, ".........." }, { 4, 0, ".....o...." },  { 4, 1, ".....oo..." },
        { 4, 10, ".........." },     { 5, 5, "....gggg.." },  { 5, -5, "...rrr...." }, { 5, 0, ".........." },
        { 5, 1.0e-6, ".........." }, { 6, 5, "....oooo.." },  { 6, -5, "...ooo...." }, { 7, 5, "....rrrr.." },
        { 7, -5, "...ggg...." },     { 8, 0, ".....g...." },  { 8, -4, "...r......" }, { 9, 0, ".....r...." },
        { 9, -4, "...g......" },
    };

    for (const auto& [mode, value, lights] : cases)
        EXPECT_EQ (lightsOf (makeRing (mode, value)), lights) << "mode " << mode << " at " << value;
}

TEST (LedRings, TheDotFadesFromOneLedToTheNext)
{
    // 0.4 stands at 756 degrees, position 5.2, so LED 5 keeps 0.8 of the light and LED 6 gets 0.2.
    const auto ring = makeRing (LedMode::dot, 0.4);
    EXPECT_FLOAT_EQ (ring.getLight (5).opacity, 0.8f);
    EXPECT_FLOAT_EQ (ring.getLight (6).opacity, 0.2f);
}

TEST (LedRings, TheZeroLedStaysLitInEveryMode)
{
    EXPECT_EQ (lightsOf (makeRing (LedMode::unlit, 5, true)), ".....o....");
    // Without the zero LED, this would read "...rrr....": the plain colour replaces red on LED 5.
    EXPECT_EQ (lightsOf (makeRing (LedMode::bipolarGreenRed, -5, true)), "...rro....");
    EXPECT_EQ (lightsOf (makeRing (LedMode::dotGreenRed, 10, true)), ".....o....");
}

class Knobs : public KitTest
{
protected:
    // All measures are in pixels of the body art. They hold unscaled only when the knob is given
    // artSize as its size.
    struct Kind
    {
        std::unique_ptr<KnobSlider> knob;
        int artSize, hitRadius;
        float ringRadius, ledSize;
    };

    static std::array<Kind, 3> makeEveryKind()
    {
        // The metal knob shows LED art at half size, so the 81 pixel squares come out 40.5 wide.
        return { Kind { std::make_unique<SmallKnob> (false), 361, 125, 112.5f, 81.0f },
                 Kind { std::make_unique<BigKnob> (false), 800, 165, 180.0f, 81.0f },
                 Kind { std::make_unique<MetalKnob>(), 370, 125, 145.0f, 40.5f } };
    }

    /** Squares in colours that the art does not have. */
    void usePlainLeds (KnobSlider& knob) const
    {
        knob.ledOnImage = gui::filledImage (81, 81, litColour);
        knob.ledOffImage = gui::filledImage (81, 81, unlitColour);
    }

    static Area find (juce::Component& component, juce::Colour colour)
    {
        return gui::boundsOf (gui::snapshot (component), gui::closeTo (colour));
    }

    static Area findPointer (juce::Component& component)
    {
        return gui::boundsOf (gui::snapshot (component), gui::glowsWithHue (orange));
    }

    static constexpr float orange = 30.0f;
    const juce::Colour litColour { 0xffff00ff }, unlitColour { 0xff00ffff };
};

TEST_F (Knobs, TheAngleIsLinearInTheValueWhateverTheSkew)
{
    SmallKnob knob (false);
    knob.setRange (10.0, 30.0);
    knob.setSkewFactor (0.3);

    // 216 to 504 degrees is 144 either side of straight up. The middle value must stand at 360
    // even though the skew moves it elsewhere in the slider's own proportion.
    for (const auto& [value, degrees] : { std::pair (10.0, 216.0f), { 20.0, 360.0f }, { 30.0, 504.0f } })
    {
        knob.setValue (value);
        EXPECT_FLOAT_EQ (knob.valueToAngle(), juce::degreesToRadians (degrees));
    }
}

TEST_F (Knobs, AreHitOnlyInsideTheirCircle)
{
    for (const auto& kind : makeEveryKind())
    {
        const auto centre = kind.artSize / 2;
        kind.knob->setSize (kind.artSize, kind.artSize);

        // The radius itself is already outside: with 125, a point 124 away hits and one 125 away
        // misses.
        EXPECT_TRUE (kind.knob->hitTest (centre + kind.hitRadius - 1, centre));
        EXPECT_FALSE (kind.knob->hitTest (centre + kind.hitRadius, centre));
        EXPECT_FALSE (kind.knob->hitTest (centre, centre - kind.hitRadius));
        // Three quarters of the radius both ways is about 1.06 radii from the centre. The point is
        // inside the square round the circle but outside the circle.
        EXPECT_FALSE (kind.knob->hitTest (centre + kind.hitRadius * 3 / 4, centre + kind.hitRadius * 3 / 4));
    }
}

TEST_F (Knobs, ThePointerFollowsTheValueAndDimsWithTheParent)
{
    for (const auto& kind : makeEveryKind())
    {
        auto& knob = *kind.knob;
        // Half a turn over the top. In a slider's default range of 0 to 10, the pointer goes from
        // left through straight up to right, which getAngleToPoint reports as -90, 0 and 90.
        knob.startAngle = 270.0;
        knob.endAngle = 450.0;
        place (knob, { 200, 200 });

        for (const auto& [value, degrees] : { std::pair (0.0, -90.0f), { 5.0, 0.0f }, { 10.0, 90.0f } })
        {
            knob.setValue (value, juce::sendNotificationSync);
            const auto angle = juce::Point (100.0f, 100.0f).getAngleToPoint (findPointer (knob).toFloat().getCentre());
            EXPECT_NEAR (juce::radiansToDegrees (angle), degrees, 4.0f) << kind.artSize;
        }

        // The knob itself is left enabled, so it has to notice the state of its parent. The dimmed
        // pointer no longer passes as glowing.
        window.setEnabled (false);
        EXPECT_TRUE (findPointer (knob).isEmpty()) << kind.artSize;
        window.setEnabled (true);
    }
}

TEST_F (Knobs, LedsStandOnTheRingFromOneEndOfTheArcToTheOther)
{
    for (const auto& kind : makeEveryKind())
    {
        auto& knob = *kind.knob;
        usePlainLeds (knob);
        knob.setSize (kind.artSize, kind.artSize);
        // The same half turn as 270 to 450 degrees, one full turn further on.
        knob.startAngle = 630.0;
        knob.endAngle = 810.0;
        knob.updateLedPositions();
        // In the mode that a new knob starts with, not even unlit LEDs are drawn.
        EXPECT_TRUE (find (knob, unlitColour).isEmpty());

        knob.ledMode = LedMode::fillToValue;
        const auto centre = (float) (kind.artSize / 2);

        // At value 0 only the first LED is lit, on the left end of the arc, while the last one on
        // the right is unlit.
        for (const auto& [colour, side] : { std::pair (litColour, -1.0f), { unlitColour, 1.0f } })
        {
            const auto led = find (knob, colour).toFloat();
            EXPECT_LE (led.getCentre().getDistanceFrom ({ centre + side * kind.ringRadius, centre }), 1.5f)
                << kind.artSize;
            // The bounds enclose every pixel of the colour, so this width also proves that just
            // one LED has it.
            EXPECT_NEAR (led.getWidth(), kind.ledSize, 1.5f);
        }
    }
}

TEST_F (Knobs, ARingMayHaveOneLedOrNone)
{
    SmallKnob knob (false);
    usePlainLeds (knob);
    knob.setSize (361, 361);
    knob.ledMode = LedMode::fillToValue;
    knob.startAngle = 0.0;

    knob.ledCount = 1;
    knob.updateLedPositions();
    // A single LED stands at the start angle, here the top. The centre is at 180.5, and 40.5 to
    // either side gives 140 to 221.
    EXPECT_EQ (find (knob, litColour).getHorizontalRange(), juce::Range (140, 221));

    knob.ledCount = 0;
    knob.updateLedPositions();
    EXPECT_TRUE (find (knob, litColour).isEmpty());
}

TEST_F (Knobs, TheDotIsLaidOverTheUnlitLed)
{
    SmallKnob knob (false);
    usePlainLeds (knob);
    knob.setSize (200, 200);
    knob.ledMode = LedMode::dot;
    // Leaves the dot halfway between two LEDs, so it is drawn at half opacity.
    knob.setValue (2.5);

    // The mean of both colours appears only if the unlit LED lies beneath the dot. At this size an
    // LED is 81 * 200 / 361, about 45 pixels wide, so 40 asks for nearly all of it.
    EXPECT_GT (find (knob, litColour.interpolatedWith (unlitColour, 0.5f)).getWidth(), 40);
}

TEST_F (Knobs, DisablingPutsTheLedsOutOnTheScreenAtOnce)
{
    for (const auto& kind : makeEveryKind())
    {
        usePlainLeds (*kind.knob);
        kind.knob->ledMode = LedMode::fillToValue;
        kind.knob->setBufferedToImage (true); // Shows only what has been repainted.
        place (*kind.knob, { 200, 200 });
        // The window is searched, not the knob, because a component's buffer is used when its
        // parent draws it. A snapshot of the knob alone would paint it afresh and hide a missing
        // repaint.
        EXPECT_FALSE (find (window, litColour).isEmpty());

        kind.knob->setEnabled (false);
        EXPECT_TRUE (find (window, litColour).isEmpty()) << kind.artSize;
    }
}

TEST_F (Knobs, TintsReachOnlyTheirOwnImage)
{
    MetalKnob tinted, other;
    tinted.setSize (69, 69);
    other.setSize (69, 69);
    EXPECT_FALSE (findPointer (tinted).isEmpty());

    // Turns the pointer black, so it stops glowing.
    vlm::adjustHueSaturationLightness (tinted.pointerImage, 0, 0, -100);
    vlm::adjustHueSaturationLightness (tinted.ledOnImage, 180, 100, 0);
    EXPECT_TRUE (findPointer (tinted).isEmpty());
    EXPECT_FALSE (findPointer (other).isEmpty());

    // The other knob's LED must keep its orange, and the green and red art of the tinted knob, at
    // hues of 110 and 5 degrees, must not follow its plain LED.
    for (const auto& [led, hue] : { std::pair (other.ledOnImage, orange),
                                    { tinted.ledGreenImage, orange + 80.0f },
                                    { tinted.ledRedImage, orange - 25.0f } })
        EXPECT_FALSE (gui::boundsOf (led, gui::glowsWithHue (hue)).isEmpty()) << hue;
}

TEST_F (Knobs, BodiesOfTheSameSizeAreNotMixedUpInTheCache)
{
    SmallKnob small (false), lightSmall (true);
    BigKnob big (false), lightBig (true);

    const auto centreBrightness = [] (KnobSlider& knob)
    {
        // One size for all four leaves only the name to keep their bodies apart in the cache.
        knob.setSize (100, 100);
        return gui::snapshot (knob).getPixelAt (50, 50).getBrightness();
    };

    EXPECT_GT (centreBrightness (lightSmall), centreBrightness (small) + 0.2f);
    EXPECT_GT (centreBrightness (lightBig), centreBrightness (big) + 0.2f);
    EXPECT_GT (gui::difference (gui::snapshot (lightSmall), gui::snapshot (lightBig)), 100);
}
} // namespace
