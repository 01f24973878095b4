#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vlm::UIKit
{
/** Like Graphics::drawImageTransformed, but smooth however small the image ends up on the screen.

    JUCE's renderer reads only four source pixels for each one that it draws, so art that is shrunk a lot turns
    ragged. This draws from a properly reduced copy instead, which is kept until the image is changed or deleted.
    Message thread only.
*/
void drawSmoothly (juce::Graphics& g, const juce::Image& image, const juce::AffineTransform& transform);

/** Stretches the whole image over an area, in the same way. */
void drawSmoothly (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area);
} // namespace vlm::UIKit
