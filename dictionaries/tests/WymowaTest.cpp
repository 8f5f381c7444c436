#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untWymowa.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

namespace {

// A Russian word in the internal form from Cyrillic, "+" after the stressed vowel.
std::string Ru(std::string_view utf8) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t plus = utf8.find('+', start);
        out += Lit(utf8.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start),
                   LangRussian);
        if (plus == std::string_view::npos) return out;
        // A "+" with nothing in front of it marks nothing.
        if (!out.empty()) out.back() = static_cast<char>(RuStressedVowel(static_cast<std::uint8_t>(out.back())));
        start = plus + 1;
    }
}

std::string Pl(std::string_view utf8) { return Lit(utf8, LangPolish); }

TEST(RuPhoneticSpelling, Cases) {
    struct Case {
        const char* word;
        TWordClassId wordClass;
        const char* expected; // Polish letters, UTF-8
    };
    const Case cases[] = {
        // One vowel: stressed by itself and shown without a mark; not so for a preposition.
        {"дом", PosUnknown, "dom"},
        {"дом", PosPreposition, ""},
        {"молоко", PosUnknown, ""}, // no stress mark, several vowels
        // Whole-word spellings, and a compound that begins with the first of them.
        {"что", PosUnknown, "szto"},
        {"что-то+", PosUnknown, "szto-t´o"},
        {"мы+ться", PosVerb, "mýcca"},
        {"смея+ться", PosVerb, "smie^jácca"},
        // Unstressed o is a, except in the unreduced words; a stressed a comes out accented.
        {"молоко+", PosNoun, "małak´o"},
        {"ра+дио", PosNoun, "rádio"},
        // A doubled consonant at the end is written once; right after the stress it stays.
        {"кла+сс", PosNoun, "kłas"}, // one vowel: stressed by itself, no mark
        {"ма+сса", PosNoun, "mássa"},
        {"касси+р", PosNoun, "kasír"},
        {"ко+лли", PosNoun, "k´oł(ł)i"},
        {"его+", PosUnknown, "jew´o"},
        {"ещё", PosAdverb, "jeszszi´o"},
        {"кафе+", PosNoun, "kafé"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuPhoneticSpelling(Ru(c.word), c.wordClass), Pl(c.expected)) << c.word;
}

TEST(RuPhoneticSpelling, UpperCaseAndHostileInputStayInBounds) {
    EXPECT_EQ(RuPhoneticSpelling(Ru("МОЛОКО+"), PosNoun), Pl("małak´o"));
    for (const char* odd : {"", "+", "'", "$", "сс", "тс", "ться", "--", "а+а+а+"})
        RuPhoneticSpelling(Ru(odd), PosNoun); // no read outside the word, whatever comes in
}

TEST(PronunciationSpelling, EnglishAndFrench) {
    EXPECT_EQ(EnPronunciationSpelling("ko:t", PronunciationPolish), "kot");
    EXPECT_EQ(EnPronunciationSpelling("*si:", PronunciationPolish), "'sij");
    EXPECT_EQ(EnPronunciationSpelling("si:", PronunciationPolish), "si");
    EXPECT_EQ(EnPronunciationSpelling("ko:t", PronunciationFont), "k\xBF:t");
    EXPECT_EQ(EnPronunciationSpelling("#i", PronunciationFont), "\x8C\xE9");
    EXPECT_EQ(EnPronunciationSpelling("t\x9A", PronunciationPolish), "cz");
    EXPECT_EQ(FrPronunciationSpelling("a~", PronunciationFont), "[~\x8C]");
    EXPECT_EQ(FrPronunciationSpelling("[par]", PronunciationFont), "[pa:r]");
    EXPECT_EQ(FrPronunciationSpelling("par", PronunciationPolish), "par");
    EXPECT_EQ(PronunciationSpelling("  {par} ", LangFrench, PronunciationFont, PosUnknown), "[pa:r]");
    EXPECT_EQ(PronunciationSpelling(" {x} ", LangSpanish, PronunciationFont, PosUnknown), "[x]");
    EXPECT_EQ(InsertBeforeStress("ab\xB4", 'i'), "abi\xB4");
    EXPECT_EQ(InsertBeforeStress("ab", 'i'), "abi");
}

} // namespace
