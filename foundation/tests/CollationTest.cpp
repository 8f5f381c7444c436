/*
 * Checks the word order of each alphabet: digraphs, accents, skipped signs and the options that
 * relax the comparison. A table of word pairs fixes the rules. After that, fixed and random words
 * are run through CompareLangWords and CompareLangWordsWithoutShortcuts, which must agree in sign,
 * so that the quick paths cannot drift from the full comparison. The rest covers antisymmetry, the
 * alphabet and accent tables and the Hungarian rewriting steps. Words go through Lit first,
 * because the comparison works on 8-bit engine text and not on UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"

namespace {

// Reduces a result to -1, 0 or 1, since the tests rely on the sign of a comparison and not on its
// size.
int SignOf(int v) { return (v > 0) - (v < 0); }

// A Russian word with the vowel at 1-based position pos stressed.
std::string Stressed(const char* utf8, std::size_t pos) {
    // Lit gives one byte for each Russian letter, so pos counts letters. It must lie between 1 and
    // the word's length; 0 would wrap round in pos - 1.
    std::string w = Lit(utf8, LangRussian);
    // The cast keeps bytes above 0x7F from reaching RuStressedVowel as negative numbers.
    w[pos - 1] = static_cast<char>(RuStressedVowel(static_cast<std::uint8_t>(w[pos - 1])));
    return w;
}

// One expected comparison. Both words are already engine text, made for the language of the row,
// while alphabet chooses the order, so the two can be combined freely.
struct TCase {
    std::string a, b;
    TAlphabetId alphabet;
    CompareFlags flags;
    int expected;  // sign
    // False marks rules that treat the two words differently, such as an ignored capital that
    // counts in the first word alone. Swapping those would not simply turn the sign round.
    bool reverse;  // the swapped pair gives the opposite sign
    const char* what;
};

constexpr CompareFlags Std = StandardCompareFlags;

std::vector<TCase> Cases() {
    // One converter for each language, because Lit depends on it: the French è, for one, has an
    // internal form. A word built with the wrong converter could test other bytes than its text
    // shows.
    auto pl = [](const char* s) { return Lit(s, LangPolish); };
    auto fr = [](const char* s) { return Lit(s, LangFrench); };
    auto de = [](const char* s) { return Lit(s, LangGerman); };
    auto es = [](const char* s) { return Lit(s, LangSpanish); };
    auto cz = [](const char* s) { return Lit(s, LangCzech); };
    auto hu = [](const char* s) { return Lit(s, LangHungarian); };
    auto tr = [](const char* s) { return Lit(s, LangTurkish); };
    auto ru = [](const char* s) { return Lit(s, LangRussian); };
    // Letters are compared first, and accents and skipped signs only settle a tie. "a.b" and "ab"
    // have the same letters, so the point decides and puts "a.b" second. In French the accent
    // difference nearest the end of the word decides: "côte" comes before "coté" because plain e
    // meets é at the end, although ô stands earlier. A digraph is one letter: Spanish "chico"
    // follows "cuna", since ch comes after every c with another letter. Dropping soft hyphens
    // happens before that, so c and h with one between them still join.
    return {
        {pl("a"), pl("ą"), AlphabetPolish, Std, -1, true, "a before ą"},
        {pl("ą"), pl("b"), AlphabetPolish, Std, -1, true, "ą before b"},
        {pl("zał"), pl("żal"), AlphabetPolish, Std, -1, true, "z before ż"},
        {pl("Ala"), pl("ala"), AlphabetPolish, Std, -1, true, "capital first"},
        {pl("Ala"), pl("ala"), AlphabetPolish2, Std, 1, true, "second Polish alphabet: capital last"},
        {pl("a-b"), pl("ab"), AlphabetPolish, Std, -1, true, "hyphen before letters"},
        {pl("a b"), pl("a-b"), AlphabetPolish, Std, -1, true, "blank before hyphen"},
        {pl("a1"), pl("a b"), AlphabetPolish, Std, -1, true, "digit before blank"},
        {pl("a.b"), pl("ab"), AlphabetPolish, Std, 1, true, "skipped point decides the tie"},
        {pl("-ab"), pl("ab"), AlphabetPolish, Std, 1, true, "leading hyphen skipped"},
        {pl("a.b"), pl("a,b"), AlphabetPolish, Std, 1, true, "signs at the same place: byte order"},
        {pl("ab."), pl("a.b"), AlphabetPolish, Std, -1, true, "later sign sorts first"},
        {pl("abc"), pl("ab"), AlphabetPolish, Std, 1, true, "prefix first"},
        {pl("ko\u00ADt"), pl("kot"), AlphabetPolish, Std, 0, true, "soft hyphen ignored"},
        {pl("ko\u00ADt"), pl("kot"), AlphabetPolish, 0, 1, true, "soft hyphen kept without the option"},
        {"", pl("a"), AlphabetPolish, Std, 1, true, "empty word last"},
        {pl("\u00AD"), pl("\u00ADa"), AlphabetPolish, Std, 1, true, "a word of soft hyphens is empty"},
        {"", "", AlphabetPolish, Std, 0, true, "two empty words"},
        {es("chico"), es("cuna"), AlphabetSpanish, Std, 1, true, "ch after cu"},
        {es("chico"), es("dado"), AlphabetSpanish, Std, -1, true, "ch before d"},
        {es("llama"), es("luz"), AlphabetSpanish, Std, 1, true, "ll after lu"},
        {es("Chile"), es("chile"), AlphabetSpanish, Std, -1, true, "Ch a capital ch"},
        {es("CHILE"), es("cine"), AlphabetSpanish, Std, 1, true, "CH after ci"},
        {es("c\u00ADha"), es("c\u00ADxa"), AlphabetSpanish, Std, 1, true, "a dropped soft hyphen joins ch"},
        {es("xLl\u00ADl"), es("xlz"), AlphabetSpanish, Std, -1, true, "a dropped soft hyphen makes a run of l"},
        {es("nube"), es("ñame"), AlphabetSpanish, Std, -1, true, "n before ñ"},
        {es("ñame"), es("oso"), AlphabetSpanish, Std, -1, true, "ñ before o"},
        {es("cafe"), es("café"), AlphabetSpanish, Std, -1, true, "plain before accented"},
        {cz("chata"), cz("hrad"), AlphabetCzech, Std, 1, true, "Czech ch after h"},
        {cz("chata"), cz("ihned"), AlphabetCzech, Std, -1, true, "Czech ch before i"},
        {cz("čaj"), cz("dům"), AlphabetCzech, Std, -1, true, "č before d"},
        {de("Maße"), de("Masse"), AlphabetGerman, Std, -1, true, "ß before ss"},
        {de("Masse"), de("Maße"), AlphabetGerman, Std | CmpSharpS, 0, true, "ß as ss"},
        {de("STRASSE"), de("STRAßE"), AlphabetGerman, Std | CmpSharpS, 0, true, "ß as SS among capitals"},
        {de("MAß"), de("MASS"), AlphabetGerman, Std | CmpSharpS, 0, true, "ß after two capitals as SS"},
        {de("Aß"), de("Ass"), AlphabetGerman, Std | CmpSharpS, 0, true, "ß after a single capital as ss"},
        {de("Mueller"), de("Müller"), AlphabetGerman, Std | CmpUmlauts, 0, true, "umlaut as ue"},
        {de("MUELLER"), de("MÜLLER"), AlphabetGerman, Std | CmpUmlauts, 0, true, "umlaut as UE among capitals"},
        {de("Mueller"), de("Müller"), AlphabetGerman, Std, -1, true, "umlaut kept without the option"},
        {fr("cote"), fr("côte"), AlphabetFrench, Std, -1, true, "cote before côte"},
        {fr("côte"), fr("coté"), AlphabetFrench, Std, -1, true, "côte before coté"},
        {fr("coté"), fr("côté"), AlphabetFrench, Std, -1, true, "coté before côté"},
        {fr("côte"), fr("cote"), AlphabetFrench, Std | CmpIgnoreAccents, 0, true, "accents ignored"},
        {fr("l’eau"), fr("l'eau"), AlphabetFrench, Std, 0, true, "typographic apostrophe"},
        {fr("'hôtel"), fr("hôtel"), AlphabetFrench, Std, 0, true, "apostrophe before h dropped"},
        {fr("œuvre"), fr("oeuvre"), AlphabetFrench, Std, 0, true, "œ written out"},
        {fr("père"), fr("pèse"), AlphabetFrench, Std, -1, true, "internal-form è"},
        {Stressed("молоко", 6), Stressed("молоко", 2), AlphabetRussian, Std, 0, true, "stress only"},
        {Stressed("молоко", 6), ru("молоко"), AlphabetRussian, CmpKeepRussianStress, -1, true,
         "stress kept: stressed word first"},
        {ru("еж"), ru("ёж"), AlphabetRussian, Std, 0, false, "ё matches е in a look-up"},
        {ru("ёж"), ru("еж"), AlphabetRussian, Std, 1, false, "е does not match ё"},
        {ru("ёж"), ru("еж"), AlphabetRussian, Std | CmpYoAsYe, 0, true, "ё as е"},
        {ru("ёж"), ru("жаба"), AlphabetRussian, Std, -1, true, "ё sorts as е"},
        {ru("яма"), ru("юла"), AlphabetRussian, Std, 1, true, "я after ю"},
        {ru("шея"), ru("щит"), AlphabetRussian, Std, -1, true, "ш before щ"},
        {hu("csak"), hu("cukor"), AlphabetHungarian, Std, 1, true, "cs after cu"},
        {hu("dzseki"), hu("dzéta"), AlphabetHungarian, Std, 1, true, "dzs after dz"},
        {hu("Csak"), hu("cukor"), AlphabetHungarian, Std, 1, true, "Cs after cu"},
        {tr("dag^"), tr("dağ"), AlphabetTurkish, Std, 0, true, "g^ spells ğ"},
        {tr("dağ"), tr("dah"), AlphabetTurkish, Std, -1, true, "ğ before h"},
        {tr("ışık"), tr("iş"), AlphabetTurkish, Std, -1, true, "ı before i"},
        {pl("B"), pl("a"), AlphabetAscii, Std, -1, true, "alphabet 0: bytes only"},
        {pl("Dom"), pl("dom"), AlphabetPolish, Std | CmpIgnoreCase, 0, false, "first word's capital ignored"},
        {pl("dom"), pl("Dom"), AlphabetPolish, Std | CmpIgnoreCase, 1, false, "second word's capital counts"},
        {pl("Dom"), pl("dom"), AlphabetPolish, Std | CmpFirstLetterCase, 0, false, "first letter lowered"},
        {fr("ECOLE"), fr("ÉCOLE"), AlphabetFrench, Std | CmpCapitalsWithoutAccents, 0, false,
         "accent under a capital ignored"},
        {fr("ÉCOLE"), fr("ECOLE"), AlphabetFrench, Std | CmpCapitalsWithoutAccents, 1, false,
         "accent of the first word counts"},
        {fr("ecole"), fr("école"), AlphabetFrench, Std | CmpCapitalsWithoutAccents, -1, false,
         "accent under a small letter counts"},
        {pl("żal"), pl("zal"), AlphabetPolish, Std | CmpIgnoreAccents, 1, true, "Polish has no fold table"},
        {pl("Ála"), pl("Ala"), AlphabetPolish, Std | CmpFoldStressAlways, 0, true, "stress folding in any alphabet"},
        {pl("Ála"), pl("Ala"), AlphabetPolish, Std, 1, true, "Á is an accented A"},
        {pl("ĄĘ"), pl("ae"), AlphabetPolish, Std | CmpIgnoreCase, 1, false, "ignore case keeps Polish letters"},
    };
}

}  // namespace

TEST(Collation, CompareLangWordsCases) {
    for (const TCase& c : Cases()) {
        EXPECT_EQ(SignOf(CompareLangWords(c.a, c.b, c.alphabet, c.flags)), c.expected) << c.what;
        if (c.reverse) {
            // Turning the sign round leaves an expected 0 as it is, so equal pairs are checked
            // both ways too.
            EXPECT_EQ(SignOf(CompareLangWords(c.b, c.a, c.alphabet, c.flags)), -c.expected) << c.what << " (swapped)";
        }
    }
}

TEST(Collation, SortsAPolishListLikeADictionary) {
    // Written in the order the sort must produce. Close forms stand side by side to pin the finer
    // rules: blank before hyphen before letters, the capital first when the letters agree, and the
    // empty word at the very end.
    std::vector<std::string> expected;
    for (const char* w : {"a", "a b", "A-b", "a-b", "ab", "a.b", "Ala", "ala", "ą", "b", "cel", "ćma", "ela", "ęsi",
                          "lampa", "łąka", "nos", "ńa", "o", "ósmy", "s", "śmiech", "z", "źle", "żaba", "Żabka", ""})
        expected.push_back(Lit(w, LangPolish));
    std::vector<std::string> words = expected;
    // Starting from the reverse order exposes false ties: stable_sort keeps equal words as it
    // finds them, so two neighbours wrongly compared as equal would come out swapped.
    std::reverse(words.begin(), words.end());
    std::stable_sort(words.begin(), words.end(), [](const std::string& x, const std::string& y) {
        return CompareLangWords(x, y, AlphabetPolish, StandardCompareFlags) < 0;
    });
    EXPECT_EQ(words, expected);
}

// The options the faster paths take on: the accents folded, the first letter
// lowered, and the options that do nothing in most alphabets.
const CompareFlags RelaxedFlags[] = {
    StandardCompareFlags,
    CompareFlags(0),
    StandardCompareFlags | CmpFirstLetterCase,
    StandardCompareFlags | CmpIgnoreAccents,
    StandardCompareFlags | CmpIgnoreAccents | CmpCapitalsWithoutAccents | CmpFirstLetterCase,
    StandardCompareFlags | CmpCapitalsWithoutAccents | CmpSharpS | CmpUmlauts,
    StandardCompareFlags | CmpIgnoreCase | CmpIgnoreAccents,
    StandardCompareFlags | CmpIgnoreCase | CmpFirstLetterCase,
};

TEST(Collation, ShortcutAgreesWithTheFullComparison) {
    // The words differ in ways a shortcut could misjudge: the case inside a digraph (cha, cHa), a
    // ß against one s or two, an apostrophe before h, a leading soft hyphen. They are converted as
    // French for every alphabet, so each alphabet also meets letters that are foreign to it.
    std::vector<std::string> words;
    for (const char* w : {"a", "ab", "abc", "a-b", "a b", "a.b", "a'b", "ą", "ąb", "b", "ba", "bą", "bä", "bà",
                          "bé", "bÉ", "bE", "cz", "ćma", "ko\u00ADt", "kot", "ko-t", "ż", "źle", "-x", "1x", "x1",
                          "chico", "cuna", "cha", "cHa", "lla", "luz", "llama", "lz", "'hôtel", "’hôtel", "hôtel",
                          "hx", "œuvre", "oeuvre", "oz", "maße", "masse", "maß", "mas", "maz", "lato", "Chico",
                          "CHICO", "Llama", "LLAMA", "lLama", "Ácido", "ácido", "acido", "Acido", "Ñu", "ñu", "nu",
                          "Nu", "está", "esta", "estación", "Está", "ÉL", "él", "el", "Él", "\u00ADLa", "Çh", "ça"})
        words.push_back(Lit(w, LangFrench));
    // Every word is paired with every word, itself included, so equal input and both orders of a
    // pair are covered for each alphabet and each set of options.
    for (TAlphabetId alphabet : {AlphabetPolish, AlphabetEnglish, AlphabetEnglish2, AlphabetItalian, AlphabetDanish,
                                 AlphabetSpanish, AlphabetCzech, AlphabetFrench, AlphabetGerman, AlphabetPortuguese})
        for (CompareFlags flags : RelaxedFlags)
            for (const std::string& x : words)
                for (const std::string& y : words)
                    EXPECT_EQ(SignOf(CompareLangWords(x, y, alphabet, flags)),
                              SignOf(CompareLangWordsWithoutShortcuts(x, y, alphabet, flags)))
                        << int(alphabet) << " " << flags << " [" << x << "] [" << y << "]";
}

// Random words over the bytes that the shortcuts have to reason about: digraph
// letters and other letters in both cases, runs of l, soft hyphens and other
// skipped signs, accents, quotes. Pairs share a prefix, so that they part
// anywhere, including inside a digraph or one letter before a word ends.
TEST(Collation, ShortcutAgreesWithTheFullComparisonOverRandomWords) {
    // Letters a word may begin with. They include an apostrophe, a hyphen and a soft hyphen,
    // because skipped signs at the start are a case of their own.
    const std::string first = Lit("aclhozñáąęCLÁÑŁ’-\u00AD", LangPolish);
    // Letters for the rest of the word. A character listed more than once is drawn more often,
    // which favours c, l, h and the soft hyphen, the ones that make or break a digraph.
    const std::string other = Lit("aAcCcClLlLlhHhHoOáÁéąĄßœzZñÑüç-\u00AD\u00AD ’.", LangPolish);
    // The fixed seed repeats the same words on each run with the same library. The distributions
    // may give other words under another standard library, so a failure should be noted by its
    // words and not by its round number.
    std::mt19937 random(20261213);
    const auto pick = [&](const std::string& from) {
        // Both bounds are included, hence the - 1. An empty string would make it wrap round.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto word = [&] {
        std::string w(1, pick(first));
        // The length is drawn once, when the loop starts, so a word has one to six characters.
        for (int n = std::uniform_int_distribution<int>(0, 5)(random); n > 0; --n) w += pick(other);
        return w;
    };
    for (TAlphabetId alphabet : {AlphabetSpanish, AlphabetCzech, AlphabetPolish, AlphabetFrench, AlphabetGerman,
                                 AlphabetEnglish, AlphabetItalian}) {
        for (CompareFlags flags : RelaxedFlags) {
            for (int k = 0; k < 6000; ++k) {
                const std::string x = word();
                // At least one character of x is kept, so y is not empty at this point.
                std::string y = x.substr(0, std::uniform_int_distribution<std::size_t>(1, x.size())(random));
                // Three kinds of pair take turns. First, the prefix gets the tail of a new word:
                // with x "clho", a prefix "cl" and a new word "aLo", y is "clLo". Second, y is an
                // unrelated word. Third, the prefix gets up to three more letters; with none it
                // stays a plain prefix of x, or x itself.
                if (k % 3 == 0) y += word().substr(1);
                else if (k % 3 == 1) y = word();
                else for (int n = std::uniform_int_distribution<int>(0, 3)(random); n > 0; --n) y += pick(other);
                // ASSERT stops at the first difference. With 7 alphabets, 8 sets of options and
                // 6000 pairs each there are 336000 comparisons, and one broken rule could
                // otherwise flood the output.
                ASSERT_EQ(SignOf(CompareLangWords(x, y, alphabet, flags)),
                          SignOf(CompareLangWordsWithoutShortcuts(x, y, alphabet, flags)))
                    << int(alphabet) << " " << flags << " [" << x << "] [" << y << "]";
            }
        }
    }
}

// A comparison used for sorting has to turn its sign when the words are swapped. The list mixes
// letters of many languages with signs, digits and an empty word, and all of it is tried in every
// alphabet, including alphabet 0, which goes by bytes.
TEST(Collation, AntisymmetricOverMixedWords) {
    std::vector<std::string> words;
    for (const char* w : {"a", "A", "á", "Á", "ab", "a-b", "a b", "a.b", "a,b", "-ab", "ab-", "ą", "Ą", "e", "é",
                          "è", "ê", "ë", "côte", "Côte", "cote", "coté", "1a", "", "zz", "ż", "ß", "ss", "x'y",
                          "chata", "Chata", "cukor", "csak", "dzseki", "dzéta", "ő", "ö", "Ű", "ì", "ù", "œ", "oe",
                          "g^", "ğ", "ı", "İ", "í", "åsa", "ä", "ör", "čaj", "ňa", "ťa"})
        words.push_back(Lit(w, LangFrench));
    // The Russian look-up match of ё is one-sided on purpose, so Russian is compared without it.
    for (TAlphabetId alphabet = 0; alphabet < AlphabetCount; ++alphabet) {
        const CompareFlags flags = alphabet == AlphabetRussian ? CmpIgnoreSoftHyphens : StandardCompareFlags;
        // For a word paired with itself the result must equal its own negative, which forces it to
        // be 0.
        for (const std::string& x : words)
            for (const std::string& y : words)
                EXPECT_EQ(SignOf(CompareLangWords(x, y, alphabet, flags)),
                          -SignOf(CompareLangWords(y, x, alphabet, flags)))
                    << int(alphabet) << " [" << x << "] [" << y << "]";
    }
}

TEST(Collation, LanguageEntryAndFlags) {
    // ch is a letter of its own in Spanish and sorts before d. In the Polish check below c and h
    // are two letters, so "chico" comes before "cuna", the opposite of the Spanish order.
    EXPECT_LT(CompareLangWordsByLang(Lit("chico", LangSpanish), Lit("dado", LangSpanish), LangSpanish, 0), 0);
    EXPECT_LT(CompareLangWordsByLang(Lit("chico", LangPolish), Lit("cuna", LangPolish), LangPolish, 0), 0);
    // Language 13 gives 0 even for different words, so a result of 0 from this entry does not
    // prove that the words are equal.
    EXPECT_EQ(CompareLangWordsByLang("a", "b", 13, 0), 0);
    EXPECT_EQ(StandardCompareFlags, 0x0900);
    // Each argument sets one bit, the first the lowest: true in places one, three and six gives 1
    // + 4 + 0x20 = 0x25. The next line sets places two, four and five: 2 + 8 + 0x10 = 0x1A.
    EXPECT_EQ(MakeCompareFlags(true, false, true, false, false, true), 0x25);
    EXPECT_EQ(MakeCompareFlags(false, true, false, true, true, false), 0x1A);
}

TEST(Collation, AlphabetTables) {
    // The order string holds capitals only, with each Polish letter right after its plain one. The
    // digits, blank and hyphen in front of them are what puts "a b" and "a-b" before "ab".
    EXPECT_EQ(AlphabetSortOrder(AlphabetPolish), Lit("0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ", LangPolish));
    EXPECT_EQ(AlphabetSortOrder(AlphabetEnglish2), " ./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Russian: 32 letters after the digits, blank and hyphen, ё folded away.
    EXPECT_EQ(AlphabetSortOrder(AlphabetRussian).size(), 12u + 32u);
    EXPECT_EQ(AlphabetSortOrder(AlphabetRussian).find(static_cast<char>(RuYoUpper)), std::string::npos);
    // Ё has no place of its own in the order but must still be known as a letter.
    EXPECT_NE(AlphabetLetters(AlphabetRussian).find(static_cast<char>(RuYoUpper)), std::string::npos);
    // Turkish: ğ between g and h, ı and İ between h and i.
    const std::string& tr = AlphabetSortOrder(AlphabetTurkish);
    EXPECT_EQ(tr.find(static_cast<char>(TurkishInternalGUpper)), tr.find('G') + 1);
    // With H at position p, the two forms ı and İ take p + 1 and p + 2, which leaves p + 3 for I.
    EXPECT_EQ(tr.find('I'), tr.find('H') + 3);
    // Swedish Å in both forms after Z, before Ä and Ö.
    const std::string aring = {static_cast<char>(SwedishInternalAringUpper), '\xC5'};  // internal, Windows
    // 38 is the length of the common start: ten digits, blank, hyphen and the 26 letters from A to
    // Z. The remainder must be exactly the two forms of Å followed by Ä and Ö.
    EXPECT_EQ(AlphabetSortOrder(AlphabetSwedish).substr(38), aring + Lit("ÄÖ", LangSwedish));
    EXPECT_EQ(AlphabetLetters(AlphabetPolish2), AlphabetSortOrder(AlphabetPolish2));
    // Accent tables: Polish lists every capital before every small letter.
    const TAccentMap& pl = AccentTieTable(AlphabetPolish);
    EXPECT_EQ(pl.Index[0xC0], 1);  // À
    EXPECT_EQ(pl.Index[0xE0], 21);  // à follows the twenty capitals
    // Base gives the plain letter that the accented one is compared as before accents are looked
    // at.
    EXPECT_EQ(pl.Base[0xE0], 'a');
    const TAccentMap& ru = AccentTieTable(AlphabetRussian);
    EXPECT_EQ(ru.Index[RuYoLower], 2);
    EXPECT_GT(ru.Index[RuStressedVowel('a')], 2);
    // Without a fold table the option to ignore accents has no effect, which is why "żal" and
    // "zal" stay different in the table of cases.
    EXPECT_FALSE(AccentFoldTable(AlphabetPolish).Present);
    EXPECT_EQ(AccentFoldTable(AlphabetHungarian).Base[0xF5], 0xF6);  // ő folds to ö
}

TEST(Collation, HungarianDigraphPasses) {
    // The sort form keeps the first letter and puts a high byte in place of the rest, 0x9F for a
    // small second letter and 0x8F for a capital one. "Cs" therefore becomes C and 0x9F, while
    // "CS" becomes C and 0x8F. The three letters of dzs shrink to two bytes with marks of their
    // own, 0xBF and 0xAF, higher than those of dz, so dzs sorts after dz.
    struct {
        const char* in;
        const char* sortForm;
    } digraphs[] = {{"cs", "c\x9F"}, {"Cs", "C\x9F"}, {"CS", "C\x8F"}, {"dzs", "d\xBF"}, {"DZS", "D\xAF"},
                    {"dz", "d\x9F"}, {"nagy", "nag\x9F"}, {"Szász", "S\x9F\xE1s\x9F"}};
    for (const auto& d : digraphs) {
        std::string s = Lit(d.in, LangHungarian);
        // Rewrites the string in place, and the result may be shorter than the input.
        HunDigraphsToSortForm(s);
        EXPECT_EQ(s, d.sortForm) << d.in;
    }
    // Hungarian writes a long digraph in short form, doubling its first letter alone. The pass
    // writes it out again: "ccs" becomes "cscs", "hosszú" becomes "hoszszú" and "ddzs" becomes
    // "dzsdzs", with capitals kept.
    struct {
        const char* in;
        const char* out;
    } alt[] = {{"ccs", "cscs"}, {"hosszú", "hoszszú"}, {"CCS", "CSCS"}, {"ddzs", "dzsdzs"},
               {"nyl", "nzl"}, {"anyl", "anyl"}, {"kazsa", "kazszsa"}};
    for (const auto& r : alt) {
        std::string s = Lit(r.in, LangHungarian);
        HunSortReplaceAlt(s);
        // The expected text goes through Lit as well, because ú is one byte in engine text but two
        // in UTF-8.
        EXPECT_EQ(s, Lit(r.out, LangHungarian)) << r.in;
    }
    // With the option a long consonant sorts as two digraphs.
    const std::string meggy = Lit("meggy", LangHungarian), megygy = Lit("megygy", LangHungarian);
    EXPECT_EQ(CompareLangWords(meggy, megygy, AlphabetHungarian, StandardCompareFlags | CmpHungarianLongDigraphs), 0);
    // Without the option the words part at the third letter: "meggy" has a plain g there and
    // "megygy" has gy, which sorts after g.
    EXPECT_LT(CompareLangWords(meggy, megygy, AlphabetHungarian, StandardCompareFlags), 0);
}
