// The Polish-source word: how a token becomes one or more words (quotes,
// joiner characters, a trailing dot, hyphens and apostrophes, Russian words
// typed in Latin letters) and how it is looked up (participles and verbal
// nouns through their ending table, capitalised low-priority entries again
// in lower case).
#include <string>
#include <string_view>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypLookUp.h"
#include "engine/untTransWypSplit.h"
#include "foundation/untCodePages.h"
#include "foundation/untCollation.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaZnaczen.h"
#include "morphology/untPolishWordTables.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

// A word's analysis may give it a new text or split parts off it, and each
// part is analysed at once. A token of many dots, hyphens or apostrophes
// would nest that deeply; past this depth the rest stays one unknown word.
constexpr int MaxAnalysisDepth = 64;
thread_local int analysisDepth = 0;

struct TDepth {
    TDepth() { ++analysisDepth; }
    ~TDepth() { --analysisDepth; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;
};

// One row of the participle ending table: the ending found, its
// replacement, the form code of the forms index and the part-of-speech code
// of the reading it gives.
struct TZnajdzZamien {
    std::string Ending;
    std::string Replacement;
    int FormCode;
    int PosCode;
};

const std::vector<TZnajdzZamien>& ParticipleEndings() {
    static const std::vector<TZnajdzZamien> table = [] {
        std::vector<TZnajdzZamien> rows;
        for (const TParticipleRule& rule : ParticipleRules)
            rows.push_back(
                {Lit(rule.Ending, LangPolish), Lit(rule.Replacement, LangPolish), rule.CodeIn, rule.CodeOut});
        return rows;
    }();
    return table;
}

// The options of one look-up attempt: relaxed, the settings' relaxations
// (the affix rules only when asked); otherwise the exact options.
TZnajdzOpcje LookUpOptionsPl(const TWypSlowoPl& w, std::string_view form, bool relaxed, bool affix) {
    TZnajdzOpcje options;
    if (!relaxed) {
        InitFindOptionsAt(form, false, options);
        return options;
    }
    FindOptionsFromSettings(Settings().FindOptionSettings(), w.SourceLang, form, w.SentenceStart != 0, options);
    options.TrySuffixRules = affix;
    options.TryPrefixRules = affix;
    return options;
}

bool IsCyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }

} // namespace

TWypSlowoPl::TWypSlowoPl(TCustomWypSlowa& words) : TCustomWypSlowo(words) { SourceGender = -1; }

TWypGrupaPl& TWypSlowoPl::Group() { return static_cast<TWypGrupaPl&>(GetGroup()); }

void TWypSlowoPl::SetUnknown(std::string_view text) {
    TCustomWypSlowo::SetUnknown(text);
    ImpliedSubject.clear();
}

TPrzedPo& TWypSlowoPl::Around() { return Words->GetPrzedPo(IndexInList()); }

void TWypSlowoPl::AppendWord(std::string_view text, std::string_view before, std::string_view after, int start,
                             int end) {
    Words->AddWord(text, before, after, AnsiToWideLang(text, SourceLang), TSentenceStart::No, start, end,
                   TFeatureSet());
}

// ---------------------------------------------------------------------------
// Token analysis

bool TWypSlowoPl::IsLatinScriptRussian() {
    if (SourceLang != LangRussian || Settings().GetInputFormat() != 0) return false;
    if (Text.empty() || WideText.empty() || Text.size() != WideText.size()) return false;
    if (!IsLangLetter(static_cast<std::uint8_t>(Text[0]), LangPolish)) return false;
    for (char16_t c : WideText)
        if (IsCyrillic(c)) return false;
    for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings, pl::FLatinScript}) SetFeature(f);
    Text = WideToAnsiLang(WideText, LangEnglish);
    return true;
}

