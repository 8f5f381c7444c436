// Runs the built dictool's inflect command.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct TResult {
    int ExitCode = -1;
    std::string Out;
};

TResult RunInflect(const std::string& args) {
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" inflect " + args + " 2>/dev/null";
    TResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.Out.append(buf, n);
    const int status = pclose(pipe);
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(DictoolInflect, PrintsEveryFilledSlot) {
    EXPECT_EQ(RunInflect("es 'hablar *6'").Out.find("1 singular\t0\t1\thablo\n") != std::string::npos, true);
    EXPECT_EQ(RunInflect("es 'xyz *6'").ExitCode, 1);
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
    };
    for (const auto& c : cases) {
        const TResult r = RunInflect(c.Args);
        EXPECT_EQ(r.ExitCode, c.Exit) << c.Args;
        EXPECT_EQ(r.Out, c.Out) << c.Args;
    }
}

} // namespace
