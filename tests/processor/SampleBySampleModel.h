/*
 * Computes a glitch effect frame by frame over a ring that holds one bar of input. Each block
 * derives the bar and slice lengths from the tempo and follows the transport; then each sample
 * takes its MIDI notes, is mixed with the ring, and moves the positions on. Runs begin on slice
 * boundaries and draw direction, length, place and repeat from one seeded generator, so the order
 * of the draws is part of the result.
 */
#pragma once

#include "tests/processor/EngineFixture.h"

/** The engine's rules written out the slow and obvious way, one sample at a time. Of the engine's code
    it shares only MidiControl, all of it, and it takes its parameters from a processor that never plays.
*/
class SampleBySampleModel
{
public:
    explicit SampleBySampleModel (double rate) : sampleRate (rate) { clearRing(); }

    template <typename Sample>
    void process (juce::AudioBuffer<Sample>& audio, const juce::MidiBuffer& midi, const Song& song)
    {
        const auto numSamples = audio.getNumSamples();
        /* At 48000 Hz and 120 BPM a bar is 96000 samples, which gives 16 slices of 6000, or 12 of
           8000 in triplet mode. */
        bar = sampleRate * 60.0 / song.bpm * 4.0;
        slices = *p.triplet_mode ? 12 : 16;
        slice = bar / slices;
        followTransport (song);

        const auto target = p.mix_amount->get();
        /* The ramp starts where the last block ended. An empty block still stores its target, so
           the next one has no ramp to it. */
        auto mix = std::exchange (lastMix, target);
        const auto step = numSamples > 0 ? (target - mix) / float (numSamples) : 0.0f;

        for (int t = 0; t < numSamples; ++t)
        {
            for (const auto event : midi)
                if (event.samplePosition == t)
                    keys.handleMidiNote (event);

            /* The step comes before the frame: 0 to 100 over four samples gives 25, 50, 75, 100.
               The last is set outright so that rounding cannot miss the target. */
            mix = t + 1 < numSamples ? mix + step : target;
            processFrame (audio, t, mix);
            advance (double (song.position + t), song.position >= 0);
        }
    }

    TorvexAudioProcessor p;

    bool running = false, forward = true, repeatActive = false;
    int write = 0, read = 0, currentSlice = 0, startSlice = 0, runSlices = 0, repeatLength = 0;

private:
    /* One minute of frames holds a bar down to 4 BPM; below that, at() would throw. */
    void clearRing() { ring.assign (size_t (sampleRate * 60.0), {}); }

    /* Corrects by one bar at most. With a bar of 96000, -1 becomes 95999 and 96000 becomes 0. */
    int wrapped (int index) const { return index >= bar ? index - int (bar) : index < 0 ? index + int (bar) : index; }
    /* The added four bars keep the remainder from going negative: with 16 slices, -3 becomes 61 %
       16 = 13. */
    int wrapSlice (int index) const { return (index + 4 * slices) % slices; }
    /* nextFloat() stays below 1, so 0 percent never succeeds and 100 always does. One number is
       drawn either way. */
    bool chance (const juce::AudioParameterFloat* percent) { return *percent > 100.0f * random.nextFloat(); }

    void followTransport (const Song& song)
    {
        const auto starts = song.isPlaying && ! running && song.position >= 0;

        /* A start or a jump backwards, such as a loop, realigns both positions. The modulus is one
           less than the bar, so with 96000 samples position 95999 already maps to 0. */
        if (starts || (song.isPlaying && running && lastStart > song.position))
            read = write = wrapped (int (std::fmod (double (song.position), bar - 1.0)));

        if (starts || (running && ! song.isPlaying))
        {
            running = starts;
            clearRing();
        }

        if (starts)
        {
            /* Zero makes the first boundary begin a run, and the fresh seed makes each start
               repeat the same draws. */
            slicesLeft = 0;
            random.setSeed (p.random_seed->get());
        }

        if (song.isPlaying)
            lastStart = song.position;
    }

    double envelope() const
    {
        /* The end of a repeat takes precedence over the end of the run, and both over the fade-in.
           With a length of 500, 250 samples left give 0.5, and so do 50 elapsed, as the fade-in
           takes a fifth of the length. */
        const auto length = ! *p.enable_envelope ? 100 : *p.envelope_length ? 1000 : 500;
        const auto gain = repeatLeft < length  ? 1.0f / float (length) * float (repeatLeft)
                        : runLeft < length     ? 1.0f / float (length) * float (runLeft)
                        : elapsed < length / 5 ? 1.0f / float (length / 5) * float (elapsed)
                                               : 1.0f;
        return std::clamp (double (gain), 0.0, 1.0);
    }

