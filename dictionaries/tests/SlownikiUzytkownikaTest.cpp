#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiUzytkownika.h"
#include "foundation/untLiteral.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/tests/TempRegistry.h"

namespace fs = std::filesystem;

namespace {

const std::string Key = "SOFTWARE\\Talvik\\Vertanix\\espl";

// A registry and a folder of files of the test's own.
class UserDictListTest : public TTempRegistryTest {
  protected:
    void PutSubkey(int n, const std::string& path, const std::string& description) {
        const std::string sub = Key + "\\Slownik" + std::to_string(n);
        ASSERT_EQ(Store().WriteStr(TRegRoot::CurrentUser, sub, "Lokalizacja", path), TRegStatus::Ok);
        ASSERT_EQ(Store().WriteStr(TRegRoot::CurrentUser, sub, "Opis", description), TRegStatus::Ok);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

};

TEST_F(UserDictListTest, LoadStopsAtAGapAndSaveRemovesEveryNumberedSubkey) {
    PutSubkey(0, File("a.sg"), "A");
    PutSubkey(1, File("b.sg"), "B");
    PutSubkey(3, File("stale.sg"), "stale");
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(Key, File("a.sg"), "", false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Get(0)->IsDefault);
    EXPECT_FALSE(list.Get(1)->IsDefault);
    EXPECT_EQ(list.Get(1)->Description, "B");
    EXPECT_EQ(list.Get(2), nullptr);

    // A second load without force keeps the list.
    PutSubkey(2, File("c.sg"), "C");
    list.LoadFromRegistry(Key, File("a.sg"), "", false);
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(Store().DeleteKey(TRegRoot::CurrentUser, Key + "\\Slownik2"), TRegStatus::Ok);

    ASSERT_TRUE(list.Add(File("c.sg"), "C", true));
    ASSERT_TRUE(list.Add(File("d.sg"), "D", true));
    ASSERT_TRUE(list.Delete(1, true));
    ASSERT_TRUE(list.SaveToRegistry());
    EXPECT_FALSE(list.Changed);

    TSlownikiUzytkownika again;
    again.LoadFromRegistry(Key, File("a.sg"), "", false);
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.Get(1)->Path, File("c.sg"));
    EXPECT_EQ(again.Get(2)->Path, File("d.sg"));
    // The stale subkey 3 is gone, so a fourth dictionary does not bring it back.
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, Key + "\\Slownik3"));
}

TEST_F(UserDictListTest, SaveKillsLeaveTheOldOrTheNewListWhole) {
    // Two lists of different lengths saved in turn by a process that is
    // killed at random moments: every load after a kill finds one of them whole.
    std::vector<std::string> longList, shortList;
    for (int i = 0; i < 12; ++i) longList.push_back(File("long" + std::to_string(i) + ".sg"));
    for (int i = 0; i < 3; ++i) shortList.push_back(File("short" + std::to_string(i) + ".sg"));
    const auto save = [&](const std::vector<std::string>& paths) {
        TSlownikiUzytkownika list;
        list.LoadFromRegistry(Key, paths[0], "", true);
        while (list.Count() > 1) list.Delete(1, true);
        for (std::size_t i = 1; i < paths.size(); ++i) list.Add(paths[i], "d", true);
        list.Changed = true;
        list.SaveToRegistry();
    };
    save(shortList);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) save(n % 2 ? shortList : longList);
        }
        ::usleep(static_cast<useconds_t>(2000 + (kill * 7919) % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        TSlownikiUzytkownika loaded;
        loaded.LoadFromRegistry(Key, File("none.sg"), "", true);
        std::vector<std::string> paths;
        for (int i = 1; i < loaded.Count(); ++i) paths.push_back(loaded.Get(i)->Path);
        const bool isLong = paths == longList, isShort = paths == shortList;
        ASSERT_TRUE(isLong || isShort) << "a torn list of " << paths.size() << " after kill " << kill;
    }
}

