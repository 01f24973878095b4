#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <tuple>

namespace vlm::UIKit
{
/** Large pictures at the sizes that they are shown in, each resized once. Hold it through a
    juce::SharedResourcePointer. Message thread only.
*/
class ResizedImageCache
{
public:
    /** The picture of that name at that size; the source is read only the first time. An empty size gives a null
        image. The reference stays valid as long as the cache. Do not change the image.
    */
    juce::Image& get (const juce::Image& source, const juce::String& name, int width, int height);

    /** Fills an area with the picture, resized to the screen's real pixels so that it stays sharp on a scaled display.
     */
    void draw (juce::Graphics& g, const juce::Image& source, const juce::String& name, juce::Rectangle<int> area);

private:
    std::map<std::tuple<juce::String, int, int>, juce::Image> images;
};
} // namespace vlm::UIKit
