// The late rules: word order and marks left by the grouping steps, the
// branches of the target languages and the rules of Russian source text.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlHandBuilt.h"
#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

using TByteGuard = engine_test::TSettingGuard<TRelaxed<std::uint8_t>, std::uint8_t>;

} // namespace

TEST(PolishLateRules, ZasMovesBeforeTheGroupItFollows) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {{"Jan", "zaś", "czyta"}, "zaś|Jan|czyta"},           // at the clause start
        {{"i", "Jan", "zaś", "czyta"}, "i|zaś|Jan|czyta"},    // after a conjunction
        {{"czyta", "Jan", "zaś"}, "czyta|Jan|zaś"},           // inside the clause it stays
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ApplyLateRules");
        EXPECT_EQ(r.Text.Texts(), Pl(c.Order));
    }
    TPlRun moved;
    moved.Through({"Jan", "zaś", "czyta"}, "ApplyLateRules");
    EXPECT_TRUE(moved.W(0).HasFeature(pl::FClauseStart));
}

TEST(PolishLateRules, MarksOfModifiersAndVerbalGroups) {
    // An adjective after its noun, not one before it.
    TPlRun after;
    after.Through({"dom", "czerwony"}, "ApplyLateRules");
    EXPECT_TRUE(after.W(1).HasFeature(149));
    EXPECT_FALSE(after.W(0).HasFeature(149));
    TPlRun before;
    before.Through({"czerwony", "dom"}, "ApplyLateRules");
    EXPECT_FALSE(before.W(0).HasFeature(149));

    struct TCase {
        std::vector<const char*> Tokens;
        int Verb;
        bool F37;
        bool F40; // the verb before its subject
    };
    const std::vector<TCase> cases = {
        {{"Jan", "czyta"}, 1, true, false},
        {{"czyta", "Jan"}, 0, true, true}, // a subject of type 6 after the verb
        {{"czyta"}, 0, false, false},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ApplyLateRules");
        SCOPED_TRACE(r.Text.Texts());
        const TCustomWypGrupa& g = r.G(c.Verb);
        const bool subject = c.Tokens.size() > 1;
        EXPECT_EQ(g.HasFeature(37), c.F37);
        EXPECT_EQ(g.HasFeature(35), subject);
        EXPECT_EQ(g.HasFeature(36), subject);
        EXPECT_EQ(g.HasFeature(40), c.F40);
    }
}

// A possessive, reflexive or "sam" that ends its group (or has none) before
// a known word of another code is marked; a Russian target puts the words
// after a quantity word in the genitive.
TEST(PolishLateRules, SelfWordsAndRussianQuantities) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        bool Marked;
    };
    const std::vector<TCase> cases = {
        {{"dom", "się", "czyta"}, 1, true},
        {{"czyta", "sam", "dom"}, 1, false}, // first in its group with "dom"
        {{"czyta", "dom"}, 0, false},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ApplyLateRules");
        EXPECT_EQ(r.W(c.Word).HasFeature(76), c.Marked) << r.Text.Texts();
    }
    THand unknown;
    unknown.Build({{"swój", 109}, {"xyzzy", 182}});
    unknown.W(0).Lemma = Pl("swój");
    unknown.W(1).Unknown = true;
    unknown.U().ApplyLateRules();
    EXPECT_FALSE(unknown.W(0).HasFeature(76));

    for (const TLanguageId target : {LangRussian, LangSpanish}) {
        THand t(LangPolish, target);
        t.Build({{"kilka", 151}, {"dużych", 122}, {"domów", 241}});
        t.Group(0, 2, 0);
        const int none = t.W(0).TargetCase;
        t.U().ApplyLateRules();
        const int genitive = target == LangRussian ? 2 : none;
        EXPECT_EQ(t.W(0).TargetCase, none);
        EXPECT_EQ(t.W(1).TargetCase, genitive);
        EXPECT_EQ(t.W(2).TargetCase, genitive);
    }
}

