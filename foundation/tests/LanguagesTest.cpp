/*
 * Checks the letter rules of the languages: changing case, the sets of letters, vowels and word
 * signs, language codes and names, removing or composing accents, and counting syllables. Texts
 * are byte strings with one byte per letter, made from UTF-8 literals by Lit, and a byte's meaning
 * depends on the language id passed along with it. For French, Italian, Swedish, Portuguese,
 * Turkish and Russian some letters are moved to other bytes, so expected values are built with the
 * same language as the input. The Russian tests draw on RuStressPairs, the table that pairs each
 * plain vowel with its stressed byte.
 */
#include <gtest/gtest.h>

#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"

namespace {

// Polish has no moved letters, so this gives the plain Windows bytes; "ż" becomes the single byte
// 0xBF.
std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

// Without the cast, bytes from 0x80 up would be negative where char is signed. Repeated bytes
// simply merge in the set.
TCharSet SetOf(std::string_view bytes) {
    TCharSet r;
    for (char c : bytes)
        r.Add(static_cast<unsigned char>(c));
    return r;
}

} // namespace

TEST(LetterCase, MapsTheAgreedBytesAndLeavesTheRest) {
    EXPECT_EQ(PlUpperCase(Pl("żółć")), Pl("ŻÓŁĆ"));
    EXPECT_EQ(PlLowerCase(Pl("ŻÓŁĆ ĄĘŃŚŹ ŠŤŽ ÄÖÜ Ş")), Pl("żółć ąęńśź šťž äöü ş"));
    EXPECT_EQ(PlUpperCase(Lit("ñandú ÿ", LangSpanish)), Lit("ÑANDÚ ÿ", LangSpanish));
    // ß, ÿ, ľ, the digit 5 and signs have no other case; × and Ľ are not lowered.
    for (std::uint8_t c : {0xDF, 0xFF, 0xBE, 0x35, 0x2E, 0xF7})
        EXPECT_EQ(PlUpperChar(c), c) << int(c);
    for (std::uint8_t c : {0xD7, 0xDF, 0xBC, 0x35})
        EXPECT_EQ(PlLowerChar(c), c) << int(c);
    // A byte without case passes both tests, so neither of them shows that a byte is a letter.
    // Code that needs a letter has to ask IsLangLetter or the sets of the language as well.
    EXPECT_TRUE(IsUpperChar('5') && IsLowerChar('5'));
    EXPECT_TRUE(IsUpperChar('A') && !IsLowerChar('A'));
    // The two mappings are inverses wherever they change a byte.
    for (int c = 0; c < 256; ++c) {
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // not end.
        const auto b = static_cast<std::uint8_t>(c);
        if (PlUpperChar(b) != b) {
            EXPECT_EQ(PlLowerChar(PlUpperChar(b)), b) << c;
        }
        // Bytes that a mapping leaves alone are skipped, as the round trip need not hold for them:
        // 'A' stays 'A' when raised, but lowering it then gives 'a'.
        if (PlLowerChar(b) != b) {
            EXPECT_EQ(PlUpperChar(PlLowerChar(b)), b) << c;
        }
    }
    EXPECT_EQ(PlUpperCase(""), "");
}

