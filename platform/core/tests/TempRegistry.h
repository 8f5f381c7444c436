// A registry of the test's own: both hives in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/RegistryStore.h"

class TTempRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vertanix-registry-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // A test body run in a process of its own ends with exit() and never
        // reaches TearDown: its folder goes when that process ends.
        static const bool removedAtExit = (std::atexit(RemoveFoldersLeft), true);
        (void)removedAtExit;
        FoldersLeft().push_back({dir_, ::getpid()});
        const char* old = std::getenv("VERTANIX_REGISTRY_DIR");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        ::setenv("VERTANIX_REGISTRY_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_)
            ::setenv("VERTANIX_REGISTRY_DIR", old_.c_str(), 1);
        else
            ::unsetenv("VERTANIX_REGISTRY_DIR");
        std::filesystem::remove_all(dir_);
        std::erase_if(FoldersLeft(), [&](const auto& left) { return left.first == dir_; });
    }

    TRegistryStore Store() const { return TRegistryStore::FromEnvironment(); }

    // Writes the user's hive directly: `body` is its key and value lines
    // ("[Key\\Sub]", "\"Name\"=int:5", "\"Name\"=\"text\"").
    void WriteUserHive(const std::string& body) const {
        std::ofstream out(dir_ / "user-registry.txt", std::ios::binary);
        out << "Vertanix registry 1\n\n" << body << "end\n";
    }

    std::filesystem::path dir_;
    bool hadOld_ = false;
    std::string old_;

  private:
    // The folders made and not yet removed, each with the process that made
    // it: a child forked from that process shares the folder and leaves it.
    static std::vector<std::pair<std::filesystem::path, pid_t>>& FoldersLeft() {
        // Never destroyed, so that it is still whole when exit() removes them.
        static auto* folders = new std::vector<std::pair<std::filesystem::path, pid_t>>;
        return *folders;
    }
    static void RemoveFoldersLeft() {
        std::error_code ec;
        for (const auto& [folder, maker] : FoldersLeft())
            if (maker == ::getpid()) std::filesystem::remove_all(folder, ec);
    }
};
