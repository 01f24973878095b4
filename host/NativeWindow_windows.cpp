/*
 * Implements the window on Win32. The constructor registers the class, creates a hidden window and
 * stores a pointer to the native state in it, through which the message procedure later finds that
 * state. Closing only clears a flag, which handleEvents returns after it has dispatched the
 * waiting messages; the destructor destroys the window.
 */
#include "host/NativeWindow.h"

#include "host/Error.h"

#include <windows.h>

namespace host
{
namespace
{
constexpr auto className = "TorvexHostWindow";
// Has neither a sizing border nor a maximise box, so the user cannot change the size. The same
// style must be used for creating the window and for computing its frame.
constexpr DWORD fixedSizeStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
} // namespace

struct NativeWindow::Native
{
    static LRESULT CALLBACK handleMessage (HWND window, UINT message, WPARAM first, LPARAM second)
    {
        if (message != WM_CLOSE)
            return DefWindowProcA (window, message, first, second);

        // Only noted: the editor inside has to go before the window does.
        reinterpret_cast<Native*> (GetWindowLongPtrA (window, GWLP_USERDATA))->isOpen = false;
        // The default handling of WM_CLOSE would destroy the window, so the message ends here.
        return 0;
    }

    HWND window = nullptr;
    bool isOpen = true;
};

NativeWindow::NativeWindow (const char* title) : native (std::make_unique<Native>())
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = Native::handleMessage;
    windowClass.hInstance = GetModuleHandleA (nullptr);
    windowClass.hCursor = LoadCursor (nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassA (&windowClass); // fails harmlessly from the second window on

    native->window = CreateWindowA (className, title, fixedSizeStyle, CW_USEDEFAULT, CW_USEDEFAULT, 1, 1, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);

    if (native->window == nullptr)
        throw Error ("there is no display to open the editor on");

    // Messages sent during creation arrive before this pointer is set, but they take the default
    // path, which does not need it. The state lives on the heap, so its address stays valid until
    // the destructor has run.
    SetWindowLongPtrA (native->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR> (native.get()));
}

NativeWindow::~NativeWindow()
{
    DestroyWindow (native->window);
}

clap_window NativeWindow::getHandle() const
{
    return { CLAP_WINDOW_API_WIN32, { .win32 = native->window } };
}

void NativeWindow::showWithSize (uint32_t width, uint32_t height)
{
    // The rectangle grows outwards from the wanted inside, so left and top become negative and the
    // full size is the difference between opposite edges.
    RECT frame { 0, 0, LONG (width), LONG (height) };
    AdjustWindowRect (&frame, fixedSizeStyle, FALSE);
    SetWindowPos (native->window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                  SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

NativeWindow::Bounds NativeWindow::getBounds() const
{
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height. The
    // zero corner becomes the inside's position on the screen.
    RECT inside {};
    POINT corner {};
    GetClientRect (native->window, &inside);
    ClientToScreen (native->window, &corner);
    return { corner.x, corner.y, inside.right, inside.bottom };
}

bool NativeWindow::handleEvents()
{
    // Those of the whole thread: on Windows the plug-in's timers and windows live on the host's loop.
    for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }

    return native->isOpen;
}
} // namespace host
