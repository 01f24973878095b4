#pragma once

#include "tests/support/Mouse.h"

#include <gmock/gmock.h>

namespace gui
{
/** Delivers the messages that are waiting, and those that they post. Timers that are due fire too, so a test
    that counts ticks calls timerCallback() itself and does not call this.
*/
void deliverMessages();

/** Puts a component on the screen in a window of its own, which can take the keyboard focus at once. */
void showInWindow (juce::Component& component);

/** Presses a key in whichever component has the keyboard focus. Messages are delivered before and after. */
void pressKey (const juce::KeyPress& key);

/** Types ASCII text, one key at a time. */
void typeText (const juce::String& text);

/** The first component of a type anywhere below a parent, or null. */
template <typename T>
T* findChild (const juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<T*> (child))
            return match;

        if (auto* match = findChild<T> (*child))
            return match;
    }

    return nullptr;
}

/** A test with JUCE running, a mouse, and an empty window of 600 by 400 pixels. JUCE is started and shut down
    for every test, as a host may do. It needs a DISPLAY suite.
*/
class Test : public testing::Test
{
protected:
    Test();
    ~Test() override;

    /** Shows a component in the window, and the window on the screen. */
    void place (juce::Component& component, juce::Rectangle<int> bounds);

    juce::ScopedJuceInitialiser_GUI framework;
    Mouse mouse;
    juce::Component window;
};
} // namespace gui

namespace juce
{
// These make a failed comparison readable.
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted().toStdString();
}

inline void PrintTo (Colour colour, std::ostream* out)
{
    *out << "0x" << colour.toString().toStdString();
}

template <typename T>
void PrintTo (const Rectangle<T>& area, std::ostream* out)
{
    *out << area.toString().toStdString();
}

template <typename T>
void PrintTo (const Point<T>& point, std::ostream* out)
{
    *out << point.toString().toStdString();
}
} // namespace juce
