/*
 * Checks that a relative XDG_CONFIG_HOME counts as unset, which leaves ~/.config in use. The
 * variable belongs to the whole process, so the sandbox is entered again at the end.
 */
#include "tests/processor/ProcessorFixture.h"

namespace
{
TEST (LinuxSettings, LieUnderDotConfigUnlessAnAbsoluteConfigHomeIsSet)
{
    const auto expected = toFile (std::filesystem::path (std::getenv ("HOME")) / ".config/velmora/torvex");

    setenv ("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_TRUE (TorvexAudioProcessor::getSettingsFolder() == expected);

    unsetenv ("XDG_CONFIG_HOME");
    EXPECT_TRUE (TorvexAudioProcessor::getSettingsFolder() == expected);

    sandbox::enter();
}
} // namespace
