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
class ClapPlugin final : private juce::AudioProcessorListener
{
public:
    /** The table lives until the host calls its `destroy`. JUCE and the processor start only with the first call
        through it, which is `init`: the thread that starts them becomes JUCE's message thread. [any thread]
    */
    static const clap_plugin* create (const clap_plugin_descriptor& descriptor, const clap_host& host);

private:
    explicit ClapPlugin (const clap_host& host);
    ~ClapPlugin() override;

    static ClapPlugin& self (const clap_plugin* plugin);

    /** The C function that calls `method` of the member `bridge`. */
    template <auto bridge, auto method, typename... Args>
    static auto forward (const clap_plugin* plugin, Args... args)
    {
        return (self (plugin).*bridge.*method) (args...);
    }

    // [main thread]
    bool init();
    bool openEditor (const char* api, bool isFloating);
    void closeEditor();
    bool saveState (const clap_ostream& stream);
    bool loadState (const clap_istream& stream);
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override;

    /** Left to the ParameterBridge. [any thread] */
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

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
};
} // namespace wrapper
