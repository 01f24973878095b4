#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vlm
{
/** Sends a change message when a property of one tree changes. What happens to its children is not passed on. */
class ValueTreeWrapper : public juce::ValueTree::Listener, public juce::ChangeBroadcaster
{
public:
    explicit ValueTreeWrapper (const juce::ValueTree& treeToWatch) : tree (treeToWatch) { tree.addListener (this); }
    ~ValueTreeWrapper() override { tree.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier&) override
    {
        if (changedTree == tree)
            sendChangeMessage();
    }

private:
    juce::ValueTree tree;
};
} // namespace vlm
