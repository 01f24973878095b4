#include "processor/TorvexAudioProcessor.h"

bool TorvexAudioProcessor::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* TorvexAudioProcessor::createEditor()
{
    return nullptr;
}
