#include "wrapper/Platform.h"

namespace wrapper::platform
{
const char* const windowApi = CLAP_WINDOW_API_WIN32;
const bool needsMessagePump = false;
const bool needsRepaintTimer = true;

void* nativeHandleOf (const clap_window& window)
{
    return window.win32;
}

void pumpMessages() {}
} // namespace wrapper::platform
