// Code pages: 8-bit text of a language to and from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// The replacement byte of every conversion to 8-bit text.
constexpr std::uint8_t UnmappableByte = '?';

// Unicode character for a byte read in the code page of a language. The flag
// is the "code page" flag of the callers; on this platform it changes nothing.
char16_t LangCharToWide(std::uint8_t c, TLanguageId lang, bool codePageFlag = true);
// One table for all languages, a union of the Windows code pages: a Polish,
// Western, Russian or Turkish letter gets the byte of its own code page
// whatever language is asked for; '?' when none holds the character.
std::uint8_t WideCharToLangByte(char16_t c, TLanguageId lang);
