/*
 * Answers which base forms an inflected form belongs to. FindForms searches the file, gathers the
 * readings of the lines with the same key into References and sorts them; when there are none and
 * rules are allowed, FindByAffixRules strips or swaps endings and prefixes and sends each
 * candidate back through FindForms. Those inner look-ups run with TrySuffixRules off, which ends
 * the recursion, and each clears References, so a rule filters and re-codes the list straight
 * after its candidate is found. Attempts work on copies of the options, so a failed one does not
 * change the caller's word.
 */
#include "dictionaries/untTransSlownikOdwolan.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <map>

#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "foundation/untCollation.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untWordLists.h"

namespace {

constexpr std::string_view FormSeparator = "\\";

// A quoted comma list ("stop","stopp") as its items, quotes taken off.
std::vector<std::string> SplitQuotedCommaList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t p = 0;
    while (p < text.size()) {
        std::string item;
        if (text[p] == '"') {
            // A quoted item may hold commas. Without a closing quote the rest of the text is the
            // item.
            const std::size_t close = text.find('"', p + 1);
            item = std::string(
                text.substr(p + 1, (close == std::string_view::npos ? text.size() : close) - p - 1));
            p = close == std::string_view::npos ? text.size() : close + 1;
            while (p < text.size() && text[p] != ',')
                ++p;
        } else {
            const std::size_t comma = text.find(',', p);
            item = std::string(text.substr(p, (comma == std::string_view::npos ? text.size() : comma) - p));
            p = comma == std::string_view::npos ? text.size() : comma;
        }
        // At the end of the text this steps one past it, which also ends the loop; a trailing
        // comma therefore adds no empty item.
        ++p; // the comma
        items.push_back(std::move(item));
    }
    return items;
}

// True for a word with a capital first letter that ends in haft, same or samen. The schaft test
// must come first, because Mannschaft also ends in haft. The endings are matched in lower case
// only, so a word in capitals gives false. FindByAffixRulesFor derives nothing for such German
// words.
bool CapitalWithEnding(std::string_view word) {
    if (word.empty() || PlLowerChar(static_cast<std::uint8_t>(word[0])) == static_cast<std::uint8_t>(word[0]))
        return false;
    if (EndsWithText(word, "schaft", TCase::Exact)) return false;
    return EndsWithText(word, "haft", TCase::Exact) || EndsWithText(word, "same", TCase::Exact) ||
           EndsWithText(word, "samen", TCase::Exact);
}

// The suffix rows of one table that may apply to a word, by the word's last
// byte lowered: a row applies only when one of its endings ends the word
// (case ignored), so only rows with an ending of that last byte, or with an
// empty ending, are tried, in their order. Rows that have no ending at all
// never apply.
struct TSuffixRowIndex {
    // Row numbers are 1-based, as AffixRuleAt takes them, and ascending, so the table's order of
    // precedence is kept.
    std::array<std::vector<int>, 256> RowsByLastByte;
};

const TSuffixRowIndex& SuffixRowIndex(TLanguageId lang, TLanguageId lang2, int kind) {
    // The tables are constant; each thread indexes those it meets, by the
    // address of their first row.
    thread_local std::map<const TSymulowaneDane*, TSuffixRowIndex> indexes;
    // Row 1 must exist: FindBySuffixRule leaves before this call when the table has no rows.
    const TSymulowaneDane* first = AffixRuleAt(lang, lang2, kind, 1);
    auto found = indexes.find(first);
    if (found != indexes.end()) return found->second;
    // Map nodes stay where they are when others are added. FindBySuffixRule relies on this: it
    // walks a row list from here while its nested calls may index further tables.
    TSuffixRowIndex& index = indexes[first];
    const int rows = AffixRuleCount(lang, lang2, kind);
    for (int n = 1; n <= rows; ++n) {
        const TSymulowaneDane& row = *AffixRuleAt(lang, lang2, kind, n);
        std::vector<std::string_view> endings;
        // The same precedence as in FindBySuffixRule: replacements, then removals, then the single
        // affix. If the two differed, rows would be filed under endings they are not tried with.
        if (!row.Replacements.empty())
            endings = PairListOldSides(row.Replacements);
        else if (!row.Removals.empty())
            endings = CommaListItems(row.Removals);
        else if (!row.Affix.empty())
            endings.push_back(row.Affix);
        TCharSet last;
        for (std::string_view ending : endings) {
            // An empty ending fits every word, so the row is filed under all 256 bytes and the
            // other endings no longer matter.
            if (ending.empty()) {
                last = TCharSet();
                last.AddRange(0, 255);
                break;
            }
            last.Add(PlLowerChar(static_cast<std::uint8_t>(ending.back())));
        }
        for (int c = 0; c < 256; ++c)
            if (last.Has(static_cast<unsigned char>(c))) index.RowsByLastByte[static_cast<std::size_t>(c)].push_back(n);
    }
    return index;
}

