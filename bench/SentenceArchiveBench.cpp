// A sentence archive of 50,000 stored sentences, about half of them holding a
// number and a proper name shared with the translation: look-ups of stored
// sentences at level 100 (against the file's own halving search of the same
// plain texts) and at level 80 (against one plain pass over every line); and
// long texts: an 8 KB sentence looked up at level 80, a sentence of 50 KB and
// of 500 KB stored (its shared words marked) and looked up at level 80.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untQXRConsts.h"

namespace {

constexpr int SentenceCount = 50000;

// Both vectors and the lines of the saved file run in the same order: index i is one sentence in
// all three, and the look-ups check their answers by it.
struct TBenchData {
    std::string FileName;
    std::vector<std::string> Sentences; // plain texts
    std::vector<std::string> Level80;   // their readings at level 80
};

// Used both to write the archive and to load it, so identity and coding agree on the two sides.
// The view is bound to the caller's file, which therefore has to outlive it.
std::unique_ptr<TTransSlownikZdan> ArchiveView(TSlownikHaslaLocal& file) {
    file.SetIdentity(AppProductNumber(), DictSentences, LangSpanish, LangPolish);
    auto view = std::make_unique<TTransSlownikZdan>(LangSpanish, LangPolish);
    view->Coded = AppConst().ScrambledDictionaries;
    view->Bind(&file);
    return view;
}

// Built once, by whichever benchmark asks first. The seed is fixed, so every benchmark of a run,
// and later runs with the same standard library, get the same sentences.
const TBenchData& Data() {
    static const TBenchData data = [] {
        TBenchData d;
        const std::vector<std::string> syllables = {"ca", "che", "lla", "no",  "ra", "te", "mi",
                                                    "lu", "so",  "pa",  "ven", "di", "go", "al",
                                                    "tu", "qui", "ba",  "es",  "ro", "ma"};
        std::mt19937 random(2026);
        std::uniform_int_distribution<std::size_t> pick(0, syllables.size() - 1);
        std::uniform_int_distribution<int> length(1, 3);
        std::uniform_int_distribution<int> words(5, 12);
        std::uniform_int_distribution<int> number(1, 999);
        const auto word = [&] {
            std::string w;
            for (int n = length(random); n > 0; --n)
                w += syllables[pick(random)];
            return w;
        };
        std::set<std::string> seen;
        std::vector<std::pair<std::string, std::string>> lines; // plain key, line
        TSlownikHaslaLocal file;
        auto view = ArchiveView(file);
        while (static_cast<int>(lines.size()) < SentenceCount) {
            std::string sentence = word();
            sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
            std::string translation = "to";
            // The parity is that of the sentences accepted so far, so a rejected duplicate is
            // retried with the same kind and exactly 25,000 of the 50,000 get a number and a name.
            const bool marked = lines.size() % 2 == 0;
            for (int n = words(random); n > 0; --n) {
                const std::string w = word();
                sentence += " " + w;
                // No syllable holds a "y", so an ordinary word such as "mica", translated "micay",
                // can't match a word of its sentence. Only the number and the name added below are
                // shared.
                translation += " " + w + "y";
            }
            if (marked) {
                std::string name = word();
                name[0] = static_cast<char>(name[0] - 'a' + 'A');
                const std::string n = std::to_string(number(random));
                sentence += " " + n + " en " + name;
                translation += " " + n + " w " + name;
            }
            // Plain texts must be unique: with two equal ones a look-up could rightly return the
            // other index and be counted as wrong. A duplicate leaves the list as it was, and the
            // loop goes on until it is full.
            if (!seen.insert(sentence).second) continue;
            std::string markedSentence = sentence;
            // The marks go into a copy. The plain text stays the key for sorting and for the
            // queries, while the marked text goes into the stored line.
            MarkSharedWords(markedSentence, translation);
            lines.emplace_back(sentence, markedSentence + " \x14 " + translation);
        }
        // The halving search needs the lines in collation order, and they are added below in just
        // this order. The key is the plain sentence, not the marked line.
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
            return CompareLangWords(a.first, b.first, LangToAlphabet(LangSpanish), StandardCompareFlags) < 0;
        });
        for (const auto& [plain, line] : lines) {
            file.Add(view->EncodeLine(line));
            d.Sentences.push_back(plain);
            TTransSlownikZdanZdanie s;
            // The reading is taken from the line before encoding and by the archive's own parser,
            // so a level 80 query is exactly what the stored sentence gives at that level.
            s.ParseEntry(line, *view);
            d.Level80.push_back(s.TextForLevel(80));
        }
        // The process number keeps two runs at the same time out of each other's folder.
        const auto dir =
            std::filesystem::temp_directory_path() / ("archivebench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        d.FileName = (dir / "esppol2.szd").string();
        // A static, because the handler passed to atexit can't capture. It is initialised before
        // the handler is registered, so it is destroyed only after the handler has used it.
        static const std::filesystem::path removeAtExit = dir;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        if (!file.SaveToFile(d.FileName, false)) std::abort();
        return d;
    }();
    return data;
}

// The archive as a run opens it: loaded from its file.
struct TLoaded {
    // File has to stay declared before View, whose initialiser uses it; the view is then also
    // destroyed first.
    TSlownikHaslaLocal File;
    std::unique_ptr<TTransSlownikZdan> View = ArchiveView(File);
    TLoaded() {
        if (!File.LoadFromFile(Data().FileName, false) || File.Count() != SentenceCount) std::abort();
    }
};

