/*
 * Checks what a host meets outside of audio: the descriptor and factory, the ports, refused sample
 * rates, several instances in one library, and unloading. The tests named Entry take their library
 * and first instance from the fixture. The reloading test makes its own, because the fixture would
 * keep the library loaded until the test is over.
 */
#include "host/Error.h"
#include "host/SharedLibrary.h"
#include "tests/wrapper/PluginFixture.h"

#include <clap/ext/note-ports.h>
#include <clap/ext/timer-support.h>

namespace
{
using Entry = PluginFixture;

TEST_F (Entry, DescribesOnePlugInAndCreatesNoOther)
{
    const auto& factory = library.getFactory();
    const auto& d = library.getDescriptor();

    // Each text is turned into a std::string, so even the empty ones have to be pointers to a
    // string and not null.
    EXPECT_THAT (
        (std::vector<std::string> { d.id, d.name, d.vendor, d.version, d.description, d.url, d.manual_url,
                                    d.support_url, d.features[0], d.features[1], d.features[2], d.features[3] }),
        testing::ElementsAre ("com.velmora.torvex", "torvex", "Velmora", "1.2.2", "torvex", "", "", "", "fx", "glitch",
                              "random", "audio-effect"));
    // The feature list ends with a null pointer, by which a host finds its end.
    EXPECT_EQ (d.features[4], nullptr);

    for (const auto& version : { d.clap_version, library.getEntry().clap_version })
        EXPECT_EQ (std::tuple (version.major, version.minor, version.revision), std::tuple (1u, 2u, 7u));

    EXPECT_EQ (factory.get_plugin_count (&factory), 1u);
    EXPECT_EQ (factory.get_plugin_descriptor (&factory, 1), nullptr);
    EXPECT_EQ (library.getEntry().get_factory ("clap.other-factory"), nullptr);

    // The callbacks of this host are all null, and the unknown id has to be refused all the same.
    const clap_host bareHost {};
    EXPECT_EQ (factory.create_plugin (&factory, &bareHost, "com.velmora.other"), nullptr);
}

TEST_F (Entry, HasOneStereoPortEachWayAndOneMidiInput)
{
    for (const auto isInput : { true, false })
    {
        const auto ports = instance.getAudioPorts (isInput);
        ASSERT_EQ (ports.size(), 1u);
        EXPECT_STREQ (ports[0].name, isInput ? "Input" : "Output");
        EXPECT_STREQ (ports[0].port_type, CLAP_PORT_STEREO);
        EXPECT_EQ (ports[0].channel_count, 2u);
        // Each port names the opposite one as its pair, so a host may pass one buffer for both, as
        // play() does.
        EXPECT_EQ (ports[0].in_place_pair, instance.getAudioPorts (! isInput)[0].id);
        EXPECT_EQ (ports[0].flags,
                   uint32_t (CLAP_AUDIO_PORT_IS_MAIN | CLAP_AUDIO_PORT_SUPPORTS_64BITS | CLAP_AUDIO_PORT_PREFERS_64BITS
                             | CLAP_AUDIO_PORT_REQUIRES_COMMON_SAMPLE_SIZE));
    }

    const auto& notes = instance.getExtension<clap_plugin_note_ports> (CLAP_EXT_NOTE_PORTS);
    clap_note_port_info port {};
    EXPECT_EQ (notes.count (&instance.getPlugin(), true), 1u);
    EXPECT_EQ (notes.count (&instance.getPlugin(), false), 0u);
    ASSERT_TRUE (notes.get (&instance.getPlugin(), 0, true, &port));
    EXPECT_EQ (port.supported_dialects, uint32_t (CLAP_NOTE_DIALECT_MIDI));
}

TEST_F (Entry, RefusesASampleRateThatIsNone)
{
    // NaN needs a check of its own kind, since it compares false with both limits of a range.
    for (const auto rate : { 0.0, -48000.0, 1e12, std::nan ("") })
        EXPECT_THROW (instance.activate (rate, 512), host::Error) << rate;
}

TEST_F (Entry, InstancesLiveSideBySideAlsoInAHostWithoutExtensions)
{
    instance.activate (48000.0, 16);
    {
        host::Instance bare (library, host::Instance::Extensions::none);
        bare.flush (host::EventList().addValue (idOf ("pass_thru"), 0.0));
        EXPECT_EQ (instance.getValue (idOf ("pass_thru")), 1.0);

        // Taken before the next line overwrites it: the two instances swap states, so bare ends at
        // 1 and instance at 0.
        const auto blocked = bare.saveState();
        ASSERT_TRUE (bare.loadState (instance.saveState()));
        ASSERT_TRUE (instance.loadState (blocked));
        EXPECT_EQ (bare.getValue (idOf ("pass_thru")), 1.0);
    }

    instance.idle();
    // The bare instance is gone by now, and the remaining one must still work with the state it
    // took over. Only the last sample is compared, which leaves room for a ramp at the start of
    // the block.
    EXPECT_EQ (play (16).back(), 0.0);
}

TEST (Reloading, TheLibraryReallyUnloadsAndWorksAgain)
{
    for (int round = 0; round < 3; ++round)
    {
        // Declared outside the inner scope because the callback below may still write to it while
        // the instance is being destroyed.
        auto holdsTimer = false;
        {
            // The library comes before the instance, so that it is destroyed after it and its code
            // is still loaded while the plug-in goes.
            const host::Library library (TORVEX_CLAP_FILE);
            host::Instance instance (library);
            holdsTimer = instance.getPlugin().get_extension (&instance.getPlugin(), CLAP_EXT_TIMER_SUPPORT) != nullptr;
            instance.onTimerReturned = [&] { holdsTimer = false; };
            instance.idle();
            EXPECT_TRUE (instance.loadState (instance.saveState()));
        }

        EXPECT_FALSE (holdsTimer);
        EXPECT_FALSE (host::sharedLibrary::isLoaded (TORVEX_CLAP_FILE));
    }
}
} // namespace
