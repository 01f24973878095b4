/*
 * Builds the parameters with their ranges, defaults and texts, and hands them to the layout while
 * keeping a typed pointer to each. The small make functions tie a value to its text in both
 * directions, because a host may show a value as text and send that text back. Where the text is
 * rounded or has a unit that JUCE's own reading would misjudge, a matching reader is supplied;
 * elsewhere JUCE reads the leading number.
 */
#include "processor/TorvexParameters.h"

#include "processor/ParameterIds.h"

namespace
{
using juce::String;

// JUCE's version hint, which orders parameters in Audio Units. A parameter added to a released
// plug-in needs a higher hint than the existing ones.
constexpr int versionHint = 1;
// The stored mix lies one above the wet percentage: 1 is 0 percent wet and 101 is 100 percent wet.
constexpr float fullyDry = 1.0f;
constexpr float fullyWet = 101.0f;

String glitchLengthText (int slices, int)
{
    return String (slices) + " / 16th";
}

String samplesText (int samples, int)
{
    return String (samples) + " samples";
}

String userLengthText (int samples, int)
{
    // 777 gives "777 samples" and 1234 gives "1.2k samples", so from 1000 upwards the text keeps
    // only steps of 100.
    return samples < 1000 ? samplesText (samples, 0) : String (float (samples) / 1000.0f, 1) + "k samples";
}

int userLengthFromText (const String& text)
{
    // "1.2k samples" reads as 1.2, becomes 1200, and is accepted because 1200 gives the same text
    // again. A bare "5" would become 5000, whose text is "5.0k samples", so it fails the
    // comparison and is read below as 5.
    if (const auto thousands = text.getDoubleValue(); thousands >= 1.0 && thousands <= 10.0)
        if (const auto samples = juce::roundToInt (thousands * 1000.0); userLengthText (samples, 0) == text)
            return samples;

    return text.getIntValue();
}

String mixText (float mix, int)
{
    const auto wet = mix - fullyDry;
    // Wet is cut off and dry is rounded up, so the two still add up to 100: a mix of 50.5 is 49.5
    // wet and shows as "49W/51D".
    return String (int (wet)) + "W/" + String (int (std::ceil (100.0f - wet))) + "D";
}

float mixFromText (const String& text)
{
    // The text truncates, and the trip through the normalised value can land a hair beside a whole
    // number, so the nearest value that still shows this text after that trip is looked for.
    constexpr int neighboursToTry = 8;
    const juce::NormalisableRange<float> range { fullyDry, fullyWet };
    // "49W/51D" gives a dry part of 51 and so a first candidate of 101 - 51 = 50. Without "W/" the
    // dry part is 0, and the candidate is fully wet.
    const auto dry = text.fromFirstOccurrenceOf ("W/", false, false).getIntValue();
    // The snap also clamps, so a dry part above 100 starts the search at fully dry.
    auto above = range.snapToLegalValue (fullyWet - float (dry));
    auto below = above;

    for (int i = 0; i < neighboursToTry; ++i)
    {
        for (const auto mix : { above, below })
            if (mixText (range.convertFrom0to1 (range.convertTo0to1 (mix)), 0) == text)
                return mix;

        // The search widens by one float in each direction per round. Since nextafter stops at the
        // limit it is given, neither candidate leaves the range.
        above = std::nextafter (above, fullyWet);
        below = std::nextafter (below, fullyDry);
    }

    // Text that no candidate reproduces, such as a plain number, is taken as the stored value
    // itself, with its offset of one.
    return text.getFloatValue();
}

/** JUCE's own reading of a switch's text, which it does not let a custom reading fall back on. */
bool defaultSwitchFromText (const String& text)
{
    return text.equalsIgnoreCase ("on") || text.equalsIgnoreCase ("yes") || text.equalsIgnoreCase ("true")
        || text.getIntValue() != 0;
}

auto makeSwitch (const char* id, const char* name, bool defaultValue, const char* onText, const char* offText)
{
    // The lambdas keep the bare pointers, so the texts must outlive the parameter. String literals
    // do.
    const auto toText = [=] (bool on, int) { return String (on ? onText : offText); };
    // The off text has to be ruled out before the general reading. For the slice switch that text
    // is "1/16", whose leading 1 would otherwise turn the switch on.
    const auto fromText = [=] (const String& text)
    { return text == onText || (text != offText && defaultSwitchFromText (text)); };

    return std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID { id, versionHint }, name, defaultValue,
        juce::AudioParameterBoolAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            fromText));
}

// Both ends of the range are legal values, unlike the usual juce::Range, whose end is excluded: {
// 1, 16 } includes 16. An empty function leaves the conversion to JUCE, which reads "3 / 16th" as
// 3.
auto makeInteger (const char* id,
                  const char* name,
                  juce::Range<int> range,
                  int defaultValue,
                  std::function<String (int, int)> toText = {},
                  std::function<int (const String&)> fromText = {})
{
    return std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID { id, versionHint }, name, range.getStart(), range.getEnd(), defaultValue,
        juce::AudioParameterIntAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            fromText));
}

