// The Spanish-target rules of the Polish-source analysis: articles,
// personal pronouns, possessives and demonstratives, clitic order and "se".
#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

std::string FixedTexts(TPlRun& r) { return Joined(r.U(), &TWypSlowoPl::FixedText); }

} // namespace

// The article of a group from its head noun, a superlative and the case.
TEST(PolishSpanishTarget, Articles) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;
        const char* Cases; // set by hand when not empty
        int Degree;        // of the group's first word (-1 as it is)
        int Article;
    };
    const std::vector<TCase> cases = {
        {{"Jan", "czyta", "książkę"}, 2, "", -1, 1},
        {{"Jan", "czyta", "książkę"}, 0, "", -1, 0},    // a proper name
        {{"Jan", "ma", "dom"}, 2, "", -1, 2},           // the object of "mieć"
        {{"Jan", "czyta", "książkę"}, 2, "7", -1, 0},   // a vocative
        {{"Jan", "czyta", "książkę"}, 2, "7", 2, 1},    // a superlative
        {{"mój", "dom"}, 0, "", -1, 0},                 // a possessive
        {{"widzę", "ich", "dom"}, 1, "", -1, 0},
        {{"pięć", "domów"}, 0, "", -1, 0},              // after a numeral
        {{"bez", "domu"}, 1, "", -1, 0},
        // A genitive after a noun: a thing keeps its article, a plural or
        // an action names a kind.
        {{"nazwę", "archiwum"}, 1, "", -1, 1},
        {{"nazwę", "domów"}, 1, "", -1, 0},
        {{"nazwę", "czytania"}, 1, "", -1, 0},
        // "jeden" before its noun is the indefinite article.
        {{"czytam", "jeden", "dom"}, 1, "", -1, 2},
        {{"czytam", "jako", "dom"}, 2, "", -1, 0}, // a role after "jako"
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "SettleGroupCasesAndPrepositions");
        SCOPED_TRACE(r.Text.Texts() + " " + c.Cases);
        TCustomWypGrupa& g = r.G(c.Group);
        ASSERT_TRUE(r.U().InNominalGroup(c.Group));
        g.Definiteness = -1;
        if (*c.Cases) g.Cases = c.Cases;
        if (c.Degree >= 0) r.W(g.First).Degree = c.Degree;
        r.U().ChooseSpanishArticles();
        EXPECT_EQ(g.Definiteness, c.Article);
        for (int k = 0; k < r.U().Words().WordCount(); ++k)
            EXPECT_EQ(r.W(k).OutputOn, !r.U().LemmaMatches(k, "jeden")) << k;
    }
}

// Subject forms, forms after a preposition, clitics beside a finite verb
// (past another clitic too) and "a" + the prepositional form elsewhere.
TEST(PolishSpanishTarget, PersonalPronouns) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Fixed;
    };
    const std::vector<TCase> cases = {
        {{"daję", "mu", "ją"}, "|le|la"},
        {{"ja", "mu", "ją", "daję"}, "yo|le|la|"},
        {{"daję", "mu", "książkę"}, "|le|"},
        {{"widzę", "go"}, "|lo"},
        {{"książkę", "mu"}, "|a él"},
        {{"dla", "mnie"}, "|mí"},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "SpanishPersonalPronouns");
        SCOPED_TRACE(r.Text.Texts());
        EXPECT_EQ(FixedTexts(r), Lit(c.Fixed, LangSpanish));
        // The "a" of the case step gives way to the pronoun's own.
        for (int i = 0; i < r.U().Words().WordCount(); ++i)
            if (r.W(i).PronounRole == 4) {
                EXPECT_TRUE(r.G(i).BeforeTexts.empty()) << i;
            }
    }
    // Away from a verb the case step gave the dative "a", which the
    // pronoun's own "a él" replaces.
    {
        TPlRun r;
        r.Through({"książkę", "mu"}, "SettleGroupCasesAndPrepositions");
        ASSERT_EQ(r.G(1).BeforeTexts, std::vector<std::string>{"a"});
        r.U().SpanishPersonalPronouns();
        EXPECT_TRUE(r.G(1).BeforeTexts.empty());
        EXPECT_FALSE(r.G(1).HasFeature(39));
        EXPECT_EQ(r.W(1).FixedText, Lit("a él", LangSpanish));
    }
    // "my" of a feminine group: "nosotras".
    TPlRun r;
    r.Through({"my", "czytamy"}, "MarkPronounRoles");
    r.G(0).Gender = 3;
    r.U().SpanishPersonalPronouns();
    EXPECT_EQ(r.W(0).FixedText, "nosotras");
}