void TWypSlowoPl::AnalyseWord() {
    TDepth depth;
    MoveQuotesOut();
    const std::string original = Text;
    if (analysisDepth > MaxAnalysisDepth) {
        SetUnknown(original);
        return;
    }
    if (SourceLang == LangRussian && TextInList("<iz pod><iz podo><iz za>", true, false)) {
        const std::size_t blank = Text.find(' ');
        Text[blank] = '-';
    }
    if (AnalyseNumber()) return;
    if (IsLatinScriptRussian() || AnalyseUrl()) return;
    // A letter writes "Ty", "Twój", "Ciebie" with a capital out of
    // courtesy; Spanish writes "tu", "ti" in lower case, and the capital
    // would make a phrase around it a title.
    static const std::string courtesyForms =
        Lit("<Ty><Ciebie><Cię><Tobie><Ci><Tobą><Twój><Twoja><Twoje><Twojego><Twojej><Twojemu><Twoją><Twoim><Twoi>"
            "<Twoich><Twoimi><Wy><Was><Wam><Wami><Wasz><Wasza><Wasze><Waszego><Waszej><Waszemu><Waszą><Waszym>"
            "<Wasi><Waszych><Waszymi>",
            LangPolish);
    if (SourceLang == LangPolish && !SentenceStart && IsWordInList(Text, courtesyForms, TCase::Exact, false))
        Text = PlLowerCase(Text);
    if (!Text.empty() && IsJoinerChar(static_cast<std::uint8_t>(Text[0]))) {
        Translatable = 0;
        if (Text.size() > 1) {
            const std::string rest = Text.substr(1);
            const std::string after = Around().After;
            Around().After.clear();
            const int end = EndPos;
            EndPos = StartPos + 1;
            if (WideText.size() == Text.size()) WideText.resize(1);
            Text.resize(1);
            AppendWord(rest, "", after, StartPos + 1, end);
        }
        return;
    }
    AnalyseToken(original);
}

void TWypSlowoPl::AnalyseToken(const std::string& original) {
    if (Text.size() <= LongestHeadword && LookUpWord()) return;
    if (!TextInList("<i><v><mid>", true, false) && AnalyseRoman(true)) return;
    const std::string text = Text;
    if (text != "." && text.back() == '.') {
        // The dot goes in front of the blanks that follow the word, so that
        // it stays where it was written.
        TCustomWypSlowa& list = *Words;
        list.GetPrzedPo(list.WordCount() - 1).After.insert(0, 1, '.');
        --EndPos;
        SetText(text.substr(0, text.size() - 1));
        return;
    }
    if (text != "/" && text != "I/O" && text.find('/', 1) != std::string::npos) {
        AnalyseSlash();
        return;
    }
    if (text != "-" && text.find('-', 1) != std::string::npos) {
        AnalyseHyphenPl();
        return;
    }
    if (!IsLetterDigitOrJoiner(static_cast<std::uint8_t>(text[0]), SourceLang)) {
        std::size_t first = 0;
        while (first < text.size() && !IsLetterDigitOrJoiner(static_cast<std::uint8_t>(text[first]), SourceLang))
            ++first;
        if (first == text.size()) return;
        Around().Before += text.substr(0, first);
        StartPos += static_cast<int>(first);
        SetText(text.substr(first));
        return;
    }
    if (SourceLang == LangPolish && text.back() == '\'') {
        const std::size_t apostrophe = text.find('\'');
        const std::string after = Around().After;
        Around().After.clear();
        const int end = EndPos;
        EndPos = StartPos + static_cast<int>(apostrophe);
        SetText(text.substr(0, apostrophe));
        AppendWord(text.substr(apostrophe), "", after, StartPos + static_cast<int>(apostrophe), end);
        return;
    }
    if (SourceLang == LangRussian &&
        (text.find(static_cast<char>(0xEB)) != std::string::npos || text.find(static_cast<char>(0xCB)) != std::string::npos)) {
        std::string plain = text;
        for (char& c : plain) {
            if (c == static_cast<char>(0xEB)) c = 'e';
            if (c == static_cast<char>(0xCB)) c = 'E';
        }
        Text = plain;
        if (LookUpWord()) return;
        Text = text;
    }
    if (SplitGluedMenuItems(text)) return;
    const auto lastIsDigit = [this] { return !Text.empty() && IsDigitChar(static_cast<unsigned char>(Text.back())); };
    const std::int32_t product = AppProductNumber();
    if (Readings.Count() == 0 && Text.size() > 2 && lastIsDigit() && product != 6 && product != 15) {
        Text.pop_back();
        if (lastIsDigit()) Text.pop_back();
        LookUpWord();
    }
    if (Readings.Count() == 0) SetUnknown(original);
}

