/*
 * Builds the plug-in's window from a table of controls: the constructor makes the widgets from its
 * entries, and later code finds them again by parameter id. A change of scale goes through
 * setScale, which stores it, resizes the window, so that resized places the children from their
 * canvas boxes, and then sets up the value bubbles. The window is taller by a strip at the bottom
 * while the scope is shown.
 */
#include "editor/TorvexEditor.h"

#include "editor/AboutText.h"
#include "editor/EngageButton.h"
#include "editor/FileBrowser.h"
#include "vlm/ImageEffects.h"
#include "vlm/UIKit/MetalKnob.h"

#include "TorvexResources.h"

namespace
{
juce::String seedValueToText (float seed)
{
    return juce::String ((int) seed);
}

void setUpKnob (vlm::UIKit::KnobSlider& knob, int ledCount)
{
    // From half past seven to half past four.
    knob.startAngle = 585.0;
    // Degrees clockwise from the top: 585 is 360 + 225 and 855 is 720 + 135, a sweep of 270.
    knob.endAngle = 855.0;
    knob.ledCount = ledCount;
    knob.ledMode = ledCount > 0 ? vlm::UIKit::LedMode::fillToValue : vlm::UIKit::LedMode::noRing;
    knob.updateLedPositions();
}
} // namespace

TorvexEditor::TorvexEditor (TorvexAudioProcessor& processorToEdit, juce::AudioProcessorValueTreeState& parameterTree)
    : WarmStart (processorToEdit),
      AudioProcessorEditorWithModals (processorToEdit),
      torvex (processorToEdit),
      parameters (parameterTree),
      uiScale (torvex.gui_size),
      seedInput (ids::randomSeed, parameters, seedValueToText, true, 100, true)
{
    setOpaque (true);
    setWantsKeyboardFocus (true); // So that a click anywhere takes the focus from a seed that is being typed.
    styleFileBrowser (lookAndFeel);
    makeLookAndFeelDefault();
    tooltipWindow.setOpaque (false);
    modal.setImage (vlm::UIKit::Artwork (resources::modal_png).get());
    about.setText (createAboutText());

    // The widgets come first, since later steps look them up.
    for (const auto& control : layout::controls)
        addControl (control);

    darkenRepeatKnobPointers();
    addEngageButton();
    addAndMakeVisible (seedInput);
    addAndMakeVisible (diceButton);
    addChildComponent (scope);
    addAndMakeVisible (optionsMenu);
    addChildComponent (delayCompensation);
    // Added last, so that it lies over the children added before it.
    addChildComponent (modal);

    for (const auto* id : { ids::minGlitchLength, ids::maxGlitchLength })
        getWidget (id).getSlider()->onValueChange = [this] { onGlitchLengthChanged(); };

    getWidget (ids::deterministic).getButton()->onClick = [this] { onDeterministicClicked(); };
    optionsMenu.onAddMenuItems = [this] (juce::PopupMenu& menu) { addExtraMenuItems (menu); };
    optionsMenu.onPresetChosen = [this] (int bank, int index) { rememberPresetName (bank, index); };

    // Called by hand, so that the seed field matches the parameter before any click.
    onDeterministicClicked();
    // Comes after all the children are made, because it leads to resized, and the engage button is
    // a null pointer until addEngageButton has run.
    setScale (uiScale);
}

TorvexEditor::~TorvexEditor()
{
    // An open menu is a window of its own and could outlast the editor that its callbacks point
    // to.
    juce::PopupMenu::dismissAllActiveMenus();
}

void TorvexEditor::addControl (const layout::Control& control)
{
    const auto& widget = widgets.try_emplace (control.id, parameters, control.id, control.type).first->second;

    if (auto* knob = dynamic_cast<vlm::UIKit::KnobSlider*> (widget.getSlider()))
        setUpKnob (*knob, control.ledCount);

    // A widget without a slider is taken to have a button. The tooltip goes to buttons only, as
    // sliders show their value in a bubble.
    if (auto* slider = widget.getSlider())
        slider->setLookAndFeel (&popupLaF);
    else
        widget.getButton()->setTooltip (control.tooltip);

    widget.getComponent()->setComponentID (control.id);
    addAndMakeVisible (widget.getComponent());
}

void TorvexEditor::darkenRepeatKnobPointers()
{
    // The knobs share one picture, so it is darkened, and later reduced for the screen, once and not ten times.
    juce::Image blackPointer;

    for (const auto& [id, widget] : widgets)
    {
        if (auto* knob = dynamic_cast<vlm::UIKit::MetalKnob*> (widget.getSlider()))
        {
            // The first metal knob found lends its picture to the rest, so they must all start
            // with the same one.
            if (blackPointer.isNull())
            {
                blackPointer = knob->pointerImage;
                vlm::adjustHueSaturationLightness (blackPointer, 0.0f, 0.0f, -100.0f);
            }

            knob->pointerImage = blackPointer;
        }
    }
}

