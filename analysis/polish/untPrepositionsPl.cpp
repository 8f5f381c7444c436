// Prepositional groups of the Polish-source analysis: a preposition takes
// the numbered homonym that the case of its group asks for ("z1" with, "z2"
// from), a group after no preposition gets its case from the words around
// it, day-month-year runs become one date group, a title or "pan" joins the
// name after it, and a name after a first name stays untranslated.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// The quantity words after which "z" takes the partitive reading.
const std::string& PartitiveQuantities() {
    static const std::string list =
        pl::PolishQuantityWords() + Lit("<kilka><kilkanaście><kilkadziesiąt><kilkaset>", LangPolish);
    return list;
}

} // namespace

// ---------------------------------------------------------------------------
// Preposition homonyms

void TWypowiedzeniePl::ResolvePrepositionPl(int i) {
    const int p = i - 1;
    if (!IsWordIndex(i) || !IsWordIndex(p)) return;
    TCustomWypGrupa& g = GroupOf(i);
    const int h = GroupHeadIndex(i);
    TWypSlowoPl& prep = WordPl(p);
    const std::string text = prep.Text;

    // A homograph after a preposition that the combination list names takes
    // the listed reading.
    std::string lemmas;
    std::string listed;
    if (LookUpCombinability(text, WordPl(h).Text, lemmas, listed) && HasCommonChars(g.Cases, listed)) {
        g.Cases = CommonChars(g.Cases, listed);
        TWypSlowoPl& head = WordPl(h);
        int first = -1;
        for (int r = 0; r < head.Readings.Count(); ++r) {
            TZnaczenie& reading = head.Readings.Get(r);
            const bool inList = IsWordInList(reading.Lemma, lemmas, TCase::Exact, false);
            reading.Priority = inList ? 'd' : '2';
            if (inList && first < 0) first = r;
        }
        if (first > 0) head.SelectReading(first, false);
    }

    const std::string c = g.Cases;
    const TWypSlowoPl& w = WordPl(i);
    const auto nounCode = [&](int k) { return IsWordIndex(k) && pl::IsNounCode(WordPl(k).PosCode); };
    const TCodeSet adjectival = ParticipleCodes | AdjectiveCodes | TCodeSet{168};
    // Word i is adjectival and no determiner of code "52".
    const auto adjectivalHead = [&](const TCodeSet& codes) {
        return PosCodeIn(i, codes) && w.Readings.SubRecordCodeForClass(PosDeterminer) != "52";
    };
    std::string key;
    std::string allCases;
    if (text == "o") {
        if (LemmaInList(h, Lit("<proc.><procent>", LangPolish))) {
            key = "o1PR";
        } else if (HasCommonChars(c, "6F") && IsWordIndex(p - 1) && pl::IsNounCode(WordPl(p - 1).PosCode) &&
                   LemmaInList(h, Lit("<nazwa><rozmiar><długość><wartość><identyfikator><numer><typ><szerokość>"
                                      "<wysokość><kształt><format><rozszerzenie><kolor><pojemność><rozdzielczość>",
                                      LangPolish))) {
            // A thing "o" a property it has: "un archivo con este nombre".
            key = "o1Z";
        } else if (HasCommonChars(c, "6F")) {
            key = "o1";
        } else if (HasCommonChars(c, "4D") ||
                   (WordInList(i, Lit("<ciebie><Ciebie><niego><nią><nie><siebie>", LangPolish)) &&
                    ClassIs(i, PosPronoun) && IsNominalGroupSingle(i))) {
            // A personal pronoun with no locative among its forms is the
            // accusative: "pytała o ciebie", "preguntaba por ti".
            key = "o2";
        } else if (HasCommonChars(c, "7A")) {
            key = "o3";
        } else {
            key = "o1";
            allCases = "6F4DA7";
        }
    } else if (text == "z" || text == "ze") {
        // A personal pronoun with no instrumental among its forms is the
        // genitive of where from or of what a part is: "wybierz z niej",
        // "elige de ella".
        static const std::string genitivePronouns = Lit("<niej><niego><nich><mnie><ciebie><siebie>", LangPolish);
        // A word that does not decline ("menu", "DVD") is where something
        // comes from ("wybierz z menu", "elige del menú") unless the word
        // before it joins or compares things.
        static const std::string joining =
            Lit("<połączyć><łączyć><połączony><współpracować><rozmawiać><porównać><porównywać><zgodny><razem><wraz>"
                "<kompatybilny><zintegrowany><zsynchronizować><synchronizować><integrować><zintegrować><współpraca>"
                "<połączenie><integracja><synchronizacja><zgodność>",
                LangPolish);
        const bool undeclined = HasCommonChars(c, "2B") && HasCommonChars(c, "5E") && HasCommonChars(c, "1A") &&
                                HasCommonChars(c, "6F") && nounCode(i) &&
                                !w.HasFeature(pl::FUnknownWord) && IsNominalGroupSingle(i);
        if (HasCommonChars(c, "2B") && w.IsCapitalised() && nounCode(i) && WordIs(i + 1, "do") &&
            nounCode(i + 2) && WordPl(i + 2).IsCapitalised() && GroupCaseMeets(i + 2, "2B", false)) {
            key = "z2";
        } else if (undeclined && !LemmaInList(p - 1, joining)) {
            key = "z2";
        } else if (HasCommonChars(c, "5E")) {
            key = "z1";
        } else if ((ClassIs(i - 2, PosNumeral) || WordInList(i - 2, PartitiveQuantities())) &&
                   HasCommonChars(c, "2B")) {
            key = "z6";
        } else if (WordInList(i, genitivePronouns) && IsNominalGroupSingle(i)) {
            key = "z2";
        } else if (!ClassIs(i, PosNumeral) || HasFeature(i + 1, pl::FMonthName)) {
            if (HasCommonChars(c, "2B"))
                key = "z2";
            else if (!w.HasFeature(pl::FUnknownWord))
                key = "z1";
            else if (WordIs(i + 1, "do") && nounCode(i + 2))
                key = "z2";
            else if (EndsWithAnyOf(w.Text, Lit("em,ą,ami", LangPolish), TCase::Exact))
                key = "z1";
            else if (EndsWithAnyOf(w.Text, Lit("a,u,y,i,ów", LangPolish), TCase::Exact))
                key = "z2";
            else
                key = "z5";
        } else if (HasCommonChars(c, "25BE")) {
            key = HasCommonChars(c, "2B") && IsNominalGroupSingle(i) ? "z4" : "z2";
        } else {
            key = "z3";
        }
    } else if (text == "za") {
        // A personal pronoun in the instrumental is the group of "za" itself
        // ("tęsknię za tobą", "idź za mną"), never a degree.
        static const std::string instrumentalPronouns =
            Lit("<mną><tobą><nim><nią><nami><wami><nimi><sobą><Tobą>", LangPolish);
        if (ClassIs(i, PosNumeral) && LemmaInCategory(i + 1, "currency$")) {
            key = "za3";
        } else if (HasCommonChars(c, "5E") || WordInList(i, instrumentalPronouns)) {
            key = adjectivalHead(adjectival) && !LemmaMatches(i, Lit("który", LangPolish)) ? "za2" : "za1";
        } else if (HasCommonChars(c, "4D")) {
            // "są za duże": an adjective alone after "być" says too much of
            // it, "son demasiado grandes".
            static const std::string byc = Lit("być", LangPolish);
            // and so does a second one joined to it: "za ciemne lub za jasne".
            const bool predicative =
                adjectivalHead(adjectival) && IsGroupSingle(i) &&
                ((LemmaMatches(p - 1, byc) && ClassIs(p - 1, PosVerb)) ||
                 (WordInList(p - 1, "<lub><albo><i><czy>") && WordIs(p - 3, "za5")));
            key = predicative ? "za5" : adjectivalHead(adjectival) ? "za4" : "za3";
        } else if (adjectivalHead(adjectival | TCodeSet{160})) {
            key = "za5";
        } else {
            key = HasCommonChars(c, "2B") ? "za6" : "za7";
        }
    } else if (IsWordInList(text, "<po><w><na><we>", TCase::Exact, false)) {
        key = text + (HasCommonChars(c, "4D") && !HasCommonChars(c, "6F") ? "2" : "1");
        if (!HasCommonChars(c, "6F") && !HasCommonChars(c, "4D")) allCases = "46DF";
    } else if (IsWordInList(text, Lit("<pod><nad><przed><między>", LangPolish), TCase::Exact, false)) {
        key = text + (HasCommonChars(c, "4D") && !HasCommonChars(c, "5E") ? "2" : "1");
        if (!HasCommonChars(c, "5E") && !HasCommonChars(c, "4D")) allCases = "45DE";
    }
    if (key.empty()) return;
    prep.SetText(key);
    if (!allCases.empty()) prep.Cases = allCases;
    if (key == "o1PR" && TargetLang == LangEnglish) prep.OutputOn = 0;
}

