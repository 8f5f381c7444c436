#include "foundation/untKod.h"

#include <cstdint>
#include <cstring>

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

// XOR of the key bytes at positions 1..count, as the XOR forms use them,
// from the table of XORs over the first positions of the key.
Byte KeyStreamXor(const std::uint8_t* prefixes, std::size_t count) {
    return static_cast<Byte>(((count / KodKeyLength) % 2 ? prefixes[KodKeyLength] : 0) ^
                             prefixes[count % KodKeyLength]);
}

// The check byte as ScrambleText writes it for a text whose bytes XOR to plainXor.
Byte StoredCheck(const TKodKeys& keys, Byte plainXor, int classCount) {
    Byte check = keys.CheckStart ^ plainXor;
    if (int cls = EscapeClass(keys, check, classCount)) check = static_cast<Byte>(check + Shift(keys, cls));
    return check;
}

// IsScrambledForm of a XOR form, read as the unscrambler reads it: every
// marker takes the next byte as an escaped one, which must be of the marker's
// class; every other byte must be of no class; and the check byte must be
// the one the unscrambled text gives.
bool XorRoundTripsSequential(const TKodKeys& keys, const std::uint8_t* prefixes, std::string_view text,
                             int classCount) {
    if (text.size() < 2) return false; // a lone check byte unscrambles to nothing
    const Byte check = static_cast<Byte>(text.back());
    const std::string_view body = text.substr(0, text.size() - 1);
    Byte bodyXor = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < body.size(); ++i, ++count) {
        Byte c = static_cast<Byte>(body[i]);
        int escaped = 0;
        for (int cls = 1; cls <= classCount; ++cls) {
            if (c != Marker(keys, cls)) continue;
            if (i + 1 >= body.size()) return false;
            c = static_cast<Byte>(static_cast<Byte>(body[++i]) - Shift(keys, cls));
            escaped = cls;
            break;
        }
        if (EscapeClass(keys, c, classCount) != escaped) return false;
        bodyXor ^= c;
    }
    const Byte plainXor = bodyXor ^ KeyStreamXor(prefixes, count) ^ (count % 2 ? check : 0);
    return StoredCheck(keys, plainXor, classCount) == check;
}

// The same for the short form when no escaped byte can be the marker (as with
// the product's keys): then every marker starts an escape, each byte is
// judged by itself and the byte before it, and the loop has no branches.
// Sixteen bytes of the body with the byte before each: the lanes collect
// the faults, the XOR of the bytes to be unscrambled and the markers, each
// only where use[k] is 0xFF. Masks (0 or 0xFF) rather than branches, so that
// the compiler makes vector code.
constexpr std::size_t LaneCount = 16;
struct TShortLanes {
    Byte Bad[LaneCount] = {};
    Byte Xor[LaneCount] = {};
    Byte Markers[LaneCount] = {}; // counted before they can overflow
};

// Sixteen lanes out, sixteen in use, sixteen out: the sixteen from
// LaneWindow + 16 - k leave out the first k lanes, those from
// LaneWindow + 32 - k use only the first k.
constexpr Byte LaneWindow[3 * LaneCount] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

inline void ShortBlock(const Byte* before, const Byte* bytes, const Byte* use, Byte marker, Byte shift,
                       TShortLanes& lanes) {
    for (std::size_t k = 0; k < LaneCount; ++k) {
        const Byte b = bytes[k];
        const Byte afterMarker = static_cast<Byte>(-(before[k] == marker));
        const Byte isMarker = static_cast<Byte>(-(b == marker));
        const Byte unshifted = static_cast<Byte>(b - shift);
        const Byte escapedBad = static_cast<Byte>(~(-(unshifted <= 32) | -(unshifted == marker)));
        const Byte plainBad = static_cast<Byte>(~(isMarker | -(b > 32)));
        lanes.Bad[k] |= static_cast<Byte>(((afterMarker & escapedBad) | (~afterMarker & plainBad)) & use[k]);
        lanes.Xor[k] ^= static_cast<Byte>(((afterMarker & unshifted) | (~afterMarker & b)) & ~isMarker & use[k]);
        lanes.Markers[k] = static_cast<Byte>(lanes.Markers[k] + (isMarker & use[k] & 1));
    }
}

// Eight lanes as one number.
std::uint64_t EightLanes(const Byte* lanes) {
    std::uint64_t x;
    std::memcpy(&x, lanes, sizeof x);
    return x;
}

