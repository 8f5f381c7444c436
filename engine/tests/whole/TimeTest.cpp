// Time in proportion to the text: a text eight times as long takes about
// eight times as long, never sixty-four. Each figure is the best of three runs,
// so a loaded machine does not decide the outcome.
#include <algorithm>
#include <chrono>
#include <string>

#include "engine/tests/whole/WholeFixture.h"

using namespace whole_test;

namespace {

std::string Repeated(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

double Seconds(const TOpenSet& set, const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        set.Translate(text);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Eight times the text may cost at most twenty times the time (plus a
// quarter of a second for a loaded machine); a cost that grows with the square gives
// sixty-four.
void ExpectLinear(const TOpenSet& set, const std::string& piece, int n, const char* what,
                  const std::string& prefix = "") {
    const double small = Seconds(set, prefix + Repeated(piece, n));
    const double large = Seconds(set, prefix + Repeated(piece, 8 * n));
    EXPECT_LT(large, 20 * small + 0.25) << what << ": " << small << " s, then " << large << " s";
}

class WholeTime : public ::testing::Test {
  protected:
    TOpenSet spanish{LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder()};
    TOpenSet polish{LangPolish, LangSpanish, engine_test::TranslationDictionaryFolder()};
};

TEST_F(WholeTime, OneLongUtterance) {
    ExpectLinear(spanish, "CASA ", 200, "Spanish words without punctuation");
    ExpectLinear(polish, "dom ", 200, "Polish words without punctuation");
}

// Each utterance adds its own output: a text of many short utterances
// costs their number, not its square.
TEST_F(WholeTime, ManyShortUtterances) {
    ExpectLinear(spanish, "-- a ", 500, "Spanish utterances");
    ExpectLinear(polish, "-- a ", 500, "Polish utterances");
}

// The same with the dictionaries a user gets: their many readings make
// every walk through a long list dearer.
TEST(WholeTimeOfThePlacedSet, LongAndManyUtterances) {
    if (!HasRealSet()) GTEST_SKIP() << "the real dictionaries were not built (build/dictionaries)";
    const TOpenSet spanish(LangSpanish, LangPolish, PlacedFolder());
    const TOpenSet polish(LangPolish, LangSpanish, PlacedFolder());
    ExpectLinear(spanish, "CASA ", 150, "Spanish words without punctuation");
    ExpectLinear(polish, "dom ", 150, "Polish words without punctuation");
    ExpectLinear(spanish, "-- a ", 150, "Spanish utterances");
}

TEST_F(WholeTime, RunsOfDotsAndApostrophes) {
    ExpectLinear(spanish, ".", 1000, "dots after a word", "casa");
    ExpectLinear(spanish, "'", 1000, "apostrophes", "casa ");
    ExpectLinear(spanish, "l'", 500, "elisions", "casa ");
    // A run far longer than the stack would hold calls for.
    const std::string out = spanish.Translate("casa" + Repeated("'", 100000) + " y " + Repeated("l'", 20000));
    EXPECT_FALSE(out.empty());
}

} // namespace
