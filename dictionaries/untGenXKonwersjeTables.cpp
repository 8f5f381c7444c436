/*
 * Holds the data for converting tense codes between languages and for naming them. A TTensePair
 * ties a source and a target language to its rows and to the value for codes without a row; the
 * English source has a table of its own, keyed by tense. The name tables are reached by language
 * id through TenseNameTables. The readers search from the top and stop at the first match, so a
 * code must occur once per table, while the order of rows is free. A missing row is no error: it
 * gives the pair's default, or no name.
 */
#include "dictionaries/untGenXKonwersjeTables.h"

namespace {

// Rows without a perfective variant repeat their value.
#define R(from, to) {from, to, to}

// --- Polish source ---
const TTenseRow PlEn[] = {
    R(1, 1),  R(21, 1), R(2, 2),   R(10, 2), R(22, 2), R(3, 3),  R(23, 3),  R(4, 4),  R(24, 4),
    R(5, 30), R(52, 30), R(54, 30), R(55, 30), R(6, 92), R(9, 92), R(7, 91), R(8, 93), R(61, 90),
};
// 2 and 22 split by aspect: imperfective gives 2, the imparfait, and perfective 11, the passé
// composé. The imperatives 5 and 52 give 82, 54 gives 84 and 55 gives 85, codes for which
// FrenchTenses has no name. 9 and 10 have no row and get the pair's default 10.
const TTenseRow PlFr[] = {
    R(1, 1),  R(21, 1), {2, 2, 11}, {22, 2, 11}, R(3, 4),  R(23, 4), R(4, 5),  R(24, 5),
    R(5, 82), R(52, 82), R(54, 84), R(55, 85),  R(6, 32), R(7, 27), R(8, 19), R(61, 9),
};
// 2, 10 and 22 give Präteritum (2), or Perfekt (6) when perfective. The four imperatives fall
// together in 3, and 6, 7 and 8 in 25, so the way back cannot restore them: 6 becomes 25, which
// DePl turns into 7.
const TTenseRow PlDe[] = {
    R(1, 1),  R(21, 1),  {2, 2, 6},  {10, 2, 6}, {22, 2, 6}, R(3, 8),  R(23, 8),  R(4, 10), R(24, 10),
    R(5, 3),  R(52, 3),  R(54, 3),   R(55, 3),   R(6, 25),   R(7, 25), R(8, 25),  R(9, 50), R(61, 30),
};
// The perfective past differs by row: 2 gives 11, passato prossimo, while the impersonal 22 gives
// 3, passato remoto. Of the imperatives, 54 goes to 6, presente congiuntivo, and the others to 8.
const TTenseRow PlIt[] = {
    R(1, 1),  R(21, 1), {2, 2, 11}, {22, 2, 3}, R(3, 4),  R(23, 4), R(4, 5),   R(24, 5),
    R(5, 8),  R(52, 8), R(55, 8),   R(54, 6),   R(6, 10), R(7, 25), R(8, 20),  R(61, 24),
};
// Here 2 and 22 share the perfective value 3. 6 and 61 both give 25, gerundio, and EsPl turns 25
// into 6, so 61 does not survive a round trip.
const TTenseRow PlEs[] = {
    R(1, 1),   R(21, 1),  {2, 2, 3}, {22, 2, 3}, R(3, 4),  R(23, 4),  R(4, 5), R(24, 5),
    R(5, 10),  R(52, 10), R(54, 10), R(55, 10),  R(6, 25), R(61, 25), R(7, 28), R(8, 26),
};

// --- Other sources ---
const TTenseRow FrPl[] = {
    R(1, 1),  R(6, 1),  R(7, 1),  R(30, 1), R(2, 2),   R(3, 2),   R(11, 2), R(12, 2),
    R(13, 2), R(16, 2), R(17, 2), R(23, 2), R(24, 2),  R(31, 2),  R(4, 3),  R(14, 3),
    R(21, 3), R(5, 4),  R(15, 4), R(8, 5),  R(18, 5),  R(9, 61),  R(19, 61), R(25, 6),
    R(26, 6), R(27, 7), R(99, 22),
};
// 23 and 24 give 61 and 71, which have no row in GermanTenses and so no name. The infinitive 10
// has no row here and takes the default 19.
const TTenseRow FrDe[] = {
    R(1, 1),   R(6, 1),   R(7, 1),   R(30, 1),  R(2, 2),   R(3, 2),  R(31, 2),  R(4, 8),
    R(21, 8),  R(5, 10),  R(8, 3),   R(18, 3),  R(9, 30),  R(19, 30), R(25, 30), R(26, 30),
    R(11, 6),  R(14, 6),  R(16, 6),  R(12, 7),  R(13, 7),  R(17, 7), R(15, 15), R(23, 61),
    R(24, 71), R(27, 25),
};
// The infinitives 17 to 20 have no rows; the pair's default 27, bezokolicznik, serves them. A new
// German code without a row would be taken for an infinitive as well.
const TTenseRow DePl[] = {
    R(1, 1),  R(4, 1),  R(2, 2),  R(6, 2),  R(7, 2),  R(11, 2), R(16, 2), R(21, 2),
    R(3, 5),  R(5, 4),  R(10, 4), R(12, 4), R(15, 4), R(8, 3),  R(9, 3),  R(13, 3),
    R(14, 3), R(25, 7), R(30, 61), R(50, 9),
};
// Unlike in DePl, the infinitives need rows, because they split into 99, 17 and 18, while the
// default is 98.
const TTenseRow DeEn[] = {
    R(1, 1),   R(4, 1),   R(2, 2),   R(6, 2),   R(16, 2),  R(21, 2),  R(3, 30),  R(5, 4),
    R(10, 4),  R(7, 10),  R(8, 3),   R(9, 3),   R(13, 3),  R(14, 3),  R(11, 9),  R(12, 12),
    R(15, 12), R(17, 99), R(19, 99), R(18, 17), R(20, 18), R(25, 91), R(30, 90), R(31, 94),
    R(50, 92),
};
// 7, imperfetto congiuntivo, goes to the Polish conditional 4 here but to the German present 1 in
// ItDe, so one table cannot be derived from the other. 9, infinitivo, takes the default 27.
const TTenseRow ItPl[] = {
    R(1, 1),  R(6, 1),  R(2, 2),  R(3, 2),  R(11, 2), R(12, 2), R(13, 2),  R(4, 3),
    R(14, 3), R(5, 4),  R(7, 4),  R(15, 4), R(16, 4), R(17, 4), R(8, 5),   R(10, 6),
    R(20, 8), R(24, 61), R(29, 61), R(25, 7),
};
const TTenseRow ItDe[] = {
    R(1, 1),   R(6, 1),   R(7, 1),   R(2, 2),   R(3, 2),  R(4, 8),  R(5, 10), R(8, 3),
    R(10, 30), R(20, 30), R(24, 30), R(29, 30), R(11, 6), R(14, 6), R(16, 6), R(12, 7),
    R(13, 7),  R(17, 7),  R(15, 15), R(25, 25),
};
// Of the codes named in SpanishTenses, the infinitives 30 and 31 alone lack a row and take the
// default 27. The participles 27, 28 and 29 share 7.
const TTenseRow EsPl[] = {
    R(1, 1),  R(6, 1),  R(2, 2),  R(3, 2),  R(11, 2), R(12, 2), R(13, 2), R(23, 2),
    R(24, 2), R(4, 3),  R(14, 3), R(21, 3), R(22, 3), R(5, 4),  R(7, 4),  R(8, 4),
    R(9, 4),  R(15, 4), R(16, 4), R(17, 4), R(18, 4), R(19, 4), R(10, 5), R(25, 6),
    R(26, 8), R(27, 7), R(28, 7), R(29, 7), R(32, 61),
};
// Adjacent codes often share a value, as 5 and 6 do with 3. A code without a row gives 98, whereas
// 32 and 33 are listed with 99.
const TTenseRow HuEn[] = {
    R(1, 1),   R(2, 1),   R(3, 2),   R(4, 2),   R(5, 3),   R(6, 3),   R(7, 30),  R(8, 30),
    R(9, 4),   R(10, 4),  R(17, 4),  R(18, 4),  R(19, 4),  R(22, 4),  R(23, 4),  R(11, 12),
    R(12, 12), R(20, 12), R(21, 12), R(13, 90), R(14, 90), R(15, 91), R(16, 91), R(32, 99),
    R(33, 99),
};

#undef R

// N is deduced from the array, so Count follows when rows are added or removed. The entry keeps a
// pointer to the rows, which must therefore be static, not local.
template <int N>
constexpr TTensePair P(TLanguageId s, TLanguageId t, int def, const TTenseRow (&rows)[N]) {
    return {s, t, def, rows, N};
}

}  // namespace

