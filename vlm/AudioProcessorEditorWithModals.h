#pragma once

#include "vlm/About.h"
#include "vlm/Modal.h"
#include "vlm/VLMLaF.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm::Legacy
{
/** The base of a plug-in's editor: it owns the look-and-feel, the about panel and the modal.

    The derived editor calls makeLookAndFeelDefault(), sets the about text, adds the modal as its topmost child,
    hidden, and keeps it over the whole window. Message thread only.
*/
class AudioProcessorEditorWithModals : public juce::AudioProcessorEditor
{
public:
    explicit AudioProcessorEditorWithModals (juce::AudioProcessor& processorToEdit);

    /** If this editor's look-and-feel is the default one, an editor that is still open takes over. */
    ~AudioProcessorEditorWithModals() override;

    /** Shows the about panel in the modal, until the user clicks beside it. */
    void showAbout();

protected:
    /** Makes this editor's look-and-feel, and with it the kit's typeface, the default for every window. */
    void makeLookAndFeelDefault();

    VLMLaF lookAndFeel;
    About about;
    Modal modal;

private:
    struct OpenEditors : std::vector<AudioProcessorEditorWithModals*>
    {
    };

    juce::SharedResourcePointer<OpenEditors> openEditors;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorEditorWithModals)
};
} // namespace vlm::Legacy
