// The alphabets of the comparison and its accent tables.
//
// Sort orders are written as letters. The accent tables and the letters that
// only take part in a comparison are defined by byte value (Windows-1250
// letter first, the Western letter of the same byte in brackets); each group
// is given in upper case and its lower-case twin is derived with the engine's
// own case mapping.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "foundation/untCollation.h"
#include "foundation/untCollationTables.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"

namespace {

using Bytes = std::initializer_list<std::uint8_t>;

std::string FromBytes(Bytes bytes) {
    std::string r;
    for (std::uint8_t b : bytes) r.push_back(static_cast<char>(b));
    return r;
}

const std::string DigitsBlankHyphen = "0123456789 -";
const std::string Latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Accented letters that take part in the comparison, folded by the accent tables.
// Á À Â Ä Ç È[Č] É Ę[Ê] Ë Ě[Ì] Î Í Ď[Ï] Ó Ô Ö Ú Ű[Û] Ů[Ù] Ü
const Bytes WesternAccents = {0xC1, 0xC0, 0xC2, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC,
                              0xCE, 0xCD, 0xCF, 0xD3, 0xD4, 0xD6, 0xDA, 0xDB, 0xD9, 0xDC};

struct TOrderAndLetters {
    std::string Order;
    std::string Extra;  // letters besides the sort order
};

TOrderAndLetters AlphabetDefinition(TAlphabetId alphabet) {
    const std::string polish = Lit("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ", LangPolish);
    const std::string aringWindows = FromBytes({0xC5});  // Å in the Western code page
    const std::string aringInternal = FromBytes({SwedishInternalAringUpper});
    switch (alphabet) {
    case AlphabetAscii:
        return {DigitsBlankHyphen + polish, ""};
    case AlphabetPolish:
        return {DigitsBlankHyphen + polish, FromBytes(WesternAccents)};
    case AlphabetEnglish:
    case AlphabetFrench:
    case AlphabetGerman:
        return {DigitsBlankHyphen + Latin, FromBytes(WesternAccents)};
    case AlphabetItalian:
        // À Á Â Ä Ç È[Č] É Ę[Ê] Ë Ě[Ì] Î Í Ď[Ï] Ň[Ò] Ó Ô Ő[Õ] Ö Ú Ű[Û] Ů[Ù] Ü
        return {DigitsBlankHyphen + Latin, FromBytes({0xC0, 0xC1, 0xC2, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCE,
                                                      0xCD, 0xCF, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xDA, 0xDB, 0xD9, 0xDC})};
    case AlphabetItalian2:
        // À Á Â Ä Ç È[Č] Ć[Æ] É Ę[Ê] Ë Ě[Ì] Í Î Ď[Ï] Ň[Ò] Ó Ô Ő[Õ] Ö Ů[Ù] Ú Ű[Û] Ü
        return {DigitsBlankHyphen + Latin, FromBytes({0xC0, 0xC1, 0xC2, 0xC4, 0xC7, 0xC8, 0xC6, 0xC9, 0xCA, 0xCB, 0xCC,
                                                      0xCD, 0xCE, 0xCF, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDA, 0xDB,
                                                      0xDC})};
    case AlphabetPortuguese:
        // Á À Ä Â Ă[Ã] Ç É Ę[Ê] Ě[Ì] Í Ó Ô Ő[Õ] Ú Ü
        return {DigitsBlankHyphen + Latin,
                FromBytes({0xC1, 0xC0, 0xC4, 0xC2, 0xC3, 0xC7, 0xC9, 0xCA, 0xCC, 0xCD, 0xD3, 0xD4, 0xD5, 0xDA, 0xDC})};
    case AlphabetSwedish:
        // É Š
        return {DigitsBlankHyphen + Latin + aringInternal + aringWindows + Lit("ÄÖ", LangSwedish),
                FromBytes({0xC9, 0x8A})};
    case AlphabetSpanish:
        // Ć stands for "ch", Ł for "ll", Ń is Ñ.
        return {DigitsBlankHyphen + Lit("ABCĆDEFGHIJKLŁMNŃOPQRSTUVWXYZ", LangPolish), FromBytes(WesternAccents)};
    case AlphabetRussian: {
        // Ё folds to Е through the accent table, so only it and the stressed vowels are extra letters.
        std::string extra = FromBytes({RuYoUpper});
        for (const TRuStressPair& p : RuStressPairs)
            if (PlLowerChar(p.Stressed) != p.Stressed) extra.push_back(static_cast<char>(p.Stressed));
        return {DigitsBlankHyphen + RuAlphabetUpper, extra};
    }
    case AlphabetHungarian:
        // Ź and Ż are the digraph markers. Extra: Á É Í Ó Ő Ú Ű
        return {DigitsBlankHyphen + Lit("ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZŹŻ", LangPolish),
                FromBytes({0xC1, 0xC9, 0xCD, 0xD3, 0xD5, 0xDA, 0xDB})};
    case AlphabetEnglish2:
        return {" ./0123456789" + Latin, FromBytes(WesternAccents)};
    case AlphabetPolish2:
        return {" ./0123456789" + polish, ""};
    case AlphabetCzech:
        // Ţ stands for "ch". Extra: Á Ď É Ě Í Ň Ó Ť Ú Ů Ý
        return {DigitsBlankHyphen + Lit("ABCČDEFGHŢIJKLMNOPQRŘSŠTUVWXYZŽ", LangCzech),
                FromBytes({0xC1, 0xCF, 0xC9, 0xCC, 0xCD, 0xD2, 0xD3, 0x8D, 0xDA, 0xD9, 0xDD})};
    case AlphabetDanish:
        // É
        return {DigitsBlankHyphen + Latin + Lit("ÄÖ", LangDanish) + aringInternal + aringWindows, FromBytes({0xC9})};
    case AlphabetTurkish:
        // After H come Í and Ý, on which İ and ı land; Ş is byte AA. Extra: Â Î Û
        return {DigitsBlankHyphen + Lit("ABCÇDEFG", LangTurkish) + FromBytes({TurkishInternalGUpper}) + "H" +
                    FromBytes({0xCD, 0xDD}) + Lit("IJKLMNOÖPRS", LangTurkish) + FromBytes({0xAA}) +
                    Lit("TUÜVWXYZ", LangTurkish),
                FromBytes({0xC2, 0xCE, 0xDB})};
    default:
        return {DigitsBlankHyphen + polish, ""};
    }
}

struct TAllAlphabets {
    std::array<TCollationAlphabet, AlphabetCount> Table;
    TAllAlphabets() {
        for (int a = 0; a < AlphabetCount; ++a) {
            TOrderAndLetters def = AlphabetDefinition(static_cast<TAlphabetId>(a));
            TCollationAlphabet& t = Table[a];
            t.SortOrder = def.Order;
            t.Letters = def.Order + def.Extra;
            for (std::uint8_t& r : t.Rank) r = 0;
            // The first occurrence decides the rank.
            for (std::size_t i = t.SortOrder.size(); i-- > 0;)
                t.Rank[static_cast<std::uint8_t>(t.SortOrder[i])] = static_cast<std::uint8_t>(i + 1);
            for (char c : t.Letters) t.LetterSet.Add(static_cast<std::uint8_t>(c));
        }
    }
};

const TAllAlphabets& AllAlphabets() {
    static const TAllAlphabets all;
    return all;
}

// --- Accent tables. ---

struct TAccentGroup {
    std::uint8_t Base;  // upper-case base letter
    Bytes Upper;        // upper-case accented letters that fold to it
};
using Groups = std::initializer_list<TAccentGroup>;

// CmpIgnoreAccents folds.
const Groups FoldWestern = {{'A', {0xC1, 0xC0, 0xC2}},              // Á Ŕ[À] Â
                            {'C', {0xC7}},                          // Ç
                            {'E', {0xC8, 0xC9, 0xCA, 0xCB, 0xCC}},  // Č[È] É Ę[Ê] Ë Ě[Ì]
                            {'I', {0xCE, 0xCD, 0xCF}},              // Î Í Ď[Ï]
                            {'O', {0xD4, 0xD6}},                    // Ô Ö
                            {'U', {0xDB, 0xD9, 0xDC}}};             // Ű[Û] Ů[Ù] Ü
const Groups FoldItalian = {{'A', {0xC0, 0xC1, 0xC2, 0xC4, 0xA5}},  // Ŕ[À] Á Â Ä Ą
                            {'C', {0xC6, 0xC7}},                    // Ć[Æ] Ç
                            {'E', {0xC8, 0xC9, 0xCA, 0xCB}},        // Č[È] É Ę[Ê] Ë
                            {'I', {0xCC, 0xCE, 0xCD, 0xCF}},        // Ě[Ì] Î Í Ď[Ï]
                            {'O', {0xD2, 0xD3, 0xD4, 0xD6, 0xD5}},  // Ň[Ò] Ó Ô Ö Ő[Õ]
                            {'U', {0xDA, 0xDB, 0xD9, 0xDC}}};       // Ú Ű[Û] Ů[Ù] Ü
const Groups FoldSpanish = {{'A', {0xC1}}, {'E', {0xC9}}, {'I', {0xCD}}, {'N', {0xD1}},  // Á É Í Ń[Ñ]
                            {'O', {0xD3}}, {'U', {0xDA, 0xDC}}};                        // Ó Ú Ü
const Groups FoldHungarian = {{'A', {0xC1}},  {'E', {0xC9}},  {'I', {0xCD}},  {'O', {0xD3}},  // Á É Í Ó
                              {0xD6, {0xD5}}, {'U', {0xDA}},  {0xDC, {0xDB}}};                // Ő→Ö Ú Ű→Ü
const Groups FoldNordic = {{'E', {0xC9}}, {'S', {0x8A}}};                                    // É Š
const Groups FoldPortuguese = {{'A', {0xC1, 0xC0, 0xC4, 0xC2, 0xC3}},  // Á Ŕ[À] Ä Â Ă[Ã]
                               {'C', {0xC7}},                          // Ç
                               {'E', {0xC9, 0xCA, 0xCC}},              // É Ę[Ê] Ě[Ì]
                               {'I', {0xCD}},                          // Í
                               {'O', {0xD3, 0xD4, 0xD5}},              // Ó Ô Ő[Õ]
                               {'U', {0xDA, 0xDC}}};                   // Ú Ü
const Groups FoldCzech = {{'A', {0xC1}}, {'D', {0xCF}}, {'E', {0xC9, 0xCC}}, {'I', {0xCD}},  // Á Ď É Ě Í
                          {'N', {0xD2}}, {'O', {0xD3}}, {'T', {0x8D}},       {'U', {0xDA, 0xD9}},  // Ň Ó Ť Ú Ů
                          {'Y', {0xDD}}};                                                     // Ý
const Groups FoldTurkish = {{'A', {0xC2}}, {'I', {0xCE}}, {'U', {0xDB}}};  // Â Î Û

// Tie-break tables: the order of the bytes gives the accent index.
const Groups TieWestern = {{'A', {0xC0, 0xC1, 0xC2, 0xC4, 0xA5}},              // Ŕ[À] Á Â Ä Ą
                           {'C', {0xC7}},                                      // Ç
                           {'E', {0xC8, 0xC9, 0xCA, 0xCB, 0xCC}},              // Č[È] É Ę[Ê] Ë Ě[Ì]
                           {'I', {0xCE, 0xCD, 0xCF}},                          // Î Í Ď[Ï]
                           {'O', {0xD2, 0xD3, 0xD4, 0xD6, 0xD5}},              // Ň[Ò] Ó Ô Ö Ő[Õ]
                           {'S', {0x8A}},                                      // Š
                           {'U', {0xD9, 0xDA, 0xDB, 0xDC}},                    // Ů[Ù] Ú Ű[Û] Ü
                           {'Z', {0x8E}}};                                     // Ž
const Groups TieItalian = {{'A', {0xC0, 0xC1, 0xC2, 0xC4, 0xA5}},              // Ŕ[À] Á Â Ä Ą
                           {'C', {0xC6, 0xC7}},                                // Ć[Æ] Ç
                           {'E', {0xC8, 0xC9, 0xCA, 0xCB}},                    // Č[È] É Ę[Ê] Ë
                           {'I', {0xCC, 0xCE, 0xCD, 0xCF}},                    // Ě[Ì] Î Í Ď[Ï]
                           {'O', {0xD2, 0xD3, 0xD4, 0xD6, 0xD5}},              // Ň[Ò] Ó Ô Ö Ő[Õ]
                           {'U', {0xDA, 0xDB, 0xD9, 0xDC}}};                   // Ú Ű[Û] Ů[Ù] Ü
const Groups TieItalian2 = {{'A', {0xC0, 0xC1, 0xC2, 0xC4, 0xA5}},             // Ŕ[À] Á Â Ä Ą
                            {'C', {0xC6, 0xC7}},                               // Ć[Æ] Ç
                            {'E', {0xC8, 0xC9, 0xCA, 0xCB, 0xCC}},             // Č[È] É Ę[Ê] Ë Ě[Ì]
                            {'I', {0xCE, 0xCD, 0xCF}},                         // Î Í Ď[Ï]
                            {'O', {0xD2, 0xD3, 0xD4, 0xD6, 0xD5}},             // Ň[Ò] Ó Ô Ö Ő[Õ]
                            {'U', {0xDA, 0xDB, 0xD9, 0xDC}}};                  // Ú Ű[Û] Ů[Ù] Ü
// Polish: every upper-case entry comes before every lower-case one.
const Groups TiePolish = {{'A', {0xC0, 0xC1, 0xC2, 0xC4}},  // Ŕ Á Â Ä
                          {'C', {0xC7, 0xC8}},              // Ç Č
                          {'E', {0xC9, 0xCB, 0xCC}},        // É Ë Ě
                          {'I', {0xCE, 0xCD}},              // Î Í
                          {'D', {0xCF}},                    // Ď
                          {'N', {0xD2}},                    // Ň
                          {'O', {0xD4, 0xD6, 0xD5}},        // Ô Ö Ő
                          {'U', {0xD9, 0xDA, 0xDB, 0xDC}}}; // Ů Ú Ű Ü
const Groups TieHungarian = {{'A', {0xC1}},  {'E', {0xC9}}, {'I', {0xCD}}, {'O', {0xD3}},  // Á É Í Ó
                             {0xD6, {0xD5}}, {'U', {0xDA}}, {0xDC, {0xDB}}};              // Ő→Ö Ú Ű→Ü
const Groups TiePortuguese = {{'A', {0xC1, 0xC0, 0xC4, 0xC2, 0xC3}},  // Á Ŕ[À] Ä Â Ă[Ã]
                              {'C', {0xC7}},                          // Ç
                              {'E', {0xC9, 0xCA, 0xCC}},              // É Ę[Ê] Ě[Ì]
                              {'I', {0xCD}},                          // Í
                              {'O', {0xD3, 0xD4, 0xD5}},              // Ó Ô Ő[Õ]
                              {'U', {0xDA, 0xDC}}};                   // Ú Ü

void Identity(TAccentMap& m) {
    for (int i = 0; i < 256; ++i) {
        m.Base[i] = static_cast<std::uint8_t>(i);
        m.Index[i] = 0;
    }
}

void Put(TAccentMap& m, std::uint8_t byte, std::uint8_t base, int& index) {
    m.Present = true;
    m.Base[byte] = base;
    m.Index[byte] = static_cast<std::uint8_t>(++index);
}

// Each upper-case byte is followed by its lower-case twin (À à Á á ...).
TAccentMap PairedTable(const Groups& groups) {
    TAccentMap m;
    Identity(m);
    int index = 0;
    for (const TAccentGroup& g : groups)
        for (std::uint8_t b : g.Upper) {
            Put(m, b, g.Base, index);
            Put(m, PlLowerChar(b), PlLowerChar(g.Base), index);
        }
    return m;
}

// Every upper-case byte first, then every lower-case one.
TAccentMap UpperThenLowerTable(const Groups& groups) {
    TAccentMap m;
    Identity(m);
    int index = 0;
    for (const TAccentGroup& g : groups)
        for (std::uint8_t b : g.Upper) Put(m, b, g.Base, index);
    for (const TAccentGroup& g : groups)
        for (std::uint8_t b : g.Upper) Put(m, PlLowerChar(b), PlLowerChar(g.Base), index);
    return m;
}

// Ё ё to Е е, then each stressed vowel to its plain vowel, upper then lower case.
TAccentMap RussianTieTable() {
    TAccentMap m;
    Identity(m);
    int index = 0;
    Put(m, RuYoUpper, 'E', index);
    Put(m, RuYoLower, 'e', index);
    constexpr int vowels = sizeof(RuStressPairs) / sizeof(RuStressPairs[0]) / 2;
    for (int v = 0; v < vowels; ++v) {
        Put(m, RuStressPairs[v].Stressed, RuStressPairs[v].Plain, index);
        Put(m, RuStressPairs[v + vowels].Stressed, RuStressPairs[v + vowels].Plain, index);
    }
    return m;
}

TAccentMap NoTable() {
    TAccentMap m;
    Identity(m);
    return m;
}

struct TAllAccentTables {
    std::array<TAccentMap, AlphabetCount> Fold;
    std::array<TAccentMap, AlphabetCount> Tie;
    TAllAccentTables() {
        for (TAccentMap& m : Fold) m = NoTable();
        for (TAccentMap& m : Tie) m = NoTable();
        Fold[AlphabetEnglish] = Fold[AlphabetFrench] = PairedTable(FoldWestern);
        Fold[AlphabetItalian] = Fold[AlphabetItalian2] = PairedTable(FoldItalian);
        Fold[AlphabetSpanish] = PairedTable(FoldSpanish);
        Fold[AlphabetHungarian] = PairedTable(FoldHungarian);
        Fold[AlphabetSwedish] = Fold[AlphabetDanish] = PairedTable(FoldNordic);
        Fold[AlphabetPortuguese] = PairedTable(FoldPortuguese);
        Fold[AlphabetCzech] = PairedTable(FoldCzech);
        Fold[AlphabetTurkish] = PairedTable(FoldTurkish);

        Tie[AlphabetEnglish] = Tie[AlphabetFrench] = Tie[AlphabetGerman] = Tie[AlphabetSpanish] =
            Tie[AlphabetEnglish2] = PairedTable(TieWestern);
        Tie[AlphabetItalian] = PairedTable(TieItalian);
        Tie[AlphabetItalian2] = PairedTable(TieItalian2);
        Tie[AlphabetPolish] = UpperThenLowerTable(TiePolish);
        Tie[AlphabetSwedish] = Tie[AlphabetDanish] = PairedTable(FoldNordic);
        Tie[AlphabetHungarian] = PairedTable(TieHungarian);
        Tie[AlphabetPortuguese] = PairedTable(TiePortuguese);
        Tie[AlphabetCzech] = PairedTable(FoldCzech);
        Tie[AlphabetTurkish] = PairedTable(FoldTurkish);
        Tie[AlphabetRussian] = RussianTieTable();
    }
};

const TAllAccentTables& AllAccentTables() {
    static const TAllAccentTables all;
    return all;
}

}  // namespace

