// The dictionary file object: halving search, headwords, loading, saving,
// naming and the type table.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/FileIO.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed at the end.
class TTempFolder {
  public:
    TTempFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("slownik_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(path_);
    }
    ~TTempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string Folder() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A Spanish file with "_" ending the key, plain or scrambled as the product does.
void Configure(TSlownikHaslaLocal& file, bool coded, int keyKind = 1) {
    file.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    file.SetCoding(AppProductNumber(), coded, "_", keyKind);
    file.SetCharSets(LangToAlphabet(LangSpanish), TCharSet(), TCharSet(), false);
}

std::string Scrambled(const std::string& line, int keyKind = 1) {
    return Kod().ScrambleText(line, AppProductNumber(), false, keyKind);
}

} // namespace

TEST(DictionaryTypes, TableAndUserDataKinds) {
    EXPECT_STREQ(DictionaryTypes[DictMain].Extension, "sg");
    EXPECT_STREQ(DictionaryTypes[DictForms].Extension, "so");
    EXPECT_STREQ(DictionaryTypes[DictNotes].Extension, "not");
    EXPECT_TRUE(DictionaryTypes[DictUser].UserData);
    EXPECT_FALSE(DictionaryTypes[DictForms].Bilingual);
    EXPECT_EQ(FileIdentityText(24, DictForms, LangSpanish, LangPolish), "24-1-5-0");

    const struct {
        int Kind;
        bool Known;
        TDictionaryType Type;
    } cases[] = {{0, true, DictUser},      {1, true, DictUserArchive},   {2, true, DictNotes},
                 {3, true, DictSentences}, {4, true, DictNotTranslated}, {5, false, 99},
                 {-1, false, 99}};
    for (const auto& c : cases) {
        TDictionaryType type = 99;
        EXPECT_EQ(UserDataKindToType(c.Kind, type), c.Known) << c.Kind;
        EXPECT_EQ(type, c.Type) << c.Kind;
    }
    EXPECT_EQ(UnknownDictionaryKindText(), Lit("Nieznany rodzaj słownika", LangPolish));
}

TEST(DictionaryFile, FindGivesFirstEqualLineOrInsertionPoint) {
    const struct {
        std::vector<std::string> Lines;
        std::string Word;
        bool Found;
        int Index;
    } cases[] = {
        {{"a_1", "b_2", "b_3", "c_4"}, "b", true, 1},
        {{"a_1", "b_2", "b_3", "c_4"}, "a", true, 0},
        {{"a_1", "b_2", "b_3", "c_4"}, "c", true, 3},
        {{"a_1", "b_2", "b_3", "b_4", "b_5", "c_6"}, "b", true, 1},
        {{"a_1", "b_2", "b_3", "c_4"}, "d", false, 4}, // past the last: Count
        {{"a_1", "b_2", "b_3", "c_4"}, "ba", false, 3},
        {{"b_1", "c_2"}, "a", false, 0},
        {{}, "b", false, 0},
        {{}, "", false, 0},
        {{"a_1", "_no key"}, "", false, 0}, // an empty word is never found
        {{"a_1", "b_2"}, "", false, 0},
        // No separator: an empty headword, which sorts after every word.
        {{"a_1", "zz"}, "zzz", false, 1},
    };
    for (bool coded : {false, true}) {
        for (const auto& c : cases) {
            TSlownikHaslaLocal file;
            Configure(file, coded);
            for (const std::string& line : c.Lines)
                file.Add(coded ? Scrambled(line) : line);
            int index = -7;
            EXPECT_EQ(file.Find(c.Word, index), c.Found) << c.Word << " coded " << coded;
            EXPECT_EQ(index, c.Index) << c.Word << " coded " << coded;
        }
    }
}

// Every layout of runs of equal lines, against a scan from the front: the
// search stops its walk back at a line it already found smaller.
TEST(DictionaryFile, FindAgreesWithAScanOverRunsOfEqualLines) {
    for (int runs = 0; runs < 5 * 5 * 5; ++runs) {
        TSlownikHaslaLocal file;
        Configure(file, false);
        std::vector<std::string> headwords;
        for (int letter = 0, rest = runs; letter < 3; ++letter, rest /= 5)
            for (int n = rest % 5; n > 0; --n)
                headwords.push_back(std::string(1, static_cast<char>('b' + letter)));
        for (std::size_t i = 0; i < headwords.size(); ++i)
            file.Add(headwords[i] + "_" + std::to_string(i));
        for (const char* word : {"a", "b", "c", "d", "e"}) {
            const auto at = std::lower_bound(headwords.begin(), headwords.end(), std::string(word));
            const bool found = at != headwords.end() && *at == word;
            int index = -7;
            EXPECT_EQ(file.Find(word, index), found) << runs << " " << word;
            EXPECT_EQ(index, at - headwords.begin()) << runs << " " << word;
        }
    }
}

