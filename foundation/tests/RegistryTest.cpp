#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/untRegistry.h"
#include "foundation/untStreams.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/tests/TempRegistry.h"

namespace fs = std::filesystem;

namespace {

fs::path TestFolder(const char* kind) {
    return fs::temp_directory_path() /
           (std::string("vertanix-") + kind + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Moves the registry to a folder of the test's own and fills the machine hive
// the way an installer would.
class RegistryTest : public TTempRegistryTest {
  protected:
    TRegistryStore Machine() const { return TRegistryStore((dir_ / "machine-registry.txt").string(), ""); }
    TRegistryStore User() const { return TRegistryStore((dir_ / "user-registry.txt").string(), ""); }
};

const std::string kKey = "SOFTWARE\\Talvik\\Vertanix";

TEST_F(RegistryTest, AnyRootFallBackAndWrongType) {
    // Each row: what the user's and the machine's hive hold under the name,
    // and what ReadRegIntAnyRoot answers for a caller's variable holding 77.
    enum Held { None, Int, Str };
    struct Case {
        Held user;
        Held machine;
        bool found;
        std::int32_t value;
    } cases[] = {
        {Int, Int, true, 1},     // both: the user's
        {None, Int, true, 2},    // machine only: the machine's
        {Str, Int, true, 77},    // text in the user's hive: found, variable kept, no fall-back
        {None, Str, true, 77},   // text in the machine's hive
        {None, None, false, 77}, // nowhere
    };
    int row = 0;
    for (const Case& c : cases) {
        const std::string name = "V" + std::to_string(row++);
        if (c.user == Int) User().WriteInt(TRegRoot::CurrentUser, kKey, name, 1);
        if (c.user == Str) User().WriteStr(TRegRoot::CurrentUser, kKey, name, "1");
        if (c.machine == Int) Machine().WriteInt(TRegRoot::CurrentUser, kKey, name, 2);
        if (c.machine == Str) Machine().WriteStr(TRegRoot::CurrentUser, kKey, name, "2");
        std::int32_t v = 77;
        EXPECT_EQ(ReadRegIntAnyRoot(kKey, name, v), c.found) << name;
        EXPECT_EQ(v, c.value) << name;
    }
    // A missing user key falls back as well.
    Machine().WriteStr(TRegRoot::CurrentUser, "Machine\\Only", "S", "m");
    std::string s = "keep";
    EXPECT_TRUE(ReadRegStrAnyRoot("machine\\only", "s", s));
    EXPECT_EQ(s, "m");
    bool b = false;
    Machine().WriteInt(TRegRoot::CurrentUser, "Machine\\Only", "B", -5);
    EXPECT_TRUE(ReadRegBoolAnyRoot("Machine\\Only", "B", b));
    EXPECT_TRUE(b);
}

TEST_F(RegistryTest, OpenedKeyReadsDefaultsAndWrites) {
    std::unique_ptr<TRegistryKey> reg;
    // Read-only on a missing key: false, but the object is handed back.
    EXPECT_FALSE(OpenRegKey(reg, TRegRoot::CurrentUser, kKey, true));
    ASSERT_TRUE(reg);
    EXPECT_EQ(RegReadIntDef(reg.get(), "X", 5), 5);
    EXPECT_TRUE(CloseRegKey(reg));
    EXPECT_FALSE(reg);
    EXPECT_TRUE(CloseRegKey(reg));

    ASSERT_TRUE(OpenRegKey(reg, TRegRoot::CurrentUser, kKey, false));
    RegWriteIntSafe(reg.get(), "Int", -12);
    RegWriteBoolSafe(reg.get(), "Bool", true);
    RegWriteBoolSafe(reg.get(), "Off", false);
    RegWriteStrSafe(reg.get(), "Str", "tekst");
    CloseRegKey(reg);

    ASSERT_TRUE(OpenRegKey(reg, TRegRoot::CurrentUser, kKey, true));
    EXPECT_EQ(RegReadIntDef(reg.get(), "Int", 0), -12);
    EXPECT_TRUE(RegReadBoolDef(reg.get(), "Bool", false));
    EXPECT_FALSE(RegReadBoolDef(reg.get(), "Off", true));
    EXPECT_TRUE(RegReadBoolDef(reg.get(), "Int", false)); // any non-zero integer is true
    EXPECT_EQ(RegReadStrDef(reg.get(), "Str", "d"), "tekst");
    // Wrong type and missing value both give the default.
    EXPECT_EQ(RegReadIntDef(reg.get(), "Str", 9), 9);
    EXPECT_EQ(RegReadStrDef(reg.get(), "Int", "d"), "d");
    EXPECT_TRUE(RegReadBoolDef(reg.get(), "Str", true));
    EXPECT_EQ(RegReadIntDef(reg.get(), "Missing", 3), 3);
    // Writing through a read-only key is ignored.
    RegWriteIntSafe(reg.get(), "Int", 1);
    EXPECT_EQ(RegReadIntDef(reg.get(), "Int", 0), -12);
    CloseRegKey(reg);
    EXPECT_EQ(RegReadIntDef(nullptr, "Int", 4), 4);
    RegWriteIntSafe(nullptr, "Int", 4);

    // The stored forms: booleans are the integers 1 and 0.
    std::int32_t i = 0;
    EXPECT_TRUE(ReadRegInt(TRegRoot::CurrentUser, kKey, "Bool", i));
    EXPECT_EQ(i, 1);
    // Full access to the machine's hive is never granted.
    EXPECT_FALSE(OpenRegKey(reg, TRegRoot::LocalMachine, kKey, false));
    CloseRegKey(reg);
}

TEST_F(RegistryTest, SingleValueReadersAndWriters) {
    EXPECT_TRUE(WriteRegInt(TRegRoot::CurrentUser, kKey, "I", 42));
    EXPECT_TRUE(WriteRegBool(TRegRoot::CurrentUser, kKey, "B", true));
    User().WriteStr(TRegRoot::CurrentUser, kKey, "S", "x");
    std::int32_t i = 0;
    bool b = false;
    std::string s;
    EXPECT_TRUE(ReadRegInt(TRegRoot::CurrentUser, kKey, "I", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(ReadRegBool(TRegRoot::CurrentUser, kKey, "B", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(ReadRegStr(TRegRoot::CurrentUser, kKey, "S", s));
    EXPECT_EQ(s, "x");
    // Wrong type: found, variable kept.
    i = 7;
    EXPECT_TRUE(ReadRegInt(TRegRoot::CurrentUser, kKey, "S", i));
    EXPECT_EQ(i, 7);
    s = "keep";
    EXPECT_TRUE(ReadRegStr(TRegRoot::CurrentUser, kKey, "I", s));
    EXPECT_EQ(s, "keep");
    // Missing key or value: false, variable kept.
    EXPECT_FALSE(ReadRegInt(TRegRoot::CurrentUser, kKey, "None", i));
    EXPECT_FALSE(ReadRegInt(TRegRoot::CurrentUser, "No\\Key", "I", i));
    EXPECT_EQ(i, 7);

    // The machine's hive cannot be written: the user's value is written, the answer is false.
    EXPECT_FALSE(WriteRegInt(TRegRoot::LocalMachine, kKey, "I", 1));
    EXPECT_FALSE(WriteRegBoolBothRoots(kKey, "Both", true));
    EXPECT_TRUE(ReadRegBool(TRegRoot::CurrentUser, kKey, "Both", b));
    EXPECT_FALSE(ReadRegBool(TRegRoot::LocalMachine, kKey, "Both", b));
    EXPECT_FALSE(WriteRegIntBothRoots(kKey, "BothInt", 3));
    EXPECT_TRUE(ReadRegInt(TRegRoot::CurrentUser, kKey, "BothInt", i));
    EXPECT_EQ(i, 3);
}

// ---------------------------------------------------------------- streams

TEST(Streams, ItemsAreLittleEndian) {
    std::stringstream s;
    StreamWriteInt(s, -2);
    StreamWriteInt(s, 0x01020304);
    StreamWriteByte(s, 0xFE);
    StreamWriteString(s, "");
    StreamWriteString(s, std::string("a\0b", 3));
    EXPECT_EQ(s.str(), std::string("\xFE\xFF\xFF\xFF"
                                   "\x04\x03\x02\x01"
                                   "\xFE"
                                   "\0\0\0\0"
                                   "\x03\0\0\0a\0b",
                                   20));
    EXPECT_EQ(StreamReadInt(s), -2);
    EXPECT_EQ(StreamReadInt(s), 0x01020304);
    EXPECT_EQ(StreamReadByte(s), 0xFE);
    EXPECT_EQ(StreamReadString(s), "");
    EXPECT_EQ(StreamReadString(s), std::string("a\0b", 3));
    EXPECT_TRUE(s);
    EXPECT_EQ(StreamReadByte(s), 0); // past the end
    EXPECT_FALSE(s);
}

TEST(Streams, DamagedStringLengths) {
    struct Case {
        std::string bytes;
        bool ok;
        std::streamoff consumed; // -1: the stream failed
    } cases[] = {
        {std::string("\xFF\xFF\xFF\xFFxyz", 7), true, 4}, // -1: empty, only the length is read
        {std::string("\0\0\0\x80xyz", 7), true, 4},       // most negative length
        {std::string("\x05\0\0\0abc", 7), false, -1},     // runs past the end
        {std::string("\xFF\xFF\xFF\x7F"
                     "abc",
                     7),
         false, -1},                           // 2 GB promised, 3 bytes there
        {std::string("\x02\0", 2), false, -1}, // the length itself is cut off
    };
    for (const Case& c : cases) {
        std::istringstream s(c.bytes);
        const std::string text = StreamReadString(s);
        EXPECT_EQ(text, "");
        EXPECT_EQ(static_cast<bool>(s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s.tellg(), c.consumed);
        }
    }
}

// ---------------------------------------------------------------- folders and files

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = TestFolder("files");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        base_ = dir_.string() + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Touch(const std::string& relative) {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative) << "x";
    }
    fs::path dir_;
    std::string base_;
};

TEST_F(FilesTest, FindFiles) {
    Touch("a.txt");
    Touch("b c.txt");
    Touch(".hidden.txt");
    Touch("note.doc");
    Touch("d.txt/e.txt"); // a folder whose name matches the mask
    Touch("sub/f.txt");   // a folder that does not
    Touch("q\"r,s.csv");
    Touch("ro.csv");
    fs::permissions(dir_ / "ro.csv", fs::perms::owner_read | fs::perms::group_read);
    const std::string& b = base_;
    struct Case {
        const char* mask;
        int attrMask;
        bool recurse;
        std::string expected;
    } cases[] = {
        {"*.txt", 0, false, b + "a.txt,\"" + b + "b c.txt\""},
        {"*.TXT", 0, false, b + "a.txt,\"" + b + "b c.txt\""},
        {"*.txt", 0, true, b + "a.txt,\"" + b + "b c.txt\"," + b + "d.txt/e.txt"},
        {"*", FileAttrDirectory, false, b + "d.txt," + b + "sub"},
        {"*", FileAttrDirectory, true, b + "d.txt," + b + "sub"},
        {"*", 0, true,
         b + "a.txt,\"" + b + "b c.txt\"," + b + "note.doc,\"" + b + "q\"\"r,s.csv\"," + b + "ro.csv," + b +
             "d.txt/e.txt," + b + "sub/f.txt"},
        {"*.txt", FileAttrHidden, false, b + ".hidden.txt"},
        {"?.txt", 0, false, b + "a.txt"},
        {"*.csv", 0, false, "\"" + b + "q\"\"r,s.csv\"," + b + "ro.csv"},
        {"*.csv", FileAttrReadOnly, false, b + "ro.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFiles(dir_.string(), c.mask, c.attrMask, c.recurse), c.expected)
            << c.mask << " " << c.attrMask << " " << c.recurse;
    EXPECT_EQ(FindFiles((dir_ / "missing").string(), "*", 0, true), "");
}

TEST_F(FilesTest, UniqueFileName) {
    EXPECT_EQ(UniqueFileName(base_, "tmp", "ort", false, true), base_ + "tmp.ort");
    Touch("tmp.ort");
    Touch("tmp1.ort");
    EXPECT_EQ(UniqueFileName(base_, "tmp", "ort", false, true), base_ + "tmp2.ort");
    EXPECT_EQ(UniqueFileName(base_, "tmp", "ort", true, false), "tmp[1].ort");
    EXPECT_EQ(UniqueFileName(base_, "", "", false, false), "noname");
    Touch("noname");
    EXPECT_EQ(UniqueFileName(base_, "", "", false, false), "noname1");
    EXPECT_EQ(UniqueFileName(base_, "tmp", "", false, false), "tmp");
    fs::create_directories(dir_ / "tmp"); // a folder takes the name too
    EXPECT_EQ(UniqueFileName(base_, "tmp", "", false, false), "tmp1");
    // A numbered name that would reach 256 bytes is shortened to 255.
    const std::string longName(251, 'n');
    Touch(longName + ".ab");
    const std::string next = UniqueFileName(base_, longName, "ab", true, false);
    EXPECT_EQ(next.size(), 255u);
    EXPECT_EQ(next, std::string(249, 'n') + "[1].ab");
}

TEST(SystemTests, PointAndVersion) {
    EXPECT_TRUE(SamePoint(TPoint{3, -4}, 3, -4));
    EXPECT_FALSE(SamePoint(TPoint{3, -4}, -4, 3));
    EXPECT_TRUE(IsNt5OrLater());
}

} // namespace
