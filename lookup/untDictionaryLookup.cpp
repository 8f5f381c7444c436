/*
 * Finds what a dictionary window or a hint shows for a typed word: a headword, the bases it may be
 * a form of, or the nearest place in the main dictionary. Lookup goes from exact headwords to the
 * forms index, then to affix and diminutive rules, and records the outcome in a result from which
 * FormListItems and FormLine can build their output. HintLines takes a similar road but gathers
 * finished text. The look-ups leave their references in the one list of SubSet.FormsView, so these
 * must be taken over before the next look-up refills it.
 */
#include "lookup/untDictionaryLookup.h"

#include <algorithm>
#include <set>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils.h"
#include "lookup/untDiminutives.h"
#include "settings/untTransUstawienia.h"

namespace {

// A bit position in RuleFlags, not a mask: ShowsWholeBaseEntry shifts the flags right by it and
// tests the lowest bit.
constexpr int AffixDerivedMark = 31;

// Gates the derived look-ups in both Lookup and HintLines, so a language added here gets them in
// the window and in hints alike.
bool HasAffixRules(TLanguageId lang) { return lang == LangPolish || lang == LangHungarian; }

// Russian forms and bases may differ by their stress marks alone.
bool SameBase(std::string_view a, std::string_view b, TLanguageId lang, bool ignoreStress) {
    // Outside Russian the flag has no effect and the comparison is byte for byte.
    if (!ignoreStress || lang != LangRussian) return a == b;
    return FoldDiacritics(a, lang, false, false, false) == FoldDiacritics(b, lang, false, false, false);
}

// The set holds the weight 0 itself, so references of other weights stay.
void DropWeightZero(TOdwolania& references) { references.DeleteByWeights(TCharSet{0}); }

// The separator depends on the text gathered so far, not on the item's position: "", "a", "", "b"
// joined with ", " give "a, , b". Callers that want no gaps leave empty items out beforehand.
std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string r;
    for (const std::string& item : items) {
        if (!r.empty()) r += separator;
        r += item;
    }
    return r;
}

// The name of a Polish case, 1 nominative to 7 vocative, in the interface
// language (Spanish names in the Spanish interface, Polish ones otherwise).
std::string CaseName(int caseNo, TLanguageId uiLang) {
    static constexpr const char* polish[] = {"mianownik", "dopełniacz", "celownik", "biernik",
                                             "narzędnik", "miejscownik", "wołacz"};
    static constexpr const char* spanish[] = {"nominativo", "genitivo", "dativo", "acusativo",
                                              "instrumental", "locativo", "vocativo"};
    // Keeps the index below within 0 to 6; another number gives an empty name.
    if (caseNo < 1 || caseNo > 7) return {};
    const std::size_t i = static_cast<std::size_t>(caseNo - 1);
    return uiLang == LangSpanish ? Lit(spanish[i], LangSpanish) : Lit(polish[i], LangPolish);
}

} // namespace

// True when either mark is set, that is, when the base was reached by the diminutive rules or
// carries the affix mark.
bool ShowsWholeBaseEntry(const TZnajdzOpcje& options) {
    const auto has = [&](int mark) { return ((options.RuleFlags >> mark) & 1u) != 0; };
    return has(DiminutiveMark) || has(AffixDerivedMark);
}

// Strings the filled labels together after "forma". With "1." as singular and "3." as plural
// persons and nothing else, the result is "forma 1. osoby l.p. i 3. osoby l.mn.".
std::string FormDescription(const TInflectedFormLabels& labels) {
    std::string r = "forma";
    if (!labels.GenderNumber.empty()) r += " " + labels.GenderNumber;
    if (!labels.PersonsSingular.empty()) r += " " + labels.PersonsSingular + " osoby l.p.";
    if (!labels.PersonsPlural.empty()) {
        if (!labels.PersonsSingular.empty()) r += " i";
        r += " " + labels.PersonsPlural + " osoby l.mn.";
    }
    if (!labels.TenseName.empty()) r += " " + labels.TenseName;
    // With no label filled, the bare "forma" would say nothing, so the description is empty.
    return r == "forma" ? std::string() : r;
}

