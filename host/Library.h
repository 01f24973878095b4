#pragma once

#include <clap/entry.h>
#include <clap/plugin-factory.h>

#include <filesystem>
#include <memory>

namespace host
{
/** A loaded .clap file. It must outlive its instances. [main thread] */
class Library
{
public:
    /** Throws an Error when the file is no CLAP plug-in. */
    explicit Library (const std::filesystem::path& file);
    ~Library();

    const clap_plugin_entry& getEntry() const { return *entry; }
    const clap_plugin_factory& getFactory() const { return *factory; }

    /** Of the file's first plug-in. */
    const clap_plugin_descriptor& getDescriptor() const { return *factory->get_plugin_descriptor (factory, 0); }

private:
    const std::unique_ptr<void, void (*) (void*)> handle;
    const clap_plugin_entry* entry = nullptr;
    const clap_plugin_factory* factory = nullptr;
};
} // namespace host
