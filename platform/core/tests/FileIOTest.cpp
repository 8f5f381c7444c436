// Whole-file reading and the atomic write: regular files only, links
// followed, modes kept, writes killed midway leave the old file and their
// temporary files are cleaned up later.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileIO.h"

namespace fs = std::filesystem;

namespace {

class FileIOTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vertanix-fileio-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Read(const std::string& name) const {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().find(".tmp~") != std::string::npos)
                names.push_back(entry.path().string());
        return names;
    }

    fs::path dir_;
};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

} // namespace

TEST_F(FileIOTest, ReadsOnlyRegularFilesUpToABound) {
    const std::string file = Path("a.txt");
    ASSERT_TRUE(WriteFileAtomically(file, "0123456789"));
    std::string content = "old";
    EXPECT_EQ(ReadWholeFile(file, content), TFileRead::Ok);
    EXPECT_EQ(content, "0123456789");
    EXPECT_EQ(ReadWholeFile(file, content, 10), TFileRead::Ok);
    EXPECT_EQ(ReadWholeFile(file, content, 9), TFileRead::Error);
    EXPECT_EQ(content, "");
    EXPECT_EQ(ReadWholeFile(Path("missing"), content), TFileRead::Missing);

    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Path("zero"));
    fs::create_symlink("missing", Path("dangling"));
    EXPECT_EQ(ReadWholeFile(Path("pipe"), content), TFileRead::Error); // without waiting for a writer
    EXPECT_EQ(ReadWholeFile(Path("zero"), content), TFileRead::Error);
    EXPECT_EQ(ReadWholeFile(dir_.string(), content), TFileRead::Error);
    EXPECT_EQ(ReadWholeFile(Path("dangling"), content), TFileRead::Missing);
    // A file that reports no size (as those under /proc do) is still bounded.
    EXPECT_EQ(ReadWholeFile("/proc/self/status", content, 16), TFileRead::Error);
    EXPECT_EQ(ReadWholeFile("/proc/self/status", content), TFileRead::Ok);
    EXPECT_NE(content.find("Pid:"), std::string::npos);
}

TEST_F(FileIOTest, WriteKeepsTheModeAndFollowsLinks) {
    const std::string file = Path("shared.txt");
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(file, "one"));
    EXPECT_EQ(ModeOf(file), 0644u); // a new file follows the umask
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(file, "two"));
    EXPECT_EQ(ModeOf(file), 0640u);
    ::umask(oldMask);

    // Through a chain of two links, one of them relative: the file at the end
    // is replaced, the links stay.
    fs::create_directory(dir_ / "sub");
    fs::create_symlink("../shared.txt", dir_ / "sub" / "link1");
    fs::create_symlink(dir_ / "sub" / "link1", dir_ / "link2");
    ASSERT_TRUE(WriteFileAtomically(Path("link2"), "three"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link2"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "sub" / "link1"));
    EXPECT_EQ(Read(file), "three");
    EXPECT_EQ(ModeOf(file), 0640u);
    // A dangling link makes its target; a loop fails.
    fs::create_symlink("made.txt", dir_ / "dangling");
    ASSERT_TRUE(WriteFileAtomically(Path("dangling"), "made"));
    EXPECT_EQ(Read(Path("made.txt")), "made");
    fs::create_symlink("loop", dir_ / "loop");
    EXPECT_FALSE(WriteFileAtomically(Path("loop"), "x"));

    // Never over a folder or a pipe.
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x"));
    EXPECT_FALSE(WriteFileAtomically(Path("pipe"), "x"));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(FileIOTest, DeletesOnlyRegularFiles) {
    fs::create_directory(dir_ / "empty folder");
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(Path("target"), "kept"));
    fs::create_symlink("target", dir_ / "link");
    fs::create_symlink("empty folder", dir_ / "folder link");
    EXPECT_FALSE(DeleteRegularFile(Path("empty folder")));
    EXPECT_FALSE(DeleteRegularFile(Path("folder link")));
    EXPECT_FALSE(DeleteRegularFile(Path("pipe")));
    EXPECT_FALSE(DeleteRegularFile(Path("missing")));
    EXPECT_TRUE(fs::is_directory(dir_ / "empty folder"));
    EXPECT_TRUE(DeleteRegularFile(Path("link"))); // the link goes, the file it led to stays
    EXPECT_FALSE(fs::is_symlink(dir_ / "link"));
    EXPECT_EQ(Read(Path("target")), "kept");
    EXPECT_TRUE(DeleteRegularFile(Path("target")));
    EXPECT_FALSE(fs::exists(dir_ / "target"));
}

TEST_F(FileIOTest, WritesKilledMidwayLeaveAWholeFileAndTheirLeftoversGo) {
    const std::string file = Path("big.txt");
    const std::string a(4 << 20, 'a'), b(4 << 20, 'b');
    ASSERT_TRUE(WriteFileAtomically(file, a));
    bool leftOver = false;
    for (int round = 0; round < 20 && !leftOver; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteFileAtomically(file, i % 2 ? a : b);
        }
        // Killed while one of its temporary files is there, after a few
        // writes have gone through.
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 7 % 40));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (TemporaryFiles().empty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = Read(file);
        ASSERT_TRUE(now == a || now == b) << "a write killed midway left a partial file";
        leftOver = !TemporaryFiles().empty();
    }
    ASSERT_TRUE(leftOver) << "no write was killed before its rename";

    // A temporary file that a write still holds stays; those of killed writes go.
    const std::string busy = file + ".tmp~BUSY01";
    const int held = ::open(busy.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    RemoveStaleTemporaryFiles(file);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{busy});
    ::close(held);
    ASSERT_TRUE(WriteFileAtomically(file, "small"));
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(Read(file), "small");
}

