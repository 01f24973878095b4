/*
 * Discards the mouse messages of the thread that constructs the object, for as long as it lives,
 * and parks the cursor in the corner.
 */
#include "tests/support/PointerGrab.h"

#include <windows.h>

namespace gui
{
namespace
{
LRESULT CALLBACK discardMouseMessage (int code, WPARAM message, LPARAM details)
{
    // Windows requires negative codes to be passed on; a nonzero result drops the message.
    return code < 0 ? CallNextHookEx (nullptr, code, message, details) : TRUE;
}
} // namespace

PointerGrab::PointerGrab() : handle (SetWindowsHookExW (WH_MOUSE, discardMouseMessage, nullptr, GetCurrentThreadId()))
{
    SetCursorPos (0, 0);
}

PointerGrab::~PointerGrab()
{
    UnhookWindowsHookEx (static_cast<HHOOK> (handle));
}
} // namespace gui