// The same word asked again after each kind of change of the lines, and in
// two files at once: every answer is that of the lines as they are then.
TEST(DictionaryFile, FindAnswersFollowEveryChangeOfTheLines) {
    TTempFolder dir;
    const std::string saved = dir.File("esppol2.sg");
    WriteBytes(saved, "b_2\r\nc_3\r\n");
    const struct {
        const char* Change;
        std::function<void(TSlownikHaslaLocal&)> Apply;
        bool Found;
        int Index;
    } cases[] = {
        {"insert before", [](TSlownikHaslaLocal& f) { f.Insert(1, "a0_0"); }, true, 2},
        {"delete", [](TSlownikHaslaLocal& f) { f.Delete(1); }, false, 1},
        {"put line", [](TSlownikHaslaLocal& f) { f.PutLine(1, "bb_2"); }, false, 1},
        {"put line back", [](TSlownikHaslaLocal& f) { f.PutLine(0, "b_1"); }, true, 0},
        {"replace lines", [](TSlownikHaslaLocal& f) { f.ReplaceLines({"b_9"}); }, true, 0},
        {"clear", [](TSlownikHaslaLocal& f) { f.Clear(); }, false, 0},
        {"load", [&](TSlownikHaslaLocal& f) { f.LoadFromFile(saved, false); }, true, 0},
    };
    for (const auto& c : cases) {
        TSlownikHaslaLocal file, other;
        Configure(file, false);
        Configure(other, false);
        for (const char* line : {"a_1", "b_2", "c_3"})
            file.Add(line);
        other.Add("b_7");
        int index = -1;
        ASSERT_TRUE(file.Find("b", index)) << c.Change;
        ASSERT_EQ(index, 1) << c.Change;
        c.Apply(file);
        EXPECT_EQ(file.Find("b", index), c.Found) << c.Change;
        EXPECT_EQ(index, c.Index) << c.Change;
        EXPECT_TRUE(other.Find("b", index)) << c.Change;
        EXPECT_EQ(index, 0) << c.Change;
    }
}

TEST(DictionaryFile, HeadwordOfLine) {
    TSlownikHaslaLocal file;
    Configure(file, true);
    file.Add(Scrambled("  chico  _##4 mały *5"));
    EXPECT_EQ(file.HeadwordAt(0), "chico");
    EXPECT_EQ(file.HeadwordAt(1), "");
    EXPECT_EQ(file.HeadwordAt(-1), "");

    const struct {
        std::string Line;
        TCharSet Cut;
        TCharSet Strip;
        std::string Headword;
    } cases[] = {
        {"no separator here", {}, {}, ""},
        {"casa (nota) _x", {'('}, {}, "casa"},
        {"[el] metro _x", {}, {'[', ']'}, "el metro"},
        {"a  [b]  c_x", {}, {'[', ']'}, "a b c"},
    };
    for (const auto& c : cases) {
        TSlownikHaslaLocal f;
        Configure(f, false);
        f.SetCharSets(LangToAlphabet(LangSpanish), c.Cut, c.Strip, false);
        EXPECT_EQ(f.HeadwordOfLine(c.Line), c.Headword) << c.Line;
    }
}

TEST(DictionaryFile, LoadKeepsLinesAsStoredAndReportsDamagedLines) {
    TTempFolder dir;
    const std::string name = dir.File("espesp2.sg");
    const std::string good1 = Scrambled("alto_##4 wysoki");
    const std::string good2 = Scrambled("bajo_##4 niski");
    std::string damaged = Scrambled("casa_##2 dom");
    damaged.insert(3, "\t");
    WriteBytes(name, good1 + "\r\n" + damaged + "\n" + good2); // CR LF, LF and no end

    TSlownikHaslaLocal file;
    Configure(file, true);
    ASSERT_TRUE(file.LoadFromFile(name, false));
    ASSERT_EQ(file.Count(), 2);
    EXPECT_EQ(file.RawLine(0), good1);
    EXPECT_EQ(file.HeadwordAt(1), "bajo");
    ASSERT_EQ(file.BadLines().size(), 1u);
    EXPECT_EQ(file.BadLines()[0].LineNumber, 2);
    EXPECT_EQ(file.FileName(), name);

    // A line cut short (a lone escape marker at its end) does not unscramble.
    WriteBytes(name, good1 + "\n" + good2.substr(0, good2.size() - 1) +
                         std::string(1, AppConst().Kod.Escapes[0].Marker) + "\n");
    ASSERT_TRUE(file.LoadFromFile(name, false));
    EXPECT_EQ(file.Count(), 1);
    ASSERT_EQ(file.BadLines().size(), 1u);
    EXPECT_EQ(file.BadLines()[0].LineNumber, 2);
}

TEST(DictionaryFile, LoadOfMissingFileOrOnlyIfNewer) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    TSlownikHaslaLocal file;
    Configure(file, false);
    file.Add("kept_1");

    EXPECT_FALSE(file.LoadFromFile(dir.File("missing.sg"), false));
    EXPECT_EQ(file.Count(), 1); // the lines stay
    EXPECT_EQ(file.FileName(), dir.File("missing.sg"));
    EXPECT_FALSE(file.LoadFromFile(dir.Folder(), false));
    EXPECT_EQ(file.Count(), 1);

    WriteBytes(name, "a_1\nb_2\n");
    ASSERT_TRUE(file.LoadFromFile(name, false));
    EXPECT_EQ(file.Count(), 2);

    // Not newer: the lines held stay, even when they were changed in memory.
    file.Add("c_3");
    ASSERT_TRUE(file.LoadFromFile(name, true));
    EXPECT_EQ(file.Count(), 3);

    // A cleared file object is always loaded.
    file.Clear();
    ASSERT_TRUE(file.LoadFromFile(name, true));
    EXPECT_EQ(file.Count(), 2);

    // A newer file is loaded.
    file.Add("c_3");
    WriteBytes(name, "x_1\n");
    fs::last_write_time(name, file.FileDate() + std::chrono::seconds(5));
    ASSERT_TRUE(file.LoadFromFile(name, true));
    EXPECT_EQ(file.Count(), 1);
}