// False for an empty text and for a first byte without a capital form, such as a digit.
bool BeginsLowerCase(std::string_view s) {
    return !s.empty() && PlUpperChar(static_cast<std::uint8_t>(s[0])) != static_cast<std::uint8_t>(s[0]);
}

} // namespace

// --- The reference list ---

int TOdwolania::Add() {
    Items.push_back(std::make_unique<TOdwolanie>());
    return Count() - 1;
}

TOdwolanie* TOdwolania::Get(int index) {
    return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

const TOdwolanie* TOdwolania::Get(int index) const {
    return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TOdwolania::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    Items.erase(Items.begin() + index);
    return true;
}

bool TOdwolania::Exchange(int a, int b) {
    if (a == b || !Get(a) || !Get(b)) return false;
    // Only the pointers change places, so a TOdwolanie obtained from Get stays valid and keeps its
    // content.
    std::swap(Items[static_cast<std::size_t>(a)], Items[static_cast<std::size_t>(b)]);
    return true;
}

int TOdwolania::FindByCodes(const TCharSet& codes, const TCharSet& codes2) const {
    for (int i = 0; i < Count(); ++i) {
        const TOdwolanie& r = *Items[static_cast<std::size_t>(i)];
        if (codes.Has(r.Code) && (!TwoCodes || codes2.Has(r.Code2))) return i;
    }
    return -1;
}

void TOdwolania::DeleteByWeights(const TCharSet& weights) {
    // Weights outside 0 to 255 are kept; without the range test the cast would make 256 look like
    // 0 and delete it with the zeros.
    std::erase_if(Items, [&](const std::unique_ptr<TOdwolanie>& r) {
        return r->Weight >= 0 && r->Weight <= 255 && weights.Has(static_cast<unsigned char>(r->Weight));
    });
}

void TOdwolania::Assign(const TOdwolania& other) {
    // Clearing first would empty the source when a list is assigned to itself.
    if (&other == this) return;
    Clear();
    TwoCodes = other.TwoCodes;
    for (const auto& r : other.Items)
        Items.push_back(std::make_unique<TOdwolanie>(*r));
}

// --- The forms view ---

TTransSlownikOdwolan::TTransSlownikOdwolan(TLanguageId lang1, TLanguageId lang2)
    : TTransSlownik(DictForms, 2, lang1, lang2, '\\', '#', ',', static_cast<char>(PhraseSeparatorChar), '$',
                    "", TCharSet(), TCharSet(), TCharSet(), TCharSet(), TCharSet()) {
    // The base constructor cannot reach this class's override, so TwoCodes is set by this call.
    TTransSlownikOdwolan::SetLanguage(lang1);
}

void TTransSlownikOdwolan::SetLanguage(TLanguageId lang) {
    TTransSlownik::SetLanguage(lang);
    TwoCodes = lang == LangHungarian;
}

// Reads one line into Scratch and returns a reference to it, so the next call overwrites the
// result; FindForms copies it at once. The lock covers only fetching and decoding the line, as the
// parsing works on a local copy.
const TOdwolanie& TTransSlownikOdwolan::ReferenceAt(int index) {
    std::string line;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        if (!File || index < 0 || index >= Count()) return Scratch;
        line = DecodeLine(File->Line(index));
    }
    TOdwolanie& r = Scratch;
    r.Weight = RecordMarkerWeight(line);
    if (line.find(FormSeparator) == std::string::npos) {
        // No separator: the text after the code position is the base form.
        r.Form.clear();
        r.Code = 0;
        // The code position is skipped: two bytes with TwoCodes, else one. A line no longer than
        // that has an empty base form. A weight marker at the end has been read into Weight above
        // and is not part of the text.
        std::string base = line.size() > (TwoCodes ? 2u : 1u) ? line.substr(TwoCodes ? 2 : 1) : std::string();
        if (!base.empty() && IsWeightMarker(static_cast<std::uint8_t>(base.back()))) base.pop_back();
        r.BaseForm = std::move(base);
        r.Code2 = TwoCodes ? 0 : 255;
        return r;
    }
    r.Form = RecordTextBefore(line, FormSeparator);
    r.Code = RecordCodeValue(line, Lang1, FormSeparator);
    // Lines with the old numbering are mapped here, so the filters and rules further on see one
    // numbering.
    if (Coded && OldNumbering) r.Code = RenumberOldCode(r.Code, AppProductNumber(), Lang1);
    r.Code2 = TwoCodes ? RecordCodeValue2(line, Lang1, FormSeparator) : 255;
    r.BaseForm = RecordTextAfterCodes(line, true, false, FormSeparator, TwoCodes);
    return r;
}

