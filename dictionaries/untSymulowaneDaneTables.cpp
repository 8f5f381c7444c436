/*
 * Builds the rows that lead a Spanish or Polish word form back to a base, and hands out the
 * finished table for a language pair and rule kind. Four functions each fill a TTableBuilder row
 * by row and move its rows out; AffixRuleTable keeps the results in static vectors and picks one.
 * Polish adjectives derived from nouns are written once in the "-y" form and spread over ten
 * endings by PolishAdjectiveFormList. A row is known by its place in its table, so inserting or
 * moving one renumbers those behind it.
 */
#include "dictionaries/untSymulowaneDaneTables.h"

#include <initializer_list>

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

namespace {

// Bit numbers become a mask: {2, 28} gives 0x10000004. The 1 has the flag type before it is
// shifted, as bits up to 31 are used below.
TRuleFlags Flags(std::initializer_list<int> bits) {
    TRuleFlags flags = 0;
    for (int bit : bits)
        flags |= TRuleFlags{1} << bit;
    return flags;
}

// Collects the rows of one table; texts of the rule are in the table's
// language, the texts handed back in the second language named with them.
class TTableBuilder {
  public:
    explicit TTableBuilder(TLanguageId lang) : Lang(lang) {}

    // The reference returned points into Rows and is good only until the next row is added, since
    // growth may move the vector. Set the extra fields of a row before adding another.
    TSymulowaneDane& Replace(const char* replacements, const char* codes, int newCode) {
        TSymulowaneDane& row = Add(codes, newCode);
        row.Replacements = Lit(replacements, Lang);
        return row;
    }
    TSymulowaneDane& Remove(const char* removals, const char* codes, int newCode) {
        TSymulowaneDane& row = Add(codes, newCode);
        row.Removals = Lit(removals, Lang);
        return row;
    }
    TSymulowaneDane& Affix(const char* affix, const char* textToAdd, const char* codes, int newCode) {
        TSymulowaneDane& row = Add(codes, newCode);
        row.Affix = Lit(affix, Lang);
        row.TextToAdd = Lit(textToAdd, Lang);
        return row;
    }

    std::vector<TSymulowaneDane> Rows;

