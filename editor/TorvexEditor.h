#pragma once

#include "editor/DelayCompensation.h"
#include "editor/DiceButton.h"
#include "editor/FactoryPresets.h"
#include "editor/Layout.h"
#include "editor/OptionsMenu.h"
#include "editor/PopupLeftLaF.h"
#include "editor/Scope.h"
#include "editor/WarmStart.h"
#include "vlm/AttachedScrubbable.h"
#include "vlm/AudioProcessorEditorWithModals.h"
#include "vlm/UIKit/AttachedButton.h"

/** The plug-in's window. Each knob, switch and button has its parameter's id as its component ID. What the options
    menu asks of the window is in TorvexEditorMenu.cpp. Message thread only.
*/
class TorvexEditor final : private WarmStart, public vlm::Legacy::AudioProcessorEditorWithModals, public FactoryPresets
{
public:
    TorvexEditor (TorvexAudioProcessor& processorToEdit, juce::AudioProcessorValueTreeState& parameterTree);
    ~TorvexEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The user's choice of size. The host's scale for the screen comes on top of it. */
    void setScale (float scale);
    float getScale() const { return uiScale; }
    void saveScaleAsDefault();

    /** Asks in the modal, and calls the function only when the answer is OK. */
    void askToOverwrite (const juce::File& file, std::function<void()> overwrite);
    void reportFailedSave (const juce::File& file);

private:
    void addControl (const layout::Control& control);
    void darkenRepeatKnobPointers();
    void addEngageButton();
    vlm::UIKit::AttachedWidget& getWidget (std::string_view id) { return widgets.at (id); }

    void updateSize();
    void setupSliderPopups();
    void onGlitchLengthChanged();
    void onDeterministicClicked();

    void addExtraMenuItems (juce::PopupMenu& menu);
    void toggleShowWaveform();
    void showDelayCompensation();
    void toggleReverseGuard();
    void toggleUseMidi();
    void enableMidiByDefault();
    void disableMidiByDefault();
    void rememberPresetName (int bank, int index);
    void showMessage (const juce::String& title, const juce::String& message, int buttons);

    TorvexAudioProcessor& torvex;
    juce::AudioProcessorValueTreeState& parameters;
    float uiScale;

    PopupLeftLaF popupLaF; // Before the sliders, which it must outlive.
    std::map<std::string_view, vlm::UIKit::AttachedWidget> widgets;
    vlm::UIKit::AttachedButton engage;
    vlm::AttachedScrubbable seedInput;
    DiceButton diceButton { parameters };
    vlm::Legacy::OptionsMenu<TorvexAudioProcessor, TorvexEditor> optionsMenu { torvex, *this };
    Scope scope { torvex };
    DelayCompensation delayCompensation { parameters };
    juce::TooltipWindow tooltipWindow { this, 700 };

    bool minKnobWarning = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TorvexEditor)
};
