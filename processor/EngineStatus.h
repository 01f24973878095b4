#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** What the engine shows of itself. The audio thread writes it, at the latest at the end of each block;
    the editor reads it without a lock, so one picture may mix two blocks.
*/
struct EngineStatus
{
    /** The capture ring: two channels of 60 seconds, of which one bar is in use. Empty until prepared. */
    juce::AudioBuffer<double> captureBuffer;

    std::atomic<double> samplesPerBar { 100.0 };
    std::atomic<int> currentSlice { 0 };
    std::atomic<int> glitchStartSlice { 0 }; // where the current run's region begins, as drawn
    std::atomic<int> writePosition { 0 };
    std::atomic<int> readPosition { 0 };
    std::atomic<bool> isRunning { false };
    std::atomic<bool> isStopped { true };
    std::atomic<bool> midiEngaged { false }; // raised by the engage key, cleared by the engage button
    std::atomic<bool> playForward { true };
    std::atomic<bool> repeatActive { false };
    std::atomic<int> repeatLength { 0 }; // in samples; the whole run when it does not repeat
    std::atomic<int> glitchSlices { 0 };
};
