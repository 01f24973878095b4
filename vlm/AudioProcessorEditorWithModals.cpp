/*
 * Keeps a shared list of the open editors, so that the default look-and-feel never points into one
 * that has been destroyed. Each editor enters the list in its constructor and leaves it in its
 * destructor, which hands the default on if it was its own. The about panel is shown through the
 * modal, over a picture of the whole window.
 */
#include "vlm/AudioProcessorEditorWithModals.h"

namespace vlm::Legacy
{
AudioProcessorEditorWithModals::AudioProcessorEditorWithModals (juce::AudioProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit)
{
    openEditors->push_back (this);
}

AudioProcessorEditorWithModals::~AudioProcessorEditorWithModals()
{
    // Leaving the list first ensures that back() below is another editor, the latest of those
    // still open. With none left, nullptr brings back JUCE's own default.
    std::erase (*openEditors, this);

    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (openEditors->empty() ? nullptr : &openEditors->back()->lookAndFeel);
}

void AudioProcessorEditorWithModals::makeLookAndFeelDefault()
{
    // Text that was measured before now has left the system's typeface in JUCE's cache.
    juce::Typeface::clearTypefaceCache();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
}

void AudioProcessorEditorWithModals::showAbout()
{
    constexpr int margin = 20;
    auto& window = *getTopLevelComponent();
    // Taken before show(), so that opening the modal does not put the dialog into its own
    // background.
    const auto snapshot = window.createComponentSnapshot (window.getLocalBounds());

    modal.show ({ .snapshot = &snapshot,
                  .flags = Modal::closeOnOutsideClick | Modal::contentFillsBody,
                  .width = std::min (getWidth() - margin, 400),
                  .height = std::min (getHeight() - margin, 250),
                  .content = &about });
    about.resetScroll();
}
} // namespace vlm::Legacy
