#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace wrapper
{
/** A bounded first-in, first-out queue on which nobody waits. Any thread may push; one thread at a
    time may look at the front and pop.
*/
template <typename Item, std::size_t capacity>
class ChangeQueue
{
public:
    ChangeQueue()
    {
        for (std::size_t i = 0; i < capacity; ++i)
            slots[i].turn = i;
    }

    /** False when the queue is full. */
    bool push (const Item& item) noexcept
    {
        for (auto ticket = nextToWrite.load();;)
        {
            auto& slot = slots[ticket % capacity];

            if (slot.turn < ticket)
                return false;

            // On failure another writer took this ticket, and the exchange hands out the next one.
            if (nextToWrite.compare_exchange_weak (ticket, ticket + 1))
            {
                slot.item = item;
                slot.turn = ticket + 1;
                return true;
            }
        }
    }

    /** Null when the queue is empty, or its oldest item is still being written. */
    const Item* front() const noexcept
    {
        const auto& slot = slots[nextToRead % capacity];
        return slot.turn == nextToRead + 1 ? &slot.item : nullptr;
    }

    void pop() noexcept
    {
        slots[nextToRead % capacity].turn = nextToRead + capacity;
        ++nextToRead;
    }

private:
    /** Free for the writer whose ticket equals `turn`, and ready to be read when it is one more. */
    struct Slot
    {
        std::atomic<std::size_t> turn;
        Item item;
    };

    std::array<Slot, capacity> slots;
    std::atomic<std::size_t> nextToWrite { 0 };
    std::size_t nextToRead = 0;
};
} // namespace wrapper
