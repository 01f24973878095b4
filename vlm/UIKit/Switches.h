#pragma once

#include "vlm/UIKit/ImageButton.h"

namespace vlm::UIKit
{
/** A lever with two positions. Releasing the left button flips it, wherever the mouse has gone since the press. */
class LeverSwitch : public ImageButton
{
public:
    void mouseUp (const juce::MouseEvent&) override;

    bool litWhenOn = false; ///< Lights the track while the switch is on.

protected:
    bool isLit() const { return litWhenOn && getToggleState(); }
};

/** The lever stands at the right when on. */
class HorizontalSwitch : public LeverSwitch
{
public:
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
};

/** The lever stands at the top when on. */
class VerticalSwitch : public LeverSwitch
{
public:
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
};
} // namespace vlm::UIKit
