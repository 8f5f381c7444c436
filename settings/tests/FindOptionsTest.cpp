/*
 * Checks how the find settings become the option word of a language and how they fill a search
 * record. The first test is a table in which each row changes a fresh copy of the defaults. The
 * second passes one record through three calls in a row, so it shows both what a call resets and
 * what it leaves alone.
 */
#include <gtest/gtest.h>

#include "settings/untFindOptions.h"

namespace {

TEST(FindOptionsTest, OptionWordByLanguage) {
    const TFindOptionSettings defaults;
    struct Case {
        TLanguageId language;
        void (*change)(TFindOptionSettings&);
        std::uint16_t word;
    };
    // The words are sums of bits. French without accents gives 0x2003 whether or not the capitals
    // option is on, so it covers the capitals bit 0x0001 too. For German, switching DeuSS off
    // takes 0x04 from 0xE4, and the two other options together add 0x18, giving 0xFC. Spanish
    // stays 0x0003 with the second set of values as well.
    const Case cases[] = {
        {LangPolish, nullptr, 0x0C00},
        {LangEnglish, nullptr, 0},
        {LangEnglish, [](TFindOptionSettings& s) { s.EnTekstArchaiczny = true; }, 0x0100},
        {LangFrench, [](TFindOptionSettings& s) { s.FrBezAkcentow = true; }, 0x2003},
        {LangFrench, nullptr, 0x2001}, // capitals without accents is the default
        {LangFrench, [](TFindOptionSettings& s) { s.FrBezAkcentowDuze = false; }, 0x2000},
        {LangFrench,
         [](TFindOptionSettings& s) {
             s.FrBezAkcentow = true;
             s.FrBezAkcentowDuze = false;
         },
         0x2003},
        {LangGerman, nullptr, 0x00E4},
        {LangGerman, [](TFindOptionSettings& s) { s.DeuSS = false; }, 0x00E0},
        {LangGerman,
         [](TFindOptionSettings& s) {
             s.DeuZapisDwiemaLiterami = true;
             s.DeuWariantyArchaiczne = true;
         },
         0x00FC},
        {LangItalian, nullptr, 0},
        {LangItalian, [](TFindOptionSettings& s) { s.ItBezAkcentow = true; }, 0x0003},
        {LangSpanish, nullptr, 0x0003},
        {LangSpanish, [](TFindOptionSettings& s) { s = TFindOptionSettings{false, false, true, true, false, false, true, true, true}; }, 0x0003},
        {LangRussian, nullptr, 0},
        {LangHungarian, nullptr, 0},
    };
    for (const Case& c : cases) {
        TFindOptionSettings settings = defaults;
        // A null change means the row tests the defaults as they are.
        if (c.change) c.change(settings);
        EXPECT_EQ(LangFindOptions(settings, c.language), c.word) << int(c.language) << " " << std::hex << c.word;
    }
}

TEST(FindOptionsTest, RecordFilledFromSettings) {
    TZnajdzOpcje options;
    // These values differ from the ones a reset writes, so a field that was wrongly left alone is
    // noticed: RuleReadingValue must go from 7 to -1, while Index must still be 42.
    options.Index = 42;
    options.TryPrefixRules = true;
    options.TrySuffixRules = true;
    options.Rest = "old";
    options.RuleKinds = 3;
    options.RuleBaseWord = "base";
    options.RuleReadingValue = 7;
    options.RuleWordValue = 9;
    options.RuleWordText1 = "t";

    TFindOptionSettings settings;
    // With both settings off, the LowerFirst expected below can come only from the language being
    // German.
    settings.TlumaczZWielkiej = false;
    settings.TlumaczWielkimi = false;
    FindOptionsFromSettings(settings, LangGerman, "Haus", true, options);
    EXPECT_EQ(options.Word, "Haus");
    EXPECT_TRUE(options.Rest.empty());
    EXPECT_TRUE(options.SentenceStart);
    EXPECT_TRUE(options.LowerFirst); // always for German
    EXPECT_FALSE(options.IgnoreCase);
    EXPECT_EQ(options.LangOptions, 0x00E4);
    EXPECT_FALSE(options.TrySuffixRules);
    EXPECT_TRUE(options.TryPrefixRules); // kept
    EXPECT_EQ(options.Index, 42);        // kept
    EXPECT_EQ(options.RuleKinds, 0);
    EXPECT_TRUE(options.RuleBaseWord.empty());
    EXPECT_EQ(options.RuleReadingValue, -1);
    EXPECT_EQ(options.RuleWordValue, 0);
    EXPECT_TRUE(options.RuleWordText1.empty());

    // The same settings with Spanish leave LowerFirst false; the call after it, with the default
    // settings, turns it and IgnoreCase on.
    FindOptionsFromSettings(settings, LangSpanish, "casa", false, options);
    EXPECT_FALSE(options.LowerFirst);
    EXPECT_FALSE(options.SentenceStart);
    FindOptionsFromSettings(TFindOptionSettings{}, LangSpanish, "casa", false, options);
    EXPECT_TRUE(options.LowerFirst);
    EXPECT_TRUE(options.IgnoreCase);
    EXPECT_EQ(options.LangOptions, 0x0003);
}

} // namespace