bool XorRoundTripsShort(const TKodKeys& keys, const std::uint8_t* prefixes, std::string_view text) {
    const std::size_t n = text.size() - 1; // the body; text.size() >= 2
    const Byte marker = Marker(keys, 1), shift = Shift(keys, 1);
    const auto* t = reinterpret_cast<const Byte*>(text.data());
    if (t[n - 1] == marker) return false;           // a marker with nothing after it
    if (t[0] <= 32 && t[0] != marker) return false; // the first byte cannot be an escaped one
    Byte bodyXor = t[0] == marker ? 0 : t[0];
    std::size_t markers = t[0] == marker;
    TShortLanes lanes;
    const auto countMarkers = [&] {
        // At most fifteen blocks a lane: the sums of eight lanes stay below 256 each.
        const std::uint64_t sums = EightLanes(lanes.Markers) + EightLanes(lanes.Markers + 8);
        markers += static_cast<std::size_t>((sums * 0x0101010101010101ull) >> 56);
        std::memset(lanes.Markers, 0, sizeof lanes.Markers);
    };
    std::size_t i = 1, blocks = 0;
    for (; i + LaneCount <= n; i += LaneCount) {
        ShortBlock(t + i - 1, t + i, LaneWindow + LaneCount, marker, shift, lanes);
        if (++blocks % 7 == 0) countMarkers();
    }
    if (i < n) {
        if (n > LaneCount) {
            // The last sixteen bytes again, leaving out those already taken.
            const std::size_t start = n - LaneCount;
            ShortBlock(t + start - 1, t + start, LaneWindow + LaneCount - (i - start), marker, shift, lanes);
        } else {
            Byte last[LaneCount + 1] = {};
            std::memcpy(last, t + i - 1, n - i + 1);
            ShortBlock(last, last + 1, LaneWindow + 2 * LaneCount - (n - i), marker, shift, lanes);
        }
    }
    countMarkers();
    if (EightLanes(lanes.Bad) | EightLanes(lanes.Bad + 8)) return false;
    std::uint64_t x = EightLanes(lanes.Xor) ^ EightLanes(lanes.Xor + 8);
    x ^= x >> 32;
    x ^= x >> 16;
    x ^= x >> 8;
    bodyXor ^= static_cast<Byte>(x);
    const std::size_t count = n - markers;
    const Byte check = t[n];
    const Byte plainXor = bodyXor ^ KeyStreamXor(prefixes, count) ^ (count % 2 ? check : 0);
    return StoredCheck(keys, plainXor, 1) == check;
}

// Whether an escaped byte of the short form can equal the marker.
bool MarkerCanBeEscaped(const TKodKeys& keys) {
    const Byte unshifted = static_cast<Byte>(Marker(keys, 1) - Shift(keys, 1));
    return unshifted <= 32 || unshifted == Marker(keys, 1);
}

} // namespace

TKod::TKod(const TKodKeys& keys) : keys_(&keys) {
    for (int variant = 0; variant < KodVariantCount; ++variant)
        for (int kind = 0; kind < KodKeyKindCount; ++kind) {
            // Position k of the stream uses key byte k mod 10: positions 1..9, then 0.
            std::uint8_t* prefixes = streamXor_[variant][kind];
            prefixes[0] = 0;
            for (int r = 1; r <= KodKeyLength; ++r)
                prefixes[r] = prefixes[r - 1] ^ keys.Keys[variant][kind][r % KodKeyLength];
        }
}

bool TKod::IsScrambledForm(std::string_view text, int variant, bool longForm, int keyKind) const {
    if (text.empty() || !ValidArgs(variant, keyKind)) return true; // both directions leave it as it is
    if (variant <= 3) return ShiftScramble(ShiftUnscramble(text, variant, keyKind), variant, keyKind) == text;
    const std::uint8_t* prefixes = streamXor_[variant - 1][keyKind - 1];
    if (UsesLongForm(variant, longForm, keyKind)) return XorRoundTripsSequential(*keys_, prefixes, text, 3);
    if (text.size() < 2) return false;
    if (MarkerCanBeEscaped(*keys_)) return XorRoundTripsSequential(*keys_, prefixes, text, 1);
    return XorRoundTripsShort(*keys_, prefixes, text);
}

bool TKod::CanWriteControlBytes(int variant, bool longForm, int keyKind) const {
    if (!ValidArgs(variant, keyKind) || variant <= 3) return true;
    const int classCount = UsesLongForm(variant, longForm, keyKind) ? 3 : 1;
    for (int c = 0; c < 256; ++c) {
        const int cls = EscapeClass(*keys_, static_cast<Byte>(c), classCount);
        if (cls && (Marker(*keys_, cls) <= 32 || static_cast<Byte>(c + Shift(*keys_, cls)) <= 32)) return true;
    }
    return false;
}

