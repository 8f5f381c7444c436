// Spanish forms as a user waits for them: the whole conjugation table of a
// verb in the inflection window, and the single forms a translation asks for
// word by word. Every request rebuilds the verb's 56 rows, so the reference
// is one application of one ending rule to the same words.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untHiszpFormy.h"
#include "morphology/untHiszpTabela.h"

namespace {

// The list is built on the first call and kept until the program ends, so the benchmarks can loop
// over the returned reference without copying. Lit prepares each word for LangSpanish, which
// matters for accented ones such as "oír".
const std::vector<std::string>& Verbs() {
    static const std::vector<std::string> verbs = [] {
        std::vector<std::string> r;
        for (const char* v : {"hablar", "ser", "tener", "hacer", "poder", "decir", "ir", "ver", "dar", "saber",
                              "querer", "llegar", "pasar", "poner", "parecer", "seguir", "encontrar", "venir",
                              "pensar", "salir", "volver", "conocer", "sentir", "contar", "empezar", "pedir",
                              "dormir", "oír", "leer", "levantarse", "construir", "mantener", "jugar", "reír"})
            r.push_back(Lit(v, LangSpanish));
        return r;
    }();
    return verbs;
}

void BM_SpanishVerbTable(benchmark::State& state) {
    TOdmianaTabArray rows;
    for (auto _ : state)
        for (const std::string& verb : Verbs()) {
            SpanishVerbTable(verb, "61", rows);
            // Makes the compiler treat the rows as used, so it cannot drop the work being timed.
            benchmark::DoNotOptimize(rows.data());
        }
    // The loop leaves the table of its last verb, "reír", in rows, so "hablar" is built again
    // here, outside the timed part. The size is tested first, which keeps rows[4] from being read
    // in a shorter table.
    SpanishVerbTable("hablar", "61", rows);
    if (rows.size() != 56 || rows[4].Singular != "hablo") state.SkipWithError("wrong table of hablar");
    // One iteration covers all 34 verbs: 1,000 iterations count as 34,000 tables, while the
    // reported time stays that of a whole pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Verbs().size()));
}
BENCHMARK(BM_SpanishVerbTable)->Unit(benchmark::kMicrosecond);

void BM_SpanishVerbFormInTranslation(benchmark::State& state) {
    // Filled once and shared by every call, so the loop times form building and not the setup of
    // the request.
    TSpanishForm form;
    form.Tense = EsTensePreterite;
    form.Person = 6;
    for (auto _ : state)
        for (const std::string& verb : Verbs()) benchmark::DoNotOptimize(GenerateSpanishForm(verb, "61", form));
    if (GenerateSpanishForm("hacer", "61", form) != "hicieron") state.SkipWithError("wrong form of hacer");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Verbs().size()));
}
BENCHMARK(BM_SpanishVerbFormInTranslation)->Unit(benchmark::kMicrosecond);

void BM_SpanishNounPlural(benchmark::State& state) {
    std::vector<std::string> nouns;
    for (const char* n : {"casa", "ciudad", "lápiz", "joven", "canción", "país", "mes", "crisis", "árbol", "café"})
        nouns.push_back(Lit(n, LangSpanish));
    TSpanishForm plural;
    plural.Number = 2;
    for (auto _ : state)
        for (const std::string& noun : nouns) benchmark::DoNotOptimize(GenerateSpanishForm(noun, "2", plural));
    // The index relies on "lápiz" staying third in the list. The expected plural goes through Lit
    // as the nouns did, so both sides of the comparison are in the same encoding.
    if (GenerateSpanishForm(nouns[2], "1", plural) != Lit("lápices", LangSpanish)) state.SkipWithError("wrong plural");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nouns.size()));
}
BENCHMARK(BM_SpanishNounPlural)->Unit(benchmark::kMicrosecond);

// Reference: one ending rule applied once to each verb.
void BM_ReferenceOneEndingRule(benchmark::State& state) {
    std::string out;
    for (auto _ : state)
        for (const std::string& verb : Verbs()) {
            ReplaceEndingFromList(verb, "ar=aba,er=ida,ir=ida", out, TCase::Ignore);
            benchmark::DoNotOptimize(out.data());
        }
    // Counted per verb as in the two verb benchmarks, so the items per second can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Verbs().size()));
}
BENCHMARK(BM_ReferenceOneEndingRule)->Unit(benchmark::kMicrosecond);

}  // namespace
