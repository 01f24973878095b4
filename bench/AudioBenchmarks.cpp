/*
 * Measures the plug-in through its CLAP build: steady time per frame, the single block in which
 * the transport starts or stops, and the creation of an instance. Two plain delays, a bare ring
 * loop and a memory wipe serve as yardsticks. Track pairs an instance with a song position and
 * moves it on by one block per call, so the plug-in sees continuous song time.
 */
#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Transport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

// All at 48 kHz and 120 BPM, in blocks of 512, with default parameters, through the built plug-in.
namespace
{
using Clock = std::chrono::steady_clock;

constexpr uint32_t blockSize = 512;
// Four beats at 120 BPM last 2 s, which is 96000 frames at 48 kHz.
constexpr size_t barLength = 96000;
// One minute, or 2880000 frames per channel.
constexpr size_t ringLength = 60 * 48000;

template <typename Sample>
host::Audio<Sample> makeBlock (size_t numChannels)
{
    // One channel's opening 512 samples go to every channel, so the loop must be at least that
    // long.
    const auto drums = host::makeDrumLoop (120.0, 1).channels.front();
    return { numChannels, std::vector<Sample> (drums.begin(), drums.begin() + blockSize) };
}

/** An active instance with a song to play. */
template <typename Sample>
struct Track
{
    Track (const host::Library& library, size_t numChannels)
        : instance (library), input (makeBlock<Sample> (numChannels))
    {
        // CLAP allows processing only while active, and no block may exceed the size given here.
        instance.activate (song.sampleRate, blockSize);
    }

    void playBlock()
    {
        // Taken before the position moves on, so that it describes the start of this block.
        const auto transport = song.toEvent();
        instance.process (input, output, blockSize, &transport);
        // Emptied at every block, so that events cannot pile up over a long run.
        instance.received.events.clear();
        song.position += blockSize;
    }

    host::Instance instance;
    host::Transport song;
    const host::Audio<Sample> input;
    // Copied to get the right shape, so it has to be declared after the input.
    host::Audio<Sample> output = input;
};

void reportTimePerFrame (benchmark::State& state)
{
    using benchmark::Counter;
    // The rate is frames per second, and inverting it gives seconds per frame: 5.12 us for a block
    // of 512 shows as 10 ns.
    state.counters["per_frame"] = Counter (blockSize, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

template <typename Sample>
void torvex (benchmark::State& state)
{
    // Declared before the track, so that it is still loaded when the instance is destroyed.
    const host::Library library (TORVEX_CLAP_FILE);
    Track<Sample> track (library, 2);

    for (auto _ : state)
        track.playBlock();

    reportTimePerFrame (state);
}

void twoPlainDelays (benchmark::State& state)
{
    const host::Library library ("/usr/lib/clap/ZamDelay.clap");
    // Two mono instances together process as many samples as one stereo block.
    Track<float> left (library, 1), right (library, 1);

    for (auto _ : state)
    {
        left.playBlock();
        right.playBlock();
    }

    reportTimePerFrame (state);
}

/** The least that any such effect has to do: store each frame in a ring, and mix one out of it. */
void bareRingLoop (benchmark::State& state)
{
    const auto input = makeBlock<float> (2);
    auto output = input;
    host::Audio<double> ring (2, std::vector<double> (ringLength));
    // Half a bar apart in a loop of one bar, so what is read was written 48000 frames, or 1 s,
    // earlier.
    size_t write = 0, read = barLength / 2;

    for (auto _ : state)
    {
        for (size_t i = 0; i < blockSize; ++i)
        {
            const auto left = input[0][i], right = input[1][i];
            ring[0][write + i] = left;
            ring[1][write + i] = right;
            output[0][i] = float (0.75 * ring[0][read + i] + 0.25 * left);
            output[1][i] = float (0.75 * ring[1][read + i] + 0.25 * right);
        }

        // A bar is 187.5 blocks, so a block can start at 95744 and run on to 96255. The ring is
        // longer than a bar, which is why the inner loop needs no wrap.
        write = (write + blockSize) % barLength;
        read = (read + blockSize) % barLength;
        // Nothing reads the output, so without these two calls the compiler could drop the work.
        benchmark::DoNotOptimize (output.data());
        benchmark::ClobberMemory();
    }

    reportTimePerFrame (state);
}

void fullWipe (benchmark::State& state)
{
    // Two channels of a minute each come to 46.08 MB of doubles.
    std::vector<double> ring (2 * ringLength);

    for (auto _ : state)
    {
        std::fill (ring.begin(), ring.end(), 0.0);
        benchmark::DoNotOptimize (ring.data());
        benchmark::ClobberMemory();
    }
}

/** The block in which the transport starts, or stops after a whole bar has been recorded. */
void transportBlock (benchmark::State& state, bool starts)
{
    const host::Library library (TORVEX_CLAP_FILE);
    Track<float> track (library, 2);

    for (auto _ : state)
    {
        track.song.isPlaying = ! starts;

        // Makes 188 blocks, or 96256 frames, which is just over a bar. None of them is timed.
        for (size_t played = 0; played <= barLength; played += blockSize)
            track.playBlock();

        track.song.isPlaying = starts;
        const auto start = Clock::now();
        track.playBlock();
        state.SetIterationTime (std::chrono::duration<double> (Clock::now() - start).count());
    }
}

double residentMegabytes()
{
    double totalPages = 0.0, residentPages = 0.0;
    // Both fields count pages, and the first is read only to reach the second. If reading fails,
    // the result is 0.
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double (sysconf (_SC_PAGESIZE)) / 1.0e6;
}

/** The first instance in a process, which also starts JUCE. The memory includes the library's own. */
void createInstance (benchmark::State& state)
{
    auto mostMemory = 0.0;

    for (auto _ : state)
    {
        const auto memoryBefore = residentMegabytes();
        const host::Library library (TORVEX_CLAP_FILE);

        const auto start = Clock::now();
        host::Instance instance (library);
        state.SetIterationTime (std::chrono::duration<double> (Clock::now() - start).count());

        instance.activate (48000.0, blockSize);
        // Later rounds may reuse memory that is still resident and show a smaller rise, so the
        // largest one counts.
        mostMemory = std::max (mostMemory, residentMegabytes() - memoryBefore);
    }

    state.counters["MB_beside_ring"] = mostMemory - 2 * ringLength * sizeof (double) / 1.0e6;
}

BENCHMARK (createInstance)->UseManualTime()->Iterations (20)->Unit (benchmark::kMillisecond);
BENCHMARK_TEMPLATE (torvex, float);
BENCHMARK_TEMPLATE (torvex, double);
BENCHMARK (twoPlainDelays);
BENCHMARK (bareRingLoop);
BENCHMARK (fullWipe)->Unit (benchmark::kMicrosecond);
// The count is fixed because each timed block costs 188 untimed ones, and the library would
// otherwise repeat until the timed part alone was long enough.
BENCHMARK_CAPTURE (transportBlock, stop, false)->UseManualTime()->Iterations (500)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (transportBlock, start, true)->UseManualTime()->Iterations (500)->Unit (benchmark::kMicrosecond);
} // namespace
