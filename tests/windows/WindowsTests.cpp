/*
 * Loads the built plug-in into a small host and works its editor through the real desktop:
 * pointer, keyboard and screen pixels. Each test makes a Library, then an Instance, then an
 * EditorWindow, and they go in the reverse order. Input is only queued by click() and press(), and
 * takes effect once a loop such as runUntil() handles messages. Tests that click first wait for
 * isPainted(), since before that there may be nothing under the pointer.
 */
#include "host/EditorWindow.h"
#include "host/SharedLibrary.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

namespace
{
using namespace host;
namespace fs = std::filesystem;

const fs::path pluginFile = TORVEX_CLAP_FILE;

/** Runs the host's main loop until the condition holds. False when it never does. */
bool runUntil (EditorWindow& window, const std::function<bool()>& condition)
{
    // At most 3000 turns with a pause of 10 ms each, so it gives up after 30 seconds or more. The
    // condition is asked at most once per turn, which lets click() use it as a counter.
    for (int turn = 0; turn < 3000; ++turn, Sleep (10))
        if (window.handleEvents() && condition())
            return true;

    return false;
}

/** Where a point of the editor's layout is on the screen. */
POINT toScreen (const EditorWindow& window, int x, int y)
{
    const auto bounds = window.getBounds();
    // The layout is 1200 units wide, and one scale serves both axes. In a window 600 pixels wide
    // the scale is 0.5, so (137, 334) lies 68 and 167 pixels from the corner.
    const auto scale = bounds.width / 1200.0;
    return { bounds.x + LONG (x * scale), bounds.y + LONG (y * scale) };
}

/** That of "Slice Sync". */
POINT findLever (const EditorWindow& window)
{
    return toScreen (window, 137, 334);
}

/** The editor's own window at that point, once it is on the screen there. */
HWND findEmbeddedWindow (POINT point)
{
    auto* window = WindowFromPoint (point);
    // The topmost window there may be the host's own frame or belong to another program. The
    // editor's is a child window, made on this thread. Without a window the style reads as 0, and
    // the result is null.
    const auto isChild = (GetWindowLongPtrW (window, GWL_STYLE) & WS_CHILD) != 0;
    return isChild && GetWindowThreadProcessId (window, nullptr) == GetCurrentThreadId() ? window : nullptr;
}

/** What the editor shows along the lever's travel. */
std::vector<COLORREF> lookAtLever (const EditorWindow& window)
{
    auto centre = findLever (window);
    auto* embedded = findEmbeddedWindow (centre);

    if (embedded == nullptr)
        return {};

    // A device context counts from the corner of the window's client area, not from that of the
    // screen.
    ScreenToClient (embedded, &centre);
    auto* surface = GetDC (embedded);
    std::vector<COLORREF> pixels;

    // 25 pixels in a row, wide enough for a moved lever to change some of them.
    for (int offset = -12; offset <= 12; ++offset)
        pixels.push_back (GetPixel (surface, centre.x + offset, centre.y));

    ReleaseDC (embedded, surface);
    return pixels;
}

bool isPainted (const EditorWindow& window)
{
    const auto pixels = lookAtLever (window);
    // A surface of a single colour has not been drawn yet. Any two neighbours that differ count as
    // painted, and an empty list does not.
    return std::ranges::adjacent_find (pixels, std::not_equal_to()) != pixels.end();
}

void click (EditorWindow& window, POINT point, int times = 1)
{
    // The pointer rests first. On a busy machine a click right after the window has opened can get lost.
    SetCursorPos (point.x, point.y);
    // True on the 51st turn, after about half a second in which the editor goes on handling its
    // messages.
    runUntil (window, [turns = 0]() mutable { return ++turns > 50; });

    for (int i = 0; i < times; ++i)
    {
        // Without coordinates the button acts wherever the pointer is. Two clicks with no pause
        // between them make a double click.
        mouse_event (MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event (MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    }
}

// The keys go to whichever window has the keyboard focus, so a click must have given it to the
// editor first.
void press (std::initializer_list<BYTE> keys)
{
    for (const auto key : keys)
    {
        keybd_event (key, 0, 0, 0);
        keybd_event (key, 0, KEYEVENTF_KEYUP, 0);
    }
}

/** A DAW's main loop, which takes every key for a shortcut and dispatches none. Runs until the space bar comes. */
std::vector<WPARAM> takeShortcuts()
{
    std::vector<WPARAM> keys;

    for (int turn = 0; turn < 3000 && std::ranges::count (keys, VK_SPACE) == 0; ++turn, Sleep (10))
    {
        for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE);)
        {
            // Key presses are neither translated nor dispatched here, so the editor receives a key
            // only if it takes it before this loop does.
            if (message.message == WM_KEYDOWN)
                keys.push_back (message.wParam);
            else
                DispatchMessageW (&message);
        }
    }

    return keys;
}
} // namespace

TEST (Windows, SettingsLiveInTheApplicationDataFolder)
{
    const Library library (pluginFile);
    // A temporary instance is enough to create the folder. The size is written afterwards, and
    // read by the next instance: 0.5 of 1200 is 600.
    Instance { library };
    EXPECT_TRUE (fs::is_directory (sandbox::settingsFolder() / "User presets"));

    sandbox::writeFile (sandbox::settingsFolder() / ".uidefault", "0.5");
    Instance instance (library);
    EXPECT_EQ (EditorWindow (instance).getBounds().width, 600);
}

