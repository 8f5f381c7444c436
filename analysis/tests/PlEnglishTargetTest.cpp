// The English-target rules of the Polish-source analysis on utterances
// built by hand: each acts for an English target (some also for German and
// French) and leaves a Spanish target as it was.
#include <functional>
#include <string>
#include <vector>

#include "analysis/tests/PlTargetText.h"
#include "analysis/untFeaturesPl.h"

using namespace pl_test;
using TBoolGuard = engine_test::TSettingGuard<TRelaxed<bool>, bool>;

namespace {

// "Jan książkę czyta" (or the two nominal groups swapped): subject, object
// and a transitive third-person verb, each a group of one word.
struct TSvo : TTargetText {
    TSvo(TLanguageId target, bool objectFirst, const char* verbTranslation = "to read") : TTargetText(target) {
        const auto nominal = [&](bool subject) {
            const int k = subject ? Word("Jan", 181, PosNoun) : Word("książkę", 222, PosNoun);
            Group(k, k, 0, subject ? 6 : 11, subject ? "1" : "4");
        };
        nominal(!objectFirst);
        nominal(objectFirst);
        const int v = Word("czyta", 4, PosVerb, verbTranslation);
        W(v).SetFeature(pl::FTransitive);
        Group(v, v, 1).PersonNumber = 3;
    }
};

} // namespace

TEST(PolishEnglishTarget, ReorderForEnglish) {
    struct TCase {
        TLanguageId Target;
        bool Option;
        bool ObjectFirst;
        const char* Verb;
        const char* Order;
        int SubjectType;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, true, false, "to read", "Jan|czyta|książkę", 6},  // the object behind the verb
        {LangEnglish, true, true, "to read", "książkę|czyta|Jan", 32},  // subject and object change roles
        {LangEnglish, true, true, "to have", "książkę|Jan|czyta", 6},   // not for "have"
        {LangEnglish, false, false, "to read", "Jan|książkę|czyta", 6}, // the option off
        {LangSpanish, true, false, "to read", "Jan|książkę|czyta", 6},  // another target
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Order);
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, c.Option);
        TSvo t(c.Target, c.ObjectFirst, c.Verb);
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        const int jan = t.Texts().find("Jan") == 0 ? 0 : t.Texts().starts_with(Pl("książkę|Jan")) ? 1 : 2;
        EXPECT_EQ(t.U().GroupOf(jan).Type, c.SubjectType);
    }
}

TEST(PolishEnglishTarget, ReorderForEnglishOtherVerbs) {
    TBoolGuard option(Settings().PlZmieniajSzykPlEn, true);
    // A verb group of the first person moves its object behind it as well.
    {
        TSvo t(LangEnglish, false);
        t.U().GroupOf(2).PersonNumber = 1;
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl("Jan|czyta|książkę"));
    }
    // An intransitive verb before its lone subject: "śpi kot" becomes
    // "kot śpi", but not for a verb of position.
    for (const char* verb : {"to sleep", "to sit"}) {
        SCOPED_TRACE(verb);
        TTargetText t(LangEnglish);
        const int v = t.Word("śpi", 4, PosVerb, verb);
        const int cat = t.Word("kot", 181, PosNoun);
        t.W(v).SetFeature(pl::FIntransitive);
        t.Group(v, v, 1).PersonNumber = 3;
        t.Group(cat, cat, 0, 6, "1");
        t.Reading(cat, 181);
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl(std::string(verb) == "to sleep" ? "kot|śpi" : "śpi|kot"));
    }
}

