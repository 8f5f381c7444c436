// Number words and numerals, written in their letters and turned into the
// 8-bit text of their language on first use. The rows keep their search order;
// a few spellings ("fourty", "eigthy", "sechszehn", "nuevecientos") are the
// forms the tables have always held and stay as they are.
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

// Holds the vocabulary behind TextToNumber and NumeralWordsValue: two constant arrays written as
// UTF-8, and two accessors that hand them out as vectors of 8-bit strings. The first call of an
// accessor passes its texts through Lit with the language of their row, because the callers
// compare tokens byte by byte with text already in that form. Later calls return the same vector
// by reference, and the two tables are built independently of each other. A letter that has no
// byte makes Lit throw out of that first call.
constexpr std::int64_t Million = 1'000'000;
constexpr std::int64_t Billion = 1'000'000'000;
// Too large for 32 bits, so the Value fields must be 64-bit; as 10^12 is below 2^53, the
// conversion to double in TextToNumber keeps it exact.
constexpr std::int64_t Trillion = 1'000'000'000'000;

struct TWordRow {
    // Chooses the conversion in Lit and later filters the search: "elf" is 11 for German text and
    // no number for English.
    TLanguageId Lang;
    // Not to be compared with a token directly: "fünf" takes five bytes here, with ü as two, but
    // four once Lit has converted it.
    const char* Text;
    // The size decides how TextToNumber combines it with a positive result so far: below 100 it is
    // added, from 100 up it multiplies. "sto dwadzieścia" is 100 + 20 = 120, "two hundred" is 2 *
    // 100 = 200.
    std::int64_t Value;
};

