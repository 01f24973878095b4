/*
 * Draws a dice icon and turns each left click into one complete host gesture that sets the seed
 * parameter, which has to exist in the state.
 */
#include "editor/DiceButton.h"

#include "processor/ParameterIds.h"
#include "vlm/Colours.h"

#include "TorvexResources.h"

DiceButton::DiceButton (juce::AudioProcessorValueTreeState& state)
    : seedParameter (*state.getParameter (ids::randomSeed)),
      icon (juce::Drawable::createFromImageData (resources::dice_svg.data(), resources::dice_svg.size()))
{
    // The icon's opacity depends on the mouse being over it.
    setRepaintsOnMouseActivity (true);
    icon->replaceColour (vlm::Colours::black, vlm::Colours::white);
}

void DiceButton::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    seedParameter.beginChangeGesture();
    // nextFloat gives 0 up to but not including 1, which fits the normalised range expected here.
    seedParameter.setValueNotifyingHost (juce::Random().nextFloat());
    seedParameter.endChangeGesture();
}

void DiceButton::paint (juce::Graphics& g)
{
    icon->drawWithin (g, getLocalBounds().toFloat(), juce::RectanglePlacement::centred, isMouseOver() ? 0.85f : 0.7f);
}
