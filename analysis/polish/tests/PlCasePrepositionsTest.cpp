// The case letter, target number and governed case of every nominal group,
// and the prepositions a target puts before a bare case.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

constexpr const char* StepBefore = "ReorderAdjectives";

std::string Joined(const std::vector<std::string>& texts) {
    std::string s;
    for (const std::string& t : texts) s += (s.empty() ? "" : " ") + t;
    return s;
}

} // namespace

// A genitive is an attribute of the group before it, not an object of the
// verb before it; a word the dictionaries lack gets nothing.
TEST(PolishCasePrepositions, SpanishGenitiveAfterANounOnly) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;
        bool Unknown;
        const char* Before;
    };
    const std::vector<TCase> cases = {
        {{"dom", "ojca"}, 1, false, "de"},
        {{"widzę", "ojca"}, 1, false, ""},
        {{"dom", "ojca"}, 1, true, ""},
        {{"dwa", "ojca"}, 1, false, ""}, // after a numeral
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, StepBefore);
        SCOPED_TRACE(r.Text.Texts());
        TCustomWypGrupa& g = r.G(c.Group);
        ASSERT_EQ(g.First, c.Group);
        ASSERT_EQ(g.Last, c.Group);
        g.Cases = "2";
        if (c.Unknown) r.W(c.Group).SetFeature(pl::FUnknownWord);
        r.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.CaseLetter, '2');
        EXPECT_EQ(Joined(g.BeforeTexts), c.Before);
        EXPECT_EQ(g.HasFeature(39), *c.Before != '\0');
    }
}

// An object that names a person takes "a", unless the verb is "tener", the
// noun says "un …" or "mucho …", or the clause holds a dative group that is
// no clitic.
TEST(PolishCasePrepositions, SpanishPersonObject) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Translation; // of "Jana", set by hand (empty: the dictionary's)
        int DativeGroup;         // a word whose group becomes type 16 (-1 none)
        bool A;
    };
    const std::vector<TCase> cases = {
        {{"widzę", "Jana"}, "", -1, true},
        {{"mam", "Jana"}, "", -1, false},
        {{"widzę", "Jana"}, "un amigo", -1, false},
        {{"widzę", "Jana"}, "muchos amigos", -1, false},
        {{"widzę", "Jana", "dom"}, "", 2, false},
        {{"daję", "mu", "Jana"}, "", 1, true}, // "mu" is a clitic
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, StepBefore);
        SCOPED_TRACE(r.Text.Texts());
        const int jan = static_cast<int>(c.Tokens.size()) - (c.DativeGroup == 2 ? 2 : 1);
        TCustomWypGrupa& g = r.G(jan);
        ASSERT_EQ(g.First, jan);
        g.Cases = "4";
        g.SetType(11);
        if (*c.Translation) r.W(jan).FixedText = c.Translation;
        if (c.DativeGroup >= 0) r.G(c.DativeGroup).SetType(16);
        ASSERT_TRUE(r.W(jan).HasFeature(pl::FPerson));
        r.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(Joined(g.BeforeTexts), c.A ? "a" : "");
    }
}

// Spanish "a" before a dative, but not before a clitic; "con" before an
// instrumental of company, not after "być".
TEST(PolishCasePrepositions, SpanishDativeAndInstrumental) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;
        const char* Cases;
        const char* Before;
    };
    const std::vector<TCase> cases = {
        {{"daję", "ojca"}, 1, "3", "a"},
        {{"daję", "mu"}, 1, "3", ""},
        {{"czyta", "ojca"}, 1, "5", "con"},
        {{"jest", "ojca"}, 1, "5", ""},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, StepBefore);
        SCOPED_TRACE(r.Text.Texts());
        TCustomWypGrupa& g = r.G(c.Group);
        g.Cases = c.Cases;
        g.SetType(0);
        r.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(Joined(g.BeforeTexts), c.Before);
    }
}

// Case letters and target numbers by the group's role; "36AD" is read as
// the nominative plural.
TEST(PolishCasePrepositions, CaseLetterNumberAndGovernedCase) {
    struct TCase {
        const char* Cases;
        int Type;
        char Letter;
        int Number;       // the group's number after the step
        int TargetNumber;
        int Case; // the governed case
    };
    const std::vector<TCase> cases = {
        {"24", 11, '4', 1, 1, 0},  // an object takes its accusative
        {"32", 16, '3', 1, 1, 0},  // a dative object its dative
        {"42", 20, '2', 1, 1, 0},
        {"42", 0, '4', 1, 1, 0},   // else the first letter
        {"", 0, '1', 1, 1, 0},
        {"BD", 0, 'B', 2, 2, 0},   // a plural letter makes the group plural
        {"36AD", 0, 'A', 2, 2, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cases);
        TPlRun r;
        r.Through({"dom"}, StepBefore);
        TCustomWypGrupa& g = r.G(0);
        g.Cases = c.Cases;
        g.SetType(static_cast<std::uint8_t>(c.Type));
        g.Number = 1;
        g.TargetNumber = 0;
        g.Case = 0;
        r.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.CaseLetter, c.Letter);
        EXPECT_EQ(g.Number, c.Number);
        EXPECT_EQ(g.TargetNumber, c.TargetNumber);
        EXPECT_EQ(g.Case, c.Case);
        if (c.Letter == 'A') {
            EXPECT_EQ(g.Cases, "A");
        }
    }
}

// Spanish names information as a whole: the plural "informacje" is singular
// in the group and in every word of it.
TEST(PolishCasePrepositions, SpanishInformationIsSingular) {
    TPlRun r;
    r.Through({"czytam", "informacje"}, "SettleGroupCasesAndPrepositions");
    ASSERT_TRUE(r.U().InNominalGroup(1));
    EXPECT_EQ(r.G(1).Number, 2);
    EXPECT_EQ(r.G(1).TargetNumber, 1);
    EXPECT_EQ(r.W(1).TargetNumber, 1);
}

// English and Russian targets take a governed case from the letter; English
// adds "of", "to" and "with" where Spanish adds "de", "a" and "con".
TEST(PolishCasePrepositions, OtherTargets) {
    struct TCase {
        TLanguageId Target;
        const char* Cases;
        int Case; // the governed case
        const char* Before;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, "2", 2, "of"},  {LangEnglish, "3", 3, "to"}, {LangEnglish, "5", 3, "with"},
        {LangEnglish, "4", 4, ""},    {LangEnglish, "7", 1, ""},   {LangItalian, "2", 0, "di"},
        {LangRussian, "E", 5, ""},    {LangRussian, "7", 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Cases) + " " + std::to_string(c.Target));
        TPlRun r;
        r.Through({"dom", "ojca"}, StepBefore);
        r.U().TargetLang = c.Target;
        TCustomWypGrupa& g = r.G(1);
        g.Cases = c.Cases;
        g.SetType(0);
        g.Case = 0;
        r.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.Case, c.Case);
        EXPECT_EQ(Joined(g.BeforeTexts), c.Before);
    }
}
