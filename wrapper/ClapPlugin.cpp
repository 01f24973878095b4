/*
 * Builds the table of C functions that a CLAP host calls, and leads each call to the instance
 * behind it. The host's pointer carries a Handle, and self() turns that into a ClapPlugin, making
 * it on the first call. Most entries go straight to the parameter, audio or editor bridge, while
 * those that involve several of them, such as a block, a state or the editor's life, pass through
 * a method here. Extensions are further static tables, looked up by name.
 */
#include "wrapper/ClapPlugin.h"

#include "compat/CheckedStateRestore.h"
#include "wrapper/Platform.h"

#include <clap/ext/state.h>

// Defined by the plug-in itself. It returns a new processor, which the ClapPlugin then owns.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace wrapper
{
namespace
{
constexpr uint32_t pumpPeriodMs = 16;

/** A stream that never ends must not take all memory. */
constexpr size_t largestState = 64 * 1024 * 1024;

// These two take any arguments, so they fit table entries of different signatures.
constexpr auto refuse = [] (auto...) { return false; };
constexpr auto ignore = [] (auto...) {};

/** What the host holds from create_plugin to destroy. */
struct Handle
{
    static Handle& of (const clap_plugin* plugin) { return *static_cast<Handle*> (plugin->plugin_data); }

    // Only a reference, so the host's struct must outlive the handle.
    const clap_host& host;
    clap_plugin table {};
    ClapPlugin* instance = nullptr; // plain, so that it still leads there if the host calls back during `destroy`
};
} // namespace

const clap_plugin* ClapPlugin::create (const clap_plugin_descriptor& descriptor, const clap_host& clapHost)
{
    // Owned by the host through the table inside it, and freed in `destroy`.
    auto* const handle = new Handle { clapHost };
    auto& table = handle->table;
    table.desc = &descriptor;
    table.plugin_data = handle;
    table.init = [] (const clap_plugin* plugin) { return self (plugin).init(); };
    table.destroy = [] (const clap_plugin* plugin)
    {
        // The instance goes first, because a callback from the host during its destructor still
        // needs the handle. If the host never made a call that needed an instance, this deletes
        // null, which does nothing.
        delete Handle::of (plugin).instance;
        delete &Handle::of (plugin);
    };
    table.activate = forward<&ClapPlugin::audio, &AudioBridge::activate>;
    table.deactivate = [] (const clap_plugin* plugin) { self (plugin).parameters.setProcessing (false); };
    table.start_processing = [] (const clap_plugin* plugin)
    {
        self (plugin).parameters.setProcessing (true);
        return true;
    };
    // Stopping and deactivating share one function, so a host that calls both just sets the same
    // state twice.
    table.stop_processing = table.deactivate;
    table.reset = [] (const clap_plugin* plugin) { self (plugin).processor->reset(); };
    table.process = [] (const clap_plugin* plugin, const clap_process* block)
    { return self (plugin).process (*block); };
    table.get_extension = [] (const clap_plugin* plugin, const char* id) { return self (plugin).getExtension (id); };
    table.on_main_thread = forward<&ClapPlugin::parameters, &ParameterBridge::requestFlushIfIdle>;
    return &table;
}

ClapPlugin& ClapPlugin::self (const clap_plugin* plugin)
{
    auto& handle = Handle::of (plugin);

    // There is no lock here: this relies on `init` being the first call and finishing before other
    // threads use the table.
    if (handle.instance == nullptr)
        handle.instance = new ClapPlugin (handle.host);

    return *handle.instance;
}

ClapPlugin::ClapPlugin (const clap_host& clapHost) : processor (createPluginFilter()), host (clapHost)
{
    // From here on the processor reports its changes to audioProcessorChanged(), so the destructor
    // has to unregister again.
    processor->addListener (this);
}

ClapPlugin::~ClapPlugin()
{
    // Both steps come before the members are destroyed, while the processor and the host are still
    // there to be told.
    processor->removeListener (this);
    host.stopTimer (pumpTimer);
}

bool ClapPlugin::init()
{
    // CLAP allows a plug-in to ask the host for extensions only from `init` on, so this cannot
    // happen in create().
    host.findExtensions();

    // A missing timer does not fail `init`: the plug-in still plays, and only openEditor()
    // refuses.
    if (platform::needsMessagePump)
        pumpTimer = host.startTimer (pumpPeriodMs);

    return true;
}

bool ClapPlugin::openEditor (const char* api, bool isFloating)
{
    // Without its messages the editor would never appear.
    const auto getsMessages = ! platform::needsMessagePump || pumpTimer != CLAP_INVALID_ID;
    return getsMessages && gui.create (api, isFloating);
}

void ClapPlugin::closeEditor()
{
    gui.destroy();
    // A control may still be held when the editor closes, and its gesture would then have no
    // mouse-up to end it. The editor is gone by now, so it cannot begin another.
    parameters.endOpenGestures();
}

clap_process_status ClapPlugin::process (const clap_process& block) noexcept
{
    // The flag encloses both the parameter events and the audio, and the events come first so that
    // they are handled before the processor renders.
    parameters.setInsideBlock (true);
    parameters.flush (block.in_events, block.out_events);
    audio.process (block);
    parameters.setInsideBlock (false);
    // Asks the host to keep calling, whether or not there is sound.
    return CLAP_PROCESS_CONTINUE;
}

bool ClapPlugin::saveState (const clap_ostream& stream)
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);

    // A stream may take less than it is offered: 10000 bytes at up to 4096 a call go out as 4096,
    // 4096 and 1808. Zero counts as a failure, as the loop would otherwise never end.
    for (size_t done = 0; done < state.getSize();)
    {
        const auto written = stream.write (&stream, state.begin() + done, state.getSize() - done);

        if (written <= 0)
            return false;

        done += size_t (written);
    }

    return true;
}

