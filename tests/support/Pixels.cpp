/*
 * Renders components and drawing functions into images and measures the result pixel by pixel. An
 * image comes from snapshot, render or filledImage, and is then either compared through difference
 * or searched by boundsOf with a PixelTest. Both forms of difference end in channelDifference, but
 * colours go in unpremultiplied and images premultiplied.
 */
#include "tests/support/Pixels.h"

namespace gui
{
namespace
{
int channelDifference (juce::uint32 a, juce::uint32 b)
{
    // The channels are subtracted as signed ints, since unsigned ones would wrap when b is larger.
    // 0xff102030 against 0xff0f2530 gives 5, from green.
    auto largest = 0;

    for (const auto shift : { 0, 8, 16, 24 })
        largest = std::max (largest, std::abs ((int) ((a >> shift) & 0xff) - (int) ((b >> shift) & 0xff)));

    return largest;
}
} // namespace

juce::Image snapshot (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}

juce::Image filledImage (int width, int height, juce::Colour colour)
{
    return render (width, height, [colour] (auto& g) { g.fillAll (colour); });
}

int difference (juce::Colour a, juce::Colour b)
{
    return channelDifference (a.getARGB(), b.getARGB());
}

int difference (const juce::Image& a, const juce::Image& b)
{
    // This also keeps the loops below, which run over the size of a, inside b.
    if (a.getBounds() != b.getBounds())
        return 255;

    auto largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            largest = std::max (largest, channelDifference (a.getPixelAt (x, y).getPixelARGB().getNativeARGB(),
                                                            b.getPixelAt (x, y).getPixelARGB().getNativeARGB()));

    return largest;
}

juce::Rectangle<int> boundsOf (const juce::Image& image, const PixelTest& test)
{
    // Starts empty, and a union with an empty rectangle is the other rectangle, so the first hit
    // sets the bounds alone.
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (test (image.getPixelAt (x, y)))
                bounds = bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}

PixelTest closeTo (juce::Colour colour, int tolerance)
{
    return [=] (juce::Colour other) { return difference (colour, other) <= tolerance; };
}

bool isPainted (juce::Colour colour)
{
    return ! colour.isTransparent();
}

PixelTest glowsWithHue (float degrees)
{
    return [degrees] (juce::Colour colour)
    {
        // The remainder takes the short way round the colour circle: 355 against 5 degrees gives
        // -10, not 350.
        return colour.getAlpha() > 128 && colour.getSaturation() > 0.4f && colour.getBrightness() > 0.6f
            && std::abs (std::remainder (colour.getHue() * 360.0f - degrees, 360.0f)) < 15.0f;
    };
}
} // namespace gui
