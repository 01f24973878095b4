/*
 * Draws the body and the LEDs in paint(), and leaves the marker to a child that is turned without
 * being laid out again. Lengths are given for art 800 units wide and scaled by the component's
 * width.
 */
#include "vlm/UIKit/BigKnob.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
BigKnob::Marker::Marker() : image (assets::big_knob_marker_png)
{
    // Without this, the marker would take the presses meant for the knob beneath it.
    setInterceptsMouseClicks (false, false);
}

void BigKnob::Marker::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);
    drawSmoothly (g, image.get(), getLocalBounds());
}

BigKnob::BigKnob (bool light)
    : bodyImage (assets::big_knob_body_png), lightBodyImage (assets::big_knob_body_light_png), isLight (light)
{
    addAndMakeVisible (marker);
    // The image cache is shared between knobs, so the two bodies need different names.
    cacheKey = isLight ? "lightbigknob" : "bigknob";
    loadLedImages();
}

void BigKnob::updateMarker()
{
    // The pivot is in the knob's coordinates: 100 for a knob 200 wide.
    const auto centre = 400.0f * getArtScale();
    marker.setTransform (juce::AffineTransform::rotation (valueToAngle(), centre, centre));
}

void BigKnob::enablementChanged()
{
    marker.setAlpha (getPointerOpacity());
    repaint();
}

void BigKnob::paint (juce::Graphics& g)
{
    paintBody (g, getBodyImage());
    paintLedRing (g, getArtScale(), 180.0 * getArtScale());
}

void BigKnob::resized()
{
    setHitCircle (400.0f * getArtScale(), 165.0f * getArtScale());

    const auto side = (int) (405.0f * getArtScale());
    marker.setBounds ((getWidth() - side) / 2, (getHeight() - side) / 2, side, side);
    updateMarker();
}

void BigKnob::valueChanged()
{
    KnobSlider::valueChanged();
    updateMarker();
}
} // namespace vlm::UIKit
