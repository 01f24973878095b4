/*
 * Implements the window on Xlib, with a display connection of its own for each object. The
 * constructor creates the window unmapped, showWithSize fixes its size and maps it, and
 * handleEvents drains the queue and remembers a request to close. The window itself stays until
 * the destructor, so an embedded editor can be removed first.
 */
#include "host/NativeWindow.h"

#include "host/Error.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace host
{
struct NativeWindow::Native
{
    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
    Atom closeRequest = 0;
    bool isOpen = true;
};

NativeWindow::NativeWindow (const char* title) : native (std::make_unique<Native>())
{
    auto* display = native->display;

    // Thrown before a window exists. The destructor does not run then, so it can count on both the
    // display and the window.
    if (display == nullptr)
        throw Error ("there is no display to open the editor on");

    native->window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    // By joining this protocol the window is sent a message when the user closes it; otherwise the
    // window manager may cut the connection.
    native->closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display, native->window, &native->closeRequest, 1);
    XStoreName (display, native->window, title);

    // The plug-in talks to the server through a connection of its own, and must find the window there.
    XSync (display, False);
}

NativeWindow::~NativeWindow()
{
    // The window belongs to the connection, so it has to go first.
    XDestroyWindow (native->display, native->window);
    XCloseDisplay (native->display);
}

clap_window NativeWindow::getHandle() const
{
    return { CLAP_WINDOW_API_X11, { .x11 = native->window } };
}

void NativeWindow::showWithSize (uint32_t width, uint32_t height)
{
    // Equal minimum and maximum sizes ask the window manager not to let the user resize the
    // window.
    XSizeHints fixedSize {};
    fixedSize.flags = PMinSize | PMaxSize;
    fixedSize.min_width = fixedSize.max_width = int (width);
    fixedSize.min_height = fixedSize.max_height = int (height);

    XSetWMNormalHints (native->display, native->window, &fixedSize);
    XResizeWindow (native->display, native->window, width, height);
    XMapWindow (native->display, native->window);
    XSync (native->display, False);
}

NativeWindow::Bounds NativeWindow::getBounds() const
{
    XWindowAttributes attributes {};
    XGetWindowAttributes (native->display, native->window, &attributes);

    Bounds bounds { 0, 0, attributes.width, attributes.height };
    Window child = 0;
    // Translates the window's own corner to root coordinates; the attributes give a position
    // relative to the parent, which may be the window manager's frame.
    XTranslateCoordinates (native->display, native->window, attributes.root, 0, 0, &bounds.x, &bounds.y, &child);
    return bounds;
}

bool NativeWindow::handleEvents()
{
    // XNextEvent blocks on an empty queue, so it is called only while something is pending.
    while (XPending (native->display) > 0)
    {
        XEvent event;
        XNextEvent (native->display, &event);

        if (event.type == ClientMessage && Atom (event.xclient.data.l[0]) == native->closeRequest)
            native->isOpen = false;
    }

    return native->isOpen;
}
} // namespace host
