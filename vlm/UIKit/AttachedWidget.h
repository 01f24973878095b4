#pragma once

#include "vlm/PopupSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm::UIKit
{
/** The widgets that an AttachedWidget can build: sliders below 10, buttons from 10 up. */
enum WidgetType : int
{
    smallKnob = 0,
    lightSmallKnob = 1,
    bigKnob = 2,
    lightBigKnob = 3,
    metalKnob = 4,
    horizontalSlider = 6,
    verticalMultiSwitch = 7,
    horizontalMultiSwitch = 8,
    verticalSwitch = 10,
    horizontalSwitch = 11,
    pushButton = 12,
    iconButton = 13
};

/** One of the kit's widgets, kept to the left mouse button and bound to a parameter. Message thread only. */
class AttachedWidget
{
public:
    /** An id that the tree does not hold leaves the widget unbound. An unknown type builds nothing. */
    AttachedWidget (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, WidgetType type);

    /** The slider or the button, whichever was built. */
    juce::Component* getComponent() const noexcept;

    PopupSlider* getSlider() const noexcept { return slider.get(); }
    juce::Button* getButton() const noexcept { return button.get(); }

    void setBounds (int x, int y, int width, int height);
    void setCentredBounds (int centreX, int centreY, int width, int height);

    const WidgetType type;

private:
    // Each attachment comes after its widget, so that it is destroyed first.
    std::unique_ptr<PopupSlider> slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;
    std::unique_ptr<juce::Button> button;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AttachedWidget)
};
} // namespace vlm::UIKit
