#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm
{
/** Makes the host parameters that steer a low-frequency oscillator.

    The texts of the speed and of the slew rate read this object, so it must outlive those two parameters.
*/
class LFO
{
public:
    LFO() = default;

    /** In hertz, and shown as a note length while syncParameter is on. Also sets speedParameter. */
    std::unique_ptr<juce::AudioParameterFloat> createSpeedParameter (float defaultSpeed);

    /** From -1 to 1, and shown in percent. */
    std::unique_ptr<juce::AudioParameterFloat> createDepthParameter() const;

    /** In samples, and shown as a time. */
    std::unique_ptr<juce::AudioParameterInt> createSlewRateParameter() const;

    static constexpr std::array noteLengthNames { "64 bars", "32 bars", "24 bars", "16 bars", "12 bars",  "8 bars",
                                                  "6 bars",  "4 bars",  "3 bars",  "2 bars",  "1.5 bars", "1 bar",
                                                  "3/4",     "1/2",     "3/8",     "1/4",     "1/8",      "1/12",
                                                  "1/16",    "1/32",    "1/64" };

    juce::AudioParameterFloat* speedParameter = nullptr;
    juce::AudioParameterBool* syncParameter = nullptr;       ///< Without one, the speed is never synced.
    juce::AudioParameterChoice* noteTypeParameter = nullptr; ///< Plain, triplet or dotted; plain without one.
    double sampleRate = 44100.0;

private:
    juce::String getSpeedText (float speed) const;
    juce::String getNoteLengthText (float speed) const;
    juce::String getSlewRateText (int samples) const;

    JUCE_DECLARE_NON_COPYABLE (LFO)
};
} // namespace vlm