  private:
    TSymulowaneDane& Add(const char* codes, int newCode) {
        TSymulowaneDane& row = Rows.emplace_back();
        row.BaseCodes = ParseByteSet(codes);
        // Codes are kept in one byte, so a new code must lie in 0..255; 0 is also what a row holds
        // by default.
        row.NewCode = static_cast<std::uint8_t>(newCode);
        return row;
    }
    TLanguageId Lang;
};

std::vector<TSymulowaneDane> SpanishSuffixRows() {
    TTableBuilder t(LangSpanish);
    // "-iente" may come from a verb in "-ier", "-er" or "-ir", so the ending is repeated in three
    // rows with a different base in each: "corriente" reaches "correr" by the second, "viviente"
    // reaches "vivir" by the third.
    t.Replace("ante=ar,iente=ier,ente=er,anti=ar,ienti=ier,enti=er", "80", 181);
    t.Replace("iente=er,ente=ir,ienti=er,enti=ir", "80", 181);
    t.Replace("iente=ir,ienti=ir", "80", 181);
    t.Replace("antes=ar,ientes=ier,entes=er", "80", 182);
    t.Replace("ientes=er,entes=ir", "80", 182);
    t.Replace("ientes=ir", "80", 182);
    t.Replace("amente=a", "55-56,61-62", 250).Flags = Flags({2, 28});
    t.Replace("mente=", "55-57,61-63", 250).Flags = Flags({2, 28});
    t.Replace("mente=e", "55-57,61-63", 250).Flags = Flags({2, 28});
    // Superlatives: the base adjective, "bardzo" in front of its meaning.
    const struct {
        const char* Ending;
        int NewCode;
        const char* Very;
    } superlatives[] = {{"ísimo", 51, "bardzo "},
                        {"ísima", 55, "bardzo "},
                        {"ísimos", 53, "bardzo "},
                        {"ísimas", 57, "bardzo "},
                        {"ísimamente", 250, "najbardziej "}};
    // Each ending makes four rows. The first undoes spelling changes and restores "-o"
    // ("riquísimo" to "rico", "antigüísimo" to "antiguo"); the others put back "-e" ("grandísimo"
    // to "grande"), "-a" or nothing.
    for (const auto& s : superlatives) {
        const std::string e = s.Ending;
        const std::string lists[] = {"qu" + e + "=co,gü" + e + "=guo," + e + "=o", e + "=e", e + "=a",
                                     e + "="};
        for (int k = 0; k < 4; ++k) {
            TSymulowaneDane& row = t.Replace(lists[k].c_str(), k == 0 ? "51" : "61-63", s.NewCode);
            // This text is handed back in Polish, so it is converted for that language and not for
            // the Spanish of the table.
            row.MeaningText1[LangPolish] = Lit(s.Very, LangPolish);
            if (s.NewCode == 250) row.Flags = Flags({2, 28});
        }
    }
    t.Replace("imiento=ir,miento=r", "80", 1).Flags = Flags({1, 8});
    // "movimiento" needs this row: the one above would give "movir", this one gives "mover".
    t.Replace("imiento=er", "80", 1).Flags = Flags({1, 8});
    t.Replace("imientos=ir,mientos=r", "80", 3).Flags = Flags({1, 8});
    t.Replace("imientos=er", "80", 3).Flags = Flags({1, 8});
    t.Replace("ción=r", "80", 5).Flags = Flags({1, 8});
    t.Replace("ciones=r", "80", 7).Flags = Flags({1, 8});
    const std::pair<const char*, int> agents[] = {
        {"dor=r", 1}, {"dores=r", 3}, {"dora=r", 5}, {"doras=r", 7}};
    for (const auto& [list, code] : agents) {
        TSymulowaneDane& row = t.Replace(list, "80", code);
        row.ReadingValue = 1;
        row.Flags = Flags({1, 15});
    }
    const struct {
        const char* List;
        const char* Codes;
        int NewCode;
    } diminutives[] = {{"quita=ca,guita=ga,ita=a", "5-6,11", 0},
                       {"quitas=ca,guitas=ga,itas=a", "5-6,11", 7},
                       {"quito=co,guito=go,ito=o", "1-2,11-12", 0},
                       {"quitos=co,guitos=go,itos=o", "1-2,11-12", 3}};
    // The "qu" and "gu" endings undo a spelling change: "chiquito" gives "chico", where "ito=o"
    // alone would give "chiquo". Plural forms also lead to a singular base, and only they set a
    // new code.
    for (const auto& d : diminutives) {
        TSymulowaneDane& row = t.Replace(d.List, d.Codes, d.NewCode);
        // Not the same as leaving the field alone, whose default is -1.
        row.ReadingValue = 0;
        row.Flags = Flags({20});
    }
    // Rows is a member of a local object, so a plain return would copy the whole vector.
    return std::move(t.Rows);
}

std::vector<TSymulowaneDane> SpanishPrefixRows() {
    TTableBuilder t(LangSpanish);
    // Nothing after "=" makes the replacement a plain removal; the hyphenated spelling has its own
    // pair so that no hyphen is left on the base.
    t.Replace("anti-=,anti=", "1-255", 0).WordText1[LangPolish] = "anty";
    t.Replace("re=", "1-255", 0).WordText1[LangPolish] = "ponownie ";
    return std::move(t.Rows);
}

std::vector<TSymulowaneDane> PolishPrefixRowsForSpanish() {
    TTableBuilder t(LangPolish);
    t.Remove("nie", "1-255", 0).WordText1[LangSpanish] = "no ";
    // These prefixes hand back no text. "po" and "nie" occur twice in this table, each time with
    // another set of base codes.
    for (const char* prefix : {"za", "po", "na", "przy", "roz", "prze", "z", "do"})
        t.Remove(prefix, "1-99", 0);
    for (const char* prefix : {"poza", "współ,spół", "ponad", "po", "nad", "między", "nie"})
        t.Remove(prefix, "53-62,64-74,100-150", 0);
    return std::move(t.Rows);
}

std::vector<TSymulowaneDane> PolishSuffixRows() {
    TTableBuilder t(LangPolish);
    // Conditional and past forms of verbs.
    const struct {
        const char* Affix;
        const char* Add;
        const char* Codes;
        int NewCode;
    } verbs[] = {{"łby", "ł", "16", 38},
                 {"łaby", "ła", "17,77", 39},
                 {"łoby", "ła", "17,77", 40},
                 {"łbym", "ł", "16", 32},
                 {"łabym", "ła", "17,77", 33},
                 {"łbyś", "ł", "16", 35},
                 {"łabyś", "ła", "17,77", 36},
                 {"libyśmy", "li", "24", 41},
                 {"łybyśmy", "ła", "17,77", 42},
                 {"libyście", "li", "24", 43},
                 {"łybyście", "ła", "17,77", 44},
                 {"liby", "li", "24", 45},
                 {"łyby", "ła", "17,77", 46},
                 {"łam", "ła", "17,77", 12},
                 {"łeś", "łem", "11", 14},
                 {"łaś", "ła", "17,77", 15},
                 {"ło", "ła", "17,77", 18},
                 {"liśmy", "li", "24", 20},
                 {"łyśmy", "ła", "17,77", 21},
                 {"liście", "li", "24", 22},
                 {"łyście", "ła", "17,77", 23},
                 {"sz", "", "4", 3},
                 {"my", "", "4", 5},
                 {"cie", "", "4", 6},
                 {"sz", "", "28", 27},
                 {"my", "", "28", 29},
                 {"cie", "", "28", 30},
                 {"my", "", "47", 48},
                 {"cie", "", "47", 49}};
    // The affix is cut off and the text to add put in its place: "robiłoby" loses "łoby", gains
    // "ła" and is sought as "robiła". The endings "sz", "my" and "cie" are repeated because bases
    // with code 4 and code 28 lead to different new codes.
    for (const auto& v : verbs)
        t.Affix(v.Affix, v.Add, v.Codes, v.NewCode);
    // The particle "-że" / "-ż".
    t.Affix("że", "", "47-49", 0);
    // The rows open to all codes from 1 to 255 carry a condition, while those limited to a few
    // codes do without one.
    t.Affix("że", "", "1-255", 0).Conditions = RulePolishVowelGroup;
    t.Affix("ż", "", "2-7,11-25,47-49", 0);
    t.Affix("ż", "", "1-255", 0).Conditions = RulePolishVowelEnd;
    // Active participles.
    const char* participles[] = {"ący",   "ąca", "ące",  "ącego", "ącej",
                                 "ącemu", "ącą", "ącym", "ących", "ącymi"};
    // The new code is 53 plus the place in the list, so the order of the endings matters:
    // "robiącego" is at place 3 and gets 56. Its base is "robiąc" by the first pair and "robią" by
    // the second.
    for (const auto& [add, codes] : {std::pair{"ąc", "51"}, std::pair{"ą", "31"}})
        for (int k = 0; k < 10; ++k)
            t.Affix(participles[k], add, codes, 53 + k);
    // Passive participles.
    const std::pair<const char*, int> passives[] = {{"a", 66},  {"e", 67},   {"ego", 68},
                                                    {"ej", 69}, {"emu", 70}, {"ą", 71},
                                                    {"ym", 72}, {"ych", 73}, {"ymi", 74}};
    // "umytego" goes to "umyty" with code 68. Code 65 is left out here because its endings change
    // the stem; the last rows of the table supply it.
    for (const auto& [ending, code] : passives) {
        t.Affix(("n" + std::string(ending)).c_str(), "ny", "64,78", code);
        t.Affix(("t" + std::string(ending)).c_str(), "ty", "64,78", code);
    }
    t.Affix("ami", "om", "245", 247);
    t.Affix("ach", "om", "245", 248);
    // Adjective forms.
    const struct {
        const char* Affix;
        const char* Add;
        int NewCode;
    } adjectives[] = {{"ym", "y", 113},  {"im", "i", 113},   {"ych", "y", 139},   {"ich", "i", 139},
                      {"ymi", "y", 140}, {"imi", "i", 140},  {"iego", "i", 111},  {"lego", "li", 111},
                      {"ego", "y", 111}, {"iemu", "i", 112}, {"lemu", "li", 112}, {"emu", "y", 112},
                      {"iej", "i", 122}, {"lej", "li", 122}, {"ej", "y", 122}};
    // The longer endings keep the stem right: "orlego" gives "orli" through "lego", where "ego"
    // would give "orly".
    for (const auto& a : adjectives)
        t.Affix(a.Affix, a.Add, "109,110", a.NewCode);
    // Verbal nouns.
    const std::pair<const char*, int> verbalNouns[] = {{"a", 92},  {"u", 93},   {"em", 94},
                                                       {"om", 96}, {"ami", 97}, {"ach", 98}};
    for (const auto& [ending, code] : verbalNouns) {
        t.Affix(("ci" + std::string(ending)).c_str(), "cie", "91", code);
        t.Affix(("ni" + std::string(ending)).c_str(), "nie", "91", code);
    }
    // Abstract nouns in "-ość" from adjectives.
    const std::pair<const char*, int> abstracts[] = {{"ość", 187},    {"ości", 203},    {"ością", 224},
                                                     {"ościom", 245}, {"ościami", 247}, {"ościach", 248}};
    for (const auto& [ending, code] : abstracts)
        for (const char* base : {"i", "y"}) {
            // Both adjective endings are needed: "młodość" leads to "młody", "wysokość" to
            // "wysoki".
            TSymulowaneDane& row = t.Replace((std::string(ending) + "=" + base).c_str(), "100-150", code);
            row.ReadingValue = 3;
            row.Flags = Flags({2, 18});
        }
    // Adjectives derived from nouns: one replacement list in ten forms.
    const int formCodes[10] = {109, 121, 130, 111, 122, 112, 118, 113, 139, 140};
    const char* nounCodes = "91,181-185,187-196";
    const struct {
        const char* List;
        const char* Codes;
    } derived[] = {{"cyjny=cja,rski=r,yczny=yka,ncki=nt", nounCodes},
                   {"rski=rz,yczny=a", nounCodes},
                   {"owy=a", "181,183,184,190,193,194,197-199,201-204,206,209,213,239"},
                   {"ściowy=ść,owy=u", "187"},
                   {"ściowy=ść,owy=u", "190,197,211"}};
    // Spanish says such an adjective with "de" before its noun: "plik
    // wyjściowy", "fichero de salida".
    for (const auto& d : derived)
        for (int form = 0; form < 10; ++form) {
            // The form number picks both the ending and the code, so formCodes must keep the order
            // of the ending lists in PolishAdjectiveFormList. Form 3 turns "cyjny=cja,rski=r" into
            // "cyjnego=cja,rskiego=r" with code 111.
            TSymulowaneDane& row = t.Replace(PolishAdjectiveFormList(d.List, form).c_str(), d.Codes, formCodes[form]);
            row.Flags = Flags({3, 31});
            row.MeaningText1[LangSpanish] = "de ";
        }
    // Endings that change the consonant stand before the general ones: "jaśnie" gives "jasny" by
    // "śnie=sny", but "nie=ny" would give "jaśny". Likewise "drogo" needs "go=gi", not "o=y".
    t.Replace("śnie=sny,sznie=szny,cznie=czny,źnie=zny,nie=ny,le=ły,wie=wy,e=y,wo=wy,go=gi,ko=ki,io=i,o=y",
              "109,110", 168)
        .Flags = Flags({2, 28});
    t.Replace("ąco=ąc", "51", 168).Flags = Flags({1, 29});
    t.Replace("iem=im,em=ym", "113,226", 0).ReadingValue = 3;
    t.Replace("iemi=imi,emi=ymi", "140,247", 0).ReadingValue = 3;
    // The passive participle in the plural of men softens its consonant
    // (zapraszani, umyci), and "-ony" turns to "-eni" there (proszeni).
    t.Affix("ni", "ny", "64,78", 65);
    // "proszeni" also ends in "ni", but that row yields "proszeny"; only this one reaches
    // "proszony".
    t.Affix("eni", "ony", "64,78", 65);
    t.Affix("ci", "ty", "64,78", 65);
    return std::move(t.Rows);
}

} // namespace

