// Runs the built dictool's inflect command.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// Drives the built dictool's inflect command through a shell and compares standard output and exit
// code with what each command line should give. RunInflect collects both into a TResult, and the
// tests walk tables of arguments through it. The table of the first test demands the whole output,
// while the second test looks for one line inside a paradigm. Standard error is thrown away, so a
// refusal shows only as exit code 2 with nothing printed.
struct TResult {
    // Stays -1 when the pipe cannot be opened or the child did not exit normally; a normal exit
    // gives 0 to 255, so the two cannot be confused.
    int ExitCode = -1;
    std::string Out;
};

// The arguments reach the shell as they stand, so callers put the lemma in single quotes: 'hablar
// *6' must stay one argument, and its star must not be expanded as a file pattern.
TResult RunInflect(const std::string& args) {
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" inflect " + args + " 2>/dev/null";
    TResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.Out.append(buf, n);
    // pclose waits for the child and returns a wait status, not an exit code, so the macros have
    // to take it apart. The output has been read to its end before this, so the child cannot hang
    // on a full pipe.
    const int status = pclose(pipe);
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(DictoolInflect, PrintsEveryFilledSlot) {
    // Only one line is looked for, so the other slots of the verb may change without failing this
    // check.
    EXPECT_EQ(RunInflect("es 'hablar *6'").Out.find("1 singular\t0\t1\thablo\n") != std::string::npos, true);
    EXPECT_EQ(RunInflect("es 'xyz *6'").ExitCode, 1);
    // Exit 2 goes with empty output in every row that has it. Exit 1 does not settle the output:
    // 'x *zzz' prints a line and still fails, while 'kot' prints nothing.
    struct {
        const char* Args;
        int Exit;
        const char* Out;
    } cases[] = {
        {"pl 'w *75'", 0, "1\tprzyimek\t0\t1\tw\n"},
        {"pl 'w1 *75'", 0, "1\tprzyimek\t0\t1\tw\n"},
        {"pl 'aż *78'", 0, "3\tpartykula\t0\t1\taż\n"},
        {"pl 'na razie *79'", 0, "10\tzwrot\t0\t1\tna razie\n"},
        // A code that no rule knows still shows what was made, and fails.
        {"pl 'x *zzz'", 1, "19\tbrak\t0\t1\tx\n"},
        {"pl --form 'w *75' --case 2 --number 2", 0, "w\n"},
        {"pl --form 'kot'", 0, "kot\n"},
        {"pl --form 'żaba *2' --as-adverb", 0, "żaba\n"},
        {"es 'casa *2'", 0, "3\tfeminine singular\t0\t1\tcasa\n4\tfeminine plural\t0\t1\tcasas\n"},
        {"es 'de *x'", 0, "1\tform\t0\t1\tde\n"},
        {"es --form 'hablar *6' --person 1 --tense 1", 0, "hablo\n"},
        {"es --form 'niño *1' --number 2", 0, "niños\n"},
        {"es --form 'niño *1' --case 2", 2, ""},
        {"pl --form 'w *75' --tense 1", 2, ""},
        {"de 'x *1'", 2, ""},
        {"pl", 2, ""},
        {"pl --form 'w *75' --case", 2, ""},
        {"pl --form 'w *75' --case two", 2, ""},
        {"pl 'w *75' --case 2", 2, ""},
        {"pl 'w *75' 'z *75'", 2, ""},
        {"pl --bogus 'w *75'", 2, ""},
        // Letters the language cannot hold are refused, not swapped for others.
        {"pl 'кот *1'", 2, ""},
        {"es 'кот *1'", 2, ""},
        {"pl --form 'niño *1'", 2, ""},
        {"es 'año *1'", 0, "1\tmasculine singular\t0\t1\taño\n2\tmasculine plural\t0\t1\taños\n"},
        // Without a code neither language has a paradigm; a single form is the lemma.
        {"pl 'kot'", 1, ""},
        {"es 'kot'", 1, ""},
        {"es 'kot *'", 1, ""},
        {"es --form 'kot'", 0, "kot\n"},
    };
    for (const auto& c : cases) {
        const TResult r = RunInflect(c.Args);
        EXPECT_EQ(r.ExitCode, c.Exit) << c.Args;
        EXPECT_EQ(r.Out, c.Out) << c.Args;
    }
}

// Cells that are no form of the lemma say so in a sixth column; forms have none.
TEST(DictoolInflect, MarksCellsThatAreNoForms) {
    // Each expected line ends in its line feed, so a row without a sixth column also proves that
    // no mark follows: "kota\n" would not match if "\tderived word" came after kota.
    const struct {
        const char* Args;
        const char* Line;
    } cases[] = {
        {"pl 'zrobić *91'", "81\tppa\t0\t1\tzrobiący\tnot a form\n"},
        {"pl 'zrobić *91'", "79\tppd\t0\t1\tzrobiąc\tnot a form\n"},
        {"pl 'zrobić *91'", "41\tf1\t0\t1\tzrobię\n"},
        {"pl 'robić *8'", "79\tppd\t0\t1\trobiąc\n"},
        {"pl 'robić *8'", "80\tppds\t0\t1\trobiwszy\tnot a form\n"},
        {"pl 'czytać *8'", "85\talny\t0\t1\tczytalny\tderived word\n"},
        {"pl 'czytać *8'", "82\tpp\t0\t1\tczytany\n"},
        {"pl 'kot *1'", "16\tzdrob\t0\t1\tkotek\tderived word\n"},
        {"pl 'kot *1'", "2\tgen\t0\t1\tkota\n"},
        {"pl 'dobry *5'", "37\tadv\t0\t1\tdobrze\tderived word\n"},
        {"pl 'szybko *6'", "9\tprzyslowek\t0\t1\tszybko\n"},
    };
    for (const auto& c : cases) {
        const TResult r = RunInflect(c.Args);
        EXPECT_EQ(r.ExitCode, 0) << c.Args;
        EXPECT_NE(r.Out.find(c.Line), std::string::npos) << c.Args << " lacks " << c.Line << r.Out;
    }
}

} // namespace
