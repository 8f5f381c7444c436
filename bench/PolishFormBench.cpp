// Polish single forms as the engine asks for them while it writes a
// sentence: every word's target form is one request, so a sentence of
// fifteen words is fifteen requests. Measured against trimming the same
// entries (the least any request does), and the first request of a new
// thread (which makes that thread's inflection object) against starting an
// idle thread. The whole conjugation of a verb, which every verb request
// builds again, is measured against two hundred ending tests on the same
// infinitives, about the number its cascade of rules makes.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiCzasownik.h"

namespace {

struct TRequest {
    std::string Entry;
    TPolishForm Form;
    std::string Expected;
};

// "Nowy dyrektor naszej firmy pojechał wczoraj z żoną do Krakowa na
// spotkanie, które trwało trzy godziny." as lemmas with codes.
std::vector<TRequest> Sentence() {
    struct {
        const char* Lemma;
        const char* Code;
        int Case, Number, Gender, TenseMood, Person;
    } words[] = {
        {"nowy", "5", 1, 1, 0, 0, 3},      {"dyrektor", "01", 1, 1, 0, 0, 3}, {"nasz", "51", 2, 1, 3, 0, 3},
        {"firma", "2", 2, 1, 3, 0, 3},     {"pojechać", "81", 1, 1, 0, 4, 3}, {"wczoraj", "6", 1, 1, 0, 0, 3},
        {"z", "75", 1, 1, 0, 0, 3},        {"żona", "2", 5, 1, 3, 0, 3},      {"do", "75", 1, 1, 0, 0, 3},
        {"Kraków", "12", 2, 1, 1, 0, 3},   {"na", "75", 1, 1, 0, 0, 3},       {"spotkanie", "3", 4, 1, 4, 0, 3},
        {"który", "51", 1, 1, 4, 0, 3},    {"trwać", "8", 1, 1, 4, 4, 3},     {"trzy", "53", 4, 2, 3, 0, 3},
        {"godzina", "2", 4, 2, 3, 0, 3},
    };
    std::vector<TRequest> requests;
    for (const auto& w : words) {
        TRequest r;
        r.Expected = Lit(w.Lemma, LangPolish);
        r.Entry = r.Expected + " *" + w.Code;
        r.Form.Case = w.Case;
        r.Form.Number = w.Number;
        r.Form.Gender = r.Form.VerbGender = w.Gender;
        r.Form.TenseMood = w.TenseMood;
        r.Form.Person = w.Person;
        requests.push_back(std::move(r));
    }
    return requests;
}

// Every answer must be a form, the same each time it is asked for; the
// preposition has no forms and must come back as its lemma.
bool AnswersHold(const std::vector<TRequest>& requests) {
    for (const TRequest& r : requests) {
        const std::string form = GeneratePolishForm(r.Entry, r.Form);
        if (form.empty() || GeneratePolishForm(r.Entry, r.Form) != form) return false;
    }
    return GeneratePolishForm(requests[6].Entry, requests[6].Form) == requests[6].Expected;
}

void BM_PolishSentenceForms(benchmark::State& state) {
    const std::vector<TRequest> requests = Sentence();
    if (!AnswersHold(requests)) {
        state.SkipWithError("a request gave no form");
        return;
    }
    for (auto _ : state)
        for (const TRequest& r : requests) benchmark::DoNotOptimize(GeneratePolishForm(r.Entry, r.Form));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}
BENCHMARK(BM_PolishSentenceForms)->Unit(benchmark::kMicrosecond);

// Reference: the same entries only split and trimmed.
void BM_ReferenceTrimEntries(benchmark::State& state) {
    const std::vector<TRequest> requests = Sentence();
    for (auto _ : state)
        for (const TRequest& r : requests)
            benchmark::DoNotOptimize(TrimBlanks(std::string_view(r.Entry).substr(0, r.Entry.find(" *"))));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}
BENCHMARK(BM_ReferenceTrimEntries)->Unit(benchmark::kMicrosecond);

// A translation run starts on a new thread; its first request makes the
// thread's inflection object.
void BM_FirstRequestOnNewThread(benchmark::State& state) {
    const std::vector<TRequest> requests = Sentence();
    for (auto _ : state) {
        std::string form;
        std::thread t([&] { form = GeneratePolishForm(requests[1].Entry, requests[1].Form); });
        t.join();
        if (form != requests[1].Expected) state.SkipWithError("wrong form");
    }
}
BENCHMARK(BM_FirstRequestOnNewThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReferenceIdleThread(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([] {});
        t.join();
    }
}
BENCHMARK(BM_ReferenceIdleThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Verbs of every class of infinitive, with their codes.
std::vector<std::pair<std::string, std::string>> Verbs() {
    const char* const verbs[][2] = {
        {"czytać", "8"}, {"kupować", "8"}, {"pisać", "8"}, {"robić", "8"},   {"widzieć", "8"}, {"być", "8"},
        {"iść", "8"},    {"móc", "8"},     {"wziąć", "9"}, {"zamknąć", "9"}, {"pić", "8"},     {"żyć", "8"},
        {"czuć", "8"},   {"znaleźć", "9"}, {"boleć", "8"}, {"przyjść", "9"},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& v : verbs)
        out.emplace_back(Lit(v[0], LangPolish), v[1]);
    return out;
}

void BM_VerbConjugation(benchmark::State& state) {
    const auto verbs = Verbs();
    TOdmianaPolski polish;
    for (const auto& [lemma, code] : verbs)
        if (!polish.Verb->Generate(lemma, code, lemma, {}, {}) || polish.Verb->Form(VbI3m, 0, 1).empty()) {
            state.SkipWithError("a verb gave no past form");
            return;
        }
    for (auto _ : state)
        for (const auto& [lemma, code] : verbs) {
            polish.Verb->Generate(lemma, code, lemma, {}, {});
            benchmark::DoNotOptimize(polish.Verb->Form(VbP3, 0, 1).size());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(verbs.size()));
}
BENCHMARK(BM_VerbConjugation)->Unit(benchmark::kMicrosecond);

// Reference: two hundred ending tests on each infinitive.
void BM_ReferenceTwoHundredEndingTests(benchmark::State& state) {
    const auto verbs = Verbs();
    const std::string endings = Lit("ować,iwać,ywać,ać,ąć,eć,ić,yć,uć,ść", LangPolish);
    for (auto _ : state)
        for (const auto& [lemma, code] : verbs)
            for (int i = 0; i < 20; ++i)
                benchmark::DoNotOptimize(EndsWithAnyOf(lemma, endings, TCase::Ignore));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(verbs.size()));
}
BENCHMARK(BM_ReferenceTwoHundredEndingTests)->Unit(benchmark::kMicrosecond);

} // namespace
