#include "wrapper/Platform.h"

#include "compat/JuceCompat.h"

namespace wrapper::platform
{
const char* const windowApi = CLAP_WINDOW_API_X11;
const bool needsMessagePump = true;
const bool needsRepaintTimer = false;

void* nativeHandleOf (const clap_window& window)
{
    return reinterpret_cast<void*> (window.x11);
}

void pumpMessages()
{
    // Bounded, so that the host always gets its thread back.
    constexpr int mostRounds = 16;

    for (int round = 0; round < mostRounds; ++round)
        if (! compat::dispatchPendingMessages())
            break;
}
} // namespace wrapper::platform
