#pragma once

#include <clap/ext/gui.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/ext/timer-support.h>

namespace wrapper
{
/** The calls that go to the host. Each does nothing in a host that lacks the extension. */
class Host
{
public:
    explicit Host (const clap_host& hostToCall) : host (hostToCall) {}

    /** CLAP allows this only once the plug-in is being initialised. [main thread] */
    void findExtensions()
    {
        params = find<clap_host_params> (CLAP_EXT_PARAMS);
        state = find<clap_host_state> (CLAP_EXT_STATE);
        gui = find<clap_host_gui> (CLAP_EXT_GUI);
        timers = find<clap_host_timer_support> (CLAP_EXT_TIMER_SUPPORT);
    }

    /** [any thread] */
    void requestCallback() const
    {
        if (host.request_callback != nullptr)
            host.request_callback (&host);
    }

    /** [any thread but the audio thread] */
    void requestFlush() const
    {
        if (params != nullptr && params->request_flush != nullptr)
            params->request_flush (&host);
    }

    /** [main thread] */
    void rescanValues() const
    {
        if (params != nullptr && params->rescan != nullptr)
            params->rescan (&host, CLAP_PARAM_RESCAN_VALUES);
    }

    /** [main thread] */
    void markDirty() const
    {
        if (state != nullptr && state->mark_dirty != nullptr)
            state->mark_dirty (&host);
    }

    /** [main thread] */
    void requestResize (uint32_t width, uint32_t height) const
    {
        if (gui != nullptr && gui->request_resize != nullptr)
            gui->request_resize (&host, width, height);
    }

    /** CLAP_INVALID_ID when the host has no timer to give. [main thread] */
    clap_id startTimer (uint32_t periodMs) const
    {
        auto id = CLAP_INVALID_ID;
        return timers != nullptr && timers->register_timer (&host, periodMs, &id) ? id : CLAP_INVALID_ID;
    }

    /** [main thread] */
    void stopTimer (clap_id id) const
    {
        if (id != CLAP_INVALID_ID)
            timers->unregister_timer (&host, id);
    }

private:
    template <typename Extension>
    const Extension* find (const char* id) const
    {
        return host.get_extension != nullptr ? static_cast<const Extension*> (host.get_extension (&host, id)) : nullptr;
    }

    const clap_host& host;
    const clap_host_params* params = nullptr;
    const clap_host_state* state = nullptr;
    const clap_host_gui* gui = nullptr;
    const clap_host_timer_support* timers = nullptr;
};
} // namespace wrapper
