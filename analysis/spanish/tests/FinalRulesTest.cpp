/*
 * Checks the late passes of the Spanish analysis in isolation: verb aspect, forms of address,
 * silent words, negation, and the case and target gender of groups. Most tests add tokens to a
 * TEsText, lay groups over them by hand, write the fields that earlier passes would fill, then run
 * a single pass on U() and read the words or groups back. Tokens come first, because groups and
 * fields refer to words by position. The forms of address need no text, as they depend on settings
 * alone.
 */
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

namespace {

// Both ends are word positions and last is inclusive, so (t, 0, 0, ...) covers one word. Tests
// keep the returned reference while adding further groups, so AddGroup must leave existing groups
// in place.
TCustomWypGrupa& Group(TEsText& t, int first, int last, int kind, int type) {
    TCustomWypGrupa& g = t.Words().GetGroup(t.Words().AddGroup(first, kind));
    g.SetLast(last);
    g.Type = static_cast<std::uint8_t>(type);
    return g;
}

// Folds the two aspect features into one number: 20 perfective, 21 imperfective, 0 neither. The
// perfective is tested first, so a word carrying both would show as 20.
int Aspect(TCustomWypSlowo& w) {
    return w.HasFeature(es::FAspectPerfective) ? 20 : w.HasFeature(es::FAspectImperfective) ? 21 : 0;
}

} // namespace

TEST(SpanishFinalRules, AspectByTense) {
    struct TCase {
        int Tense;
        bool Negated;
        int Aspect;
    };
    // Tense 10 appears twice because negation turns its aspect from 20 to 21; tenses 22 and 32
    // must leave the word unmarked.
    const std::vector<TCase> cases = {
        {1, false, 21}, {3, false, 20}, {10, false, 20}, {10, true, 21},
        {25, false, 21}, {22, false, 0}, {31, false, 20}, {32, false, 0},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Add({"come"});
        Group(t, 0, 0, 1, 1).Negation = c.Negated ? 1 : 0;
        t.W(0).SourceTense = c.Tense;
        t.U().MarkAspect();
        EXPECT_EQ(Aspect(t.W(0)), c.Aspect) << c.Tense << " " << c.Negated;
    }
    // The group's verb form goes before the word's tense.
    TEsText g;
    // The two sources disagree on purpose: tense 1 alone gives 21 in the table above, form 3 gives
    // 20, so 20 shows that the group's form was used.
    g.Add({"come"});
    Group(g, 0, 0, 1, 1).VerbForm = 3;
    g.W(0).SourceTense = 1;
    g.U().MarkAspect();
    EXPECT_EQ(Aspect(g.W(0)), 20);
    // A participle outside a verbal group is perfective.
    TEsText p;
    p.Add({"xyz"});
    p.W(0).SourceTense = 28;
    p.U().MarkAspect();
    EXPECT_EQ(Aspect(p.W(0)), 20);
}

// The lemma of the word before "a" decides: the three verbs of beginning make "comer"
// imperfective, while "querer" leaves it perfective.
TEST(SpanishFinalRules, InfinitiveAspectByTheVerbOfItsClause) {
    for (const char* verb : {"empezar", "comenzar", "comencer", "querer"}) {
        TEsText t;
        t.Add({verb, "a", "comer"});
        t.W(0).Lemma = verb;
        Group(t, 2, 2, 1, 1);
        t.W(2).PosCode = 80;
        t.W(2).SourceTense = 30;
        t.U().MarkAspect();
        EXPECT_EQ(Aspect(t.W(2)), std::string(verb) == "querer" ? 20 : 21) << verb;
    }
}

TEST(SpanishFinalRules, FormsOfAddressBySettings) {
    struct TCase {
        int Usted, Ustedes;
        const char* UstedText;
        const char* UstedesText;
    };
    // A value outside the known choices, such as 7, gives the same texts as 0. For usted, 2 and 3
    // do so too.
    const std::vector<TCase> cases = {
        {0, 0, "pan *03", "panowie *40"}, {1, 1, "pani *2", "panie *41"},
        {2, 2, "pan *03", "państwo *40"}, {3, 3, "pan *03", "wy *51"},
        {7, 7, "pan *03", "panowie *40"},
    };
    for (const TCase& c : cases) {
        TSettingGuard a(Settings().EsZaimekUsted, static_cast<std::uint8_t>(c.Usted));
        TSettingGuard b(Settings().EsZaimekUstedes, static_cast<std::uint8_t>(c.Ustedes));
        EXPECT_EQ(TWypowiedzenieEs::UstedTranslation(false), c.UstedText);
        EXPECT_EQ(TWypowiedzenieEs::UstedesTranslation(false), Lit(c.UstedesText, LangPolish));
    }
    // The argument true capitalises the word and leaves the code after it unchanged.
    TSettingGuard b(Settings().EsZaimekUstedes, std::uint8_t{2});
    EXPECT_EQ(TWypowiedzenieEs::UstedesTranslation(true), Lit("Państwo *40", LangPolish));
}

