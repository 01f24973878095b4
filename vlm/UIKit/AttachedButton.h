#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vlm::UIKit
{
/** A button that its owner builds, held with its attachment so that the attachment is destroyed first. */
struct AttachedButton
{
    std::unique_ptr<juce::Button> button;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachment;
};
} // namespace vlm::UIKit
