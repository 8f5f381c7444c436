// Runs the built dictool on word lists written as UTF-8.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// Checks dictool's sort, check, scramble and unscramble commands on small word lists. RunDictool
// writes the input to a file, runs the tool with its input and output redirected, and returns the
// output bytes with the exit code. The sorting tests hold lists in the expected order, feed them
// reversed or with two lines swapped, and compare with the original. The scrambling test sends
// text through a pair of commands and wants the same text back.
struct TResult {
    int ExitCode = -1;
    std::string Out;
};

// Every line gets a line feed, the last one too: {"a", "b"} gives "a\nb\n", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string r;
    for (const std::string& l : lines) r += l + "\n";
    return r;
}

// Input and output live in a folder named after the process id, which is removed before returning.
// Calls one after another can therefore share the name, but two at the same time in one process
// could not.
TResult RunDictool(const std::string& args, const std::string& input) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dictool_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path in = dir / "in.txt", out = dir / "out.txt";
    // The unnamed stream is closed at the end of this statement, so the whole input is on disk
    // before the shell opens it.
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" " + args + " < \"" + in.string() + "\" > \"" +
                                out.string() + "\" 2> /dev/null";
    const int status = std::system(command.c_str());
    TResult r;
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream f(out, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    r.Out = ss.str();
    std::filesystem::remove_all(dir);
    return r;
}

// Letters with marks follow their plain letter as letters of their own, so ćma comes after cel,
// and a capital goes before the same word in small letters. The empty line sorts last, not first.
const std::vector<std::string> PolishSorted = {"Ala", "ala", "ą", "bąk", "być", "cel", "ćma", "dąb", "ela", "ęsi",
                                               "łąka", "mama", "nos", "osa", "ósmy", "pies", "sen", "śnieg",
                                               "zając", "źle", "żaba", ""};
// ch and ll count as single letters after c and l, hence cuna before chico and luz before llama.
// The accent does not part á from a: árbol precedes arco because b precedes c. ñ follows n.
const std::vector<std::string> SpanishSorted = {"árbol", "arco", "cuna", "chico", "dado", "luz",
                                                "llama", "nube", "ñandú", "oso"};

std::vector<std::string> Reversed(std::vector<std::string> v) { return {v.rbegin(), v.rend()}; }

}  // namespace

TEST(Dictool, SortsUtf8WordListsByTheirAlphabet) {
    struct {
        const char* args;
        // Refers to the lists above, which outlive the table, so no list is copied.
        const std::vector<std::string>& sorted;
    } cases[] = {
        {"sort --alphabet 4 --from-utf8 pl --to-utf8 pl", PolishSorted},
        {"sort --alphabet 6 --from-utf8 es --to-utf8 es --flags 0900", SpanishSorted},
    };
    for (const auto& c : cases) {
        const TResult r = RunDictool(c.args, Joined(Reversed(c.sorted)));
        EXPECT_EQ(r.ExitCode, 0) << c.args;
        EXPECT_EQ(r.Out, Joined(c.sorted)) << c.args;
    }
}

TEST(Dictool, CheckFindsTheFirstLineOutOfOrder) {
    const std::string args = "check --alphabet 6 --from-utf8 es --to-utf8 es";
    EXPECT_EQ(RunDictool(args, Joined(SpanishSorted)).ExitCode, 0);
    std::vector<std::string> swapped = SpanishSorted;
    std::swap(swapped[3], swapped[4]);  // dado before chico
    const TResult r = RunDictool(args, Joined(swapped));
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Out, "line 5 is out of order: it sorts before line 4\ndado\nchico\n");
    // In plain byte order the Spanish list is out of order at once.
    EXPECT_EQ(RunDictool("check --alphabet 0 --from-utf8 es", Joined(SpanishSorted)).ExitCode, 1);
}

