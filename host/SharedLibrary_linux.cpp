/*
 * Wraps the dl functions for loading, symbol look-up and unloading.
 */
#include "host/SharedLibrary.h"

#include "host/Error.h"

#include <dlfcn.h>

namespace host::sharedLibrary
{
void* open (const std::filesystem::path& file)
{
    // An absolute path keeps dlopen from searching the system's library folders for a bare file
    // name.
    if (auto* handle = dlopen (absolute (file).c_str(), RTLD_NOW | RTLD_LOCAL))
        return handle;

    throw Error (std::string ("cannot load ") + dlerror());
}

const void* findSymbol (void* handle, const char* name)
{
    return dlsym (handle, name);
}

void close (void* handle)
{
    dlclose (handle);
}

bool isLoaded (const std::filesystem::path& file)
{
    // RTLD_NOLOAD loads nothing but does add a reference when the file is loaded, so dlclose gives
    // it back.
    auto* handle = dlopen (absolute (file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose (handle) == 0;
}
} // namespace host::sharedLibrary
