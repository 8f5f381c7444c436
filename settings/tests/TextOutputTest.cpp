/*
 * Checks the look of output text against fixed values: fonts by entry part, character sets by
 * language, the similar-letters conversion and the captions of language pairs. The functions under
 * test are given their arguments but also read the process-wide Settings() object. The fixture
 * therefore puts the similar-letters option and the interface language into a known state first,
 * and a test then changes the options its own expectations depend on.
 */
#include <gtest/gtest.h>

#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr TLanguageId LangFrench = 2;

// Sets the similar-letters option and the interface language for one test.
class TextOutputTest : public ::testing::Test {
  protected:
    // Settings() outlives the test, so the old values are kept for TearDown. The captions and
    // character sets expected below hold for similar letters off and a Polish interface.
    void SetUp() override {
        similar_ = Settings().LiteryPodobne;
        interface_ = Settings().JezykInterfejsu;
        Settings().LiteryPodobne = false;
        Settings().JezykInterfejsu = LangPolish;
    }
    // The two saved options return to their old values, while the colours get fixed ones because
    // SetUp does not save them. A test that changes a further option must restore it here.
    void TearDown() override {
        Settings().LiteryPodobne = similar_;
        Settings().JezykInterfejsu = interface_;
        Settings().KolorHaslo = ColourBlack;
        Settings().KolorOdpowiednik = ColourBlack;
        Settings().KolorGramCzescMowy = ColourBlue;
        Settings().KolorGramRodzaj = ColourPurple;
        Settings().KolorGramInne = ColourTeal;
    }

  private:
    bool similar_ = false;
    TLanguageId interface_ = 0;
};

TEST_F(TextOutputTest, CopyFontPropsTakesTheCharsetFromTheLanguage) {
    TSettingsFont source{"Tahoma", 14, 77, FontStyleBold | FontStyleUnderline, ColourRed};
    TSettingsFont target;
    const TSettingsFont before = target;

    // The mask lets through the character set alone, and that comes from the language: the source
    // says 77, Spanish gives 0.
    CopyFontProps(target, source, LangSpanish, FontPropCharset);
    EXPECT_EQ(target.Charset, 0);
    TSettingsFont rest = target;
    rest.Charset = before.Charset;
    EXPECT_EQ(rest, before); // nothing else moved

    Settings().LiteryPodobne = true;
    CopyFontProps(target, source, LangSpanish, FontPropCharset);
    EXPECT_EQ(target.Charset, 238);

    // With the full mask the other properties are copied from the source, but its character set 77
    // still gives way to Russian's 204.
    Settings().LiteryPodobne = false;
    CopyFontProps(target, source, LangRussian, FontPropAll);
    EXPECT_EQ(target, (TSettingsFont{"Tahoma", 14, 204, FontStyleBold | FontStyleUnderline, ColourRed}));
}

TEST_F(TextOutputTest, SimilarLettersOnlyForLanguagesThatHaveThem) {
    const std::string french = "voil\xE0"; // "voilà" in Windows-1252
    EXPECT_EQ(SimilarLettersText(french, LangFrench, false, false), french);
    // The third argument turns the conversion on and the fourth reverses it, so the similar form
    // must come back as the original bytes.
    const std::string similar = SimilarLettersText(french, LangFrench, true, false);
    EXPECT_NE(similar, french);
    EXPECT_EQ(SimilarLettersText(similar, LangFrench, true, true), french);
    // Spanish has no similar-letters form.
    EXPECT_EQ(SimilarLettersText("a\xF1o", LangSpanish, true, false), "a\xF1o");
}

TEST_F(TextOutputTest, EntryPartLooks) {
    // Every colour differs, so an expected value tells which setting was used: 0x55 for kind 2 can
    // come from KolorGramInne alone.
    Settings().KolorHaslo = 0x000011;
    Settings().KolorOdpowiednik = 0x000022;
    Settings().KolorGramCzescMowy = 0x000033;
    Settings().KolorGramRodzaj = 0x000044;
    Settings().KolorGramInne = 0x000055;
    const TSettingsFont defaults{"Arial", 10, 1, 0, 0};
    const std::int32_t background = 0x00EEEEEE;
    const std::uint8_t B = FontStyleBold, I = FontStyleItalic;

    // Small takes 2 points off kinds 8 and 13 (10 to 8, 12 to 10), while kind 6 shrinks to 2.
    // Kinds 14 and 15 expect 238 even for Spanish and Russian. The unknown kinds 17 and -1 keep
    // the default face and size, in black.
    const struct {
        int kind;
        TLanguageId lang;
        bool small;
        TSettingsFont expected;
    } cases[] = {
        {0, LangSpanish, false, {"Arial", 12, 0, B, 0x11}},
        {1, LangPolish, false, {"Arial", 10, 238, 0, 0x11}},
        {2, LangSpanish, false, {"Arial", 12, 0, I, 0x55}},
        {5, LangPolish, false, {"Arial", 10, 238, 0, 0x22}},
        {6, LangPolish, true, {"Arial", 2, 238, 0, background}},
        {6, LangPolish, false, {"Arial", 10, 238, 0, background}},
        {8, LangPolish, true, {"Arial", 8, 238, B, 0x22}},
        {9, LangSpanish, false, {"Arial", 10, 0, I, 0x33}},
        {10, LangSpanish, false, {"Arial", 10, 0, I, 0x44}},
        {12, LangRussian, false, {"Arial", 10, 204, 0, 0x22}}, // Russian loses italics
        {13, LangSpanish, false, {"VAROZ", 12, SymbolCharset, B, 0x11}},
        {13, LangSpanish, true, {"VAROZ", 10, SymbolCharset, B, 0x11}},
        {14, LangSpanish, false, {"Times New Roman", 12, 238, 0, 0x11}},
        {15, LangRussian, false, {"Times New Roman", 12, 238, 0, 0x11}},
        {16, LangPolish, false, {"Arial", 12, 238, 0, 0x11}},
        {17, LangPolish, false, {"Arial", 10, 238, 0, ColourBlack}},
        {-1, LangPolish, false, {"Arial", 10, 238, 0, ColourBlack}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryPartFont(c.kind, c.lang, c.small, defaults, background), c.expected)
            << "kind " << c.kind;

    // Small never goes below 1 point.
    EXPECT_EQ(EntryPartFont(1, LangPolish, true, TSettingsFont{"Arial", 2, 0, 0, 0}, 0).Size, 1);
}

TEST_F(TextOutputTest, PairCaptions) {
    const TDirectionId plEs = LanguagesToDirection(LangPolish, LangSpanish);
    const TDirectionId esPl = LanguagesToDirection(LangSpanish, LangPolish);
    EXPECT_EQ(plEs, 10);
    EXPECT_EQ(PairCodeCaption(10), u"Pol>His");
    EXPECT_EQ(PairCaption(esPl), u"Hiszpański -> Polski");
    // The captions use the interface language at the moment of the call, so the switch needs no
    // reload.
    Settings().JezykInterfejsu = LangSpanish;
    EXPECT_EQ(PairCodeCaption(esPl), u"Esp>Pol");
    EXPECT_EQ(PairCaption(plEs), u"Polaco -> Español");
    // A language without a name in the interface texts gives an empty part.
    EXPECT_EQ(LanguageNameW(12), u"");
}

} // namespace
