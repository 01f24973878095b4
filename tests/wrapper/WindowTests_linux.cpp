/*
 * Works the plug-in's editor on a real X display, with xdotool for the mouse and keyboard and
 * screen pixels as the evidence of what is shown. An audio thread plays meanwhile, and runUntil()
 * is the host's main loop: it serves the window, gathers the events from the audio thread and
 * tests a condition, so waiting of any kind has to go through it. Events pile up over a whole
 * test, and heardOf() gives the full history of a parameter. The last tests call the CLAP gui
 * extension directly, some of them without a window, a timer or a display.
 */
#include "host/AudioThread.h"
#include "host/DrumLoop.h"
#include "host/EditorWindow.h"
#include "tests/support/Sandbox.h"
#include "tests/support/XScreen.h"
#include "tests/wrapper/PluginFixture.h"

#include <future>
#include <set>

namespace
{
using namespace std::chrono_literals;
using testing::ElementsAre;

struct Point
{
    int x, y;
};

// At the default scale.
constexpr Point engageButton { 92, 96 };
// Points count from the window's top left corner, and mouseAt() and colourAt() add the window's
// place on the screen.
constexpr Point reverseKnob { 313, 85 };
constexpr Point repeatKnob { 414, 171 };
constexpr Point optionsButton { 748, 70 };
constexpr Point leftEdge { 8, 40 };
// Dark while the menu is closed and light while it is open, which is how openMenu() tells the two
// apart.
constexpr Point insideOpenMenu { 742, 125 };

// From the open options menu.
constexpr auto toSizes = "Up Up Up Right";
// Counted from the bottom of the menu: one Up reaches About, two the presets and three the sizes.
// Right then opens the submenu.
constexpr auto toPresets = "Up Up Right";

/** The built plug-in's window in our host, with audio running on its own thread, worked as a user would. */
class EmbeddedEditor : public PluginFixture
{
protected:
    using PluginFixture::PluginFixture;

    /** Runs the host's main loop until the condition holds. The limit is only there to end a failing test. */
    [[nodiscard]] bool runUntil (const std::function<bool()>& condition)
    {
        for (const auto limit = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < limit;)
        {
            // The window serves its own events when there is one; without it only the plug-in's
            // idle work is left to run.
            window ? void (window->handleEvents()) : instance.idle();

            if (audio)
                std::ranges::copy (audio->takeEvents(), std::back_inserter (events));

            // Tested after the events are taken, so a condition sees what has arrived in the same
            // round.
            if (condition())
                return true;

            std::this_thread::sleep_for (2ms);
        }

        return false;
    }

    /** True when the command succeeds. The host goes on running meanwhile. */
    bool shell (const std::string& command)
    {
        // The command needs a thread of its own, because xdotool works on a window that only this
        // thread can serve. If the time runs out, the future's destructor still waits for the
        // command, so the captured reference stays valid.
        auto status = std::async (std::launch::async, [&] { return std::system (command.c_str()); });
        return runUntil ([&] { return status.wait_for (0s) == std::future_status::ready; }) && status.get() == 0;
    }

    // A failed ASSERT leaves only this method and not its caller, so a test that must stop there
    // wraps its helper in ASSERT_NO_FATAL_FAILURE.
    void xdotool (const std::string& commands) { ASSERT_TRUE (shell ("xdotool " + commands)) << commands; }

    void mouseAt (Point point, const std::string& commands)
    {
        // Read anew for each command, since the window may have moved or changed its size.
        const auto bounds = window->getBounds();
        xdotool ("mousemove " + std::to_string (bounds.x + point.x) + " " + std::to_string (bounds.y + point.y) + " "
                 + commands);
    }

    /** Red, green and blue. */
    std::array<int, 3> colourAt (Point point, const host::NativeWindow* otherWindow = nullptr) const
    {
        const auto bounds = otherWindow != nullptr ? otherWindow->getBounds() : window->getBounds();
        const auto pixel = int (screen.pixelAt (bounds.x + point.x, bounds.y + point.y));
        // 0x2080ff becomes 32, 128 and 255. Red is not masked, so the bits above the lower 24 have
        // to be clear.
        return { pixel >> 16, pixel >> 8 & 0xff, pixel & 0xff };
    }

    // The darkest of the three parts decides, so a pure red does not count as light.
    bool isLight (Point point) const { return std::ranges::min (colourAt (point)) > 120; }
    bool showsGreen (Point point) const { return colourAt (point)[1] > colourAt (point)[0] + 60; }

    bool showsRed (Point point, const host::NativeWindow* otherWindow = nullptr) const
    {
        const auto colour = colourAt (point, otherWindow);
        return colour[0] > colour[1] + 60;
    }

