/*
 * Translates grammar codes, given as text or as one byte, into class ids, and reads gender, number
 * and a printed label from code texts. A code text is trimmed and handed to the rule function of
 * its language, which answers a class id or -1; GrammarCodeToPos turns -1 into the default class.
 * One-byte codes are looked up in constant range tables instead. GrammarCodeToNumber joins the two
 * paths: some texts have a number of their own, the others go from text to class to that class's
 * default number. The table lookups test the language against LangHungarian before using it as an
 * index.
 */
#include "dictionaries/untGenXFunkcje.h"

#include "dictionaries/untGenXFunkcjeTables.h"
#include "foundation/untWordLists.h"

namespace {

// substr clamps to the length of s, so a text shorter than the prefix simply compares unequal: "4"
// does not start with "49".
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The emptiness test must stay first, because reading s[0] of an empty view is undefined. An empty
// text thus matches no set.
bool FirstIs(std::string_view s, std::string_view chars) {
    return !s.empty() && chars.find(s[0]) != std::string_view::npos;
}

// A code list test: the text, enclosed in "<" and ">", occurs in the list.
bool InList(std::string_view code, std::string_view list) {
    // The brackets make this a test of the whole code: "8" is not found in "<81><82>".
    return IsWordInList(code, list, TCase::Exact, false);
}

// The caller's code without a leading "*" (with strip) and without its
// leading "%", "<" and ">".
std::string_view TrimCode(std::string_view code, bool strip) {
    // The star goes only when it is the very first byte. With strip, "*<12" becomes "12", but
    // "<*t" becomes "*t", because the bracket is removed after this test.
    if (strip && !code.empty() && code[0] == '*') code.remove_prefix(1);
    while (!code.empty() && (code[0] == '%' || code[0] == '<' || code[0] == '>')) code.remove_prefix(1);
    // The result is a view into the caller's text and must not outlive it.
    return code;
}

// TrimCode, then cut before the first meaning separator and without the
// bytes of the display marker.
std::string NormalisePosCode(std::string_view code, bool strip) {
    std::string_view t = TrimCode(code, strip);
    std::string n;
    for (char ch : t) {
        // Plain char may be signed, and a byte such as 0x86 would then be negative and never equal
        // the constants below.
        auto b = static_cast<unsigned char>(ch);
        // 0x86 and 0x87 end the code, while 0xF0 is skipped and reading goes on: the bytes F0,
        // "8", 86, "1" give "8".
        if (b == 0x86 || b == 0x87) break;
        if (b != 0xF0) n.push_back(ch);
    }
    return n;
}

// The Polish marker codes of verbs. ‰ is the byte 0x89, ř the byte 0xF8.
const std::string& PolishVerbMarkers() {
    static const std::string list = "<*R><*r><*\x89><*\xF8><*t><*i><*h><*C><*T><*x><*y>";
    return list;
}

// The German marker codes of verbs. ř is 0xF8, Ş 0xAA, µ 0xB5.
const std::string& GermanVerbMarkers() {
    // The literal is split after \xB5 because a hex escape takes every hex digit that follows;
    // joined up, the "2" or "3" would become part of the escape.
    static const std::string list =
        "<*t><*s><*r><*R><*i><*h><*o><*v><*g><*\xF8><*\xAA><*\xB5"
        "2><*\xB5"
        "3><*ii><*ih><*is>";
    return list;
}

int PolishCodePos(const std::string& n) {
    if (FirstIs(n, "01234")) return PosNoun;
    // The cast is needed for the byte 0xF8, which compares as negative where char is signed.
    if (FirstIs(n, "89") || (!n.empty() && static_cast<unsigned char>(n[0]) == 0xF8)) return PosVerb;
    if (InList(n, PolishVerbMarkers())) return PosVerb;
    // The whole-code tests for 51, 52 and 53 must precede the general "5" test, which would answer
    // adjective for them. Other codes, such as 548, do reach it.
    if (n == "51" || n == "51b") return PosPronoun;
    if (n == "52") return PosDeterminer;
    if (n == "53") return PosNumeral;
    if (FirstIs(n, "5")) return PosAdjective;
    if (n == "6") return PosAdverb;
    static const struct {
        const char* Code;
        int Pos;
    } fixed[] = {{"75", 5}, {"76", 6}, {"77", 7}, {"78", 10}, {"79", 12}, {"795", 27}, {"796", 25}};
    // Compared as a whole, not as a prefix: 79 gives 12 and 795 gives 27, while a bare "7" ends at
    // -1.
    for (const auto& f : fixed)
        if (n == f.Code) return f.Pos;
    return -1;
}

int EnglishCodePos(const std::string& n, std::string_view c) {
    // Must run before the lists, since the phrase row also holds 596 and would answer PosPhrase
    // instead of 25.
    if (n == "596") return 25;
    if (n == "58") return 26;
    static const struct {
        const char* List;
        int Pos;
    } lists[] = {
        {"<0><04><1><14><2><24><10><18><91><31><32><391><R><N><E><44>", PosNoun},
        {"<6><7><8><71><81><306><395><307><371><38><36><37><88><89><94><92><93><95><96><392><82>", PosVerb},
        {"<4><34><42><47>", PosAdjective},
        {"<5><35>", PosAdverb},
        {"<41><341>", PosModifier},
        {"<53><353>", PosInterjection},
        {"<54><354>", PosParticle},
        {"<55><455><56><356>", PosDeterminer},
        {"<52><352>", PosConjunction},
        {"<51><351>", PosPreposition},
        {"<50><350>", PosPronoun},
        {"<591><592><593><594><596><598>", PosPhrase},
    };
    // The lists are searched with the caller's code c, whereas the two tests above use the
    // normalised n. The first row that holds the code wins.
    for (const auto& l : lists)
        if (InList(c, l.List)) return l.Pos;
    return -1;
}

// French, Italian and Spanish share most of their rules.
int RomanceCodePos(const std::string& n, TLanguageId lang) {
    if (FirstIs(n, "0123")) return PosNoun;
    if (FirstIs(n, "678")) return PosVerb;
    if (FirstIs(n, "4")) return PosAdjective;
    static const struct {
        const char* Code;
        int Pos;
    } fixed[] = {{"9", 3}, {"90", 4}, {"91", 5}, {"92", 6}, {"93", 10}, {"94", 7}, {"95", 9}, {"96", 8}};
    // A leading 9 says nothing by itself here: 9 gives 3, 90 gives 4 and 91 gives 5, so the full
    // code is compared.
    for (const auto& f : fixed)
        if (n == f.Code) return f.Pos;
    // Code 99 is a phrase in French and Spanish only; in Italian it matches no rule and ends at
    // -1.
    if (lang != LangItalian) {
        if (n == "99") return PosPhrase;
        if (n == "991") return 27;
    }
    if (lang == LangSpanish && n == "996") return 25;
    if (lang == LangItalian) {
        if (n == "910") return PosPreposition;
        if (n == "970") return PosPronoun;
    }
    return -1;
}

int GermanCodePos(const std::string& n, std::string_view c, int d) {
    if (n.empty()) return d;
    if (FirstIs(n, "0123")) return PosNoun;
    if (FirstIs(n, "45")) return PosVerb;
    // Only the first two bytes count, so "81a" is a verb as well. This has to come before the last
    // test on "9", which would make phrases of 91 and 92.
    if (InList(c.substr(0, 2), "<81><82><91><92>")) return PosVerb;
    if (FirstIs(n, "7") || n == "8") return PosAdjective;
    if (InList(c, "<60><60a><60b>")) return PosPronoun;
    static const struct {
        const char* Code;
        int Pos;
    } fixed[] = {{"61", 5},  {"62", 6},  {"63", 10},  {"64", 7},  {"65", 9}, {"66", 1},  {"67", 12},
                 {"69", 3},  {"690", 3}, {"691", 27}, {"676", 25}, {"*a", 2}, {"*ad", 2}, {"*d", 3}};
    // The marker codes "*a", "*ad" and "*d" are found only when the star was kept, that is,
    // without strip.
    for (const auto& f : fixed)
        if (n == f.Code) return f.Pos;
    if (InList(c, GermanVerbMarkers())) return PosVerb;
    if (StartsWith(c, "66")) return PosVerb;
    // The prefix 96 must be tested before the general "9" below, which turns the remaining 9 codes
    // into phrases.
    if (StartsWith(c, "96")) return PosNoun;
    if (FirstIs(c, "9")) return PosPhrase;
    return -1;
}

int RussianCodePos(const std::string& n) {
    if (FirstIs(n, "01234")) return PosNoun;
    if (FirstIs(n, "56")) return PosVerb;
    if (FirstIs(n, "7")) return PosAdjective;
    static const struct {
        const char* Code;
        int Pos;
    } fixed[] = {{"95", 9}, {"96", 8}, {"8", 3},  {"90", 4},  {"91", 5},
                 {"92", 6}, {"93", 10}, {"94", 7}, {"99", 12}, {"991", 27}};
    for (const auto& f : fixed)
        if (n == f.Code) return f.Pos;
    return -1;
}

int HungarianCodePos(const std::string& n, int d) {
    if (n.empty()) return d;
    if (FirstIs(n, "1")) return PosNoun;
    if (FirstIs(n, "456")) return PosVerb;
    static const struct {
        const char* Code;
        int Pos;
    } fixed[] = {{"7", 2},   {"71", 2},   {"8", 3},   {"890", 3},  {"891", 3},  {"892", 3},
                 {"90", 4},  {"908", 4},  {"91", 22}, {"918", 22}, {"92", 6},   {"928", 6},
                 {"94", 10}, {"95", 9},   {"951", 9}, {"96", 8},   {"89", 23},  {"957", 24}};
    // Suffixed variants need rows of their own because the comparison is exact: 90 and 908 both
    // give 4, but an unlisted 909 gives -1.
    for (const auto& f : fixed)
        if (n == f.Code) return f.Pos;
    return -1;
}

std::uint32_t FindInRanges(const TCodeRangeTable& table, std::uint8_t code, std::uint32_t otherwise) {
    // Both ends of a range are inclusive and the first matching row wins, so rows need not be
    // sorted. With a Count of 0 the Rows pointer is not touched.
    for (int i = 0; i < table.Count; ++i)
        if (code >= table.Rows[i].First && code <= table.Rows[i].Last) return table.Rows[i].Value;
    return otherwise;
}

}  // namespace

