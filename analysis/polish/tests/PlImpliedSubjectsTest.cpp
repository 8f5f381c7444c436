// Implied subjects of the Polish-source analysis: the keys verbs without a
// written subject get, the subject words the keys become, and the subject
// memory of the text. The targets other than Spanish read the Polish-Spanish
// fixture set: the rules ask the utterance's target only.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The analysis of tokens up to and including step, for target.
struct TTargetRun : TPlRun {
    TTargetRun(TLanguageId target, const std::vector<const char*>& tokens, const std::string& step) {
        U().TargetLang = target;
        Through(tokens, step);
    }
};

// The keys of the words in order ("" for none), joined by "|".
std::string Keys(TPlRun& r) { return Joined(r.U(), &TWypSlowoPl::ImpliedSubject); }

} // namespace

// For Spanish only the impersonal forms get a subject, "se", unless their
// translation already holds it; it stands at the start of the verb's group.
TEST(PolishImpliedSubjects, SpanishImpersonalSubject) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Texts; // after the subjects are inserted
    };
    const std::vector<TCase> cases = {
        {{"czytano", "książkę"}, "ono4|czytano|książkę"},
        {{"książkę", "czytano"}, "książkę|ono4|czytano"},
        {{"należy", "czytać"}, "należy1|czytać"}, // "hay que"
        {{"czytam"}, "czytam"},
        {{"czytasz"}, "czytasz"},
        {{"czyta", "książkę"}, "czyta|książkę"},
        {{"czytał", "i", "czytała"}, "czytał|i|czytała"},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "InsertImpliedSubjects");
        SCOPED_TRACE(c.Texts);
        EXPECT_EQ(r.Text.Texts(), Pl(c.Texts));
        int s = 0;
        while (s < r.U().Words().WordCount() && r.W(s).Text != "ono4") ++s;
        if (s == r.U().Words().WordCount()) continue;
        EXPECT_TRUE(r.W(s).HasFeature(pl::FMovesFirst));
        EXPECT_TRUE(r.W(s + 1).HasFeature(pl::FVerbFirst));
        EXPECT_EQ(r.G(s).Type, 6);
        EXPECT_EQ(r.G(s).Cases, "1");
        EXPECT_EQ(r.W(s).BaseTranslation(), "se");
        // The clause now starts at the subject.
        EXPECT_EQ(r.W(s).HasFeature(pl::FClauseStart), s == 0);
        EXPECT_FALSE(r.W(s + 1).HasFeature(pl::FClauseStart));
    }
    // A translation that already holds the impersonal subject takes none.
    struct TTranslation {
        const char* Text; // the translation "czytano" is given before the key is made
        const char* Texts;
    };
    const std::vector<TTranslation> translations = {
        {"se lee *8", "czytano|książkę"},
        {"hay que leer *8", "czytano|książkę"},
        {"leer *8", "ono4|czytano|książkę"},
    };
    for (const TTranslation& t : translations) {
        TPlRun r;
        for (const char* token : {"czytano", "książkę"}) r.Text.Add({token});
        r.U().StepObserver = [&r, &t](std::string_view name) {
            if (name == "ResolveDolzhen") r.W(0).RestrictTranslations(t.Text, false);
            if (name == "InsertImpliedSubjects") r.Worker.Terminate();
        };
        r.U().Analyse(0);
        EXPECT_EQ(r.Text.Texts(), Pl(t.Texts)) << t.Text;
    }
}

// English: a first-person verb gets "ja0" unless "ja" stands within four
// words of it in its clause; the other persons their own keys.
TEST(PolishImpliedSubjects, EnglishPersonalKeys) {
    struct TCase {
        std::vector<const char*> Tokens;
        int ClauseStart; // a word marked by hand as the start of a clause (-1 none)
        const char* Keys;
    };
    const std::vector<TCase> cases = {
        {{"czytam"}, -1, "ja0"},
        {{"czytasz"}, -1, "ty0"},
        {{"czyta"}, -1, ""}, // the third person waits for its own step
        {{"ja", "czytam"}, -1, "|"},
        {{"czytam", "książkę", "ja"}, -1, "||"},
        {{"ja", "dom", "dom", "dom", "dom", "czytam"}, -1, "|||||ja0"}, // five words away
        {{"ja", "dom", "czytam"}, 1, "||ja0"},                          // another clause
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.U().TargetLang = LangEnglish;
        for (const char* t : c.Tokens) r.Text.Add({t});
        if (c.ClauseStart >= 0) r.W(c.ClauseStart).SetFeature(pl::FClauseStart);
        r.U().StepObserver = [&r](std::string_view name) {
            if (name == "FillVerbalGroupValues") r.Worker.Terminate();
        };
        r.U().Analyse(0);
        EXPECT_EQ(Keys(r), c.Keys) << r.Text.Texts();
    }
    // French names every person; Spanish and Italian none.
    for (const TLanguageId target : {LangFrench, LangSpanish, LangItalian}) {
        TTargetRun r(target, {"czytam"}, "FillVerbalGroupValues");
        EXPECT_EQ(Keys(r), target == LangFrench ? "ja0" : "") << target;
    }
}

