/*
 * Runs single word-form rules on short hand-made word lists and compares the outcome with tables
 * of expected texts, codes and groups. The word list is compared as one string joined with "|", so
 * a word that is split off, inserted or dropped shows at once. The tests of whole steps fill the
 * code sets with InitCodeSets before the rule, and the pronoun test also chooses readings and
 * builds groups. ApplyConditionalPerson is instead called directly on a word with one prepared
 * reading.
 */
#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

// The ending leaves its host and goes to a following verb: "gdzieśmy byli" becomes "gdzie" and
// "byliśmy" with code 20. With no verb after it, "gdzieśmy" gains the word "jesteśmy", while
// "żebym" just loses its ending.
TEST(PolishWordForms, PersonEndings) {
    struct TCase {
        std::vector<const char*> Tokens;
        std::string Texts;
        int Verb;     // the verb that took the ending, -1 none
        int VerbCode;
    };
    const std::vector<TCase> cases = {
        {{"gdzieśmy", "byli"}, "gdzie|byliśmy", 1, 20},
        {{"gdzieśmy"}, "gdzie|jesteśmy", -1, 0},
        {{"żebym", "przyszedł"}, "żeby|przyszedłem", 1, 11},
        {{"żebym"}, "żeby", -1, 0},
        // A stem that is no dictionary word: the word stays as written.
        {{"qwxśmy", "byli"}, "qwxśmy|byli", -1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        t.U().SplitPersonEndings();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        if (c.Verb >= 0) {
            EXPECT_EQ(t.W(c.Verb).PosCode, c.VerbCode);
            // The new code has to reach both the word and its first reading, so that the two
            // agree.
            EXPECT_EQ(t.W(c.Verb).Readings.Get(0).PosCode, c.VerbCode);
        }
    }
}

TEST(PolishWordForms, Comparatives) {
    struct TCase {
        const char* Word;
        std::string Text;
        std::string Lemma; // empty: stays unknown
        // 0 for a word that was not recognised as compared, 1 for a comparative, 2 for a
        // superlative.
        int Degree;
        int Class;
        int Code; // -1: not checked
    };
    const std::vector<TCase> cases = {
        // An adjective keeps its text as written; an adverb takes its positive.
        {"najładniejszy", "najładniejszy", "ładny", 2, PosAdjective, 109},
        {"ładniejszej", "ładniejszej", "ładny", 1, PosAdjective, 122}, // "-szej" is no adverb
        {"lepszy", "lepszy", "dobry", 1, PosAdjective, 109},             // irregular
        {"szybciej", "szybko", "szybko", 1, PosAdverb, -1},
        {"qwxniejszy", "qwxniejszy", "", 0, PosUnknown, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word);
        TPlText t;
        // The tested word comes second, which is why index 1 is read below.
        t.Add({"Jan", c.Word});
        t.U().InitCodeSets();
        t.U().AnalyseComparatives();
        TWypSlowoPl& w = t.W(1);
        EXPECT_EQ(w.Text, Pl(c.Text));
        EXPECT_EQ(w.Degree, c.Degree);
        // An unrecognised word must be left without readings; lemma, class and code are not
        // compared for it.
        if (c.Lemma.empty()) {
            EXPECT_EQ(w.Readings.Count(), 0);
            continue;
        }
        EXPECT_EQ(w.Lemma, Pl(c.Lemma));
        EXPECT_EQ(w.WordClass, c.Class);
        if (c.Code >= 0) {
            EXPECT_EQ(w.PosCode, c.Code);
        }
    }
}

TEST(PolishWordForms, ConditionalBy) {
    struct TCase {
        std::vector<const char*> Tokens;
        std::string Texts;
        int Verb, VerbCode;
        // Compared only where the result still holds the word "by". Rows in which it turned into
        // "aby" or was cut off a longer word have nothing to compare.
        bool ParticleOutput;
    };
    // "by" before an infinitive, even after "tak", becomes "aby". After "gdzie" it stays and gives
    // its mood to the verb, whose code becomes 38, so the particle itself is not output. After
    // "można" the infinitive keeps code 1 and the particle is output.
    const std::vector<TCase> cases = {
        {{"czyta", ",", "by", "zdążyć"}, "czyta|,|aby|zdążyć", -1, 0, true},
        {{"czyta", ",", "tak", "by", "zdążyć"}, "czyta|,|tak|aby|zdążyć", -1, 0, true},
        {{"gdzie", "by", "zrobił"}, "gdzie|by|zrobił", 2, 38, false},
        {{"można", "by", "zrobić"}, "można|by|zrobić", 2, 1, true},
        // An unknown word: the particle written onto a known word.
        {{"gdziebyśmy"}, "gdzie", -1, 0, true},
        {{"qwxbyśmy"}, "qwxbyśmy", -1, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlText t;
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        t.U().ResolveConditionalBy();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        if (c.Verb >= 0) {
            EXPECT_EQ(t.W(c.Verb).PosCode, c.VerbCode);
        }
        for (int i = 0; i < t.Words().WordCount(); ++i)
            if (t.W(i).Text == "by") {
                EXPECT_EQ(t.W(i).OutputOn != 0, c.ParticleOutput);
            }
    }
}

TEST(PolishWordForms, ConditionalPerson) {
    struct TCase {
        const char* Particle;
        int Code, NewCode;
    };
    // The new code depends on the particle and the old code together: "byśmy" turns 24 into 41 but
    // 78 into 42. Code 1 has no conditional counterpart here and stays.
    const std::vector<TCase> cases = {
        {"byśmy", 24, 41}, {"byśmy", 78, 42}, {"by", 18, 40}, {"by", 25, 46}, {"bym", 77, 33}, {"by", 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Particle) + std::to_string(c.Code));
        TPlText t;
        t.Add({"qwx"});
        TWypSlowoPl& w = t.W(0);
        // Clearing first puts the added reading at index 0, the one that is selected and checked
        // below.
        w.Readings.Clear();
        engine_test::AddTestReading(w, "verb", c.Code);
        w.SelectReading(0, false);
        // The result tells whether the code changed: true for 24 to 41, false for 1, which stays
        // 1.
        EXPECT_EQ(t.U().ApplyConditionalPerson(0, Pl(c.Particle)), c.Code != c.NewCode);
        EXPECT_EQ(w.PosCode, c.NewCode);
        EXPECT_EQ(w.Readings.Get(0).PosCode, c.NewCode);
    }
}

TEST(PolishWordForms, PossessivePronouns) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Word;
        std::string Text;
        std::string Group; // the first and last word of its group
        TLanguageId Target;
        // Expected only where the target is Spanish and the pronoun stands before the noun of its
        // group; the same words with an English target do not get it.
        bool Feature127;
    };
    const std::vector<TCase> cases = {
        {{"widzę", "ich", "książkę"}, 1, "ich3", "1-2", LangSpanish, true},
        {{"widzę", "ich", "książkę"}, 1, "ich3", "1-2", LangEnglish, false},
        // The unknown "ich" formed a group of its own, which it keeps.
        {{"widzę", "ich", "książka"}, 1, "ich2", "1-1", LangSpanish, false},
        {{"książka", "jego"}, 1, "jego3", "0-1", LangSpanish, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text + std::to_string(c.Target));
        TPlText t(nullptr, LangPolish, c.Target);
        for (const char* token : c.Tokens) t.Add({token});
        t.U().InitCodeSets();
        t.U().ChooseReadings();
        t.U().SetPronounCodesAndNumbers();
        t.U().BuildNominalGroups();
        // Comes last because it works on the groups that the calls above have formed.
        t.U().ResolvePossessivePronoun(c.Word);
        EXPECT_EQ(t.W(c.Word).Text, c.Text);
        const TCustomWypGrupa& g = t.U().GroupOf(c.Word);
        EXPECT_EQ(t.U().InGroup(c.Word) ? std::to_string(g.First) + "-" + std::to_string(g.Last) : "", c.Group);
        EXPECT_EQ(t.W(c.Word).HasFeature(pl::FPossessiveBefore), c.Feature127);
    }
}
