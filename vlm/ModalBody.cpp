/*
 * Lays out and paints a dialog's panel from stored settings. The setters put the content in as a
 * child but give nothing its place; resized() then fixes the picture column's width and the
 * content's bounds, and paint() reuses that width. A change of flags, image or content therefore
 * needs a resized() call before the panel is laid out to match.
 */
#include "vlm/ModalBody.h"

#include "vlm/Colours.h"
#include "vlm/Fonts.h"
#include "vlm/UIKit/SmoothDrawing.h"

namespace vlm
{
void ModalBody::setOptions (const ModalOptions& options)
{
    setContent (options.content);
    flags = options.flags;
    title = options.title;
    message = options.message;
    repaint();
}

void ModalBody::setContent (juce::Component* newContent)
{
    // The pointer is null if the content has been deleted meanwhile, and removing null does
    // nothing.
    removeChildComponent (content);
    content = newContent;

    if (content != nullptr)
        addAndMakeVisible (content);
}

void ModalBody::setImage (const juce::Image& newImage)
{
    image = newImage;
    hasImage = true;
}

juce::Rectangle<int> ModalBody::getContentArea (juce::Rectangle<int> area) const
{
    // With a title and buttons, a 300 by 100 area shrinks to 270 by 80 at (15, 10), loses 30 at
    // the top and 20 at the bottom, then 5 more at each, which leaves 270 by 20 at (15, 45).
    area.reduce (15, 10);

    if (hasAnyFlag (ModalFlags::showTitle))
        area.removeFromTop (30);

    if (hasAnyFlag (ModalFlags::showOK | ModalFlags::showCancel))
        area.removeFromBottom (20);

    area.removeFromTop (5);
    area.removeFromBottom (5);
    return area;
}

juce::Rectangle<int> ModalBody::withoutImageColumn (juce::Rectangle<int> area) const
{
    if (showsImageColumn())
        area.removeFromLeft (imageColumnWidth + 20);

    return area;
}

void ModalBody::paint (juce::Graphics& g)
{
    g.setColour (Colours::darkGrey);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 2.0f);

    if (showsImageColumn())
    {
        const auto column = getLocalBounds().removeFromLeft (imageColumnWidth).toFloat();
        const juce::RectanglePlacement topLeft (juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yTop);
        UIKit::drawSmoothly (g, image, topLeft.getTransformToFit (image.getBounds().toFloat(), column));
    }

    g.setColour (Colours::white);

    if (hasAnyFlag (ModalFlags::showMessage))
    {
        constexpr int maximumLines = 100;
        const auto area = withoutImageColumn (getContentArea (getLocalBounds()));

        // Ends with this block, so that the title is not clipped to the message's area.
        const juce::Graphics::ScopedSaveState unclipped (g);
        g.reduceClipRegion (area);
        g.setFont (Fonts::regular().withHeight (10.0f));
        g.drawFittedText (message, area, juce::Justification::topLeft, maximumLines);
    }

    if (hasAnyFlag (ModalFlags::showTitle))
    {
        const auto width = std::max (0, getWidth() - imageColumnWidth - 20);
        g.setFont (Fonts::semiBold().withHeight (15.0f));
        g.drawText (title, imageColumnWidth + 10, 10, width, 20, juce::Justification::topLeft, true);
    }
}

void ModalBody::resized()
{
    // Set before the early return, since paint() needs it without content too. A height of 100
    // gives 33.
    imageColumnWidth = showsImageColumn() ? getHeight() / 3 : 0;

    if (content == nullptr)
        return;

    const auto area = hasAnyFlag (ModalFlags::contentFillsBody) ? getLocalBounds() : getContentArea (getLocalBounds());
    content->setBounds (withoutImageColumn (area));
}
} // namespace vlm
