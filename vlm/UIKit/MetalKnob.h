#pragma once

#include "vlm/UIKit/KnobSlider.h"

namespace vlm::UIKit
{
/** A metal disc that turns as a whole, over a shadow that stays where it is. */
class MetalKnob : public KnobSlider
{
public:
    MetalKnob();

    void paint (juce::Graphics&) override;
    void resized() override;

    bool showPointer = true;
    juce::Image pointerImage;

private:
    float getArtScale() const { return (float) getWidth() / 370.0f; }

    const Artwork faceImage, baseImage;
};
} // namespace vlm::UIKit
