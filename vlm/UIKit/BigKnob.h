#pragma once

#include "vlm/UIKit/KnobSlider.h"

namespace vlm::UIKit
{
/** A dark or light knob with a wide shadow. Its marker is a child component, turned by a transform. */
class BigKnob : public KnobSlider
{
public:
    class Marker : public juce::Component
    {
    public:
        Marker();
        void paint (juce::Graphics&) override;

    private:
        const Artwork image;
    };

    explicit BigKnob (bool light);

    /** Turns the marker to the value. A change of size does this, and so does a change of value with notification. */
    void updateMarker();

    void enablementChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void valueChanged() override;

private:
    float getArtScale() const { return (float) getWidth() / 800.0f; }
    const Artwork& getBodyImage() const { return isLight ? lightBodyImage : bodyImage; }

    Marker marker;
    const Artwork bodyImage, lightBodyImage;
    const bool isLight;
};
} // namespace vlm::UIKit
