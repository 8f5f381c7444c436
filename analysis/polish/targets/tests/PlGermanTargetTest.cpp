// The German, Italian and adjective-order rules of the Polish-source
// analysis on utterances built by hand; a Spanish target stays as it was.
#include <string>
#include <vector>

#include "analysis/polish/targets/tests/PlTargetText.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

std::string De(const char* s) { return Lit(s, LangGerman); }

} // namespace

TEST(PolishGermanTarget, MarkGermanSubordinateClauses) {
    // "wiem , że śpi": the clause after the comma opens with "dass".
    struct TCase {
        TLanguageId Target;
        const char* Translation;
        bool Subordinate;
    };
    const std::vector<TCase> cases = {
        {LangGerman, "dass", true},
        {LangGerman, "und", false},
        {LangSpanish, "dass", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Translation);
        TTargetText t(c.Target);
        t.Word("wiem", 2, PosVerb);
        const int that = t.Word("że", -1, PosConjunction, c.Translation);
        t.Word("śpi", 4, PosVerb);
        t.W(that).SetFeature(pl::FClauseStart);
        t.U().MarkGermanSubordinateClauses();
        EXPECT_EQ(t.W(that).HasFeature(pl::FGermanVerbMark), c.Subordinate);
    }
    // A question word opening a clause between two finite verbs: "wiem,
    // gdzie śpi" ("ich weiß, wo er schläft"); not in a question, nor with no
    // verb before it.
    struct TQuestionWord {
        bool VerbBefore;
        bool Question;
        bool Subordinate;
    };
    for (const TQuestionWord& c : std::vector<TQuestionWord>{{true, false, true}, {false, false, false}, {true, true, false}}) {
        SCOPED_TRACE(std::string(c.VerbBefore ? "wiem " : "") + "gdzie śpi" + (c.Question ? "?" : ""));
        for (const TLanguageId target : {LangGerman, LangSpanish}) {
            TTargetText t(target);
            if (c.VerbBefore) t.Word("wiem", 4, PosVerb);
            const int where = t.Word("gdzie", 168, PosAdverb);
            const int sleeps = t.Word("śpi", 4, PosVerb);
            t.W(where).SetFeature(pl::FClauseStart);
            if (c.Question) t.Words().GetPrzedPo(sleeps).After = "?";
            t.U().MarkGermanSubordinateClauses();
            EXPECT_EQ(t.W(where).HasFeature(pl::FGermanVerbMark), c.Subordinate && target == LangGerman);
        }
    }
    // A relative after a comma and its noun, with no verb after it.
    TTargetText t(LangGerman);
    const int house = t.Word("dom", 181, PosNoun);
    const int which = t.Word("który", 100, PosAdjective);
    t.Group(house, house, 0, 6, "1");
    t.Words().GetPrzedPo(house).After = ", ";
    t.W(which).Lemma = Pl("który1");
    t.W(which).SetFeature(pl::FClauseStart);
    t.U().MarkGermanSubordinateClauses();
    EXPECT_TRUE(t.W(which).HasFeature(121));
}

TEST(PolishGermanTarget, MoveGermanQuestionAdverb) {
    // "Jan wczoraj przyszedł": the adverb goes behind the verb.
    struct TCase {
        TLanguageId Target;
        const char* Adverb;
        bool Option;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {LangGerman, "wczoraj", true, "Jan|przyszedł|wczoraj"},
        {LangGerman, "kiedy", true, "Jan|kiedy|przyszedł"},   // a question word stays
        {LangGerman, "wczoraj", false, "Jan|wczoraj|przyszedł"},
        {LangSpanish, "wczoraj", true, "Jan|wczoraj|przyszedł"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Order);
        TBoolGuard option(Settings().PlZmieniajSzykPlDe, c.Option);
        TTargetText t(c.Target);
        t.Word("Jan", 181, PosNoun);
        const int adverb = t.Word(c.Adverb, 168, PosAdverb);
        t.Word("przyszedł", 4, PosVerb);
        t.U().MoveGermanQuestionAdverb();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(t.W(t.Texts().ends_with(Pl(c.Adverb)) ? 2 : adverb).HasFeature(pl::FMoved),
                  std::string(c.Order).ends_with("wczoraj") && c.Target == LangGerman);
    }
}

