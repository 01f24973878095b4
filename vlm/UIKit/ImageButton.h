#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm::UIKit
{
/** The base of the buttons that are drawn from images. */
class ImageButton : public juce::Button
{
protected:
    ImageButton() : juce::Button (juce::String()) { setMouseCursor (juce::MouseCursor::PointingHandCursor); }

    /** A round button fills the largest square that fits into its top-left corner. */
    juce::Rectangle<int> getSquare() const { return { getSide(), getSide() }; }
    int getSide() const { return std::min (getWidth(), getHeight()); }
    double getDistanceFromCentre (int x, int y) const { return std::hypot (x - getSide() / 2, y - getSide() / 2); }
};
} // namespace vlm::UIKit
