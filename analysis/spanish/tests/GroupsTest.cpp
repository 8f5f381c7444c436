// Verbal groups with their periphrases and nominal groups.
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "analysis/spanish/untFeaturesEs.h"

using namespace es_test;

namespace {

// The words through the passes before the groups, then the group pass.
void Grouped(TEsText& t, const std::vector<const char*>& words) {
    t.Prepare(words);
    t.U().ResolveReadings();
    t.U().BuildGroups();
}

// The words' output flags as a text: "1" writes, "0" is silent.
std::string Outputs(TEsText& t) {
    std::string s;
    for (int i = 0; i < t.Words().WordCount(); ++i) s += t.W(i).OutputOn ? '1' : '0';
    return s;
}

} // namespace

TEST(SpanishGroups, VerbPeriphrases) {
    struct TCase {
        std::vector<const char*> Words;
        int Last;            // the verbal group's last word
        int VerbForm;
        const char* Outputs; // per word
        const char* Verb;    // the first word's first translation ("" silent)
    };
    const std::vector<TCase> cases = {
        {{"he", "comido"}, 1, 11, "01", ""},
        {{"he", "de", "salir"}, 2, 0, "101", "musieć"},
        {{"llego", "a", "comer"}, 2, 0, "101", "zdołać"},
        {{"estoy", "para", "salir"}, 2, 0, "101", "mieć zamiar"},
        {{"está", "por", "hacer"}, 2, 0, "111", "być"},
        {{"tengo", "que", "comer"}, 2, 0, "101", "musieć"},
        {{"vuelvo", "a", "comer"}, 2, 1, "001", ""},
        {{"voy", "a", "comer"}, 2, 21, "001", ""},
        {{"iba", "a", "comer"}, 2, 0, "101", "mieć"},
        {{"acabo", "de", "llegar"}, 2, 23, "001", ""},
        {{"sigue", "durmiendo"}, 1, 1, "01", ""},
        {{"es", "comido"}, 1, 0, "11", "być"},
        {{"como"}, 0, 1, "1", "jeść"},
        // "tener" + "que" + a word that is no infinitive: the verb alone.
        {{"tengo", "que", "perro"}, 0, 1, "111", "mieć"},
    };
    for (const TCase& c : cases) {
        TEsText t;
        Grouped(t, c.Words);
        const TCustomWypGrupa& g = t.U().GroupOf(0);
        SCOPED_TRACE(t.Texts());
        EXPECT_EQ(g.Kind, 1);
        EXPECT_EQ(g.First, 0);
        EXPECT_EQ(g.Last, c.Last);
        EXPECT_EQ(g.VerbForm, c.VerbForm);
        EXPECT_EQ(g.PersonNumber, t.W(0).SourcePerson);
        EXPECT_EQ(Outputs(t), c.Outputs);
        EXPECT_EQ(t.W(0).BaseTranslation(), Lit(c.Verb, LangPolish));
    }
}

TEST(SpanishGroups, WhatThePeriphrasesMarkOnTheirWords) {
    TEsText perfect;
    Grouped(perfect, {"he", "comido"});
    EXPECT_TRUE(perfect.W(0).HasFeature(es::FSilentAuxiliary));
    EXPECT_TRUE(perfect.W(1).HasFeature(es::FParticipleOfPerfect));
    EXPECT_EQ(es::ParticipleValue(perfect.W(1)), 2);

    TEsText future;
    Grouped(future, {"voy", "a", "comer"});
    EXPECT_TRUE(future.W(2).HasFeature(es::FAspectPerfective));

    TEsText just;
    Grouped(just, {"acabo", "de", "llegar"});
    EXPECT_EQ(just.W(2).PrefixList, std::vector<std::string>{Lit("właśnie ", LangPolish)});

    TEsText still;
    Grouped(still, {"sigue", "durmiendo"});
    EXPECT_TRUE(still.W(1).HasFeature(es::FAspectImperfective));
    EXPECT_EQ(still.W(1).PrefixList, std::vector<std::string>{"nadal "});

    TEsText pending;
    Grouped(pending, {"está", "por", "hacer"});
    EXPECT_EQ(pending.W(1).BaseTranslation(), "do");
    EXPECT_EQ(pending.W(2).TargetTense, 9);
    EXPECT_EQ(pending.W(2).TargetCase, 2);

    TEsText passive;
    Grouped(passive, {"es", "comido"});
    EXPECT_EQ(es::FormValue(passive.W(1)), 2);
    EXPECT_TRUE(passive.W(1).HasFeature(es::FAspectImperfective));
}

TEST(SpanishGroups, NominalGroups) {
    struct TCase {
        std::vector<const char*> Words;
        int First, Last; // of the nominal group of word At
        int At;
        int Head;
        int Number, Gender;
        int Type;
    };
    const std::vector<TCase> cases = {
        // "todos los": number and gender from the article.
        {{"todos", "los", "perros"}, 0, 2, 0, 2, 2, 1, 0},
        {{"3", "perros"}, 0, 1, 0, 1, 2, 1, 0},
        // Coordinated adjectives, also with an adverb before the second.
        {{"perro", "alto", "y", "pequeño"}, 0, 3, 0, 0, 1, 1, 0},
        {{"perro", "alto", "y", "muy", "pequeño"}, 0, 4, 0, 0, 1, 1, 0},
        // A feminine word after a masculine one ends the group; an open one does not.
        {{"perro", "alta"}, 0, 0, 0, 0, 1, 1, 0},
        {{"perro", "dulce"}, 0, 1, 0, 0, 1, 1, 0},
        // A trailing adverb never ends a group of more than one word.
        {{"perro", "alto", "muy"}, 0, 1, 0, 0, 1, 1, 0},
        // An adverb between a preposition and the group joins it.
        {{"en", "muy", "alto", "perro"}, 1, 3, 2, 3, 1, 1, 4},
        // A pronoun forms a group by itself.
        {{"yo", "perro"}, 0, 0, 0, 0, 1, 0, 0},
    };
    for (const TCase& c : cases) {
        TEsText t;
        Grouped(t, c.Words);
        SCOPED_TRACE(t.Texts());
        const TCustomWypGrupa& g = t.U().GroupOf(c.At);
        EXPECT_EQ(g.Kind, 0);
        EXPECT_EQ(g.First, c.First);
        EXPECT_EQ(g.Last, c.Last);
        EXPECT_TRUE(t.W(c.Head).HasFeature(es::FGroupHead));
        EXPECT_EQ(g.Number, c.Number);
        EXPECT_EQ(g.Gender, c.Gender);
        EXPECT_EQ(g.Type, c.Type);
    }
}
