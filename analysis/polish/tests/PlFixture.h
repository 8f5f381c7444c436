// Test support of the Polish-source analysis: the Polish class registered
// and the translation fixture set open for the whole test program, a text
// object with one Polish (or Russian) utterance, and words in UTF-8 turned
// into Polish text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "analysis/polish/untTransWypTypyPl.h"
#include "analysis/polish/untTranslatorPl.h"
#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

namespace pl_test {

using engine_test::TSettingGuard;
using TModeGuard = TSettingGuard<TRelaxed<TTranslationModeId>, TTranslationModeId>;
using TBoolGuard = TSettingGuard<TRelaxed<bool>, bool>;

inline std::string Pl(std::string_view utf8) { return Lit(utf8, LangPolish); }

// Opens the translation fixture set once, before any text object exists.
inline void EnsurePolishSetUp() {
    static const bool done = [] {
        RegisterPolishAnalysis();
        engine_test::OpenTestDictionaries(LangPolish, LangSpanish);
        return true;
    }();
    (void)done;
}

// One text field of every word of the utterance in order, joined by "|".
inline std::string Joined(TWypowiedzeniePl& u, std::string TWypSlowoPl::*field) {
    std::string s;
    for (int i = 0; i < u.Words().WordCount(); ++i) s += (i ? "|" : "") + u.WordPl(i).*field;
    return s;
}

// A text object with one empty utterance of the languages (the fixture set is
// Polish-Spanish: other targets find no dictionary); owner: the worker whose
// stop request the steps poll, or none.
struct TPlText {
    explicit TPlText(const TBaseThread* owner = nullptr, TLanguageId source = LangPolish,
                     TLanguageId target = LangSpanish)
        : Text((EnsurePolishSetUp(), owner), source, target) {
        Text.AddUtterance();
    }
    TWypowiedzeniePl& U() { return static_cast<TWypowiedzeniePl&>(*Text.Get(0)); }
    TWypSlowaPl& Words() { return U().Words(); }
    TWypSlowoPl& W(int i) { return Words().WordPl(i); }
    // Appends tokens (UTF-8) as the splitter does, each followed by a blank.
    void Add(std::initializer_list<const char*> tokens) {
        for (const char* t : tokens) engine_test::AddTestWord(Words(), Pl(t));
    }
    // The word texts in order, joined by "|".
    std::string Texts() { return Joined(U(), &TWypSlowoPl::Text); }

    TWypowiedzenia Text;
};

} // namespace pl_test
