/*
 * Turns presses, releases and timer ticks into the button's toggle state. A press switches on and
 * starts a countdown; a release before its end switches off, while reaching the end latches the
 * button and lets that one release pass. A press while latched changes nothing, and its release
 * switches off.
 */
#include "editor/EngageButton.h"

#include "vlm/UIKit/SmoothDrawing.h"

#include "TorvexResources.h"

EngageButton::EngageButton (TorvexAudioProcessor& processorToWatch)
    : juce::Button (juce::String()),
      processor (processorToWatch),
      offImage (resources::off_500_png),
      onImage (resources::on_500_png),
      latchedImage (resources::on_latched_500_png)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTooltip ("Click to engage glitch, after one second the button will flash green indicating it is latched on.");
    startTimer (tickMilliseconds);
}

void EngageButton::mouseDown (const juce::MouseEvent&)
{
    if (latched)
        return;

    setToggleState (true, juce::sendNotification);
    armedRelease = true;
    // 30 ticks of 40 ms make about 1.2 s.
    holdTicks = ticksUntilLatch;
}

void EngageButton::mouseUp (const juce::MouseEvent&)
{
    holdTicks = 0;

    // Latching has disarmed the release that ends the hold, so that one is skipped, but it arms
    // the next.
    if (std::exchange (armedRelease, true))
    {
        setToggleState (false, juce::sendNotification);
        latched = false;
    }
}

bool EngageButton::hitTest (int x, int y)
{
    // The rest of the picture is the button's frame and glow.
    const juce::Rectangle body ((int) (getWidth() * 0.275), (int) (getHeight() * 0.275), getWidth() / 2,
                                getHeight() / 2);
    // With a side of 260, the body spans 71 to 200 in both directions.
    return body.contains (x, y);
}

void EngageButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The count runs from 9 to 2 in green, about 320 ms.
    const auto& image = ! getToggleState() ? offImage : flashTicks > 1 ? latchedImage : onImage;
    const auto side = std::min (getWidth(), getHeight());

    vlm::UIKit::drawSmoothly (g, image.get(), juce::Rectangle (side, side));
}

void EngageButton::timerCallback()
{
    // Comes before the latch step, so that a flash starting in this tick keeps its full length.
    if (flashTicks > 0)
    {
        --flashTicks;
        repaint();
    }

    if (holdTicks > 0 && --holdTicks == 0)
    {
        latched = true;
        flashTicks = ticksOfFlash;
        armedRelease = false;
        repaint();
    }

    // Reads and clears the flag in one step, so that a signal arriving in between is not lost.
    if (processor.midiEngaged.exchange (false))
    {
        latched = false;
        repaint();
    }
}
