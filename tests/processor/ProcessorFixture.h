/*
 * Sets and reads a processor's parameters as plain values keyed by id, converting to and from the
 * normalised 0 to 1 range that JUCE stores. The fixture pairs this with a running JUCE and a fresh
 * processor.
 */
#pragma once

#include "processor/TorvexAudioProcessor.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

/** Plain values by parameter id. */
using Values = std::map<std::string, float>;

inline void setValues (TorvexAudioProcessor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
    {
        auto* parameter = processor.parameters.getParameter (id);
        /* An unknown id ends this function at once, so the ids after it in map order stay unset
           while the calling test goes on. */
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

inline Values valuesOf (const TorvexAudioProcessor& processor)
{
    Values values;

    for (const auto* parameter : processor.getParameters())
    {
        const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);
        values[ranged.paramID.toStdString()] = ranged.convertFrom0to1 (ranged.getValue());
    }

    return values;
}

inline juce::File toFile (const std::filesystem::path& path)
{
    return juce::File (juce::String (path.wstring().c_str()));
}

class ProcessorFixture : public testing::Test
{
protected:
    void set (const Values& values) { setValues (processor, values); }
    float valueOf (const std::string& id) const { return valuesOf (processor).at (id); }

    /* Declared before the processor, so that JUCE starts before it is built and stops after it is
       destroyed. */
    const juce::ScopedJuceInitialiser_GUI framework;
    TorvexAudioProcessor processor;
};
