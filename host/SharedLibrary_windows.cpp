/*
 * Wraps the Win32 loader. Paths go through loaderPath for both loading and look-up, so the two
 * name a file in the same way.
 */
#include "host/SharedLibrary.h"

#include "host/Error.h"

#include <windows.h>

namespace host::sharedLibrary
{
namespace
{
/** The loader takes backslashes only. */
std::filesystem::path loaderPath (const std::filesystem::path& file)
{
    return absolute (file).make_preferred();
}
} // namespace

void* open (const std::filesystem::path& file)
{
    // Without this, a damaged file brings up a message box.
    DWORD errorMode = 0;
    SetThreadErrorMode (SEM_FAILCRITICALERRORS, &errorMode);
    auto* handle = LoadLibraryW (loaderPath (file).c_str());
    // Read at once, since the next system call may replace it. The thread's earlier error mode is
    // then restored on success and failure alike.
    const auto error = GetLastError();
    SetThreadErrorMode (errorMode, nullptr);

    if (handle == nullptr)
        throw Error ("cannot load " + file.string() + ": Windows error " + std::to_string (error));

    return handle;
}

const void* findSymbol (void* handle, const char* name)
{
    return reinterpret_cast<const void*> (GetProcAddress (static_cast<HMODULE> (handle), name));
}

void close (void* handle)
{
    FreeLibrary (static_cast<HMODULE> (handle));
}

bool isLoaded (const std::filesystem::path& file)
{
    // This look-up adds no reference, so there is nothing to release.
    return GetModuleHandleW (loaderPath (file).c_str()) != nullptr;
}
} // namespace host::sharedLibrary