auto makeMix (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { id, versionHint }, name, juce::NormalisableRange<float> { fullyDry, fullyWet }, fullyWet,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (mixText).withValueFromStringFunction (
            mixFromText));
}
} // namespace

std::unique_ptr<juce::AudioParameterFloat> makeProbability (const String& id, const String& name, float defaultValue)
{
    // One decimal matches the step of 0.1, so the text loses nothing. JUCE's own reading stops at
    // the percent sign.
    const auto percentText = [] (float percent, int) { return String (double (percent), 1) + "%"; };

    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { id, versionHint }, name, juce::NormalisableRange<float> { 0.0f, 100.0f, 0.1f },
        defaultValue, juce::AudioParameterFloatAttributes().withStringFromValueFunction (percentText));
}

juce::AudioProcessorValueTreeState::ParameterLayout TorvexParameters::createParameters()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    const auto add = [&layout] (auto*& pointer, auto parameter)
    {
        // The pointer is taken before the move empties the unique_ptr. The object itself stays at
        // its address, so the pointer holds for as long as the parameter lives.
        pointer = parameter.get();
        layout.add (std::move (parameter));
    };

    add (engage, makeSwitch (ids::engage, "Engage Glitch", true, "On", "Off"));
    add (triplet_mode, makeSwitch (ids::tripletMode, "Slice Sync", false, "1/8T", "1/16"));
    add (pass_thru, makeSwitch (ids::passThru, "Pass through", true, "Pass", "Block"));
    add (preserve_buffer, makeSwitch (ids::preserveBuffer, "Preserve Buffer", false, "Preserve", "Rewrite"));
    add (min_glitch_length, makeInteger (ids::minGlitchLength, "Min. Glitch Length", { 1, 16 }, 1, glitchLengthText));
    add (max_glitch_length, makeInteger (ids::maxGlitchLength, "Max. Glitch Length", { 1, 16 }, 3, glitchLengthText));
    add (force_repeat, makeSwitch (ids::forceRepeat, "Force Beat Repeat", false, "On", "Off"));
    add (reverse_chance, makeProbability (ids::reverseChance, "Reverse Probability", 13.0f));
    add (random_chance, makeProbability (ids::randomChance, "Random Play Position Probability", 50.0f));
    add (repeat_chance, makeProbability (ids::repeatChance, "Beat Repeat Probability", 33.3f));
    add (repeat_3quarters, makeProbability (ids::repeat3Quarters, "Repeat % chance : 3/4", 0.0f));
    add (repeat_halfBar, makeProbability (ids::repeatHalfBar, "Repeat % chance : 1/2", 0.0f));
    add (repeat_1beat, makeProbability (ids::repeat1Beat, "Repeat % chance : 1/4", 0.0f));
    add (repeat_three16ths, makeProbability (ids::repeatThree16ths, "Repeat % chance : 3/16", 0.0f));
    add (repeat_8th, makeProbability (ids::repeat8th, "Repeat % chance : 1/8", 33.3f));
    add (repeat_16th, makeProbability (ids::repeat16th, "Repeat % chance : 1/16", 42.0f));
    add (repeat_32nd, makeProbability (ids::repeat32nd, "Repeat % chance : 1/32", 50.0f));
    add (repeat_64th, makeProbability (ids::repeat64th, "Repeat % chance : 1/64", 50.0f));
    add (repeat_128th, makeProbability (ids::repeat128th, "Repeat % chance : 1/128", 50.0f));
    add (repeat_user, makeProbability (ids::repeatUser, "Repeat % chance : user defined", 50.0f));
    // This one needs its own reader, since JUCE's would take "1.2k samples" for 1.
    add (user_length, makeInteger (ids::userLength, "User Beat Repeat Length", { 10, 10000 }, 777, userLengthText,
                                   userLengthFromText));
    add (enable_envelope, makeSwitch (ids::enableEnvelope, "Repeat Envelope", true, "On", "Off"));
    add (envelope_length, makeSwitch (ids::envelopeLength, "Envelope Length", false, "Long", "Short"));
    add (mix_amount, makeMix (ids::mixAmount, "Mix Amount"));
    add (pdc, makeInteger (ids::pdc, "Scope Delay Comp.", { 0, 50000 }, 0, samplesText));
    add (deterministic, makeSwitch (ids::deterministic, "Deterministic", false, "Yes", "No"));
    // The upper end stays below 2147483647, the largest value of a 32-bit int.
    add (random_seed, makeInteger (ids::randomSeed, "Random Seed", { 0, 2000000000 }, 23));

    return layout;
}
