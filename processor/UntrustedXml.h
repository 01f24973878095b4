#pragma once

#include <juce_core/juce_core.h>

/*  States and presets come from other people's files. JUCE's parser recurses once for every open tag
    and every entity, and reads past the end of a cut-off character reference, so it is only ever given
    a root element that has been checked here first.
*/

/** The document's root element, or null when the text is malformed or nested absurdly deep. */
std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8);

/** The same for XML inside the wrapping of juce::AudioProcessor::copyXmlToBinary. */
std::unique_ptr<juce::XmlElement> unwrapUntrustedXml (const void* data, int sizeInBytes);
