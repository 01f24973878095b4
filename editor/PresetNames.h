#pragma once

#include <juce_core/juce_core.h>

/** A made-up name such as "Sleepy Kangaroos": an adjective and a noun. */
juce::String randomPresetName();

/** The name that the given draws lead to: a whole number below a limit, and a number from 0 up to 1. */
juce::String makePresetName (const std::function<int (int limit)>& nextInt, const std::function<float()>& nextFloat);
