// A thread's kept answers, one a slot chosen by a hash: a later answer for
// another question of the same slot replaces the earlier one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The table starts with First slots, so that a short text touches little
// memory, and grows fourfold (up to Most) once it has stored as many answers
// as it has slots: a long text asks more different questions than a small
// table keeps, and each answer it lost is asked afresh. Growing carries the
// answers over to their slots in the larger table.
//
// A slot got for reading stays valid until the next StoreSlot, which may grow
// the table: take the slot to write into only after the work that answers.
template <class TSlot, std::size_t First, std::size_t Most>
class TKeptSlots {
    static_assert(First > 0 && First <= Most);

  public:
    TKeptSlots() : slots_(new TEntry[First]) {}

    TSlot& Slot(std::uint64_t hash) { return slots_[Place(hash, size_)].Value; }
    // The slot to store a new answer in.
    TSlot& StoreSlot(std::uint64_t hash) {
        if (++stored_ > size_ && size_ < Most) Grow();
        TEntry& entry = slots_[Place(hash, size_)];
        entry.Hash = hash;
        entry.Used = true;
        return entry.Value;
    }
    std::size_t Size() const { return size_; }

  private:
    struct TEntry {
        std::uint64_t Hash = 0;
        bool Used = false;
        TSlot Value;
    };

    static std::size_t Place(std::uint64_t hash, std::size_t size) { return (hash ^ (hash >> 29)) % size; }

    void Grow() {
        const std::size_t size = size_ * 4 < Most ? size_ * 4 : Most;
        std::unique_ptr<TEntry[]> larger(new TEntry[size]);
        for (std::size_t i = 0; i < size_; ++i)
            if (slots_[i].Used) larger[Place(slots_[i].Hash, size)] = std::move(slots_[i]);
        slots_ = std::move(larger);
        size_ = size;
        stored_ = 1;
    }

    std::unique_ptr<TEntry[]> slots_;
    std::size_t size_ = First;
    std::size_t stored_ = 0;
};
