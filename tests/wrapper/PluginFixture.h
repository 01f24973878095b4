#pragma once

#include "host/Instance.h"
#include "host/Transport.h"

#include <gmock/gmock.h>

/** The CLAP id that belongs to a parameter's id. */
constexpr clap_id idOf (std::string_view parameterId)
{
    clap_id hash = 0;

    for (const auto c : parameterId)
        hash = hash * 31 + clap_id (c);

    return hash;
}

/** The built plug-in file, in our own host. */
class PluginFixture : public testing::Test
{
protected:
    explicit PluginFixture (host::Instance::Creator creator = host::Instance::Creator::mainThread)
        : instance (library, host::Instance::Extensions::all, creator)
    {
    }

    /** Processes one block of a constant 1 in 64 bits, and returns its left channel. */
    std::vector<double>
    play (uint32_t frames, const host::EventList& events = {}, const clap_event_transport* transport = nullptr)
    {
        host::Audio<double> audio (2, std::vector (frames + 1, 1.0));
        instance.process (audio, audio, frames, transport, events);
        return { audio[0].begin(), audio[0].end() - 1 };
    }

    /** The events of one parameter: "begin" and "end" for a gesture, and each value's text. */
    std::vector<std::string> describe (const std::vector<host::EventList::Event>& events, clap_id id) const
    {
        std::vector<std::string> texts;

        for (const auto& event : events)
            if (event.gesture.param_id == id)
                texts.push_back (event.header.type == CLAP_EVENT_PARAM_GESTURE_BEGIN ? "begin"
                                 : event.header.type == CLAP_EVENT_PARAM_GESTURE_END
                                     ? "end"
                                     : *instance.valueToText (id, event.value.value));

        return texts;
    }

    host::Library library { TORVEX_CLAP_FILE };
    host::Instance instance;
};
