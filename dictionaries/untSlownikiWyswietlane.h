// The merged display: the main dictionary and the other dictionaries of a
// pair (the user dictionary by default) as one alphabetical headword list.
// Entries are not copied: every non-main view keeps, per entry, the position
// in the main dictionary before which the entry belongs (MainPositions of
// the main-type view), and pages are computed from those positions.
//
// Positions and indexes are 0-based. A line is identified by the text
// "view=entry": the view's index in this list and the entry's index in that
// view. User-interface thread only; the views belong to the dictionary set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikGlowny.h"

class TSlownikiWyswietlane {
  public:
    void Add(TTransSlownikGlowny* view) { Items.push_back(view); }
    int Count() const { return static_cast<int>(Items.size()); }
    // nullptr outside the range; remembered in LastGot.
    TTransSlownikGlowny* Get(int index);

    // The entries of the visible views; hidden main entries count too.
    int TotalCount() const;
    // At most count lines of the merged order from merged position start.
    void FillPage(int start, int count, std::vector<std::string>& ids, std::vector<std::string>& headwords);
    // The main position plus the entries of the visible non-main views at
    // or before it (strict: before it).
    int MergedPositionOf(int mainPosition, bool strict);
    int MergedPositionOfEntry(int viewIndex, int entryIndex);

    bool AnyInResultMode() const;
    // Switches every view once; non-main views rebuild their positions.
    void SetResultMode(bool on);
    // Searches every visible view; the number of hits of all of them.
    int SearchAll(std::u16string_view pattern, bool wholeWords, bool matchCase);
    // Cuts the result lists of the visible views at their ends until at most
    // limit hits are left: the main view's first, then the others' in list
    // order, never more from a view than it holds. The hits left.
    int LimitResults(int limit);

    int IndexOfType(TDictionaryType type) const;
    bool IsTypeVisible(TDictionaryType type) const;
    void SetTypeVisible(TDictionaryType type, bool visible);

    std::vector<TTransSlownikGlowny*> Items;
    TTransSlownikGlowny* LastGot = nullptr;

  private:
    TTransSlownikGlowny* MainView() const;
    // Entries of the visible non-main views whose main position is below
    // (or, with orEqual, at most) the position.
    int NonMainEntriesBefore(int mainPosition, bool orEqual);
};