// A file of many lines keeps its list of lines in memory of its own: the
// list is read, grows line by line past its first size, shrinks, is loaded
// again over the old one, and every line is where it should be.
TEST(DictionaryFile, LargeFilesKeepEveryLineThroughGrowthAndReloads) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    constexpr int lines = 200000; // over 2 MiB of line places
    const auto word = [](int i) {
        std::string w = std::to_string(i);
        return std::string(6 - w.size(), '0') + w;
    };
    std::string bytes;
    for (int i = 0; i < lines; ++i)
        bytes += word(i) + "_" + std::to_string(i % 7) + "\n";
    WriteBytes(name, bytes);
    TSlownikHaslaLocal file;
    Configure(file, false);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(file.LoadFromFile(name, false));
        ASSERT_EQ(file.Count(), lines);
        for (int i = 0; i < lines; i += 997)
            ASSERT_EQ(file.RawLine(i), word(i) + "_" + std::to_string(i % 7)) << i;
        for (int i = 0; i < 70000; ++i)
            file.Add("zz" + word(i) + "_1");
        file.Insert(0, "000000_x");
        ASSERT_EQ(file.Count(), lines + 70001);
        EXPECT_EQ(file.RawLine(1), word(0) + "_0");
        EXPECT_EQ(file.RawLine(lines), word(lines - 1) + "_" + std::to_string((lines - 1) % 7));
        EXPECT_EQ(file.RawLine(lines + 70000), "zz" + word(69999) + "_1");
        EXPECT_EQ(file.HeadwordAt(lines + 70000), "zz" + word(69999));
        for (int i = 0; i < 150000; ++i)
            file.Delete(file.Count() - 1);
        EXPECT_EQ(file.RawLine(file.Count() - 1), word(lines - 80001) + "_" + std::to_string((lines - 80001) % 7));
    }
    file.Clear();
    EXPECT_EQ(file.Count(), 0);
}

TEST(DictionaryFile, SaveIsAtomicAndReportsFailure) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.su");
    TSlownikHaslaLocal file;
    Configure(file, false);
    file.Add("a_1");
    file.Add("b_2");
    ASSERT_TRUE(file.SaveToFile(name, false));
    EXPECT_EQ(ReadBytes(name), "a_1\r\nb_2\r\n");

    // Into a folder that cannot be written: false, and the old file stays.
    file.Add("c_3");
    fs::permissions(dir.Folder(), fs::perms::owner_write, fs::perm_options::remove);
    const bool writable = ::access(dir.Folder().c_str(), W_OK) == 0; // root writes anyway
    if (!writable) {
        EXPECT_FALSE(file.SaveToFile(name, false));
        EXPECT_EQ(ReadBytes(name), "a_1\r\nb_2\r\n");
    }
    fs::permissions(dir.Folder(), fs::perms::owner_write, fs::perm_options::add);

    // Over a folder of that name: false, nothing left behind.
    const std::string folderName = dir.File("taken.su");
    fs::create_directory(folderName);
    EXPECT_FALSE(file.SaveToFile(folderName, false));
    EXPECT_TRUE(fs::is_directory(folderName));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Folder()), fs::directory_iterator()), 2);

    // An empty list with skip-if-empty leaves no file; without it, an empty file.
    TSlownikHaslaLocal empty;
    EXPECT_TRUE(empty.SaveToFile(name, true));
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(empty.SaveToFile(name, false));
    EXPECT_EQ(ReadBytes(name), "");

    EXPECT_TRUE(empty.DeleteFile(name));
    EXPECT_FALSE(empty.DeleteFile(name));
}

TEST(DictionaryFile, DamagedLinesAreWrittenBackBySaves) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.su");
    const std::string good1 = Scrambled("alto_1", 3), good2 = Scrambled("bajo_2", 3);
    std::string damaged = Scrambled("casa_3", 3);
    damaged.insert(2, std::string(1, '\x01'));
    WriteBytes(name, good1 + "\r\n" + damaged + "\r\n" + good2 + "\r\n");

    TSlownikHaslaLocal file;
    Configure(file, true, 3);
    ASSERT_TRUE(file.LoadFromFile(name, false));
    ASSERT_EQ(file.BadLines().size(), 1u);
    file.Add(Scrambled("dedo_4", 3));
    file.Clear(); // every line the user can see goes; the damaged one is kept
    file.Add(Scrambled("dedo_4", 3));
    ASSERT_TRUE(file.SaveToFile(name, true));
    EXPECT_EQ(ReadBytes(name), Scrambled("dedo_4", 3) + "\r\n" + damaged + "\r\n");
    ASSERT_TRUE(file.LoadFromFile(name, false));
    EXPECT_EQ(file.Count(), 1);
    ASSERT_EQ(file.BadLines().size(), 1u);
    EXPECT_EQ(file.BadLines()[0].LineNumber, 2);

    // Read with the wrong key kind not one line reads: the load fails, and a
    // save afterwards gives every line back as it was.
    WriteBytes(name, good1 + "\r\n" + good2 + "\r\n");
    TSlownikHaslaLocal wrong;
    Configure(wrong, true, 1);
    EXPECT_FALSE(wrong.LoadFromFile(name, false));
    EXPECT_EQ(wrong.Count(), 0);
    EXPECT_EQ(wrong.BadLines().size(), 2u);
    ASSERT_TRUE(wrong.SaveToFile(name, true));
    EXPECT_EQ(ReadBytes(name), good1 + "\r\n" + good2 + "\r\n");
    // An empty file is no failure.
    WriteBytes(name, "");
    EXPECT_TRUE(wrong.LoadFromFile(name, false));
}

