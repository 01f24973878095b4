/*
 * Turns calls such as click and drag into events handed to the window's peer. Each call updates
 * the stored position, buttons or clock and then sends one event through prepareEvent(), which
 * brings JUCE's global mouse state into line first; holdKeys() alone just stores its value for
 * later.
 */
#include "tests/support/Mouse.h"

#include <gtest/gtest.h>

namespace gui
{
Mouse::~Mouse()
{
    // The modifiers are global to JUCE, so a button still held would carry over into the next
    // test.
    juce::ModifierKeys::currentModifiers = {};
}

Mouse& Mouse::moveTo (const juce::Component& component)
{
    return moveTo (component, component.getLocalBounds().getCentre());
}

Mouse& Mouse::moveTo (const juce::Component& component, juce::Point<int> position)
{
    // The peer belongs to the top-level component, so that is what is kept.
    window = component.getTopLevelComponent();
    screenPosition = component.localPointToGlobal (position.toFloat());
    return sendEvent();
}

Mouse& Mouse::moveBy (int dx, int dy)
{
    screenPosition += juce::Point (dx, dy).toFloat();
    return sendEvent();
}

Mouse& Mouse::press (int button)
{
    // Moves the event clock on without waiting, so that JUCE sees a new single click.
    time += 3 * juce::MouseEvent::getDoubleClickTimeout();
    return setButtons (button);
}

Mouse& Mouse::release()
{
    return setButtons (0);
}

Mouse& Mouse::click (int button)
{
    return press (button).release();
}

Mouse& Mouse::doubleClick (int button)
{
    // The second press skips press() and its jump in time, so it comes two milliseconds after the
    // first and counts as a double click.
    return click (button).setButtons (button).release();
}

Mouse& Mouse::drag (int dx, int dy, int button)
{
    return press (button).moveBy (dx, dy).release();
}

Mouse& Mouse::turnWheel (float deltaY, float deltaX)
{
    if (auto* peer = prepareEvent())
        peer->handleMouseWheel (juce::MouseInputSource::mouse, peer->globalToLocal (screenPosition), time,
                                { deltaX, deltaY, false, false, false });

    return *this;
}

Mouse& Mouse::holdKeys (int modifierKeys)
{
    keys = modifierKeys;
    return *this;
}

Mouse& Mouse::setButtons (int newButtons)
{
    // Replaces the whole set: pressing right while left is held leaves right alone.
    buttons = newButtons;
    return sendEvent();
}

Mouse& Mouse::sendEvent()
{
    if (auto* peer = prepareEvent())
        peer->handleMouseEvent (juce::MouseInputSource::mouse, peer->globalToLocal (screenPosition), buttons | keys,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                time);

    return *this;
}

juce::ComponentPeer* Mouse::prepareEvent()
{
    // JUCE takes the keys, and the position for isMouseOver(), from the system rather than from the event.
    juce::ModifierKeys::currentModifiers = buttons | keys;
    juce::Desktop::setMousePosition (screenPosition.roundToInt());
    ++time;

    // The pointer turns null when the window is deleted, so a late event fails the test and is
    // dropped.
    auto* const peer = window != nullptr ? window->getPeer() : nullptr;
    EXPECT_NE (peer, nullptr) << "The mouse must first be moved to a component that is on the screen";
    return peer;
}
} // namespace gui
