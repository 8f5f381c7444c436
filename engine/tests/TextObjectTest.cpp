// The text object: its utterances, the factory, the subject memory and the
// dictionary sub-set it holds.
#include <gtest/gtest.h>

#include <thread>

#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/EngineFixture.h"

using namespace engine_test;

TEST(TextObject, UtterancesOfTheRegisteredClass) {
    TTestText t;
    EXPECT_NE(dynamic_cast<TFakeWypowiedzenie*>(t.Text.Get(0)), nullptr);
    // TTestText already holds one utterance, so the new one gets index 1 and becomes the current
    // one.
    EXPECT_EQ(t.Text.AddUtterance(), 1);
    EXPECT_EQ(t.Text.Current(), t.Text.Get(1));
    EXPECT_EQ(t.Text.Get(2), nullptr);
    EXPECT_EQ(t.Text.Get(-1), nullptr);
    EXPECT_EQ(t.Text.PreviousOf(t.Text.Get(0)), nullptr);
    EXPECT_EQ(t.Text.PreviousOf(t.Text.Get(1)), t.Text.Get(0));
    EXPECT_EQ(t.Text.Get(1)->PreviousUtterance(), t.Text.Get(0));
    TTestText other;
    // An utterance of another text has no predecessor here, even though it is the first of its own
    // text just as Get(0) is of this one.
    EXPECT_EQ(t.Text.PreviousOf(other.Text.Get(0)), nullptr);
    EXPECT_FALSE(t.Text.Delete(2));
    EXPECT_TRUE(t.Text.Delete(0));
    EXPECT_EQ(t.Text.Count(), 1);
    t.Text.Clear();
    EXPECT_EQ(t.Text.Count(), 0);
    EXPECT_FALSE(t.Text.IsTerminated());
}

TEST(TextObject, NoUtteranceWithoutAClass) {
    // The class is registered for Spanish only, so a German source finds none: AddUtterance
    // answers -1 and Split fails without leaving a half-made utterance behind.
    TFakeUtteranceClass fake({LangSpanish});
    TWypowiedzenia text(nullptr, LangGerman, LangPolish);
    EXPECT_EQ(text.AddUtterance(), -1);
    EXPECT_EQ(text.Current(), nullptr);
    EXPECT_FALSE(text.Split("Guten Tag", u"Guten Tag", TSentenceStart::Yes, 0, "", "", TBilingual::No));
    EXPECT_EQ(text.Count(), 0);
}

TEST(TextObject, SubjectMemoryKeepsTheLastThirty) {
    TTestText t;
    TPodmiotyZdan& subjects = t.Text.Subjects;
    EXPECT_EQ(subjects.Get(0), nullptr);
    // Thirty-one subjects go into a memory of thirty, with the loop index as gender. The oldest,
    // gender 0, drops out, so the first kept has gender 1 and the last 30.
    for (int i = 0; i < 31; ++i) subjects.Add(i, i % 2 + 1, 0);
    EXPECT_EQ(subjects.Count(), 30);
    EXPECT_EQ(subjects.Get(0)->Gender, 1);
    EXPECT_EQ(subjects.Get(29)->Gender, 30);
    // Out of range: the item returned before.
    EXPECT_EQ(subjects.Get(30)->Gender, 30);
    // Clearing the text removes its utterances but must leave the subjects alone.
    t.Text.Clear();
    EXPECT_EQ(subjects.Count(), 30);
}

TEST(TextObject, TextsOfAPairShareTheSubSetWithoutPhrases) {
    TFakeUtteranceClass fake;
    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfPair(LangPolish, LangSpanish, ClientKeyTranslation);
    // Both flags are switched on beforehand so that the checks below prove that making a text
    // object switches them off.
    subSet.MainView.WithPhrases = true;
    subSet.NamesView.WithPhrases = true;
    {
        TWypowiedzenia a(nullptr, LangPolish, LangSpanish);
        TWypowiedzenia b(nullptr, LangPolish, LangSpanish); // the same thread may hold it again
        EXPECT_EQ(a.Dictionaries, &subSet);
        EXPECT_EQ(b.Dictionaries, &subSet);
        EXPECT_FALSE(subSet.MainView.WithPhrases);
        EXPECT_FALSE(subSet.NamesView.WithPhrases);
        EXPECT_NE(a.Dictionaries, TWypowiedzenia(nullptr, LangSpanish, LangPolish).Dictionaries);
    }
}

TEST(TextObject, ASecondWorkerOfThePairReadsThroughASubSetOfItsOwn) {
    TFakeUtteranceClass fake;
    auto first = std::make_unique<TWypowiedzenia>(nullptr, LangSpanish, LangPolish);
    // A bracketed part gets a text object of its own on the same thread.
    TWypowiedzenia bracketed(nullptr, LangSpanish, LangPolish);
    EXPECT_EQ(bracketed.Dictionaries, first->Dictionaries);
    TPodZestawSlownikow* second = nullptr;
    // The join comes before the checks, so "second" is set by then. The sub-set has to outlive the
    // text that held it, because Lang1 is read after that text is gone.
    std::thread([&] {
        TWypowiedzenia text(nullptr, LangSpanish, LangPolish); // at once, while the first lives
        second = text.Dictionaries;
        EXPECT_FALSE(second->MainView.WithPhrases);
    }).join();
    EXPECT_NE(second, first->Dictionaries);
    EXPECT_EQ(second->Lang1, LangSpanish);
    // The first holder leaves while the bracketed text, on the same thread, still holds the shared
    // sub-set, so letting go must work in this order too.
    first.reset();
}
