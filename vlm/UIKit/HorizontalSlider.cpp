/*
 * Draws a fader from four images, all scaled by the one factor that makes the thumb as high as the
 * component. The track goes down before the thumb, which then covers it.
 */
#include "vlm/UIKit/HorizontalSlider.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "VlmAssets.h"

namespace vlm::UIKit
{
HorizontalSlider::HorizontalSlider()
    : ImageSlider (DragAxis::horizontal),
      leftCapImage (assets::slider_left_cap_png),
      trackImage (assets::slider_track_png),
      rightCapImage (assets::slider_right_cap_png),
      thumbImage (assets::slider_thumb_png)
{
}

void HorizontalSlider::paint (juce::Graphics& g)
{
    const auto thumb = thumbImage.get();

    // The scale divides by the thumb's height, which is zero for a null image.
    if (thumb.isNull())
        return;

    const auto scale = (float) getHeight() / (float) thumb.getHeight();
    const auto thumbSize = thumb.getBounds().toFloat() * scale;
    // The thumb travels the component's width less its own: at 200 wide with a thumb of 40, the
    // middle value puts it at 80.
    const auto thumbX = (int) (((float) getWidth() - thumbSize.getWidth()) * getLinearProportion());

    g.setOpacity (1.0f);
    paintTrack (g, scale, thumbSize.getWidth());
    drawSmoothly (g, thumb, { thumbX, 0, (int) thumbSize.getWidth(), (int) thumbSize.getHeight() });
}

/** The track runs between the two ends of the thumb's centre's travel, and the caps lie outside it. */
void HorizontalSlider::paintTrack (juce::Graphics& g, float scale, float thumbWidth) const
{
    // The two caps are squares as high as the track.
    const auto thickness = (float) trackImage.get().getHeight() * scale;
    const auto side = (int) thickness;
    // With a thumb 40 wide and a thickness of 10, the cap covers 10 to 20 and the track starts at
    // 20.
    const auto left = (int) (thumbWidth / 2.0f - thickness);
    const auto right = (int) ((float) getWidth() - thumbWidth / 2.0f);
    const auto top = (int) ((float) (getHeight() / 2) - thickness / 2.0f);

    drawSmoothly (g, leftCapImage.get(), { left, top, side, side });
    drawSmoothly (g, rightCapImage.get(), { right, top, side, side });
    drawSmoothly (g, trackImage.get(), { left + side, top, right - left - side, side });
}
} // namespace vlm::UIKit
