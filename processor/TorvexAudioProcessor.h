#pragma once

#include "compat/CheckedStateRestore.h"
#include "processor/AudioProcessorBase.h"
#include "processor/GlitchEngine.h"

/** The plug-in. It joins the parameters, the settings and the engine, and its bases hold what the
    editor reads of them. processBlock runs on the audio thread, everything else on the main thread.
*/
class TorvexAudioProcessor final : public vlm::Legacy::AudioProcessorBase,
                                   public TorvexParameters,
                                   public TorvexSettings,
                                   public EngineStatus,
                                   public compat::CheckedStateRestore
{
public:
    TorvexAudioProcessor();

    const juce::String getName() const override { return "torvex"; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    void prepareToPlay (double sampleRate, int) override { engine.prepare (sampleRate); }
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    void processBlock (juce::AudioBuffer<double>& audio, juce::MidiBuffer& midi) override;

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override { restoreState (data, sizeInBytes); }
    bool restoreState (const void* data, int sizeInBytes) override;

    /** Sets one of the saved settings for the user, and tells the host if that changed it. */
    template <typename Setting, typename Value>
    void changeSetting (Setting& setting, Value value)
    {
        if (setting == value)
            return;

        setting = value;
        updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
    }

    /** Sets the parameters that the text names, and no setting. False when it is no preset. */
    bool loadPresetXml (const juce::String& xmlText);

    /** False, with the file left as it was, when it could not be written. */
    bool writePresetFile (const juce::File& file);

    juce::AudioProcessorValueTreeState parameters;

private:
    static BusesProperties createBusesProperties();
    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    template <typename Sample>
    void processGlitchBlock (juce::AudioBuffer<Sample>& audio, const juce::MidiBuffer& midi) noexcept;

    GlitchEngine engine { *this, *this, *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TorvexAudioProcessor)
};
