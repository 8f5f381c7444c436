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

namespace {

// What a user gets with the placed set for sentences that lost something on
// the way: each output holds the text given and never the one refused.
TEST(PlacedSet, SentencesKeepWhatTheySay) {
    SKIP_WITHOUT_REAL_SET();
    struct TCase {
        bool fromSpanish;
        const char* source;
        const char* holds;
        const char* never;
    } cases[] = {
        {true, "Veo a Juan.", "Jan", "Juan"},
        {true, "Se lava.", "Myje", "Wiem"},
        {true, "Tengo 3.", "3.", ".."},
        {true, "Vivo en \xC5\x81\xC3\xB3" "d\xC5\xBA con Wa\xC5\x82\xC4\x99sa.", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC2\xA3"},
        {true, "Uso los sistemas de archivos (FS) del disco.", "(FS)", "  "},
        {true, "El coste.", "Koszt.", "Kosztowa"},
        {true, "Ver (1) (en la elecci\xC3\xB3n).", ") (w", "  "},
        {false, "Wybierz (1) (w wyborze).", ") (en", "  "},
        {false, "Jad\xC4\x99 do Krakowa.", "Cracovia", "Krakowa"},
        {false, "Jad\xC4\x99 do \xC5\x81odzi.", "Lodz", "Bote"},
        {false, "Jad\xC4\x99 do \xC5\x81odzi.", "Lodz", "barco"},
        {true, "Vivo en Gdansk.", "w Gda\xC5\x84sku", "Gdansk"},
        {false, "Wiem, \xC5\xBC" "e on m\xC3\xB3wi prawd\xC4\x99.", "que", "  "},
        {false, "Daj mi t\xC4\x99 ksi\xC4\x85\xC5\xBCk\xC4\x99.", "libro", "  "},
        {false, "Mamy mleko.", "Tenemos leche.", "mam"},
        {false, "Mam 3.", "Tengo 3.", "mam"},
    };
    TOpenSet spanish(LangSpanish, LangPolish, PlacedFolder());
    TOpenSet polish(LangPolish, LangSpanish, PlacedFolder());
    for (const TCase& c : cases) {
        const std::string out = (c.fromSpanish ? spanish : polish).Translate(c.source);
        EXPECT_NE(out.find(c.holds), std::string::npos) << c.source << " -> " << out;
        EXPECT_EQ(out.find(c.never), std::string::npos) << c.source << " -> " << out;
    }
}

} // namespace
