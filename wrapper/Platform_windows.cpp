/*
 * Supplies the Windows side of wrapper::platform: editors embed in a Win32 window, and
 * pumpMessages() has nothing to do.
 */
#include "wrapper/Platform.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <windows.h>

// Needs both of the above.
#include <juce_audio_plugin_client/utility/juce_WindowsHooks.h>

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

std::shared_ptr<void> hookKeyboard()
{
    // The shared_ptr<void> remembers how to delete the hooks, so its holder need not know their
    // type.
    return std::make_shared<juce::WindowsHooks>();
}
} // namespace wrapper::platform
