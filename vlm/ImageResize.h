#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vlm
{
/** A high-quality copy of an image at another size, in the same pixel format. A null image when there is no
    source, or when the size is empty.
*/
juce::Image resizeImage (const juce::Image& source, int width, int height);
} // namespace vlm
