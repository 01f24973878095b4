/*
 * Embeds a plug-in's editor in a native window through CLAP's gui extension, in the order create,
 * scale, size, parent, show. From then on the plug-in's resize requests reach the window through a
 * callback on the instance, and handleEvents() gives both of them their turn.
 */
#include "host/EditorWindow.h"

#include "host/Error.h"

namespace host
{
EditorWindow::EditorWindow (Instance& instanceToShow, double scale)
    : instance (instanceToShow),
      window (instance.getPlugin().desc->name),
      gui (instance.getExtension<clap_plugin_gui> (CLAP_EXT_GUI))
{
    const auto* plugin = &instance.getPlugin();
    const auto handle = window.getHandle();

    if (! gui.is_api_supported (plugin, handle.api, false) || ! gui.create (plugin, handle.api, false))
        throw Error ("the plug-in has no editor that can be embedded");

    gui.set_scale (plugin, scale);

    if (uint32_t width = 0, height = 0; gui.get_size (plugin, &width, &height))
        window.showWithSize (width, height);

    if (! gui.set_parent (plugin, &handle))
    {
        // The destructor does not run when the constructor throws, so the editor created above has
        // to be destroyed here.
        gui.destroy (plugin);
        throw Error ("the plug-in's editor could not be embedded");
    }

    instance.onResizeRequest = [this] (uint32_t width, uint32_t height) { window.showWithSize (width, height); };
    gui.show (plugin);
}

EditorWindow::~EditorWindow()
{
    // The callback holds this object's address, so it goes first, before hiding the editor can
    // lead to another request.
    instance.onResizeRequest = nullptr;
    gui.hide (&instance.getPlugin());
    gui.destroy (&instance.getPlugin());
}

bool EditorWindow::handleEvents()
{
    instance.idle();
    return window.handleEvents();
}
} // namespace host
