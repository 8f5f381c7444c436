// The look-up of a word: which dictionaries of the word's sub-set are asked
// in which order, which entries a form may reach through the index of
// inflected forms, and how the written form differs in letter case from the
// spelling found.
//
// Every entry found is copied into its reading under the view's read guard:
// a main-type view hands out one cached entry object, and later narrowing
// and rewriting of senses must never touch it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypLookUp.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaZnaczen.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

void CodesFromReference(TZnaczenie& r, const TOdwolanie& ref, TLanguageId lang) {
    r.PosCode = ref.Code;
    r.Paradigm = ref.Code2;
    r.WordClass = GrammarNumberToPos(ref.Code, lang);
    r.Priority = ref.Weight;
}

} // namespace

TLinkedForms::TLinkedForms(TTransSlownikOdwolan& forms, std::initializer_list<TTransSlownik*> views) : forms_(forms) {
    forms_.LinkedViews.assign(views.begin(), views.end());
}

TLinkedForms::~TLinkedForms() { forms_.LinkedViews.clear(); }

bool FindUsable(TTransSlownikGlowny& view, TZnajdzOpcje& options, bool noPriorityAllowed) {
    if (view.Count() == 0 || !view.Find(options)) return false;
    const TTransSlownikSlowo& entry = view.EntryAt(options.Index);
    return entry.SubRecords.Count() > 0 && (noPriorityAllowed || !entry.NoPriority);
}

std::string BaseFormHeadword(std::string_view baseForm) {
    return std::string(baseForm.substr(0, std::min(baseForm.size(), baseForm.find(static_cast<char>(GroupMarkChar)))));
}

int UserEntryOfReference(TTransSlownikGlowny& userView, const std::string& headword, std::uint8_t refCode,
                         TLanguageId lang) {
    int index = -1;
    if (userView.Count() == 0 || !userView.FindWord(headword, index)) return -1;
    const std::uint32_t refClasses = GrammarNumberFeatures(refCode, lang);
    const TTransSlownikSlowo& entry = userView.EntryAt(index);
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        const TTransSlownikPodrekord& sub = *entry.SubRecords.Get(s);
        const TWordClassId pos = GrammarCodeToPos(sub.Code, lang, true);
        if (sub.Info.Forms && pos < 32 && ((refClasses >> pos) & 1u) != 0) return index;
    }
    return -1;
}

