/*
 * Describes the processor's buses to the host and runs its audio blocks. For each block the events
 * become a juce::MidiBuffer, the input is copied into the host's output buffers, and the processor
 * then works on those in place. The bridge is also the processor's play head: the block's
 * transport is kept in a member just long enough for getPosition() to answer from it. activate()
 * has to succeed before the first block, since it sets the sample rate and prepares the processor.
 */
#include "wrapper/AudioBridge.h"

#include "wrapper/Events.h"

namespace wrapper
{
namespace
{
constexpr double lowestSampleRate = 100.0;
constexpr double highestSampleRate = 4.0e6;

/** The MIDI buffer never grows on the audio thread: this is room for some 7000 notes in one block. */
constexpr size_t midiBufferBytes = 64 * 1024;
// JUCE stores a time and a length in front of each message, so a three-byte note takes 9 bytes,
// and 65536 / 9 gives about 7281 notes.
constexpr size_t bytesAddedPerMidiEvent = sizeof (int32_t) + sizeof (uint16_t);

// Prefers the host's timeline in seconds and otherwise works it out from beats, as if the current
// tempo had held since the start: beat 8 at 120 BPM gives 8 * 60 / 120 = 4 seconds. Both positions
// are fixed-point numbers, hence the division by CLAP's factors.
std::optional<double> secondsOf (const clap_event_transport& transport)
{
    if (transport.flags & CLAP_TRANSPORT_HAS_SECONDS_TIMELINE)
        return double (transport.song_pos_seconds) / CLAP_SECTIME_FACTOR;

    if ((transport.flags & CLAP_TRANSPORT_HAS_BEATS_TIMELINE) && (transport.flags & CLAP_TRANSPORT_HAS_TEMPO)
        && transport.tempo > 0.0)
        return double (transport.song_pos_beats) / CLAP_BEATTIME_FACTOR * 60.0 / transport.tempo;

    return std::nullopt;
}
} // namespace

AudioBridge::AudioBridge (juce::AudioProcessor& processorToDrive) : processor (processorToDrive)
{
    midi.ensureSize (midiBufferBytes);
    processor.setPlayHead (this);
}

AudioBridge::~AudioBridge()
{
    // The processor is only referenced here and may live on, so it must not keep a pointer to this
    // play head.
    processor.setPlayHead (nullptr);
}

uint32_t AudioBridge::countAudioPorts (bool isInput) const
{
    // Only the first bus in each direction is shown, as one port.
    return processor.getBusCount (isInput) > 0 ? 1 : 0;
}

bool AudioBridge::getAudioPort (uint32_t index, bool isInput, clap_audio_port_info* info) const
{
    // This check also guarantees that bus 0 exists for the getBus() call below.
    if (index >= countAudioPorts (isInput))
        return false;

    // Input and output can share this id, because CLAP keeps port ids apart by direction.
    constexpr clap_id mainPortId = 0;
    constexpr uint32_t doublePrecision =
        CLAP_AUDIO_PORT_SUPPORTS_64BITS | CLAP_AUDIO_PORT_PREFERS_64BITS | CLAP_AUDIO_PORT_REQUIRES_COMMON_SAMPLE_SIZE;
    const auto& bus = *processor.getBus (isInput, 0);

    *info = {};
    info->id = mainPortId;
    info->flags = CLAP_AUDIO_PORT_IS_MAIN | (processor.supportsDoublePrecisionProcessing() ? doublePrecision : 0);
    info->channel_count = uint32_t (bus.getNumberOfChannels());
    info->port_type = info->channel_count == 2 ? CLAP_PORT_STEREO : info->channel_count == 1 ? CLAP_PORT_MONO : nullptr;
    // Pairing the ports lets the host pass one buffer for both, a case in which render() skips the
    // copy.
    info->in_place_pair = countAudioPorts (! isInput) > 0 ? mainPortId : CLAP_INVALID_ID;
    bus.getName().copyToUTF8 (info->name, CLAP_NAME_SIZE);
    return true;
}

uint32_t AudioBridge::countNotePorts (bool isInput) const
{
    return isInput && processor.acceptsMidi() ? 1 : 0;
}

bool AudioBridge::getNotePort (uint32_t index, bool isInput, clap_note_port_info* info) const
{
    if (index >= countNotePorts (isInput))
        return false;

    *info = { 0, CLAP_NOTE_DIALECT_MIDI, CLAP_NOTE_DIALECT_MIDI, "MIDI Input" };
    return true;
}

bool AudioBridge::activate (double sampleRate, uint32_t, uint32_t maxFrames)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (! (sampleRate >= lowestSampleRate && sampleRate <= highestSampleRate))
        return false;

    const auto blockSize = int (std::min<uint32_t> (maxFrames, std::numeric_limits<int>::max()));

