/*
 * Replaces dictionary analysis with a fixed word table for Spanish and Polish source text.
 * Constructing the engine object registers an utterance class whose Analyse runs the test's hook,
 * looks up each word in the table, fills in its candidates and hands over to the engine's own
 * Analyse. The table, its lookup keys and the hooks are function-local statics shared by the whole
 * process. Destroying any engine object unregisters the class and clears the hooks, so keep only
 * one alive at a time.
 */
#include "tests/fake_engine/FakeEngine.h"

#include <memory>
#include <utility>

#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/EngineFixture.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

namespace fake_engine {

namespace {

struct TFixtureEntry {
    TLanguageId Source;
    const char* Word;
    std::vector<std::string> Candidates;
};

// Counts from 1, so ("siedem", 7) gives siedem1 to siedem7; an n of zero or less gives an empty
// list.
std::vector<std::string> Numbered(const char* stem, int n) {
    std::vector<std::string> list;
    for (int i = 1; i <= n; ++i) list.push_back(stem + std::to_string(i));
    return list;
}

// Candidate order matters: Analyse chooses index 0, so "banco" starts out as "bank".
const std::vector<TFixtureEntry>& Fixture() {
    static const std::vector<TFixtureEntry> entries = {
        {LangSpanish, "casa", {"dom"}},
        {LangSpanish, "perro", {"pies"}},
        {LangSpanish, "gato", {"kot"}},
        {LangSpanish, "come", {"je"}},
        {LangSpanish, "veo", {"widzę"}},
        {LangSpanish, "una", {"jedną"}},
        {LangSpanish, "grande", {"duży"}},
        {LangSpanish, "es", {"jest"}},
        {LangSpanish, "y", {"i"}},
        {LangSpanish, "el", {"ten"}},
        {LangSpanish, "banco", {"bank", "ławka", "ławica", "mielizna"}},
        {LangSpanish, "vela", {"świeca", "żagiel", "czuwanie"}},
        {LangSpanish, "siete", Numbered("siedem", 7)},
        {LangSpanish, "once", Numbered("jedenaście", 11)},
        {LangSpanish, "trece", Numbered("trzynaście", 13)},
        {LangPolish, "dom", {"casa"}},
        {LangPolish, "pies", {"perro"}},
        {LangPolish, "je", {"come"}},
        {LangPolish, "zamek", {"castillo", "cerradura", "cremallera", "candado"}},
    };
    return entries;
}

// The fixture's words in the 8-bit form of their language, lower case.
struct TFixtureKey {
    TLanguageId Source;
    std::string Key;
    // Points into the static vector of Fixture(), which must stay unchanged once built or these
    // pointers would dangle.
    const TFixtureEntry* Entry;
};

const std::vector<TFixtureKey>& FixtureKeys() {
    static const std::vector<TFixtureKey> keys = [] {
        std::vector<TFixtureKey> list;
        for (const TFixtureEntry& e : Fixture()) list.push_back({e.Source, PlLowerCase(Lit(e.Word, e.Source)), &e});
        return list;
    }();
    return keys;
}

// Expects word8 already in the 8-bit form of source, and ignores case by lowering it just as the
// keys were. Returns nullptr for an unknown word or one listed only under the other language.
const TFixtureEntry* FindEntry(TLanguageId source, std::string_view word8) {
    const std::string key = PlLowerCase(word8);
    for (const TFixtureKey& k : FixtureKeys())
        if (k.Source == source && k.Key == key) return k.Entry;
    return nullptr;
}

class TFixtureUtterance : public engine_test::TFakeWypowiedzenie {
  public:
    using TFakeWypowiedzenie::TFakeWypowiedzenie;

    bool Analyse(int value) override {
        if (FakeEngineHooks().OnAnalyse) FakeEngineHooks().OnAnalyse(*this);
        // Checked after the hook, so a stop requested there takes effect before any word is
        // changed.
        if (Owner->IsTerminated()) return true;
        TCustomWypSlowa& words = WordList();
        if (SourceLang == LangSpanish && TrimBlanks(SourceText) == Lit(ArchivedSentence, LangSpanish)) {
            // Taken whole from the archive, as the splitter's archive look-up
            // leaves such an utterance: no words, the stored translation.
            Archived = 1;
            ArchivedSource = TrimBlanks(SourceText);
            // Qualified because the utterance's own member of the same name hides the constant.
            ArchivedTranslation = Lit(fake_engine::ArchivedTranslation, TargetLang);
            words.Clear();
            return false;
        }
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            // Drops candidates from an earlier pass, so analysing again does not double them.
            w.Candidates.Clear();
            const TFixtureEntry* entry = FindEntry(SourceLang, w.Text);
            if (entry == nullptr) {
                w.Unknown = 1;
                w.ChosenIndex = -1;
                continue;
            }
            w.Unknown = 0;
            for (const std::string& c : entry->Candidates)
                w.Candidates.Get(w.Candidates.Add()).TargetWords.push_back(Lit(c, TargetLang));
            // Must follow the filling loop, since index 0 exists only then.
            w.ChooseTranslation(0);
        }
        // Named explicitly to bypass any Analyse of the direct base class.
        return TCustomWypowiedzenie::Analyse(value);
    }
};

} // namespace

// Takes UTF-8 and converts it before the lookup, unlike FindEntry; the caller gets its own copy.
std::vector<std::string> FixtureCandidates(TLanguageId source, std::string_view word) {
    const TFixtureEntry* entry = FindEntry(source, Lit(word, source));
    return entry ? entry->Candidates : std::vector<std::string>();
}

TFakeEngineHooks& FakeEngineHooks() {
    static TFakeEngineHooks hooks;
    return hooks;
}

TFakeEngine::TFakeEngine() {
    for (TLanguageId lang : {LangSpanish, LangPolish})
        RegisterUtteranceClass(lang, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
            return std::make_unique<TFixtureUtterance>(owner);
        });
    // Tests count the fake's analyses: a set opened meanwhile translates
    // nothing of its own to get ready.
    SetDictionarySetOpenedHook(nullptr);
}

TFakeEngine::~TFakeEngine() {
    for (TLanguageId lang : {LangSpanish, LangPolish}) RegisterUtteranceClass(lang, nullptr);
    // Also releases whatever the test's callable captured, so it cannot run in a later test.
    FakeEngineHooks() = TFakeEngineHooks();
}

} // namespace fake_engine
