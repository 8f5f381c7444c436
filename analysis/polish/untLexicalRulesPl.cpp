// Early repairs of single words in the Polish-source analysis: contracted
// prepositions split into preposition and pronoun, and the word-level
// lexical rules of Polish and of Russian source text.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// Applies word rules by index over the sentence's word list. They retag a word, drop some of its
// readings, swap its text for a numbered form such as nim2 or čto1, or insert and delete words.
// ApplyLexicalRules picks the rule set from SourceLang, while SplitContractedPrepositions checks
// the language itself. Tests on neighbouring words see whatever earlier steps left there, so the
// order of passes and branches matters. Passes that keep the word count store it once; those that
// change it test the index afresh each round.
std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

// Finite verb forms, with (F3) and without (F2) the infinitive; F1 also
// without the verbal adverbs and gerunds.
TCodeSet FiniteCodes(bool withInfinitive, bool withGerunds) {
    // Code 1 and codes 51 and 52 stay out of these ranges, so the two flags alone decide them.
    TCodeSet codes = pl::CodeRanges(
        {{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 50}, {77, 78}, {88, 90}});
    if (withInfinitive) codes.Add(1);
    if (withGerunds) codes.AddRange(51, 52);
    return codes;
}

} // namespace

// The comma is looked for in the text behind the previous word, so word 0 can never qualify.
bool TWypowiedzeniePl::AfterComma(int i) {
    return i > 0 && IsWordIndex(i) && words_.GetPrzedPo(i - 1).After.find(',') != std::string::npos;
}

void TWypowiedzeniePl::SplitContractedPrepositions() {
    if (SourceLang != LangPolish) return;
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        const std::string lower = PlLowerCase(w.Text);
        for (const pl::TContraction& row : pl::ContractedPrepositions()) {
            if (row.Contracted != lower) continue;
            TCaseStyle style = DetectCaseStyle(w.Text);
            // The text after the contracted form goes behind the pronoun.
            const std::string after = words_.GetPrzedPo(i).After;
            // The saved text must be copied before this overwrite. If a row splits "doń" into "do"
            // and "niego", then "doń," becomes "do", a space, "niego" and the comma.
            words_.GetPrzedPo(i).After.assign(1, ' ');
            w.SetText(ApplyCaseStyle(row.Preposition, style, true));
            // Only the first of the two words keeps an initial capital: "Doń" gives "Do niego",
            // not "Do Niego". Other styles pass to the pronoun unchanged.
            if (style == CaseStyleCapitalised || style == CaseStyleEachWord) style = CaseStyleLower;
            words_.InsertWord(i + 1, ApplyCaseStyle(row.Pronoun, style, true), false, false);
            words_.GetPrzedPo(i + 1).Before.clear();
            words_.GetPrzedPo(i + 1).After = after;
            // The variable lower still holds the contracted form, so a second matching row would
            // split the word again.
            break;
        }
    }
}

void TWypowiedzeniePl::ApplyLexicalRules() {
    if (SourceLang == LangPolish)
        ApplyPolishLexicalRules();
    else if (SourceLang == LangRussian)
        ApplyRussianLexicalRules();
}

void TWypowiedzeniePl::ApplyPolishLexicalRules() {
    // The first word: written with a capital at the sentence start, known in
    // lower case.
    static const std::string capitalised =
        Pl("<Ale><Ani><Jakim><Jakimi><Stoi><Tonie><Idą><Idę><Idzie><Idziemy><Idziesz><Idziecie><Marka><Mają>");
    if (IsWordIndex(0) && (WordInList(0, capitalised) || WordPl(0).Lemma == "Syrena")) {
        TWypSlowoPl& first = WordPl(0);
        first.Features = TFeatureSet();
        first.SetText(ApplyCaseStyle(first.Text, CaseStyleLower, true));
        // With the capital gone, this flag still tells that the word opened the sentence.
        first.SentenceStart = 1;
    }

    static const std::string code151 =
        Pl("<kilka><wiele><kilkanaście><kilkadziesiąt><kilkaset><dwa><oba><dwie><obie><obiedwie><obydwa><obydwie>");
    static const std::string code157 = "<dwaj><obaj><trzej><czterej><obydwaj>";
    static const std::string code152 = Pl("<kilku><kilkomu><wielu><kilkudziesięciu><kilkuset><obu><dwu><obydwu>");
    static const std::string code153 = Pl("<kilkoma><wieloma><kilkadziesięcioma><kilkudziesięcioma><kilkunastoma>"
                                          "<kilkanastoma><dwoma><oboma><obiema><obydwoma>");
    static const std::string kolo = Pl("koło");
    static const TCodeSet f2 = FiniteCodes(false, true);
    static const TCodeSet nouns = pl::CodeRanges({{181, 250}});
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        // The first matching rule wins, so a word gets at most one change here. "nim" becomes nim2
        // only at a clause start or after a comma, and only if a code from f2 is found further
        // right. "ok" needs both the full stop and a digit: "ok. 1500" qualifies, "ok. tysiąc"
        // does not.
        if (WordInList(i, code151))
            w.SetPosCode(151);
        else if (WordInList(i, code157))
            w.SetPosCode(157);
        else if (WordInList(i, code152))
            w.SetPosCode(152);
        else if (WordInList(i, code153))
            w.SetPosCode(153);
        else if (WordIs(i, "nim") && (IsClauseStart(i, 0) || AfterComma(i)) &&
                 IsWordIndex(FindPosCode(i + 1, f2, TSearchDirection::Forward, false)))
            w.SetText("nim2");
        else if (WordIs(i, kolo))
            w.SelectReadingByPosSet(nouns, false);
        else if (WordInList(i, "<maj><maja>"))
            w.Readings.DeleteLemmas("<maja>");
        // "ok. 1500": about, not the eyes of "oko".
        else if (WordIs(i, "ok") && words_.GetPrzedPo(i).After.starts_with('.') && IsWordIndex(i + 1) &&
                 !WordPl(i + 1).Text.empty() && IsDigitChar(static_cast<std::uint8_t>(WordPl(i + 1).Text[0])))
            w.SetText("ok1");
    }

    static const TCodeSet f3 = FiniteCodes(true, true);
    static const std::string tezNie = Pl("też nie");
    // This pass inserts and deletes words, so the end of the list is tested anew each round.
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (LemmaInList(i, "<latek><latka>") && HasFeature(i - 2, pl::FNumber) && WordIs(i - 1, "-")) {
            // A copy is needed because the number's word is deleted below. "20", "-", "latek"
            // turns into "latek" with the prefix "20-", or with the suffix " 20" for French.
            const std::string number = WordPl(i - 2).Text;
            if (TargetLang == LangFrench)
                w.OuterSuffix = " " + number + w.OuterSuffix;
            else
                w.OuterPrefix += number + "-";
            // The higher index goes first, so that i - 2 still points at the number.
            words_.DeleteWord(i - 1);
            words_.DeleteWord(i - 2);
            // The kept word has moved two places down: from index 2 to 0 in a sentence opening
            // with "20-latek". The loop then goes on with the word after it.
            i -= 2;
        } else if (WordIs(i, tezNie) && PosCodeIn(i + 1, f3)) {
            w.SetText(Pl("też"));
            words_.InsertWord(i + 1, "nie", false, false);
            // Steps over the inserted "nie", so the next round starts at the verb form that was
            // tested.
            ++i;
        } else if (WordIs(i, "tym samym") && SplitTymSamym(i)) {
            w.SetText("tym");
            words_.InsertWord(i + 1, "samym", false, false);
            ++i;
        }
    }
}

