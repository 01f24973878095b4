/*
 * Pairs a slider that paints its value as text with a look that draws track and pointer as lines.
 * The slider reserves room at the right for a text box, the look makes that box's label
 * see-through, and the slider then paints its own text over it. Both turn to the same grey when
 * the slider is disabled.
 */
#pragma once

#include "vlm/Colours.h"
#include "vlm/VLMLaF.h"

/** A horizontal slider that draws its own value text, over a text box that only keeps the room free. */
class SampleOffsetSlider : public juce::Slider
{
public:
    static constexpr vlm::Colours::Constant disabledColour { 0xff555555 };

    SampleOffsetSlider()
    {
        setSliderStyle (LinearHorizontal);
        /* The true makes the box read-only, so a click on it cannot start typing. */
        setTextBoxStyle (TextBoxRight, true, 80, 16);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        constexpr int textWidth = 100;

        g.setColour (isEnabled() ? vlm::Colours::white : disabledColour);
        g.drawText (getTextFromValue (getValue()), getWidth() - textWidth, 0, textWidth, getHeight(),
                    juce::Justification::centredRight, true);
    }
};

/** Draws a SampleOffsetSlider as two thin lines. */
class OffsetSliderLaF final : public vlm::VLMLaF
{
public:
    void drawLinearSlider (juce::Graphics& g,
                           int x,
                           int,
                           int width,
                           int height,
                           float sliderPos,
                           float,
                           float,
                           juce::Slider::SliderStyle,
                           juce::Slider& slider) override
    {
        const auto setColour = [&] (juce::Colour colour)
        { g.setColour (slider.isEnabled() ? colour : juce::Colour (SampleOffsetSlider::disabledColour)); };
        const auto middle = (float) height * 0.5f;
        /* With x and sliderPos both 2, this is 2 + 2 - 4 + 1 = 1, so the line, two pixels wide,
           touches the left edge. */
        const auto position = (float) x + sliderPos - 2.0f * (float) getSliderThumbRadius (slider) + 1.0f;

        setColour (vlm::Colours::white.darker (0.4f));
        g.drawLine (0.0f, middle, (float) width + 1.0f, middle);
        setColour (vlm::Colours::white);
        g.drawLine (position, 0.0f, position, (float) height, 2.0f);
    }

    int getSliderThumbRadius (juce::Slider&) override { return 2; }

    juce::Label* createSliderTextBox (juce::Slider&) override
    {
        auto label = std::make_unique<juce::Label>();
        label->setJustificationType (juce::Justification::centredRight);

        /* A default juce::Colour is fully transparent, so the value does not show twice. */
        for (const auto id :
             { juce::Label::textColourId, juce::Label::backgroundColourId, juce::Label::outlineColourId })
            label->setColour (id, juce::Colour());

        /* The slider takes over the label, so the smart pointer must let go of it. */
        return label.release();
    }
};
