#pragma once

#include "processor/GlitchRun.h"
#include "processor/MidiControl.h"
#include "processor/MixRamp.h"

/** Follows the transport, records the input into the capture ring and blends in what the run plays.

    A block is worked through in spans: stretches in which no note arrives, no slice begins, both heads
    move one index at a time and the envelope is a straight line. Inside a span there is nothing to
    decide, and the result is the same wherever the spans, or the host's blocks, happen to end.
*/
class GlitchEngine
{
public:
    GlitchEngine (const TorvexParameters& parameters, const TorvexSettings& settings, EngineStatus& status);

    /** Sizes and clears the ring, and stops the engine. [main thread, while no block is being processed] */
    void prepare (double newSampleRate);

    /** Works in place on the first two channels. Leaves them alone until prepared. [audio thread] */
    template <typename Sample>
    void processGlitchBlock (juce::AudioBuffer<Sample>& audio,
                             const juce::MidiBuffer& midi,
                             const juce::AudioPlayHead* playHead) noexcept;

private:
    template <typename Sample>
    using Stereo = std::array<Sample*, 2>;

    struct PositionInfo
    {
        double bpm = Bar::fallbackTempo;
        juce::int64 timeInSamples = 0;
        bool isPlaying = false;
    };

    void readTransport (const juce::AudioPlayHead* playHead) noexcept;
    void followTransport() noexcept;
    void alignHeads() noexcept;
    void clearRing() noexcept;
    bool stepEngageFade (bool engaged) noexcept;
    void publish() noexcept;

    /** Processes one span of at most so many samples, and returns how many it was. */
    template <typename Sample>
    int processSpan (Stereo<Sample> audio, juce::int64 position, int longest) noexcept;

    template <typename Sample>
    void renderEngaged (Stereo<Sample> audio, int numSamples, const EnvelopePiece& envelope) noexcept;

    template <typename Sample>
    void renderDry (Stereo<Sample> audio, int numSamples) noexcept;

    template <typename Sample, typename Output>
    void captureAndRender (Stereo<Sample> audio, int numSamples, Output output) noexcept;

    const TorvexParameters& parameters;
    const TorvexSettings& settings;
    EngineStatus& status;

    MidiControl midiControl;
    GlitchRun run;
    MixRamp mix;
    Bar bar;

    Stereo<double> ring {};
    int ringSize = 0;
    int ringUsed = 0; // everything from this index on is still zero
    int writePosition = 0;

    double sampleRate = 0.0;
    PositionInfo positionInfo;
    juce::int64 blockStartSample = 0;
    juce::int64 lastBlockStartSample = 0;
    bool running = false;
    float engageGain = 0.0f;
};