TEST(PolishGermanTarget, ReorderAdjectives) {
    struct TCase {
        TLanguageId Target;
        bool AdjectiveFirst;
        const char* Translation;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, false, "big", "duży|dom"},                // a one-word adjective before its noun
        {LangEnglish, false, "full of water", "dom|duży"},      // a longer one stays behind it
        {LangEnglish, true, "full of water", "dom|duży"},       // and goes behind it
        {LangEnglish, true, "big", "duży|dom"},
        {LangItalian, false, "grande", "duży|dom"},
        {LangSpanish, false, "big", "dom|duży"},                // not for a Spanish target
        {LangFrench, false, "big", "dom|duży"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Order) + " " + c.Translation);
        TBoolGuard en(Settings().PlZmieniajSzykPlEn, true);
        TBoolGuard it(Settings().PlZmieniajSzykPlIt, true);
        TTargetText t(c.Target);
        const auto adjective = [&] { return t.Word("duży", 100, PosAdjective, c.Translation); };
        const auto noun = [&] { return t.Word("dom", 181, PosNoun, "house"); };
        if (c.AdjectiveFirst) {
            adjective();
            noun();
        } else {
            noun();
            adjective();
        }
        t.Group(0, 1, 0, 6, "1");
        t.U().ReorderAdjectives();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        // The group still holds both words.
        EXPECT_TRUE(t.U().SameGroup(0, 1));
    }
    // The option of the target decides.
    TBoolGuard en(Settings().PlZmieniajSzykPlEn, false);
    TTargetText t(LangEnglish);
    t.Word("dom", 181, PosNoun, "house");
    t.Word("duży", 100, PosAdjective, "big");
    t.Group(0, 1, 0, 6, "1");
    t.U().ReorderAdjectives();
    EXPECT_EQ(t.Texts(), Pl("dom|duży"));
}

// The other items of the adjective order: a predicative adjective before
// "być", German "się" before its verbal noun, English "ich wielu".
TEST(PolishGermanTarget, ReorderAdjectivesOtherItems) {
    TBoolGuard en(Settings().PlZmieniajSzykPlEn, true);
    TBoolGuard de(Settings().PlZmieniajSzykPlDe, true);
    TBoolGuard it(Settings().PlZmieniajSzykPlIt, true);
    // "Jan zielony jest" / "Wtedy zielony jest dom": the adjective goes
    // behind the copula, unless the clause's subject stands right after it.
    struct TPredicative {
        TLanguageId Target;
        bool SubjectAfter;
        const char* Order;
    };
    const std::vector<TPredicative> predicatives = {
        {LangEnglish, false, "Jan|jest|zielony"},
        {LangGerman, false, "Jan|jest|zielony"},
        {LangEnglish, true, "wtedy|zielony|jest|dom"},
        {LangSpanish, false, "Jan|zielony|jest"},
        {LangRussian, false, "Jan|zielony|jest"},
    };
    for (const TPredicative& c : predicatives) {
        SCOPED_TRACE(c.Order);
        TBoolGuard ru(Settings().PlZmieniajSzykPrzydawkiPrzymPlRu, true);
        TTargetText t(c.Target);
        const int first = c.SubjectAfter ? t.Word("wtedy", 168, PosAdverb) : t.Word("Jan", 181, PosNoun);
        if (!c.SubjectAfter) t.Group(first, first, 0, 6, "1");
        const int green = t.Word("zielony", 100, PosAdjective);
        const int is = t.Word("jest", 4, PosVerb);
        t.W(is).Lemma = Pl("być");
        t.Group(green, green, 0, 0, "1");
        t.Group(is, is, 1);
        if (c.SubjectAfter) {
            const int house = t.Word("dom", 181, PosNoun);
            t.Group(house, house, 0, 6, "1");
        }
        t.U().ReorderAdjectives();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
    }
    // German: "się" after a verbal noun comes before it.
    for (const TLanguageId target : {LangGerman, LangEnglish}) {
        TTargetText t(target);
        const int learning = t.Word("uczenie", 181, PosNoun);
        const int sie = t.Word("się", 0, PosPronoun);
        t.Group(learning, learning, 0, 0, "1");
        t.W(sie).SetFeature(pl::FSieAfterNoun);
        t.U().ReorderAdjectives();
        EXPECT_EQ(t.Texts(), Pl(target == LangGerman ? "się|uczenie" : "uczenie|się"));
        if (target == LangGerman) {
            EXPECT_TRUE(t.U().SameGroup(0, 1));
        }
    }
    // English: "ich wielu" becomes "many of them".
    for (const TLanguageId target : {LangEnglish, LangGerman}) {
        TTargetText t(target);
        const int them = t.Word("ich2", 201, PosPronoun);
        const int many = t.Word("wielu", 152, PosNumeral);
        t.Group(them, them, 0, 0, "2");
        t.Group(many, many, 0, 6, "1");
        TCustomWypSlowo& themWord = t.W(them);
        t.U().ReorderAdjectives();
        const bool english = target == LangEnglish;
        EXPECT_EQ(t.Texts(), Pl(english ? "wielu|ich2" : "ich2|wielu"));
        EXPECT_EQ(themWord.GetGroup().BeforeTexts, english ? std::vector<std::string>{"of"} : std::vector<std::string>{});
        EXPECT_EQ(themWord.GetGroup().HasFeature(39), english);
    }
}

