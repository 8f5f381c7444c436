// Test support of whole translations: both analyses registered, and a
// pair's set opened from the translation fixtures or from the dictionaries
// the build placed beside the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analysis/polish/untTranslatorPl.h"
#include "analysis/spanish/untTranslatorEs.h"
#include "engine/tests/EngineFixture.h"
#include "engine/tests/TranslatePlain.h"

namespace whole_test {

inline void EnsureAnalyses() {
    static const bool done = [] {
        RegisterSpanishAnalysis();
        RegisterPolishAnalysis();
        return true;
    }();
    (void)done;
}

// The folder of the program, where the build places the dictionaries.
inline std::string PlacedFolder() { return VERTANIX_BUILD_DIR "/bin/"; }
// The real dictionaries the build made, before they are placed.
inline std::string RealFolder() { return VERTANIX_BUILD_DIR "/dictionaries/"; }

// The real set was built (from the free packages) and placed.
inline bool HasRealSet() {
    return std::filesystem::exists(RealFolder() + "esppol2.sg") &&
           std::filesystem::exists(RealFolder() + "polesp2.sg") &&
           std::filesystem::exists(PlacedFolder() + "esppol2.sg");
}

// A pair's set opened from a folder while it lives, the analyses registered.
class TOpenSet {
  public:
    TOpenSet(TLanguageId source, TLanguageId target, const std::string& folder)
        : source_(source), target_(target), dictionaries_((EnsureAnalyses(), source), target, folder) {}
    std::string Translate(const std::string& utf8) const { return engine_test::TranslatePlain(source_, target_, utf8); }

  private:
    TLanguageId source_;
    TLanguageId target_;
    engine_test::TTestDictionaries dictionaries_;
};

} // namespace whole_test
