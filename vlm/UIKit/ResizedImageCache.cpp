/*
 * Resizes a picture on the first request and hands back the stored result afterwards; draw() asks
 * get() for the size in physical pixels.
 */
#include "vlm/UIKit/ResizedImageCache.h"

#include "vlm/ImageResize.h"

namespace vlm::UIKit
{
juce::Image& ResizedImageCache::get (const juce::Image& source, const juce::String& name, int width, int height)
{
    // The source is not part of the key, so two different pictures need different names.
    const auto [entry, isNew] = images.try_emplace ({ name, width, height });

    if (isNew)
        entry->second = resizeImage (source, width, height);

    return entry->second;
}

void ResizedImageCache::draw (juce::Graphics& g,
                              const juce::Image& source,
                              const juce::String& name,
                              juce::Rectangle<int> area)
{
    // An area 100 wide at a scale factor of 1.5 asks for 150 pixels.
    const auto onScreen = area.toFloat() * g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto& image =
        get (source, name, juce::roundToInt (onScreen.getWidth()), juce::roundToInt (onScreen.getHeight()));
    g.drawImage (image, area.toFloat());
}
} // namespace vlm::UIKit