TEST(PolishEnglishTarget, MarkExistentialSubject) {
    // "Śpi kot" / "Śpi kot?": the verb first, its subject after it.
    struct TCase {
        TLanguageId Target;
        bool Option;
        const char* Verb;
        bool Question;
        const char* Order;
        const char* Prefix;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, false, "to sleep", false, "Śpi|kot", "there "},
        {LangGerman, false, "to sleep", false, "Śpi|kot", "es "},
        {LangEnglish, true, "to exist", false, "Śpi|kot", "there "},
        {LangEnglish, true, "to sleep", false, "kot|Śpi", ""}, // the subject opens the clause
        {LangEnglish, false, "to sleep", true, "Śpi|kot", ""}, // not in a question
        {LangSpanish, false, "to sleep", false, "Śpi|kot", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Order) + " " + c.Verb);
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, c.Option);
        TBoolGuard german(Settings().PlZmieniajSzykPlDe, c.Option);
        TTargetText t(c.Target);
        const int v = t.Word("Śpi", 4, PosVerb, c.Verb);
        const int cat = t.Word("kot", 181, PosNoun);
        t.Group(v, v, 1);
        t.Group(cat, cat, 0, 6, "1");
        if (c.Question) t.Words().GetPrzedPo(cat).After = "?";
        const TCustomWypSlowo& verb = t.W(v);
        t.U().MarkExistentialSubject();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(verb.Prefix, c.Prefix);
    }
}

TEST(PolishEnglishTarget, ImpersonalMoznaWithObject) {
    // "Książkę można czytać": the object leads, the infinitive is marked.
    for (const TLanguageId target : {LangEnglish, LangSpanish}) {
        TTargetText t(target);
        const int book = t.Word("książkę", 222, PosNoun);
        t.Word("można", 90, PosVerb);
        const int read = t.Word("czytać", 1, PosVerb);
        t.Group(book, book, 0, 11, "4");
        t.U().ImpersonalAndExistentialRules();
        const bool english = target == LangEnglish;
        EXPECT_EQ(t.U().GroupOf(book).Type, english ? 33 : 11);
        EXPECT_EQ(t.W(read).HasFeature(199), english);
    }
}

TEST(PolishEnglishTarget, NegatedExistential) {
    // "nie1 ma czasu": "there is no time", "es gibt keine Zeit", "il n'y a pas".
    struct TCase {
        TLanguageId Target;
        const char* VerbPrefix;
        const char* NounPrefix;
        const char* Lemma;
        bool NegationOutput;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, "there ", "no ", "ma2", true},
        {LangGerman, "es ", "", "ma2", true},
        {LangFrench, "", "", "ma21", false},
        {LangSpanish, "", "", "ma", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lemma);
        TTargetText t(c.Target);
        const int no = t.Word("nie1", 0, PosParticle);
        const int v = t.Word("ma", 4, PosVerb);
        const int time = t.Word("czasu", 182, PosNoun, "time");
        t.Group(v, v, 1);
        t.Group(time, time, 0, 11, "2").AddFeature(3);
        t.W(v).SetFeature(pl::FNegatedVerb);
        t.U().ImpersonalAndExistentialRules();
        EXPECT_EQ(t.W(v).Prefix, c.VerbPrefix);
        EXPECT_EQ(t.W(time).Prefix, c.NounPrefix);
        EXPECT_EQ(t.W(v).Lemma, c.Lemma);
        EXPECT_EQ(t.W(no).OutputOn != 0, c.NegationOutput);
        const bool acted = c.Target != LangSpanish;
        EXPECT_EQ(t.U().GroupOf(time).Type, acted ? 36 : 11);
        EXPECT_EQ(t.U().GroupOf(v).PersonNumber, acted ? 3 : 0);
        EXPECT_EQ(t.U().GroupOf(time).HasFeature(3), c.Target != LangEnglish);
    }
    // With a subject in the clause nothing changes.
    TTargetText t(LangEnglish);
    t.Word("nie1", 0, PosParticle);
    const int v = t.Word("ma", 4, PosVerb);
    const int jan = t.Word("Jan", 181, PosNoun);
    t.Group(jan, jan, 0, 6, "1");
    t.U().ImpersonalAndExistentialRules();
    EXPECT_EQ(t.W(v).Lemma, "ma");
}

