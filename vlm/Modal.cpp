/*
 * Shows a dialog box over a blurred and darkened picture of the window. show() reports to the
 * dialog it replaces, takes over the options, settles the size and starts a timer that fades the
 * background in. The buttons and a click outside end in finish(), which runs the callback and then
 * closes. A callback may delete the modal, so each path that calls one checks for that before it
 * touches a member.
 */
#include "vlm/Modal.h"

#include "vlm/Colours.h"
#include "vlm/Fonts.h"
#include "vlm/ImageEffects.h"

namespace vlm
{
Modal::Modal()
{
    addAndMakeVisible (body);
    addChildComponent (okButton);
    addChildComponent (cancelButton);

    okButton.onClick = [this] { finish (ok); };
    cancelButton.onClick = [this] { finish (cancel); };
}

void Modal::show (ModalOptions options)
{
    constexpr int fadeTickMilliseconds = 40;

    if (options.snapshot != nullptr)
        setBackground (*options.snapshot);

    // False means that the callback deleted this modal, so nothing more may be done here.
    if (! reportSuperseded())
        return;

    body.setOptions (options);
    okButton.setEnabled (! body.hasAnyFlag (disableOK));
    okButton.setVisible (body.hasAnyFlag (showOK));
    cancelButton.setVisible (body.hasAnyFlag (showCancel));

    // A zero keeps the size of the previous dialog.
    width = options.width != 0 ? options.width : width;
    height = options.height != 0 ? options.height : height;
    // Grows the box to fit its message, but not beyond the modal: asked for 200 with 300 needed
    // and 250 available, it gets 250. The body's flags and the width must be set by now, since
    // getNeededHeight() reads both.
    height = std::max (height, std::min (getNeededHeight (options.message), getHeight()));

    if (! isVisible() && ! options.noFade)
    {
        alpha = 0.0f;
        blurStep = 0;
        startTimer (fadeTickMilliseconds);
    }

    setVisible (true);
    // Called directly because a new box size does not change the modal's own bounds, and after
    // setVisible() because the shadow is rendered only while visible.
    resized();
    repaint();
}

void Modal::close()
{
    body.setContent (nullptr);
    // With no callback left, the next show() has nobody to tell that a dialog was superseded.
    callback = nullptr;
    setVisible (false);
}

void Modal::setImage (const juce::Image& image)
{
    body.setImage (image);
}

void Modal::setOKEnabled (bool shouldBeEnabled)
{
    okButton.setEnabled (shouldBeEnabled);
}

void Modal::mouseUp (const juce::MouseEvent& event)
{
    if (body.hasAnyFlag (closeOnOutsideClick) && event.mods.isLeftButtonDown())
        finish (clickedOutside);
}

void Modal::paint (juce::Graphics& g)
{
    constexpr juce::uint8 darkening = 0x4c;
    constexpr int shadowDrop = 5;
    // Ten float steps of 0.1 can add up to slightly more than 1.
    const auto opacity = std::min (alpha, 1.0f);

    g.setOpacity (opacity);
    g.drawImage (blurred, getLocalBounds().toFloat());
    g.fillAll (juce::Colour (Colours::black).withAlpha (darkening).withMultipliedAlpha (opacity));

    const auto shadowArea = shadow.getBounds().withCentre (getLocalBounds().getCentre());
    g.setOpacity (0.6f);
    g.drawImageAt (shadow, shadowArea.getX(), shadowArea.getY() + shadowDrop);
}

void Modal::resized()
{
    body.setBounds (getWidth() / 2 - width / 2, getHeight() / 2 - height / 2, width, height);
    body.resized(); // Its flags or its content may have changed although its size has not.
    placeButtons();

    if (isVisible())
        renderShadow();
}

void Modal::timerCallback()
{
    constexpr std::array blurRadii { 1, 2, 4, 7, 11, 19, 25, 32, 40 };
    constexpr float fadeStep = 0.1f;

    // Without a background so far, this tick only takes one, and the fade begins on the next.
    if (! background.has_value())
    {
        auto& window = *getTopLevelComponent();
        setBackground (window.createComponentSnapshot (window.getLocalBounds()));
        return;
    }

    repaint();

    if (alpha >= 1.0f)
    {
        stopTimer();
        return;
    }

    alpha += fadeStep;

    if (blurStep < blurRadii.size())
    {
        // Each step blurs the sharp background afresh, so the radii do not accumulate. The
        // assignment shares pixels, and applyStackBlur() separates them before writing, which
        // keeps the background sharp. The nine radii are used up before alpha, in steps of 0.1,
        // reaches 1.
        blurred = *background;
        applyStackBlur (blurred, blurRadii[blurStep++]);
    }
}

bool Modal::report (results result)
{
    const BailOutChecker checker (this);

    // The copy keeps the function alive while it runs, even if it calls close(), which clears the
    // member.
    if (const auto callbackCopy = callback)
        callbackCopy (result, this);

    return ! checker.shouldBailOut();
}

bool Modal::reportSuperseded()
{
    // A callback that answers by showing a dialog itself would otherwise be told again, without end.
    if (std::exchange (isReportingSuperseded, true))
        return true;

    // After a deletion not even the flag may be reset.
    if (! report (superseded))
        return false;

    isReportingSuperseded = false;
    return true;
}

void Modal::finish (results result)
{
    if (report (result))
        close();
}

void Modal::setBackground (const juce::Image& snapshot)
{
    // Half the size means a quarter of the pixels to blur, and paint() stretches the result over
    // the window again.
    const auto halfSize = juce::Rectangle (snapshot.getWidth() / 2, snapshot.getHeight() / 2);
    // A null image still counts as a background, so a window too small to halve does not make the
    // timer take a snapshot on every tick.
    background = halfSize.isEmpty() ? juce::Image() : snapshot.rescaled (halfSize.getWidth(), halfSize.getHeight());
}

int Modal::getNeededHeight (const juce::String& message) const
{
    const auto messageHeight = (int) std::ceil (layOutParagraphs (message, width - 30).getHeight());
    // A message 60 pixels high with a title and a button needs 60 + 50 + 25 = 135. Both buttons
    // share one row, so they add 25 only once.
    return messageHeight + (body.hasAnyFlag (showTitle) ? 50 : 20) + (body.hasAnyFlag (showOK | showCancel) ? 25 : 0);
}

void Modal::placeButtons()
{
    constexpr int gap = 10;
    const auto top = body.getBottom() - gap - std::max (okButton.getHeight(), cancelButton.getHeight());
    auto right = body.getRight() - gap;

    // Placed from the right, OK first. A hidden button takes no room, so Cancel alone moves into
    // the corner.
    for (auto* button : std::initializer_list<juce::Component*> { &okButton, &cancelButton })
    {
        if (button->isVisible())
        {
            button->setTopRightPosition (right, top);
            right = button->getX() - gap;
        }
    }
}

void Modal::renderShadow()
{
    // The margin must exceed the blur radius, or the soft edge would be cut off at the image's
    // border.
    constexpr int margin = 30;
    constexpr int blurRadius = 9;
    shadow = juce::Image (juce::Image::ARGB, body.getWidth() + 2 * margin, body.getHeight() + 2 * margin, true);

    {
        // The scope ends the drawing before the blur reads the pixels.
        juce::Graphics g (shadow);
        g.setColour (Colours::black);
        g.fillRoundedRectangle (shadow.getBounds().reduced (margin).toFloat(), 3.0f);
    }

    applyStackBlur (shadow, blurRadius);
}
} // namespace vlm
