/*
 * Runs JUCE's message queue from within a test and works windows, keys and menus on top of it. Key
 * presses deliver messages before and after, so that focus changes settle first and the key's
 * effects are in place on return.
 */
#include "tests/support/GuiTest.h"

#include "compat/JuceCompat.h"

namespace gui
{
void deliverMessages()
{
    constexpr int longestChainOfMessages = 4;

    // Messages posted during a round queue up behind its marker and wait for the next, so a chain
    // up to four deep is delivered.
    for (int round = 0; round < longestChainOfMessages; ++round)
    {
        auto reachedEndOfQueue = false;
        // The reference stays valid because the loop below does not end before the marker has run.
        juce::MessageManager::callAsync ([&reachedEndOfQueue] { reachedEndOfQueue = true; });

        while (! reachedEndOfQueue)
            compat::dispatchPendingMessages();
    }
}

void showInWindow (juce::Component& component)
{
    // A temporary window bypasses the window manager, so nothing has to wait for it to be placed and mapped.
    component.setTopLeftPosition (300, 200);
    component.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    component.setVisible (true);
}

void pressKey (const juce::KeyPress& key)
{
    deliverMessages();
    auto* const focused = juce::Component::getCurrentlyFocusedComponent();
    ASSERT_NE (focused, nullptr) << "Nothing has the keyboard focus";

    focused->getPeer()->handleKeyPress (key);
    deliverMessages();
}

void typeText (const juce::String& text)
{
    // The string is walked as UTF-8 bytes, one key press each, which fits ASCII alone.
    for (const auto character : text.toStdString())
        pressKey ({ character, {}, (juce::juce_wchar) character });
}

Test::Test()
{
    window.setSize (600, 400);
}

Test::~Test()
{
    // Runs while the window and JUCE still exist, as members are destroyed after this body.
    juce::PopupMenu::dismissAllActiveMenus();
    deliverMessages();
}

void Test::place (juce::Component& component, juce::Rectangle<int> bounds)
{
    window.addAndMakeVisible (component);
    component.setBounds (bounds);

    if (! window.isOnDesktop())
        showInWindow (window);
}
} // namespace gui
