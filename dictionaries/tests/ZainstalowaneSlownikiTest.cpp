// The user-data archive: listing a product's files, writing and reading the
// archive, restoring, and refusing damaged or hostile archives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/untSlownikiUzytkownika.h"
#include "dictionaries/untZainstalowaneSlowniki.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untStreams.h"
#include "platform/core/FileIO.h"

namespace fs = std::filesystem;

namespace {

// The bytes written whole, as a program with no other running copy may.
bool WriteWhole(const TZainstalowanySlownik& entry) {
    // Handed to the restore functions as their writer. Content is dereferenced without a check, so
    // an entry must carry its bytes before it gets here.
    return WriteFileAtomically(entry.Path, *entry.Content);
}

// A registry, a data home and a source folder of the test's own.
class UserDataArchiveTest : public ::testing::Test {
  protected:
    // The process number and the test name keep test programs running side by side out of each
    // other's folders. The folder is removed first because an earlier run that broke off may have
    // left one of the same name.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vertanix-uda-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "source");
        // Both variables must point into the test's folder before anything asks for the registry
        // or the data folder, or the test would work on the user's own data.
        Keep("VERTANIX_REGISTRY_DIR", (dir_ / "registry").string());
        Keep("XDG_DATA_HOME", (dir_ / "data").string());
    }
    void TearDown() override {
        // Values go back in the order they were saved, so a name should be kept once per test:
        // with two entries the second would put back the test's own value. A variable that was not
        // set is unset again, not left empty.
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        fs::remove_all(dir_);
    }
    void Keep(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not outlive the change.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Ends in a slash because callers append the bare file name.
    std::string Source() const { return (dir_ / "source").string() + "/"; }
    static void Write(const std::string& path, const std::string& text) {
        // Binary mode keeps \r\n and other bytes as given. The temporary stream closes at the end
        // of the statement, so the file is complete for the next line.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        // A missing file reads as an empty string, so a test for absence has to use fs::exists.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An archive of one entry as a hostile writer may make it.
    static std::string OneEntry(const std::string& name, std::int32_t kind, std::int32_t size,
                                const std::string& bytes, std::int32_t product = ThisProductNumber) {
        std::ostringstream s;
        // The product and the first language pair are the archive's header; the second pair
        // already belongs to the entry. The order must match what LoadFromFile reads.
        for (std::int32_t v : {product, std::int32_t(LangSpanish), std::int32_t(LangPolish),
                               std::int32_t(LangSpanish), std::int32_t(LangPolish)})
            StreamWriteInt(s, v);
        StreamWriteString(s, name);
        StreamWriteString(s, "");
        StreamWriteInt(s, kind);
        // The size is written as given and not taken from the bytes, which lets a case claim more
        // than it holds or a negative length.
        StreamWriteInt(s, size);
        s << bytes;
        return s.str();
    }

    fs::path dir_;
    // Name and former value of each changed variable; nullopt means it was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(UserDataArchiveTest, FileNamesAndTexts) {
    // The file name joins both languages in order and takes its extension from the kind, so
    // swapping the languages names another file. A kind without an extension, such as 5, gives an
    // empty name.
    EXPECT_EQ(InstalledDictFileName(ThisProductNumber, UserDataKindSentences, LangSpanish, LangPolish),
              "esppol2.szd");
    EXPECT_EQ(InstalledDictFileName(ThisProductNumber, UserDataKindUser, LangPolish, LangSpanish), "polesp2.su");
    EXPECT_EQ(InstalledDictFileName(ThisProductNumber, 5, LangPolish, LangSpanish), "");
    EXPECT_EQ(ArchiveText(LangSpanish, 3), u"Diccionario de apuntes");
    // An unknown text number and a language without texts both give an empty string.
    EXPECT_EQ(ArchiveText(LangPolish, 9), u"");
    EXPECT_EQ(ArchiveText(LangRussian, 1), u"");
}

TEST_F(UserDataArchiveTest, ScanListsTheExistingFilesOfBothDirections) {
    // Only the Polish-Spanish file exists while the scan asks for Spanish-Polish, so the single
    // entry must come from the reverse direction and carry its languages swapped.
    Write(Source() + "polesp2.szd", "zdanie\r\n");
    TZainstalowaneSlowniki list;
    list.ScanFolder(ThisProductNumber, LangSpanish, LangPolish, LangPolish, Source());
    ASSERT_EQ(list.Count(), 1);
    const TZainstalowanySlownik& e = *list.Get(0);
    EXPECT_EQ(e.Kind, UserDataKindSentences);
    EXPECT_EQ(e.Lang1, LangPolish);
    EXPECT_EQ(e.Lang2, LangSpanish);
    EXPECT_EQ(e.DisplayName(), u"Słownik archiwum zdań (polsko-hiszpański)");
}

// A restore of many user dictionaries reads and writes each direction's list
// once, not once a dictionary (which took minutes for a few hundred).
TEST_F(UserDataArchiveTest, ManyUserDictionariesAreRestoredAndListedAtOnce) {
    TZainstalowaneSlowniki archive;
    archive.ProductId = ThisProductNumber;
    archive.Lang1 = LangSpanish;
    archive.Lang2 = LangPolish;
    archive.DataFolder = ProductDataFolder(ThisProductNumber);
    fs::create_directories(archive.DataFolder);
    const int count = 300;
    // Fills an entry in memory as if it had been read from an archive. The content repeats the
    // file name, so a file written with another entry's bytes shows up in the comparison below.
    const auto add = [&](const std::string& name, int kind, TLanguageId lang1, TLanguageId lang2) {
        TZainstalowanySlownik& e = *archive.Get(archive.Add());
        e.Lang1 = lang1;
        e.Lang2 = lang2;
        e.Kind = static_cast<std::uint8_t>(kind);
        e.Path = archive.DataFolder + name;
        e.Description = name;
        e.Content = name + "\r\n";
        return &e;
    };
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "d%03d.su", i);
        // Even numbers go to Spanish-Polish and odd ones to the reverse, 150 for each direction,
        // so both lists are exercised.
        add(name, UserDataKindUser, i % 2 ? LangPolish : LangSpanish, i % 2 ? LangSpanish : LangPolish);
    }
    add("esppol2.szd", UserDataKindSentences, LangSpanish, LangPolish);
    // A deselected entry must neither be written nor listed.
    add("left.su", UserDataKindUser, LangSpanish, LangPolish)->Selected = false;

