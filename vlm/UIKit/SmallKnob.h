#pragma once

#include "vlm/UIKit/KnobSlider.h"

namespace vlm::UIKit
{
/** A dark or light knob with a turning pointer. */
class SmallKnob : public KnobSlider
{
public:
    explicit SmallKnob (bool light);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Image pointerImage;

private:
    float getArtScale() const { return (float) getWidth() / 361.0f; }
    const Artwork& getBodyImage() const { return isLight ? lightBodyImage : bodyImage; }

    const Artwork bodyImage, lightBodyImage;
    const bool isLight;
};
} // namespace vlm::UIKit
