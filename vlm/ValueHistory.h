#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace vlm
{
/** The last 1024 points of a signal, for drawing. One thread pushes, without waiting, and any other may read. */
class ValueHistory
{
public:
    static constexpr std::uint64_t size = 1024;

    /** pushPeak() and pushMean() make one point of this many values. */
    explicit ValueHistory (std::uint64_t valuesPerPoint) noexcept : samplesPerPoint (valuesPerPoint) {}

    void pushPeak (float value) noexcept { gather (std::max (accumulator, std::abs (value)), 1.0f); }
    void pushMean (float value) noexcept { gather (accumulator + value, (float) samplesPerPoint); }

    /** Writes a point at once. */
    void push (float value) noexcept
    {
        const auto index = writeIndex.load();
        entries[index].store (value, std::memory_order_relaxed);
        writeIndex = (index + 1) % size;
        ++pointsWritten;
    }

    /** Where the next point will go, which is also where the oldest one is once the ring is full. */
    std::uint64_t getWriteIndex() const noexcept { return writeIndex; }
    std::uint64_t getPointsWritten() const noexcept { return pointsWritten; }
    float getEntry (std::uint64_t index) const noexcept
    {
        return entries[index % size].load (std::memory_order_relaxed);
    }

private:
    void gather (float accumulated, float divisor) noexcept
    {
        accumulator = accumulated;

        if (++count < samplesPerPoint)
            return;

        push (accumulator / divisor);
        accumulator = 0.0f;
        count = 0;
    }

    std::atomic<std::uint64_t> writeIndex { 0 };
    std::atomic<std::uint64_t> pointsWritten { 0 };
    std::array<std::atomic<float>, size> entries {};
    const std::uint64_t samplesPerPoint;
    std::uint64_t count = 0;
    float accumulator = 0.0f;
};
} // namespace vlm
