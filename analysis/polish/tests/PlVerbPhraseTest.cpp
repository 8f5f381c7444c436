// Verb phrases, predicatives and readings of the Polish-source analysis, on
// utterances built through the fixture (one clause unless a test marks a
// clause start by hand).
#include <string>
#include <vector>

#include "analysis/polish/tests/PlGroupsBuilt.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// Groups built and the steps before the roles run.
void RunThroughRoles(TPlText& t, const std::vector<const char*>& tokens) {
    BuildGroups(t, tokens);
    RunToRoles(t);
    t.U().AssignGroupRoles();
}

} // namespace

TEST(PolishVerbPhrase, VerbalGroupValues) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Verb;
        int Person;
        int Form;
        int Gender;
        const char* Key; // the implied subject key of the verb
    };
    const std::vector<TCase> cases = {
        {{"Jan", "czyta"}, 1, 3, 1, -1, ""},
        {{"widzę"}, 0, 1, 1, -1, ""},
        {{"czytał"}, 0, 3, 2, 0, ""},
        {{"czytano"}, 0, 3, 22, -1, "ono4"},     // the impersonal past
        {{"czytano", "by"}, 0, 3, 24, -1, "ono4"}, // and its conditional
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().FillVerbalGroupValues();
        const TCustomWypGrupa& g = t.U().GroupOf(c.Verb);
        EXPECT_EQ(g.Kind, 1);
        EXPECT_EQ(g.PersonNumber, c.Person);
        EXPECT_EQ(g.VerbForm, c.Form);
        EXPECT_EQ(g.Gender, c.Gender);
        EXPECT_EQ(t.W(c.Verb).ImpliedSubject, c.Key);
        EXPECT_EQ(t.W(t.Words().WordCount() - 1).OutputOn == 0, c.Form == 24);
    }
    // A past verb after "gdyby" in its clause is conditional.
    for (const bool sameClause : {true, false}) {
        TPlText t;
        BuildGroups(t, {"gdyby", "Jan", "czytał"});
        if (!sameClause) t.W(1).SetFeature(pl::FClauseStart);
        t.U().FillVerbalGroupValues();
        EXPECT_EQ(t.U().GroupOf(2).HasFeature(14), sameClause);
    }
}

TEST(PolishVerbPhrase, Transitivity) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Verb;
        bool Transitive;
        bool Intransitive;
        int Kind;
    };
    const std::vector<TCase> cases = {
        {{"Jan", "śpi"}, 1, false, true, 2},  // "{V}": intransitive
        {{"Jan", "czyta"}, 1, true, false, 1}, // no mark: transitive
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().MarkTransitivity();
        EXPECT_EQ(t.W(c.Verb).HasFeature(pl::FTransitive), c.Transitive);
        EXPECT_EQ(t.W(c.Verb).HasFeature(pl::FIntransitive), c.Intransitive);
        EXPECT_EQ(t.W(c.Verb).TransitivityKind, c.Kind);
        // The second run adds to what the first set, never clears it.
        t.W(c.Verb).SetFeature(pl::FTransitive);
        t.U().MarkTransitivity();
        EXPECT_TRUE(t.W(c.Verb).HasFeature(pl::FTransitive));
        EXPECT_EQ(t.W(c.Verb).HasFeature(pl::FIntransitive), c.Intransitive);
    }
}

TEST(PolishVerbPhrase, CopulaAndParticiple) {
    struct TCase {
        std::vector<const char*> Tokens;
        bool Joined;
        const char* Order; // the words after the step
        int Mark;          // the participle's copula mark
    };
    const std::vector<TCase> cases = {
        // "być" with a perfective participle (sub-record code "9"): mark 3.
        {{"książka", "była", "przeczytana"}, true, "książka|była|przeczytana", 3},
        {{"książka", "została", "przeczytana"}, true, "książka|została|przeczytana", 4},
        // Before the auxiliary: moved behind it.
        {{"przeczytana", "była", "książka"}, true, "była|przeczytana|książka", 3},
        // "było" (neuter) finds no feminine participle.
        {{"książka", "było", "przeczytana"}, false, "książka|było|przeczytana", 0},
        // A participle after "i" is not joined.
        {{"była", "i", "przeczytana"}, false, "była|i|przeczytana", 0},
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().FillVerbalGroupValues();
        t.U().JoinCopulaAndParticiple();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        int be = 0;
        while (be < t.Words().WordCount() && !t.U().LemmaInList(be, Pl("<być><zostać>"))) ++be;
        const TCustomWypGrupa& g = t.U().GroupOf(be);
        EXPECT_EQ(g.Type == 2, c.Joined);
        EXPECT_EQ(t.W(be).OutputOn == 0, c.Joined);
        if (!c.Joined) continue;
        EXPECT_EQ(g.First, be);
        EXPECT_EQ(g.Last, be + 1);
        EXPECT_EQ(pl::CopulaMark(t.W(be)), 1);
        EXPECT_EQ(pl::CopulaMark(t.W(be + 1)), c.Mark);
        EXPECT_TRUE(t.W(be + 1).HasFeature(pl::FJoinedParticiple));
    }
}

