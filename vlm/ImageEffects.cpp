/*
 * Changes the colours of an image or blurs it, working directly on the pixel bytes. The colour
 * path takes each premultiplied pixel, turns its hue, then applies saturation and lightness. The
 * blur path runs the same one-dimensional routine along the rows and then along the columns,
 * reusing one buffer for the sums. Both make the pixels unshared before they write.
 */
#include "vlm/ImageEffects.h"

#include <array>
#include <numeric>
#include <span>

namespace vlm
{
namespace
{
/** Premultiplied red, green and blue. Every adjustment scales with alpha, so nothing has to be divided by it. */
using Channels = std::array<int, 3>;

/** Moves a colour round the hexagon of hues, whose sides are as long as the colour's chroma. Whole steps lose nothing.
 */
Channels turnHue (const Channels& channels, float degrees)
{
    const auto [red, green, blue] = channels;
    const auto high = std::max ({ red, green, blue });
    const auto low = std::min ({ red, green, blue });
    const auto chroma = high - low;

    if (chroma == 0)
        return channels;

    const auto perimeter = 6 * chroma;
    // The position on the hexagon counts from red at 0 through green at 2 * chroma to blue at 4 *
    // chroma. For (200, 100, 50) chroma is 150 and the position 50. It may be negative here; the
    // modulo below wraps it.
    const auto from = high == red ? green - blue : high == green ? 2 * chroma + blue - red : 4 * chroma + red - green;
    // lround() rounds halves away from zero, so opposite turns move by equal steps: with a chroma
    // of 150, 45 degrees gives 113 and -45 gives -113.
    const auto to = from + (int) std::lround (degrees / 60.0f * (float) chroma);

    const auto channelPeakingAt = [&] (int peak)
    {
        const auto ahead = juce::negativeAwareModulo (to - peak, perimeter);
        const auto distance = std::min (ahead, perimeter - ahead);
        // A channel stays at its highest within one chroma of its peak and falls to its lowest
        // over the next. Turning (200, 100, 50) by 60 degrees moves 50 to 200: red is 200 from its
        // peak and drops by 50, green is 100 away and blue 400, which gives (150, 200, 50).
        return high - std::clamp (distance - chroma, 0, chroma);
    };

    return { channelPeakingAt (0), channelPeakingAt (2 * chroma), channelPeakingAt (4 * chroma) };
}

void adjustPixel (juce::PixelARGB& pixel, float hue, float saturation, float lightness)
{
    const auto channels = turnHue ({ pixel.getRed(), pixel.getGreen(), pixel.getBlue() }, hue);
    const auto [low, high] = std::ranges::minmax (channels);
    const auto grey = (float) (low + high) / 2.0f;
    // In premultiplied form a channel cannot exceed alpha, so alpha is this pixel's white.
    const auto white = (float) pixel.getAlpha();

    const auto adjust = [&] (int channel)
    {
        // Above 100 percent the interpolation runs past the channel and needs the clamp: with a
        // grey of 125, 200 at 200 percent gives 275, which becomes 255 in an opaque pixel.
        const auto saturated = std::clamp (std::lerp (grey, (float) channel, saturation / 100.0f), 0.0f, white);
        const auto share = std::min (std::abs (lightness) / 100.0f, 1.0f);
        return (juce::uint8) juce::roundToInt (std::lerp (saturated, lightness < 0.0f ? 0.0f : white, share));
    };

    pixel.setARGB (pixel.getAlpha(), adjust (channels[0]), adjust (channels[1]), adjust (channels[2]));
}

/** Blurs one channel of a row or a column. The triangular weights are two running sums, one after the other. */
void blurLine (juce::uint8* samples, int length, int stride, int radius, std::vector<int>& sums)
{
    const auto span = radius + 1;
    const auto totalWeight = span * span;
    sums.resize ((size_t) (length + 2 * radius));

    for (int i = 0; i < std::ssize (sums); ++i)
        sums[(size_t) i] = samples[std::clamp (i - radius, 0, length - 1) * stride];

    // Each pass replaces an entry by the sum of itself and the next radius entries. The first must
    // cover radius extra entries, because the second reads that far ahead. With radius 1 the
    // weights are 1, 2, 1, and the samples 0, 0, 100 become 0, 25, 75.
    for (const auto count : { length + radius, length })
    {
        auto* const line = sums.data();
        auto sum = std::accumulate (line, line + radius, 0);

        for (int i = 0; i < count; ++i)
        {
            sum += line[i + radius];
            // The window's oldest entry is subtracted just as its slot is overwritten, which lets
            // one buffer serve as input and output.
            sum -= std::exchange (line[i], sum);
        }
    }

    // Adding half the weight rounds to the nearest value instead of down.
    for (int i = 0; i < length; ++i)
        samples[i * stride] = (juce::uint8) ((sums[(size_t) i] + totalWeight / 2) / totalWeight);
}
} // namespace

void adjustHueSaturationLightness (juce::Image& image, float hue, float saturation, float lightness)
{
    if (image.isNull())
        return;

    const auto format = image.getFormat();
    image = image.convertedToFormat (juce::Image::ARGB);
    // An image already in ARGB comes back from the conversion sharing its pixels, so it still has
    // to be separated from other holders.
    image.duplicateIfShared();

    {
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);

        for (int y = 0; y < data.height; ++y)
            for (auto& pixel :
                 std::span (reinterpret_cast<juce::PixelARGB*> (data.getLinePointer (y)), (size_t) data.width))
                if (pixel.getAlpha() != 0)
                    adjustPixel (pixel, hue, saturation, lightness);
    }

    image = image.convertedToFormat (format);
}

void applyStackBlur (juce::Image& image, int radius)
{
    if (image.isNull() || radius < 1)
        return;

    image.duplicateIfShared();
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    std::vector<int> sums;

    for (int y = 0; y < data.height; ++y)
        for (int channel = 0; channel < data.pixelStride; ++channel)
            blurLine (data.getLinePointer (y) + channel, data.width, data.pixelStride, radius, sums);

    // Going down the image, every byte column is an independent line, so channels need no loop of
    // their own.
    for (int byte = 0; byte < data.width * data.pixelStride; ++byte)
        blurLine (data.data + byte, data.height, data.lineStride, radius, sums);
}
} // namespace vlm
