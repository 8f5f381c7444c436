// The wildcard match of a headword search over long texts: a mask typed into
// the search field must never freeze the window.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

namespace {

std::string LongText() {
    std::string text;
    for (int i = 0; text.size() < 10000; ++i)
        text += static_cast<char>('a' + (i * 7) % 5);
    return text;
}

// Masks of 30 bytes of stars and letters. The failing one differs only in its
// first byte, so the matcher cannot give up early; a matcher that tries every
// split at each star would run for ages on either.
void BM_MatchWildcardLongTextMatches(benchmark::State& state) {
    const std::string text = LongText();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MatchWildcard(text, "?*b*c*d*e*a*b*c*d*e*a*b*c*d*e*", TCase::Exact, '*', '?'));
}
BENCHMARK(BM_MatchWildcardLongTextMatches)->Unit(benchmark::kMicrosecond);

void BM_MatchWildcardLongTextFails(benchmark::State& state) {
    const std::string text = LongText();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MatchWildcard(text, "z*b*c*d*e*a*b*c*d*e*a*b*c*d*e*", TCase::Exact, '*', '?'));
}
BENCHMARK(BM_MatchWildcardLongTextFails)->Unit(benchmark::kMicrosecond);

void BM_MatchWildcardLongTextIgnoringCase(benchmark::State& state) {
    const std::string text = LongText();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MatchWildcard(text, "Z*B*C*D*E*A*B*C*D*E*A*B*C*D*E*", TCase::Ignore, '*', '?'));
}
BENCHMARK(BM_MatchWildcardLongTextIgnoringCase)->Unit(benchmark::kMicrosecond);

// A headword-sized text, the common case of the search.
void BM_MatchWildcardHeadword(benchmark::State& state) {
    const std::string headword = Lit("przedsiębiorstwo", LangPolish);
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchWildcard(headword, "prz*bi?r*", TCase::Exact, '*', '?'));
}
BENCHMARK(BM_MatchWildcardHeadword);

} // namespace
