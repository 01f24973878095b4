#include "editor/FileBrowser.h"

#include <windows.h>

namespace
{
bool isDialog (HWND window)
{
    return window != nullptr && GetClassLongPtrW (window, GCW_ATOM) == ULONG_PTR (WC_DIALOG);
}

/** JUCE does not tell which window its dialog is, but it runs it without an owner, on a thread of its own. */
bool isFileDialog (HWND window)
{
    DWORD process = 0;

    return isDialog (window) && GetWindow (window, GW_OWNER) == nullptr
        && GetWindowThreadProcessId (window, &process) != GetCurrentThreadId() && process == GetCurrentProcessId();
}

BOOL CALLBACK dismissIfPrompt (HWND window, LPARAM)
{
    if (isDialog (window) && isFileDialog (GetWindow (window, GW_OWNER)))
    {
        // A box with only "Yes" and "No" cannot be closed.
        PostMessageW (window, GetDlgItem (window, IDNO) != nullptr ? WM_COMMAND : WM_CLOSE, IDNO, 0);
    }

    return TRUE;
}
} // namespace

void dismissPromptsOver (const juce::Component&)
{
    EnumWindows (dismissIfPrompt, 0);
}