namespace {

// Masculine inanimate, feminine and masculine personal declensions, tried
// besides the name's own code (a name of the free source may carry none
// that declines it).
constexpr std::array<const char*, 3> NameCodes = {"1", "2", "0"};

// The case forms of a name under one code: the singular cases 1..7, or for
// a noun used only in the plural (Niemcy, Włochy) the plural ones, each
// declined when first asked. The same names are declined again and again
// (every capitalised word of a text reads those of its first letter), so each
// worker keeps what it declined; the paradigms depend on the name and the
// code alone.
struct TNameCases {
    std::array<std::string, 8> Cases;
    bool Plural = false;
};

bool PluralOnlyCode(std::string_view code) { return code == "4" || code == "41"; }

const TNameCases& NameCases(const std::string& name, std::string_view code) {
    thread_local std::unordered_map<std::string, TNameCases> declined;
    std::string key = name + " *" + std::string(code);
    auto found = declined.find(key);
    if (found != declined.end()) return found->second;
    constexpr std::size_t MostKept = 4096;
    if (declined.size() >= MostKept) declined.clear();
    TNameCases cases;
    cases.Plural = PluralOnlyCode(code);
    if (cases.Plural)
        for (int caseNo = 1; caseNo <= 7; ++caseNo)
            cases.Cases[static_cast<std::size_t>(caseNo)] = GeneratePolishFormSimple(key, caseNo, 2, 1, 0, 3, 0, 0);
    else
        cases.Cases = PolishSingularCases(key);
    return declined.emplace(std::move(key), std::move(cases)).first->second;
}

// Polish letters fold too: the stem of "Łodzi" keeps the o that is ó in
// "Łódź"; the generated forms check the name exactly.
std::string FoldedName(std::string_view s) {
    return PlLowerCase(FoldDiacritics(s, LangPolish, false, true, false));
}

// The folding above letter by letter, or empty when some letter does not
// fold into exactly one (then whole texts are folded).
const std::string& NameFoldTable() {
    static const std::string table = [] {
        std::string t(256, '\0');
        for (int b = 0; b < 256; ++b) {
            const std::string one = FoldedName(std::string(1, static_cast<char>(b)));
            if (one.size() != 1) return std::string();
            t[static_cast<std::size_t>(b)] = one[0];
        }
        return t;
    }();
    return table;
}

// Whether the first stem letters of key fold to foldedStem.
bool StemFoldsTo(const std::string& key, const std::string& foldedStem) {
    const std::string& table = NameFoldTable();
    if (table.empty()) return FoldedName(key).compare(0, foldedStem.size(), foldedStem) == 0;
    if (key.size() < foldedStem.size()) return false;
    for (std::size_t i = 0; i < foldedStem.size(); ++i)
        if (table[static_cast<std::uint8_t>(key[i])] != foldedStem[i]) return false;
    return true;
}

// The answers of a worker for the names views it asked, while their lines
// stay as they were (the stamp is a derived set of the file, which the file
// drops on every change): the same capitalised words come again and again,
// and each otherwise reads the names of its first letter and declines them.
struct TDeclinedNames {
    std::shared_ptr<const TCustomSlownikHasla::TLineKeySet> Stamp;
    std::unordered_map<std::string, std::pair<int, int>> Found;
    // The code of the first sub-record of the names read, by index: the
    // same names are read for every form of their first letter and stem,
    // and the whole entry is parsed for that one code.
    std::unordered_map<int, std::string> OwnCodes;
};

// The noun form code of the cases a form stands for (the pattern "67" for
// the locative and vocative singular, "B" for the genitive plural), or of
// the first of them when no code has exactly that pattern.
int FormCodeOfCases(const std::string& pattern) {
    if (pattern.empty()) return 0;
    int first = 0;
    for (int code = 181; code <= 250; ++code) {
        const std::string p = PlInflectionPatternText(static_cast<std::uint8_t>(code), -1);
        if (p == pattern) return code;
        if (first == 0 && p.size() == 1 && p[0] == pattern[0]) first = code;
    }
    return first;
}

std::pair<int, int> FindDeclinedNameIn(TTransSlownikGlowny& names, std::string_view form,
                                       std::unordered_map<int, std::string>* ownCodes) {
    const std::string foldedForm = FoldedName(form);
    // The stem keeps all but the last three letters (at least one): the
    // endings and the vowel that alternates before them ("Kraków",
    // "Krakowa") lie beyond it; a long form, whose ending may be longer and
    // alternate a consonant too ("Niemcy", "Niemczech"), all but four.
    const std::size_t stem = form.size() >= 8 ? form.size() - 4 : form.size() > 4 ? form.size() - 3 : 1;
    const std::string foldedStem = foldedForm.substr(0, stem);
    const std::uint8_t firstLetter = PlLowerChar(static_cast<std::uint8_t>(form[0]));
    TZnajdzOpcje o;
    InitFindOptionsAt(form.substr(0, 1), false, o);
    names.Find(o);
    // Names are few; those of the form's first letter are read in order.
    // Keys of either letter case are sorted together ("pierwsza wojna
    // światowa" among the names in P): only another letter ends the names.
    constexpr int MaxNamesRead = 2000;
    for (int i = std::max(o.Index, 0), read = 0; i < names.Count() && read < MaxNamesRead; ++i, ++read) {
        const std::string key = names.EntryKey(i);
        if (key.empty() || PlLowerChar(static_cast<std::uint8_t>(key[0])) != firstLetter) {
            if (read > 0) break;
            continue;
        }
        if (key[0] != form[0]) continue;
        if (key.size() + 3 < form.size() || key.size() > form.size() + 2) continue;
        if (!StemFoldsTo(key, foldedStem) || key == form) continue;
        const auto ownCode = [&] {
            const TTransSlownikSlowo& entry = names.EntryAt(i);
            return entry.SubRecords.Count() > 0 ? entry.SubRecords.Get(0)->Code : std::string();
        };
        std::string own;
        if (!ownCodes) {
            own = ownCode();
        } else if (const auto kept = ownCodes->find(i); kept != ownCodes->end()) {
            own = kept->second;
        } else {
            constexpr std::size_t MostKept = 8192;
            if (ownCodes->size() >= MostKept) ownCodes->clear();
            own = ownCodes->emplace(i, ownCode()).first->second;
        }
        const auto casesOf = [&](std::string_view code) -> int {
            const TNameCases& declined = NameCases(key, code);
            std::string pattern;
            for (int caseNo = 2; caseNo <= 7; ++caseNo)
                if (declined.Cases[static_cast<std::size_t>(caseNo)] == form)
                    pattern += static_cast<char>((declined.Plural ? 'A' - 1 : '0') + caseNo);
            return pattern.empty() ? -1 : FormCodeOfCases(pattern);
        };
        // The name's own declension first: its cases are the form's.
        if (!own.empty() && own.find_first_not_of("0123456789") == std::string::npos)
            if (const int code = casesOf(own); code >= 0) return {i, code};
        for (const char* code : NameCodes)
            if (code != own && !PluralOnlyCode(own))
                if (const int formCode = casesOf(code); formCode >= 0) return {i, formCode};
    }
    return {-1, 0};
}

} // namespace