// The search takes the first row with the right language and an exact match, so case counts
// ("Million" in German, "million" in English) and a second row with the same spelling would never
// be reached. Text must be one word without blank or hyphen, since TextToNumber splits there:
// "twenty-one" needs no row, being 20 + 1, while "veintiuno" is one token and has its own. Several
// spellings may share a value, as "uno" and "una" do.
constexpr TWordRow WordRows[] = {
    {LangEnglish, "one", 1},
    {LangEnglish, "two", 2},
    {LangEnglish, "three", 3},
    {LangEnglish, "four", 4},
    {LangEnglish, "five", 5},
    {LangEnglish, "six", 6},
    {LangEnglish, "seven", 7},
    {LangEnglish, "eight", 8},
    {LangEnglish, "nine", 9},
    {LangEnglish, "ten", 10},
    {LangEnglish, "eleven", 11},
    {LangEnglish, "twelve", 12},
    {LangEnglish, "thirteen", 13},
    {LangEnglish, "fourteen", 14},
    {LangEnglish, "fifteen", 15},
    {LangEnglish, "sixteen", 16},
    {LangEnglish, "seventeen", 17},
    {LangEnglish, "eighteen", 18},
    {LangEnglish, "nineteen", 19},
    {LangEnglish, "twenty", 20},
    {LangEnglish, "thirty", 30},
    {LangEnglish, "fourty", 40},
    {LangEnglish, "fifty", 50},
    {LangEnglish, "sixty", 60},
    {LangEnglish, "seventy", 70},
    {LangEnglish, "eigthy", 80},
    {LangEnglish, "ninety", 90},
    {LangEnglish, "hundred", 100},
    {LangEnglish, "thousand", 1000},
    {LangEnglish, "million", Million},
    {LangEnglish, "billion", Billion},
    {LangEnglish, "trillion", Trillion},

    {LangGerman, "eins", 1},
    {LangGerman, "zwei", 2},
    {LangGerman, "drei", 3},
    {LangGerman, "vier", 4},
    {LangGerman, "fünf", 5},
    {LangGerman, "sechs", 6},
    {LangGerman, "sieben", 7},
    {LangGerman, "acht", 8},
    {LangGerman, "neun", 9},
    {LangGerman, "zehn", 10},
    {LangGerman, "elf", 11},
    {LangGerman, "zwölf", 12},
    {LangGerman, "dreizehn", 13},
    {LangGerman, "vierzehn", 14},
    {LangGerman, "fünfzehn", 15},
    {LangGerman, "sechszehn", 16},
    {LangGerman, "siebzehn", 17},
    {LangGerman, "achtzehn", 18},
    {LangGerman, "neunzehn", 19},
    {LangGerman, "zwanzig", 20},
    {LangGerman, "dreißig", 30},
    {LangGerman, "vierzig", 40},
    {LangGerman, "fünfzig", 50},
    {LangGerman, "sechzig", 60},
    {LangGerman, "siebzig", 70},
    {LangGerman, "achtzig", 80},
    {LangGerman, "neunzig", 90},
    {LangGerman, "hundert", 100},
    {LangGerman, "tausend", 1000},
    {LangGerman, "Million", Million},
    {LangGerman, "Billion", Billion},
    {LangGerman, "Trillion", Trillion},

    {LangPolish, "zero", 0},
    {LangPolish, "jeden", 1},
    {LangPolish, "dwa", 2},
    {LangPolish, "trzy", 3},
    {LangPolish, "cztery", 4},
    {LangPolish, "pięć", 5},
    {LangPolish, "sześć", 6},
    {LangPolish, "siedem", 7},
    {LangPolish, "osiem", 8},
    {LangPolish, "dziewięć", 9},
    {LangPolish, "dziesięć", 10},
    {LangPolish, "jedenaście", 11},
    {LangPolish, "dwanaście", 12},
    {LangPolish, "trzynaście", 13},
    {LangPolish, "czternaście", 14},
    {LangPolish, "piętnaście", 15},
    {LangPolish, "szesnaście", 16},
    {LangPolish, "siedemnaście", 17},
    {LangPolish, "osiemnaście", 18},
    {LangPolish, "dziewiętnaście", 19},
    {LangPolish, "dwadzieścia", 20},
    {LangPolish, "trzydzieści", 30},
    {LangPolish, "czterdzieści", 40},
    {LangPolish, "pięćdziesiąt", 50},
    {LangPolish, "sześćdziesiąt", 60},
    {LangPolish, "siedemdziesiąt", 70},
    {LangPolish, "osiemdziesiąt", 80},
    {LangPolish, "dziewięćdziesiąt", 90},
    {LangPolish, "sto", 100},
    {LangPolish, "dwieście", 200},
    {LangPolish, "trzysta", 300},
    {LangPolish, "czterysta", 400},
    {LangPolish, "pięćset", 500},
    {LangPolish, "sześćset", 600},
    {LangPolish, "siedemset", 700},
    {LangPolish, "osiemset", 800},
    {LangPolish, "dziewięćset", 900},
    {LangPolish, "tysiąc", 1000},
    {LangPolish, "milion", Million},
    {LangPolish, "miliard", Billion},
    {LangPolish, "bilion", Trillion},

    {LangSpanish, "cero", 0},
    {LangSpanish, "uno", 1},
    {LangSpanish, "una", 1},
    {LangSpanish, "dos", 2},
    {LangSpanish, "tres", 3},
    {LangSpanish, "cuatro", 4},
    {LangSpanish, "cinco", 5},
    {LangSpanish, "seis", 6},
    {LangSpanish, "siete", 7},
    {LangSpanish, "ocho", 8},
    {LangSpanish, "nueve", 9},
    {LangSpanish, "diez", 10},
    {LangSpanish, "once", 11},
    {LangSpanish, "doce", 12},
    {LangSpanish, "trece", 13},
    {LangSpanish, "catorce", 14},
    {LangSpanish, "quince", 15},
    {LangSpanish, "dieciséis", 16},
    {LangSpanish, "diecisiete", 17},
    {LangSpanish, "dieciocho", 18},
    {LangSpanish, "diecinueve", 19},
    {LangSpanish, "veinte", 20},
    {LangSpanish, "veintiuno", 21},
    {LangSpanish, "veintidós", 22},
    {LangSpanish, "veintinueve", 29},
    {LangSpanish, "treinta", 30},
    {LangSpanish, "cuarenta", 40},
    {LangSpanish, "cincuenta", 50},
    {LangSpanish, "sesenta", 60},
    {LangSpanish, "setenta", 70},
    {LangSpanish, "ochenta", 80},
    {LangSpanish, "noventa", 90},
    {LangSpanish, "ciento", 100},
    {LangSpanish, "cien", 100},
    {LangSpanish, "doscientos", 200},
    {LangSpanish, "trescientos", 300},
    {LangSpanish, "cuatrocientos", 400},
    {LangSpanish, "quinientos", 500},
    {LangSpanish, "seiscientos", 600},
    {LangSpanish, "setecientos", 700},
    {LangSpanish, "ochocientos", 800},
    {LangSpanish, "nuevecientos", 900},
    {LangSpanish, "mil", 1000},
    {LangSpanish, "millón", Million},
};

