/*
 * Answers the host's GUI calls by holding at most one EditorFrame. A successful create() has to
 * come before the calls for size, parent and visibility, which return false while there is no
 * frame. The scale is also kept here, so it may be set before the frame exists or while it is
 * open.
 */
#include "wrapper/GuiBridge.h"

#include "wrapper/Platform.h"

namespace wrapper
{
GuiBridge::GuiBridge (juce::AudioProcessor& processorToShow, const Host& hostToAsk)
    : processor (processorToShow), host (hostToAsk)
{
}

bool GuiBridge::isApiSupported (const char* api, bool isFloating) const
{
    return ! isFloating && api != nullptr && std::string_view (api) == platform::windowApi;
}

bool GuiBridge::getPreferredApi (const char** api, bool* isFloating) const
{
    *api = platform::windowApi;
    *isFloating = false;
    return true;
}

bool GuiBridge::create (const char* api, bool isFloating)
{
    if (! isApiSupported (api, isFloating))
        return false;

    // The old frame must go first: createEditorIfNeeded() returns an editor that is still active,
    // and two frames would then own it.
    frame.reset();

    if (std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() })
        frame = std::make_unique<EditorFrame> (std::move (editor), host, hostScale);

    // Asked only now: finding the screens is slow, and an editor may have done it alongside its other work.
    if (juce::Desktop::getInstance().isHeadless())
        frame.reset();

    return frame != nullptr;
}

bool GuiBridge::setScale (double scale)
{
    constexpr double smallest = 0.1;
    constexpr double largest = 10.0;

    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (! (scale >= smallest && scale <= largest))
        return false;

    hostScale = float (scale);

    if (frame != nullptr)
        frame->setHostScale (hostScale);

    return true;
}

bool GuiBridge::getSize (uint32_t* width, uint32_t* height) const
{
    if (frame == nullptr)
        return false;

    const auto size = frame->getSizeForHost();
    *width = size.x;
    *height = size.y;
    return true;
}

bool GuiBridge::setSize (uint32_t width, uint32_t height) const
{
    // Accepts no size but the present one: with a frame of 800 by 600, a request for 800 by 601
    // returns false.
    return frame != nullptr && frame->getSizeForHost() == juce::Point (width, height);
}

bool GuiBridge::setParent (const clap_window* window)
{
    return frame != nullptr && window != nullptr && frame->embedIn (platform::nativeHandleOf (*window));
}

bool GuiBridge::setVisible (bool shouldBeVisible)
{
    if (frame != nullptr)
        frame->setVisible (shouldBeVisible);

    return frame != nullptr;
}
} // namespace wrapper
