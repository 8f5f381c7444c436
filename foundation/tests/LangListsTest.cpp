/*
 * Checks the constant tables kept for each language: qualifier codes, word lists and keyboard
 * maps, plus the text form of a byte set. Words and key letters are stored as single bytes in the
 * language's own form, so the tests turn their UTF-8 literals into such bytes with Lit, or turn
 * stored bytes back with LangCharToWide, before comparing. QXRLangConsts hands out the row of a
 * language, and the alternative Russian keyboard map comes from a function of its own. Language
 * ids outside the table are expected to give an empty row.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untWordLists.h"

namespace {

// The letter a key types, read back through the language's code page.
std::u16string KeyLetters(const TMapKeyInfo& key, TLanguageId lang) {
    // The upper letter comes first, so the result compares directly with a two-letter literal such
    // as u"Ąą".
    return {LangCharToWide(key.Upper, lang), LangCharToWide(key.Lower, lang)};
}

// Looks at the used slots alone and compares the shortcut exactly. The result points into the
// given map, so it is valid only as long as that map, and it is null when no key has the shortcut.
const TMapKeyInfo* FindKey(const TMapKeysInfo& map, const std::string& shortCut) {
    for (int i = 0; i < map.KeyCount; ++i)
        if (map.Keys[static_cast<std::size_t>(i)].ShortCut == shortCut)
            return &map.Keys[static_cast<std::size_t>(i)];
    return nullptr;
}

} // namespace

// Names are matched with their case: "ar" is 1 but "AR" is 0, and "A" is 132 but "a" is 0. A text
// of digits stands for its own number up to 255. Signs, blanks, trailing letters and numbers too
// large all give 0, which is also the answer for "0", so a caller cannot tell these apart.
TEST(LangLists, QualifierCodeOf) {
    struct Case {
        std::string text;
        int code;
    } cases[] = {
        {"zo", 44},
        {"z", 27},
        {"xx", 0},
        {"57", 57},
        {"AR", 0},
        {"ar", 1},
        {"A", 132},
        {"a", 0},
        {"", 0},
        {Lit("żg", LangPolish), 45},
        {"0", 0},
        {"255", 255},
        {"256", 0},
        {"-5", 0},
        {"5a", 0},
        {" 5", 0},
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualifierCodeOf(24, LangSpanish, c.text), c.code) << c.text;
    // Product number and variant do not change the table.
    EXPECT_EQ(QualifierCodeOf(0, 0, "zo"), 44);
}

TEST(LangLists, ByteSetToText) {
    // Each member is written as a plus sign, the number and a blank, so the text ends in a blank
    // unless the set is empty.
    EXPECT_EQ(ByteSetToText(TCharSet{1, 57}), "+1 +57 ");
    // The order is by value, not the order in which the members were given.
    EXPECT_EQ(ByteSetToText(TCharSet{255, 0}), "+0 +255 ");
    EXPECT_EQ(ByteSetToText(TCharSet{}), "");
}

// The same word can be in one list and absent from another of the same language, as "casa" is, or
// stand in two lists, as "mieć za" does. Phrases with blanks are looked up whole.
TEST(LangLists, WordListMembership) {
    struct Case {
        TLanguageId lang;
        int list;
        const char* word;
        bool found;
    } cases[] = {
        {LangSpanish, LangListDetect, "señor", true},
        {LangSpanish, LangListDetect, "casa", false},
        {LangSpanish, LangListFrequent, "casa", true},
        {LangSpanish, LangListAccentExact, "en cuanto a mí", true},
        {LangSpanish, LangListAnalysis, "tener que", true},
        {LangPolish, LangListSentenceOnly, "kto tam", true},
        {LangPolish, LangListNoPhrase, "mieć za", true},
        {LangPolish, LangListAnalysis, "mieć za", true},
        {LangPolish, LangListFrequent, "człowiek", true},
        {LangPolish, LangListDetect, "który", true},
        {LangPolish, LangListDetect, "señor", false},
        {LangRussian, LangListFrequent, "который", true},
        {LangFrench, LangListFrequent, "être", true},
        {LangItalian, LangListDetect, "perché", true},
        {LangGerman, LangListDetect, "über", true},
    };
    for (const Case& c : cases) {
        // The lists hold bytes in the language's form, which for French, Italian and Russian
        // differs from the plain Windows bytes, so the word must be converted with the same
        // language id.
        const std::string word = Lit(c.word, c.lang);
        EXPECT_EQ(IsWordInList(word, QXRLangConsts(c.lang).Lists[static_cast<std::size_t>(c.list)],
                               TCase::Exact, false),
                  c.found)
            << int(c.lang) << " " << c.list << " " << c.word;
    }
    // The ids from LangHungarian up have keyboard maps but no word lists, so each of their lists
    // must be empty.
    for (int lang = LangHungarian; lang < LangCount; ++lang)
        for (const std::string& list : QXRLangConsts(static_cast<TLanguageId>(lang)).Lists)
            EXPECT_EQ(list, "") << lang;
    // 13 is the first id past the table and 200 lies far outside; both must be answered without
    // reading beyond the rows.
    EXPECT_EQ(QXRLangConsts(13).Lists[0], "");
    EXPECT_EQ(QXRLangConsts(200).Keys.KeyMap, 0);
}

TEST(LangLists, KeyMapRows) {
    // The rows below stand in the order of the language ids, since the loop uses the id as index.
    // A new language needs its row at the matching place.
    struct Row {
        int keyMap, similar, own, similarSet;
        const char* prefix;
        int keys;
    } rows[LangCount] = {
        {1, 0, 238, 238, "PL", 9},  {0, 0, 238, 238, "EN", 0},  {1, 1, 0, 238, "FR", 14},
        {1, 0, 238, 238, "DE", 4},  {1, 0, 0, 238, "IT", 16},   {1, 0, 0, 238, "ES", 9},
        {1, 0, 204, 238, "RU", 35}, {1, 0, 238, 238, "HU", 9},  {1, 0, 0, 238, "SV", 3},
        {1, 0, 0, 238, "PO", 13},   {1, 0, 238, 238, "CZ", 15}, {1, 0, 0, 238, "DA", 3},
        {1, 0, 162, 238, "TU", 9},
    };
    // Goes through all slots, not just the used ones, and is shared by the language maps and the
    // alternative Russian map. The text passed as what names the map in a failure message.
    auto checkKeys = [](const TMapKeysInfo& map, const std::string& what) {
        std::set<std::string> shortcuts;
        for (int i = 0; i < MapKeySlots; ++i) {
            const TMapKeyInfo& key = map.Keys[static_cast<std::size_t>(i)];
            if (i < map.KeyCount) {
                EXPECT_FALSE(key.ShortCut.empty()) << what << " key " << i;
                EXPECT_NE(key.Upper, 0) << what << " key " << i;
                EXPECT_NE(key.Lower, 0) << what << " key " << i;
                // A shortcut used twice would leave the later key unreachable.
                EXPECT_TRUE(shortcuts.insert(key.ShortCut).second) << what << " " << key.ShortCut;
            } else {
                // Slots from KeyCount on must be blank, so a key added without raising KeyCount is
                // noticed here.
                EXPECT_TRUE(key.ShortCut.empty() && key.Upper == 0 && key.Lower == 0) << what << " key " << i;
            }
        }
    };
    for (int lang = 0; lang < LangCount; ++lang) {
        const TMapKeysInfo& map = QXRLangConsts(static_cast<TLanguageId>(lang)).Keys;
        const Row& r = rows[lang];
        EXPECT_EQ(map.KeyMap, r.keyMap) << lang;
        EXPECT_EQ(map.SimilarLetters, r.similar) << lang;
        EXPECT_EQ(map.OwnCharset, r.own) << lang;
        EXPECT_EQ(map.SimilarCharset, r.similarSet) << lang;
        EXPECT_EQ(map.Prefix, r.prefix) << lang;
        EXPECT_EQ(map.KeyCount, r.keys) << lang;
        checkKeys(map, r.prefix);
    }
    // This map is not one of the rows checked above, so its prefix, character set and 39 keys are
    // checked separately; the ordinary Russian map has 35.
    const TMapKeysInfo& alt = RussianAltKeyMap();
    EXPECT_EQ(alt.Prefix, "RUALT");
    EXPECT_EQ(alt.KeyCount, 39);
    EXPECT_EQ(alt.OwnCharset, CharsetRussian);
    checkKeys(alt, "RUALT");
}

TEST(LangLists, KeyLettersInTheLanguagesCodePage) {
    struct Case {
        TLanguageId lang;
        bool alt;
        const char* shortCut;
        const char16_t* letters; // upper, lower
        // True when the key's second pair of letters equals the first, false when the second pair
        // is zero, as for the signs ¡ and ¿, which have no separate capital.
        bool secondRepeats;
    } cases[] = {
        {LangPolish, false, "Ctrl+Alt+A", u"Ąą", true},
        {LangPolish, false, "Ctrl+Alt+X", u"Źź", true},
        {LangPolish, false, "Ctrl+Alt+Z", u"Żż", true},
        {LangSpanish, false, "Ctrl+Alt+N", u"Ññ", true},
        {LangSpanish, false, "Ctrl+Alt+J", u"Üü", true},
        {LangSpanish, false, "Ctrl+Alt+1", u"¡¡", false},
        {LangSpanish, false, "Ctrl+Alt+/", u"¿¿", false},
        {LangRussian, false, "W", u"Вв", true},
        {LangRussian, true, "F", u"Аа", true},
        {LangRussian, true, ",", u"Бб", true},
        {LangRussian, true, "D", u"Вв", true},
        {LangCzech, false, "Ctrl+Alt+J", u"Ůů", true},
        {LangTurkish, false, "Ctrl+Alt+J", u"Iı", true},
    };
    for (const Case& c : cases) {
        const TMapKeysInfo& map = c.alt ? RussianAltKeyMap() : QXRLangConsts(c.lang).Keys;
        const TMapKeyInfo* key = FindKey(map, c.shortCut);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(key, nullptr) << c.shortCut;
        // Reading through the language's code page matters: the same byte is a different letter in
        // another language.
        EXPECT_EQ(KeyLetters(*key, c.lang), c.letters) << c.shortCut;
        if (c.secondRepeats) {
            EXPECT_EQ(key->Upper2, key->Upper) << c.shortCut;
            EXPECT_EQ(key->Lower2, key->Lower) << c.shortCut;
        } else {
            EXPECT_EQ(key->Upper2, 0) << c.shortCut;
            EXPECT_EQ(key->Lower2, 0) << c.shortCut;
        }
    }
    // The Spanish keys in their order.
    const TMapKeysInfo& es = QXRLangConsts(LangSpanish).Keys;
    std::u16string uppers;
    for (int i = 0; i < es.KeyCount; ++i)
        uppers += LangCharToWide(es.Keys[static_cast<std::size_t>(i)].Upper, LangSpanish);
    // Nine letters, in agreement with the key count of 9 in the Spanish row above. Reordering the
    // keys breaks this check even if each shortcut still types its letter.
    EXPECT_EQ(uppers, u"ÁÉÍÑÓÚÜ¡¿");
}
