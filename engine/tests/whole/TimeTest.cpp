// Time in proportion to the text: a text four times as long takes about
// four times as long, never sixteen. Each figure is the best of two runs,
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
    for (int run = 0; run < 2; ++run) {
        const auto start = std::chrono::steady_clock::now();
        set.Translate(text);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Four times the text may cost at most ten times the time (plus a little
// for the clock's grain); a cost that grows with the square gives sixteen.
void ExpectLinear(const TOpenSet& set, const std::string& piece, int n, const char* what) {
    const double small = Seconds(set, Repeated(piece, n));
    const double large = Seconds(set, Repeated(piece, 4 * n));
    EXPECT_LT(large, 10 * small + 0.05) << what << ": " << small << " s, then " << large << " s";
}

class WholeTime : public ::testing::Test {
  protected:
    TOpenSet spanish{LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder()};
    TOpenSet polish{LangPolish, LangSpanish, engine_test::TranslationDictionaryFolder()};
};

TEST_F(WholeTime, ManyShortUtterances) { ExpectLinear(spanish, "-- a ", 800, "short utterances"); }

TEST_F(WholeTime, OneLongUtterance) {
    ExpectLinear(spanish, "CASA ", 400, "Spanish words without punctuation");
    ExpectLinear(polish, "dom ", 400, "Polish words without punctuation");
}

TEST_F(WholeTime, RunsOfDotsAndApostrophes) {
    ExpectLinear(spanish, ".", 2000, "dots after a word");
    ExpectLinear(spanish, "'", 2000, "apostrophes");
    ExpectLinear(spanish, "l'", 1000, "elisions");
    // A run far longer than the stack would hold calls for.
    const std::string out = spanish.Translate("casa" + Repeated("'", 100000) + " y " + Repeated("l'", 20000));
    EXPECT_FALSE(out.empty());
}

} // namespace