void TWypowiedzeniePl::ResolvePrepositionRu(int i) {
    const int p = i - 1;
    if (!IsWordIndex(i) || !IsWordIndex(p)) return;
    const std::string c = GroupOf(i).Cases;
    TWypSlowoPl& prep = WordPl(p);
    const std::string text = prep.Text;
    std::string key;
    std::string allCases;
    // The first of the pairs (case letters, homonym number) that c meets,
    // else the first homonym with the cases of all of them.
    const auto byCases = [&](std::initializer_list<std::pair<const char*, const char*>> rows, const char* all) {
        for (const auto& [letters, number] : rows)
            if (HasCommonChars(c, letters)) {
                key = text + number;
                return;
            }
        key = text + "1";
        allCases = all;
    };
    if (text == "o") {
        byCases({{"6F", "1"}, {"4D", "2"}, {"1A", "3"}}, "146ADF");
    } else if (text == "s" || text == "so") {
        if (HasCommonChars(c, "5E"))
            key = "s1";
        else if (ClassIs(i, PosNumeral))
            key = !HasCommonChars(c, "25BE")                           ? "s3"
                  : HasCommonChars(c, "2B") && IsNominalGroupSingle(i) ? "s4"
                                                                       : "s2";
        else
            key = HasCommonChars(c, "2B") ? "s2" : HasCommonChars(c, "4D") ? "s3" : "s1";
    } else if (text == "po") {
        byCases({{"3D", "1"}, {"6F", "3"}, {"4D", "2"}}, "346DF");
    } else if (text == "na" || text == "v" || text == "vo") {
        byCases({{"6F", "1"}, {"4D", "2"}}, "46DF");
    } else if (text == "pod" || text == "za" || text == "podo") {
        byCases({{"5E", "1"}, {"4D", "2"}}, "45DE");
    }
    if (key.empty()) return;
    prep.SetText(key);
    if (!allCases.empty()) prep.Cases = allCases;
}

