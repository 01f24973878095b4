#pragma once

#include <clap/ext/gui.h>

#include <memory>

namespace host
{
/** A bare top-level window of the platform, for an editor to be embedded in. [main thread] */
class NativeWindow
{
public:
    struct Bounds
    {
        int x, y, width, height;
    };

    /** Hidden at first. Throws an Error when there is no display. */
    explicit NativeWindow (const char* title);
    ~NativeWindow();

    clap_window getHandle() const;

    /** Shows the window, with this size inside its frame. */
    void showWithSize (uint32_t width, uint32_t height);

    /** The inside of the frame, on the screen. */
    Bounds getBounds() const;

    /** Handles what is waiting. False once the user has closed the window. */
    bool handleEvents();

private:
    struct Native;
    const std::unique_ptr<Native> native;
};
} // namespace host
