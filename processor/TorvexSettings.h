#pragma once

#include <juce_core/juce_core.h>

/** The four settings that are saved with a project but are no parameters, and the per-user files
    that hold the defaults of two of them. Written on the main thread only.
*/
struct TorvexSettings
{
    float gui_size = 0.666f; // [main thread]
    std::atomic<bool> show_waveform { true };
    std::atomic<bool> reverse_guard { false }; // [read by the audio thread]
    std::atomic<bool> use_midi { true };       // [read by the audio thread]

    /** Not created here: it comes into being with the user presets folder inside it. */
    static juce::File getSettingsFolder();
    static juce::File getUiDefaultFile();
    static juce::File getMidiDefaultFile();

    /** Reads the MIDI default's file afresh; on when there is no such file. */
    static bool isMidiOnByDefault();

protected:
    void readDefaultScale();
    void writeSettingsTo (juce::XmlElement& state) const;
    void readSettingsFrom (const juce::XmlElement& state);
};
