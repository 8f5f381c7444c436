// What the benchmarks of the source analyses share: the rounds asked for,
// sentences made from patterns, the translation fixture's dictionaries
// built into a folder, the Spanish-Polish set opened from a folder with the
// Spanish analysis registered, one timed translation through the plain
// worker, and the median of the rounds.
#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "analysis/spanish/untTranslatorEs.h"
#include "bench/BenchDictionaryData.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

namespace bench {

// The rounds the first argument asks for (at least one), else fallback.
inline int Rounds(int argc, char** argv, int fallback) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback; }

// Puts the k-th of the words (in turn) in place of every mark of the
// sentence; inside the sentence lower-cased, but for the name.
template <std::size_t N>
inline void FillMark(std::string& sentence, char mark, const char* const (&words)[N], int k, const std::string& name) {
    for (std::size_t p = sentence.find(mark); p != std::string::npos; p = sentence.find(mark, p + 1)) {
        std::string word = words[k % static_cast<int>(N)];
        if (p > 0 && word != name) word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        sentence.replace(p, 1, word);
    }
}

// count sentences in one text, each followed by a blank: the patterns in
// turn, the k-th round of them filled by fill(pattern, k).
template <std::size_t N, class TFill>
inline std::string PatternText(const char* const (&patterns)[N], int count, TFill fill) {
    std::string text;
    constexpr int n = static_cast<int>(N);
    for (int k = 0; k < count; ++k) text += fill(std::string(patterns[k % n]), k / n) + " ";
    return text;
}

#ifdef VERTANIX_TEST_DATA
// The folder of DataFolder with the translation fixture's dictionaries of
// the names built by dictool; a kept folder that holds the first is taken
// as it is.
inline std::filesystem::path FixtureData(const char* keepVariable, const std::string& prefix,
                                         std::initializer_list<const char*> names) {
    const std::filesystem::path folder = DataFolder(keepVariable, prefix);
    if (std::filesystem::exists(folder / *names.begin())) return folder;
    for (const char* name : names)
        BuildDictionary(std::string(VERTANIX_TEST_DATA) + "/translation/" + name + ".txt", (folder / name).string());
    return folder;
}
#endif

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
