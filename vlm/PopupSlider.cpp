/*
 * Decides when a slider's value bubble appears, what it says and when it goes. Presses and
 * hovering lead to showBubble(), which keeps a bubble that is already there, while changes of the
 * value only refresh its text. Mouse, timeout and look-and-feel events take it away through
 * removeBubble(), which notes the time so that hovering pauses before it brings up the next one.
 */
#include "vlm/PopupSlider.h"

namespace vlm
{
PopupSlider::PopupSlider()
{
    // These tell of the changes that are made without notification.
    for (auto* value : { &getValueObject(), &getMinValueObject(), &getMaxValueObject() })
        value->addListener (this);
}

void PopupSlider::setPopupDisplayEnabled (
    bool showOnDrag, bool showOnHover, juce::Component* parent, int hoverTimeout, int popupOffsetX, int popupOffsetY)
{
    popup = { showOnDrag, showOnHover, parent, hoverTimeout, { popupOffsetX, popupOffsetY } };
}

void PopupSlider::mouseEnter (const juce::MouseEvent&)
{
    showHoverBubble();
}

void PopupSlider::mouseMove (const juce::MouseEvent&)
{
    showHoverBubble();
}

void PopupSlider::mouseExit (const juce::MouseEvent&)
{
    removeBubble();
}

void PopupSlider::mouseDown (const juce::MouseEvent& event)
{
    // A hover bubble may have a timeout running, so a drag starts with a fresh one that has none.
    removeBubble();
    juce::Slider::mouseDown (event);

    // Asked after the base class has handled the press, since that picks the thumb.
    if (getThumbBeingDragged() >= 0 && (popup.showOnDrag || popup.showOnHover))
        showBubble();
}

void PopupSlider::mouseUp (const juce::MouseEvent& event)
{
    constexpr int lingerMilliseconds = 200;

    if (isEnabled() && getThumbBeingDragged() >= 0)
        removeBubble();
    else if (bubble != nullptr)
        bubble->startTimer (lingerMilliseconds);

    juce::Slider::mouseUp (event);
}

void PopupSlider::valueChanged()
{
    updateBubble();
}

void PopupSlider::valueChanged (juce::Value&)
{
    updateBubble();
}

void PopupSlider::lookAndFeelChanged()
{
    // The bubble refers to the old look-and-feel, which may be about to be destroyed.
    removeBubble();
    juce::Slider::lookAndFeelChanged();
}

double PopupSlider::getValueToShow() const
{
    constexpr int maximumThumb = 2;
    constexpr int minimumThumb = 1;
    const auto thumb = getThumbBeingDragged();

    if (thumb == maximumThumb)
        return getMaxValue();

    // A two-value slider from 20 to 80 shows 20, unless its maximum thumb is being dragged.
    return thumb == minimumThumb || isTwoValue() ? getMinValue() : getValue();
}

void PopupSlider::showBubble()
{
    if (bubble != nullptr || getSliderStyle() == IncDecButtons)
        return;

    bubble = std::make_unique<ValueBubble> (*this, popup.parent, popup.offset);
    bubble->onTimeout = [this] { removeBubble(); };
    updateBubble();
    bubble->setVisible (true);
}

void PopupSlider::showHoverBubble()
{
    // Removing a bubble makes JUCE send a mouse move, which must not bring the bubble straight back.
    constexpr double pauseMilliseconds = 250.0;
    constexpr int never = -1;
    // After a removal at 1000 ms, a move at 1250 still shows nothing, and one at 1251 can bring up
    // a bubble.
    const auto isPausing = lastRemovalTime.has_value() && getMilliseconds() - *lastRemovalTime <= pauseMilliseconds;

    if (! popup.showOnHover || isPausing || isTwoValue() || isThreeValue() || ! isMouseOver (true))
        return;

    showBubble();

    // There is no bubble for the IncDecButtons style. Mouse moves come here again, so the timeout
    // counts from the last one.
    if (bubble != nullptr && popup.hoverTimeout != never)
        bubble->startTimer (popup.hoverTimeout);
}

void PopupSlider::updateBubble()
{
    if (bubble != nullptr)
        bubble->setText (getTextFromValue (getValueToShow()));
}

void PopupSlider::removeBubble()
{
    if (bubble == nullptr)
        return;

    // Noted only when a bubble really goes, so that further calls do not lengthen the pause.
    lastRemovalTime = getMilliseconds();
    bubble.reset();
}
} // namespace vlm
