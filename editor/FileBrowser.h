#pragma once

/*  Where the system has no file dialog (Linux without zenity or kdialog), JUCE shows a browser of its own.
    These fit that one in, and do nothing to a native dialog. Message thread only.
*/

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the browser, and the questions that it asks, the greys of the editor. */
void styleFileBrowser (juce::LookAndFeel& lookAndFeel);

/** Lets the user type a name into the browser that has just been opened, without clicking in its box first. */
void focusFileBrowserName();
