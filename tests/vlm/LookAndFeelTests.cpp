/*
 * Checks the fonts and then VLMLaF, mostly by drawing one element and measuring where certain
 * colours fall. Some tests call the drawing methods directly through gui::render, while others
 * place a real component in the fixture's window, which carries the look and feel, and take a
 * snapshot. Strong colours are set beforehand where text, ticks or arrows must be told from their
 * background. Positions are exact pixels, so a change in margins shows up here.
 */
#include "tests/vlm/KitTest.h"
#include "vlm/Fonts.h"
#include "vlm/VLMLaF.h"

namespace
{
const juce::Colour lightGrey (0xf0aaaaaa);

TEST (Fonts, AreFourWeightsThatSurviveARestartOfTheFramework)
{
    for (int run = 0; run < 2; ++run)
    {
        // Starts the framework and shuts it down again in each run. A typeface kept from the first
        // run would be stale in the second, so this test does without the fixture.
        const juce::ScopedJuceInitialiser_GUI framework;
        auto lighterWidth = 0;

        for (const auto& font :
             { vlm::Fonts::regular(), vlm::Fonts::semiBold(), vlm::Fonts::bold(), vlm::Fonts::extraBold() })
        {
            const auto width = vlm::wholeTextWidth (font.withHeight (100.0f), "Hamburgefonstiv");
            // The exchange stores this width and returns the previous one, so each weight must be
            // wider than the one before. Starting from 0 also rejects text without any width.
            EXPECT_GT (width, std::exchange (lighterWidth, width));
            // withHeight made a copy, so the font keeps its own height.
            EXPECT_EQ (font.getHeight(), 14.0f);
        }
    }
}

class LookAndFeel : public KitTest
{
protected:
    LookAndFeel() { window.setLookAndFeel (&laf); }
    // laf is destroyed before the inherited window, which must let go of it first.
    ~LookAndFeel() override { window.setLookAndFeel (nullptr); }

    struct Item
    {
        // The defaults describe a plain, active item, so each test names only what differs.
        bool isSeparator = false, isActive = true, isHighlighted = false, isTicked = false, hasSubMenu = false;
        const char* text = "";
        const char* shortcut = "";
        const juce::Drawable* icon = nullptr;
    };

    /** A row of 28 pixels leaves 26 inside its margin, so its marks are 20 wide, starting at x = 6. */
    juce::Image drawMenuItem (Item item)
    {
        return gui::render (200, 28,
                            [&] (auto& g)
                            {
                                laf.drawPopupMenuItem (g, { 200, 28 }, item.isSeparator, item.isActive,
                                                       item.isHighlighted, item.isTicked, item.hasSubMenu, item.text,
                                                       item.shortcut, item.icon, nullptr);
                            });
    }

    Area paintedBy (Item item) { return gui::boundsOf (drawMenuItem (item), gui::isPainted); }

    vlm::VLMLaF laf;
};

TEST_F (LookAndFeel, TooltipsOpenTowardsTheMiddleAndStayInside)
{
    // The odd size puts the centre at (500, 400). A pointer there gets its tip 24 to the right and
    // 6 below. One pixel further on both axes, the tip lies to the left and above instead, ending
    // 12 and 6 short of the pointer.
    const Area parent (100, 100, 801, 601);
    const auto boundsAt = [&] (Point pointer) { return laf.getTooltipBounds ("A short tip", pointer, parent); };

    EXPECT_EQ (boundsAt ({ 500, 400 }).getTopLeft(), Point (524, 406));
    EXPECT_EQ (boundsAt ({ 501, 401 }).getBottomRight(), Point (489, 395));
    // The tip would start at (24, 6), outside the parent, and is moved to the parent's corner
    // without changing size.
    EXPECT_EQ (boundsAt ({ 0, 0 }), boundsAt ({ 500, 400 }).withPosition (100, 100));
}

TEST_F (LookAndFeel, ALongTooltipIsWrappedAndFitsItsWindow)
{
    const auto text = juce::String::repeatedString ("many words ", 20);
    const auto size = laf.getTooltipBounds (text, {}, { 2000, 2000 }).withZeroOrigin();
    // Red sets the letters apart from the grey ground, where red and blue are equal.
    laf.setColour (juce::TooltipWindow::textColourId, juce::Colours::red);

    const auto image =
        gui::render (500, 100, [&] (auto& g) { laf.drawTooltip (g, text, size.getWidth(), size.getHeight()); });
    const auto letters = gui::boundsOf (image, [] (auto colour) { return colour.getRed() > colour.getBlue() + 50; });

    EXPECT_LE (size.getWidth(), 414);
    // More than one line of text is this tall, which shows the wrapping.
    EXPECT_GT (letters.getHeight(), 15);
    EXPECT_TRUE (size.reduced (2).contains (letters));
    EXPECT_LE (gui::difference (image.getPixelAt (3, 3), lightGrey), 2);
}

TEST_F (LookAndFeel, AButtonHasEdgesOnlyWhereItHasNoNeighbour)
{
    juce::TextButton button;
    place (button, { 60, 30 });
    // The fill is darker than 0x40, so only the edges pass.
    const auto edges = [&]
    { return gui::boundsOf (gui::snapshot (button), [] (auto colour) { return colour.getRed() > 0x40; }); };

    EXPECT_EQ (edges(), Area (60, 30));
    // Leaves the right side free, which is the single column at x = 59.
    button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop
                              | juce::Button::ConnectedOnBottom);
    EXPECT_EQ (edges(), Area (59, 0, 1, 30));
    // All four neighbour flags at once.
    button.setConnectedEdges (0xf);
    EXPECT_TRUE (edges().isEmpty());