TEST(PolishGermanTarget, ChooseGermanDeterminers) {
    struct TCase {
        const char* Noun;
        const char* Before; // the word before the group, or none
        const char* Cases;
        int Second;
        int Article;
    };
    const std::vector<TCase> cases = {
        {"dom", "", "1", 1, 1},
        {"dom", "który", "1", 1, 0}, // after a relative
        {"dom", "", "7", 1, 0},      // a vocative has no article
        {"euro", "", "1", 0, 0},     // currencies are left alone
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Noun) + c.Before + c.Cases);
        for (const TLanguageId target : {LangGerman, LangSpanish}) {
            TTargetText t(target);
            if (*c.Before) t.Word(c.Before, 100, PosAdjective);
            const int noun = t.Word(c.Noun, 181, PosNoun, "Haus");
            engine_test::SetTestSubRecords(t.W(noun).Readings.Get(t.W(noun).Readings.Add()), "##1 Haus *1",
                                           LangPolish, LangGerman);
            TCustomWypGrupa& g = t.Group(noun, noun, 0, 6, c.Cases);
            t.U().ChooseGermanDeterminers();
            const bool german = target == LangGerman;
            EXPECT_EQ(g.DeclensionKind, german ? c.Second : 0);
            EXPECT_EQ(g.Definiteness, german ? c.Article : 0);
        }
    }
}

TEST(PolishGermanTarget, PlaceGermanInfinitives) {
    // "chcę czytać książkę": a modal sends its infinitive to the clause end.
    struct TCase {
        TLanguageId Target;
        const char* Governor;
        const char* Order;
        int Form;
    };
    const std::vector<TCase> cases = {
        {LangGerman, "wollen", "chcę|książkę|czytać", 17},
        {LangGerman, "lieben", "chcę|czytać|książkę", 19},
        {LangSpanish, "wollen", "chcę|czytać|książkę", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Governor);
        TTargetText t(c.Target);
        const int want = t.Word("chcę", 2, PosVerb, De(c.Governor));
        const int read = t.Word("czytać", 1, PosVerb);
        const int book = t.Word("książkę", 222, PosNoun);
        t.Group(want, want, 1);
        TCustomWypGrupa& infinitive = t.Group(read, read, 1);
        t.Group(book, book, 0, 11, "4");
        t.U().PlaceGermanInfinitives();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(infinitive.TargetVerbForm, c.Form);
        EXPECT_EQ(t.W(want).HasFeature(220), c.Form == 17);
    }
    // After "aby1" with nothing verbal behind it, the infinitive ends the utterance.
    TTargetText t(LangGerman);
    t.Word("aby1", -1, PosConjunction);
    const int read = t.Word("czytać", 1, PosVerb);
    const int book = t.Word("książkę", 222, PosNoun);
    t.Group(read, read, 1);
    t.Group(book, book, 0, 11, "4");
    t.U().PlaceGermanInfinitives();
    EXPECT_EQ(t.Texts(), Pl("aby1|książkę|czytać"));
}

