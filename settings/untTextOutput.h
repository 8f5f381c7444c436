// The window-free half of putting language text on screen: the
// similar-letters form of a text, the character set a language's text is
// shown in, copying font properties between the settings' font records, the
// font of each part of a dictionary entry, and the captions of translation
// pairs. The widget half is settings/qt/untTextOutputQt.h.
//
// These read the settings object (Settings()): LiteryPodobne, the dictionary
// colours and the interface language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "settings/untSettingsFont.h"

// The text unchanged when the option is off or the language has no
// similar-letters form; otherwise the text in the internal form (or, with
// backwards, from the internal form back to the language's own letters).
std::string SimilarLettersText(std::string_view text, TLanguageId lang, bool similarLetters, bool backwards);

// The character set in which a language's text is shown: the language's
// similar-letters set when the option is on, else its own set.
std::uint8_t LanguageCharset(TLanguageId lang, bool similarLetters);

// Copies the properties of the mask (FontProp*) from source to target. The
// character set is not copied: it becomes the language's (LanguageCharset
// with the settings' LiteryPodobne).
void CopyFontProps(TSettingsFont& target, const TSettingsFont& source, TLanguageId lang, int mask);

// ---- parts of a dictionary entry

// The kinds of part that the dictionary window writes, 0 to 16:
//   kind  style   colour                size
//   0     bold    headword              +2
//   1     normal  headword
//   2     italic  other grammar         +2
//   3     italic  headword              +2
//   4     bold    headword
//   5     normal  meaning
//   6     normal  background (hidden)
//   7     italic  meaning
//   8     bold    meaning
//   9     italic  word class
//   10    italic  gender
//   11    italic  other grammar
//   12    italic  meaning
//   13    bold    headword              +2   phonetic face, symbol set
//   14    normal  headword              +2   Times New Roman, Central European
//   15    normal  headword              +2   the same; "^" marks a superscript i
//   16    normal  headword              +2
// Any other kind is written like kind 1 but in black.
constexpr int EntryPartHidden = 6;
constexpr int EntryPartPronunciation = 13;
constexpr int EntryPartTimesMarked = 15;
constexpr int EntryPartCount = 17;

// The phonetic face that the installation provides for pronunciations.
inline constexpr const char* PhoneticFace = "VAROZ";
inline constexpr const char* TimesFace = "Times New Roman";

// The font in which a part of the kind is written: face, character set,
// size, style and colour. defaults carries the rich edit's default face and
// size; background is the rich edit's own background colour. With small the
// size becomes 2 for the hidden kind and 2 less for every other kind (never
// below 1). Russian text loses its italics.
TSettingsFont EntryPartFont(int kind, TLanguageId lang, bool small, const TSettingsFont& defaults,
                            std::int32_t background);

// ---- captions of translation pairs

// The name of a language in the interface language ("hiszpański"); empty for
// a language without a name there.
std::u16string LanguageNameW(TLanguageId lang);
// The name of a language in that language, capitalised ("Español"): the
// caption of an interface language, the same in whichever language.
std::u16string NativeLanguageCaption(TLanguageId lang);
// "Hiszpański -> Polski": the capitalised names of the pair's languages.
std::u16string PairCaption(TDirectionId pair);
// "His>Pol": the first three letters of each name, capitalised.
std::u16string PairCodeCaption(TDirectionId pair);
