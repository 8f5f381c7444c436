// Feeds arbitrary text through the splitter (and with it the longest-phrase
// match, the token analysis, titles and the sentence archive) on the sample
// dictionaries of Spanish-Polish and Polish-Spanish. The first byte chooses
// the source language, the application mode, the archive settings, the
// sentence-start flag and whether the rest is read as UTF-16 (so that it
// holds characters the 8-bit text cannot). Every word must point into the
// text and the utterances must cover it without a gap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/tests/EngineFixture.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "settings/untTransUstawienia.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Words point into [from, from + length] and utterances follow one
// another; those of the whole text cover it.
void CheckOffsets(TWypowiedzenia& text, int from, int length, bool whole) {
    int expected = from;
    for (int i = 0; i < text.Count(); ++i) {
        TCustomWypowiedzenie& u = *text.Get(i);
        // Two bracketed parts after one word leave the text between them out.
        Check((whole ? u.StartOffset == expected : u.StartOffset >= expected) && u.EndOffset > u.StartOffset &&
              u.EndOffset <= from + length);
        expected = u.EndOffset;
        TCustomWypSlowa& words = u.WordList();
        for (int j = 0; j < words.WordCount(); ++j) {
            TCustomWypSlowo& w = words.GetWord(j);
            Check(w.StartPos >= from && w.StartPos <= w.EndPos && w.EndPos <= from + length);
            if (w.SubUtterances && w.SubUtterances->Count() > 0) {
                const int start = w.SubUtterances->Get(0)->StartOffset;
                CheckOffsets(*w.SubUtterances, start, from + length - start, false);
            }
        }
    }
    if (whole) Check(text.Count() == 0 || expected == from + length);
}

std::unique_ptr<TWypowiedzenia> spanish;
std::unique_ptr<TWypowiedzenia> polish;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Kept for the whole run and never destroyed (reopening the sets while
    // the program ends would meet the dictionaries' buffers already gone):
    // the fake utterance class of the engine tests and the sample
    // dictionaries of both directions.
    static auto* utteranceClass = new engine_test::TFakeUtteranceClass({LangSpanish, LangPolish});
    static auto* spanishSet = new engine_test::TSampleDictionaries(LangSpanish, LangPolish);
    static auto* polishSet = new engine_test::TSampleDictionaries(LangPolish, LangSpanish);
    (void)utteranceClass;
    (void)spanishSet;
    (void)polishSet;
    spanish = std::make_unique<TWypowiedzenia>(nullptr, LangSpanish, LangPolish);
    polish = std::make_unique<TWypowiedzenia>(nullptr, LangPolish, LangSpanish);
    // A few phrases and abbreviations, so that those paths are taken too.
    for (const char* phrase : {"casa de campo", "Sr.", "tener que", "fin de"})
        spanish->Dictionaries->UserView.AddEntry(phrase, "x", PosNoun, TCharSet(), false, true, "", false, "", "");
    polish->Dictionaries->MainView.AddEntry("kto to", "x", PosNoun, TCharSet(), false, true, "", false, "", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t flags = data[0];
    TWypowiedzenia& text = (flags & 1) ? *polish : *spanish;
    SetAppMode((flags & 2) ? AppModeTrInt : AppModeTrans);
    Settings().UzywajArchiwum = (flags & 4) != 0;
    Settings().ArchiwumProcent = (flags & 8) ? 90 : 100;
    const TSentenceStart start = (flags & 16) ? TSentenceStart::Yes : TSentenceStart::No;
    std::u16string wide;
    std::string source;
    if (flags & 32) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            wide += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        source = WideToAnsiLang(wide, text.SourceLang);
    } else {
        source.assign(reinterpret_cast<const char*>(data + 1), size - 1);
        wide = AnsiToWideLang(source, text.SourceLang);
    }
    const int offset = (flags & 64) ? 1000 : 0;
    text.Clear();
    text.Split(source, wide, start, offset, "", "", TBilingual::No);
    CheckOffsets(text, offset, static_cast<int>(source.size()), true);
    return 0;
}