    // The steady clock is not moved by changes of the system time. The limit of ten seconds is
    // wide, to catch a return to one registry pass per dictionary and not a slow machine.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(archive.RestoreSelected(LangPolish, WriteWhole)) << archive.LastError;
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(10));

    int listed = 0;
    for (const auto& [lang1, lang2] : {std::pair{LangSpanish, LangPolish}, std::pair{LangPolish, LangSpanish}}) {
        // A fresh object reads the list back from the registry, so the test sees what was stored
        // and not what the restore held in memory.
        TSlownikiUzytkownika users;
        users.LoadFromRegistry(ProductDirectionRegKey(ThisProductNumber, LanguagesToDirection(lang1, lang2)),
                               archive.DataFolder + InstalledDictFileName(ThisProductNumber, 0, lang1, lang2), "",
                               true);
        for (int i = 0; i < archive.Count(); ++i) {
            const TZainstalowanySlownik& e = *archive.Get(i);
            // Leaves out the sentence archive, the other direction and the deselected entry.
            if (e.Kind == UserDataKindUser && e.Lang1 == lang1 && e.Selected) {
                EXPECT_GE(users.IndexOfFile(e.Path), 0) << e.Path;
                EXPECT_EQ(Read(e.Path), *e.Content);
                ++listed;
            }
        }
        // A negative index means the file is not in the list.
        EXPECT_LT(users.IndexOfFile(archive.DataFolder + "left.su"), 0);
    }
    // Guards against a loop that checked nothing: 150 entries from each direction must have passed
    // the condition.
    EXPECT_EQ(listed, count);
    EXPECT_EQ(Read(archive.DataFolder + "esppol2.szd"), "esppol2.szd\r\n");
    EXPECT_FALSE(fs::exists(archive.DataFolder + "left.su"));
}