int FindDeclinedName(TTransSlownikGlowny& names, std::string_view form, int* formCode) {
    if (formCode) *formCode = 0;
    if (form.size() < 3 || names.Count() == 0 || !IsLangUpper(static_cast<std::uint8_t>(form[0]), LangPolish))
        return -1;
    std::pair<int, int> result;
    if (!names.File || names.ResultMode) {
        result = FindDeclinedNameIn(names, form, nullptr);
    } else {
        thread_local std::unordered_map<const TTransSlownikGlowny*, TDeclinedNames> kept;
        TDeclinedNames& view = kept[&names];
        auto stamp =
            names.File->DerivedKeySet("declined names stamp", [] { return TCustomSlownikHasla::TLineKeySet(); });
        if (stamp != view.Stamp) {
            view.Found.clear();
            view.OwnCodes.clear();
            view.Stamp = std::move(stamp);
        }
        constexpr std::size_t MostKept = 8192;
        std::string key(form);
        if (const auto found = view.Found.find(key); found != view.Found.end()) {
            result = found->second;
        } else {
            if (view.Found.size() >= MostKept) view.Found.clear();
            result = FindDeclinedNameIn(names, form, &view.OwnCodes);
            view.Found.emplace(std::move(key), result);
        }
    }
    if (formCode) *formCode = result.first >= 0 ? result.second : 0;
    return result.first;
}


void CodesFromFirstSubRecord(TZnaczenie& r, TLanguageId lang, bool unknownAs13) {
    const TTransSlownikPodrekord* first = r.Entry.SubRecords.Get(0);
    const std::string code = first ? first->Code : std::string();
    r.PosCode = GrammarCodeToNumber(code, lang, unknownAs13);
    r.WordClass = GrammarCodeToPos(code, lang, unknownAs13);
}

TZnajdzOpcje TCustomWypSlowo::MakeLookUpOptions(std::string_view form, bool relaxed) const {
    TZnajdzOpcje options;
    if (!relaxed || (!form.empty() && form.back() == '.')) {
        InitFindOptionsAt(form, false, options);
        return options;
    }
    FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, form, SentenceStart != 0, options);
    options.TrySuffixRules = true;
    options.TryPrefixRules = true;
    return options;
}

