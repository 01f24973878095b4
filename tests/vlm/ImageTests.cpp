/*
 * Checks the picture functions that the widgets draw with: colour shifts, blur, resizing, the
 * cache of resized copies, smooth drawing and shared artwork. Most tests build a simple picture,
 * pass it through one function and compare the pixels with a value worked out by hand. Where
 * rounding or antialiasing is involved they allow a tolerance instead. Several also keep a second
 * juce::Image of the source, which shares its pixels at first, to show that the function leaves
 * other holders alone.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/ImageEffects.h"
#include "vlm/ImageResize.h"
#include "vlm/UIKit/UIKit.h"

#include "VlmAssets.h"

namespace
{
using namespace vlm::UIKit;
using Images = KitTest;

/** Black and white columns, each one pixel wide: grey when reduced properly, and anything else when not. */
juce::Image makeStripes (int size)
{
    auto image = gui::filledImage (size, size, juce::Colours::black);

    // Even columns turn white, so any even number of columns averages to mid grey.
    for (int x = 0; x < size; x += 2)
        image.clear ({ x, 0, 1, size }, juce::Colours::white);

    return image;
}

TEST_F (Images, HueSaturationAndLightnessFollowTheirConventions)
{
    struct Case
    {
        juce::uint32 from;
        float hue, saturation, lightness;
        juce::uint32 to;
    };

    // Hue is a turn in degrees, saturation a percentage with 100 as neutral, and lightness runs
    // from -100 to 100 with 0 as neutral. Without saturation, 0xc86432 becomes the mean of its
    // largest and smallest channels: (200 + 50) / 2 = 125, or 0x7d. Lightness -50 halves each
    // channel, so 200, 100, 50 become 100, 50, 25. The last two cases show that alpha stays at
    // 0x80 even for full black and white.
    for (const auto& c : { Case { 0xffc86432, 0, 100, 0, 0xffc86432 }, Case { 0xffff0000, 120, 100, 0, 0xff00ff00 },
                           Case { 0xffff8000, -60, 100, 0, 0xffff007f }, Case { 0xff2040c0, 180, 100, 0, 0xffc0a020 },
                           Case { 0xffc86432, 0, 0, 0, 0xff7d7d7d }, Case { 0xffc86432, 0, 100, -50, 0xff643219 },
                           Case { 0x80c86432, 0, 0, -100, 0x80000000 }, Case { 0x80c86432, 0, 100, 100, 0x80ffffff } })
    {
        auto image = gui::filledImage (1, 1, juce::Colour (c.from));
        vlm::adjustHueSaturationLightness (image, c.hue, c.saturation, c.lightness);
        EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (c.to));
    }
}

TEST_F (Images, TurningAHueThereAndBackNeverDrifts)
{
    const auto original = Artwork (vlm::assets::led_on_png).get();
    auto led = original;

    // Twenty rounds let a rounding error of a single step add up, and the final comparison allows
    // none.
    for (int i = 0; i < 20; ++i)
    {
        vlm::adjustHueSaturationLightness (led, -30, 100, 0);
        // Both images began with the same pixels. Had the change reached the original too, this
        // difference would be 0.
        ASSERT_GT (gui::difference (led, original), 30);
        vlm::adjustHueSaturationLightness (led, 30, 100, 0);
    }

    EXPECT_EQ (gui::difference (led, original), 0);
}

TEST_F (Images, TheBlurSpreadsAPointByTriangularWeights)
{
    auto image = gui::filledImage (9, 9, juce::Colours::black);
    // A radius of 2 weighs five pixels by 1, 2, 3, 2, 1, which add up to 9, or 81 over both
    // directions. As 243 is 3 * 81, each result is a whole number: 3 * 3 * 3 = 27 in the middle
    // and 3 * 1 * 1 = 3 at the corners of the spread.
    image.setPixelAt (4, 4, juce::Colour (243, 0, 0));
    const auto original = image;
    vlm::applyStackBlur (image, 2);

    const int weights[] { 0, 0, 1, 2, 3, 2, 1, 0, 0 };

    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ (image.getPixelAt (x, y), juce::Colour ((juce::uint8) (3 * weights[x] * weights[y]), 0, 0));

    EXPECT_EQ (original.getPixelAt (4, 4).getRed(), 243);
}

TEST_F (Images, ABlurWiderThanTheImageLeavesAFlatColourAlone)
{
    // With a radius of 40 on 3 by 2 pixels, nearly the whole window lies outside the image. The
    // colour holds only if that part neither darkens the sum nor reads foreign memory.
    const auto flat = gui::filledImage (3, 2, juce::Colour (0xff336699)).convertedToFormat (juce::Image::RGB);
    auto image = flat;
    vlm::applyStackBlur (image, 40);
    EXPECT_EQ (gui::difference (image, flat), 0);
}

TEST_F (Images, ResizingLeavesNoFringeAndKeepsThePictureCentred)
{
    // The disc takes 120 of 200 pixels, hence the 0.6 below: at size 90 it should be 54 wide. The
    // sizes cover a strong reduction, a mild one and an enlargement.
    const juce::Colour colour (0xffc08040);
    const auto disc = gui::render (200, 200,
                                   [&] (auto& g)
                                   {
                                       g.setColour (colour);
                                       g.fillEllipse (40, 40, 120, 120);
                                   });
    const auto isVisible = [] (juce::Colour pixel) { return pixel.getAlpha() > 100; };

    for (const auto size : { 21, 90, 333 })
    {
        const auto resized = vlm::resizeImage (disc, size, size);
        // A fringe appears when the colour of transparent pixels is mixed into the edge. Alpha is
        // set aside so that only the colour counts, and faint pixels are left out because
        // premultiplying rounds their colour away.
        const auto fringe =
            gui::boundsOf (resized, [&] (auto pixel)
                           { return isVisible (pixel) && gui::difference (pixel.withAlpha (1.0f), colour) > 4; });
        const auto extent = gui::boundsOf (resized, isVisible);

        EXPECT_TRUE (fringe.isEmpty()) << size;
        EXPECT_EQ (extent.toFloat().getCentre(), resized.getBounds().toFloat().getCentre());
        EXPECT_NEAR (extent.getWidth(), 0.6 * size, 1.5);
    }

    EXPECT_EQ (vlm::resizeImage (disc.convertedToFormat (juce::Image::RGB), 10, 10).getFormat(), juce::Image::RGB);
}

