/*
 * Gives a CLAP host its way into the plug-in. The host asks clap_entry for a factory by id, reads
 * the one descriptor from it and passes that descriptor's id to createPlugin() with itself as the
 * host. The tables have static storage, so the pointers handed out stay valid while the library is
 * loaded.
 */
#include "wrapper/ClapPlugin.h"

#include <clap/entry.h>
#include <clap/plugin-factory.h>

#include <cstdio>

namespace
{
// The headers are older, but the binary interface of everything used here is the same.
constexpr clap_version clapVersion { 1, 2, 7 };

// The null ends the list for the host, so new entries go before it.
const char* features[] { "fx", "glitch", "random", "audio-effect", nullptr };

const clap_plugin_descriptor descriptor {
    .clap_version = clapVersion,
    .id = "com.velmora.torvex",
    .name = "torvex",
    .vendor = "Velmora",
    .url = "",
    .manual_url = "",
    .support_url = "",
    .version = TORVEX_VERSION,
    .description = "torvex",
    .features = features,
};

const clap_plugin* createPlugin (const clap_plugin_factory*, const clap_host* host, const char* id)
{
    // Null is tested first, because a std::string_view must not be built from it.
    if (id == nullptr || std::string_view (id) != descriptor.id)
    {
        std::printf ("Warning: %s was asked for the unknown plug-in \"%s\"\n", descriptor.name,
                     id != nullptr ? id : "");
        return nullptr;
    }

    if (host == nullptr)
        return nullptr;

    return wrapper::ClapPlugin::create (descriptor, *host);
}

constexpr clap_plugin_factory factory {
    .get_plugin_count = [] (const clap_plugin_factory*) { return uint32_t (1); },
    .get_plugin_descriptor = [] (const clap_plugin_factory*, uint32_t index)
    { return index == 0 ? &descriptor : nullptr; },
    .create_plugin = createPlugin,
};

const void* getFactory (const char* id)
{
    return id != nullptr && std::string_view (id) == CLAP_PLUGIN_FACTORY_ID ? &factory : nullptr;
}
} // namespace

constinit const clap_plugin_entry clap_entry {
    .clap_version = clapVersion,
    .init = [] (const char*) { return true; },
    .deinit = [] {},
    .get_factory = getFactory,
};