bool TKod::UnscrambleUntil(std::string_view text, int variant, bool longForm, int keyKind,
                           std::string_view separator, std::string& head) const {
    head.clear();
    const auto whole = [&] {
        head = UnscrambleText(text, variant, longForm, keyKind);
        const std::size_t at = separator.empty() ? std::string::npos : head.find(separator);
        if (at == std::string::npos) return false;
        head.resize(at);
        return true;
    };
    // Only the XOR forms unscramble from the front; an unscrambler that would
    // give the text back unchanged is left to UnscrambleText.
    if (separator.empty() || text.size() < 2 || !ValidArgs(variant, keyKind) || variant <= 3) return whole();
    const int classCount = UsesLongForm(variant, longForm, keyKind) ? 3 : 1;
    const Byte check = static_cast<Byte>(text.back());
    const std::string_view body = text.substr(0, text.size() - 1);
    // A marker that ends the body with nothing to escape makes UnscrambleText
    // give the text back as it is. Markers escape whatever follows them, so
    // a run of markers at the end is read in pairs: an odd run leaves one alone.
    const auto isMarker = [&](char ch) {
        for (int cls = 1; cls <= classCount; ++cls)
            if (static_cast<Byte>(ch) == Marker(*keys_, cls)) return true;
        return false;
    };
    std::size_t run = 0;
    while (run < body.size() && isMarker(body[body.size() - 1 - run]))
        ++run;
    if (run % 2) return whole();
    const std::uint8_t* key = keys_->Keys[variant - 1][keyKind - 1];
    Byte markers[3] = {}, shifts[3] = {};
    for (int cls = 1; cls <= classCount; ++cls) {
        markers[cls - 1] = Marker(*keys_, cls);
        shifts[cls - 1] = Shift(*keys_, cls);
    }
    const char last = separator.back();
    // The unscrambled text is never longer than the body. Most lines are
    // short: they are unscrambled on the stack and only the head is copied.
    constexpr std::size_t OnStack = 256;
    char onStack[OnStack];
    if (body.size() > OnStack) head.resize(body.size());
    char* out = body.size() > OnStack ? head.data() : onStack;
    const auto found = [&](std::size_t written) {
        if (out == onStack) head.assign(onStack, written);
        else head.resize(written);
    };
    std::size_t written = 0;
    std::size_t position = 1; // of the key byte, mod KodKeyLength
    if (classCount == 1 && separator.size() == 1) {
        // The usual case, every line of a file read through it: one escape
        // class and a one-byte separator, which ends the head before it is written.
        const Byte marker = markers[0], shift = shifts[0];
        for (std::size_t i = 0; i < body.size(); ++i) {
            Byte c = static_cast<Byte>(body[i]);
            if (c == marker) c = static_cast<Byte>(static_cast<Byte>(body[++i]) - shift); // an odd run was ruled out
            const char plain = static_cast<char>(check ^ key[position] ^ c);
            if (plain == last) {
                found(written);
                return true;
            }
            out[written++] = plain;
            if (++position == KodKeyLength) position = 0;
        }
        found(written);
        return false;
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        Byte c = static_cast<Byte>(body[i]);
        for (int k = 0; k < classCount; ++k) {
            if (c != markers[k]) continue;
            c = static_cast<Byte>(static_cast<Byte>(body[++i]) - shifts[k]); // an odd run was ruled out
            break;
        }
        const char plain = static_cast<char>(check ^ key[position] ^ c);
        out[written++] = plain;
        position = position + 1 == KodKeyLength ? 0 : position + 1;
        if (plain == last && written >= separator.size() &&
            std::memcmp(out + written - separator.size(), separator.data(), separator.size()) == 0) {
            found(written - separator.size());
            return true;
        }
    }
    found(written);
    return false;
}

bool TKod::HeadHoldsNone(std::string_view text, int variant, int keyKind, char separator, const bool* marked) const {
    // The short XOR form only, as UnscrambleUntil reads it; anything else is left to it.
    if (text.size() < 2 || !ValidArgs(variant, keyKind) || variant <= 3 || UsesLongForm(variant, false, keyKind))
        return false;
    const Byte check = static_cast<Byte>(text.back());
    const std::string_view body = text.substr(0, text.size() - 1);
    const Byte marker = Marker(*keys_, 1), shift = Shift(*keys_, 1);
    std::size_t run = 0;
    while (run < body.size() && static_cast<Byte>(body[body.size() - 1 - run]) == marker)
        ++run;
    if (run % 2) return false;
    const std::uint8_t* key = keys_->Keys[variant - 1][keyKind - 1];
    std::size_t position = 1;
    for (std::size_t i = 0; i < body.size(); ++i) {
        Byte c = static_cast<Byte>(body[i]);
        if (c == marker) c = static_cast<Byte>(static_cast<Byte>(body[++i]) - shift);
        const char plain = static_cast<char>(check ^ key[position] ^ c);
        if (plain == separator) return true;
        if (marked[static_cast<Byte>(plain)]) return false;
        if (++position == KodKeyLength) position = 0;
    }
    return false;
}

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
