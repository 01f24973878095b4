/*
 * Gives JUCE's stock widgets a flat grey look. The constructor fills in the colour scheme and the
 * default typeface; JUCE then calls the draw and get methods as widgets need them, and most
 * colours are looked up by id at that moment, so a colour changed later takes effect at the next
 * paint. Menu rows are built by cutting pieces off one shared rectangle, and tooltips are measured
 * and drawn from the same text layout, so in both the steps depend on one another.
 */
#include "vlm/VLMLaF.h"

#include "vlm/Colours.h"
#include "vlm/Fonts.h"

namespace vlm
{
namespace
{
// Shared by slider bubbles and tooltips, so that the two match.
constexpr float bubbleCornerSize = 2.0f;

void drawMenuSeparator (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour textColour)
{
    area.reduce (5, 0);
    // Leaves the line in the middle: in an area 9 high, 4 rows are taken off and the line fills
    // the fifth.
    area.removeFromTop (juce::roundToInt ((float) area.getHeight() * 0.5f - 0.5f));
    g.setColour (textColour.withAlpha ((juce::uint8) 76));
    g.fillRect (area.removeFromTop (1));
}
} // namespace

VLMLaF::VLMLaF()
{
    const auto raisedGrey = Colours::darkGrey.brighter (0.4f);

    // Ids that the methods below look up but this table leaves out, such as the combo box's arrow
    // colour, stay as the base class set them.
    const std::pair<int, juce::Colour> scheme[] {
        { juce::PopupMenu::backgroundColourId, Colours::lightGrey },
        { juce::PopupMenu::textColourId, Colours::black },
        { juce::TooltipWindow::backgroundColourId, Colours::lightGrey },
        { juce::TooltipWindow::textColourId, Colours::black },
        { juce::BubbleComponent::backgroundColourId, Colours::lightGrey },
        { juce::BubbleComponent::outlineColourId, Colours::black },
        { juce::TextEditor::backgroundColourId, Colours::darkGrey },
        { juce::TextEditor::outlineColourId, Colours::darkGrey },
        { juce::TextEditor::focusedOutlineColourId, raisedGrey },
        { juce::TextEditor::textColourId, Colours::white },
        { juce::CaretComponent::caretColourId, Colours::white },
        { juce::TextButton::buttonColourId, Colours::darkGrey },
        { juce::TextButton::buttonOnColourId, raisedGrey },
        { juce::TextButton::textColourOffId, Colours::white },
        { juce::ListBox::backgroundColourId, Colours::darkGrey },
        { juce::ComboBox::backgroundColourId, Colours::darkGrey },
        { juce::ComboBox::outlineColourId, Colours::lightGrey },
        { juce::ScrollBar::thumbColourId, raisedGrey },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);

    setDefaultSansSerifTypeface (Fonts::regular().getTypefacePtr());
}

// Builds the tick from a short stroke down and a long stroke up, which overlap at the bottom so
// that the corner has no gap. The outline is about twice as high as the argument. Both callers
// scale it to fit their own area, so the height they pass does not affect the result.
juce::Path VLMLaF::getTickShape (float height)
{
    const auto thickness = 0.5f * height;

    juce::Path tick;
    tick.addLineSegment ({ 0.0f, 1.2f * height, 1.05f * height, 2.0f * height }, thickness);
    tick.addLineSegment ({ 0.95f * height, 2.0f * height, 2.0f * height, 0.0f }, thickness);
    return tick;
}

void VLMLaF::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown)
{
    // A press outweighs hovering: a button that is both gets the stronger contrast of 0.2.
    const auto base = isDown || isHighlighted ? backgroundColour.contrasting (isDown ? 0.2f : 0.05f) : backgroundColour;
    const auto bounds = button.getLocalBounds().toFloat();

    // The gradient ends two thirds of the way down and stays dark grey below. In a button 30 high
    // that is at about 20.
    g.setGradientFill (
        juce::ColourGradient::vertical (base.darker (0.4f), 0.0f, Colours::darkGrey, 0.666f * bounds.getHeight()));
    g.fillRect (bounds);

    const std::pair<bool, juce::Line<float>> edges[] {
        { button.isConnectedOnLeft(), { bounds.getTopLeft(), bounds.getBottomLeft() } },
        { button.isConnectedOnRight(), { bounds.getTopRight(), bounds.getBottomRight() } },
        { button.isConnectedOnTop(), { bounds.getTopLeft(), bounds.getTopRight() } },
        { button.isConnectedOnBottom(), { bounds.getBottomLeft(), bounds.getBottomRight() } },
    };

    g.setColour (button.findColour (juce::ComboBox::outlineColourId));

    // A side that touches a neighbouring button gets no line, so a connected row reads as one
    // block.
    for (const auto& [isConnected, edge] : edges)
        if (! isConnected)
            g.drawLine (edge);
}