namespace {

// Steps 1 to 4 of a look-up with the options start; with names, step 5: the
// names dictionary for the form itself. spellingTaken: a relaxed look-up
// takes the spelling found once, before its first reading.
void LookUpSteps(TCustomWypSlowo& w, const std::string& form, const TZnajdzOpcje& start, bool relaxed, bool names,
                 bool& spellingTaken, bool nameFirst = false) {
    TPodZestawSlownikow& d = *w.Dictionaries;
    const TLanguageId SourceLang = w.SourceLang;
    const TLanguageId TargetLang = w.TargetLang;
    TZnaczenia& Readings = w.Readings;
    const auto append = [&](const TZnajdzOpcje& matched) -> TZnaczenie& {
        if (relaxed && !spellingTaken) {
            w.TakeFoundSpelling(matched);
            spellingTaken = true;
        }
        return Readings.Get(Readings.Add());
    };
    // A reading of the entry at index of a view, copied under the view's
    // guard (which the caller holds).
    const auto take = [&](TTransSlownikGlowny& view, const TZnajdzOpcje& matched, const std::string& lemma,
                          int index) -> TZnaczenie& {
        TZnaczenie& r = append(matched);
        r.DictionaryType = view.DictType;
        r.Lemma = lemma;
        r.EntryIndex = index;
        r.Entry.Assign(view.EntryAt(index));
        return r;
    };
    // The form itself in a view; nullptr when it is not there.
    const auto lookUpIn = [&](TTransSlownikGlowny& view, bool noPriorityAllowed) -> TZnaczenie* {
        TZnajdzOpcje o = start;
        TTransSlownik::TReadGuard guard(view);
        if (!FindUsable(view, o, noPriorityAllowed)) return nullptr;
        return &take(view, o, o.Word, o.Index);
    };

    // 0. A place or person named inside a sentence ("Vivo en Roma", "Voy a
    // París") is that name, not the common word its spelling also is (roma:
    // blunt): the names dictionary, written as the text writes it, comes
    // before the others. The user dictionary still wins (step 1 is kept).
    if (nameFirst) {
        const auto heldAsWritten = [&](TTransSlownikGlowny& view) {
            TZnajdzOpcje o = start;
            TTransSlownik::TReadGuard guard(view);
            return view.Count() > 0 && FindUsable(view, o, true) && o.Word == form;
        };
        if (!heldAsWritten(d.UserView)) {
            // The name is taken only as written: "roma" is no "Roma".
            TZnaczenie* named = nullptr;
            {
                TZnajdzOpcje o = start;
                TTransSlownik::TReadGuard guard(d.NamesView);
                if (d.NamesView.Count() > 0 && FindUsable(d.NamesView, o, true) && o.Word == form)
                    named = &take(d.NamesView, o, o.Word, o.Index);
            }
            if (named) {
                CodesFromFirstSubRecord(*named, SourceLang, false);
                return;
            }
        }
    }

    // 1. The user dictionary always first. Guards are never nested: the
    // entry is copied under the user view's, the forms are read after it.
    if (TZnaczenie* r = lookUpIn(d.UserView, true)) {
        CodesFromFirstSubRecord(*r, SourceLang, false);
        r->Priority = 'd';
        int formIndex = -1;
        if (r->Entry.SubRecords.Get(0)->Info.Forms) {
            TTransSlownik::TReadGuard guard(d.FormsView);
            if (d.FormsView.Count() > 0 && d.FormsView.FindFormsWord(r->Lemma, formIndex)) {
                const std::string key = d.FormsView.EntryKey(formIndex);
                for (int i = formIndex; i < d.FormsView.Count() && d.FormsView.EntryKey(i) == key; ++i) {
                    const TOdwolanie& ref = d.FormsView.ReferenceAt(i);
                    if (BaseFormHeadword(ref.BaseForm) != r->Lemma) continue;
                    r->PosCode = ref.Code;
                    r->Paradigm = ref.Code2;
                    break;
                }
            }
        }
    }

    // 2. The second main dictionary; a form found there takes nothing from
    // the index of inflected forms.
    bool inSecondMain = false;
    {
        TZnaczenie* r = lookUpIn(d.SecondMainView, true);
        if (r != nullptr) {
            inSecondMain = true;
            InsertSpanishDe(SourceLang, TargetLang, r->Entry);
            TZnajdzOpcje exact;
            InitFindOptionsAt(r->Lemma, false, exact);
            if (d.FormsView.Count() > 0 && d.FormsView.FindForms(exact) && d.FormsView.References.Count() > 0) {
                const TOdwolanie& ref = *d.FormsView.References.Get(0);
                r->PosCode = ref.Code;
                r->Paradigm = ref.Code2;
                r->WordClass = GrammarNumberToPos(ref.Code, SourceLang);
            } else {
                CodesFromFirstSubRecord(*r, SourceLang, false);
            }
        }
    }

    // 3. The index of inflected forms, leading to the user, main, second
    // main and names dictionaries.
    if (!inSecondMain) {
        TZnajdzOpcje o = start;
        std::vector<TOdwolanie> refs;
        {
            TLinkedForms links(d.FormsView, {&d.MainView, &d.NamesView, &d.SecondMainView});
            if (d.FormsView.Count() > 0 && d.FormsView.FindForms(o))
                for (int i = 0; i < d.FormsView.References.Count(); ++i) refs.push_back(*d.FormsView.References.Get(i));
        }
        const TZnajdzOpcje found = o;
        // A form the index reached only through an affix rule (a capitalised
        // "Efectivamente" read as efectiva + -mente) yields to an entry of
        // the main dictionary under the form itself: step 4 takes it.
        if (found.RuleKinds != 0 && !refs.empty()) {
            TZnajdzOpcje self = start;
            TTransSlownik::TReadGuard guard(d.MainView);
            if (FindUsable(d.MainView, self, false)) refs.clear();
        }
        for (const TOdwolanie& ref : refs) {
            const std::size_t mark = ref.BaseForm.find(static_cast<char>(GroupMarkChar));
            const std::string headword = BaseFormHeadword(ref.BaseForm);
            const std::string groupId = mark == std::string::npos ? std::string() : ref.BaseForm.substr(mark);

            {
                TTransSlownik::TReadGuard guard(d.UserView);
                const int index = UserEntryOfReference(d.UserView, headword, ref.Code, SourceLang);
                if (index >= 0) CodesFromReference(take(d.UserView, found, headword, index), ref, SourceLang);
            }

            // The main entry unless it is missing, marked "{NOPRIOR}" or
            // empty; then the second main and the names dictionaries.
            TZnajdzOpcje exact;
            for (TTransSlownikGlowny* view : {&d.MainView, &d.SecondMainView, &d.NamesView}) {
                InitFindOptionsAt(headword, false, exact);
                TTransSlownik::TReadGuard guard(*view);
                if (!FindUsable(*view, exact, view == &d.SecondMainView)) continue;
                TZnaczenie& r = take(*view, found, headword, exact.Index);
                CodesFromReference(r, ref, SourceLang);
                r.Entry.KeepGroup(groupId);
                InsertSpanishDe(SourceLang, TargetLang, r.Entry);
                break;
            }
        }
        if (Readings.Count() > 0) w.ApplySearchOptions(found);
    }

    // 4. The main dictionary for the form itself, only when nothing else
    // gave a reading.
    if (Readings.Count() == 0) {
        if (TZnaczenie* hit = lookUpIn(d.MainView, false)) {
            TZnaczenie& r = *hit;
            InsertSpanishDe(SourceLang, TargetLang, r.Entry);
            CodesFromFirstSubRecord(r, SourceLang, true);
            if (r.PosCode < 1) {
                // A main entry without a usable code is taken for an adverb.
                r.WordClass = PosAdverb;
                r.PosCode = DefaultGrammarNumber(PosAdverb, SourceLang, false);
            }
        }
    }


    // 5. The names dictionary for the form itself: a capitalised word that
    // is no common word may be a name.
    if (names && Readings.Count() == 0 && !form.empty() && IsLangUpper(static_cast<std::uint8_t>(form[0]), SourceLang))
        if (TZnaczenie* r = lookUpIn(d.NamesView, true)) CodesFromFirstSubRecord(*r, SourceLang, false);
}

// A Spanish word with a capital initial (and lower case after it) inside a
// sentence, after a word in lower case: where the names dictionary holds it
// as written, it is read as that name first. A capitalised word after
// another one is part of a label ("Guardar Como"), which stays a common word.
bool NameInsideSentence(const TCustomWypSlowo& w, const std::string& form) {
    if (w.SourceLang != LangSpanish || w.SentenceStart != 0 || form.size() < 2 || !w.Words) return false;
    if (!IsLangUpper(static_cast<std::uint8_t>(form[0]), w.SourceLang) || IsAllUpper(form)) return false;
    // A function word with a capital is a label's word ("la opción Como
    // texto"), whatever city shares its spelling.
    static const std::string functionWords = Lit(
        "<como><cuando><donde><para><por><sobre><entre><según><hasta><desde><bajo><tras><más><menos><nada><todo>",
        LangSpanish);
    if (IsWordInList(PlLowerCase(form), functionWords, TCase::Exact, false)) return false;
    const int index = w.IndexInList();
    if (index <= 0) return false;
    const TCustomWypSlowo& previous = w.Words->GetWord(index - 1);
    const std::string& t = previous.WrittenText.empty() ? previous.Text : previous.WrittenText;
    return !t.empty() && IsLangLower(static_cast<std::uint8_t>(t[0]), w.SourceLang);
}

} // namespace

