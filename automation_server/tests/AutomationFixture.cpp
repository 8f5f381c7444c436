#include "automation_server/tests/AutomationFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "automation_server/untMainComServer.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"

namespace automation_test {

namespace {

std::string MakeHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vertlink-test-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

// Before anything reads them: the registry, the data folder (the activation
// file goes there) and the configuration folder of the whole test program.
const bool gFoldersSet = [] {
    const std::string& home = TestHome();
    ::setenv("VERTANIX_REGISTRY_DIR", (home + "/registry").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    return true;
}();

class TAutomationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        PrepareVertlinkProcess();
        SetDictionaryDataFolder(AutomationDictionaryFolder());
        // The workers' tests translate without the control's start-up.
        DictionarySets()
            .SetOfPair(LangSpanish, LangPolish)
            .Open(true, false, std::string(), AutomationDictionaryFolder(), false);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(TestHome(), ec);
    }
};

const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new TAutomationEnvironment);

} // namespace

const std::string& TestHome() {
    static const std::string home = MakeHome();
    return home;
}

} // namespace automation_test
