#pragma once

#include "wrapper/EditorFrame.h"

namespace wrapper
{
/** CLAP's GUI calls, for an editor that is embedded in the host's window and sizes itself. [main thread] */
class GuiBridge
{
public:
    GuiBridge (juce::AudioProcessor& processor, const Host& host);

    bool isApiSupported (const char* api, bool isFloating) const;
    bool getPreferredApi (const char** api, bool* isFloating) const;
    bool create (const char* api, bool isFloating);
    void destroy() { frame.reset(); }
    bool setScale (double scale);
    bool getSize (uint32_t* width, uint32_t* height) const;
    bool setSize (uint32_t width, uint32_t height) const;
    bool setParent (const clap_window* window);
    bool show() { return setVisible (true); }
    bool hide() { return setVisible (false); }

private:
    bool setVisible (bool shouldBeVisible);

    juce::AudioProcessor& processor;
    const Host& host;
    std::unique_ptr<EditorFrame> frame;
    float hostScale = 1.0f; // outlasts each editor
};
} // namespace wrapper
