/*
 * Holds the constant data of the grammar vocabulary: word class names, case patterns, measure
 * units and closed word lists. The arrays are fixed when the program is built, so they can be read
 * at any moment, even while other globals are starting up. Some tables are read by position
 * (language column, person, unit), others are searched for a code or a pattern. A pattern number
 * is its index plus 181: "2ADG" at index 32 is 213, and "26" stands last as 250, out of sorted
 * order. The include must stay: its extern declarations give these const arrays external linkage.
 */
#include "dictionaries/untGenXNazwyTables.h"

// Maps a table row to its word class, and is needed because the classes jump from 11 to 22. Up to
// 11 the row equals the class, but class 22 is in row 12, 23 in row 13 and 24 in row 14, so a
// class number must be looked up here and not used as an index. This array and the name and
// abbreviation tables share one row order: a new class needs a row at the same place in all three,
// and PosNameRows raised.
const std::uint8_t PosNameClasses[PosNameRows] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24};

// clang-format off
const char* const PosNameTable[PosNameRows][7] = {
    // Polish, English, French, German, Italian, Spanish, Hungarian
    {"Rzeczownik", "Noun", "Nom", "Substantiv", "sostantivo", "sustantivo", "főnév"},
    {"Czasownik", "Verb", "Verbe", "Verb", "verbo", "verbo", "ige"},
    {"Przymiotnik", "Adjective", "Adjectif", "Adjektiv", "aggettivo", "adjetivo", "melléknév"},
    {"Przysłówek", "Adverb", "Adverbe", "Adverb", "avverbio", "adverbio", "határozó"},
    {"Zaimek", "Pronoun", "Pronom", "Pronomen", "pronome", "pronombre", "névmás"},
    {"Przyimek", "Preposition", "Préposition", "Präposition", "preposizione", "preposición", "elöljáró"},
    {"Spójnik", "Conjunction", "Conjonction", "Konjunktion", "congiunzione", "conjunción", "kötőszó"},
    {"Wykrzyknik", "Interjection", "Interjection", "Interjektion", "esclamazione", "exclamación", "indulatszó"},
    {"Określnik", "Determiner", "Adjectif", "Pronomen", "aggettivo", "adjetivo", "melléknév"},
    {"Liczebnik", "Numeral", "Numéral", "Numerale", "numerale", "numeral", "számnév"},
    {"Partykuła", "Particle", "Particule", "Partikel", "particella", "partícula", "partikula"},
    {"Przydawka", "Modifier", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Postpozycja", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Sufiks", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Liczebnik porządkowy", nullptr, nullptr, nullptr, nullptr, nullptr, "számnév"},
};

// Uses the rows of PosNameClasses and the columns of PosNameTable. The last three rows are empty
// although those classes do have Polish names: class 24 is "Liczebnik porządkowy" in full and has
// no abbreviation, so a reader has to test each table for nullptr separately. An abbreviation does
// not identify its class: "adj." in the French column stands for both class 2 and class 8.
const char* const PosAbbreviationTable[PosNameRows][7] = {
    {"rzecz.", "noun", "nom", "Subst.", "sost.", "sust.", "főn."},
    {"czas.", "verb", "verbe", "Verb", "verbo", "verbo", "ige"},
    {"przym.", "adj.", "adj.", "Adj.", "agg.", "adj.", "mell."},
    {"przysł.", "adv.", "adv.", "Adv.", "avv.", "adv.", "hat."},
    {"zaimek", "pronoun", "pron.", "Pron.", "pron.", "pron.", "név."},
    {"przyimek", "prep.", "prép.", "Präp.", "prep.", "prep.", "elöl."},
    {"spójnik", "conj.", "conj.", "Konj.", "cong.", "conj.", "köt."},
    {"wyk.", "int.", "int.", "Interj.", "escl.", "excl.", "ind."},
    {"okr.", "det.", "adj.", "Pron.", "pron.", "adj.", "mell."},
    {"licz.", "num.", "num.", "Num.", "num.", "num.", "szám."},
    {"part.", "part.", "part.", "Part.", "part.", "part.", "part."},
    {"przyd.", "modif.", nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

const char* const PatternNumberTable[PatternNumberCount] = {
    "1",      "1234567", "1234567ABCDEFG", "1236",  "12367",   "124",   "14",     "146",   "147",   "147ADG",
    "14B",    "16",      "17",             "17AG",  "1B",      "1BD",   "2",      "23",    "2346",  "2356",
    "236",    "2367",    "2367ABDG",       "2367B", "236ADG",  "236AG", "236B",   "236BD", "24",    "24AG",
    "267",    "27",      "2ADG",           "2AG",   "3",       "35",    "356",    "36",    "367",   "36ADG",
    "37",     "4",       "45",             "5",     "56",      "56C",   "5B",     "5BD",   "5C",    "6",
    "67",     "67AG",    "6ADG",           "6AG",   "7",       "A",     "ABCDEFG", "ABDG", "ADG",   "AG",
    "B",      "BD",      "BDF",            "BF",    "C",       "D",     "E",      "F",     "G",     "26",
};

// clang-format off
const TPlGenderPatternRow PlGenderPatterns[] = {
    //  codes               gender 0   1        2        3        4        255
    {{53, 110},         {"17A",   "147",   "17A",   nullptr, nullptr, "147A"}},
    {{54, 66, 121},     {nullptr, nullptr, nullptr, "17",    nullptr, "17"}},
    {{55, 67, 130},     {nullptr, "AD",    "AD",    "AD",    "147AD", "147AD"}},
    {{56, 68, 111},     {"24",    "2",     "24",    nullptr, "2",     "24"}},
    {{57, 69, 122},     {nullptr, nullptr, nullptr, "236",   nullptr, "236"}},
    {{58, 70, 112},     {"3",     "3",     "3",     nullptr, "3",     "3"}},
    {{59, 71, 118},     {nullptr, nullptr, nullptr, "45",    nullptr, "45"}},
    {{60, 72, 113},     {"56C",   "56C",   "56C",   "C",     "56C",   "56C"}},
    {{61, 73, 139, 158}, {"BDF",  "BF",    "BF",    "BF",    "BF",    "BDF"}},
    {{64, 109},         {"17",    "147",   "17",    nullptr, nullptr, "147"}},
    {{65, 141, 157},    {"A",     nullptr, nullptr, nullptr, nullptr, "A"}},
    {{117},             {nullptr, nullptr, nullptr, "4",     nullptr, "4"}},
    {{131},             {nullptr, nullptr, nullptr, nullptr, "147",   "147"}},
    {{149, 151},        {nullptr, "AD",    "AD",    "AD",    "AD",    "AD"}},
    {{152},             {"ABCDF", "BCF",   "BCF",   "BCF",   "BCF",   "ABCDF"}},
    {{159},             {"ABDF",  "BF",    "BF",    "BF",    "BF",    "ABDF"}},
};
// clang-format on
const int PlGenderPatternCount = sizeof(PlGenderPatterns) / sizeof(PlGenderPatterns[0]);

// Polish codes whose pattern is the same for any gender. No code here also occurs in
// PlGenderPatterns, so it does not matter which of the two tables is searched first; keep it so
// when adding codes. The rows are not in ascending order (154 comes before 96), which rules out a
// binary search. Code 92 gives "2ADG": genitive singular, then nominative, accusative and vocative
// plural. InflectionPatternText shortens that to "2AD", while code 99 keeps its lone "G". In the
// gender table above, 0 fills the unused places of Codes, so 0 cannot serve as a code there.
const TFixedPattern PlFixedPatterns[] = {
    {62, "E"},  {74, "E"},  {97, "E"},  {140, "E"}, {153, "E"}, {91, "147"}, {92, "2ADG"}, {93, "36"},
    {94, "5"},  {95, "B"},  {154, "B"}, {96, "C"},  {155, "C"}, {98, "F"},   {99, "G"},    {156, "CF"},
};
// The counts are computed in this file because the header declares the arrays without a size, and
// sizeof cannot be applied to such a declaration. Rows can therefore be added or removed without
// touching a number by hand.
const int PlFixedPatternCount = sizeof(PlFixedPatterns) / sizeof(PlFixedPatterns[0]);

// The codes 91 to 99 are also used by the Polish table, with partly different patterns: 91 is "14"
// here and "147" there, 93 is "3" against "36". The language must therefore be known before a code
// is looked up. Code 92 has the only pattern with a "G" in this table, so it is the one entry for
// which RuInflectionPatternText ("2ADG") and InflectionPatternText ("2AD") differ.
const TFixedPattern RuFixedPatterns[] = {
    {91, "14"}, {92, "2ADG"}, {93, "3"}, {94, "5"}, {95, "B"}, {96, "C"}, {97, "E"}, {98, "F"}, {99, "6"},
};
const int RuFixedPatternCount = sizeof(RuFixedPatterns) / sizeof(RuFixedPatterns[0]);

// German patterns use digits alone: 5 to 8 are the cases 1 to 4 in the plural. Code 14, "134568",
// thus means cases 1, 3 and 4 singular and cases 1, 2 and 4 plural. The codes have gaps (24, 25
// and 29 are absent, and after 44 the next is 231), so a row must be found by its Code and not by
// position. Several codes share a pattern, as 13, 28 and 237 share "134", so a pattern does not
// lead back to one code. Codes 231 to 238 also fall in the range of PatternNumberTable, where 231
// is "67" and not "1".
const TFixedPattern DeFixedPatterns[] = {
    {1, "1"},         {2, "2"},      {3, "3"},        {4, "4"},       {5, "5"},        {6, "6"},
    {7, "7"},         {8, "8"},      {9, "58"},       {10, "568"},    {11, "1234"},    {12, "12345678"},
    {13, "134"},      {14, "134568"}, {15, "1345678"}, {16, "14"},    {17, "25678"},   {18, "234"},
    {19, "2345678"},  {20, "3568"},  {21, "35678"},   {22, "345678"}, {23, "5678"},    {26, "58"},
    {27, "568"},      {28, "134"},   {30, "16"},      {31, "58"},     {32, "247"},     {33, "3"},
    {36, "1458"},     {37, "236"},   {38, "7"},       {40, "14"},     {41, "58"},      {42, "27"},
    {43, "3"},        {44, "6"},     {231, "1"},      {232, "14"},    {233, "3"},      {234, "34"},
    {235, "4"},       {236, "1234"}, {237, "134"},    {238, "2"},
};
const int DeFixedPatternCount = sizeof(DeFixedPatterns) / sizeof(DeFixedPatterns[0]);

// Row is unit minus 1: unit 1 is the metre in row 0 and unit 29 the degree Kelvin in row 28, so
// unit 0 must be refused before indexing. The Polish text is input for the form generator and not
// ready to print: a "*" code follows each word to be inflected, so "mila *2 morska *5" has two. In
// "stopień *1 Celsjusza" the second word has no code because it stays the same when the first is
// inflected. Inserting a unit in the middle renumbers all that follow.
const char* const MeasureUnitWords[29][2] = {
    {"metr *1", "metre"},
    {"milimetr *1", "millimetre"},
    {"centymetr *1", "centimetre"},
    {"kilometr *1", "kilometre"},
    {"cal *1", "inch"},
    {"stopa *2", "foot"},
    {"jard *1", "yard"},
    {"mila *2 morska *5", "nautical mile"},
    {"mila *2 lądowa *5", "land mile"},
    {"metr *1 kwadratowy *5", "square metre"},
    {"ar *1", "are"},
    {"hektar *1", "hectare"},
    {"akr *1", "acre"},
    {"litr *1", "litre"},
    {"galon *11", "gallon"},
    {"galon *11 angielski *5", "UK gallon"},
    {"kwarta *2", "quart"},
    {"kwarta *2 angielski *5", "UK quart"},
    {"uncja *2 objętościowa *5", "capacity ounce"},
    {"kilogram *1", "kilogramme"},
    {"gram *1", "gramme"},
    {"tona *2", "tonne"},
    {"funt *1", "pound"},
    {"uncja *2", "ounce"},
    {"uncja *2 jubilerska *5", "troy ounce"},
    {"karat *1", "carat"},
    {"stopień *1 Celsjusza", "degree Celsius"},
    {"stopień *1 Fahrenheita", "degree Fahrenheit"},
    {"stopień *1 Kelvina", "degree Kelvin"},
};

// The index is the language, and 6 is Russian here, whereas column 6 of the name tables is
// Hungarian. The brackets mark whole entries: a search for "<w>" does not hit "<wbrew>", as a
// search for a bare "w" would. Entries are in lower case, and phrases such as "<according to>"
// keep single blanks inside. Neighbouring literals join into one text, so the comma after a
// language's last literal is essential: without it two languages would merge, the later ones would
// move down one index and the last element would become nullptr, still without a compile error.
const char* const PrepositionLists[7] = {
    // Polish
    "<bez><beze><blisko><dla><do><gwoli><koło><kontra><ku><miast><między><mimo><na><nad><nade><naokoło>"
    "<nieopodal><o><od><ode><około><okrom><oprócz><po><pod><podczas><pode><podług><pokąd><pomiędzy><pomimo>"
    "<ponad><popod><poprzez><pośród><poza><prócz><przeciw><przeciwko><przed><przede><przez><przeze><przy>"
    "<spod><spode><spomiędzy><sponad><spopod><spośród><spoza><sprzed><sprzede><śród><u><via><w><wbrew><we>"
    "<wedle><według><wkoło><wobec><wokoło><wokół><wskutek><wśród><wyjąwszy><wzdłuż><względem><z><za>"
    "<zamiast><ze><znad><zważywszy><zza>",
    // English
    "<aboard><about><above><abrest of><according to><across><after><after the manner of><against>"
    "<against payment of><agin><ahead of><all about><all hail><all in><all over><along><along by>"
    "<along with><alongside><amid><amidst><amongst><ana><anent><antecedently to><apart from><apropos of>"
    "<around><as a sign of><as against><as compared with><as concerns><as for><as opposed to><as regards>"
    "<as result of><aside from><astern of><at><at an angle of><at loggerheads with><at the bottom of>"
    "<at the expense of><at the foot of><at the sight of><at the time of><at variance with><athwart>"
    "<away with><barring><bating><because of><before><behind><below><beneath><beside><besides><between>"
    "<betwixt><beyond><beyond the compass of><by><by dint of><by means of><by reason of><by right of>"
    "<by the side of><by virtue of><circa><close at><close on><close to><close upon><concerning>"
    "<considering><cum><despite><despite of><direct to><down><durante><during><ere><except><except for>"
    "<excepting><exclusive of><for><for account of><for fear of><for lack of><for the sake of><from>"
    "<from above><from below><from over><from under><gainst><in><in accord with><in accordance with>"
    "<in charge of><in command of><in common with><in compliance with><in concert with>"
    "<in consideration of><in contemplation of><in contravention of><in defiance of><in despite of>"
    "<in excess of><in exchange for><in extenuation of><in favor of><in favor with><in favour of>"
    "<in favour with><in for><in honour of><in league with><in lieu of><in opposition to><in order of>"
    "<in place of><in preference to><in pursuance of><in quest of><in reference to><in regard of>"
    "<in regard to><in relation to><in respect of><in return for><in spite of><in terms of>"
    "<in the capacity of><in the case of><in the course of><in the custody of><in the employ of>"
    "<in the event of><in the face of><in the guise of><in the name of><in the quality of><in the reign of>"
    "<in token of><in view of><in virtue of><in want of><inclusive of><inside><instead of><into>"
    "<just after><just before><lest><let alone><like as><maugre><mongst><natheless><nathless><near by>"
    "<near to><neath><next door to><next to><non obs.><non obst.><non obstante><not till>"
    "<nothing less than><notwithstanding><o'><of><off><on><on account of><on pain of><on receipt of>"
    "<on the eve of><on the part of><on the point of><on the score of><on the strength of><onto><opposite>"
    "<out><out of><outside><outside of><over><over the course of><owing to><past><pending><per>"
    "<previous to><prior to><regarding><relative to><respecting><round><round about><sans>"
    "<save and except><save for><since><subject to><that of><through><throughout><'til><till><to>"
    "<to the prejudice of><to the tune of><toward><towards><under><under a veil of><under pain of>"
    "<under the color of><under the colour of><underneath><unlike><until><unto><up><up to><upon><versus>"
    "<via><vs><wide of><with><with a view of><with reference to><with regard to><with relation to>"
    "<with respect to><within><within the compass of><without>",
    // French
    "<à><après><au><aux><avant><avec><chez><contre><d'><dans><de><devant><du><en><entre><envers><jusqu'à>"
    "<malgré><outre><par><parmi><pendant><pour><sans><selon><sous><sur><vers><via><attendu><concernant>"
    "<d'après><deçà><delà><depuis><derrière><dessous><dessus><devers><durant><encontre><excepté><hormis>"
    "<hors><jouxte><lès><lez><moins><moyennant><nonobstant><ôté><par-devant><quant><suivant><sus>"
    "<touchant><vu>",
    // German
    "<ab><am><an><anhand><anläßlich><ans><anstatt><anstelle><auf><aufgrund><aufs><aus><außer><außerhalb>"
    "<behufs><bei><beim><betreffs><beziehentlich><binnen><bis><dank><durch><durchs><entgegen><entlang><für>"
    "<fürs><gegen><gegenüber><gemäß><gen><halben><halber><hinsichtlich><hinter><hinterm><hintern><hinters>"
    "<im><in><infolge><inmitten><innerhalb><ins><jenseits><kraft><längs><mang><mangels><mit><mitsamt>"
    "<mittels><nach><nächst><neben><nebst><oberhalb><ohne><per><pro><samt><seit><seitens><sonder><statt>"
    "<trotz><über><überm><übers><um><ums><unfern><unter><unterhalb><unterm><unters><vermittels>"
    "<vermittelst><vermöge><vom><von><vor><vorbehaltlich><vorm><vors><während><wegen><zu><zufolge>"
    "<zugunsten><zum><zur><zuwider><zwecks><zwischen>",
    // Italian
    "<a><accanto><ad><agl'><agli><ai><al><all'><alla><alle><allo><appresso><circa><cogl'><cogli><coi><col>"
    "<coll'><colla><colle><collo><con><contro><d'><d'intorno><da><dagl'><dagli><dai><dal><dall'><dalla>"
    "<dalle><dallo><davanti><de'><degl'><degli><dei><del><dell'><della><delle><dello><dentro><di><dietro>"
    "<dinanzi><dopo><durante><eccetto><entro><ex><fino><fra><fuori><in><innanzi><intorno><invece>"
    "<malgrado><mediante><negl'><negli><nei><nel><nell'><nella><nelle><nello><nonostante><oltre><pegl'>"
    "<pegli><pei><pel><pell'><pella><pelle><pello><per><presso><pro><salvo><senza><sino><sopra><sotto><su>"
    "<sugl'><sugli><sui><sul><sull'><sulla><sulle><sullo><tra><tra'l><tragl'><tragli><trai><trall'>"
    "<tralla><tralle><trallo><tramezzo><tramite><tranne><verso>",
    // Spanish
    "<a><al><ante><aparte de><con><contra><de><debajo de><del><delante de><desde><después de><durante><en>"
    "<entre><fisiócrata><hacia><hasta><mediante><para><por><según><sin><so><sobre><tras>",
    // Russian: 72 prepositions
    "<без><безо><близ><в><во><вместо><вне><для><до><за><из><изо><из-за><из-под><к><ко><кроме><между>"
    "<меж><мимо><на><над><надо><о><об><обо><от><ото><перед><передо><пред><по><под><подо><при><про>"
    "<ради><с><со><сквозь><среди><у><через><чрез><вдоль><возле><вокруг><около><после><против>"
    "<напротив><позади><впереди><внутри><вблизи><вслед><поверх><посреди><сверх><вроде><ввиду>"
    "<вследствие><насчёт><наподобие><благодаря><согласно><вопреки><навстречу><спустя><путём>"
    "<относительно><помимо>",
};

// Prepositions that introduce the doer in a passive sentence, in the language order of
// PrepositionLists. Except for the Russian filler, the words also occur in the full list of their
// language, so a word found here is found there too. Italian needs the forms fused with the
// article, since "dal" or "dalla" is a single word in the text and would not match "<da>".
const char* const AgentPrepositionLists[7] = {
    "<przez><przeze>", "<by>", "<par>", "<von>", "<da><dagl'><dagli><dai><dal><dall'><dalla><dalle><dallo>",
    "<por>",
    "<xxxxx>",  // Russian: a list that matches no word
};

// Forms with a digit, such as "nie1" or "non0", are entries of their own because the closing
// bracket keeps "<nie>" from matching them. French lists the elided "n'" beside "ne" for the same
// reason.
const char* const NegationParticleLists[7] = {
    "<nie><nie1><nie2>", "<not>", "<n'><ne><ne1>", "<nicht>", "<non><non0>", "<no>", "<не><не1><не2>",
};

// Each entry is "by" followed by the ending at the same index of PlPersonEndings, for example "by"
// + "śmy" for person 3, so the two arrays must change together. Persons 2 and 5 are both "by": the
// particle alone does not tell singular from plural.
const char* const PlConditionalParticles[6] = {"bym", "byś", "by", "byśmy", "byście", "by"};
// The empty endings of persons 2 and 5 are real values, since the third person adds nothing.
// PlPersonEnding also returns the empty text for an index out of range, so an empty result does
// not show that the person was invalid.
const char* const PlPersonEndings[6] = {"m", "ś", "", "śmy", "ście", ""};

// Columns 1 and 2 differ only in the third person: row 3 gives "le" as indirect and "la" as direct
// object, while row 0 has "me" for both. After a preposition only "yo" and "tú" change, to "mí"
// and "ti"; the other rows repeat column 0. The accents carry meaning, as "él" is a pronoun and
// "el" an article. The 11 rows must agree with EsPronounRows in the public header.
const char* const EsPersonalPronouns[11][4] = {
    {"yo", "me", "me", "mí"},
    {"tú", "te", "te", "ti"},
    {"él", "le", "lo", "él"},
    {"ella", "le", "la", "ella"},
    {"nosotros", "nos", "nos", "nosotros"},
    {"nosotras", "nos", "nos", "nosotras"},
    {"vosotros", "os", "os", "vosotros"},
    {"vosotras", "os", "os", "vosotras"},
    {"ellos", "les", "les", "ellos"},
    {"ellas", "les", "las", "ellas"},
    {"sí", "se", "se", "sí"},
};