// index is set on a miss too, to whatever position the search left in the options.
bool TTransSlownikOdwolan::FindFormsWord(std::string_view word, int& index) {
    TZnajdzOpcje o;
    InitFindOptions(word, false, false, false, 0, false, false, o);
    const bool found = FindForms(o);
    index = o.Index;
    return found;
}

bool TTransSlownikOdwolan::LinkedViewHas(std::string_view baseForm) {
    if (LinkedViews.empty()) return true;
    for (TTransSlownik* view : LinkedViews) {
        // Linked views of another type are passed over; if none is of the main type the answer is
        // false.
        auto* main = dynamic_cast<TTransSlownikGlowny*>(view);
        int index = 0;
        if (main && main->FindWord(baseForm, index)) return true;
    }
    return false;
}

// Works in four steps: search the file, collect the lines with the same key, sort them, and fall
// back on the rules if nothing was collected. The return value tells whether there is a reading,
// not whether the key was found: a key whose base forms are all missing from the linked views
// counts as a miss.
bool TTransSlownikOdwolan::FindForms(TZnajdzOpcje& o) {
    References.Clear();
    // The search writes into the options, so the untouched copy is needed for the second attempt,
    // the spelling order and the rule fallback.
    const TZnajdzOpcje given = o;
    bool found = Find(o);

    if (found && Lang1 == LangGerman && o.TrySuffixRules && BeginsLowerCase(given.Word) &&
        !BeginsLowerCase(o.Word)) {
        // A lower-case German word found only as a capitalised noun may be a
        // form the rules derive.
        o = given;
        o.TryPrefixRules = false;
        // When the rules give nothing, the first search is repeated from the given options to
        // bring back its word and index.
        if (!FindByAffixRules(o)) {
            o = given;
            found = Find(o);
        }
    }

    bool any = References.Count() > 0;
    if (found && o.Index >= 0 && o.Index < Count()) {
        const std::string key = EntryKey(o.Index);
        // Lines with an equal key stand together, one per reading, and o.Index is taken as the
        // first. The comparison uses the view's alphabet rather than bytes, so keys that differ in
        // bytes may belong to one group.
        for (int i = o.Index; i < Count(); ++i) {
            if (i > o.Index && CompareLangWords(EntryKey(i), key, CompareAlphabet, StandardCompareFlags) != 0)
                break;
            const TOdwolanie& r = ReferenceAt(i);
            // The base form may carry more text after the group mark, which would not match a
            // headword.
            if (!LinkedViews.empty() && !LinkedViewHas(CutAtGroupMark(r.BaseForm))) continue;
            References.Get(References.Add())->AssignFrom(r);
            any = true;
        }
    }

    if (References.Count() > 1) {
        // Heaviest first; within a weight the forms spelled as the word first.
        const std::string searched = CutAtGroupMark(given.Word);
        const bool foldStress = Lang1 == LangRussian;
        const auto exact = [&](const TOdwolanie& r) {
            // The form is compared as stored, with stress folded for Russian only.
            return SameWordText(r.Form, searched, Lang1, foldStress, StandardCompareFlags);
        };
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i + 1 < References.Count(); ++i) {
                const TOdwolanie& a = *References.Get(i);
                const TOdwolanie& b = *References.Get(i + 1);
                // Neighbours are swapped only when strictly out of order, so equal readings keep
                // the order of the file and the loop ends. Weights 50, 70, 50 become 70, 50, 50;
                // of two readings with weight 50 the one spelled as the searched word moves ahead.
                if (a.Weight < b.Weight || (a.Weight == b.Weight && exact(b) && !exact(a))) {
                    References.Exchange(i, i + 1);
                    swapped = true;
                }
            }
        }
    }

    if (!any && given.TrySuffixRules) {
        // The candidates' look-ups may move FoundIndex and the word; after a failure the caller
        // must see the state of its own search.
        const std::int32_t savedFound = FoundIndex;
        const std::string savedWord = o.Word;
        o.TrySuffixRules = true;
        if (FindByAffixRules(o)) return true;
        FoundIndex = savedFound;
        o.Word = savedWord;
    }
    return any;
}