    const auto image = gui::snapshot (button);
    // With the edges gone, the fill reaches the top row, and it gets lighter further down.
    EXPECT_LE (gui::difference (image.getPixelAt (30, 0), juce::Colour (0xff181818)), 1);
    EXPECT_LE (gui::difference (image.getPixelAt (30, 21), juce::Colour (0xff222222)), 1);
}

TEST_F (LookAndFeel, OnlyAFocusedEditableTextEditorIsOutlined)
{
    juce::TextEditor editor;
    place (editor, { 80, 20 });
    // The middle of the top edge stands for the whole outline.
    const auto isOutlined = [&] { return gui::snapshot (editor).getPixelAt (40, 0) == juce::Colour (0xff616161); };

    EXPECT_FALSE (isOutlined());
    editor.grabKeyboardFocus();
    EXPECT_TRUE (isOutlined());
    // Comes after the focus, so that there is an outline to take away.
    editor.setReadOnly (true);
    EXPECT_FALSE (isOutlined());
}

TEST_F (LookAndFeel, AMenuItemWithAnIconKeepsAColumnForItsTick)
{
    juce::DrawableImage icon;
    icon.setImage (gui::filledImage (20, 20, juce::Colours::red));
    const auto tickedWithIcon = drawMenuItem ({ .isTicked = true, .icon = &icon });

    // Alone, the tick spans 10 to 22. Beside an icon it moves left to start at 4, and the icon
    // ends at 19 + 20 = 39 whether or not there is a tick.
    EXPECT_EQ (paintedBy ({ .isTicked = true }).getHorizontalRange(), juce::Range (10, 22));
    EXPECT_EQ (paintedBy ({ .icon = &icon }), Area (19, 4, 20, 20));
    EXPECT_EQ (gui::boundsOf (tickedWithIcon, gui::isPainted).getHorizontalRange(), juce::Range (4, 39));
    // The same letter is drawn both times, so the right edges differ by exactly how far the icon
    // pushes the text.
    EXPECT_EQ (paintedBy ({ .text = "I", .icon = &icon }).getRight() - paintedBy ({ .text = "I" }).getRight(), 23);
}

TEST_F (LookAndFeel, MenuItemsShowTheirKindAndState)
{
    // The line lies halfway down the 28 pixels and stops 5 short of either side.
    EXPECT_EQ (paintedBy ({ .isSeparator = true }), Area (5, 14, 190, 1));
    EXPECT_EQ (paintedBy ({ .isHighlighted = true }), Area (1, 1, 198, 26));
    // An inactive item takes no highlight.
    EXPECT_TRUE (paintedBy ({ .isActive = false, .isHighlighted = true }).isEmpty());
    EXPECT_GT (paintedBy ({ .hasSubMenu = true }).getX(), 180);
    EXPECT_NEAR (paintedBy ({ .shortcut = "F1" }).getRight(), 191, 2);

    // An active tick is more opaque than this and an inactive one is not.
    const auto isSolid = [] (juce::Colour colour) { return colour.getAlpha() > 130; };
    EXPECT_FALSE (gui::boundsOf (drawMenuItem ({ .isTicked = true }), isSolid).isEmpty());
    EXPECT_TRUE (gui::boundsOf (drawMenuItem ({ .isActive = false, .isTicked = true }), isSolid).isEmpty());
}

TEST_F (LookAndFeel, ADisabledComboBoxDimsItsArrow)
{
    juce::ComboBox box;
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::black);
    box.setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    place (box, { 100, 40 });
    // The pixel lies on the arrow. With white over black, its red level is the arrow's opacity.
    const auto arrowLevel = [&] { return gui::snapshot (box).getPixelAt (81, 18).getFloatRed(); };

    EXPECT_NEAR (arrowLevel(), 0.9f, 0.02f);
    box.setEnabled (false);
    EXPECT_NEAR (arrowLevel(), 0.2f, 0.02f);
}

TEST_F (LookAndFeel, TickBoxesAndCornerResizersKeepTheirMargins)
{
    // The colours are set on the window because it is the component handed to drawTickBox.
    window.setColour (juce::ToggleButton::tickDisabledColourId, juce::Colours::blue);
    window.setColour (juce::ToggleButton::tickColourId, juce::Colours::red);
    const auto box =
        gui::render (40, 40, [&] (auto& g) { laf.drawTickBox (g, window, 5, 5, 30, 30, true, true, false, false); });
    // The blue frame fills the whole box, while the red tick stays at least 4 pixels inside it.
    EXPECT_EQ (gui::boundsOf (box, gui::closeTo (juce::Colours::blue)), Area (5, 5, 30, 30));
    EXPECT_EQ (gui::boundsOf (box, [] (auto colour) { return colour.getRed() > 0; }), Area (9, 10, 22, 20));

    const auto corner = gui::render (20, 20, [&] (auto& g) { laf.drawCornerResizer (g, 20, 20, true, false); });
    // The drawing keeps 2 pixels clear on each side: 20 - 2 * 2 = 16.
    EXPECT_EQ (gui::boundsOf (corner, gui::isPainted), Area (2, 2, 16, 16));
    EXPECT_EQ (corner.getPixelAt (15, 15), juce::Colour (0xff797979));
}
} // namespace
