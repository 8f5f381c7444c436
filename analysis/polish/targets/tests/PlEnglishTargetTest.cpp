// The English-target rules of the Polish-source analysis on utterances
// built by hand: each acts for an English target (some also for German and
// French) and leaves a Spanish target as it was.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/polish/targets/tests/PlTargetText.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// "Jan książkę czyta" in the order given ("SOV", "OSV", "VSO", "VOS"):
// subject, object and a transitive third-person verb, each a group of one
// word.
struct TSvo : TTargetText {
    TSvo(TLanguageId target, const char* order, const char* verbTranslation = "to read") : TTargetText(target) {
        for (const char* p = order; *p; ++p) {
            if (*p == 'V') {
                const int v = Word("czyta", 4, PosVerb, verbTranslation);
                W(v).SetFeature(pl::FTransitive);
                Group(v, v, 1).PersonNumber = 3;
                continue;
            }
            const bool subject = *p == 'S';
            const int k = subject ? Word("Jan", 181, PosNoun) : Word("książkę", 222, PosNoun);
            Group(k, k, 0, subject ? 6 : 11, subject ? "1" : "4");
            (subject ? Jan : Book) = k;
        }
    }
    int Jan = -1;
    int Book = -1;
};

} // namespace

TEST(PolishEnglishTarget, ReorderForEnglish) {
    struct TCase {
        TLanguageId Target;
        bool Option;
        const char* Start;
        const char* Verb;
        const char* Order;
        int SubjectType;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, true, "SOV", "to read", "Jan|czyta|książkę", 6},  // the object behind the verb
        {LangEnglish, true, "OSV", "to read", "książkę|czyta|Jan", 32},  // subject and object change roles
        {LangEnglish, true, "OSV", "to have", "książkę|Jan|czyta", 6},   // not for "have"
        {LangEnglish, false, "SOV", "to read", "Jan|książkę|czyta", 6}, // the option off
        {LangSpanish, true, "SOV", "to read", "Jan|książkę|czyta", 6},  // another target
        // Both groups after the verb: the subject comes before it, or the
        // object leads and the roles change.
        {LangEnglish, true, "VSO", "to read", "Jan|czyta|książkę", 6},
        {LangEnglish, true, "VOS", "to read", "książkę|czyta|Jan", 32},
        {LangEnglish, true, "VOS", "to have", "czyta|książkę|Jan", 6},
        {LangSpanish, true, "VSO", "to read", "czyta|Jan|książkę", 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Start) + " " + c.Order);
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, c.Option);
        TSvo t(c.Target, c.Start, c.Verb);
        TCustomWypSlowo& jan = t.W(t.Jan);
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(jan.GetGroup().Type, c.SubjectType);
    }
}