// Items of a menu path that lost the sign between them ("EdycjaDodaj",
// "projektNowy"): a known word, then a capital that opens another known
// word. The parts become words of their own with nothing between them, so
// each is translated as the label it is and they stay written together.
// Names written with inner capitals ("LibreOffice") and keys ("CtrlHome")
// are no Polish words on both sides and stay whole.
bool TWypSlowoPl::SplitGluedMenuItems(const std::string& text) {
    if (SourceLang != LangPolish || Readings.Count() > 0) return false;
    const auto lower = [&](std::size_t k) { return IsLangLower(static_cast<std::uint8_t>(text[k]), SourceLang); };
    const auto upper = [&](std::size_t k) { return IsLangUpper(static_cast<std::uint8_t>(text[k]), SourceLang); };
    std::size_t at = 0;
    for (std::size_t k = 3; k + 2 < text.size() && at == 0; ++k)
        if (lower(k - 1) && upper(k) && lower(k + 1)) at = k;
    if (at == 0) return false;
    std::size_t rightEnd = at + 1;
    while (rightEnd < text.size() && lower(rightEnd)) ++rightEnd;
    const std::string left = text.substr(0, at);
    const std::string right = text.substr(at);
    if (IsWordInList(left, "<Ctrl><Alt><Shift><Super><Fn><Meta>", TCase::Ignore, false)) return false;
    // A trial look-up notes the letter case of what it found: the word's
    // own marks are put back after it.
    const auto known = [&](const std::string& word) {
        const std::uint8_t capital = CapitalInitial, each = EachWordCapital, all = AllUpper;
        Text = word;
        const bool found = word.size() <= LongestHeadword && LookUpWord();
        Readings.Clear();
        CapitalInitial = capital;
        EachWordCapital = each;
        AllUpper = all;
        return found;
    };
    const bool split = known(left) && known(text.substr(at, rightEnd - at));
    Text = text;
    if (!split) return false;
    const std::string after = Around().After;
    Around().After.clear();
    const int end = EndPos;
    EndPos = StartPos + static_cast<int>(at);
    SetText(left);
    AppendWord(right, "", after, StartPos + static_cast<int>(at), end);
    return true;
}

void TWypSlowoPl::AnalyseHyphenPl() {
    const std::string text = Text;
    const std::size_t h = text.find('-'); // 0-based; the 1-based position is h + 1
    const std::string taken = Around().After;
    Around().After.clear();
    if (h + 1 == text.size()) {
        SetText(text.substr(0, h));
        AppendWord("-", " ", taken, 0, 0);
        return;
    }
    // Kept whole when the dictionaries know it joined or as two words; the
    // text after it then stays with it.
    for (const std::string& whole : {text.substr(0, h) + text.substr(h + 1), text.substr(0, h) + " " + text.substr(h + 1)}) {
        Text = whole;
        if (Text.size() <= LongestHeadword && LookUpWord()) {
            Around().After = taken;
            return;
        }
    }
    Text = text;
    const std::string left = text.substr(0, h);
    const std::string right = text.substr(h + 1);
    // A word whose part before the hyphen no dictionary knows is the name
    // of a command or a package ("apt-cache"): it stays as written, whole,
    // rather than losing a translated second half.
    Text = left;
    const bool leftKnown = left.size() <= LongestHeadword && LookUpWord();
    Readings.Clear();
    Text = text;
    if (!leftKnown) {
        SetUnknown(text);
        Around().After = taken;
        return;
    }
    std::string adjective;
    if (ReplaceEndingFromList(left, "ko=ki,go=gi,lo=li,io=i,o=y", adjective, TCase::Exact)) {
        SetText(adjective);
        if (SelectReadingByClass(PosAdjective))
            Text = left;
        else
            SetText(left);
    } else {
        SetText(left);
    }
    if (SourceLang == LangRussian) {
        std::string number;
        bool suffixed = false;
        if (right == "h" && (IsWordInList(Text.substr(Text.size() < 2 ? 0 : Text.size() - 2), "<10><20><30><40><50><60><70><80><90>",
                                          TCase::Exact, false))) {
            SuffixList.push_back("-ych");
            SetFeature(pl::FOrdinalNumber);
            suffixed = true;
        } else if (!Text.empty() && IsDigitChar(static_cast<unsigned char>(Text.back())) &&
                   IsWordInList(right, "<go><m><mu>", TCase::Exact, false)) {
            SuffixList.push_back(".");
            SetFeature(pl::FOrdinalNumber);
            suffixed = true;
        } else if (right == "to") {
            SuffixList.push_back("-to");
            suffixed = true;
        }
        if (suffixed) {
            Around().After = taken;
            return;
        }
    }
    const int end = EndPos;
    const int start = StartPos;
    EndPos = start + static_cast<int>(h);
    TCustomWypSlowa& list = *Words;
    const int self = IndexInList();
    AppendWord("-", "", "", start + static_cast<int>(h), start + static_cast<int>(h) + 1);
    AppendWord(right, "", taken, start + static_cast<int>(h) + 1, end);
    const int last = list.WordCount() - 1;
    if (self < 0) return;
    for (int i = self; i <= last; ++i) {
        TCustomWypSlowo& w = list.GetWord(i);
        w.ClearFeature(pl::FCompoundFirst);
        w.ClearFeature(pl::FCompoundLast);
        w.SetFeature(pl::FCompoundPart);
    }
    SetFeature(pl::FCompoundFirst);
    list.GetWord(last).SetFeature(pl::FCompoundLast);
}