    /** One pixel of each slice, along the scope's top edge. */
    auto lookAtScope() const
    {
        std::vector<std::array<int, 3>> colours;

        // 16 points, from x = 25 to x = 775.
        for (int x = 25; x < 799; x += 50)
            colours.push_back (colourAt ({ x, 247 }));

        return colours;
    }

    bool hasSize (int width, int height) const
    {
        return window->getBounds().width == width && window->getBounds().height == height;
    }

    void open()
    {
        window.emplace (instance);
        // A red button means that the editor has been painted, so clicks sent from here on find it
        // there.
        ASSERT_TRUE (runUntil ([this] { return showsRed (engageButton); }));
    }

    void openMenu()
    {
        // A menu from an earlier choice may still be on the screen, and its light pixel would pass
        // for the new one.
        ASSERT_TRUE (runUntil ([this] { return ! isLight (insideOpenMenu); }));
        mouseAt (optionsButton, "click 1");
        ASSERT_TRUE (runUntil ([this] { return isLight (insideOpenMenu); }));
    }

    void chooseFromMenu (const std::string& subMenu, const std::string& keys)
    {
        openMenu();

        // A submenu that opened under the pointer would follow it and not the keys.
        mouseAt (leftEdge, "key " + subMenu + " " + keys + " Return");
    }

    // The whole title has to match, so a dialog whose title merely contains the name is not taken
    // for the editor.
    bool isOurWindowActive() { return shell ("xdotool getactivewindow getwindowname 2>/dev/null | grep -qx torvex"); }

    void openSaveDialog()
    {
        chooseFromMenu (toPresets, "Up");
        // Both halves are needed: while no window is active, ours is not active either, and that
        // must not pass for an open dialog.
        ASSERT_TRUE (
            runUntil ([this] { return shell ("xdotool getactivewindow >/dev/null 2>&1") && ! isOurWindowActive(); }));
    }

    std::vector<std::string> heardOf (const char* id) const { return describe (events, idOf (id)); }

    [[nodiscard]] bool hears (const char* id, const std::string& last)
    {
        // Only the latest event counts. If it already has the awaited text, this returns at once,
        // so a test that expects the same text twice needs another value in between.
        return runUntil ([&] { return ! heardOf (id).empty() && heardOf (id).back() == last; });
    }