// The rule functions signal "not recognised" with -1, since 0 is a valid answer (noun). A language
// without rules keeps the initial -1 and so gets the default too.
TWordClassId GrammarCodeToPos(std::string_view code, TLanguageId lang, bool unknownAs13, std::string_view word,
                              bool strip) {
    const int d = unknownAs13 ? PosUnknown : PosNoun;
    // This looks at the code as passed. A code that only becomes empty through trimming, such as
    // "%", goes on to the language rules, and the word is not consulted.
    if (code.empty()) {
        if (!unknownAs13 && (lang == LangEnglish || lang == LangFrench) && word.find(' ') != std::string_view::npos)
            return PosPhrase;
        return static_cast<TWordClassId>(d);
    }
    const std::string n = NormalisePosCode(code, strip);
    int pos = -1;
    switch (lang) {
    case LangPolish: pos = PolishCodePos(n); break;
    case LangEnglish: pos = EnglishCodePos(n, code); break;
    case LangFrench:
    case LangItalian:
    case LangSpanish: pos = RomanceCodePos(n, lang); break;
    case LangGerman: pos = GermanCodePos(n, code, d); break;
    case LangRussian: pos = RussianCodePos(n); break;
    case LangHungarian: pos = HungarianCodePos(n, d); break;
    default: break;
    }
    // The test is for a negative value, not for zero, so that a recognised noun is not replaced by
    // 13.
    return static_cast<TWordClassId>(pos < 0 ? d : pos);
}

