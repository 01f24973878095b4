#include "processor/ParameterXml.h"

#include "compat/UntrustedNumber.h"
#include "processor/UntrustedXml.h"
#include "processor/WholeFile.h"

namespace parameterXml
{
namespace
{
constexpr auto parameterTag = "PARAM";
constexpr auto idAttribute = "id";
constexpr auto valueAttribute = "value";

constexpr std::string_view presetWarning =
    "<!-- This preset was written by Torvex. Take care: editing this file by hand can crash your plug-in's host. -->";
static_assert (presetWarning.size() == 111);

/** A value tree has no place for text. */
void removeText (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        removeText (*child);
}

/** JUCE would take a NaN as it comes, and keep a value beyond the range in the tree. */
void makeValueUsable (juce::XmlElement& element, const juce::RangedAudioParameter& parameter)
{
    const auto& range = parameter.getNormalisableRange();
    const auto value = compat::readUntrustedNumber (element.getStringAttribute (valueAttribute, "nan"));

    if (! std::isfinite (value))
        element.setAttribute (valueAttribute, double (range.convertFrom0to1 (parameter.getDefaultValue())));
    else if (value < range.start || value > range.end)
        element.setAttribute (valueAttribute, std::clamp<double> (value, range.start, range.end));
}

/** The tree passes over a change as small as one step of a float. That is a whole step of a large
    seed, and so another take: whole numbers are carried across by hand.
*/
template <typename Visitor>
void forEachInteger (juce::XmlElement& xml, juce::AudioProcessorValueTreeState& parameters, Visitor visit)
{
    for (auto* child : xml.getChildIterator())
        if (auto* integer = dynamic_cast<juce::AudioParameterInt*> (
                parameters.getParameter (child->getStringAttribute (idAttribute))))
            visit (*child, *integer);
}

/** JUCE would reset a parameter that the new tree leaves out. */
void appendMissingParameters (juce::XmlElement& xml, juce::AudioProcessorValueTreeState& parameters)
{
    std::map<juce::String, float> valuesById;

    for (auto* parameter : parameters.processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            valuesById[ranged->paramID] = *parameters.getRawParameterValue (ranged->paramID);

    for (auto* child : xml.getChildIterator())
        valuesById.erase (child->getStringAttribute (idAttribute));

    for (const auto& [id, value] : valuesById)
    {
        auto* child = xml.createNewChildElement (parameterTag);
        child->setAttribute (idAttribute, id);
        child->setAttribute (valueAttribute, double (value));
    }
}
} // namespace

std::unique_ptr<juce::XmlElement> capture (juce::AudioProcessorValueTreeState& parameters)
{
    auto xml = parameters.copyState().createXml();

    forEachInteger (*xml, parameters,
                    [] (juce::XmlElement& element, juce::AudioParameterInt& integer)
                    { element.setAttribute (valueAttribute, double (integer.get())); });

    return xml;
}

bool apply (const juce::XmlElement& xml, juce::AudioProcessorValueTreeState& parameters)
{
    const auto type = parameters.state.getType().toString();

    if (! xml.getTagName().equalsIgnoreCase (type))
        return false;

    auto named = xml;
    named.setTagName (type);
    removeText (named);

    for (auto* child : named.getChildIterator())
        if (const auto* parameter = parameters.getParameter (child->getStringAttribute (idAttribute)))
            makeValueUsable (*child, *parameter);

    auto complete = named;
    appendMissingParameters (complete, parameters);
    parameters.replaceState (juce::ValueTree::fromXml (complete));

    forEachInteger (named, parameters,
                    [] (juce::XmlElement& element, juce::AudioParameterInt& integer)
                    { integer = juce::roundToInt (element.getDoubleAttribute (valueAttribute)); });

    // What we do not know travels with the tree, but must never make a saved state too long to load.
    if (complete.toString().getNumBytesAsUTF8() > longestUntrustedXml / 2)
        apply (juce::XmlElement (type), parameters);

    return true;
}

bool writePreset (const juce::XmlElement& xml, const juce::File& file)
{
    juce::XmlElement::TextFormat format;
    format.dtd = presetWarning.data();
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    return writeWholeFile (file, xml.toString (format));
}
} // namespace parameterXml
