/*
 * Feeds one random performance to the engine and to a model that works sample by sample, and
 * requires equal output and equal state after each block. Between blocks the transport may jump,
 * stop or change tempo, and one parameter is turned on both sides alike. The choices come from one
 * seeded generator, so the same seed brings a failure back.
 */
#include "tests/processor/SampleBySampleModel.h"

namespace
{
/** Plays the same random performance, in deterministic mode, to the engine and to the model. */
template <typename Sample>
class Performance
{
public:
    Performance (int seed, double sampleRate, double bpm) : random (seed), model (sampleRate)
    {
        song.bpm = bpm;
        processor.setPlayHead (&song);
        processor.prepareToPlay (sampleRate, 512);
        *processor.deterministic = true;
    }

    // An ASSERT leaves only playBlock, so the loop itself has to stop at the first failure.
    void playAndCompare (int numBlocks)
    {
        for (int block = 0; block < numBlocks && ! testing::Test::HasFailure(); ++block)
        {
            SCOPED_TRACE (testing::Message()
                          << "block " << block << " at " << song.position << ", " << song.bpm << " BPM");
            // A quarter of the blocks have 0 to 3 samples; of the others, one in ten may reach
            // 8191 and the rest stay below 700.
            playBlock (oneIn (4) ? random.nextInt (4) : random.nextInt (oneIn (10) ? 8192 : 700));
            moveTransport();
            turnKnobs();
        }
    }

private:
    bool oneIn (int n) { return random.nextInt (n) == 0; }

    void moveTransport()
    {
        if (oneIn (song.isPlaying ? 150 : 10))
            song.isPlaying = ! song.isPlaying;

        // A third of the jumps go into the pre-roll; a quarter of the others are stretched to as
        // much as 5 * 10^10, beyond 32 bits.
        if (oneIn (60))
            song.position =
                oneIn (3) ? -random.nextInt (20000) : random.nextInt (500000) * (oneIn (4) ? 100003LL : 1LL);

        if (oneIn (80))
            song.bpm = oneIn (3) ? 4.0 + 995.0 * random.nextDouble() : 60 + random.nextInt (140);
    }

    void turnKnobs()
    {
        // Drawn before the loop, so that both processors get the same change. Deterministic is
        // left out, since without it their random numbers would part. Engage ends up on nine times
        // in ten, and squaring favours low values elsewhere.
        const auto index = random.nextInt (27);
        const auto value = random.nextFloat();

        for (auto* target : { &processor, &model.p })
            if (auto* parameter = target->getParameters()[index]; parameter != target->deterministic)
                parameter->setValueNotifyingHost (parameter == target->engage ? std::ceil (value - 0.1f)
                                                                              : value * value);

        if (oneIn (50))
            processor.reverse_guard = model.p.reverse_guard = random.nextBool();
    }

    void playBlock (int numSamples)
    {
        juce::AudioBuffer<Sample> actual (2, numSamples);
        juce::MidiBuffer midi;

        for (int i = 0; i < 2 * numSamples; ++i)
            actual.setSample (i % 2, i / 2, Sample (random.nextDouble() * 2.0 - 1.0));

        // nextInt needs a positive range, so an empty block gets no notes.
        while (numSamples > 0 && oneIn (4))
            midi.addEvent (juce::MidiMessage (oneIn (2) ? 0x90 : 0x80, 60 + random.nextInt (23), 100),
                           random.nextInt (numSamples));

        auto expected = actual;
        processor.processBlock (actual, midi);
        model.process (expected, midi, song);
        song.position += song.isPlaying ? numSamples : 0;

        for (int i = 0; i < 2 * numSamples; ++i)
            ASSERT_EQ (actual.getSample (i % 2, i / 2), expected.getSample (i % 2, i / 2)) << "sample " << i / 2;

        // Comparing the state as well catches a difference that is not yet heard.
        const auto& p = processor;
        const std::vector<int> status { p.isRunning,    p.writePosition,    p.readPosition,
                                        p.currentSlice, p.glitchStartSlice, p.glitchSlices,
                                        p.playForward,  p.repeatActive,     p.repeatLength };
        ASSERT_THAT (status,
                     testing::ElementsAre (model.running, model.write, model.read, model.currentSlice, model.startSlice,
                                           model.runSlices, model.forward, model.repeatActive, model.repeatLength));
    }

    // Comes first so that it outlives the processors below.
    const juce::ScopedJuceInitialiser_GUI framework;
    juce::Random random;
    Song song;
    TorvexAudioProcessor processor;
    SampleBySampleModel model;
};

template <typename Sample>
struct Exactness : testing::Test
{
};

using SampleTypes = testing::Types<float, double>;
TYPED_TEST_SUITE (Exactness, SampleTypes);

TYPED_TEST (Exactness, TheEngineMatchesItsRulesToTheBitThroughJumpsStopsTempoChangesAndNotes)
{
    const std::pair<double, double> setups[] {
        { 48000.0, 120.0 }, { 44100.0, 174.0 }, { 8000.0, 133.33 }, { 1000.0, 999.0 }, { 3001.7, 61.0 }
    };
    // Gives seeds 401 to 405 for float and 801 to 805 for double.
    auto seed = int (sizeof (TypeParam)) * 100;

    for (const auto& [sampleRate, bpm] : setups)
    {
        SCOPED_TRACE (sampleRate);
        Performance<TypeParam> (++seed, sampleRate, bpm).playAndCompare (4000);
    }
}
} // namespace
