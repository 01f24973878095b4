/*
 * Turns a fixed table of built-in presets into parallel lists that the getters copy from. A
 * category's index selects the same bank among the names and the XML, and a preset's index selects
 * the same entry in both.
 */
#include "editor/FactoryPresets.h"

#include "TorvexResources.h"

namespace
{
struct FactoryPreset
{
    const char* category;
    const char* name;
    // The table is constexpr, so this must refer to an object with static storage.
    const std::string_view& xml;
};

// Row order decides the indices, and through them the menu ids: "Triplet Trouble" opens the fourth
// category, so it is preset 0 of bank 3 and has id 4000.
constexpr FactoryPreset presetTable[] {
    { "Default", "Default", resources::default_xml },
    { "Default", "No Chance", resources::no_chance_xml },
    { "Corvane", "Grainy Texture", resources::grainy_texture_xml },
    { "Corvane", "sdrawkcaB", resources::sdrawkcab_xml },
    { "Corvane", "Beat the Repeats", resources::beat_the_repeats_xml },
    { "Corvane", "The Loan Rearranger", resources::the_loan_rearranger_xml },
    { "Loftwalker", "Eighths & Teenths", resources::eighths_and_teenths_xml },
    { "Loftwalker", "Random 16ths", resources::random_16ths_xml },
    { "BaRd", "Triplet Trouble", resources::triplet_trouble_xml },
    { "BaRd", "Powerful Numbers", resources::powerful_numbers_xml },
    { "BaRd", "Long Connections", resources::long_connections_xml },
};
} // namespace

FactoryPresets::FactoryPresets()
{
    for (const auto& [category, name, xml] : presetTable)
    {
        // True only for a new category, so both lists gain a bank exactly when the categories do.
        if (factoryCategories.addIfNotAlreadyThere (category))
        {
            factoryPresetNames.add (juce::StringArray());
            factoryPresetXml.add (juce::StringArray());
        }

        const auto bank = factoryCategories.indexOf (category);
        factoryPresetNames.getReference (bank).add (name);
        // The size is passed along because a string_view need not end in a null.
        factoryPresetXml.getReference (bank).add (juce::String::fromUTF8 (xml.data(), (int) xml.size()));
    }
}

juce::StringArray FactoryPresets::getPresetCategories() const
{
    return factoryCategories;
}

juce::StringArray FactoryPresets::getPresetNames (int category) const
{
    // JUCE's arrays answer an index out of range with an empty value, so neither getter checks.
    return factoryPresetNames[category];
}

juce::String FactoryPresets::getPresetXml (int category, int index) const
{
    return factoryPresetXml[category][index];
}