TEST(PolishItalianTarget, ChooseItalianArticles) {
    struct TCase {
        const char* Before;      // the word before the noun, in its group
        const char* Translation; // of that word
        const char* Noun;
        int Article;
    };
    const std::vector<TCase> cases = {
        {"", "", "casa", 1},
        {"moja", "mio", "madre", 0},     // a possessive and a family noun
        {"moja", "mio", "casa", 1},
        {"ten", "questo", "casa", 0},    // a determiner
        {"", "", "Roma", 0},             // a name
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Before) + " " + c.Noun);
        for (const TLanguageId target : {LangItalian, LangSpanish}) {
            TTargetText t(target);
            if (*c.Before) t.Word(c.Before, 100, PosAdjective, Lit(c.Translation, LangItalian));
            const int noun = t.Word("rzecz", 181, PosNoun, Lit(c.Noun, LangItalian));
            t.W(noun).SetFeature(pl::FGroupHead);
            TCustomWypGrupa& g = t.Group(0, noun, 0, 6, "1");
            t.U().ChooseItalianArticles();
            EXPECT_EQ(g.Definiteness, target == LangItalian ? c.Article : 0);
        }
    }
    // A superlative takes the article.
    TTargetText t(LangItalian);
    const int best = t.Word("najlepszy", 100, PosAdjective, "migliore");
    t.W(best).Degree = 2;
    TCustomWypGrupa& g = t.Group(best, best, 0, 6, "1");
    t.U().ChooseItalianArticles();
    EXPECT_EQ(g.Definiteness, 1);
}

TEST(PolishGermanTarget, GermanGroupGender) {
    struct TCase {
        const char* SubRecords; // of the noun's reading, or none
        const char* Translation;
        int PolishGender;
        int Gender;
        int Number;
    };
    const std::vector<TCase> cases = {
        {"##1 Haus *3", "", 0, 3, 0},      // from the target code
        {"##1 Leute *210", "", 0, 2, 1},   // a code that fixes the number
        {"", "jemand", 3, 1, 0},           // by the translation
        {"", "etwas", 0, 3, 0},
        {"", "Frau", 3, 2, 0},             // from the Polish gender
        {"", "Kind", 4, 3, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Translation);
        for (const TLanguageId target : {LangGerman, LangSpanish}) {
            TTargetText t(target);
            const int noun = t.Word("rzecz", 181, PosNoun, c.Translation);
            if (*c.SubRecords)
                engine_test::SetTestSubRecords(t.W(noun).Readings.Get(t.W(noun).Readings.Add()), c.SubRecords,
                                               LangPolish, LangGerman);
            TCustomWypGrupa& g = t.Group(noun, noun, 0, 6, "1");
            g.Gender = c.PolishGender;
            t.U().SettleGermanGroupGender(noun);
            const bool german = target == LangGerman;
            EXPECT_EQ(g.TargetGender, german ? c.Gender : -1);
            EXPECT_EQ(g.TargetNumber, german ? c.Number : 0);
        }
    }
}

TEST(PolishFrenchTarget, FrenchCasePrepositions) {
    struct TCase {
        const char* Word;
        char Letter;
        int Type;
        bool Instrumental; // the instrumental is one of means
        const char* Preposition;
        int Code = 181;
    };
    const std::vector<TCase> cases = {
        {"bratu", '3', 0, false, "à"},
        {"sobie1", '3', 0, false, ""},
        {"bratu", '3', 5, false, ""},
        {"nożem", '5', 0, true, "à"},
        {"nożem", '5', 0, false, ""},
        {"chleba", '2', 20, false, "de"},
        {"niczego", '2', 20, false, ""},
        {"chleba", '2', 0, false, ""},
        {"dobrej", '2', 20, false, "", 122}, // an adjective phrase of a genitive code
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word);
        for (const TLanguageId target : {LangFrench, LangSpanish}) {
            TTargetText t(target);
            t.Word("daje", 4, PosVerb);
            const int k = t.Word(c.Word, c.Code, c.Code == 181 ? PosNoun : PosAdjective);
            t.Group(k, k, 0, c.Type, std::string(1, c.Letter).c_str());
            const std::string expected = target == LangFrench ? Lit(c.Preposition, LangFrench) : "";
            EXPECT_EQ(t.U().FrenchCasePreposition(k, c.Letter, c.Instrumental), expected);
        }
    }
}

