#pragma once

#include "wrapper/AudioBridge.h"
#include "wrapper/GuiBridge.h"
#include "wrapper/ParameterBridge.h"

#include <clap/stream.h>

namespace wrapper
{
/** One instance of a juce::AudioProcessor as a CLAP host sees it: the tables of C functions, each of
    which leads to one of the bridges. It holds JUCE for as long as it lives.
*/
class ClapPlugin
{
public:
    /** The instance lives until the host calls its `destroy`. [main thread] */
    static const clap_plugin*
    create (const clap_plugin_descriptor& descriptor, const clap_host& host, std::unique_ptr<juce::AudioProcessor>);

private:
    ClapPlugin (const clap_plugin_descriptor& descriptor, const clap_host& host, std::unique_ptr<juce::AudioProcessor>);
    ~ClapPlugin();

    static ClapPlugin& self (const clap_plugin* plugin) { return *static_cast<ClapPlugin*> (plugin->plugin_data); }

    /** The C function that calls `method` of the member `bridge`. */
    template <auto bridge, auto method, typename... Args>
    static auto forward (const clap_plugin* plugin, Args... args)
    {
        return (self (plugin).*bridge.*method) (args...);
    }

    // [main thread]
    bool init();
    void closeEditor();
    bool saveState (const clap_ostream& stream);
    bool loadState (const clap_istream& stream);

    /** [audio thread] */
    clap_process_status process (const clap_process& block) noexcept;

    /** [any thread] */
    const void* getExtension (std::string_view id) const;

    static const clap_plugin_gui* getGuiExtension();

    // In this order, so that the editor goes before the processor, and JUCE last of all.
    const juce::ScopedJuceInitialiser_GUI framework;
    const std::unique_ptr<juce::AudioProcessor> processor;
    Host host;
    ParameterBridge parameters { *processor, host };
    AudioBridge audio { *processor };
    GuiBridge gui { *processor, host };
    clap_id pumpTimer = CLAP_INVALID_ID;
    clap_plugin table;
};
} // namespace wrapper
