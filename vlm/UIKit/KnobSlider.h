#pragma once

#include "vlm/UIKit/Artwork.h"
#include "vlm/UIKit/ImageSlider.h"
#include "vlm/UIKit/LedRing.h"
#include "vlm/UIKit/ResizedImageCache.h"

namespace vlm::UIKit
{
/** What all knobs share: an arc, a round hit area and a ring of LEDs. Message thread only.

    A knob's public images start out shared with every other knob. Recolour them with
    adjustHueSaturationLightness(), which gives this knob its own copy first.
*/
class KnobSlider : public ImageSlider
{
public:
    KnobSlider();

    /** Starts decoding the dark knobs' pictures on other threads, ahead of a window that will show them. */
    static void prepareArtwork();

    /** Call this after changing the arc or the number of LEDs. */
    void updateLedPositions();

    /** The pointer's angle, in radians clockwise from twelve o'clock. */
    float valueToAngle() const;

    bool hitTest (int x, int y) override;
    void enablementChanged() override;

    double startAngle = 216.0; ///< Of the minimum, in degrees clockwise from twelve o'clock.
    double endAngle = 504.0;   ///< Of the maximum; it may lie beyond 360.
    int ledMode = LedMode::noRing;
    int ledCount = 2;
    bool zeroLed = false;
    juce::Image ledOnImage, ledOffImage, ledGreenImage, ledRedImage;

protected:
    void loadLedImages();

    /** Makes the knob round. The centre, on both axes, and the radius are cut to whole pixels. */
    void setHitCircle (float centre, float radius);

    /** The opacity of the knob's pointer, which is dimmed while the knob is disabled. */
    float getPointerOpacity() const;

    void paintBody (juce::Graphics&, const Artwork& body);

    /** Draws a square image as wide as the knob, turned to the value. */
    void paintTurned (juce::Graphics&, const juce::Image& image, float opacity) const;

    /** Draws the LEDs round the centre of the hit circle, unless the mode has no ring. */
    void paintLedRing (juce::Graphics&, double ledScale, double radius) const;

    juce::String cacheKey; ///< The name of the body in the image cache.

private:
    LedRing describeLedRing() const;
    const juce::Image& getLedImage (LedColour colour) const;

    int hitX = 0, hitY = 0;
    float hitRadius = 0.0f;
    std::vector<juce::Point<double>> ledPositions; ///< Unit vectors from the centre.
    juce::SharedResourcePointer<ResizedImageCache> imageCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobSlider)
};
} // namespace vlm::UIKit
