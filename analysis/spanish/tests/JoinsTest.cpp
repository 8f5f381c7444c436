// Multi-word dictionary entries joined into one word.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

TEST(SpanishJoins, PhrasesOfTheMainDictionary) {
    struct TCase {
        std::vector<const char*> Words;
        bool ByLemma;
        const char* Texts; // after the join, "|" between words
        int Code;          // of the first word after it
    };
    const std::vector<TCase> cases = {
        // Under the lemma: the verb's code stays.
        {{"echo", "de", "menos", "a"}, true, "echo de menos|a", 81},
        // "tener que" and "estar por" never join, although the dictionary has
        // them; a longer phrase beyond an excluded one still does.
        {{"tengo", "que", "comer"}, true, "tengo|que|comer", 81},
        {{"estoy", "por", "salir"}, true, "estoy|por|salir", 81},
        {{"tengo", "que", "ver"}, true, "tengo que ver", 81},
        // As written: the first word's code stays (an article's or adverb's
        // gives way to the phrase's), a phrase that ends in a preposition is one.
        {{"de", "tal", "manera"}, false, "de tal manera", 211},
        {{"los", "más"}, false, "los más", 250},
        {{"a", "causa", "de", "perro"}, false, "a causa de|perro", 211},
        // "{NOPRIOR}" is passed over, the longer candidates are still tried.
        {{"a", "fin", "perro"}, false, "a|fin|perro", 211},
        {{"a", "fin", "de", "cuentas"}, false, "a fin de cuentas", 211},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Prepare(c.Words);
        if (c.ByLemma)
            t.U().JoinLemmaPhrases();
        else
            t.U().JoinTextPhrases();
        EXPECT_EQ(t.Texts(), Es(c.Texts));
        EXPECT_EQ(t.W(0).PosCode, c.Code) << c.Texts;
    }
}

TEST(SpanishJoins, AJoinedWordEndsWhereItsLastWordEnded) {
    TEsText t;
    TCustomWypSlowa& words = t.Words();
    engine_test::AddTestWord(words, "a", "", " ");
    engine_test::AddTestWord(words, "fin", "", " ");
    engine_test::AddTestWord(words, "de", "", " ");
    engine_test::AddTestWord(words, "cuentas", "", ", ");
    engine_test::AddTestWord(words, "come", "", "");
    t.U().JoinTextPhrases();
    ASSERT_EQ(t.Texts(), "a fin de cuentas|come");
    EXPECT_EQ(words.GetPrzedPo(0).After, ", ");
    EXPECT_EQ(words.GetPrzedPo(1).Before, "");
    EXPECT_EQ(t.W(0).Readings.Get(0).Lemma, "a fin de cuentas");
}

TEST(SpanishJoins, NounAndAdjectiveOfOneGroup) {
    struct TCase {
        std::vector<const char*> Words;
        bool OneGroup;
        const char* Texts;
    };
    const std::vector<TCase> cases = {
        {{"agua", "dulce"}, true, "agua dulce"},
        {{"alta", "mar"}, true, "alta mar"},
        {{"agua", "dulce"}, false, "agua|dulce"},
    };
    for (const TCase& c : cases) {
        TEsText t;
        t.Prepare(c.Words);
        if (c.OneGroup) t.Words().GetGroup(t.Words().AddGroup(0, 0)).SetLast(1);
        t.U().JoinNounAdjective();
        EXPECT_EQ(t.Texts(), c.Texts);
        if (c.OneGroup) {
            EXPECT_EQ(t.W(0).Readings.Get(0).Lemma, c.Texts);
        }
    }
}
