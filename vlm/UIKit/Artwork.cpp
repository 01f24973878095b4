#include "vlm/UIKit/Artwork.h"

#include "vlm/UntilShutdown.h"

#include <map>

namespace vlm::UIKit
{
namespace
{
struct DecodedArtwork : std::map<const char*, juce::Image>
{
};
} // namespace

juce::Image Artwork::get() const
{
    const auto [entry, isNew] = UntilShutdown<DecodedArtwork>::get().try_emplace (png.data());

    if (isNew)
    {
        juce::MemoryInputStream stream (png.data(), png.size(), false);
        entry->second = juce::PNGImageFormat().decodeImage (stream);
    }

    return entry->second;
}
} // namespace vlm::UIKit
