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
    /** Processes one block of a constant 1 in 64 bits, and returns its left channel. */
    std::vector<double>
    play (uint32_t frames, const host::EventList& events = {}, const clap_event_transport* transport = nullptr)
    {
        host::Audio<double> audio (2, std::vector (frames + 1, 1.0));
        instance.process (audio, audio, frames, transport, events);
        return { audio[0].begin(), audio[0].end() - 1 };
    }

    host::Library library { TORVEX_CLAP_FILE };
    host::Instance instance { library };
};
