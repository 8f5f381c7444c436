// The whole Spanish analysis against the context-free working mode: 1,000
// sentences made of the translation fixture's words, translated in working
// mode 0 (every pass: readings, joins, groups, roles, clitics, prepositions,
// the relative "que", word choices, government, cases) and in working mode 5
// (articles, agreement values, the final rules and the word step only), in
// the same process and on the same dictionaries.
//
// The data: the fixture's main dictionary and forms index
// (tests/data/translation), built with dictool into a temporary folder, or
// kept in the folder that SPANISH_PIPELINE_BENCH_DATA names. The user
// dictionary of the fixture is left out: it renders "casa" as a user would.
//
// Run with no arguments: N rounds (default 7, or the first argument) of both
// modes; the medians, their ratio and the sentences per second are printed.
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDictionaryData.h"
#include "bench/BenchSpanishText.h"
#include "settings/untTransUstawienia.h"

namespace {

namespace fs = std::filesystem;

constexpr int SentenceCount = 1000;

// Sentence patterns over the fixture's words; "#" stands for a noun group,
// "@" for a person.
const char* const Patterns[] = {
    "# come la carne.",
    "Veo a @.",
    "Ayudo a @.",
    "Espero a @.",
    "Pienso en @.",
    "Digo que # come.",
    "Veo a @ que nunca viene.",
    "Los perros de @ que nunca comen.",
    "La casa de mi padre es grande.",
    "# fue construida en el disco duro.",
    "Tengo que comer de lunes a viernes.",
    "Tengo más de diez libros.",
    "Tengo pocos libros en casa.",
    "# no come el mismo libro.",
    "Se lava para comer.",
    "Voy a comer con el interés en el libro.",
    "¿Qué perro come?",
    "Nunca viene #.",
    "Acabo de llegar a casa.",
    "Sigue durmiendo en la casa.",
};
// Each at the start of a sentence and, lower-cased where it is not a name,
// after a word.
const char* const Nouns[] = {"El perro", "El gato", "La casa", "Juan", "El chico alto", "El perro pequeño"};
const char* const Persons[] = {"Juan", "ella", "mi padre", "el chico"};

// The sentences, one text.
std::string Sentences() {
    return bench::PatternText(Patterns, SentenceCount, [](std::string pattern, int k) {
        bench::FillMark(pattern, '#', Nouns, k, "Juan");
        bench::FillMark(pattern, '@', Persons, k, "Juan");
        return pattern;
    });
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = bench::Rounds(argc, argv, 7);
    const fs::path folder = bench::FixtureData("SPANISH_PIPELINE_BENCH_DATA", "spanishpipelinebench_",
                                               {"esppol2.sg", "esp2.so"});
    bench::OpenSpanishSet(folder);
    return bench::CompareWithContextFreeMode(Sentences(), SentenceCount, rounds, LangSpanish, LangPolish,
                                             "SPANISH_PIPELINE_BENCH_SHOW");
}
