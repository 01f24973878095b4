#pragma once

#include "wrapper/ChangeQueue.h"
#include "wrapper/Host.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace wrapper
{
/** Shows a processor's parameters to the host, each as its normalised value, and carries changes both ways. */
class ParameterBridge final : private juce::AudioProcessorParameter::Listener, private juce::Timer
{
public:
    ParameterBridge (juce::AudioProcessor& processor, const Host& host);
    ~ParameterBridge() override;

    // [main thread]
    uint32_t count() const { return uint32_t (entries.size()); }
    bool getInfo (uint32_t index, clap_param_info* info) const;
    bool getValue (clap_id id, double* value) const;
    bool valueToText (clap_id id, double value, char* text, uint32_t size) const;
    bool textToValue (clap_id id, const char* text, double* value) const;

    /** Sends our changes to the host, then applies the host's. [audio thread; main thread while inactive] */
    void flush (const clap_input_events* in, const clap_output_events* out) noexcept;

    /** While blocks are coming they carry the changes made in them; after that the host is asked for a flush.
        [audio thread]
    */
    void setProcessing (bool nowProcessing) noexcept;

    /** A host that renders offline may run its blocks on the main thread. [audio thread] */
    void setInsideBlock (bool isInside) noexcept;

    /** The changes that a restored state has made are no edits of the user's. [main thread] */
    void forgetEdits() { hasUnsentEdit = false; }

    /** [main thread] */
    void requestFlushIfIdle() const;

    /** For when the editor has gone in the middle of a drag: the host would go on recording. [main thread] */
    void endOpenGestures();

private:
    struct Entry
    {
        juce::AudioProcessorParameter* parameter = nullptr;
        clap_id id = 0;
        std::atomic<juce::Thread::ThreadID> setByHostOn { nullptr };
        std::atomic<int> openGestures { 0 }; // the main thread's; no other outlasts a block
        std::atomic<bool> changeWasLost { false };
        int gesturesOpenInHost = 0; // [flushing thread]
    };

    struct Change
    {
        int index;
        uint16_t type;
        float value;
    };

    void parameterValueChanged (int index, float value) override;
    void parameterGestureChanged (int index, bool isStarting) override;
    void timerCallback() override;
    bool isOnMainThreadOutsideBlock() const noexcept;
    void enqueue (const Change& change) noexcept;

    bool send (const Change& change, const clap_output_events& out) noexcept;
    void sendChanges (const clap_output_events& out) noexcept;
    void makeUpForLostChanges (const clap_output_events& out) noexcept;
    void apply (const clap_event_param_value& event) noexcept;
    juce::AudioProcessorParameter* find (clap_id id) const noexcept;

    const Host& host;
    const juce::Thread::ThreadID mainThread = juce::Thread::getCurrentThreadId();
    std::vector<Entry> entries; // in the processor's order
    ChangeQueue<Change, 4096> changes;
    std::atomic<bool> processing { false };
    std::atomic<bool> hasUnsentChanges { false };
    std::atomic<bool> hasUnsentEdit { false }; // a value among them that was set on the main thread
    bool mainThreadIsInsideBlock = false;      // [main thread]
};
} // namespace wrapper