TEST(DictionaryFile, UserWrittenFilesOutOfOrderAreReportedAndSorted) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.su");
    WriteBytes(name, "casa_1\nalto_2\nbajo_3\nbajo_4\ndedo_5\n");
    const struct {
        TDictionaryType Type;
        std::vector<int> OutOfOrder;
    } cases[] = {
        {DictUser, {2}}, {DictSentences, {2}}, {DictNotTranslated, {2}}, {DictNotes, {2}},
        {DictMain, {}}, // shipped files are checked when they are built
    };
    for (const auto& c : cases) {
        TSlownikHaslaLocal file;
        Configure(file, false);
        file.SetIdentity(AppProductNumber(), c.Type, LangSpanish, LangPolish);
        ASSERT_TRUE(file.LoadFromFile(name, false));
        EXPECT_EQ(file.LinesOutOfOrder(), c.OutOfOrder) << int(c.Type);
        if (c.OutOfOrder.empty()) continue;
        std::vector<std::string> lines;
        for (int i = 0; i < file.Count(); ++i)
            lines.push_back(file.RawLine(i));
        EXPECT_EQ(lines, (std::vector<std::string>{"alto_2", "bajo_3", "bajo_4", "casa_1", "dedo_5"}));
        int at = -1;
        for (const char* word : {"alto", "bajo", "casa", "dedo"})
            EXPECT_TRUE(file.Find(word, at)) << word;
    }
}

TEST(DictionaryFile, SavesGoThroughLinksKeepTheModeAndDeleteOnlyFiles) {
    TTempFolder dir;
    fs::create_directory(dir.File("data"));
    const std::string real = dir.File("data/esppol2.su");
    const std::string link = dir.File("esppol2.su");
    WriteBytes(real, "a_1\r\n");
    ::chmod(real.c_str(), 0644);
    fs::create_symlink("data/esppol2.su", link);
    TSlownikHaslaLocal file;
    Configure(file, false);
    ASSERT_TRUE(file.LoadFromFile(link, false));
    file.Add("b_2");
    ASSERT_TRUE(file.SaveToFile(link, false));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "a_1\r\nb_2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    // An empty folder of the file's name is not the file: it stays.
    TSlownikHaslaLocal empty;
    const std::string folder = dir.File("espfra2.su");
    fs::create_directory(folder);
    EXPECT_FALSE(empty.SaveToFile(folder, true));
    EXPECT_FALSE(empty.DeleteFile(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(empty.SaveToFile(dir.File("missing.su"), true));
    fs::create_symlink("nowhere.su", dir.File("dangling.su")); // leads to no file: nothing to remove
    EXPECT_TRUE(empty.SaveToFile(dir.File("dangling.su"), true));
}

TEST(DictionaryFile, SaveKilledMidwayLeavesTheOldFileAndNoLeftovers) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.su");
    TSlownikHaslaLocal file;
    Configure(file, false);
    for (int i = 0; i < 100000; ++i)
        file.Add("w" + std::to_string(100000 + i) + "_" + std::string(30, 'x'));
    ASSERT_TRUE(file.SaveToFile(name, false));
    const std::string saved = ReadBytes(name);
    const auto leftovers = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Folder()))
            n += entry.path().filename() != "esppol2.su";
        return n;
    };
    for (int round = 0; round < 20 && leftovers() == 0; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (;;)
                file.SaveToFile(name, false);
        // Killed while one of its temporary files is there.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (leftovers() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(ReadBytes(name), saved);
    }
    ASSERT_GT(leftovers(), 0) << "no save was killed before its rename";
    TSlownikHaslaLocal again;
    Configure(again, false);
    ASSERT_TRUE(again.LoadFromFile(name, false)); // a load cleans up as well as a save
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(again.Count(), 100000);
}

TEST(DictionaryFile, ReadersAndWritersShareOneFile) {
    TSlownikHaslaLocal file;
    Configure(file, true);
    for (int i = 0; i < 200; ++i)
        file.Add(Scrambled("m" + std::to_string(1000 + i) + "_x"));
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            int at = 0;
            file.Find("m1190", at); // edits after the line the reader looks for
            file.Insert(at, Scrambled("m1190_y"));
            file.Delete(at);
            file.Add(Scrambled("z_z"));
            file.Delete(file.Count() - 1);
        }
        stop = true;
    });
    int misses = 0;
    while (!stop) {
        int at = 0;
        if (!file.Find("m1150", at) || at != 150 || file.HeadwordAt(at) != "m1150") ++misses;
    }
    writer.join();
    EXPECT_EQ(misses, 0);
}

TEST(DictionaryFileName, VersionFallBackAndFolders) {
    TTempFolder data;
    TTempFolder user;
    SetDictionaryDataFolder(data.Folder());
    const std::string esppol2 = data.File("esppol2.sg");
    const std::string esppol1 = data.File("esppol1.sg");

    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), esppol2); // none: the current name
    WriteBytes(esppol1, "");
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), esppol1);
    WriteBytes(esppol2, "");
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), esppol2);

    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, "", 1), data.File("esppol1.sg"));
    fs::remove(esppol1);
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, "", 1), esppol1);
    WriteBytes(data.File("esppol.sg"), "");
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, "", 1), data.File("esppol.sg"));

    // Monolingual types carry one code; user data goes to the user folder when given.
    EXPECT_EQ(DictionaryFileName(DictForms, LangSpanish, LangPolish, user.Folder()), data.File("esp2.so"));
    EXPECT_EQ(DictionaryFileName(DictUser, LangPolish, LangSpanish, user.Folder()), user.File("polesp2.su"));
    EXPECT_EQ(DictionaryFileName(DictUser, LangPolish, LangSpanish, ""), data.File("polesp2.su"));

    SetDictionaryDataFolder("");
    EXPECT_NE(DictionaryDataFolder(), data.Folder());
}

