// Small shared grammar types: the part-of-speech ids, the attribute set of
// entries, meanings and words, the gender-and-case sets that agreement works
// on, and the labels that the analysis dumps print.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// Part-of-speech id: 0 noun .. 12 phrase, 13 unknown, 15 several classes,
// 22 postposition, 23 suffix, 24 ordinal numeral, 25 to 27 further classes.
using TWordClassId = std::uint8_t;
constexpr TWordClassId PosNoun = 0;
constexpr TWordClassId PosVerb = 1;
constexpr TWordClassId PosAdjective = 2;
constexpr TWordClassId PosAdverb = 3;
constexpr TWordClassId PosPronoun = 4;
constexpr TWordClassId PosPreposition = 5;
constexpr TWordClassId PosConjunction = 6;
constexpr TWordClassId PosInterjection = 7;
constexpr TWordClassId PosDeterminer = 8;
constexpr TWordClassId PosNumeral = 9;
constexpr TWordClassId PosParticle = 10;
constexpr TWordClassId PosModifier = 11;
constexpr TWordClassId PosPhrase = 12;
constexpr TWordClassId PosUnknown = 13;
constexpr TWordClassId PosSeveral = 15;
constexpr TWordClassId PosPostposition = 22;
constexpr TWordClassId PosSuffix = 23;
constexpr TWordClassId PosOrdinalNumeral = 24;

// The attribute set of entries, meanings and words: attributes 0 to 231.
struct TAttributeSet {
    static constexpr int Count = 232;
    std::uint8_t Bytes[29] = {};

    // Numbers outside 0..231 are never members and are ignored by Add.
    bool Has(int n) const { return n >= 0 && n < Count && (Bytes[n >> 3] >> (n & 7)) & 1; }
    void Add(int n) {
        if (n >= 0 && n < Count) Bytes[n >> 3] |= static_cast<std::uint8_t>(1u << (n & 7));
    }
    void Remove(int n) {
        if (n >= 0 && n < Count) Bytes[n >> 3] &= static_cast<std::uint8_t>(~(1u << (n & 7)));
    }
    void Clear() {
        for (auto& b : Bytes) b = 0;
    }
    void AddAll(const TAttributeSet& other) {
        for (int i = 0; i < 29; ++i) Bytes[i] |= other.Bytes[i];
    }
    void RemoveAll(const TAttributeSet& other) {
        for (int i = 0; i < 29; ++i) Bytes[i] &= static_cast<std::uint8_t>(~other.Bytes[i]);
    }
    bool HasAll(const TAttributeSet& other) const {
        for (int i = 0; i < 29; ++i)
            if ((Bytes[i] & other.Bytes[i]) != other.Bytes[i]) return false;
        return true;
    }
    bool HasAny(const TAttributeSet& other) const {
        for (int i = 0; i < 29; ++i)
            if (Bytes[i] & other.Bytes[i]) return true;
        return false;
    }
    bool Empty() const {
        for (auto b : Bytes)
            if (b) return false;
        return true;
    }
    bool operator==(const TAttributeSet&) const = default;
};

// The 40 rule flags that the affix rules set on a word: bit n is flag n.
using TRuleFlags = std::uint64_t;

// A set of gender slots (256 bits): bits 0 to 5 are single slots, bit 254
// all six slots, bit 255 the slots 0 to 4.
using TGenderSet = TCharSet;

// Slot selectors: 0..4 one slot, 5..253 slot 5, 254 all six, 255 slots 0..4.
constexpr std::uint8_t CasusAllSlots = 254;
constexpr std::uint8_t CasusSlots0To4 = 255;

// For each of six gender slots, the cases (as letters) that a word or group
// still allows. Letters of a slot are distinct; an empty slot allows no case.
// Operations on a group of slots handle the slots in order 0, 1, 2 ... and
// build their result by merging each slot's letters into it in byte order.
class TRodzajCasus {
public:
    TRodzajCasus() = default;

    void Clear();
    void Assign(const TRodzajCasus& other) { *this = other; }

    std::string GetCases(std::uint8_t selector) const;
    void SetCases(std::uint8_t selector, std::string_view letters);
    void SetCasesForGenders(const TGenderSet& genders, std::string_view letters);

    // Every slot keeps the letters that the same slot of other holds; returns
    // the union of what remains.
    std::string IntersectWith(const TRodzajCasus& other);
    std::string IntersectSlot(std::uint8_t selector, std::string_view letters);
    std::string UnionWith(const TRodzajCasus& other);
    std::string UnionSlot(std::uint8_t selector, std::string_view letters);
    // Neither object changes.
    std::string CommonCasesWith(const TRodzajCasus& other) const;
    std::string CommonCasesOfSlot(std::uint8_t selector, std::string_view letters) const;
    // Narrows the selected slots in order 0..5 until one keeps a letter:
    // true at that slot (later slots stay as they were), false when every
    // selected slot became empty.
    bool NarrowForGenders(const TGenderSet& genders, std::string_view letters);
    // First of slots 0..4 that shares a letter with letters, else -1.
    int FirstSlotWithCase(std::string_view letters) const;
    // The slots 0..4 that share a letter with letters.
    TGenderSet SlotsWithCases(std::string_view letters) const;

    bool operator==(const TRodzajCasus&) const = default;

private:
    std::string Slots[6];
};

// Attributes of a bracketed category word of an entry ("(imię męskie)"); the
// set is cleared first, an unlisted word sets nothing.
void NameCategoryAttributes(std::string_view category, TAttributeSet& attributes);

// Class mask of a word that includes the classes it was derived from: bits
// from the rule flags 1 to 5, then the bit of the word class when below 32.
std::uint32_t ClassMaskFromDerivations(TRuleFlags flags, TWordClassId wordClass);

// "(" + the label of a syntactic role + ") ".
std::string SyntacticRoleLabel(int role, int subtype);

// The labels of a word's markers and attributes, for the analysis dumps.
std::string WordAttributesText(const TAttributeSet& attributes, int firstMarker, int secondMarker);
