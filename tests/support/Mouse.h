#pragma once

#include "tests/support/PointerGrab.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace gui
{
/** Works components as a user would.

    Its events enter JUCE where the window system's do, so hit tests, stacking, hovering and the counting of
    clicks all apply, and the component must be on the screen. Each call has taken effect when it returns, and
    none delivers messages or lets a timer fire.
*/
class Mouse
{
public:
    static constexpr int left = juce::ModifierKeys::leftButtonModifier;
    static constexpr int right = juce::ModifierKeys::rightButtonModifier;
    static constexpr int middle = juce::ModifierKeys::middleButtonModifier;
    static constexpr int shift = juce::ModifierKeys::shiftModifier;
    static constexpr int alt = juce::ModifierKeys::altModifier;

    ~Mouse();

    /** Moves to a component's centre, or to a point in its coordinates. With a button held, that is a drag. */
    Mouse& moveTo (const juce::Component& component);
    Mouse& moveTo (const juce::Component& component, juce::Point<int> position);
    Mouse& moveBy (int dx, int dy);

    /** Never counts as the second press of a double click. */
    Mouse& press (int button = left);
    Mouse& release();

    Mouse& click (int button = left);
    Mouse& doubleClick (int button = left);

    /** Presses, moves in one step, and releases. */
    Mouse& drag (int dx, int dy, int button = left);

    Mouse& turnWheel (float deltaY, float deltaX = 0.0f);

    /** Holds these modifier keys, and no others, from the next event on. */
    Mouse& holdKeys (int modifierKeys);

private:
    Mouse& setButtons (int newButtons);
    Mouse& sendEvent();
    juce::ComponentPeer* prepareEvent();

    PointerGrab grab;
    juce::Component::SafePointer<juce::Component> window;
    juce::Point<float> screenPosition;
    int buttons = 0;
    int keys = 0;
    juce::int64 time = juce::Time::currentTimeMillis();
};
} // namespace gui