const TCollationAlphabet& CollationAlphabet(TAlphabetId alphabet) {
    return AllAlphabets().Table[alphabet < AlphabetCount ? alphabet : AlphabetAscii];
}

const std::string& AlphabetSortOrder(TAlphabetId alphabet) { return CollationAlphabet(alphabet).SortOrder; }

const std::string& AlphabetLetters(TAlphabetId alphabet) { return CollationAlphabet(alphabet).Letters; }

const TAccentMap& AccentFoldTable(TAlphabetId alphabet) {
    return AllAccentTables().Fold[alphabet < AlphabetCount ? alphabet : AlphabetAscii];
}

const TAccentMap& AccentTieTable(TAlphabetId alphabet) {
    return AllAccentTables().Tie[alphabet < AlphabetCount ? alphabet : AlphabetAscii];
}

const THunSortZamienAlt HunSortZamienAltRows[10] = {
    {"ccs", "s", 2, 0, 3, false},  {"ddzs", "zs", 2, 0, 5, false}, {"ddz", "z", 2, 0, 3, false},
    {"ggy", "y", 2, 0, 3, false},  {"lly", "y", 2, 0, 3, false},   {"nny", "y", 2, 0, 3, false},
    {"ssz", "z", 2, 0, 3, false},  {"tty", "y", 2, 0, 3, false},   {"zs", "sz", 2, 0, 3, false},
    {"nyl", "z", 2, 1, 2, true},
};
