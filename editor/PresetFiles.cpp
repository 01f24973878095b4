#include "editor/PresetFiles.h"

#include "editor/PresetNames.h"

juce::File proposePresetFile (const juce::File& folder, const juce::String& presetName)
{
    // JUCE, and its file browser too, takes a leading "~" for a home folder.
    const auto name = presetName.trimCharactersAtStart ("~");

    // Nothing at all, "." and ".." would each name a folder.
    return folder.getChildFile (name.containsOnly (".") ? randomPresetName() : name);
}

juce::String readPresetFile (const juce::File& file)
{
    // JUCE makes two invalid characters of each surrogate pair in a UTF-16 file. The way back and forth joins them.
    return juce::String (file.loadFileAsString().toUTF16());
}

juce::File withPresetExtension (const juce::File& file)
{
    // File::withFileExtension would turn "Big.Drop" into "Big.xml".
    return file.getFileName().endsWithIgnoreCase (".xml") ? file : juce::File (file.getFullPathName() + ".xml");
}