TEST_F (Images, TheCacheTellsEntriesApartByNameAndSizeAlone)
{
    const auto red = gui::filledImage (8, 8, juce::Colours::red);
    const auto blue = gui::filledImage (8, 8, juce::Colours::blue);
    ResizedImageCache cache;

    // These two names have the same hash.
    const auto& first = cache.get (red, "Aa", 4, 6);
    // Under a hash that multiplies by 31, 65 * 31 + 97 and 66 * 31 + 66 both make 2112. The cache
    // therefore has to compare the names themselves.
    EXPECT_EQ (cache.get (blue, "BB", 4, 6).getPixelAt (0, 0), juce::Colours::blue);
    EXPECT_EQ (cache.get (blue, "Aa", 6, 4).getBounds(), Area (6, 4));
    // The blue source is ignored because the name and size are known, so callers must give
    // different pictures different names. The equal address also shows that the entries added in
    // between did not move the first one.
    EXPECT_EQ (&cache.get (blue, "Aa", 4, 6), &first);
    EXPECT_EQ (first.getPixelAt (0, 0), juce::Colours::red);

    // An empty size, a negative one or a null source yields a null image.
    EXPECT_TRUE (cache.get (red, "Aa", 0, 6).isNull());
    EXPECT_TRUE (cache.get (red, "Aa", 4, -1).isNull());
    EXPECT_TRUE (cache.get ({}, "missing", 4, 6).isNull());
}

TEST_F (Images, ArtDrawnSmallIsAveragedAtEveryAngle)
{
    // At 34 pixels, each one covers almost 11 columns. Sampling only a few of them would give
    // bands of light and dark instead of grey.
    const auto stripes = makeStripes (370);

    for (const auto angle : { 0.0f, 0.4f })
    {
        const auto transform = juce::AffineTransform::scale (34.0f / 370.0f).rotated (angle, 17.0f, 17.0f);
        const auto image = gui::render (34, 34, [&] (auto& g) { drawSmoothly (g, stripes, transform); });
        // Only the middle is compared, because the turned picture leaves the corners bare. Turned
        // by 0.4 radians, the middle's half side of 10 reaches 13.1 of the 17 available.
        EXPECT_LE (
            gui::difference (image.getClippedImage ({ 7, 7, 20, 20 }), gui::filledImage (20, 20, juce::Colours::grey)),
            32);
    }
}

TEST_F (Images, AScaledDisplayGetsTheArtsFullDetail)
{
    const auto stripes = makeStripes (40);
    ResizedImageCache cache;

    const auto image = gui::render (80, 40,
                                    [&] (auto& g)
                                    {
                                        // At this scale, 10 units are 40 pixels, the size of the
                                        // source, so each stripe should come through. A copy
                                        // reduced to 10 pixels first would be grey.
                                        g.addTransform (juce::AffineTransform::scale (4.0f));
                                        drawSmoothly (g, stripes, Area (10, 10));
                                        cache.draw (g, stripes, "stripes", { 10, 0, 10, 10 });
                                    });

    EXPECT_LE (gui::difference (image.getClippedImage ({ 0, 0, 40, 40 }), stripes), 2);
    EXPECT_LE (gui::difference (image.getClippedImage ({ 40, 0, 40, 40 }), stripes), 2);
}

TEST_F (Images, AChangedOrReplacedImageIsNeverDrawnFromItsOldCopy)
{
    auto source = gui::filledImage (100, 100, juce::Colours::red);
    // The size and place stay the same in each call, so a stale reduced copy would fit and give
    // itself away by its colour.
    const auto drawnColour = [&]
    { return gui::render (10, 10, [&] (auto& g) { drawSmoothly (g, source, Area (10, 10)); }).getPixelAt (5, 5); };

    EXPECT_EQ (drawnColour(), juce::Colours::red);
    vlm::adjustHueSaturationLightness (source, 120, 100, 0);
    EXPECT_EQ (drawnColour(), juce::Colours::lime);
    // Paints straight into the pixels, without going through any vlm function.
    juce::Graphics (source).fillAll (juce::Colours::blue);
    EXPECT_EQ (drawnColour(), juce::Colours::blue);

    // The new image is likely to be given the old one's address.
    source = {};
    source = gui::filledImage (100, 100, juce::Colours::white);
    EXPECT_EQ (drawnColour(), juce::Colours::white);
}

TEST_F (Images, ArtworkIsDecodedOnceAndShared)
{
    const Artwork prepared (vlm::assets::big_knob_body_png);
    prepared.prepare();

    EXPECT_EQ (prepared.get().getBounds(), Area (800, 800));
    // Comparing juce::Image objects asks whether they share the same pixel data, not whether they
    // look alike.
    EXPECT_TRUE (prepared.get() == Artwork (vlm::assets::big_knob_body_png).get());
    EXPECT_TRUE (Artwork ("not a picture").get().isNull());

    // Still being decoded when the framework shuts down.
    Artwork (vlm::assets::big_knob_body_light_png).prepare();
}
} // namespace
