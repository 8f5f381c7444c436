// The reversible scrambler of dictionary lines and of the product-folder
// registry entry. It only obscures text; it protects nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untQXRConsts.h"

class TKod {
  public:
    // Scrambles with the given keys; the keys must outlive the object.
    explicit TKod(const TKodKeys& keys);

    // Variants 1..26, key kinds 1..6; anything else returns the text
    // unchanged, as does an empty text. Variants 1..3 use the additive form
    // (same length, bytes 0..29 untouched); the others a XOR form, the long
    // one when longForm is set or when variant > 11 and keyKind is 5. A XOR
    // form never writes a byte 0..32, so a scrambled line holds no line break.
    std::string ScrambleText(std::string_view text, int variant, bool longForm, int keyKind) const;
    // The inverse of ScrambleText with the same arguments; text that cannot
    // have come from ScrambleText is returned unchanged.
    std::string UnscrambleText(std::string_view text, int variant, bool longForm, int keyKind) const;

    // Whether ScrambleText of UnscrambleText of the text gives the text back,
    // that is whether the text can have come from ScrambleText; decided in one
    // pass over the text without building either text.
    bool IsScrambledForm(std::string_view text, int variant, bool longForm, int keyKind) const;
    // Whether a text that ScrambleText gives may hold a byte 0..32: always in
    // the additive form, in the XOR forms only when a marker or an escaped
    // byte can be one (never with the product's keys).
    bool CanWriteControlBytes(int variant, bool longForm, int keyKind) const;
    // The unscrambled text in front of the first separator, unscrambling no
    // further than needed: true with head set, or false (head then holds the
    // whole unscrambled text) when the unscrambled text holds no separator or
    // the separator is empty. The same as finding the separator in
    // UnscrambleText of the text.
    bool UnscrambleUntil(std::string_view text, int variant, bool longForm, int keyKind, std::string_view separator,
                         std::string& head) const;
    // Whether the head UnscrambleUntil would find in front of the one-byte
    // separator surely holds none of the bytes marked in `marked` (256
    // entries): true only when the separator is found and no marked byte
    // comes before it. False says nothing; the head is not kept.
    bool HeadHoldsNone(std::string_view text, int variant, int keyKind, char separator, const bool* marked) const;

    std::string ShiftScramble(std::string_view text, int variant, int keyKind) const;
    std::string ShiftUnscramble(std::string_view text, int variant, int keyKind) const;
    std::string XorScramble(std::string_view text, int variant, int keyKind) const;
    std::string XorUnscramble(std::string_view text, int variant, int keyKind) const;
    std::string XorScrambleLong(std::string_view text, int variant, int keyKind) const;
    std::string XorUnscrambleLong(std::string_view text, int variant, int keyKind) const;

  private:
    const TKodKeys* keys_;
    // XOR of the key bytes at positions 1..r of the key stream, r = 0..10
    // (r = 10 is one whole turn of the key), per variant and key kind.
    std::uint8_t streamXor_[KodVariantCount][KodKeyKindCount][KodKeyLength + 1];
};

// The process-wide scrambler, over the keys of the installed product record.
const TKod& Kod();
