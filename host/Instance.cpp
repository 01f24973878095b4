/*
 * Hosts one CLAP plug-in: creates it, answers its calls to the host, and drives its parameters,
 * state, timers and audio. Many of those calls are just counted or flagged here, for idle() or the
 * instance's user to act on. For audio, activate() comes first, then process(), which starts the
 * processing by itself, then stopProcessing() and deactivate(). Events sent by the plug-in gather
 * in one list with fixed room, which its reader has to clear.
 */
#include "host/Instance.h"

#include "host/Error.h"

#include <clap/ext/state.h>
#include <clap/ext/timer-support.h>

#include <algorithm>
#include <array>
#include <future>
#include <utility>

namespace host
{
namespace
{
// Sets the size of the pointer arrays, which lets process() build them on the stack.
// getAudioPorts() turns away a plug-in with a wider port.
constexpr std::size_t mostChannels = 8;
// Reserved once, in the constructor. When this many events are waiting, further ones are refused
// until the list is cleared.
constexpr std::size_t roomForReceivedEvents = 8192;

template <typename Sample>
clap_audio_buffer bufferOf (std::array<Sample*, mostChannels>& channels, std::size_t count)
{
    clap_audio_buffer buffer {};
    buffer.channel_count = uint32_t (std::min (count, mostChannels));

    if constexpr (std::is_same_v<Sample, double>)
        buffer.data64 = channels.data();
    else
        buffer.data32 = channels.data();

    return buffer;
}

template <typename Sample>
std::array<Sample*, mostChannels> pointersTo (const Audio<Sample>& audio)
{
    std::array<Sample*, mostChannels> pointers {};

    // CLAP's buffers take pointers to mutable samples even for input, hence the cast. Entries
    // beyond the audio's channels stay null.
    for (std::size_t i = 0; i < std::min (audio.size(), mostChannels); ++i)
        pointers[i] = const_cast<Sample*> (audio[i].data());

    return pointers;
}
} // namespace

Instance::Instance (const Library& library, Extensions offered, Creator creator)
{
    received.events.reserve (roomForReceivedEvents);

    table = { CLAP_VERSION, this, "torvex-host", "Velmora", "", TORVEX_VERSION, getHostExtension, {}, {}, {} };
    table.request_restart = table.request_process = [] (const clap_host*) {};
    // CLAP allows this call from any thread, so it only sets a flag, and idle() makes the call
    // back on the main thread.
    table.request_callback = [] (const clap_host* host) { self (host).callbackRequested = true; };

    // Lets a plug-in be run as if in a host that supports no extension at all.
    if (offered == Extensions::none)
        table.get_extension = [] (const clap_host*, const char*) -> const void* { return nullptr; };

    const auto& factory = library.getFactory();
    // The plug-in keeps the address of the table for as long as it lives, so this object must not
    // move.
    const auto create = [&] { return factory.create_plugin (&factory, &table, library.getDescriptor().id); };
    // The constructor waits for the worker thread, so only the creation itself happens there;
    // init() runs on the calling thread in either case.
    plugin = creator == Creator::workerThread ? std::async (std::launch::async, create).get() : create();

    if (plugin != nullptr && plugin->init (plugin))
        return;

    // A plug-in whose init() failed must still be destroyed, and the destructor will not do it,
    // because it does not run after a throwing constructor.
    if (plugin != nullptr)
        plugin->destroy (plugin);

    throw Error ("the plug-in could not be created");
}

Instance::~Instance()
{
    deactivate();
    plugin->destroy (plugin);
}

// The tables are static because the plug-in may keep the pointers it gets. The map is rebuilt on
// each call, which does no harm, as it holds only their addresses.
const void* Instance::getHostExtension (const clap_host*, const char* id)
{
    static constexpr clap_host_params params {
        .rescan = [] (const clap_host* host, clap_param_rescan_flags flags)
        { self (host).valueRescans += (flags & CLAP_PARAM_RESCAN_VALUES) != 0; },
        .clear = [] (const clap_host*, clap_id, clap_param_clear_flags) {},
        .request_flush = [] (const clap_host* host) { ++self (host).flushRequests; },
    };

    static constexpr clap_host_state state { .mark_dirty = [] (const clap_host* host) { ++self (host).dirtyMarks; } };

    static constexpr auto registerTimer = [] (const clap_host* host, uint32_t periodMs, clap_id* timerId)
    {
        *timerId = self (host).nextTimerId++;
        // A new timer is due at once, so its first call comes with the next idle() and the period
        // counts from there.
        self (host).timers[*timerId] = { std::chrono::milliseconds (periodMs), Clock::now() };
        return true;
    };

    static constexpr auto unregisterTimer = [] (const clap_host* host, clap_id timerId)
    {
        // An id that is not running gives false, and the callback is then not told.
        const auto wasRunning = self (host).timers.erase (timerId) > 0;

        if (wasRunning && self (host).onTimerReturned)
            self (host).onTimerReturned();

        return wasRunning;
    };

    static constexpr clap_host_timer_support timerSupport {
        .register_timer = registerTimer,
        .unregister_timer = unregisterTimer,
    };

    static constexpr auto requestResize = [] (const clap_host* host, uint32_t width, uint32_t height)
    {
        // Without an open editor window nobody has set the callback, and the plug-in is told that
        // its request was refused.
        const auto& callback = self (host).onResizeRequest;

        if (callback)
            callback (width, height);

        return bool (callback);
    };

    static constexpr clap_host_gui gui {
        .resize_hints_changed = [] (const clap_host*) {},
        .request_resize = requestResize,
        .request_show = [] (const clap_host*) { return false; },
        .request_hide = [] (const clap_host*) { return false; },
        .closed = [] (const clap_host*, bool) {},
    };

    const std::map<std::string_view, const void*> extensions { { CLAP_EXT_PARAMS, &params },
                                                               { CLAP_EXT_STATE, &state },
                                                               { CLAP_EXT_TIMER_SUPPORT, &timerSupport },
                                                               { CLAP_EXT_GUI, &gui } };

    return extensions.contains (id) ? extensions.at (id) : nullptr;
}

// Turns a missing extension into an Error, so that callers have no null to deal with.
const void* Instance::requireExtension (const char* id) const
{
    if (const auto* extension = plugin->get_extension (plugin, id))
        return extension;

    throw Error (std::string ("the plug-in does not offer ") + id);
}

std::vector<clap_audio_port_info> Instance::getAudioPorts (bool isInput) const
{
    const auto& ports = getExtension<clap_plugin_audio_ports> (CLAP_EXT_AUDIO_PORTS);
    std::vector<clap_audio_port_info> infos (ports.count (plugin, isInput));

    // The channel count is looked at only if the call has filled in the entry.
    for (uint32_t i = 0; i < infos.size(); ++i)
        if (! ports.get (plugin, i, isInput, &infos[i]) || infos[i].channel_count > mostChannels)
            throw Error ("the plug-in has an audio port that this host cannot serve");

    return infos;
}

std::vector<clap_param_info> Instance::getParameters() const
{
    const auto& params = getExtension<clap_plugin_params> (CLAP_EXT_PARAMS);
    std::vector<clap_param_info> infos (params.count (plugin));

    for (uint32_t i = 0; i < infos.size(); ++i)
        params.get_info (plugin, i, &infos[i]);

    return infos;
}

// Names must match exactly, and if two parameters share one, the first is returned.
clap_param_info Instance::getParameter (const std::string& name) const
{
    for (const auto& info : getParameters())
        if (name == info.name)
            return info;

    throw Error ("there is no parameter \"" + name + "\"");
}

double Instance::getValue (clap_id id) const
{
    if (auto value = 0.0; getExtension<clap_plugin_params> (CLAP_EXT_PARAMS).get_value (plugin, id, &value))
        return value;

    throw Error ("there is no parameter with the id " + std::to_string (id));
}

std::optional<std::string> Instance::valueToText (clap_id id, double value) const
{
    const auto& params = getExtension<clap_plugin_params> (CLAP_EXT_PARAMS);
    char text[CLAP_NAME_SIZE] {};
    return params.value_to_text (plugin, id, value, text, sizeof text) ? std::optional<std::string> (text)
                                                                       : std::nullopt;
}

std::optional<double> Instance::textToValue (clap_id id, const std::string& text) const
{
    const auto& params = getExtension<clap_plugin_params> (CLAP_EXT_PARAMS);
    auto value = 0.0;
    return params.text_to_value (plugin, id, text.c_str(), &value) ? std::optional (value) : std::nullopt;
}

// Passes parameter changes without processing any audio. What the plug-in sends in reply lands in
// the same list as during process().
void Instance::flush (const EventList& events)
{
    const auto in = events.asInput();
    const auto out = received.asOutput();
    getExtension<clap_plugin_params> (CLAP_EXT_PARAMS).flush (plugin, &in, &out);
}

// Each write takes at most bytesPerCall bytes, so the plug-in has to carry on after a partial
// write: with 4 per call, a state of 10 bytes arrives as 4, 4 and 2. The limit must be above 0, or
// nothing is ever taken.
std::string Instance::saveState (std::size_t bytesPerCall) const
{
    struct Sink
    {
        std::string state;
        std::size_t bytesPerCall;
    } sink { {}, bytesPerCall };

    const auto write = [] (const clap_ostream* stream, const void* bytes, uint64_t size)
    {
        auto& to = *static_cast<Sink*> (stream->ctx);
        size = std::min<uint64_t> (size, to.bytesPerCall);
        to.state.append (static_cast<const char*> (bytes), size);
        return int64_t (size);
    };

    if (const clap_ostream stream { &sink, write };
        ! getExtension<clap_plugin_state> (CLAP_EXT_STATE).save (plugin, &stream))
        throw Error ("the plug-in could not save its state");

    return sink.state;
}

bool Instance::loadState (std::string_view state, std::size_t bytesPerCall)
{
    struct Source
    {
        std::string_view rest;
        std::size_t bytesPerCall;
    } source { state, bytesPerCall };

    const auto read = [] (const clap_istream* stream, void* bytes, uint64_t size)
    {
        auto& from = *static_cast<Source*> (stream->ctx);
        // Gives the number of bytes really copied. Once the rest is empty that is 0, which is
        // CLAP's sign for the end of the stream.
        size = from.rest.copy (static_cast<char*> (bytes), std::min<uint64_t> (size, from.bytesPerCall));
        from.rest.remove_prefix (size);
        return int64_t (size);
    };

    const clap_istream stream { &source, read };
    return getExtension<clap_plugin_state> (CLAP_EXT_STATE).load (plugin, &stream);
}

void Instance::activate (double sampleRate, uint32_t largestBlock)
{
    // CLAP activates only an inactive plug-in, so a second activate() with another rate or block
    // size has to end the first one.
    deactivate();
    silence.assign (largestBlock, 0.0);
    // Only the channel counts are kept here; process() fills in the sample pointers for each
    // block.
    inputPorts.clear();

    for (const auto& port : getAudioPorts (true))
        inputPorts.emplace_back().channel_count = port.channel_count;

    if (inputPorts.empty() || getAudioPorts (false).size() != 1)
        throw Error ("the plug-in is not an effect with one output port");

    isActive = plugin->activate (plugin, sampleRate, 1, largestBlock);

    if (! isActive)
        throw Error ("the plug-in does not run at this sample rate");
}

// Processing has to stop before the plug-in is deactivated. The flags are cleared as they are
// read, so a repeated call does nothing.
void Instance::deactivate()
{
    stopProcessing();

    if (std::exchange (isActive, false))
        plugin->deactivate (plugin);
}

// When an audio thread has already called this at its end, the later call from deactivate() finds
// the flag cleared and leaves the plug-in alone.
void Instance::stopProcessing()
{
    if (std::exchange (isProcessing, false))
        plugin->stop_processing (plugin);
}

template <typename Sample>
void Instance::process (const Audio<Sample>& input,
                        Audio<Sample>& output,
                        uint32_t frames,
                        const clap_event_transport* transport,
                        const EventList& events)
{
    // Starts the processing with the first block and again after a stop. An instance that is not
    // active never asks the plug-in and ends in the Error below.
    isProcessing = isProcessing || (isActive && plugin->start_processing (plugin));

    if (! isProcessing)
        throw Error ("the plug-in would not start processing");

    auto inputs = pointersTo (input);
    auto outputs = pointersTo (output);
    std::array<Sample*, mostChannels> silent;
    // The silence is stored as doubles, but a zero has all bits clear in both formats, so it can
    // be read as floats too, with room to spare. It is largestBlock samples long, which frames
    // must not exceed.
    silent.fill (reinterpret_cast<Sample*> (silence.data()));

    // Built anew for each block, because the sample type may differ from that of the last one.
    // Every port first gets silence, and then the first gets the input, so a side-chain port hears
    // nothing.
    for (auto& port : inputPorts)
        port = bufferOf (silent, port.channel_count);

    // The channel count comes from the audio and replaces the port's, so the caller must bring as
    // many channels as the port has.
    inputPorts.front() = bufferOf (inputs, input.size());
    auto outputPort = bufferOf (outputs, output.size());
    const auto in = events.asInput();
    const auto out = received.asOutput();
    const clap_process block { -1, frames, transport, inputPorts.data(), &outputPort, uint32_t (inputPorts.size()),
                               1,  &in,    &out };

    if (plugin->process (plugin, &block) == CLAP_PROCESS_ERROR)
        throw Error ("the plug-in failed to process a block");
}

// The template is defined in this file, so other files can link only to the two versions made
// here.
template void
Instance::process (const Audio<float>&, Audio<float>&, uint32_t, const clap_event_transport*, const EventList&);
template void
Instance::process (const Audio<double>&, Audio<double>&, uint32_t, const clap_event_transport*, const EventList&);

void Instance::idle()
{
    // The flag is cleared before the call, so a request made during on_main_thread() is kept for
    // the next turn.
    if (callbackRequested.exchange (false))
        plugin->on_main_thread (plugin);

    // Over a copy, since a timer's callback may start and stop timers.
    for (const auto& [id, timer] : std::map (timers))
    {
        // Looks in the live map as well, to skip a timer that an earlier callback of this turn has
        // stopped. One started during the turn is not in the copy and waits for the next.
        if (Clock::now() < timer.due || ! timers.contains (id))
            continue;

        // Set before the callback, which may stop the timer: afterwards, this line would put the
        // entry back. Counting from now avoids a burst after a delay, so a 30 ms timer served 100
        // ms late is called once, then again 30 ms later.
        timers[id].due = Clock::now() + timer.period;
        getExtension<clap_plugin_timer_support> (CLAP_EXT_TIMER_SUPPORT).on_timer (plugin, id);
    }
}
} // namespace host
