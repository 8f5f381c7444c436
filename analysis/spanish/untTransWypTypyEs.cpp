// The Spanish word: how a token becomes one or more words (quotes, "del"
// and "al", apostrophes, a trailing dot, enclitic pronouns) and how its
// readings are pruned after each look-up; the Spanish word list.
#include "analysis/spanish/untTransWypTypyEs.h"

#include <algorithm>
#include <string>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

// Straight and typographic double quotes, the ellipsis and the inverted
// exclamation and question marks: they belong to the text between words.
bool IsEdgeQuote(unsigned char c) {
    switch (c) {
    case 0x22:
    case 0x84:
    case 0x85:
    case 0x93:
    case 0x94:
    case 0xA1:
    case 0xBF:
        return true;
    default:
        return false;
    }
}

constexpr std::string_view EncliticList = "me,te,se,nos,los,os,le,lo,la,les,las";

// The Unicode text follows the 8-bit one byte for byte while their lengths
// agree; otherwise it is made anew from the 8-bit text.
void CutWide(TCustomWypSlowo& w, std::size_t from, std::size_t count) {
    if (w.WideText.size() == w.Text.size() + count)
        w.WideText.erase(from, count);
    else
        w.WideText = AnsiToWideLang(w.Text, w.SourceLang);
}

// A run of dots or apostrophes longer than this at an end of a word leaves it
// in one step (no dictionary word has so many), and a token splits at its
// apostrophes into at most SplitPartsKept words, the rest staying one
// unknown word: every step of the analysis analyses the rest of the token
// again, so a token of thousands costs time in proportion to its length and
// a bounded depth of calls.
constexpr std::size_t RunKept = 16;
constexpr int SplitPartsKept = 64;
thread_local int splitDepth = 0;

// How many copies of c to take off the front (or the back) of text: one, or
// all but the last RunKept of a long run.
std::size_t RunToDrop(std::string_view text, char c, bool back) {
    std::size_t run = 0;
    while (run < text.size() && text[back ? text.size() - 1 - run : run] == c) ++run;
    return run > RunKept ? run - RunKept : 1;
}

} // namespace

// ---------------------------------------------------------------------------
// The word

TPrzedPo& TWypSlowoEs::Around() { return Words->GetPrzedPo(IndexInList()); }

TCustomWypSlowo& TWypSlowoEs::AppendWord(std::string_view text, std::string_view after, int start, int end,
                                        std::initializer_list<int> features) {
    TFeatureSet set;
    for (int f : features) set.Add(f);
    Words->AddWord(text, " ", after, AnsiToWideLang(text, SourceLang), TSentenceStart::No, start, end, set);
    return Words->GetWord(Words->WordCount() - 1);
}

