#pragma once

#include <juce_graphics/juce_graphics.h>

/** The kit's typeface in four weights, at a height of 14. Each is made on first use and released when JUCE
    shuts down. Message thread only.
*/
namespace vlm::Fonts
{
const juce::Font& regular();
const juce::Font& semiBold();
const juce::Font& bold();
const juce::Font& extraBold();
} // namespace vlm::Fonts

namespace vlm
{
/** The width of one line of text, rounded up to a whole pixel. */
int wholeTextWidth (const juce::Font& font, const juce::String& text);

/** White text in the regular font, aligned left and wrapped between words. */
juce::TextLayout layOutParagraphs (const juce::String& text, int maximumWidth);
} // namespace vlm