TEST(PolishEnglishTarget, ImpersonalSieAndRussianNet) {
    // "robi się": an impersonal reading ("one does", German "man").
    for (const TLanguageId target : {LangEnglish, LangGerman, LangSpanish}) {
        TTargetText t(target);
        const int v = t.Word("robi", 4, PosVerb);
        t.Word("się", 0, PosPronoun);
        t.Group(v, v, 1);
        t.U().ImpersonalAndExistentialRules();
        EXPECT_EQ(t.W(v).HasFeature(pl::FImpersonalPast), target != LangSpanish);
        EXPECT_EQ(t.W(v).ImpliedSubject, target == LangGerman ? "ono4" : "");
        EXPECT_EQ(t.U().GroupOf(v).VerbForm, target == LangGerman ? 1 : 0);
    }
    // Russian "net deneg" ("nie ma pieniędzy"), not after a comma.
    for (const bool comma : {false, true}) {
        TTargetText t(LangPolish, LangRussian);
        const int before = t.Word("u", -1, PosPreposition);
        const int net = t.Word("net", 168, PosParticle);
        const int money = t.Word("deneg", 181, PosNoun);
        t.Group(money, money, 0, 0, "2");
        if (comma) t.Words().GetPrzedPo(before).After = ", ";
        t.U().ImpersonalAndExistentialRules();
        EXPECT_EQ(t.W(net).Text, comma ? "net" : "net2");
        EXPECT_EQ(t.U().GroupOf(money).Type, comma ? 0 : 36);
    }
}

TEST(PolishEnglishTarget, EnglishModalObjectOrder) {
    // "Książkę może czytać Jan": the object leads the English clause.
    for (const char* infinitive : {"to read", "to be"}) {
        SCOPED_TRACE(infinitive);
        TTargetText t(LangEnglish);
        const int book = t.Word("książkę", 222, PosNoun);
        const int v = t.Word("może", 4, PosVerb, "can");
        const int read = t.Word("czytać", 1, PosVerb, infinitive);
        const int jan = t.Word("Jan", 181, PosNoun);
        t.W(v).Lemma = Pl("móc");
        t.Group(book, book, 0, 11, "4");
        t.Group(v, v, 1);
        t.Group(jan, jan, 0, 6, "1");
        t.U().EnglishModalObjectOrder();
        const bool acts = std::string(infinitive) == "to read";
        EXPECT_EQ(t.W(read).HasFeature(199), acts);
        EXPECT_EQ(t.U().GroupOf(book).Type, acts ? 33 : 11);
        EXPECT_EQ(t.U().GroupOf(jan).Type, acts ? 32 : 6);
    }
}

TEST(PolishEnglishTarget, EnglishPronounObjectOrder) {
    // "Jan go widzi": the object pronoun goes behind the verb.
    struct TCase {
        TLanguageId Target;
        bool Option;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, true, "Jan|widzi|go"},
        {LangEnglish, false, "Jan|go|widzi"},
        {LangSpanish, true, "Jan|go|widzi"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Order);
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, c.Option);
        TTargetText t(c.Target);
        const int jan = t.Word("Jan", 181, PosNoun);
        const int him = t.Word("go", 201, PosPronoun);
        const int v = t.Word("widzi", 4, PosVerb);
        t.Group(jan, jan, 0, 6, "1");
        t.Group(him, him, 0, 11, "4");
        t.Group(v, v, 1);
        t.U().EnglishPronounObjectOrder();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
    }
    // A pronoun after a preposition goes behind the verb with it:
    // "się z nim spotkał" keeps "z nim" together behind "spotkał".
    TBoolGuard option(Settings().PlZmieniajSzykPlEn, true);
    TTargetText t(LangEnglish);
    t.Word("się", 0, PosPronoun);
    t.Word("z", -1, PosPreposition);
    const int him = t.Word("nim", 201, PosPronoun);
    const int v = t.Word("spotkał", 4, PosVerb);
    t.Group(him, him, 0, 4, "5");
    t.Group(v, v, 1);
    t.W(him).PronounRole = 3;
    t.W(0).WordClass = PosVerb; // the rule asks for a verb or "się" two words back
    t.U().EnglishPronounObjectOrder();
    EXPECT_EQ(t.Texts(), Pl("się|spotkał|z|nim"));
}

