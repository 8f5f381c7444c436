#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <string>

#include "platform/core/tests/TempRegistry.h"
#include "settings/tests/FreshProcess.h"

namespace {

class FreshProcessTest : public TTempRegistryTest {};

// A body run in a process of its own gets a registry folder of its own,
// which goes with that process (folders of earlier runs aside).
TEST_F(FreshProcessTest, LeavesNoRegistryFolderBehind) {
    const std::string mine = dir_.filename().string();
    const auto started = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
    RUN_IN_FRESH_PROCESS(EXPECT_TRUE(std::filesystem::is_directory(dir_)));
    const std::string suffix = "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
        const std::string name = entry.path().filename().string();
        std::error_code ec;
        if (name.starts_with("vertanix-registry-") && name.ends_with(suffix) &&
            std::filesystem::last_write_time(entry.path(), ec) >= started) {
            EXPECT_EQ(name, mine) << "left behind";
        }
    }
}

} // namespace
