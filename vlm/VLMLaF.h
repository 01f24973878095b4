/*
 * Declares the overrides that JUCE calls when a component with this look paints itself or asks for
 * a font, a placement or bounds. Measuring and painting have to agree: getTooltipBounds() settles
 * the size that drawTooltip() is later given, and one shared layout stands behind both. Menu rows
 * are drawn with the help of two private methods that take the row's rectangle by reference.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** The kit's look: light grey menus, tooltips and bubbles, dark square controls, and the kit's typeface as
    the default sans-serif one. Message thread only.
*/
class VLMLaF : public juce::LookAndFeel_V4
{
public:
    VLMLaF();

    juce::Path getTickShape (float height) override;

    void drawButtonBackground (
        juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    void drawTickBox (juce::Graphics&,
                      juce::Component&,
                      float x,
                      float y,
                      float w,
                      float h,
                      bool ticked,
                      bool isEnabled,
                      bool isHighlighted,
                      bool isDown) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    // Tip and body are both in the bubble component's own coordinates.
    void drawBubble (juce::Graphics&,
                     juce::BubbleComponent&,
                     const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    // The icon and the text colour are optional: JUCE passes null for an item that has none.
    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColourToUse) override;
    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox&) override;

    // ValueBubble asks for this once, in its constructor, and derives its box from the font, so a
    // later change does not reach a bubble that already exists.
    juce::Font getSliderPopupFont (juce::Slider&) override;
    // The result is a set of juce::BubbleComponent placement flags, which ValueBubble hands to
    // setAllowedPlacement().
    int getSliderPopupPlacement (juce::Slider&) override;

    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText,
                                           juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    /** The layout that a tooltip is both measured and drawn with. */
    static juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

private:
    // The row is not const: whatever this changes in it is what the caller goes on with.
    void drawMenuItemMarks (
        juce::Graphics&, juce::Rectangle<int>& row, float markSize, const juce::Drawable* icon, bool isTicked);
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& row);
};
} // namespace vlm
