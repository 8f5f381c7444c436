/*
 * Exercises TRegistryStore, TRegistryKey and TRegistryBatch against real files. The fixture gives
 * each test its own folder with a user hive and a machine hive, and the tests compare what the
 * store reports with the bytes on disk. Damage reports collect in state shared by the whole
 * process, so setup drains them and a test takes its own right after the access that caused them.
 * Cases that might hang or exhaust resources run in a forked child, whose exit status carries the
 * verdict. Two processes, or two threads, stand in for competing writers.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/RegistryStore.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF pairs and NUL bytes as they are on disk. A file that cannot be opened
// yields "", the same as an empty one, so tests that care about the difference also ask
// fs::exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes straight into the file, past the store and its lock, which is how the tests plant damage.
// It truncates in place and follows a symbolic link, so a linked hive keeps its link. The stream
// closes on return, so the text is on disk before the next store call.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Holds one scratch folder per test. Store() and MachineWriter() build a new store object on each
// call, so whatever two of them agree on has passed through the files or through state the process
// shares.
class RegistryStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart, and the test name keeps
        // tests within one process apart. A folder left by an earlier run with the same id is
        // removed first, so that no old hive is read.
        dir_ = fs::temp_directory_path() / ("vertanix-reg-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Drains reports left by an earlier test in this process; without this the checks for
        // exactly one report would count them too.
        TakeRegistryDamageReports();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string User() const { return (dir_ / "user-registry.txt").string(); }
    std::string Machine() const { return (dir_ / "machine-registry.txt").string(); }
    // The order of the arguments matters: the first file is the writable user hive, the second the
    // machine hive, which this store may only read.
    TRegistryStore Store() const { return TRegistryStore(User(), Machine()); }
    // Fills the machine hive the way an installer would.
    TRegistryStore MachineWriter() const { return TRegistryStore(Machine(), ""); }

    fs::path dir_;
};

// A std::string with static lifetime, so the c_str() pointers kept in a table of cases below stay
// valid. Its four levels mean that one write also has to create the parent keys.
const std::string kKey = "SOFTWARE\\Talvik\\Vertanix\\Options";

// Writes extreme numbers and hostile names, then reads them back through a second file name. The
// last loop checks that the escaping leaves nothing but newlines and printable characters in the
// file, although all 256 byte values went in.
TEST_F(RegistryStoreTest, ValuesRoundTripThroughTheFile) {
    std::string allBytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    // The literal has 13 characters, so the length of 14 also takes its closing NUL. The name thus
    // holds a quote, a backslash, an equals sign, a newline and brackets, which all mean something
    // in the file format, along with bytes that are not printable.
    const std::string oddName = std::string("a\"b\\c=d\n\x01\xff[x]", 14);
    // Key lines escape bytes with a percent sign, so the text %41 must itself be escaped; read
    // back unescaped it would turn into "A". The doubled backslash is one separator, which makes
    // Sub a child key.
    const std::string oddKey = "Odd %41 [k] \xe9\\Sub";
    {
        TRegistryStore s = Store();
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Neg", -7), TRegStatus::Ok);
        // The digits of INT32_MIN, 2147483648, do not fit a positive 32-bit number, so reading the
        // digits first and negating afterwards in 32 bits would overflow.
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Min", INT32_MIN), TRegStatus::Ok);
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Max", INT32_MAX), TRegStatus::Ok);
        ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, oddName, allBytes), TRegStatus::Ok);
        // An empty value name and an empty text are both ordinary data. An empty key, used further
        // down, stands for the root of the hive.
        ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "", ""), TRegStatus::Ok);
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, oddKey, allBytes, 1), TRegStatus::Ok);
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, "", "AtRoot", 2), TRegStatus::Ok);
    }
    // A copy under another name is parsed afresh rather than taken from what this process wrote.
    fs::copy_file(User(), dir_ / "copy.txt");
    TRegistryStore copy((dir_ / "copy.txt").string(), "");
    std::int32_t i = 0;
    std::string str;
    EXPECT_EQ(copy.ReadInt(TRegRoot::CurrentUser, kKey, "Neg", i), TRegStatus::Ok);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(copy.ReadInt(TRegRoot::CurrentUser, kKey, "Min", i), TRegStatus::Ok);
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_EQ(copy.ReadInt(TRegRoot::CurrentUser, kKey, "Max", i), TRegStatus::Ok);
    EXPECT_EQ(i, INT32_MAX);
    EXPECT_EQ(copy.ReadStr(TRegRoot::CurrentUser, kKey, oddName, str), TRegStatus::Ok);
    EXPECT_EQ(str, allBytes);
    EXPECT_EQ(copy.ReadStr(TRegRoot::CurrentUser, kKey, "", str), TRegStatus::Ok);
    EXPECT_EQ(str, "");
    EXPECT_EQ(copy.ReadInt(TRegRoot::CurrentUser, oddKey, allBytes, i), TRegStatus::Ok);
    EXPECT_EQ(copy.ReadInt(TRegRoot::CurrentUser, "", "AtRoot", i), TRegStatus::Ok);
    EXPECT_EQ(i, 2);
    std::vector<std::string> names;
    // Finding Sub under this exact name shows that the percent sign, the brackets and the byte
    // above 127 came back unchanged in the key line as well.
    EXPECT_EQ(copy.GetKeyNames(TRegRoot::CurrentUser, "Odd %41 [k] \xe9", names), TRegStatus::Ok);
    EXPECT_EQ(names, std::vector<std::string>{"Sub"});

    // The file holds only printable ASCII.
    for (char c : ReadFile(User()))
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
}

TEST_F(RegistryStoreTest, FileIsPlainText) {
    TRegistryStore s = Store();
    s.WriteInt(TRegRoot::CurrentUser, "Software\\B", "Count", -3);
    s.WriteStr(TRegRoot::CurrentUser, "Software\\B", "Name", "Ala \"ma\" kota\\\t\xb1");
    s.CreateKey(TRegRoot::CurrentUser, "Software\\A\\Empty");
    // Pins the format byte by byte. Parents get key lines of their own even with no values, and A
    // comes before B although B was written first. In the text, the quote and the backslash gain a
    // backslash, while the tab becomes \x09 and the byte 0xB1 becomes \xB1.
    EXPECT_EQ(ReadFile(User()), "Vertanix registry 1\n\n"
                                "[Software]\n\n"
                                "[Software\\A]\n\n"
                                "[Software\\A\\Empty]\n\n"
                                "[Software\\B]\n"
                                "\"Count\"=int:-3\n"
                                "\"Name\"=\"Ala \\\"ma\\\" kota\\\\\\x09\\xB1\"\n\n"
                                "end\n");
}

// The first writer decides how a name is spelled; later writes in another case reach the same key
// and value without renaming them.
TEST_F(RegistryStoreTest, NamesMatchWithoutRegardToCaseAndKeepTheirCase) {
    TRegistryStore s = Store();
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, "Software\\Talvik", "TrybPracy", 1), TRegStatus::Ok);
    // The backslash at the end, and the one at the start of the key read next, are ignored. If
    // either made a separate key, the read would not find 2.
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, "SOFTWARE\\TALVIK\\", "TRYBPRACY", 2), TRegStatus::Ok);
    std::int32_t v = 0;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "\\software\\talvik", "trybpracy", v), TRegStatus::Ok);
    EXPECT_EQ(v, 2);
    std::vector<std::string> names;
    s.GetKeyNames(TRegRoot::CurrentUser, "", names);
    EXPECT_EQ(names, std::vector<std::string>{"Software"});
    s.GetValueNames(TRegRoot::CurrentUser, "software\\talvik", names);
    EXPECT_EQ(names, std::vector<std::string>{"TrybPracy"});
    // Only A-Z fold: bytes above 127 are compared exactly.
    s.WriteInt(TRegRoot::CurrentUser, "K", "\xb1", 1);
    // In ISO 8859-2 these two bytes are the small and the capital form of one letter, yet they
    // name different values here.
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "K", "\xa1", v), TRegStatus::NoValue);
}

TEST_F(RegistryStoreTest, ReadsTellMissingFromWrongType) {
    TRegistryStore s = Store();
    s.WriteInt(TRegRoot::CurrentUser, kKey, "Int", 5);
    s.WriteStr(TRegRoot::CurrentUser, kKey, "Str", "x");
    // Both start with values no write here uses, so the checks after the failing reads show that a
    // read which is not Ok leaves its output alone.
    std::int32_t i = 99;
    std::string str = "keep";
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "Nowhere", "Int", i), TRegStatus::NoKey);
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Other", i), TRegStatus::NoValue);
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Str", i), TRegStatus::WrongType);
    EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, kKey, "Int", str), TRegStatus::WrongType);
    EXPECT_EQ(i, 99);
    EXPECT_EQ(str, "keep");
    // A write of the other type replaces the value.
    s.WriteStr(TRegRoot::CurrentUser, kKey, "Int", "now text");
    EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, kKey, "Int", str), TRegStatus::Ok);
    EXPECT_EQ(str, "now text");
}

// The fallback is decided by whether the user hive has the value, not by whether its type fits.
// TextInUser is text in the user hive and 3 in the machine hive, and asking for a number gives
// WrongType instead of 3.
TEST_F(RegistryStoreTest, MachineHiveIsAskedOnlyWhenTheUserHiveHasNothing) {
    // Must fill the file before the lookups. It opens the machine file as its own user hive, which
    // is why the CurrentUser root is writable here and ends up in the machine file.
    TRegistryStore m = MachineWriter();
    m.WriteInt(TRegRoot::CurrentUser, kKey, "Both", 1);
    m.WriteInt(TRegRoot::CurrentUser, kKey, "MachineOnly", 2);
    m.WriteInt(TRegRoot::CurrentUser, kKey, "TextInUser", 3);
    m.WriteInt(TRegRoot::CurrentUser, "Machine\\Key", "V", 4);
    TRegistryStore s = Store();
    s.WriteInt(TRegRoot::CurrentUser, kKey, "Both", 10);
    s.WriteStr(TRegRoot::CurrentUser, kKey, "TextInUser", "t");
    struct Case {
        const char* key;
        const char* name;
        TRegStatus status;
        std::int32_t value;
    } cases[] = {
        {kKey.c_str(), "Both", TRegStatus::Ok, 10},
        {kKey.c_str(), "MachineOnly", TRegStatus::Ok, 2},
        {kKey.c_str(), "TextInUser", TRegStatus::WrongType, -1},
        {"Machine\\Key", "V", TRegStatus::Ok, 4},
        {kKey.c_str(), "Nowhere", TRegStatus::NoValue, -1},
        {"No\\Such", "V", TRegStatus::NoKey, -1},
    };
    // v starts at -1 in each round, so the cases expecting -1 also prove that a failed lookup
    // stores nothing.
    for (const Case& c : cases) {
        std::int32_t v = -1;
        EXPECT_EQ(s.ReadIntAnyRoot(c.key, c.name, v), c.status) << c.name;
        EXPECT_EQ(v, c.value) << c.name;
    }
}

// Each kind of change under LocalMachine is refused with AccessDenied, and comparing the whole
// file afterwards shows that none of them wrote anything before refusing.
TEST_F(RegistryStoreTest, MachineHiveIsReadOnly) {
    MachineWriter().WriteInt(TRegRoot::CurrentUser, kKey, "V", 1);
    const std::string before = ReadFile(Machine());
    TRegistryStore s = Store();
    EXPECT_EQ(s.WriteInt(TRegRoot::LocalMachine, kKey, "V", 2), TRegStatus::AccessDenied);
    EXPECT_EQ(s.WriteStr(TRegRoot::LocalMachine, kKey, "W", "x"), TRegStatus::AccessDenied);
    EXPECT_EQ(s.CreateKey(TRegRoot::LocalMachine, "New"), TRegStatus::AccessDenied);
    EXPECT_EQ(s.DeleteValue(TRegRoot::LocalMachine, kKey, "V"), TRegStatus::AccessDenied);
    EXPECT_EQ(s.DeleteKey(TRegRoot::LocalMachine, kKey), TRegStatus::AccessDenied);
    EXPECT_EQ(ReadFile(Machine()), before);

    // The third constructor argument asks for read-only use. With false, opening a machine key
    // fails even though the key exists; with true it opens, and writes through it are refused
    // later.
    TRegistryKey full(s, TRegRoot::LocalMachine, false);
    EXPECT_FALSE(full.OpenKey(kKey, true));
    TRegistryKey readOnly(s, TRegRoot::LocalMachine, true);
    ASSERT_TRUE(readOnly.OpenKey(kKey, true));
    std::int32_t v = 0;
    EXPECT_EQ(readOnly.ReadInt("V", v), TRegStatus::Ok);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(readOnly.WriteInt("V", 5), TRegStatus::AccessDenied);
}

// Follows a small key tree through its life, using a TRegistryKey and the store side by side on
// the same hive, so changes made through one have to be visible through the other.
TEST_F(RegistryStoreTest, KeysAndValuesAreCreatedListedAndDeleted) {
    TRegistryStore s = Store();
    TRegistryKey key(s, TRegRoot::CurrentUser, false);
    // The second argument of OpenKey says whether to create the key. With false, a failed open
    // must not leave the parent A behind either.
    EXPECT_FALSE(key.OpenKey("A\\B", false));
    EXPECT_FALSE(s.KeyExists(TRegRoot::CurrentUser, "A"));
    ASSERT_TRUE(key.OpenKey("A\\B", true));
    EXPECT_TRUE(s.KeyExists(TRegRoot::CurrentUser, "a"));
    EXPECT_EQ(key.WriteInt("x", 1), TRegStatus::Ok);
    EXPECT_EQ(key.WriteStr("y", "2"), TRegStatus::Ok);
    EXPECT_TRUE(key.ValueExists("X"));
    // The b here matches the existing B, so c and d are added beneath it and no second key
    // appears; the listing below still shows "B".
    s.CreateKey(TRegRoot::CurrentUser, "A\\b\\c\\d");
    s.CreateKey(TRegRoot::CurrentUser, "A\\C");
    s.CreateKey(TRegRoot::CurrentUser, "a\\a");

    std::vector<std::string> names;
    EXPECT_EQ(s.GetKeyNames(TRegRoot::CurrentUser, "A", names), TRegStatus::Ok);
    // Names are listed in order without regard to case. Plain byte order would put "a" after "B"
    // and "C".
    EXPECT_EQ(names, (std::vector<std::string>{"a", "B", "C"}));
    EXPECT_EQ(key.GetValueNames(names), TRegStatus::Ok);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(s.GetKeyNames(TRegRoot::CurrentUser, "Z", names), TRegStatus::NoKey);

    EXPECT_EQ(key.DeleteValue("X"), TRegStatus::Ok);
    EXPECT_EQ(key.DeleteValue("X"), TRegStatus::NoValue);
    EXPECT_FALSE(key.ValueExists("x"));
    // Deleting a key takes its whole subtree with it, here c and d below B, but leaves the sibling
    // C. A second delete then finds NoKey, and the root itself cannot be deleted.
    EXPECT_EQ(s.DeleteKey(TRegRoot::CurrentUser, "a\\B"), TRegStatus::Ok);
    EXPECT_FALSE(s.KeyExists(TRegRoot::CurrentUser, "A\\B\\C\\D"));
    EXPECT_FALSE(s.KeyExists(TRegRoot::CurrentUser, "A\\B"));
    EXPECT_TRUE(s.KeyExists(TRegRoot::CurrentUser, "A\\C"));
    EXPECT_EQ(s.DeleteKey(TRegRoot::CurrentUser, "A\\B"), TRegStatus::NoKey);
    EXPECT_EQ(s.DeleteKey(TRegRoot::CurrentUser, ""), TRegStatus::AccessDenied);
    // The opened key is gone with its parent.
    std::int32_t v;
    EXPECT_EQ(key.ReadInt("y", v), TRegStatus::NoKey);
}

// Covers the life of a damaged hive: detected on access, moved aside with its bytes intact,
// reported once, then replaced by a new hive at the next write. One store serves throughout, so it
// has to notice each time that the file has changed underneath it.
TEST_F(RegistryStoreTest, DamagedHiveIsSetAsideAndReported) {
    TRegistryStore s = Store();
    s.WriteInt(TRegRoot::CurrentUser, kKey, "A", 1);
    s.WriteInt(TRegRoot::CurrentUser, kKey, "B", 2);
    const std::string good = ReadFile(User());
    // The first two texts lose the closing end line, which is what tells a file cut short from a
    // complete one, even when the cut falls between two lines. The number case puts an x after the
    // 5 characters of "int:1", giving "int:1x"; a parser that stopped at the first non-digit would
    // accept it.
    const std::string damaged[] = {
        good.substr(0, good.size() - 4),    // cut inside the end line
        good.substr(0, good.find("\"B\"")), // cut at a line boundary
        "",                                 // empty
        good.substr(0, good.find("int:1")) + "int:1x" + good.substr(good.find("int:1") + 5), // bad integer
        "garbage\n", // not a hive at all
    };
    for (const std::string& text : damaged) {
        WriteFile(User(), text);
        std::int32_t v = 0;
        // A read sets the damaged file aside and finds an empty hive.
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "A", v), TRegStatus::NoKey) << text;
        // Taking the reports also empties the list, so each round can expect exactly one.
        auto reports = TakeRegistryDamageReports();
        ASSERT_EQ(reports.size(), 1u) << text;
        EXPECT_EQ(reports[0].hiveFile, User());
        EXPECT_FALSE(reports[0].reason.empty());
        ASSERT_FALSE(reports[0].movedTo.empty());
        EXPECT_EQ(ReadFile(reports[0].movedTo), text);
        EXPECT_FALSE(fs::exists(User()));
        fs::remove(reports[0].movedTo);
    }
    // A write meeting a damaged file sets it aside too, never writing over it.
    WriteFile(User(), "garbage\n");
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "C", 3), TRegStatus::Ok);
    auto reports = TakeRegistryDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReadFile(reports[0].movedTo), "garbage\n");
    std::int32_t v = 0;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "C", v), TRegStatus::Ok);
    // Two damaged files in a row get names of their own.
    WriteFile(User(), "garbage 2\n");
    s.WriteInt(TRegRoot::CurrentUser, kKey, "D", 4);
    auto second = TakeRegistryDamageReports();
    ASSERT_EQ(second.size(), 1u);
    // If both damaged files got the same name, the second would overwrite the first, and the first
    // user's data kept there would be lost. The check after this one reads the first file again to
    // make sure.
    EXPECT_NE(second[0].movedTo, reports[0].movedTo);
    EXPECT_EQ(ReadFile(reports[0].movedTo), "garbage\n");

    // A damaged machine hive stays where it is and is reported once.
    WriteFile(Machine(), "garbage\n");
    // This store has no right to change the machine file, so it cannot move it. Both reads find
    // nothing, and remembering the damage keeps the second from reporting it again.
    EXPECT_EQ(s.ReadInt(TRegRoot::LocalMachine, kKey, "A", v), TRegStatus::NoKey);
    EXPECT_EQ(s.ReadInt(TRegRoot::LocalMachine, kKey, "A", v), TRegStatus::NoKey);
    reports = TakeRegistryDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].movedTo.empty());
    EXPECT_EQ(ReadFile(Machine()), "garbage\n");
}

// Runs body in a child process with a bound on its memory and time; the
// child's exit status, or -1 when it had to be killed.
template <class Body>
int RunBounded(Body body, std::chrono::seconds timeout = std::chrono::seconds(20)) {
    // The body runs in a copy of this process, so a crash, an endless loop or runaway memory ends
    // only the child. Failed gtest checks would stay in the child's memory too, so a body returns
    // 0 or 1 instead. The child leaves through _exit, which skips the exit handlers and the
    // buffered output inherited from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // The sanitizers reserve far more address space than this.
        const rlimit memory{std::size_t{2} << 30, std::size_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        ::_exit(body());
    }
    // The steady clock is not moved by changes to the system time, so the limit holds even if the
    // clock is set meanwhile.
    const auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running, which lets the loop check
    // the time between polls. After a kill, the second waitpid has to collect the child or it
    // would stay as a zombie.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A death by signal becomes 100 plus the signal number, so a segmentation fault (11 on Linux)
    // gives 111 and cannot be taken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(RegistryStoreTest, DeeplyNestedKeysAreDamageNotACrash) {
    // One key 200,000 levels deep: a small file that must not exhaust the stack.
    std::string deep = "[a";
    // Starts at 1 because the text already holds the first level: 1 + 199,999 gives 200,000
    // levels.
    for (int i = 1; i < 200000; ++i)
        deep += "\\a";
    WriteFile(User(), "Vertanix registry 1\n\n" + deep + "]\n\"v\"=int:1\n\nend\n");
    // The read, the move and the report all happen in the child, and so does its list of reports.
    // The moved file is seen by both processes, so the parent starts below with no user hive.
    const int status = RunBounded([&] {
        TRegistryStore s = Store();
        std::int32_t v = 0;
        const TRegStatus read = s.ReadInt(TRegRoot::CurrentUser, "a", "v", v);
        const auto reports = TakeRegistryDamageReports();
        return read == TRegStatus::NoKey && reports.size() == 1 && !reports[0].movedTo.empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);

    // As deep as the bound allows: written, read back and listed; one more
    // level is refused.
    TRegistryStore s = Store();
    std::string key = "k";
    // 1 + 511 gives 512 levels, the deepest key accepted. With one more "\k" the write and the
    // create both return NoKey.
    for (int i = 1; i < 512; ++i)
        key += "\\k";
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, key, "v", 7), TRegStatus::Ok);
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, "other", "w", 8), TRegStatus::Ok);
    std::int32_t v = 0;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, key, "v", v), TRegStatus::Ok);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, key + "\\k", "v", 7), TRegStatus::NoKey);
    EXPECT_EQ(s.CreateKey(TRegRoot::CurrentUser, key + "\\k"), TRegStatus::NoKey);
    // The limit is not only on depth: this key has a single level, but its name of 40,000
    // characters is refused as well.
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, std::string(40000, 'x'), "v", 7), TRegStatus::NoKey);
    // Refused keys must not reach the file, or the next read would treat the store's own hive as
    // damaged. It also shows that starting without a user file is not reported as damage.
    EXPECT_TRUE(TakeRegistryDamageReports().empty());
    const std::string text = ReadFile(User());
    EXPECT_NE(text.find("[" + key + "]\n\"v\"=int:7\n"), std::string::npos);
}

TEST_F(RegistryStoreTest, HivesThatAreNotRegularFilesFailWithoutHanging) {
    // A named pipe (opening it would wait for a writer) and a link to an
    // endless device.
    ASSERT_EQ(::mkfifo(User().c_str(), 0600), 0);
    // The device never reaches an end of file, so a reader that went on until the end would fill
    // memory. The store must tell from the kind of file that it is no hive.
    fs::create_symlink("/dev/zero", Machine());
    const int status = RunBounded(
        [&] {
            TRegistryStore s = Store();
            std::int32_t v = 0;
            // The checks are joined with &&, so the first that differs from IoError ends the chain
            // and the child returns 1. A hang is caught by the shorter limit of 10 seconds.
            const bool ok = s.ReadInt(TRegRoot::CurrentUser, kKey, "A", v) == TRegStatus::IoError &&
                            s.WriteInt(TRegRoot::CurrentUser, kKey, "A", 1) == TRegStatus::IoError &&
                            TRegistryStore(Machine(), "").ReadInt(TRegRoot::CurrentUser, kKey, "A", v) ==
                                TRegStatus::IoError;
            return ok ? 0 : 1;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(status, 0);
    // The pipe is neither moved aside as damage nor replaced by a regular file.
    EXPECT_EQ(fs::status(User()).type(), fs::file_type::fifo);
}

TEST_F(RegistryStoreTest, HiveThatIsALinkIsWrittenThroughIt) {
    const fs::path real = dir_ / "real" / "hive.txt";
    fs::create_directories(real.parent_path());
    // The target is relative to the folder of the link, and the file does not exist yet, so the
    // first write has to create it through a dangling link.
    fs::create_symlink("real/hive.txt", User());
    TRegistryStore s = Store();
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "A", 1), TRegStatus::Ok);
    // A second write matters because now a file exists to be replaced. Renaming a new file over
    // the link's own name would turn the link into a regular file and leave the target with old
    // contents.
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "B", 2), TRegStatus::Ok);
    EXPECT_TRUE(fs::is_symlink(User()));
    EXPECT_NE(ReadFile(real).find("\"B\"=int:2"), std::string::npos);
    // A damaged target is set aside; the link stays and leads to the new hive.
    WriteFile(real, "garbage\n");
    std::int32_t v = 0;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "A", v), TRegStatus::NoKey);
    const auto reports = TakeRegistryDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReadFile(reports[0].movedTo), "garbage\n");
    // The damaged file is set aside next to the real file, not next to the link.
    EXPECT_EQ(fs::path(reports[0].movedTo).parent_path(), real.parent_path());
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "C", 3), TRegStatus::Ok);
    EXPECT_TRUE(fs::is_symlink(User()));
    EXPECT_NE(ReadFile(real).find("\"C\"=int:3"), std::string::npos);
}

TEST_F(RegistryStoreTest, DamagedHiveThatCannotBeSetAsideIsReportedOnce) {
    // The lock beside the hive cannot be made: a folder has its name (a
    // folder that cannot be written does the same for users other than root).
    WriteFile(User(), "garbage\n");
    fs::create_directory(User() + ".lock");
    TRegistryStore s = Store();
    std::int32_t v = 0;
    // Without the lock the file cannot be moved, so the read returns IoError instead of treating
    // the hive as empty. Reading again gives the same answer but adds no second report.
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "A", v), TRegStatus::IoError);
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "A", v), TRegStatus::IoError);
    const auto reports = TakeRegistryDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].hiveFile, User());
    EXPECT_TRUE(reports[0].movedTo.empty());
    EXPECT_EQ(ReadFile(User()), "garbage\n");
}

// A write that cannot be completed must leave the previous contents byte for byte, not a truncated
// file.
TEST_F(RegistryStoreTest, FailedWriteLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TRegistryStore s = Store();
    s.WriteInt(TRegRoot::CurrentUser, kKey, "A", 1);
    const std::string before = ReadFile(User());
    // Read and execute without write let the folder be searched but nothing be created or renamed
    // in it. The next check is an EXPECT, so the permissions are restored even when it fails;
    // TearDown needs them to delete the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "A", 2), TRegStatus::IoError);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(User()), before);
}

// Both children rewrite the same hive and key 1,000 times each. If one read the file, the other
// wrote it and the first then saved its older copy, a value would vanish, and the count of 2,000
// would not be reached.
TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    const int perProcess = 1000;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            // Each child builds its store after the fork and reports through its exit status,
            // because failures noted in its memory never reach the parent.
            TRegistryStore s = Store();
            int failures = 0;
            for (int i = 0; i < perProcess; ++i)
                if (s.WriteInt(TRegRoot::CurrentUser, kKey, "P" + std::to_string(p) + "-" + std::to_string(i),
                               p * perProcess + i) != TRegStatus::Ok)
                    ++failures;
            ::_exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<std::string> names;
    TRegistryStore s = Store();
    ASSERT_EQ(s.GetValueNames(TRegRoot::CurrentUser, kKey, names), TRegStatus::Ok);
    EXPECT_EQ(names.size(), 2u * perProcess);
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < perProcess; ++i) {
            std::int32_t v = -1;
            ASSERT_EQ(
                s.ReadInt(TRegRoot::CurrentUser, kKey, "P" + std::to_string(p) + "-" + std::to_string(i), v),
                TRegStatus::Ok);
            // Each value encodes its writer and index, so P1-5 must hold 1005; a value saved under
            // the wrong name would show.
            EXPECT_EQ(v, p * perProcess + i);
        }
    }
}

TEST_F(RegistryStoreTest, EnvironmentVariableMovesBothHives) {
    const char* old = std::getenv("VERTANIX_REGISTRY_DIR");
    // Copies the text at once, because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string saved = old ? old : "";
    ::setenv("VERTANIX_REGISTRY_DIR", dir_.c_str(), 1);
    TRegistryStore s = TRegistryStore::FromEnvironment();
    if (old)
        ::setenv("VERTANIX_REGISTRY_DIR", saved.c_str(), 1);
    else
        ::unsetenv("VERTANIX_REGISTRY_DIR");
    // The variable has been put back by now, so matching paths show that the store fixed them when
    // it was made and does not look the variable up again.
    EXPECT_EQ(s.HiveFile(TRegRoot::CurrentUser), User());
    EXPECT_EQ(s.HiveFile(TRegRoot::LocalMachine), Machine());
}

} // namespace

namespace {

// A batch collects one thread's writes and applies them to the file's contents as they are at
// commit, value by value. Values the batch did not touch keep what others wrote; for those it did
// touch, the batch wins.
TEST_F(RegistryStoreTest, BatchWritesOnceAndKeepsWhatOthersWroteMeanwhile) {
    TRegistryStore s = Store();
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Kept", 1), TRegStatus::Ok);
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Same", 5), TRegStatus::Ok);
    // The store's writes are checked by file identity: while the inode stays the same, no new file
    // has taken the hive's place.
    const auto inodeOf = [&] {
        struct stat st {};
        ::stat(User().c_str(), &st);
        return st.st_ino;
    };
    {
        TRegistryBatch batch(s);
        const auto inode = inodeOf();
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey + "\\Many", "V" + std::to_string(i), i), TRegStatus::Ok);
        // Writing the value already stored must not count as the batch's last word on it; the
        // delete that follows does, and has to beat the 6 another thread writes meanwhile.
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Same", 5), TRegStatus::Ok); // no change
        ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "Kept", "mine"), TRegStatus::Ok);
        ASSERT_EQ(s.DeleteValue(TRegRoot::CurrentUser, kKey, "Same"), TRegStatus::Ok);
        // This thread reads its own writes; the file is untouched so far.
        std::int32_t v = -1;
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey + "\\Many", "V499", v), TRegStatus::Ok);
        EXPECT_EQ(v, 499);
        EXPECT_EQ(inodeOf(), inode);
        // Another writer (another thread here, another process alike) meanwhile.
        std::thread other([&] {
            TRegistryStore o = Store();
            EXPECT_EQ(o.WriteInt(TRegRoot::CurrentUser, kKey, "Other", 7), TRegStatus::Ok);
            EXPECT_EQ(o.WriteInt(TRegRoot::CurrentUser, kKey, "Same", 6), TRegStatus::Ok);
        });
        // Joining before the commit shows that an ordinary batch does not hold the lock while
        // open; if it did, the other thread would wait for this one and neither would go on.
        other.join();
        EXPECT_EQ(batch.Commit(), TRegStatus::Ok);
    }
    std::int32_t v = -1;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Other", v), TRegStatus::Ok);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Same", v), TRegStatus::NoValue); // the batch deleted it
    std::string text;
    EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, kKey, "Kept", text), TRegStatus::Ok);
    EXPECT_EQ(text, "mine");
    std::vector<std::string> names;
    ASSERT_EQ(s.GetValueNames(TRegRoot::CurrentUser, kKey + "\\Many", names), TRegStatus::Ok);
    EXPECT_EQ(names.size(), 500u);
}

// A batch that goes out of scope without Commit discards its writes. A batch opened inside another
// on the same thread hands its writes to the outer one, so Commit on the inner returns Ok while
// the file does not exist yet.
TEST_F(RegistryStoreTest, BatchWithoutCommitDropsItsWritesAndNestedBatchesJoin) {
    TRegistryStore s = Store();
    {
        TRegistryBatch batch(s);
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Dropped", 1), TRegStatus::Ok);
    }
    EXPECT_FALSE(s.KeyExists(TRegRoot::CurrentUser, kKey));
    {
        TRegistryBatch outer(s);
        {
            TRegistryBatch inner(s);
            ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Inner", 1), TRegStatus::Ok);
            EXPECT_EQ(inner.Commit(), TRegStatus::Ok);
        }
        EXPECT_FALSE(fs::exists(User())); // the outer batch writes
        EXPECT_EQ(outer.Commit(), TRegStatus::Ok);
    }
    std::int32_t v = -1;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Inner", v), TRegStatus::Ok);
}

TEST_F(RegistryStoreTest, EveryDamagedLineIsReportedAndGoodOddLinesRead) {
    // Supplies a correct header and end line, so that each damaged body fails for its own fault
    // and not for the frame around it.
    const auto hive = [](const std::string& body) { return "Vertanix registry 1\n\n" + body + "\nend\n"; };
    struct TGood {
        const char* what;
        std::string file;
        std::int32_t number;
        std::string text;
    };
    // The third case uses capitals for the key and names, yet is read as "k", "n" and "s". Its
    // text decodes to 5 bytes: a, NUL, 0xFF, a backslash and a quote; the explicit length keeps
    // the NUL from cutting the expected string.
    const TGood good[] = {
        {"CR LF ends", "Vertanix registry 1\r\n\r\n[k]\r\n\"n\"=int:5\r\n\"s\"=\"x\"\r\nend\r\n", 5, "x"},
        {"comments, blanks, the smallest number",
         hive("; note\n[k]\n\n; more\n\"n\"=int:-2147483648\n\"s\"=\"\""), INT32_MIN, ""},
        {"every byte escaped, a NUL among them", hive("[K]\n\"N\"=int:2147483647\n\"S\"=\"a\\x00\\xFF\\\\\\\"\""),
         INT32_MAX, std::string("a\0\xFF\\\"", 5)},
        {"a value given twice: the last stands", hive("[k]\n\"n\"=int:1\n\"s\"=\"y\"\n\"n\"=int:9"), 9, "y"},
    };
    TRegistryStore s = Store();
    for (const TGood& c : good) {
        SCOPED_TRACE(c.what);
        WriteFile(User(), c.file);
        std::int32_t n = 0;
        std::string text = "unset";
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "k", "n", n), TRegStatus::Ok);
        EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, "k", "s", text), TRegStatus::Ok);
        EXPECT_EQ(n, c.number);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(TakeRegistryDamageReports().empty());
    }

    // One bad line condemns the whole hive, so even cases with a sound [k] line must read as
    // NoKey. The NUL case passes the length 7, 4 characters plus 3 NULs, since a plain literal
    // would stop at the first NUL.
    const std::string damaged[] = {
        hive("[k]\n\"n\"=int:2147483648"),        // beyond 32 bits
        hive("[k]\n\"n\"=int:-2147483649"),       // below them
        hive("[k]\n\"n\"=int:"),                  // no digits
        hive("[k]\n\"n\"=int:-"),                 // a sign alone
        hive("[k]\n\"n\"=int:99999999999999999"), // far too long
        hive("[k]\n\"n\"=int: 1"),                // a blank in the number
        hive("[k]\n\"s\"=\"abc"),                 // string not closed
        hive("[k]\n\"s\"=\"a\\q\""),              // unknown escape
        hive("[k]\n\"s\"=\"a\\x4\""),             // escape cut short
        hive("[k]\n\"s\"=\"a\\"),                 // escape at the end of the line
        hive("[k]\n\"s\"=\"a\"junk"),             // text after the string
        hive("[k]\n\"n\" int:1"),                 // no '='
        hive("[k]\n\"n"),                         // name not closed
        hive("[k"),                               // key line not closed
        hive("[k\\\\j]"),                         // empty key name inside
        hive("[k\\]"),                            // trailing separator
        hive("[%G1]"),                            // not hexadecimal
        hive("[k%4]"),                            // escape cut short
        hive("\"n\"=int:1\n[k]"),                 // value before any key
        hive("[k]\n\x01\x02\xFF\xFE"),            // binary bytes
        hive(std::string("[k]\n\0\0\0", 7)),      // NUL bytes
        hive("[k]\n\"s\"=\"" + std::string(1 << 20, 'x')), // a huge line not closed
        "Vertanix registry 1\n\n[k]\nend\n[j]\n",  // a key after the end
        "Vertanix registry 2\n\n[k]\nend\n",       // another format
        std::string("\xEF\xBB\xBFVertanix registry 1\n\nend\n"), // a byte-order mark
    };
    for (const std::string& text : damaged) {
        // Cut to 60 characters so that a failure in the case with the line of over a million
        // characters does not flood the output.
        SCOPED_TRACE(text.substr(0, 60));
        WriteFile(User(), text);
        std::int32_t n = 0;
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "k", "n", n), TRegStatus::NoKey);
        const auto reports = TakeRegistryDamageReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].reason.empty());
        ASSERT_FALSE(reports[0].movedTo.empty());
        EXPECT_EQ(ReadFile(reports[0].movedTo), text);
        fs::remove(reports[0].movedTo);
        // The next write starts a sound hive.
        EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, "k", "n", 3), TRegStatus::Ok);
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, "k", "n", n), TRegStatus::Ok);
        EXPECT_EQ(n, 3);
    }
}

} // namespace

namespace {

TEST_F(RegistryStoreTest, WriteThatWouldOutgrowTheReadLimitIsRefused) {
    TRegistryStore s = Store();
    ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "Earlier", "kept"), TRegStatus::Ok);
    // 33 MiB, so one such value fits under the limit of 64 MiB but two, at 66 MiB, do not. The
    // letter a needs no escape, so the size in the file is close to the size in memory.
    const std::string big(std::size_t{33} << 20, 'a');
    ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "First", big), TRegStatus::Ok);
    // A second one would make the file larger than any read takes.
    EXPECT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "Second", big), TRegStatus::TooLarge);
    // One value beyond the limit is refused at once, also inside a batch.
    const std::string huge((std::size_t{64} << 20) + 1, 'b');
    {
        TRegistryBatch batch(s);
        EXPECT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "Huge", huge), TRegStatus::TooLarge);
    }
    {
        // Many values that outgrow it together: the commit refuses them all.
        TRegistryBatch batch(s);
        // Accepted here because the value alone is below the limit; only the commit adds it to the
        // 33 MiB already in the file and refuses the sum.
        ASSERT_EQ(s.WriteStr(TRegRoot::CurrentUser, kKey, "Third", big), TRegStatus::Ok);
        EXPECT_EQ(batch.Commit(), TRegStatus::TooLarge);
    }
    EXPECT_LE(fs::file_size(User()), std::uintmax_t{64} << 20);
    std::string text;
    // A refusal leaves the old file readable and the store usable: the earlier text is still
    // there, Third is not, and a small write afterwards succeeds.
    EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, kKey, "Earlier", text), TRegStatus::Ok);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(s.ReadStr(TRegRoot::CurrentUser, kKey, "Third", text), TRegStatus::NoValue);
    EXPECT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Later", 1), TRegStatus::Ok);
    EXPECT_TRUE(TakeRegistryDamageReports().empty());
}

// An exclusive batch makes reading and then writing a value one step for other writers. The
// ordinary batch already open on this thread is set aside meanwhile and continues afterwards on
// top of the new contents.
TEST_F(RegistryStoreTest, ExclusiveBatchKeepsOtherWritersOutUntilItCommits) {
    TRegistryStore s = Store();
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Count", 1), TRegStatus::Ok);
    TRegistryBatch outer(s); // the settings' own batch, say
    ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Outer", 1), TRegStatus::Ok);
    // Atomic because one thread sets it while the other reads it.
    std::atomic<bool> otherDone{false};
    std::thread other;
    {
        TRegistryBatch exclusive(s, TRegBatchMode::Exclusive);
        // It reads the file, not the batch set aside.
        std::int32_t v = -1;
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Outer", v), TRegStatus::NoValue);
        other = std::thread([&] {
            TRegistryStore o = Store();
            std::int32_t seen = -1;
            EXPECT_EQ(o.WriteInt(TRegRoot::CurrentUser, kKey, "Other", 1), TRegStatus::Ok);
            EXPECT_EQ(o.ReadInt(TRegRoot::CurrentUser, kKey, "Count", seen), TRegStatus::Ok);
            EXPECT_EQ(seen, 2); // written after the exclusive batch, never in between
            otherDone = true;
        });
        // Gives the other thread time to get through if nothing held it back; its write has to be
        // still waiting after that.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(otherDone);
        // Reads 1 and writes 2 while no other writer can come between, which is why the other
        // thread must see 2 once its own write has gone through.
        ASSERT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Count", v), TRegStatus::Ok);
        ASSERT_EQ(s.WriteInt(TRegRoot::CurrentUser, kKey, "Count", v + 1), TRegStatus::Ok);
        EXPECT_EQ(exclusive.Commit(), TRegStatus::Ok);
    }
    // The join has to come after the exclusive batch commits; before that the other writer is
    // waiting for this thread, and both would stand still.
    other.join();
    // The batch set aside sees what the exclusive one wrote and writes on.
    std::int32_t v = -1;
    EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, "Count", v), TRegStatus::Ok);
    EXPECT_EQ(v, 2);
    ASSERT_EQ(outer.Commit(), TRegStatus::Ok);
    // The outer batch commits last, yet changes only its own value: Count from the exclusive batch
    // and Other from the second thread are still there beside Outer.
    for (const char* name : {"Count", "Outer", "Other"})
        EXPECT_EQ(s.ReadInt(TRegRoot::CurrentUser, kKey, name, v), TRegStatus::Ok) << name;
}

} // namespace
