// What the dictionary window finds for a typed word, without any widget: a
// word as it stands in a text, not its dictionary form. The road: the
// displayed dictionaries other than the main one exactly, the main
// dictionary with the relaxations of the settings, the index of inflected
// forms, for a Polish or Hungarian source the affix rules and for Polish the
// diminutive rules, and when all fail the nearest headword. The window shows
// what the road gives; the hover hints of the translation window come from
// the same views.
//
// Texts are 8-bit in the internal form of their language. Entry indexes and
// main positions are 0-based. One thread at a time per sub-set (the views
// keep per-look-up state).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLangTypes.h"
#include "morphology/untOdmianaOkna.h"
#include "settings/untFindOptions.h"

class TPodZestawSlownikow;
class TTransSlownikSlowo;

// The form marks (bits of TZnajdzOpcje::RuleFlags) after which the forms
// listing shows the whole base entry.
bool ShowsWholeBaseEntry(const TZnajdzOpcje& options);

// Where one look-up ended.
struct TLookupResult {
    // An entry to show: the view's index in the displayed views and the
    // entry's index in that view; -1 when none.
    int HitView = -1;
    int HitEntry = -1;
    // Readings to list: the forms index or the Polish rules found the word.
    bool Forms = false;
    bool FormsFoundBefore = false; // an entry was shown before the listing
    TOdwolania References;
    TZnajdzOpcje FormOptions;
    std::string FormWord; // the headword found, else the typed word
    // Nothing found: the main position of the nearest headword.
    bool Nearest = false;
    int NearestMainPosition = 0;

    bool Found() const { return HitView >= 0 || Forms; }
};

// One line of a forms listing: the reading, its bare base and the group
// part of the base ("÷" and the rest, or empty), and the base's entry in the
// main view.
struct TFormListItem {
    TOdwolanie Reference;
    std::string BareBase;
    std::string Group;
    int BaseEntry = -1;
};

// The parts of a form line: the translated form with the abbreviation of
// its part of speech, and the description ("forma dop. l.p. ...").
struct TFormLineText {
    bool Written = false; // false: the language writes no form line
    std::string Translation;
    std::string PosAbbreviation; // with a blank after it when not empty
    std::string Description;
    bool WithBase = false; // the base form is written after the translation
};

// The description of a translated form from its labels: "forma", the case
// and number, the singular and plural persons and the tense; empty without
// any label.
std::string FormDescription(const TInflectedFormLabels& labels);

class TDictionaryLookup {
  public:
    TDictionaryLookup(TPodZestawSlownikow& subSet, TLanguageId sourceLang, TLanguageId targetLang,
                      const TFindOptionSettings& settings);

    // The road of a typed word.
    TLookupResult Lookup(std::string_view word);

    // The main position of the headword that shares the longest prefix (two
    // letters at least) with the word, compared without diacritics, starting
    // from the main position start (where the word would be inserted).
    int NearestHeadword(std::string_view word, int start);

    // The readings a listing shows: weight 0 dropped; for a Russian source the
    // imperfective readings (codes 83..86, 147..150) dropped beside a reading
    // of code 104 or 139.
    void FilterFormReferences(TOdwolania& references) const;
    // The readings in listing order without those whose base is the word
    // itself, repeated groups and bases the main view does not hold.
    std::vector<TFormListItem> FormListItems(const TOdwolania& references, std::string_view word);
    // The form line of a reading over a copy of its base entry; uiLang is
    // the language of the labels.
    TFormLineText FormLine(const TOdwolanie& reference, const TZnajdzOpcje& options, const TTransSlownikSlowo& base,
                           TLanguageId uiLang) const;

    // "(od: headword) " and the entry's meanings in short; empty when the
    // entry has none worth showing.
    std::string FormSummary(const TTransSlownikSlowo& entry) const;
    // The translated form of the reading, else the summary of its base.
    std::string FormHintText(const TOdwolanie& reference, const TTransSlownikSlowo& base,
                             const TZnajdzOpcje& options) const;
    // The hint lines of a word (mode 1 exact, 2 relaxed; mode 1 falls back
    // on mode 2 when it finds nothing), repeated lines dropped, joined by CR.
    std::string HintText(std::string_view word, int mode);

    TPodZestawSlownikow& SubSet;
    const TLanguageId SourceLang;
    const TLanguageId TargetLang;
    const TFindOptionSettings FindSettings;

  private:
    void HintLines(std::string_view word, int mode, std::vector<std::string>& lines);
    // The base entry's summary or translated form added for each reading
    // whose base differs from the word.
    void AddFormHints(std::string_view word, const TZnajdzOpcje& options, bool russianStress,
                      std::vector<std::string>& lines);
};

// HintText over the pair's sub-set of client key 3 (the pair's set loaded
// first, behind the wait box, when it is not loaded yet).
std::string HintTextOfPair(std::string_view word, TLanguageId sourceLang, TLanguageId targetLang, int mode);
