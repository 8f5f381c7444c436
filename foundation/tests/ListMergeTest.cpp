/*
 * Checks MergeListChanges, which merges two lists that both grew from a common one. Each row gives
 * the base, this copy's list, the stored list and the expected result, and a failure prints the
 * row's name. A last case, apart from the table, passes a predicate that can hold an item in the
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/untListMerge.h"

namespace {

// Items "key=value"; matched by key.
using TList = std::vector<std::string>;

// An item with no '=' is its own key: find gives npos, and substr then takes the whole string.
std::string KeyOf(const std::string& item) { return item.substr(0, item.find('=')); }

TEST(ListMerge, TakesInWhatOtherCopiesChangedAndKeepsWhatThisOneDid) {
    const struct {
        const char* name;
        // The order of the result is compared too: additions made here come before the stored
        // ones, as in a=1, m=1, s=1.
        TList base, mine, stored, merged;
    } cases[] = {
        {"nothing changed", {"a=1", "b=1"}, {"a=1", "b=1"}, {"a=1", "b=1"}, {"a=1", "b=1"}},
        {"added on both sides", {"a=1"}, {"a=1", "m=1"}, {"a=1", "s=1"}, {"a=1", "m=1", "s=1"}},
        {"removed here", {"a=1", "b=1"}, {"a=1"}, {"a=1", "b=1"}, {"a=1"}},
        {"removed elsewhere", {"a=1", "b=1"}, {"a=1", "b=1"}, {"a=1"}, {"a=1"}},
        {"changed elsewhere", {"a=1"}, {"a=1"}, {"a=2"}, {"a=2"}},
        {"changed on both sides: this copy's", {"a=1"}, {"a=3"}, {"a=2"}, {"a=3"}},
        {"changed here, removed elsewhere", {"a=1", "b=1"}, {"a=1", "b=2"}, {"a=1"}, {"a=1"}},
        {"repeated items are counted", {"x=1"}, {"x=1", "x=1"}, {"x=1", "x=1", "x=1"}, {"x=1", "x=1", "x=1"}},
        {"one of two repeated removed elsewhere", {"x=1", "x=1"}, {"x=1", "x=1"}, {"x=1"}, {"x=1"}},
        {"nothing read yet: everything stored is new", {}, {"m=1"}, {"s=1"}, {"m=1", "s=1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MergeListChanges(c.base, c.mine, c.stored, KeyOf, [](const std::string&) { return false; }),
                  c.merged)
            << c.name;
    }
    // An item removed elsewhere that this copy needs stays.
    EXPECT_EQ(MergeListChanges(TList{"a=1", "b=1"}, TList{"a=1", "b=1"}, TList{"a=1"}, KeyOf,
                               [](const std::string& item) { return item == "b=1"; }),
              (TList{"a=1", "b=1"}));
}

} // namespace