std::string DefaultGrammarCodeText(TWordClassId pos, TLanguageId lang) {
    if (lang > LangHungarian) return {};
    for (int row = 0; row < DefaultCodeTextRows; ++row)
        if (DefaultCodeTextClasses[row] == pos) {
            // The table is indexed by class row first and language second. A null entry means the
            // class has no code text in that language, and a std::string must not be built from a
            // null pointer.
            const char* text = DefaultCodeTextTable[row][lang];
            return text ? text : "";
        }
    return {};
}

TWordClassId GrammarNumberToPos(std::uint8_t code, TLanguageId lang) {
    if (lang > LangHungarian) return PosUnknown;
    // Hungarian lists its noun codes explicitly, so an unlisted code there is unknown; elsewhere
    // unlisted codes are nouns.
    const std::uint32_t otherwise = lang == LangHungarian ? PosUnknown : PosNoun;
    // The all-ones value marks "not listed" and cannot be mistaken for a class id. It keeps a
    // listed noun (0) apart from a missing row, which the Russian check below depends on.
    std::uint32_t pos = FindInRanges(GrammarNumberPosTables[lang], code, 0xFFFFFFFFu);
    if (pos == 0xFFFFFFFFu) {
        // Russian 130 is in no range but is a verb code, so it answers PosVerb; 181 is neither and
        // falls through to noun.
        if (lang == LangRussian && IsRussianVerbCode(code)) return PosVerb;
        pos = otherwise;
    }
    return static_cast<TWordClassId>(pos);
}