TEST_F(UserDictListTest, SaveTakesInWhatAnotherCopySavedMeanwhile) {
    PutSubkey(0, File("default.sg"), "");
    PutSubkey(1, File("shared.sg"), "shared");
    PutSubkey(2, File("gone.sg"), "gone");
    TSlownikiUzytkownika a, b;
    a.LoadFromRegistry(Key, File("default.sg"), "", true);
    b.LoadFromRegistry(Key, File("default.sg"), "", true);
    // Copy B adds one, removes one, renames one and chooses its new one.
    ASSERT_TRUE(b.Add(File("from-b.sg"), "B", true));
    ASSERT_TRUE(b.Delete(b.IndexOfFile(File("gone.sg")), true));
    ASSERT_TRUE(b.Modify(b.IndexOfFile(File("shared.sg")), File("shared.sg"), "shared, renamed"));
    b.SetCurrent(b.IndexOfFile(File("from-b.sg")));
    ASSERT_TRUE(b.SaveToRegistry());
    // Copy A, which read the list before, adds its own and saves.
    ASSERT_TRUE(a.Add(File("from-a.sg"), "A", true));
    ASSERT_TRUE(a.SaveToRegistry());

    TSlownikiUzytkownika after;
    after.LoadFromRegistry(Key, File("default.sg"), "", true);
    std::vector<std::string> listed;
    for (int i = 0; i < after.Count(); ++i) listed.push_back(after.Get(i)->Path + "|" + after.Get(i)->Description);
    const std::vector<std::string> expected = {File("default.sg") + "|", File("shared.sg") + "|shared, renamed",
                                               File("from-a.sg") + "|A", File("from-b.sg") + "|B"};
    EXPECT_EQ(listed, expected);
    // A kept the current choice it had not changed, so B's choice holds.
    EXPECT_EQ(after.Get(after.Current)->Path, File("from-b.sg"));
    // A's own list shows what it saved.
    EXPECT_EQ(a.Count(), after.Count());

    // A dictionary removed elsewhere that this copy works on stays listed.
    b.LoadFromRegistry(Key, File("default.sg"), "", true);
    ASSERT_TRUE(b.Delete(b.IndexOfFile(File("from-a.sg")), true));
    ASSERT_TRUE(b.SaveToRegistry());
    a.SetCurrent(a.IndexOfFile(File("from-a.sg")));
    ASSERT_TRUE(a.SaveToRegistry());
    after.LoadFromRegistry(Key, File("default.sg"), "", true);
    EXPECT_EQ(after.Get(after.Current)->Path, File("from-a.sg"));
}

TEST_F(UserDictListTest, DefaultPathAndCurrentIndex) {
    struct Case {
        bool putCurrent;
        std::int32_t stored;
        std::int32_t expected;
    };
    for (const Case& c : {Case{true, 5, 0}, Case{true, -2, 0}, Case{true, 1, 1}, Case{false, 0, 0}}) {
        fs::remove(dir_ / "user-registry.txt");
        PutSubkey(0, File("mine.sg"), "mine");
        if (c.putCurrent) {
            ASSERT_EQ(Store().WriteInt(TRegRoot::CurrentUser, Key, "Biezacy", c.stored), TRegStatus::Ok);
        }
        TSlownikiUzytkownika list;
        list.LoadFromRegistry(Key, File("default.sg"), "dflt", true);
        ASSERT_EQ(list.Count(), 2);
        // The default path is not listed, so it comes first and is the default one.
        EXPECT_EQ(list.Get(0)->Path, File("default.sg"));
        EXPECT_EQ(list.Get(0)->Description, "dflt");
        EXPECT_TRUE(list.Get(0)->IsDefault);
        EXPECT_EQ(list.Current, c.expected) << c.stored;
    }
}

TEST_F(UserDictListTest, AddRefusesAListedPathAndAnUncreatableOne) {
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(Key, File("Mój.sg"), "", false);
    EXPECT_FALSE(list.Add(File("MÓJ.SG"), "x", true));
    EXPECT_EQ(list.LastError, UserDictErrorListed);
    EXPECT_EQ(list.LastErrorText(LangPolish), Utf8ToUtf16("Błąd: podany plik już istnieje. Wybierz inny plik."));
    EXPECT_EQ(list.LastErrorText(LangSpanish),
              Utf8ToUtf16("Error: El archivo seleccionado ya existe. Seleccionar otro archivo."));

    EXPECT_FALSE(list.Add(File("no-such-folder/x.sg"), "x", false));
    EXPECT_EQ(list.LastError, UserDictErrorCannotWrite);
    EXPECT_EQ(list.Count(), 1);

    EXPECT_TRUE(list.Add(File("new.sg"), "x", false));
    EXPECT_EQ(list.LastError, UserDictErrorNone);
    EXPECT_TRUE(list.LastErrorText(LangPolish).empty());
    EXPECT_FALSE(fs::exists(dir_ / "new.sg")) << "the trial file is removed again";
}

TEST_F(UserDictListTest, CanCreateFileNeverHarmsAnExistingFile) {
    Write(File("entries.sg"), "casa_dom\n");
    EXPECT_TRUE(TSlownikiUzytkownika::CanCreateFile(File("entries.sg")));
    EXPECT_EQ(Read(File("entries.sg")), "casa_dom\n");
    EXPECT_FALSE(TSlownikiUzytkownika::CanCreateFile(dir_.string())) << "a folder is no dictionary file";
    EXPECT_FALSE(TSlownikiUzytkownika::CanCreateFile(""));
    if (::geteuid() != 0) {
        ::chmod(File("entries.sg").c_str(), 0444);
        EXPECT_FALSE(TSlownikiUzytkownika::CanCreateFile(File("entries.sg")));
    }
}

