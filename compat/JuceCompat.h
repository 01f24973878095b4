#pragma once

/*  The few calls that differ between JUCE 8 (the Linux build) and JUCE 7 (the MinGW build, which
    JUCE 8 refuses). Nothing else in the tree asks for JUCE's version.
*/

#include <juce_graphics/juce_graphics.h>

#if JUCE_LINUX && JUCE_MAJOR_VERSION >= 8
#include <juce_events/native/juce_EventLoopInternal_linux.h>
#elif JUCE_LINUX
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace compat
{
/** A font of the given typeface, at JUCE's default height. */
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (typeface));
#else
    return juce::Font (typeface);
#endif
}

/** The width of one line of text, in pixels. */
inline float textWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

#if JUCE_LINUX
/** Delivers JUCE's waiting messages and X events, without blocking.

    Both sources are asked whether or not their sockets have data. Xlib reads events ahead whenever it
    waits for a reply, and JUCE's own loop would leave those, a mouse release say, until another came.
*/
inline void dispatchPendingMessages()
{
    for (const auto socket : juce::LinuxEventLoopInternal::getRegisteredFds())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (socket);
}
#endif

/** On Linux JUCE opens every installed font before it makes its first typeface, even an embedded one. This gets
    that done. Any thread may call it while no other uses a font.
*/
inline void scanSystemFonts()
{
#if JUCE_LINUX
    juce::Font::findAllTypefaceNames();
#endif
}
} // namespace compat
