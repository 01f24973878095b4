#pragma once

#include "vlm/VLMLaF.h"

/** The kit's look, with value bubbles that always open to the left. */
class PopupLeftLaF final : public vlm::VLMLaF
{
public:
    int getSliderPopupPlacement (juce::Slider&) override { return juce::BubbleComponent::left; }
};
