#include "wrapper/EditorFrame.h"

namespace wrapper
{
namespace
{
constexpr int repaintsPerSecond = 60;
}

EditorFrame::EditorFrame (std::unique_ptr<juce::AudioProcessorEditor> editorToOwn, const Host& hostToAsk, float scale)
    : editor (std::move (editorToOwn)), host (hostToAsk), hostScale (scale)
{
    setOpaque (true);
    addAndMakeVisible (*editor);
    applyScale();
}

EditorFrame::~EditorFrame()
{
    juce::PopupMenu::dismissAllActiveMenus();
    editor->processor.editorBeingDeleted (editor.get());
    removeAllChildren();
}

void EditorFrame::setHostScale (float scale)
{
    hostScale = scale;
    applyScale();
}

bool EditorFrame::embedIn (void* nativeParent)
{
    removeFromDesktop(); // or JUCE would keep the window that it has in an earlier parent
    addToDesktop (0, nativeParent);
    applyScale();
    setVisible (true);

    if (platform::needsRepaintTimer)
        startTimerHz (repaintsPerSecond);

    return getPeer() != nullptr;
}

juce::Point<uint32_t> EditorFrame::getSizeForHost() const
{
    const auto scaled = [this] (int length) { return uint32_t (juce::roundToInt (float (length) * hostScale)); };
    return { scaled (editor->getWidth()), scaled (editor->getHeight()) };
}

void EditorFrame::timerCallback()
{
    // Menus, tooltips and value bubbles are windows of their own.
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        juce::ComponentPeer::getPeer (i)->performAnyPendingRepaintsNow();
}

void EditorFrame::applyScale()
{
    // JUCE may scale a window for a dense screen by itself. The host's scale has that in it already.
    const auto* peer = getPeer();
    editor->setScaleFactor (hostScale / (peer != nullptr ? float (peer->getPlatformScaleFactor()) : 1.0f));
    childBoundsChanged (editor.get());
}

void EditorFrame::childBoundsChanged (juce::Component*)
{
    const auto area = editor->getLocalBounds().toFloat().transformedBy (editor->getTransform());
    setSize (juce::roundToInt (area.getWidth()), juce::roundToInt (area.getHeight()));

    // Until the window is embedded the host asks for the size by itself.
    const auto size = getSizeForHost();

    if (std::exchange (sizeKnownToHost, size) != size && isOnDesktop())
        host.requestResize (size.x, size.y);
}
} // namespace wrapper