TEST_F(UserDataArchiveTest, RoundTripRestoresIntoTheDataFolder) {
    // The bytes FF and 01 are no plain text and must come through the archive unchanged.
    const std::string user = "user\xFF\x01\r\n", sentences = "s1\r\ns2\r\n", notes = "n\r\n";
    Write(Source() + "esppol2.su", user);
    Write(Source() + "esppol2.szd", sentences);
    Write(Source() + "polesp2.not", notes);
    // A second user dictionary, listed from outside the data folder.
    const std::string key = ProductDirectionRegKey(ThisProductNumber, LanguagesToDirection(LangSpanish, LangPolish));
    Write(Source() + "moje.su", "moje\r\n");
    {
        // The list has to be saved before the scan, which learns of the extra dictionary from the
        // registry and not from the folder.
        TSlownikiUzytkownika users;
        users.LoadFromRegistry(key, Source() + "esppol2.su", "", true);
        ASSERT_TRUE(users.Add(Source() + "moje.su", "Moje", true));
        ASSERT_TRUE(users.SaveToRegistry());
    }
    TZainstalowaneSlowniki list;
    list.ScanFolder(ThisProductNumber, LangSpanish, LangPolish, LangPolish, Source());
    // Three files found under their fixed names and the listed one make four. The extra dictionary
    // comes second and shows its own title in brackets.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(1)->DisplayName(), u"Słownik użytkownika translatora (hiszpańsko-polski) [Moje]");
    const std::string archive = (dir_ / "backup.arc").string();
    ASSERT_TRUE(list.SaveToFile(archive)) << list.LastError;

    // What a restore replaces is what the data folder holds when the
    // archive is read.
    const std::string data = ProductDataFolder(ThisProductNumber);
    Write(data + "esppol2.szd", "old\r\n");
    TZainstalowaneSlowniki back;
    ASSERT_TRUE(back.LoadFromFile(archive)) << back.LastError;
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.DataFolder, data);
    // Only the sentence archive had a file in its place, so only that entry holds old bytes;
    // nullopt tells "no file there" apart from an empty file.
    for (int i = 0; i < back.Count(); ++i)
        EXPECT_EQ(back.Get(i)->Replaced, back.Get(i)->Kind == UserDataKindSentences
                                              ? std::optional<std::string>("old\r\n")
                                              : std::nullopt);
    for (int i = 0; i < back.Count(); ++i)
        ASSERT_TRUE(back.Get(i)->Restore(LangPolish, WriteWhole));
    EXPECT_EQ(Read(data + "esppol2.su"), user);
    EXPECT_EQ(Read(data + "esppol2.szd"), sentences);
    EXPECT_EQ(Read(data + "polesp2.not"), notes);
    // The dictionary came from the source folder but is restored under its bare name in the data
    // folder.
    EXPECT_EQ(Read(data + "moje.su"), "moje\r\n");

    // The restored user dictionary is listed for its direction, in the data folder.
    TSlownikiUzytkownika users;
    users.LoadFromRegistry(key, data + "esppol2.su", "", true);
    EXPECT_GE(users.IndexOfFile(data + "moje.su"), 0);

    // Deselected entries are left out: the header alone is 12 bytes.
    for (int i = 0; i < list.Count(); ++i)
        list.Get(i)->Selected = false;
    std::ostringstream header;
    ASSERT_TRUE(list.SaveToStream(header));
    // Those 12 bytes are the product number and the two languages, three integers of 4 bytes.
    EXPECT_EQ(header.str().size(), 12u);
}

TEST_F(UserDataArchiveTest, DamagedAndHostileArchivesAreRefusedAndWriteNothing) {
    struct TCase {
        const char* What;
        std::string Bytes;
    };
    // A well-formed entry, used whole at the end and cut short for the first two cases: one byte
    // less breaks the content, 7 bytes end inside the second integer of the header.
    const std::string good = OneEntry("esppol2.szd", UserDataKindSentences, 3, "abc");
    const TCase cases[] = {
        {"cut inside the content", good.substr(0, good.size() - 1)},
        {"cut inside the header", good.substr(0, 7)},
        {"a folder in the name", OneEntry("../esppol2.szd", UserDataKindSentences, 3, "abc")},
        {"an absolute name", OneEntry("/tmp/esppol2.szd", UserDataKindSentences, 3, "abc")},
        {"a name of another kind", OneEntry("esppol2.not", UserDataKindSentences, 3, "abc")},
        {"a user dictionary without its extension", OneEntry("..", UserDataKindUser, 3, "abc")},
        {"an unknown kind", OneEntry("esppol2.szd", 9, 3, "abc")},
        {"a size beyond the bytes", OneEntry("esppol2.szd", UserDataKindSentences, 0x7FFFFFFF, "abc")},
        {"a negative size", OneEntry("esppol2.szd", UserDataKindSentences, -5, "abc")},
        {"the reserved product number", OneEntry("esppol2.szd", UserDataKindSentences, 3, "abc", 13)},
        {"an unknown product", OneEntry("esppol2.szd", UserDataKindSentences, 3, "abc", 77)},
    };
    const std::string archive = (dir_ / "bad.arc").string();
    for (const TCase& c : cases) {
        Write(archive, c.Bytes);
        // A new list for each case, so the error text and the count of zero cannot be left over
        // from the case before.
        TZainstalowaneSlowniki list;
        EXPECT_FALSE(list.LoadFromFile(archive)) << c.What;
        EXPECT_FALSE(list.LastError.empty()) << c.What;
        EXPECT_EQ(list.Count(), 0) << c.What;
    }
    // The same helper's intact entry must load; otherwise the refusals above could merely mean
    // that it writes something unreadable.
    Write(archive, good);
    TZainstalowaneSlowniki list;
    ASSERT_TRUE(list.LoadFromFile(archive)) << list.LastError;
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(*list.Get(0)->Content, "abc");
    // Loading only fills the list. Nothing reaches the data folder until an entry is restored.
    EXPECT_FALSE(fs::exists(ProductDataFolder(ThisProductNumber) + "esppol2.szd"));
}

} // namespace
