#include <gtest/gtest.h>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

TEST(InternalForm, LanguageAlphabetMapping) {
    const int expected[13] = {4, 1, 2, 3, 7, 6, 9, 10, 5, 13, 14, 15, 16};
    for (int lang = 0; lang < LangCount; ++lang) EXPECT_EQ(LangToAlphabet(lang), expected[lang]);
    EXPECT_EQ(LangToAlphabet(40), 0);
    EXPECT_EQ(AlphabetToLang(11), LangPolish);  // the second English alphabet maps back to Polish
    EXPECT_EQ(AlphabetToLang(9), LangRussian);
    EXPECT_EQ(AlphabetToLang(99), 0);
    EXPECT_EQ(LangToUiColumn(LangSpanish), 5);
    EXPECT_EQ(LangToUiColumn(LangPolish), 0);
    EXPECT_EQ(LangToUiColumn(LangHungarian), 0);
}

TEST(InternalForm, RoundTripsEveryLanguageThatUsesIt) {
    struct Case {
        TLanguageId lang;
        const char* text;
    } cases[] = {
        {LangFrench, "À bientôt, très chère Noël, où est l'œuvre naïve? Ça"},
        {LangItalian, "perché città così più però lunedì È"},
        {LangSwedish, "Åsa åt ärter och öl"},
        {LangPortuguese, "À noite, São Paulo, ações, ótimo, Último, à vó"},
        {LangTurkish, "Ağaç, ĞÜŞİÖÇ, ığdır"},
        {LangRussian, "Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖ"},
    };
    for (const Case& c : cases) {
        std::u16string wide = Utf8ToUtf16(c.text);
        std::string windows;
        for (char16_t ch : wide) windows.push_back(static_cast<char>(WideCharToLangByte(ch, LangEnglish)));
        std::string internal = ToInternalForm(windows, c.lang);
        EXPECT_EQ(internal.size(), windows.size());
        EXPECT_EQ(FromInternalForm(internal, c.lang), windows) << c.text;
        EXPECT_EQ(Lit(c.text, c.lang), internal) << c.text;
    }
}

TEST(InternalForm, RussianLettersLieInTheLatinForm) {
    // Every Cyrillic letter becomes a letter of the Latin form: $ ' A-P R-V Y Z, or one of
    // the Windows-1250 letters Š Ś Ž Ş Č and the accented vowels.
    const std::string allowed = std::string("$'ABCDEFGHIJKLMNOPRSTUVYZabcdefghijklmnoprstuvyz") +
                                "\x8A\x8C\x8E\x9A\x9C\x9E\xAA\xBA\xC1\xC2\xC4\xC8\xC9\xCA\xCB\xCC\xCD\xD3"
                                "\xDA\xDB\xDC\xDD\xE1\xE2\xE4\xE8\xE9\xEA\xEB\xEC\xED\xF3\xFA\xFB\xFC\xFD";
    for (int b = 0xC0; b <= 0xFF; ++b)
        EXPECT_NE(allowed.find(static_cast<char>(CharToInternalForm(b, true, AlphabetRussian))), std::string::npos)
            << b;
    EXPECT_EQ(Lit("ёЁ", LangRussian), "\xEB\xCB");
    EXPECT_EQ(Lit("щи", LangRussian), "\x9Ci");
    // Stressed vowels read back as their plain Cyrillic vowel.
    for (const TRuStressPair& p : RuStressPairs) {
        EXPECT_EQ(CharToInternalForm(p.Stressed, false, AlphabetRussian), CharToInternalForm(p.Plain, false, AlphabetRussian));
        EXPECT_EQ(RuStressedVowel(p.Plain), p.Stressed);
        EXPECT_EQ(RuPlainVowel(p.Stressed), p.Plain);
    }
    EXPECT_EQ(std::string(RuAlphabetUpper).size(), 32u);
}

TEST(InternalForm, MovedLetterTargetsComeBackAsTheMovedLetter) {
    // Á is not French; it holds À, so it reads back as À.
    EXPECT_EQ(CharToInternalForm(0xC0, true, AlphabetFrench), 0xC1);
    EXPECT_EQ(CharToInternalForm(0xC1, false, AlphabetFrench), 0xC0);
    // Languages without an internal form pass through.
    EXPECT_EQ(ToInternalForm("\xC0\xC8", LangPolish), "\xC0\xC8");
    EXPECT_EQ(RuToInternalForm("\xC0", LangFrench), "\xC0");
}

TEST(Literal, WritesTheWindowsBytesOfTheLanguage) {
    EXPECT_EQ(Lit("żółć", LangPolish), "\xBF\xF3\xB3\xE6");
    EXPECT_EQ(Lit("ñandú", LangSpanish), "\xF1" "and\xFA");
    EXPECT_EQ(Lit("Œ", LangEnglish), "\x8C");
    EXPECT_EQ(Lit("?", LangPolish), "?");
    EXPECT_THROW(Lit("漢", LangPolish), std::invalid_argument);
    // Asked again, in either order of the languages, each keeps its own bytes.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Lit("À", LangSpanish), "\xC0");
        EXPECT_EQ(Lit("À", LangFrench), "\xC1");
        EXPECT_EQ(Lit("żółć", LangPolish), "\xBF\xF3\xB3\xE6");
        EXPECT_THROW(Lit("漢", LangPolish), std::invalid_argument);
    }
}

