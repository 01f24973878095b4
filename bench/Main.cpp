/*
 * Runs the registered benchmarks inside a sandbox and prints ratios between their times below the
 * usual table. The reporter stores one time per benchmark as results come in, and divides the
 * pairs once all have finished.
 */
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
struct Ratio
{
    const char* description;
    // Both names must equal the benchmark's function name, without suffixes such as the iteration
    // count. A pair with an unknown name prints no line.
    const char* numerator;
    const char* denominator;
};

constexpr Ratio ratios[] {
    { "Speed against two ZamDelay instances (at least 4)", "twoPlainDelays", "torvex<float>" },
    { "Cost against the bare ring loop (aim: at most 3)", "torvex<float>", "bareRingLoop" },
    { "Stopping block against a full wipe (at most 0.1)", "transportBlock/stop", "fullWipe" },
    { "Starting block against a full wipe (at most 0.1)", "transportBlock/start", "fullWipe" },
};

/** Times differ from machine to machine; the ratios within one run are what to compare. */
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter (OO_None) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);

        // Benchmarks report in different units, so times are stored in seconds: 50 ms divided by
        // 1000 gives 0.05. With repetitions the median arrives last and replaces the single runs.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / GetTimeUnitMultiplier (run.time_unit);
    }

    void Finalize() override
    {
        std::puts ("");

        // A filter on the command line may have left out one side of a pair.
        for (const auto& [description, numerator, denominator] : ratios)
            if (seconds.contains (numerator) && seconds.contains (denominator))
                std::printf ("%-52s %7.3f\n", description, seconds[numerator] / seconds[denominator]);
    }

private:
    std::map<std::string, double> seconds;
};
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    // Initialize has removed the flags that it knows, so whatever remains is a mistake.
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    sandbox::enter();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
}
