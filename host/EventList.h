#pragma once

#include <clap/events.h>

#include <vector>

namespace host
{
/** Events on their way to a plug-in, or back from it. */
class EventList
{
public:
    /** They all begin with the header. */
    union Event
    {
        clap_event_header header;
        clap_event_param_value value;
        clap_event_param_gesture gesture;
        clap_event_note note;
        clap_event_midi midi;
        clap_event_midi_sysex sysex;
    };

    EventList& addValue (clap_id id, double value, uint32_t time = 0);
    EventList& addNote (bool isOn, int key, uint32_t time = 0, double velocity = 1.0);
    EventList& addMidi (uint8_t status, uint8_t first, uint8_t second, uint32_t time = 0);

    /** The bytes are not copied. */
    EventList& addSysex (const std::vector<uint8_t>& bytes, uint32_t time = 0);

    clap_input_events asInput() const;

    /** Takes events only while there is room reserved for them, so that it never allocates. */
    clap_output_events asOutput();

    std::vector<Event> events;
};
} // namespace host