// Tests each reading's code as it was found and only then re-codes it, so codes and codes2 refer
// to the old values. With keepReferences the list left by the last look-up is filtered as it
// stands. A zero newCode or increment means that it is not given.
bool TTransSlownikOdwolan::FindFormsFiltered(TZnajdzOpcje& o, const TCharSet& codes, bool keepReferences,
                                             std::uint8_t code2Increment, std::uint8_t codeIncrement,
                                             std::string_view codeMap, std::uint8_t newCode2,
                                             std::uint8_t newCode, const TCharSet& codes2) {
    if (!keepReferences) {
        if (Lang1 == LangGerman) {
            // This row only carries the wanted codes to AffixRuleCase, which may adjust the word's
            // case before the search.
            TSymulowaneDane row;
            row.BaseCodes = codes;
            row.NewCode = newCode;
            AffixRuleCase(Lang1, Lang2, o.Word, row);
        }
        FindForms(o);
    }
    // Going backwards keeps the indexes of the readings still to be visited valid after a
    // deletion.
    for (int i = References.Count() - 1; i >= 0; --i) {
        TOdwolanie& r = *References.Get(i);
        if (!codes.Has(r.Code) || (TwoCodes && !codes2.Has(r.Code2))) {
            References.Delete(i);
            continue;
        }
        std::string mapped;
        if (newCode != 0)
            r.Code = newCode;
        else if (codeIncrement != 0)
            r.Code = static_cast<std::uint8_t>(r.Code + codeIncrement);
        else if (!codeMap.empty() && ListValueOfKey(std::to_string(r.Code), codeMap, mapped))
            r.Code = static_cast<std::uint8_t>(std::atoi(mapped.c_str()));
        // The second code has no map: it is replaced, incremented or left.
        if (TwoCodes) {
            if (newCode2 != 0)
                r.Code2 = newCode2;
            else if (code2Increment != 0)
                r.Code2 = static_cast<std::uint8_t>(r.Code2 + code2Increment);
        }
    }
    return References.Count() > 0;
}

// --- The affix-rule derivation ---

