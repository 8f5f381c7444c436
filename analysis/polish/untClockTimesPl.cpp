// Appositions of one-word groups, clock times ("o piątej", "dwudziesta
// pierwsza"), dates and years, the English phrases of amounts and ages, and
// the agreement of a relative "który" with the word it refers to.
#include <algorithm>
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// The letters of s in byte order, each once: two case texts compared as sets.
std::string SortedLetters(std::string s) {
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

void RemoveLetters(std::string& s, std::string_view letters) {
    std::erase_if(s, [&](char c) { return letters.find(c) != std::string_view::npos; });
}

bool HasLetter(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

} // namespace

void TWypowiedzeniePl::MarkAppositions() {
    if (SourceLang != LangPolish) return;
    const int count = words_.WordCount();
    for (int i = 1; i < count; ++i) {
        // A pronoun names nothing a noun beside it could rename ("umożliwi to
        // wybór": the subject, then the object).
        if (!IsNominalGroupSingle(i - 1) || !IsNominalGroupSingle(i) || PosCodeIs(i, 160) || PosCodeIs(i - 1, 160))
            continue;
        // Words whose records hold no case at all say nothing about each
        // other: only shared, known cases make an apposition.
        const std::string own = SortedLetters(WordPl(i).GenderCase.GetCases(255));
        if (own.empty() || own != SortedLetters(WordPl(i - 1).GenderCase.GetCases(255))) continue;
        GroupOf(i).AddFeature(12);
        GroupOf(i).AddFeature(18);
    }
}

// The prepositions before a clock time are asked with their homonym
// numbers stripped: the prepositional step has already made "o" into "o1".
void TWypowiedzeniePl::ResolveClockTimes() {
    static const std::string hourPrepositions = Lit("<o><do><po><około><ok.><od><na><przed>", LangPolish);
    static const std::string dayParts = Lit("<rano><po południu><wieczorem><w nocy>", LangPolish);
    static const std::string yearWords = "<rok><roku><rokiem>";
    static const std::string ofLife = Lit("życia", LangPolish);
    const auto sameCode = [&](int a, int b) { return IsWordIndex(b) && WordPl(a).PosCode == WordPl(b).PosCode; };
    const auto isYear = [&](int k) { return HasFeature(k, 30) && HasFeature(k, pl::FYearNumber); };
    for (int a = 0; a < words_.WordCount(); ++a) {
        int next = a;
        if (InNominalGroup(a) && PosCodeIn(a, AdjectiveCodes)) {
            int f = -1;
            if (LemmaMatches(a - 1, "godzina"))
                f = a - 1;
            else if (LemmaMatches(a + 1, "godzina"))
                f = a + 1;
            else if (sameCode(a, a + 1) && LemmaMatches(a + 2, "godzina"))
                f = a + 2;
            const int e = GroupOf(a).First - 1;
            // "na ósmą" is an hour only in the accusative: "na ósmej" is a
            // floor or a page.
            const bool na = WordIs(e, "na", true, true);
            const bool hourCase = !na || GroupOf(a).Cases.find('4') != std::string::npos;
            // "z jednej strony na drugą" names the other of two things.
            const bool other =
                LemmaMatches(a, "drugi") && AnyInClause(e, [&](int k) {
                    // also inside a phrase read as one word ("z jednej strony")
                    return k < e &&
                           (LemmaMatches(k, "jeden") ||
                            PlLowerCase(WordPl(k).Text).find(Lit("jedn", LangPolish)) != std::string::npos);
                });
            // The accusative ("na ósmą") and the instrumental ("przed ósmą")
            // of an hour share their form.
            const bool placed = PosCodeIs(a, 122) || (PosCodeIs(a, 118) && WordInList(e, "<na><przed>", true, true))
                                    ? (WordInList(e, hourPrepositions, true, true) && hourCase && !other) || f >= 0
                                    : f >= 0;
            const bool ends = IsNominalGroupLast(a) || (f >= 0 && IsNominalGroupLast(f)) || sameCode(a, a + 1);
            const bool starts = IsNominalGroupFirst(a) || (f >= 0 && IsNominalGroupFirst(f));
            if (placed && ends && starts) {
                const std::int64_t g = NumeralWordsValue(WordPl(a).Lemma, LangPolish);
                std::int64_t h = 0;
                int d = -1;
                if (g == 20 && sameCode(a, a + 1)) {
                    h = NumeralWordsValue(WordPl(a + 1).Lemma, LangPolish);
                    if (h >= 1 && h <= 4)
                        d = a + 1;
                    else
                        h = 0;
                }
                // "na drugą", "przed pierwszą" are mostly the other side or
                // the first one, not an hour.
                const bool otherOne = PosCodeIs(a, 118) && g + h <= 2;
                if (g >= 1 && g <= 20 && !otherOne) {
                    WordPl(a).FixedText = std::to_string(g + h);
                    if (d >= 0) {
                        WordPl(d).OutputOn = 0;
                        next = d;
                    }
                    if (WordIs(e, "o", true, true)) SetWordText(e, "o1G");
                    // An hour something lasts till ("otwarty do dziesiątej"):
                    // "hasta las diez"; the end of a span "od ... do" keeps "a".
                    const bool span = AnyInClause(e, [&](int k) {
                        return k < e && (WordIs(k, "od", true, true) || WordPl(k).Text.starts_with("odG"));
                    });
                    if (WordIs(e, "do", true, true) && !span && f < 0) SetWordText(e, g + h == 1 ? "doG1" : "doG");
                    if (TargetLang == LangSpanish && f < 0) {
                        const bool one = g + h == 1;
                        // "od ósmej do szesnastej" is "de las ocho a las
                        // dieciséis"; alone, "od ósmej" is "desde las ocho".
                        const bool spanEnd = AnyInClause(e, [&](int k) { return k > e && WordIs(k, "do", true, true); });
                        if (WordIs(e, "od", true, true))
                            SetWordText(e, spanEnd ? (one ? "odGS1" : "odGS") : (one ? "odG1" : "odG"));
                        if (WordIs(e, "do", true, true) && span) SetWordText(e, one ? "doGS1" : "doGS");
                        if (WordIs(e, "po", true, true)) SetWordText(e, one ? "poG1" : "poG");
                        if (WordIs(e, "przed", true, true)) SetWordText(e, one ? "przedG1" : "przedG");
                        // "na ósmą" keeps the preposition its verb gives it
                        // ("Ven a las ocho", "Quedé para las cinco"): the
                        // hour takes its article itself.
                        if (na) WordPl(a).FixedText = (one ? "la " : "las ") + WordPl(a).FixedText;
                    }
                    if (f >= 0) {
                        ReLookUpWord(f, "godzina1", 0);
                        GroupOf(f).AddFeature(4);
                    }
                }
            }
        } else if (WordIs(a - 1, "o", true, true) && HasFeature(a, pl::FDigitsOnly) && IsGroupFirst(a) &&
                   WordInList(a + 1, dayParts)) {
            SetWordText(a - 1, "o1G");
            if (IsNominalGroupSingle(a + 1)) words_.DeleteGroup(GroupOf(a + 1).IndexInList());
        } else if (IsGroupFirst(a) && (HasFeature(a, pl::FNumber) || HasFeature(a, 24)) &&
                   HasFeature(a + 1, pl::FMonthName)) {
            if (TargetLang == LangGerman) {
                GroupOf(a).TargetCase = 3;
                GroupOf(a).BeforeTexts.push_back("am ");
            }
        } else if (WordIs(a, "r.") && isYear(a - 1)) {
            if (TargetLang == LangEnglish) WordPl(a).OutputOn = 0;
        } else if (WordInList(a, yearWords) && isYear(a - 1)) {
            if (WordInList(a - 2, "<w><we>", true, true)) {
                // "in 1930", "en 1930": the year needs no noun.
                if (TargetLang == LangEnglish || TargetLang == LangFrench || TargetLang == LangSpanish)
                    WordPl(a).OutputOn = 0;
                if (TargetLang == LangFrench) WordPl(a - 2).FixedText = "en";
            } else if (WordIs(a - 2, "od", true, true) && TargetLang == LangSpanish) {
                // "od 2010 roku" is "desde 2010", a year and not a length of
                // time counted back ("od roku", "desde hace un año").
                WordPl(a).OutputOn = 0;
                WordPl(a - 2).FixedText = "desde";
            } else if (!WordIs(a + 1, ofLife) && TargetLang == LangEnglish) {
                // "2005 roku": "the year 2005".
                const int number = a - 1;
                words_.MoveWord(a, number);
                const int year = number + 1;
                if (InGroup(year) && !InGroup(number)) GroupOf(year).SetFirst(number);
                GroupOf(year).Definiteness = 1;
            }
        }
        a = next;
    }
}

void TWypowiedzeniePl::ApplyEnglishPhrases() {
    if (SourceLang != LangPolish || TargetLang != LangEnglish) return;
    static const std::string have = Lit("mieć", LangPolish);
    const TFeatureSet leftAlone = pl::Features({181, 185, 191});
    const auto numeral = [&](int k) { return ClassIs(k, PosNumeral) || HasFeature(k, pl::FNumber); };
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.OutputOn || !w.Translatable || !w.FixedText.empty() || w.HasAnyFeature(leftAlone)) continue;
        if (WordIs(i, "o2") && numeral(i + 1)) {
            const int noun = LastNounOfGroup(i + 1);
            if (noun >= 0 && (LemmaInCategory(noun, "currency$") || LemmaInCategory(noun, "distance$")))
                w.OutputOn = 0;
        } else if (WordInList(i, "<z2><z4>") && LemmaMatches(i - 1, "jeden")) {
            SetWordText(i, "z6");
        } else if (LemmaMatches(i, have) && numeral(i + 1)) {
            int k = i + 1;
            while (numeral(k)) ++k;
            if (WordInList(k, "<lata><lat>")) {
                w.RestrictTranslations("be", false);
                WordPl(k).FixedText = "years old";
            }
        }
    }
}