    template <typename Sample>
    void processFrame (juce::AudioBuffer<Sample>& audio, int t, float mix)
    {
        /* With the guard on, input fades in and out around the bar's seam: write 250 records at
           0.25, and 95500 of 96000 at 0.5. */
        const auto guard = ! p.reverse_guard     ? 1.0
                         : write < 1000          ? write / 1000.0
                         : write >= bar - 1000.0 ? std::max (-1.0, (bar - write) / 1000.0)
                                                 : 1.0;

        if (running && *p.engage)
            engageGain = engageGain < 1.0f ? engageGain + 0.010203f : 1.0f;
        else if (running)
            engageGain = engageGain > 0.0f ? engageGain - 0.010203f : 0.0f;

        for (const size_t channel : { 0, 1 })
        {
            auto& sample = audio.getWritePointer (int (channel))[t];
            const auto wet = (mix - 1.0f) / 100.0 * engageGain;
            const auto k = (mix - 1.0f) / 100.0f;

            /* Recorded before the read below, so equal positions play the current input, and
               before the output overwrites the sample. */
            if (running && ! *p.preserve_buffer)
                ring.at (size_t (write))[channel] = sample * guard;

            /* A mix of 51 is half wet at full gain. In the dry branch pass_thru restores the
               sample unchanged, and without it the same mix halves it. Switching engage off takes
               this branch at once, so the falling gain just sets where the next rise begins. */
            if (engageGain > 0.0f && running && *p.engage)
                sample = Sample (envelope() * ring.at (size_t (read))[channel] * wet + sample * (1.0 - wet));
            else
                sample = (*p.pass_thru ? 1.0f : 0.0f) * sample * k + (1.0f - k) * sample;
        }
    }

    void advance (double position, bool testsBoundary)
    {
        write = wrapped (int (std::fmod (position, bar - 1.0)));
        read = wrapped (read + (forward ? 1 : -1));
        ++elapsed;
        --runLeft;

        if (--repeatLeft == 0)
            std::tie (read, repeatLeft, currentSlice, elapsed) = std::tuple (repeatStart, repeatLength, repeatSlice, 0);

        /* A fractional slice still has one boundary sample: with 5512.5, position 5513 leaves 0.5
           and 5514 leaves 1.5. */
        if (! testsBoundary || std::fmod (position, slice) >= 1.0)
            return;

        if (--slicesLeft <= 0)
            startRun (position);
        else if (forward && ++currentSlice >= slices)
            currentSlice = 0;
        else if (! forward && --currentSlice < 0)
            currentSlice = slices - 1;
    }

    void startRun (double position)
    {
        forward = ! chance (p.reverse_chance);
        const int low = *p.min_glitch_length, high = *p.max_glitch_length;
        /* Both limits are included: 2 and 4 draw 0 to 2 and give 2 to 4. If low is not below high,
           nothing is drawn. */
        slicesLeft = runSlices = low < high ? low + random.nextInt (high - low + 1) : high;

        if (chance (p.random_chance))
        {
            currentSlice = random.nextInt (slices);
            read = wrapped (int (currentSlice * slice - 1.0));

            /* Tests whether reading and writing could meet within the run plus one slice. With
               slices of 6000, a run of 2 and write at 30000, slice 7 reads from 41999 back to
               23999, which write has passed, so the run moves to slice 5. */
            const auto span = (runSlices + 1) * slice;
            const auto ahead = write + span >= bar ? write + span - bar : write + span;
            const auto behind = read - span < 0 ? read - span + bar : read - span;

            if (p.reverse_guard && (write >= behind || ahead >= read))
                read = int ((currentSlice = wrapSlice (currentSlice - runSlices)) * slice);
        }
        else
        {
            /* The shorter modulus shifts the position a little, hence the rounding: 108000 gives
               12001, still slice 2. */
            read = int (std::fmod (position, bar - 1.0));
            currentSlice = int (std::lround (read / slice));
        }

        startSlice = forward ? currentSlice : wrapSlice (currentSlice - runSlices);
        std::tie (repeatSlice, repeatStart, elapsed, repeatActive) = std::tuple (currentSlice, read, 0, false);
        repeatLeft = runLeft = int (runSlices * slice);

        /* The chance comes first, so its number is drawn even when a repeat is forced. */
        if (chance (p.repeat_chance) || *p.force_repeat)
            chooseRepeat();

        repeatLength = repeatLeft;
    }

    void chooseRepeat()
    {
        const std::pair<juce::AudioParameterFloat*, double> divisions[] {
            { p.repeat_3quarters, 12 * slice }, { p.repeat_halfBar, 8 * slice },
            { p.repeat_1beat, 4 * slice },      { p.repeat_three16ths, 3 * slice },
            { p.repeat_8th, 2 * slice },        { p.repeat_16th, slice },
            { p.repeat_32nd, slice / 2 },       { p.repeat_64th, slice / 4 },
            { p.repeat_128th, slice / 8 },      { p.repeat_user, p.user_length->get() },
        };

        /* The first success wins and ends the drawing, so two entries at 50 percent are chosen 50
           and 25 percent of the time. If none succeeds, the repeat stays as long as the run. */
        for (const auto& [probability, length] : divisions)
        {
            if ((repeatActive = chance (probability)))
            {
                repeatLeft = int (length);
                return;
            }
        }
    }

    const double sampleRate;
    MidiControl keys { p, p.midiEngaged };
    juce::Random random;
    std::vector<std::array<double, 2>> ring;
    double bar = 0.0, slice = 0.0;
    float engageGain = 0.0f, lastMix = 0.0f;
    juce::int64 lastStart = 0;
    int slices = 16, slicesLeft = 0, runLeft = 0, repeatLeft = 0, elapsed = 0, repeatStart = 0, repeatSlice = 0;
};
