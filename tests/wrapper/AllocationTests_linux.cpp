/*
 * Counts the heap allocations of the current thread by standing in for malloc, calloc and realloc,
 * then runs the plug-in for 400 blocks and expects the count to stay put.
 */
#include "tests/wrapper/PluginFixture.h"

namespace
{
// One count per thread, so other threads cannot disturb the test. It needs no constructor, so it
// can be raised from the very first malloc.
thread_local std::size_t allocations = 0;
}

// Counts at malloc, since JUCE's containers do not go through operator new.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

// The sanitizers bring their own malloc, so here the count hangs on their hook.
[[maybe_unused]] static const auto hooks =
    __sanitizer_install_malloc_and_free_hooks ([] (auto...) { ++allocations; }, [] (auto...) {});
#else
#pragma GCC visibility push(default)
// Exported, so that calls from shared libraries can land here too.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        return ++allocations, __libc_malloc (size);
    }
    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        return ++allocations, __libc_calloc (count, size);
    }
    void* realloc (void* block, std::size_t size) noexcept
    {
        return ++allocations, __libc_realloc (block, size);
    }
}
#pragma GCC visibility pop
#endif

namespace
{
using Allocation = PluginFixture;

TEST_F (Allocation, ProcessingAllocatesNothingFromTheFirstBlockOn)
{
    const std::vector<uint8_t> dump (5000, 0xf0);
    host::EventList events;

    for (const auto& parameter : instance.getParameters())
        events.addValue (parameter.id, 0.6);

    for (uint32_t i = 0; i < 500; ++i)
        events.addNote (i % 2 == 0, int (60 + i % 23), i).addMidi (0xb0, 1, 2, i).addSysex (dump, i);

    host::Audio<float> singles (2, std::vector (512, 0.5f));
    host::Audio<double> doubles (2, std::vector (512, 0.5));
    host::Transport song;

    // Activating may allocate, and has to here, as that proves that the counter works.
    const auto beforeActivating = allocations;
    instance.activate (song.sampleRate, 512);
    ASSERT_GT (allocations, beforeActivating) << "the counter is not counting";

    const auto before = allocations;

    for (int block = 0; block < 400; ++block, song.position += 512)
    {
        // Stops the song for the last 10 of every 150 blocks, so starting and stopping are covered
        // too.
        song.isPlaying = block % 150 < 140;
        const auto transport = song.toEvent();

        if (block % 2 == 0)
            instance.process (singles, singles, 512, &transport, events);
        else
            instance.process (doubles, doubles, 512, &transport);
    }

    EXPECT_EQ (allocations, before);
}
} // namespace
