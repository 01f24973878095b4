#pragma once

#include <clap/ext/gui.h>

/** What the wrapper does differently on Linux and on Windows. [main thread] */
namespace wrapper::platform
{
/** The one kind of window that an editor can be embedded in. */
extern const char* const windowApi;

void* nativeHandleOf (const clap_window& window);

/** True where the host's own message loop does not serve JUCE, so that pumpMessages() has to. */
extern const bool needsMessagePump;

void pumpMessages();
} // namespace wrapper::platform
