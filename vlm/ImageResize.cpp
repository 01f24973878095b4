#include "vlm/ImageResize.h"

#include <span>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

namespace vlm
{
namespace
{
template <typename Operation>
void forEachPixel (juce::Image& image, Operation operation)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < data.height; ++y)
        for (auto& pixel :
             std::span (reinterpret_cast<juce::PixelARGB*> (data.getLinePointer (y)), (size_t) data.width))
            operation (pixel);
}

/** Shrinks an ARGB image by averaging blocks of whole pixels. */
juce::Image averageBlocks (const juce::Image& source, int width, int height)
{
    constexpr int channels = 4;
    const auto blockStart = [] (int index, int blocks, int pixels) { return (index * pixels + blocks / 2) / blocks; };

    juce::Image result (juce::Image::ARGB, width, height, false);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);
    std::vector<int> columnSums ((size_t) (in.width * channels));

    for (int y = 0; y < height; ++y)
    {
        const auto top = blockStart (y, height, in.height);
        const auto bottom = blockStart (y + 1, height, in.height);
        std::ranges::fill (columnSums, 0);

        for (int row = top; row < bottom; ++row)
            std::transform (columnSums.begin(), columnSums.end(), in.getLinePointer (row), columnSums.begin(),
                            std::plus {});

        for (int x = 0; x < width; ++x)
        {
            const auto left = blockStart (x, width, in.width);
            const auto right = blockStart (x + 1, width, in.width);
            const auto weight = 1.0f / (float) ((right - left) * (bottom - top));

            for (int channel = 0; channel < channels; ++channel)
            {
                int sum = 0;

                for (int column = left; column < right; ++column)
                    sum += columnSums[(size_t) (column * channels + channel)];

                out.getPixelPointer (x, y)[channel] = (juce::uint8) ((float) sum * weight + 0.5f);
            }
        }
    }

    return result;
}

/** The filter's time goes with the pixels that it reads, and it has no use for more than twice the final size. */
juce::Image makeWorkingCopy (const juce::Image& source, int width, int height)
{
    if (source.getWidth() >= 3 * width && source.getHeight() >= 3 * height)
        return averageBlocks (source, 2 * width, 2 * height);

    return source.createCopy();
}

void resample (const juce::Image& source, juce::Image& result)
{
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);

    stbir_resize_uint8_generic (in.data, in.width, in.height, in.lineStride, out.data, out.width, out.height,
                                out.lineStride, out.pixelStride, juce::PixelARGB::indexA, 0, STBIR_EDGE_CLAMP,
                                STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
}
} // namespace

juce::Image resizeImage (const juce::Image& source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return {};

    auto working = makeWorkingCopy (source.convertedToFormat (juce::Image::ARGB), width, height);
    juce::Image result (juce::Image::ARGB, width, height, true);

    // The filter overshoots at edges. Given premultiplied pixels it would clip alpha but not the colours, and leave
    // a bright fringe; given straight ones it weighs them by alpha itself, and divides before it clips.
    forEachPixel (working, [] (auto& pixel) { pixel.unpremultiply(); });
    resample (working, result);
    forEachPixel (result, [] (auto& pixel) { pixel.premultiply(); });

    return result.convertedToFormat (source.getFormat());
}
} // namespace vlm
