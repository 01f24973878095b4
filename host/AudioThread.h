#pragma once

#include "host/Player.h"

#include <mutex>
#include <thread>

namespace host
{
/** Loops a clip through an instance on a thread of its own, at the pace of a sound card. [main thread] */
class AudioThread
{
public:
    AudioThread (Instance& instance, const Clip& clip, double bpm);

    /** The events that the plug-in has sent since the last call. Rethrows an Error that ended the thread. */
    std::vector<EventList::Event> takeEvents();

    std::size_t getBlocksPlayed() const { return blocksPlayed; }

private:
    void run (const std::stop_token& stop, double sampleRate);

    Instance& instance;
    Player player;
    std::atomic<std::size_t> blocksPlayed { 0 };

    std::mutex mutex; // for the two below
    std::vector<EventList::Event> events;
    std::exception_ptr error;

    std::jthread thread;
};
} // namespace host
