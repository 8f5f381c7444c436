// Which readings and sub-records stay, which senses are used, and the
// candidates built from them by working mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

using namespace engine_test;

namespace {

// The working mode and the second-meaning option for one test.
class TModeGuard {
  public:
    TModeGuard(int mode, bool secondMeaning) {
        Settings().TrybPracy = static_cast<TTranslationModeId>(mode);
        Settings().DrugieZnaczenie = secondMeaning;
    }
    ~TModeGuard() {
        Settings().TrybPracy = 0;
        Settings().DrugieZnaczenie = true;
    }
};

std::vector<std::string> CandidateTexts(const TCustomWypSlowo& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < w.Candidates.Count(); ++i) texts.push_back(w.Candidates.Get(i).TargetText());
    return texts;
}

using TTexts = std::vector<std::string>;

} // namespace

TEST(Meanings, SensesByModeAndMarks) {
    const struct {
        int Mode;
        bool SecondMeaning;
        std::vector<const char*> Lines;
        TTexts Expected;
    } cases[] = {
        // The first preferred sense.
        {0, false, {"x _##1 casa *2, + hogar *1, + domicilio *1"}, {"hogar"}},
        // With the second meaning and one reading: every sense of that pass.
        {0, true, {"x _##1 casa *2, + hogar *1, + domicilio *1"}, {"hogar", "domicilio"}},
        {0, true, {"x _##1 casa *2, hogar *1"}, {"casa"}},
        // Without marks: the first sense of each reading.
        {0, true, {"x _##1 a *1, b *1", "y _##1 c *1, d *1"}, {"a", "c"}},
        // Interactive: every sense of every sub-record, once by its text;
        // the chosen sub-records of all readings first.
        {3, false, {"x _##1 a *1, b *1 ##4 c *5, a *1", "y _##1 b *1, d *1"}, {"a", "b", "d", "c"}},
    };
    for (const auto& c : cases) {
        TModeGuard mode(c.Mode, c.SecondMeaning);
        TTestText t(LangSpanish, LangPolish);
        TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
        w.Readings.Clear();
        for (const char* line : c.Lines) AddParsedReading(w, line);
        w.BuildTranslations();
        EXPECT_EQ(CandidateTexts(w), c.Expected) << c.Lines[0] << " mode " << c.Mode;
        EXPECT_EQ(w.ChosenIndex, 0);
        EXPECT_EQ(w.Unknown, 0);
    }
}

TEST(Meanings, SpecialCandidates) {
    TModeGuard mode(0, true);
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();

    // No output: exactly one empty candidate.
    TCustomWypSlowo& silent = AddTestWord(words, "x");
    AddParsedReading(silent, "x _##1 a *1");
    silent.PosCode = 0;
    silent.BuildTranslations();
    ASSERT_EQ(silent.Candidates.Count(), 1);
    EXPECT_TRUE(silent.Candidates.Get(0).TargetWords.empty());
    EXPECT_EQ(silent.OutputOn, 0);

    // An adjective becomes the adverbial phrase with "po".
    TCustomWypSlowo& adverb = AddTestWord(words, "polaco");
    adverb.Readings.Clear();
    AddParsedReading(adverb, "polaco _##4 polski *5");
    adverb.SetFeature(187);
    adverb.BuildTranslations();
    ASSERT_EQ(adverb.Candidates.Count(), 1);
    EXPECT_EQ(adverb.Candidates.Get(0).TargetWords, (TTexts{"po", "polsku"}));

    // A fixed text and an untranslatable word.
    TCustomWypSlowo& fixed = AddTestWord(words, "5");
    fixed.FixedText = Lit("pięć *53", LangPolish);
    fixed.BuildTranslations();
    EXPECT_EQ(fixed.Candidates.Get(0).TargetWords, (TTexts{Lit("pięć *53", LangPolish)}));
    TCustomWypSlowo& kept = AddTestWord(words, "ACME");
    kept.Translatable = 0;
    kept.BuildTranslations();
    EXPECT_EQ(kept.Candidates.Get(0).FixedText, "ACME");

    // Nothing to build from: unknown, no choice.
    TCustomWypSlowo& none = AddTestWord(words, "zzz");
    none.Readings.Clear();
    none.BuildTranslations();
    EXPECT_EQ(none.Candidates.Count(), 0);
    EXPECT_EQ(none.Unknown, 1);
    EXPECT_EQ(none.ChosenIndex, -1);
}

TEST(Meanings, SimplifiedModeKeepsOneCandidateOfAFrequentWord) {
    TModeGuard mode(4, false);
    TTestText t(LangSpanish, LangPolish);
    for (const char* lemma : {"casa", "tonelada"}) {
        TCustomWypSlowo& w = AddTestWord(t.Words(), lemma);
        w.Readings.Clear();
        AddParsedReading(w, std::string(lemma) + " _##1 a *1, b *1");
        w.Lemma = lemma;
        w.BuildTranslations();
        EXPECT_EQ(w.Candidates.Count(), std::string(lemma) == "casa" ? 1 : 2) << lemma;
    }
}

TEST(Meanings, SelectionKeepsTheWordsClassAndTheBetterDuplicate) {
    TModeGuard mode(0, true);
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
    w.Readings.Clear();
    TZnaczenie& a = AddParsedReading(w, "x _##6 hablar *8 ##1 habla *3", 0, 1);
    a.EntryIndex = 4;
    TZnaczenie& b = AddParsedReading(w, "x _##1 habla *3", 0, 1);
    b.EntryIndex = 4;
    b.Priority = '1';
    w.WordClass = PosNoun;
    w.SelectMeanings();
    ASSERT_EQ(w.Readings.Count(), 1);
    const TTransSlownikSlowo& entry = w.Readings.Get(0).Entry;
    ASSERT_EQ(entry.SubRecords.Count(), 1);
    EXPECT_EQ(entry.SubRecords.Get(0)->Code, "1");
    EXPECT_EQ(w.Readings.Get(0).ChosenSubRecord, 0);

    w.SetFeature(84);
    w.SelectMeanings();
    EXPECT_EQ(w.Readings.Count(), 0);
}
