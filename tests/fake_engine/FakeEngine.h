// A deterministic stand-in for a source analysis, for the tests of whatever
// drives the engine (translation runs, their dialogs, the automation
// server). While a TFakeEngine lives, the utterance factory makes fake
// utterances for Spanish and Polish source text: the engine's own splitter,
// word list, candidates, variants, generation and output run as ever, but
// each word's candidates come from a small fixture dictionary below instead
// of a dictionary set and an analysis. Everything is plain C++.
//
// The fixture (Spanish source; Polish source has a few reverse entries):
// - one candidate:   casa, perro, gato, come, veo, una, grande, es, y, el
// - four candidates: "banco" (bank, ławka, ławica, mielizna); written out
//   in the automatic modes as "bank {ławka, ławica, mielizna}"
// - three candidates: "vela"; so "Veo una vela." has three variants
// - "siete" (7), "once" (11), "trece" (13): "Siete once trece." has 1001
// - every other word is unknown: no candidate, written as it stands
// - the archived sentence "Buenos días." ("Dzień dobry."): the utterance is
//   taken whole from the archive, as the engine does it (no words left)
// - brackets make a sub-utterance of the word before them, as the splitter
//   does for any source ("El perro (grande) come.")
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"

class TCustomWypowiedzenie;

namespace fake_engine {

// Texts of the fixture, UTF-8.
inline constexpr const char* SimpleSentence = "El perro come.";
inline constexpr const char* FourCandidatesSentence = "El banco es grande.";
inline constexpr const char* ThreeVariantsSentence = "Veo una vela.";
inline constexpr const char* ManyVariantsSentence = "Siete once trece.";
inline constexpr const char* UnknownWordSentence = "El xanadu come.";
inline constexpr const char* BracketSentence = "El perro (grande) come.";
inline constexpr const char* ArchivedSentence = "Buenos días.";
inline constexpr const char* ArchivedTranslation = "Dzień dobry.";

// The candidates of a word of the fixture (UTF-8, in order; empty: unknown).
std::vector<std::string> FixtureCandidates(TLanguageId source, std::string_view word);

// What a test may slip into every fake analysis; runs first in Analyse, on
// the worker. Set it only while no worker runs.
struct TFakeEngineHooks {
    // May throw (std::bad_alloc for out of memory) or ask the worker to stop.
    std::function<void(TCustomWypowiedzenie&)> OnAnalyse;
};
TFakeEngineHooks& FakeEngineHooks();

// Registers the fake utterance class for Spanish and Polish source text
// while it lives; removes it (and the hooks) after.
class TFakeEngine {
  public:
    TFakeEngine();
    ~TFakeEngine();
    TFakeEngine(const TFakeEngine&) = delete;
    TFakeEngine& operator=(const TFakeEngine&) = delete;
};

} // namespace fake_engine
