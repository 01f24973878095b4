#pragma once

#include "vlm/Colours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vlm
{
/** A three-bar button that opens its owner's menu, with "About..." at the end. Message thread only. */
class Options : public juce::Component
{
public:
    class Owner
    {
    public:
        virtual ~Owner() = default;
        virtual void showAbout() = 0;
        virtual void addMenuItems (juce::PopupMenu& menu) = 0;
    };

    /** The owner must outlive the button. */
    explicit Options (Owner& menuOwner);

    /** Options for a menu that closes by itself when this button is deleted. */
    juce::PopupMenu::Options createMenuOptions (juce::Rectangle<int> targetScreenArea, juce::Component* parent);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    float cornerSize = 1.0f;
    juce::Colour openColour = Colours::darkGrey;
    juce::Colour hoverColour = Colours::lightGrey; ///< Also the background while the menu is open.
    juce::Colour normalColour = Colours::white;

private:
    void setMenuOpen (bool isOpen);

    Owner& owner;
    bool menuOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Options)
};
} // namespace vlm