TEST(PolishVerbPhrase, SubjectsOfIntransitiveVerbsAndPredicatives) {
    // "dziecko" may be nominative or accusative; an intransitive verb makes
    // it the subject.
    TPlText sleeps;
    RunThroughRoles(sleeps, {"dziecko", "śpi"});
    sleeps.U().MarkTransitivity();
    ASSERT_EQ(sleeps.U().GroupOf(0).Type, 15);
    sleeps.U().RetypeSubjectGroups();
    EXPECT_EQ(sleeps.U().GroupOf(0).Type, 6);

    // An adjective after "jest" is a predicative that agrees with the subject.
    TPlText big;
    RunThroughRoles(big, {"dom", "jest", "duży"});
    big.U().MarkTransitivity();
    big.U().RetypeSubjectGroups();
    big.U().MarkPredicatives();
    EXPECT_TRUE(big.W(2).HasFeature(pl::FPredicative));
    EXPECT_FALSE(big.W(0).HasFeature(pl::FPredicative));
    EXPECT_EQ(big.U().GroupOf(2).Type, 17);
    EXPECT_EQ(big.U().GroupOf(2).Cases, "1");
    EXPECT_TRUE(big.U().GroupOf(2).HasFeature(35));

    // Without a predicate the clause is not retyped, but a predicative is
    // still found by its own test.
    TPlText silent;
    RunThroughRoles(silent, {"dziecko", "jest", "duży"});
    silent.W(1).OutputOn = 0;
    silent.U().GroupOf(0).SetType(15);
    silent.U().MarkTransitivity();
    silent.U().RetypeSubjectGroups();
    EXPECT_EQ(silent.U().GroupOf(0).Type, 15);
    silent.U().MarkPredicatives();
    EXPECT_TRUE(silent.W(2).HasFeature(pl::FPredicative));
}

TEST(PolishVerbPhrase, NounReadingsByCase) {
    // "premiera": the genitive of "premier" or the nominative of "premiera".
    for (const char* cases : {"1", "2"}) {
        TPlText t;
        BuildGroups(t, {"premiera"});
        ASSERT_TRUE(t.W(0).HasFeature(pl::FGroupHead));
        t.U().GroupOf(0).Cases = cases;
        t.U().ChooseReadingsByCase();
        EXPECT_EQ(t.W(0).Lemma, std::string(cases) == "1" ? "premiera" : "premier") << cases;
        EXPECT_EQ(t.U().GroupOf(0).Gender, std::string(cases) == "1" ? 3 : 0) << cases;
    }
}

TEST(PolishVerbPhrase, GroupSubtypes) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;
        int Type;
        int Subtype;
    };
    const std::vector<TCase> cases = {
        {{"czytając", "książkę"}, 1, 11, 3},
        {{"czytać", "książkę"}, 1, 11, 4},
        {{"dom", "domu"}, 1, 20, 1}, // a genitive attribute
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().GroupOf(c.Group).SetType(static_cast<std::uint8_t>(c.Type));
        t.U().SetNominalGroupSubtypes();
        EXPECT_EQ(t.U().GroupOf(c.Group).Subtype, c.Subtype);
    }
}

TEST(PolishVerbPhrase, Questions) {
    TPlText t;
    BuildGroups(t, {"czy", "Jan", "czyta"});
    t.Words().TrailingText = "?";
    t.U().MarkQuestions();
    EXPECT_FALSE(t.W(0).OutputOn);
    EXPECT_TRUE(t.W(2).HasFeature(pl::FQuestionPredicate));

    TPlText statement;
    BuildGroups(statement, {"czy", "Jan", "czyta"});
    statement.U().MarkQuestions();
    EXPECT_TRUE(statement.W(0).OutputOn);

    // Spanish: the interrogative that opens the question.
    TPlText where;
    BuildGroups(where, {"gdzie", "jest", "dom"});
    where.Words().TrailingText = "?";
    where.U().MarkQuestions();
    EXPECT_TRUE(where.W(0).HasFeature(pl::FOpensQuestion));
}