TEST_F(FileIOTest, FileBytesAnswerAsAWholeFileRead) {
    const std::string text = std::string(10000, 'x') + "end";
    ASSERT_TRUE(WriteFileAtomically(Path("a.txt"), text));
    ASSERT_TRUE(WriteFileAtomically(Path("empty.txt"), ""));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    const struct {
        std::string Name;
        std::size_t Bound;
        TFileRead Answer;
        std::string Bytes;
    } cases[] = {
        {Path("a.txt"), DefaultMaxFileSize, TFileRead::Ok, text},
        {Path("a.txt"), text.size(), TFileRead::Ok, text},
        {Path("a.txt"), text.size() - 1, TFileRead::Error, ""},
        {Path("empty.txt"), DefaultMaxFileSize, TFileRead::Ok, ""},
        {Path("missing"), DefaultMaxFileSize, TFileRead::Missing, ""},
        {Path("pipe"), DefaultMaxFileSize, TFileRead::Error, ""},
        {dir_.string(), DefaultMaxFileSize, TFileRead::Error, ""},
        {"/proc/self/status", 16, TFileRead::Error, ""}, // no size given, still bounded
    };
    for (const auto& c : cases) {
        TFileBytes bytes;
        EXPECT_EQ(ReadFileBytes(c.Name, bytes, c.Bound), c.Answer) << c.Name;
        EXPECT_EQ(std::string(bytes.Data() ? bytes.Data() : "", bytes.Size()), c.Bytes) << c.Name;
    }
    TFileBytes status;
    ASSERT_EQ(ReadFileBytes("/proc/self/status", status), TFileRead::Ok);
    EXPECT_NE(std::string(status.Data(), status.Size()).find("Pid:"), std::string::npos);

    // Moved bytes stay where they were; the old holder is empty.
    TFileBytes first;
    ASSERT_EQ(ReadFileBytes(Path("a.txt"), first), TFileRead::Ok);
    const char* at = first.Data();
    TFileBytes second = std::move(first);
    EXPECT_EQ(second.Data(), at);
    EXPECT_EQ(first.Size(), 0u);
    second = TFileBytes();
    EXPECT_EQ(second.Data(), nullptr);
}

