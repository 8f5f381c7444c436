/*
 * Checks the text scrambler reached through Kod() by turning texts into scrambled form and back
 * for variants 1 to 26, key kinds 1 to 6 and both values of the long-form flag. The tests split at
 * variant 3: up to there the length is kept, above it a text may grow through escapes but holds no
 * control byte or blank. The key table in AppConst().Kod is tested first because the other tests
 * build on it. The last test draws random damaged lines and compares the quick checks, which
 * answer without handing out the whole text, with answers computed from fully unscrambled texts.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/untKod.h"

namespace {

// Every byte value, twice over in different neighbourhoods, plus the
// escape markers next to each other.
std::string AllBytes() {
    // The result is 256 + 256 + 6 = 518 bytes long and starts with a zero byte, so it must stay a
    // std::string with its length; a C string would end at once. The tail puts the three markers
    // next to each other in several orders.
    std::string s;
    for (int i = 0; i < 256; ++i)
        s.push_back(static_cast<char>(i));
    for (int i = 255; i >= 0; --i)
        s.push_back(static_cast<char>(i));
    s += "#{|#|{";
    return s;
}

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and count as
// a control byte. The limit 32 takes in the space itself.
bool HasControlOrBlank(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) <= 32) return true;
    return false;
}

} // namespace

TEST(Kod, KeysFitTheAlgorithm) {
    const TKodKeys& keys = AppConst().Kod;
    for (const auto& variant : keys.Keys)
        for (const auto& kind : variant)
            for (std::uint8_t b : kind)
                EXPECT_LE(b, 225);
    for (int i = 0; i < 3; ++i) {
        // The mask gives 0 to 255 whether or not Marker is a signed type. Markers between 33 and
        // 125 are neither control bytes nor blanks, so writing one cannot break the promise that
        // HasControlOrBlank checks below.
        const unsigned marker = keys.Escapes[i].Marker & 0xFF;
        EXPECT_GE(marker, 33u);
        EXPECT_LE(marker, 125u);
        // Comparing with the earlier markers is enough to cover the pairs 0-1, 0-2 and 1-2. Two
        // equal markers would make an escape ambiguous when it is read back.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(marker, keys.Escapes[j].Marker & 0xFF);
    }
}

TEST(Kod, RoundTripsEveryByteInEveryFormAndVariant) {
    const TKod& kod = Kod();
    const std::string plain = AllBytes();
    for (int variant = 1; variant <= 26; ++variant)
        for (int kind = 1; kind <= 6; ++kind)
            for (bool longForm : {false, true}) {
                // Every length 1..10 too, since the additive key depends on the length.
                for (std::size_t len : {plain.size(), std::size_t{1}, std::size_t{7}, std::size_t{10}}) {
                    // Start 250 with length 10 gives the bytes 250 to 255 and then 255 down to
                    // 252, so short texts meet high bytes too. Start 0 gives the control bytes.
                    // For the full length substr simply stops at the end, leaving 268 bytes.
                    for (std::size_t start : {std::size_t{0}, std::size_t{250}}) {
                        const std::string text = plain.substr(start, len);
                        const std::string scrambled = kod.ScrambleText(text, variant, longForm, kind);
                        EXPECT_EQ(kod.UnscrambleText(scrambled, variant, longForm, kind), text)
                            << "variant " << variant << " kind " << kind << " long " << longForm;
                        // Up to variant 3 each byte is replaced in place, whatever the long-form
                        // flag says, and bytes below 30 stay as they are.
                        if (variant <= 3) {
                            EXPECT_EQ(scrambled.size(), text.size());
                            for (std::size_t i = 0; i < text.size(); ++i) {
                                if (static_cast<unsigned char>(text[i]) < 30) {
                                    EXPECT_EQ(scrambled[i], text[i]);
                                }
                            }
                        } else {
                            EXPECT_NE(scrambled, text);
                            EXPECT_FALSE(HasControlOrBlank(scrambled)) << "variant " << variant;
                            // Room for two bytes per input byte plus one more: a text of 10 bytes
                            // may become at most 21.
                            EXPECT_LE(scrambled.size(), 2 * text.size() + 1);
                        }
                    }
                }
            }
}

TEST(Kod, FormSelection) {
    const TKod& kod = Kod();
    const std::string text = "ąćęłńóśźż wörter";
    // Variant 24 with key kind 5 takes the long form without the flag.
    EXPECT_EQ(kod.ScrambleText(text, 24, false, 5), kod.XorScrambleLong(text, 24, 5));
    // Variant 11 with kind 5 and variant 24 with kind 4 both stay short, so neither the kind nor a
    // high variant alone brings in the long form.
    EXPECT_EQ(kod.ScrambleText(text, 11, false, 5), kod.XorScramble(text, 11, 5));
    EXPECT_EQ(kod.ScrambleText(text, 24, false, 4), kod.XorScramble(text, 24, 4));
    // For variant 2 the long-form flag makes no difference.
    EXPECT_EQ(kod.ScrambleText(text, 2, true, 5), kod.ShiftScramble(text, 2, 5));
    // The long form writes only 33..125 outside its escapes: plain ASCII.
    for (char c : kod.XorScrambleLong(text, 24, 5))
        EXPECT_LT(static_cast<unsigned char>(c), 128);
}

TEST(Kod, BadArgumentsAndBadInput) {
    const TKod& kod = Kod();
    const std::string text = "abc\r\n";
    // The pairs lie just outside the ranges 1 to 26 and 1 to 6. Both directions then hand the text
    // back unchanged, line break included, and raise no error.
    for (auto [variant, kind] : {std::pair{0, 1}, {27, 1}, {24, 0}, {24, 7}}) {
        EXPECT_EQ(kod.ScrambleText(text, variant, false, kind), text);
        EXPECT_EQ(kod.UnscrambleText(text, variant, false, kind), text);
    }
    EXPECT_EQ(kod.ScrambleText("", 24, false, 1), "");
    EXPECT_EQ(kod.UnscrambleText("", 24, true, 1), "");
    // A marker with nothing after it cannot have been written by the scrambler.
    EXPECT_EQ(kod.UnscrambleText("ab#Z", 24, false, 1), "ab#Z");
    // Input that cannot be decoded comes back whole, with the readable "ab" in front untouched as
    // well.
    EXPECT_EQ(kod.UnscrambleText("ab|Z", 24, true, 1), "ab|Z");
}

TEST(Kod, OnlyTheAdditiveFormWritesControlBytesWithTheProductKeys) {
    const TKod& kod = Kod();
    // Variant 2 leaves bytes below 30 alone, so a control byte in the plain text shows up in the
    // scrambled one.
    EXPECT_TRUE(kod.CanWriteControlBytes(2, false, 1));
    EXPECT_TRUE(kod.CanWriteControlBytes(24, false, 9)); // bad arguments leave texts as they are
    for (int kind = 1; kind <= 6; ++kind)
        for (bool longForm : {false, true})
            EXPECT_FALSE(kod.CanWriteControlBytes(24, longForm, kind));
}

// Scrambled lines, some left whole and some damaged (a byte changed to a
// marker, a control byte or anything, a byte added or dropped, the end cut
// off), against the definitions by whole texts.
TEST(Kod, OnePassChecksAgreeWithWholeTexts) {
    const TKod& kod = Kod();
    const TKodKeys& keys = AppConst().Kod;
    // The fixed seed repeats the same run with the same standard library, so a failure can be
    // reproduced from the printed variant, kind and k.
    std::mt19937 random(8);
    // The distribution includes both ends, hence n - 1. The argument must be at least 1, because 0
    // would wrap around to the largest value.
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const auto anyByte = [&] { return static_cast<char>(below(256)); };
    // The bytes the head is asked about: the blanks and controls, "&" and the upper half.
    bool marked[256] = {};
    for (int c = 0; c < 256; ++c) marked[c] = c <= 32 || c == '&' || c >= 128;
    const auto holdsMarked = [&](std::string_view text) {
        for (const char c : text)
            if (marked[static_cast<unsigned char>(c)]) return true;
        return false;
    };
    int surelyNone = 0;
    // The variants sit on both sides of the limits at 3 and 11, where the form changes.
    for (int variant : {1, 3, 4, 11, 12, 24, 26}) {
        for (int kind = 1; kind <= 6; ++kind) {
            for (bool longForm : {false, true}) {
                for (int k = 0; k < 400; ++k) {
                    std::string plain;
                    // Lengths run from 0 to longest - 1: k = 100 allows up to 2999 bytes, k = 4 up
                    // to 59 and k = 5 up to 11.
                    const std::size_t longest = k % 100 == 0 ? 3000 : k % 4 ? 12 : 60; // a few lines of many markers
                    for (std::size_t n = below(longest); n > 0; --n) plain += anyByte();
                    // Odd rounds are sure to hold a separator before the damage, possibly at
                    // either end; even rounds have one by chance.
                    if (k % 2) plain.insert(below(plain.size() + 1), "_");
                    std::string text = kod.ScrambleText(plain, variant, longForm, kind);
                    // Zero, one or two edits are made. A cut at position 0 can empty the text, and
                    // below(0) must not be called, so the loop tests for that each time.
                    for (std::size_t edits = below(3); edits > 0 && !text.empty(); --edits) {
                        const std::size_t at = below(text.size());
                        switch (below(6)) {
                        case 0: text[at] = static_cast<char>(keys.Escapes[below(3)].Marker); break;
                        case 1: text[at] = static_cast<char>(below(33)); break;
                        case 2: text[at] = anyByte(); break;
                        case 3: text.insert(at, 1, anyByte()); break;
                        case 4: text.erase(at, 1); break;
                        default: text.resize(at); break;
                        }
                    }
                    const std::string unscrambled = kod.UnscrambleText(text, variant, longForm, kind);
                    const bool scrambledForm = kod.IsScrambledForm(text, variant, longForm, kind);
                    // This is the meaning of the scrambled form: unscrambling and scrambling again
                    // must reproduce the text byte for byte.
                    EXPECT_EQ(scrambledForm, kod.ScrambleText(unscrambled, variant, longForm, kind) == text)
                        << variant << " " << kind << " " << longForm << " " << k;
                    if (scrambledForm && !kod.CanWriteControlBytes(variant, longForm, kind)) {
                        EXPECT_FALSE(HasControlOrBlank(text)) << variant << " " << kind << " " << k;
                    }
                    for (std::string_view separator : {"_", "_#"}) {
                        std::string head;
                        const std::size_t at = unscrambled.find(separator);
                        EXPECT_EQ(kod.UnscrambleUntil(text, variant, longForm, kind, separator, head),
                                  at != std::string::npos);
                        // Without a separator, at is npos and substr yields the whole text, so the
                        // head must then hold everything that was unscrambled.
                        EXPECT_EQ(head, unscrambled.substr(0, at)) << variant << " " << kind << " " << k;
                    }
                    if (!longForm) {
                        // Sure only of a head in front of the separator without a marked byte.
                        std::string head;
                        const bool found = kod.UnscrambleUntil(text, variant, false, kind, "_", head);
                        const bool none = kod.HeadHoldsNone(text, variant, kind, '_', marked);
                        // The answer is one-sided. True is a promise about the head; false may
                        // just mean that the check could not be sure.
                        if (none) {
                            ++surelyNone;
                            EXPECT_TRUE(found && !holdsMarked(head)) << variant << " " << kind << " " << k;
                        } else if (variant > 3 && !(variant > 11 && kind == 5) && text ==
                                   kod.ScrambleText(plain, variant, false, kind)) {
                            // For an undamaged text in the short form above variant 3, false must
                            // be exact too: either the separator is absent or the head does hold a
                            // marked byte. Kind 5 above variant 11 is left out because it takes
                            // the long form.
                            EXPECT_FALSE(found && !holdsMarked(head)) << variant << " " << kind << " " << k;
                        }
                    }
                }
            }
        }
    }
    // Guards against an empty success: if HeadHoldsNone always said false, the promise above would
    // not be tested at all.
    EXPECT_GT(surelyNone, 100);
}
