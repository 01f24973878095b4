#pragma once

namespace gui
{
/** While one of these exists, the pointer can be moved without the window system sending events about it.

    Such events would arrive late, between the ones that a test sends. Clicks from other programs, such as
    xdotool, do not arrive either.
*/
class PointerGrab
{
public:
    PointerGrab();
    ~PointerGrab();

    PointerGrab (const PointerGrab&) = delete;
    PointerGrab& operator= (const PointerGrab&) = delete;

private:
    void* handle = nullptr;
};
} // namespace gui
