/*
 * Moves a text up through the window by a small step per timer tick and starts it again below once
 * it has left at the top. The mouse handlers only record the button state; timerCallback() turns
 * that into a target speed and eases towards it. The timer runs only while the component is
 * visible.
 */
#include "vlm/AboutWindow.h"

namespace vlm
{
AboutWindow::AboutWindow()
{
    addAndMakeVisible (scroller);
}

void AboutWindow::setText (const juce::String& text)
{
    scroller.text = text;
    resetScroll();
}

void AboutWindow::resetScroll()
{
    scrollTo ((float) getHeight());
}

void AboutWindow::mouseDown (const juce::MouseEvent& event)
{
    pressed = true;
    rightButton = event.mods.isRightButtonDown();
}

void AboutWindow::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
}

void AboutWindow::visibilityChanged()
{
    constexpr int tickMilliseconds = 33;

    if (isVisible())
        startTimer (tickMilliseconds);
    else
        stopTimer();
}

void AboutWindow::resized()
{
    constexpr int margin = 20;
    const auto textWidth = getWidth() - margin;
    scroller.setSize (textWidth, (int) (layOutParagraphs (scroller.text, textWidth).getHeight() + margin));
    resetScroll();
}

void AboutWindow::timerCallback()
{
    constexpr float hurriedSpeed = 1.7f;
    approachSpeed (! pressed ? normalSpeed : rightButton ? hurriedSpeed : 0.0f);

    // The text is out of sight once its top lies more than its own height above the window.
    if (offset - speed < (float) -scroller.getHeight())
        resetScroll();
    else
        scrollTo (offset - speed);

    repaint();
}

void AboutWindow::approachSpeed (float target)
{
    constexpr float change = 0.05f;
    // Limiting the target to one step around the current speed makes the change gradual: 0.5 to
    // 1.7 takes about 24 ticks.
    speed = std::clamp (target, speed - change, speed + change);
}

void AboutWindow::scrollTo (float newOffset)
{
    offset = newOffset;
    // The fraction survives in offset. At 0.5 pixels a tick, a position kept in whole pixels would
    // lose it.
    scroller.setTopLeftPosition (0, (int) offset);
}
} // namespace vlm
