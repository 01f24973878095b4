#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm
{
/** The base of a control that edits a parameter by dragging along either axis, by the wheel, and by a double
    click for the default. The derived class does the drawing. Message thread only.
*/
class ParameterComponent : public juce::Component, public juce::Timer
{
public:
    explicit ParameterComponent (juce::RangedAudioParameter& parameterToEdit);

    /** Gets each new value of the parameter, in its own units. An override must call this one. */
    virtual void valueChanged (float newValue);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void timerCallback() override;

protected:
    juce::RangedAudioParameter& parameter;
    float value = 0.0f;
    float normalisedValue = 0.0f;
    float highlight = 0.0f; ///< How much to stand out: 3 after an edit and 1 under the mouse, then fading to 0.
    std::array<float, 2> pixelsPerRange { 200.0f, 1000.0f }; ///< Without and with the shift key.

private:
    enum class DragAxis
    {
        undecided,
        vertical,
        horizontal
    };

    void decideAxis (const juce::MouseEvent&);
    void followMouse (const juce::MouseEvent&);
    void write (float newNormalisedValue);

    std::atomic<bool> needsRepaint { false };
    DragAxis dragAxis = DragAxis::undecided;
    juce::Point<float> lastMousePosition;
    bool highlightDecays = true;
    bool isInGesture = false;
    juce::ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterComponent)
};
} // namespace vlm
