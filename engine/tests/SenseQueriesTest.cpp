// What the analysis asks of a word's senses before candidates exist.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"

using namespace engine_test;

namespace {

std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

// Clears the readings of the new word so that just the given lines count; an empty list leaves a
// word with no readings. The word is added to t, so t must outlive the returned reference.
TCustomWypSlowo& WordWith(TTestText& t, std::initializer_list<const char*> lines) {
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    for (const char* line : lines) AddParsedReading(w, Pl(line));
    return w;
}

} // namespace

TEST(SenseQueries, GovernmentAsksTheFirstReadingWithSenses) {
    TTestText t;
    // A user reading yields no usable sense; the first main reading governs
    // "en" only, a later one would govern "de".
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    AddParsedReading(w, "x _##6 uwaga *8 $de2:z2", 2);
    AddParsedReading(w, Pl("x _##6 myśleć *8 $en6:o6"));
    AddParsedReading(w, Pl("x _##6 mówić *8 $de2:o6"));
    w.WordClass = PosVerb;

    std::string element = "de";
    // The 9 is a marker. A word with readings but no item for the element overwrites it with -1
    // and leaves element as asked; the word without readings below leaves the 9 as it was.
    int caseNo = 9;
    EXPECT_FALSE(w.GovernmentFor(element, caseNo));
    EXPECT_EQ(caseNo, -1);
    EXPECT_EQ(element, "de");

    element = "en";
    // element goes in as the source preposition and comes out as the target one: "$en6:o6" turns
    // "en" into "o" with case 6.
    ASSERT_TRUE(w.GovernmentFor(element, caseNo));
    EXPECT_EQ(element, "o");
    EXPECT_EQ(caseNo, 6);
    EXPECT_EQ(w.FirstGovernmentCase(), 6);

    TTestText none;
    TCustomWypSlowo& empty = WordWith(none, {});
    caseNo = 9;
    EXPECT_FALSE(empty.GovernmentFor(element, caseNo));
    EXPECT_EQ(caseNo, 9);
    EXPECT_EQ(empty.FirstGovernmentCase(), 0);
}

TEST(SenseQueries, GovernmentByCaseLetters) {
    const struct {
        const char* Element;
        const char* Letters;
        bool Found;
        const char* Target;
        // The case written after the target preposition, or -1 when the sense has no item for the
        // element.
        int Case;
    } cases[] = {
        {"a", "A", true, "do", 2},
        {"a", "D", true, "na", 4},
        {"a", "AD", true, "do", 2},
        {"a", "C", true, "do", 2}, // no letter: the first item of the element
        {"por", "A", false, "", -1},
        {"na", "D", true, "0", 0}, // a bare "0": the group takes no preposition
    };
    for (const auto& c : cases) {
        TTestText t;
        // Letter A picks the item with 1 after the element and D the one with 4, so "a" gives "do"
        // 2 or "na" 4. With "AD" both fit and the earlier item wins. For "por" no item exists, and
        // unlike GovernmentFor the call empties element.
        TCustomWypSlowo& w = WordWith(t, {"x _##6 iść *8 $a1:do2 $a4:na4 $na4:0"});
        w.WordClass = PosVerb;
        std::string element = c.Element;
        int caseNo = 0;
        EXPECT_EQ(w.GovernmentForLetters(element, caseNo, c.Letters), c.Found) << c.Letters;
        EXPECT_EQ(element, c.Target) << c.Letters;
        EXPECT_EQ(caseNo, c.Case) << c.Letters;
    }
}

TEST(SenseQueries, RestrictedTextsComeFirstAndAloneBecomeCandidates) {
    TTestText t;
    TCustomWypSlowo& w = WordWith(t, {"x _##1 a *1, b *1, c *1"});
    // The slash separates two texts, p and q. They go in before a, b and c, which stay in the
    // entry unchosen, hence five senses.
    w.RestrictTranslations("p *1/q *3", false);
    EXPECT_TRUE(w.HasFeature(185));
    const TTransSlownikZnaczenia& senses = w.Readings.Get(0).Entry.SubRecords.Get(0)->Meanings;
    ASSERT_EQ(senses.Count(), 5);
    const char* order[] = {"p", "q", "a", "b", "c"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(senses.Get(k)->Text(), order[k]);
        EXPECT_EQ(senses.Get(k)->Chosen, k < 2) << k;
    }
    EXPECT_EQ(w.BaseTranslation(), "p");
    w.BuildTranslations();
    // Candidates come from the chosen senses, so a, b and c yield none.
    ASSERT_EQ(w.Candidates.Count(), 2);
    EXPECT_EQ(w.Candidates.Get(0).TargetText(), "p");
    EXPECT_EQ(w.Candidates.Get(1).TargetText(), "q");
}

TEST(SenseQueries, TargetGenderNumberAndFirstCode) {
    const struct {
        const char* Line;
        int Gender, Number;
    } cases[] = {
        // The head before a prepositional phrase gives them.
        {"x _##1 dom *1 z *75 ogrodem *2", 1, 0},
        {"x _##1 drzwi *4", 1, 2},
        // A verbal noun without a gender of its code is neuter.
        {"x _##1 czytanie", 4, 0},
        {"x _##1 kot", -1, 0},
    };
    for (const auto& c : cases) {
        TTestText t;
        TCustomWypSlowo& w = WordWith(t, {c.Line});
        // No case expects 7, so a result left unwritten would show. The call takes number before
        // gender, the reverse of the table's columns.
        int number = 7, gender = 7;
        w.TargetGenderNumber(number, gender);
        EXPECT_EQ(gender, c.Gender) << c.Line;
        EXPECT_EQ(number, c.Number) << c.Line;
    }

    TTestText t;
    TCustomWypSlowo& w = WordWith(t, {"x _##1 dom *1 z *75 ogrodem *2"});
    // The second argument is a bit mask of word classes: the preposition bit skips "dom" and finds
    // "z" with 75. A class absent from the text gives an empty string.
    EXPECT_EQ(w.FirstTargetCode(false, 1u << PosPreposition, false), "75");
    EXPECT_EQ(w.FirstTargetCode(true, 1u << 14, false), "*1");
    EXPECT_EQ(w.FirstTargetCode(false, 1u << PosVerb, false), "");
    // A gender set on the word wins over the 1 that "dom *1" gives; the number still comes out as
    // 0.
    w.TargetGender = 3;
    EXPECT_EQ(w.TargetGenderOfSenses(), 3);
    EXPECT_EQ(w.TargetNumberOfSenses(), 0);
}
