#pragma once

#include "tests/processor/ProcessorFixture.h"

struct Song : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeInSamples (position);
        info.setIsPlaying (isPlaying);
        return info;
    }

    double bpm = 120.0;
    juce::int64 position = 0;
    bool isPlaying = true;
};

/** A prepared processor at 48 kHz and 120 BPM, where a bar is 96000 samples and a slice 6000. Its
    runs are three slices long and leave nothing to chance.
*/
class EngineFixture : public ProcessorFixture
{
protected:
    using Signal = std::function<double (juce::int64 position)>;

    EngineFixture()
    {
        set ({ { "reverse_chance", 0 }, { "random_chance", 0 }, { "repeat_chance", 0 }, { "min_glitch_length", 3 } });
        processor.setPlayHead (&song);
        processor.prepareToPlay (48000.0, 512);
        play (0); // gets the mix's first ramp out of the way
    }

    /** With this input, an output sample at full gain tells at which position it was recorded. */
    static double ownPosition (juce::int64 position) { return double (position); }
    static double one (juce::int64) { return 1.0; }

    /** Plays one block and returns its left channel. The right one gets the input inverted, and must mirror it. */
    std::vector<double> play (int numSamples, const Signal& input = one, juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<double> audio (2, numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            audio.setSample (0, i, input (song.position + i));
            audio.setSample (1, i, -input (song.position + i));
        }

        processor.processBlock (audio, midi);
        song.position += song.isPlaying ? numSamples : 0;

        const auto* left = audio.getReadPointer (0);
        EXPECT_TRUE (
            std::equal (left, left + numSamples, audio.getReadPointer (1), [] (auto l, auto r) { return l == -r; }));
        return { left, left + numSamples };
    }

    /** Stops the song and sets it to play from the given position with the next block. */
    void rewind (juce::int64 position = 0)
    {
        song.isPlaying = false;
        play (0);
        song.isPlaying = true;
        song.position = position;
    }

    bool ringIsSilent() const
    {
        return processor.captureBuffer.getMagnitude (0, processor.captureBuffer.getNumSamples()) == 0.0;
    }

    Song song;
};
