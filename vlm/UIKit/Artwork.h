#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string_view>

namespace vlm::UIKit
{
/** An embedded PNG. It is decoded when it is first needed, once for all its users, and released when JUCE
    shuts down. Message thread only.
*/
class Artwork
{
public:
    /** The bytes are not copied, and their address is what identifies the picture. */
    explicit Artwork (std::string_view pngData) noexcept : png (pngData) {}

    /** The shared picture, or a null image when it cannot be decoded. The kit's image effects copy it before they
        change it; anything else that writes to it must do the same.
    */
    juce::Image get() const;

    /** Starts decoding on another thread, for get() to wait for. Decoding is much of the time that a window takes
        to open, so call this as early as possible for a large picture that the first frame will show.
    */
    void prepare() const;

private:
    std::string_view png;
};
} // namespace vlm::UIKit
