#pragma once

#include <juce_core/juce_core.h>

/** The presets that are built into the plug-in, by category and in the order of the menu. */
class FactoryPresets
{
public:
    FactoryPresets();

    juce::StringArray getPresetCategories() const;

    /** Empty when there is no such category. */
    juce::StringArray getPresetNames (int category) const;

    /** Empty when there is no such preset. */
    juce::String getPresetXml (int category, int index) const;

private:
    juce::StringArray factoryCategories;
    juce::Array<juce::StringArray> factoryPresetNames, factoryPresetXml;
};
