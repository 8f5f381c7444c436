/*
 * Pins the constants of the built-in product record, number 24 for Spanish and Polish, and the
 * names, registry keys, switches and file names derived from it. The tests work on program-wide
 * state: they read the installed record through AppConst() and AppFunctions(). ModeSwitches
 * changes the current mode and InstallBuildsMarker installs a record, so both end with values the
 * other tests can live with. Value 0 runs through the expectations as the answer for an unknown
 * direction.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/untQXRConsts.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: with a tail longer than s the unsigned subtraction would wrap
    // round.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(AppConsts, ProductRecord) {
    const TQXRAppConst& c = AppConst();
    EXPECT_EQ(c.ProductNumber, 24);
    EXPECT_EQ(AppProductNumber(), 24);
    EXPECT_EQ(AppLanguage1(), LangSpanish);
    EXPECT_EQ(AppLanguage2(), LangPolish);
    EXPECT_TRUE(c.ScrambledDictionaries);
    EXPECT_EQ(c.RegistryKey, "SOFTWARE\\Talvik\\Vertanix");
    EXPECT_EQ(c.ProfileCodes[0], 0);
    EXPECT_EQ(c.ProfileCodes[60], 44);
    EXPECT_EQ(c.ProfileCodes[61], -1);

    EXPECT_TRUE(HasProductFeature(3));
    EXPECT_FALSE(HasProductFeature(4));
    EXPECT_FALSE(HasProductFeature(8));
    EXPECT_FALSE(HasProductExtra(0));
    // The answer depends on the language as well: feature 3 is there for Spanish but not for
    // Polish, and French, which is not one of the product's two languages, lacks even feature 0.
    EXPECT_TRUE(HasLangFeature(LangSpanish, 3));
    EXPECT_FALSE(HasLangFeature(LangPolish, 3));
    EXPECT_TRUE(HasLangFeature(LangPolish, 0));
    EXPECT_FALSE(HasLangFeature(LangFrench, 0));
    EXPECT_FALSE(HasLangFeature(LangSpanish, 8));
}

TEST(AppConsts, ProductTable) {
    TQXRAppConst dest;
    dest.ProductNumber = 99;
    ProductAppConst(5, dest); // no record: untouched
    EXPECT_EQ(dest.ProductNumber, 99);
    ProductAppConst(24, dest);
    EXPECT_EQ(dest.ProductNumber, 24);
    EXPECT_EQ(dest.FullName1, "Dravelin 2");
    try {
        ProductAppConst(13, dest);
        // Reached when nothing is thrown. An exception of another type would pass the catch below
        // and fail the test too.
        FAIL() << "product 13 is reserved";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Error - undef appid !");
    }
    EXPECT_EQ(ProductDirectionRegKey(24, 10), "SOFTWARE\\Talvik\\Vertanix\\ples");
}

TEST(AppConsts, Directions) {
    EXPECT_EQ(LanguagesToDirection(LangSpanish, LangPolish), 9);
    EXPECT_EQ(LanguagesToDirection(LangPolish, LangSpanish), 10);
    EXPECT_EQ(LanguagesToDirection(LangRussian, LangEnglish), 25);
    // 0 stands both for a language paired with itself and for a pair that has no direction number.
    EXPECT_EQ(LanguagesToDirection(LangRussian, LangRussian), 0);
    EXPECT_EQ(LanguagesToDirection(LangSpanish, LangFrench), 0);
    EXPECT_EQ(ReverseDirection(26), 25);
    EXPECT_EQ(ReverseDirection(0), 0);
    // The round trip through the code also shows that all thirty directions have different codes.
    for (int d = 1; d <= 30; ++d) {
        TDirectionId id = static_cast<TDirectionId>(d);
        EXPECT_EQ(ReverseDirection(ReverseDirection(id)), d);
        EXPECT_EQ(DirectionOfCode(DirectionCode(id)), d) << DirectionCode(id);
    }

    // 31 lies just past the last direction, so both variables must keep these marker values.
    TLanguageId source = 42, target = 43;
    DirectionLanguages(31, source, target);
    EXPECT_EQ(source, 42);
    EXPECT_EQ(target, 43);
    DirectionLanguages(29, source, target);
    EXPECT_EQ(source, LangSpanish);
    EXPECT_EQ(target, LangGerman);

    EXPECT_EQ(DirectionCode(9), "espl");
    EXPECT_EQ(DirectionCodeOfLangs(LangPolish, LangSpanish), "ples");
    EXPECT_EQ(DirectionOfCode("ESPL"), 9);
    EXPECT_EQ(DirectionOfCode("esp"), 0);
    EXPECT_EQ(DirectionOfCode("plpl"), 0);
    // The bit number in the mask is the language id.
    EXPECT_EQ(EnabledLanguages(), (1u << LangPolish) | (1u << LangSpanish));
}

TEST(AppConsts, ModeSwitches) {
    struct Case {
        const char* arg;
        bool ok;
        TAppMode mode;
        TDirectionId direction;
    } cases[] = {
        {"/transples", true, 1, 10}, {"/TRANS", true, 1, 9},      {"/slzewenpl", true, 5, 9},
        {"/trplikespl", true, 7, 9}, {"/trintples", true, 3, 10}, {"/SlZeWpLeS", true, 5, 10},
        {"/xyz", false, 0, 0},       {"trans", false, 0, 0},      {"", false, 0, 0},
    };
    // A row is a slash, a mode word and an optional pair, in any letter case. Without a pair, as
    // in "/TRANS", direction 9 results, and so it does for "/slzewenpl", whose English-Polish pair
    // is not the product's.
    for (const Case& c : cases) {
        TAppMode mode = 0;
        TDirectionId direction = 0;
        EXPECT_EQ(ParseModeSwitch(c.arg, mode, direction), c.ok) << c.arg;
        EXPECT_EQ(mode, c.mode) << c.arg;
        EXPECT_EQ(direction, c.direction) << c.arg;
    }

    EXPECT_EQ(ModeSwitch(5, 10), "/slzewples");
    EXPECT_EQ(ModeSwitch(1, 9), "/transespl");
    EXPECT_EQ(AppModeName(7), "TrFile");
    for (TAppMode bad : {0, 2, 8}) {
        EXPECT_THROW(AppModeName(bad), std::invalid_argument);
        EXPECT_THROW(ModeSwitch(bad, 9), std::invalid_argument);
    }
    SetAppMode(AppModeExtDict);
    EXPECT_EQ(AppMode(), AppModeExtDict);
    // The mode outlives this test, so a plain one is left behind.
    SetAppMode(AppModeTrans);
}

TEST(AppConsts, DerivedNames) {
    const TQXRAppFunctions& f = AppFunctions();
    EXPECT_EQ(f.ModeRegKey(3), "SOFTWARE\\Talvik\\Vertanix\\TrInt");
    EXPECT_EQ(f.PairRegKey(10), "SOFTWARE\\Talvik\\Vertanix\\ples");
    EXPECT_EQ(f.PairRegKeyOfLangs(LangSpanish, LangPolish), "SOFTWARE\\Talvik\\Vertanix\\espl");
    EXPECT_EQ(f.LangRegKey(LangSpanish), "SOFTWARE\\Talvik\\Vertanix\\es");
    EXPECT_EQ(f.ProfilesRegKey(), "SOFTWARE\\Talvik\\Vertanix\\Profiles");
    EXPECT_TRUE(EndsWith(f.HelpFileName(5, LangPolish), "slzew_pl.chm")) << f.HelpFileName(5, LangPolish);
    EXPECT_TRUE(EndsWith(f.HelpFileName(1, LangSpanish), "trans_es.chm"));
    EXPECT_EQ(f.FrameRtfName(LangSpanish, LangPolish, true), "topespl.rtf");
    EXPECT_EQ(f.FrameRtfName(LangPolish, LangSpanish, false), "botples.rtf");
    EXPECT_EQ(f.VersionText(false), u" 2.0");
    EXPECT_EQ(f.VersionText(true), u" 2.0.1");
    // Two letters for the mode, then the direction code in capitals: TR and ESPL.
    EXPECT_EQ(f.ModeTag(1, 9), "TRESPL");
    EXPECT_EQ(f.ModeTag(5, 10), "SLPLES");
    EXPECT_EQ(f.ProductName(LangSpanish), "Dravelin 2");
}

TEST(AppConsts, InstallBuildsMarker) {
    TQXRAppConst record = AppConst();
    // Installing a copy of the current record leaves the product unchanged for the other tests.
    InstallAppConst(record);
    const std::string& marker = AppFunctions().TranslatedMarker();
    // rfind with position 0 tries the start alone, so this is a prefix test.
    EXPECT_EQ(marker.rfind("<!-- Translated: [24:", 0), 0u) << marker;
    EXPECT_TRUE(EndsWith(marker, "] -->")) << marker;
}