TEST(LangConsts, RowsAndCommonSets) {
    // Native names are kept in the language's own byte form, so each is compared with a literal
    // converted for that language.
    EXPECT_EQ(LangConsts[LangSpanish].NativeName, Lit("español", LangSpanish));
    EXPECT_EQ(LangConsts[LangFrench].NativeName, Lit("français", LangFrench));
    // The Russian name is kept in Latin letters, and a language without a native name has an empty
    // one.
    EXPECT_EQ(LangConsts[LangRussian].NativeName, "russkij");
    EXPECT_EQ(LangConsts[LangHungarian].NativeName, "");
    // The codes are the program's own: Portuguese is "po" here, not the "pt" of the ISO standard.
    EXPECT_EQ(LangConsts[LangPortuguese].Code2, "po");
    EXPECT_EQ(LangConsts[LangSpanish].Code3, "esp");

    // One byte is judged differently by language: 0xB3 is a letter in Polish but not in Spanish.
    const std::uint8_t lL = 0xB3, uA = 0xA5; // ł Ą
    EXPECT_TRUE(IsLangLetter(lL, LangPolish));
    EXPECT_FALSE(IsLangLetter(lL, LangSpanish));
    EXPECT_FALSE(IsLangUpper(uA, LangSpanish));
    EXPECT_TRUE(IsLangLower(0xF1, LangSpanish));                                 // ñ
    // ß belongs to both case sets, so being upper does not rule out being lower.
    EXPECT_TRUE(IsLangUpper(0xDF, LangGerman) && IsLangLower(0xDF, LangGerman)); // ß
    EXPECT_TRUE(IsLangLetter(0xFF, LangPolish));
    // The opposite can happen too: 0xFF is a letter in Polish but stands in neither case set. The
    // two case sets together may therefore be smaller than the letter set.
    EXPECT_FALSE(IsLangUpper(0xFF, LangPolish) || IsLangLower(0xFF, LangPolish));
    EXPECT_FALSE(IsLangLetter(0xD7, LangPolish)); // ×
    // Central and Western vowels differ by the grave letters: Č is a Polish consonant, [È] a French vowel.
    EXPECT_TRUE(LangConsts[LangPolish].ConsonantSet.Has(0xC8));
    EXPECT_TRUE(LangConsts[LangFrench].VowelSet.Has(0xC8));
    EXPECT_TRUE(LangConsts[LangPolish].SpecialSet.Has(0xEA)); // ę
    EXPECT_TRUE(LangConsts[LangEnglish].SpecialSet.Empty());
    for (int lang = 0; lang < LangCount; ++lang) {
        const TLangConst& row = LangConsts[lang];
        // Subtracting the letter set and finding nothing left means that the case set lies wholly
        // inside it.
        EXPECT_TRUE((row.UpperSet - row.LetterSet).Empty()) << lang;
        EXPECT_TRUE((row.LowerSet - row.LetterSet).Empty()) << lang;
        // Spanish takes the Western vowels and consonants whole, Ą Ż ł among them.
        if (lang != LangSpanish) {
            EXPECT_TRUE((row.VowelSet - row.LetterSet).Empty()) << lang;
            EXPECT_TRUE((row.ConsonantSet - row.LetterSet).Empty()) << lang;
        }
        EXPECT_TRUE(row.ExtraWordSet.Has('.')) << lang;
        // The apostrophe is an extra word sign in English alone. In Russian it is already one of
        // the letters of the internal form.
        EXPECT_EQ(row.ExtraWordSet.Has('\''), lang == LangEnglish) << lang;
    }
}

