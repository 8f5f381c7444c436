// Test support of the Spanish analysis: the Spanish class registered and the
// translation fixture set open for the whole test program, a text object
// with one Spanish utterance, and words in UTF-8 turned into Spanish text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/spanish/untTransWypTypyEs.h"
#include "analysis/spanish/untTranslatorEs.h"
#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

namespace es_test {

using engine_test::TSettingGuard;
using TModeGuard = TSettingGuard<TRelaxed<TTranslationModeId>, TTranslationModeId>;

inline std::string Es(std::string_view utf8) { return Lit(utf8, LangSpanish); }

// Opens the translation fixture set once, before any text object exists.
inline void EnsureSpanishSetUp() {
    static const bool done = [] {
        RegisterSpanishAnalysis();
        engine_test::OpenTestDictionaries(LangSpanish, LangPolish);
        return true;
    }();
    (void)done;
}

// A text object with one empty Spanish utterance; owner: the worker whose
// stop request the passes poll, or none.
struct TEsText {
    explicit TEsText(const TBaseThread* owner = nullptr) : Text((EnsureSpanishSetUp(), owner), LangSpanish, LangPolish) {
        Text.AddUtterance();
    }
    TWypowiedzenieEs& U() { return static_cast<TWypowiedzenieEs&>(*Text.Get(0)); }
    TCustomWypSlowa& Words() { return U().WordList(); }
    TCustomWypSlowo& W(int i) { return Words().GetWord(i); }
    // Appends tokens (UTF-8) as the splitter does, each followed by a blank.
    void Add(std::initializer_list<const char*> tokens) {
        for (const char* t : tokens) engine_test::AddTestWord(Words(), Es(t));
    }
    // Appends the words and runs the passes every later one expects:
    // articles marked and values set.
    void Prepare(const std::vector<const char*>& words) {
        for (const char* w : words) Add({w});
        U().MarkArticles();
        U().SetWordValues();
    }
    // Prepare, then the context passes in the pipeline's order up to and
    // including last.
    void AnalyseUpTo(const std::vector<const char*>& words, void (TWypowiedzenieEs::*last)()) {
        Prepare(words);
        using TPass = void (TWypowiedzenieEs::*)();
        static constexpr TPass passes[] = {
            &TWypowiedzenieEs::ResolveReadings,      &TWypowiedzenieEs::JoinLemmaPhrases,
            &TWypowiedzenieEs::JoinTextPhrases,      &TWypowiedzenieEs::BuildGroups,
            &TWypowiedzenieEs::ResolveNegationAndQue, &TWypowiedzenieEs::SetGroupPersons,
            &TWypowiedzenieEs::AssignRoles,          &TWypowiedzenieEs::ResolveHaber,
            &TWypowiedzenieEs::ExtendCoordination,   &TWypowiedzenieEs::MarkReflexives,
            &TWypowiedzenieEs::JoinReflexivePhrases, &TWypowiedzenieEs::MarkTimePersonThing,
            &TWypowiedzenieEs::ResolvePrepositions,  &TWypowiedzenieEs::ApplyFirstPerson,
            &TWypowiedzenieEs::ResolveRelativeQue,   &TWypowiedzenieEs::ApplyPolishLexicalRules,
            &TWypowiedzenieEs::ApplyCollocations,    &TWypowiedzenieEs::ApplyGovernment,
        };
        for (TPass pass : passes) {
            (U().*pass)();
            if (pass == last) return;
        }
    }
    // The word texts in order, joined by "|".
    std::string Texts() {
        std::string s;
        for (int i = 0; i < Words().WordCount(); ++i) s += (i ? "|" : "") + W(i).Text;
        return s;
    }

    TWypowiedzenia Text;
};

} // namespace es_test
