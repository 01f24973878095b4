#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm::Legacy
{
/** A processor that keeps the list of the user's presets. [main thread] */
class AudioProcessorBase : public juce::AudioProcessor
{
public:
    explicit AudioProcessorBase (const BusesProperties& buses);

    /** Creates the folder when it is missing. */
    static juce::File getUserPresetsFolder();

    void rescanUserPresets();

    juce::String initPresetName { "Init" };
    juce::String defaultPresetName { "Default" };

    /** As of the last scan, sorted without regard to case. */
    std::vector<juce::String> userPresetNames;

    /** The file behind each of those names: a name alone does not lead back to its file. */
    std::vector<juce::File> userPresetFiles;
};
} // namespace vlm::Legacy
