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
    for (int turn = 0; turn < 3000; ++turn, Sleep (10))
        if (window.handleEvents() && condition())
            return true;

    return false;
}

/** Where the lever of "Slice Sync" is on the screen. */
POINT findLever (const EditorWindow& window)
{
    const auto bounds = window.getBounds();
    const auto scale = bounds.width / 1200.0;
    return { bounds.x + LONG (137 * scale), bounds.y + LONG (334 * scale) };
}

/** The editor's own window at that point, once it is on the screen there. */
HWND findEmbeddedWindow (POINT point)
{
    auto* window = WindowFromPoint (point);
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

    ScreenToClient (embedded, &centre);
    auto* surface = GetDC (embedded);
    std::vector<COLORREF> pixels;

    for (int offset = -12; offset <= 12; ++offset)
        pixels.push_back (GetPixel (surface, centre.x + offset, centre.y));

    ReleaseDC (embedded, surface);
    return pixels;
}

bool isPainted (const EditorWindow& window)
{
    const auto pixels = lookAtLever (window);
    return std::ranges::adjacent_find (pixels, std::not_equal_to()) != pixels.end();
}

void click (POINT point)
{
    SetCursorPos (point.x, point.y);
    mouse_event (MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event (MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}
} // namespace

TEST (Windows, SettingsLiveInTheApplicationDataFolder)
{
    const Library library (pluginFile);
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

    fs::current_path ("C:\\windows");
    fs::rename (applicationData, setAside);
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

    click (findLever (window));

    const auto& events = instance.received.events;
    ASSERT_TRUE (runUntil (window, [&] { return instance.flush(), events.size() >= 3; }));
    EXPECT_EQ (events[0].header.type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
    ASSERT_EQ (events[1].header.type, CLAP_EVENT_PARAM_VALUE);
    EXPECT_EQ (events[1].value.param_id, instance.getParameter ("Slice Sync").id);
    EXPECT_EQ (events[1].value.value, 1.0);
    EXPECT_EQ (events[2].header.type, CLAP_EVENT_PARAM_GESTURE_END);
}

TEST (Windows, TheEditorRedrawsWhatTheHostChanges)
{
    const Library library (pluginFile);
    Instance instance (library);
    EditorWindow window (instance);
    ASSERT_TRUE (runUntil (window, [&] { return isPainted (window); }));

    const auto before = lookAtLever (window);
    instance.flush (EventList().addValue (instance.getParameter ("Slice Sync").id, 1.0));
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
        NativeWindow ("The host goes on").handleEvents();
    }
}