bool TTransSlownikOdwolan::FindByAffixRules(TZnajdzOpcje& o) {
    // Cleared first, so that FindForms on a candidate does not start the derivation again.
    o.TrySuffixRules = false;
    std::string kept = o.Word;
    if (!FindByAffixRulesFor(Lang1, Lang2, o)) return false;
    // On success o.Word is the base that was found; it is saved before the searched word is put
    // back.
    o.RuleBaseWord = o.Word;
    // If the base was found in lower case, capitals in the searched word are dropped too: Walked
    // with the base walk is returned as walked. German is left out, and so are look-ups with
    // neither LowerFirst nor IgnoreCase.
    if (Lang1 != LangGerman && (o.LowerFirst || o.IgnoreCase) &&
        PlLowerCase(o.RuleBaseWord) == o.RuleBaseWord && PlLowerCase(kept) != kept)
        kept = PlLowerCase(kept);
    o.Word = kept;
    o.SearchedWord = kept;
    return true;
}

bool TTransSlownikOdwolan::FindByAffixRulesFor(TLanguageId lang, TLanguageId lang2, TZnajdzOpcje& o) {
    if (lang % 128 == LangGerman && CapitalWithEnding(o.Word)) return false;
    TCaseStyle style = DetectCaseStyle(o.Word);
    if (style == CaseStyleMixed) {
        // A mixed-case word is normally given up, but after one of these prefixes only the
        // remainder is judged, so in re-Opened the style is that of Opened.
        for (const char* prefix : {"re-", "post-", "non-"})
            if (StartsWithText(o.Word, prefix, TCase::Ignore)) {
                style = DetectCaseStyle(std::string_view(o.Word).substr(std::string_view(prefix).size()));
                break;
            }
    }
    if (style == CaseStyleMixed || o.Word.size() < 2) return false;

    const std::uint8_t kinds = AffixRuleKinds(lang, lang2);
    // Tried in this order, prefixes last, and the first success wins. Each attempt gets a fresh
    // copy, so a failed kind does not disturb the next.
    const std::pair<std::uint8_t, int> order[] = {
        {8, RuleKindSuffix3}, {2, RuleKindSuffix1}, {1, RuleKindSuffix0}};
    for (const auto& [bit, kind] : order) {
        if (!(kinds & bit)) continue;
        TZnajdzOpcje copy = o;
        if (FindBySuffixRule(lang, lang2, kind, copy)) {
            o = std::move(copy);
            return true;
        }
    }
    if (kinds & 4) {
        TZnajdzOpcje copy = o;
        if (FindByPrefixRule(lang, lang2, copy)) {
            o = std::move(copy);
            return true;
        }
    }
    return false;
}

// Gives the readings of a plural candidate one common code: 17 when both sets are met, 32 for the
// first only, 15 for the second only. The sets overlap, so a single reading of code 4 already
// meets both and becomes 17, while 23 alone gives 32 and 1 alone gives 15. Readings outside the
// chosen set are deleted. When neither set is met, it returns false and leaves the list as it was.
bool TTransSlownikOdwolan::FilterEnglishPlural() {
    static const TCharSet first{4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57};
    static const TCharSet second = [] {
        TCharSet set;
        set.AddRange(1, 14).Add(16);
        return set;
    }();
    bool inFirst = false;
    bool inSecond = false;
    for (int i = 0; i < References.Count(); ++i) {
        inFirst = inFirst || first.Has(References.Get(i)->Code);
        inSecond = inSecond || second.Has(References.Get(i)->Code);
    }
    TCharSet keep;
    std::uint8_t code = 0;
    if (inFirst && inSecond) {
        keep = first | second;
        code = 17;
    } else if (inFirst) {
        keep = first;
        code = 32;
    } else if (inSecond) {
        keep = second;
        code = 15;
    } else {
        return false;
    }
    for (int i = References.Count() - 1; i >= 0; --i) {
        if (keep.Has(References.Get(i)->Code))
            References.Get(i)->Code = code;
        else
            References.Delete(i);
    }
    return References.Count() > 0;
}

bool TTransSlownikOdwolan::FilterByRow(TZnajdzOpcje& o, const TSymulowaneDane& row) {
    // References already holds the candidate's readings; searching again would discard codes set
    // by a nested rule.
    return FindFormsFiltered(o, row.BaseCodes, true, row.Code2Increment, row.CodeIncrement, row.CodeMap,
                             row.NewCode2, row.NewCode, row.BaseCodes2);
}

