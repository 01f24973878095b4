#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** For checking a drawing by a few telling pixels. */
namespace gui
{
using PixelTest = std::function<bool (juce::Colour)>;

/** A component with its children, on a transparent ground unless it is opaque. */
juce::Image snapshot (juce::Component& component, float scale = 1.0f);

/** Whatever a function draws on a transparent image. */
juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw);

juce::Image filledImage (int width, int height, juce::Colour colour);

/** The largest difference in any channel, from 0 to 255. For images it is taken over all premultiplied pixels. */
int difference (juce::Colour a, juce::Colour b);
int difference (const juce::Image& a, const juce::Image& b);

/** The smallest rectangle round the pixels that pass the test; empty when none does. */
juce::Rectangle<int> boundsOf (const juce::Image& image, const PixelTest& test);

/** Passes colours that are no further than the tolerance from the given one. */
PixelTest closeTo (juce::Colour colour, int tolerance = 2);

bool isPainted (juce::Colour colour);

/** Passes bright, strong, mostly opaque colours within 15 degrees of a hue. */
PixelTest glowsWithHue (float degrees);
} // namespace gui
