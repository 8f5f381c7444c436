// Appositions, clock times, dates and years, the English phrases of
// amounts and ages, and the relative "który" agreeing with its antecedent.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlHandBuilt.h"
#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishClockTimes, ClockTimesThroughTheAnalysis) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Ordinal;
        const char* Fixed; // "": no clock time
        int Silent;        // the second ordinal taken in, -1 none
        int Hour;          // the hour word, -1 none
    };
    const std::vector<TCase> cases = {
        {{"o", "piątej"}, 1, "5", -1, -1},
        {{"O", "piątej", "wieczorem"}, 1, "5", -1, -1},
        {{"o", "dwudziestej", "pierwszej"}, 1, "21", 2, -1},
        {{"o", "godzinie", "piątej"}, 2, "5", -1, 1},
        {{"godzina", "dwudziesta", "pierwsza"}, 1, "21", 2, 0},
        {{"dwudziesta", "pierwsza"}, 0, "", -1, -1}, // no hour word, no "o": ordinals
        {{"dla", "piątej"}, 1, "", -1, -1},          // not a preposition of the hour
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ResolveClockTimes");
        SCOPED_TRACE(r.Text.Texts());
        const bool time = *c.Fixed != 0;
        EXPECT_EQ(r.W(c.Ordinal).FixedText, c.Fixed);
        for (int i = 0; i < r.U().Words().WordCount(); ++i) EXPECT_EQ(r.W(i).OutputOn == 0, i == c.Silent) << i;
        if (std::string(c.Tokens[0]) == "o" || std::string(c.Tokens[0]) == "O") {
            EXPECT_EQ(r.W(0).Text, time ? "o1G" : "o1");
        }
        if (c.Hour >= 0) {
            EXPECT_EQ(r.W(c.Hour).Lemma, "godzina1");
            EXPECT_TRUE(r.G(c.Hour).HasFeature(4));
        }
    }
}

// "o 7 wieczorem": the number's hour; the part of the day loses its group.
TEST(PolishClockTimes, HourInDigitsBeforeAPartOfTheDay) {
    THand t;
    t.Build({{"o", 0}, {"7", 165}, {"wieczorem", 0}});
    t.W(1).SetFeature(pl::FDigitsOnly);
    t.Group(1, 1, 0);
    t.Group(2, 2, 0);
    t.U().ResolveClockTimes();
    EXPECT_EQ(t.W(0).Text, "o1G");
    EXPECT_FALSE(t.U().InGroup(2));
    EXPECT_TRUE(t.U().InGroup(1));
}

