/*
 * Draws buttons made of an icon and a word that change colour together. setContent() prepares one
 * recoloured icon per state and fixes the size, and paintButton() only chooses between them. The
 * two ready-made buttons at the end supply an embedded icon, a word and a base colour, with a
 * brighter shade for hovering.
 */
#include "vlm/ButtonWithLabel.h"

#include "vlm/Colours.h"
#include "vlm/Fonts.h"

#include "VlmAssets.h"

namespace vlm
{
namespace
{
constexpr int iconGap = 3;

std::unique_ptr<juce::Drawable> parseIcon (std::string_view svg)
{
    // The text must be well-formed XML, because the parsed result is dereferenced at once.
    return juce::Drawable::createFromSVG (*juce::parseXML (juce::String (svg.data(), svg.size())));
}

std::unique_ptr<juce::Drawable> copyInColour (const juce::Drawable& icon, juce::Colour colour)
{
    // replaceColour() changes a drawable in place, so it works on a copy and the caller's icon
    // stays white for the next colour.
    auto copy = icon.createCopy();
    copy->replaceColour (Colours::white, colour);
    return copy;
}
} // namespace

ButtonWithLabel::ButtonWithLabel() : LeftClickOnly (juce::String())
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ButtonWithLabel::setContent (const juce::Drawable& icon,
                                  const juce::String& newLabel,
                                  juce::Colour normal,
                                  juce::Colour hover)
{
    normalIcon = copyInColour (icon, normal);
    hoverIcon = copyInColour (icon, hover);
    normalColour = normal;
    hoverColour = hover;
    label = newLabel;

    // The icon is a square as high as the font. At a height of 14, the label starts at 14 + 3 = 17
    // pixels.
    const auto height = (int) Fonts::bold().getHeight();
    setSize (height + iconGap + wholeTextWidth (Fonts::bold(), label), height);
}

void ButtonWithLabel::enablementChanged()
{
    setMouseCursor (isEnabled() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

void ButtonWithLabel::paintButton (juce::Graphics& g, bool, bool)
{
    // 0x4c is 76 of 255, about 0.3, which matches the opacity given to the icon, so both halves
    // fade alike.
    constexpr juce::uint8 disabledAlpha = 0x4c;
    const auto isLit = isEnabled() && isMouseOver();
    const auto height = (int) Fonts::bold().getHeight();

    // There is no icon until setContent() has been called, and then only the label is drawn.
    if (const auto& icon = isLit ? hoverIcon : normalIcon)
        icon->drawWithin (g, juce::Rectangle (height, height).toFloat(), juce::RectanglePlacement::centred,
                          isEnabled() ? 1.0f : 0.3f);

    g.setColour (isLit ? hoverColour : isEnabled() ? normalColour : normalColour.withAlpha (disabledAlpha));
    g.setFont (Fonts::bold());
    g.drawText (label, juce::Rectangle (getWidth(), height).withLeft (height + iconGap),
                juce::Justification::centredLeft, true);
}

OKButton::OKButton()
{
    // The parsed icon is a temporary that lives until the end of this statement, which is enough
    // because setContent() keeps only recoloured copies.
    setContent (*parseIcon (assets::ok_svg), "OK", Colours::green, Colours::green.brighter (0.35f));
}

CancelButton::CancelButton()
{
    setContent (*parseIcon (assets::cancel_svg), "Cancel", Colours::red, Colours::red.brighter (0.25f));
}
} // namespace vlm
