// A registry of the test's own: both hives in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/RegistryStore.h"

class TTempRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vertanix-registry-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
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
};
