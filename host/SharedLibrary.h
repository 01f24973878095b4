#pragma once

#include <filesystem>

/** The platform's loader. */
namespace host::sharedLibrary
{
/** Throws an Error that says why when the file cannot be loaded. */
void* open (const std::filesystem::path& file);
const void* findSymbol (void* handle, const char* name);
void close (void* handle);
bool isLoaded (const std::filesystem::path& file);
} // namespace host::sharedLibrary