// After a preposition the answer is yes at once. Otherwise the first reading of the next word
// decides, and the test can leave that reading narrowed, so call it only when a split will follow.
bool TWypowiedzeniePl::SplitTymSamym(int i) {
    if (ClassIs(i - 1, PosPreposition)) return true;
    TWypSlowoPl& next = WordPl(i + 1);
    const TCodeSet codes = AdjectiveCodes | ParticipleCodes | pl::CodeRanges({{91, 99}, {181, 250}});
    if (!PosCodeIn(i + 1, codes) || next.Readings.Count() == 0) return false;
    TRodzajCasus& record = next.Readings.Get(0).GenderCase;
    // The narrowing changes the reading's record as it goes.
    return record.NarrowForGenders(TGenderSet{0, 1, 2, 4}, "56C") ||
           record.NarrowForGenders(TGenderSet{0, 1, 2, 3, 4}, "C");
}

void TWypowiedzeniePl::ApplyRussianLexicalRules() {
    static const std::string chto = Pl("čto");
    static const TCodeSet f1 = FiniteCodes(false, false);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (WordIs(i, chto)) {
            // Which homonym: 2 the pronoun, 1 the conjunction.
            char homonym;
            // The order of tests decides. A preposition before it, or nothing but conjunctions
            // back to the start, gives čto2 even after a comma. Next, a comma directly before
            // gives čto1. What remains is čto2 only in a question with no earlier comma and no f1
            // verb form to the left.
            if (ClassIs(i - 1, PosPreposition) || !IsWordIndex(SkipClassMask(i - 1, 1u << PosConjunction, TSearchDirection::Backward)))
                homonym = '2';
            else if (AfterComma(i))
                homonym = '1';
            else if (EndsWithText("?") && !AnyCommaBefore(i) &&
                     !IsWordIndex(FindPosCode(i - 1, f1, TSearchDirection::Backward, false)))
                homonym = '2';
            else
                homonym = '1';
            std::string key = chto;
            key.push_back(homonym);
            w.SetText(key);
        } else if (WordInList(i, "<li><l'>")) {
            // The word stays in the list with its output flag cleared, so indexes and n remain
            // valid.
            w.OutputOn = 0;
        } else if (WordInList(i, "<Odin><Tam><Iz><Ili>")) {
            const TWypSlowoPl& before = WordPl(i - 1);
            // A capital counts as mere spelling at the sentence start or after another capitalised
            // word or lemma. Elsewhere it is kept.
            if (w.SentenceStart || (IsWordIndex(i - 1) && (before.CapitalInitial || before.EachWordCapital ||
                                                            before.AllUpper || IsFirstUpper(before.Lemma))))
                w.SetText(PlLowerCase(w.Text));
        } else if (WordIs(i, "doma")) {
            static const TCodeSet codes{56, 63, 73, 80, 104, 111, 124, 131, 137, 144};
            // After a preposition, as in "iz doma", the reading of "dom" is chosen; with neither
            // condition met, the readings stay as they are.
            if (ClassIs(i - 1, PosPreposition) || PosCodeIn(i - 1, codes)) w.SelectReadingByLemma("dom", false);
        }
    }
}

// The search includes the comma directly before word i and stops at word 1, since word 0 has
// nothing before it.
bool TWypowiedzeniePl::AnyCommaBefore(int i) {
    for (int j = i; j > 0; --j)
        if (AfterComma(j)) return true;
    return false;
}
