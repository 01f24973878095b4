/*
 * Works out the colour and opacity of single LEDs from a snapshot of the knob, without drawing.
 * The LED for zero takes precedence, then the dot modes fade by distance, and the other modes
 * choose between lit and unlit. The count must be above zero.
 */
#include "vlm/UIKit/LedRing.h"

#include <cmath>

namespace vlm::UIKit
{
namespace
{
/** The share of the arc and of the range that one LED stands for. It starts at the LED, so the last LED
    lights one step before the end of the range although it is drawn at the end of the arc.
*/
struct LedSegment
{
    // The steps have to stay declared before the angle and the value, which are computed from
    // them. With 10 LEDs, an arc from 216 to 504 and a range from 0 to 100, LED 5 gets 360 degrees
    // and the value 50.
    LedSegment (const LedRing& ring, int index)
        : angleStep ((ring.endAngle - ring.startAngle) / ring.count),
          valueStep ((ring.maximum - ring.minimum) / ring.count),
          angle (ring.startAngle + index * angleStep),
          value (ring.minimum + index * valueStep)
    {
    }

    const double angleStep, valueStep, angle, value;
};

LedColour colourOfLitLeds (int mode, bool isNegative)
{
    if (mode == LedMode::bipolarGreenRed || mode == LedMode::dotGreenRed)
        return isNegative ? LedColour::red : LedColour::green;

    if (mode == LedMode::bipolarRedGreen || mode == LedMode::dotRedGreen)
        return isNegative ? LedColour::green : LedColour::red;

    return LedColour::on;
}

bool liesBetweenZeroAndValue (const LedRing& ring, const LedSegment& led)
{
    // A value of zero, or a positive one within this margin, lights nothing, so rounding noise
    // does not show at the centre.
    constexpr double nearlyZero = 1.0e-6;

    // In a range from -50 to 50 with 10 LEDs, the value -20 lights the LEDs for -20, -10 and 0.
    if (ring.value < 0.0)
        return ring.pointerAngle <= std::round (led.angle) && led.value <= 0.0;

    const auto liesBelowZero = ring.pointerAngle > led.angle && led.value < -led.valueStep;
    return ring.value > nearlyZero && led.value <= ring.value && ! liesBelowZero;
}

bool isLit (const LedRing& ring, const LedSegment& led)
{
    switch (ring.mode)
    {
        case LedMode::fillToValue:
            // A value exactly at an LED of 302.4 degrees has a pointer angle of 302, which would
            // miss the LED if its angle were not rounded too.
            return ring.pointerAngle >= std::round (led.angle);
        case LedMode::fillFromValue:
            return ring.pointerAngle <= std::round (led.angle);
        case LedMode::bipolarGreenRed:
        case LedMode::bipolar:
        case LedMode::bipolarRedGreen:
            return liesBetweenZeroAndValue (ring, led);
        default:
            return false;
    }
}
} // namespace

bool LedRing::hasMovingDot() const noexcept
{
    return mode == LedMode::dot || mode == LedMode::dotGreenRed || mode == LedMode::dotRedGreen;
}

LedLight LedRing::getLight (int index) const noexcept
{
    const LedSegment led (*this, index);
    const auto colour = colourOfLitLeds (mode, value < 0.0);

    // A step need not land exactly on zero: an LED at -0.4 counts, one at 0.5 does not.
    if (zeroLed && std::abs (led.value) < 0.5)
        return { LedColour::on };

    if (hasMovingDot())
    {
        const auto distance = std::abs (pointerAngle - led.angle);
        // With a step of 28.8 degrees, a pointer 7.2 away gives 0.75, and one a full step away
        // gives 0.
        return { colour, distance < led.angleStep ? (float) (1.0 - distance / led.angleStep) : 0.0f };
    }

    return { isLit (*this, led) ? colour : LedColour::off };
}
} // namespace vlm::UIKit
