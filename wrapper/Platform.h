#pragma once

#include <clap/ext/gui.h>

#include <memory>

/** What the wrapper does differently on Linux and on Windows. [main thread] */
namespace wrapper::platform
{
/** The one kind of window that an editor can be embedded in. */
extern const char* const windowApi;

void* nativeHandleOf (const clap_window& window);

/** True where the host's own message loop does not serve JUCE, so that pumpMessages() has to. */
extern const bool needsMessagePump;

void pumpMessages();

/** True where JUCE repaints only on the screen's vertical blank. Some screens, Wine's for one, never report it. */
extern const bool needsRepaintTimer;

/** While the result is held, the editor is offered each key before the host's loop can take it as a shortcut. */
std::shared_ptr<void> hookKeyboard();
} // namespace wrapper::platform
