/*
 * Decides what the play head reads and how loud it is. For each span the engine first asks
 * samplesUntilJump() and envelopeGain() how far it may go, renders, calls advance(), and then
 * passBoundary() if the span crossed a slice boundary. A run lasts a number of slices, and inside
 * it a segment plays over and over; without a repeat the segment is as long as the run. Both are
 * counted down in samples, and the two counters shape the fade-outs.
 */
#include "processor/GlitchRun.h"

namespace
{
struct Division
{
    TorvexParameters::Probability probability;
    double slices;
};

// Drawn from the top, and the first hit wins, so the order decides both the odds and the sequence
// of draws.
constexpr std::array divisions {
    Division { &TorvexParameters::repeat_3quarters, 12.0 }, Division { &TorvexParameters::repeat_halfBar, 8.0 },
    Division { &TorvexParameters::repeat_1beat, 4.0 },      Division { &TorvexParameters::repeat_three16ths, 3.0 },
    Division { &TorvexParameters::repeat_8th, 2.0 },        Division { &TorvexParameters::repeat_16th, 1.0 },
    Division { &TorvexParameters::repeat_32nd, 0.5 },       Division { &TorvexParameters::repeat_64th, 0.25 },
    Division { &TorvexParameters::repeat_128th, 0.125 },
};

// Fades count samples, not time: 1000 of them last about 21 ms at 48 kHz.
constexpr int declickFadeOut = 100;
constexpr int shortFadeOut = 500;
constexpr int longFadeOut = 1000;
constexpr int fadeOutsPerFadeIn = 5;
constexpr int unlimited = std::numeric_limits<int>::max();

/** Falls to silence with the samples that are left, and stays there. */
EnvelopePiece fadeOutPiece (int fadeOut, int samplesLeft, int longest)
{
    if (samplesLeft <= 0)
        return { 0.0f, 0, 0, longest };

    return { 1.0f / float (fadeOut), samplesLeft, -1, std::min (samplesLeft, longest) };
}
} // namespace

GlitchRun::GlitchRun (const TorvexParameters& parametersToRead, const TorvexSettings& settingsToRead)
    : parameters (parametersToRead), settings (settingsToRead)
{
}

void GlitchRun::keepWithin (int ringSize) noexcept
{
    readPosition %= ringSize;
    repeatStartPosition %= ringSize;
}

void GlitchRun::restart() noexcept
{
    // passBoundary() counts down before it tests, so 0 becomes -1 and the next boundary draws a
    // new run.
    slicesLeft = 0;

    if (parameters.deterministic->get())
        randomGenerator.setSeed (parameters.random_seed->get());
}

int GlitchRun::samplesUntilJump (const Bar& bar, int ringSize) const noexcept
{
    const auto end = std::min (int (std::ceil (bar.length)), ringSize);

    // A faster tempo can leave the head beyond the bar. It then comes back by one bar with every sample.
    if (readPosition >= end)
        return 1;

    // Going backwards, index 0 is still read before the wrap: from index 3 that makes four
    // samples.
    const auto untilWrap = playForward ? end - readPosition : readPosition + 1;
    return repeatSamplesLeft > 0 ? std::min (untilWrap, repeatSamplesLeft) : untilWrap;
}

EnvelopePiece GlitchRun::envelopeGain() const noexcept
{
    const auto fadeOut = ! parameters.enable_envelope->get() ? declickFadeOut
                       : parameters.envelope_length->get()   ? longFadeOut
                                                             : shortFadeOut;
    const auto fadeIn = fadeOut / fadeOutsPerFadeIn;

    // A segment shorter than the fade-out is inside it from the start: 50 samples with a fade-out
    // of 100 begin at gain 0.5 and get no fade-in.
    if (repeatSamplesLeft < fadeOut)
        return fadeOutPiece (fadeOut, repeatSamplesLeft, unlimited);

    const auto untilSegmentFades = repeatSamplesLeft - fadeOut + 1;

    if (glitchSamplesLeft < fadeOut)
        return fadeOutPiece (fadeOut, glitchSamplesLeft, untilSegmentFades);

    const auto untilEitherFades = std::min (untilSegmentFades, glitchSamplesLeft - fadeOut + 1);

    if (repeatElapsed < fadeIn)
        return { 1.0f / float (fadeIn), repeatElapsed, 1, std::min (fadeIn - repeatElapsed, untilEitherFades) };

    return { 1.0f, 1, 0, untilEitherFades };
}

void GlitchRun::advance (const Bar& bar, int numSamples) noexcept
{
    readPosition = bar.wrapIndex (readPosition + getDirection() * numSamples);

    // A host can sit between two boundaries for days, so each counter stops where its value stops mattering.
    repeatElapsed = std::min (repeatElapsed + numSamples, longFadeOut);
    // Below zero means run out. Only a counter that lands on exactly 0 starts the segment again,
    // which is why a span must not go past samplesUntilJump().
    repeatSamplesLeft = std::max (repeatSamplesLeft - numSamples, -1);
    glitchSamplesLeft = std::max (glitchSamplesLeft - numSamples, -1);

    if (repeatSamplesLeft == 0)
    {
        readPosition = repeatStartPosition;
        repeatSamplesLeft = repeatLength;
        currentSlice = repeatStartSlice;
        repeatElapsed = 0;
    }
}

