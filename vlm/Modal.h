#pragma once

#include "vlm/ButtonWithLabel.h"
#include "vlm/ModalBody.h"

#include <optional>

namespace vlm
{
/** A dialog inside the plug-in's window: a panel over a blurred, darkened picture of the window.

    The owner adds it as its topmost child, hidden, and keeps it over its whole area. The timer runs
    during the fade. Message thread only.
*/
class Modal : public juce::Component, public juce::Timer, public ModalFlags
{
public:
    enum results
    {
        ok = 1,
        cancel,
        clickedOutside,
        superseded
    };

    Modal();

    /** Opens the dialog, or changes the open one. A callback that is installed is told that it was superseded,
        so install the new dialog's callback afterwards.
    */
    void show (ModalOptions options);

    /** Hides the dialog without a result, and forgets its content and its callback. */
    void close();

    /** Gives the panel a picture column. */
    void setImage (const juce::Image& image);

    void setOKEnabled (bool shouldBeEnabled);

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    /** Gets the result just before the dialog closes. It may replace itself, or delete the content or the modal. */
    std::function<void (results, Modal*)> callback;

private:
    /** Calls the callback. False when that deleted the modal. */
    [[nodiscard]] bool report (results result);
    [[nodiscard]] bool reportSuperseded();
    void finish (results result);

    void setBackground (const juce::Image& snapshot);
    int getNeededHeight (const juce::String& message) const;
    void placeButtons();
    void renderShadow();

    ModalBody body;
    OKButton okButton;
    CancelButton cancelButton;
    int width = 300;
    int height = 100;

    juce::Image shadow;
    std::optional<juce::Image> background; ///< The snapshot at half size; a null image when the snapshot was empty.
    juce::Image blurred;
    float alpha = 1.0f;
    size_t blurStep = 0;
    bool isReportingSuperseded = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Modal)
};
} // namespace vlm