// The unnamed flags are ignored, so a disabled, hovered or pressed box looks the same as a plain
// one. The frame uses the "disabled" tick colour in every state.
void VLMLaF::drawTickBox (
    juce::Graphics& g, juce::Component& component, float x, float y, float w, float h, bool ticked, bool, bool, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);

    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawRect (box);

    if (ticked)
    {
        const auto tick = getTickShape (0.75f);
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        // A box of 20 by 20 leaves 12 by 10 for the tick. Passing false lets the tick stretch to
        // that shape instead of keeping its own.
        g.fillPath (tick, tick.getTransformToScaleToFit (box.reduced (4.0f, 5.0f), false));
    }
}

void VLMLaF::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (! editor.isEnabled())
        return;

    auto shadow = editor.findColour (juce::TextEditor::shadowColourId);

    // Focus in a child component counts too. A read-only editor keeps the plain look, as nothing
    // can be typed there.
    if (editor.hasKeyboardFocus (true) && ! editor.isReadOnly())
    {
        g.setColour (editor.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (0, 0, width, height);
        shadow = shadow.withMultipliedAlpha (0.75f);
    }

    g.setOpacity (1.0f);
    // The bevel is 3 lines thick and is given 2 extra pixels of height, so two of its bottom lines
    // fall below the editor and the shadow is weaker there than at the top.
    drawBevel (g, 0, 0, width, height + 2, 3, shadow, shadow);
}

void VLMLaF::drawBubble (juce::Graphics& g,
                         juce::BubbleComponent& bubble,
                         const juce::Point<float>& tip,
                         const juce::Rectangle<float>& body)
{
    // The arrow's base shrinks with a small bubble: a body of 60 by 20 gives min (15, 12, 4) = 4.
    const auto arrowBaseWidth = std::min ({ 15.0f, 0.2f * body.getWidth(), 0.2f * body.getHeight() });
    // JUCE adds the arrow only if the tip lies within the maximum area, so the body's rectangle is
    // widened to take in the tip.
    const auto maximumArea = body.getUnion ({ tip.x, tip.y, 1.0f, 1.0f });

    juce::Path outline;
    // The half-pixel inset centres the 1-pixel outline on pixels, so its straight sides come out
    // crisp.
    outline.addBubble (body.reduced (0.5f), maximumArea, tip, bubbleCornerSize, arrowBaseWidth);

    g.setColour (bubble.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (outline);
    g.setColour (bubble.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

// Paints one menu row. The order matters: the marks take their room from the left of the row and
// the arrow from the right, and the text gets what is left. The colour set near the top also
// serves for the tick, the arrow and the text.
void VLMLaF::drawPopupMenuItem (juce::Graphics& g,
                                const juce::Rectangle<int>& area,
                                bool isSeparator,
                                bool isActive,
                                bool isHighlighted,
                                bool isTicked,
                                bool hasSubMenu,
                                const juce::String& text,
                                const juce::String& shortcutKeyText,
                                const juce::Drawable* icon,
                                const juce::Colour* textColourToUse)
{
    if (isSeparator)
    {
        drawMenuSeparator (g, area, findColour (juce::PopupMenu::textColourId));
        return;
    }

    auto row = area.reduced (1);

    // An inactive item is not highlighted even under the mouse. A highlighted one ignores
    // textColourToUse, so that its text suits the highlight.
    if (isActive && isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (row);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        const auto colour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);
        g.setColour (colour.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // The side padding is a twentieth of the width, up to 5: an item 80 wide gets 4, and from 100
    // on it gets 5.
    row.reduce (std::min (5, area.getWidth() / 20), 0);

    // Keeps the font within a low row: a row 26 high allows a font height of 20 at most.
    const auto maximumFontHeight = (float) row.getHeight() / 1.3f;
    const auto menuFont = getPopupMenuFont();
    const auto font = menuFont.withHeight (std::min (menuFont.getHeight(), maximumFontHeight));
    g.setFont (font);

    drawMenuItemMarks (g, row, maximumFontHeight, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, row);

    row.removeFromRight (3);
    g.drawFittedText (text, row, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, row, juce::Justification::centredRight, true);
    }
}

/** Takes the room for the tick and the icon from the left of the row. Beside an icon, the tick has its own column. */
void VLMLaF::drawMenuItemMarks (
    juce::Graphics& g, juce::Rectangle<int>& row, float markSize, const juce::Drawable* icon, bool isTicked)
{
    // Cuts a column off the left of the caller's row. This happens whether or not the item is
    // ticked, so the texts of ticked and unticked items line up.
    const auto takeColumn = [&] (float share)
    { return row.removeFromLeft (juce::roundToInt (markSize * share)).toFloat(); };
    juce::Rectangle<float> tickArea;

    if (icon != nullptr)
    {
        // With a mark size of 20 the tick column is 13 wide, the icon's 20 and the gap after it
        // 10, so the text starts 43 further in. The shift moves only the tick, not the columns.
        tickArea = takeColumn (0.666f).translated (-2.0f, 0.0f);
        icon->drawWithin (g, takeColumn (1.0f),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
        takeColumn (0.5f);
    }
    else
    {
        tickArea = takeColumn (1.0f);
        // A fifth goes from either side: a column 20 wide leaves 12 for the tick.
        tickArea.reduce (tickArea.getWidth() / 5.0f, 0.0f);
    }

    if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, true));
    }
}

/** Takes the room for the arrow from the right of the row. */
void VLMLaF::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row)
{
    const auto size = 0.6f * getPopupMenuFont().getAscent();
    // The arrow starts at the left edge of its column. With a size of 10 it is 6 wide and 10 high,
    // which leaves 4 pixels free at its right.
    const auto left = (float) row.removeFromRight ((int) size).getX();
    const auto middle = (float) row.getCentreY();

    juce::Path arrow;
    arrow.startNewSubPath (left, middle - size / 2.0f);
    arrow.lineTo (left + 0.6f * size, middle);
    arrow.lineTo (left, middle + size / 2.0f);
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

void VLMLaF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (0, 0, width, height);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height);

    // A box 20 high gives an arrow height of (15 - 5) * 0.5 = 5 and a width of 6.65, starting 12.5
    // from the right edge and 8 from the top. The button area that JUCE passes is ignored. The
    // division by 4 is a whole-number one.
    const auto arrowHeight = (0.75f * (float) height - (float) (height / 4)) * 0.5f;
    const auto arrowWidth = 1.33f * arrowHeight;
    const auto left = (float) width - 2.5f * arrowHeight;
    const auto top = 0.4f * (float) height;

    juce::Path arrow;
    arrow.addTriangle (left, top, left + arrowWidth, top, left + arrowWidth * 0.5f, top + arrowHeight);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.fillPath (arrow);
}

