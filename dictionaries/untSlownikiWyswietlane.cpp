/*
 * Presents several dictionary views as one list by merging on positions in the main dictionary,
 * without copying entries. FillPage finds where a page starts by advancing a MergeCursor in the
 * views, then emits lines from the same cursors; it sets them afresh on each call that finds a
 * main view. The MergedPosition methods work the other way, from an entry to its place in the
 * list, by counting. Both rely on the non-main views' main positions, which SetResultMode rebuilds
 * after switching. The remaining methods pass searches, limits and visibility on to the views.
 */
#include "dictionaries/untSlownikiWyswietlane.h"

#include <algorithm>
#include <climits>

TTransSlownikGlowny* TSlownikiWyswietlane::Get(int index) {
    LastGot = index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)] : nullptr;
    return LastGot;
}

// Falls back to the first view when none has the main type, so the result is null only for an
// empty list.
TTransSlownikGlowny* TSlownikiWyswietlane::MainView() const {
    for (TTransSlownikGlowny* view : Items)
        if (view->DictType == DictMain) return view;
    return Items.empty() ? nullptr : Items.front();
}

int TSlownikiWyswietlane::TotalCount() const {
    int total = 0;
    for (const TTransSlownikGlowny* view : Items)
        if (view->Visible) total += view->Count();
    return total;
}

// Lists the page in two stages: first it skips start merged positions, then it adds lines one at a
// time. An entry of another view with main position p comes just before main entry p.
void TSlownikiWyswietlane::FillPage(int start, int count, std::vector<std::string>& ids,
                                    std::vector<std::string>& headwords) {
    ids.clear();
    headwords.clear();
    TTransSlownikGlowny* m = MainView();
    if (!m) return;
    std::vector<int> others; // list indexes of the other visible views
    for (int i = 0; i < Count(); ++i) {
        TTransSlownikGlowny* view = Items[static_cast<std::size_t>(i)];
        if (view == m || !view->Visible) continue;
        view->MergeCursor = 0;
        others.push_back(i);
    }
    // The other view whose entry at its cursor has the smallest main position.
    const auto lowest = [&](int& position) -> TTransSlownikGlowny* {
        TTransSlownikGlowny* best = nullptr;
        position = INT_MAX;
        for (int i : others) {
            TTransSlownikGlowny* view = Items[static_cast<std::size_t>(i)];
            if (view->MergeCursor >= view->Count()) continue;
            const int p = view->MainPositionAt(view->MergeCursor);
            // Strictly less, so on equal positions the view earlier in the list wins.
            if (p < position) {
                position = p;
                best = view;
            }
        }
        return best;
    };

    int c = start;
    // Throughout, c plus the others' cursors equals start. Take others' entries at main positions
    // 1 and 3, and start 3: position 1 is below 3, so c becomes 2; position 3 is not below 2, so
    // the loop ends. The page begins at main entry 2, which is right for the order M0, U0, M1, M2,
    // U1, M3.
    for (;;) {
        int position = 0;
        TTransSlownikGlowny* view = lowest(position);
        if (!view || position >= c) break;
        ++view->MergeCursor;
        --c;
    }
    m->MergeCursor = c;

    const int total = TotalCount();
    // The ids need the main view's index in Items, which need not be 0.
    const int mainIndex = [&] {
        for (int i = 0; i < Count(); ++i)
            if (Items[static_cast<std::size_t>(i)] == m) return i;
        return 0;
    }();
    const auto addLine = [&](int viewIndex, TTransSlownikGlowny& view, int entry) {
        ids.push_back(std::to_string(viewIndex) + "=" + std::to_string(entry));
        headwords.push_back(view.EntryAt(entry).Headword);
    };
    while (static_cast<int>(ids.size()) < count && start + static_cast<int>(ids.size()) < total) {
        const int d = m->MergeCursor;
        // Entries of the other views that belong at d (or, with positions
        // out of step, before it) come first, in list order.
        bool added = false;
        for (int i : others) {
            TTransSlownikGlowny* view = Items[static_cast<std::size_t>(i)];
            if (view->MergeCursor < view->Count() && view->MainPositionAt(view->MergeCursor) <= d) {
                addLine(i, *view, view->MergeCursor++);
                added = true;
                // One line per pass, so the outer loop checks the page size again before the next.
                break;
            }
        }
        if (added) continue;
        if (d >= 0 && d < m->Count()) {
            // A hidden entry gives no line, but the cursor still moves past it; otherwise the loop
            // would never end.
            if (m->Visible && m->EntryAt(d).Visible) addLine(mainIndex, *m, d);
            m->MergeCursor = d + 1;
            continue;
        }
        // Past the last main entry: what is left of the other views, by
        // position; the page ends when no cursor can advance (hidden main
        // entries count in the total but give no line).
        int position = 0;
        TTransSlownikGlowny* view = lowest(position);
        if (!view) break;
        for (int i : others)
            if (Items[static_cast<std::size_t>(i)] == view) addLine(i, *view, view->MergeCursor++);
    }
}

