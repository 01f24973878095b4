/*
 * Recolours JUCE's own file browser and moves the keyboard focus into its name box. The focus step
 * searches the component that is modal at that moment, so the dialog must already be open.
 */
#include "editor/FileBrowser.h"

#include "vlm/Colours.h"

namespace
{
// Searches one level only and returns the first match. A null parent gives null, so searches can
// be chained unchecked.
template <typename T>
T* findDirectChild (const juce::Component* parent)
{
    if (parent != nullptr)
        for (auto* child : parent->getChildren())
            if (auto* match = dynamic_cast<T*> (child))
                return match;

    return nullptr;
}
} // namespace

void styleFileBrowser (juce::LookAndFeel& lookAndFeel)
{
    const juce::Colour panelGrey (0xff33363d);

    lookAndFeel.setColour (juce::AlertWindow::backgroundColourId, panelGrey);
    lookAndFeel.setColour (juce::FileBrowserComponent::currentPathBoxBackgroundColourId, vlm::Colours::darkGrey);
    lookAndFeel.setColour (juce::FileBrowserComponent::filenameBoxBackgroundColourId, vlm::Colours::darkGrey);
    lookAndFeel.setColour (juce::TextEditor::highlightColourId, vlm::Colours::blue.darker (0.4f));
    lookAndFeel.setColour (juce::DirectoryContentsDisplayComponent::highlightColourId,
                           vlm::Colours::blue.darker (0.4f));
}

void focusFileBrowserName()
{
    // Null both when nothing is modal and when something else is.
    auto* const dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());

    if (dialog == nullptr)
        return;

    // The browser lies directly in the dialog's content, and the name box directly in the browser.
    const auto* browser = findDirectChild<juce::FileBrowserComponent> (dialog->getContentComponent());

    if (auto* nameBox = findDirectChild<juce::TextEditor> (browser))
    {
        // Whenever the window comes to the front it would take the focus for itself; now it hands it to the box.
        dialog->setWantsKeyboardFocus (false);
        // JUCE visits children with an order above 0 first, lowest number leading, and those left
        // at 0 afterwards.
        nameBox->setExplicitFocusOrder (1);
        nameBox->grabKeyboardFocus();

        // The box would otherwise swallow the key that cancels.
        nameBox->onEscapeKey = [dialog] { dialog->exitModalState (0); };
    }
}
