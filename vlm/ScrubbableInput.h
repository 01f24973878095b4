#pragma once

#include "vlm/Colours.h"
#include "vlm/Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** A number that is changed by dragging up and down, by the wheel, or by double-clicking and typing.

    It reaches the number only through the hooks that its owner installs. The timer runs, and repaints,
    for as long as a drag lasts. Message thread only.
*/
class ScrubbableInput : public juce::Component, public juce::Timer, public juce::SettableTooltipClient
{
public:
    /** Without a fixed width, the input makes itself as wide as its text. */
    ScrubbableInput (bool hasFixedWidth, int fixedWidth, bool centred);
    ~ScrubbableInput() override;

    void setFont (const juce::Font& newFont);

    /** Reads the value again, after it changed elsewhere. */
    void refresh();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void enablementChanged() override;
    void focusOfChildComponentChanged (FocusChangeType) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    // These three hooks must be set before the input is shown.
    std::function<float()> getValue;
    std::function<void (float)> setValue;
    std::function<juce::String (float)> valueToText;

    std::function<float (const juce::String&)> textToValue;
    std::function<void()> onCommit; ///< After a drag, and after typed text was taken.
    std::function<void()> onDragStart;
    std::function<void()> onDragEnd;

    float step = 1.0f; ///< The change for one wheel event.
    float pixelsPerUnit = 25.0f;
    float maximum = 1.0f;
    float minimum = 0.0f;
    float resetValue = 0.0f;
    bool allowReset = false; ///< Lets an alt-click set resetValue.
    bool underline = false;

    juce::Colour textColour = Colours::white;
    juce::Colour hoverColour = Colours::lightGrey;
    juce::Colour disabledColour = Colours::grey;

private:
    float limit (float newValue) const;
    juce::String getText() const;
    void fitWidthTo (int textWidth);

    void beginTextEntry();
    void commitTextEntry();
    void endTextEntry();

    const bool hasFixedWidth;
    const int fixedWidth;
    const juce::Justification justification;

    juce::Font font = Fonts::regular();
    juce::TextEditor editor;
    bool editing = false;
    bool dragging = false;
    float lastY = 0.0f;
    float value = 0.0f; ///< What drags and the wheel work on. It keeps the fractions that the owner may round away.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrubbableInput)
};
} // namespace vlm