// Spanish leaves out its subject pronouns and the question particle; after
// "chcieć" in the subjunctive group the verb takes the subjunctive.
TEST(PolishLateRules, SpanishTarget) {
    for (const TLanguageId target : {LangSpanish, LangEnglish}) {
        THand t(LangPolish, target);
        const char* silent[] = {"czy1", "ja0", "my0", "to4", "ty0", "wy0"};
        t.Build({{"czy1", 0}, {"ja0", 0}, {"my0", 0}, {"to4", 0}, {"ty0", 0}, {"wy0", 0}, {"ja", 0}, {"chce", 4}});
        for (int i = 0; i < 6; ++i) t.W(i).Text = silent[i]; // as the homonym steps leave them
        t.Group(7, 7, 1, 1).VerbForm = 4;
        t.W(7).Lemma = Pl("chcieć");
        t.U().ApplyLateRules();
        const bool spanish = target == LangSpanish;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(t.W(i).OutputOn == 0, spanish) << t.W(i).Text;
        EXPECT_TRUE(t.W(6).OutputOn);
        EXPECT_EQ(t.G(7).TargetVerbForm, spanish ? 7 : 0);
    }
    // A homonym looked up again keeps its text: the key is its lemma.
    THand again;
    again.Build({{"czy", 0}, {"to", 0}, {"czy", 0}});
    again.W(0).Lemma = "czy1";
    again.W(1).Lemma = "to4";
    again.U().ApplyLateRules();
    EXPECT_FALSE(again.W(0).OutputOn);
    EXPECT_FALSE(again.W(1).OutputOn);
    EXPECT_TRUE(again.W(2).OutputOn);

    for (const int form : {1, 4}) {
        THand t;
        t.Build({{"chce", 4}});
        t.Group(0, 0, 1, 1).VerbForm = form;
        t.W(0).Lemma = Pl("chcieć2");
        t.U().ApplyLateRules();
        EXPECT_EQ(t.G(0).TargetVerbForm, form == 4 ? 7 : 0);
    }
}

// "Proszę" + infinitive asks politely: the infinitive and those joined to
// it by a conjunction become the polite imperative, "proszę" "por favor,";
// a "się" no reflexive reading took goes before its finite verb.
TEST(PolishLateRules, SpanishPoliteRequestsAndSe) {
    for (const TLanguageId target : {LangSpanish, LangEnglish}) {
        THand t(LangPolish, target);
        t.Build({{"proszę", 4}, {"wybrać", 1}, {"plik", 0}, {"i", 0}, {"zapisać", 1}, {"czytać", 1}});
        t.U().ApplyLateRules();
        const bool spanish = target == LangSpanish;
        // "plik" is no verb: its values are those of a word left alone.
        const int tense = t.W(2).TargetTense;
        const int person = t.W(2).TargetPerson;
        EXPECT_EQ(t.W(0).FixedText, spanish ? "por favor," : "");
        for (const int k : {1, 4}) {
            EXPECT_EQ(t.W(k).TargetTense, spanish ? 10 : tense) << k;
            EXPECT_EQ(t.W(k).TargetPerson, spanish ? 3 : person) << k;
        }
        EXPECT_EQ(t.W(5).TargetTense, tense); // not joined by a conjunction
    }
    // "proszę" without an infinitive after it is left alone.
    THand noun;
    noun.Build({{"proszę", 4}, {"pana", 0}});
    noun.U().ApplyLateRules();
    EXPECT_EQ(noun.W(0).FixedText, "");

    struct TCase {
        std::vector<std::pair<const char*, int>> Words;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {{{"proces", 0}, {"zakończył", 4}, {"się", 0}}, "proces|się|zakończył"},
        {{{"proces", 0}, {"nie", 0}, {"zakończył", 4}, {"się", 0}}, "proces|nie|się|zakończył"},
        {{{"proces", 0}, {"się", 0}, {"zakończył", 4}}, "proces|się|zakończył"}, // already before it
        {{{"zakończyć", 1}, {"się", 0}}, "zakończyć|się"},                         // not a finite verb
    };
    for (const TCase& c : cases) {
        THand t;
        t.Build(c.Words);
        t.U().ApplyLateRules();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
    }
}