// Shipped dictionaries installed as shared data: the program's folder first,
// then the product's folder in the share folder beside the program's, under
// the data home, then under each shared data folder; the first folder that
// holds the file (in any version) wins.
TEST(DictionaryFileName, ShippedFilesAreSearchedInTheXdgDataFolders) {
    TTempFolder root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    ::setenv("XDG_DATA_HOME", root.File("home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (root.File("local") + ":relative:" + root.File("shared") + "/").c_str(), 1);
    const std::string product = AppConst().DataFolderName + "/";
    const std::string home = root.File("home/") + product;
    const std::string local = root.File("local/") + product;
    const std::string shared = root.File("shared/") + product;
    for (const std::string& folder : {home, local, shared})
        fs::create_directories(folder);
    SetDictionaryDataFolder("");

    // <prefix>/bin/ of the program gives <prefix>/share/<product>/.
    const std::string program = AppDir();
    const std::string prefix = fs::path(program).parent_path().parent_path().string() + "/";
    const std::string beside = prefix + "share/" + product;
    EXPECT_EQ(DictionaryDataFolders(), (std::vector<std::string>{program, beside, home, local, shared}));
    // A shared data folder that is the one beside the program is searched once.
    ::setenv("XDG_DATA_DIRS", (prefix + "share:" + root.File("shared")).c_str(), 1);
    EXPECT_EQ(DictionaryDataFolders(), (std::vector<std::string>{program, beside, home, shared}));
    ::setenv("XDG_DATA_DIRS", (root.File("local") + ":relative:" + root.File("shared") + "/").c_str(), 1);
    WriteBytes(shared + "esppol2.sg", "");
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), shared + "esppol2.sg");
    WriteBytes(home + "esppol1.sg", "");
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), home + "esppol1.sg");
    // None anywhere: the current name in the program's folder.
    EXPECT_EQ(DictionaryFileName(DictForms, LangSpanish, LangPolish, ""), AppDir() + "esp2.so");
    // A folder set for tests is the only one.
    SetDictionaryDataFolder(root.Folder());
    EXPECT_EQ(DictionaryDataFolders(), std::vector<std::string>{root.Folder()});
    EXPECT_EQ(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), root.File("esppol2.sg"));
    SetDictionaryDataFolder("");

    for (const auto& [name, value] : saved)
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
}

TEST(DictionaryFile, NewSettingsRederiveEveryHeadword) {
    TSlownikHaslaLocal file;
    Configure(file, true);
    file.Add(Scrambled("[el] metro_x"));
    int index = -1;
    EXPECT_FALSE(file.Find("el metro", index));
    file.SetCharSets(LangToAlphabet(LangSpanish), TCharSet(), TCharSet{'[', ']'}, false);
    EXPECT_TRUE(file.Find("el metro", index));
    file.SetCoding(AppProductNumber(), true, "_", 2); // another key kind: the line no longer reads
    EXPECT_FALSE(file.Find("el metro", index));
}

// Lines changed and deleted after a load leave their old bytes behind until
// the file packs them away; every line must read the same before and after.
// A line's place in the index is packed small; offsets past 32 bits and
// sizes up to the largest kept read back as they went in, also after the
// offset alone moves (the packing of a file's bytes does that).
struct TSpanReach : TSlownikHaslaLocal {
    using TSpan = TLineSpan;
};

TEST(DictionaryFile, LineSpansKeepOffsetAndSizeAcrossTheirRange) {
    using TSpan = TSpanReach::TSpan;
    const struct {
        std::uint64_t Offset;
        std::size_t Size;
    } cases[] = {{0, 0},
                 {(std::uint64_t{1} << 32) - 1, 1},
                 {std::uint64_t{1} << 32, TSpan::MaxSize},
                 {(std::uint64_t{5} << 32) | 12345, std::size_t{1} << 20},
                 {TSpan::MaxOffset, 7}};
    for (const auto& c : cases) {
        TSpan span(c.Offset, c.Size);
        EXPECT_EQ(span.Offset(), c.Offset);
        EXPECT_EQ(span.Size(), c.Size);
        EXPECT_EQ(span.Key, 0u);
        span.SetOffset(TSpan::MaxOffset - c.Offset);
        EXPECT_EQ(span.Offset(), TSpan::MaxOffset - c.Offset);
        EXPECT_EQ(span.Size(), c.Size) << c.Offset;
    }
}

