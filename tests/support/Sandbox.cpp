#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace sandbox
{
namespace
{
struct TemporaryFolder
{
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all (path, ignored);
    }

    const fs::path path = fs::temp_directory_path() / ("torvex-test-" + std::to_string (std::random_device {}()));
};

const fs::path& root()
{
    static const TemporaryFolder folder;
    return folder.path;
}
} // namespace

void enter()
{
    setenv ("HOME", (root() / "home").c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (root() / "config").c_str(), 1);
}

void clear()
{
    fs::remove_all (settingsFolder().parent_path());
    fs::remove_all (scratchFolder());
    fs::create_directories (scratchFolder());
}

fs::path settingsFolder()
{
    return root() / "config" / "velmora" / "torvex";
}

fs::path scratchFolder()
{
    return root() / "scratch";
}

void writeFile (const fs::path& file, const std::string& content)
{
    fs::create_directories (file.parent_path());
    std::ofstream (file, std::ios::binary) << content;
}

std::string readFile (const fs::path& file)
{
    std::ostringstream content;
    content << std::ifstream (file, std::ios::binary).rdbuf();
    return content.str();
}
} // namespace sandbox