// Plain ASCII is read without the table of converted literals: in every
// language it gives what the conversion byte by byte gives.
TEST(Literal, AsciiTextIsTheConversionOfEachByte) {
    std::string ascii;
    for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
    for (TLanguageId lang = 0; lang < LangCount; ++lang) {
        std::string bytes;
        for (const char c : ascii) bytes += static_cast<char>(WideCharToLangByte(static_cast<char16_t>(c), LangEnglish));
        EXPECT_EQ(Lit(ascii, lang), ToInternalForm(bytes, lang)) << int(lang);
        EXPECT_EQ(Lit("casa", lang), ToInternalForm("casa", lang)) << int(lang);
    }
}

TEST(InternalForm, RoundTripsEveryLetterOfTheLanguagesThatUseIt) {
    struct Case {
        TLanguageId lang;
        const char* letters;
    } cases[] = {
        {LangFrench, "aàâæbcçdeéèêëfghiîïjklmnoôœpqrstuùûüvwxyÿzAÀÂÆBCÇDEÉÈÊËFGHIÎÏJKLMNOÔŒPQRSTUÙÛÜVWXYZ"},
        // Ú holds Ù: Italian writes ù, never ú.
        {LangItalian, "aàbcdeèéfghiìíîjklmnoòópqrstuùvzAÀBCDEÈÉFGHIÌÍÎJKLMNOÒÓPQRSTUÙVZ"},
        {LangSwedish, "abcdeéfghijklmnopqrstuvwxyzåäöABCDEÉFGHIJKLMNOPQRSTUVWXYZÅÄÖ"},
        {LangPortuguese, "aáàâãbcçdeéêfghiíjklmnoóôõpqrstuúüvwxyzAÁÀÂÃBCÇDEÉÊFGHIÍJKLMNOÓÔÕPQRSTUÚÜVWXYZ"},
        {LangTurkish, "abcçdefgğhıijklmnoöprsştuüvyzâîûABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZÂÎÛ"},
        // The hard and soft signs have one byte for both cases (they never begin a word), so
        // Ъ and Ь are left out: they come back as ъ and ь.
        {LangRussian, "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ"},
    };
    for (const Case& c : cases) {
        std::string windows;
        for (char16_t ch : Utf8ToUtf16(c.letters)) windows.push_back(static_cast<char>(WideCharToLangByte(ch, LangEnglish)));
        ASSERT_EQ(windows.find('?'), std::string::npos) << c.letters;
        const std::string internal = ToInternalForm(windows, c.lang);
        // Distinct letters stay distinct, so nothing is lost on the way back.
        for (std::size_t i = 0; i < windows.size(); ++i)
            for (std::size_t k = i + 1; k < windows.size(); ++k)
                if (windows[i] != windows[k]) {
                    EXPECT_NE(internal[i], internal[k]) << c.letters << " " << i << " " << k;
                }
        EXPECT_EQ(FromInternalForm(internal, c.lang), windows) << c.letters;
    }
}

TEST(InternalForm, FromInternalFormPartConvertsTheChosenPart) {
    const std::string line = Lit("père_où", LangFrench);        // the internal form of both halves
    const std::string head = Lit("père", LangEnglish), tail = Lit("où", LangEnglish);  // Windows text
    const TCharSet none;
    EXPECT_EQ(FromInternalFormPart(line, AlphabetFrench, InternalFormPartBeforeUnderscore, none, none),
              head + "_" + line.substr(5));
    EXPECT_EQ(FromInternalFormPart(line, AlphabetFrench, InternalFormPartAfterUnderscore, none, none),
              line.substr(0, 5) + tail);
    EXPECT_EQ(FromInternalFormPart(line, AlphabetFrench, InternalFormPartWhole, none, none), head + "_" + tail);
    // Without "_" the halves are empty.
    const std::string word = Lit("père", LangFrench);
    EXPECT_EQ(FromInternalFormPart(word, AlphabetFrench, InternalFormPartBeforeUnderscore, none, none), word);
    EXPECT_EQ(FromInternalFormPart(word, AlphabetFrench, InternalFormPartAfterUnderscore, none, none), word);
    // Runs: from a '[' (included) up to the next ']'; an unclosed run goes to the end.
    const std::string runs = Lit("è[è]è[è", LangFrench);
    const std::string e = Lit("è", LangFrench), eWin = Lit("è", LangEnglish);
    EXPECT_EQ(FromInternalFormPart(runs, AlphabetFrench, InternalFormPartRuns, TCharSet{'['}, TCharSet{']'}),
              e + "[" + eWin + "]" + e + "[" + eWin);
    EXPECT_EQ(FromInternalFormPart(runs, AlphabetFrench, 9, TCharSet{'['}, TCharSet{']'}), runs);
}
