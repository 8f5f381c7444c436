#pragma once
// A home of its own for each test of the translator window: registry, data
// folder and current folder under the build folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionaries/untSlownikiTypy.h"

inline bool IsDeathTestChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// The folder <build>/main-window-tests/<name>, made empty (a death-test
// child takes its parent's), as XDG config and data home and current folder.
inline std::string PrepareHome(const std::string& name) {
    const std::string root = std::string(VERTANIX_BUILD_DIR) + "/main-window-tests/" + name;
    if (!IsDeathTestChild()) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/config");
        std::filesystem::create_directories(root + "/data");
    }
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    QDir::setCurrent(QString::fromStdString(root));
    SetDictionaryDataFolder(std::string(VERTANIX_BUILD_DIR) + "/sample-dictionaries/");
    return root;
}

