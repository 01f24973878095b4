// The editor's side of the options menu: its settings items, the per-user defaults and the dialogs about saving.

#include "editor/TorvexEditor.h"

#include "processor/WholeFile.h"

// The ticks and the wording are read from the settings here, while the menu is being built, so a
// menu kept for a second opening would show old values.
void TorvexEditor::addExtraMenuItems (juce::PopupMenu& menu)
{
    // The action comes as a pointer to a member function, so one lambda can make an item for any
    // method of the editor that takes no arguments and returns nothing.
    const auto item = [this] (const char* text, void (TorvexEditor::*action)(), bool isTicked = false)
    {
        // JUCE runs the action only after the menu has closed, and by then the editor may have closed too.
        return juce::PopupMenu::Item (text).setTicked (isTicked).setAction (
            [editor = SafePointer<TorvexEditor> (this), action]
            {
                if (editor != nullptr)
                    (editor.getComponent()->*action)();
            });
    };

    juce::PopupMenu midiMenu;
    midiMenu.addItem (item ("Use MIDI", &TorvexEditor::toggleUseMidi, torvex.use_midi));
    // Offers only the change that would have an effect. The default is separate from the tick
    // above, which shows this instance's own setting.
    midiMenu.addItem (torvex.isMidiOnByDefault() ? item ("Disable MIDI by default", &TorvexEditor::disableMidiByDefault)
                                                 : item ("Enable MIDI by default", &TorvexEditor::enableMidiByDefault));

    menu.addItem (item ("Show waveform", &TorvexEditor::toggleShowWaveform, torvex.show_waveform));
    menu.addItem (item ("Scope PDC...", &TorvexEditor::showDelayCompensation));
    menu.addItem (item ("Reverse guard", &TorvexEditor::toggleReverseGuard, torvex.reverse_guard));
    menu.addSubMenu ("MIDI", midiMenu);
}

void TorvexEditor::toggleShowWaveform()
{
    // The setting changes before the size is updated, so that the new size can follow the new
    // value.
    torvex.changeSetting (torvex.show_waveform, ! torvex.show_waveform);
    updateSize();
}

void TorvexEditor::showDelayCompensation()
{
    delayCompensation.setVisible (true);
}

void TorvexEditor::toggleReverseGuard()
{
    torvex.changeSetting (torvex.reverse_guard, ! torvex.reverse_guard);
}

void TorvexEditor::toggleUseMidi()
{
    torvex.changeSetting (torvex.use_midi, ! torvex.use_midi);
}

// Writes the per-user default and switches this instance as well, so that the choice takes effect
// in the open window too.
void TorvexEditor::enableMidiByDefault()
{
    writeWholeFile (torvex.getMidiDefaultFile(), "1");
    torvex.changeSetting (torvex.use_midi, true);
}

void TorvexEditor::disableMidiByDefault()
{
    writeWholeFile (torvex.getMidiDefaultFile(), "0");
    torvex.changeSetting (torvex.use_midi, false);
}

void TorvexEditor::saveScaleAsDefault()
{
    writeWholeFile (torvex.getUiDefaultFile(), juce::String (uiScale));
}

void TorvexEditor::rememberPresetName (int bank, int index)
{
    // The user's own names are kept by the processor, those of the other banks by
    // getPresetNames(). The index counts within its bank and is not checked here, so it must be
    // one that the bank has.
    optionsMenu.currentPresetName =
        bank == menuIds::userBank ? torvex.userPresetNames[(size_t) index] : getPresetNames (bank)[index];
}

void TorvexEditor::askToOverwrite (const juce::File& file, std::function<void()> overwrite)
{
    showMessage ("Replace \"" + file.getFileName() + "\"?",
                 "This file already exists:\n" + file.getFullPathName()
                     + "\n\nOK replaces it with the current settings.",
                 vlm::Modal::showOK | vlm::Modal::showCancel);

    // Set only after showMessage(), which closes the previous question first. Set earlier, this
    // callback would be in place while that one closes.
    modal.callback = [overwrite = std::move (overwrite)] (vlm::Modal::results result, vlm::Modal*)
    {
        // Any other answer leaves the file alone, and the function is dropped unused.
        if (result == vlm::Modal::ok)
            overwrite();
    };
}

void TorvexEditor::reportFailedSave (const juce::File& file)
{
    // Posted, because the save may have come from the modal's own callback, and the modal closes after that.
    juce::MessageManager::callAsync (
        [editor = SafePointer<TorvexEditor> (this), file]
        {
            // The editor may be gone when the message arrives. The file is captured by value,
            // because the caller's reference may have ended by then.
            if (editor != nullptr)
                editor.getComponent()->showMessage (
                    "The preset was not saved",
                    "This file could not be written:\n" + file.getFullPathName()
                        + "\n\nCheck that the disk has room, and that you may write to the folder.",
                    vlm::Modal::showOK);
        });
}

void TorvexEditor::showMessage (const juce::String& title, const juce::String& message, int buttons)
{
    // Both sides share the margin: a window 400 wide gets a box of 380, and from 460 upwards the
    // box stays at 440.
    constexpr int margin = 20;
    const auto snapshot = createComponentSnapshot (getLocalBounds());

    modal.close(); // An earlier question's callback must not get this answer.
    modal.show ({ .snapshot = &snapshot,
                  .title = title,
                  .message = message,
                  .flags = vlm::Modal::showTitle | vlm::Modal::showMessage | buttons,
                  .width = std::min (getWidth() - margin, 440),
                  .height = std::min (getHeight() - margin, 150) });
}
