/*
 * Starts the scan of the system's fonts and uses the waiting time to prepare the pictures of the
 * first window. If the scan is still running after that, the background and the engage button are
 * also resized for the remembered scale. The constructor returns only once the scan is done, so
 * whatever is built after it finds the fonts ready.
 */
#include "editor/WarmStart.h"

#include "compat/JuceCompat.h"
#include "editor/Layout.h"
#include "vlm/UIKit/KnobSlider.h"
#include "vlm/UIKit/SmoothDrawing.h"

#include "TorvexResources.h"

#include <future>

WarmStart::WarmStart (const TorvexAudioProcessor& processor)
{
    using vlm::UIKit::Artwork;

    // The library may also choose to defer the scan. Then wait_for() reports deferred rather than
    // timeout, the guess below is skipped, and the last wait() runs the scan on this thread.
    const auto fonts = std::async (std::launch::async | std::launch::deferred, compat::scanSystemFonts);
    const Artwork background (resources::background_png);
    const Artwork engage (processor.engage->get() ? resources::on_500_png : resources::off_500_png);

    for (const auto& artwork : { background, engage, Artwork (resources::modal_png) })
        artwork.prepare();

    vlm::UIKit::KnobSlider::prepareArtwork();
    juce::Desktop::getInstance();
    backgroundImage = background.get();

    // The host has not told its scale yet, so these sizes are a guess, worth making only with time to spare.
    if (fonts.wait_for (std::chrono::seconds (0)) == std::future_status::timeout)
    {
        const auto scale = processor.gui_size;
        imageCache->get (backgroundImage, backgroundName, layout::toPixels (layout::canvasWidth, scale),
                         layout::toPixels (layout::canvasHeight, scale));

        const auto button = layout::engageButton.at (scale).withZeroOrigin();
        const juce::Image onePixel (juce::Image::ARGB, 1, 1, true);
        juce::Graphics unseen (onePixel);
        vlm::UIKit::drawSmoothly (unseen, engage.get(), button);
    }

    fonts.wait();
}