TEST(PolishEnglishTarget, ReorderForEnglishOtherVerbs) {
    TBoolGuard option(Settings().PlZmieniajSzykPlEn, true);
    // A verb group of the first person moves its object behind it as well,
    // with a subject group or without one ("Książkę czytam").
    for (const char* start : {"SOV", "OV"}) {
        SCOPED_TRACE(start);
        for (const TLanguageId target : {LangEnglish, LangSpanish}) {
            TSvo t(target, start);
            t.U().GroupOf(t.Words().WordCount() - 1).PersonNumber = 1;
            t.U().ReorderForEnglish();
            const bool english = target == LangEnglish;
            const bool subject = t.Jan >= 0;
            EXPECT_EQ(t.Texts(), Pl(english ? (subject ? "Jan|czyta|książkę" : "czyta|książkę")
                                            : (subject ? "Jan|książkę|czyta" : "książkę|czyta")));
        }
    }
    // The object's genitive attribute stands between it and the verb: the
    // object moves behind the verb and its attribute comes along behind it.
    for (const bool subject : {true, false}) {
        SCOPED_TRACE(subject ? "with a subject" : "without a subject");
        TTargetText t(LangEnglish);
        if (subject) t.Group(t.Word("Jan", 181, PosNoun), 0, 0, 6, "1");
        const int book = t.Word("książkę", 222, PosNoun);
        const int brother = t.Word("brata", 181, PosNoun);
        const int v = t.Word("czytam", 4, PosVerb, "to read");
        t.W(v).SetFeature(pl::FTransitive);
        t.Group(v, v, 1).PersonNumber = 1;
        t.Group(book, book, 0, 11, "4");
        t.Group(brother, brother, 0, 0, "2").Subtype = 1;
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl(subject ? "Jan|czytam|książkę|brata" : "czytam|książkę|brata"));
    }
    // An intransitive verb before its lone subject: "śpi kot" becomes
    // "kot śpi", also past "się" and an adverb, but not for a verb of
    // position, nor past a negation.
    struct TCase {
        const char* Verb;
        const char* Between; // words between the verb and its subject
        const char* Order;
    };
    const std::vector<TCase> cases = {
        {"to sleep", "", "kot|śpi"},
        {"to sit", "", "śpi|kot"},
        {"to sleep", "się|tu", "kot|śpi|się|tu"},
        {"to sleep", "nie", "śpi|nie|kot"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Verb) + " " + c.Between);
        TTargetText t(LangEnglish);
        const int v = t.Word("śpi", 4, PosVerb, c.Verb);
        const std::string between = c.Between;
        for (std::size_t p = 0; p < between.size();) {
            const std::size_t bar = std::min(between.find('|', p), between.size());
            const std::string w = between.substr(p, bar - p);
            t.Word(w.c_str(), w == "tu" ? 168 : 0, w == "tu" ? PosAdverb : PosParticle);
            p = bar + 1;
        }
        const int cat = t.Word("kot", 181, PosNoun);
        t.W(v).SetFeature(pl::FIntransitive);
        t.Group(v, v, 1).PersonNumber = 3;
        t.Group(cat, cat, 0, 6, "1");
        t.Reading(cat, 181);
        t.U().ReorderForEnglish();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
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
    // "nie1 ma czasu": "there is no time", "es gibt keine Zeit", "il n'y a pas",
    // "no hay tiempo".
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
        {LangSpanish, "", "", "ma2", true},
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
        EXPECT_EQ(t.U().GroupOf(time).Type, 36);
        EXPECT_EQ(t.U().GroupOf(v).PersonNumber, 3);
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
    // "Książkę może czytać Jan" and the like: the object leads the English
    // clause, the subject after the verb becomes its "SVB" group.
    struct TCase {
        TLanguageId Target;
        const char* Lemma;   // of the verb
        int Code;            // of the verb
        const char* Verb;    // its translation
        const char* Infinitive; // a following infinitive's translation, or none
        bool Option;         // PlZmieniajSzykPlEn
        const char* Order;
        bool VerbMarked;
        bool InfinitiveMarked;
        int BookType;
        int JanType;
    };
    const std::vector<TCase> cases = {
        // A modal with an infinitive: the infinitive is marked.
        {LangEnglish, "móc", 4, "can", "to read", false, "książkę|może|czytać|Jan", false, true, 33, 32},
        {LangEnglish, "móc", 4, "can", "to be", false, "książkę|może|czytać|Jan", false, false, 11, 6},
        {LangSpanish, "móc", 4, "can", "to read", true, "książkę|może|czytać|Jan", false, false, 11, 6},
        // A verb with its subject directly after it: the verb is marked.
        {LangEnglish, "czytać", 4, "to read", nullptr, false, "książkę|czyta|Jan", true, false, 33, 32},
        {LangSpanish, "czytać", 4, "to read", nullptr, true, "książkę|czyta|Jan", false, false, 11, 6},
        // "have": the subject moves before the verb, a comma after the object.
        {LangEnglish, "mieć", 4, "to have", nullptr, true, "książkę|Jan|ma", false, false, 11, 6},
        {LangEnglish, "mieć", 4, "to have", nullptr, false, "książkę|ma|Jan", false, false, 11, 6},
        // An impersonal past form with an object before it.
        {LangEnglish, "czytać", 50, "to read", nullptr, false, "książkę|czyta", true, false, 33, -1},
        {LangSpanish, "czytać", 50, "to read", nullptr, false, "książkę|czyta", false, false, 11, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Order) + " " + c.Verb + (c.Target == LangSpanish ? " es" : ""));
        TBoolGuard option(Settings().PlZmieniajSzykPlEn, c.Option);
        TTargetText t(c.Target);
        const int book = t.Word("książkę", 222, PosNoun);
        const std::string verbText = std::string(c.Lemma) == "mieć" ? "ma" : c.Code == 4 && c.Infinitive ? "może" : "czyta";
        const int v = t.Word(verbText.c_str(), c.Code, PosVerb, c.Verb);
        const int read = c.Infinitive ? t.Word("czytać", 1, PosVerb, c.Infinitive) : -1;
        const int jan = c.JanType >= 0 ? t.Word("Jan", 181, PosNoun) : -1;
        t.W(v).Lemma = Pl(c.Lemma);
        if (c.Code == 50) t.W(v).SetFeature(pl::FImpersonalPast);
        t.Group(book, book, 0, 11, "4");
        t.Group(v, v, 1);
        if (jan >= 0) t.Group(jan, jan, 0, 6, "1");
        TCustomWypSlowo& bookWord = t.W(book);
        TCustomWypSlowo& verb = t.W(v);
        TCustomWypSlowo* janWord = jan >= 0 ? &t.W(jan) : nullptr;
        t.U().EnglishModalObjectOrder();
        EXPECT_EQ(t.Texts(), Pl(c.Order));
        EXPECT_EQ(verb.HasFeature(199), c.VerbMarked);
        if (read >= 0) {
            EXPECT_EQ(t.W(read).HasFeature(199), c.InfinitiveMarked);
        }
        EXPECT_EQ(bookWord.GetGroup().Type, c.BookType);
        if (janWord) {
            EXPECT_EQ(janWord->GetGroup().Type, c.JanType);
        }
        if (c.Code == 50) {
            EXPECT_EQ(verb.HasFeature(pl::FImpersonalPast), !c.VerbMarked);
        }
        const bool comma = c.Target == LangEnglish && std::string(c.Lemma) == "mieć" && c.Option;
        EXPECT_EQ(bookWord.AfterText.starts_with(","), comma);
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
        TLanguageId Target = LangEnglish;
    };
    const std::vector<TCase> cases = {
        {"house", "1", true, 1},
        {"Poland", "1", true, 0}, // a name
        {"percent", "1", true, 0},
        {"house", "7", true, 0},  // a vocative
        {"house", "1", false, 0}, // articles not inserted
        {"house", "1", true, 0, LangSpanish},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Translation) + (c.Target == LangSpanish ? " es" : ""));
        TBoolGuard option(Settings().EnWstawiajPrzedimki, c.Option);
        TTargetText t(c.Target);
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