// ---------------------------------------------------------------------------
// Prepositional groups and names

bool TWypowiedzeniePl::ResolveNounPreposition(int i) {
    if (!IsNominalGroupSingle(i) || !WordInList(i, Lit("<celem><kosztem><wzorem><tytułem>", LangPolish)) ||
        !InNominalGroup(i + 1) || !GroupCaseMeets(i + 1, "2B", false) ||
        !WordPl(i).HasReadingOfClass(PosPreposition))
        return false;
    words_.DeleteGroup(GroupOf(i).IndexInList());
    WordPl(i).SelectReadingByClass(PosPreposition);
    GroupOf(i + 1).SetType(4);
    return true;
}

void TWypowiedzeniePl::SetNameFixedText(int i, std::string text, bool capitalise) {
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    if (capitalise) text = ApplyCaseStyle(text, CaseStyleCapitalised, true);
    if (SourceLang == LangRussian) {
        switch (Settings().RuXxKonwersjaNietlumaczonych) {
        case 0:
            w.FixedText = CyrillicToPolishPhonetic(text, true);
            w.OutputLang = TargetLang;
            break;
        case 1:
            w.FixedText = CyrillicToLatin(text, true);
            w.OutputLang = TargetLang;
            break;
        default:
            w.FixedText = text;
            w.OutputLang = SourceLang;
            break;
        }
    } else if (TargetLang == LangRussian) {
        w.Translatable = 0;
    } else {
        w.FixedText = FoldDiacritics(text, LangPolish, false, true, false);
    }
}

