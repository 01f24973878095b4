/*
 * Keeps a test run's files in a randomly named temporary folder, which is removed when the program
 * exits. Between tests, clear empties it through the two folder functions.
 */
#include "tests/support/Sandbox.h"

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
        // The overload with an error code does not throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        fs::remove_all (path, ignored);
    }

    const fs::path path = fs::temp_directory_path() / ("torvex-test-" + std::to_string (std::random_device {}()));
};
} // namespace

void clear()
{
    // Takes the parent too, so a test starts without either folder.
    fs::remove_all (settingsFolder().parent_path());
    fs::remove_all (scratchFolder());
    fs::create_directories (scratchFolder());
}

fs::path scratchFolder()
{
    static const TemporaryFolder folder;
    return folder.path / "scratch";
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
