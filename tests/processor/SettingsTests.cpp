/*
 * Checks how a new processor takes its scale and MIDI defaults from two small files in the
 * settings folder. Each case writes the file first, because the value is looked at right after
 * construction.
 */
#include "tests/processor/ProcessorFixture.h"

namespace
{
using Settings = ProcessorFixture;

TEST_F (Settings, TheDefaultScaleComesFromItsFile)
{
    // A leading number counts and what follows it is ignored. Text without one, or a negative,
    // infinite or huge number, gives 1.
    const std::pair<const char*, float> cases[] {
        { "0.5", 0.5f }, { "  0.666", 0.666f }, { "0.75x", 0.75f }, { "", 1.0f },
        { "abc", 1.0f }, { "-1", 1.0f },        { "inf", 1.0f },    { "1e9", 1.0f },
    };

    for (const auto& [text, scale] : cases)
    {
        sandbox::writeFile (sandbox::settingsFolder() / ".uidefault", text);
        EXPECT_EQ (TorvexAudioProcessor().gui_size, scale) << text;
    }
}

TEST_F (Settings, TheMidiDefaultComesFromItsFile)
{
    const std::pair<const char*, bool> cases[] {
        { "1", true }, { "0", false }, { "", false }, { "yes", false }, { "-3", true }, { " +1", true },
    };

    for (const auto& [text, isOn] : cases)
    {
        sandbox::writeFile (sandbox::settingsFolder() / ".mididefault", text);
        EXPECT_EQ (TorvexAudioProcessor().use_midi, isOn) << text;
    }
}

TEST_F (Settings, FoldersWithTheFilesNamesAreIgnored)
{
    std::filesystem::create_directories (sandbox::settingsFolder() / ".uidefault");
    std::filesystem::create_directories (sandbox::settingsFolder() / ".mididefault");

    const TorvexAudioProcessor other;
    // A folder gives 0.666 and MIDI on, unlike an unusable text, which gives 1 and off.
    EXPECT_EQ (other.gui_size, 0.666f);
    EXPECT_TRUE (other.use_midi);
}
} // namespace
