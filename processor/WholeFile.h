#pragma once

#include <juce_core/juce_core.h>

/** Replaces a file with the text, in UTF-8. False, with the file left as it was, when that fails. [main thread] */
bool writeWholeFile (const juce::File& file, const juce::String& text);