// Rewrites only the left side of each pair and keeps "=" and the base ending as they are. A form
// outside 0..9 returns the list unchanged.
std::string PolishAdjectiveFormList(std::string_view list, int form) {
    static const char* const plain[10] = {"y", "a", "e", "ego", "ej", "emu", "ą", "ym", "ych", "ymi"};
    static const char* const afterK[10] = {"i", "a", "ie", "iego", "iej", "iemu", "ą", "im", "ich", "imi"};
    if (form < 0 || form > 9) return std::string(list);
    std::string out;
    std::size_t p = 0;
    while (p <= list.size()) {
        std::size_t comma = list.find(',', p);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view pair = list.substr(p, comma - p);
        const std::size_t eq = pair.find('=');
        std::string_view old = pair.substr(0, eq);
        const std::string_view rest = eq == std::string_view::npos ? std::string_view() : pair.substr(eq);
        // The "-y" form names the stem: "ncki" is "nck" + "i", "owy" is "ow" + "y".
        const bool kStem = old.size() >= 2 && old.substr(old.size() - 2) == "ki";
        // The final "y" or "i" is one byte in UTF-8, so dropping one byte cannot split a letter.
        // For form 4, "owy=a" becomes "owej=a" and "ncki=nt" becomes "nckiej=nt".
        if (!old.empty()) old.remove_suffix(1);
        if (!out.empty()) out += ',';
        out += std::string(old) + (kStem ? afterK[form] : plain[form]) + std::string(rest);
        p = comma + 1;
    }
    return out;
}

// The first call builds all the tables, whichever is asked for, and the language guards that step
// between threads. The vectors are constant and live until the program ends, so references to
// their rows stay valid.
const std::vector<TSymulowaneDane>& AffixRuleTable(TLanguageId lang, TLanguageId lang2, int kind) {
    static const std::vector<TSymulowaneDane> none;
    static const std::vector<TSymulowaneDane> spanish0 = SpanishSuffixRows();
    static const std::vector<TSymulowaneDane> spanish2 = SpanishPrefixRows();
    static const std::vector<TSymulowaneDane> polish0 = PolishSuffixRows();
    static const std::vector<TSymulowaneDane> polish2Spanish = PolishPrefixRowsForSpanish();
    lang %= 128;
    lang2 %= 128;
    if (lang == LangSpanish)
        return kind == RuleKindSuffix0 ? spanish0 : kind == RuleKindPrefix ? spanish2 : none;
    if (lang == LangPolish) {
        if (kind == RuleKindSuffix0) return polish0;
        if (kind == RuleKindPrefix && lang2 == LangSpanish) return polish2Spanish;
    }
    return none;
}
