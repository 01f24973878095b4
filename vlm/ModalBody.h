#pragma once

#include "vlm/ModalOptions.h"

namespace vlm
{
/** The panel of a Modal: a picture column at the left, and a title, a message or a component beside it. */
class ModalBody : public juce::Component
{
public:
    /** Takes the title, the message, the flags and the content. */
    void setOptions (const ModalOptions& options);

    /** Puts a component, which is not owned, on the panel in place of the previous one. Null only removes that. */
    void setContent (juce::Component* newContent);

    /** Reserves the picture column, even for a null image. */
    void setImage (const juce::Image& newImage);

    bool hasAnyFlag (int mask) const noexcept { return (flags & mask) != 0; }

    /** What the margins, the title and the buttons leave of an area. */
    juce::Rectangle<int> getContentArea (juce::Rectangle<int> area) const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    bool showsImageColumn() const noexcept { return hasImage && ! hasAnyFlag (ModalFlags::hideImage); }
    juce::Rectangle<int> withoutImageColumn (juce::Rectangle<int> area) const;

    juce::String title, message;
    int flags = 0;
    SafePointer<juce::Component> content;
    juce::Image image;
    bool hasImage = false;
    int imageColumnWidth = 0;
};
} // namespace vlm
