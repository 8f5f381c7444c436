/*
 * Turns language data and the settings into what the screen needs: letter forms, character sets,
 * fonts and captions. SimilarLettersText and LanguageCharset are told by an argument whether
 * similar letters are wanted, while CopyFontProps and EntryPartFont look it up in Settings(). The
 * look of an entry part starts from a constant table indexed by kind; the exceptions for single
 * kinds, small text and Russian are applied on top of it.
 */
#include "settings/untTextOutput.h"

#include <algorithm>
#include <iterator>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untWideText.h"
#include "settings/untTransUstawienia.h"

std::string SimilarLettersText(std::string_view text, TLanguageId lang, bool similarLetters, bool backwards) {
    if (!similarLetters || QXRLangConsts(lang).Keys.SimilarLetters == 0) return std::string(text);
    return backwards ? FromInternalForm(text, lang) : ToInternalForm(text, lang);
}

std::uint8_t LanguageCharset(TLanguageId lang, bool similarLetters) {
    const TMapKeysInfo& keys = QXRLangConsts(lang).Keys;
    return similarLetters ? keys.SimilarCharset : keys.OwnCharset;
}

void CopyFontProps(TSettingsFont& target, const TSettingsFont& source, TLanguageId lang, int mask) {
    if (mask & FontPropName) target.Name = source.Name;
    if (mask & FontPropSize) target.Size = source.Size;
    if (mask & FontPropCharset) target.Charset = LanguageCharset(lang, Settings().LiteryPodobne);
    if (mask & FontPropStyle) target.Style = source.Style;
    if (mask & FontPropColour) target.Colour = source.Colour;
}

namespace {

struct TPartLook {
    std::uint8_t Style;
    int Growth; // points added to the default size
    // A role and not a colour value: PartColour looks up the present setting at each call, so a
    // changed colour counts from the next font on.
    enum { Headword, Meaning, WordClass, Gender, OtherGrammar, Background } Colour;
};

constexpr std::uint8_t B = FontStyleBold;
constexpr std::uint8_t I = FontStyleItalic;

// The index is the part kind, so moving a row changes what the kinds look like. A row left out at
// the end would be filled with zeros, which means a plain headword.
constexpr TPartLook PartLooks[EntryPartCount] = {
    {B, 2, TPartLook::Headword},     // 0
    {0, 0, TPartLook::Headword},     // 1
    {I, 2, TPartLook::OtherGrammar}, // 2
    {I, 2, TPartLook::Headword},     // 3
    {B, 0, TPartLook::Headword},     // 4
    {0, 0, TPartLook::Meaning},      // 5
    {0, 0, TPartLook::Background},   // 6
    {I, 0, TPartLook::Meaning},      // 7
    {B, 0, TPartLook::Meaning},      // 8
    {I, 0, TPartLook::WordClass},    // 9
    {I, 0, TPartLook::Gender},       // 10
    {I, 0, TPartLook::OtherGrammar}, // 11
    {I, 0, TPartLook::Meaning},      // 12
    {B, 2, TPartLook::Headword},     // 13
    {0, 2, TPartLook::Headword},     // 14
    {0, 2, TPartLook::Headword},     // 15
    {0, 2, TPartLook::Headword},     // 16
};

std::int32_t PartColour(const TPartLook& look, std::int32_t background) {
    const TTransUstawienia& s = Settings();
    switch (look.Colour) {
    case TPartLook::Headword:
        return s.KolorHaslo;
    case TPartLook::Meaning:
        return s.KolorOdpowiednik;
    case TPartLook::WordClass:
        return s.KolorGramCzescMowy;
    case TPartLook::Gender:
        return s.KolorGramRodzaj;
    case TPartLook::OtherGrammar:
        return s.KolorGramInne;
    case TPartLook::Background:
        return background;
    }
    return ColourBlack;
}

} // namespace

TSettingsFont EntryPartFont(int kind, TLanguageId lang, bool small, const TSettingsFont& defaults,
                            std::int32_t background) {
    const bool known = kind >= 0 && kind < EntryPartCount;
    // An unknown kind borrows style and size from row 1; its colour is settled separately below.
    const TPartLook& look = PartLooks[known ? kind : 1];

    TSettingsFont font;
    font.Name = defaults.Name;
    font.Charset = LanguageCharset(lang, Settings().LiteryPodobne);
    // These kinds replace the language's character set after it was chosen, so the similar-letters
    // option has no effect on them.
    if (kind == EntryPartPronunciation) {
        font.Name = PhoneticFace;
        font.Charset = SymbolCharset;
    } else if (kind == 14 || kind == EntryPartTimesMarked) {
        font.Name = TimesFace;
        font.Charset = EastEuropeCharset;
    }

    font.Size = defaults.Size + look.Growth;
    // With a default size of 10, kind 0 gives 10 + 2 - 2 = 10 and kind 1 gives 8. With a default
    // of 2, kind 1 would reach 0 and is held at 1.
    if (small) font.Size = kind == EntryPartHidden ? 2 : std::max(1, font.Size - 2);

    font.Style = look.Style;
    // Only the italic bit is cleared, so a bold part stays bold in Russian.
    if (lang == LangRussian) font.Style &= static_cast<std::uint8_t>(~FontStyleItalic);

    font.Colour = known ? PartColour(look, background) : ColourBlack;
    return font;
}

std::u16string LanguageNameW(TLanguageId lang) {
    // The interface texts that name languages 0 to 6.
    static constexpr int NameTexts[] = {11, 12, 13, 17, 19, 42, 49};
    // Keeps the index inside the table: language 7 already gets the empty name.
    if (lang >= std::size(NameTexts)) return {};
    return UiTextW(Settings().JezykInterfejsu, NameTexts[lang], false);
}

std::u16string NativeLanguageCaption(TLanguageId lang) {
    return WideCapitalise(AnsiToWideLang(LangConsts[lang].NativeName, lang), true);
}

std::u16string PairCaption(TDirectionId pair) {
    return WideCapitalise(LanguageNameW(DirectionSource(pair)), false) + u" -> " +
           WideCapitalise(LanguageNameW(DirectionTarget(pair)), false);
}

std::u16string PairCodeCaption(TDirectionId pair) {
    // A name shorter than three letters is taken whole, and a missing one gives an empty half, as
    // in "His>".
    auto code = [](TLanguageId lang) { return WideCapitalise(LanguageNameW(lang).substr(0, 3), false); };
    return code(DirectionSource(pair)) + u">" + code(DirectionTarget(pair));
}
