#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The parameter tree as XML: the body of both the saved state and a preset. [main thread] */
namespace parameterXml
{
/** The tree with the values that the parameters have right now. */
std::unique_ptr<juce::XmlElement> capture (juce::AudioProcessorValueTreeState& parameters);

/** Replaces the tree. Parameters that the XML does not name keep their values, and one named without
    a finite value takes its default. Anything else in the XML stays in the tree, unless there is very
    much of it. False, with nothing changed, when the root has another name.
*/
bool apply (const juce::XmlElement& xml, juce::AudioProcessorValueTreeState& parameters);

/** Writes a preset file. False, with the file left as it was, when that fails. */
bool writePreset (const juce::XmlElement& xml, const juce::File& file);
} // namespace parameterXml
