// Published byte-to-Unicode tables (generated; see tools/gen_codepages.py).
#pragma once

#include <cstdint>

// Marks a byte to which the page assigns no character. DosMap, TableToWide and MakePage test for
// it and keep the byte's own value.
constexpr char16_t CodePageUndefined = 0xFFFF;

extern const char16_t Cp1250ToUnicode[256];
extern const char16_t Cp1251ToUnicode[256];
extern const char16_t Cp1252ToUnicode[256];
extern const char16_t Cp1254ToUnicode[256];
extern const char16_t Iso88592ToUnicode[256];
extern const char16_t Iso88595ToUnicode[256];
extern const char16_t Koi8rToUnicode[256];
extern const char16_t Cp850ToUnicode[256];
extern const char16_t Cp852ToUnicode[256];
extern const char16_t Cp855ToUnicode[256];
extern const char16_t Cp866ToUnicode[256];
// Entry j holds the Windows-1250 byte for ISO-8859-2 byte 0xA0 + j.
extern const std::uint8_t Iso88592Cp1250Bytes[96];
