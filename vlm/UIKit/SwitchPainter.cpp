/*
 * Assembles a lever switch from separate pictures, for either direction. The constructor derives
 * the scale from the switch's thickness, and the other measures follow from it. The track methods
 * choose where the pieces go and drawPieces() picks the art, while draw() alone turns "along" and
 * "across" into x and y. A caller draws the track before the lever, which would otherwise be
 * covered.
 */
#include "vlm/UIKit/SwitchPainter.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
namespace
{
struct TrackArt
{
    std::string_view startCap, track, endCap;
};

TrackArt getTrackArt (bool isHorizontal, bool lit)
{
    using namespace assets;

    if (isHorizontal)
        return lit ? TrackArt { hswitch_start_lit_png, hswitch_track_lit_png, hswitch_end_lit_png }
                   : TrackArt { hswitch_start_png, hswitch_track_png, hswitch_end_png };

    return lit ? TrackArt { vswitch_start_lit_png, vswitch_track_lit_png, vswitch_end_lit_png }
               : TrackArt { vswitch_start_png, vswitch_track_png, vswitch_end_png };
}

// Sizes in the art.
constexpr float switchArtThickness = 95.0f;
constexpr float switchArtCapLength = 39.0f;
constexpr float switchArtTrackLength = 76.0f;
} // namespace

// The members are initialised in the order of their declaration, so scale is ready for capLength
// and endMargin. A horizontal switch of 190 by 95 has scale 1, capLength 38.5 and endMargin 7.
SwitchPainter::SwitchPainter (juce::Graphics& g, const juce::Component& component, Orientation orientation)
    : length ((float) (orientation == Orientation::horizontal ? component.getWidth() : component.getHeight())),
      scale ((float) (orientation == Orientation::horizontal ? component.getHeight() : component.getWidth())
             / switchArtThickness),
      graphics (g),
      isHorizontal (orientation == Orientation::horizontal),
      capLength (switchArtCapLength * scale - 0.5f), // The pieces overlap a little, so that no seam shows.
      endMargin (7.0f * scale)
{
    graphics.setOpacity (1.0f);
}

void SwitchPainter::drawTrack (bool lit) const
{
    // With length 190 and scale 1 the track runs from 38.5 to 144.5. The start cap reaches 39 and
    // the end cap begins at 144.25, so both joints overlap.
    drawPieces (lit, capLength, length - 2.0f * capLength - endMargin, length - capLength - endMargin - 0.25f);
}

void SwitchPainter::drawTrackOnWholePixels() const
{
    // In the same example the track runs from 38 to 144 and the end cap begins at 143. Rounding
    // down and the extra pixel keep the overlap.
    drawPieces (false, std::floor (capLength), length - std::ceil (2.0f * capLength) - endMargin,
                std::floor (length - capLength - endMargin) - 1.0f);
}

void SwitchPainter::drawLever (float position) const
{
    draw (assets::switch_lever_png, position, (isHorizontal ? 2.0f : 4.0f) * scale, scale);
}

float SwitchPainter::getHorizontalLeverPosition (float proportion) const
{
    // Length 190 at scale 1 puts the lever at -3 for 0 and at 100 for 1.
    return proportion * (length - 87.0f * scale) - 3.0f * scale;
}

void SwitchPainter::drawPieces (bool lit, float trackStart, float trackLength, float endCapStart) const
{
    const auto art = getTrackArt (isHorizontal, lit);

    draw (art.startCap, 0.0f, 0.0f, scale);
    draw (art.track, trackStart, 0.0f, trackLength / switchArtTrackLength);
    draw (art.endCap, endCapStart, 0.0f, scale);
}

void SwitchPainter::draw (std::string_view png, float position, float offsetAcross, float scaleAlong) const
{
    // Only the direction along the switch takes scaleAlong, so a stretched track keeps its
    // thickness.
    const auto transform = isHorizontal
                             ? juce::AffineTransform::scale (scaleAlong, scale).translated (position, offsetAcross)
                             : juce::AffineTransform::scale (scale, scaleAlong).translated (offsetAcross, position);
    drawSmoothly (graphics, Artwork (png).get(), transform);
}

bool isInsideMargins (
    const juce::Component& component, int x, int y, juce::Range<float> across, juce::Range<float> down)
{
    const auto isInside = [] (int position, int size, juce::Range<float> range)
    {
        // With a size of 100 and a range of 0.1 to 0.9, positions 11 to 89 are inside. A size of
        // zero gives no finite share, so both comparisons cannot hold and nothing is inside.
        const auto share = (float) position / (float) size;
        return range.getStart() < share && share < range.getEnd();
    };

    return isInside (x, component.getWidth(), across) && isInside (y, component.getHeight(), down);
}
} // namespace vlm::UIKit