// Whatever another program does to the file after it was read, the bytes
// held stay those that were read, and reading them never faults.
TEST_F(FileIOTest, FileBytesOutliveWritesAndCutsOfTheFile) {
    const std::size_t size = 5 * 4096 + 17;
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    const auto inAnotherProcess = [](const std::function<void()>& change) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            change();
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const std::string name = Path("held.bin");
    const struct {
        const char* What;
        std::function<void()> Change;
    } changes[] = {
        {"written over in place", [&] { std::ofstream(name, std::ios::binary | std::ios::trunc) << "short"; }},
        {"cut", [&] { (void)::truncate(name.c_str(), 100); }},
        {"cut to nothing through an open file", [&] {
             const int fd = ::open(name.c_str(), O_WRONLY);
             (void)::ftruncate(fd, 0);
             ::close(fd);
         }},
        {"changed by this process", [&] { std::ofstream(name, std::ios::binary | std::ios::in) << "XYZ"; }},
    };
    // Leases are on unless the system turned them off.
    std::ifstream leases("/proc/sys/fs/leases-enable");
    int leasesOn = 1;
    leases >> leasesOn;
    for (const auto& c : changes) {
        ASSERT_TRUE(WriteFileAtomically(name, text));
        TFileBytes bytes;
        ASSERT_EQ(ReadFileBytes(name, bytes), TFileRead::Ok);
        if (leasesOn) {
            EXPECT_TRUE(bytes.Mapped()) << c.What; // the file's own pages until the change
        }
        // Pages let go come back as they were read.
        bytes.ReleaseResidentPages();
        ASSERT_EQ(std::string(bytes.Data(), bytes.Size()), text) << c.What;
        bytes.ReleaseResidentPages(); // nothing touched since: read back from the file alone
        ReleaseMappedFilePages();      // every mapped file's, this one's among them
        ASSERT_EQ(std::string(bytes.Data(), bytes.Size()), text) << c.What;
        const bool thisProcess = std::string(c.What) == "changed by this process";
        if (thisProcess)
            c.Change();
        else
            ASSERT_TRUE(inAnotherProcess(c.Change)) << c.What;
        EXPECT_NE(Read(name), text) << c.What; // the change was made
        ASSERT_EQ(bytes.Size(), size) << c.What;
        EXPECT_EQ(std::string(bytes.Data(), bytes.Size()), text) << c.What;
        EXPECT_FALSE(bytes.Mapped()) << c.What; // its own copy now
        bytes.ReleaseResidentPages(); // the copy is the only one: it stays
        EXPECT_EQ(std::string(bytes.Data(), bytes.Size()), text) << c.What;
        ReleaseMappedFilePages();
        EXPECT_EQ(std::string(bytes.Data(), bytes.Size()), text) << c.What;
    }

    // Saves replace the file by a new one: the bytes held need no copy.
    ASSERT_TRUE(WriteFileAtomically(name, text));
    TFileBytes bytes;
    ASSERT_EQ(ReadFileBytes(name, bytes), TFileRead::Ok);
    const bool mapped = bytes.Mapped();
    ASSERT_TRUE(WriteFileAtomically(name, "saved"));
    EXPECT_EQ(std::string(bytes.Data(), bytes.Size()), text);
    EXPECT_EQ(bytes.Mapped(), mapped);
}

// Far more files held at once than can be mapped under leases: the rest are read.
TEST_F(FileIOTest, ManyFilesHeldAtOnce) {
    std::vector<TFileBytes> held(140);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::string name = Path("f" + std::to_string(i));
        ASSERT_TRUE(WriteFileAtomically(name, "file " + std::to_string(i)));
        ASSERT_EQ(ReadFileBytes(name, held[i]), TFileRead::Ok);
    }
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(std::string(held[i].Data(), held[i].Size()), "file " + std::to_string(i));
}

TEST_F(FileIOTest, AFileHeldIsRefusedToOthersUntilItsHolderLetsGoOrDies) {
    const std::string file = Path("kept.ort");
    ASSERT_TRUE(WriteFileAtomically(file, "text"));
    TFileHold mine;
    ASSERT_EQ(mine.Take(file), TFileHoldResult::Taken);
    // Another hold in this process, and one in another process, are refused.
    TFileHold second;
    EXPECT_EQ(second.Take(file), TFileHoldResult::HeldElsewhere);
    const pid_t child = ::fork();
    if (child == 0) {
        TFileHold other;
        ::_exit(other.Take(file) == TFileHoldResult::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Moved, it is still held; let go, it can be taken.
    TFileHold moved(std::move(mine));
    EXPECT_FALSE(mine.Held());
    EXPECT_EQ(second.Take(file), TFileHoldResult::HeldElsewhere);
    moved.Release();
    EXPECT_EQ(second.Take(file), TFileHoldResult::Taken);
    second.Release();

    // A holder killed lets its hold go.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        TFileHold held;
        const char answer = held.Take(file) == TFileHoldResult::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_EQ(second.Take(file), TFileHoldResult::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(second.Take(file), TFileHoldResult::Taken);
    ::close(ready[0]);
    ::close(ready[1]);

    // Nothing, a folder or a link is no file to hold.
    ASSERT_EQ(::symlink(file.c_str(), Path("link").c_str()), 0);
    for (const std::string& name : {Path("none"), dir_.string(), Path("link")})
        EXPECT_EQ(TFileHold().Take(name), TFileHoldResult::Failed) << name;
}