// ConvertTenseCode takes the first entry for a pair, so a second one would be ignored. The number
// is the default: into Polish, French, German, Italian and Spanish it is a code that the name
// table lists as an infinitive (27, 10, 19, 9 and 30).
const TTensePair TensePairs[] = {
    P(LangPolish, LangEnglish, 99, PlEn),    P(LangPolish, LangFrench, 10, PlFr),
    P(LangPolish, LangGerman, 19, PlDe),     P(LangPolish, LangItalian, 9, PlIt),
    P(LangPolish, LangSpanish, 30, PlEs),    P(LangFrench, LangPolish, 27, FrPl),
    P(LangFrench, LangGerman, 19, FrDe),     P(LangGerman, LangPolish, 27, DePl),
    P(LangGerman, LangEnglish, 98, DeEn),    P(LangItalian, LangPolish, 27, ItPl),
    P(LangItalian, LangGerman, 19, ItDe),    P(LangSpanish, LangPolish, 27, EsPl),
    P(LangHungarian, LangEnglish, 98, HuEn),
};
const int TensePairCount = sizeof(TensePairs) / sizeof(TensePairs[0]);

// Targets in the order Polish, German, Hungarian (base value before the form flags).
const TEnglishTenseRow EnglishTenseRows[] = {
    {1, {1, 1, 1}, {2, 6, 3}},       {2, {2, 2, 3}, {2, 7, 3}},       {3, {3, 8, 5}, {3, 8, 5}},
    {4, {4, 10, 9}, {4, 15, 11}},    {6, {4, 10, 11}, {4, 10, 11}},   {7, {5, 3, 7}, {5, 3, 7}},
    {8, {2, 15, 11}, {2, 15, 11}},   {9, {27, 19, 32}, {27, 19, 32}}, {11, {27, 19, 32}, {27, 19, 32}},
    {12, {27, 19, 32}, {27, 19, 32}}, {21, {61, 30, 13}, {61, 30, 13}}, {22, {6, 30, 14}, {6, 30, 14}},
    {23, {7, 25, 15}, {7, 25, 15}},  {24, {4, 10, 9}, {4, 10, 9}},    {25, {4, 10, 11}, {4, 10, 11}},
    {26, {4, 10, 9}, {4, 10, 9}},    {27, {4, 10, 11}, {4, 10, 11}},  {28, {4, 10, 11}, {4, 10, 11}},
    {30, {61, 30, 13}, {61, 30, 13}}, {31, {7, 25, 15}, {7, 25, 15}}, {32, {9, 50, 32}, {9, 50, 32}},
    {33, {6, 30, 13}, {6, 30, 13}},  {34, {8, 30, 13}, {8, 30, 13}},  {98, {9, 50, 32}, {9, 50, 32}},
    {99, {9, 50, 32}, {9, 50, 32}},
};
// In the table above, tenses 1 to 4 can differ by variant: 4 to German gives 10 for variants 0 to
// 2 and 15 for 3 and 4. From 6 on High repeats Low, and EnglishSourceTense reads Low there.
const int EnglishTenseRowCount = sizeof(EnglishTenseRows) / sizeof(EnglishTenseRows[0]);

