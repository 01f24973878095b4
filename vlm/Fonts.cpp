/*
 * Supplies the embedded typeface in four weights, and the text measuring that the widgets share.
 * Each accessor leads to a holder type of its own, so a weight that is not asked for is not
 * loaded. The two functions at the end give the width of a line and the layout of wrapped
 * paragraphs.
 */
#include "vlm/Fonts.h"

#include "compat/JuceCompat.h"
#include "vlm/Colours.h"
#include "vlm/UntilShutdown.h"

#include "VlmAssets.h"

namespace vlm
{
namespace
{
// The file is a template argument, so each weight is a distinct type with its own stored font.
template <const std::string_view& file>
struct EmbeddedFont
{
    static const juce::Font& get() { return UntilShutdown<EmbeddedFont>::get().font; }

    const juce::Font font = compat::makeFont (juce::Typeface::createSystemTypefaceFor (file.data(), file.size()));
};
} // namespace

const juce::Font& Fonts::regular()
{
    return EmbeddedFont<assets::Manrope_Regular_ttf>::get();
}

const juce::Font& Fonts::semiBold()
{
    return EmbeddedFont<assets::Manrope_SemiBold_ttf>::get();
}

const juce::Font& Fonts::bold()
{
    return EmbeddedFont<assets::Manrope_Bold_ttf>::get();
}

const juce::Font& Fonts::extraBold()
{
    return EmbeddedFont<assets::Manrope_ExtraBold_ttf>::get();
}

int wholeTextWidth (const juce::Font& font, const juce::String& text)
{
    // Rounding down could leave a label a fraction too narrow for its text: 30.2 has to become 31.
    return (int) std::ceil (compat::textWidth (font, text));
}

juce::TextLayout layOutParagraphs (const juce::String& text, int maximumWidth)
{
    juce::TextLayout layout;

    // Empty text, or a width that is not yet positive, gives a layout without lines.
    if (text.isEmpty() || maximumWidth <= 0)
        return layout;

    juce::AttributedString paragraphs;
    paragraphs.setJustification (juce::Justification::topLeft);
    paragraphs.setWordWrap (juce::AttributedString::byWord);
    paragraphs.append (text, Fonts::regular(), Colours::white);
    layout.createLayout (paragraphs, (float) maximumWidth);
    return layout;
}
} // namespace vlm