// Loading is outside the timed loop, but drawing the index is inside it. The seed is fixed, so a
// benchmark and its reference with equal iteration counts ask for the same sentences. Wrong
// answers are only counted in the loop and reported after it.
template <class Look> void LookUps(benchmark::State& state, Look look) {
    TLoaded a;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, SentenceCount - 1);
    std::int64_t wrong = 0;
    for (auto _ : state) {
        const int i = pick(random);
        if (!look(a, i)) ++wrong;
    }
    if (wrong) state.SkipWithError("a look-up gave a wrong answer");
}

void BM_ReferenceFileFind(benchmark::State& state) {
    LookUps(state, [](TLoaded& a, int i) {
        int index = -1;
        return a.File.Find(Data().Sentences[static_cast<std::size_t>(i)], index) && index == i;
    });
}
BENCHMARK(BM_ReferenceFileFind)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_ArchiveLookUpLevel100(benchmark::State& state) {
    LookUps(state, [](TLoaded& a, int i) {
        int index = -1;
        return a.View->FindAtLevel(Data().Sentences[static_cast<std::size_t>(i)], 100, index) && index == i;
    });
}
BENCHMARK(BM_ArchiveLookUpLevel100)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The drawn index is ignored: each iteration goes over all 50,000 lines, and the sum of their
// sizes is kept so that the pass can't be optimised away.
void BM_ReferenceReadEveryLine(benchmark::State& state) {
    LookUps(state, [](TLoaded& a, int) {
        std::size_t bytes = 0;
        for (int k = 0; k < SentenceCount; ++k)
            bytes += a.File.RawLine(k).size();
        benchmark::DoNotOptimize(bytes);
        return bytes > 0;
    });
}
BENCHMARK(BM_ReferenceReadEveryLine)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_ArchiveLookUpLevel80(benchmark::State& state) {
    LookUps(state, [](TLoaded& a, int i) {
        // Several sentences may read alike at level 80, so the index need not be i. The text is
        // compared too, as an earlier index alone would also let an unrelated sentence pass.
        int index = -1;
        // The first sentence in the file that reads so; it reads so itself.
        return a.View->FindAtLevel(Data().Level80[static_cast<std::size_t>(i)], 80, index) && index <= i &&
               a.View->SentenceAt(index).TextForLevel(80) == Data().Level80[static_cast<std::size_t>(i)];
    });
}
BENCHMARK(BM_ArchiveLookUpLevel80)->Iterations(100)->Unit(benchmark::kMillisecond);

// A long sentence of many words, every seventh a number that its
// translation shares and about every third a capitalised name that it lacks.
std::pair<std::string, std::string> LongSentence(std::size_t bytes, unsigned seed) {
    const std::vector<std::string> syllables = {"ca", "che", "lla", "no", "ra", "te", "mi", "lu", "so", "pa"};
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, syllables.size() - 1);
    std::string sentence = "Largo", translation = "Dlugi";
    // In every 21 words, three are numbers (7, 14, 21) and six are capitalised (3, 6, 9, 12, 15,
    // 18); 21 is a number because sevens are tested first. The length is tested before a word is
    // added, so the sentence can pass the wanted size by a few bytes.
    for (int n = 1; sentence.size() < bytes; ++n) {
        std::string w = syllables[pick(random)] + syllables[pick(random)] + syllables[pick(random)];
        if (n % 7 == 0) {
            w = std::to_string(n);
            translation += " " + w;
        } else {
            // Added before the capital is made, so "Calumi" in the sentence stands against
            // "calumiy" in the translation and is not shared.
            translation += " " + w + "y";
            if (n % 3 == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
        }
        sentence += " " + w;
    }
    return {sentence, translation};
}

// Level 80 of a long sentence that the archive does not hold.
void BM_ArchiveLookUpLongQuery(benchmark::State& state) {
    // The query is prepared outside the timing. Stored sentences have at most 16 words, far fewer
    // than 8 KB of text holds, so the look-up has to miss.
    TLoaded a;
    TTransSlownikZdanZdanie s;
    s.ParseInfoText(LongSentence(static_cast<std::size_t>(state.range(0)), 5).first, false);
    const std::string query = s.TextForLevel(80);
    for (auto _ : state) {
        int index = -1;
        if (a.View->FindAtLevel(query, 80, index)) state.SkipWithError("found a sentence never stored");
    }
}
BENCHMARK(BM_ArchiveLookUpLongQuery)->Arg(8 << 10)->Iterations(3)->Unit(benchmark::kMillisecond);

// Stores a long sentence (its shared words marked), then looks it up at level 80.
void BM_StoreLongSentence(benchmark::State& state) {
    TLoaded a;
    const auto [sentence, translation] = LongSentence(static_cast<std::size_t>(state.range(0)), 9);
    for (auto _ : state) {
        if (!a.View->AddTranslation(sentence, translation)) state.SkipWithError("not stored");
        // The sentence is removed with the clock stopped, so each iteration stores it anew into an
        // archive of the original 50,000 instead of meeting its own earlier copy.
        state.PauseTiming();
        a.View->DeleteSentence(sentence);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreLongSentence)->Arg(50 << 10)->Arg(500 << 10)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LookUpLongSentence(benchmark::State& state) {
    TLoaded a;
    const auto [sentence, translation] = LongSentence(static_cast<std::size_t>(state.range(0)), 9);
    a.View->AddTranslation(sentence, translation);
    // The level 100 look-up finds where the sentence was stored, and the level 80 query is then
    // read from that entry, with the marks that storing gave it. All this is done once, before the
    // timing.
    int index = -1;
    a.View->FindAtLevel(sentence, 100, index);
    const std::string query = a.View->SentenceAt(index).TextForLevel(80);
    for (auto _ : state) {
        if (!a.View->FindAtLevel(query, 80, index)) state.SkipWithError("a stored sentence was not found");
    }
}
BENCHMARK(BM_LookUpLongSentence)->Arg(50 << 10)->Arg(500 << 10)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
