// Runs the built dictool's lookup command over the sample dictionary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/untQXRConsts.h"

namespace {

// Runs the built dictool's lookup command on the sample dictionaries, on a linked folder found
// through the XDG variables, and on deliberately damaged copies. RunLookup joins standard error to
// the output, so Has can search results, refusals and sanitizer reports alike. The tests expect
// exit code 0 for a word with entries, 1 for a word without any and 2 for bad arguments or missing
// dictionaries. The tests that need folders of their own build them under the temporary directory
// and remove them at the end.
struct TResult {
    int ExitCode = -1;
    std::string Out;
};

// environment is a run of shell assignments put straight before the quoted program path, so it
// must end in a blank when it is not empty; it then holds for this one command only.
TResult RunLookup(const std::string& args, const std::string& environment = "") {
    const std::string command = environment + "\"" + DICTOOL_PATH + "\" lookup " + args + " 2>&1";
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

// Starts with a blank so that it can be appended directly to the arguments; the quotes keep a path
// with blanks in one piece.
const std::string Folder = std::string(" --folder '") + SAMPLE_DICTIONARIES + "'";

bool Has(const TResult& r, const std::string& text) {
    return r.Out.find(text) != std::string::npos;
}

} // namespace

TEST(DictoolLookup, ShowsTheWayOfAWordToItsEntries) {
    // altísimo is reached by way of a rule: the affix step gives the base form alto, alto is then
    // found as a word with code 51, and that leads to entry #0 of esppol2.sg. The four checks
    // follow these steps in order.
    const TResult derived = RunLookup("es altísimo" + Folder);
    EXPECT_EQ(derived.ExitCode, 0) << derived.Out;
    EXPECT_TRUE(Has(derived, "affix rule: kinds 1, input altísimo, base form alto")) << derived.Out;
    EXPECT_TRUE(Has(derived, "meaning text 1: \"bardzo \"")) << derived.Out;
    EXPECT_TRUE(Has(derived, "alto -> alto  code 51  weight 50")) << derived.Out;
    EXPECT_TRUE(Has(derived, "esppol2.sg #0: alto _##4 wysoki *5")) << derived.Out;

    // vino can also be the noun for wine; the check wants the reading as a form of venir, and a
    // Polish meaning that belongs to that verb.
    const TResult readings = RunLookup("es vino" + Folder);
    EXPECT_EQ(readings.ExitCode, 0);
    EXPECT_TRUE(Has(readings, "vino -> venir  code 88  weight 20")) << readings.Out;
    EXPECT_TRUE(Has(readings, "przychodzić")) << readings.Out;

    // The options the program makes for the language, with no option given;
    // a capitalised word as at the start of a sentence.
    for (const char* args : {"pl tenże", "pl tenże --lang-options 1024", "es Casa", "es casa --sentence-start"}) {
        const TResult r = RunLookup(args + Folder);
        EXPECT_EQ(r.ExitCode, 0) << args << "\n" << r.Out;
        // The first letter of the arguments tells the direction: "pl ..." must find entries in
        // polesp2.sg, "es ..." in esppol2.sg.
        EXPECT_TRUE(Has(r, args[0] == 'p' ? "polesp2.sg" : "esppol2.sg #")) << args << "\n" << r.Out;
    }

    const TResult missing = RunLookup("es nada" + Folder);
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(Has(missing, "no reading"));
    EXPECT_TRUE(Has(missing, "no entry found"));
}

// Without --folder dictool searches where the program does: here the
// product's folder under the data home.
TEST(DictoolLookup, FindsTheDictionariesInTheXdgDataFolders) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal below clears what an earlier process with the same id may have left.
    const fs::path home = fs::temp_directory_path() / ("dictool-xdg-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    fs::create_directory_symlink(SAMPLE_DICTIONARIES, home / AppConst().DataFolderName);
    // The shared data folders are pointed at a path that does not exist, so dictionaries installed
    // there on the machine cannot answer in place of the linked ones.
    const std::string env = "XDG_DATA_DIRS=/nonexistent XDG_DATA_HOME='" + home.string() + "' ";
    const TResult found = RunLookup("es casa", env);
    EXPECT_EQ(found.ExitCode, 0) << found.Out;
    EXPECT_TRUE(Has(found, "esppol2.sg #")) << found.Out;
    // Removes the link only, not the sample folder behind it. The same command must now fail,
    // which shows that the first answer came through this link.
    fs::remove(home / AppConst().DataFolderName);
    const TResult none = RunLookup("es casa", env);
    EXPECT_EQ(none.ExitCode, 2);
    EXPECT_TRUE(Has(none, (home / AppConst().DataFolderName).string())) << none.Out;
    fs::remove_all(home);
}

TEST(DictoolLookup, RefusesBadArguments) {
    EXPECT_EQ(RunLookup("").ExitCode, 2);
    EXPECT_EQ(RunLookup("fr casa" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --lang-options x" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --bogus" + Folder).ExitCode, 2);
    EXPECT_EQ(RunLookup("es casa --folder /nonexistent/folder").ExitCode, 2);
}

TEST(DictoolLookup, DamagedDictionaryFilesGiveAnAnswerNotACrash) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("dictool-damaged-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Takes the bytes by value and returns the changed copy. The seed is set anew in each call, so
    // a file gets the same damage in every run and a failure can be repeated.
    const auto damage = [](std::string bytes, int kind) {
        std::uint32_t seed = 12345;
        // A linear congruential generator; the unsigned arithmetic wraps at 32 bits by definition.
        // Bytes are taken from bit 16 upwards because the low bits of such a generator repeat
        // after a short period.
        const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
        switch (kind) {
        case 0: // bytes overwritten here and there
            // One write for every 40 bytes, so a file of 4000 bytes gets 100. A file shorter than
            // 40 bytes gets none, which also keeps the remainder below from dividing by zero.
            for (std::size_t i = 0; i < bytes.size() / 40; ++i)
                bytes[next() % bytes.size()] = static_cast<char>(next() >> 16);
            break;
        case 1: // cut in the middle of a line
            bytes.resize(bytes.size() / 2 + 3);
            break;
        case 2: // a long line without an end and a run of NUL bytes
            // The second position is computed from the grown size, so the NUL bytes land inside
            // the long line: a file of 3000 bytes grows to 3148728, and its middle, 1574364, lies
            // within the run of x.
            bytes.insert(bytes.size() / 3, std::string(std::size_t{3} << 20, 'x'));
            bytes.insert(bytes.size() / 2, std::string(100000, '\0'));
            break;
        default: // nothing of the file left but noise
            for (char& c : bytes)
                c = static_cast<char>(next() >> 16);
        }
        return bytes;
    };
    for (int kind = 0; kind < 4; ++kind) {
        for (const auto& entry : fs::directory_iterator(SAMPLE_DICTIONARIES)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // Each kind starts from the undamaged samples and overwrites the files of the kind
            // before. The temporary stream is closed at the end of the statement, so the file is
            // complete before dictool reads it.
            std::ofstream(folder / entry.path().filename(), std::ios::binary) << damage(bytes.str(), kind);
        }
        for (const char* args : {"es casa", "pl dom", "es altísimo", "pl tenże"}) {
            const TResult r = RunLookup(std::string(args) + " --folder '" + folder.string() + "'");
            SCOPED_TRACE("damage " + std::to_string(kind) + ", " + args + ": " + r.Out);
            // An answer, or for files with nothing readable left the plain
            // refusal; never a signal, nor a sanitizer's report when built with one.
            if (kind == 3) {
                EXPECT_EQ(r.ExitCode, 2);
                EXPECT_TRUE(Has(r, "no dictionary of the pair found"));
            } else {
                // A crash fails here: a signal gives either -1 from RunLookup or a code above 128
                // from the shell.
                EXPECT_TRUE(r.ExitCode == 0 || r.ExitCode == 1);
            }
            EXPECT_FALSE(Has(r, "Sanitizer") || Has(r, "runtime error"));
        }
    }
    fs::remove_all(folder);
}