bool TCustomWypSlowo::LookUp(std::string_view formText, bool relaxed, bool noPreparation) {
    if (Dictionaries == nullptr) return Readings.Count() > 0;
    // The form may be this word's own Text, which the spelling found replaces.
    const std::string form(formText);
    // Every step starts from the same options (the settings are read once).
    const TZnajdzOpcje start = MakeLookUpOptions(form, relaxed);
    bool spellingTaken = false;
    const int before = Readings.Count();
    constexpr std::uint16_t accents = FindOptCapitalsWithoutAccents | FindOptIgnoreAccents;
    if (!relaxed || (start.LangOptions & accents) == 0) {
        LookUpSteps(*this, form, start, relaxed, relaxed, spellingTaken);
    } else {
        // A key that differs from the form only in letter case comes first
        // ("Se" is "se", not "sé"), then a name; accents are folded only
        // when nothing else matches, and then never make a capitalised word
        // inside a sentence a verb form.
        TZnajdzOpcje caseOnly = start;
        caseOnly.LangOptions = static_cast<std::uint16_t>(caseOnly.LangOptions & ~accents);
        LookUpSteps(*this, form, caseOnly, true, true, spellingTaken, NameInsideSentence(*this, form));
        if (Readings.Count() == before) {
            LookUpSteps(*this, form, start, true, false, spellingTaken);
            const bool capitalInside =
                SentenceStart == 0 && !form.empty() && IsLangUpper(static_cast<std::uint8_t>(form[0]), SourceLang);
            if (capitalInside) {
                for (int i = Readings.Count() - 1; i >= before; --i)
                    if (Readings.Get(i).WordClass == PosVerb) Readings.Delete(i);
                if (Readings.Count() == before && spellingTaken) {
                    // Nothing is left of the folded spelling.
                    Text = WrittenText;
                    CapitalInitial = EachWordCapital = AllUpper = 0;
                }
            }
        }
    }

    if (Readings.Count() > 0 && !noPreparation) {
        PrepareReadings();
        ResolveAgreement();
    }
    return Readings.Count() > 0;
}

