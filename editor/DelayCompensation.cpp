/*
 * Lays out a dark panel whose slider is bound to the delay parameter, and whose close button only
 * hides it, so it can be shown again.
 */
#include "editor/DelayCompensation.h"

#include "processor/ParameterIds.h"

DelayCompensation::DelayCompensation (juce::AudioProcessorValueTreeState& state)
{
    addAndMakeVisible (closeButton);
    closeButton.onClick = [this] { setVisible (false); };

    // Without the parameter the slider still appears, but is bound to nothing.
    if (state.getParameter (ids::pdc) != nullptr)
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, ids::pdc, slider);

    addAndMakeVisible (slider);
    slider.setLookAndFeel (&laf);
}

void DelayCompensation::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xd9000000));
    g.setColour (vlm::Colours::white);
    g.setFont (10.0f);
    g.drawText ("Delay compensation", 5, 5, 100, 10, juce::Justification::centredLeft, true);
}

void DelayCompensation::resized()
{
    closeButton.setBounds (getWidth() - 15, 5, 10, 10);
    // Ends 20 pixels before the right edge, clear of the close button.
    slider.setBounds (80, 22, getWidth() - 100, 16);
}
