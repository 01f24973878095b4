#include "vlm/ScrubbableInput.h"

#include "compat/UntrustedNumber.h"

namespace vlm
{
namespace
{
constexpr int inputHeight = 15;

float readNumber (const juce::String& text)
{
    // JUCE takes any word that starts with "nan" or "inf" for a number.
    const auto number = compat::readUntrustedNumber (text);
    return std::isfinite (number) ? (float) number : 0.0f;
}

/** Calls a copy of the hook, since the hook may replace itself or delete its owner. */
void callIfSet (std::function<void()> hook)
{
    if (hook != nullptr)
        hook();
}
} // namespace

ScrubbableInput::ScrubbableInput (bool isWidthFixed, int width, bool centred)
    : hasFixedWidth (isWidthFixed),
      fixedWidth (width),
      justification (centred ? juce::Justification::centred : juce::Justification::centredLeft)
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);

    editor.onReturnKey = [this] { commitTextEntry(); };
    editor.onEscapeKey = [this] { endTextEntry(); };
    editor.setFont (font);
    editor.setJustification (justification);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    addChildComponent (editor);

    if (hasFixedWidth)
        setSize (fixedWidth, inputHeight);

    ScrubbableInput::resized();
}

ScrubbableInput::~ScrubbableInput()
{
    editing = false; // The text editor is about to give up the focus, and the hooks' owner may be gone already.
}

void ScrubbableInput::setFont (const juce::Font& newFont)
{
    font = newFont;
    editor.applyFontToAllText (font);
    refresh();
}

void ScrubbableInput::refresh()
{
    value = getValue();
    fitWidthTo (wholeTextWidth (font, getText()));
    repaint();
}

void ScrubbableInput::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void ScrubbableInput::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void ScrubbableInput::mouseDown (const juce::MouseEvent& event)
{
    constexpr int repaintMilliseconds = 50;

    if (! isEnabled() || ! event.mods.isLeftButtonDown())
        return;

    if (allowReset && event.mods.isAltDown())
    {
        value = resetValue;
        setValue (value);
        repaint();
    }
    else
    {
        lastY = event.position.y;
        value = getValue();
        startTimer (repaintMilliseconds);
    }

    dragging = true;
    callIfSet (onDragStart);
}

void ScrubbableInput::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! isTimerRunning() || ! event.mods.isLeftButtonDown())
        return;

    value = limit (value + (lastY - event.position.y) / pixelsPerUnit);
    lastY = event.position.y;
    setValue (event.mods.isShiftDown() ? std::round (value) : value);
}

void ScrubbableInput::mouseUp (const juce::MouseEvent& event)
{
    const BailOutChecker checker (this);

    if (isEnabled() && event.mods.isLeftButtonDown() && event.getNumberOfClicks() == 2)
        beginTextEntry();

    if (isTimerRunning())
    {
        stopTimer();
        callIfSet (onCommit);
    }

    if (checker.shouldBailOut())
        return;

    dragging = false;
    callIfSet (onDragEnd);
}

void ScrubbableInput::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (event.mods.isShiftDown())
        value += wheel.deltaX;
    else if (wheel.deltaY > 0.0f)
        value += step;
    else if (wheel.deltaY < 0.0f)
        value -= step;

    value = limit (value);
    setValue (value);
    repaint();
}

void ScrubbableInput::enablementChanged()
{
    setMouseCursor (isEnabled() ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

void ScrubbableInput::focusOfChildComponentChanged (FocusChangeType)
{
    // The text editor's own onFocusLost is posted, and would undo what a quick click has done in the meantime.
    if (editing && ! editor.hasKeyboardFocus (true))
        commitTextEntry();
}

void ScrubbableInput::paint (juce::Graphics& g)
{
    constexpr int textHeight = 12;

    if (editing)
        return;

    const auto text = getText();
    const auto textWidth = wholeTextWidth (font, text);
    fitWidthTo (textWidth);

    g.setColour (! isEnabled() ? disabledColour : isMouseOver() || dragging ? hoverColour : textColour);
    g.setFont (font);
    g.drawText (text, 0, 0, getWidth(), textHeight, justification, false);

    if (underline)
        g.drawLine (0.0f, textHeight, (float) textWidth, textHeight, 1.5f);
}

void ScrubbableInput::resized()
{
    // An owner may squeeze the input below its fixed width, and what is typed must still be seen.
    const auto width = hasFixedWidth ? std::min (fixedWidth, getWidth()) : 60;
    const auto origin = justification == juce::Justification::centred ? juce::Point (-2, -1) : juce::Point (-4, 0);
    editor.setBounds (origin.x, origin.y, width, 13);
}

void ScrubbableInput::timerCallback()
{
    repaint();
}

float ScrubbableInput::limit (float newValue) const
{
    return newValue > maximum ? maximum : std::max (newValue, minimum);
}

juce::String ScrubbableInput::getText() const
{
    return valueToText != nullptr ? valueToText (getValue()) : juce::String (getValue(), 2);
}

void ScrubbableInput::fitWidthTo (int textWidth)
{
    const auto width = textWidth + 3;

    if (! hasFixedWidth && getWidth() != width)
        setSize (width, inputHeight);
}

void ScrubbableInput::beginTextEntry()
{
    editor.setVisible (true);
    editor.setText (getText());
    editor.grabKeyboardFocus();

    // After a quick double-click X11 has yet to tell the window that it has the focus. The window then hands it
    // to the component that had it at the last loss, so the text editor is made that one.
    if (auto* peer = getPeer(); peer != nullptr && ! editing && editor.hasKeyboardFocus (true))
    {
        peer->handleFocusLoss();
        peer->handleFocusGain();
    }

    editing = true;
    editor.selectAll();
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

void ScrubbableInput::commitTextEntry()
{
    const BailOutChecker checker (this);

    if (editing)
    {
        const auto text = editor.getText();
        setValue (limit (textToValue != nullptr ? textToValue (text) : readNumber (text)));
        endTextEntry();
        callIfSet (onCommit);
    }

    if (! checker.shouldBailOut())
        value = getValue();
}

void ScrubbableInput::endTextEntry()
{
    editing = false;
    editor.setVisible (false);
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    repaint();
}
} // namespace vlm
