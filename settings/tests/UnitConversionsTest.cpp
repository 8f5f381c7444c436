/*
 * Checks how window defaults and per-pair unit-conversion choices are stored in the registry and
 * read back, and what they become when values are missing or damaged. Each storage test puts
 * values under the product key, through a key object, a hive text or SaveAll, then loads them into
 * an object and compares. The last test drops the comparison with stored values: a reader thread
 * and a writing thread share one collection, and the lists themselves carry the data that shows
 * whether a read was torn.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/tests/TempRegistry.h"
#include "settings/untSettingsLists.h"
#include "settings/untUnitConversions.h"

namespace {

// Parent of the keys used here: "Trans" holds the window defaults, and a language pair has a
// subkey named by its code, such as "espl".
const std::string kProduct = "SOFTWARE\\Talvik\\Vertanix";

using WindowDefaultsTest = TTempRegistryTest;

TEST_F(WindowDefaultsTest, ReadWriteAndPaneRange) {
    TTranslationWindowDefaults defaults;
    EXPECT_TRUE(defaults.FollowWords);
    EXPECT_FALSE(defaults.FollowSentences);
    EXPECT_TRUE(defaults.HorizontalView);
    EXPECT_EQ(defaults.DictionaryPane, 0);

    TRegistryKey key(Store(), TRegRoot::CurrentUser, false);
    ASSERT_TRUE(key.OpenKey(kProduct + "\\Trans", true));
    // 3 lies outside the accepted pane range, so reading gives 0, whereas the 2 written further
    // down comes back as 2. FollowWords has no stored value at this point and stays true.
    ASSERT_EQ(key.WriteInt("DefSlownikWOknie", 3), TRegStatus::Ok);
    ASSERT_EQ(key.WriteInt("DefSledzZdania", 1), TRegStatus::Ok);
    defaults.ReadFromRegistry(key);
    EXPECT_EQ(defaults.DictionaryPane, 0);
    EXPECT_TRUE(defaults.FollowSentences);
    EXPECT_TRUE(defaults.FollowWords);

    defaults.DictionaryPane = 2;
    defaults.HorizontalView = false;
    ASSERT_TRUE(defaults.WriteToRegistry(key));
    // A fresh object starts with pane 0 and a horizontal view, so the 2 and the false can only
    // have come from the registry.
    TTranslationWindowDefaults back;
    back.ReadFromRegistry(key);
    EXPECT_EQ(back.DictionaryPane, 2);
    EXPECT_FALSE(back.HorizontalView);
    EXPECT_TRUE(back.FollowSentences);
}

using UnitConversionsTest = TTempRegistryTest;

TEST_F(UnitConversionsTest, StoredChoices) {
    TLangugagePairUnitConversionCollection all;
    const TDirectionId espl = DirectionOfCode("espl");
    const TDirectionId ples = DirectionOfCode("ples");
    all.SetPairs({espl, ples});
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.GetItem(1)->Pair, ples);
    EXPECT_EQ(all.GetItem(2), nullptr);
    // 0 is not among the pairs set above, so the lookup gives null; callers have to test the
    // result before using it.
    EXPECT_EQ(all.ItemOfPair(0), nullptr);

    // No product key: nothing changes.
    all.ItemOfPair(espl)->Conversions.SetItems({{1, 2, 3}});
    EXPECT_FALSE(all.LoadAll());
    EXPECT_EQ(all.ItemOfPair(espl)->Conversions.Count(), 1);

    // "espl" holds two choices, the second without a precision; "ples" has no
    // key at all. Unit ids keep the low byte.
    WriteUserHive("[" + kProduct + "\\espl]\n\"ConversionCount\"=int:2\n\"ConversionFrom0\"=int:1\n"
                  "\"ConversionTo0\"=int:5\n\"ConvertPrecision0\"=int:4\n\"ConversionFrom1\"=int:276\n"
                  "\"ConversionTo1\"=int:21\n\n");
    // Gives the pair without a key something to lose: once the product key exists, a missing pair
    // key empties the list, unlike the missing product key above, which left it alone.
    all.ItemOfPair(ples)->Conversions.SetItems({{1, 2, 3}});
    ASSERT_TRUE(all.LoadAll());
    // 276 is 0x114, whose low byte is 0x14, hence unit 20. The absent second precision becomes 2.
    const std::vector<TUnitConversionItem> expected = {{1, 5, 4}, {20, 21, 2}};
    EXPECT_EQ(all.ItemOfPair(espl)->Conversions.Items(), expected);
    EXPECT_EQ(all.ItemOfPair(ples)->Conversions.Count(), 0);

    // Two choices saved over four: the count says two, and two come back.
    all.ItemOfPair(ples)->Conversions.SetItems({{1, 2, 0}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}});
    ASSERT_TRUE(all.SaveAll());
    all.ItemOfPair(ples)->Conversions.SetItems({{10, 11, 5}, {14, 15, 6}});
    ASSERT_TRUE(all.SaveAll());
    std::int32_t count = 0;
    ASSERT_EQ(Store().ReadInt(TRegRoot::CurrentUser, kProduct + "\\ples", "ConversionCount", count), TRegStatus::Ok);
    EXPECT_EQ(count, 2);
    TLangugagePairUnitConversionCollection back;
    // The pairs are set in the opposite order to the first collection, so the lists must be
    // matched by pair and not by position.
    back.SetPairs({ples, espl});
    ASSERT_TRUE(back.LoadAll());
    EXPECT_EQ(back.ItemOfPair(ples)->Conversions.Items(), (std::vector<TUnitConversionItem>{{10, 11, 5}, {14, 15, 6}}));
    EXPECT_EQ(back.ItemOfPair(espl)->Conversions.Items(), expected);
}

TEST_F(UnitConversionsTest, DamagedCountsStayBounded) {
    struct Case {
        const char* count;
        int items;
    };
    // A huge count is cut to MaxStoredListEntries, while a negative one or one stored as text
    // gives an empty list.
    const Case cases[] = {{"2147483647", MaxStoredListEntries}, {"-1", 0}, {"\"zwei\"", 0}};
    for (const Case& c : cases) {
        WriteUserHive("[" + kProduct + "\\espl]\n\"ConversionCount\"=" +
                      (c.count[0] == '"' ? std::string(c.count) : "int:" + std::string(c.count)) + "\n\n");
        TRegistryKey key(Store(), TRegRoot::CurrentUser, true);
        ASSERT_TRUE(key.OpenKey(kProduct + "\\espl", false));
        TUnitConversionCollection choices;
        choices.ReadFromRegistry(key);
        EXPECT_EQ(choices.Count(), c.items) << c.count;
        TUnitConversionItem item;
        if (c.items) {
            ASSERT_TRUE(choices.GetItem(c.items - 1, item));
            // Only the count is stored, so even the last item within the limit is built from
            // fallbacks: units 0 and precision 2.
            EXPECT_EQ(item, (TUnitConversionItem{0, 0, 2}));
        }
        EXPECT_FALSE(choices.GetItem(c.items, item));
    }
}

// A translation run reads the choices of its pair while the unit-conversion
// window replaces them and the settings are loaded anew: every list read is
// one that was put in place whole (all its items agree on its length).
TEST_F(UnitConversionsTest, ReadersSeeWholeLists) {
    TLangugagePairUnitConversionCollection all;
    const TDirectionId espl = DirectionOfCode("espl");
    all.SetPairs({espl});
    // Makes n items with n in all three fields, so fill(3) is three times {3, 3, 3}. An item whose
    // number differs from the list's length betrays a mixed list.
    const auto fill = [](int n) {
        return std::vector<TUnitConversionItem>(static_cast<std::size_t>(n),
                                                {static_cast<TUnitCode>(n), static_cast<TUnitCode>(n), n});
    };
    all.ItemOfPair(espl)->Conversions.SetItems(fill(3));
    // LoadAll in the loop below brings back this stored list of three, which obeys the same rule
    // as the filled ones.
    ASSERT_TRUE(all.SaveAll());

    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const auto item = all.ItemOfPair(espl);
            if (!item) continue; // between a SetPairs and the next SetItems
            // The checks run on a local list, so later replacements cannot disturb them; a cleared
            // list has nothing to check.
            const std::vector<TUnitConversionItem> items = item->Conversions.Items();
            for (const TUnitConversionItem& c : items)
                if (c.Precision != static_cast<int>(items.size()) || c.FromUnit != items.size()) ++bad;
            TUnitConversionItem first;
            // This is a second read and may meet a newer list than the one above, so the item is
            // compared only with itself.
            if (item->Conversions.GetItem(0, first) && first.FromUnit != first.Precision) ++bad;
        }
    });
    for (int round = 0; round < 200; ++round) {
        const auto item = all.ItemOfPair(espl);
        // Lengths run from 1 to 7 and start over, so neighbouring rounds put in lists of different
        // length.
        item->Conversions.SetItems(fill(1 + round % 7));
        item->Conversions.Clear();
        if (round % 20 == 0) {
            ASSERT_TRUE(all.LoadAll());
            all.SetPairs({espl});
        }
    }
    stop = true;
    // Joining first makes the count of bad reads final.
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

} // namespace
