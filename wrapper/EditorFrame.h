#pragma once

#include "wrapper/Host.h"
#include "wrapper/Platform.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace wrapper
{
/** The window that sits inside the host's. It owns the editor, takes the size that the editor gives
    itself, and asks the host to follow. [main thread]
*/
class EditorFrame final : private juce::Component, private juce::Timer
{
public:
    EditorFrame (std::unique_ptr<juce::AudioProcessorEditor> editor, const Host& host, float hostScale);
    ~EditorFrame() override;

    using Component::setVisible;

    void setHostScale (float scale);
    bool embedIn (void* nativeParent);

    /** In the host's pixels. */
    juce::Point<uint32_t> getSizeForHost() const;

private:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void childBoundsChanged (juce::Component*) override;
    void timerCallback() override;
    void applyScale();

    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    const Host& host;
    const std::shared_ptr<void> keyboardHook = platform::hookKeyboard();
    float hostScale;
    juce::Point<uint32_t> sizeKnownToHost;
};
} // namespace wrapper