    const XScreen screen;
    // Members go in reverse order: the window first, then the audio thread, and the instance in
    // the base class last.
    std::optional<host::AudioThread> audio { std::in_place, instance, host::makeDrumLoop (120.0, 1), 120.0 };
    std::optional<host::EditorWindow> window;
    std::vector<host::EventList::Event> events;
};

TEST_F (EmbeddedEditor, TheScopeMovesAndADraggedKnobReachesTheHostAsOneGesture)
{
    ASSERT_NO_FATAL_FAILURE (open());

    // More pictures than the opening of the window could account for.
    std::set<decltype (lookAtScope())> pictures;
    // The set keeps each picture once, so a scope that stands still never gets past one.
    EXPECT_TRUE (runUntil ([&] { return pictures.insert (lookAtScope()), pictures.size() > 5; }));

    // 250 pixels are the whole range.
    mouseAt (reverseKnob, "mousedown 1 mousemove_relative -- 0 -25");
    // The default is 13.0%, and 25 of 250 pixels add 10%. The second move waits until this value
    // has arrived, so that the two are heard separately.
    ASSERT_TRUE (hears ("reverse_chance", "23.0%"));
    xdotool ("mousemove_relative -- 0 -25 mouseup 1");
    ASSERT_TRUE (hears ("reverse_chance", "end"));
    EXPECT_THAT (heardOf ("reverse_chance"), ElementsAre ("begin", "23.0%", "33.0%", "end"));
}

TEST_F (EmbeddedEditor, AnEditThatTheHostNeverFetchesMarksTheProjectButARestoreDoesNot)
{
    // The blocks cease without stop_processing, and no request for a flush is answered.
    audio.reset();
    instance.activate (48000.0, 16);
    play (16);

    host::Instance other (library);
    other.flush (host::EventList().addValue (idOf ("mix_amount"), 0.5));
    ASSERT_NO_FATAL_FAILURE (open());
    ASSERT_TRUE (instance.loadState (other.saveState()));
    // A second of the running main loop, in which a mark made by the restore would show up.
    ASSERT_TRUE (shell ("sleep 1"));
    EXPECT_EQ (instance.dirtyMarks, 0);

    // The restore may have asked for a flush too, and only requests that follow the edit are to
    // count.
    instance.flushRequests = 0;
    mouseAt (reverseKnob, "mousedown 1 mousemove_relative -- 0 -25 mouseup 1");
    EXPECT_TRUE (runUntil ([this] { return instance.dirtyMarks > 0; }));
    EXPECT_GT (instance.flushRequests, 0);
}

TEST_F (EmbeddedEditor, EngageLatchesWhenHeldAndLetsGoAtTheNextClick)
{
    ASSERT_NO_FATAL_FAILURE (open());

    mouseAt (engageButton, "mousedown 1");
    // Waiting for green makes this a hold and not a click. The hold changes only the colour and
    // sends the host nothing, while the click further down switches the parameter off.
    ASSERT_TRUE (runUntil ([this] { return showsGreen (engageButton); }));
    xdotool ("mouseup 1");
    ASSERT_TRUE (runUntil ([this] { return showsRed (engageButton); }));
    EXPECT_THAT (heardOf ("engage"), testing::IsEmpty());

    xdotool ("click 1");
    ASSERT_TRUE (hears ("engage", "end"));
    EXPECT_THAT (heardOf ("engage"), ElementsAre ("begin", "Off", "end"));
}

TEST_F (EmbeddedEditor, APresetIsPickedSavedAndFoundInTheMenuAgain)
{
    ASSERT_NO_FATAL_FAILURE (open());

    // The submenu opens on its first entry, Default. Down goes to the next bank, and Up goes round
    // to the end, where saving is.
    chooseFromMenu (toPresets, "Down Right Down"); // Corvane, sdrawkcaB
    ASSERT_TRUE (hears ("reverse_chance", "100.0%"));

    ASSERT_NO_FATAL_FAILURE (openSaveDialog());
    // Return accepts the name that the dialog offers, which is that of the preset just picked.
    xdotool ("key Return");
    ASSERT_TRUE (runUntil ([] { return exists (sandbox::settingsFolder() / "User presets" / "sdrawkcaB.xml"); }));
    // Keys go to the active window, so the dialog has to be gone before the menu is used again.
    ASSERT_TRUE (runUntil ([this] { return isOurWindowActive(); }));

    // Moves the value away from 100.0%. Otherwise the last check would be met by the event of the
    // first choice.
    chooseFromMenu (toPresets, "Right"); // Default, Default
    ASSERT_TRUE (hears ("reverse_chance", "13.0%"));

    chooseFromMenu (toPresets, "Up Up Up Right"); // User presets, the only one
    EXPECT_TRUE (hears ("reverse_chance", "100.0%"));
}

TEST_F (EmbeddedEditor, TheHostsWindowFollowsTheChosenSizeTimesTheHostsScale)
{
    ASSERT_NO_FATAL_FAILURE (open());
    EXPECT_TRUE (hasSize (799, 345));

    chooseFromMenu ("Down", ""); // Show waveform
    ASSERT_TRUE (runUntil ([this] { return hasSize (799, 245); }));

    chooseFromMenu (toSizes, "Down Down"); // Large
    ASSERT_TRUE (runUntil ([this] { return hasSize (1200, 369) && showsRed ({ 139, 145 }); }));

    window.emplace (instance, 1.5);
    // 1200 * 1.5 is 1800, and 369 * 1.5 is 553.5, which is expected as 554. The button's point
    // goes from 139, 145 to 208, 217.
    EXPECT_TRUE (runUntil ([this] { return hasSize (1800, 554) && showsRed ({ 208, 217 }); }));
    EXPECT_EQ (instance.dirtyMarks, 2) << "one for each of the two settings";
}

TEST_F (EmbeddedEditor, ItMovesToASecondParent)
{
    // A local goes before the fixture's members, so the editor would outlive this window if the
    // test did not close it at the end.
    host::NativeWindow second ("second");
    ASSERT_NO_FATAL_FAILURE (open());

    const auto handle = second.getHandle();
    ASSERT_TRUE (instance.getExtension<clap_plugin_gui> (CLAP_EXT_GUI).set_parent (&instance.getPlugin(), &handle));
    second.showWithSize (799, 345);
    // Red has to leave the first window as well as appear in the second, so a mere copy would not
    // do.
    EXPECT_TRUE (runUntil ([&] { return ! showsRed (engageButton) && showsRed (engageButton, &second); }));
    window.reset(); // The editor has to go before the window that it is in now.
}

TEST_F (EmbeddedEditor, ClosingItWithAnythingOpenLeavesTheAudioRunning)
{
    const std::function<void()> openers[] {
        [this] { openMenu(); },
        [this] { openSaveDialog(); },
        [this] { chooseFromMenu ("Up", ""); }, // About
        [this]
        {
            // The button is left pressed, so the editor is closed in the middle of a drag.
            mouseAt (repeatKnob, "mousedown 1 mousemove_relative -- 0 -25");
            ASSERT_TRUE (hears ("repeat_3quarters", "10.0%"));
        },
    };

    for (const auto& openSomething : openers)
    {
        ASSERT_NO_FATAL_FAILURE (open());
        ASSERT_NO_FATAL_FAILURE (openSomething());
        window.reset();
        // Releases the button that the last opener holds down, now that the editor is gone.
        xdotool ("mouseup 1");

        // Counted from after the closing, so blocks that were played before cannot satisfy the
        // check.
        const auto played = audio->getBlocksPlayed();
        ASSERT_TRUE (runUntil ([&] { return audio->getBlocksPlayed() > played + 10; }));
    }

    // The end has to come although the mouse was released only after the editor had closed: no
    // gesture may stay open at the host.
    EXPECT_THAT (heardOf ("repeat_3quarters"), ElementsAre ("begin", "10.0%", "end"));
}

TEST_F (EmbeddedEditor, OnlyAnEmbeddedWindowOfItsOwnSizeIsOffered)
{
    const auto& gui = instance.getExtension<clap_plugin_gui> (CLAP_EXT_GUI);
    const auto* plugin = &instance.getPlugin();

    // The last argument asks for a floating window, which is refused even with the right window
    // system.
    EXPECT_FALSE (gui.create (plugin, CLAP_WINDOW_API_X11, true));
    EXPECT_FALSE (gui.create (plugin, CLAP_WINDOW_API_WAYLAND, false));
    ASSERT_TRUE (gui.create (plugin, CLAP_WINDOW_API_X11, false));
    EXPECT_FALSE (gui.can_resize (plugin));
    EXPECT_FALSE (gui.set_size (plugin, 900, 400));
    EXPECT_FALSE (gui.set_scale (plugin, std::nan ("")));
    // The editor is left to go with the instance, as some hosts leave it.
}

TEST_F (EmbeddedEditor, TheHostsScaleHoldsForEveryLaterEditor)
{
    const auto& gui = instance.getExtension<clap_plugin_gui> (CLAP_EXT_GUI);
    const auto* plugin = &instance.getPlugin();
    // Set once, before there is any editor, and kept when one is destroyed. Both openings then
    // have twice the default size: 2 * 799 = 1598 and 2 * 345 = 690.
    EXPECT_TRUE (gui.set_scale (plugin, 2.0));

    for (int opening = 0; opening < 2; ++opening)
    {
        ASSERT_TRUE (gui.create (plugin, CLAP_WINDOW_API_X11, false));
        EXPECT_TRUE (gui.set_size (plugin, 1598, 690));
        gui.destroy (plugin);
    }
}

TEST_F (EmbeddedEditor, AHostWithoutTimersIsRefusedOne)
{
    const host::Instance bare (library, host::Instance::Extensions::none);
    const auto& gui = bare.getExtension<clap_plugin_gui> (CLAP_EXT_GUI);
    EXPECT_FALSE (gui.create (&bare.getPlugin(), CLAP_WINDOW_API_X11, false));
}

struct CreatedOnAWorkerThread : EmbeddedEditor
{
    // Only the instance is created on the other thread; the window and the main loop stay on the
    // test's own.
    CreatedOnAWorkerThread() : EmbeddedEditor (host::Instance::Creator::workerThread) {}
};

TEST_F (CreatedOnAWorkerThread, TheEditorAndItsMenuWork)
{
    ASSERT_NO_FATAL_FAILURE (open());
    chooseFromMenu (toPresets, "Down Right Down"); // Corvane, sdrawkcaB
    EXPECT_TRUE (hears ("reverse_chance", "100.0%"));
    EXPECT_GT (instance.flushRequests, 0) << "the change was made on the main thread";
}

using WithoutADisplay = PluginFixture;

TEST_F (WithoutADisplay, TheEditorIsRefusedAndTheAudioStillWorks)
{
    // A copy, because setenv may invalidate the pointer that getenv returns. DISPLAY has to be set
    // when the test starts.
    const std::string display = std::getenv ("DISPLAY");
    setenv ("DISPLAY", "nowhere", 1);

    const auto& gui = instance.getExtension<clap_plugin_gui> (CLAP_EXT_GUI);
    EXPECT_FALSE (gui.create (&instance.getPlugin(), CLAP_WINDOW_API_X11, false));
    instance.idle();
    instance.activate (48000.0, 4);
    EXPECT_NEAR (play (4).back(), 1.0, 1e-6);

    // Later tests in the same process need the display again. The checks above are EXPECTs, which
    // do not leave the test early and skip this.
    setenv ("DISPLAY", display.c_str(), 1);
}
} // namespace
