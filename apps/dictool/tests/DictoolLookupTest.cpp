// Runs the built dictool's lookup command over the sample dictionary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct TResult {
    int ExitCode = -1;
    std::string Out;
};

TResult RunLookup(const std::string& args) {
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" lookup " + args + " 2>&1";
    TResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        r.Out.append(buf, n);
    const int status = pclose(pipe);
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const std::string Folder = std::string(" --folder '") + SAMPLE_DICTIONARIES + "'";

bool Has(const TResult& r, const std::string& text) {
    return r.Out.find(text) != std::string::npos;
}

} // namespace

TEST(DictoolLookup, ShowsTheWayOfAWordToItsEntries) {
    const TResult derived = RunLookup("es altísimo" + Folder);
    EXPECT_EQ(derived.ExitCode, 0) << derived.Out;
    EXPECT_TRUE(Has(derived, "affix rule: kinds 1, input altísimo, base form alto")) << derived.Out;
    EXPECT_TRUE(Has(derived, "meaning text 1: \"bardzo \"")) << derived.Out;
    EXPECT_TRUE(Has(derived, "alto -> alto  code 51  weight 50")) << derived.Out;
    EXPECT_TRUE(Has(derived, "esppol2.sg #0: alto _##4 wysoki *5")) << derived.Out;

    const TResult readings = RunLookup("es vino" + Folder);
    EXPECT_EQ(readings.ExitCode, 0);
    EXPECT_TRUE(Has(readings, "vino -> venir  code 88  weight 20")) << readings.Out;
    EXPECT_TRUE(Has(readings, "przychodzić")) << readings.Out;

    const TResult polish = RunLookup("pl tenże --lang-options 1024" + Folder);
    EXPECT_EQ(polish.ExitCode, 0) << polish.Out;
    EXPECT_TRUE(Has(polish, "polesp2.sg")) << polish.Out;

    const TResult missing = RunLookup("es nada" + Folder);
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Has(missing, "no reading"));
    EXPECT_TRUE(Has(missing, "no entry found"));
}

TEST(DictoolLookup, RefusesBadArguments) {
    EXPECT_EQ(RunLookup("").ExitCode, 2);
    EXPECT_EQ(RunLookup("fr casa" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --lang-options x" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --bogus" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --folder /nonexistent/folder").ExitCode, 2);
}
