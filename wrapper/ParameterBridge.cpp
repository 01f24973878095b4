/*
 * Carries parameter changes between JUCE and the host. Changes made in the plug-in come in through
 * the listener callbacks, wait in a queue and leave in flush(), which then applies the host's own
 * events. hasUnsentChanges is the shared signal that there is something to send. A change that
 * finds the queue full leaves a mark on its entry instead, and the parameter's current value is
 * sent once the queue has been emptied. The object must be built on the main thread, whose id it
 * records.
 */
#include "wrapper/ParameterBridge.h"

#include "compat/UntrustedNumber.h"
#include "wrapper/Events.h"

namespace wrapper
{
namespace
{
/** Longer than a host that is still sending blocks takes to come with the next. */
constexpr int waitForHostMs = 250;

/** Hosts store automation under this number, so it must never change. */
clap_id clapIdOf (const juce::AudioProcessorParameter& parameter)
{
    // A hash of the parameter's own ID survives reordering. The index used for other parameters
    // does not: one inserted in front shifts those behind it.
    const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*> (&parameter);
    return clap_id (hosted != nullptr ? hosted->getParameterID().hashCode() : parameter.getParameterIndex());
}

float toNormalised (double value)
{
    // std::clamp lets NaN through, so callers test for a finite value first.
    return float (std::clamp (value, 0.0, 1.0));
}
} // namespace

// The vector gets its full size here because an Entry holds atomics and cannot be moved, which
// rules out growing it later.
ParameterBridge::ParameterBridge (juce::AudioProcessor& processor, const Host& hostToTell)
    : host (hostToTell), entries (size_t (processor.getParameters().size()))
{
    for (auto* parameter : processor.getParameters())
    {
        auto& entry = entries[size_t (parameter->getParameterIndex())];
        entry.parameter = parameter;
        entry.id = clapIdOf (*parameter);
        parameter->addListener (this);
    }
}

ParameterBridge::~ParameterBridge()
{
    for (auto& entry : entries)
        entry.parameter->removeListener (this);
}

juce::AudioProcessorParameter* ParameterBridge::find (clap_id id) const noexcept
{
    const auto entry = std::ranges::find (entries, id, &Entry::id);
    return entry != entries.end() ? entry->parameter : nullptr;
}

bool ParameterBridge::getInfo (uint32_t index, clap_param_info* info) const
{
    if (index >= count())
        return false;

    const auto& parameter = *entries[index].parameter;
    *info = {};
    info->id = entries[index].id;
    info->flags = (parameter.isAutomatable() ? CLAP_PARAM_IS_AUTOMATABLE : 0)
                | (parameter.isBoolean() ? CLAP_PARAM_IS_STEPPED : 0);
    // The minimum keeps the 0 from the clearing above, so the host sees a range of 0 to 1.
    info->max_value = 1.0;
    info->default_value = parameter.getDefaultValue();
    parameter.getName (CLAP_NAME_SIZE).copyToUTF8 (info->name, CLAP_NAME_SIZE);
    return true;
}

bool ParameterBridge::getValue (clap_id id, double* value) const
{
    const auto* parameter = find (id);

    if (parameter != nullptr)
        *value = parameter->getValue();

    return parameter != nullptr;
}

bool ParameterBridge::valueToText (clap_id id, double value, char* text, uint32_t size) const
{
    const auto* parameter = find (id);

    // With a size of 0 there is no room even for the terminating null.
    if (parameter == nullptr || size == 0 || ! std::isfinite (value))
        return false;

    parameter->getText (toNormalised (value), CLAP_NAME_SIZE).copyToUTF8 (text, size);
    return true;
}

bool ParameterBridge::textToValue (clap_id id, const char* text, double* value) const
{
    const auto* parameter = find (id);

    if (parameter == nullptr || text == nullptr)
        return false;

    const auto string = juce::String::createStringFromData (text, int (strlen (text)));

    if (std::isnan (compat::readUntrustedNumber (string)))
        return false;

    *value = parameter->getValueForText (string);
    return true;
}

void ParameterBridge::flush (const clap_input_events* in, const clap_output_events* out) noexcept
{
    // The flag is cleared before the queue is read, so a change that arrives meanwhile sets it
    // again and is not missed. Without an output list it stays set for a later flush.
    if (out != nullptr && hasUnsentChanges.exchange (false))
    {
        hasUnsentEdit = false;
        sendChanges (*out);
    }

    forEachEvent (in,
                  [this] (const clap_event_header& header)
                  {
                      if (const auto* event = eventAs<clap_event_param_value> (header, CLAP_EVENT_PARAM_VALUE))
                          apply (*event);
                  });
}

void ParameterBridge::apply (const clap_event_param_value& event) noexcept
{
    auto* parameter = find (event.param_id);

    if (parameter == nullptr || ! std::isfinite (event.value))
        return;

    // The other listeners must hear of it. The mark keeps it from being echoed, without swallowing
    // a change that the user makes on another thread at the same moment.
    auto& entry = entries[size_t (parameter->getParameterIndex())];
    // setValueNotifyingHost() calls the listeners before it returns, so parameterValueChanged()
    // runs between these two stores and finds its own thread's id.
    entry.setByHostOn = juce::Thread::getCurrentThreadId();
    parameter->setValueNotifyingHost (toNormalised (event.value));
    entry.setByHostOn = nullptr;
}

void ParameterBridge::parameterValueChanged (int index, float value)
{
    if (entries[size_t (index)].setByHostOn == juce::Thread::getCurrentThreadId())
        return;

    // Each edit restarts the countdown: with edits at 0 and 200 ms the timer fires at about 450
    // ms, and marks the state dirty if no flush has begun sending since the last one.
    if (isOnMainThreadOutsideBlock())
    {
        hasUnsentEdit = true;
        startTimer (waitForHostMs);
    }

    enqueue ({ index, CLAP_EVENT_PARAM_VALUE, value });
}

/** Some hosts cease their blocks without a word and ignore the request for a flush. They must still offer to save. */
void ParameterBridge::timerCallback()
{
    stopTimer();

    if (hasUnsentEdit.exchange (false))
        host.markDirty();
}

void ParameterBridge::parameterGestureChanged (int index, bool isStarting)
{
    if (juce::Thread::getCurrentThreadId() == mainThread)
        entries[size_t (index)].openGestures += isStarting ? 1 : -1;

    enqueue ({ index, isStarting ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END, 0.0f });
}

void ParameterBridge::endOpenGestures()
{
    // The loop counts down a copy, because each endChangeGesture() comes back through
    // parameterGestureChanged() and lowers the counter itself. With 2 open it runs twice and
    // leaves 0.
    for (auto& entry : entries)
        for (auto open = entry.openGestures.load(); open > 0; --open)
            entry.parameter->endChangeGesture();
}

void ParameterBridge::enqueue (const Change& change) noexcept
{
    if (! changes.push (change))
        entries[size_t (change.index)].changeWasLost = true;

    // Set after the push or the mark, so that a flush which sees the flag also finds what it
    // stands for.
    hasUnsentChanges = true;

    if (! processing || isOnMainThreadOutsideBlock())
        host.requestFlush();
}

bool ParameterBridge::isOnMainThreadOutsideBlock() const noexcept
{
    // The thread is compared first, since mainThreadIsInsideBlock is a plain bool that no other
    // thread may read.
    return juce::Thread::getCurrentThreadId() == mainThread && ! mainThreadIsInsideBlock;
}

void ParameterBridge::setInsideBlock (bool isInside) noexcept
{
    if (juce::Thread::getCurrentThreadId() == mainThread)
        mainThreadIsInsideBlock = isInside;
}

void ParameterBridge::setProcessing (bool nowProcessing) noexcept
{
    // Stored before the callback is requested, because requestFlushIfIdle() does nothing while
    // this is true.
    processing = nowProcessing;

    // The last block's changes are still queued, and the audio thread may not ask for a flush itself.
    if (! nowProcessing && hasUnsentChanges)
        host.requestCallback();
}

void ParameterBridge::requestFlushIfIdle() const
{
    if (! processing && hasUnsentChanges)
        host.requestFlush();
}

void ParameterBridge::sendChanges (const clap_output_events& out) noexcept
{
    // A change is popped after send() has dealt with it. One that the host refuses stays in front,
    // so the order holds and the next flush resumes there.
    for (; const auto* change = changes.front(); changes.pop())
        if (! send (*change, out))
            return;

    // Comes last so that the current value follows older ones: if 0.2 and 0.5 were queued and 0.9
    // was lost, the host ends on 0.9.
    makeUpForLostChanges (out);
}

/** After a host has left the queue to overflow, it still gets the final value and no gesture stays open. */
void ParameterBridge::makeUpForLostChanges (const clap_output_events& out) noexcept
{
    for (auto& entry : entries)
    {
        // Cleared before the value is read, so a loss that happens during the sending is marked
        // anew.
        if (! entry.changeWasLost.exchange (false))
            continue;

        const auto index = entry.parameter->getParameterIndex();
        auto sent = send ({ index, CLAP_EVENT_PARAM_VALUE, entry.parameter->getValue() }, out);

        // Each accepted end lowers gesturesOpenInHost. If the host has 2 open and 1 is still open
        // here, one end is sent.
        while (sent && entry.gesturesOpenInHost > std::max (0, entry.openGestures.load()))
            sent = send ({ index, CLAP_EVENT_PARAM_GESTURE_END, 0.0f }, out);

        if (! sent)
            entry.changeWasLost = true;
    }
}

/** False when the host has no room; the change is then tried again with the next block. */
bool ParameterBridge::send (const Change& change, const clap_output_events& out) noexcept
{
    auto& entry = entries[size_t (change.index)];

    // The begin was lost, or its end has already been made up for. True lets the caller drop the
    // change instead of retrying it.
    if (change.type == CLAP_EVENT_PARAM_GESTURE_END && entry.gesturesOpenInHost == 0)
        return true;

    // The events bear time 0, so in whatever order they are pushed they stay sorted by time.
    const auto header = [&] (uint32_t size) {
        return clap_event_header { size, 0, CLAP_CORE_EVENT_SPACE_ID, change.type, 0 };
    };
    // The four -1 values are CLAP's wildcards for note, port, channel and key: the change applies
    // to the whole parameter.
    const clap_event_param_value value { header (sizeof value), entry.id, nullptr, -1, -1, -1, -1, change.value };
    const clap_event_param_gesture gesture { header (sizeof gesture), entry.id };

    if (! out.try_push (&out, change.type == CLAP_EVENT_PARAM_VALUE ? &value.header : &gesture.header))
    {
        // flush() has cleared the flag, so without this the next one would pass over what is left.
        hasUnsentChanges = true;
        return false;
    }

    // Counted after the push has succeeded, so that it matches what the host has really received.
    if (change.type != CLAP_EVENT_PARAM_VALUE)
        entry.gesturesOpenInHost += change.type == CLAP_EVENT_PARAM_GESTURE_BEGIN ? 1 : -1;

    return true;
}
} // namespace wrapper