// Codes without a row in the feature table stand for a single class, whose bit is set. English 31
// is a verb and gives 1 << 1 = 2; English 9 has a row for classes 0, 1, 2 and 11 and gives 1 + 2 +
// 4 + 2048 = 2055.
std::uint32_t GrammarNumberFeatures(std::uint8_t code, TLanguageId lang) {
    const std::uint32_t single = std::uint32_t{1} << GrammarNumberToPos(code, lang);
    if (lang > LangHungarian) return single;
    return FindInRanges(GrammarNumberFeatureTables[lang], code, single);
}

// There is no language parameter, so the caller must make sure the code is English: the same
// numbers mean other things elsewhere. Code 9 becomes 1 as a noun, 31 as a verb, 21 as an
// adjective and 22 as a modifier. Most of the results equal the English row of DefaultNumberTable.
std::uint8_t ConvertGrammarNumber(std::uint8_t code, TWordClassId pos, int mode) {
    if (mode != 1) return code;
    auto in = [code](std::initializer_list<int> codes) {
        for (int c : codes)
            if (c == code) return true;
        return false;
    };
    // The pronoun and determiner codes that English words share.
    auto pronounOrDeterminer = [&] {
        // These are the codes that EnglishFeatures gives the classes 4 and 8; the two sets have to
        // stay in step.
        return in({81, 105, 106, 109, 110, 113, 115, 129}) || (code >= 118 && code <= 126);
    };
    switch (pos) {
    case PosNoun:
        if (in({2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14})) return 1;
        if (code == 17) return 15;
        break;
    case PosVerb:
        if (in({4, 5, 6, 9, 23, 24, 26})) return 31;
        // Codes 10 to 14 and 17 each have a verb number of their own instead of the general 31. 11
        // and 12 become 51 and 53, which keeps them in family 2.
        if (code == 10) return 52;
        if (code == 11) return 51;
        if (code == 12) return 53;
        if (code == 13) return 56;
        if (code == 14) return 57;
        if (code == 17) return 32;
        break;
    case PosAdjective:
        if (in({2, 5, 8, 9, 23, 25, 26, 27})) return 21;
        break;
    case PosAdverb:
        if (in({27, 96})) return 99;
        break;
    case PosPronoun:
        if (pronounOrDeterminer()) return 82;
        break;
    case PosPreposition:
        if (in({95, 96})) return 90;
        break;
    case PosConjunction:
        if (in({95, 96})) return 91;
        break;
    case PosDeterminer:
        if (pronounOrDeterminer()) return 80;
        break;
    case PosModifier:
        if (in({3, 6, 8, 9, 24, 25, 26})) return 22;
        break;
    default: break;
    }
    return code;
}

std::uint8_t GrammarNumberFamily(std::uint8_t code, TLanguageId lang) {
    if (lang > LangHungarian) return 0;
    return static_cast<std::uint8_t>(FindInRanges(GrammarNumberFamilyTables[lang], code, 0));
}

// Family 0 matches every code that has no family, so asking for 0 is true for any German or
// Hungarian code.
bool IsGrammarNumberOfFamily(std::uint8_t code, std::uint8_t family, TLanguageId lang) {
    return GrammarNumberFamily(code, lang) == family;
}