// A short Spanish word in capitals amid ordinary text, found as a common
// word, is an abbreviation (el CD, el ID): its translation keeps the
// dictionary's own spelling (płyta CD, identyfikator), not capitals
// throughout; a name (EOS: Eos) keeps its capitals.
bool TCustomWypSlowo::AbbreviationInText(const std::string& form) const {
    if (SourceLang != LangSpanish || form.size() < 2 || form.size() > 3 || !Words) return false;
    // Yes, no and the short words of a sentence written in capitals stay in
    // capitals (Pulse SÍ: TAK).
    static const std::string shortWords =
        Lit("<sí><si><no><ok><y><o><a><e><u><de><en><el><la><lo><los><las><un><ya><al><del><con><por><sin><mi><tu>"
            "<su><me><te><se><le><que><es><son><hay><fin><más><muy><pie>",
            LangSpanish);
    if (IsWordInList(PlLowerCase(form), shortWords, TCase::Exact, false)) return false;
    const int index = IndexInList();
    const auto inCapitals = [&](int k) {
        if (k < 0 || k >= Words->WordCount()) return false;
        const TCustomWypSlowo& n = Words->GetWord(k);
        const std::string& t = n.WrittenText.empty() ? n.Text : n.WrittenText;
        return t.size() > 1 && IsAllUpper(t) && PlLowerCase(t) != t;
    };
    return index >= 0 && !inCapitals(index - 1) && !inCapitals(index + 1);
}

void TCustomWypSlowo::TakeFoundSpelling(const TZnajdzOpcje& options) {
    // The form as written is the text the look-up started from.
    WrittenText = Text;
    Text = options.Word;
    const std::string& form = WrittenText;
    const std::string& key = Text;
    if ((!options.LowerFirst && !options.IgnoreCase) || form == key || form == PlLowerCase(form)) return;
    const auto folded = [&](const std::string& s) { return FoldDiacritics(s, SourceLang, false, false, false); };
    const std::string foldedKey = folded(key);
    if (form == CapitaliseWord(key, false) || form == CapitaliseWord(foldedKey, false)) {
        CapitalInitial = 1;
        // A one-letter word inside a text written in capitals is one of them.
        const int index = IndexInList();
        if (key.size() == 1 && index > 0) {
            if (Words->GetWord(index - 1).AllUpper) {
                CapitalInitial = 0;
                AllUpper = 1;
            }
        }
    } else if (form == CapitaliseEachWord(key, false) || form == CapitaliseEachWord(foldedKey, false)) {
        EachWordCapital = 1;
    } else if (form == PlUpperCase(key) || form == PlUpperCase(foldedKey)) {
        AllUpper = key == PlLowerCase(key) && AbbreviationInText(form) ? 0 : 1;
    } else if (IsLangUpper(static_cast<std::uint8_t>(form[0]), SourceLang)) {
        // A Polish phrase that opens a sentence and holds a word written
        // with a courtesy capital ("Czekam na Twoją odpowiedź") has lower
        // case words as well: only its first letter is a capital.
        const bool someLower = [&] {
            for (std::size_t k = 1; k < form.size(); ++k)
                if (form[k - 1] == ' ' && IsLangLower(static_cast<std::uint8_t>(form[k]), SourceLang)) return true;
            return false;
        }();
        if (SourceLang == LangPolish && someLower)
            CapitalInitial = 1;
        else
            EachWordCapital = 1;
    }
}
