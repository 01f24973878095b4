#pragma once

#include <juce_core/juce_core.h>

/*  States and presets come from other people's files. JUCE's parser recurses once for every open tag
    and every entity, and reads past the end of a cut-off character reference, so it is only ever given
    a root element that has been checked here first. The check is worth something only for text that
    both read alike, so it accepts less than XML allows.
*/

/** In bytes of the root element; a real state has about 1300. JUCE's work grows with the square of the length. */
inline constexpr size_t longestUntrustedXml = 128 * 1024;

/** The document's root element, or null when the text is refused. */
std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8);

/** The same for XML inside the wrapping of juce::AudioProcessor::copyXmlToBinary. */
std::unique_ptr<juce::XmlElement> unwrapUntrustedXml (const void* data, int sizeInBytes);
