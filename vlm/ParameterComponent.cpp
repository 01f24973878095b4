/*
 * Turns mouse input into parameter edits and follows the parameter's value. Edits work on the
 * normalised value and go through write() to the attachment; changes come back through
 * valueChanged(), which raises a flag that the 30 Hz timer turns into a repaint. A drag is one
 * gesture from mouseDown() to mouseUp(), and isInGesture keeps its begin and end calls paired.
 */
#include "vlm/ParameterComponent.h"

namespace vlm
{
namespace
{
constexpr float hoverHighlight = 1.0f;
constexpr float editHighlight = 3.0f;
} // namespace

ParameterComponent::ParameterComponent (juce::RangedAudioParameter& parameterToEdit)
    : parameter (parameterToEdit), attachment (parameter, [this] (float newValue) { valueChanged (newValue); })
{
    // Calls valueChanged() while this constructor runs, so an override in a derived class misses
    // this first value.
    attachment.sendInitialUpdate();
    startTimerHz (30);
}

void ParameterComponent::valueChanged (float newValue)
{
    value = newValue;
    normalisedValue = parameter.convertTo0to1 (newValue);
    needsRepaint = true;
}

void ParameterComponent::mouseEnter (const juce::MouseEvent&)
{
    highlight = hoverHighlight;
    highlightDecays = false;
}

void ParameterComponent::mouseExit (const juce::MouseEvent&)
{
    highlightDecays = true;
}

void ParameterComponent::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    attachment.beginGesture();
    isInGesture = true;
    lastMousePosition = event.position;
    highlightDecays = false;
    dragAxis = DragAxis::undecided;
}

void ParameterComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (! isInGesture)
        return;

    if (dragAxis == DragAxis::undecided)
        decideAxis (event);

    followMouse (event);
}

void ParameterComponent::mouseUp (const juce::MouseEvent& event)
{
    if (! isInGesture)
        return;

    // The last movement must be written before the gesture ends.
    followMouse (event);
    attachment.endGesture();
    isInGesture = false;
    highlight = editHighlight;
    highlightDecays = true;
    dragAxis = DragAxis::undecided;
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void ParameterComponent::mouseDoubleClick (const juce::MouseEvent& event)
{
    // The default is already normalised, as write() expects.
    if (event.mods.isLeftButtonDown())
        write (parameter.getDefaultValue());
}

void ParameterComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    write (normalisedValue + 0.1f * wheel.deltaY);
}

void ParameterComponent::timerCallback()
{
    constexpr float fadeStep = 0.1f;

    if (needsRepaint.exchange (false))
        repaint();

    if (highlight > 0.0f)
    {
        // At 30 ticks a second, a highlight of 3 fades in about one second, and one of 1 in a
        // third of that.
        highlight -= highlightDecays ? fadeStep : 0.0f;
        repaint();
    }
    else
    {
        highlight = 0.0f;
        needsRepaint = true;
    }
}

void ParameterComponent::decideAxis (const juce::MouseEvent& event)
{
    constexpr int decisiveDistance = 11;

    if (event.getDistanceFromDragStart() < decisiveDistance)
        return;

    const auto offset = event.getOffsetFromDragStart();
    // A tie, such as 8 by 8 pixels, counts as vertical.
    const auto isSideways = std::abs (offset.x) > std::abs (offset.y);
    dragAxis = isSideways ? DragAxis::horizontal : DragAxis::vertical;
    setMouseCursor (isSideways ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::UpDownResizeCursor);
}

void ParameterComponent::followMouse (const juce::MouseEvent& event)
{
    // Moves the reference point even while the axis is undecided, so that the value does not jump
    // by the distance covered until then.
    const auto movement = event.position - std::exchange (lastMousePosition, event.position);

    if (dragAxis == DragAxis::undecided)
        return;

    // Screen y grows downwards, so it is negated to make an upward drag raise the value. With the
    // default pixelsPerRange, 20 pixels change the normalised value by 0.1, or by 0.02 with shift.
    const auto distance = dragAxis == DragAxis::horizontal ? movement.x : -movement.y;
    write (normalisedValue + distance / pixelsPerRange[event.mods.isShiftDown() ? 1 : 0]);
}

void ParameterComponent::write (float newNormalisedValue)
{
    normalisedValue = std::clamp (newNormalisedValue, 0.0f, 1.0f);
    highlight = editHighlight;
    const auto plainValue = parameter.convertFrom0to1 (normalisedValue);

    // Gestures must not nest, and the wheel can turn in the middle of a drag.
    if (isInGesture)
        attachment.setValueAsPartOfGesture (plainValue);
    else
        attachment.setValueAsCompleteGesture (plainValue);
}
} // namespace vlm
