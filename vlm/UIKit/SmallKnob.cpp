/*
 * Draws a knob in layers: the still body, the turned pointer over it, then the LED ring, scaled
 * from the component's width.
 */
#include "vlm/UIKit/SmallKnob.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
SmallKnob::SmallKnob (bool light)
    : pointerImage (Artwork (assets::small_knob_pointer_png).get()),
      bodyImage (assets::small_knob_body_png),
      lightBodyImage (assets::small_knob_body_light_png),
      isLight (light)
{
    cacheKey = isLight ? "lightsmallknob" : "smallknob";
    loadLedImages();
}

void SmallKnob::paint (juce::Graphics& g)
{
    paintBody (g, getBodyImage());
    paintTurned (g, pointerImage, getPointerOpacity());
    paintLedRing (g, getArtScale(), 112.5 * getArtScale());
}

void SmallKnob::resized()
{
    // 180.5 is half the art's width of 361: a knob 722 wide passes 361 and 250.
    setHitCircle (180.5f * getArtScale(), 125.0f * getArtScale());
}
} // namespace vlm::UIKit
