/*
 * Points the home and configuration folders at neighbours of the scratch folder, so settings land
 * in the same temporary folder.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>

namespace sandbox
{
void enter()
{
    setenv ("HOME", scratchFolder().replace_filename ("home").c_str(), 1);
    setenv ("XDG_CONFIG_HOME", scratchFolder().replace_filename ("config").c_str(), 1);
}

std::filesystem::path settingsFolder()
{
    return scratchFolder().replace_filename ("config") / "velmora" / "torvex";
}
} // namespace sandbox
