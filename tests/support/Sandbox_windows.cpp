#include "tests/support/Sandbox.h"

#include <cstdio>
#include <cstdlib>

namespace sandbox
{
void enter()
{
    // Left by scripts/with-wine in the prefix that it makes.
    if (std::filesystem::exists ("C:\\torvex-test-prefix") && _wgetenv (L"APPDATA") != nullptr)
        return;

    std::fputs ("These tests would erase your settings and presets. Run them with scripts/windows --test.\n", stderr);
    std::exit (EXIT_FAILURE);
}

std::filesystem::path settingsFolder()
{
    // The plug-in asks the shell. The environment is a second opinion.
    return std::filesystem::path (_wgetenv (L"APPDATA")) / "velmora" / "torvex";
}
} // namespace sandbox
