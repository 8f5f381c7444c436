/*
 * Takes one file through a missing read, a first write, a replacement and a failed write, in a
 * folder named by process id.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/FileIo.h"

namespace fs = std::filesystem;

TEST(FileIo, AtomicWriteKeepsPermissionsAndReadsBack) {
    const fs::path dir = fs::temp_directory_path() / ("vertanix-fileio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "data.bin").string();

    std::string content = "old";
    EXPECT_EQ(ReadWholeFile(file, content), TFileRead::Missing);
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("a\0b", 3)));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // a new file is the owner's only

    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    // 0644 differs from a new file's 0600, so a replacement that lost the old mode would show.
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(ReadWholeFile(file, content), TFileRead::Ok);
    EXPECT_EQ(content, "new");

    EXPECT_FALSE(WriteFileAtomically((dir / "missing" / "x").string(), "x"));
    // Only data.bin is left: no temporary file and no "missing" folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}
