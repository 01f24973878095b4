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
    // Twice, so that the messages which X events post need not wait for the host's next tick.
    compat::dispatchPendingMessages();
    compat::dispatchPendingMessages();
}

std::shared_ptr<void> hookKeyboard()
{
    return {}; // X11 sends keys straight to the window that has the focus.
}
} // namespace wrapper::platform
