// The descriptor tables of the stored options: one row per registry value
// (or per font, or per history list) with its type, default, load rule and
// field. They drive the defaults, the reading, the writing and the tests.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "settings/untTransUstawienia.h"

enum class TOptionKind : std::uint8_t {
    Bool,    // integer value 1/0, any non-zero reads as true
    Int,     // integer value into a 32-bit field
    Byte,    // integer value, its low byte into an 8-bit field
    Str,     // string value
    Font,    // the font's values under the row's name as prefix
    History, // "SlHistoriaCount" and "SlHistoria%d": the search history
};

enum class TLoadRule : std::uint8_t {
    None,
    AboveMax,    // a value above Max becomes Replacement
    NonNegative, // a negative value becomes 0
};

enum class TReadWhen : std::uint8_t {
    Always,
    Separately,        // read by its own step, not by the loop over the table
    SpeechFeature,     // only when the product has the speech feature
    SimilarLettersMap, // only when the first language's keyboard map has similar letters
};

struct TOptionRow {
    const char* Name;
    TOptionKind Kind;
    std::int32_t Default = 0; // Bool, Int, Byte
    TLoadRule Rule = TLoadRule::None;
    std::int32_t Max = 0;
    std::int32_t Replacement = 0;
    TReadWhen When = TReadWhen::Always;
    TRelaxed<bool> TTransUstawienia::*BoolField = nullptr;
    TRelaxed<std::int32_t> TTransUstawienia::*IntField = nullptr;
    TRelaxed<std::uint8_t> TTransUstawienia::*ByteField = nullptr;
    std::string TTransUstawienia::*StrField = nullptr;
    TLockedValue<TSettingsFont> TTransUstawienia::*FontField = nullptr;
    const char* StrDefault = "";
    int FontMask = 0;
    // A value read is applied through the setter (which fires its event).
    void (TTransUstawienia::*BoolSetter)(bool) = nullptr;
    void (TTransUstawienia::*IntSetter)(std::int32_t) = nullptr;
    // With a setter: a missing value applies the current one through it too.
    bool ApplyWhenMissing = false;
    // The first of four values read only when all four exist.
    bool GroupOfFour = false;
};

// The values of a translator-mode key written only with automatic saving on,
// in the order in which they are written (139 rows).
std::span<const TOptionRow> TranslatorOptionRows();
// Geometry and history of a translator-mode key, written when positions are
// remembered.
std::span<const TOptionRow> TranslatorGeometryRows();
// The developer options of a translator-mode key, read and written only in
// developer builds.
std::span<const TOptionRow> DeveloperOptionRows();
// The values of the dictionary-mode key, in the order written (45 rows).
std::span<const TOptionRow> DictionaryOptionRows();

// The row's default put into its field (fonts and history have none here).
void ApplyRowDefault(TTransUstawienia& settings, const TOptionRow& row);
// A value read for an integer row after the width of its field and its load
// rule: what the field gets.
std::int32_t ApplyLoadRule(const TOptionRow& row, std::int32_t stored);

// The values as last read from or written to the registry: a save writes a
// value only when the option differs from it, so what another process
// stored meanwhile for an option this one did not change stays.
struct TTransUstawienia::TStoredValues {
    using TValue = std::variant<std::int32_t, std::string>;
    // Key path, "\n", value name.
    std::map<std::string, TValue> Values;
    // Written by the save under way; they join Values once the hive is written.
    std::map<std::string, TValue> Pending;
    // Registry operations under way (they nest: a load may save first).
    int Depth = 0;
};
