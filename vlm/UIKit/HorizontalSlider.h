#pragma once

#include "vlm/UIKit/Artwork.h"
#include "vlm/UIKit/ImageSlider.h"

namespace vlm::UIKit
{
/** A fader whose thumb is as high as the component. */
class HorizontalSlider : public ImageSlider
{
public:
    HorizontalSlider();

    void paint (juce::Graphics&) override;

private:
    void paintTrack (juce::Graphics&, float scale, float thumbWidth) const;

    const Artwork leftCapImage, trackImage, rightCapImage, thumbImage;
};
} // namespace vlm::UIKit
