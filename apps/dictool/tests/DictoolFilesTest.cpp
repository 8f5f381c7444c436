// dictool build, dump and check FILE on whole dictionary files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "foundation/untKod.h"
#include "foundation/untQXRConsts.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

class DictoolFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dictool_files_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    TRun Run(const std::string& args) const { return RunWithErrors(args); }
    TRun RunWithErrors(const std::string& args) const {
        const std::string command = std::string("\"") + DICTOOL_PATH + "\" " + args + " > \"" +
                                    Path("stdout.txt") + "\" 2> \"" + Path("stderr.txt") + "\"";
        const int status = std::system(command.c_str());
        TRun r;
        r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Out = Read("stdout.txt");
        r.Err = Read("stderr.txt");
        return r;
    }

    fs::path dir_;
};

const std::string Source = "# comment\n"
                           "vino _##1 wino *4\n"
                           "\n"
                           "luz _##2 światło *3\n"
                           "llave _##2 klucz *1\n"
                           "chico _##4 mały *5\n"
                           "cuadrado _##4 kwadratowy *5\n"
                           "año _##1 rok *1 {{es}}(el año)\n";

} // namespace

TEST_F(DictoolFiles, BuildSortsPerFieldLanguageAndDumpsBack) {
    Write("src.txt", Source);
    ASSERT_EQ(Run("build " + Path("src.txt") + " " + Path("esppol2.sg")).ExitCode, 0);
    // Spanish order: ch after c, ll after l, ñ after n.
    const std::string sorted =
        "año _##1 rok *1 (el ańo)\n" // dump reads the whole rest as Polish: ñ and ń share a byte
        "cuadrado _##4 kwadratowy *5\n"
        "chico _##4 mały *5\n"
        "luz _##2 światło *3\n"
        "llave _##2 klucz *1\n"
        "vino _##1 wino *4\n";
    EXPECT_EQ(Run("dump " + Path("esppol2.sg")).Out, sorted);
    EXPECT_EQ(Run("check " + Path("esppol2.sg")).ExitCode, 0);

    // The key is Spanish (ñ is F1 in its code page), the meaning Polish (ł is B3).
    TSlownikHaslaLocal file;
    ASSERT_TRUE(file.LoadFromFile(Path("esppol2.sg"), false));
    const std::string first = AppConst().ScrambledDictionaries
                                  ? Kod().UnscrambleText(file.RawLine(0), AppProductNumber(), false, 1)
                                  : file.RawLine(0);
    EXPECT_EQ(first.substr(0, 3), "a\xF1o");
    EXPECT_NE(Kod().UnscrambleText(file.RawLine(2), AppProductNumber(), false, 1).find("ma\xB3y"),
              std::string::npos);

    // Plain files on request; a forms file keeps its code bytes.
    Write("forms.txt", "vino\\{{#88}}venir@\nmillas\\{{#2}}milla\nvino\\{{#1}}vino+\n");
    ASSERT_EQ(Run("build " + Path("forms.txt") + " " + Path("esp2.so") + " --plain").ExitCode, 0);
    EXPECT_EQ(Read("esp2.so"), "millas\\\x02milla\r\nvino\\Xvenir@\r\nvino\\\x01vino+\r\n");
    EXPECT_EQ(Run("dump " + Path("esp2.so") + " --plain").Out,
              "millas\\{{#2}}milla\nvino\\{{#88}}venir@\nvino\\{{#1}}vino+\n");
}

TEST_F(DictoolFiles, InternalFormLanguagesComeBackAsWritten) {
    // Italian moves è in its internal form; the build must move it once only.
    Write("it.txt", "caffè _##1 kawa *2\ncittà _##1 miasto *2\n");
    ASSERT_EQ(Run("build " + Path("it.txt") + " " + Path("itapol2.sg")).ExitCode, 0);
    EXPECT_EQ(Run("dump " + Path("itapol2.sg")).Out, "caffè _##1 kawa *2\ncittà _##1 miasto *2\n");
}

TEST_F(DictoolFiles, CheckReportsDisorderAndLinesThatDoNotUnscramble) {
    Write("src.txt", "b_1\na_2\n");
    ASSERT_EQ(Run("build " + Path("src.txt") + " " + Path("polesp2.sg") + " --plain").ExitCode, 0);
    EXPECT_EQ(Run("check " + Path("polesp2.sg") + " --plain").ExitCode, 0);
    Write("polesp2.sg", "b_1\r\na_2\r\n");
    const TRun disorder = Run("check " + Path("polesp2.sg") + " --plain");
    EXPECT_EQ(disorder.ExitCode, 1);
    EXPECT_EQ(disorder.Out, "line 2 is out of order: a sorts before b\n");
    // A user dictionary is sorted as it loads; its disorder is reported all the same.
    Write("polesp2.su", "b_1\r\na_2\r\n");
    const TRun user = Run("check " + Path("polesp2.su") + " --plain");
    EXPECT_EQ(user.ExitCode, 1);
    EXPECT_EQ(user.Out, "line 2 is out of order\n");

    if (!AppConst().ScrambledDictionaries) GTEST_SKIP() << "the product does not scramble";
    ASSERT_EQ(Run("build " + Path("src.txt") + " " + Path("polesp2.sg")).ExitCode, 0);
    std::string bytes = Read("polesp2.sg");
    bytes.insert(1, "\t");
    Write("polesp2.sg", bytes);
    const TRun damaged = Run("check " + Path("polesp2.sg"));
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_EQ(damaged.Out, "line 1: stray control byte\n");

    // Lines after a damaged one keep their numbers in the file.
    Write("src.txt", "a_1\nb_2\nc_3\nd_4\n");
    ASSERT_EQ(Run("build " + Path("src.txt") + " " + Path("polesp2.sg")).ExitCode, 0);
    std::vector<std::string> lines;
    std::istringstream split(Read("polesp2.sg"));
    for (std::string line; std::getline(split, line);)
        lines.push_back(line + "\n");
    ASSERT_EQ(lines.size(), 4u);
    lines[1].insert(1, "\t");
    Write("polesp2.sg", lines[1] + lines[0] + lines[3] + lines[2]);
    const TRun both = Run("check " + Path("polesp2.sg"));
    EXPECT_EQ(both.ExitCode, 1);
    EXPECT_EQ(both.Out, "line 1: stray control byte\nline 4 is out of order: c sorts before d\n");

    // dump of a damaged file writes what it can, says what it left out and fails.
    const TRun dump = RunWithErrors("dump " + Path("polesp2.sg"));
    EXPECT_EQ(dump.ExitCode, 1);
    EXPECT_EQ(dump.Out, "a_1\nd_4\nc_3\n");
    EXPECT_NE(dump.Err.find("line 1 cannot be read"), std::string::npos) << dump.Err;
}

