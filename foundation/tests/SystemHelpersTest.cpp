/*
 * Exercises the helpers that touch the system: modifier codings, charset names, control placement,
 * keyboard layouts, article addresses, standard folders, product folders and file error texts.
 * Several tests are tables of inputs and expected results run through one loop. Tests that depend
 * on folders or recorded installations create a TTempHome first, because the helpers read the
 * environment and the registry folder again at each call; its destructor puts the process's
 * variables back. Inside those tests the order of steps matters: a step adds a folder, a file or a
 * record, and the next check reads the changed state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "foundation/untKod.h"
#include "foundation/untLiteral.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/FileIO.h"
#include "platform/core/RegistryStore.h"

namespace fs = std::filesystem;

namespace {

// A temporary home: HOME, the XDG folders and the registry point into it for
// the test and are put back afterwards.
class TTempHome {
  public:
    // Must run inside a test body, because current_test_info() is null outside a running test. The
    // process number and the test name together keep parallel runs and different tests from
    // sharing a folder.
    TTempHome() {
        root_ = fs::temp_directory_path() /
                ("vertanix-home-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was killed may have left this folder behind; stale contents would
        // upset the checks that expect a folder to be absent.
        fs::remove_all(root_);
        // Of the folders named below, just the registry one is created. The data, config and
        // shared folders stay absent, so that a test can tell a path that was merely computed from
        // one that was made on disk.
        fs::create_directories(root_ / "registry");
        Set("HOME", root_.string());
        Set("XDG_DATA_HOME", (root_ / "data").string());
        Set("XDG_CONFIG_HOME", (root_ / "config").string());
        Set("XDG_DATA_DIRS", (root_ / "shared").string());
        Set("VERTANIX_REGISTRY_DIR", (root_ / "registry").string());
    }
    ~TTempHome() {
        // A variable that was not set before the test is removed again rather than set to an empty
        // text, since the two can mean different things to a reader of the environment.
        for (const auto& [name, old] : saved_) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // The overload with an error code does not report a failed removal by throwing, which in a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Changes a variable and remembers its value from before the first change. A second Set of the
    // same name must not save again: with XDG_DATA_HOME set by the constructor and then by a test,
    // the destructor has to restore the value from outside, not the constructor's.
    void Set(const std::string& name, const std::string& value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // nullopt records that the variable was absent, which the destructor turns into
            // unsetenv. The text is copied at once because the pointer from getenv may become
            // invalid with the setenv that follows.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    fs::path Path(const std::string& relative) const { return root_ / relative; }
    std::string Str(const std::string& relative) const { return Path(relative).string(); }

    // Records an installation folder the way the installer does.
    void RecordInstallFolder(TRegRoot root, int product, const std::string& folder) const {
        // The two hives are separate text files in the temporary registry folder, so a test can
        // record a machine installation, a user installation or both.
        const std::string file = root == TRegRoot::CurrentUser ? "user-registry.txt" : "machine-registry.txt";
        // The machine's hive is read-only to the store; write it as a user hive.
        TRegistryStore writer(Str("registry/" + file), "");
        // The same product number and kind go into scrambling both the value's name and its
        // contents; the reader finds and decodes the record only if it uses the same pair.
        const int kind = 5;
        const std::string name = Kod().ScrambleText("Katalog", product, false, kind);
        // ASSERT_EQ needs a function returning void, and a failure leaves just this helper: the
        // calling test runs on and then fails at its own checks.
        ASSERT_EQ(writer.WriteStr(TRegRoot::CurrentUser, ProductRegKey(product), name,
                                  Kod().ScrambleText(folder, product, false, kind)),
                  TRegStatus::Ok);
    }

  private:
    fs::path root_;
    // Variable name to its value before the first Set, or nullopt if it did not exist.
    std::map<std::string, std::optional<std::string>> saved_;
};

// Each bit has one partner in the other coding: 1 goes with 4, 2 with 1 and 4 with 2. Sums convert
// bit by bit, so 5 = 1 + 4 becomes 4 + 2 = 6, and 3 = 1 + 2 becomes 4 + 1 = 5. Both directions are
// checked on the same row, which makes the table cover the round trip.
TEST(SystemHelpers, HotKeyModifierCodingsConvertBothWays) {
    struct TCase {
        int shiftBits, hotKeyMods;
    };
    const TCase cases[] = {{0, 0}, {1, 4}, {2, 1}, {4, 2}, {5, 6}, {3, 5}, {6, 3}, {7, 7}};
    for (const TCase& c : cases) {
        EXPECT_EQ(ShiftBitsToHotKeyMods(c.shiftBits), c.hotKeyMods) << c.shiftBits;
        EXPECT_EQ(HotKeyModsToShiftBits(c.hotKeyMods), c.shiftBits) << c.hotKeyMods;
    }
    EXPECT_EQ(ShiftBitsToHotKeyMods(8 | 1), 4); // bits of neither coding are dropped
}

// The last two rows reach the fallback for numbers without a name, where the number itself is
// printed, sign included.
TEST(SystemHelpers, CharsetNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
        {128, "SHIFTJIS_CHARSET"},    {129, "HANGEUL_CHARSET"},   {134, "GB2312_CHARSET"},
        {136, "CHINESEBIG5_CHARSET"}, {255, "OEM_CHARSET"},       {130, "JOHAB_CHARSET"},
        {177, "HEBREW_CHARSET"},      {178, "ARABIC_CHARSET"},    {161, "GREEK_CHARSET"},
        {162, "TURKISH_CHARSET"},     {163, "VIETNAMESE_CHARSET"}, {222, "THAI_CHARSET"},
        {238, "EASTEUROPE_CHARSET"},  {204, "RUSSIAN_CHARSET"},   {77, "MAC_CHARSET"},
        {186, "BALTIC_CHARSET"},      {7, "Unknown charset 7"},   {-1, "Unknown charset -1"},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(CharsetName(value), name);
}

// The reference's bottom edge is 10 + 21 = 31, and the kind of control decides the gap added to
// it: 24 for a combo box (55), 8 for a group box (39), 4 for a check box (35). For any other kind
// the control keeps its own 100. A hidden reference takes up no room, so the control moves to its
// top, 10, whatever the kind.
TEST(SystemHelpers, PlaceBelowKeepsTheGapOfTheReferenceKind) {
    struct TCase {
        TControlKind kind;
        bool hidden;
        int expected;
    };
    // Reference at top 10, height 21; the control is at 100.
    const TCase cases[] = {
        {TControlKind::ComboBox, false, 55}, {TControlKind::GroupBox, false, 39},
        {TControlKind::CheckBox, false, 35}, {TControlKind::Other, false, 100},
        {TControlKind::ComboBox, true, 10},  {TControlKind::Other, true, 10},
    };
    for (const TCase& c : cases) EXPECT_EQ(PlaceBelowTop(c.kind, c.hidden, 10, 21, 100), c.expected);
}

// The result carries the name of the layout while Loaded stays false, and activating such a layout
// reports false. German expects the same name as Polish.
TEST(SystemHelpers, KeyboardLayoutsAreNamedButNeverLoaded) {
    const std::pair<TLanguageId, const char*> cases[] = {
        {LangFrench, "0000040c"}, {LangItalian, "00000410"}, {LangSpanish, "0000040a"},
        {LangRussian, "00000419"}, {LangPolish, "00000415"}, {LangGerman, "00000415"},
    };
    for (const auto& [lang, name] : cases) {
        const TKeyboardLayout layout = LoadKeyboardLayoutFor(lang);
        EXPECT_EQ(layout.Name, name);
        EXPECT_FALSE(layout.Loaded);
        EXPECT_FALSE(ActivateKeyboardLayout(layout));
    }
}

// The third argument picks the host: the last case has Spanish second and Polish third and goes to
// pl. Escapes are made from UTF-8 bytes, not from the bytes of the language's code page, so Ł
// becomes the two escapes %C5%81, and a blank becomes %20 rather than a plus sign.
TEST(SystemHelpers, EncyclopediaAddressEscapesTheWordAsUtf8) {
    EXPECT_EQ(EncyclopediaArticleAddress(Lit("Łódź", LangPolish), LangPolish, LangPolish),
              "https://pl.wikipedia.org/wiki/%C5%81%C3%B3d%C5%BA");
    EXPECT_EQ(EncyclopediaArticleAddress(Lit("año nuevo", LangSpanish), LangSpanish, LangSpanish),
              "https://es.wikipedia.org/wiki/a%C3%B1o%20nuevo");
    // A word with characters that would end the path or add a query stays one name.
    EXPECT_EQ(EncyclopediaArticleAddress("a#b?c", LangSpanish, LangPolish),
              "https://pl.wikipedia.org/wiki/a%23b%3Fc");
}

// Results end in a slash, whether or not the folder exists. The checks run from an empty home to
// one with more and more in it, and the same call is expected to answer differently once the disk
// or the environment has changed.
TEST(SystemHelpers, SpecialFoldersFollowTheXdgRules) {
    TTempHome home;
    EXPECT_EQ(SpecialFolderPath(FolderAppData), home.Str("data") + "/");
    EXPECT_EQ(SpecialFolderPath(FolderPrograms), home.Str("data") + "/applications/");
    EXPECT_EQ(SpecialFolderPath(FolderDesktop), home.Str("Desktop") + "/");
    EXPECT_EQ(SpecialFolderPath(FolderCommonDesktop), home.Str("Desktop") + "/");
    // No shared applications folder exists yet: the user's stands in.
    EXPECT_EQ(SpecialFolderPath(FolderCommonPrograms), home.Str("data") + "/applications/");
    fs::create_directories(home.Path("shared/applications"));
    EXPECT_EQ(SpecialFolderPath(FolderCommonPrograms), home.Str("shared") + "/applications/");
    // Numbers that stand for no known folder, negative ones included, give an empty path rather
    // than a guess.
    EXPECT_EQ(SpecialFolderPath(1), "");
    EXPECT_EQ(SpecialFolderPath(-5), "");

    // The config folder has to be made first, as an ofstream does not create missing folders. The
    // stream is a temporary that closes at the end of the statement, so its text is on disk before
    // the next call reads it. $HOME inside the quoted value must be expanded to the temporary
    // home.
    fs::create_directories(home.Path("config"));
    std::ofstream(home.Path("config/user-dirs.dirs")) << "# written by xdg-user-dirs-update\n"
                                                      << "XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n";
    EXPECT_EQ(SpecialFolderPath(FolderDesktop), home.Str("Pulpit") + "/");

    // A relative data home is not used.
    home.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(SpecialFolderPath(FolderAppData), home.Str(".local/share") + "/");
    // None of the folders is created by asking.
    EXPECT_FALSE(fs::exists(home.Path(".local")));
}

// Unlike SpecialFolderPath, asking for a product's data folder creates it, parents included: the
// data folder above it does not exist at the start either.
TEST(ProductFolder, DataFolderIsMadeUnderTheUsersDataFolder) {
    TTempHome home;
    const std::string expected = home.Str("data/") + AppConst().DataFolderName + "/";
    ASSERT_FALSE(fs::exists(expected));
    EXPECT_EQ(ProductDataFolder(ThisProductNumber), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(ProductDataFolder(ThisProductNumber), expected); // and found the second time

    // A file where the data folder should be: the program's folder stands in.
    home.Set("XDG_DATA_HOME", home.Str("blocked"));
    // With an ordinary file at the data home, no folder can be created below it, which forces the
    // fallback.
    std::ofstream(home.Path("blocked")) << "x";
    EXPECT_EQ(ProductDataFolder(ThisProductNumber), AppDir());
}

// Goes through the states in order: no record, a machine record alone, both records. The user's
// record is written last and still wins, and the machine's stays in place, so the change of answer
// shows precedence and not the absence of the other.
TEST(ProductFolder, InstallFolderComesFromTheUserBeforeTheMachine) {
    TTempHome home;
    EXPECT_EQ(ProductInstallFolder(ThisProductNumber), "");
    EXPECT_EQ(ProductInstallFolderSlash(ThisProductNumber), "");
    EXPECT_FALSE(IsProductInstalled(ThisProductNumber));

    home.RecordInstallFolder(TRegRoot::LocalMachine, ThisProductNumber, home.Str("machine-install"));
    // The machine-install folder is not created on disk, yet its path is returned: the lookup
    // reports what was recorded. IsProductInstalled is the call that looks for the program.
    EXPECT_EQ(ProductInstallFolder(ThisProductNumber), home.Str("machine-install"));
    EXPECT_EQ(ProductInstallFolderSlash(ThisProductNumber), home.Str("machine-install") + "/");
    // The folder is recorded but holds no program.
    EXPECT_FALSE(IsProductInstalled(ThisProductNumber));

    home.RecordInstallFolder(TRegRoot::CurrentUser, ThisProductNumber, home.Str("user-install"));
    EXPECT_EQ(ProductInstallFolder(ThisProductNumber), home.Str("user-install"));
    fs::create_directories(home.Path("user-install"));
    // The program as this system names it, without ".exe".
    std::string program = AppConst().ProgramFileName;
    // The size test comes first so that size() - 4 cannot wrap below zero, and a name made of
    // nothing but ".exe" is left whole.
    if (program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") == 0) program.resize(program.size() - 4);
    // A one-byte file without execute permission is enough: the check looks for a file of that
    // name in the recorded folder.
    std::ofstream(home.Path("user-install/" + program)) << "x";
    EXPECT_TRUE(IsProductInstalled(ThisProductNumber));
}

// All three numbers behave alike: no install folder, not installed, and the program's own folder
// in place of a data folder.
TEST(ProductFolder, ProductsWithoutARecordUseTheProgramsFolder) {
    TTempHome home;
    // Older products (below 13) and products this build has no record of.
    for (const int product : {11, 12, 20}) {
        EXPECT_EQ(ProductInstallFolder(product), "") << product;
        EXPECT_FALSE(IsProductInstalled(product)) << product;
        EXPECT_EQ(ProductDataFolder(product), AppDir()) << product;
    }
}

} // namespace

namespace {

// A file error is told in the interface language, never in the system's
// English: the full disk of a save, the refusals of our own file layer, and
// a number without a text of its own.
TEST(FileErrorTextTest, ReasonsInTheInterfaceLanguage) {
    struct TCase {
        int Error;
        TLanguageId Ui;
        std::u16string Text;
    };
    const TCase cases[] = {
        {ENOSPC, LangPolish, u"brak miejsca na dysku"},
        {ENOSPC, LangSpanish, u"no queda espacio en el disco"},
        {EACCES, LangSpanish, u"permiso denegado"},
        {FileErrorTooLarge, LangPolish, u"plik jest większy, niż program może wczytać"},
        {FileErrorLockHeld, LangSpanish, u"otra copia del programa en marcha lo tiene bloqueado demasiado tiempo"},
        {ENOSPC, LangEnglish, u"no space left on the disk"},
        {12345, LangPolish, u"błąd systemu nr 12345"},
        {0, LangSpanish, u"error del sistema n.º 0"},
    };
    // Codes from errno and the file layer's own codes go through the same function. Numbers
    // without a text, 0 among them, fall back to a numbered message that is still in the chosen
    // language.
    for (const TCase& c : cases) EXPECT_EQ(FileErrorText(c.Error, c.Ui), c.Text) << c.Error;
}

} // namespace
