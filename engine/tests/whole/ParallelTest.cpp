// Several documents translated at once in one process, each worker reading
// through dictionary views of its own, while the user dictionary is edited
// through the dictionary window's views.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/whole/WholeFixture.h"

using namespace whole_test;

namespace {

struct TDocument {
    TLanguageId Source;
    TLanguageId Target;
    std::vector<std::string> Lines;
};

std::vector<std::string> TranslateAll(const TDocument& d) {
    std::vector<std::string> out;
    for (const std::string& line : d.Lines) out.push_back(engine_test::TranslatePlain(d.Source, d.Target, line));
    return out;
}

TEST(WholeParallel, WorkersTranslateAtOnceWhileTheUserDictionaryIsEdited) {
    TOpenSet spanish{LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder()};
    TOpenSet polish{LangPolish, LangSpanish, engine_test::TranslationDictionaryFolder()};
    const std::vector<TDocument> documents = {
        {LangSpanish, LangPolish, {"Veo el zorro.", "Tengo 3.", "Veo a Juan.", "Se come."}},
        {LangPolish, LangSpanish, {"Ona pije herbatę.", "Mieszkam w Warszawie.", "Widzę górę.", "Mam 3."}},
    };
    std::vector<std::vector<std::string>> alone;
    for (const TDocument& d : documents) alone.push_back(TranslateAll(d));

    {
        // With the first sub-sets held here, the workers read through others
        // made for them.
        TPodZestawSlownikow& a = DictionarySets().SetOfPair(LangSpanish, LangPolish).TranslationSubSet();
        TPodZestawSlownikow& b = DictionarySets().SetOfPair(LangPolish, LangSpanish).TranslationSubSet();
        for (std::size_t d = 0; d < documents.size(); ++d) EXPECT_EQ(TranslateAll(documents[d]), alone[d]);
        a.TranslationLock.unlock();
        b.TranslationLock.unlock();
    }
    // Words of no document: what the editor adds leaves the translations as they are.
    TTransSlownikGlowny& editor = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, ClientKeyMainWindow).UserView;
    std::atomic<bool> done{false};
    std::thread editing([&] {
        for (int i = 0; !done; ++i) {
            const std::string word = "zzpalabra" + std::to_string(i % 50);
            editor.AddEntry(word, "zzslowo", 0, TCharSet(), false, false, "", false, "", "");
            if (i % 3 == 0) editor.DeleteEntry(0);
        }
    });
    constexpr int workers = 3;
    std::vector<std::vector<std::vector<std::string>>> results(workers * documents.size());
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        for (std::size_t d = 0; d < documents.size(); ++d)
            threads.emplace_back([&, w, d] {
                for (int round = 0; round < 3; ++round)
                    results[w * documents.size() + d].push_back(TranslateAll(documents[d]));
            });
    for (std::thread& t : threads) t.join();
    done = true;
    editing.join();

    for (std::size_t k = 0; k < results.size(); ++k)
        for (const std::vector<std::string>& round : results[k]) EXPECT_EQ(round, alone[k % documents.size()]);
    EXPECT_GT(editor.Count(), 0);
}

} // namespace