// The group-case step asks the French and German rows.
TEST(PolishFrenchTarget, GroupCaseStepTakesTheFrenchAndGermanRows) {
    {
        TTargetText t(LangFrench);
        t.Word("daje", 4, PosVerb);
        const int brother = t.Word("bratu", 183, PosNoun);
        TCustomWypGrupa& g = t.Group(brother, brother, 0, 0, "3");
        t.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.BeforeTexts, (std::vector<std::string>{Lit("à", LangFrench)}));
    }
    {
        TTargetText t(LangGerman);
        const int woman = t.Word("kobieta", 181, PosNoun, "Frau");
        TCustomWypGrupa& g = t.Group(woman, woman, 0, 6, "1");
        g.Gender = 3;
        t.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.TargetGender, 2);
    }
    // German: a plural-only target noun makes the group plural; a bare
    // instrumental takes "mit" and the dative, after a preposition only the
    // dative.
    struct TGerman {
        const char* Before; // a word before the group: a verb or a preposition
        const char* Cases;
        const char* SubRecords;
        int TargetNumber;
        int Case;
        const char* Preposition;
    };
    const std::vector<TGerman> german = {
        {"widzi", "4", "##1 Leute *0", 2, 4, ""},
        {"widzi", "4", "##1 Haus *3", 1, 4, ""},
        {"kroi", "5", "##1 Messer *3", 1, 3, "mit"},
        {"z", "5", "##1 Messer *3", 1, 3, ""},
    };
    for (const TGerman& c : german) {
        SCOPED_TRACE(std::string(c.Before) + " " + c.SubRecords);
        TTargetText t(LangGerman);
        const bool preposition = std::string(c.Before) == "z";
        const int before = t.Word(c.Before, preposition ? -1 : 4, preposition ? PosPreposition : PosVerb);
        if (!preposition) t.Group(before, before, 1);
        const int noun = t.Word("rzecz", 181, PosNoun);
        engine_test::SetTestSubRecords(t.W(noun).Readings.Get(t.W(noun).Readings.Add()), c.SubRecords, LangPolish,
                                       LangGerman);
        TCustomWypGrupa& g = t.Group(noun, noun, 0, 0, c.Cases);
        t.U().SettleGroupCasesAndPrepositions();
        EXPECT_EQ(g.TargetNumber, c.TargetNumber);
        EXPECT_EQ(g.Case, c.Case);
        const std::vector<std::string> expected =
            *c.Preposition ? std::vector<std::string>{c.Preposition} : std::vector<std::string>{};
        EXPECT_EQ(g.BeforeTexts, expected);
    }
}

// Through the group-case step: a French genitive after a nominal group takes
// "de" unless it is an adjective phrase of a genitive code; a French
// instrumental takes "à" unless it is a predicative or its predicate is a
// copula outside the verb forms 21-24.
TEST(PolishFrenchTarget, GroupCaseStepGenitiveAndInstrumental) {
    struct TCase {
        const char* Verb;   // lemma of the predicate, or none: a genitive after "dom"
        int VerbForm;
        const char* Word;
        int Code;
        const char* Cases;
        int Type;
        bool Predicative;
        const char* Preposition;
    };
    const std::vector<TCase> cases = {
        {nullptr, 0, "brata", 181, "2", 0, false, "de"},
        {nullptr, 0, "dobrej", 122, "2", 0, false, ""},
        {nullptr, 0, "dobrego", 111, "2", 0, false, ""},
        {"kroić", 1, "nożem", 181, "5", 0, false, "à"},
        {"kroić", 1, "zielonym", 100, "5", 0, false, "à"}, // an adjective ending its group too
        {"kroić", 1, "nożem", 181, "5", 0, true, ""},      // a predicative
        {"kroić", 1, "nożem", 181, "5", 5, false, ""},     // a group of type 5
        {"być", 1, "nożem", 181, "5", 0, false, ""},       // a copula
        {"być", 21, "nożem", 181, "5", 0, false, "à"},     // a copula of forms 21-24 does not block
        {"stać", 24, "nożem", 181, "5", 0, false, "à"},
        {"stać", 25, "nożem", 181, "5", 0, false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Verb ? c.Verb : "dom") + " " + c.Word + " " + std::to_string(c.VerbForm));
        TTargetText t(LangFrench);
        if (c.Verb) {
            const int v = t.Word("kroi", 4, PosVerb);
            t.W(v).Lemma = Pl(c.Verb);
            t.Group(v, v, 1).VerbForm = c.VerbForm;
        } else {
            const int house = t.Word("dom", 181, PosNoun);
            t.Group(house, house, 0, 6, "1");
        }
        const int k = t.Word(c.Word, c.Code, c.Code == 181 ? PosNoun : PosAdjective);
        if (c.Predicative) t.W(k).SetFeature(pl::FPredicative);
        TCustomWypGrupa& g = t.Group(k, k, 0, c.Type, c.Cases);
        t.U().SettleGroupCasesAndPrepositions();
        const std::vector<std::string> expected =
            *c.Preposition ? std::vector<std::string>{Lit(c.Preposition, LangFrench)} : std::vector<std::string>{};
        EXPECT_EQ(g.BeforeTexts, expected);
    }
}
