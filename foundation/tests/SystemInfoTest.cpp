/*
 * Checks that the executable's path is the program folder, which ends in a slash, followed by the
 * binary's name.
 */
#include <gtest/gtest.h>

#include "foundation/untSystemInfo.h"

TEST(SystemInfo, ProgramFolderAndSystemVersion) {
    const std::string exe = ExeFileName();
    const std::string dir = AppDir();
    // Stops the test here on an empty folder, since back() on an empty string is undefined.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(exe.compare(0, dir.size(), dir), 0);
    EXPECT_EQ(exe.substr(dir.size()), "foundation_tests");
    EXPECT_GT(OsMajorVersion(), 0);
}
