#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** A widget that is clicked and dragged by the left mouse button only. A slider is also not dragged while it is
    disabled. Hovering and the wheel pass as they are.
*/
template <typename T>
class LeftClickOnly : public T
{
public:
    using T::T;

    void mouseDown (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            T::mouseDown (event);
    }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown() && (this->isEnabled() || ! std::is_base_of_v<juce::Slider, T>) )
            T::mouseDrag (event);
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            T::mouseUp (event);
    }

    void mouseDoubleClick (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            T::mouseDoubleClick (event);
    }
};

namespace UIKit
{
using vlm::LeftClickOnly;
}
} // namespace vlm
