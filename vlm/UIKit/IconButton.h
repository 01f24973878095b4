#pragma once

#include "vlm/UIKit/Artwork.h"
#include "vlm/UIKit/ImageButton.h"

namespace vlm::UIKit
{
/** A round button with a ring that lights while it is on. */
class IconButton : public ImageButton
{
public:
    IconButton();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    bool togglesOnClick = false; ///< Without this, the button only shows a state that is set elsewhere.

private:
    const Artwork& getImage (bool isDown) const;

    const Artwork offNormalImage, offDownImage, onNormalImage, onDownImage;
};
} // namespace vlm::UIKit