TEST(DictionaryFile, EditsAfterALoadKeepEveryLineThroughPacking) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    WriteBytes(name, Scrambled("alto_1") + "\r\n" + Scrambled("bajo_2") + "\r\n" + Scrambled("casa_3") + "\r\n");
    TSlownikHaslaLocal file;
    Configure(file, true);
    ASSERT_TRUE(file.LoadFromFile(name, false));
    const std::string longRest(100000, 'x');
    for (int round = 0; round < 30; ++round) { // about 3 MB of replaced lines
        file.PutLine(1, Scrambled("barco_" + longRest + std::to_string(round)));
        file.Insert(0, Scrambled("aaa_" + longRest));
        file.Delete(0);
    }
    ASSERT_EQ(file.Count(), 3);
    EXPECT_EQ(file.RawLine(0), Scrambled("alto_1"));
    EXPECT_EQ(file.RawLine(1), Scrambled("barco_" + longRest + "29"));
    EXPECT_EQ(file.RawLine(2), Scrambled("casa_3"));
    EXPECT_EQ(file.HeadwordAt(2), "casa");
    file.PutLine(2, Scrambled("cosa_4"));
    EXPECT_EQ(file.RawLine(2), Scrambled("cosa_4"));
    int index = -1;
    EXPECT_TRUE(file.Find("barco", index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(file.Find("cosa", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(file.HeadwordAt(0), "alto");
    ASSERT_TRUE(file.SaveToFile(name, false));
    EXPECT_EQ(ReadBytes(name), Scrambled("alto_1") + "\r\n" + Scrambled("barco_" + longRest + "29") + "\r\n" +
                                   Scrambled("cosa_4") + "\r\n");
}

// Headwords are derived when first needed, possibly by several readers at once.
TEST(DictionaryFile, ReadersDeriveHeadwordsTogether) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    std::string bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += Scrambled("w" + std::to_string(10000 + i) + " _x") + "\r\n";
    WriteBytes(name, bytes);
    TSlownikHaslaLocal file;
    Configure(file, true);
    ASSERT_TRUE(file.LoadFromFile(name, false));
    std::atomic<int> misses{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (int k = 0; k < 2000; ++k) {
                const int i = (k * 7 + t * 501) % 2000;
                int at = -1;
                if (!file.Find("w" + std::to_string(10000 + i), at) || at != i ||
                    file.HeadwordAt(i) != "w" + std::to_string(10000 + i))
                    ++misses;
            }
        });
    for (std::thread& r : readers)
        r.join();
    EXPECT_EQ(misses, 0);
}

// A key set derived from the lines is built once for a state of the lines,
// per tag, and built again after any change of the lines.
TEST(DictionaryFile, DerivedKeySetsFollowTheLines) {
    TSlownikHaslaLocal file;
    Configure(file, true);
    file.Add(Scrambled("ab _x"));
    int builds = 0;
    const auto headwords = [&] {
        ++builds;
        TCustomSlownikHasla::TLineKeySet keys;
        const TCustomSlownikHasla::TReadGuard read(file);
        for (int i = 0; i < read.Count(); ++i) keys.insert(std::string(read.Headword(i)));
        return keys;
    };
    const auto keysOf = [&](const char* tag) {
        const TCustomSlownikHasla::TReadGuard read(file);
        return file.DerivedKeySet(tag, headwords);
    };
    const auto first = keysOf("h");
    EXPECT_EQ(*first, (TCustomSlownikHasla::TLineKeySet{"ab"}));
    EXPECT_EQ(keysOf("h"), first);
    EXPECT_EQ(builds, 1);
    keysOf("other");
    EXPECT_EQ(builds, 2);
    // Binding again with the same settings (a new reader's views) keeps them.
    Configure(file, true);
    EXPECT_EQ(keysOf("h"), first);
    EXPECT_EQ(builds, 2);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"settings", [&] { file.SetCharSets(LangToAlphabet(LangSpanish), TCharSet{'('}, TCharSet(), false); }},
        {"coding", [&] { file.SetCoding(AppProductNumber(), true, "_", 2); }},
        {"identity", [&] { file.SetIdentity(AppProductNumber(), DictMain, LangPolish, LangSpanish); }},
        {"add", [&] { file.Add(Scrambled("cd _x")); }},
        {"put", [&] { file.PutLine(0, Scrambled("ef _x")); }},
        {"insert", [&] { file.Insert(0, Scrambled("aa _x")); }},
        {"delete", [&] { file.Delete(0); }},
        {"replace", [&] { file.ReplaceLines({Scrambled("gh _x")}); }},
        {"clear", [&] { file.Clear(); }},
    };
    std::vector<std::uint64_t> stamps{file.DerivedDataStamp(), TSlownikHaslaLocal().DerivedDataStamp()};
    EXPECT_NE(stamps[0], stamps[1]);
    for (const auto& [what, change] : changes) {
        const int before = builds;
        change();
        const auto keys = keysOf("h");
        EXPECT_EQ(builds, before + 1) << what;
        // Each state of the lines has a stamp of its own.
        EXPECT_EQ(std::count(stamps.begin(), stamps.end(), file.DerivedDataStamp()), 0) << what;
        stamps.push_back(file.DerivedDataStamp());
        TCustomSlownikHasla::TLineKeySet expected;
        for (int i = 0; i < file.Count(); ++i) expected.insert(file.HeadwordAt(i));
        EXPECT_EQ(*keys, expected) << what;
    }
    // The first set is the caller's as long as it keeps it.
    EXPECT_EQ(*first, (TCustomSlownikHasla::TLineKeySet{"ab"}));
}

