#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** The bits of ModalOptions::flags, also known as Modal::Flags. */
struct ModalFlags
{
    enum Flags
    {
        showOK = 1,
        showCancel = 2,
        closeOnOutsideClick = 4,
        showTitle = 8,
        showMessage = 16,
        disableOK = 32,
        contentFillsBody = 64, ///< The content gets the whole panel, without margins.
        hideImage = 128
    };
};

/** What a Modal is to show. */
struct ModalOptions
{
    const juce::Image* snapshot = nullptr; ///< The window, to be blurred behind the panel. Only read during show().
    juce::String title {};
    juce::String message {};
    int flags = 0;
    int width = 0;  ///< Of the panel; 0 keeps the current one.
    int height = 0; ///< Of the panel; 0 keeps the current one. It grows when the message needs more.
    juce::Component* content = nullptr; ///< Not owned.
    bool noFade = false;
};
} // namespace vlm
