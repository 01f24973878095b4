#pragma once

#include "vlm/PopupSlider.h"

namespace vlm::UIKit
{
/** The base of the sliders that are drawn from images: dragged along one axis, and without a text box. */
class ImageSlider : public PopupSlider
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Called before the slider itself handles the event. */
    std::function<void (const juce::MouseEvent&)> onMouseDown, onMouseUp;

protected:
    enum class DragAxis
    {
        horizontal,
        vertical
    };

    explicit ImageSlider (DragAxis axis);

    /** Where the value lies in the range, from 0 to 1, without regard to any skew. */
    float getLinearProportion() const;
};
} // namespace vlm::UIKit
