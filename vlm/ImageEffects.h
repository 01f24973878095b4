#pragma once

#include <juce_graphics/juce_graphics.h>

/*  Both effects first give the image pixels of its own, so other holders of the same picture keep it as it was. */

namespace vlm
{
/** Recolours an image and keeps its alpha.

    @param hue          degrees to turn the hue by; the opposite turn restores every pixel exactly
    @param saturation   in percent: 0 gives grey and 100 changes nothing
    @param lightness    -100 gives black, 0 changes nothing and 100 gives white
*/
void adjustHueSaturationLightness (juce::Image& image, float hue, float saturation, float lightness);

/** Averages every pixel with those up to radius away, the nearer ones counting more. */
void applyStackBlur (juce::Image& image, int radius);
} // namespace vlm