namespace {

// Words of three letters or more joined by slashes; a path ("usr/bin") has
// no word of the dictionary in it and stays as written anyway, and single
// letters ("A/B", "E/S") are no words to translate.
bool WordsJoinedBySlash(std::string_view text) {
    if (text.find('/') == std::string_view::npos) return false;
    std::size_t run = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/') {
            if (run < 3) return false;
            run = 0;
        } else if (IsLangLetter(static_cast<std::uint8_t>(text[i]), LangSpanish)) {
            ++run;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

void TWypSlowoEs::AnalyseWord() {
    // 1, 2: quotes at either end move into the texts around the word.
    std::size_t lead = 0;
    while (lead < Text.size() && IsEdgeQuote(static_cast<unsigned char>(Text[lead]))) ++lead;
    if (lead > 0) {
        Around().Before += Text.substr(0, lead);
        Text.erase(0, lead);
        CutWide(*this, 0, lead);
        StartPos += static_cast<int>(lead);
    }
    std::size_t trail = 0;
    while (trail < Text.size() && IsEdgeQuote(static_cast<unsigned char>(Text[Text.size() - 1 - trail]))) ++trail;
    if (trail > 0) {
        Around().After.insert(0, Text.substr(Text.size() - trail));
        Text.erase(Text.size() - trail);
        CutWide(*this, Text.size(), trail);
        EndPos -= static_cast<int>(trail);
    }
    if (Text.empty()) {
        SetUnknown(Text);
        return;
    }

    // 3: numbers and addresses.
    if (AnalyseNumber() || AnalyseUrl()) return;

    // 4: the contractions "del" and "al".
    const std::string lower = PlLowerCase(Text);
    if (lower == "del" || lower == "al") {
        const bool al = lower == "al";
        const bool upper = IsLangUpper(static_cast<std::uint8_t>(Text[0]), SourceLang);
        Text = al ? (upper ? "A" : "a") : (upper ? "De" : "de");
        WideText = AnsiToWideLang(Text, SourceLang);
        Readings.Clear();
        if (!LookUpWord()) SetUnknown(Text);
        const std::string after = Around().After;
        Around().After.clear();
        if (al)
            AppendWord("el", after, EndPos, EndPos, {es::FArticleOfAl});
        else
            AppendWord("el", after, EndPos, EndPos, {});
        return;
    }

    // An impersonal phrase after its own subject is read word by word.
    if (SplitCopulaAfterSubject()) return;

    // 5: the word as it stands.
    if (LookUpWord()) {
        if (Text.back() == '\'' && Around().After.empty()) Around().After = " ";
        return;
    }

    // 6: what a failed look-up leaves. A Roman numeral is written in capitals
    // and is tried only now, so that "mi", "vi" and "MIL" stay words.
    if (AnalyseRoman(true)) return;
    const std::string text = Text;
    if (text != "." && text.back() == '.') {
        TCustomWypSlowa& list = *Words;
        // The dot goes in front of the blanks that follow the word, so that
        // it stays where it was written.
        TPrzedPo& last = list.GetPrzedPo(list.WordCount() - 1);
        const std::size_t dots = RunToDrop(text, '.', true);
        last.After.insert(0, dots, '.');
        EndPos -= static_cast<int>(dots);
        SetText(std::string_view(text).substr(0, text.size() - dots));
        return;
    }
    if (text != "-" && text.find('-') != std::string::npos) {
        AnalyseHyphenated();
        return;
    }
    if (WordsJoinedBySlash(text)) {
        // "lectura/escritura": each word translates, the slash stays; a
        // path with a part no dictionary knows ("usr/local") stays whole.
        bool known = true;
        for (std::size_t from = 0; known && from <= text.size();) {
            const std::size_t to = std::min(text.find('/', from), text.size());
            const std::string_view part = std::string_view(text).substr(from, to - from);
            known = LookUp(part, false, false) || LookUp(part, true, false);
            from = to + 1;
        }
        Readings.Clear();
        if (known) {
            AnalyseSlash();
            return;
        }
    }
    const std::size_t apostrophe = text.find('\'');
    if (apostrophe == 0) {
        const std::size_t quotes = RunToDrop(text, '\'', false);
        StartPos += static_cast<int>(quotes);
        SetText(std::string_view(text).substr(quotes));
        Around().Before.append(quotes, '\'');
        return;
    }
    if (apostrophe + 1 == text.size()) {
        --EndPos;
        Text.pop_back();
        CutWide(*this, Text.size(), 1);
        Readings.Clear();
        if (!LookUpWord()) AnalyseWord();
        Around().After.insert(0, 1, '\'');
        return;
    }
    if (apostrophe != std::string::npos && splitDepth >= SplitPartsKept) {
        SetUnknown(text);
        return;
    }
    if (apostrophe != std::string::npos) {
        // The rest is appended as a word of its own and analysed there, one
        // call deeper for each part.
        struct TDepth {
            TDepth() { ++splitDepth; }
            ~TDepth() { --splitDepth; }
            TDepth(const TDepth&) = delete;
            TDepth& operator=(const TDepth&) = delete;
        } depth;
        const int p = static_cast<int>(apostrophe) + 1; // 1-based position of the apostrophe
        const int oldEnd = EndPos;
        const std::string after = Around().After;
        Around().After.clear();
        EndPos = StartPos + p;
        SetText(text.substr(0, apostrophe + 1));
        AppendWord(text.substr(apostrophe + 1), after, StartPos + p, oldEnd, {});
        return;
    }
    if (!SplitEnclitics()) SetUnknown(Text);
}

bool TWypSlowoEs::SplitCopulaAfterSubject() {
    if (Words == nullptr || !es::IsImpersonalCopulaPhrase(Text)) return false;
    const int at = IndexInList();
    if (at <= 0 || !es::SubjectEndsAt(*Words, at - 1)) return false;
    const std::string text = Text;
    const std::size_t blank = text.find(' ');
    const std::string after = Around().After;
    Around().After.clear();
    const int oldEnd = EndPos;
    EndPos = StartPos + static_cast<int>(blank);
    Text = text.substr(0, blank);
    WideText = AnsiToWideLang(Text, SourceLang);
    Readings.Clear();
    if (!LookUpWord()) SetUnknown(Text);
    // The rest is analysed as a word of its own: "es necesario" after "no".
    const int restStart = StartPos + static_cast<int>(blank) + 1;
    AppendWord(std::string_view(text).substr(blank + 1), after, restStart, oldEnd, {});
    return true;
}

bool TWypSlowoEs::MatchStemOnce(const std::string& stem, std::string_view pronoun, std::string& matched) {
    if (Dictionaries == nullptr || stem.empty()) return false;
    TTransSlownikOdwolan& forms = Dictionaries->FormsView;
    const auto hasForm = [&](const std::string& form, int first, int last) {
        TZnajdzOpcje options;
        FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, form, SentenceStart != 0, options);
        TTransSlownik::TReadGuard guard(forms);
        if (forms.Count() == 0 || !forms.FindForms(options)) return false;
        for (int r = 0; r < forms.References.Count(); ++r)
            if (es::CodeIn(forms.References.Get(r)->Code, first, last)) return true;
        return false;
    };
    static const std::string lastVowels = Lit("aeíAEÍ", LangSpanish);
    const bool osAfterVowel =
        pronoun == "os" && lastVowels.find(stem.back()) != std::string::npos;
    if (!osAfterVowel) {
        if (hasForm(stem, 80, 198)) {
            matched = stem;
            return true;
        }
    } else {
        // "sentaos": the imperative lost its "d" before "os".
        static const std::string restoreD = Lit("A=AD,a=ad,E=ED,e=ed,Í=ID,í=id", LangSpanish);
        std::string withD;
        if (ReplaceEndingFromList(stem, restoreD, withD, TCase::Exact) && hasForm(withD, 95, 95)) {
            matched = withD;
            return true;
        }
        return false;
    }
    if (pronoun == "nos") {
        // "vámonos": the first person plural lost its "s" before "nos".
        const std::string withS = stem + (IsAllUpper(stem) ? "S" : "s");
        if (hasForm(withS, 80, 198)) {
            matched = withS;
            return true;
        }
    }
    return false;
}

bool TWypSlowoEs::MatchPronounHost(std::string& stem, std::string_view pronoun) {
    std::string matched;
    if (MatchStemOnce(stem, pronoun, matched)) {
        stem = matched;
        return true;
    }
    const std::string folded = FoldDiacritics(stem, LangSpanish, false, false, false);
    if (folded != stem && MatchStemOnce(folded, pronoun, matched)) {
        stem = matched;
        return true;
    }
    return false;
}

bool TWypSlowoEs::SplitEnclitics() {
    std::string stem;
    std::string outer;
    if (!SplitEndingFromList(Text, EncliticList, stem, outer, TCase::Ignore)) return false;
    std::string inner;
    std::string host = stem;
    bool ok = MatchPronounHost(host, outer);
    if (!ok) {
        std::string stem2;
        if (!SplitEndingFromList(stem, EncliticList, stem2, inner, TCase::Ignore)) return false;
        const std::string innerLower = PlLowerCase(inner);
        const std::string outerLower = PlLowerCase(outer);
        if (innerLower == outerLower) return false;
        // "le" turns into "se" before another third-person pronoun.
        if (innerLower == "le" && IsWordInList(outerLower, "<lo><la><los><las>", TCase::Exact, false)) return false;
        host = stem2;
        ok = MatchPronounHost(host, inner);
    }
    if (!ok) return false;

    const std::string after = Around().After;
    Around().After.clear();
    SetFeature(es::FEncliticHost);
    Text = host;
    WideText = AnsiToWideLang(Text, SourceLang);
    Readings.Clear();
    if (!LookUpWord()) SetUnknown(Text);
    // A finite verb with enclitics is an imperative: its imperative reading
    // when it has one, else the present form spelt like it (code 84).
    if (!SelectReadingByPosSet(TCodeSet{92, 95}, false)) SelectReadingByPosSet(TCodeSet{84}, false);
    if (!inner.empty()) {
        AppendWord(inner, "", 0, 0, {es::FEnclitic, es::FSplitOffWord});
    }
    AppendWord(outer, after, 0, 0, {es::FEnclitic, es::FSplitOffWord});
    return true;
}

void TWypSlowoEs::PrepareReadings() {
    for (int r = 0; r < Readings.Count(); ++r) Readings.Get(r).Entry.DropMarkedMeanings();

    int i = 0;
    while (i < Readings.Count() && Readings.Get(i).IsFromUserDictionary()) ++i;
    while (i < Readings.Count() && Readings.Count() > 1) {
        const int code = Readings.Get(i).PosCode;
        const bool drop = (HasFeature(es::FEnclitic) && !es::CodeIn(code, 201, 210)) ||
                          (HasFeature(es::FArticleOfAl) && code != 216) ||
                          (HasFeature(es::FEncliticHost) && !es::CodeIn(code, 80, 198));
        if (drop)
            Readings.Delete(i);
        else
            ++i;
    }

    for (int r = 0; r < Readings.Count(); ++r) {
        TZnaczenie& reading = Readings.Get(r);
        if (reading.IsFromUserDictionary()) continue;
        char lead;
        if (es::CodeIn(reading.PosCode, 1, 3))
            lead = '1';
        else if (es::CodeIn(reading.PosCode, 5, 8))
            lead = '2';
        else
            continue;
        TTransSlownikPodrekordy& subs = reading.Entry.SubRecords;
        int keep = -1;
        for (int s = 0; s < subs.Count() && keep < 0; ++s)
            if (!subs.Get(s)->Code.empty() && subs.Get(s)->Code.front() == lead) keep = s;
        if (keep < 0) continue;
        for (int s = subs.Count() - 1; s >= 0; --s)
            if (s != keep) subs.Delete(s);
    }
}

// ---------------------------------------------------------------------------
// Impersonal phrases of "ser" and the subject before them

namespace {

bool HasReadingIn(const TCustomWypSlowo& w, std::initializer_list<std::pair<int, int>> ranges) {
    const auto in = [&](int code) {
        for (auto [first, last] : ranges)
            if (es::CodeIn(code, first, last)) return true;
        return false;
    };
    if (in(w.PosCode)) return true;
    for (int r = 0; r < w.Readings.Count(); ++r)
        if (in(w.Readings.Get(r).PosCode)) return true;
    return false;
}

bool HasClassReading(const TCustomWypSlowo& w, TWordClassId wordClass) {
    if (w.WordClass == wordClass) return true;
    for (int r = 0; r < w.Readings.Count(); ++r)
        if (w.Readings.Get(r).WordClass == wordClass) return true;
    return false;
}

} // namespace

bool es::IsImpersonalCopulaPhrase(std::string_view text) {
    static const std::string phrases = "<es posible><es necesario><es importante><es recomendable><es preciso>"
                                       "<no es posible><no es necesario>";
    return text.find(' ') != std::string_view::npos && IsWordInList(text, phrases, TCase::Ignore, false);
}

bool es::SubjectEndsAt(TCustomWypSlowa& words, int last) {
    int k = last;
    if (k >= 0 && words.GetWord(k).TextIs("no", true, false)) --k;
    if (k < 0) return false;
    // Pronouns that stand as a subject on their own ("Esto es posible").
    static const std::string subjectPronouns = Lit("<esto><eso><aquello><ello><todo><nada><él><ella><ellos><ellas>"
                                                   "<usted><ustedes><este><esta><ese><esa>",
                                                   LangSpanish);
    int start = k;
    if (!words.GetWord(k).TextInList(subjectPronouns, true, false)) {
        if (!HasReadingIn(words.GetWord(k), {{1, 19}, {51, 69}})) return false;
        // Back over the group: its nouns, adjectives, numerals and
        // determiners, and a "de" between two of its nouns.
        const auto nominal = [&](int i) {
            return i >= 0 && HasReadingIn(words.GetWord(i), {{1, 19}, {31, 49}, {51, 69}, {215, 216}});
        };
        while (nominal(start - 1) || (start >= 2 && words.GetWord(start - 1).TextIs("de", true, true) &&
                                      HasReadingIn(words.GetWord(start - 2), {{1, 19}})))
            --start;
        // A bare noun is seldom a subject in Spanish; an adverb read as one
        // ("bien") must not become one.
        if (!HasReadingIn(words.GetWord(start), {{31, 49}, {216, 216}})) return false;
    }
    if (start == 0) return true;
    const TCustomWypSlowo& before = words.GetWord(start - 1);
    return !HasClassReading(before, PosPreposition) && !HasClassReading(before, PosVerb) &&
           !HasReadingIn(before, {{80, 198}, {211, 211}, {221, 221}});
}

// ---------------------------------------------------------------------------
// The word list

TWypSlowaEs::TWypSlowaEs(TWypowiedzenieEs& utterance) : TCustomWypSlowa(utterance) {}

TCustomWypSlowo& TWypSlowaEs::WordOrDefault(int i) {
    if (!IsWordIndex(i)) {
        if (!default_) {
            default_ = CreateWord();
            default_->SetGroup(DefaultGroup());
        }
        return *default_;
    }
    return TCustomWypSlowa::WordOrDefault(i);
}

void TWypSlowaEs::SetWord(int, std::unique_ptr<TCustomWypSlowo>) {}

void TWypSlowaEs::SetGroup(int, std::unique_ptr<TCustomWypGrupa>) {}

std::unique_ptr<TCustomWypSlowo> TWypSlowaEs::CreateWord() { return std::make_unique<TWypSlowoEs>(*this); }

std::unique_ptr<TCustomWypGrupa> TWypSlowaEs::CreateGroup() { return std::make_unique<TWypGrupaEs>(*this); }

void TWypSlowaEs::RestoreDefaults() {
    TCustomWypSlowa::RestoreDefaults();
    // Made again when it is next asked for (GetWord).
    default_.reset();
}