namespace {

// All rows have a genitive, so TenseNameGenitive does not put "czasu " before names that begin
// with tryb or imiesłów. 5, 52, 54 and 55 are separate codes with one name.
const TTenseName PolishTenses[] = {
    {1, "czas teraźniejszy", "czasu teraźniejszego"},
    {2, "czas przeszły", "czasu przeszłego"},
    {3, "czas przyszły", "czasu przyszłego"},
    {4, "tryb przypuszczający", "trybu przypuszczającego"},
    {5, "tryb rozkazujący", "trybu rozkazującego"},
    {52, "tryb rozkazujący", "trybu rozkazującego"},
    {54, "tryb rozkazujący", "trybu rozkazującego"},
    {55, "tryb rozkazujący", "trybu rozkazującego"},
    {6, "imiesłów przysłówkowy", "imiesłowu przysłówkowego"},
    {7, "imiesłów bierny", "imiesłowu biernego"},
    {8, "imiesłów przysłówkowy czasu przeszłego", "imiesłowu przysłówkowego czasu przeszłego"},
    {9, "rzeczownik odsłowny", "rzeczownika odsłownego"},
    {10, "czas przeszły dwuwyrazowy", "czasu przeszłego dwuwyrazowego"},
    {21, "forma bezosobowa czasu teraźniejszego", "forma bezosobowa czasu teraźniejszego"},
    {22, "forma bezosobowa czasu przeszłego", "forma bezosobowa czasu przeszłego"},
    {23, "forma bezosobowa czasu przyszłego", "forma bezosobowa czasu przyszłego"},
    {24, "forma bezosobowa trybu przypuszczającego", "forma bezosobowa trybu przypuszczającego"},
    {27, "bezokolicznik", "bezokolicznika"},
    {61, "imiesłów czynny", "imiesłowu czynnego"},
    {69, "imiesłów czynny czasu przeszłego", "imiesłowu czynnego czasu przeszłego"},
    {79, "imiesłów bierny czasu przeszłego", "imiesłowu biernego czasu przeszłego"},
};

// No genitive is stored from this table on, so TenseNameGenitive builds the phrase from the name.
const TTenseName FrenchTenses[] = {
    {1, "indicatif présent", nullptr},        {2, "indicatif imparfait", nullptr},
    {3, "indicatif passé simple", nullptr},   {4, "indicatif futur", nullptr},
    {5, "conditionnel présent", nullptr},     {6, "subjonctif présent", nullptr},
    {7, "subjonctif imparfait", nullptr},     {8, "impératif", nullptr},
    {9, "participe présent", nullptr},        {10, "infinitif", nullptr},
    {11, "passé compose", nullptr},           {12, "plusqueparfait", nullptr},
    {13, "passé anterieur", nullptr},         {14, "futur anterieur", nullptr},
    {15, "conditionnel passé", nullptr},      {16, "subjonctif passé", nullptr},
    {17, "subjonctif plusqueparfait", nullptr}, {18, "imperatif passé", nullptr},
    {19, "participe présent z ayant", nullptr}, {20, "infinitif passé", nullptr},
    {21, "futur proche", nullptr},            {22, "futur proche passé", nullptr},
    {23, "passé immediat", nullptr},          {24, "plusqueparfait immediat", nullptr},
    {25, "gerondif", nullptr},                {26, "gerondif passé", nullptr},
    {27, "participe passé", nullptr},
};

// Codes that a conversion can produce but that are absent here, such as 50 from PlDe, have an
// empty name.
const TTenseName GermanTenses[] = {
    {1, "Präsens", nullptr},                   {2, "Präteritum", nullptr},
    {3, "Imperativ", nullptr},                 {4, "Konjunktiv Präsens", nullptr},
    {5, "Konjunktiv Präteritum", nullptr},     {6, "Perfekt", nullptr},
    {7, "Plusquamperfekt", nullptr},           {8, "Futur I", nullptr},
    {9, "Futur II", nullptr},                  {10, "Konditional Präsens", nullptr},
    {11, "Konjunktiv Perfekt", nullptr},       {12, "Konjunktiv Plusquamperfekt", nullptr},
    {13, "Konjunktiv Futur I", nullptr},       {14, "Konjunktiv Futur II", nullptr},
    {15, "Konditional Perfekt", nullptr},      {16, "Konjunktiv Präteritum", nullptr},
    {17, "Infinitiv", nullptr},                {18, "Infinitiv II", nullptr},
    {19, "Infinitiv mit zu", nullptr},         {20, "Infinitiv Perfekt mit zu", nullptr},
    {25, "Partizip II", nullptr},              {30, "Partizip I", nullptr},
};

// Sparser than the conversion tables: ItPl accepts 12 to 15, 17, 24 and 29, for which there is no
// name.
const TTenseName ItalianTenses[] = {
    {1, "presente", nullptr},              {2, "imperfetto", nullptr},
    {3, "passato remoto", nullptr},        {4, "futuro semplice", nullptr},
    {5, "condizionale", nullptr},          {6, "presente congiuntivo", nullptr},
    {7, "imperfetto congiuntivo", nullptr}, {8, "imperativo", nullptr},
    {9, "infinitivo", nullptr},            {10, "gerundio presente", nullptr},
    {11, "passato prossimo", nullptr},     {16, "congiutivo passato", nullptr},
    {20, "gerundio passato", nullptr},     {25, "participio passato", nullptr},
};

const TTenseName SpanishTenses[] = {
    {1, "presente de indicativo", nullptr},
    {2, "pretérito imperfecto", nullptr},
    {3, "pret. perfecto simple (pret. indefinido)", nullptr},
    {4, "futuro simple", nullptr},
    {5, "condicional simple", nullptr},
    {6, "presente de subjuntivo", nullptr},
    {7, "pret. imp. de subjuntivo I", nullptr},
    {8, "pret. imp. de subjuntivo II", nullptr},
    {9, "futuro imp. de subjuntivo", nullptr},
    {10, "imperativo", nullptr},
    {11, "pret. perfecto compuesto", nullptr},
    {12, "pretérito pluscuamperfecto", nullptr},
    {13, "pretérito anterior", nullptr},
    {14, "futuro perfecto", nullptr},
    {15, "condicional perfecto", nullptr},
    {16, "pretérito perf. de subj.", nullptr},
    {17, "pret. plusc. de subj. I", nullptr},
    {18, "pret. plusc. de subj. II", nullptr},
    {19, "futuro perf. de subjuntivo ", nullptr},
    {21, "futur proche esp.", nullptr},
    {22, "futur proche passé esp. ", nullptr},
    {23, "passé immédiat esp. ", nullptr},
    {24, "plus-que-parfait immédiat esp.", nullptr},
    {25, "gerundio", nullptr},
    {26, "gerundio compuesto", nullptr},
    {27, "participio passivo męski", nullptr},
    {28, "participio passivo", nullptr},
    {29, "participio dodatkowy", nullptr},
    {30, "infinitivo", nullptr},
    {31, "infinitivo compuesto", nullptr},
    {32, "participio presente", nullptr},
};

template <int N>
constexpr TTenseNameTable N_(const TTenseName (&rows)[N]) {
    return {rows, N};
}
// A Count of 0 keeps the search loop from touching the null Rows.
constexpr TTenseNameTable NoNames{nullptr, 0};

}  // namespace

// The position is the language id, so the order is fixed: Polish, English, French, German,
// Italian, Spanish, Russian, Hungarian. Russian gets the Polish table again, which is why
// NameLanguage has its names encoded as Polish.
const TTenseNameTable TenseNameTables[8] = {
    N_(PolishTenses), NoNames, N_(FrenchTenses), N_(GermanTenses),
    N_(ItalianTenses), N_(SpanishTenses), N_(PolishTenses), NoNames,
};
