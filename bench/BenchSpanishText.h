// What the benchmarks of the source analyses share: the Spanish-Polish set
// opened from a folder with the Spanish analysis registered, one timed
// translation through the plain worker, and the median of the rounds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "analysis/untTranslatorEs.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

namespace bench {

// Opens the pair's set from the folder (the analysis is registered by the caller).
inline void OpenSet(const std::filesystem::path& folder, TLanguageId source, TLanguageId target) {
    Settings();
    SetDictionaryDataFolder(folder.string() + "/");
    DictionarySets().SetOfPair(source, target).Open(true, false, std::string(), folder.string() + "/", false);
    SetDictionaryDataFolder("");
}

inline void OpenSpanishSet(const std::filesystem::path& folder) {
    OpenSet(folder, LangSpanish, LangPolish);
    RegisterSpanishAnalysis();
}

// Seconds for the translation of the UTF-8 text from source to target;
// output: the translation.
inline double TranslateText(const std::string& utf8, TLanguageId source, TLanguageId target,
                            std::u16string& output) {
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(source, target));
    worker.InputWideText = Utf8ToUtf16(utf8);
    worker.InputText = WideToAnsiLang(worker.InputWideText, source);
    const auto start = std::chrono::steady_clock::now();
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
    output = worker.OutputWideText;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double TranslateSpanish(const std::string& utf8, std::u16string& output) {
    return TranslateText(utf8, LangSpanish, LangPolish, output);
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Translates the text of sentenceCount sentences in rounds of working mode 0
// (the whole analysis) and working mode 5 (context-free), prints the
// medians, the sentences per second and their ratio (and the mode-0
// translation when the environment names showVariable); 1 when nothing was
// translated.
inline int CompareWithContextFreeMode(const std::string& utf8, int sentenceCount, int rounds, TLanguageId source,
                                      TLanguageId target, const char* showVariable) {
    std::vector<double> whole, contextFree;
    std::u16string outWhole, outContextFree;
    for (int r = 0; r < rounds; ++r) {
        Settings().TrybPracy = TTranslationModeId{0};
        whole.push_back(TranslateText(utf8, source, target, outWhole));
        Settings().TrybPracy = TTranslationModeId{5};
        contextFree.push_back(TranslateText(utf8, source, target, outContextFree));
    }
    if (outWhole.empty() || outContextFree.empty()) {
        std::fprintf(stderr, "no translation\n");
        return 1;
    }
    if (std::getenv(showVariable)) std::printf("%s\n", Utf16ToUtf8(outWhole).c_str());
    const double a = Median(whole);
    const double b = Median(contextFree);
    std::printf("%d sentences: working mode 0 %8.2f ms (%.0f sentences/s) / working mode 5 %8.2f ms (%.0f "
                "sentences/s) = %5.2fx (median of %d)\n",
                sentenceCount, a * 1000, sentenceCount / a, b * 1000, sentenceCount / b, a / b, rounds);
    return 0;
}

} // namespace bench