TEST(SpanishFinalRules, SilentWordsAndNegation) {
    TEsText t;
    t.Add({"no", "come", "el", "de1", "de"});
    t.W(0).OutputOn = 0;
    t.W(1).PosCode = 83;
    t.W(2).PosCode = 216;
    t.W(4).FixedText = "z";
    Group(t, 0, 1, 1, 1).Negation = 1;
    t.U().ApplyFinalRules();
    EXPECT_EQ(t.W(2).OutputOn, 0);
    EXPECT_EQ(t.W(3).OutputOn, 0);
    EXPECT_EQ(t.W(4).OutputOn, 1); // "de" keeps the text the government rules gave it
    // The first word of the group is silent: the negation goes to its last.
    EXPECT_EQ(t.W(0).Negation, 0);
    EXPECT_EQ(t.W(1).Negation, 1);
}

TEST(SpanishFinalRules, NieOnceBeforeANegatedVerbalGroup) {
    TEsText t;
    t.Add({"no", "come"});
    TCustomWypGrupa& g = Group(t, 0, 1, 1, 1);
    g.Negation = 1;
    g.PersonNumber = 3;
    t.U().SetGroupCases();
    // The second run is deliberate: the pass must not add another "nie " to a group that already
    // has one.
    t.U().SetGroupCases();
    EXPECT_EQ(g.BeforeTexts, std::vector<std::string>{"nie "});
    EXPECT_EQ(g.TargetGender, -1);
    g.PersonNumber = 1;
    t.U().SetVerbalNegation(0);
    EXPECT_EQ(g.TargetGender, 0);
}

TEST(SpanishFinalRules, SubjectCasesAndTargetGenders) {
    // The setting supplies the gender that "yo" doesn't show: 0 when masculine, otherwise 3.
    for (bool masculine : {true, false}) {
        TSettingGuard s(Settings().EsPodmiotMeski, masculine);
        TEsText t;
        t.Add({"yo", "como"});
        TCustomWypGrupa& subject = Group(t, 0, 0, 0, 6);
        Group(t, 1, 1, 1, 1);
        t.U().SetGroupCases();
        EXPECT_EQ(subject.Case, 1);
        EXPECT_EQ(subject.TargetGender, masculine ? 0 : 3);
    }
    // An object without a verb takes the accusative; a prepositional group no case.
    TEsText t;
    t.Add({"la", "carne", "en", "casa"});
    TCustomWypGrupa& object = Group(t, 0, 1, 0, 11);
    TCustomWypGrupa& prep = Group(t, 2, 3, 0, 5);
    t.U().SetGroupCases();
    EXPECT_EQ(object.Case, 4);
    EXPECT_TRUE(prep.HasFeature(es::GNoCase));
    EXPECT_EQ(prep.Case, 0);
}

TEST(SpanishFinalRules, UnaStandingAloneIsTheNumeral) {
    TEsText t;
    t.Add({"una", "de6", "las", "casas"});
    TCustomWypGrupa& g = Group(t, 0, 0, 0, 11);
    Group(t, 1, 3, 0, 5);
    // The numeral reading is supplied by hand with code 35, the code the pass must settle on for
    // "una" when its group holds nothing else and a "de" group follows.
    TZnaczenie& r = engine_test::AddTestReading(t.W(0), "uno", 35);
    r.WordClass = 8;
    engine_test::SetTestSubRecords(r, "##96 jeden *52, pewien *52");
    t.U().SetGroupCases();
    EXPECT_EQ(t.W(0).PosCode, 35);
    EXPECT_TRUE(t.W(0).HasFeature(es::FRestricted));
    EXPECT_TRUE(g.HasFeature(es::GIndefiniteOfDe));
}