TEST(PolishClockTimes, DatesAndYearsByTarget) {
    // "5 maja": "am" before the date for a German target only.
    for (const TLanguageId target : {LangGerman, LangSpanish}) {
        THand t(LangPolish, target);
        t.Build({{"5", 165}, {"maja", 0}});
        t.W(0).SetFeature(pl::FNumber);
        t.W(1).SetFeature(pl::FMonthName);
        t.Group(0, 1, 0);
        t.U().ResolveClockTimes();
        const bool german = target == LangGerman;
        EXPECT_EQ(t.G(0).BeforeTexts, german ? std::vector<std::string>{"am "} : std::vector<std::string>{});
        EXPECT_EQ(t.G(0).TargetCase, german ? 3 : 0);
    }

    struct TCase {
        std::vector<const char*> Tokens; // the year number is the word before "rok", "roku" or "r."
        TLanguageId Target;
        const char* Order;
        int Silent;        // -1 none
        const char* WText; // FixedText of "w"
    };
    const std::vector<TCase> cases = {
        {{"w", "2005", "roku"}, LangEnglish, "w|2005|roku", 2, ""},
        {{"w", "2005", "roku"}, LangFrench, "w|2005|roku", 2, "en"},
        {{"w2", "2005", "roku"}, LangFrench, "w2|2005|roku", 2, "en"}, // the homonym of "w" too
        {{"w", "2005", "roku"}, LangSpanish, "w|2005|roku", 2, ""}, // "en 2005"
        {{"czas", "2005", "roku"}, LangEnglish, "czas|roku|2005", -1, ""}, // "the year 2005"
        {{"czas", "2005", "roku"}, LangSpanish, "czas|2005|roku", -1, ""},
        {{"czas", "2005", "roku", "życia"}, LangEnglish, "czas|2005|roku|życia", -1, ""},
        {{"czas", "2005", "r."}, LangEnglish, "czas|2005|r.", 2, ""},
    };
    for (const TCase& c : cases) {
        THand t(LangPolish, c.Target);
        for (const char* token : c.Tokens) t.Add({token});
        t.W(2).Text = c.Tokens[2]; // "r." stays whole where the abbreviation is known
        t.U().InitCodeSets();
        t.W(1).SetFeature(30);
        t.W(1).SetFeature(pl::FYearNumber);
        t.Group(1, 1, 0);
        SCOPED_TRACE(t.Texts());
        t.U().ResolveClockTimes();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        for (int i = 0; i < t.Words().WordCount(); ++i) EXPECT_EQ(t.W(i).OutputOn == 0, i == c.Silent) << i;
        EXPECT_EQ(t.W(0).FixedText, c.WText);
        if (std::string(c.Order) == "czas|roku|2005") {
            EXPECT_EQ(t.G(1).First, 1);
            EXPECT_EQ(t.G(1).Last, 2);
            EXPECT_EQ(t.G(2).Definiteness, 1);
        }
    }
}

TEST(PolishClockTimes, EnglishPhrases) {
    // "ma 20 lat": "be ... years old".
    THand age(LangPolish, LangEnglish);
    age.Build({{"ma", 4}, {"20", 165}, {"lat", 0}});
    age.W(0).Lemma = Pl("mieć");
    age.W(1).SetFeature(pl::FNumber);
    age.U().ApplyEnglishPhrases();
    EXPECT_EQ(age.W(2).FixedText, "years old");

    // "jeden z nich": the "z" of a part of a whole.
    THand one(LangPolish, LangEnglish);
    one.Build({{"jeden", 0}, {"z2", 0}, {"nich", 0}});
    one.W(0).Lemma = "jeden";
    one.U().ApplyEnglishPhrases();
    EXPECT_EQ(one.W(1).Text, "z6");

    // Neither for a Spanish target, nor for a word a rule has fixed.
    THand spanish(LangPolish, LangSpanish);
    spanish.Build({{"jeden", 0}, {"z2", 0}});
    spanish.W(0).Lemma = "jeden";
    spanish.U().ApplyEnglishPhrases();
    EXPECT_EQ(spanish.W(1).Text, "z2");
    THand fixed(LangPolish, LangEnglish);
    fixed.Build({{"jeden", 0}, {"z2", 0}});
    fixed.W(0).Lemma = "jeden";
    fixed.W(1).SetFeature(185);
    fixed.U().ApplyEnglishPhrases();
    EXPECT_EQ(fixed.W(1).Text, "z2");
}

// Two one-word groups of the same cases: the second repeats the first.
TEST(PolishClockTimes, Appositions) {
    struct TCase {
        const char* First;
        const char* Second;
        int SecondCode;
        bool Apposition;
    };
    const std::vector<TCase> cases = {
        {"14", "41", 181, true}, // the same letters in another order
        {"14", "1", 181, false},
        {"14", "14", 160, false}, // a pronoun is no apposition
        {"", "", 181, false},     // no case known of either
    };
    for (const TCase& c : cases) {
        THand t;
        t.Build({{"brat", 181}, {"Jan", c.SecondCode}});
        t.Group(0, 0, 0);
        t.Group(1, 1, 0);
        t.W(0).GenderCase.SetCases(0, c.First);
        t.W(1).GenderCase.SetCases(1, c.Second);
        t.U().MarkAppositions();
        EXPECT_EQ(t.G(1).HasFeature(12), c.Apposition) << c.First << "/" << c.Second;
        EXPECT_EQ(t.G(1).HasFeature(18), c.Apposition);
        EXPECT_FALSE(t.G(0).HasFeature(12));
    }
}