TEST_F(DictoolFiles, RefusesBadNamesAndSources) {
    Write("src.txt", "a_1\n");
    Write("bad.txt", "a_{{xx}}1\n");
    Write("poles.txt", "a_漢\n");
    for (const std::string& args :
         {"build " + Path("src.txt") + " " + Path("esppol2.xyz"),
          "build " + Path("src.txt") + " " + Path("ab2.sg"),
          "build " + Path("src.txt") + " " + Path("esp2.sg"),
          "build " + Path("bad.txt") + " " + Path("esppol2.sg"),
          "build " + Path("poles.txt") + " " + Path("esppol2.sg"),
          "build " + Path("missing.txt") + " " + Path("esppol2.sg"), "check " + Path("missing2.sg"),
          "dump " + Path("esppol2.sg") + " --frob", std::string("build")}) {
        EXPECT_EQ(Run(args).ExitCode, 2) << args;
    }
}

// Each type is ordered by its own key: a category by the name before "=", an
// archive sentence by its plain text before byte 0x14. A file built in source
// order would pass its own check and then miss in the program's halving search.
TEST_F(DictoolFiles, BuildAndCheckOrderEachTypeByItsOwnKey) {
    Write("cat.txt", "zeta$=c,d\nbeta$=e\nalfa$=a,b\n");
    ASSERT_EQ(Run("build " + Path("cat.txt") + " " + Path("esp2.skt")).ExitCode, 0);
    EXPECT_EQ(Run("check " + Path("esp2.skt")).ExitCode, 0);
    {
        TSlownikHaslaLocal file;
        TTransSlownikKategorii view(LangSpanish);
        view.Coded = AppConst().ScrambledDictionaries;
        file.SetIdentity(AppProductNumber(), DictCategories, LangSpanish, LangPolish);
        view.Bind(&file);
        ASSERT_TRUE(file.LoadFromFile(Path("esp2.skt"), false));
        EXPECT_EQ(view.MembersOf("alfa$"), "a,b");
        EXPECT_EQ(view.MembersOf("zeta$"), "c,d");
    }

    // The archive key is the plain text of the sentence: a marked word reads as its word.
    Write("szd.txt", "Zorro come {{#20}} Lis je\n"
                     "Tengo <info tekst=\"3\" typ=\"%number%\"> perros {{#20}} Mam <info tekst=\"3\" "
                     "typ=\"%number%\"> psy\n"
                     "Ana canta {{#20}} Ana śpiewa\n");
    ASSERT_EQ(Run("build " + Path("szd.txt") + " " + Path("esppol2.szd")).ExitCode, 0);
    EXPECT_EQ(Run("check " + Path("esppol2.szd")).ExitCode, 0);
    {
        TSlownikHaslaLocal file;
        TTransSlownikZdan view(LangSpanish, LangPolish);
        view.Coded = AppConst().ScrambledDictionaries;
        file.SetIdentity(AppProductNumber(), DictSentences, LangSpanish, LangPolish);
        view.Bind(&file);
        ASSERT_TRUE(file.LoadFromFile(Path("esppol2.szd"), false));
        int index = -1;
        for (const char* sentence : {"Ana canta", "Tengo 3 perros", "Zorro come"})
            EXPECT_TRUE(view.FindAtLevel(sentence, 100, index)) << sentence;
        EXPECT_EQ(view.SentenceAt(index).Translations.Get(0)->PlainText(), "Lis je");
    }
    // dump gives the source back, the separator byte written as a code.
    EXPECT_EQ(Run("dump " + Path("esppol2.szd")).Out.substr(0, 30), "Ana canta {{#20}} Ana śpiewa\n");

    // A file written out of order by other means fails its check.
    Write("esp2.skt", "zeta$=c\r\nalfa$=a\r\n");
    const TRun disorder = Run("check " + Path("esp2.skt") + " --plain");
    EXPECT_EQ(disorder.ExitCode, 1);
    EXPECT_EQ(disorder.Out, "line 2 is out of order: alfa$ sorts before zeta$\n");
}
