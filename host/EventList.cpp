/*
 * Collects CLAP events in one vector and lends it to a plug-in as an input or output list. Each
 * list carries the address of its EventList as context, through which the callbacks find the
 * vector, so the EventList must stay alive and in place while a list is in use.
 */
#include "host/EventList.h"

#include <cstring>

namespace host
{
namespace
{
template <typename Body>
clap_event_header headerOf (uint16_t type, uint32_t time)
{
    // The size is that of the event's own type, not of the union, since the reader tells by it how
    // much is valid.
    return { sizeof (Body), time, CLAP_CORE_EVENT_SPACE_ID, type, 0 };
}

std::vector<EventList::Event>& eventsOf (void* context)
{
    return static_cast<EventList*> (context)->events;
}
} // namespace

EventList& EventList::addValue (clap_id id, double value, uint32_t time)
{
    const auto header = headerOf<clap_event_param_value> (CLAP_EVENT_PARAM_VALUE, time);
    // The four -1 are CLAP's wildcards for note, port, channel and key: the value is meant for the
    // parameter as a whole.
    events.push_back ({ .value = { header, id, nullptr, -1, -1, -1, -1, value } });
    return *this;
}

EventList& EventList::addNote (bool isOn, int key, uint32_t time, double velocity)
{
    const auto header = headerOf<clap_event_note> (isOn ? CLAP_EVENT_NOTE_ON : CLAP_EVENT_NOTE_OFF, time);
    events.push_back ({ .note = { header, -1, 0, 0, int16_t (key), velocity } });
    return *this;
}

EventList& EventList::addMidi (uint8_t status, uint8_t first, uint8_t second, uint32_t time)
{
    events.push_back ({ .midi = { headerOf<clap_event_midi> (CLAP_EVENT_MIDI, time), 0, { status, first, second } } });
    return *this;
}

EventList& EventList::addSysex (const std::vector<uint8_t>& bytes, uint32_t time)
{
    const auto header = headerOf<clap_event_midi_sysex> (CLAP_EVENT_MIDI_SYSEX, time);
    // Only the address is stored, so the vector must stay unchanged until the plug-in has read the
    // event.
    events.push_back ({ .sysex = { header, 0, bytes.data(), uint32_t (bytes.size()) } });
    return *this;
}

// The events go out in the order in which they were added. CLAP wants them sorted by time, so they
// have to be added that way.
clap_input_events EventList::asInput() const
{
    const auto size = [] (const clap_input_events* list) { return uint32_t (eventsOf (list->ctx).size()); };
    const auto get = [] (const clap_input_events* list, uint32_t index) -> const clap_event_header*
    { return &eventsOf (list->ctx)[index].header; };

    return { const_cast<EventList*> (this), size, get };
}

clap_output_events EventList::asOutput()
{
    const auto tryPush = [] (const clap_output_events* list, const clap_event_header* header)
    {
        auto& events = eventsOf (list->ctx);

        // A list without reserved room refuses everything. An event larger than the union is
        // refused too, since the copy below would run past the new element.
        if (events.size() == events.capacity() || header->size > sizeof (Event))
            return false;

        // Copies the event but not what it points to: the bytes of a sysex event remain the
        // plug-in's own.
        std::memcpy (&events.emplace_back(), header, header->size);
        return true;
    };

    return { this, tryPush };
}
} // namespace host
