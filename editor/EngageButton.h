#pragma once

#include "processor/TorvexAudioProcessor.h"
#include "vlm/UIKit/Artwork.h"

/** The big button. It is on while it is held; held long enough it flashes green and latches until the next click.
    Message thread only.
*/
class EngageButton : public juce::Button, public juce::Timer
{
public:
    explicit EngageButton (TorvexAudioProcessor& processorToWatch);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    void timerCallback() override;

private:
    static constexpr int tickMilliseconds = 40;
    static constexpr int ticksUntilLatch = 30;
    static constexpr int ticksOfFlash = 9; // The last of them shows red again.

    TorvexAudioProcessor& processor;
    const vlm::UIKit::Artwork offImage, onImage, latchedImage;
    int flashTicks = 0;
    bool latched = false;
    bool armedRelease = true; // The next release switches the button off.
    int holdTicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EngageButton)
};
