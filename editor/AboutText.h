#pragma once

#include <juce_core/juce_core.h>

/** What the about panel scrolls through: the version, the owner and the credits. */
juce::String createAboutText();
