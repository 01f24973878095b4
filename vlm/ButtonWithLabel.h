#pragma once

#include "vlm/LeftClickOnly.h"

namespace vlm
{
/** A button that is only an icon and a word, in one colour that changes under the mouse. */
class ButtonWithLabel : public LeftClickOnly<juce::Button>
{
public:
    ButtonWithLabel();

    /** Whatever is white in the icon takes the button's colour. Also sizes the button to fit. */
    void setContent (const juce::Drawable& icon, const juce::String& label, juce::Colour normal, juce::Colour hover);

    void enablementChanged() override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    std::unique_ptr<juce::Drawable> normalIcon, hoverIcon;
    juce::String label;
    juce::Colour normalColour, hoverColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonWithLabel)
};

/** A green tick and "OK". */
class OKButton final : public ButtonWithLabel
{
public:
    OKButton();
};

/** A red cross and "Cancel". */
class CancelButton final : public ButtonWithLabel
{
public:
    CancelButton();
};
} // namespace vlm
