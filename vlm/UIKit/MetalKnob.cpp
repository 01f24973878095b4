/*
 * Paints a metal knob in stacking order: the still base, the turned face, the pointer if it is
 * wanted, and the LEDs on top.
 */
#include "vlm/UIKit/MetalKnob.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
MetalKnob::MetalKnob()
    : pointerImage (Artwork (assets::metal_knob_pointer_png).get()),
      faceImage (assets::metal_knob_face_png),
      baseImage (assets::metal_knob_base_png)
{
    cacheKey = "metalknob";
    loadLedImages();
}

void MetalKnob::paint (juce::Graphics& g)
{
    paintBody (g, baseImage);
    paintTurned (g, faceImage.get(), 1.0f);

    // Disabling the knob dims the pointer, while the face keeps its full opacity.
    if (showPointer)
        paintTurned (g, pointerImage, getPointerOpacity());

    paintLedRing (g, 0.5 * getArtScale(), 145.0 * getArtScale());
}

void MetalKnob::resized()
{
    setHitCircle (185.0f * getArtScale(), 125.0f * getArtScale());
}
} // namespace vlm::UIKit
