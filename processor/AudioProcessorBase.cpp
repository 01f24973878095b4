/*
 * Scans the preset folder into two parallel lists, first at construction and again on request. The
 * files are sorted before the names are taken from them, so one index fits both lists.
 */
#include "processor/AudioProcessorBase.h"

#include "processor/TorvexSettings.h"

namespace vlm::Legacy
{
namespace
{
bool listsBefore (const juce::File& first, const juce::File& second)
{
    // Names that differ only in case are ordered by their paths, so the result does not depend on
    // the order of the folder's listing.
    const auto order = first.getFileName().compareIgnoreCase (second.getFileName());
    return order != 0 ? order < 0 : first < second;
}
} // namespace

AudioProcessorBase::AudioProcessorBase (const BusesProperties& buses) : juce::AudioProcessor (buses)
{
    rescanUserPresets();
}

juce::File AudioProcessorBase::getUserPresetsFolder()
{
    const auto folder = TorvexSettings::getSettingsFolder().getChildFile ("User presets");

    if (! folder.exists())
        folder.createDirectory();

    return folder;
}

void AudioProcessorBase::rescanUserPresets()
{
    userPresetFiles.clear();
    userPresetNames.clear();

    // Subfolders are not searched, and the extension matches in either case.
    for (const auto& file : getUserPresetsFolder().findChildFiles (juce::File::findFiles, false))
        if (file.getFileName().endsWithIgnoreCase (".xml"))
            userPresetFiles.push_back (file);

    std::sort (userPresetFiles.begin(), userPresetFiles.end(), listsBefore);

    for (const auto& file : userPresetFiles)
        userPresetNames.push_back (file.getFileNameWithoutExtension());
}
} // namespace vlm::Legacy
