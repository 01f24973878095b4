/*
 * Holds audio as one vector of samples per channel, and a clip as such audio with its sample rate.
 */
#pragma once

#include <vector>

namespace host
{
/** Channels of equal length. */
template <typename Sample>
using Audio = std::vector<std::vector<Sample>>;

struct Clip
{
    double sampleRate = 48000.0;
    Audio<float> channels;

    // Counts samples per channel; the first channel speaks for the others.
    std::size_t length() const { return channels.empty() ? 0 : channels.front().size(); }
};
} // namespace host