// ---------------------------------------------------------------------------
// Look-up

bool TWypSlowoPl::LookUp(std::string_view formText, bool relaxed, bool noPreparation) {
    if (Dictionaries == nullptr) return Readings.Count() > 0;
    const std::string form(formText);
    TPodZestawSlownikow& d = *Dictionaries;
    bool exact = false;
    bool spellingTaken = false;
    const auto append = [&](const TZnajdzOpcje& matched, TTransSlownikGlowny& view) -> TZnaczenie& {
        if (relaxed && !spellingTaken) {
            TakeFoundSpelling(matched);
            spellingTaken = true;
        }
        TZnaczenie& r = Readings.Get(Readings.Add());
        r.DictionaryType = view.DictType;
        return r;
    };
    const auto entryOf = [](TZnaczenie& r, TTransSlownikGlowny& view, const std::string& lemma, int index) {
        r.Lemma = lemma;
        r.EntryIndex = index;
        r.Entry.Assign(view.EntryAt(index));
    };
    const auto lowPriority = [](const TTransSlownikSlowo& entry) { return entry.Attributes.Has(pl::EntryLowPriority); };
    const TZnajdzOpcje plain = LookUpOptionsPl(*this, form, relaxed, false);
    // The form itself in a view: a reading of its entry, or nullptr.
    const auto lookUpIn = [&](TTransSlownikGlowny& view, bool noPriorityAllowed, bool lowAllowed) -> TZnaczenie* {
        TZnajdzOpcje o = plain;
        TTransSlownik::TReadGuard guard(view);
        if (!FindUsable(view, o, noPriorityAllowed) || !(lowAllowed || !lowPriority(view.EntryAt(o.Index))))
            return nullptr;
        TZnaczenie& r = append(o, view);
        entryOf(r, view, o.Word, o.Index);
        return &r;
    };

    // The names dictionary: the form itself, or the name it is a case form of.
    const auto lookUpName = [&](bool declinedOnly) {
        if (!declinedOnly)
            if (TZnaczenie* r = lookUpIn(d.NamesView, true, true)) {
                CodesFromFirstSubRecord(*r, SourceLang, false);
                r->Priority = 0;
                return;
            }
        if (SourceLang != LangPolish) return;
        TTransSlownik::TReadGuard guard(d.NamesView);
        int formCode = 0;
        const int index = FindDeclinedName(d.NamesView, form, &formCode);
        if (index < 0) return;
        TZnajdzOpcje o = plain;
        o.Word = d.NamesView.EntryKey(index);
        o.Index = index;
        // The name is written as its entry is: no letter case to take over.
        o.LowerFirst = o.IgnoreCase = false;
        TZnaczenie& r = append(o, d.NamesView);
        entryOf(r, d.NamesView, o.Word, index);
        CodesFromFirstSubRecord(r, SourceLang, false);
        // The cases the form stands for, as a form of the index would give
        // them: "z Warszawy" is a genitive, so "from", not "with".
        if (formCode > 0) {
            r.PosCode = formCode;
            r.WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(formCode), SourceLang);
        }
        r.Priority = 0;
    };

    // The word read as a name of the names dictionary, its readings made
    // ready; false when that dictionary has no such name.
    const auto takenAsName = [&] {
        lookUpName(false);
        if (Readings.Count() == 0) return false;
        if (!noPreparation) {
            PrepareReadings();
            ResolveAgreement();
        }
        return true;
    };

    // A capitalised word inside a sentence that is a name or a case form of
    // one is that name, before a common word the relaxed look-up would find
    // by lowering its first letter ("do Łodzi" is the city, not a boat).
    if (relaxed && SentenceStart == 0 && DetectCaseStyle(form) == CaseStyleCapitalised && takenAsName()) return true;

    // A program's name that never declines (code 300: "Zenity") keeps its
    // name at the start of a sentence too, where the look-up would otherwise
    // read it as a case form of a common word ("zenit").
    if (!relaxed && SentenceStart != 0 && DetectCaseStyle(form) == CaseStyleCapitalised) {
        TZnajdzOpcje o = plain;
        bool undeclined = false;
        {
            TTransSlownik::TReadGuard guard(d.NamesView);
            if (d.NamesView.Count() > 0 && FindUsable(d.NamesView, o, true)) {
                const TTransSlownikPodrekord* sub = d.NamesView.EntryAt(o.Index).SubRecords.Get(0);
                undeclined = sub != nullptr && sub->Code == "300";
            }
        }
        if (undeclined && takenAsName()) return true;
    }

    // 1. The user dictionary.
    if (TZnaczenie* r = lookUpIn(d.UserView, true, true)) {
        CodesFromFirstSubRecord(*r, SourceLang, false);
        r->Priority = 'd';
        exact = true;
        if (r->Entry.SubRecords.Get(0)->Info.Forms) {
            TTransSlownik::TReadGuard guard(d.FormsView);
            int formIndex = -1;
            if (d.FormsView.Count() > 0 && d.FormsView.FindFormsWord(r->Lemma, formIndex))
                for (int i = 0; i < d.FormsView.References.Count(); ++i) {
                    const TOdwolanie& ref = *d.FormsView.References.Get(i);
                    if (BaseFormHeadword(ref.BaseForm) != r->Lemma) continue;
                    r->PosCode = ref.Code;
                    r->Paradigm = ref.Code2;
                    break;
                }
        }
    }

    // 2. The second main dictionary; a form found there skips the index of
    // inflected forms.
    bool inSecondMain = false;
    if (TZnaczenie* r = lookUpIn(d.SecondMainView, true, true)) {
        InsertSpanishDe(SourceLang, TargetLang, r->Entry);
        inSecondMain = true;
        exact = true;
        TZnajdzOpcje e;
        InitFindOptionsAt(r->Lemma, false, e);
        if (d.FormsView.Count() > 0 && d.FormsView.FindForms(e) && d.FormsView.References.Count() > 0) {
            r->PosCode = d.FormsView.References.Get(0)->Code;
            r->WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(r->PosCode), SourceLang);
        } else {
            CodesFromFirstSubRecord(*r, SourceLang, false);
        }
    }

    // 3. The index of inflected forms, leading to the user, main, second main
    // and names dictionaries.
    if (!inSecondMain) {
        TZnajdzOpcje o = LookUpOptionsPl(*this, form, relaxed, relaxed && Readings.Count() == 0);
        std::vector<TOdwolanie> refs;
        {
            TLinkedForms links(d.FormsView, {&d.MainView, &d.NamesView, &d.SecondMainView});
            if (d.FormsView.Count() > 0 && d.FormsView.FindForms(o))
                for (int i = 0; i < d.FormsView.References.Count(); ++i) refs.push_back(*d.FormsView.References.Get(i));
        }
        const TZnajdzOpcje found = o;
        const int before = Readings.Count();
        const auto fromReference = [&](TZnaczenie& r, const TOdwolanie& ref) {
            r.PosCode = ref.Code;
            r.WordClass = GrammarNumberToPos(ref.Code, SourceLang);
            r.Priority = ref.Weight;
        };
        for (const TOdwolanie& ref : refs) {
            const std::size_t mark = ref.BaseForm.find(static_cast<char>(GroupMarkChar));
            const std::string headword = BaseFormHeadword(ref.BaseForm);
            const std::string groupId = mark == std::string::npos ? std::string() : ref.BaseForm.substr(mark);
            if (SameWordText(headword, found.Word, SourceLang, true, StandardCompareFlags)) exact = true;
            {
                TTransSlownik::TReadGuard guard(d.UserView);
                const int index = UserEntryOfReference(d.UserView, headword, ref.Code, SourceLang);
                if (index >= 0) {
                    TZnaczenie& r = append(found, d.UserView);
                    entryOf(r, d.UserView, headword, index);
                    fromReference(r, ref);
                    r.Paradigm = ref.Code2;
                }
            }
            TZnajdzOpcje e;
            InitFindOptionsAt(headword, false, e);
            bool stop = false;
            bool taken = false;
            {
                TTransSlownik::TReadGuard guard(d.MainView);
                if (FindUsable(d.MainView, e, false)) {
                    const TTransSlownikSlowo& entry = d.MainView.EntryAt(e.Index);
                    if (relaxed || !lowPriority(entry)) {
                        if (found.RuleKinds != 0 && entry.SubRecords.Get(0)->Code == "51") {
                            stop = true;
                        } else {
                            TZnaczenie& r = append(found, d.MainView);
                            entryOf(r, d.MainView, headword, e.Index);
                            fromReference(r, ref);
                            const std::string& code = entry.SubRecords.Get(0)->Code;
                            if (code.size() == 4 && code.compare(0, 3, "588") == 0 && static_cast<unsigned char>(code[3]) == 0xF0)
                                r.Priority = 0;
                            r.Entry.KeepGroup(groupId);
                            InsertSpanishDe(SourceLang, TargetLang, r.Entry);
                            taken = true;
                        }
                    }
                }
            }
            if (stop) break;
            if (taken) continue;
            InitFindOptionsAt(headword, false, e);
            {
                TTransSlownik::TReadGuard guard(d.SecondMainView);
                if (FindUsable(d.SecondMainView, e, true)) {
                    TZnaczenie& r = append(found, d.SecondMainView);
                    entryOf(r, d.SecondMainView, headword, e.Index);
                    fromReference(r, ref);
                    r.Entry.KeepGroup(groupId);
                    InsertSpanishDe(SourceLang, TargetLang, r.Entry);
                    continue;
                }
            }
            InitFindOptionsAt(headword, false, e);
            TTransSlownik::TReadGuard guard(d.NamesView);
            if (FindUsable(d.NamesView, e, true) && (relaxed || !lowPriority(d.NamesView.EntryAt(e.Index)))) {
                TZnaczenie& r = append(found, d.NamesView);
                entryOf(r, d.NamesView, headword, e.Index);
                fromReference(r, ref);
                r.Entry.KeepGroup(groupId);
            }
        }
        if (Readings.Count() > before) ApplySearchOptions(found);
    }

    // 4. The main dictionary for the form itself.
    if (Readings.Count() == 0 || !exact)
        if (TZnaczenie* r = lookUpIn(d.MainView, false, relaxed)) {
            InsertSpanishDe(SourceLang, TargetLang, r->Entry);
            r->Priority = 0;
            CopyPosFromEarlierReading(Readings.Count() - 1);
        }

    // 5. The names dictionary, only in a relaxed look-up that found nothing:
    // the form itself, or the name it is a case form of.
    if (Readings.Count() == 0 && relaxed) lookUpName(false);
    // A capitalised word inside a sentence that the main dictionary knows as
    // a capitalised noun of its own ("Niemiec", a German) may be a case of a
    // name too ("do Niemiec"): the name's reading follows, for the case its
    // group wants to choose.
    if (!relaxed && SentenceStart == 0 && Readings.Count() > 0 && DetectCaseStyle(form) == CaseStyleCapitalised &&
        DetectCaseStyle(Readings.Get(0).Lemma) == CaseStyleCapitalised && Readings.Get(0).DictionaryType != d.NamesView.DictType)
        lookUpName(true);

    const bool found = Readings.Count() > 0;
    // 6. A capitalised or upper-case word whose first entry is of low
    // priority (a proper name that is also a common word) is looked up
    // again in lower case.
    // So is a capitalised word opening the sentence that the dictionary
    // knows first as a capitalised entry of its own said in lower case in
    // Spanish ("Ryba", the sign of the zodiac, "piscis"): "Ryba jest świeża"
    // is the fish. A name Spanish writes with a capital stays ("Bóg": Dios),
    // and so does a name of the names dictionary ("Polska").
    const auto spanishInLowerCase = [&](const TZnaczenie& r) {
        const TTransSlownikPodrekord* sub = r.Entry.SubRecords.Get(0);
        const TTransSlownikZnaczenie* sense = sub ? sub->Meanings.Get(0) : nullptr;
        const std::string said = sense ? sense->Text() : std::string();
        return !said.empty() && !IsLangUpper(static_cast<std::uint8_t>(said[0]), TargetLang);
    };
    const bool capitalEntryAtStart = found && SentenceStart != 0 &&
                                     (Readings.Get(0).DictionaryType == d.MainView.DictType ||
                                      Readings.Get(0).DictionaryType == d.SecondMainView.DictType) &&
                                     DetectCaseStyle(Readings.Get(0).Lemma) == CaseStyleCapitalised &&
                                     spanishInLowerCase(Readings.Get(0));
    if (found && !noPreparation &&
        (Readings.Get(0).Entry.Attributes.Has(pl::EntryLowPriority) || capitalEntryAtStart)) {
        const TCaseStyle style = DetectCaseStyle(form);
        if (style == 0 || style == 1) {
            Readings.Get(0).Priority = 0;
            const std::string lower = style == 1 ? LowerFirstChar(form) : PlLowerCase(form);
            const int count = Readings.Count();
            LookUp(lower, false, true);
            if (Readings.Count() > count) Text = PlLowerCase(form);
        }
    }
    // 7. Participle readings, then the readings' preparation and agreement.
    if (found && !noPreparation) {
        AddParticipleReadings();
        PrepareReadings();
        ResolveAgreement();
    }
    return found;
}

