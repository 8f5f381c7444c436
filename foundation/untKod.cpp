#include "foundation/untKod.h"

#include <cstdint>

namespace {

using Byte = std::uint8_t;

bool ValidArgs(int variant, int keyKind) {
    return variant >= 1 && variant <= KodVariantCount && keyKind >= 1 && keyKind <= KodKeyKindCount;
}

bool UsesLongForm(int variant, bool longForm, int keyKind) {
    return longForm || (variant > 11 && keyKind == 5);
}

// The escape class (1..3) of a byte among the first classCount classes, or 0.
int EscapeClass(const TKodKeys& keys, Byte c, int classCount) {
    for (int k = 0; k < classCount; ++k) {
        bool fixed = k == 0 ? c <= 32 : k == 1 ? (c >= 126 && c <= 190) : c >= 191;
        if (fixed || c == static_cast<Byte>(keys.Escapes[k].Marker)) return k + 1;
    }
    return 0;
}

Byte Marker(const TKodKeys& keys, int cls) {
    return static_cast<Byte>(keys.Escapes[cls - 1].Marker);
}
Byte Shift(const TKodKeys& keys, int cls) {
    return static_cast<Byte>(keys.Escapes[cls - 1].Shift);
}

Byte KeyByte(const TKodKeys& keys, int variant, int keyKind, std::size_t position) {
    return keys.Keys[variant - 1][keyKind - 1][position % KodKeyLength];
}

std::string XorScrambleClasses(const TKodKeys& keys, std::string_view text, int variant, int keyKind,
                               int classCount) {
    Byte check = keys.CheckStart;
    for (char ch : text)
        check ^= static_cast<Byte>(ch);
    if (int cls = EscapeClass(keys, check, classCount)) check = static_cast<Byte>(check + Shift(keys, cls));

    std::string out;
    out.reserve(text.size() * 2 + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Byte c =
            static_cast<Byte>(static_cast<Byte>(text[i]) ^ check ^ KeyByte(keys, variant, keyKind, i + 1));
        if (int cls = EscapeClass(keys, c, classCount)) {
            out.push_back(static_cast<char>(Marker(keys, cls)));
            c = static_cast<Byte>(c + Shift(keys, cls));
        }
        out.push_back(static_cast<char>(c));
    }
    out.push_back(static_cast<char>(check));
    return out;
}

std::string XorUnscrambleClasses(const TKodKeys& keys, std::string_view text, int variant, int keyKind,
                                 int classCount) {
    Byte check = static_cast<Byte>(text.back());
    std::string_view body = text.substr(0, text.size() - 1);
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        Byte c = static_cast<Byte>(body[i]);
        for (int cls = 1; cls <= classCount; ++cls) {
            if (c != Marker(keys, cls)) continue;
            if (i + 1 >= body.size()) return std::string(text); // a marker with nothing after it
            c = static_cast<Byte>(static_cast<Byte>(body[++i]) - Shift(keys, cls));
            break;
        }
        out.push_back(static_cast<char>(check ^ KeyByte(keys, variant, keyKind, out.size() + 1) ^ c));
    }
    return out;
}

} // namespace

std::string TKod::ScrambleText(std::string_view text, int variant, bool longForm, int keyKind) const {
    if (text.empty()) return std::string();
    if (!ValidArgs(variant, keyKind)) return std::string(text);
    if (variant <= 3) return ShiftScramble(text, variant, keyKind);
    if (UsesLongForm(variant, longForm, keyKind)) return XorScrambleLong(text, variant, keyKind);
    return XorScramble(text, variant, keyKind);
}

std::string TKod::UnscrambleText(std::string_view text, int variant, bool longForm, int keyKind) const {
    if (text.empty()) return std::string();
    if (!ValidArgs(variant, keyKind)) return std::string(text);
    if (variant <= 3) return ShiftUnscramble(text, variant, keyKind);
    if (UsesLongForm(variant, longForm, keyKind)) return XorUnscrambleLong(text, variant, keyKind);
    return XorUnscramble(text, variant, keyKind);
}

// Bytes from 30 up turn within the ring 30..255 (226 values); bytes below 30
// pass unchanged, so line breaks and tabs survive.
std::string TKod::ShiftScramble(std::string_view text, int variant, int keyKind) const {
    if (!ValidArgs(variant, keyKind)) return std::string(text);
    std::string out(text);
    const std::size_t base = text.size() % 10;
    for (std::size_t i = 1; i <= out.size(); ++i) {
        int c = static_cast<Byte>(out[i - 1]);
        if (c < 30) continue;
        c += KeyByte(*keys_, variant, keyKind, base + i);
        if (c > 255) c = c - 256 + 30;
        out[i - 1] = static_cast<char>(c);
    }
    return out;
}

std::string TKod::ShiftUnscramble(std::string_view text, int variant, int keyKind) const {
    if (!ValidArgs(variant, keyKind)) return std::string(text);
    std::string out(text);
    const std::size_t base = text.size() % 10;
    for (std::size_t i = 1; i <= out.size(); ++i) {
        int c = static_cast<Byte>(out[i - 1]);
        if (c < 30) continue;
        c -= KeyByte(*keys_, variant, keyKind, base + i);
        if (c < 30) c = c - 30 + 256;
        out[i - 1] = static_cast<char>(c);
    }
    return out;
}

std::string TKod::XorScramble(std::string_view text, int variant, int keyKind) const {
    if (text.empty() || !ValidArgs(variant, keyKind)) return std::string(text);
    return XorScrambleClasses(*keys_, text, variant, keyKind, 1);
}

std::string TKod::XorUnscramble(std::string_view text, int variant, int keyKind) const {
    if (text.empty() || !ValidArgs(variant, keyKind)) return std::string(text);
    return XorUnscrambleClasses(*keys_, text, variant, keyKind, 1);
}

std::string TKod::XorScrambleLong(std::string_view text, int variant, int keyKind) const {
    if (text.empty() || !ValidArgs(variant, keyKind)) return std::string(text);
    return XorScrambleClasses(*keys_, text, variant, keyKind, 3);
}

std::string TKod::XorUnscrambleLong(std::string_view text, int variant, int keyKind) const {
    if (text.empty() || !ValidArgs(variant, keyKind)) return std::string(text);
    return XorUnscrambleClasses(*keys_, text, variant, keyKind, 3);
}

const TKod& Kod() {
    static const TKod kod(AppConst().Kod);
    return kod;
}
