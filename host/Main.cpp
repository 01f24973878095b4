/*
 * Turns the command line into options and runs one command from them. Help and the drum loop
 * finish before a plug-in is loaded; the other commands load the library, create an instance and
 * apply the settings first. After that the parameters are listed, the editor runs until its window
 * closes, or a player renders the input file into the output file. Failures travel as exceptions
 * up to main, which prints them and returns 1.
 */
#include "host/AudioThread.h"
#include "host/DrumLoop.h"
#include "host/EditorWindow.h"
#include "host/Error.h"
#include "host/WavFile.h"

#include <charconv>
#include <iomanip>
#include <iostream>

namespace
{
using namespace host;

constexpr auto usage = R"(A small stand-in for a DAW: plays audio through a CLAP effect.

Usage:
  torvex-host [options] IN.wav OUT.wav      render a file
  torvex-host [options] --editor [IN.wav]   open the editor, with the file or a drum loop running
                                            through it in real time (unheard)
  torvex-host [options] --list              show the parameters
  torvex-host [options] --loop OUT.wav      write the drum loop, unprocessed

Options:
  --bpm TEMPO        the song's tempo, from 4 to 999 (default 120)
  --set NAME=VALUE   set a parameter, to a number in its range or to a text as the plug-in shows it:
                     --set "Mix Amount=0.5" --set "Slice Sync=1/8T"
  --plugin FILE      the plug-in to load (default: torvex.clap beside this program)
  --help             show this text
)";

struct Options
{
    std::string command; // empty to render
    std::vector<std::string> files;
    std::vector<std::string> settings;
    std::filesystem::path plugin = std::filesystem::read_symlink ("/proc/self/exe").replace_filename ("torvex.clap");
    double bpm = 120.0;
};

// The whole text has to be a number: "120" passes, while "120x" stops the parser early and gives
// nothing. Both limits are included, and NaN fails the comparisons.
std::optional<double> numberBetween (double lowest, double highest, const std::string& text)
{
    auto number = 0.0;
    const auto [end, error] = std::from_chars (text.data(), text.data() + text.size(), number);
    const auto isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && number >= lowest && number <= highest ? std::optional (number) : std::nullopt;
}

double parseTempo (const std::string& text)
{
    if (const auto bpm = numberBetween (4.0, 999.0, text))
        return *bpm;

    throw Error ("the tempo \"" + text + "\" is not a number from 4 to 999");
}

Options parseOptions (int argc, char** argv)
{
    Options options;

    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // Moves the loop's own index on, so the value is not read again as an argument. It is
        // taken whatever it looks like: "--set --list" makes "--list" the setting.
        const auto value = [&]
        { return ++i < argc ? std::string (argv[i]) : throw Error (argument + " needs a value"); };

        if (argument == "--help" || argument == "--editor" || argument == "--list" || argument == "--loop")
            options.command = argument;
        else if (argument == "--bpm")
            options.bpm = parseTempo (value());
        else if (argument == "--set")
            options.settings.push_back (value());
        else if (argument == "--plugin")
            options.plugin = value();
        else if (argument.starts_with ("-"))
            throw Error ("unknown option " + argument + " (see --help)");
        else
            options.files.push_back (argument);
    }

    const auto count = options.files.size();
    const auto& command = options.command;

    // Rendering needs two files, the loop one, and the list none. The editor passes with none or,
    // through the last condition, with one.
    if (command != "--help"
        && count
               != (command.empty()       ? 2
                   : command == "--loop" ? 1
                                         : 0)
        && ! (command == "--editor" && count == 1))
        throw Error ("wrong number of files (see --help)");

    return options;
}

void applySetting (Instance& instance, const std::string& setting)
{
    // The last equals sign divides the two, so a name may contain one but a value may not: "A=B=1"
    // sets "A=B" to "1".
    const auto equals = setting.rfind ('=');

    if (equals == std::string::npos)
        throw Error ("--set takes NAME=VALUE, not \"" + setting + "\"");

    const auto parameter = instance.getParameter (setting.substr (0, equals));
    const auto text = setting.substr (equals + 1);
    // The plug-in's own reading comes first. If "0.5" were shown back as "50 %", the texts would
    // differ and 0.5 would be taken as a plain number, provided it lies in the parameter's range.
    auto value = instance.textToValue (parameter.id, text);

    // Plug-ins make some value of any text, so only one that is shown the same way again is believed.
    if (! value || instance.valueToText (parameter.id, *value) != text)
        value = numberBetween (parameter.min_value, parameter.max_value, text);

    if (! value)
        throw Error ("\"" + text + "\" is not a value of " + parameter.name + " (see --list)");

    // No block is being processed yet, so a flush is what carries the value to the plug-in.
    instance.flush (EventList().addValue (parameter.id, *value));
}

void listParameters (const Instance& instance)
{
    // A value that the plug-in cannot put into words is shown as a question mark.
    for (const auto& parameter : instance.getParameters())
        std::cout << std::left << std::setw (34) << parameter.name << std::setw (14)
                  << instance.valueToText (parameter.id, instance.getValue (parameter.id)).value_or ("?") << " range "
                  << parameter.min_value << " to " << parameter.max_value << '\n';
}

void runEditor (Instance& instance, const Clip& clip, double bpm)
{
    // Locals are destroyed in reverse order, so the audio thread object goes before the window,
    // and both go before the caller's instance.
    EditorWindow window (instance);
    AudioThread audio (instance, clip, bpm);

    while (window.handleEvents())
    {
        // Runs once per turn on this thread, between window events. The short sleep keeps the loop
        // from taking a whole core.
        audio.takeEvents();
        std::this_thread::sleep_for (std::chrono::milliseconds (4));
    }
}

void run (const Options& options)
{
    if (options.command == "--help")
        return void (std::cout << usage);

    if (options.command == "--loop")
        return writeWav (options.files[0], makeDrumLoop (options.bpm));

    // The library is declared before the instance and so is destroyed after it, which the instance
    // relies on.
    const Library library (options.plugin);
    Instance instance (library);

    // Applied in the order given, so a later setting of the same parameter wins, and before the
    // listing, which therefore shows the new values.
    for (const auto& setting : options.settings)
        applySetting (instance, setting);

    if (options.command == "--list")
        return listParameters (instance);

    // Only the editor can get here without a file, since rendering has been checked to have two.
    const auto clip = options.files.empty() ? makeDrumLoop (options.bpm) : readWav (options.files[0]);

    if (options.command == "--editor")
        return runEditor (instance, clip, options.bpm);

    // Compares the files themselves, not their spelling, so another path or a link to the input is
    // caught too. An output that does not exist yet sets the error code and counts as different.
    if (std::error_code ignored; std::filesystem::equivalent (options.files[0], options.files[1], ignored))
        throw Error ("the output would overwrite the input, " + options.files[0]);

    writeWav (options.files[1], Player (instance, clip, options.bpm).render());
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        // Parsing happens inside the try block as well, so a bad option is reported in the same
        // way as a failed render.
        run (parseOptions (argc, argv));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "torvex-host: " << error.what() << '\n';
        return 1;
    }
}
