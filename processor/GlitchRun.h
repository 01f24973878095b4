#pragma once

#include "processor/Bar.h"
#include "processor/EngineStatus.h"
#include "processor/TorvexParameters.h"
#include "processor/TorvexSettings.h"

/** A straight piece of the envelope: sample i of it has the gain slope * (counter + i * direction). */
struct EnvelopePiece
{
    float slope;
    int counter;
    int direction;
    int numSamples;
};

/** The play head: the run of slices that is being played, and the draws that choose the next one.
    [audio thread]
*/
class GlitchRun
{
public:
    GlitchRun (const TorvexParameters& parameters, const TorvexSettings& settings);

    /** Forgets places that a ring of this size, at a new sample rate, no longer has. */
    void keepWithin (int ringSize) noexcept;

    /** Makes the next slice boundary start a run; in deterministic mode, the seed's first. */
    void restart() noexcept;

    void moveTo (int index) noexcept { readPosition = index; }
    int getReadPosition() const noexcept { return readPosition; }
    int getDirection() const noexcept { return playForward ? 1 : -1; }

    /** How many samples can be read in a straight line, before the head wraps or a repeat starts over. */
    int samplesUntilJump (const Bar& bar, int ringSize) const noexcept;

    /** The envelope from the next sample on. */
    EnvelopePiece envelopeGain() const noexcept;

    /** Moves on by at most samplesUntilJump() samples. */
    void advance (const Bar& bar, int numSamples) noexcept;

    /** Steps the run on by a slice, or starts a new one when it has used its slices up. */
    void passBoundary (const Bar& bar, int writePosition) noexcept;

    void publish (EngineStatus& status) const noexcept;

private:
    void startNewGlitch (const Bar& bar, int writePosition) noexcept;
    void placeAtRandom (const Bar& bar, int writePosition) noexcept;
    std::optional<int> chooseRepeatLength (const Bar& bar) noexcept;
    bool chance (const juce::AudioParameterFloat* percent) noexcept;

    const TorvexParameters& parameters;
    const TorvexSettings& settings;
    juce::Random randomGenerator; // seeds itself randomly

    bool playForward = true;
    bool repeatActive = false;
    int readPosition = 0;
    int currentSlice = 0;
    int glitchStartSlice = 0;
    int glitchSlices = 0;
    int slicesLeft = 0;
    int glitchSamplesLeft = 0;
    int repeatLength = 0;
    int repeatElapsed = 0;
    int repeatSamplesLeft = 0;
    int repeatStartPosition = 0;
    int repeatStartSlice = 0;
};