// A column counts only if its cell is not negative; -1 means the class has no number in that
// language. Polish class 11 therefore gives 0 with noneAs0 and the fallback 255 without it. The
// int result leaves room for -1 beside the full byte range.
int DefaultGrammarNumber(TWordClassId pos, TLanguageId lang, bool noneAs0) {
    if (lang > LangHungarian) return -1;
    pos &= 0x7F;
    for (int col = 0; col < DefaultNumberColumns; ++col)
        if (DefaultNumberClasses[col] == pos && DefaultNumberTable[lang][col] >= 0)
            return DefaultNumberTable[lang][col];
    return noneAs0 ? 0 : DefaultNumberFallback[lang];
}

// Codes with a finer number than their class default are answered first. Polish "59" gives 100
// here, while its class, adjective, would give 109.
int GrammarCodeToNumber(std::string_view code, TLanguageId lang, bool flag, std::string_view word, bool strip) {
    // Only trimmed, not cut at a meaning separator, so the whole-code comparisons below hold only
    // if the text ends with the code.
    const std::string_view n = TrimCode(code, strip);
    if (!n.empty() && lang <= LangRussian) {
        switch (lang) {
        case LangPolish:
            // The longer prefixes are tested before the general answer: 49 gives 237, 40 gives 240
            // and any other code starting with 4 gives 239.
            if (StartsWith(n, "4")) return StartsWith(n, "49") ? 237 : StartsWith(n, "40") ? 240 : 239;
            if (FirstIs(n, "0123")) return 183;
            if (n == "59" || n == "599") return 100;
            break;
        case LangEnglish:
            if (n == "44") return 65;
            if (n == "0" || n == "04") return 15;
            if (n == "598") return 252;
            if (n == "596") return 253;
            if (n.size() == 1 && static_cast<unsigned char>(n[0]) == 0xA5) return 255;
            break;
        case LangGerman:
            if (StartsWith(n, "0") || StartsWith(n, "960")) return 23;
            if (n == "190" || n == "290" || n == "390") return 11;
            break;
        case LangRussian:
            if (FirstIs(n, "04")) return StartsWith(n, "09") ? 237 : 239;
            if (FirstIs(n, "123")) return 183;
            if (n == "79") return 100;
            break;
        default:  // French, Italian, Spanish
            // The leading digit decides for 1, 2 and 3, but codes starting with 0 must match in
            // full; "04" matches nothing here and ends as the default noun number 12.
            if (FirstIs(n, "1")) return 1;
            if (n == "01") return 3;
            if (FirstIs(n, "2")) return 5;
            if (n == "02") return 7;
            if (FirstIs(n, "3")) return 11;
            if (n == "0" || n == "03") return 13;
            if (lang != LangItalian && n == "48") return 62;
            break;
        }
    }
    // The original code is passed on, because GrammarCodeToPos does its own trimming. For an
    // unrecognised Polish code the flag decides the result: set, it gives class 13 and then 0;
    // clear, it gives noun and then 182.
    return DefaultGrammarNumber(GrammarCodeToPos(code, lang, flag, word, strip), lang, flag);
}

namespace {

// The code as the gender and number tests read it: German drops a leading "96".
std::string_view GenderNumberCode(std::string_view code, TLanguageId lang, bool strip) {
    std::string_view n = TrimCode(code, strip);
    // What follows 96 is read like an ordinary noun code: 961 has gender 1 and 960 is plural.
    if (lang == LangGerman && StartsWith(n, "96")) n.remove_prefix(2);
    return n;
}

std::uint8_t FrenchGender(std::string_view n) {
    if (FirstIs(n, "1") || StartsWith(n, "01")) return 1;
    if (FirstIs(n, "2F") || StartsWith(n, "02")) return 2;
    if (FirstIs(n, "3")) return 3;
    return GenderNone;
}

}  // namespace

