// The Polish diminutive rules over the look-up fixtures: which candidates
// reach the forms index in which order, and the code the references get.
#include <gtest/gtest.h>

#include "dictionaries/untTransSlownikOdwolan.h"
#include "lookup/tests/LookupFixture.h"
#include "lookup/untDiminutives.h"

namespace {

class DiminutiveTest : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        views_ = &Open(LangPolish, LangSpanish);
    }
    // The rules over a fresh look-up of the word; the candidates tried go to trace.
    bool Run(const std::string& word, std::vector<TDiminutiveTry>& trace, TLanguageId lang = LangPolish) {
        TDiminutiveRules rules(views_->FormsView, views_->MainView, TFindOptionSettings(), lang);
        rules.Trace = &trace;
        options_ = TZnajdzOpcje();
        InitFindOptionsAt(word, false, options_);
        return rules.DiminutiveLookup(options_);
    }
    std::vector<std::string> Candidates(const std::vector<TDiminutiveTry>& trace) {
        std::vector<std::string> r;
        for (const TDiminutiveTry& t : trace) r.push_back(t.Candidate);
        return r;
    }
    bool Marked() const { return ((options_.RuleFlags >> DiminutiveMark) & 1u) != 0; }

    TPodZestawSlownikow* views_ = nullptr;
    TZnajdzOpcje options_;
};

TEST_F(DiminutiveTest, DomkuTriesDomAsNeuterThenAsMasculineAndTakesTheKuCode) {
    std::vector<TDiminutiveTry> trace;
    ASSERT_TRUE(Run("domku", trace));
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].Candidate, "dom");
    EXPECT_EQ(trace[0].Codes, DiminutiveCodesA);
    EXPECT_EQ(trace[0].Allowed, GenderBit(4));
    EXPECT_EQ(trace[1].Candidate, "dom");
    EXPECT_EQ(trace[1].Codes, DiminutiveCodesB);
    EXPECT_EQ(trace[1].Allowed, GenderBit(0) | GenderBit(1) | GenderBit(2));
    // "dom" is masculine inanimate (gender 1): the "ku" code of gender 1.
    const TOdwolania& references = views_->FormsView.References;
    ASSERT_EQ(references.Count(), 1);
    EXPECT_EQ(references.Get(0)->BaseForm, "dom");
    EXPECT_EQ(references.Get(0)->Code, 211);
    EXPECT_TRUE(Marked());
}

TEST_F(DiminutiveTest, KamykaLeadsOnlyToKamien) {
    std::vector<TDiminutiveTry> trace;
    ASSERT_TRUE(Run("kamyka", trace));
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].Candidate, Pl("kamień"));
    EXPECT_EQ(trace[0].Codes, DiminutiveCodesB);
    EXPECT_EQ(trace[0].Allowed, AllGenders);
    EXPECT_EQ(views_->FormsView.References.Get(0)->Code, 197); // "ka", gender 1
}

TEST_F(DiminutiveTest, KocikaTriesTheSoftStemBeforeKot) {
    std::vector<TDiminutiveTry> trace;
    ASSERT_TRUE(Run("kocika", trace));
    EXPECT_EQ(Candidates(trace), (std::vector<std::string>{"koca", "kocu", "kocia", "kociu", "kota"}));
    for (const TDiminutiveTry& t : trace) {
        EXPECT_EQ(t.Codes, DiminutiveCodesC);
        EXPECT_EQ(t.Allowed, GenderBit(0) | GenderBit(1) | GenderBit(2));
    }
    // "kot" is masculine animate (gender 2).
    EXPECT_EQ(views_->FormsView.References.Get(0)->BaseForm, "kot");
    EXPECT_EQ(views_->FormsView.References.Get(0)->Code, 209);
}

TEST_F(DiminutiveTest, WordsOutsideTheRulesAreNotLookedUp) {
    std::vector<TDiminutiveTry> trace;
    // No diminutive ending, a Spanish source, and "kami" read only as "kami".
    EXPECT_FALSE(Run("kot", trace));
    EXPECT_FALSE(Run("domku", trace, LangSpanish));
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(Run("domkami", trace));
    EXPECT_EQ(views_->FormsView.References.Get(0)->Code, 247);
}

TEST_F(DiminutiveTest, ALowestGenderWithoutACodeGivesTheFallback) {
    // "ku" has no code for feminine nouns; "ręka" is feminine.
    std::vector<TDiminutiveTry> trace;
    ASSERT_TRUE(Run(Pl("rękeku"), trace));
    EXPECT_EQ(views_->FormsView.References.Get(0)->BaseForm, Pl("ręka"));
    EXPECT_EQ(views_->FormsView.References.Get(0)->Code, 183);
}

TEST_F(DiminutiveTest, ACandidateWhoseBaseIsNoNounOfAnAllowedGenderDoesNotCount) {
    TDiminutiveRules rules(views_->FormsView, views_->MainView, TFindOptionSettings(), LangPolish);
    TGenderMask found = 0xFF;
    // "dom" is confirmed by the index, but it is masculine.
    EXPECT_FALSE(rules.ListFormsCandidate("dom", DiminutiveCodesB, GenderBit(3) | GenderBit(4), found));
    EXPECT_EQ(views_->FormsView.References.Count(), 0);
    EXPECT_EQ(found, 0);
    // "czytając" is confirmed but its base is a verb.
    EXPECT_FALSE(rules.ListFormsCandidate(Pl("czytając"), TCharSet{51}, AllGenders, found));
    EXPECT_FALSE(rules.ListFormsCandidate("dom", DiminutiveCodesB, 0, found));
    EXPECT_TRUE(rules.ListFormsCandidate("dom", DiminutiveCodesB, AllGenders, found));
    EXPECT_EQ(found, GenderBit(1));
}

} // namespace
