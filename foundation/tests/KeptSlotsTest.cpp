#include "foundation/untKeptSlots.h"

#include <gtest/gtest.h>

namespace {

struct TAnswer {
    int Value = 0;
};

TEST(KeptSlots, KeepsAnswersAcrossGrowthAndStopsGrowingAtMost) {
    TKeptSlots<TAnswer, 4, 32> kept;
    EXPECT_EQ(kept.Size(), 4u);
    kept.StoreSlot(7).Value = 70;
    EXPECT_EQ(kept.Slot(7).Value, 70);
    // Hashes that differ only above the slots share the slot: the later answer wins.
    kept.StoreSlot(7 + 4).Value = 110;
    EXPECT_EQ(kept.Slot(7).Value, 110);
    kept.StoreSlot(1).Value = 10;
    kept.StoreSlot(2).Value = 20;
    EXPECT_EQ(kept.Size(), 4u);

    // The fifth store grows the table; the answers kept move to their own
    // slots, where hashes that shared one before may part.
    kept.StoreSlot(16 + 2).Value = 180;
    EXPECT_EQ(kept.Size(), 16u);
    EXPECT_EQ(kept.Slot(11).Value, 110);
    EXPECT_EQ(kept.Slot(7).Value, 0);
    EXPECT_EQ(kept.Slot(1).Value, 10);
    EXPECT_EQ(kept.Slot(18).Value, 180);

    for (int i = 0; i < 1000; ++i) kept.StoreSlot(static_cast<std::uint64_t>(i)).Value = i;
    EXPECT_EQ(kept.Size(), 32u);
    EXPECT_EQ(kept.Slot(999).Value, 999);
}

} // namespace
