/*
 * Shows a slider's value either in a child of a given component or in a small desktop window of
 * its own. Each new text is stored first and then positioned, because JUCE's setPosition() calls
 * back into getContentSize() to measure it.
 */
#include "vlm/ValueBubble.h"

#include "vlm/Fonts.h"

namespace vlm
{
ValueBubble::ValueBubble (juce::Slider& owner, juce::Component* parent, juce::Point<int> offset)
    : slider (owner), anchorOffset (offset), font (owner.getLookAndFeel().getSliderPopupFont (owner))
{
    setAlwaysOnTop (true);
    setAllowedPlacement (slider.getLookAndFeel().getSliderPopupPlacement (slider));
    setLookAndFeel (&slider.getLookAndFeel());

    if (parent != nullptr)
    {
        parent->addChildComponent (this);
        return;
    }

    // A desktop window does not inherit the scale of the slider's parents, so it is applied here.
    setTransform (juce::AffineTransform::scale (getApproximateScaleFactorForComponent (&slider)));
    addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresKeyPresses
                  | juce::ComponentPeer::windowIgnoresMouseClicks);
}

void ValueBubble::setText (const juce::String& newText)
{
    constexpr int arrowLength = 10;
    text = newText;

    // A zero offset means the whole slider is the target, and the bubble sits beside it. Any other
    // offset is a single point for the arrow.
    if (anchorOffset.isOrigin())
        setPosition (&slider);
    else
        setPosition (getAnchor(), arrowLength);

    repaint();
}

juce::Point<int> ValueBubble::getAnchor() const
{
    // This position is relative to the slider's parent, so it fits a bubble that has the same
    // parent.
    if (getParentComponent() != nullptr)
        return slider.getPosition() + anchorOffset;

    // On the desktop the bubble is scaled like the slider, and its bounds are in those scaled units.
    return slider.localPointToGlobal (anchorOffset.toFloat()).transformedBy (getTransform().inverted()).roundToInt();
}

void ValueBubble::getContentSize (int& width, int& height)
{
    width = wholeTextWidth (font, text) + 18;
    // A font 15 units high gives a box of 24.
    height = (int) (font.getHeight() * 1.6f);
}

void ValueBubble::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (font);
    g.setColour (slider.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, 0, 0, width, height, juce::Justification::centred, 1);
}

void ValueBubble::timerCallback()
{
    // JUCE timers repeat, so stopping first makes this fire once per start.
    stopTimer();

    // The callback is copied because it may delete the bubble, and the member with it, while it is
    // still running.
    if (const auto timeout = onTimeout)
        timeout();
}
} // namespace vlm
