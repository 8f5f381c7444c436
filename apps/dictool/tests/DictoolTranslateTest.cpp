// dictool translate: sentences through the engine on the sample dictionary
// folder, run by the dictool built with the engine tests' analysis; and the
// errors, also of the dictool that has no analysis.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Out;
};

// The tool with arguments; input, when given, is its standard input.
TRun RunTool(const char* tool, const std::string& args, const std::string* input = nullptr) {
    std::string command = std::string("\"") + tool + "\" translate " + args;
    std::filesystem::path inputFile;
    if (input) {
        inputFile = std::filesystem::temp_directory_path() / ("dictool-translate-" + std::to_string(getpid()));
        std::ofstream(inputFile, std::ios::binary) << *input;
        command += " < '" + inputFile.string() + "'";
    }
    command += " 2>&1";
    TRun r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.Out.append(buf, n);
        const int status = pclose(pipe);
        r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (input) std::filesystem::remove(inputFile);
    return r;
}

const std::string Folder = std::string(" --folder '") + SAMPLE_DICTIONARIES + "'";

TRun Translate(const std::string& args, const std::string* input = nullptr) {
    return RunTool(DICTOOL_TEST_ANALYSIS_PATH, args + Folder, input);
}

} // namespace

TEST(DictoolTranslate, SentencesBothWays) {
    const TRun es = Translate("es-pl 'El perro come la carne.'");
    EXPECT_EQ(es.ExitCode, 0) << es.Out;
    EXPECT_EQ(es.Out, "Pies je mięso.\n");
    const TRun pl = Translate("pl-es 'Wracam z kina.'");
    EXPECT_EQ(pl.ExitCode, 0) << pl.Out;
    EXPECT_EQ(pl.Out, "Vuelvo del cine.\n");

    // Each line of standard input, CR LF line ends too.
    const std::string lines = "El perro come la carne.\r\nVivo en Wroclaw.\n";
    const TRun many = Translate("es-pl", &lines);
    EXPECT_EQ(many.ExitCode, 0) << many.Out;
    EXPECT_EQ(many.Out, "Pies je mięso.\nMieszkam we Wroclaw.\n");

    const TRun dump = Translate("es-pl 'El perro come.' --dump");
    EXPECT_EQ(dump.ExitCode, 0) << dump.Out;
    EXPECT_EQ(dump.Out.rfind("Pies je.\nanalysis:  ||  El ", 0), 0u) << dump.Out;
}

// One worker translates all the lines, each as a text of its own: a line
// translates as it does alone, and the dump after it holds its analysis only.
TEST(DictoolTranslate, EachLineIsATextOfItsOwn) {
    const TRun alone = Translate("es-pl 'Vivo en Wroclaw.' --dump");
    const std::string lines = "El perro come la carne.\nVivo en Wroclaw.\n";
    const TRun many = Translate("es-pl --dump", &lines);
    EXPECT_EQ(many.ExitCode, 0) << many.Out;
    EXPECT_EQ(many.Out.rfind("Pies je mięso.\nanalysis:", 0), 0u) << many.Out;
    const std::size_t second = many.Out.find("Mieszkam we Wroclaw.\n");
    ASSERT_NE(second, std::string::npos) << many.Out;
    EXPECT_EQ(many.Out.substr(second), alone.Out);
}

// The program's own tool carries both analyses.
TEST(DictoolTranslate, BothSourceLanguagesHaveTheirAnalysis) {
    for (const char* pair : {"pl-es dom", "es-pl casa"}) {
        const TRun r = RunTool(DICTOOL_PATH, pair + Folder);
        EXPECT_EQ(r.ExitCode, 0) << pair << ": " << r.Out;
    }
}

TEST(DictoolTranslate, ErrorsSayWhatIsWrong) {
    struct TCase {
        const char* Tool;
        std::string Args;
        const char* Message;
    };
    const TCase cases[] = {
        {DICTOOL_TEST_ANALYSIS_PATH, "", "usage: dictool translate"},
        {DICTOOL_TEST_ANALYSIS_PATH, "es-de casa" + Folder, "usage: dictool translate"},
        {DICTOOL_TEST_ANALYSIS_PATH, "es-pl casa --mode 17" + Folder, "--mode needs a working mode"},
        {DICTOOL_TEST_ANALYSIS_PATH, "es-pl casa --colour" + Folder, "unknown option --colour"},
        {DICTOOL_TEST_ANALYSIS_PATH, "es-pl casa --folder /no/such/folder", "no such folder: /no/such/folder"},
        {DICTOOL_TEST_ANALYSIS_PATH, "es-pl casa --folder /", "no main dictionary of the pair found in /"},
    };
    for (const TCase& c : cases) {
        const TRun r = RunTool(c.Tool, c.Args);
        EXPECT_NE(r.ExitCode, 0) << c.Args;
        EXPECT_NE(r.Out.find(c.Message), std::string::npos) << c.Args << ": " << r.Out;
    }
}

// Without --folder and without dictionaries anywhere, the error names every
// folder searched, the data folders too, not the program's folder alone.
TEST(DictoolTranslate, MissingDictionariesNameEveryFolderSearched) {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    ::setenv("XDG_DATA_HOME", "/no/such/data-home", 1);
    ::setenv("XDG_DATA_DIRS", "/no/such/shared", 1);
    const TRun r = RunTool(DICTOOL_TEST_ANALYSIS_PATH, "es-pl casa");
    for (const auto& [name, value] : saved)
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    EXPECT_NE(r.ExitCode, 0);
    for (const char* folder : {"/no/such/data-home/Vertana/", "/no/such/shared/Vertana/", "/apps/share/Vertana/"})
        EXPECT_NE(r.Out.find(folder), std::string::npos) << folder << ": " << r.Out;
}
