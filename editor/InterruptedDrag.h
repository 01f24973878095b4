#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Call this before an attached slider is destroyed. In the middle of a drag JUCE's attachment would leave its
    gesture open, and the host would go on treating the parameter as held.
*/
inline void endInterruptedDrag (const juce::Slider* slider, juce::AudioProcessorParameter* parameter)
{
    if (slider != nullptr && parameter != nullptr && slider->getThumbBeingDragged() >= 0)
        parameter->endChangeGesture();
}