// Tries the rows filed under the word's last byte. For each one the ending is taken off, the row's
// text is added, and the resulting candidates are looked up; the first whose readings pass the
// filter wins. An empty stem means that the row does not apply, which also covers a word
// consisting of nothing but the ending.
bool TTransSlownikOdwolan::FindBySuffixRule(TLanguageId lang, TLanguageId lang2, int kind, TZnajdzOpcje& o) {
    o.TrySuffixRules = false;
    const std::string word = o.Word;
    const TCaseStyle style = DetectCaseStyle(word);
    if (word.empty() || AffixRuleCount(lang, lang2, kind) == 0) return false;
    const std::vector<int>& rows =
        SuffixRowIndex(lang, lang2, kind).RowsByLastByte[PlLowerChar(static_cast<std::uint8_t>(word.back()))];
    for (const int n : rows) {
        const TSymulowaneDane& row = *AffixRuleAt(lang, lang2, kind, n);
        std::string stem;
        if (!row.Replacements.empty()) {
            if (!ReplaceEndingFromList(word, row.Replacements, stem, TCase::Ignore)) stem.clear();
        } else if (!row.Removals.empty()) {
            std::string ending;
            if (!SplitEndingFromList(word, row.Removals, stem, ending, TCase::Ignore)) stem.clear();
        } else if (!row.Affix.empty() && EndsWithText(word, row.Affix, TCase::Ignore)) {
            stem = DropLastChars(word, static_cast<int>(row.Affix.size()));
        }
        if (stem.empty() || !SuffixRuleFits(lang, lang2, stem, o, row)) continue;

        // A row with the affix ing and the added text e would turn making into mak and then make;
        // for MAKING it adds E.
        std::string candidate = stem + (style == CaseStyleUpper ? PlUpperCase(row.TextToAdd) : row.TextToAdd);
        AffixRuleCase(lang, lang2, candidate, row);
        // One stem may have several possible spellings, returned as a quoted comma list. Only the
        // first matching flag is used, and the candidates are tried in list order.
        std::vector<std::string> candidates;
        std::string variants;
        if (row.CandidateKind & CandidatesDoubledConsonant)
            variants = EnCandidatesDoubledConsonant(candidate);
        else if (row.CandidateKind & CandidatesIToY)
            variants = EnCandidatesIToY(candidate);
        else if (row.CandidateKind & CandidatesPlural)
            variants = EnCandidatesPlural(candidate);
        else if (row.CandidateKind & CandidatesGraveE)
            variants = FrCandidatesGraveE(candidate);
        if (row.CandidateKind != 0)
            candidates = SplitQuotedCommaList(variants);
        else
            candidates.push_back(candidate);

        for (const std::string& c : candidates) {
            TZnajdzOpcje copy = o;
            copy.Word = c;
            bool found = FindForms(copy);
            // Endings may be stacked: a kind 3 candidate that is not found goes to kind 1, whose
            // own candidates go on to kind 0. Each step goes to a later kind, so the nesting is at
            // most three deep.
            if (!found && kind == RuleKindSuffix3)
                found = FindBySuffixRule(lang, lang2, RuleKindSuffix1, copy);
            if (!found && kind == RuleKindSuffix1)
                found = FindBySuffixRule(lang, lang2, RuleKindSuffix0, copy);
            if (!found) continue;
            // After a nested rule this filter sees the codes which that rule assigned, so
            // BaseCodes is matched against the re-coded readings.
            const bool kept =
                (row.CandidateKind & CandidatesPlural) ? FilterEnglishPlural() : FilterByRow(copy, row);
            if (!kept) continue;
            // Overwrites what a nested rule put here, so the outermost word remains.
            copy.RuleInputWord = word;
            o = std::move(copy);
            ApplyRuleData(lang2, kind, row, o);
            return true;
        }
    }
    return false;
}

