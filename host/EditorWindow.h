#pragma once

#include "host/Instance.h"
#include "host/NativeWindow.h"

namespace host
{
/** A plug-in's editor, open in a window that follows its size. [main thread] */
class EditorWindow
{
public:
    /** Throws an Error when there is no display, or no editor that can be embedded. */
    explicit EditorWindow (Instance& instance, double scale = 1.0);
    ~EditorWindow();

    /** One turn of the host's main loop. False once the user has closed the window. */
    bool handleEvents();

    NativeWindow::Bounds getBounds() const { return window.getBounds(); }

private:
    Instance& instance;
    NativeWindow window;
    const clap_plugin_gui& gui;
};
} // namespace host
