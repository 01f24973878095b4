#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vlm::Colours
{
/** A colour that is known at compile time. A static juce::Colour would have to be constructed as the library loads. */
struct Constant
{
    operator juce::Colour() const noexcept { return juce::Colour (argb); }
    juce::Colour brighter (float amount) const noexcept { return juce::Colour (argb).brighter (amount); }
    juce::Colour darker (float amount) const noexcept { return juce::Colour (argb).darker (amount); }

    juce::uint32 argb;
};

inline constexpr Constant white { 0xffffffff };
inline constexpr Constant lightGrey { 0xf0aaaaaa };
inline constexpr Constant grey { 0xff444444 };
inline constexpr Constant darkGrey { 0xff222222 };
inline constexpr Constant green { 0xff0cca23 };
inline constexpr Constant red { 0xffde1919 };
inline constexpr Constant blue { 0xff1f95e8 };
inline constexpr Constant black { 0xff000000 };
} // namespace vlm::Colours
