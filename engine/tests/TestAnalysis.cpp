/*
 * Runs a small source analysis over one utterance and installs it in the utterance factory. A
 * first pass over the words hides articles and fills in person and tense, the collocations then
 * act on the whole list, and a second pass builds the candidates and the definite groups. The
 * common rules and the base class's own Analyse finish the work. Both passes read one static
 * table, so a change a test makes to it lasts into later tests.
 */
#include "engine/tests/TestAnalysis.h"

#include <memory>

#include "dictionaries/untGenXFunkcje.h"
#include "engine/tests/EngineFixture.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace engine_test {

namespace {

class TTestAnalysisUtterance : public TFakeWypowiedzenie {
  public:
    using TFakeWypowiedzenie::TFakeWypowiedzenie;

    bool Analyse(int value) override {
        const TTestAnalysisTable& table = TestAnalysisTable();
        TCustomWypSlowa& words = WordList();
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            if (IsWordInList(w.Text, table.Articles, TCase::Ignore, false)) {
                w.OutputOn = 0;
                continue;
            }
            if (const auto form = table.VerbForms.find(w.PosCode); form != table.VerbForms.end()) {
                w.SourcePerson = form->second.first;
                w.SourceTense = form->second.second;
            }
        }
        // The collocations restrict senses, so they come before the candidates.
        MarkTimePersonThing();
        ApplyCollocations();
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            if (IsWordInList(w.Text, table.Articles, TCase::Ignore, false)) continue;
            w.SelectMeanings();
            w.BuildTranslations();
            // A translation chosen already is kept; the first candidate is only the fallback.
            if (w.ChosenIndex < 0 && w.Candidates.Count() > 0) w.ChooseTranslation(0);
            if (!w.Lemma.empty() && IsWordInList(w.Lemma, table.DefiniteLemmas, TCase::Exact, false)) {
                TCustomWypGrupa& g = words.GetGroup(words.AddGroup(i, 0));
                g.Definiteness = 1;
                // The article takes the gender of the target noun.
                std::string word, code;
                // The grammar code follows a star in the target word, as in "cine *1"; a candidate
                // without target words yields an empty string here.
                SplitAtStarMark(w.Candidates.Get(0).TargetWords.empty() ? std::string()
                                                                       : w.Candidates.Get(0).TargetWords[0],
                                word, code, true);
                const int gender = GrammarCodeGender(TrimBlanks(code), TargetLang);
                // Only gender 2 is passed on; another result, even no known gender, gives the
                // article gender 1.
                g.ArticleGender = gender == 2 ? 2 : 1;
            }
        }
        words.MoveSentenceCapital();
        // A stopped text skips the remaining rules but still reports success.
        if (Owner->IsTerminated()) return true;
        CommonRules();
        return TCustomWypowiedzenie::Analyse(value);
    }
};

} // namespace

TTestAnalysisTable& TestAnalysisTable() {
    static TTestAnalysisTable table;
    return table;
}

void RegisterTestAnalysis() {
    for (TLanguageId lang : {LangSpanish, LangPolish})
        RegisterUtteranceClass(lang, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
            return std::make_unique<TTestAnalysisUtterance>(owner);
        });
}

} // namespace engine_test