// The quick test for bytes in a headword answers as the derived headword
// does, in plain and scrambled files, derived before or not; only bytes that
// the derivation cuts away may make it answer "may" for a headword without them.
TEST(DictionaryFile, HeadwordMayHoldAnyAgreesWithTheHeadword) {
    const struct {
        const char* Line;
        bool May;
    } cases[] = {
        {"casa  _x", false}, {"casa de campo_x", true}, {"  a&b  _x", true}, {"a b", false},
        {"[c] d_x", true},   {"e[ ]f_x", true},         {"e(f g)_x", true}, {"_x", false},
    };
    for (const bool coded : {false, true})
        for (const bool derivedFirst : {false, true}) {
            TSlownikHaslaLocal file;
            Configure(file, coded);
            file.SetCharSets(LangToAlphabet(LangSpanish), TCharSet{'('}, TCharSet{'[', ']'}, false);
            for (const auto& c : cases) file.Add(coded ? Scrambled(c.Line) : std::string(c.Line));
            const TCustomSlownikHasla::TReadGuard read(file);
            for (int i = 0; i < read.Count(); ++i) {
                const auto& c = cases[i];
                std::string headword;
                if (derivedFirst) headword = read.Headword(i);
                const bool may = read.HeadwordMayHoldAny(i, " &");
                if (!derivedFirst) headword = read.Headword(i);
                const bool holds = headword.find_first_of(" &") != std::string::npos;
                EXPECT_EQ(may, derivedFirst ? holds : c.May) << c.Line << " coded " << coded;
                EXPECT_TRUE(may || !holds) << c.Line;
            }
            EXPECT_FALSE(read.HeadwordMayHoldAny(read.Count(), " "));
        }
}

// The whole-file scan answers as the quick test of each line, for sets of
// signs asked in turn (the later ones read only the lines found to hold a
// sign), for a set with a letter, and again after the lines change.
TEST(DictionaryFile, LinesWhoseHeadwordMayHoldAnyAgreeWithEachLine) {
    const std::string lines[] = {"casa_x", "casa de campo_x", "a&b_x", "e-f_x",
                                 "g'h_x",  "dos2_x",          "[c] d_x", Lit("ñu_x", LangSpanish)};
    const std::string asked[] = {" &", "-", "'", "[", " &", "a", "2", Lit("ñ", LangSpanish)};
    for (const bool coded : {false, true}) {
        TSlownikHaslaLocal file;
        Configure(file, coded);
        file.SetCharSets(LangToAlphabet(LangSpanish), TCharSet{'('}, TCharSet{'[', ']'}, false);
        for (const std::string& line : lines) file.Add(coded ? Scrambled(line) : line);
        const auto check = [&](const char* when) {
            const TCustomSlownikHasla::TReadGuard read(file);
            for (const std::string& bytes : asked) {
                std::vector<int> expected;
                for (int i = 0; i < read.Count(); ++i)
                    if (read.HeadwordMayHoldAny(i, bytes)) expected.push_back(i);
                EXPECT_EQ(read.LinesWhoseHeadwordMayHoldAny(bytes), expected)
                    << when << " \"" << bytes << "\" coded " << coded;
            }
        };
        check("first");
        check("again");
        file.Add(coded ? Scrambled("zz top_x") : std::string("zz top_x"));
        check("after a line was added");
        const TCustomSlownikHasla::TReadGuard read(file);
        EXPECT_EQ(read.LinesWhoseHeadwordMayHoldAny(" "), (std::vector<int>{1, 6, 8}));
    }
}

// The table of sign lines kept beside a file is read back by the next
// loads of the same bytes under the same settings, and answers as the scan
// would; other bytes, other settings or a damaged or foreign table leave
// the scan to find the lines itself.
TEST(DictionaryFile, StoredSignLinesServeOnlyTheLinesTheyWereMadeFor) {
    TTempFolder dir;
    const std::string name = dir.File("espesp2.sg");
    const std::string table = TCustomSlownikHasla::SignLinesFileName(name);
    const std::vector<std::string> lines = {"alto_x", "casa de campo_x", "dos_x", "e-f_x", "gato_x", "zz top_x"};
    const auto write = [&](const std::vector<std::string>& plain) {
        std::string bytes;
        for (const std::string& line : plain) bytes += Scrambled(line) + "\n";
        WriteBytes(name, bytes);
    };
    const auto answers = [](const TSlownikHaslaLocal& file) {
        const TCustomSlownikHasla::TReadGuard read(file);
        return std::vector<std::vector<int>>{read.LinesWhoseHeadwordMayHoldAny(" &"),
                                             read.LinesWhoseHeadwordMayHoldAny("-")};
    };
    const auto loaded = [&](const TCharSet& cut = TCharSet()) {
        auto file = std::make_unique<TSlownikHaslaLocal>();
        Configure(*file, true);
        file->SetCharSets(LangToAlphabet(LangSpanish), cut, TCharSet(), false);
        EXPECT_TRUE(file->LoadFromFile(name, false));
        return file;
    };
    const std::vector<std::vector<int>> scanned = {{1, 5}, {3}};
    write(lines);
    ASSERT_TRUE(loaded()->StoreSignLines());
    ASSERT_TRUE(fs::exists(table));
    const std::string stored = ReadBytes(table);
    EXPECT_EQ(answers(*loaded()), scanned);

    // The answer is the table's: a line taken out of it is not found.
    std::string tampered = stored;
    tampered.replace(tampered.size() - 4, 4, std::string("\x04\0\0\0", 4)); // line 5 becomes line 4
    WriteBytes(table, tampered);
    EXPECT_EQ(answers(*loaded())[0], (std::vector<int>{1}));

    struct TCase {
        const char* What;
        std::string Table;
        std::vector<std::string> Lines;
        TCharSet Cut;
    } cases[] = {
        {"another version", "x" + tampered.substr(1), lines, {}},
        {"cut short", tampered.substr(0, tampered.size() - 3), lines, {}},
        {"lines out of the file", stored.substr(0, stored.size() - 4) + std::string("\x09\0\0\0", 4), lines, {}},
        {"other bytes", tampered, {"alto_x", "casa de campo_x", "dos_x", "e-f_x", "gato_x", "zz top_y"}, {}},
        {"other settings", tampered, lines, TCharSet{'('}},
    };
    for (const TCase& c : cases) {
        write(c.Lines);
        WriteBytes(table, c.Table);
        EXPECT_EQ(answers(*loaded(c.Cut)), scanned) << c.What;
    }

    // Lines changed after the load are not those of the table.
    write(lines);
    WriteBytes(table, tampered);
    auto file = loaded();
    file->Add(Scrambled("zz z_x"));
    EXPECT_EQ(answers(*file), (std::vector<std::vector<int>>{{1, 5, 6}, {3}}));
    EXPECT_FALSE(file->StoreSignLines());
}