TEST(Dictool, SortsByTheKeyBeforeTheSeparatorAndKeepsEqualKeysInOrder) {
    // The keys are kot, ala, Ala and ala. ala_2 stays before ala_1 because their keys are equal
    // and the part after the separator does not count. The input mixes CR LF with LF and ends
    // without a line end; the output has a plain LF after each line.
    const TResult r = RunDictool("sort --alphabet 4 --key-separator _", "kot_cat\r\nala_2\nAla_9\nala_1");
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, "Ala_9\nala_2\nala_1\nkot_cat\n");
}

TEST(Dictool, RefusesBadOptionsAndInput) {
    // Covers a missing command, missing or unknown values, an alphabet number out of range, a
    // separator of two characters and an unknown command; each must end with 2, not with the 1
    // that check uses for a list out of order.
    for (const char* args : {"", "sort", "sort --alphabet 17", "sort --alphabet 4 --flags xyz",
                             "sort --alphabet 4 --from-utf8 xx", "sort --alphabet 4 --key-separator ab",
                             "frobnicate --alphabet 4", "sort --alphabet"}) {
        EXPECT_EQ(RunDictool(args, "a\n").ExitCode, 2) << args;
    }
    // A character that has no 8-bit byte is an error, not a silent '?'.
    EXPECT_EQ(RunDictool("sort --alphabet 4 --from-utf8 pl", "kot\n漢字\n").ExitCode, 2);
}

TEST(Dictool, ScramblesLinesAndBack) {
    const std::string plain = Joined({"żółw_tortuga", "", "ćma nocna_polilla", "#{|~"});
    // The second pair gives its options in a different order to unscramble, so the order must not
    // matter.
    struct {
        const char* scramble;
        const char* unscramble;
    } cases[] = {
        {"scramble --key-kind 2 --from-utf8 pl", "unscramble --key-kind 2 --to-utf8 pl"},
        {"scramble --key-kind 1 --variant 7 --long --from-utf8 pl",
         "unscramble --to-utf8 pl --long --variant 7 --key-kind 1"},
        {"scramble --key-kind 6 --variant 2 --from-utf8 pl",
         "unscramble --key-kind 6 --variant 2 --to-utf8 pl"},
    };
    for (const auto& c : cases) {
        const TResult scrambled = RunDictool(c.scramble, plain);
        EXPECT_EQ(scrambled.ExitCode, 0) << c.scramble;
        EXPECT_NE(scrambled.Out, plain) << c.scramble;
        // The scrambled bytes go back unchanged: scramble converts only from UTF-8 and unscramble
        // only to it, so the text between them is not UTF-8 and must be handled as raw bytes.
        const TResult back = RunDictool(c.unscramble, scrambled.Out);
        EXPECT_EQ(back.ExitCode, 0) << c.unscramble;
        EXPECT_EQ(back.Out, plain) << c.unscramble;
    }
    // The XOR forms keep every line free of blanks and control characters.
    const TResult r = RunDictool("scramble --key-kind 3 --from-utf8 pl", plain);
    // Without the cast, bytes above 127 would be negative where char is signed and would fail the
    // comparison with 32.
    for (char ch : r.Out)
        EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) > 32);
    // Four lines went in, one of them empty, and four line ends must come out, so scrambling
    // neither joins nor drops lines.
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 4);
    // A wrong key kind does not give the plain text back.
    EXPECT_NE(RunDictool("unscramble --key-kind 4 --to-utf8 pl", r.Out).Out, plain);

    // Key kinds 0 and 7 lie just outside the range that is accepted; the others lack a value, give
    // one that is too large or no number, or use an unknown option.
    for (const char* args : {"scramble", "scramble --key-kind 0", "scramble --key-kind 7",
                             "scramble --key-kind", "unscramble --key-kind 1 --variant 27",
                             "scramble --key-kind 1 --variant x", "scramble --key-kind 1 --bogus 1"}) {
        EXPECT_EQ(RunDictool(args, "a\n").ExitCode, 2) << args;
    }
}