// "jest"/"są" joined with a participle: an imperfective participle is the
// "se" passive, a perfective one keeps "estar" before it; "był" stays the
// passive with "ser" before an imperfective one and is "estar" of the
// state a perfective one left.
TEST(PolishLateRules, SpanishPresentPassives) {
    struct TCase {
        const char* Be;
        int Mark; // of the participle: 2 imperfective, 3 perfective
        bool BeShown;
        const char* Prefix;
        int Voice; // the mark is the voice the generation reads
    };
    const std::vector<TCase> cases = {
        {"są", 2, false, "se ", 0},
        {"jest", 3, true, "", 0},
        {"był", 2, false, "", 2},
        {"był", 3, true, "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Be) + " " + std::to_string(c.Mark));
        THand t;
        t.Build({{"kolory", 0}, {c.Be, 4}, {"rysowane", 0}});
        t.W(1).Lemma = Pl("być");
        t.W(1).OutputOn = 0;
        pl::CopulaMark(t.W(1)) = 1;
        t.W(2).SetFeature(pl::FJoinedParticiple);
        pl::CopulaMark(t.W(2)) = c.Mark;
        t.U().ApplyLateRules();
        EXPECT_EQ(t.W(1).OutputOn != 0, c.BeShown);
        EXPECT_EQ(t.W(2).OuterPrefix, c.Prefix);
        EXPECT_EQ(t.W(2).Voice, c.Voice);
        EXPECT_EQ(t.W(2).TargetTense == 28, c.BeShown);
    }
}

// An active participle after its noun and before words of its own is "que"
// + the present in the noun's number; one that ends the text, stands first
// or follows no noun keeps its own form.
TEST(PolishLateRules, SpanishActiveParticiplesAsClauses) {
    struct TCase {
        std::vector<std::pair<const char*, int>> Words;
        int NounNumber;
        int Person; // of word 1, 0 when left alone
    };
    const std::vector<TCase> cases = {
        {{{"przyciski", 239}, {"zawierające", 55}, {"tekst", 0}}, 2, 6},
        {{{"przycisk", 181}, {"zawierający", 54}, {"tekst", 0}}, 1, 3},
        {{{"przyciski", 239}, {"zawierające", 55}}, 2, 0},            // nothing after it
        {{{"przyciski", 239}, {"zawierające", 55}, {",", 0}}, 2, 0},  // punctuation after it
        {{{"bardzo", 160}, {"zawierające", 55}, {"tekst", 0}}, 2, 0}, // no noun before it
    };
    for (const TCase& c : cases) {
        THand t;
        t.Build(c.Words);
        SCOPED_TRACE(t.Texts());
        t.W(0).SourceNumber = c.NounNumber;
        const int person = t.W(1).TargetPerson;
        t.U().ApplyLateRules();
        EXPECT_EQ(t.W(1).OuterPrefix, c.Person ? "que " : "");
        EXPECT_EQ(t.W(1).TargetPerson, c.Person ? c.Person : person);
        if (c.Person) {
            EXPECT_EQ(t.W(1).TargetTense, 1);
        }
    }
}

// "stać" of two readings of the same lemma: the reflexive use keeps the
// first, any other the second.
TEST(PolishLateRules, StacReadings) {
    for (const bool reflexive : {true, false}) {
        THand t;
        t.Build({{"stoi", 4}});
        TWypSlowoPl& w = t.W(0);
        w.Readings.Clear();
        engine_test::AddTestReading(w, Pl("stać"), 4).Priority = 'a';
        engine_test::AddTestReading(w, Pl("stać"), 4).Priority = 'b';
        w.Lemma = Pl("stać");
        if (reflexive) w.SetFeature(pl::FReflexiveUse);
        t.U().ApplyLateRules();
        ASSERT_EQ(w.Readings.Count(), 1);
        EXPECT_EQ(w.Readings.Get(0).Priority, reflexive ? 'a' : 'b');
    }
}

// ---------------------------------------------------------------------------
// Russian source

TEST(PolishLateRules, RussianPluralYouBySetting) {
    struct TCase {
        int Vy;
        bool Inserted;
        int TargetPerson; // of the verb's group
    };
    const std::vector<TCase> cases = {{0, false, 0}, {1, false, 0}, {2, true, 3}, {5, true, 6}};
    for (const TCase& c : cases) {
        TByteGuard vy(Settings().RuPlZaimekVy, static_cast<std::uint8_t>(c.Vy));
        THand t(LangRussian, LangPolish);
        t.Build({{"čitaete", 6}, {"knigu", 222}});
        t.Group(0, 0, 1, 1).PersonNumber = 5;
        t.Group(1, 1, 0, 11, "4");
        t.W(0).SetFeature(pl::FClauseStart);
        t.U().ApplyLateRules();
        SCOPED_TRACE(c.Vy);
        EXPECT_EQ(t.Texts(), Pl(c.Inserted ? "vy0|čitaete|knigu" : "čitaete|knigu"));
        if (!c.Inserted) continue;
        const TCustomWypGrupa& subject = t.G(0);
        EXPECT_EQ(subject.Type, 6);
        EXPECT_EQ(subject.Cases, "A");
        EXPECT_EQ(subject.Number, 2);
        EXPECT_TRUE(t.W(0).HasFeature(pl::FClauseStart));
        EXPECT_FALSE(t.W(1).HasFeature(pl::FClauseStart));
        // The address form gives the verb its person.
        EXPECT_EQ(subject.TargetPersonNumber, c.TargetPerson);
        EXPECT_EQ(t.G(1).TargetPersonNumber, c.TargetPerson);
        EXPECT_TRUE(t.G(1).HasFeature(35));
        EXPECT_EQ(t.W(0).TargetNumber, subject.TargetNumber);
    }
}

TEST(PolishLateRules, RussianQuestionsAndInfinitives) {
    // "li" after a verbal group of two words: "czy" once, before word 0.
    THand li(LangRussian, LangPolish);
    li.Build({{"budete", 30}, {"čitat'", 1}, {"li", 0}, {"vy", 160}, {"li", 0}});
    li.Group(0, 1, 1, 1);
    li.Group(3, 3, 1, 1);
    li.U().AddCzyForLi();
    EXPECT_EQ(li.W(0).OuterPrefix, "czy ");

    THand conjunction(LangRussian, LangPolish);
    conjunction.Build({{"i", 0}, {"znaete", 6}, {"li", 0}});
    conjunction.W(0).WordClass = PosConjunction;
    conjunction.Group(1, 1, 1, 1);
    conjunction.U().AddCzyForLi();
    EXPECT_EQ(conjunction.W(0).OuterPrefix, "");

    THand predlagat(LangRussian, LangPolish);
    predlagat.Build({{"predlagaû", 2}, {"pojti", 1}, {"i", 0}, {"est'", 1}});
    predlagat.W(0).Lemma = "predlagat'";
    predlagat.W(2).SetFeature(pl::FClauseStart);
    predlagat.U().MarkPredlagatInfinitives();
    EXPECT_EQ(predlagat.W(1).TargetTense, 9);
    EXPECT_EQ(predlagat.W(3).TargetTense, -1); // another clause
}

TEST(PolishLateRules, RussianPronouns) {
    // A subject pronoun right before its verb is left out in Polish.
    for (const bool option : {true, false}) {
        TBoolGuard omit(Settings().PlPomijajZaimkiOsoboweXxPl, option);
        THand t(LangRussian, LangPolish);
        t.Build({{"â", 160}, {"ne", 0}, {"čitaû", 2}});
        t.Group(0, 0, 0, 6, "1");
        t.Group(2, 2, 1, 1);
        t.W(1).Text = "nie";
        t.U().ApplyRussianPronouns();
        EXPECT_EQ(t.W(0).OutputOn == 0, option);
    }
    // "sebe" and "soboj" read as the Polish reflexive forms.
    THand self(LangRussian, LangPolish);
    self.Build({{"sebe", 160}, {"soboj", 160}});
    self.U().ApplyRussianPronouns();
    EXPECT_EQ(self.W(0).FixedText, "sobie");
    EXPECT_EQ(self.W(1).FixedText, Pl("sobą"));
}

// ---------------------------------------------------------------------------
// English and French targets

TEST(PolishLateRules, EnglishSinceAndFor) {
    struct TCase {
        const char* Noun;
        int Number;
        const char* Fixed;
    };
    const std::vector<TCase> cases = {{"rok", 1, "since"}, {"rok", 2, "for"}, {"dom", 1, ""}};
    for (const TCase& c : cases) {
        THand t(LangPolish, LangEnglish);
        t.Build({{"mieszka", 4}, {"od", 0}, {"5", 165}, {c.Noun, 181}});
        t.W(2).SetFeature(pl::FNumber);
        t.W(3).Lemma = c.Noun;
        t.W(3).WordClass = PosNoun;
        t.Group(0, 0, 1, 1).VerbForm = 1;
        t.Group(2, 3, 0).Number = c.Number;
        t.U().ApplyLateRules();
        EXPECT_EQ(t.W(1).FixedText, c.Fixed) << c.Noun << c.Number;
        EXPECT_EQ(t.W(0).HasFeature(36), *c.Fixed != 0);
    }
}

TEST(PolishLateRules, EnglishReportedSpeech) {
    struct TCase {
        int Before; // VerbForm of the verb before ", że"
        int After;
        int Target; // TargetVerbForm of the reported verb
    };
    const std::vector<TCase> cases = {{2, 2, 10}, {22, 1, 2}, {2, 3, 4}, {1, 2, 0}};
    for (const TCase& c : cases) {
        THand t(LangPolish, LangEnglish);
        t.Build({{"powiedział", 16}, {",", 0}, {"że", 0}, {"czyta", 4}});
        t.Group(0, 0, 1, 1).VerbForm = c.Before;
        t.Group(3, 3, 1, 1).VerbForm = c.After;
        t.W(2).SetFeature(pl::FClauseStart);
        t.U().ApplyLateRules();
        EXPECT_EQ(t.G(3).TargetVerbForm, c.Target) << c.Before << "/" << c.After;
    }
}

TEST(PolishLateRules, FrenchGerundAndThousands) {
    THand t(LangPolish, LangFrench);
    t.Build({{"nie", 0}, {"czytając", 51}, {"tysiąc", 0}, {"domów", 241}});
    t.Group(1, 1, 1, 1).VerbForm = 6;
    t.W(2).Lemma = Pl("tysiąc");
    t.Group(3, 3, 0).AddFeature(8);
    t.U().ApplyLateRules();
    EXPECT_EQ(t.W(0).OuterPrefix, "en ");
    EXPECT_EQ(t.W(1).OuterPrefix, "");
    EXPECT_EQ(t.G(1).TargetVerbForm, 9);
    EXPECT_EQ(t.W(3).OuterPrefix, "de ");
}