void TWypowiedzeniePl::AgreeRelativeKtory() {
    static const std::string forms = Lit("<który><która><które><którego><któremu><którym><której><którą><którzy>"
                                         "<których><którymi>",
                                         LangPolish);
    // Each form once, not per comparison.
    static const std::string ktorym = Lit("którym", LangPolish);
    static const std::string ktore = Lit("które", LangPolish);
    static const std::string ktory = Lit("który", LangPolish);
    static const std::string ktora = Lit("która", LangPolish);
    static const std::string ktorej = Lit("której", LangPolish);
    static const std::string ktoraAccusative = Lit("którą", LangPolish);
    static const std::string ktorego = Lit("którego", LangPolish);
    static const std::string ktoremu = Lit("któremu", LangPolish);
    static const std::string ktorzy = Lit("którzy", LangPolish);
    static const std::string ktorych = Lit("których", LangPolish);
    static const std::string ktorymi = Lit("którymi", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!WordInList(i, forms) || !IsNominalGroupLast(i)) continue;
        const std::string& t = WordPl(i).Text;
        TCustomWypGrupa& own = GroupOf(i);
        std::string c = own.Cases;
        int a = own.Gender;
        if (!ClassIs(i - 1, PosPreposition)) RemoveLetters(c, "6F");

        // The antecedent: the nearest nominal word before the relative's
        // group, else the word right after it.
        int j = own.First - 1;
        while (j >= 0 && !InNominalGroup(j)) --j;
        if (j < 0) j = i + 1;
        bool agrees = false;
        if (InNominalGroup(j)) {
            const TCustomWypGrupa& antecedent = GroupOf(j);
            const int b = antecedent.Gender;
            const bool plural = antecedent.Number == 2;
            const auto take = [&](int gender) {
                agrees = true;
                if (gender >= 0) a = gender;
            };
            const auto is = [&](const std::string& form) { return t == form; };
            if (is(ktorym)) {
                if (plural) {
                    RemoveLetters(c, "56");
                    take(b);
                } else if (b != 3) {
                    RemoveLetters(c, "C");
                    take(b);
                }
            } else if (is(ktore)) {
                if (plural && b > 0) {
                    RemoveLetters(c, "14");
                    own.Number = 2;
                    take(b);
                } else if (!plural && b == 4) {
                    RemoveLetters(c, "AD");
                    take(4);
                }
            } else if (is(ktory)) {
                if (b >= 0 && b <= 2 && !plural) agrees = true;
            } else if (is(ktora) || is(ktorej) || is(ktoraAccusative)) {
                if (b == 3 && !plural) agrees = true;
            } else if (is(ktorego) || is(ktoremu)) {
                if (((b >= 0 && b <= 2) || b == 4) && !plural) agrees = true;
            } else if (is(ktorzy)) {
                if (b == 0 && plural) agrees = true;
            } else if (is(ktorych) || is(ktorymi)) {
                if (plural) agrees = true;
            }
            if (agrees) {
                own.TargetGender = antecedent.TargetGender;
                own.TargetNumber = antecedent.TargetNumber;
                WordPl(i).SetFeature(j > i ? 94 : 93);
            }
        }
        // A nominative beside an accusative: the relative of a group that
        // is no subject is the object.
        if (((HasLetter(c, '1') && HasLetter(c, '4')) || (HasLetter(c, 'A') && HasLetter(c, 'D'))) &&
            !own.IsSubjectLike())
            RemoveLetters(c, "1A");
        own.Gender = a;
        own.Cases = c;
    }
}
