#pragma once

/*  Where the system has no file dialog (Linux without zenity or kdialog), JUCE shows a browser of its own.
    The first two fit that one in, and do nothing to a native dialog. Message thread only.
*/

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the browser, and the questions that it asks, the greys of the editor. */
void styleFileBrowser (juce::LookAndFeel& lookAndFeel);

/** Lets the user type a name into the browser that has just been opened, without clicking in its box first. */
void focusFileBrowserName();

/** Cancels whatever an open file dialog is asking. Deleting its chooser would leave the question behind, or wait
    for the answer. The component is the one that the chooser made modal.
*/
void dismissPromptsOver (const juce::Component& fileDialog);