TEST(PolishClockTimes, RelativeKtoryAgreesWithItsAntecedent) {
    struct TCase {
        const char* Antecedent;
        int Gender; // of the antecedent's group
        int Number;
        bool Preposition; // "w" before the relative
        const char* Relative;
        const char* Cases; // of the relative's group before the step
        int Type;          // of the relative's group
        bool Agrees;
        const char* CasesAfter;
        int GenderAfter;
    };
    const std::vector<TCase> cases = {
        {"kobieta", 3, 1, false, "która", "17", 6, true, "17", 0}, // agrees, its own gender kept
        {"dom", 1, 1, false, "którym", "56C", 0, true, "5", 1},       // "C" goes, the antecedent's gender
        {"dom", 1, 1, true, "którym", "56C", 0, true, "56", 1},       // after a preposition "6" stays
        {"kobieta", 3, 1, false, "którym", "56C", 0, false, "5C", 0}, // no feminine "którym"
        {"domy", 1, 2, false, "którym", "56C", 0, true, "C", 1},
        {"ludzie", 0, 2, false, "którzy", "A", 6, true, "A", 0},
        {"ludzie", 0, 2, false, "który", "14", 6, false, "14", 0},
        {"domy", 1, 2, false, "które", "147AD", 11, true, "7D", 1},   // plural: no "1", "4"; an object
        {"dziecko", 4, 1, false, "które", "147AD", 6, true, "147", 4}, // a subject keeps the nominative
        {"dom", 1, 1, false, "którego", "24", 11, true, "24", 0},
        {"kobieta", 3, 1, false, "którego", "24", 11, false, "24", 0},
    };
    for (const TCase& c : cases) {
        THand t;
        std::vector<std::pair<const char*, int>> words = {{c.Antecedent, 181}, {",", 0}};
        if (c.Preposition) words.push_back({"w", 0});
        words.push_back({c.Relative, 113});
        t.Build(words);
        const int i = t.Words().WordCount() - 1;
        if (c.Preposition) t.W(i - 1).WordClass = PosPreposition;
        TCustomWypGrupa& antecedent = t.Group(0, 0, 0, 6, "1");
        antecedent.Gender = c.Gender;
        antecedent.Number = c.Number;
        antecedent.TargetGender = 7;
        antecedent.TargetNumber = c.Number;
        TCustomWypGrupa& own = t.Group(i, i, 0, c.Type, c.Cases);
        own.Gender = 0;
        SCOPED_TRACE(t.Texts());
        t.U().AgreeRelativeKtory();
        EXPECT_EQ(t.W(i).HasFeature(93), c.Agrees);
        EXPECT_EQ(own.TargetGender, c.Agrees ? 7 : -1);
        EXPECT_EQ(own.Cases, c.CasesAfter);
        EXPECT_EQ(own.Gender, c.GenderAfter);
    }

    // With no nominal word before it, the antecedent is the word after it.
    THand question;
    question.Build({{"który", 109}, {"dom", 181}});
    question.Group(0, 0, 0, 0, "14");
    question.Group(1, 1, 0, 11, "14").Gender = 1;
    question.U().AgreeRelativeKtory();
    EXPECT_TRUE(question.W(0).HasFeature(94));
    EXPECT_FALSE(question.W(0).HasFeature(93));
    EXPECT_EQ(question.G(0).Cases, "4");
}

// Through the whole analysis: the function-word step has given the relative
// its homonym, and it still agrees with the noun before the comma.
TEST(PolishClockTimes, RelativeAgreesThroughTheAnalysis) {
    TPlRun r;
    r.Through({"kobieta", ",", "która", "czyta"}, "AgreeRelativeKtory");
    EXPECT_TRUE(r.W(2).HasFeature(93));
    EXPECT_EQ(r.G(2).Cases, "17");
}