TEST_F(UserDictListTest, ModifyMovesTheFileOnlyWhenTheCopyIsWritten) {
    Write(File("old.sg"), "casa_dom\nperro_pies\n");
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(Key, File("old.sg"), "", false);
    EXPECT_EQ(list.Get(0)->EntryCount(), 2);

    // Only the description: no file moves.
    ASSERT_TRUE(list.Modify(0, File("OLD.sg"), "opis"));
    EXPECT_TRUE(fs::exists(dir_ / "old.sg"));
    EXPECT_EQ(list.Get(0)->Description, "opis");
    EXPECT_EQ(list.Get(0)->Path, File("old.sg"));

    // A copy that cannot be written leaves the entry and its file alone.
    list.Changed = false;
    EXPECT_FALSE(list.Modify(0, File("no-such-folder/new.sg"), "opis"));
    EXPECT_EQ(list.LastError, UserDictErrorCannotWrite);
    EXPECT_EQ(list.Get(0)->Path, File("old.sg"));
    EXPECT_EQ(Read(File("old.sg")), "casa_dom\nperro_pies\n");
    EXPECT_FALSE(list.Changed);

    ASSERT_TRUE(list.Modify(0, File("nowy słownik.sg"), "opis"));
    EXPECT_FALSE(fs::exists(dir_ / "old.sg"));
    EXPECT_EQ(Read(File("nowy słownik.sg")), "casa_dom\nperro_pies\n");
    EXPECT_EQ(list.Get(0)->Path, File("nowy słownik.sg")) << "paths keep their own letters";

    ASSERT_TRUE(list.Add(File("other.sg"), "", true));
    EXPECT_FALSE(list.Modify(1, File("NOWY SŁOWNIK.sg"), ""));
    EXPECT_EQ(list.LastError, UserDictErrorListed);
    EXPECT_FALSE(list.Modify(7, File("x.sg"), ""));
}

TEST_F(UserDictListTest, DeleteKeepsTheCurrentIndexOnItsDictionary) {
    struct Case {
        int current;
        int deleted;
        int expected;
    };
    for (const Case& c : {Case{2, 0, 1}, Case{2, 2, 1}, Case{1, 1, 1}, Case{0, 2, 0}}) {
        TSlownikiUzytkownika list;
        for (const char* name : {"a.sg", "b.sg", "c.sg"}) ASSERT_TRUE(list.Add(File(name), "", true));
        list.Current = c.current;
        ASSERT_TRUE(list.Delete(c.deleted, true));
        EXPECT_EQ(list.Current, c.expected) << c.current << " " << c.deleted;
    }
    TSlownikiUzytkownika one;
    Write(File("only.sg"), "x_y\n");
    ASSERT_TRUE(one.Add(File("only.sg"), "", true));
    one.Current = 0;
    ASSERT_TRUE(one.Delete(0, false));
    EXPECT_EQ(one.Current, -1);
    EXPECT_FALSE(fs::exists(dir_ / "only.sg"));
    EXPECT_FALSE(one.Delete(0, false));
}

TEST_F(UserDictListTest, WideSettersKeepPathLettersAndEntryCountTellsMissingFromUnreadable) {
    TSlownikiUzytkownika list;
    ASSERT_TRUE(list.AddW(Utf8ToUtf16(File("żółw.sg")), u"Spanish", true));
    EXPECT_EQ(list.Get(0)->Path, File("żółw.sg"));
    EXPECT_EQ(list.Get(0)->EntryCount(), 0);
    TSlownikUzytkownika folder;
    folder.Path = dir_.string();
    EXPECT_EQ(folder.EntryCount(), -1);
    Write(File("żółw.sg"), "a_b\nc_d");
    EXPECT_EQ(list.Get(0)->EntryCount(), 2);
}

TEST(UserDictMessageTest, ColumnsAndRange) {
    EXPECT_EQ(UserDictMessage(LangEnglish, 3, true), u"Error: cannot write file.");
    EXPECT_EQ(UserDictMessage(LangHungarian, 2, true),
              Utf8ToUtf16("Błąd: nie można odczytać pliku w podanej lokalizacji."));
    EXPECT_EQ(UserDictMessage(LangRussian, 1, true),
              Utf8ToUtf16("×Błąd: podany plik już istnieje. Wybierz inny plik."));
    EXPECT_TRUE(UserDictMessage(LangPolish, 0, true).empty());
    EXPECT_TRUE(UserDictMessage(LangPolish, 4, true).empty());
    EXPECT_EQ(DefaultUserDictionaryName(LangSpanish, true), u"(diccionario preseleccionado)");
    EXPECT_EQ(DefaultUserDictionaryName(LangFrench, true),
              Utf8ToUtf16("(dictionnaire de l'utilisateur par défaut)"));
}

} // namespace
