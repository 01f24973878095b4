#include "processor/GlitchEngine.h"

namespace
{
constexpr double ringSeconds = 60.0;
constexpr double lowestSampleRate = 10.0; // below this the fastest bar would hold no samples
constexpr float engageFadeStep = 0.010203f;
constexpr double guardFadeLength = 1000.0;

/** Up to here a double counts single samples; that is 185 years at 768 kHz. */
constexpr juce::int64 furthestPosition = juce::int64 (1) << 52;

/** Fades the recording at both ends of the bar, where a reversed run would click. */
double guardGain (int index, double barLength) noexcept
{
    if (index < guardFadeLength)
        return index / guardFadeLength;

    // A jump to a faster tempo leaves one index far beyond the bar's end, and that must not amplify.
    if (index >= barLength - guardFadeLength)
        return std::max ((barLength - index) / guardFadeLength, -1.0);

    return 1.0;
}
} // namespace

GlitchEngine::GlitchEngine (const TorvexParameters& parametersToRead,
                            const TorvexSettings& settingsToRead,
                            EngineStatus& statusToWrite)
    : parameters (parametersToRead),
      settings (settingsToRead),
      status (statusToWrite),
      midiControl (parameters, status.midiEngaged),
      run (parameters, settings)
{
}

void GlitchEngine::prepare (double newSampleRate)
{
    sampleRate = std::max (lowestSampleRate, newSampleRate);
    running = false;
    ringUsed = 0;
    ringSize = int (sampleRate * ringSeconds);

    // A new buffer is cleared by writing to it, so its pages are faulted in here and not on the audio thread.
    status.captureBuffer = {};
    status.captureBuffer = juce::AudioBuffer<double> (2, ringSize);
    status.captureBuffer.clear();

    writePosition %= ringSize;
    run.keepWithin (ringSize);
    publish();
}

template <typename Sample>
void GlitchEngine::processGlitchBlock (juce::AudioBuffer<Sample>& audio,
                                       const juce::MidiBuffer& midi,
                                       const juce::AudioPlayHead* playHead) noexcept
{
    if (status.captureBuffer.getNumSamples() == 0 || audio.getNumChannels() < 2)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = audio.getNumSamples();
    auto* const* channels = audio.getArrayOfWritePointers();
    ring = { status.captureBuffer.getWritePointer (0), status.captureBuffer.getWritePointer (1) };

    readTransport (playHead);
    bar = Bar (sampleRate, positionInfo.bpm, parameters.triplet_mode->get());
    followTransport();
    mix.startBlock (parameters.mix_amount->get(), numSamples);

    auto event = settings.use_midi ? midi.cbegin() : midi.cend();

    for (int t = 0; t < numSamples;)
    {
        for (; event != midi.cend() && (*event).samplePosition <= t; ++event)
            midiControl.handleMidiNote (*event);

        const auto end = event == midi.cend() ? numSamples : std::min ((*event).samplePosition, numSamples);
        t += processSpan<Sample> ({ channels[0] + t, channels[1] + t }, blockStartSample + t, end - t);
    }

    publish();
}

void GlitchEngine::readTransport (const juce::AudioPlayHead* playHead) noexcept
{
    // Without a position the last one stands; what a position leaves out takes its default.
    if (playHead != nullptr)
        if (const auto position = playHead->getPosition())
            positionInfo = { position->getBpm().orFallback (Bar::fallbackTempo),
                             position->getTimeInSamples().orFallback (0), position->getIsPlaying() };

    blockStartSample = std::clamp (positionInfo.timeInSamples, -furthestPosition, furthestPosition);
}

void GlitchEngine::followTransport() noexcept
{
    if (! positionInfo.isPlaying)
    {
        running = false;
        clearRing();
        return;
    }

    if (! running && blockStartSample >= 0)
    {
        // The ring is clear already: nothing is recorded while stopped.
        running = true;
        alignHeads();
        run.restart();
    }
    else if (running && blockStartSample < lastBlockStartSample)
    {
        alignHeads();
    }

    lastBlockStartSample = blockStartSample;
}

void GlitchEngine::alignHeads() noexcept
{
    writePosition = bar.indexAt (blockStartSample);
    run.moveTo (writePosition);
}

void GlitchEngine::clearRing() noexcept
{
    // Wiping all 60 seconds would take longer than a short block lasts.
    for (auto* channel : ring)
        std::fill_n (channel, ringUsed, 0.0);

    ringUsed = 0;
}

/** Takes the fade one sample further; false when it had arrived already. It overshoots for one sample. */
bool GlitchEngine::stepEngageFade (bool engaged) noexcept
{
    const auto before = engageGain;

    if (engaged)
        engageGain = engageGain < 1.0f ? engageGain + engageFadeStep : 1.0f;
    else
        engageGain = engageGain > 0.0f ? engageGain - engageFadeStep : 0.0f;

    return engageGain != before;
}