// Third-person keys by the clause: a coordinate clause of the same subject
// gets none, a subordinate one may; the gender comes from an earlier subject
// or from the memory of the text.
TEST(PolishImpliedSubjects, ThirdPersonKeysByClause) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Keys;
    };
    const std::vector<TCase> cases = {
        {{"czytał"}, "on0"},
        {{"czytała"}, "ona0"},
        {{"czyta"}, "ono32"},
        {{"czytają"}, "oni0"},
        {{"Jan", "czyta"}, "|"},            // a written subject
        {{"czytał", "i", "czytał"}, "on0||"}, // the same past form: the same subject
        {{"czytał", "i", "czytała"}, "on0||ona0"},
        {{"czytał", "że", "czytał"}, "on0||on0"}, // a subordinate clause
        {{"radość", "czyta", "i", "czyta"}, "|||"},
        {{"radość", "czytała", "że", "czyta"}, "|||ona31"},
        // The word just before the clause start is passed over: "radość"
        // does not count, nor does anything else, so "it".
        {{"czytała", "radość", "że", "czyta"}, "|||ono32"},
        {{"radość", "czytała", "dom", "że", "czyta"}, "||||ona31"},
    };
    for (const TCase& c : cases) {
        TTargetRun r(LangEnglish, c.Tokens, "SetThirdPersonSubjectKeys");
        EXPECT_EQ(Keys(r), c.Keys) << r.Text.Texts();
    }
    // Targets that need no third-person subject get none.
    for (const TLanguageId target : {LangSpanish, LangRussian}) {
        TTargetRun r(target, {"czytał"}, "SetThirdPersonSubjectKeys");
        EXPECT_EQ(Keys(r), "") << target;
    }
}

// With no subject in the utterance the memory of the text decides; it keeps
// the last 30 subjects.
TEST(PolishImpliedSubjects, SubjectMemory) {
    struct TCase {
        int Masculine; // masculine subjects remembered after the feminine one
        const char* Past;
        const char* Present;
    };
    const std::vector<TCase> cases = {
        {0, "ona2", "ona31"},
        {29, "ona2", "on30"}, // the feminine subject is the 30th newest: the present finds the masculine first
        {30, "ona0", "on30"}, // the 31st subject dropped it
    };
    for (const TCase& c : cases) {
        for (const bool past : {true, false}) {
            TPlRun r;
            r.U().TargetLang = LangEnglish;
            TPodmiotyZdan& memory = r.Text.Text.Subjects;
            memory.Add(3, 1, 1); // "radość"
            for (int k = 0; k < c.Masculine; ++k) memory.Add(0, 1, 0);
            r.Through({past ? "czytała" : "czyta"}, "SetThirdPersonSubjectKeys");
            EXPECT_EQ(r.W(0).ImpliedSubject, past ? c.Past : c.Present) << c.Masculine;
        }
    }
}

// The finished utterance remembers its subject groups: gender, number by
// the case letter and whether a feminine one ends in "ść"; "ja" and its
// kin are never remembered.
TEST(PolishImpliedSubjects, RememberSubjects) {
    struct TCase {
        std::vector<const char*> Tokens;
        char CaseLetter;
        int Count;
        int Gender;
        int Number;
        int Flag;
    };
    const std::vector<TCase> cases = {
        {{"radość", "czyta"}, '1', 1, 3, 1, 1},
        {{"książka", "czyta"}, 'A', 1, 3, 2, 0},
        {{"Jan", "czyta"}, '\0', 1, 0, 1, 0}, // no letter: the target number
        {{"ja", "czytam"}, '1', 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "TagDiagnostics");
        ASSERT_EQ(r.G(0).Type, 6) << r.Text.Texts();
        r.G(0).CaseLetter = c.CaseLetter;
        r.G(0).TargetNumber = 1;
        r.U().RememberSubjects();
        TPodmiotyZdan& memory = r.Text.Text.Subjects;
        ASSERT_EQ(memory.Count(), c.Count) << r.Text.Texts();
        if (c.Count == 0) continue;
        EXPECT_EQ(memory.Get(0)->Gender, c.Gender);
        EXPECT_EQ(memory.Get(0)->Number, c.Number);
        EXPECT_EQ(memory.Get(0)->Flag, c.Flag);
    }
}

// Where each target puts the subject word: English before an object
// pronoun that precedes the verb, German after the verb unless the verb
// opens the clause, Spanish at the start of the verb's group.
TEST(PolishImpliedSubjects, PlaceOfTheSubjectWord) {
    struct TCase {
        TLanguageId Target;
        std::vector<const char*> Tokens;
        int Verb;
        const char* Texts;
    };
    const std::vector<TCase> cases = {
        {LangEnglish, {"książkę", "go", "czytam"}, 2, "książkę|ono4|go|czytam"},
        {LangGerman, {"czytam", "książkę"}, 0, "ono4|czytam|książkę"},
        {LangGerman, {"książkę", "czytam"}, 1, "książkę|czytam|ono4"},
        {LangSpanish, {"książkę", "go", "czytam"}, 2, "książkę|go|ono4|czytam"},
    };
    // The English word order would already put the object behind the verb.
    TBoolGuard englishOrder(Settings().PlZmieniajSzykPlEn, false);
    for (const TCase& c : cases) {
        TTargetRun r(c.Target, c.Tokens, "MarkGermanSubordinateClauses");
        r.U().InsertImpliedSubject(c.Verb, "ono4");
        EXPECT_EQ(r.Text.Texts(), Pl(c.Texts)) << c.Target;
    }
    // Nothing for an empty key or a word outside a verbal group.
    TTargetRun r(LangEnglish, {"książkę", "czytam"}, "MarkGermanSubordinateClauses");
    r.U().InsertImpliedSubject(1, "");
    r.U().InsertImpliedSubject(0, "ono4");
    EXPECT_EQ(r.Text.Texts(), Pl("książkę|czytam"));
}
