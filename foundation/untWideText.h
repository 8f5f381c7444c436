// Unicode counterparts of the 8-bit letter-case helpers: a case mapping of
// our own over the letters of the program's languages, the letter-case
// styles, a type-safe formatter for Unicode messages with mixed arguments,
// and a blank trimmer. Nothing here asks the operating system's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untNumbers.h"

// --- Letter case. ---
// Pairs known: A-Z, À-Ö, Ø-Þ, Ÿ/ÿ, the Central European letters
// Ă Ą Ć Č Ď Đ Ę Ě Ĺ Ł Ń Ň Ő Ŕ Ř Ś Ş Š Ţ Ů Ű Ź Ż Ž, Cyrillic А-Я, Ѐ Ё Ї Њ Џ.
// Every other character is its own upper and lower case (ß, µ, Ľ, Ť, Œ and
// the other Cyrillic letters among them).

char16_t WideUpperChar(char16_t c);
char16_t WideLowerChar(char16_t c);
std::u16string WideToUpper(std::u16string_view s);
std::u16string WideToLower(std::u16string_view s);
// The first character upper case. A text shorter than two characters is
// upper-cased whole. The rest is lowered, except when lowerRest is false and
// the second character is lower case already (so "deLuxe" gives "DeLuxe").
std::u16string WideCapitalise(std::u16string_view s, bool lowerRest);
// Every word capitalised; words are separated by blanks, hyphens and soft
// hyphens. The text is lowered first unless lowerRest is false and its second
// character is lower case already.
std::u16string WideCapitaliseWords(std::u16string_view s, bool lowerRest);
// Each character that equals its own lower case upper-cased, every other one
// lower-cased.
std::u16string WideSwapCase(std::u16string_view s);
// CaseStyleUpper .. CaseStyleMixed; a word without letters is lower case.
TCaseStyle WideDetectCaseStyle(std::u16string_view word);
// Applies a style; WideCaseStyleSwap swaps the case of every letter, and
// CaseStyleMixed or an unknown code leaves the word as it is. Lower case
// (CaseStyleLower) lowers only with lowerRest.
constexpr TCaseStyle WideCaseStyleSwap = 5;
std::u16string WideApplyCaseStyle(std::u16string_view word, TCaseStyle style, bool lowerRest);

// --- Formatting. ---

// One argument: an integer, a floating-point number, 8-bit text (read in the
// code page of the language given to the formatter) or Unicode text.
using TFormatArg = std::variant<std::int64_t, double, std::string, std::u16string>;

// Formats a Unicode message. "%%" gives "%". Each other directive is
// "%" [-] [width or *] [.precision or *] and one of the conversions
//   d u x   integer in decimal, unsigned decimal, upper-case hexadecimal,
//           the precision giving the least number of digits;
//   p       integer as eight or more upper-case hexadecimal digits;
//   e f g   number (integer or floating) as in printf;
//   n m     number with two decimals by default, thousands grouped: with
//           "," decimal sign and "." groups for Polish, the other way round
//           for every other language;
//   s       text; a precision cuts it.
// A bare "%s" with Unicode text inserts it unchanged; every other
// directive formats 8-bit text, so Unicode text is first taken into the
// code page of lang (characters it lacks are lost), and the result is read
// back with AnsiToWideLang(lang, codePageFlag). Each "*" takes the next
// argument as the width or precision. The format text itself is never
// interpreted beyond this: an argument of the wrong kind gives "%!c(kind)",
// a missing one "%!c(missing)"; a malformed directive is copied as it
// stands and still takes its argument; widths and precisions above 1024
// count as 1024.
std::u16string WideFormatVar(std::u16string_view format, const std::vector<TFormatArg>& args,
                             TLanguageId lang, bool codePageFlag = true);

// Without leading and trailing blanks (U+0020 only; tabs and other spaces stay).
std::u16string WideTrimBlanks(std::u16string_view s);