TEST (Windows, WithoutAnApplicationDataFolderSettingsLiveAtTheRootOfTheDrive)
{
    const Library library (pluginFile);
    const auto applicationData = sandbox::settingsFolder().parent_path().parent_path();
    const auto setAside = sandbox::scratchFolder() / "set aside";
    const auto workingFolder = fs::current_path();

    // Windows resolves a path without a drive letter on the drive of the working folder, so that
    // is put on C: first.
    fs::current_path ("C:\\windows");
    fs::rename (applicationData, setAside);
    // An EXPECT and not an ASSERT, so that the folders are put back even if this fails. Later
    // tests need them.
    EXPECT_NO_THROW (Instance { library });
    fs::rename (setAside, applicationData);
    fs::current_path (workingFolder);

    EXPECT_TRUE (fs::is_directory ("C:\\velmora\\torvex\\User presets"));
    fs::remove_all ("C:\\velmora");
}

TEST (Windows, AClickInTheEmbeddedEditorReachesTheHost)
{
    const Library library (pluginFile);
    Instance instance (library);
    EditorWindow window (instance);
    ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));

    click (window, findLever (window));

    const auto& events = instance.received.events;
    // Each turn flushes first, since that is what collects the editor's events, and then counts
    // them. The reference sees the list grow.
    ASSERT_TRUE (runUntil (window, [&] { return instance.flush(), events.size() >= 3; }));
    EXPECT_EQ (events[0].header.type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
    // The type must be known before the value is read, hence the ASSERT.
    ASSERT_EQ (events[1].header.type, CLAP_EVENT_PARAM_VALUE);
    EXPECT_EQ (events[1].value.param_id, instance.getParameter ("Slice Sync").id);
    EXPECT_EQ (events[1].value.value, 1.0);
    EXPECT_EQ (events[2].header.type, CLAP_EVENT_PARAM_GESTURE_END);
}

TEST (Windows, TheSeedCanBeTypedInAHostThatTakesKeysAsShortcuts)
{
    const Library library (pluginFile);
    Instance instance (library);
    instance.flush (EventList().addValue (instance.getParameter ("Deterministic").id, 1.0));
    EditorWindow window (instance);
    ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));

    click (window, toScreen (window, 1110, 345), 2);
    // The high word tells what is in the queue now. Keys typed before the double click has been
    // handled would not reach the field.
    ASSERT_TRUE (runUntil (window, [] { return HIWORD (GetQueueStatus (QS_MOUSEBUTTON)) == 0; }));

    // Return ends the typing, so the space bar after it belongs to the host again. It also ends
    // takeShortcuts(), where a digit or Return in the list would mean that the editor had missed
    // it.
    press ({ '4', '7', '1', '1', VK_RETURN, VK_SPACE });
    EXPECT_EQ (takeShortcuts(), std::vector<WPARAM> { VK_SPACE });

    const auto seed = instance.getParameter ("Random Seed").id;
    EXPECT_TRUE (runUntil (window, [&] { return instance.valueToText (seed, instance.getValue (seed)) == "4711"; }));
}

TEST (Windows, TheEditorClosesWhileItsSaveDialogAsksAQuestion)
{
    const Library library (pluginFile);
    Instance instance (library);
    const auto file = sandbox::settingsFolder() / "User presets" / "A.xml";
    // The file must exist already, so that saving under its name raises the question whether to
    // replace it.
    sandbox::writeFile (file, "old");

    // The class name that Windows gives to its standard dialogs.
    const auto findDialog = [] { return FindWindowA ("#32770", nullptr); };
    {
        EditorWindow window (instance);
        ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));

        click (window, toScreen (window, 1123, 105));
        press ({ VK_UP, VK_UP, VK_RIGHT, VK_UP, VK_RETURN }); // Presets, Save preset...
        ASSERT_TRUE (runUntil (window, [&] { return IsWindowVisible (findDialog()); }));

        auto* const dialog = findDialog();
        SendMessageW (FindWindowExA (dialog, nullptr, "Edit", nullptr), WM_SETTEXT, 0, LPARAM (L"A.xml"));
        // Posted and not sent: sending would wait until the dialog had dealt with it, and that
        // includes the question.
        PostMessageW (dialog, WM_COMMAND, IDOK, 0);
        // The question is a dialog too, and is told from the first by having it as its owner.
        ASSERT_TRUE (runUntil (window, [&] { return GetWindow (findDialog(), GW_OWNER) == dialog; }));
    }

    // The window has gone with both dialogs open. Neither may stay behind, and the unanswered
    // question must leave the file as it was.
    EXPECT_EQ (findDialog(), nullptr);
    EXPECT_EQ (sandbox::readFile (file), "old");
}

TEST (Windows, TheEditorRedrawsWhatTheHostChangesAlsoWhenAWorkerThreadCreatedThePlugIn)
{
    const Library library (pluginFile);
    Instance instance (library, Instance::Extensions::all, Instance::Creator::workerThread);
    EditorWindow window (instance);
    ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));

    const auto before = lookAtLever (window);
    instance.flush (EventList().addValue (instance.getParameter ("Slice Sync").id, 1.0));
    // When the editor is covered, lookAtLever() returns an empty list, which also differs from the
    // earlier one. Asking for isPainted() rules that out.
    EXPECT_TRUE (runUntil (window, [&] { return isPainted (window) && lookAtLever (window) != before; }));
}

TEST (Windows, TheLibraryUnloadsAndLoadsAgainAfterItsEditorWasOpen)
{
    // A window class, timer or hook that is left behind points into the unloaded code, and crashes the next round.
    for (int round = 0; round < 3; ++round)
    {
        {
            const Library library (pluginFile);
            ASSERT_TRUE (sharedLibrary::isLoaded (pluginFile));

            Instance instance (library);
            EditorWindow window (instance);
            ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));
        }

        ASSERT_FALSE (sharedLibrary::isLoaded (pluginFile));
        // Handles messages once more with the library gone, so that anything left behind would be
        // called now.
        NativeWindow ("The host goes on").handleEvents();
    }
}
