#pragma once

#include <juce_core/juce_core.h>

namespace compat
{
/** String::getDoubleValue, but NaN for an exponent so long that JUCE's reading of it would overflow. */
inline double readUntrustedNumber (const juce::String& text)
{
    constexpr int longestExponent = 9;
    const auto exponent = text.fromFirstOccurrenceOf ("e", false, true).initialSectionContainingOnly ("+-0123456789");
    return exponent.length() > longestExponent ? std::nan ("") : text.getDoubleValue();
}
} // namespace compat
