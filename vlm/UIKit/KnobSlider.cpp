/*
 * Holds the geometry and the painting that the knobs share. The value and the arc give one angle,
 * which turns the pointer and decides which LEDs are lit. Derived knobs load the LED images when
 * they are built and set the hit circle when they are resized, because the circle's centre is also
 * the centre of the ring.
 */
#include "vlm/UIKit/KnobSlider.h"

#include "vlm/ImageEffects.h"
#include "vlm/UIKit/SmoothDrawing.h"
#include "vlm/UntilShutdown.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
namespace
{
struct TintedLeds
{
    static juce::Image withHueTurned (float degrees)
    {
        auto led = Artwork (assets::led_on_png).get();
        // The picture is shared with its other users. Recolouring makes a copy first, so the plain
        // LED keeps its hue.
        adjustHueSaturationLightness (led, degrees, 100.0f, 0.0f);
        return led;
    }

    const juce::Image green = withHueTurned (80.0f);
    const juce::Image red = withHueTurned (-25.0f);
};
} // namespace

KnobSlider::KnobSlider() : ImageSlider (DragAxis::vertical) {}

void KnobSlider::prepareArtwork()
{
    using namespace assets;

    // These Artwork objects may go at once, since a later one with the same bytes finds the
    // decoding begun here.
    for (const auto png : { big_knob_body_png, big_knob_marker_png, small_knob_body_png, small_knob_pointer_png,
                            metal_knob_base_png, metal_knob_face_png, metal_knob_pointer_png })
        Artwork (png).prepare();
}

void KnobSlider::updateLedPositions()
{
    // One LED stands at either end of the arc: 10 LEDs on the default 288 degrees are 32 apart. A
    // single LED sits at the start, without a division by zero.
    const auto step = ledCount > 1 ? (endAngle - startAngle) / (ledCount - 1) : 0.0;
    ledPositions.clear();

    for (int i = 0; i < ledCount; ++i)
    {
        const auto angle = juce::degreesToRadians (startAngle + i * step);
        // With y growing downwards, this puts angle 0 at the top and runs clockwise.
        ledPositions.emplace_back (std::sin (angle), -std::cos (angle));
    }
}

float KnobSlider::valueToAngle() const
{
    // With the default arc, the middle of the range gives 0.5 * 288 + 216 = 360 degrees, straight
    // up.
    return (float) juce::degreesToRadians (getLinearProportion() * (endAngle - startAngle) + startAngle);
}

bool KnobSlider::hitTest (int x, int y)
{
    // Until setHitCircle() has been called the radius is 0, and no point is a hit.
    return std::hypot (x - hitX, y - hitY) < hitRadius;
}

void KnobSlider::enablementChanged()
{
    setMouseCursor (isEnabled() ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

void KnobSlider::loadLedImages()
{
    const auto& tinted = UntilShutdown<TintedLeds>::get();

    ledOnImage = Artwork (assets::led_on_png).get();
    ledOffImage = Artwork (assets::led_off_png).get();
    ledGreenImage = tinted.green;
    ledRedImage = tinted.red;
    updateLedPositions();
}

void KnobSlider::setHitCircle (float centre, float radius)
{
    hitX = hitY = (int) centre;
    hitRadius = std::trunc (radius);
}

float KnobSlider::getPointerOpacity() const
{
    return isEnabled() ? 1.0f : 0.25f;
}

void KnobSlider::paintBody (juce::Graphics& g, const Artwork& body)
{
    g.setOpacity (1.0f);
    imageCache->draw (g, body.get(), cacheKey, getLocalBounds());
}

void KnobSlider::paintTurned (juce::Graphics& g, const juce::Image& image, float opacity) const
{
    if (image.isNull())
        return;

    const auto size = (float) getWidth();
    const auto scale = juce::AffineTransform::scale (size / (float) image.getWidth());

    g.setOpacity (opacity);
    // The turn follows the scaling, so its pivot is in the knob's pixels and not in the image's.
    drawSmoothly (g, image, scale.rotated (valueToAngle(), size / 2.0f, size / 2.0f));
}

void KnobSlider::paintLedRing (juce::Graphics& g, double ledScale, double radius) const
{
    // The count is a divisor in LedRing, so zero must not get past here.
    if (ledMode == LedMode::noRing || ledCount <= 0)
        return;

    const auto ring = describeLedRing();
    // Half the height serves both axes, so an LED picture has to be square to sit centred on its
    // place.
    const auto halfLed = (ledOffImage.getHeight() / 2) * ledScale;
    const juce::Point origin (hitX - halfLed, hitY - halfLed);

    for (size_t i = 0; i < ledPositions.size(); ++i)
    {
        const auto corner = (origin + ledPositions[i] * radius).toFloat();
        const auto draw = [&] (LedLight light)
        {
            g.setOpacity (light.opacity);
            drawSmoothly (g, getLedImage (light.colour),
                          juce::AffineTransform::scale ((float) ledScale).translated (corner));
        };

        // The dot's light may be partly or wholly transparent, so the unlit LED has to lie beneath
        // it.
        if (ring.hasMovingDot())
            draw ({ LedColour::off });

        draw (ring.getLight ((int) i));
    }
}

LedRing KnobSlider::describeLedRing() const
{
    // A disabled knob keeps its ring but loses the lights of its mode. The pointer's angle is
    // rounded to whole degrees because the fill modes compare it with rounded LED angles.
    return { .mode = isEnabled() ? ledMode : LedMode::unlit,
             .count = ledCount,
             .zeroLed = zeroLed,
             .startAngle = startAngle,
             .endAngle = endAngle,
             .pointerAngle = std::round (valueToAngle() * 180.0f / juce::MathConstants<double>::pi),
             .minimum = getMinimum(),
             .maximum = getMaximum(),
             .value = getValue() };
}

const juce::Image& KnobSlider::getLedImage (LedColour colour) const
{
    switch (colour)
    {
        case LedColour::on:
            return ledOnImage;
        case LedColour::green:
            return ledGreenImage;
        case LedColour::red:
            return ledRedImage;
        case LedColour::off:
            break;
    }

    return ledOffImage;
}
} // namespace vlm::UIKit
