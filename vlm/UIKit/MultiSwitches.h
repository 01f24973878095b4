#pragma once

#include "vlm/UIKit/ImageSlider.h"

namespace vlm::UIKit
{
/** A lever with as many positions as its range has values, the minimum at the left. */
class HorizontalMultiSwitch : public ImageSlider
{
public:
    HorizontalMultiSwitch() : ImageSlider (DragAxis::horizontal) {}

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
};

/** The same upright, the minimum at the bottom. */
class VerticalMultiSwitch : public ImageSlider
{
public:
    VerticalMultiSwitch() : ImageSlider (DragAxis::vertical) {}

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
};
} // namespace vlm::UIKit
