#include "editor/PresetFiles.h"

#include "editor/PresetNames.h"

juce::File proposePresetFile (const juce::File& folder, const juce::String& presetName)
{
    // JUCE, and its file browser too, takes a leading "~" for a home folder.
    const auto name = presetName.trimCharactersAtStart ("~");

    // Nothing at all, "." and ".." would each name a folder.
    return folder.getChildFile (name.containsOnly (".") ? randomPresetName() : name);
}

juce::File withPresetExtension (const juce::File& file)
{
    // File::withFileExtension would turn "Big.Drop" into "Big.xml".
    return file.getFileName().endsWithIgnoreCase (".xml") ? file : juce::File (file.getFullPathName() + ".xml");
}
