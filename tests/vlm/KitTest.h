/*
 * Provides the fixture for widget tests: a do-nothing processor with three parameters, a recorder
 * on each, and helpers to play the host and the timers. A test acts on a widget or calls automate,
 * then reads from the recorders what the host would have heard. Timer callbacks are run by hand
 * through tick, so a test need not wait.
 */
#pragma once

#include "tests/support/GuiTest.h"
#include "tests/support/ParameterRecorder.h"
#include "tests/support/Pixels.h"

/** A processor that has nothing but a few parameters. */
struct TinyProcessor final : juce::AudioProcessor
{
    const juce::String getName() const override { return "Tiny"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    /* One parameter of each kind: continuous, whole steps and a switch. There is no undo manager. */
    juce::AudioProcessorValueTreeState state {
        *this,
        nullptr,
        "tiny",
        { std::make_unique<juce::AudioParameterFloat> (juce::ParameterID ("level", 1), "Level", 0.0f, 100.0f, 50.0f),
          std::make_unique<juce::AudioParameterInt> (juce::ParameterID ("count", 1), "Count", 1, 99, 10),
          std::make_unique<juce::AudioParameterBool> (juce::ParameterID ("power", 1), "Power", false) }
    };
};

/** A window, a mouse, and three parameters whose changes are recorded. */
class KitTest : public gui::Test
{
protected:
    using Mouse = gui::Mouse;
    using Area = juce::Rectangle<int>;
    using Point = juce::Point<int>;

    /* The id must be one of the three above, since the lookup gives null for any other. */
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.state.getParameter (id); }

    /** Changes a parameter as a host would. */
    void automate (const char* id, float value)
    {
        /* Hosts speak in 0 to 1, so a level of 75 is sent as 0.75 and a count of 50 as 49 / 98 =
           0.5. */
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    static void tick (juce::Timer& timer, int times = 1)
    {
        /* A count of zero or less runs nothing. */
        while (--times >= 0)
            timer.timerCallback();
    }

    /* Must stay ahead of the recorders, which hold references to its parameters: members are built
       in this order and destroyed in reverse. */
    TinyProcessor processor;
    gui::ParameterRecorder level { parameter ("level") };
    gui::ParameterRecorder count { parameter ("count") };
    gui::ParameterRecorder power { parameter ("power") };
};
