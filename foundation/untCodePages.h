// Code pages and text encodings: 8-bit text of a language to and from
// Unicode, and 8-bit text between the encodings of imported and exported files.
//
// The engine holds text one byte per letter in the Windows code page of its
// language (Russian in the internal form); windows hold Unicode. No
// conversion fails: a character that has no byte becomes '?'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// The replacement byte of every conversion to 8-bit text.
constexpr std::uint8_t UnmappableByte = '?';

// --- The system's locale, fixed for the life of the process. ---

struct TSystemLocale {
    // The system holds text in Unicode whatever the language; when false, the
    // system works in the 8-bit code page of Language.
    bool NtFamily = true;
    TLanguageId Language = LangPolish;
};

// Read once from the environment (LC_ALL, then LC_MESSAGES or LC_CTYPE, then
// LANG), as the process starts.
const TSystemLocale& SystemLocale();
// The same from locale names such as "de_AT.UTF-8": the language from the
// messages locale, the code page from the character-type locale. A UTF-8
// code page, and no locale at all ("", "C", "POSIX"), count as Unicode.
TSystemLocale SystemLocaleOf(std::string_view messagesLocale, std::string_view ctypeLocale);
// The language of the process locale: German, Spanish, French, Italian or
// Russian of the countries the program knows; everything else is Polish.
TLanguageId LocaleLanguage();
bool IsNtFamilySystem();
// The language whose code page reads 8-bit text: the given one, or the
// locale's when the code-page flag is false on a system that is not Unicode.
TLanguageId CodePageLanguage(TLanguageId lang, bool codePageFlag, const TSystemLocale& locale);

// --- Characters and strings by language. ---

// Unicode character for a byte read in the code page of a language
// (Windows-1250 for Polish, Hungarian and Czech, 1251 for Russian, 1254 for
// Turkish, 1252 for the other languages, a common part for any other id).
char16_t LangCharToWide(std::uint8_t c, TLanguageId lang, bool codePageFlag = true);
// Byte by byte through LangCharToWide; the length never changes.
std::u16string AnsiToWideLang(std::string_view s, TLanguageId lang, bool codePageFlag = true);
// One table for all languages, a union of the Windows code pages: a Polish,
// Western, Russian or Turkish letter gets the byte of its own code page
// whatever language is asked for; '?' when none holds the character.
// Russian also takes the Latin look-alikes C P Y c p y as Cyrillic letters,
// and Turkish takes Ş ş at their Windows-1254 bytes.
std::uint8_t WideCharToLangByte(char16_t c, TLanguageId lang);
// Character by character through WideCharToLangByte; the length never changes.
std::string WideToAnsiLang(std::u16string_view s, TLanguageId lang);
// True for the ligatures Ĳ and ĳ, which take two letters in 8-bit text.
bool IsIjLigature(char16_t c);
// "IJ" or "ij" for the ligatures, else the one byte of WideCharToLangByte.
std::string WideCharToLangStr(char16_t c, TLanguageId lang);
// True for a character above U+00FF that WideCharToLangByte turns into '?'.
bool IsUnmappableWideChar(char16_t c, TLanguageId lang);
// Text in the internal form of a language, read as Unicode.
std::u16string InternalToWide(std::string_view s, TLanguageId lang, bool codePageFlag = true);
// 8-bit text as the engine holds it (Russian in the internal form) to Unicode.
std::u16string LangTextToWide(std::string_view s, TLanguageId lang);
// Unicode to 8-bit text as the engine holds it: the union table without the
// Russian and Turkish rules, then Russian into its internal form.
std::string WideToLangText(std::u16string_view s, TLanguageId lang);
// One character to the byte the engine holds (Russian in the internal form).
std::uint8_t WideCharToLangChar(char16_t c, TLanguageId lang);

// --- Encodings. ---

using TEncodingId = std::uint8_t;
constexpr TEncodingId EncodingWindows = 0;     // the Windows code page of the text's language
constexpr TEncodingId EncodingWindows1250 = 1; // same as EncodingWindows
constexpr TEncodingId EncodingWindows1252 = 2; // same as EncodingWindows
constexpr TEncodingId EncodingIso88592 = 3;
constexpr TEncodingId EncodingIso88595 = 4;
constexpr TEncodingId EncodingUtf8 = 5;
constexpr TEncodingId EncodingKoi8r = 6;
constexpr TEncodingId EncodingCp850 = 7;
constexpr TEncodingId EncodingCp852 = 8;
constexpr TEncodingId EncodingCp855 = 9;
constexpr TEncodingId EncodingCp866 = 10;
constexpr TEncodingId EncodingInternal = 11; // the internal form of the text's language
constexpr TEncodingId EncodingUnknown = 12;  // no conversion
constexpr int EncodingCount = 13;

// "Windows", "Windows-1250", ..., "Unknown"; an empty text for an id above 12.
std::string EncodingName(TEncodingId id);
// A charset name as documents declare it, blanks and hyphens ignored, any
// letter case: WINDOWS, WINDOWS1250, WINDOWS1252, ISO88592, ISO88595, UTF8 or
// KOI8R; every other name gives EncodingWindows.
TEncodingId EncodingIdOfName(std::string_view name);
// Between any two encodings through the Windows code page of the language.
// Windows to KOI8-R and to the DOS code pages has no table: such text stays
// in the Windows code page.
std::string ConvertEncoding(std::string_view text, TEncodingId source, TEncodingId target, TLanguageId lang);

// Table converters; all but the UTF-8 ones keep the length of the text. A
// character the target page lacks becomes '?'; the ISO converters keep the
// bytes below 0x80 and the ISO control bytes 0x80..0x9F as they are.
std::string Iso88592ToCp1250(std::string_view s);
std::string Cp1250ToIso88592(std::string_view s);
std::string Iso88595ToCp1251(std::string_view s);
std::string Cp1251ToIso88595(std::string_view s);
std::string Koi8rToCp1251(std::string_view s);
std::string Cp855ToCp1251(std::string_view s);
std::string Cp866ToCp1251(std::string_view s);
std::u16string Cp850ToWide(std::string_view s);
std::string Cp850ToCp1252(std::string_view s);
std::u16string Cp852ToWide(std::string_view s);
std::string Cp852ToCp1250(std::string_view s);
// UTF-8 of two and three bytes to 8-bit text of the language; any other
// byte is kept as it stands (so malformed text passes through).
std::string Utf8ToAnsi(std::string_view s, TLanguageId lang);
// 8-bit text of the language to UTF-8.
std::string AnsiToUtf8Text(std::string_view s, TLanguageId lang);

// --- Documents. ---

// Document format kind of a file name's extension (any letter case): 2 rich
// text ("rtf"), 3 plain text ("txt"), 5 word-processor document ("doc"),
// 6 for any other extension and for none.
int DocFormatOfFileName(std::string_view fileName);
