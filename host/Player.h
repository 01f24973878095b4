#pragma once

#include "host/Instance.h"
#include "host/Transport.h"

namespace host
{
/** Activates an instance and plays a clip through it, block by block, from the start of the song. */
class Player
{
public:
    static constexpr uint32_t blockSize = 512;

    /** The clip's channels are repeated or left out to suit the plug-in. [main thread] */
    Player (Instance& instance, Clip clip, double bpm);

    /** The whole clip, as fast as it goes. [audio thread] */
    Clip render();

    /** The next frames, at most a block of them; the clip loops while the song goes on. [audio thread] */
    const Audio<float>& playBlock (uint32_t frames = blockSize);

private:
    Instance& instance;
    const Clip clip;
    Transport transport;
    Audio<float> input, output;
};
} // namespace host
