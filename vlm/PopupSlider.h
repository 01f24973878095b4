#pragma once

#include "vlm/ValueBubble.h"

#include <optional>

namespace vlm
{
/** A slider whose value bubble can point at a spot of the owner's choice.

    juce::Slider keeps its own bubble private, so that one stays switched off and this class shows another
    by the same rules. Message thread only.
*/
class PopupSlider : public juce::Slider, private juce::Value::Listener
{
public:
    PopupSlider();

    /** As juce::Slider's function, which it hides. Unless both offsets are 0, the bubble points at the spot that far
        from the slider's top-left corner; the parent, if any, must then be the slider's own. The settings apply
        from the next bubble on.
    */
    void setPopupDisplayEnabled (bool showOnDrag,
                                 bool showOnHover,
                                 juce::Component* parent,
                                 int hoverTimeout = 2000,
                                 int popupOffsetX = 0,
                                 int popupOffsetY = 0);

    /** The bubble that is showing, if any. */
    ValueBubble* getCurrentPopupDisplay() const noexcept { return bubble.get(); }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void valueChanged() override;
    void lookAndFeelChanged() override;

protected:
    /** The clock that times the pause between two hover bubbles. */
    virtual double getMilliseconds() const { return juce::Time::getMillisecondCounterHiRes(); }

private:
    struct PopupSettings
    {
        bool showOnDrag = false;
        bool showOnHover = false;
        SafePointer<juce::Component> parent;
        int hoverTimeout = 2000;
        juce::Point<int> offset;
    };

    void valueChanged (juce::Value&) override;
    double getValueToShow() const;
    void showBubble();
    void showHoverBubble();
    void updateBubble();
    void removeBubble();

    PopupSettings popup;
    std::unique_ptr<ValueBubble> bubble;
    std::optional<double> lastRemovalTime;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupSlider)
};
} // namespace vlm
