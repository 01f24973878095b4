/*
 * Draws images through a transform, from a copy resized to suit the size on the screen.
 * drawSmoothly() works out that size, fetches or makes the copy, and stretches it back to the
 * original's bounds before applying the caller's transform. The copies are shared by all calls and
 * filed under the original's pixel data, whose change or deletion drops them.
 */
#include "vlm/UIKit/SmoothDrawing.h"

#include "vlm/ImageResize.h"
#include "vlm/UntilShutdown.h"

#include <map>

namespace vlm::UIKit
{
namespace
{
/** The reduced copies of every image that has been drawn small. It listens to the originals, so no copy goes stale. */
class ReducedCopies final : private juce::ImagePixelData::Listener
{
public:
    ~ReducedCopies() override
    {
        // The originals can outlive this object, and would otherwise go on calling a listener that
        // is gone.
        for (const auto& [original, sizes] : copies)
            original->listeners.remove (this);
    }

    juce::Image get (const juce::Image& image, juce::Rectangle<int> size)
    {
        constexpr size_t maximumSizesPerImage = 8;
        auto* const original = &*image.getPixelData();
        auto& sizes = copies[original];
        // Adding the listener on each call is harmless, as JUCE's listener list ignores one that
        // it already holds.
        original->listeners.add (this);

        if (const auto found = std::ranges::find (sizes, size, &juce::Image::getBounds); found != sizes.end())
            return *found;

        // The oldest copy makes room, so a knob resized step by step cannot pile up copies without
        // limit.
        if (sizes.size() == maximumSizesPerImage)
            sizes.erase (sizes.begin());

        return sizes.emplace_back (resizeImage (image, size.getWidth(), size.getHeight()));
    }

private:
    void imageDataChanged (juce::ImagePixelData* original) override { copies[original].clear(); }
    // The whole entry goes, not just its copies, because a later image may be given the same
    // address.
    void imageDataBeingDeleted (juce::ImagePixelData* original) override { copies.erase (original); }

    std::map<juce::ImagePixelData*, std::vector<juce::Image>> copies;
};

bool landsOnWholePixels (juce::Rectangle<float> bounds, const juce::AffineTransform& toScreen)
{
    const auto area = bounds.transformedBy (toScreen);
    const std::array edges { area.getX(), area.getY(), area.getRight(), area.getBottom() };

    // The two zero tests rule out turning and shearing, even by a quarter turn. The edges may miss
    // a whole pixel by less than 0.01.
    return toScreen.mat01 == 0.0f && toScreen.mat10 == 0.0f
        && std::ranges::all_of (edges, [] (float edge) { return std::abs (edge - std::round (edge)) < 0.01f; });
}

/** The size of the copy that looks best through the given transform. It is never larger than the original. */
juce::Rectangle<int> bestSizeFor (juce::Rectangle<float> bounds, const juce::AffineTransform& toScreen)
{
    // A copy that is turned, or falls between pixels, is resampled once more. Some spare detail keeps it sharp.
    const auto detail = landsOnWholePixels (bounds, toScreen) ? 1.0f : 1.5f;
    // A length of 400 at scale 0.25 gives 100 on whole pixels and 150 otherwise. At 0.8 the spare
    // detail would give 1.2, which is capped, so the original size stays.
    const auto reduce = [detail] (float length, float scale)
    { return std::max (1, juce::roundToInt (length * std::min (1.0f, scale * detail))); };

    return { reduce (bounds.getWidth(), std::hypot (toScreen.mat00, toScreen.mat10)),
             reduce (bounds.getHeight(), std::hypot (toScreen.mat01, toScreen.mat11)) };
}
} // namespace

void drawSmoothly (juce::Graphics& g, const juce::Image& image, const juce::AffineTransform& transform)
{
    // A null image has empty bounds, which would become a size of 1 by 1 and lead get() to missing
    // pixel data.
    if (image.isNull() || g.isClipEmpty() || transform.isSingularity())
        return;

    const auto bounds = image.getBounds().toFloat();
    const auto size = bestSizeFor (bounds, transform.scaled (g.getInternalContext().getPhysicalPixelScaleFactor()));
    const auto copy = size == image.getBounds() ? image : UntilShutdown<ReducedCopies>::get().get (image, size);
    const auto toOriginal = juce::AffineTransform::scale (bounds.getWidth() / (float) size.getWidth(),
                                                          bounds.getHeight() / (float) size.getHeight());

    g.drawImageTransformed (copy, toOriginal.followedBy (transform));
}

void drawSmoothly (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    const juce::RectanglePlacement stretch (juce::RectanglePlacement::stretchToFit);

    if (! area.isEmpty())
        drawSmoothly (g, image, stretch.getTransformToFit (image.getBounds().toFloat(), area.toFloat()));
}
} // namespace vlm::UIKit
