#pragma once

#include <filesystem>
#include <string>

/** Where tests keep their files. Both folders are emptied before every test. */
namespace sandbox
{
/** Points the application-data folder away from the user's, or ends the program where that cannot be
    done. Called once, before any test.
*/
void enter();

/** Removes everything that the previous test left behind. */
void clear();

/** The folder that the plug-in is expected to keep its settings in. It does not exist at first. */
std::filesystem::path settingsFolder();

/** An empty folder for any other file. */
std::filesystem::path scratchFolder();

/** Writes a file, making its folder when that is missing. */
void writeFile (const std::filesystem::path& file, const std::string& content);

std::string readFile (const std::filesystem::path& file);
} // namespace sandbox
