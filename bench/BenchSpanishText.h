// What the benchmarks of the source analyses share: the Spanish-Polish set
// opened from a folder with the Spanish analysis registered, one timed
// translation through the plain worker, and the median of the rounds.
#pragma once

#include <algorithm>
#include <chrono>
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

} // namespace bench
