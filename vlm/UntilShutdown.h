#pragma once

#include <juce_events/juce_events.h>

namespace vlm
{
/** Keeps one T, made on first use and destroyed when JUCE shuts down. Message thread only.

    Hosts load a plug-in only to scan it, and start and stop JUCE several times in one process,
    so whatever holds JUCE objects lives here and never in a static variable.
*/
template <typename T>
class UntilShutdown final : private juce::DeletedAtShutdown
{
public:
    static T& get()
    {
        if (instance == nullptr)
            instance = new UntilShutdown;

        return instance->value;
    }

private:
    UntilShutdown() = default;
    ~UntilShutdown() override { instance = nullptr; }

    static inline UntilShutdown* instance = nullptr;
    T value;
};
} // namespace vlm
