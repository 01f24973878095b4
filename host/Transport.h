/*
 * Converts a position in samples to the transport event that CLAP expects with a block. The
 * position is the only clock: seconds and beats are derived from it and the current tempo, in
 * four-four time.
 */
#pragma once

#include <clap/events.h>

#include <cmath>

namespace host
{
/** Where the song stands. */
struct Transport
{
    double sampleRate = 48000.0;
    double bpm = 120.0;
    int64_t position = 0; // in samples
    bool isPlaying = true;

    clap_event_transport toEvent() const
    {
        const auto seconds = double (position) / sampleRate;

        clap_event_transport event {};
        event.header = { sizeof event, 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_TRANSPORT, 0 };
        event.flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE
                    | CLAP_TRANSPORT_HAS_TIME_SIGNATURE | (isPlaying ? CLAP_TRANSPORT_IS_PLAYING : 0);
        // CLAP's times are fixed-point integers, hence the factors and the rounding. At 48000 Hz
        // and 120 bpm, position 48000 is 1 second and 2 beats.
        event.song_pos_seconds = std::llrint (seconds * CLAP_SECTIME_FACTOR);
        event.song_pos_beats = std::llrint (seconds * bpm / 60.0 * CLAP_BEATTIME_FACTOR);
        event.tempo = bpm;
        event.tsig_num = 4;
        event.tsig_denom = 4;
        return event;
    }
};
} // namespace host