TEST(LangConsts, RussianRowAgreesWithTheInternalForm) {
    const TLangConst& ru = LangConsts[LangRussian];
    // The sets as the language table states them.
    const std::string letters = std::string("$'ABCDEFGHIJKLMNOPRSTUVYZabcdefghijklmnoprstuvyz") +
                                "\x8A\x8C\x8E\x9A\x9C\x9E\xAA\xBA\xC1\xC2\xC4\xC8\xC9\xCA\xCB\xCC\xCD\xD3"
                                "\xDA\xDB\xDC\xDD\xE1\xE2\xE4\xE8\xE9\xEA\xEB\xEC\xED\xF3\xFA\xFB\xFC\xFD";
    // Compares whole sets, so a missing letter is noticed as well as a surplus one.
    EXPECT_EQ(ru.LetterSet, SetOf(letters));
    EXPECT_EQ(ru.ConsonantSet,
              SetOf("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvz\x8A\x8C\x8E\x9A\x9C\x9E\xAA\xBA\xC8\xE8"));
    // In the Russian row each letter has a case, unlike 0xFF in the Polish row.
    EXPECT_EQ(ru.UpperSet | ru.LowerSet, ru.LetterSet);

    // Every Cyrillic letter (Windows-1251 А..я, Ё ё) lands in the right sets.
    const std::string cyrVowels = "\xC0\xC5\xC8\xCE\xD3\xDB\xDD\xDE\xDF\xA8"; // А Е И О У Ы Э Ю Я Ё
    // Collects 64 bytes from 0xC0 to 0xFF and then Ё and ё, which lie outside that run: 66 letters
    // in all.
    std::string cyr;
    for (int b = 0xC0; b <= 0xFF; ++b)
        cyr.push_back(static_cast<char>(b));
    cyr += "\xA8\xB8";
    for (char ch : cyr) {
        const auto x = static_cast<std::uint8_t>(ch);
        // Capitals lie below 0xE0, and so does Ё at 0xA8. The small ё at 0xB8 is below the limit
        // too and has to be excluded by name.
        const bool upper = x < 0xE0 && x != 0xB8;
        // Small letters sit 0x20 above their capitals, so 0xE0 becomes 0xC0. The pair ё and Ё is
        // just 0x10 apart, 0xB8 and 0xA8, and needs its own case.
        const std::uint8_t upperX = x >= 0xE0 ? x - 0x20 : x == 0xB8 ? 0xA8 : x;
        const std::uint8_t b = CharToInternalForm(x, true, AlphabetRussian);
        // The hard and soft signs have one byte for both cases, and the table counts it as lower.
        // Ъ at 0xDA is a capital by its code, yet its converted byte must be in LowerSet and not
        // in UpperSet.
        const bool sign = b == RuHardSign || b == RuSoftSign;
        EXPECT_TRUE(ru.LetterSet.Has(b)) << int(x);
        EXPECT_EQ(ru.UpperSet.Has(b), upper && !sign) << int(x);
        EXPECT_EQ(ru.LowerSet.Has(b), !upper || sign) << int(x);
        const bool vowel = cyrVowels.find(static_cast<char>(upperX)) != std::string::npos;
        EXPECT_EQ(ru.VowelSet.Has(b), vowel) << int(x);
        // The signs are letters but neither vowels nor consonants, so a letter that is not a vowel
        // is not necessarily a consonant.
        EXPECT_EQ(ru.ConsonantSet.Has(b), !vowel && !sign) << int(x);
    }
    for (const TRuStressPair& p : RuStressPairs) {
        // Stressed vowels have no letter of their own in Windows-1251, so the loop above does not
        // reach them. Each must be a vowel with the same case as its plain partner.
        EXPECT_TRUE(ru.VowelSet.Has(p.Stressed));
        EXPECT_EQ(ru.UpperSet.Has(p.Stressed), ru.UpperSet.Has(p.Plain));
    }
}

