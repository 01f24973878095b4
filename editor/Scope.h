#pragma once

#include "processor/TorvexAudioProcessor.h"

/** The strip that shows one bar of the capture buffer, with the slices, the current run and the two heads.

    Message thread only. It reads the engine's status and samples without a lock, so a picture may mix two blocks.
*/
class Scope final : public juce::Component, public juce::Timer
{
public:
    explicit Scope (TorvexAudioProcessor& processorToShow);

    void paint (juce::Graphics&) override;
    void timerCallback() override;

private:
    void paintRun (juce::Graphics&, float sliceWidth, double samplesPerBar) const;
    void paintWaveform (juce::Graphics&, double samplesPerBar) const;

    /** Fills the full height. What passes the right edge is drawn once more from the left one. */
    void fillWrapped (juce::Graphics&, float left, float width) const;
    void drawVerticalLine (juce::Graphics&, float x, float top, float bottom) const;

    /** The largest magnitude among those of the samples that the capture buffer has. */
    float readPeak (int channel, double firstSample, double numSamples) const;

    const TorvexAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Scope)
};
