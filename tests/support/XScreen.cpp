/*
 * Reads single pixels of the root window over its own X connection, which closes with the object.
 */
#include "tests/support/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

XScreen::XScreen() : display (XOpenDisplay (nullptr), XCloseDisplay)
{
    if (display == nullptr)
        throw std::runtime_error ("no display: run this through scripts/with-display");
}

uint32_t XScreen::pixelAt (int x, int y) const
{
    // A window that the window manager has yet to place can lie anywhere.
    if (x < 0 || y < 0 || x >= DisplayWidth (display.get(), 0) || y >= DisplayHeight (display.get(), 0))
        return 0;

    // The image covers one pixel, so it is read at (0, 0), not at (x, y). The mask drops
    // everything above the 24 colour bits.
    auto* image = XGetImage (display.get(), DefaultRootWindow (display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto pixel = uint32_t (XGetPixel (image, 0, 0) & 0xffffff);
    XDestroyImage (image);
    return pixel;
}