// Walks through all entries of the views it counts, so the cost grows with their size. The view
// serving as main is left out even when it was only MainView's fallback.
int TSlownikiWyswietlane::NonMainEntriesBefore(int mainPosition, bool orEqual) {
    const TTransSlownikGlowny* m = MainView();
    int n = 0;
    for (TTransSlownikGlowny* view : Items) {
        if (view == m || view->DictType == DictMain || !view->Visible) continue;
        for (int e = 0; e < view->Count(); ++e) {
            const int p = view->MainPositionAt(e);
            if (p < mainPosition || (orEqual && p == mainPosition)) ++n;
        }
    }
    return n;
}

// With others' entries at main positions 1 and 3, main position 3 gives 3 + 2 = 5, the line of
// main entry 3 itself. Strict gives 3 + 1 = 4, the line of the entry listed just before it.
int TSlownikiWyswietlane::MergedPositionOf(int mainPosition, bool strict) {
    return mainPosition + NonMainEntriesBefore(mainPosition, !strict);
}

// Changes LastGot through Get. An unknown view gives 0, which is also a valid position, so the
// caller cannot tell them apart.
int TSlownikiWyswietlane::MergedPositionOfEntry(int viewIndex, int entryIndex) {
    TTransSlownikGlowny* view = Get(viewIndex);
    if (!view) return 0;
    // The entries of the other views that belong at a main entry's position
    // are listed before it, so they count.
    if (view->DictType == DictMain) return MergedPositionOf(entryIndex, false);
    const int p = view->MainPositionAt(entryIndex);
    int result = p + NonMainEntriesBefore(p, false);
    // Earlier entries of this view at the same position are listed first. With positions 4, 4, 4
    // and nothing before them, the third entry lands at 4 + 0 + 2 = 6. The walk stops at the first
    // different position, so equal ones must be adjacent.
    for (int e = entryIndex - 1; e >= 0 && view->MainPositionAt(e) == p; --e)
        ++result;
    return result;
}

bool TSlownikiWyswietlane::AnyInResultMode() const {
    for (const TTransSlownikGlowny* view : Items)
        if (view->ResultMode) return true;
    return false;
}

void TSlownikiWyswietlane::SetResultMode(bool on) {
    if (on == AnyInResultMode()) return;
    for (TTransSlownikGlowny* view : Items) {
        view->SetResultMode(on);
        // Follows the view's own switch, since the positions have to match the entries it now
        // shows.
        if (view->DictType != DictMain) view->RebuildMainPositions();
    }
}

int TSlownikiWyswietlane::SearchAll(std::u16string_view pattern, bool wholeWords, bool matchCase) {
    int hits = 0;
    for (TTransSlownikGlowny* view : Items)
        if (view->Visible) hits += view->SearchW(pattern, wholeWords, matchCase);
    return hits;
}

int TSlownikiWyswietlane::LimitResults(int limit) {
    std::vector<TTransSlownikGlowny*> order;
    int hits = 0;
    for (TTransSlownikGlowny* view : Items) {
        if (!view->Visible) continue;
        hits += view->ResultList->Count();
        if (view->DictType == DictMain)
            order.insert(order.begin(), view);
        else
            order.push_back(view);
    }
    for (TTransSlownikGlowny* view : order) {
        if (hits <= limit) break;
        // With limit 100, 20 main hits and 120 others, the first cut is min(40, 20) = 20 and
        // leaves 120; the second takes 20 from the other view and leaves 100.
        const int cut = std::min(hits - limit, view->ResultList->Count());
        view->TrimResults(cut);
        hits -= cut;
    }
    return hits;
}

int TSlownikiWyswietlane::IndexOfType(TDictionaryType type) const {
    for (int i = 0; i < Count(); ++i)
        if (Items[static_cast<std::size_t>(i)]->DictType == type) return i;
    return -1;
}

bool TSlownikiWyswietlane::IsTypeVisible(TDictionaryType type) const {
    const int i = IndexOfType(type);
    return i >= 0 && Items[static_cast<std::size_t>(i)]->Visible;
}

// Sets every view of the type, while IsTypeVisible looks only at the first.
void TSlownikiWyswietlane::SetTypeVisible(TDictionaryType type, bool visible) {
    for (TTransSlownikGlowny* view : Items)
        if (view->DictType == type) view->Visible = visible;
}