// Pairs the two forms of one numeral. NumeralWordsValue matches the ordinal alone; the cardinal
// plays no part in that search.
struct TNumeralRow {
    TLanguageId Lang;
    const char* Cardinal;
    // One word, as NumeralWordsValue splits at blanks, and matched exactly: "drugi" is found, the
    // inflected "druga" is not.
    const char* Ordinal;
    // Added whatever its size, with no multiplying as for number words: "décimo primero" is 10 + 1
    // = 11.
    std::int64_t Value;
};

// An ordinal may stand in two rows of one language only with the same value, because the search
// stops at the first: "primero" is listed for both "uno" and "una" and gives 1 either way. A
// cardinal may repeat too, as "nueve" does beside "noveno" and "nono".
constexpr TNumeralRow NumeralRows[] = {
    {LangPolish, "zero", "zerowy", 0},
    {LangPolish, "jeden", "pierwszy", 1},
    {LangPolish, "dwa", "drugi", 2},
    {LangPolish, "trzy", "trzeci", 3},
    {LangPolish, "cztery", "czwarty", 4},
    {LangPolish, "pięć", "piąty", 5},
    {LangPolish, "sześć", "szósty", 6},
    {LangPolish, "siedem", "siódmy", 7},
    {LangPolish, "osiem", "ósmy", 8},
    {LangPolish, "dziewięć", "dziewiąty", 9},
    {LangPolish, "dziesięć", "dziesiąty", 10},
    {LangPolish, "jedenaście", "jedenasty", 11},
    {LangPolish, "dwanaście", "dwunasty", 12},
    {LangPolish, "trzynaście", "trzynasty", 13},
    {LangPolish, "czternaście", "czternasty", 14},
    {LangPolish, "piętnaście", "piętnasty", 15},
    {LangPolish, "szesnaście", "szesnasty", 16},
    {LangPolish, "siedemnaście", "siedemnasty", 17},
    {LangPolish, "osiemnaście", "osiemnasty", 18},
    {LangPolish, "dziewiętnaście", "dziewiętnasty", 19},
    {LangPolish, "dwadzieścia", "dwudziesty", 20},
    {LangPolish, "trzydzieści", "trzydziesty", 30},
    {LangPolish, "czterdzieści", "czterdziesty", 40},
    {LangPolish, "pięćdziesiąt", "pięćdziesiąty", 50},
    {LangPolish, "sześćdziesiąt", "sześćdziesiąty", 60},
    {LangPolish, "siedemdziesiąt", "siedemdziesiąty", 70},
    {LangPolish, "osiemdziesiąt", "osiemdziesiąty", 80},
    {LangPolish, "dziewięćdziesiąt", "dziewięćdziesiąty", 90},
    {LangPolish, "sto", "setny", 100},
    {LangPolish, "dwieście", "dwusetny", 200},
    {LangPolish, "trzysta", "trzysetny", 300},
    {LangPolish, "czterysta", "czterysetny", 400},
    {LangPolish, "pięćset", "pięćsetny", 500},
    {LangPolish, "sześćset", "sześćsetny", 600},
    {LangPolish, "siedemset", "siedemsetny", 700},
    {LangPolish, "osiemset", "osiemsetny", 800},
    {LangPolish, "dziewięćset", "dziewięćsetny", 900},
    {LangPolish, "tysiąc", "tysięczny", 1000},
    {LangPolish, "milion", "milionowy", Million},
    {LangPolish, "miliard", "miliardowy", Billion},
    {LangPolish, "bilion", "bilionowy", Trillion},

    {LangSpanish, "uno", "primero", 1},
    {LangSpanish, "una", "primero", 1},
    {LangSpanish, "dos", "segundo", 2},
    {LangSpanish, "tres", "tercero", 3},
    {LangSpanish, "cuatro", "cuarto", 4},
    {LangSpanish, "cinco", "quinto", 5},
    {LangSpanish, "seis", "sexto", 6},
    {LangSpanish, "siete", "séptimo", 7},
    {LangSpanish, "ocho", "octavo", 8},
    {LangSpanish, "nueve", "noveno", 9},
    {LangSpanish, "nueve", "nono", 9},
    {LangSpanish, "diez", "décimo", 10},
    {LangSpanish, "once", "undécimo", 11},
    {LangSpanish, "doce", "duodécimo", 12},
    {LangSpanish, "trece", "decimotercio", 13},
    {LangSpanish, "catorce", "decimocuarto", 14},
    {LangSpanish, "quince", "decimoquinto", 15},
    {LangSpanish, "dieciséis", "decimosexto", 16},
    {LangSpanish, "diecisiete", "decimoséptimo", 17},
    {LangSpanish, "dieciocho", "decimooctavo", 18},
    {LangSpanish, "diecinueve", "decimonono", 19},
    {LangSpanish, "veinte", "vigésimo", 20},
    {LangSpanish, "treinta", "trigésimo", 30},
    {LangSpanish, "cuarenta", "cuadragésimo", 40},
    {LangSpanish, "cincuenta", "quincuagésimo", 50},
    {LangSpanish, "sesenta", "sexagésimo", 60},
    {LangSpanish, "setenta", "septuagésimo", 70},
    {LangSpanish, "ochenta", "octogésimo", 80},
    {LangSpanish, "noventa", "nonagésimo", 90},
    {LangSpanish, "ciento", "centésimo", 100},
    {LangSpanish, "cien", "centésimo", 100},
    {LangSpanish, "mil", "milésimo", 1000},

    {LangGerman, "eins", "erste", 1},
    {LangGerman, "zwei", "zweite", 2},
    {LangGerman, "drei", "dritte", 3},
    {LangGerman, "vier", "vierte", 4},
    {LangGerman, "fünf", "fünfte", 5},
    {LangGerman, "sechs", "sechste", 6},
    {LangGerman, "sieben", "siebente", 7},
    {LangGerman, "acht", "achte", 8},
    {LangGerman, "neun", "neunte", 9},
    {LangGerman, "zehn", "zehnte", 10},
    {LangGerman, "elf", "elfte", 11},
    {LangGerman, "zwölf", "zwölfte", 12},
};

} // namespace