// "se" before another third-person clitic, not before "me" or a non-clitic.
TEST(PolishSpanishTarget, SeBeforeClitic) {
    struct TCase {
        const char* First;
        const char* Second;
        int SecondRole;
        const char* Result;
    };
    const std::vector<TCase> cases = {
        {"le", "lo", 4, "se"}, {"lo", "la", 4, "se"}, {"les", "las", 4, "se"},
        {"me", "lo", 4, "me"}, {"le", "lo", 2, "le"},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through({"daję", "mu", "ją"}, "InitCodeSets");
        r.W(1).PronounRole = 4;
        r.W(2).PronounRole = static_cast<std::uint8_t>(c.SecondRole);
        r.W(1).FixedText = c.First;
        r.W(2).FixedText = c.Second;
        r.U().SpanishSeBeforeClitic();
        EXPECT_EQ(r.W(1).FixedText, c.Result) << c.First << " " << c.Second;
        EXPECT_EQ(r.W(2).FixedText, c.Second);
    }
}

// Possessives and demonstratives before a noun ("1") or alone ("2"); "swój"
// takes the person of its clause's verb.
TEST(PolishSpanishTarget, PossessivesAndDemonstratives) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        const char* Lemma; // set by hand when not empty
        const char* Key;
    };
    const std::vector<TCase> cases = {
        {{"mój", "dom"}, 0, "", "mój1"},
        {{"dom", "mój"}, 1, "", "mój1"},
        {{"mój"}, 0, "", "mój2"},
        {{"widzę", "mój", "dom"}, 1, "swój", "mój1"},
        {{"mój", "dom"}, 0, "swój", "swój1"}, // no verb
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "SpanishPersonalPronouns");
        SCOPED_TRACE(r.Text.Texts());
        if (*c.Lemma) r.W(c.Word).Lemma = Pl(c.Lemma);
        r.U().SpanishPossessivesAndDemonstratives();
        EXPECT_EQ(r.W(c.Word).Lemma, Pl(c.Key));
    }
}

// With the option on, clitics go before a finite verb; with it off they
// keep the Polish order.
TEST(PolishSpanishTarget, CliticOrder) {
    struct TCase {
        std::vector<const char*> Tokens;
        bool On;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {{"daję", "mu", "ją"}, true, "mu|ją|daję"},
        {{"daję", "mu", "ją"}, false, "daję|mu|ją"},
        {{"daję", "mu", "książkę"}, true, "mu|daję|książkę"},
        {{"Jan", "mu", "nie", "daje"}, true, "Jan|nie1|mu|daje"}, // "nie" is the negation homonym by then
        {{"Jan", "mu", "daje"}, true, "Jan|mu|daje"},
    };
    for (const TCase& c : cases) {
        TBoolGuard option(Settings().PlZmieniajSzykPlEs, c.On);
        TPlRun r;
        r.Through(c.Tokens, "SpanishCliticOrder");
        EXPECT_EQ(r.Text.Texts(), Pl(c.Order)) << c.Order;
    }
}

// Every key the Spanish-target and case rules look words up under, and the
// category they ask, are in the fixture set.
TEST(PolishSpanishTarget, KeysTheRulesWriteAreInTheFixture) {
    for (const char* key : {"mój1", "mój2", "twój1", "twój2", "nasz1", "nasz2", "wasz1", "wasz2", "swój1", "swój2",
                            "ten1", "ten2", "tamten1", "tamten2"}) {
        TPlText t;
        t.Add({"słowo"});
        EXPECT_TRUE(t.U().ReLookUpWord(0, Pl(key), 0)) << key;
        EXPECT_EQ(t.W(0).Lemma, Pl(key)) << key;
        EXPECT_FALSE(t.W(0).BaseTranslation().empty()) << key;
    }
    TPlText t;
    t.Add({"część", "domu"});
    t.W(0).Lemma = Pl("część");
    t.W(1).Lemma = "dom";
    EXPECT_TRUE(t.U().LemmaInCategory(0, "fraction$"));
    EXPECT_FALSE(t.U().LemmaInCategory(1, "fraction$"));
}