TDictionaryLookup::TDictionaryLookup(TPodZestawSlownikow& subSet, TLanguageId sourceLang, TLanguageId targetLang,
                                     const TFindOptionSettings& settings)
    : SubSet(subSet), SourceLang(sourceLang), TargetLang(targetLang), FindSettings(settings) {}

TLookupResult TDictionaryLookup::Lookup(std::string_view word) {
    TLookupResult r;
    TSlownikiWyswietlane& displayed = SubSet.Displayed;
    for (int v = 0; v < displayed.Count(); ++v) {
        TTransSlownikGlowny* view = displayed.Get(v);
        int index = -1;
        // The main dictionary is left to the relaxed search below. Among the others the first
        // visible view in display order wins, and its hit returns before the forms index is
        // touched.
        if (!view || view->DictType == DictMain || !view->Visible) continue;
        if (view->FindWord(word, index)) {
            r.HitView = v;
            r.HitEntry = index;
            return r;
        }
    }

    TTransSlownikGlowny& main = SubSet.MainView;
    TZnajdzOpcje options;
    FindOptionsFromSettings(FindSettings, SourceLang, word, false, options);
    const bool hit = main.Find(options);
    const int mainView = displayed.IndexOfType(DictMain);
    // A hidden main entry does not count as a hit here, so the later steps can still run for it,
    // although hit itself stays true.
    if (hit && mainView >= 0 && main.EntryAt(options.Index).Visible) {
        r.HitView = mainView;
        r.HitEntry = options.Index;
    }
    // Kept even after a miss, as the place from which NearestHeadword starts.
    const int insertion = options.Index;

    TZnajdzOpcje forms;
    InitFindOptionsAt(word, false, forms);
    if (SubSet.FormsView.FindForms(forms) && SubSet.FormsView.References.Count() > 0) {
        // Read before Forms is set, so it tells whether the main dictionary had already given a
        // headword.
        r.FormsFoundBefore = r.Found();
        r.Forms = true;
        r.References.Assign(SubSet.FormsView.References);
        r.FormOptions = forms;
        r.FormWord = hit ? options.Word : std::string(word);
    }

    // Derived forms are a last resort: they are tried only when neither a headword nor a listed
    // form was found.
    if (!r.Found() && HasAffixRules(SourceLang)) {
        TZnajdzOpcje derived;
        FindOptionsFromSettings(FindSettings, SourceLang, word, false, derived);
        derived.TrySuffixRules = true;
        bool ok = SubSet.FormsView.FindByAffixRules(derived);
        if (!ok) {
            // The failed affix try worked on these options, so the diminutive rules begin with
            // fresh ones.
            derived = TZnajdzOpcje();
            FindOptionsFromSettings(FindSettings, SourceLang, word, false, derived);
            ok = TDiminutiveRules(SubSet.FormsView, main, FindSettings, SourceLang).DiminutiveLookup(derived);
        }
        if (ok) {
            r.Forms = true;
            r.References.Assign(SubSet.FormsView.References);
            r.FormOptions = derived;
            r.FormWord = std::string(word);
        }
    }

    if (!r.Found()) {
        r.Nearest = true;
        r.NearestMainPosition = NearestHeadword(word, insertion);
    }
    return r;
}

