#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The compound features 144 to 146 of a word, as "144,145".
std::string CompoundFeatures(TCustomWypSlowo& w) {
    std::string s;
    for (int f : {pl::FCompoundPart, pl::FCompoundFirst, pl::FCompoundLast})
        if (w.HasFeature(f)) s += (s.empty() ? "" : ",") + std::to_string(f);
    return s;
}

} // namespace

TEST(PolishWordList, IndexesPastTheEndsAnswerTheDefaults) {
    TPlText t;
    t.Add({"Jan", "czyta"});
    TWypSlowaPl& list = t.Words();
    EXPECT_EQ(&list.WordPl(-1), &list.WordPl(list.WordCount()));
    EXPECT_EQ(&list.WordPl(-1), &list.GetWord(7));
    EXPECT_EQ(list.WordPl(-1).WordClass, PosUnknown);
    EXPECT_EQ(list.WordPl(-1).Readings.Count(), 0);
    EXPECT_EQ(&list.GroupPl(-1), &list.GroupPl(list.GroupCount()));
    EXPECT_EQ(&list.GroupPl(-1), &list.DefaultGroup());
    EXPECT_EQ(&list.WordPl(-1).Group(), &list.DefaultGroup());
    EXPECT_EQ(list.GroupPl(-1).Kind, 2);
    // The setters never replace what the list holds.
    TCustomWypSlowo* first = &list.GetWord(0);
    list.SetWord(0, list.CreateWord());
    list.SetGroup(-1, list.CreateGroup());
    EXPECT_EQ(&list.GetWord(0), first);
    EXPECT_EQ(&list.GroupPl(-1), &list.DefaultGroup());
}

TEST(PolishWordList, PrepositionalAndSubjectLikeGroups) {
    TPlText t;
    t.Add({"Jan", "w", "domu"});
    TWypSlowaPl& list = t.Words();
    t.W(1).WordClass = PosPreposition;
    TWypGrupaPl& atStart = list.GroupPl(list.AddGroup(0, 0));
    TWypGrupaPl& afterPreposition = list.GroupPl(list.AddGroup(2, 0));
    afterPreposition.Type = 6; // a subject type: the group's type plays no part
    EXPECT_TRUE(afterPreposition.IsPrepositional());
    atStart.Type = 4; // "P", but nothing stands before it
    EXPECT_FALSE(atStart.IsPrepositional());
    t.W(1).WordClass = PosAdverb;
    EXPECT_FALSE(afterPreposition.IsPrepositional());

    for (int type = 0; type < 64; ++type) {
        atStart.Type = static_cast<std::uint8_t>(type);
        const bool subjectLike = type == 6 || type == 9 || type == 10 || type == 15 || type == 31 || type == 32 ||
                                 type == 34 || type == 35 || type == 36;
        EXPECT_EQ(atStart.IsSubjectLike(), subjectLike) << type;
    }
}

// A token becomes its words in text order, with the features and texts the
// later steps read.
TEST(PolishWords, TokensBecomeWords) {
    struct TCase {
        std::string Token;
        std::string Texts;
        std::string Lemma; // of the first word
        std::vector<std::string> Compound;
        std::string Spelled;
    };
    const std::vector<TCase> cases = {
        {"abc-", "abc|-", "abc", {"", ""}, "abc - "},
        // Not known joined or as two words: the adjective reading of the
        // first part, then the hyphen and the second part.
        {"biało-czerwony", "biało|-|czerwony", "biały", {"144,145", "144", "144,146"}, "biało-czerwony "},
        {"-abc", "-|abc", "-", {"", ""}, "-abc "},
        {"czyta.", "czyta", "czytać", {""}, "czyta. "},
        {"\"czyta\"", "czyta", "czytać", {""}, "\"czyta\" "},
        {"(czyta", "czyta", "czytać", {""}, "(czyta "},
        {"Jan'", "Jan", "Jan", {""}, "Jan' "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Token);
        TPlText t;
        t.Add({c.Token.c_str()});
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        EXPECT_EQ(t.W(0).Lemma, Pl(c.Lemma));
        ASSERT_EQ(t.Words().WordCount(), static_cast<int>(c.Compound.size()));
        for (int i = 0; i < t.Words().WordCount(); ++i) EXPECT_EQ(CompoundFeatures(t.W(i)), c.Compound[i]) << i;
        EXPECT_EQ(engine_test::SpelledOut(t.Words()), Pl(c.Spelled));
    }
    // Known as two words: one word, and the text after it stays.
    TPlText pair;
    engine_test::AddTestWord(pair.Words(), "ping-pong", "", ", ");
    EXPECT_EQ(pair.Texts(), "ping pong");
    EXPECT_EQ(engine_test::SpelledOut(pair.Words()), "ping pong, ");

    TPlText joiner;
    joiner.Add({"-abc"});
    EXPECT_EQ(joiner.W(0).Translatable, 0);
    EXPECT_EQ(joiner.W(1).Translatable, 1);
}

// A token of many hyphens or dots splits only so deep; the rest stays one
// unknown word, and nothing overflows.
TEST(PolishWords, LongTokensEnd) {
    std::string hyphens;
    for (int i = 0; i < 5000; ++i) hyphens += "ab-";
    hyphens += "ab";
    const std::string dots = "abc" + std::string(100000, '.');
    for (const std::string& token : {hyphens, dots}) {
        TPlText t;
        engine_test::AddTestWord(t.Words(), token);
        EXPECT_GT(t.Words().WordCount(), 0);
        EXPECT_LT(t.Words().WordCount(), 300);
    }
}

TEST(PolishWords, LookUp) {
    // A capitalised entry of low priority is looked up again in lower case:
    // the word takes the lower-case text and both readings.
    TPlText name;
    name.Add({"Ala", "Róża"});
    TWypSlowoPl& roza = name.W(1);
    EXPECT_EQ(roza.Text, Pl("róża"));
    ASSERT_EQ(roza.Readings.Count(), 2);
    EXPECT_EQ(roza.Readings.Get(0).Lemma, Pl("róża"));
    EXPECT_EQ(roza.Readings.Get(1).Lemma, Pl("Róża"));
    EXPECT_EQ(roza.Readings.Get(1).Priority, 0);

    // Known only as an adjective: the participle reading comes through the
    // adverbial participle of the forms index.
    TPlText participle;
    participle.Add({"czytający"});
    TWypSlowoPl& w = participle.W(0);
    bool found = false;
    for (int i = 0; i < w.Readings.Count(); ++i)
        if (w.Readings.Get(i).PosCode == 53 && w.Readings.Get(i).Lemma == Pl("czytać")) found = true;
    EXPECT_TRUE(found);

    // An unknown word keeps its text and loses a subject key.
    TPlText unknown;
    unknown.Add({"qwx"});
    unknown.W(0).ImpliedSubject = "ty0";
    unknown.W(0).SetUnknown("qwx");
    EXPECT_EQ(unknown.W(0).ImpliedSubject, "");
    EXPECT_TRUE(unknown.W(0).HasFeature(pl::FUnknownWord));
}
