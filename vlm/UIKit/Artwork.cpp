#include "vlm/UIKit/Artwork.h"

#include "vlm/UntilShutdown.h"

#include <future>
#include <map>

namespace vlm::UIKit
{
namespace
{
/** Destroying a future waits for its thread, so none is left running once JUCE has shut down. */
class DecodedArtwork
{
public:
    const std::shared_future<juce::Image>& request (std::string_view png, std::launch policy)
    {
        auto& image = images[png.data()];

        if (! image.valid())
            image = std::async (policy, decode, png);

        return image;
    }

private:
    static juce::Image decode (std::string_view png)
    {
        juce::MemoryInputStream stream (png.data(), png.size(), false);
        juce::PNGImageFormat format;

        // The decoder does not survive being handed anything else.
        if (! format.canUnderstand (stream))
            return {};

        stream.setPosition (0);
        return format.decodeImage (stream);
    }

    std::map<const char*, std::shared_future<juce::Image>> images;
};
} // namespace

juce::Image Artwork::get() const
{
    return UntilShutdown<DecodedArtwork>::get().request (png, std::launch::deferred).get();
}

void Artwork::prepare() const
{
    // With both policies, a system that has no thread to spare leaves the work to get().
    UntilShutdown<DecodedArtwork>::get().request (png, std::launch::async | std::launch::deferred);
}
} // namespace vlm::UIKit