void GlitchRun::passBoundary (const Bar& bar, int writePosition) noexcept
{
    // A run of 4 slices counts 3, 2 and 1 at the boundaries inside it, and 0 at the one that ends
    // it.
    if (--slicesLeft <= 0)
        startNewGlitch (bar, writePosition);
    else if (playForward)
        currentSlice = currentSlice + 1 < bar.slices ? currentSlice + 1 : 0;
    else
        currentSlice = currentSlice > 0 ? currentSlice - 1 : bar.slices - 1;
}

// Saved projects replay from their seed, so the order of the draws from here on must never change.
void GlitchRun::startNewGlitch (const Bar& bar, int writePosition) noexcept
{
    playForward = ! chance (parameters.reverse_chance);

    const auto shortest = parameters.min_glitch_length->get();
    const auto longest = parameters.max_glitch_length->get();
    // With 2 and 5 as limits, nextInt (4) adds 0 to 3. A minimum at or above the maximum yields
    // the maximum and spends no draw.
    glitchSlices = shortest < longest ? shortest + randomGenerator.nextInt (longest - shortest + 1) : longest;
    slicesLeft = glitchSlices;

    if (chance (parameters.random_chance))
    {
        placeAtRandom (bar, writePosition);
    }
    else
    {
        readPosition = writePosition;
        currentSlice = int (std::round (readPosition / bar.sliceLength));
    }

    glitchStartSlice = playForward ? currentSlice : bar.wrapSlice (currentSlice - glitchSlices);
    glitchSamplesLeft = int (glitchSlices * bar.sliceLength);

    // The draw stands first, so it is spent even while force_repeat is on and the later draws stay
    // in step.
    const auto repeats = chance (parameters.repeat_chance) || parameters.force_repeat->get();
    const auto segment = repeats ? chooseRepeatLength (bar) : std::nullopt;

    repeatActive = segment.has_value();
    repeatLength = repeatSamplesLeft = segment.value_or (glitchSamplesLeft);
    repeatStartSlice = currentSlice;
    repeatStartPosition = readPosition;
    repeatElapsed = 0;
}

void GlitchRun::placeAtRandom (const Bar& bar, int writePosition) noexcept
{
    currentSlice = randomGenerator.nextInt (bar.slices);
    // One index early, as the engine records a sample at the index of the one before it. Slice 0
    // gives -1, which has to wrap.
    readPosition = bar.wrapIndex (int (currentSlice * bar.sliceLength - 1.0));

    if (! settings.reverse_guard)
        return;

    // A rough test for whether the two heads will meet. Stored projects depend on exactly this one.
    const auto span = (glitchSlices + 1) * bar.sliceLength;
    auto ahead = writePosition + span;
    auto behind = readPosition - span;

    if (ahead >= bar.length)
        ahead -= bar.length;

    if (behind < 0.0)
        behind += bar.length;

    // Take 16 slices of 100 samples, the write head at 800, the read head at 599 (slice 6) and a
    // run of 3 slices. The span is 400 and behind is 199, so 800 >= 199 moves the run back to
    // slice 3, index 300. No draw is spent on this.
    if (writePosition >= behind || ahead >= readPosition)
    {
        currentSlice = bar.wrapSlice (currentSlice - glitchSlices);
        readPosition = int (currentSlice * bar.sliceLength);
    }
}

std::optional<int> GlitchRun::chooseRepeatLength (const Bar& bar) noexcept
{
    for (const auto& division : divisions)
        if (chance (parameters.*division.probability))
            return int (division.slices * bar.sliceLength);

    // Reached only when all nine divisions have missed. This length is in samples and does not
    // follow the tempo.
    if (chance (parameters.repeat_user))
        return parameters.user_length->get();

    return std::nullopt;
}

bool GlitchRun::chance (const juce::AudioParameterFloat* percent) noexcept
{
    // nextFloat() stays below 1, so 100 % always hits and 0 % never does, yet either spends a
    // draw.
    return percent->get() > 100.0f * randomGenerator.nextFloat();
}

void GlitchRun::publish (EngineStatus& status) const noexcept
{
    constexpr auto relaxed = std::memory_order_relaxed;
    status.readPosition.store (readPosition, relaxed);
    status.currentSlice.store (currentSlice, relaxed);
    status.glitchStartSlice.store (glitchStartSlice, relaxed);
    status.glitchSlices.store (glitchSlices, relaxed);
    status.playForward.store (playForward, relaxed);
    status.repeatActive.store (repeatActive, relaxed);
    status.repeatLength.store (repeatLength, relaxed);
}