void TorvexEditor::addEngageButton()
{
    using Attachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    // The attachment keeps a reference to the button, so the button has to be made first and must
    // outlive it.
    engage.button = std::make_unique<vlm::LeftClickOnly<EngageButton>> (torvex);
    engage.buttonAttachment = std::make_unique<Attachment> (parameters, ids::engage, *engage.button);
    engage.button->setComponentID (ids::engage);
    addAndMakeVisible (*engage.button);
}

void TorvexEditor::setScale (float scale)
{
    constexpr float seedFontHeight = 12.0f;

    // Stored first, since the font, updateSize and the popups all read it. The popups go last
    // because they use the slider heights that resized has set.
    uiScale = scale;
    torvex.changeSetting (torvex.gui_size, scale);
    seedInput.input.setFont (vlm::Fonts::regular().withHeight (seedFontHeight * uiScale));
    updateSize();
    setupSliderPopups();
}

void TorvexEditor::updateSize()
{
    // Only here is the setting read, since a restored state changes it without resizing the open window.
    scope.setVisible (torvex.show_waveform);

    const auto height = layout::canvasHeight + (scope.isVisible() ? layout::scopeHeight : 0.0f);
    setSize (layout::toPixels (layout::canvasWidth, uiScale), layout::toPixels (height, uiScale));
    resized(); // Two scales can come to the same size.
}

void TorvexEditor::resized()
{
    // In pixels, not canvas units, so the panel stays this tall at every scale.
    constexpr int delayPanelHeight = 55;

    for (const auto& control : layout::controls)
        getWidget (control.id).getComponent()->setBounds (control.box.at (uiScale));

    engage.button->setBounds (layout::engageButton.at (uiScale));
    seedInput.setBounds (layout::seedInput.at (uiScale));
    diceButton.setBounds (layout::diceButton.at (uiScale));
    optionsMenu.setBounds (layout::optionsMenu.at (uiScale));
    delayCompensation.setBounds (getLocalBounds().removeFromTop (delayPanelHeight));
    modal.setBounds (getLocalBounds());

    if (scope.isVisible())
        scope.setBounds (getLocalBounds().removeFromBottom (layout::toPixels (layout::scopeHeight, uiScale)));
}

void TorvexEditor::paint (juce::Graphics& g)
{
    // At some scales the face and the scope round to a row apart, and this band is what shows between them.
    constexpr float unitsBelowBand = 148.0f;
    constexpr int bandHeight = 10;
    auto band = getLocalBounds();
    band.removeFromBottom (layout::toPixels (unitsBelowBand, uiScale));
    g.setColour (vlm::Colours::white);
    g.fillRect (band.removeFromBottom (bandHeight));

    const auto faceHeight = (int) ((float) getHeight() - (scope.isVisible() ? layout::scopeHeight * uiScale : 0.0f));
    imageCache->draw (g, backgroundImage, backgroundName, getLocalBounds().withHeight (faceHeight));
}

void TorvexEditor::setupSliderPopups()
{
    constexpr int hoverMilliseconds = 2000;

    for (const auto& control : layout::controls)
    {
        if (auto* slider = getWidget (control.id).getSlider())
        {
            // A window that cannot be see-through would put the bubble in a black box.
            const auto ownWindow =
                control.type == vlm::UIKit::metalKnob && juce::Desktop::canUseSemiTransparentWindows();
            // Without a parent the bubble becomes a desktop window and can reach past the editor's
            // edge. With the editor as its parent it stays inside.
            slider->setPopupDisplayEnabled (true, true, ownWindow ? nullptr : this, hoverMilliseconds,
                                            layout::toPixels (control.popupOffset, uiScale), slider->getHeight() / 2);
        }
    }
}

void TorvexEditor::onGlitchLengthChanged()
{
    constexpr float warningHueTurn = -30.0f;
    // The cast is unchecked, so the table must give this id a knob.
    auto& minKnob = static_cast<vlm::UIKit::KnobSlider&> (*getWidget (ids::minGlitchLength).getSlider());
    const auto exceedsMaximum = minKnob.getValue() > getWidget (ids::maxGlitchLength).getSlider()->getValue();

    // The hue turn is relative, so it may run only when the warning changes: going above the
    // maximum turns by -30, coming back by 30, and a second call in the same state would turn it
    // further. Equal lengths give no warning.
    if (std::exchange (minKnobWarning, exceedsMaximum) == exceedsMaximum)
        return;

    vlm::adjustHueSaturationLightness (minKnob.ledOnImage, exceedsMaximum ? warningHueTurn : -warningHueTurn, 100.0f,
                                       0.0f);
    minKnob.repaint();
}

void TorvexEditor::onDeterministicClicked()
{
    seedInput.input.setEnabled (torvex.deterministic->get());
}