// Shortens the folded word from its end until a headword begins with what is left, and returns the
// first such headword. With dom, kos, kot, kota and the word "kotx" from position 4, nothing
// begins with "kotx"; "kot" is then found at 2, and "kos" before it stops the walk back. The
// result may equal the number of entries, so check it before using it as an index.
int TDictionaryLookup::NearestHeadword(std::string_view word, int start) {
    TTransSlownikGlowny& main = SubSet.MainView;
    const int count = main.Count();
    const auto folded = [&](std::string_view s) { return FoldDiacritics(s, SourceLang, false, true, false); };
    const auto begins = [&](int index, std::string_view prefix) {
        return index >= 0 && index < count && folded(main.EntryKey(index)).starts_with(prefix);
    };
    std::string f = folded(word);
    int a = std::clamp(start, 0, count);
    // Moves to the first of a run of neighbours sharing the prefix; one entry that does not match
    // ends the walk.
    const auto walkBack = [&] {
        while (a > 0 && begins(a - 1, f)) --a;
    };
    walkBack();
    // Once a single letter is left, the position found for it is returned without checking that a
    // headword begins with it.
    while (f.size() >= 2) {
        if (begins(a, f)) break;
        f.pop_back();
        // Only the position matters here, whether or not the shortened word is itself a headword.
        main.FindWord(f, a);
        a = std::clamp(a, 0, count);
        walkBack();
    }
    return a;
}

// Weight-zero references go for every language. For Russian, a reference of code 104 or 139 also
// drives out codes 83 to 86 and 147 to 150: from 84, 104, 150 only 104 stays. Without 104 or 139
// nothing more is removed.
void TDictionaryLookup::FilterFormReferences(TOdwolania& references) const {
    DropWeightZero(references);
    if (SourceLang != LangRussian) return;
    bool perfective = false;
    for (int i = 0; i < references.Count(); ++i)
        perfective = perfective || references.Get(i)->Code == 104 || references.Get(i)->Code == 139;
    if (!perfective) return;
    // Runs backwards because a deletion shifts the references after it, which have already been
    // checked.
    for (int i = references.Count() - 1; i >= 0; --i) {
        const std::uint8_t code = references.Get(i)->Code;
        if ((code >= 83 && code <= 86) || (code >= 147 && code <= 150)) references.Delete(i);
    }
}

std::vector<TFormListItem> TDictionaryLookup::FormListItems(const TOdwolania& references, std::string_view word) {
    std::vector<TFormListItem> items;
    std::set<std::string> seen;
    for (int i = 0; i < references.Count(); ++i) {
        const TOdwolanie& reference = *references.Get(i);
        TFormListItem item;
        item.BareBase = CutAtGroupMark(reference.BaseForm);
        // The rest of the base from the group mark on; this relies on the bare base being the
        // uncut beginning of BaseForm.
        item.Group = reference.BaseForm.substr(item.BareBase.size());
        // A word is not listed as a form of itself, nor in Russian as a form of a base that
        // differs only by stress.
        if (SameBase(item.BareBase, word, SourceLang, true)) continue;
        // Only bases with a group are listed once; repeated references without a group each keep
        // their item.
        if (!item.Group.empty() && seen.contains(reference.BaseForm)) continue;
        seen.insert(reference.BaseForm);
        // Fills BaseEntry as well as testing it: a base without a main headword has no entry to
        // show and gets no item.
        if (!SubSet.MainView.FindWord(item.BareBase, item.BaseEntry)) continue;
        item.Reference = reference;
        items.push_back(std::move(item));
    }
    return items;
}

