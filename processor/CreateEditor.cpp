// The one place where the processor knows of the editor.

#include "editor/TorvexEditor.h"

bool TorvexAudioProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* TorvexAudioProcessor::createEditor()
{
    return new TorvexEditor (*this, parameters);
}
