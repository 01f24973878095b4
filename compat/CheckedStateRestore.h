#pragma once

namespace compat
{
/** What juce::AudioProcessor::setStateInformation lacks: a way to say that a state was refused.
    A processor that also derives from this lets the wrapper tell the host.
*/
class CheckedStateRestore
{
public:
    virtual ~CheckedStateRestore() = default;

    /** False when the data could not be read, and so nothing has changed. [main thread] */
    virtual bool restoreState (const void* data, int sizeInBytes) = 0;
};
} // namespace compat
