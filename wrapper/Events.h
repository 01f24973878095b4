#pragma once

#include <clap/events.h>

namespace wrapper
{
/** Visits the events of CLAP's own namespace, in order. */
template <typename Visitor>
void forEachEvent (const clap_input_events* events, Visitor visit)
{
    const auto count = events != nullptr ? events->size (events) : 0;

    for (uint32_t i = 0; i < count; ++i)
        if (const auto* header = events->get (events, i); header != nullptr)
            if (header->space_id == CLAP_CORE_EVENT_SPACE_ID)
                visit (*header);
}

/** The whole event behind a header of the given type; null for any other. */
template <typename Event>
const Event* eventAs (const clap_event_header& header, uint16_t type)
{
    return header.type == type && header.size >= sizeof (Event) ? reinterpret_cast<const Event*> (&header) : nullptr;
}
} // namespace wrapper