    try
    {
        // prepareToPlay() does not store these values itself, and getPosition() later relies on
        // getSampleRate().
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void AudioBridge::process (const clap_process& block) noexcept
{
    // The processor renders into the host's output, so without one there is nothing to do.
    if (block.audio_outputs_count == 0 || block.audio_outputs == nullptr)
        return;

    collectMidi (block);
    // The pointer is the host's and is good for this call only, so it is cleared again below. It
    // may be null, and then getPosition() reports no position.
    transport = block.transport;

    // The output buffer decides the precision, and the input is then read through the same member.
    if (block.audio_outputs[0].data64 != nullptr && processor.supportsDoublePrecisionProcessing())
        render (block, &clap_audio_buffer::data64);
    else
        render (block, &clap_audio_buffer::data32);

    transport = nullptr;
}

template <typename Sample>
void AudioBridge::render (const clap_process& block, Sample** clap_audio_buffer::*channels) noexcept
{
    auto& output = block.audio_outputs[0];
    const auto* input = block.audio_inputs_count > 0 ? block.audio_inputs : nullptr;
    const auto numInputs = input != nullptr && input->*channels != nullptr ? input->channel_count : 0;
    auto* const* outputs = output.*channels;

    // One missing output channel gives up the whole block before anything is written.
    if (outputs == nullptr || std::count (outputs, outputs + output.channel_count, nullptr) > 0)
        return;

    // With a mono input and a stereo output, channel 0 gets the input and channel 1 silence. Input
    // channels beyond the output's count are not passed on.
    for (uint32_t channel = 0; channel < output.channel_count; ++channel)
    {
        const auto* source = channel < numInputs ? (input->*channels)[channel] : nullptr;

        if (source == nullptr)
            std::fill_n (outputs[channel], block.frames_count, Sample());
        else if (source != outputs[channel])
            std::copy_n (source, block.frames_count, outputs[channel]);
    }

    // Tells the host that no channel is known to be constant, so that it reads every sample.
    output.constant_mask = 0;
    // This buffer only refers to the host's channels, so what the processor writes lands there
    // directly.
    juce::AudioBuffer<Sample> audio (outputs, int (output.channel_count), int (block.frames_count));
    processor.processBlock (audio, midi);
}

juce::Optional<juce::AudioPlayHead::PositionInfo> AudioBridge::getPosition() const
{
    if (transport == nullptr)
        return juce::nullopt;

    PositionInfo position;
    position.setIsPlaying ((transport->flags & CLAP_TRANSPORT_IS_PLAYING) != 0);

    if (transport->flags & CLAP_TRANSPORT_HAS_TEMPO)
        position.setBpm (transport->tempo);

    if (const auto seconds = secondsOf (*transport))
    {
        // std::llround() has no defined result beyond its range, so the product is clamped first.
        // An ordinary position such as 2.5 seconds at 48000 Hz gives 120000 samples.
        constexpr double furthest = 4.0e18; // still fits 64 bits
        position.setTimeInSeconds (*seconds);
        position.setTimeInSamples (
            std::llround (std::clamp (*seconds * processor.getSampleRate(), -furthest, furthest)));
    }

    return position;
}

void AudioBridge::collectMidi (const clap_process& block) noexcept
{
    // Clearing keeps the storage that the constructor reserved.
    midi.clear();

    forEachEvent (block.in_events,
                  [&] (const clap_event_header& header)
                  {
                      // An event at or past the end of the block has no sample to belong to and is
                      // dropped.
                      if (header.time >= block.frames_count)
                          return;

                      if (const auto* on = eventAs<clap_event_note> (header, CLAP_EVENT_NOTE_ON))
                          addNote (*on);
                      else if (const auto* off = eventAs<clap_event_note> (header, CLAP_EVENT_NOTE_OFF))
                          addNote (*off);
                      else if (const auto* raw = eventAs<clap_event_midi> (header, CLAP_EVENT_MIDI))
                          addMidi (raw->data, sizeof raw->data, header.time);
                      else if (const auto* sysex = eventAs<clap_event_midi_sysex> (header, CLAP_EVENT_MIDI_SYSEX))
                          addMidi (sysex->buffer, sysex->size, header.time);
                  });
}

void AudioBridge::addNote (const clap_event_note& note) noexcept
{
    // CLAP uses -1 for "all keys", which a single MIDI note cannot express.
    if (note.key < 0 || note.key > 127)
        return;

    // In CLAP a note-on of velocity 0 is still a note-on; in MIDI it would be a note-off.
    const auto isOn = note.header.type == CLAP_EVENT_NOTE_ON;
    // Velocity 0.5 becomes 63.5 and rounds to 64. NaN fails the comparison and becomes 0.
    const auto velocity = note.velocity > 0.0 ? juce::roundToInt (std::min (note.velocity, 1.0) * 127.0) : 0;
    // The status byte holds the kind in its upper half and the channel in its lower: a note-on for
    // channel 2 is 0x92. A wildcard channel of -1 becomes 0.
    const uint8_t bytes[] { uint8_t ((isOn ? 0x90 : 0x80) | std::clamp<int> (note.channel, 0, 15)), uint8_t (note.key),
                            uint8_t (isOn ? std::max (velocity, 1) : velocity) };
    addMidi (bytes, sizeof bytes, note.header.time);
}

void AudioBridge::addMidi (const uint8_t* bytes, uint32_t size, uint32_t time) noexcept
{
    // Half of the room is kept for short messages, so that a system-exclusive dump cannot crowd out a note-off.
    const auto room = size > 3 ? midiBufferBytes / 2 : midiBufferBytes;

    // A message that does not fit is dropped, since growing the buffer would allocate on the audio
    // thread. The limit for long messages, 32768 bytes, also keeps their length within the 16 bits
    // that JUCE stores it in.
    if (bytes != nullptr && size > 0 && size_t (midi.data.size()) + bytesAddedPerMidiEvent + size <= room)
        midi.addEvent (bytes, int (size), int (time));
}
} // namespace wrapper
