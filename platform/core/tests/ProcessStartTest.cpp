/*
 * Checks that StartDetached hands arguments over unchanged and reports a program that cannot be
 * run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/ProcessStart.h"

namespace {

TEST(ProcessStart, ArgumentsReachTheProgramAsTheyAre) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vertanix-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A shell would split, expand or run parts of this name.
    const std::filesystem::path file = dir / "a b \"c\" $(touch x); `y` *";
    ASSERT_TRUE(StartDetached("/usr/bin/touch", {file.string()}));
    // The program runs on its own after the start, so its file is polled for, up to 500 times 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(file));
    // One entry means the whole name became a single file and nothing else appeared beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

TEST(ProcessStart, AProgramThatCannotRunIsAFailure) {
    EXPECT_FALSE(StartDetached("/nonexistent/program", {}));
    EXPECT_FALSE(StartDetached("", {}));
    // Unlike the first path this one exists, but a folder cannot be executed.
    EXPECT_FALSE(StartDetached(std::filesystem::temp_directory_path().string(), {})) << "a folder";
}

} // namespace