// Readers ask for the set while a writer changes the lines: each set is that
// of one state of the lines, whole.
TEST(DictionaryFile, DerivedKeySetsUnderReadersAndAWriter) {
    TSlownikHaslaLocal file;
    Configure(file, true);
    for (int i = 0; i < 100; ++i) file.Add(Scrambled("k" + std::to_string(100 + i) + " _x"));
    std::atomic<int> torn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            for (int k = 0; k < 300; ++k) {
                const TCustomSlownikHasla::TReadGuard read(file);
                const std::uint64_t stamp = file.DerivedDataStamp();
                const auto keys = file.DerivedKeySet("count", [&] {
                    TCustomSlownikHasla::TLineKeySet set;
                    for (int i = 0; i < read.Count(); ++i) set.insert(std::string(read.Headword(i)));
                    return set;
                });
                // The writer keeps 100 or 101 lines, all headwords distinct;
                // the stamp holds while the guard does.
                if (static_cast<int>(keys->size()) != read.Count() || file.DerivedDataStamp() != stamp) ++torn;
            }
        });
    threads.emplace_back([&] {
        for (int k = 0; k < 100; ++k) {
            file.Add(Scrambled("z" + std::to_string(k) + " _x"));
            file.Delete(file.Count() - 1);
        }
    });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(torn, 0);
}

// The lines of a loaded file stay as they were read whatever happens to the
// file on disk afterwards; a save still replaces the file with them whole.
TEST(DictionaryFile, LoadedLinesOutliveChangesOfTheFileOnDisk) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; i < 3000; ++i) { // several pages
        lines.push_back(Scrambled("w" + std::to_string(10000 + i) + " _##1 znaczenie *1"));
        bytes += lines.back() + "\r\n";
    }
    const struct {
        const char* What;
        std::function<void()> Change;
    } changes[] = {
        {"written over", [&] { WriteBytes(name, Scrambled("inny_x") + "\r\n"); }},
        {"cut", [&] { ASSERT_EQ(::truncate(name.c_str(), 0), 0); }},
        {"replaced", [&] { ASSERT_TRUE(WriteFileAtomically(name, "x_y\r\n")); }},
        {"removed", [&] { ASSERT_TRUE(fs::remove(name)); }},
    };
    for (const auto& c : changes) {
        WriteBytes(name, bytes);
        TSlownikHaslaLocal file;
        Configure(file, true);
        ASSERT_TRUE(file.LoadFromFile(name, false));
        int index = -1;
        ASSERT_TRUE(file.Find("w10005", index)); // a few headwords known before the change
        c.Change();
        ASSERT_EQ(file.Count(), 3000) << c.What;
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(file.RawLine(i), lines[static_cast<std::size_t>(i)]) << c.What << " " << i;
        EXPECT_TRUE(file.Find("w12999", index)) << c.What;
        EXPECT_EQ(index, 2999) << c.What;
        EXPECT_EQ(file.HeadwordAt(1234), "w11234") << c.What;
        ASSERT_TRUE(file.SaveToFile(name, false)) << c.What;
        EXPECT_EQ(ReadBytes(name), bytes) << c.What;
    }
}

// A large file is split and checked in pieces: the damaged lines of every
// piece are left out and listed by their numbers in the file, wherever they
// lie, with LF and CR LF ends, empty lines and a last line without its end.
TEST(DictionaryFile, LargeFilesReportEveryDamagedLineByItsNumber) {
    TTempFolder dir;
    const std::string name = dir.File("esppol2.sg");
    const int lineCount = 90000; // about 8 MB: several pieces
    const std::string rest = " _##1 " + std::string(70, 'r');
    std::string bytes;
    std::vector<int> damagedNumbers;
    std::vector<std::string> kept;
    for (int number = 1; number <= lineCount; ++number) {
        std::string line = number % 20011 == 0 ? std::string() : Scrambled("w" + std::to_string(100000 + number) + rest);
        if (number == 1 || number % 9973 == 0 || number == lineCount) {
            line.insert(1, "\t");
            damagedNumbers.push_back(number);
        } else {
            kept.push_back(line);
        }
        bytes += line + (number == lineCount ? "" : number % 3 ? "\n" : "\r\n");
    }
    WriteBytes(name, bytes);
    TSlownikHaslaLocal file;
    Configure(file, true);
    ASSERT_TRUE(file.LoadFromFile(name, false));
    ASSERT_EQ(file.Count(), static_cast<int>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(file.RawLine(static_cast<int>(i)), kept[i]) << i;
    std::vector<int> reported;
    for (const TBadLine& bad : file.BadLines())
        reported.push_back(bad.LineNumber);
    EXPECT_EQ(reported, damagedNumbers);
    int index = -1;
    EXPECT_TRUE(file.Find("w150000", index));
    EXPECT_EQ(file.HeadwordAt(index), "w150000");
}
