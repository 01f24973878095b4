/*
 * Shows the options menu and carries out the chosen item. The menu is built afresh at each click
 * from what the editor and processor report, and its result arrives later as an id that
 * handleMenuResult maps to an action. Loading and saving through a dialog take a further
 * asynchronous step, when the chooser closes. These callbacks go through whileAlive, so they do
 * nothing once the button has been deleted.
 */
#pragma once

#include "editor/FileBrowser.h"
#include "editor/MenuIds.h"
#include "editor/PresetFiles.h"
#include "vlm/Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm::Legacy
{
/** The "Options" button and its menu: the editor's own items, the window sizes, the presets and the about panel.
    Message thread only.
*/
template <typename Processor, typename Editor>
class OptionsMenu final : public juce::Component
{
public:
    OptionsMenu (Processor& processorToEdit, Editor& owner) : processor (processorToEdit), editor (owner)
    {
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
    }

    ~OptionsMenu() override
    {
        // Runs before the members are destroyed, so the prompts are dismissed before the chooser
        // goes. The pointer is null again once the dialog has been deleted.
        if (fileDialog != nullptr)
            dismissPromptsOver (*fileDialog);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff1c1c1c));
        g.setColour (Colours::black);
        g.drawRect (getLocalBounds());
        g.setColour (Colours::white);
        g.setFont (15.0f * editor.getScale());
        g.drawFittedText ("Options", getLocalBounds(), juce::Justification::centred, 1);
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        if (! event.mods.isLeftButtonDown())
            return;

        // The menu lies inside the window. In the lowest one, rows of the usual height (0) would have to scroll.
        constexpr int heightForUsualRows = 200;
        constexpr int tightRowHeight = 18;

        // The deletion check closes the menu if the button goes away, and whileAlive covers a
        // result that still arrives.
        createMenu().showMenuAsync (
            juce::PopupMenu::Options()
                .withMousePosition()
                .withParentComponent (&editor)
                .withDeletionCheck (*this)
                .withStandardItemHeight (editor.getHeight() < heightForUsualRows ? tightRowHeight : 0),
            whileAlive (&OptionsMenu::handleMenuResult));
    }

    /** The whole menu, as things stand now. */
    juce::PopupMenu createMenu() const
    {
        juce::PopupMenu menu;

        if (onAddMenuItems != nullptr)
            onAddMenuItems (menu);

        menu.addSubMenu ("UI Size", createSizeMenu());

        if (showPresetsMenu)
            menu.addSubMenu ("Presets", createPresetsMenu());

        menu.addItem (menuIds::about, "About...");
        return menu;
    }

    juce::PopupMenu createPresetsMenu() const
    {
        juce::PopupMenu menu;
        const auto categories = editor.getPresetCategories();

        // The position in this list becomes the bank in the item ids, and later the category
        // passed to getPresetXml, so the editor must keep one order for all three calls.
        for (int bank = 0; bank < categories.size(); ++bank)
            menu.addSubMenu (categories[bank], createBankMenu (bank, editor.getPresetNames (bank)));

        if (! processor.userPresetNames.empty())
            menu.addSubMenu ("User presets", createBankMenu (menuIds::userBank, processor.userPresetNames));

        menu.addSeparator();
        menu.addItem (menuIds::loadPreset, "Load preset...");
        menu.addItem (menuIds::savePreset, "Save preset...");
        return menu;
    }

    /** An id that no item has, or has any longer, does nothing. */
    void handleMenuResult (int id)
    {
        // A dismissed menu gives 0, which no branch takes. Factory ids split by thousands: 2002
        // stands for bank 1, index 2.
        if (const auto size = std::ranges::find (menuIds::sizes, id, &menuIds::Size::id); size != menuIds::sizes.end())
            editor.setScale (size->scale);
        else if (id == menuIds::saveSizeAsDefault)
            editor.saveScaleAsDefault();
        else if (id == menuIds::about)
            editor.showAbout();
        else if (id == menuIds::loadPreset)
            doLoadPreset();
        else if (id == menuIds::savePreset)
            doSavePreset();
        else if (id >= menuIds::firstFactoryPreset)
            loadListedPreset (menuIds::toPreset (id));
    }

    /** Called first whenever the menu is built. */
    std::function<void (juce::PopupMenu&)> onAddMenuItems;

    /** Called once a preset of the menu has been applied. The user's presets are in menuIds::userBank. */
    std::function<void (int bank, int index)> onPresetChosen;

    /** Called once a file from the load dialog has been applied. */
    std::function<void (const juce::String& name)> onPresetLoaded;

    bool showPresetsMenu = true;
    // In this class only loading from the dialog sets it. A preset picked from the menu leaves it
    // alone, so an owner that wants that name proposed has to set it.
    juce::String currentPresetName; ///< What the save dialog proposes.

