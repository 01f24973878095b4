#pragma once

#include "processor/TorvexAudioProcessor.h"
#include "vlm/UIKit/ResizedImageCache.h"

/** Runs the slow steps of opening a first window side by side: finding the system's fonts, asking about its
    screens, and decoding and resizing the large pictures. It is the editor's first base, because the next one
    already needs a font. Message thread only.
*/
class WarmStart
{
protected:
    explicit WarmStart (const TorvexAudioProcessor& processor);

    static constexpr auto backgroundName = "bgImage";

    juce::SharedResourcePointer<vlm::UIKit::ResizedImageCache> imageCache;
    juce::Image backgroundImage;
};
