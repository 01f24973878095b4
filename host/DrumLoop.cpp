/*
 * Synthesises a drum loop by adding short, decaying sounds into a stereo clip. A table gives each
 * voice its step pattern, its pan and its sound function, and makeDrumLoop() walks through the
 * steps and renders a hit wherever a pattern has an x. Hits are added to what is there, so one may
 * ring on under the next. The noise generator starts from its default seed, which keeps the result
 * repeatable.
 */
#include "host/DrumLoop.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

namespace host
{
namespace
{
constexpr int stepsPerBar = 16;
// The slowest decay, 13 per second in the bass, has fallen to about 0.0015 by then, so the cut is
// not heard.
constexpr double longestHit = 0.5; // seconds

double sine (double cycles)
{
    return std::sin (2.0 * std::numbers::pi * cycles);
}

/** A sound, as a function of the seconds since the hit, a sample of noise and the step in the bar. */
struct Voice
{
    std::string_view pattern;
    double pan;
    double (*sound) (double t, double noise, int step);
};

double kick (double t, double, int)
{
    // The argument is a phase in cycles. Its slope, the pitch, falls from 48 + 3.5 * 35 = 170.5 Hz
    // at the hit towards 48 Hz.
    return 0.55 * sine (48.0 * t + 3.5 * (1.0 - std::exp (-35.0 * t))) * std::exp (-14.0 * t);
}

double snare (double t, double noise, int)
{
    return (0.3 * noise + 0.2 * sine (190.0 * t)) * std::exp (-22.0 * t);
}

double hiHat (double t, double noise, int step)
{
    // The hit on step 14 decays five times more slowly, like an open hi-hat.
    return 0.14 * noise * sine (9000.0 * t) * std::exp ((step == 14 ? -14.0 : -70.0) * t);
}

/** Its pitch rises through the bar, which makes a shuffled or reversed slice easy to hear. */
double bass (double t, double, int step)
{
    constexpr std::array semitones { 0, 3, 5, 7, 10, 12, 15, 17 };
    // Two steps share a note, so steps 0 to 15 use entries 0 to 7. Step 14 gives 17 semitones
    // above 110 Hz, about 294 Hz.
    const auto cycles = 110.0 * std::exp2 (semitones[std::size_t (step / 2)] / 12.0) * t;
    return (0.14 * sine (cycles) + 0.05 * sine (3.0 * cycles)) * std::exp (-13.0 * t);
}

constexpr std::array voices {
    Voice { "x.....x...x.....", 0.0, kick },
    Voice { "....x.......x...", -0.1, snare },
    Voice { "x.x.x.xxx.x.x.x.", 0.4, hiHat },
    Voice { "x.x..xx.x..xx.x.", -0.3, bass },
};
} // namespace

Clip makeDrumLoop (double bpm, int bars, double sampleRate)
{
    // A bar has four beats: at 120 bpm and 48000 Hz a step is 6000 samples.
    const auto stepLength = sampleRate * 60.0 / bpm * 4.0 / stepsPerBar;
    const auto length = std::size_t (stepLength * stepsPerBar * bars);
    Clip clip { sampleRate, Audio<float> (2, std::vector<float> (length)) };
    std::minstd_rand random;

    for (int step = 0; step < bars * stepsPerBar; ++step)
    {
        const auto start = std::size_t (step * stepLength);
        // A hit near the end of the clip is cut off there, not wrapped round to the start.
        const auto end = std::min (length, start + std::size_t (longestHit * sampleRate));

        for (const auto& voice : voices)
        {
            if (voice.pattern[std::size_t (step % stepsPerBar)] != 'x')
                continue;

            for (auto i = start; i < end; ++i)
            {
                const auto noise = 2.0 * double (random()) / double (random.max()) - 1.0;
                const auto sample = voice.sound (double (i - start) / sampleRate, noise, step % stepsPerBar);
                // A pan of 0.4 gives gains of 0.6 on the left and 1.4 on the right.
                clip.channels[0][i] += float (sample * (1.0 - voice.pan));
                clip.channels[1][i] += float (sample * (1.0 + voice.pan));
            }
        }
    }

    return clip;
}
} // namespace host
