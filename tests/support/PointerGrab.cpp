/*
 * Grabs the pointer on an X connection of its own with an empty event mask, so that moves and
 * clicks are reported to nobody, and parks it in the screen's corner. Closing the connection comes
 * last.
 */
#include "tests/support/PointerGrab.h"

#include <stdexcept>

#include <X11/Xlib.h>

namespace gui
{
PointerGrab::PointerGrab() : handle (XOpenDisplay (nullptr))
{
    auto* const display = static_cast<Display*> (handle);

    if (display == nullptr)
        throw std::runtime_error ("This test needs a display: run it through scripts/with-display");

    const auto root = DefaultRootWindow (display);
    XGrabPointer (display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XWarpPointer (display, None, root, 0, 0, 0, 0, 0, 0);
    // Without this, the warp could wait in Xlib's buffer after the constructor returns.
    XSync (display, False);
}

PointerGrab::~PointerGrab()
{
    auto* const display = static_cast<Display*> (handle);
    XUngrabPointer (display, CurrentTime);
    XCloseDisplay (display);
}
} // namespace gui