std::uint8_t GrammarCodeGender(std::string_view code, TLanguageId lang, bool strip) {
    const std::string_view n = GenderNumberCode(code, lang, strip);
    // Must precede the switch, because the German branch reads n[0].
    if (n.empty()) return GenderNone;
    switch (lang) {
    case LangPolish:
        // Prefixes are tested from special to general. 417 is feminine (3) and 40 gives 0, yet
        // both would give 1 if the test on "4" came first; the same holds for 10 before 1.
        if (StartsWith(n, "0") || StartsWith(n, "40")) return 0;
        if (StartsWith(n, "417")) return 3;
        if (StartsWith(n, "4")) return 1;
        if (StartsWith(n, "10")) return 2;
        if (StartsWith(n, "1")) return 1;
        if (StartsWith(n, "2")) return 3;
        if (StartsWith(n, "3")) return 4;
        return GenderNone;
    case LangGerman:
        switch (n[0]) {
        case '0': return 4;
        case '1': return 1;
        case '2': return 2;
        case '3': return 3;
        default: return GenderNone;
        }
    case LangSpanish:
        // 12 and 123 have both genders and must be caught before FrenchGender, which would answer
        // 1 from the leading digit.
        if (n == "12" || n == "123" || n == "3") return 3;
        return FrenchGender(n);
    case LangItalian:
        if (n == "12") return 3;
        return FrenchGender(n);
    case LangFrench: return FrenchGender(n);
    case LangRussian:
        if (StartsWith(n, "10")) return 0;
        if (StartsWith(n, "20")) return 2;
        if (StartsWith(n, "1")) return 1;
        if (StartsWith(n, "2")) return 3;
        if (StartsWith(n, "3")) return 4;
        if (FirstIs(n, "04")) return 1;
        return GenderNone;
    default: return GenderNone;
    }
}

// Needs no guard for an empty code, since no prefix or first-digit test matches one.
std::uint8_t GrammarCodeNumber(std::string_view code, TLanguageId lang, bool strip) {
    const std::string_view n = GenderNumberCode(code, lang, strip);
    bool plural = false;
    switch (lang) {
    case LangPolish: plural = StartsWith(n, "4") || StartsWith(n, "548"); break;
    case LangEnglish: plural = n == "0" || n == "04"; break;
    case LangRussian: plural = FirstIs(n, "04"); break;
    case LangHungarian: plural = StartsWith(n, "0") || StartsWith(n, "10"); break;
    case LangFrench:
    case LangGerman:
    case LangItalian:
    case LangSpanish: plural = FirstIs(n, "0"); break;
    default: break;
    }
    return plural ? NumberPluralOnly : 0;
}

TGenderNumber GrammarCodeGenderNumber(std::string_view code, TLanguageId lang, bool strip) {
    // The star is dropped once here and strip is then passed as false, so that a second star is
    // not removed by the calls below.
    if (strip && !code.empty() && code[0] == '*') code.remove_prefix(1);
    // Number comes first in TGenderNumber. Both fields have the same type, so swapping the values
    // would still compile.
    return {GrammarCodeNumber(code, lang, false), GrammarCodeGender(code, lang, false)};
}

std::string GenderNumberLabel(std::string_view code, TLanguageId lang, bool strip) {
    if (strip && !code.empty() && code[0] == '*') code.remove_prefix(1);
    if (code.empty()) return {};
    const bool plural = GrammarCodeNumber(code, lang, false) == NumberPluralOnly;
    const std::uint8_t g = GrammarCodeGender(code, lang, false);
    switch (lang) {
    case LangPolish:
        // Plural is decided before gender because plural codes carry a gender as well: 417 has
        // gender 3 but is labelled "pl", not "f".
        if (plural) return "pl";
        if (g <= 2) return "m";
        if (g == 3) return "f";
        if (g == 4) return "n";
        return {};
    case LangEnglish: return code == "0" || code == "04" ? "pl" : "";
    case LangGerman:
        if (plural) return "pl";
        return g == 1 ? "m" : g == 2 ? "f" : g == 3 ? "n" : "";
    case LangRussian:
        if (plural) return "pl";
        return GenderLetter(LangRussian, g);
    case LangFrench:
    case LangItalian:
    case LangSpanish: {
        std::string label = GenderLetter(lang, g);
        // The space is added only after a letter: French "01" gives "m pl", while "0" has no
        // gender and gives "pl".
        if (plural) label += label.empty() ? "pl" : " pl";
        return label;
    }
    default: return {};
    }
}

// GenderNone falls through the comparisons to an empty text. The same number differs by language:
// 3 is "mf" in French but "f" in Russian.
std::string GenderLetter(TLanguageId lang, std::uint8_t gender) {
    if (lang == LangFrench || lang == LangItalian || lang == LangSpanish)
        return gender == 1 ? "m" : gender == 2 ? "f" : gender == 3 ? "mf" : "";
    if (lang == LangRussian) return gender <= 1 ? "m" : gender <= 3 ? "f" : gender == 4 ? "n" : "";
    return {};
}