// Built by the first caller; C++ makes other threads wait while a local static is being
// initialised, so threads may call this at once. The reference stays good until statics are
// destroyed at exit, and TextToNumber loops over it without a copy.
const std::vector<TLiczbaWartosc>& LiczbaWartosci() {
    // The lambda fills an ordinary vector that then becomes the const table. If Lit throws inside
    // it, the static counts as not initialised and the next call starts again from an empty
    // vector.
    static const std::vector<TLiczbaWartosc> table = [] {
        std::vector<TLiczbaWartosc> rows;
        // std::size takes the count from the array, so a new row needs no other change here;
        // reserving avoids moving the strings as the vector grows.
        rows.reserve(std::size(WordRows));
        for (const TWordRow& r : WordRows)
            rows.push_back({r.Lang, Lit(r.Text, r.Lang), r.Value});
        return rows;
    }();
    return table;
}

// Works as LiczbaWartosci does, but with two conversions for each row. Many cardinals stand in
// both arrays: one with letters beyond ASCII, such as "pięć", can come from Lit's per-thread store
// if the word table was built earlier on the same thread.
const std::vector<TLiczebnikTekst>& LiczebnikiTekst() {
    static const std::vector<TLiczebnikTekst> table = [] {
        std::vector<TLiczebnikTekst> rows;
        rows.reserve(std::size(NumeralRows));
        for (const TNumeralRow& r : NumeralRows)
            rows.push_back({r.Lang, Lit(r.Cardinal, r.Lang), Lit(r.Ordinal, r.Lang), r.Value});
        return rows;
    }();
    return table;
}
