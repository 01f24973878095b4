/*
 * Keeps the settings in two places: as attributes of the saved state's root, and as per-user
 * default files in the settings folder. The files supply starting values, and a restored state
 * then replaces them. A scale from either source goes through the same range check before it is
 * stored.
 */
#include "processor/TorvexSettings.h"

#include "compat/UntrustedNumber.h"
#include "processor/ApplicationData.h"

namespace
{
constexpr auto guiSizeAttribute = "gui_size";
constexpr auto showWaveformAttribute = "show_waveform";
constexpr auto useMidiAttribute = "use_midi";
constexpr auto reverseGuardAttribute = "reverse_guard";

/** A scale that would give no window, or one larger than any screen, becomes 1. */
float usableScale (const juce::String& text)
{
    const auto scale = compat::readUntrustedNumber (text);
    // NaN fails both comparisons, so it becomes 1 as well.
    return scale >= 0.1 && scale <= 4.0 ? float (scale) : 1.0f;
}
} // namespace

juce::File TorvexSettings::getSettingsFolder()
{
    return getApplicationDataFolder().getChildFile ("velmora").getChildFile ("torvex");
}

juce::File TorvexSettings::getUiDefaultFile()
{
    return getSettingsFolder().getChildFile (".uidefault");
}

juce::File TorvexSettings::getMidiDefaultFile()
{
    return getSettingsFolder().getChildFile (".mididefault");
}

bool TorvexSettings::isMidiOnByDefault()
{
    const auto file = getMidiDefaultFile();
    // Text without a leading number counts as 0, so an empty file turns MIDI off, while a missing
    // one leaves it on.
    return ! file.existsAsFile() || std::strtol (file.loadFileAsString().toRawUTF8(), nullptr, 10) != 0;
}

void TorvexSettings::readDefaultScale()
{
    // Without the file the scale keeps its initial 0.666; a file with an unusable number gives 1.
    if (const auto file = getUiDefaultFile(); file.existsAsFile())
        gui_size = usableScale (file.loadFileAsString());
}

void TorvexSettings::writeSettingsTo (juce::XmlElement& state) const
{
    state.setAttribute (guiSizeAttribute, double (gui_size));
    state.setAttribute (showWaveformAttribute, int (show_waveform));
    state.setAttribute (useMidiAttribute, int (use_midi));
    state.setAttribute (reverseGuardAttribute, int (reverse_guard));
}

void TorvexSettings::readSettingsFrom (const juce::XmlElement& state)
{
    gui_size = usableScale (state.getStringAttribute (guiSizeAttribute));
    // A state without this attribute shows the waveform, whatever was set before. The two below
    // keep their current value instead.
    show_waveform = state.getBoolAttribute (showWaveformAttribute, true);
    use_midi = state.getBoolAttribute (useMidiAttribute, use_midi);
    reverse_guard = state.getBoolAttribute (reverseGuardAttribute, reverse_guard);
}
