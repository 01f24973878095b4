/*
 * Loads a plug-in file, initialises its entry and fetches its factory, in that order. Deinit runs
 * while the file is still loaded, because the handle is only released after the destructor's body.
 */
#include "host/Library.h"

#include "host/Error.h"
#include "host/SharedLibrary.h"

namespace host
{
Library::Library (const std::filesystem::path& file) : handle (sharedLibrary::open (file), sharedLibrary::close)
{
    entry = static_cast<const clap_plugin_entry*> (sharedLibrary::findSymbol (handle.get(), "clap_entry"));

    if (entry == nullptr || ! clap_version_is_compatible (entry->clap_version) || ! entry->init (file.string().c_str()))
        throw Error (file.string() + " is not a CLAP plug-in");

    factory = static_cast<const clap_plugin_factory*> (entry->get_factory (CLAP_PLUGIN_FACTORY_ID));

    if (factory == nullptr || factory->get_plugin_count (factory) == 0)
    {
        // A constructor that throws gets no destructor call, so init is balanced here.
        entry->deinit();
        throw Error (file.string() + " holds no plug-in");
    }
}

Library::~Library()
{
    entry->deinit();
}
} // namespace host
