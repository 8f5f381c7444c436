// Time in proportion to the text: a text two or eight times as long takes
// about two or eight times as long, never the square of it. Each figure is
// the best of three runs of processor time, so a loaded machine does not
// decide the outcome.
#include <algorithm>
#include <string>

#include <sys/resource.h>

#include "engine/tests/whole/WholeFixture.h"

using namespace whole_test;

namespace {

std::string Repeated(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// The processor time this process (every thread of it) spent in its own
// code: what other programs on a loaded machine take, and the kernel's work
// for pages under memory pressure, is not counted.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

double Seconds(const TOpenSet& set, const std::string& text) {
    const double start = ProcessSeconds();
    set.Translate(text);
    return ProcessSeconds() - start;
}

// The text grows times-fold and the time may grow ratio-fold (plus a quarter
// of a second for a loaded machine): eight times the text at most twenty
// times the time, where a cost that grows with the square gives sixty-four.
void ExpectLinear(const TOpenSet& set, const std::string& piece, int n, const char* what,
                  const std::string& prefix = "", int times = 8, double ratio = 20) {
    const std::string smallText = prefix + Repeated(piece, n);
    const std::string largeText = prefix + Repeated(piece, times * n);
    // The runs of the two sizes take turns, so a load that comes and goes
    // weighs on both alike.
    double small = 1e9;
    double large = 1e9;
    for (int run = 0; run < 3; ++run) {
        small = std::min(small, Seconds(set, smallText));
        large = std::min(large, Seconds(set, largeText));
    }
    EXPECT_LT(large, ratio * small + 0.25) << what << ": " << small << " s, then " << large << " s";
}

class WholeTime : public ::testing::Test {
  protected:
    TOpenSet spanish{LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder()};
    TOpenSet polish{LangPolish, LangSpanish, engine_test::TranslationDictionaryFolder()};
};

// The searches around a word reach a few hundred words at most: the cost of
// a word grows until the text is longer than that reach and stays the same
// beyond it. The sizes compared lie past that reach, and double the text may
// cost three times the time, never the four times of a square.
TEST_F(WholeTime, OneLongUtterance) {
    ExpectLinear(spanish, "CASA ", 1000, "Spanish words without punctuation", "", 2, 3);
    ExpectLinear(polish, "dom ", 1000, "Polish words without punctuation", "", 2, 3);
    // Clauses of every kind of word, with no punctuation to end them: a rule
    // that looks over the whole clause for every word, or a tidying of the
    // output that looks each piece up in a list of all of them, grows with
    // the square only past some thousands of words.
    ExpectLinear(spanish, "el perro de mi vecino come la carne en el jardín ", 250, "Spanish clauses without punctuation",
                 "", 4, 8);
    ExpectLinear(polish, "pies mojego sąsiada je mięso w ogrodzie ", 300, "Polish clauses without punctuation", "", 4,
                 8);
}

// Each utterance adds its own output: a text of many short utterances
// costs their number, not its square.
TEST_F(WholeTime, ManyShortUtterances) {
    ExpectLinear(spanish, "-- a ", 1000, "Spanish utterances", "", 2, 3);
    ExpectLinear(polish, "-- a ", 1000, "Polish utterances", "", 2, 3);
}

// The same with the dictionaries a user gets: their many readings make
// every walk through a long list dearer. (A Spanish word of many senses
// costs the allocator more per word up to some thousands of words, each
// reading holding its own copy of its entry, before the cost levels off:
// too slow a size for a test.)
TEST(WholeTimeOfThePlacedSet, LongAndManyUtterances) {
    if (!HasRealSet()) GTEST_SKIP() << "the real dictionaries were not built (build/dictionaries)";
    const TOpenSet spanish(LangSpanish, LangPolish, PlacedFolder());
    const TOpenSet polish(LangPolish, LangSpanish, PlacedFolder());
    ExpectLinear(polish, "dom ", 1000, "Polish words without punctuation", "", 2, 3);
    ExpectLinear(spanish, "-- a ", 1000, "Spanish utterances", "", 2, 3);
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
