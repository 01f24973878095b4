#pragma once

namespace vlm::UIKit
{
/** How the LEDs round a knob show its value. Any other number leaves them all unlit. */
struct LedMode
{
    enum : int
    {
        noRing,
        unlit,
        fillToValue,
        fillFromValue,
        dot,
        bipolarGreenRed, ///< Filled from zero: green above it and red below.
        bipolar,
        bipolarRedGreen,
        dotGreenRed, ///< Green from zero up and red below.
        dotRedGreen
    };
};

enum class LedColour
{
    off,
    on,
    green,
    red
};

struct LedLight
{
    LedColour colour = LedColour::off;
    float opacity = 1.0f;
};

/** Decides what each LED of a ring shows. Angles are in degrees, and are never wrapped. */
struct LedRing
{
    /** True in the modes that lay a fading light over the unlit LEDs, instead of replacing them. */
    bool hasMovingDot() const noexcept;

    LedLight getLight (int index) const noexcept;

    int mode = LedMode::noRing;
    int count = 0;
    bool zeroLed = false; ///< Keeps the LED for the value 0 lit in every mode.
    double startAngle = 0.0;
    double endAngle = 0.0;
    double pointerAngle = 0.0; ///< In whole degrees.
    double minimum = 0.0;
    double maximum = 0.0;
    double value = 0.0;
};
} // namespace vlm::UIKit