void TWypowiedzeniePl::ResolvePrepositionalGroups() {
    // Pass 1: nouns used as prepositions, dates, the cases of every group,
    // titles and names.
    int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        ResolveNounPreposition(i);
        if (IsNominalGroupFirst(i)) {
            TCustomWypGrupa* g = &GroupOf(i);
            g->TargetCases = g->Cases;
            // Day, month and year make one date group.
            if (IsNominalGroupSingle(i) && (HasFeature(i, pl::FNumber) || HasFeature(i, 24)) &&
                IsNominalGroupSingle(i + 1) && HasFeature(i + 1, pl::FMonthName) && GroupCaseMeets(i + 1, "2", false)) {
                words_.DeleteGroup(g->IndexInList());
                g = &GroupOf(i + 1);
                g->SetFirst(i);
                if (ClassIs(i - 1, PosPreposition)) {
                    g->SetType(4);
                } else {
                    g->SetType(50);
                    g->Cases = "4";
                }
                g->Subtype = 0;
                const auto year = [&](int k) { return HasFeature(k, pl::FNumber) && HasFeature(k, pl::FYearNumber); };
                if (IsNominalGroupSingle(i + 2) && year(i + 2)) {
                    words_.DeleteGroup(GroupOf(i + 2).IndexInList());
                    g->SetLast(i + 2);
                } else if (IsNominalGroupFirst(i + 2) && GroupOf(i + 2).Last == i + 3 && year(i + 2) &&
                           WordInList(i + 3, "<roku><r.>")) {
                    words_.DeleteGroup(GroupOf(i + 2).IndexInList());
                    g->SetLast(i + 3);
                }
            }
            const int head = GroupHeadIndex(i);
            if (LemmaInCategory(head, "noplur$") && HasCommonChars(g->Cases, "1234567"))
                g->Cases = CommonChars(g->Cases, "1234567");
            if (ClassIs(i - 1, PosPreposition)) {
                if (SourceLang == LangRussian)
                    ResolvePrepositionRu(i);
                else
                    ResolvePrepositionPl(i);
            } else {
                ResolveGroupCase(GroupOf(i).First);
            }
        }
        // A title or "pan"/"pani" joins the name after it. An unknown name
        // keeps its capital in its text and has no case letters of its own:
        // it takes those of the title.
        const bool unknownName = WordPl(i + 1).Unknown && WordPl(i + 1).IsCapitalised();
        const std::string nameCases = unknownName && GroupOf(i + 1).Cases.empty() ? GroupOf(i).Cases
                                                                                  : GroupOf(i + 1).Cases;
        if (IsNominalGroupLast(i) && (LemmaInList(i, "<pan><pani>") || LemmaInCategory(i, "title$")) &&
            IsNominalGroupSingle(i + 1) && HasCommonChars(GroupOf(i).Cases, nameCases) &&
            (HasAnyFeature(i + 1, pl::Features({167, 168, 171})) || unknownName)) {
            TCustomWypGrupa& g = GroupOf(i);
            g.Cases = CommonChars(g.Cases, nameCases);
            words_.DeleteGroup(GroupOf(i + 1).IndexInList());
            g.SetLast(i + 1);
        }
        JoinNameAfterName(i);
    }

    // Pass 2: an adverb-or-noun word alone in its group is the adverb, but
    // after a verb that governs the instrumental.
    count = words_.WordCount();
    static const TCodeSet adverbNoun247{168, 247};
    static const TCodeSet adverbNoun224{168, 224};
    for (int i = 0; i < count; ++i) {
        if (!PosCodeIs(i, 224) && !PosCodeIs(i, 247)) continue;
        TWypSlowoPl& w = WordPl(i);
        const TCodeSet codes = w.Readings.PosCodeSetsByPriority(true, false);
        if (codes != adverbNoun247 && codes != adverbNoun224) continue;
        if (!IsNominalGroupSingle(i) || GroupOf(i).IsPrepositional() || VerbGovernsCase(GroupOf(i).First - 1, 5))
            continue;
        words_.DeleteGroup(GroupOf(i).IndexInList());
        w.SelectReadingByPosSet(TCodeSet{168}, false);
    }

    // Pass 3: an adverb-or-preposition word with no group after it is the
    // adverb.
    count = words_.WordCount();
    static const TCodeSet adverbPreposition{161, 168};
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.PosCodeSetsByPriority(true, false) == adverbPreposition && !InNominalGroup(i + 1))
            w.SelectReadingByPosSet(TCodeSet{168}, false);
    }
}

void TWypowiedzeniePl::JoinNameAfterName(int i) {
    const int n = i + 1;
    if (!InNominalGroup(i) || !(IsNominalGroupLast(i) || IsNominalGroupLast(n))) return;
    if (!HasFeature(i, pl::FFirstName) && !HasFeature(i, 170)) return;
    TWypSlowoPl& w = WordPl(i);
    TWypSlowoPl& next = WordPl(n);
    if (!IsWordIndex(n) || !IsFirstLangUpper(w.Text, SourceLang)) return;
    if (!IsFirstLangUpper(next.Text, SourceLang) && !next.CapitalInitial && !next.AllUpper) return;
    if (InNominalGroup(n) && !IsNominalGroupSingle(n) && !IsNominalGroupLast(n)) return;
    if (!next.StartsWithLetter()) return;
    TCustomWypGrupa& g = GroupOf(i);
    if (IsNominalGroupLast(i) && InNominalGroup(n)) {
        TCustomWypGrupa& other = GroupOf(n);
        if (HasCommonChars(g.Cases, other.Cases)) g.Cases = CommonChars(g.Cases, other.Cases);
        words_.DeleteGroup(other.IndexInList());
    }
    g.SetLast(n);
    if (next.HasFeature(pl::FFirstName) || next.HasFeature(pl::FAfterFirstName) || next.HasFeature(170)) return;
    if (!next.Lemma.empty() && !IsFirstLangUpper(next.Lemma, SourceLang)) {
        next.SetFeature(pl::FAfterFirstName);
        SetNameFixedText(n, next.Text, true);
        next.OuterPrefix.clear();
        next.PrefixList.clear();
    } else {
        next.SetFeature(pl::FPerson);
        next.SetFeature(pl::FAfterFirstName);
        SetNameFixedText(n, next.Text, false);
    }
    if (!ClassIs(n, PosNoun) && ClassIs(i, PosNoun)) next.SetPosCode(w.PosCode);
}
