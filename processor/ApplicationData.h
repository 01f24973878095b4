#pragma once

#include <juce_core/juce_core.h>

/** The folder in which programs keep the user's settings. Each platform has a source file of its own. */
juce::File getApplicationDataFolder();
