#include "editor/AboutText.h"

juce::String createAboutText()
{
    const juce::String body = R"(

Copyright 2026 Velmora.
All rights reserved.

Design and artwork by Velmora.

{{VST}}Built on the open-source JUCE framework.
Copyright Raw Material Software Limited.

Images resized with stb_image_resize,
by Jorge L Rodriguez, in the public domain.

Thanks to:

Alexandre Bique for CLAP (MIT licence),
Mikhail Sharanda for Manrope (OFL 1.1).

And thank you for making music with Torvex. It stands on the work of the many people who write free software and give it away, and it gets better with every musician who takes the time to tell us what broke. Now go and cut up a perfectly good loop, and keep the accidents that you like.)";

    // The placeholder is for the notice that a plug-in format may ask for. CLAP needs none there.
    return "Torvex v" TORVEX_VERSION + body.replace ("{{VST}}", "");
}
