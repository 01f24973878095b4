/*
 * Asks the shell for the user's application data folder and falls back to the current drive, such
 * as "C:", if that fails.
 */
#include "processor/ApplicationData.h"

#include <shlobj.h>

juce::File getApplicationDataFolder()
{
    wchar_t path[MAX_PATH] {};

    if (SHGetSpecialFolderPathW (nullptr, path, CSIDL_APPDATA, FALSE))
        return juce::File (juce::String (path));

    const auto rootOfCurrentDrive = juce::File::getCurrentWorkingDirectory().getFullPathName().substring (0, 2);
    return juce::File (rootOfCurrentDrive);
}
