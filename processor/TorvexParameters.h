#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A typed pointer to each of the 27 parameters, named after its id. The parameter tree owns the
    parameters; their values may be read on any thread.
*/
struct TorvexParameters
{
    using Probability = juce::AudioParameterFloat* TorvexParameters::*;

    juce::AudioParameterBool* engage {};
    juce::AudioParameterBool* triplet_mode {};
    juce::AudioParameterBool* pass_thru {};
    juce::AudioParameterBool* preserve_buffer {};
    juce::AudioParameterInt* max_glitch_length {};
    juce::AudioParameterInt* min_glitch_length {};
    juce::AudioParameterBool* force_repeat {};
    juce::AudioParameterFloat* reverse_chance {};
    juce::AudioParameterFloat* random_chance {};
    juce::AudioParameterFloat* repeat_chance {};
    juce::AudioParameterFloat* repeat_3quarters {};
    juce::AudioParameterFloat* repeat_halfBar {};
    juce::AudioParameterFloat* repeat_1beat {};
    juce::AudioParameterFloat* repeat_three16ths {};
    juce::AudioParameterFloat* repeat_8th {};
    juce::AudioParameterFloat* repeat_16th {};
    juce::AudioParameterFloat* repeat_32nd {};
    juce::AudioParameterFloat* repeat_64th {};
    juce::AudioParameterFloat* repeat_128th {};
    juce::AudioParameterFloat* repeat_user {};
    juce::AudioParameterInt* user_length {};
    juce::AudioParameterBool* enable_envelope {};
    juce::AudioParameterBool* envelope_length {};
    juce::AudioParameterFloat* mix_amount {};
    juce::AudioParameterInt* pdc {};
    juce::AudioParameterBool* deterministic {};
    juce::AudioParameterInt* random_seed {};

protected:
    /** Makes the parameters, in the order in which hosts list them, and points the members at them. */
    juce::AudioProcessorValueTreeState::ParameterLayout createParameters();
};

/** A chance from 0 to 100 percent, in steps of 0.1. */
std::unique_ptr<juce::AudioParameterFloat>
makeProbability (const juce::String& id, const juce::String& name, float defaultValue);