TEST(PolishVerbPhrase, PersonsFromDvbAndSam) {
    TPlText dvb;
    BuildGroups(dvb, {"my", "czytał"});
    dvb.U().FillVerbalGroupValues();
    dvb.U().GroupOf(0).SetType(33);
    dvb.U().SetPredicatePersonFromDvb();
    EXPECT_EQ(dvb.U().GroupOf(1).TargetPersonNumber, 4);
    EXPECT_EQ(dvb.U().GroupOf(0).Case, 1);
    EXPECT_EQ(dvb.U().GroupOf(0).TargetNumber, 2);

    struct TCase {
        std::vector<const char*> Tokens;
        int Sam;
        const char* Lemma; // after the step
        int Person;       // of its group
    };
    const std::vector<TCase> cases = {
        {{"Jan", "jest", "sam"}, 2, "sam4", -1},  // alone after "jest"
        {{"Jan", "czyta", "sam"}, 2, "sam2", -1}, // alone after another verb
        {{"sam", "dom"}, 0, "sam", 3},            // before a noun it keeps its reading
        {{"ja", "sam"}, 1, "sam", 1},             // after a pronoun
    };
    for (const TCase& c : cases) {
        TPlText t;
        RunThroughRoles(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().PropagateAgreement();
        EXPECT_EQ(t.W(c.Sam).Lemma, c.Lemma);
        if (c.Person > 0) {
            EXPECT_EQ(t.U().GroupOf(c.Sam).PersonNumber, c.Person);
        }
        EXPECT_EQ(t.W(c.Sam).HasFeature(pl::FSamAlone), std::string(c.Lemma) == "sam2");
    }
}

TEST(PolishVerbPhrase, NalezyAndSubjectObjectRepair) {
    TPlText nalezy;
    RunThroughRoles(nalezy, {"należy", "to", "zrobić"});
    nalezy.U().GroupOf(1).SetType(15);
    nalezy.U().ResolveNalezy();
    EXPECT_EQ(nalezy.W(0).Text, Pl("należy1"));
    EXPECT_EQ(nalezy.W(0).PosCode, 90);
    EXPECT_EQ(nalezy.U().GroupOf(1).Type, 11);

    // Two groups left as subject or object around the verb: the first is the
    // subject, unless it is a predicative and the second is not.
    struct TCase {
        std::vector<const char*> Tokens;
        int First;
        int Second;
        int FirstType;
        int SecondType;
    };
    const std::vector<TCase> cases = {
        {{"psa", "widzi", "kot"}, 0, 2, 6, 11},
        {{"duży", "jest", "dom"}, 0, 2, 11, 6},
    };
    for (const TCase& c : cases) {
        TPlText t;
        RunThroughRoles(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().GroupOf(c.First).SetType(15);
        t.U().GroupOf(c.Second).SetType(15);
        t.U().RepairSubjectObject();
        EXPECT_EQ(t.U().GroupOf(c.First).Type, c.FirstType);
        EXPECT_EQ(t.U().GroupOf(c.Second).Type, c.SecondType);
    }
}

// The homonym keys the rules look words up under, and the category of
// verbs they ask, are in the fixture set.
TEST(PolishVerbPhrase, KeysTheRulesWriteAreInTheFixture) {
    for (const char* key : {"należy1", "należało1", "sam2", "sam4"}) {
        TPlText t;
        t.Add({"słowo"});
        EXPECT_TRUE(t.U().ReLookUpWord(0, Pl(key), 0)) << key;
        EXPECT_EQ(t.W(0).Lemma, Pl(key)) << key;
    }
    TPlText t;
    BuildGroups(t, {"szukam", "widzę"});
    EXPECT_TRUE(t.U().VerbGovernsCase(0, 2));
    EXPECT_FALSE(t.U().VerbGovernsCase(1, 2));
}

// A noun of two noun readings that opens its clause keeps only the
// nominative when nothing else can be the subject.
TEST(PolishVerbPhrase, NominativeSubjectAtTheClauseStart) {
    struct TCase {
        std::vector<const char*> Tokens;
        int SecondType; // of a group at word 2 (-1 none)
        const char* Cases;
    };
    const std::vector<TCase> cases = {
        {{"premiera"}, -1, "1"},                 // no predicate
        {{"premiera", "czyta"}, -1, "1"},        // the only subject
        {{"premiera", "czyta", "dom"}, 6, "12"}, // another subject stands there
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().FillVerbalGroupValues();
        t.U().GroupOf(0).Cases = "12";
        t.U().GroupOf(0).SetType(6);
        if (c.SecondType >= 0) t.U().GroupOf(2).SetType(static_cast<std::uint8_t>(c.SecondType));
        t.U().ForceNominativeSubject();
        EXPECT_EQ(t.U().GroupOf(0).Cases, c.Cases);
    }
}
