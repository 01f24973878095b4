/*
 * Drives the host command as a user would, through a shell in a scratch folder, and judges it by
 * its exit status, its output and the WAV files it leaves. Each test starts from an in.wav written
 * by the fixture; run() and render() build on shell(), which keeps what the latest command
 * printed. The last tests load an independent plug-in and put this one before a scanner.
 */
#include "host/DrumLoop.h"
#include "host/WavFile.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

struct Command : testing::Test
{
    // Members are initialised before this body runs, so folder and loop are ready although
    // declared further down.
    Command() { host::writeWav (folder / "in.wav", loop); }

    /** Runs a shell command in the scratch folder, without a display. True when it succeeds. */
    bool shell (const std::string& command)
    {
        // The parentheses make the redirection cover a whole pipeline, not just its last command.
        const auto status =
            std::system (("cd '" + folder.string() + "' && unset DISPLAY && (" + command + ") >log 2>&1").c_str());
        output = sandbox::readFile (folder / "log");
        return status == 0;
    }

    bool run (const std::string& arguments) { return shell ("'" TORVEX_HOST_COMMAND "' " + arguments); }

    // Each call overwrites out.wav. A failure is an EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    host::Audio<float> render (const std::string& options)
    {
        EXPECT_TRUE (run ("in.wav out.wav " + options)) << output;
        return host::readWav (folder / "out.wav").channels;
    }

    const fs::path folder = sandbox::scratchFolder();
    const host::Clip loop = host::makeDrumLoop (120.0, 2, 22050.0);
    std::string output;
};

TEST_F (Command, RendersWithTheGivenTempoAndValues)
{
    const auto take = render ("--set Deterministic=Yes");
    EXPECT_EQ (take[0].size(), loop.length());
    EXPECT_TRUE (take != loop.channels);
    EXPECT_TRUE (take == render ("--set Deterministic=1"));
    // The default seed is 23, so 24 must change the result.
    EXPECT_TRUE (take != render ("--set Deterministic=Yes --set 'Random Seed=24'"));
    EXPECT_TRUE (take != render ("--set Deterministic=Yes --bpm 174"));
    EXPECT_THAT (render ("--set 'Engage Glitch=Off'")[1],
                 testing::Pointwise (testing::FloatNear (1e-6f), loop.channels[1]));
}

TEST_F (Command, AMistakeGetsOneLineAndDamagesNoFile)
{
    const std::pair<std::string, std::string> cases[] {
        { "missing.wav out.wav", "cannot read missing.wav" },
        { "out.wav in.wav", "cannot read out.wav" },
        { "in.wav nowhere/out.wav", "cannot write nowhere/out.wav" },
        { "in.wav ./in.wav", "overwrite the input" },
        { "in.wav", "wrong number of files" },
        { "in.wav out.wav --bpm 12x", "\"12x\"" },
        { "in.wav out.wav --bpm nan", "\"nan\"" },
        { "in.wav out.wav --bpm", "--bpm needs a value" },
        { "in.wav out.wav --set Volume=1", "no parameter \"Volume\"" },
        { "in.wav out.wav --set 'Mix Amount=2'", "\"2\" is not a value of Mix Amount" },
        { "in.wav out.wav --plugin in.wav", "cannot load" },
        { "--editor", "no display" },
    };

    // Not a WAV file, so it serves both as an input that cannot be read and as an output that must
    // survive.
    sandbox::writeFile (folder / "out.wav", "precious");
    const auto input = sandbox::readFile (folder / "in.wav");

    for (const auto& [arguments, message] : cases)
    {
        EXPECT_FALSE (run (arguments)) << arguments;
        EXPECT_THAT (output, HasSubstr (message));
        EXPECT_EQ (std::ranges::count (output, '\n'), 1) << output;
    }

    EXPECT_EQ (sandbox::readFile (folder / "out.wav"), "precious");
    EXPECT_TRUE (sandbox::readFile (folder / "in.wav") == input);
    EXPECT_TRUE (run ("--help"));
}

// Host and wrapper were written together and could share a misreading of CLAP, so each also meets a stranger.

TEST_F (Command, DrivesAPlugInThatIsNotOurs)
{
    // At a ratio of 1 a compressor leaves levels alone, so only the make-up gain in dB remains: 20
    // dB is 10^(20 / 20) = 10 times.
    const auto compressor = std::string ("--plugin /usr/lib/clap/ZamCompX2.clap --set Ratio=1 --set Makeup=");
    const auto gainOf = [this] (const host::Audio<float>& audio)
    { return std::ranges::max (audio[1]) / std::ranges::max (loop.channels[1]); };

    EXPECT_NEAR (gainOf (render (compressor + "0")), 1.0, 0.01);
    EXPECT_NEAR (gainOf (render (compressor + "20")), 10.0, 0.1);
}

#ifdef TORVEX_DAW_SCANNER
TEST_F (Command, ADawsScannerAcceptsThePlugIn)
{
    // The scanner takes the plug-in's path on its standard input.
    ASSERT_TRUE (shell ("echo 'CLAP:" TORVEX_CLAP_FILE "' | '" TORVEX_DAW_SCANNER "'")) << output;

    // Name, audio ins and outs, MIDI ins and outs, parameters.
    EXPECT_THAT (output, HasSubstr ("CLAP|torvex|2:2|1:0|27:0|"));
}
#endif
} // namespace
