#pragma once

#include <clap/ext/audio-ports.h>
#include <clap/ext/note-ports.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace wrapper
{
/** Shows a processor's main buses and MIDI input as ports, and turns a CLAP block into a JUCE one. */
class AudioBridge final : private juce::AudioPlayHead
{
public:
    explicit AudioBridge (juce::AudioProcessor& processor);
    ~AudioBridge() override;

    // [main thread]
    uint32_t countAudioPorts (bool isInput) const;
    bool getAudioPort (uint32_t index, bool isInput, clap_audio_port_info* info) const;
    uint32_t countNotePorts (bool isInput) const;
    bool getNotePort (uint32_t index, bool isInput, clap_note_port_info* info) const;
    bool activate (double sampleRate, uint32_t minFrames, uint32_t maxFrames);

    /** [audio thread] */
    void process (const clap_process& block) noexcept;

private:
    juce::Optional<PositionInfo> getPosition() const override;

    void collectMidi (const clap_process& block) noexcept;
    void addNote (const clap_event_note& note) noexcept;
    void addMidi (const uint8_t* bytes, uint32_t size, uint32_t time) noexcept;

    template <typename Sample>
    void render (const clap_process& block, Sample** clap_audio_buffer::*channels) noexcept;

    juce::AudioProcessor& processor;
    juce::MidiBuffer midi;
    const clap_event_transport* transport = nullptr; // only during a block
};
} // namespace wrapper