TEST(PolishEnglishTarget, ChooseEnglishArticles) {
    struct TCase {
        const char* Translation;
        const char* Cases;
        bool Option;
        int Article;
    };
    const std::vector<TCase> cases = {
        {"house", "1", true, 1},
        {"Poland", "1", true, 0}, // a name
        {"percent", "1", true, 0},
        {"house", "7", true, 0},  // a vocative
        {"house", "1", false, 0}, // articles not inserted
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Translation);
        TBoolGuard option(Settings().EnWstawiajPrzedimki, c.Option);
        TTargetText t(LangEnglish);
        const int house = t.Word("dom", 181, PosNoun, c.Translation);
        engine_test::SetTestSubRecords(t.W(house).Readings.Get(t.W(house).Readings.Add()), "##1 house *1",
                                       LangPolish, LangEnglish);
        t.Group(house, house, 0, 6, c.Cases).AddFeature(3);
        t.U().ChooseEnglishArticles();
        EXPECT_EQ(t.U().GroupOf(house).Definiteness, c.Article);
    }
}

TEST(PolishEnglishTarget, MarkEnglishProgressive) {
    struct TCase {
        TLanguageId Target;
        const char* Verb;
        const char* Translation;
        bool Now;
        bool Progressive;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, "iść", "to go", false, true},      // verbs of motion always
        {LangEnglish, "czytać", "to read", true, true},  // with "teraz"
        {LangEnglish, "czytać", "to read", false, false},
        {LangEnglish, "mieć", "to have", true, false},   // "have" never
        {LangSpanish, "iść", "to go", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Verb);
        TTargetText t(c.Target);
        if (c.Now) t.Word("teraz", 168, PosAdverb);
        const int v = t.Word("x", 4, PosVerb, c.Translation);
        t.W(v).Lemma = Pl(c.Verb);
        t.W(v).SourceTense = 1;
        t.U().MarkEnglishProgressive();
        EXPECT_EQ(t.W(v).HasFeature(37), c.Progressive);
    }
}

TEST(PolishEnglishTarget, EnglishSubjectPronounOrder) {
    // "czytam ja0": the inserted subject pronoun goes before its verb.
    struct TCase {
        TLanguageId Target;
        bool LoneGroup;
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, true, "ja0|czytam|książkę"},
        {LangEnglish, false, "czytam|ja0|książkę"}, // "ja0" not a group of its own
        {LangSpanish, true, "czytam|ja0|książkę"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Order);
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, true);
        TTargetText t(c.Target);
        const int v = t.Word("czytam", 2, PosVerb);
        const int me = t.Word("ja0", 201, PosPronoun);
        const int book = t.Word("książkę", 222, PosNoun);
        t.Group(v, v, 1);
        t.Group(me, c.LoneGroup ? me : book, 0, 6, "1");
        t.W(v).Prefix = "there ";
        t.U().EnglishSubjectPronounOrder();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(t.W(t.Texts().starts_with("ja0") ? 1 : 0).Prefix,
                  c.Target == LangEnglish && c.LoneGroup ? "" : "there ");
    }
}

TEST(PolishEnglishTarget, ModalClauseMarkOnChoice) {
    struct TCase {
        TLanguageId Target;
        const char* Output;
        bool Modal;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, "can", true},          {LangEnglish, "would", true},
        {LangEnglish, "need not", true},     {LangEnglish, "reads", false},
        {LangEnglish, "need", false},        {LangSpanish, "can", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Output);
        TTargetText t(c.Target);
        const int v = t.Word("może", 4, PosVerb);
        const int read = t.Word("czytać", 1, PosVerb);
        engine_test::SetTestCandidates(t.W(v), {c.Output});
        t.W(v).Candidates.Get(0).FixedText = c.Output;
        t.W(read).SetFeature(86);
        t.W(v).ChooseTranslation(0);
        EXPECT_EQ(t.W(v).HasFeature(86), c.Modal);
        // Without the modal the mark is taken back (not for other targets).
        EXPECT_EQ(t.W(read).HasFeature(86), c.Modal || c.Target != LangEnglish);
    }
}
