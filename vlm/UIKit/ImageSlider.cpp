/*
 * Sets up the dragging for sliders that paint themselves, and runs the owner's hooks ahead of the
 * slider's own mouse handling.
 */
#include "vlm/UIKit/ImageSlider.h"

namespace vlm::UIKit
{
ImageSlider::ImageSlider (DragAxis axis)
{
    const auto isDraggedSideways = axis == DragAxis::horizontal;

    setTextBoxStyle (NoTextBox, false, 0, 0);
    // The rotary styles move the value by the distance dragged, so a press does not make it jump
    // to the mouse.
    setSliderStyle (isDraggedSideways ? RotaryHorizontalDrag : RotaryVerticalDrag);
    setMouseCursor (isDraggedSideways ? juce::MouseCursor::LeftRightResizeCursor
                                      : juce::MouseCursor::UpDownResizeCursor);
}

void ImageSlider::mouseDown (const juce::MouseEvent& event)
{
    if (onMouseDown != nullptr)
        onMouseDown (event);

    PopupSlider::mouseDown (event);
}

void ImageSlider::mouseUp (const juce::MouseEvent& event)
{
    if (onMouseUp != nullptr)
        onMouseUp (event);

    PopupSlider::mouseUp (event);
}

float ImageSlider::getLinearProportion() const
{
    // The range must not be empty, since it is the divisor.
    return (float) ((getValue() - getMinimum()) / (getMaximum() - getMinimum()));
}
} // namespace vlm::UIKit
