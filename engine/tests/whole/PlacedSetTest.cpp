// The dictionaries the build places beside the program: every file the set
// reads is there, and what a user translates with them goes through it.
#include <filesystem>
#include <set>
#include <string>

#include "engine/tests/whole/WholeFixture.h"

using namespace whole_test;

namespace {

#define SKIP_WITHOUT_REAL_SET() \
    if (!HasRealSet()) GTEST_SKIP() << "the real dictionaries were not built (build/dictionaries)"

TEST(PlacedSet, EveryDictionaryFileOfTheBuiltSetIsPlaced) {
    SKIP_WITHOUT_REAL_SET();
    // Everything the set reads from the program's folder.
    const std::set<std::string> read = {".sg", ".sp", ".so", ".snw", ".skt", ".skl", ".skp", ".sdt", ".str", ".swm"};
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RealFolder())) {
        if (read.count(entry.path().extension().string()) == 0) continue;
        EXPECT_TRUE(std::filesystem::exists(PlacedFolder() + entry.path().filename().string()))
            << entry.path().filename() << " is not placed beside the program";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(PlacedSet, CollocationsApplyWithThePlacedSet) {
    SKIP_WITHOUT_REAL_SET();
    TOpenSet set(LangPolish, LangSpanish, PlacedFolder());
    // "pić herbatę" is a collocation: "tomar té", not "beber".
    const std::string tea = set.Translate("Ona pije herbatę.");
    EXPECT_NE(tea.find("toma"), std::string::npos) << tea;
    EXPECT_EQ(tea.find("bebe"), std::string::npos) << tea;
}

} // namespace
