#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/** One bar of four beats, measured in samples, and where a position on the host's timeline falls in it.

    Neither the bar nor a slice need be a whole number of samples. The remainders here are exact, and
    so are their distances to the next wrap, which is what lets the engine step between wraps.
*/
struct Bar
{
    /** A slower bar would not fit the capture ring. */
    static constexpr double slowestTempo = 4.0;
    static constexpr double fastestTempo = 999.0;
    static constexpr double fallbackTempo = 120.0;

    Bar() = default;

    Bar (double sampleRate, double bpm, bool triplets) noexcept
        : length (sampleRate * 60.0 / (std::isnan (bpm) ? fallbackTempo : std::clamp (bpm, slowestTempo, fastestTempo))
                  * 4.0),
          slices (triplets ? 12 : 16),
          sliceLength (length / slices)
    {
    }

    /** Brings an index that has just left the bar back by one bar. */
    int wrapIndex (int index) const noexcept
    {
        return index >= length ? index - int (length) : index < 0 ? index + int (length) : index;
    }

    int wrapSlice (int slice) const noexcept { return (slice % slices + slices) % slices; }

    /** The ring index that belongs to a position on the timeline. */
    int indexAt (std::int64_t position) const noexcept { return wrapIndex (int (cycleRemainder (position))); }

    /** For how many positions, this one included, that index goes up one by one. */
    int stepsUntilIndexJumps (std::int64_t position) const noexcept
    {
        const auto remainder = cycleRemainder (position);
        return position < 0 ? std::max (1, int (-remainder)) : int (std::ceil (cycleLength() - remainder));
    }

    /** How far a position of 0 or more lies before the next slice boundary; 0 when it is one. */
    int distanceToBoundary (std::int64_t position) const noexcept
    {
        const auto remainder = std::fmod (double (position), sliceLength);
        return remainder < 1.0 ? 0 : int (std::ceil (sliceLength - remainder));
    }

    double length = 100.0;
    int slices = 16;
    double sliceLength = length / slices;

private:
    // One sample short of the bar. Stored projects sound this way, so it stays.
    double cycleLength() const noexcept { return length - 1.0; }
    double cycleRemainder (std::int64_t position) const noexcept
    {
        return std::fmod (double (position), cycleLength());
    }
};