TFormLineText TDictionaryLookup::FormLine(const TOdwolanie& reference, const TZnajdzOpcje& options,
                                          const TTransSlownikSlowo& base, TLanguageId uiLang) const {
    TFormLineText line;
    if (SourceLang == LangEnglish) {
        static constexpr struct {
            std::uint8_t Code;
            int Text;
        } texts[] = {{15, 2063}, {17, 2065}, {32, 2064}, {51, 2066}, {52, 2067}, {53, 2068}};
        // An English line counts as written even if no code in the table matches; its description
        // is then empty. Code 17, for instance, takes interface text 2065.
        line.Written = true;
        for (const auto& t : texts)
            if (t.Code == reference.Code) line.Description = UiText(uiLang, t.Text);
        return line;
    }
    // Depends on the order of the language constants: German and everything from LangHungarian on
    // leave here with no text filled in.
    if (SourceLang == LangGerman || SourceLang >= LangHungarian) return line;
    line.Written = true;
    TTransSlownikSlowo entry(base.DictType);
    // The marked meanings are dropped from a copy, as the caller's entry must stay whole.
    entry.Assign(base);
    entry.DropMarkedMeanings();
    TInflectedFormLabels labels;
    if (!TranslateInflectedForm(SourceLang, TargetLang, reference, entry, options, line.Translation, labels)) {
        // Verb forms go the way above; a noun or adjective form (a plural, a
        // Polish case) shows its translation in the form's number and the
        // case and number it stands for.
        TTransSlownikSlowo fresh(base.DictType);
        // Each further try starts from a new copy of the base, since the one before was handed its
        // entry to work on.
        fresh.Assign(base);
        fresh.DropMarkedMeanings();
        int caseNo = 0;
        if (!TranslateCaseForm(SourceLang, TargetLang, reference, fresh, options, line.Translation, labels, caseNo)) {
            // A Polish verb or adjective form: its code names the person
            // and tense, or the case and number, that the form fills.
            TTransSlownikSlowo slot(base.DictType);
            slot.Assign(base);
            slot.DropMarkedMeanings();
            line.Translation.clear();
            if (SourceLang != LangPolish || !TranslatePolishSlotForm(TargetLang, reference, slot, options,
                                                                     line.Translation, labels, caseNo)) {
                // A failed last try must not leave part of a translation in the line, which goes
                // back without translation or description.
                line.Translation.clear();
                return line;
            }
        }
        // Case 2 in the Polish interface puts "dopełniacz " before the gender and number; zero
        // means no case was named.
        if (caseNo > 0) labels.GenderNumber = CaseName(caseNo, uiLang) + " " + labels.GenderNumber;
    }
    if (!line.Translation.empty()) {
        line.PosAbbreviation = PosAbbreviation(GrammarNumberToPos(reference.Code, SourceLang), uiLang);
        // The space separates the abbreviation from the translation it precedes; without a
        // translation there is no abbreviation.
        if (!line.PosAbbreviation.empty()) line.PosAbbreviation += ' ';
    }
    line.Description = FormDescription(labels);
    // A Polish form says which word it is a form of: its dictionary form
    // stands beside the translation.
    line.WithBase = SourceLang == LangPolish && !line.Translation.empty();
    return line;
}

// Gives one line for a whole entry: preferred meanings joined by commas, sub-records by
// semicolons. If the first sub-record of X prefers A and B and the second has C, D, E, F with none
// preferred, the line is "(od: X) A, B; C, D, E". An entry with no text left gives an empty
// string, which callers use to skip the line.
std::string TDictionaryLookup::FormSummary(const TTransSlownikSlowo& source) const {
    TTransSlownikSlowo entry(source.DictType);
    entry.Assign(source);
    entry.DropDerivedForms(SourceLang);
    entry.DropMarkedMeanings();
    entry.DropTripleSlashMeanings();
    std::vector<std::string> parts;
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        const TTransSlownikZnaczenia& meanings = entry.SubRecords.Get(s)->Meanings;
        std::vector<std::string> words;
        for (int m = 0; m < meanings.Count(); ++m)
            if (meanings.Get(m)->Preferred) words.push_back(meanings.Get(m)->Text());
        // Without a preferred meaning, the first three stand for the rest.
        if (words.empty())
            for (int m = 0; m < meanings.Count() && m < 3; ++m) words.push_back(meanings.Get(m)->TextWithBrackets());
        const std::string text = Joined(words, ", ");
        if (!text.empty()) parts.push_back(text);
    }
    const std::string r = Joined(parts, "; ");
    return r.empty() ? r : "(od: " + entry.Headword + ") " + r;
}

std::string TDictionaryLookup::FormHintText(const TOdwolanie& reference, const TTransSlownikSlowo& base,
                                            const TZnajdzOpcje& options) const {
    TTransSlownikSlowo entry(base.DictType);
    entry.Assign(base);
    std::string text = TranslateInflectedFormText(SourceLang, TargetLang, reference, options, entry);
    // The summary is made from the untouched base, not from the copy given to the translation.
    return text.empty() ? FormSummary(base) : text;
}

