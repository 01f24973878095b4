#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/** Moves the mix from its last value to its new one across one block. [audio thread]

    Not a juce::SmoothedValue: that one's idea of "unchanged" differs between JUCE versions.
*/
class MixRamp
{
public:
    void startBlock (float mixAmount, int numSamples) noexcept
    {
        current = target = lastMixAmount;
        lastMixAmount = mixAmount;
        countdown = 0;

        const auto tolerance = std::numeric_limits<float>::epsilon() * std::max (mixAmount, current);

        if (numSamples > 0 && std::abs (mixAmount - current) > tolerance)
        {
            target = mixAmount;
            countdown = numSamples;
            step = (target - current) / float (numSamples);
        }
    }

    bool isMoving() const noexcept { return countdown > 0; }

    /** The mix of the next sample, from 1 (dry) to 101 (wet). */
    float next() noexcept
    {
        if (isMoving())
            current = --countdown > 0 ? current + step : target;

        return current;
    }

    float getCurrent() const noexcept { return current; }

private:
    float lastMixAmount = 0.0f; // so the very first block ramps up from 0, as stored projects expect
    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int countdown = 0;
};
