#pragma once
// Lists that running copies of the program each keep in memory and save
// whole (the user dictionaries of a direction, the text profiles, the unit
// conversions of a pair). A copy that saves its list as it holds it writes
// away what another copy added or removed since this one read the list.
// MergeListChanges brings those changes in: it compares the list this copy
// last read or wrote (`base`) with the one stored now (`stored`) and with
// its own (`mine`).
//
// Items are matched by a key; the n-th item of a key in one list matches
// the n-th item of that key in the others, so repeated items are counted.
// - an item of `mine` that `base` lacks was added here and stays;
// - an item that `base` and `stored` hold but `mine` lacks was removed here;
// - an item of `mine` that `base` holds but `stored` lacks was removed by
//   another copy and goes, unless keepMine(item) says this copy needs it;
// - an item that all three hold is this copy's version when this copy
//   changed it (it differs from `base`), else the stored one;
// - an item of `stored` that neither `base` nor `mine` holds was added by
//   another copy and is appended, in the stored order.
// So what two copies both changed ends up as this copy has it; nothing a
// copy added is lost.

#include <map>
#include <utility>
#include <vector>

template <typename T, typename KeyOf, typename KeepMine>
std::vector<T> MergeListChanges(const std::vector<T>& base, const std::vector<T>& mine, const std::vector<T>& stored,
                                KeyOf keyOf, KeepMine keepMine) {
    using TItemKey = decltype(keyOf(std::declval<const T&>()));
    using TKey = std::pair<TItemKey, int>; // the key and which of its items
    const auto keys = [&keyOf](const std::vector<T>& items) {
        std::vector<TKey> out;
        std::map<TItemKey, int> seen;
        for (const T& item : items) {
            auto key = keyOf(item);
            const int n = seen[key]++;
            out.emplace_back(std::move(key), n);
        }
        return out;
    };
    const auto index = [](const std::vector<T>& items, const std::vector<TKey>& itemKeys) {
        std::map<TKey, const T*> byKey;
        for (std::size_t i = 0; i < items.size(); ++i) byKey.emplace(itemKeys[i], &items[i]);
        return byKey;
    };
    const std::vector<TKey> mineKeys = keys(mine);
    const std::vector<TKey> storedKeys = keys(stored);
    const auto baseItems = index(base, keys(base));
    const auto mineItems = index(mine, mineKeys);
    const auto storedItems = index(stored, storedKeys);

    std::vector<T> merged;
    merged.reserve(mine.size() + stored.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const T& item = mine[i];
        const auto inBase = baseItems.find(mineKeys[i]);
        if (inBase == baseItems.end()) {
            merged.push_back(item);
            continue;
        }
        const auto inStored = storedItems.find(mineKeys[i]);
        if (inStored == storedItems.end()) {
            if (keepMine(item)) merged.push_back(item);
        } else {
            merged.push_back(item == *inBase->second ? *inStored->second : item);
        }
    }
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!baseItems.contains(storedKeys[i]) && !mineItems.contains(storedKeys[i])) merged.push_back(stored[i]);
    return merged;
}
