#pragma once

#include "vlm/UIKit/Artwork.h"
#include "vlm/UIKit/ImageButton.h"

namespace vlm::UIKit
{
/** A round button that is on for exactly as long as it is held. */
class PushButton : public ImageButton
{
public:
    PushButton();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    const Artwork upImage, downImage;
};
} // namespace vlm::UIKit
