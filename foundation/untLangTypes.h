// Language and alphabet ids and the 256-bit byte set shared by every text
// routine of the engine.
#pragma once

#include <cstdint>
#include <initializer_list>

using TLanguageId = std::uint8_t;
using TAlphabetId = std::uint8_t;

// The ids are positions in tables: LangConsts and the names in LanguageNamePl are indexed by them,
// so renumbering means reordering those tables. LangIdOfCode falls back to this one for an unknown
// code.
constexpr TLanguageId LangPolish = 0;
constexpr TLanguageId LangEnglish = 1;
constexpr TLanguageId LangFrench = 2;
constexpr TLanguageId LangGerman = 3;
constexpr TLanguageId LangItalian = 4;
constexpr TLanguageId LangSpanish = 5;
constexpr TLanguageId LangRussian = 6;
constexpr TLanguageId LangHungarian = 7;
constexpr TLanguageId LangSwedish = 8;
constexpr TLanguageId LangPortuguese = 9;
constexpr TLanguageId LangCzech = 10;
constexpr TLanguageId LangDanish = 11;
constexpr TLanguageId LangTurkish = 12;
// One past the highest id; RowOf gives ids from here up an empty row instead of indexing
// LangConsts.
constexpr int LangCount = 13;

// A set of byte values: bit n stands for byte n.
struct TCharSet {
    // Byte b sits in word b >> 6 at bit b & 63: 0xC4 (196) is bit 4 of word 3.
    std::uint64_t Bits[4] = {0, 0, 0, 0};

    constexpr TCharSet() = default;
    constexpr TCharSet(std::initializer_list<unsigned char> bytes) {
        for (unsigned char b : bytes) Add(b);
    }
    constexpr bool Has(unsigned char b) const { return (Bits[b >> 6] >> (b & 63)) & 1u; }
    constexpr TCharSet& Add(unsigned char b) {
        Bits[b >> 6] |= std::uint64_t{1} << (b & 63);
        return *this;
    }
    constexpr TCharSet& Remove(unsigned char b) {
        Bits[b >> 6] &= ~(std::uint64_t{1} << (b & 63));
        return *this;
    }
    // Both ends are included. The counter is wider than a byte, so a range ending at 255 still
    // terminates; first above last adds nothing.
    constexpr TCharSet& AddRange(unsigned char first, unsigned char last) {
        for (unsigned v = first; v <= last; ++v) Add(static_cast<unsigned char>(v));
        return *this;
    }
    constexpr TCharSet operator|(const TCharSet& o) const {
        TCharSet r;
        for (int i = 0; i < 4; ++i) r.Bits[i] = Bits[i] | o.Bits[i];
        return r;
    }
    // Keeps the bytes of this set that are absent from o.
    constexpr TCharSet operator-(const TCharSet& o) const {
        TCharSet r;
        for (int i = 0; i < 4; ++i) r.Bits[i] = Bits[i] & ~o.Bits[i];
        return r;
    }
    constexpr bool operator==(const TCharSet&) const = default;
    constexpr bool Empty() const { return !(Bits[0] | Bits[1] | Bits[2] | Bits[3]); }
};
