/*
 * Builds a preset name from an adjective and a noun. All chance comes in through two functions, so
 * fixed draws give a fixed name. The order of the draws is part of that: adjective, tense, kind of
 * noun, noun and, for nouns that can take it, the plural.
 */
#include "editor/PresetNames.h"

#include "editor/PresetWords.h"

namespace
{
constexpr std::array keepIngWords { "dancing", "gleaming", "grieving", "outstanding", "wandering" };

juce::String inPastTense (const juce::String& adjective)
{
    if (! adjective.endsWith ("ing")
        || std::ranges::any_of (keepIngWords, [&] (auto word) { return adjective == word; }))
        return adjective;

    // So "amusing" becomes "amus" + "ed", while "breaking" is irregular.
    return adjective == "breaking" ? "broke" : adjective.dropLastCharacters (3) + "ed";
}

juce::String capitalised (const juce::String& word)
{
    return word.substring (0, 1).toUpperCase() + word.substring (1);
}
} // namespace

juce::String makePresetName (const std::function<int (int)>& nextInt, const std::function<float()>& nextFloat)
{
    constexpr float shareKeptAsIs = 0.666f;
    constexpr float shareOfFixedNouns = 0.3f;
    constexpr float shareOfSingulars = 0.7f;

    // nextInt must return 0 or more and stay below its limit, since the index is not checked.
    const auto pick = [&] (const auto& words) { return juce::String (words[(size_t) nextInt ((int) words.size())]); };

    const auto adjective = pick (adjectiveWords);
    const auto start = capitalised (nextFloat() > shareKeptAsIs ? inPastTense (adjective) : adjective) + " ";

    if (nextFloat() <= shareOfFixedNouns)
        return start + capitalised (pick (fixedNounWords));

    const auto noun = capitalised (pick (nounWords));
    return start + noun + (nextFloat() > shareOfSingulars ? "s" : "");
}

juce::String randomPresetName()
{
    juce::Random random;
    return makePresetName ([&] (int limit) { return random.nextInt (limit); }, [&] { return random.nextFloat(); });
}