juce::Font VLMLaF::getSliderPopupFont (juce::Slider&)
{
    return Fonts::semiBold().withHeight (12.0f);
}

int VLMLaF::getSliderPopupPlacement (juce::Slider&)
{
    // These are flags: the popup may go to either side of the slider, but not above or below it.
    return juce::BubbleComponent::left | juce::BubbleComponent::right;
}

void VLMLaF::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool)
{
    constexpr float margin = 2.0f;
    const auto right = (float) w - margin;
    const auto bottom = (float) h - margin;

    juce::Path corner;
    // A right-angled triangle in the bottom right corner: at 16 by 16 its points are (14, 2), (14,
    // 14) and (2, 14).
    corner.addTriangle (right, margin, right, bottom, margin, bottom);
    g.setColour (isMouseOver ? Colours::grey.brighter (0.4f) : Colours::grey);
    g.fillPath (corner);
}

// Used for both measuring and drawing, so the lines break at the same places in both. Changing the
// font or the maximum width here keeps the two in step.
juce::TextLayout VLMLaF::layoutTooltipText (const juce::String& text, juce::Colour colour)
{
    constexpr float maximumWidth = 400.0f;

    juce::AttributedString tip;
    tip.setJustification (juce::Justification::centred);
    tip.append (text, Fonts::regular().withHeight (11.0f), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (tip, maximumWidth);
    return layout;
}

juce::Rectangle<int>
VLMLaF::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea)
{
    // The colour does not affect the measurements, so any would do here.
    const auto layout = layoutTooltipText (tipText, Colours::black);
    // The spare 14 and 6 pixels become the padding, since drawTooltip() centres the text.
    const auto width = (int) (layout.getWidth() + 14.0f);
    const auto height = (int) (layout.getHeight() + 6.0f);
    // The tip opens towards the middle of the parent area. In one from 0 to 1000, a tip 114 wide
    // goes to 324 for a mouse at 300, and to 474 for one at 600, ending 12 short of the mouse.
    const auto left = screenPos.x > parentArea.getCentreX() ? screenPos.x - width - 12 : screenPos.x + 24;
    const auto top = screenPos.y > parentArea.getCentreY() ? screenPos.y - height - 6 : screenPos.y + 6;

    // Near an edge the tip is moved back inside, even if that brings it closer to the mouse.
    return juce::Rectangle<int> (left, top, width, height).constrainedWithin (parentArea);
}

void VLMLaF::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, bubbleCornerSize);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), bubbleCornerSize, 1.0f);

    layoutTooltipText (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
}
} // namespace vlm
