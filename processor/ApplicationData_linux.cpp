#include "processor/ApplicationData.h"

juce::File getApplicationDataFolder()
{
    // JUCE's own look-up ignores this variable. A relative path in it is invalid and counts as unset.
    const auto* configured = std::getenv ("XDG_CONFIG_HOME");

    if (configured != nullptr && configured[0] == '/')
        return juce::File (juce::CharPointer_UTF8 (configured));

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config");
}
