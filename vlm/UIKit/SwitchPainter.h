#pragma once

#include "vlm/UIKit/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm::UIKit
{
/** Draws a lever switch of any length: two end caps, a track stretched between them, and the lever.

    Positions are in pixels along the switch, from its left or top end.
*/
class SwitchPainter
{
public:
    enum class Orientation
    {
        horizontal,
        vertical
    };

    SwitchPainter (juce::Graphics&, const juce::Component& switchComponent, Orientation);

    /** Draws the track over the switch's whole length. */
    void drawTrack (bool lit) const;

    /** The same, unlit, with the pieces moved to whole pixels. */
    void drawTrackOnWholePixels() const;

    void drawLever (float position) const;

    /** The lever's position in a horizontal switch, from 0 at the left to 1 at the right. */
    float getHorizontalLeverPosition (float proportion) const;

    const float length;
    const float scale; ///< Pixels of the switch for one pixel of the art.

private:
    void drawPieces (bool lit, float trackStart, float trackLength, float endCapStart) const;
    void draw (std::string_view png, float position, float offsetAcross, float scaleAlong) const;

    juce::Graphics& graphics;
    const bool isHorizontal;
    const float capLength;
    const float endMargin;
};

/** True when a point lies strictly within the given shares of a component's width and height. */
bool isInsideMargins (const juce::Component&, int x, int y, juce::Range<float> across, juce::Range<float> down);
} // namespace vlm::UIKit