void TWypSlowoPl::AddParticipleReadings() {
    if (SourceLang != LangPolish || Dictionaries == nullptr) return;
    // Lowering keeps every byte in its place: the endings compare at the end.
    const std::string lower = PlLowerCase(Text);
    for (const TZnajdzZamien& row : ParticipleEndings()) {
        if (!std::string_view(lower).ends_with(row.Ending)) continue;
        for (int i = 0; i < Readings.Count(); ++i)
            if (Readings.Get(i).PosCode == row.PosCode) return;
        const std::string changed = Text.substr(0, Text.size() - row.Ending.size()) + row.Replacement;
        TPodZestawSlownikow& d = *Dictionaries;
        std::vector<TOdwolanie> refs;
        {
            TTransSlownik::TReadGuard guard(d.FormsView);
            int index = -1;
            if (d.FormsView.Count() > 0 && d.FormsView.FindFormsWord(changed, index))
                for (int k = 0; k < d.FormsView.References.Count(); ++k)
                    if (d.FormsView.References.Get(k)->Code == row.FormCode) refs.push_back(*d.FormsView.References.Get(k));
        }
        for (const TOdwolanie& ref : refs) {
            const std::string base = BaseFormHeadword(ref.BaseForm);
            TTransSlownik::TReadGuard guard(d.MainView);
            int index = -1;
            if (d.MainView.Count() == 0 || !d.MainView.FindWord(base, index)) continue;
            TZnaczenie& r = Readings.Get(Readings.Add());
            r.DictionaryType = d.MainView.DictType;
            r.Lemma = base;
            r.EntryIndex = index;
            r.PosCode = row.PosCode;
            r.WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(row.PosCode), SourceLang);
            r.Priority = ref.Weight;
            r.Entry.Assign(d.MainView.EntryAt(index));
            InsertSpanishDe(SourceLang, TargetLang, r.Entry);
        }
        return;
    }
}
