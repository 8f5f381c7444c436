// Pronoun roles, coordinated groups, the reflexive "się" and the subject and
// object roles of nominal groups.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlGroupsBuilt.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The type of every nominal group, in order, as "word:type" joined by " ".
std::string NominalTypes(TPlText& t) {
    std::string s;
    for (int g = 0; g < t.Words().GroupCount(); ++g) {
        const TCustomWypGrupa& group = t.Words().GetGroup(g);
        if (group.Kind != 0) continue;
        s += (s.empty() ? "" : " ") + t.W(group.First).Text + ":" + std::to_string(group.Type);
    }
    return s;
}

} // namespace

TEST(PolishRoles, PronounRolesAndCases) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        int Role;
        const char* Cases; // of the word's group after the step; nullptr: as before it
    };
    const std::vector<TCase> cases = {
        {{"ja", "idę"}, 0, 1, nullptr},
        {{"ja", "nie", "idę"}, 0, 1, nullptr}, // the negation is passed over
        {{"ja", "książka"}, 0, 2, nullptr},    // a nominative not before a verb
        {{"dla", "mnie"}, 1, 3, nullptr},      // after a preposition the case stays
        {{"widzę", "go"}, 1, 4, nullptr},
        {{"widzę", "nas"}, 1, 4, "D"},          // after a verb: the accusative
        {{"widzę", "mnie"}, 1, 4, "4"},
        {{"nie", "ma", "nas"}, 2, 4, nullptr},  // after "nie ma": left to the genitive
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        const std::string before = t.U().GroupOf(c.Word).Cases;
        SCOPED_TRACE(t.Texts());
        t.U().MarkPronounRoles();
        EXPECT_EQ(t.W(c.Word).PronounRole, c.Role);
        EXPECT_EQ(t.U().GroupOf(c.Word).Cases, c.Cases ? std::string(c.Cases) : before);
    }
}

TEST(PolishRoles, CoordinatedGroupsShareTheirCases) {
    TPlText t;
    BuildGroups(t, {"psa", "i", "książki"});
    t.U().JoinCoordinatedGroups();
    const TCustomWypGrupa& first = t.U().GroupOf(0);
    const TCustomWypGrupa& second = t.U().GroupOf(2);
    // "24" and "2" meet in the genitive.
    EXPECT_EQ(first.Cases, "2");
    EXPECT_EQ(second.Cases, "2");
    EXPECT_FALSE(first.HasFeature(12));
    EXPECT_TRUE(second.HasFeature(12));
    EXPECT_TRUE(second.HasFeature(22));
    EXPECT_FALSE(second.HasFeature(13));

    // After a preposition the later member also gets 13.
    TPlText after;
    BuildGroups(after, {"dla", "psa", "i", "kota"});
    after.U().JoinCoordinatedGroups();
    EXPECT_EQ(after.U().GroupOf(1).Cases, "24");
    EXPECT_TRUE(after.U().GroupOf(3).HasFeature(12));
    EXPECT_TRUE(after.U().GroupOf(3).HasFeature(13));

    // Groups of no common case stay apart.
    TPlText apart;
    BuildGroups(apart, {"psa", "i", "książka"});
    apart.U().JoinCoordinatedGroups();
    EXPECT_EQ(apart.U().GroupOf(0).Cases, "24");
    EXPECT_FALSE(apart.U().GroupOf(2).HasFeature(12));
}

TEST(PolishRoles, ReflexiveSie) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Verb; // the word that takes the reflexive reading, -1 none
        int Sie;
        bool SieSilent;
    };
    const std::vector<TCase> cases = {
        {{"nie", "boi", "się"}, 1, 2, true},        // found behind the verb
        {{"się", "boi"}, 1, 0, true},               // and before it
        {{"muszę", "się", "uczyć"}, 2, 1, true},    // left to the infinitive
        {{"widzi", "się"}, -1, 1, false},           // no reflexive reading: "se" stays
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        t.U().ResolveReflexiveSie();
        for (int i = 0; i < t.Words().WordCount(); ++i) {
            if (i == c.Sie) continue;
            EXPECT_EQ(t.W(i).HasFeature(pl::FReflexive), i == c.Verb) << i;
            EXPECT_EQ(t.W(i).HasFeature(pl::FReflexiveUse), i == c.Verb) << i;
        }
        EXPECT_EQ(t.W(c.Sie).OutputOn == 0, c.SieSilent);
    }
}

TEST(PolishRoles, SubjectsAndObjects) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Types;
    };
    const std::vector<TCase> cases = {
        {{"Jan", "czyta", "książkę"}, "Jan:6 książkę:11"},
        {{"ja", "idę"}, "ja:6"},
        {{"dziecko", "czyta"}, "dziecko:15"},              // nominative or accusative
        {{"psa", "widzi", "kot"}, "psa:11 kot:6"},          // the verb agrees with "kot"
        {{"dobra", "książka"}, "dobra:3"},                  // no finite verb
        {{"nie", "mam", "czasu"}, "czasu:20"},
        {{"szukam", "domu"}, "domu:47"},                    // a verb of the genitive
        {{"domu", "szukam"}, "domu:47"},                    // also just before it
        {{"widzę", "domu"}, "domu:20"},                     // another verb
        {{"dla", "psa", "widzę", "dom"}, "psa:4 dom:11"},   // never the subject
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        RunToRoles(t);
        t.U().AssignGroupRoles();
        EXPECT_EQ(NominalTypes(t), Pl(c.Types));
        for (int g = 0; g < t.Words().GroupCount(); ++g) {
            const TCustomWypGrupa& group = t.Words().GetGroup(g);
            EXPECT_EQ(group.HasFeature(13), group.Type == 47) << g;
        }
    }
    // A subject allowing only the nominative is cut to it.
    TPlText jan;
    BuildGroups(jan, {"Jan", "czyta"});
    RunToRoles(jan);
    jan.U().AssignGroupRoles();
    EXPECT_EQ(jan.U().GroupOf(0).Cases, "1");
}

