#include "editor/Scope.h"
#include "host/DrumLoop.h"
#include "host/EditorWindow.h"
#include "tests/support/XScreen.h"

#include <benchmark/benchmark.h>

namespace
{
/** From the host's request until the screen shows the window's last corner, in a library that has
    just been loaded and so has nothing cached. Making the host's own window is counted too.
*/
void openEditor (benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr uint32_t scopeBackground = 0x222222;
    const XScreen screen;

    for (auto _ : state)
    {
        const host::Library library (TORVEX_CLAP_FILE);
        host::Instance instance (library);

        const auto start = Clock::now();
        host::EditorWindow window (instance);

        for (auto corner = 0u; corner != scopeBackground && window.handleEvents();)
        {
            const auto bounds = window.getBounds();
            corner = screen.pixelAt (bounds.x + bounds.width - 2, bounds.y + bounds.height - 2);
        }

        state.SetIterationTime (std::chrono::duration<double> (Clock::now() - start).count());
    }
}

/** A bar of drums at 48 kHz and 120 BPM, at the default scale. */
void repaintScope (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    TorvexAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.samplesPerBar = 96000.0;
    processor.glitchSlices = 3;
    processor.isRunning = true;

    for (int channel = 0; const auto& samples : host::makeDrumLoop (120.0, 1).channels)
        std::ranges::copy (samples, processor.captureBuffer.getWritePointer (channel++));

    Scope scope (processor);
    scope.setSize (799, 99);
    juce::Image image (juce::Image::ARGB, scope.getWidth(), scope.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        scope.paintEntireComponent (g, false);
    }
}

BENCHMARK (openEditor)->UseManualTime()->Iterations (10)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintScope)->Unit (benchmark::kMillisecond);
} // namespace
