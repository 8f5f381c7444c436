// Whole sentences through the plain worker, on the sample dictionaries,
// with the tests' analysis registered for both source languages.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/tests/EngineFixture.h"
#include "engine/tests/TestAnalysis.h"
#include "engine/tests/TranslatePlain.h"
#include "engine/untTransThreadText.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

using namespace engine_test;

namespace {

class Translation : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTestAnalysis(); }
    void TearDown() override {
        RegisterUtteranceClass(LangSpanish, nullptr);
        RegisterUtteranceClass(LangPolish, nullptr);
    }

    TTestDictionaries spanishPolish{LangSpanish, LangPolish, SampleDictionaryFolder()};
    TTestDictionaries polishSpanish{LangPolish, LangSpanish, SampleDictionaryFolder()};

    static std::string Translate(TLanguageId source, TLanguageId target, const std::string& utf8) {
        return TranslatePlain(source, target, utf8);
    }
};

} // namespace

TEST_F(Translation, SpanishToPolish) {
    EXPECT_EQ(Translate(LangSpanish, LangPolish, "El perro come la carne."), "Pies je mięso.");
    // The vowel preposition reaches the worker's output ("we", not "w").
    EXPECT_EQ(Translate(LangSpanish, LangPolish, "Vivo en Wroclaw."), "Mieszkam we Wroclaw.");
}

// "tomar" before a drink (a collocation of the sample set) is "pić"; before
// anything else it keeps its dictionary translation.
TEST_F(Translation, AWordTranslatedByItsNeighbour) {
    EXPECT_EQ(Translate(LangSpanish, LangPolish, "El perro toma vino."), "Pies pije wino.");
    EXPECT_EQ(Translate(LangSpanish, LangPolish, "El perro toma la llave."), "Pies bierze klucz.");
}

TEST_F(Translation, PolishToSpanishContractsTheGroupsArticle) {
    EXPECT_EQ(Translate(LangPolish, LangSpanish, "Wracam z kina."), "Vuelvo del cine.");
}

TEST_F(Translation, NoAnalysisNoTranslation) {
    RegisterUtteranceClass(LangSpanish, nullptr);
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    worker.InputWideText = u"El perro come.";
    worker.InputText = WideToAnsiLang(worker.InputWideText, LangSpanish);
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
    EXPECT_EQ(worker.ErrorCode(), TCustomTransThread2::ErrorNoAnalysis);
    EXPECT_EQ(worker.OutputWideText, u"");
}

// A letter joined by "+" to a key name, or to a key already kept, is a key,
// in either direction: the same letter alone stays a word. The full stop after
// the last key stays the sentence's.
TEST(KeyCombinations, LettersOfAKeyCombinationAreNoWords) {
    RegisterTestAnalysis();
    {
        TTestDictionaries spanishPolish{LangSpanish, LangPolish, TranslationDictionaryFolder()};
        EXPECT_EQ(TranslatePlain(LangSpanish, LangPolish, "Ctrl+Y y Alt+Mayús+Y."), "Ctrl+Y i Alt+Shift+Y.");
        EXPECT_EQ(TranslatePlain(LangSpanish, LangPolish, "Ctrl + Y y F1."), "Ctrl + Y i F1.");
        // two letters with no key name between them are no combination
        EXPECT_EQ(TranslatePlain(LangSpanish, LangPolish, "y+y"), "i+i");
    }
    {
        TTestDictionaries polishSpanish{LangPolish, LangSpanish, TranslationDictionaryFolder()};
        EXPECT_EQ(TranslatePlain(LangPolish, LangSpanish, "Ctrl+I i Shift+I."), "Ctrl+I y Mayús+I.");
    }
    RegisterUtteranceClass(LangSpanish, nullptr);
    RegisterUtteranceClass(LangPolish, nullptr);
}
