/*
 * Prints how a text taken from the environment passes through the engine, and checks nothing. The
 * text is split into utterances, and each is analysed, listed, then transferred and generated and
 * listed again, so the two listings show what the second step changed. Without DBG_TEXT the test
 * is skipped.
 */
#include <cstdio>
#include "engine/tests/whole/WholeFixture.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
using namespace whole_test;
TEST(DebugTmp, Dump) {
    const char* src = getenv("DBG_TEXT");
    // The variable's presence counts, not its value: even DBG_PL=0 selects Polish to Spanish.
    const bool pl = getenv("DBG_PL") != nullptr;
    if (!src) GTEST_SKIP();
    TLanguageId s = pl ? LangPolish : LangSpanish, t = pl ? LangSpanish : LangPolish;
    TOpenSet set(s, t, getenv("DBG_REAL") ? PlacedFolder() : engine_test::TranslationDictionaryFolder());
    TWypowiedzenia text(nullptr, s, t);
    std::u16string wide = Utf8ToUtf16(src);
    text.Split(WideToAnsiLang(wide, s), wide, TSentenceStart::Yes, 0, "", "", TBilingual::No);
    for (int u = 0; u < text.Count(); ++u) {
        TCustomWypowiedzenie* ut = text.Get(u);
        ut->Analyse(0);
        TCustomWypSlowa& words = ut->WordList();
        printf("U%d lead[%s] trail[%s]\n", u, AnsiToUtf8Text(words.LeadingText, s).c_str(), AnsiToUtf8Text(words.TrailingText, s).c_str());
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            printf(" pre w%d text[%s] lemma[%s] pos=%d on=%d B[%s] A[%s] readings=%d\n", i, AnsiToUtf8Text(w.Text, s).c_str(), AnsiToUtf8Text(w.Lemma, s).c_str(), w.PosCode, w.OutputOn,
                   words.GetPrzedPo(i).Before.c_str(), words.GetPrzedPo(i).After.c_str(), w.Readings.Count());
        }
        ut->TransferAndGenerate();
        // The word count is read again, so the listing stays right if generation changed the
        // number of words.
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            // The output text is in the target language's code page, hence t here and s for the
            // source text.
            printf(" w%d text[%s] out[%s] on=%d B[%s] BT[%s] A[%s] AT[%s] f217=%d\n", i, AnsiToUtf8Text(w.Text, s).c_str(), AnsiToUtf8Text(w.OutputText, t).c_str(), w.OutputOn,
                   words.GetPrzedPo(i).Before.c_str(), w.BeforeText.c_str(), words.GetPrzedPo(i).After.c_str(), w.AfterText.c_str(), w.HasFeature(217));
        }
    }
}
