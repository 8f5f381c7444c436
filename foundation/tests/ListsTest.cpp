/*
 * Checks the list classes for index handling, ownership, ordering and speed. The base list creates
 * and frees its items through virtual calls, so a recording subclass logs what is freed and in
 * which order. The integer and sorted string lists are driven directly, the last test under a
 * deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "foundation/untLists.h"

namespace {

// Records what the list asks of its subclass.
class TRecordingList : public TQXRBaseList {
  public:
    // Clear must run here, while this class's FreeItem and Freed still exist; from the base
    // destructor, virtual calls no longer reach this override.
    ~TRecordingList() override { Clear(); }
    std::vector<TQXRItem*> Freed;

  protected:
    TQXRItem* CreateItem() override { return new TIntObject(Count()); }
    void FreeItem(TQXRItem* item) override {
        Freed.push_back(item);
        delete item;
    }
};

} // namespace

TEST(Lists, BaseListOwnsItems) {
    TRecordingList list;
    EXPECT_EQ(list.Add(), 0);
    EXPECT_EQ(list.Add(), 1);
    EXPECT_EQ(list.Insert(2), 2); // at Count: appends
    EXPECT_EQ(list.Insert(4), -1);
    EXPECT_EQ(list.Insert(-1), -1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Items(-1), nullptr);

    TQXRItem* last = list.Get(2);
    EXPECT_TRUE(list.Exchange(0, 2));
    EXPECT_EQ(list.Get(0), last);
    EXPECT_FALSE(list.Exchange(0, 3));
    EXPECT_FALSE(list.Delete(3));

    // Clear deletes the items, so their addresses are taken beforehand and afterwards only
    // compared.
    std::vector<TQXRItem*> order = {list.Get(0), list.Get(1), list.Get(2)};
    list.Clear(); // from the front
    EXPECT_EQ(list.Freed, order);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Lists, IntList) {
    TIntList list;
    EXPECT_EQ(list.AddValue(7), 0);
    list.InsertValue(0, 5);
    list.InsertValue(5, 9); // not a valid index: nothing
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->Value, 5);
    EXPECT_EQ(list.Items(1)->Value, 7);
    // A newly added value starts at 0, so two increments give 2; index 9 is out of range and must
    // not disturb it.
    int fresh = list.Add();
    list.Increment(fresh);
    list.Increment(fresh);
    list.Increment(9);
    EXPECT_EQ(list.Items(fresh)->Value, 2);
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Items(0)->Value, 7);
}

TEST(Lists, SortedStringListFind) {
    TSortedStringList list(0);
    int index = -1;
    EXPECT_FALSE(list.Find("a", index));
    EXPECT_EQ(index, 0);
    for (const char* s : {"a", "b", "b", "c"})
        list.Add(s);
    // A hit gives the first of equal strings, so b is at 1, not 2; a miss gives the place to
    // insert, so bb gets 3, before c.
    struct Case {
        const char* word;
        bool found;
        int index;
    } cases[] = {{"b", true, 1},   {"a", true, 0},  {"c", true, 3},
                 {"bb", false, 3}, {"0", false, 0}, {"d", false, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.Find(c.word, index), c.found) << c.word;
        EXPECT_EQ(index, c.index) << c.word;
    }
    // Kept in order by inserting where Find points.
    TSortedStringList words(0);
    // The indexes found are 0, 0, 2, 2 and 0: kota lands between kot and ma, and the second ala
    // goes before the first.
    for (const char* s : {"kot", "ala", "ma", "kota", "ala"}) {
        words.Find(s, index);
        EXPECT_TRUE(words.Insert(index, s));
    }
    EXPECT_EQ(words.Strings, (std::vector<std::string>{"ala", "ala", "kot", "kota", "ma"}));
    EXPECT_FALSE(words.Insert(9, "x"));
}

TEST(Lists, AppendsAndClearTakeLinearTime) {
    // Growing by one slot per append, or clearing from the front item by
    // item, takes minutes here; done right it takes milliseconds.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(8);
    TIntList list;
    for (int i = 0; i < 400000; ++i) {
        if (i % 2 == 0)
            list.AddValue(i);
        else
            list.InsertValue(list.Count(), i);
        // Reading the clock once in 4096 passes costs little, yet stops a slow run early, since
        // ASSERT leaves the test.
        if (i % 4096 == 0) {
            ASSERT_TRUE(Clock::now() < deadline) << "still appending at " << i;
        }
    }
    ASSERT_EQ(list.Count(), 400000);
    EXPECT_EQ(list.Items(123456)->Value, 123456);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Clock::now() < deadline);
}
