#pragma once

#include "host/Audio.h"
#include "host/EventList.h"
#include "host/Library.h"

#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/params.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host
{
/** One instance of a library's first plug-in, and the host that it talks to. Calls are for the main
    thread unless marked; a host that renders offline may be its own audio thread.
*/
class Instance
{
public:
    enum class Extensions
    {
        all,
        none
    };

    /** CLAP lets any thread create a plug-in. It is always the main thread that initialises it. */
    enum class Creator
    {
        mainThread,
        workerThread
    };

    explicit Instance (const Library& library,
                       Extensions offered = Extensions::all,
                       Creator creator = Creator::mainThread);
    ~Instance();

    const clap_plugin& getPlugin() const { return *plugin; }

    /** Throws an Error when the plug-in lacks it. */
    template <typename Extension>
    const Extension& getExtension (const char* id) const
    {
        return *static_cast<const Extension*> (requireExtension (id));
    }

    std::vector<clap_audio_port_info> getAudioPorts (bool isInput) const;
    std::vector<clap_param_info> getParameters() const;

    /** By its display name. Throws an Error when there is none. */
    clap_param_info getParameter (const std::string& name) const;
    double getValue (clap_id id) const;
    std::optional<std::string> valueToText (clap_id id, double value) const;
    std::optional<double> textToValue (clap_id id, const std::string& text) const;

    /** Exchanges parameter changes while no block is being processed. */
    void flush (const EventList& events = {});

    /** The streams move at most so many bytes in one call. */
    std::string saveState (std::size_t bytesPerCall = SIZE_MAX) const;
    bool loadState (std::string_view state, std::size_t bytesPerCall = SIZE_MAX);

    /** Deactivates first when need be. Throws an Error when the plug-in refuses. */
    void activate (double sampleRate, uint32_t largestBlock);
    void deactivate();

    /** Runs one block through the main ports, in place when both are the same object. Further input
        ports hear silence. The first block starts the processing. [audio thread]
    */
    template <typename Sample>
    void process (const Audio<Sample>& input,
                  Audio<Sample>& output,
                  uint32_t frames,
                  const clap_event_transport* transport,
                  const EventList& events = {});

    /** [audio thread] */
    void stopProcessing();

    /** Runs the timers that are due, and a callback if one was asked for. */
    void idle();

    /** What the plug-in has sent. It belongs to whichever thread processes or flushes. */
    EventList received;

    std::atomic<int> flushRequests { 0 };
    int valueRescans = 0;
    int dirtyMarks = 0;
    std::function<void()> onTimerReturned;
    std::function<void (uint32_t width, uint32_t height)> onResizeRequest;

private:
    using Clock = std::chrono::steady_clock;

    struct Timer
    {
        std::chrono::milliseconds period;
        Clock::time_point due;
    };

    static Instance& self (const clap_host* host) { return *static_cast<Instance*> (host->host_data); }
    static const void* getHostExtension (const clap_host* host, const char* id);
    const void* requireExtension (const char* id) const;

    clap_host table {};
    const clap_plugin* plugin = nullptr;
    std::map<clap_id, Timer> timers;
    clap_id nextTimerId = 0;
    std::atomic<bool> callbackRequested { false };

    bool isActive = false;
    bool isProcessing = false;
    std::vector<clap_audio_buffer> inputPorts;
    std::vector<double> silence; // all bits zero, so it is silence in 32 bits too
};
} // namespace host
