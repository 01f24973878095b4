/*
 * Cancels the prompts above a modal file dialog, topmost first, until it is foremost.
 */
#include "editor/FileBrowser.h"

void dismissPromptsOver (const juce::Component& fileDialog)
{
    while (fileDialog.isCurrentlyModal (false) && ! fileDialog.isCurrentlyModal (true))
        juce::Component::getCurrentlyModalComponent()->exitModalState (0);
}
