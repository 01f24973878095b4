#pragma once

#include "editor/TorvexEditor.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ParameterRecorder.h"
#include "tests/support/Pixels.h"
#include "tests/support/Sandbox.h"

/** A test with a processor, and its editor on the screen. */
class EditorTest : public gui::Test
{
protected:
    using Options = vlm::Legacy::OptionsMenu<TorvexAudioProcessor, TorvexEditor>;
    using Path = std::vector<juce::String>;

    EditorTest()
    {
        window.setSize (1200, 519);
        reopen();
    }

    void reopen()
    {
        editor.reset();
        editor.reset (dynamic_cast<TorvexEditor*> (processor.createEditor()));
        place (*editor, editor->getLocalBounds());
    }

    template <typename T>
    T& part() const
    {
        return *gui::findChild<T> (*editor);
    }

    template <typename T = juce::Component>
    T& control (const char* id) const
    {
        return dynamic_cast<T&> (*editor->findChildWithID (id));
    }

    /** The item that a path of texts leads to in the options menu as it would open now. */
    juce::PopupMenu::Item menuItem (const Path& path) const
    {
        juce::PopupMenu::Item item;
        item.subMenu = std::make_unique<juce::PopupMenu> (part<Options>().createMenu());

        for (const auto& text : path)
        {
            const auto items = itemsBelow (item);
            const auto found = std::ranges::find (items, text, &juce::PopupMenu::Item::text);

            if (found == items.end())
                throw std::runtime_error ("The menu has no item " + text.toStdString());

            item = *found;
        }

        return item;
    }

    /** A submenu's items, each followed by "|". A separator is empty, and a ticked item ends in "*". */
    juce::String menuTexts (const Path& path = {}) const
    {
        juce::String texts;

        for (const auto& item : itemsBelow (menuItem (path)))
            texts << item.text << (item.isTicked ? "*|" : "|");

        return texts;
    }

    /** Does what JUCE does when the user picks an item. */
    void choose (const Path& path)
    {
        const auto item = menuItem (path);

        if (item.action != nullptr)
            item.action();

        part<Options>().handleMenuResult (item.itemID);
    }

    TorvexAudioProcessor processor;
    std::unique_ptr<TorvexEditor> editor;

private:
    static std::vector<juce::PopupMenu::Item> itemsBelow (const juce::PopupMenu::Item& parent)
    {
        std::vector<juce::PopupMenu::Item> items;

        for (juce::PopupMenu::MenuItemIterator next (*parent.subMenu); next.next();)
            items.push_back (next.getItem());

        return items;
    }
};
