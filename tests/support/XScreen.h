#pragma once

#include <cstdint>
#include <memory>

/** Reads what the X server really shows. */
class XScreen
{
public:
    XScreen();

    /** As 0xRRGGBB; black beyond the screen. */
    uint32_t pixelAt (int x, int y) const;

private:
    const std::unique_ptr<struct _XDisplay, int (*) (_XDisplay*)> display;
};