TEST(PolishRoles, GenitiveOrAccusativeObjectAfterNegation) {
    // "ADX": the genitive after a negated verb or a verb of the genitive,
    // else the plural accusative.
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;
        int Type;
        const char* Cases;
    };
    const std::vector<TCase> cases = {
        {{"nie", "mam", "czasu"}, 2, 20, "2"},
        {{"szukam", "czasu"}, 1, 47, "2"},
        {{"mam", "czasu"}, 1, 11, "D"},
    };
    for (const TCase& c : cases) {
        TPlText t;
        BuildGroups(t, c.Tokens);
        SCOPED_TRACE(t.Texts());
        RunToRoles(t);
        t.U().GroupOf(c.Group).Cases = "ADX";
        t.U().AssignGroupRoles();
        EXPECT_EQ(t.U().GroupOf(c.Group).Type, c.Type);
        EXPECT_EQ(t.U().GroupOf(c.Group).Cases, c.Cases);
        if (c.Type != 11) {
            EXPECT_EQ(t.U().GroupOf(c.Group).Number, 1);
        }
    }
}

namespace {

// A Russian utterance (internal Latin form) of words without readings: the
// codes the look-up would give are set by hand (0: none), and every word
// with a verb code gets a verbal group, every other coded word a nominal one.
struct TRussian : TPlText {
    TRussian() : TPlText(nullptr, LangRussian, LangPolish) {}
    void Build(const std::vector<std::pair<const char*, int>>& words) {
        for (const auto& [text, code] : words) Add({text});
        U().InitCodeSets();
        for (int i = 0; i < Words().WordCount(); ++i) {
            const int code = words[static_cast<size_t>(i)].second;
            if (code <= 0) continue;
            W(i).SetPosCode(code);
            Words().AddGroup(i, pl::CodeIn(code, 1, 50) ? 1 : 0);
        }
    }
};

} // namespace

TEST(PolishRoles, RussianSubjectSetsThePastPerson) {
    TRussian t;
    t.Build({{"â", 160}, {"čital", 16}});
    t.U().AssignGroupRoles();
    EXPECT_EQ(t.U().GroupOf(0).Type, 6);
    EXPECT_EQ(t.W(1).SourcePerson, 1);
    EXPECT_EQ(t.U().GroupOf(1).PersonNumber, 1);
}

TEST(PolishRoles, RussianConditionalParticle) {
    // After the verb: the particle goes silent, the verb is conditional.
    TRussian after;
    after.Build({{"on", 160}, {"prišël", 16}, {"by", 0}});
    after.U().ResolveRussianConditional();
    EXPECT_FALSE(after.W(2).OutputOn);
    EXPECT_EQ(after.U().GroupOf(1).TargetVerbForm, 4);

    // Before it: the particle takes the person ending ("jeśli bym").
    struct TCase {
        const char* Subject;
        int Person;
        int Vy; // RuPlZaimekVy
        const char* Ending;
        int TargetPerson;
    };
    const std::vector<TCase> cases = {
        {"â", 1, 0, "m", 3},
        {"vy", 5, 0, "ście", 6},
        {"vy", 5, 2, "", 3}, // "vy" read as the polite third person
    };
    for (const TCase& c : cases) {
        engine_test::TSettingGuard<TRelaxed<std::uint8_t>, std::uint8_t> vy(Settings().RuPlZaimekVy,
                                                                            static_cast<std::uint8_t>(c.Vy));
        TRussian t;
        t.Build({{"esli by", 0}, {c.Subject, 160}, {"prišël", 16}});
        t.W(2).SourcePerson = c.Person;
        t.U().ResolveRussianConditional();
        SCOPED_TRACE(c.Subject);
        EXPECT_TRUE(t.W(0).OutputOn);
        EXPECT_EQ(t.W(0).OuterSuffix, Pl(c.Ending));
        EXPECT_EQ(t.U().GroupOf(2).TargetPersonNumber, c.TargetPerson);
    }
}

// French: a verb without a reflexive reading keeps "się" as "se", moved
// before the verb when the word-order option asks for it.
TEST(PolishRoles, FrenchSeOfAVerbWithoutReflexiveReading) {
    for (const bool reorder : {true, false}) {
        engine_test::TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlFr, reorder);
        TPlText t(nullptr, LangPolish, LangFrench);
        t.Add({"widzi", "się"});
        t.U().InitCodeSets();
        t.W(0).SetPosCode(4);
        t.U().ResolveReflexiveSie();
        EXPECT_EQ(t.Texts(), Pl(reorder ? "się1|widzi" : "widzi|się1"));
        EXPECT_EQ(t.W(reorder ? 0 : 1).FixedText, "se");
        EXPECT_TRUE(t.W(reorder ? 0 : 1).OutputOn);
    }
}

// Russian "dolžen" with a past "byl" or an infinitive: the modal "powinien"
// with the person of its form, the auxiliary silent.
TEST(PolishRoles, RussianDolzhen) {
    TRussian t;
    t.Build({{"on", 160}, {"dolžen", 0}, {"byl", 16}, {"prijti", 1}});
    t.U().ResolveDolzhen();
    EXPECT_EQ(t.W(1).PosCode, 16);
    EXPECT_EQ(t.U().GroupOf(1).Kind, 1);
    EXPECT_EQ(t.U().GroupOf(1).Type, 1);
    EXPECT_FALSE(t.W(2).OutputOn);
    EXPECT_TRUE(t.W(1).OutputOn);
}
