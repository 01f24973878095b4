/*
 * Plays a clip block by block on a thread of its own and hands the results to the thread that
 * calls takeEvents(). After each block, the plug-in's events move under the mutex into a shared
 * list, which takeEvents() empties. An Error ends the loop and waits under the same mutex to be
 * rethrown there.
 */
#include "host/AudioThread.h"

#include "host/Error.h"

#include <utility>

namespace host
{
AudioThread::AudioThread (Instance& instanceToPlay, const Clip& clip, double bpm)
    : instance (instanceToPlay),
      player (instance, clip, bpm),
      thread ([this, sampleRate = clip.sampleRate] (const std::stop_token& stop) { run (stop, sampleRate); })
{
}

std::vector<EventList::Event> AudioThread::takeEvents()
{
    const std::scoped_lock lock (mutex);

    if (error)
        std::rethrow_exception (error);

    return std::exchange (events, {});
}

void AudioThread::run (const std::stop_token& stop, double sampleRate)
{
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> blockTime (Player::blockSize / sampleRate);
    auto& received = instance.received.events;

    try
    {
        while (! stop.stop_requested())
        {
            player.playBlock();

            if (! received.empty())
            {
                const std::scoped_lock lock (mutex);
                events.insert (events.end(), received.begin(), received.end());
                received.clear();
            }

            // The deadline counts from the start rather than from the last block, so small delays
            // do not add up.
            std::this_thread::sleep_until (start + ++blocksPlayed * blockTime);
        }
    }
    catch (const Error&)
    {
        const std::scoped_lock lock (mutex);
        error = std::current_exception();
    }

    // CLAP wants this call on the audio thread, so it is made here, whichever way the loop ended.
    instance.stopProcessing();
}
} // namespace host