template <typename Sample>
int GlitchEngine::processSpan (Stereo<Sample> audio, juce::int64 position, int longest) noexcept
{
    const auto engaged = running && parameters.engage->get();
    const auto isFading = running && stepEngageFade (engaged);
    const auto envelope = run.envelopeGain();

    // A sample is recorded at the index of the sample before it, so the first index here is a leftover.
    const auto untilWriteJumps =
        bar.indexAt (position) == writePosition + 1 ? 1 + bar.stepsUntilIndexJumps (position) : 1;
    const auto toBoundary = blockStartSample >= 0 ? bar.distanceToBoundary (position) : longest;
    const auto numSamples = std::min ({ isFading ? 1 : longest, toBoundary + 1, untilWriteJumps,
                                        run.samplesUntilJump (bar, ringSize), envelope.numSamples });

    if (engaged && engageGain > 0.0f)
        renderEngaged (audio, numSamples, envelope);
    else
        renderDry (audio, numSamples);

    writePosition = bar.indexAt (position + numSamples - 1);
    run.advance (bar, numSamples);

    if (numSamples > toBoundary)
        run.passBoundary (bar, writePosition);

    return numSamples;
}

template <typename Sample>
void GlitchEngine::renderEngaged (Stereo<Sample> audio, int numSamples, const EnvelopePiece& envelope) noexcept
{
    // At the slowest tempo a fractional bar reaches one index past the ring. Nothing is ever recorded there.
    static constexpr double silence = 0.0;
    const auto index = run.getReadPosition();
    const auto* left = index < ringSize ? ring[0] + index : &silence;
    const auto* right = index < ringSize ? ring[1] + index : &silence;

    const std::ptrdiff_t direction = run.getDirection();
    const auto wetShare = [gain = double (engageGain)] (float amount) { return double (amount - 1.0f) / 100.0 * gain; };
    const auto isMixMoving = mix.isMoving();
    const auto steadyWet = wetShare (mix.getCurrent());

    captureAndRender (audio, numSamples,
                      [=, this] (int i, Sample inLeft, Sample inRight)
                      {
                          const auto wet = isMixMoving ? wetShare (mix.next()) : steadyWet;
                          const double gain = envelope.slope * float (envelope.counter + i * envelope.direction);
                          audio[0][i] = Sample (gain * left[i * direction] * wet + inLeft * (1.0 - wet));
                          audio[1][i] = Sample (gain * right[i * direction] * wet + inRight * (1.0 - wet));
                      });
}

template <typename Sample>
void GlitchEngine::renderDry (Stereo<Sample> audio, int numSamples) noexcept
{
    const auto pass = Sample (parameters.pass_thru->get() ? 1 : 0);

    captureAndRender (audio, numSamples,
                      [=, this] (int i, Sample inLeft, Sample inRight)
                      {
                          const auto k = (mix.next() - 1.0f) / 100.0f;
                          audio[0][i] = pass * inLeft * Sample (k) + Sample (1.0f - k) * inLeft;
                          audio[1][i] = pass * inRight * Sample (k) + Sample (1.0f - k) * inRight;
                      });
}

/** Recording and playing take turns frame by frame, since the two heads may be on top of each other. */
template <typename Sample, typename Output>
void GlitchEngine::captureAndRender (Stereo<Sample> audio, int numSamples, Output output) noexcept
{
    const auto isCapturing = running && ! parameters.preserve_buffer->get();
    const auto isGuarded = settings.reverse_guard.load();
    const auto [left, right] = ring;
    const auto start = writePosition;
    const auto barLength = bar.length;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto inLeft = audio[0][i];
        const auto inRight = audio[1][i];

        if (isCapturing)
        {
            const auto gain = isGuarded ? guardGain (start + i, barLength) : 1.0;
            left[start + i] = inLeft * gain;
            right[start + i] = inRight * gain;
        }

        output (i, inLeft, inRight);
    }

    if (isCapturing)
        ringUsed = std::max (ringUsed, start + numSamples);
}

void GlitchEngine::publish() noexcept
{
    constexpr auto relaxed = std::memory_order_relaxed;
    status.samplesPerBar.store (bar.length, relaxed);
    status.writePosition.store (writePosition, relaxed);
    status.isRunning.store (running, relaxed);
    status.isStopped.store (! running, relaxed);
    run.publish (status);
}

template void GlitchEngine::processGlitchBlock (juce::AudioBuffer<float>&,
                                                const juce::MidiBuffer&,
                                                const juce::AudioPlayHead*) noexcept;
template void GlitchEngine::processGlitchBlock (juce::AudioBuffer<double>&,
                                                const juce::MidiBuffer&,
                                                const juce::AudioPlayHead*) noexcept;
