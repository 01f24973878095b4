/*  Built for both platforms, so that each can check what the other has written.

    torvex-take write PLUGIN FOLDER    sets the plug-in up, and keeps its state and what it then plays
    torvex-take check PLUGIN FOLDER    restores that state, and expects the same values and the same audio
*/

#include "host/Error.h"
#include "host/Player.h"
#include "tests/support/Sandbox.h"

#include <cmath>
#include <iostream>
#include <random>

namespace
{
using namespace host;
namespace fs = std::filesystem;

constexpr double tolerance = 1.0e-6;

/** Neither a bar nor a slice is a whole number of samples at this tempo and rate. */
constexpr double bpm = 173.3;
constexpr double sampleRate = 44100.0;

const std::pair<const char*, double> settings[] {
    { "Deterministic", 1 },
    { "Random Seed", 0.617 },
    { "Slice Sync", 1 },
    { "Envelope Length", 1 },
    { "Max. Glitch Length", 0.2 },
    { "Reverse Probability", 0.417 },
    { "Beat Repeat Probability", 0.583 },
    { "Repeat % chance : 3/16", 0.251 },
    { "User Beat Repeat Length", 0.123 },
    { "Mix Amount", 0.837 },
};

void require (bool condition, const std::string& complaint)
{
    if (! condition)
        throw Error (complaint);
}

void setUp (Instance& instance)
{
    for (const auto& [name, value] : settings)
        instance.flush (EventList().addValue (instance.getParameter (name).id, value));
}

/** In noise, a sample taken from the wrong place always shows. Made of integers, it is the same everywhere. */
Clip makeNoise()
{
    constexpr std::size_t seconds = 20;
    Clip noise { sampleRate, Audio<float> (2, std::vector<float> (seconds * std::size_t (sampleRate))) };
    std::minstd_rand random;

    for (auto& channel : noise.channels)
        for (auto& sample : channel)
            sample = float (random() % 65536) / 32768.0f - 1.0f;

    return noise;
}

std::vector<float> joinChannels (const Clip& clip)
{
    std::vector<float> samples;

    for (const auto& channel : clip.channels)
        samples.insert (samples.end(), channel.begin(), channel.end());

    return samples;
}

std::vector<float> play (Instance& instance)
{
    return joinChannels (Player (instance, makeNoise(), bpm).render());
}

std::size_t countDifferences (const std::vector<float>& first, const std::vector<float>& second)
{
    require (first.size() == second.size(), "the takes differ in length");
    std::size_t count = 0;

    for (std::size_t i = 0; i < first.size(); ++i)
        count += ! (std::abs (first[i] - second[i]) <= tolerance);

    return count;
}

void writeTake (const Library& library, const fs::path& folder)
{
    // So that the settings in the state are not the ones that the other side starts with.
    sandbox::writeFile (sandbox::settingsFolder() / ".uidefault", "0.5");
    sandbox::writeFile (sandbox::settingsFolder() / ".mididefault", "0");

    Instance instance (library);
    setUp (instance);
    sandbox::writeFile (folder / "state", instance.saveState());

    const auto take = play (instance);
    require (countDifferences (take, joinChannels (makeNoise())) > take.size() / 4, "the take is mostly dry");
    sandbox::writeFile (folder / "audio",
                        { reinterpret_cast<const char*> (take.data()), take.size() * sizeof (float) });
}

void checkTake (const Library& library, const fs::path& folder)
{
    Instance restored (library), setUpHere (library);
    setUp (setUpHere);

    const auto state = sandbox::readFile (folder / "state");
    require (restored.loadState (state), "the state was refused");
    require (restored.saveState() == state, "the state is not saved again as it came");

    for (const auto& parameter : restored.getParameters())
        require (std::abs (restored.getValue (parameter.id) - setUpHere.getValue (parameter.id)) <= tolerance,
                 std::string (parameter.name) + " was not restored");

    const auto bytes = sandbox::readFile (folder / "audio");
    std::vector<float> expected (bytes.size() / sizeof (float));
    bytes.copy (reinterpret_cast<char*> (expected.data()), expected.size() * sizeof (float));

    const auto differences = countDifferences (play (restored), expected);
    require (differences == 0, std::to_string (differences) + " samples differ");
}
} // namespace

int main (int argc, char** argv)
{
    sandbox::enter();
    sandbox::clear();

    try
    {
        const std::string command = argc == 4 ? argv[1] : "";
        require (command == "write" || command == "check", "usage: torvex-take write|check PLUGIN FOLDER");
        (command == "write" ? writeTake : checkTake) (Library (argv[2]), argv[3]);
        return 0;
    }
    catch (const Error& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
