/*
 * Audio of either precision goes through one template to the engine, once the output channels that
 * have no input are silenced. State and presets both travel as the XML of the parameter tree, and
 * only the state also carries the settings. Construction fills the parameter pointers and the MIDI
 * setting first, then reads the default scale and scans the user presets.
 */
#include "processor/TorvexAudioProcessor.h"

#include "processor/ParameterXml.h"
#include "processor/UntrustedXml.h"

TorvexAudioProcessor::TorvexAudioProcessor()
    : AudioProcessorBase (createBusesProperties()), parameters (*this, nullptr, "torvex", createParameterLayout())
{
    readDefaultScale();
    rescanUserPresets();
}

juce::AudioProcessor::BusesProperties TorvexAudioProcessor::createBusesProperties()
{
    const auto stereo = juce::AudioChannelSet::stereo();
    return BusesProperties().withInput ("Input", stereo, true).withOutput ("Output", stereo, true);
}

juce::AudioProcessorValueTreeState::ParameterLayout TorvexAudioProcessor::createParameterLayout()
{
    // This runs while the member parameters is being built. The settings base is complete by then,
    // so its own initialiser cannot overwrite the value.
    use_midi = isMidiOnByDefault();
    return createParameters();
}

bool TorvexAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // Only the output is checked. A mono input passes, and processGlitchBlock then clears the
    // second channel.
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

template <typename Sample>
void TorvexAudioProcessor::processGlitchBlock (juce::AudioBuffer<Sample>& audio, const juce::MidiBuffer& midi) noexcept
{
    // A buffer with fewer channels than the layout must not be indexed past its end.
    const auto numOutputs = std::min (getTotalNumOutputChannels(), audio.getNumChannels());

    for (auto channel = getTotalNumInputChannels(); channel < numOutputs; ++channel)
        audio.clear (channel, 0, audio.getNumSamples());

    engine.processGlitchBlock (audio, midi, getPlayHead());
}

void TorvexAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    processGlitchBlock (audio, midi);
}

void TorvexAudioProcessor::processBlock (juce::AudioBuffer<double>& audio, juce::MidiBuffer& midi)
{
    processGlitchBlock (audio, midi);
}

void TorvexAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto xml = parameterXml::capture (parameters);
    // The settings become attributes of the same root that holds the parameters, so one blob
    // carries both.
    writeSettingsTo (*xml);
    copyXmlToBinary (*xml, destData);
}

bool TorvexAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    const auto xml = unwrapUntrustedXml (data, sizeInBytes);

    if (xml == nullptr)
        return false;

    // The settings are taken from a root of any name, the parameters only from our own.
    readSettingsFrom (*xml);
    // A root of another name changes no parameter here, yet the restore still counts as done.
    parameterXml::apply (*xml, parameters);
    return true;
}

bool TorvexAudioProcessor::loadPresetXml (const juce::String& xmlText)
{
    const auto xml = parseUntrustedXml (xmlText.toRawUTF8());
    return xml != nullptr && parameterXml::apply (*xml, parameters);
}

bool TorvexAudioProcessor::writePresetFile (const juce::File& file)
{
    return parameterXml::writePreset (*parameterXml::capture (parameters), file);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TorvexAudioProcessor();
}
