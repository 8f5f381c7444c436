// Word lists and rule texts are written in the source as ordinary letters
// (UTF-8) and turned into the 8-bit form of their language here, so that no
// table of the program spells a letter as a byte value.
#pragma once

#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// The UTF-8 text in the 8-bit form the engine holds for the language: the
// Windows byte of each letter, then the internal form for the languages that
// have one (Russian, French, Italian, Swedish, Portuguese, Turkish).
// Throws std::invalid_argument when a character has no byte, so a mistyped
// literal fails the first test that touches it instead of turning into "?".
std::string Lit(std::string_view utf8, TLanguageId lang);

// Decodes UTF-8 into UTF-16 (characters above U+FFFF become surrogate pairs).
// Malformed bytes are taken as the code point of the same value.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Encodes UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
