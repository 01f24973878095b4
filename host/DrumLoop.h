#pragma once

#include "host/Audio.h"

namespace host
{
/** A stereo beat of kick, snare, hi-hats and a rising bass figure, the same on every call. */
Clip makeDrumLoop (double bpm, int bars = 8, double sampleRate = 48000.0);
} // namespace host
