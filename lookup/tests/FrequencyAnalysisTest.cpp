// The participle look-up, the longest phrase and the frequency counts over
// the Polish look-up fixtures.
#include <gtest/gtest.h>

#include "dictionaries/untTransSlownikOdwolan.h"
#include "lookup/tests/LookupFixture.h"
#include "lookup/untFrequencyAnalysis.h"

namespace {

class FrequencyTest : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        views_ = &Open(LangPolish, LangSpanish);
    }
    int Phrase(const std::string& text, TTransSlownik* user = nullptr) {
        return LongestPhraseAt(views_->FormsView, views_->MainView, user ? *user : views_->UserView, text, false,
                               LangPolish);
    }
    TFrequencyAnalysis Analysis(TFrequencyKind kind) {
        TFrequencyOptions options;
        options.Kind = kind;
        return TFrequencyAnalysis(views_->FormsView, views_->MainView, views_->UserView, LangPolish, options);
    }
    TPodZestawSlownikow* views_ = nullptr;
};

TEST_F(FrequencyTest, AnActiveParticipleFormLeadsToTheAdverbialParticiple) {
    ASSERT_TRUE(LookupParticipleForm(views_->FormsView, Pl("czytających")));
    const TOdwolania& references = views_->FormsView.References;
    ASSERT_EQ(references.Count(), 1);
    EXPECT_EQ(references.Get(0)->Code, 61);
    EXPECT_EQ(references.Get(0)->Form, Pl("czytających"));
    EXPECT_EQ(references.Get(0)->BaseForm, Pl("czytać"));
    // A reference of another code is not the participle's.
    EXPECT_FALSE(LookupParticipleForm(views_->FormsView, "dobrymi"));
    EXPECT_FALSE(LookupParticipleForm(views_->FormsView, "dom"));
}

TEST_F(FrequencyTest, TheLongestPhraseOfTheFirstDictionaryThatHasOne) {
    EXPECT_EQ(Phrase("stary"), 0);
    EXPECT_EQ(Phrase("dom i kot"), 0);
    // The user dictionary's two words win over the main dictionary's three.
    EXPECT_EQ(Phrase("stary  dom rodzinny stoi"), 10);
    TTransSlownikGlowny empty(DictUser, 0, LangPolish, LangSpanish, '_', '#', ',', '\xD7', '$', "``", {}, {}, {}, {},
                              {});
    EXPECT_EQ(Phrase("stary dom rodzinny stoi", &empty), 18);
}

TEST_F(FrequencyTest, WordsCountUnderTheirBasesAndApostropheWordsAreCut) {
    TFrequencyAnalysis analysis = Analysis(TFrequencyKind::Standard);
    analysis.ProcessLine(Pl("Kota i koty widział Kennedy'ego. Dobry wieczór, kota nie ma."));
    analysis.SortFound();
    analysis.SortMissing();
    const std::vector<std::string> found = analysis.FoundLines();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0], "kot - 3");
    EXPECT_NE(std::find(found.begin(), found.end(), "Kennedy - 1"), found.end());
    EXPECT_EQ(analysis.PhraseLines(), (std::vector<std::string>{Pl("dobry wieczór - 1")}));
    // A phrase of the user dictionary is no word of the main one: the user's
    // "stary dom" at the start of "Stary dom stoi" counts as two words.
    analysis.ProcessLine("Stary dom stoi");
    EXPECT_EQ(analysis.PhraseLines(), (std::vector<std::string>{Pl("dobry wieczór - 1")}));
    // "Kennedy'ego" is not found whole: "Kennedy" is, and "ego" goes on as a word.
    const std::vector<std::string> missing = analysis.MissingLines();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ego - 1"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Kennedy'ego - 1"), missing.end());
    EXPECT_EQ(analysis.BaseOf.at("koty"), "kot");
}

TEST_F(FrequencyTest, TheNamesKindKeepsCapitalsThatAreNotJustASentenceStart) {
    TFrequencyAnalysis analysis = Analysis(TFrequencyKind::Names);
    analysis.ProcessLine(Pl("Kot widział Warszawę i Warszawa. Kennedy kota."));
    analysis.SortFound();
    const std::vector<std::string> found = analysis.FoundLines();
    // "Kot" began the sentence and its base is "kot"; "kota" is lower case.
    EXPECT_EQ(found, (std::vector<std::string>{"Warszawa - 1", "Kennedy - 1"}));
}

TEST_F(FrequencyTest, TheFastKindJoinsLetterCases) {
    TFrequencyAnalysis analysis = Analysis(TFrequencyKind::Fast);
    analysis.ProcessLine("Dom dom DOM kot 2024");
    analysis.JoinCases();
    analysis.SortFound();
    EXPECT_EQ(analysis.FoundLines(), (std::vector<std::string>{"dom - 3", "kot - 1"}));
}

} // namespace