void TDictionaryLookup::AddFormHints(std::string_view word, const TZnajdzOpcje& options, bool russianStress,
                                     std::vector<std::string>& lines) {
    TOdwolania references;
    // Works on a copy, so the loop keeps its references even if the shared list is refilled
    // meanwhile.
    references.Assign(SubSet.FormsView.References);
    for (int i = 0; i < references.Count(); ++i) {
        const TOdwolanie& reference = *references.Get(i);
        const std::string base = CutAtGroupMark(reference.BaseForm);
        int index = -1;
        // Skips the word itself, whose headword HintLines has already looked for, and bases that
        // have no main entry to translate from.
        if (SameBase(base, word, SourceLang, russianStress) || !SubSet.MainView.FindWord(base, index)) continue;
        TTransSlownikSlowo entry(SubSet.MainView.DictType);
        entry.Assign(SubSet.MainView.EntryAt(index));
        const std::string text = FormHintText(reference, entry, options);
        if (!text.empty()) lines.push_back(text);
    }
}

// Mode 2 relaxes letter case from the start; mode 1 searches strictly and repeats as mode 2 if
// nothing came up; other values stay strict. Lines are added to those already in the list, and the
// emptiness tests count these too, so start with an empty list.
void TDictionaryLookup::HintLines(std::string_view word, int mode, std::vector<std::string>& lines) {
    const auto prepared = [&] {
        TZnajdzOpcje o;
        InitFindOptionsAt(word, false, o);
        o.SentenceStart = o.LowerFirst = o.IgnoreCase = mode == 2;
        return o;
    };
    // Unlike Lookup, this does not stop at the first hit: the user's and the main entry can both
    // give a line, the user's first.
    for (TTransSlownikGlowny* view : {&SubSet.UserView, &SubSet.MainView}) {
        TZnajdzOpcje o = prepared();
        if (!view->Find(o)) continue;
        const std::string summary = FormSummary(view->EntryAt(o.Index));
        if (!summary.empty()) lines.push_back(summary);
    }
    TTransSlownikOdwolan& forms = SubSet.FormsView;
    TZnajdzOpcje o = prepared();
    forms.FindForms(o);
    DropWeightZero(forms.References);
    // The list is judged after its weight-zero references are gone. Any that remain end the
    // search, even if AddFormHints then adds no line.
    if (forms.References.Count() > 0) {
        AddFormHints(word, o, true, lines);
        return;
    }
    if (lines.empty() && mode == 1) {
        // The repeat cannot recurse further, because the inner call runs in mode 2.
        HintLines(word, 2, lines);
        return;
    }
    if (!lines.empty() || !HasAffixRules(SourceLang)) return;
    TZnajdzOpcje derived;
    FindOptionsFromSettings(FindSettings, SourceLang, word, false, derived);
    // Overrides what the settings chose for letter case, so the mode alone decides it.
    derived.SentenceStart = derived.LowerFirst = derived.IgnoreCase = mode == 2;
    derived.TrySuffixRules = true;
    if (!forms.FindByAffixRules(derived)) return;
    DropWeightZero(forms.References);
    // The stress flag makes no difference here, as Russian has no affix rules and does not get
    // this far.
    AddFormHints(word, derived, false, lines);
}

std::string TDictionaryLookup::HintText(std::string_view word, int mode) {
    std::vector<std::string> lines;
    HintLines(word, mode, lines);
    // An entry with the same summary in the user and the main dictionary would otherwise show
    // twice.
    RemoveDuplicateLines(lines);
    return Joined(lines, "\r");
}

std::string HintTextOfPair(std::string_view word, TLanguageId sourceLang, TLanguageId targetLang, int mode) {
    // The pair's dictionaries are loaded before the sub-set is asked for, so the look-up that
    // follows has them to search.
    Settings().LoadDictionarySet(sourceLang, targetLang, false, false);
    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfPair(sourceLang, targetLang, 3);
    return TDictionaryLookup(subSet, sourceLang, targetLang, Settings().FindOptionSettings()).HintText(word, mode);
}