bool ClapPlugin::loadState (const clap_istream& stream)
{
    std::string state;
    std::array<char, 4096> chunk;

    // Zero marks the end of the stream. Everything is gathered before the processor is touched, so
    // a read error leaves its state as it was.
    while (const auto read = stream.read (&stream, chunk.data(), chunk.size()))
    {
        // The size is checked before appending, so the total can pass the limit by one chunk at
        // most, which still fits the int used below.
        if (read < 0 || size_t (read) > chunk.size() || state.size() > largestState)
            return false;

        state.append (chunk.data(), size_t (read));
    }

    // setStateInformation() returns nothing, so only a processor with this interface can report
    // that it refused the data.
    auto* checked = dynamic_cast<compat::CheckedStateRestore*> (processor.get());

    if (checked == nullptr)
        processor->setStateInformation (state.data(), int (state.size()));
    else if (! checked->restoreState (state.data(), int (state.size())))
        return false;

    // A refused state has returned before this point, so neither of these calls is made for it.
    parameters.forgetEdits();
    host.rescanValues();
    return true;
}

void ClapPlugin::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    if (details.nonParameterStateChanged)
        host.markDirty();
}

// The tables are static, so the pointers stay valid after the return. Names are compared by
// content, not by address.
const void* ClapPlugin::getExtension (std::string_view id) const
{
    static constexpr clap_plugin_audio_ports audioPorts {
        .count = forward<&ClapPlugin::audio, &AudioBridge::countAudioPorts>,
        .get = forward<&ClapPlugin::audio, &AudioBridge::getAudioPort>,
    };

    static constexpr clap_plugin_note_ports notePorts {
        .count = forward<&ClapPlugin::audio, &AudioBridge::countNotePorts>,
        .get = forward<&ClapPlugin::audio, &AudioBridge::getNotePort>,
    };

    static constexpr clap_plugin_params params {
        .count = forward<&ClapPlugin::parameters, &ParameterBridge::count>,
        .get_info = forward<&ClapPlugin::parameters, &ParameterBridge::getInfo>,
        .get_value = forward<&ClapPlugin::parameters, &ParameterBridge::getValue>,
        .value_to_text = forward<&ClapPlugin::parameters, &ParameterBridge::valueToText>,
        .text_to_value = forward<&ClapPlugin::parameters, &ParameterBridge::textToValue>,
        .flush = forward<&ClapPlugin::parameters, &ParameterBridge::flush>,
    };

    static constexpr clap_plugin_state state {
        .save = [] (const clap_plugin* plugin, const clap_ostream* stream)
        { return self (plugin).saveState (*stream); },
        .load = [] (const clap_plugin* plugin, const clap_istream* stream)
        { return self (plugin).loadState (*stream); },
    };

    // The callback ignores which instance and which timer it is for, since pumping needs neither.
    static constexpr clap_plugin_timer_support timers {
        .on_timer = [] (const clap_plugin*, clap_id) { platform::pumpMessages(); },
    };

    // An extension that does not apply is listed as null, which the host takes as unsupported,
    // just like an unknown name.
    const std::pair<std::string_view, const void*> extensions[] {
        { CLAP_EXT_AUDIO_PORTS, &audioPorts },
        { CLAP_EXT_NOTE_PORTS, &notePorts },
        { CLAP_EXT_PARAMS, &params },
        { CLAP_EXT_STATE, &state },
        { CLAP_EXT_TIMER_SUPPORT, platform::needsMessagePump ? &timers : nullptr },
        { CLAP_EXT_GUI, processor->hasEditor() ? getGuiExtension() : nullptr },
    };

    for (const auto& [name, extension] : extensions)
        if (name == id)
            return extension;

    return nullptr;
}

const clap_plugin_gui* ClapPlugin::getGuiExtension()
{
    // Create and destroy go through openEditor() and closeEditor() instead of straight to the
    // bridge, for the message check and the ending of gestures. The host is told that it cannot
    // resize the editor, but set_size is still there for sizes that the editor itself asks for.
    static constexpr clap_plugin_gui extension {
        .is_api_supported = forward<&ClapPlugin::gui, &GuiBridge::isApiSupported>,
        .get_preferred_api = forward<&ClapPlugin::gui, &GuiBridge::getPreferredApi>,
        .create = [] (const clap_plugin* plugin, const char* api, bool isFloating)
        { return self (plugin).openEditor (api, isFloating); },
        .destroy = [] (const clap_plugin* plugin) { self (plugin).closeEditor(); },
        .set_scale = forward<&ClapPlugin::gui, &GuiBridge::setScale>,
        .get_size = forward<&ClapPlugin::gui, &GuiBridge::getSize>,
        .can_resize = refuse,
        .get_resize_hints = refuse,
        .adjust_size = refuse,
        .set_size = forward<&ClapPlugin::gui, &GuiBridge::setSize>,
        .set_parent = forward<&ClapPlugin::gui, &GuiBridge::setParent>,
        .set_transient = refuse,
        .suggest_title = ignore,
        .show = forward<&ClapPlugin::gui, &GuiBridge::show>,
        .hide = forward<&ClapPlugin::gui, &GuiBridge::hide>,
    };

    return &extension;
}
} // namespace wrapper
