// Words never to translate: a user list per language pair that the
// translation copies unchanged. A line is the word, " _ " and its flags text:
// "W" ignore letter case, "F" include inflected forms, both ("WF") or none.
//
// Indexes are 0-based; an index out of range gives an empty text, 0 flags or
// false and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/untTransSlowniki.h"

// The flags word: low byte W, high byte F.
constexpr std::uint16_t NoTranslateIgnoreCase = 0x0001;
constexpr std::uint16_t NoTranslateWithForms = 0x0100;

enum class TNoTranslateAdd {
    Added,
    AlreadyListed, // whatever its flags: nothing changes
    Refused,       // empty, or holds the key separator "_" or a control byte
};

class TTransSlownikNieTlum : public TTransSlownik {
  public:
    // Dictionary type 11, key kind 4, both languages the given one.
    explicit TTransSlownikNieTlum(TLanguageId lang);

    std::string WordAt(int index) const { return EntryKey(index); }
    std::uint16_t FlagsAt(int index) const;
    // "W" when the low byte is set, then "F" from 256 on; empty for 0.
    static std::string FlagsText(std::uint16_t flags);
    // W for an upper-case "W" anywhere in the text, F likewise.
    static std::uint16_t ParseFlags(std::string_view text);

    // Adds the word (trimmed) at its sorted place; index is the new line's,
    // or the listed entry's.
    TNoTranslateAdd AddWord(std::string_view word, std::uint16_t flags, int& index);
    // The text in the 8-bit form of the view's language, then AddWord.
    TNoTranslateAdd AddWordW(std::u16string_view word, std::uint16_t flags, int& index);
    bool DeleteWord(int index);
    // Whether the word is listed: as it stands (with forms asked, only an
    // entry with F counts), else lower-cased for an entry with W (and F when
    // forms are asked).
    bool IsNotTranslated(std::string_view word, bool withForms);
};