TEST(CharClasses, PositionsAndSigns) {
    const std::string dog = "dog";
    struct Case {
        // Positions count from 1, as the rows show: in "dog" 1 and 3 are letters, while 0, -1 and
        // 4 lie outside and answer false without an error.
        int pos;
        bool letter;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {3, true}, {4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsLangLetterAt(dog, c.pos, LangEnglish), c.letter) << c.pos;
    EXPECT_FALSE(IsLangLetterAt("", 1, LangPolish));
    EXPECT_TRUE(IsLangVowelAt(dog, 2, LangEnglish));
    // Position 2 is Ż because the converted text has one byte per letter; in UTF-8 the positions
    // would drift apart.
    EXPECT_TRUE(IsLangUpperAt(Pl("aŻ"), 2, LangPolish));
    EXPECT_TRUE(IsDigitAt("a7", 2));
    // The soft hyphen 0xAD counts as a hyphen here, just like "-".
    EXPECT_TRUE(IsHyphenAt("a\xAD", 2));
    EXPECT_TRUE(IsLetterDigitOrHyphenAt("-", 1, LangPolish));
    EXPECT_TRUE(IsLangLetterOrDigitAt("x9", 2, LangPolish));
    EXPECT_FALSE(IsLangLetter('a', 200)); // an id outside the table has no letters

    // sign: joiner, word-inner, Polish word char, English word char
    struct Sign {
        std::uint8_t c;
        // The three tests are not steps of one scale. A comma is a joiner but not allowed inside a
        // word, "/" is the reverse, and a full stop is a word character but neither of the two.
        // Even the hyphens differ: "-" is both joiner and inner, 0xAD a joiner alone. Only the
        // apostrophe separates Polish from English here.
        bool joiner, inner, plWord, enWord;
    } signs[] = {
        {'&', true, true, false, false},   {',', true, false, false, false}, {'-', true, true, false, false},
        {0xAD, true, false, false, false}, {'\'', false, true, false, true}, {'/', false, true, false, false},
        {0xB4, false, true, false, false}, {'.', false, false, true, true},  {'7', true, true, true, true},
        {' ', false, false, false, false},
    };
    for (const Sign& s : signs) {
        EXPECT_EQ(IsLetterDigitOrJoiner(s.c, LangPolish), s.joiner) << int(s.c);
        EXPECT_EQ(IsWordInnerChar(s.c, LangPolish), s.inner) << int(s.c);
        EXPECT_EQ(IsLangWordChar(s.c, LangPolish), s.plWord) << int(s.c);
        EXPECT_EQ(IsLangWordChar(s.c, LangEnglish), s.enWord) << int(s.c);
    }
}

TEST(LangTable, CodesAndPolishNames) {
    EXPECT_EQ(LangIdOfCode("ES"), LangSpanish);
    // Codes are accepted in either case, while LangCode gives them in lower case.
    EXPECT_EQ(LangIdOfCode("ru"), LangRussian);
    EXPECT_EQ(LangIdOfCode("tu"), LangTurkish);
    // An unknown or empty code falls back to Polish, so the result does not tell whether the code
    // was recognised.
    EXPECT_EQ(LangIdOfCode("xx"), LangPolish);
    EXPECT_EQ(LangIdOfCode(""), LangPolish);
    EXPECT_EQ(LangCode(LangCzech), "cz");
    EXPECT_EQ(LangCode(99), "");
    EXPECT_EQ(LanguageNamePl(LangSpanish, 0), Pl("hiszpański"));
    EXPECT_EQ(LanguageNamePl(LangHungarian, 0), Pl("węgierski"));
    // An empty name is the answer for a language without one, for the other value of the second
    // argument and for an id outside the table, so callers must be ready for it.
    EXPECT_EQ(LanguageNamePl(LangSwedish, 0), "");
    EXPECT_EQ(LanguageNamePl(LangPolish, 1), "");
    EXPECT_EQ(LanguageNamePl(200, 0), "");
}

// German umlauts and ß become two letters, so the result can be longer than the input. The case of
// the added letter follows its neighbours: "Äpfel" gives "Aepfel" but "ÄRGER" gives "AERGER", and
// "Ä Ä" and "xŒ -Œ" pin down the results beside blanks, hyphens and the ends of the text. The same
// letter folds by language: ü is "ue" in German but "u" in Spanish.
TEST(FoldDiacritics, PerLanguageRules) {
    struct Case {
        TLanguageId lang;
        const char* in;
        // Polish and Czech letters of their own stay unless the matching flag is set: "żółć"
        // becomes "zolc" with foldPolish alone. Other accents fold regardless. In the Polish row
        // "Čéć" the Č shares byte 0xC8 with the Western È and comes out as E.
        bool foldPolish, foldCzech;
        const char* out;
    } cases[] = {
        {LangGerman, "Straße", false, false, "Strasse"},
        {LangGerman, "STRAßE", false, false, "STRASSE"},
        {LangGerman, "ßa", false, false, "ssa"},
        {LangGerman, "Äpfel", false, false, "Aepfel"},
        {LangGerman, "ÄRGER", false, false, "AERGER"},
        {LangGerman, "Ä Ä", false, false, "AE Ae"},
        {LangGerman, "Müller öl", false, false, "Mueller oel"},
        {LangSpanish, "Müller ñandú", false, false, "Muller nandu"},
        {LangPolish, "żółć", false, false, "żółć"},
        {LangPolish, "żółć", true, false, "zolc"},
        {LangPolish, "ŚĆŹŃĄĘŁŻ śń", true, false, "SCZNAELZ sn"},
        {LangPolish, "Čéć", false, false, "Eeć"},
        {LangEnglish, "ąęóść Straße", false, false, "aeośc Straße"},
        {LangCzech, "čšžř ňťďěý", false, false, "čšžř ntdey"},
        {LangCzech, "čšžř", false, true,
         "csz"
         "r"},
        {LangHungarian, "őűöü ÁÉ", false, false, "ouou AE"},
        {LangFrench, "Œuvre", false, false, "Oeuvre"},
        {LangFrench, "SŒUR sœur", false, false, "SOEUR soeur"},
        {LangFrench, "xŒ -Œ", false, false, "xOe -OE"},
        {LangFrench, "Noël ça", false, false, "Noel ca"},
        // Letters the internal form moves fold as the letters they stand for;
        // one that does not fold comes back as it came.
        {LangFrench, "très père À Où Ïle", false, false, "tres pere A Ou Ile"},
        {LangItalian, "caffè città perché Ì Ò", false, false, "caffe citta perche I O"},
        {LangPortuguese, "à È ò Ù", false, false, "a E o U"},
        {LangSwedish, "Åsa då", false, false, "Åsa då"},
        {LangTurkish, "Ğ ğ", false, false, "Ğ ğ"},
    };
    // Expected texts pass through Lit with the same language, since letters that stay, such as the
    // Swedish Å, are still in their moved bytes in the result. The flag for ё is false throughout.
    for (const Case& c : cases)
        EXPECT_EQ(FoldDiacritics(Lit(c.in, c.lang), c.lang, false, c.foldPolish, c.foldCzech),
                  Lit(c.out, c.lang))
            << c.in << " lang " << int(c.lang);
}

TEST(RussianStress, FoldSplitAndComposeUseTheSamePairs) {
    for (const TRuStressPair& p : RuStressPairs) {
        // Builds texts of one byte each, because the functions under test take strings while the
        // table holds single bytes.
        const std::string stressed(1, static_cast<char>(p.Stressed)), plain(1, static_cast<char>(p.Plain));
        // The last argument selects the Russian pairs; the flags for diaeresis and grave are both
        // false here.
        EXPECT_EQ(ComposeAccent(p.Plain, false, false, true), p.Stressed);
        EXPECT_EQ(FoldDiacritics(stressed, LangRussian, false, false, false), plain);
        // With the first flag false the stress is dropped and the plain vowel remains, the same
        // result as folding.
        EXPECT_EQ(SplitStressMarks(stressed, LangRussian, false, false), plain);
    }
    const std::string moloko = "molok" + std::string(1, static_cast<char>(RuStressedVowel('o')));
    // The stressed byte is split into the plain vowel and the mark 0xB4, which makes the text one
    // byte longer. The last flag puts the mark after the vowel when true and before it when false.
    EXPECT_EQ(SplitStressMarks(moloko, LangRussian, true, true), "moloko\xB4");
    EXPECT_EQ(SplitStressMarks(moloko, LangRussian, true, false), "molok\xB4o");
    // For another language the text must come back unchanged, since the same byte may be an
    // ordinary letter there.
    EXPECT_EQ(SplitStressMarks(moloko, LangPolish, true, true), moloko);

    // The letter ё is a vowel in its own right, not a stressed е. Folding turns it into е only
    // when the third argument asks for it, and splitting off stress marks leaves it alone.
    const std::string yo = {static_cast<char>(RuYoUpper), static_cast<char>(RuYoLower)};
    EXPECT_EQ(FoldDiacritics(yo, LangRussian, false, false, false), yo);
    EXPECT_EQ(FoldDiacritics(yo, LangRussian, true, false, false), "Ee");
    EXPECT_EQ(SplitStressMarks(yo, LangRussian, true, true), yo);
    // Russian folding touches nothing but the stress marks and ё.
    EXPECT_EQ(FoldDiacritics(Lit("щи", LangRussian), LangRussian, true, true, true), Lit("щи", LangRussian));
    // A byte without a stressed partner is returned as it is.
    EXPECT_EQ(ComposeAccent('b', false, false, true), 'b');
}

TEST(ComposeAccent, WesternAccentsOfLowerCaseVowels) {
    struct Case {
        char c;
        // The diaeresis wins when both flags are set, as the first row shows, and with neither
        // flag the accent is acute: 'i' becomes í. Capitals and y come back unchanged.
        bool diaeresis, grave;
        const char* out;
    } cases[] = {
        {'a', true, true, "ä"},  {'e', false, true, "è"}, {'i', false, false, "í"}, {'o', true, false, "ö"},
        {'u', false, true, "ù"}, {'A', true, false, "A"}, {'y', false, false, "y"},
    };
    // German has no moved letters, so Lit gives the plain Windows byte. Taking French or Italian
    // here would compare with a different byte for ù and the like.
    for (const Case& c : cases)
        EXPECT_EQ(ComposeAccent(c.c, c.diaeresis, c.grave, false),
                  static_cast<std::uint8_t>(Lit(c.out, LangGerman)[0]))
            << c.c;
}

TEST(Spellings, UmlautsAndOeLigature) {
    // The case of the first letter decides the case of the umlaut, so "Ae" and "AE" both give Ä.
    EXPECT_EQ(DigraphsToUmlauts("Aepfel AERGER Oel OEL oel Ueber UEBER ueber Mae"),
              Lit("Äpfel ÄRGER Öl ÖL öl Über ÜBER über Mä", LangGerman));
    // A small letter followed by a capital is left alone. The replacement looks at letters, not at
    // words, so "bauen" changes as well.
    EXPECT_EQ(DigraphsToUmlauts("aE bauen"), "aE ba\xFCn");
    EXPECT_EQ(ExpandOeLigature(Lit("Œuvre sœur", LangFrench), LangFrench), "Oeuvre soeur");
    // The ligature is expanded for French; with English the same bytes are returned untouched.
    EXPECT_EQ(ExpandOeLigature(Lit("Œuvre", LangFrench), LangEnglish), Lit("Œuvre", LangFrench));
}

// Neighbouring vowels are grouped by rules of each language. Spanish takes "aeiou" as one group,
// and Polish "pięćdziesiąt" has the three groups ię, ie and ią. French joins certain vowels and
// not others: "ai" in "maison" is one, giving 2 with the o, while "voilà" gives 3 because o, i and
// à count separately. Danish has no vowel groups, so even "aeiou" gives 0.
TEST(CountSyllables, PerLanguageVowelGroups) {
    struct Case {
        TLanguageId lang;
        const char* word;
        int count;
    } cases[] = {
        {LangFrench, "beau", 2},
        {LangFrench, "oeuvre", 2},
        {LangFrench, "OEUVRE", 2},
        {LangFrench, "maison", 2},
        {LangFrench, "yeux", 1},
        {LangSpanish, "aeiou", 1},
        {LangSpanish, "canción", 2},
        {LangPolish, "żółć", 1},
        {LangPolish, "pięćdziesiąt", 3},
        {LangGerman, "Mädchen", 2},
        {LangHungarian, "hy", 0},
        {LangDanish, "aeiou", 0},
        {LangEnglish, "", 0},
        {LangCzech, "ýý", 1},
        // Moved letters count as the vowels they stand for.
        {LangFrench, "père", 2},
        {LangFrench, "très", 1},
        {LangFrench, "voilà", 3},
        {LangItalian, "città", 2},
        {LangItalian, "Però", 2},
        {LangPortuguese, "àò", 1},
        {LangSwedish, "då", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountSyllables(Lit(c.word, c.lang), c.lang), c.count) << c.word;
    // An id outside the table gives 0, the same answer as for an empty word.
    EXPECT_EQ(CountSyllables("aa", 99), 0);
    // Russian counts every vowel byte, stressed or not.
    const std::string word = std::string("aa") + static_cast<char>(RuStressedVowel('o'));
    // Neighbouring vowels are not grouped in Russian: "aa" and a stressed o make 3, where Spanish
    // would join a run of vowels into one.
    EXPECT_EQ(CountSyllables(word, LangRussian), 3);
}
