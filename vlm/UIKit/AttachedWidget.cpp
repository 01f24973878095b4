/*
 * Builds one of the kit's widgets from its type number and binds it to a parameter. The
 * constructor offers the type to both factories, at most one of which answers, and the other
 * methods work on whichever pointer is not null. A widget is built before its attachment, which
 * refers to it.
 */
#include "vlm/UIKit/AttachedWidget.h"

#include "vlm/UIKit/UIKit.h"

namespace vlm::UIKit
{
namespace
{
std::unique_ptr<PopupSlider> makeSlider (WidgetType type)
{
    switch (type)
    {
        case smallKnob:
        case lightSmallKnob:
            return std::make_unique<LeftClickOnly<SmallKnob>> (type == lightSmallKnob);
        case bigKnob:
        case lightBigKnob:
            return std::make_unique<LeftClickOnly<BigKnob>> (type == lightBigKnob);
        case metalKnob:
            return std::make_unique<LeftClickOnly<MetalKnob>>();
        case horizontalSlider:
            return std::make_unique<LeftClickOnly<HorizontalSlider>>();
        case verticalMultiSwitch:
            return std::make_unique<LeftClickOnly<VerticalMultiSwitch>>();
        case horizontalMultiSwitch:
            return std::make_unique<LeftClickOnly<HorizontalMultiSwitch>>();
        // Button types end here, as do the unassigned numbers 5 and 9, and leave the slider null.
        default:
            return nullptr;
    }
}

std::unique_ptr<juce::Button> makeButton (WidgetType type)
{
    switch (type)
    {
        case verticalSwitch:
            return std::make_unique<LeftClickOnly<VerticalSwitch>>();
        case horizontalSwitch:
            return std::make_unique<LeftClickOnly<HorizontalSwitch>>();
        case pushButton:
            return std::make_unique<LeftClickOnly<PushButton>>();
        case iconButton:
            return std::make_unique<LeftClickOnly<IconButton>>();
        default:
            return nullptr;
    }
}
} // namespace

// The initialisers of slider and button read the member type, so it must stay declared before
// them.
AttachedWidget::AttachedWidget (juce::AudioProcessorValueTreeState& state,
                                const juce::String& parameterID,
                                WidgetType widgetType)
    : type (widgetType), slider (makeSlider (type)), button (makeButton (type))
{
    using Tree = juce::AudioProcessorValueTreeState;

    if (state.getParameter (parameterID) == nullptr)
        return;

    if (slider != nullptr)
        sliderAttachment = std::make_unique<Tree::SliderAttachment> (state, parameterID, *slider);

    if (button != nullptr)
        buttonAttachment = std::make_unique<Tree::ButtonAttachment> (state, parameterID, *button);
}

juce::Component* AttachedWidget::getComponent() const noexcept
{
    // When neither factory knew the type, the result is null, so callers have to check it.
    if (slider != nullptr)
        return slider.get();

    return button.get();
}

void AttachedWidget::setBounds (int x, int y, int width, int height)
{
    // Without a widget there is nothing to place, and the call does nothing.
    if (auto* component = getComponent())
        component->setBounds (x, y, width, height);
}

void AttachedWidget::setCentredBounds (int centreX, int centreY, int width, int height)
{
    // Halves are cut to whole pixels: a width of 25 centred on 100 starts at 88 and ends at 113.
    setBounds (centreX - width / 2, centreY - height / 2, width, height);
}
} // namespace vlm::UIKit