private:
    /** A member function as a callback that may outlive this button. */
    template <typename... Arguments>
    std::function<void (Arguments...)> whileAlive (void (OptionsMenu::*member) (Arguments...))
    {
        // The pointer turns null when the button is deleted. Deletion and callbacks share the
        // message thread, so nothing can come between the test and the call.
        return [self = SafePointer<OptionsMenu> (this), member] (Arguments... arguments)
        {
            if (self != nullptr)
                (self.getComponent()->*member) (arguments...);
        };
    }

    juce::PopupMenu createSizeMenu() const
    {
        juce::PopupMenu menu;

        // The last argument ticks the current size. A scale that matches none of them leaves all
        // unticked.
        for (const auto& [id, name, scale] : menuIds::sizes)
            menu.addItem (id, name, true, juce::approximatelyEqual (editor.getScale(), scale));

        menu.addSeparator();
        menu.addItem (menuIds::saveSizeAsDefault, "Save current size as default");
        return menu;
    }

    static juce::PopupMenu createBankMenu (int bank, const auto& names)
    {
        juce::PopupMenu menu;

        // A factory bank has room for 1000 names; index 1000 of bank 0 would get id 2000, which is
        // bank 1, index 0. The user's bank has the highest ids and so has no neighbour to run
        // into.
        for (int index = 0; const auto& name : names)
            menu.addItem (menuIds::fromPreset ({ bank, index++ }), name);

        return menu;
    }

    /** Empty when there is no such preset. */
    juce::String readListedPreset (menuIds::Preset preset) const
    {
        if (preset.bank != menuIds::userBank)
            return editor.getPresetXml (preset.bank, preset.index);

        // The ids were numbered from userPresetNames, so the files must be in the same order. The
        // index is checked because a rescan may have shortened the list since the menu was built.
        const auto& files = processor.userPresetFiles;
        return (size_t) preset.index < files.size() ? readPresetFile (files[(size_t) preset.index]) : juce::String();
    }

    void loadListedPreset (menuIds::Preset preset)
    {
        // The owner hears of the choice only if the processor accepted the text, so a preset that
        // has vanished or is refused changes nothing in its display.
        if (processor.loadPresetXml (readListedPreset (preset)) && onPresetChosen != nullptr)
            onPresetChosen (preset.bank, preset.index);
    }

    void launchChooser (const juce::File& start, int flags, void (OptionsMenu::*onClosed) (const juce::FileChooser&))
    {
        // A member, because the chooser has to live until its callback has run. A new one replaces
        // the last.
        fileChooser = std::make_unique<juce::FileChooser> (juce::String(), start, "*.xml");
        fileChooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles, whileAlive (onClosed));
        // launchAsync returns with the dialog still open, so a dialog that is a JUCE component is
        // the modal one now. The destructor needs it.
        fileDialog = getCurrentlyModalComponent();
    }

    void doLoadPreset()
    {
        launchChooser (processor.getUserPresetsFolder(), juce::FileBrowserComponent::openMode,
                       &OptionsMenu::loadChosenPreset);
    }

    void doSavePreset()
    {
        launchChooser (proposePresetFile (processor.getUserPresetsFolder(), currentPresetName),
                       juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting,
                       &OptionsMenu::saveChosenPreset);
        // Has to follow the launch, since it looks for the open dialog.
        focusFileBrowserName();
    }

    void loadChosenPreset (const juce::FileChooser& chooser)
    {
        // A cancelled dialog has no results, and is tested for first so that no file is read then.
        if (chooser.getResults().isEmpty() || ! processor.loadPresetXml (readPresetFile (chooser.getResult())))
            return;

        currentPresetName = chooser.getResult().getFileNameWithoutExtension();

        if (onPresetLoaded != nullptr)
            onPresetLoaded (currentPresetName);
    }

    void saveChosenPreset (const juce::FileChooser& chooser)
    {
        // Done even after a cancel, so the menu also picks up files that changed while the dialog
        // was open.
        processor.rescanUserPresets();

        if (chooser.getResults().isEmpty())
            return;

        // The file is bound by value below, so the answer may come after this method has returned.
        const auto file = withPresetExtension (chooser.getResult());

        // The dialog has asked only about the name that it returned.
        if (file != chooser.getResult() && file.existsAsFile())
            editor.askToOverwrite (file, std::bind_front (whileAlive (&OptionsMenu::writePreset), file));
        else
            writePreset (file);
    }

    void writePreset (const juce::File& file)
    {
        if (! processor.writePresetFile (file))
            editor.reportFailedSave (file);

        // Follows a failed write too, so that the list matches what the folder then holds.
        processor.rescanUserPresets();
    }

    // Both are kept by reference and must outlive the button.
    Processor& processor;
    Editor& editor;
    std::unique_ptr<juce::FileChooser> fileChooser;
    SafePointer<juce::Component> fileDialog; ///< The chooser's modal component, while its dialog is open.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OptionsMenu)
};
} // namespace vlm::Legacy
