/*
 * Feeds a clip through an activated instance in blocks, keeping the song position in the
 * transport. Both render and the real-time caller go through playBlock, so they share that
 * position and the two buffers.
 */
#include "host/Player.h"

namespace host
{
Player::Player (Instance& instanceToPlay, Clip clipToPlay, double bpm)
    : instance (instanceToPlay), clip (std::move (clipToPlay)), transport { clip.sampleRate, bpm }
{
    instance.activate (clip.sampleRate, blockSize);
    input.assign (instance.getAudioPorts (true).front().channel_count, std::vector<float> (blockSize));
    output.assign (instance.getAudioPorts (false).front().channel_count, std::vector<float> (blockSize));
}

Clip Player::render()
{
    Clip result { clip.sampleRate, Audio<float> (output.size()) };

    for (std::size_t done = 0; done < clip.length(); done += blockSize)
    {
        // The last block may be shorter: 1000 frames are played as 512 and 488.
        const auto frames = uint32_t (std::min<std::size_t> (blockSize, clip.length() - done));
        playBlock (frames);

        for (std::size_t channel = 0; channel < output.size(); ++channel)
            std::copy_n (output[channel].begin(), frames, std::back_inserter (result.channels[channel]));
    }

    return result;
}

const Audio<float>& Player::playBlock (uint32_t frames)
{
    // A mono clip fills each input channel, as any channel modulo 1 is 0. An empty clip skips the
    // loop, which avoids a modulo by zero and leaves the input silent.
    for (std::size_t channel = 0; channel < input.size() && clip.length() > 0; ++channel)
        for (std::size_t i = 0; i < frames; ++i)
            input[channel][i] =
                clip.channels[channel % clip.channels.size()][(std::size_t (transport.position) + i) % clip.length()];

    // Taken before the position moves on, so it describes the block's first frame.
    const auto event = transport.toEvent();
    instance.process (input, output, frames, &event);
    transport.position += frames;
    return output;
}
} // namespace host