// Takes a prefix off, looks the rest up and, on a miss, lets the suffix rules work on it, so a
// word with both a prefix and an ending can be derived.
bool TTransSlownikOdwolan::FindByPrefixRule(TLanguageId lang, TLanguageId lang2, TZnajdzOpcje& o) {
    if (!o.TryPrefixRules) return false;
    o.TrySuffixRules = false;
    const std::string word = o.Word;
    const TCaseStyle style = DetectCaseStyle(word);
    const std::uint8_t kinds = AffixRuleKinds(lang, lang2);
    const int rows = AffixRuleCount(lang, lang2, RuleKindPrefix);
    for (int n = 1; n <= rows; ++n) {
        const TSymulowaneDane& row = *AffixRuleAt(lang, lang2, RuleKindPrefix, n);
        std::string stem;
        if (!row.Replacements.empty()) {
            if (!ReplacePrefixFromList(word, row.Replacements, stem, TCase::Ignore)) stem.clear();
        } else if (!row.Removals.empty()) {
            if (StartsWithAnyOf(word, row.Removals, TCase::Ignore))
                stem = RemovePrefixFromList(word, row.Removals, TCase::Ignore);
        } else if (!row.Affix.empty() && StartsWithText(word, row.Affix, TCase::Ignore)) {
            stem = DropFirstChars(word, static_cast<int>(row.Affix.size()));
        }
        if (stem.empty() || !PrefixRuleFits(lang, lang2, word, o, row, stem)) continue;

        std::string add = row.TextToAdd;
        // The start of the word has changed, so its capital must be restored: in the added text if
        // there is one, otherwise on the stem. Unhappy without its prefix leaves happy, which is
        // looked up as Happy. A stem from an upper-case word needs no change.
        if (style != CaseStyleLower) {
            if (!add.empty())
                add = ApplyCaseStyle(add, style, true);
            else if (style != CaseStyleUpper)
                stem = ApplyCaseStyle(stem, style, true);
        }
        TZnajdzOpcje copy = o;
        copy.Word = add + stem;
        bool found = FindForms(copy);
        if (!found && (kinds & 8)) found = FindBySuffixRule(lang, lang2, RuleKindSuffix3, copy);
        if (!found && (kinds & 2)) found = FindBySuffixRule(lang, lang2, RuleKindSuffix1, copy);
        // Needs no test of kinds, because FindBySuffixRule returns false for an empty table.
        if (!found) found = FindBySuffixRule(lang, lang2, RuleKindSuffix0, copy);
        if (!found || !FilterByRow(copy, row)) continue;
        copy.RuleInputWord = word;
        o = std::move(copy);
        ApplyRuleData(lang2, RuleKindPrefix, row, o);
        return true;
    }
    return false;
}

// Adds one row's data to the options. With stacked rules the inner row is applied first, so its
// texts come before the outer ones, while the outer reading and word values, if given, replace the
// inner ones. Flags, attributes and kinds accumulate.
void TTransSlownikOdwolan::ApplyRuleData(TLanguageId lang2, int kind, const TSymulowaneDane& row,
                                         TZnajdzOpcje& o) {
    // Zero is a valid reading value, whereas a word value of zero means none.
    if (row.ReadingValue >= 0) o.RuleReadingValue = row.ReadingValue;
    if (row.WordValue > 0) o.RuleWordValue = row.WordValue;
    const std::size_t l = static_cast<std::size_t>(lang2 % 128);
    // The bound is taken from WordText1 and serves all four text arrays, so they must be equally
    // long.
    if (l < row.WordText1.size()) {
        o.RuleWordText1 += row.WordText1[l];
        o.RuleWordText2 += row.WordText2[l];
        o.RuleMeaningText1 += row.MeaningText1[l];
        o.RuleMeaningText2 += row.MeaningText2[l];
    }
    for (int n = 0; n < TAttributeSet::Count; ++n)
        if (row.Attributes.Has(n)) o.RuleAttributes.Add(n);
    o.RuleFlags |= row.Flags;
    o.RuleKinds = static_cast<std::uint8_t>(o.RuleKinds | (1u << kind));
}
