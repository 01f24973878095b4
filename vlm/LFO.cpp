/*
 * Builds the parameters for an oscillator's speed, depth and slew rate, each with a function that
 * turns its value into text for the host. The speed and slew texts are worked out when asked for,
 * from the current sync and note type parameters and from sampleRate. Ownership of each parameter
 * passes to the caller; this object keeps only a plain pointer to the speed.
 */
#include "vlm/LFO.h"

namespace vlm
{
std::unique_ptr<juce::AudioParameterFloat> LFO::createSpeedParameter (float defaultSpeed)
{
    juce::NormalisableRange<float> hertz (0.01f, 40.0f);
    // Puts 1 Hz at the middle of the control, although the range reaches 40.
    hertz.setSkewForCentre (1.0f);

    const auto toText = [this] (float speed, int) { return getSpeedText (speed); };
    auto parameter = std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID ("lfo_speed", 1), "LFO Speed", hertz, defaultSpeed,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText));
    // getNoteLengthText() converts through this pointer, so it must be set before a synced speed
    // is shown.
    speedParameter = parameter.get();
    return parameter;
}

std::unique_ptr<juce::AudioParameterFloat> LFO::createDepthParameter() const
{
    const auto toText = [] (float depth, int)
    { return (depth >= 0.0f ? "+" : "-") + juce::String (std::abs (depth) * 100.0f, 1) + "%"; };
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID ("lfo_depth", 1), "LFO Depth", juce::NormalisableRange (-1.0f, 1.0f), 0.0f,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText));
}

std::unique_ptr<juce::AudioParameterInt> LFO::createSlewRateParameter() const
{
    constexpr int maximumSamples = 96000;

    const auto toText = [this] (int samples, int) { return getSlewRateText (samples); };
    return std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID ("lfo_slew_rate", 1), "LFO Slew Rate", 0, maximumSamples, 0,
        juce::AudioParameterIntAttributes().withStringFromValueFunction (toText));
}

juce::String LFO::getSpeedText (float speed) const
{
    if (syncParameter != nullptr && syncParameter->get())
        return getNoteLengthText (speed);

    // Slower speeds get more decimals: 0.05 reads "0.050Hz", 0.5 reads "0.50Hz" and 12 reads
    // "12.0Hz".
    const auto decimals = speed < 0.1f ? 3 : speed < 1.0f ? 2 : 1;
    return juce::String (speed, decimals) + "Hz";
}

juce::String LFO::getNoteLengthText (float speed) const
{
    constexpr int triplet = 1;
    constexpr int dotted = 2;
    constexpr auto count = noteLengthNames.size();

    // The normalised range is cut into 21 equal parts. The middle gives 10.5, hence index 10, "1.5
    // bars"; the very top gives 21, which is past the end and is held at 20, "1/64".
    const auto index = std::min ((size_t) (speedParameter->convertTo0to1 (speed) * (float) count), count - 1);
    const auto noteType = noteTypeParameter != nullptr ? noteTypeParameter->getIndex() : 0;
    return juce::String (noteLengthNames[index]) + (noteType == triplet ? "T" : noteType == dotted ? "D" : "");
}

juce::String LFO::getSlewRateText (int samples) const
{
    const auto seconds = samples / sampleRate;

    if (seconds < 0.5)
        return juce::String (seconds * 1000.0, 1).dropLastCharacters (2) + "ms";

    return juce::String (seconds, 2) + "s";
}
} // namespace vlm
