/*
 * Turns a left click into an asynchronous popup menu: the owner fills it, the about item is
 * appended, and the click handler returns while the menu is still open. The menuOpen flag spans
 * that time, from the click to the menu's closing callback, and paint() picks its colours by it.
 */
#include "vlm/Options.h"

namespace vlm
{
Options::Options (Owner& menuOwner) : owner (menuOwner)
{
    setRepaintsOnMouseActivity (true);
}

juce::PopupMenu::Options Options::createMenuOptions (juce::Rectangle<int> targetScreenArea, juce::Component* parent)
{
    return juce::PopupMenu::Options()
        .withDeletionCheck (*this)
        .withTargetScreenArea (targetScreenArea)
        .withParentComponent (parent);
}

void Options::mouseUp (const juce::MouseEvent& event)
{
    // JUCE still reports the released button in a mouse-up event.
    if (! event.mods.isLeftButtonDown())
        return;

    // The menu's callbacks run after this method has returned, when the button may be gone.
    const SafePointer<Options> self (this);
    const auto showAbout = [self]
    {
        if (self != nullptr)
            self->owner.showAbout();
    };
    const auto menuClosed = [self] (int)
    {
        if (auto* button = self.getComponent())
            button->setMenuOpen (false);
    };

    juce::PopupMenu menu;
    owner.addMenuItems (menu);
    menu.addItem ("About...", showAbout);
    menu.showMenuAsync (createMenuOptions (getScreenBounds().translated (-106, 3), getTopLevelComponent()), menuClosed);
    setMenuOpen (true);
}

void Options::paint (juce::Graphics& g)
{
    constexpr float margin = 0.15f;
    const auto bounds = getLocalBounds().toFloat();

    if (menuOpen)
    {
        g.setColour (hoverColour);
        g.fillRoundedRectangle (bounds, cornerSize);
    }

    // At 20 by 20 the bars share a 14 by 14 area; a fifth of its height is 2.8, so they start 0,
    // 5.6 and 11.2 down, with gaps as high as a bar.
    const auto bars = bounds.reduced (margin * bounds.getWidth(), margin * bounds.getHeight());
    const auto rowHeight = bars.getHeight() / 5.0f;
    g.setColour (menuOpen ? openColour : isMouseOver() ? hoverColour : normalColour);

    for (const auto row : { 0.0f, 2.0f, 4.0f })
        g.fillRoundedRectangle (bars.withHeight (rowHeight).translated (0.0f, row * rowHeight), cornerSize);
}

void Options::setMenuOpen (bool isOpen)
{
    menuOpen = isOpen;
    repaint();
}
} // namespace vlm
