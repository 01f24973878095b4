#pragma once

#include <juce_core/juce_core.h>

/** The file that the save dialog starts with: directly inside the folder, and without an added extension. It has
    the given name, or a made-up one when there is no usable name.
*/
juce::File proposePresetFile (const juce::File& folder, const juce::String& presetName);

/** Empty when the file cannot be read. */
juce::String readPresetFile (const juce::File& file);

/** The file with ".xml" after its whole name, unless it ends so already. No other file is listed as a preset. */
juce::File withPresetExtension (const juce::File& file);
