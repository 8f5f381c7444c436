// The word lists and keyboard maps of every language, written in their own
// letters. Word lists become 8-bit text of their language through Lit; key
// letters become bytes of the language's Windows code page (what a key types
// into an edit). Both are built on first use; a letter that the language's
// code page cannot hold throws, so a mistyped table fails its first test.
//
// A few word lists repeat an item ("<un>", "<la>", "<w tym>"): membership does
// not mind, and the lists stay as they have always been.
#include "foundation/untQXRLangConstsTables.h"

#include <stdexcept>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"

namespace {

// One key of a national keyboard map, kept as readable text until MakeMap turns its letters into
// code page bytes. Upper and Lower need not be two cases of one letter: in both Russian tables the
// key 3 gives № and the digit 3, and in the first one Ctrl+Alt+Q gives » and «.
struct TKeyRow {
    // Copied into the map as written, without going through KeyByte. It is either a bare key, as
    // in the Russian tables, or a combination such as Ctrl+Alt+A.
    const char* ShortCut;
    const char* Upper; // one letter, UTF-8
    // Under the same limit as Upper: it must come out of Utf8ToUtf16 as one unit, so an accented
    // letter has to be typed precomposed, not as a base letter followed by a combining mark.
    const char* Lower;
    bool RepeatSecond; // the second pair repeats the first; else it stays empty
};

// Everything in a keyboard map except its keys. A language's row is joined with the key table at
// the same index; the second Russian map supplies a row of its own in BuildRussianAltKeyMap.
struct TMapRow {
    // Becomes 1 or 0 in the map. It is not tied to the key table: MakeMap fills in whatever keys
    // it is given, so a language without keys needs both false here and an empty span in
    // KeysOfLanguage, as English has.
    bool KeyMap;
    bool SimilarLetters;
    // KeyByte finds its bytes by the language id and does not look at this field, so changing the
    // character set here leaves the key bytes as they were.
    std::uint8_t OwnCharset;
    std::uint8_t SimilarCharset;
    // Two letters in the language rows, but five in "RUALT", so its length is not fixed. "PL"
    // belongs to Polish and "PO" to Portuguese.
    const char* Prefix;
};

// One word list of one language. Only lists that have words get a row; the others stay as
// TQXRLangConst constructs them, which is how Hungarian or Czech come to have keys but no words
// here.
struct TListRow {
    // Serves twice: it picks the element that receives the list and the code page that Lit writes
    // the words in. A wrong id would therefore both misplace the words and encode them
    // differently.
    TLanguageId Lang;
    // Index into Lists of that language. The numbers may have gaps (Polish has 0 to 3 and then 6),
    // and no two rows share both language and number, since the later one would replace the
    // earlier.
    int List;
    // Items stand one after another, each in its own angle brackets, with no separator. An item
    // may hold spaces, as in "<w tym>", so the brackets and not the blanks mark where it ends.
    const char* Words;
};

// Flags, character sets and prefixes, one row per language id.
constexpr TMapRow MapRows[LangCount] = {
    {true, false, CharsetCentralEuropean, CharsetCentralEuropean, "PL"},
    {false, false, CharsetCentralEuropean, CharsetCentralEuropean, "EN"},
    {true, true, CharsetWestern, CharsetCentralEuropean, "FR"},
    {true, false, CharsetCentralEuropean, CharsetCentralEuropean, "DE"},
    {true, false, CharsetWestern, CharsetCentralEuropean, "IT"},
    {true, false, CharsetWestern, CharsetCentralEuropean, "ES"},
    {true, false, CharsetRussian, CharsetCentralEuropean, "RU"},
    {true, false, CharsetCentralEuropean, CharsetCentralEuropean, "HU"},
    {true, false, CharsetWestern, CharsetCentralEuropean, "SV"},
    {true, false, CharsetWestern, CharsetCentralEuropean, "PO"},
    {true, false, CharsetCentralEuropean, CharsetCentralEuropean, "CZ"},
    {true, false, CharsetWestern, CharsetCentralEuropean, "DA"},
    {true, false, CharsetTurkish, CharsetCentralEuropean, "TU"},
};

// Z has two accented forms in Polish, so Ż takes the Z key and Ź moves to X; the other letters sit
// on their base letter.
constexpr TKeyRow PolishKeys[] = {
    {"Ctrl+Alt+A", "Ą", "ą", true}, {"Ctrl+Alt+C", "Ć", "ć", true}, {"Ctrl+Alt+E", "Ę", "ę", true},
    {"Ctrl+Alt+L", "Ł", "ł", true}, {"Ctrl+Alt+N", "Ń", "ń", true}, {"Ctrl+Alt+O", "Ó", "ó", true},
    {"Ctrl+Alt+S", "Ś", "ś", true}, {"Ctrl+Alt+X", "Ź", "ź", true}, {"Ctrl+Alt+Z", "Ż", "ż", true},
};

// A letter with several accents spreads to nearby keys: É is on E, È on R, Ê on W and Ë on D. The
// ligatures Æ and Œ are single letters in the code page, so each fits one row.
constexpr TKeyRow FrenchKeys[] = {
    {"Ctrl+Alt+A", "À", "à", true}, {"Ctrl+Alt+Q", "Â", "â", true}, {"Ctrl+Alt+Z", "Æ", "æ", true},
    {"Ctrl+Alt+C", "Ç", "ç", true}, {"Ctrl+Alt+E", "É", "é", true}, {"Ctrl+Alt+R", "È", "è", true},
    {"Ctrl+Alt+W", "Ê", "ê", true}, {"Ctrl+Alt+D", "Ë", "ë", true}, {"Ctrl+Alt+I", "Î", "î", true},
    {"Ctrl+Alt+K", "Ï", "ï", true}, {"Ctrl+Alt+O", "Ô", "ô", true}, {"Ctrl+Alt+P", "Œ", "œ", true},
    {"Ctrl+Alt+U", "Ù", "ù", true}, {"Ctrl+Alt+Y", "Û", "û", true},
};

// No capital of ß in the code page: the key types ß either way.
constexpr TKeyRow GermanKeys[] = {
    {"Ctrl+Alt+A", "Ä", "ä", true},
    {"Ctrl+Alt+O", "Ö", "ö", true},
    {"Ctrl+Alt+U", "Ü", "ü", true},
    {"Ctrl+Alt+S", "ß", "ß", true},
};

// The grave accent has the base key for each vowel, and the other accents take free keys: A gives
// À, Q gives Á and W gives Â. A new row needs a combination not yet used in this table.
constexpr TKeyRow ItalianKeys[] = {
    {"Ctrl+Alt+A", "À", "à", true}, {"Ctrl+Alt+Q", "Á", "á", true}, {"Ctrl+Alt+W", "Â", "â", true},
    {"Ctrl+Alt+E", "È", "è", true}, {"Ctrl+Alt+R", "É", "é", true}, {"Ctrl+Alt+D", "Ê", "ê", true},
    {"Ctrl+Alt+I", "Ì", "ì", true}, {"Ctrl+Alt+K", "Í", "í", true}, {"Ctrl+Alt+J", "Î", "î", true},
    {"Ctrl+Alt+T", "Ï", "ï", true}, {"Ctrl+Alt+O", "Ò", "ò", true}, {"Ctrl+Alt+P", "Ó", "ó", true},
    {"Ctrl+Alt+L", "Ô", "ô", true}, {"Ctrl+Alt+U", "Ù", "ù", true}, {"Ctrl+Alt+Y", "Ú", "ú", true},
    {"Ctrl+Alt+H", "Û", "û", true},
};

// The last two rows hold signs that have no case, so both columns repeat the sign and RepeatSecond
// is false, which leaves the second pair of the map entry unfilled. The accented u takes U, and Ü
// goes to J.
constexpr TKeyRow SpanishKeys[] = {
    {"Ctrl+Alt+A", "Á", "á", true}, {"Ctrl+Alt+E", "É", "é", true},  {"Ctrl+Alt+I", "Í", "í", true},
    {"Ctrl+Alt+N", "Ñ", "ñ", true}, {"Ctrl+Alt+O", "Ó", "ó", true},  {"Ctrl+Alt+U", "Ú", "ú", true},
    {"Ctrl+Alt+J", "Ü", "ü", true}, {"Ctrl+Alt+1", "¡", "¡", false}, {"Ctrl+Alt+/", "¿", "¿", false},
};

// Russian by sound: each Latin key types the Cyrillic letter that sounds like it.
constexpr TKeyRow RussianKeys[] = {
    {"A", "А", "а", true}, {"B", "Б", "б", true},  {"W", "В", "в", true},          {"G", "Г", "г", true},
    {"D", "Д", "д", true}, {"E", "Е", "е", true},  {"V", "Ж", "ж", true},          {"Z", "З", "з", true},
    {"I", "И", "и", true}, {"J", "Й", "й", true},  {"K", "К", "к", true},          {"L", "Л", "л", true},
    {"M", "М", "м", true}, {"N", "Н", "н", true},  {"O", "О", "о", true},          {"P", "П", "п", true},
    {"R", "Р", "р", true}, {"S", "С", "с", true},  {"T", "Т", "т", true},          {"U", "У", "у", true},
    {"F", "Ф", "ф", true}, {"H", "Х", "х", true},  {"C", "Ц", "ц", true},          {";", "Ч", "ч", true},
    {"[", "Ш", "ш", true}, {"]", "Щ", "щ", true},  {"=", "Ъ", "ъ", true},          {"Y", "Ы", "ы", true},
    {"X", "Ь", "ь", true}, {"\\", "Э", "э", true}, {"`", "Ю", "ю", true},          {"Q", "Я", "я", true},
    {"'", "Ё", "ё", true}, {"3", "№", "3", true},  {"Ctrl+Alt+Q", "»", "«", true},
};

// Russian on the places of the standard Russian keyboard.
constexpr TKeyRow RussianAltKeys[] = {
    {"Q", "Й", "й", true}, {"W", "Ц", "ц", true}, {"E", "У", "у", true},  {"R", "К", "к", true},
    {"T", "Е", "е", true}, {"Y", "Н", "н", true}, {"U", "Г", "г", true},  {"I", "Ш", "ш", true},
    {"O", "Щ", "щ", true}, {"P", "З", "з", true}, {"[", "Х", "х", true},  {"]", "Ъ", "ъ", true},
    {"A", "Ф", "ф", true}, {"S", "Ы", "ы", true}, {"D", "В", "в", true},  {"F", "А", "а", true},
    {"G", "П", "п", true}, {"H", "Р", "р", true}, {"J", "О", "о", true},  {"K", "Л", "л", true},
    {"L", "Д", "д", true}, {";", "Ж", "ж", true}, {"'", "Э", "э", true},  {"Z", "Я", "я", true},
    {"X", "Ч", "ч", true}, {"C", "С", "с", true}, {"V", "М", "м", true},  {"B", "И", "и", true},
    {"N", "Т", "т", true}, {"M", "Ь", "ь", true}, {",", "Б", "б", true},  {".", "Ю", "ю", true},
    {"`", "Ё", "ё", true}, {"/", ",", ".", true}, {"2", "\"", "2", true}, {"3", "№", "3", true},
    {"4", ";", "4", true}, {"6", ":", "6", true}, {"7", "?", "7", true},
};

// Three forms of o and of u need three keys each: O, K and L give Ó, Ö and Ő, while U, J and Y
// give Ú, Ü and Ű. Ő and Ű exist in Windows-1250 but not in Windows-1252, so KeyByte would throw
// for them if Hungarian were read as a Western language.
constexpr TKeyRow HungarianKeys[] = {
    {"Ctrl+Alt+A", "Á", "á", true}, {"Ctrl+Alt+E", "É", "é", true}, {"Ctrl+Alt+I", "Í", "í", true},
    {"Ctrl+Alt+O", "Ó", "ó", true}, {"Ctrl+Alt+K", "Ö", "ö", true}, {"Ctrl+Alt+L", "Ő", "ő", true},
    {"Ctrl+Alt+U", "Ú", "ú", true}, {"Ctrl+Alt+J", "Ü", "ü", true}, {"Ctrl+Alt+Y", "Ű", "ű", true},
};

// A is taken by Ä, so Å sits on W. The Danish table puts Å on A instead, so the two tables cannot
// be merged.
constexpr TKeyRow SwedishKeys[] = {
    {"Ctrl+Alt+W", "Å", "å", true},
    {"Ctrl+Alt+A", "Ä", "ä", true},
    {"Ctrl+Alt+O", "Ö", "ö", true},
};

// Four forms of a share the keys A, Q, W and S, as Á, À, Â and Ã. Õ and Ô are on L and P because O
// already gives Ó.
constexpr TKeyRow PortugueseKeys[] = {
    {"Ctrl+Alt+A", "Á", "á", true}, {"Ctrl+Alt+Q", "À", "à", true}, {"Ctrl+Alt+W", "Â", "â", true},
    {"Ctrl+Alt+S", "Ã", "ã", true}, {"Ctrl+Alt+C", "Ç", "ç", true}, {"Ctrl+Alt+E", "É", "é", true},
    {"Ctrl+Alt+R", "Ê", "ê", true}, {"Ctrl+Alt+I", "Í", "í", true}, {"Ctrl+Alt+O", "Ó", "ó", true},
    {"Ctrl+Alt+P", "Ô", "ô", true}, {"Ctrl+Alt+L", "Õ", "õ", true}, {"Ctrl+Alt+U", "Ú", "ú", true},
    {"Ctrl+Alt+J", "Ü", "ü", true},
};

// The acute form keeps the base key where a vowel has two forms: E gives É and W gives Ě, U gives
// Ú and J gives Ů.
constexpr TKeyRow CzechKeys[] = {
    {"Ctrl+Alt+A", "Á", "á", true}, {"Ctrl+Alt+C", "Č", "č", true}, {"Ctrl+Alt+D", "Ď", "ď", true},
    {"Ctrl+Alt+E", "É", "é", true}, {"Ctrl+Alt+W", "Ě", "ě", true}, {"Ctrl+Alt+I", "Í", "í", true},
    {"Ctrl+Alt+N", "Ň", "ň", true}, {"Ctrl+Alt+O", "Ó", "ó", true}, {"Ctrl+Alt+R", "Ř", "ř", true},
    {"Ctrl+Alt+S", "Š", "š", true}, {"Ctrl+Alt+T", "Ť", "ť", true}, {"Ctrl+Alt+U", "Ú", "ú", true},
    {"Ctrl+Alt+J", "Ů", "ů", true}, {"Ctrl+Alt+Y", "Ý", "ý", true}, {"Ctrl+Alt+Z", "Ž", "ž", true},
};

// Æ has no base key of its own and takes E; Ø and Å take the letters they resemble.
constexpr TKeyRow DanishKeys[] = {
    {"Ctrl+Alt+E", "Æ", "æ", true},
    {"Ctrl+Alt+O", "Ø", "ø", true},
    {"Ctrl+Alt+A", "Å", "å", true},
};

// Dotted and dotless i are two keys of their own.
constexpr TKeyRow TurkishKeys[] = {
    {"Ctrl+Alt+C", "Ç", "ç", true}, {"Ctrl+Alt+G", "Ğ", "ğ", true}, {"Ctrl+Alt+I", "İ", "i", true},
    {"Ctrl+Alt+J", "I", "ı", true}, {"Ctrl+Alt+O", "Ö", "ö", true}, {"Ctrl+Alt+S", "Ş", "ş", true},
    {"Ctrl+Alt+U", "Ü", "ü", true}, {"Ctrl+Alt+A", "Â", "â", true}, {"Ctrl+Alt+K", "Î", "î", true},
};

// A view of one key table, owning nothing. The tables it points to are constants with static
// storage, so a copy of the view stays valid for the whole run. A null pointer goes with a count
// of 0, and the loop in MakeMap then never reads it.
struct TKeySpan {
    const TKeyRow* Rows;
    int Count;
};

// Takes the count from the array type, so adding a row to a table needs no second edit. It accepts
// a real array only; a pointer would not compile, as its length is unknown.
template <int N> constexpr TKeySpan Span(const TKeyRow (&rows)[N]) {
    return {rows, N};
}

// Indexed by language id, in the same order as MapRows; a new language has to be put at the same
// place in both. A row left out at the end would still compile and give an empty span, that is, a
// language with no keys. RussianAltKeys is absent because Russian already has its one place here.
constexpr TKeySpan KeysOfLanguage[LangCount] = {
    Span(PolishKeys),  {nullptr, 0},      Span(FrenchKeys),    Span(GermanKeys),  Span(ItalianKeys),
    Span(SpanishKeys), Span(RussianKeys), Span(HungarianKeys), Span(SwedishKeys), Span(PortugueseKeys),
    Span(CzechKeys),   Span(DanishKeys),  Span(TurkishKeys),
};

// Neighbouring string literals are joined by the compiler, so a line break inside a list adds
// nothing to it. The first Polish list even splits an item, "<" and "wiedzieć>", which join into
// "<wiedzieć>". The order of rows has no effect, since each names its own destination.
constexpr TListRow ListRows[] = {
    {LangPolish, 0,
     "<i><na><ten><być><do><on><że><a><ja><ona><od><lub><mieć><ale><móc><gdy><już><tylko><inny><dzień><oni>"
     "<dla><ty><lecz><jeden><rzec><oko><chcieć><chwila><ręka><albo><powiedzieć><jeszcze><czas><taki><"
     "wiedzieć>"
     "<praca><mój><twój><nasz><wasz><głowa><u><kto><rzecz><więc><widzieć><zobaczyć><osoba><rok><tu><tutaj>"
     "<tam><dom><jednak><człowiek><ludzie><bo><dwa><teraz><musieć><myśleć><serce>"},
    {LangPolish, 1,
     "<jest><się><z><że><co><jak><czy><ale><od><mnie><już><dla><tym><tego><tylko><mój><twój><ja><gdy><kiedy>"
     "<który>"},
    {LangPolish, 2,
     "<nie ma><z siłą><z tego><w tym><co do tego><do tego><na tym><od tego><po tym><przez to><przy tym><w to>"
     "<w tym><z sobą><z tego><z tym><mieć za><może być><z czym><o czym><na czym><pod czym><w czym><do czego>"
     "<to jest><z domu><w pięć><ty będziesz><ty chcesz><ty jesteś><w wyniku><w celu><z tytułu><w wypadku>"
     "<w interesie><na sposób><na znak><na usprawiedliwienie><na widok><na czele><w stanie><na mocy><nie można>"},
    {LangPolish, 3, "<mieć za>"},
    {LangPolish, 6, "<kto to><co to><kto tam>"},

    {LangSpanish, 0,
     "<y><estar><no><a><la><el><ser><en><lo><un><qué><me><un><te><lo><se><con><mi><si><bien><pero><yo><eso>"
     "<la><sí><su><tu><aquí><como><le><más><esto><ya><todo><esta><ir><muy><haber><ahora><algo><tener><nos>"
     "<tú><nada><cuando><saber><así><poder><cómo><querer><sólo><gracias><o><él><bueno><hacer><vez><creer>"
     "<ella><hola><porque><dios><quién><nunca><dónde><casa><casar><favor><ese><dos><tanto><señor><tiempo>"
     "<verdad><mejor><hombre><usted><mucho><entonces><ahí><ti><vida><ver><alguien><hasta><sin><mí><solo><año>"
     "<sobre><decir><siempre>"},
    {LangSpanish, 1,
     "<y><está><estar><yo><eso><aquí><como><más><esto><todo><esta><vamos><muy><ahora><algo><estoy><estar>"
     "<haber><tengo><tener><cuando><estás><puedo><así><cómo><quiero><gracias><bueno><fue><hacer><todos><eres>"
     "<tienes><porque><dios><nunca><señor><tiempo><mejor><estaba><están><hombre><mucho><usted><hace>"},
    {LangSpanish, 2, "<el que><la que><el cual><la cual><el mismo><la misma><estar por><tener que>"},
    {LangSpanish, 3, "<estar por><tener que>"},
    {LangSpanish, 4,
     "<decir sí><en cuanto a mí><pero sí><probablemente sí><pues qué><pues sí><que sí><seguramente sí>"
     "<sin mí><por lo que sé><en ésta><de qué>"
     // exclamations and questions that "que" or "como" without the accent
     // would open inside a sentence ("creo que va a llover", "tal como está")
     "<qué va><qué bien><qué pasa><qué raro><qué suerte><qué pena><qué lástima><qué horror><qué bonito><qué tal>"
     "<qué tal estás><qué tal está><qué te parece><cómo está><cómo estás><cómo está usted><cómo se llama>"
     "<cómo te llamas>"
     // "me llamó" is a call, not one's name ("me llamo")
     "<me llamo>"},

    {LangEnglish, 0,
     "<the><be><to><of><and><a><in><that><have><i><it><for><not><on><with><he><as><you><do><at><this><but>"
     "<his><by><from><they><we><say><her><she><or><an><will><my><one><all><would><there><their><what><so>"
     "<up><out><if><about><who><get><which><go><me>"},
    {LangEnglish, 1,
     "<the><and><is><are><was><were><of><to><that><this><with><have><has><you><what><which><it's><don't>"
     "<not><from>"},
    {LangEnglish, 5, "<beef up><set off><sets off>"},

    {LangFrench, 0,
     "<être><avoir><je><de><ne><pas><le><la><tu><vous><il><et><à><un><que><qui><en><ça><une><ce><on><pour>"
     "<me><dans><elle><du><mais><faire><avec><bien><des><nous><oui><non><y><plus><mon><aller><se><te><lui>"
     "<moi><si><sur><tout><au><rien><comme>"},
    {LangFrench, 1,
     "<est><sont><les><des><une><et><je><vous><nous><pas><que><qui><dans><avec><pour><mais><c'est><très><où>"
     "<été>"},

    {LangGerman, 0,
     "<der><die><das><und><sein><in><ein><zu><haben><ich><werden><sie><von><nicht><mit><es><sich><auch><auf>"
     "<für><an><er><so><dass><können><dies><als><ihr><ja><wie><bei><oder><wir><aber><dann><man><da><noch>"
     "<nach><was><also><aus><all><wenn><nur><müssen>"},
    {LangGerman, 1,
     "<der><die><das><und><ist><sind><nicht><ich><sie><wir><ein><eine><mit><auch><auf><für><war><wird><über>"
     "<dass><können>"},
    {LangGerman, 5, "<kennen lernen>"},
    {LangGerman, 7, "<20er Jahre>"},

    {LangItalian, 0,
     "<essere><avere><non><di><che><e><la><il><un><a><per><è><in><una><mi><sono><ho><ma><lo><ha><le><si>"
     "<ti><i><con><cosa><se><io><come><da><ci><questo><qui><hai><bene><tu><del><sei><mio><solo><lei><gli>"
     "<della><lui><fare><tutto><no><andare><sì>"},
    {LangItalian, 1,
     "<il><della><che><sono><è><non><gli><una><per><con><questo><anche><perché><più><molto><ciao><grazie>"
     "<cosa><io>"},

    {LangRussian, 0,
     "<и><в><не><на><я><быть><он><с><что><а><по><это><она><этот><к><но><они><мы><как><из><у><который><то>"
     "<за><свой><весь><год><от><так><о><для><ты><же><все><тот><мочь><вы><человек><такой><его><сказать>"
     "<только><или><ещё><бы><себя><один><уже>"},
    {LangRussian, 1,
     "<и><не><что><это><как><он><она><они><мы><вы><был><была><было><его><её><который><только><очень><тоже>"
     "<сейчас>"},
};

// The byte of the language's code page that reads as the one letter given.
std::uint8_t KeyByte(const char* utf8, TLanguageId lang) {
    // Searches the code page backwards by reading every byte from 1 to 255 and comparing it with
    // the letter. For the Cyrillic А, Windows-1251 gives byte 192. The search starts at 1, so a
    // key never gets byte 0.
    const std::u16string wide = Utf8ToUtf16(utf8);
    if (wide.size() == 1)
        for (int b = 1; b < 256; ++b)
            if (LangCharToWide(static_cast<std::uint8_t>(b), lang) == wide[0])
                return static_cast<std::uint8_t>(b);
    // Reached when no byte matches, and also when the text is empty or longer than one UTF-16
    // unit, since the search is then skipped.
    throw std::invalid_argument(std::string("key letter \"") + utf8 + "\" has no byte in its code page");
}

// Builds one map from its settings and key table. The loop does not compare keys.Count with the
// room in map.Keys, so a table must fit there; the longest one here is RussianAltKeys with 39
// rows. An exception from KeyByte passes through, and no half-filled map is returned.
TMapKeysInfo MakeMap(const TMapRow& row, TKeySpan keys, TLanguageId lang) {
    TMapKeysInfo map;
    map.KeyMap = row.KeyMap ? 1 : 0;
    map.SimilarLetters = row.SimilarLetters ? 1 : 0;
    map.OwnCharset = row.OwnCharset;
    map.SimilarCharset = row.SimilarCharset;
    map.Prefix = row.Prefix;
    map.KeyCount = keys.Count;
    for (int i = 0; i < keys.Count; ++i) {
        const TKeyRow& k = keys.Rows[i];
        TMapKeyInfo& key = map.Keys[static_cast<std::size_t>(i)];
        key.ShortCut = k.ShortCut;
        key.Upper = KeyByte(k.Upper, lang);
        key.Lower = KeyByte(k.Lower, lang);
        // The second pair copies the bytes just computed above, so it has to come after them.
        // Without the flag, Upper2 and Lower2 keep their initial values.
        if (k.RepeatSecond) {
            key.Upper2 = key.Upper;
            key.Lower2 = key.Lower;
        }
    }
    return map;
}

} // namespace

// Fills the array in two passes: first the keyboard map of every language, then the word lists,
// each row going to the element of its language. Nothing is cached here, so each call repeats the
// whole conversion. A letter that cannot be converted ends the build with an exception.
std::array<TQXRLangConst, LangCount> BuildQXRLangConsts() {
    std::array<TQXRLangConst, LangCount> rows;
    for (int lang = 0; lang < LangCount; ++lang) {
        const auto id = static_cast<TLanguageId>(lang);
        rows[static_cast<std::size_t>(lang)].Keys = MakeMap(MapRows[lang], KeysOfLanguage[lang], id);
    }
    // Driven by the rows and not by the languages, so a language without word lists needs no
    // entry. Both indexes come straight from the table and are not checked.
    for (const TListRow& row : ListRows)
        rows[row.Lang].Lists[static_cast<std::size_t>(row.List)] = Lit(row.Words, row.Lang);
    return rows;
}

// The second Russian layout is built apart because the main array has one map per language id. It
// still passes LangRussian, so its letters get the same Windows-1251 bytes as those of the first
// layout.
TMapKeysInfo BuildRussianAltKeyMap() {
    constexpr TMapRow row{true, false, CharsetRussian, CharsetCentralEuropean, "RUALT"};
    return MakeMap(row, Span(RussianAltKeys), LangRussian);
}

// The rows are made on the first call and shared by all later ones, so the returned reference can
// be kept while the program runs. C++ guards the first construction of a local static against
// concurrent calls, and if it throws, the next call tries again.
const std::vector<TQualifierRow>& QualifierRows() {
    static const std::vector<TQualifierRow> rows = [] {
        // Each abbreviation occurs once, but several may share a code: "muz", "mz" and "z" are all
        // 27, so a code does not lead back to a single abbreviation. Codes also have gaps (51 is
        // followed by 56) and cannot serve as row numbers. Case counts: the last entry is a
        // capital "A".
        constexpr struct {
            const char* Abbrev;
            int Code;
        } table[] = {
            {"ar", 1},   {"as", 2},   {"b", 3},   {"bt", 4},   {"u", 5},   {"c", 6},    {"d", 7},
            {"e", 8},    {"ek", 8},   {"el", 9},  {"fl", 10},  {"f", 11},  {"fz", 11},  {"ft", 12},
            {"gg", 13},  {"gl", 14},  {"gn", 15}, {"gw", 15},  {"g", 16},  {"gr", 16},  {"h", 17},
            {"hs", 18},  {"i", 19},   {"j", 20},  {"kn", 20},  {"ls", 21}, {"lt", 22},  {"ml", 23},
            {"mt", 24},  {"m", 25},   {"mn", 26}, {"muz", 27}, {"mz", 27}, {"z", 27},   {"mw", 28},
            {"pt", 29},  {"p", 30},   {"rl", 31}, {"rn", 32},  {"r", 33},  {"sc", 34},  {"s", 35},
            {"sp", 35},  {"sk", 36},  {"kh", 37}, {"te", 38},  {"t", 39},  {"tl", 40},  {"k", 41},
            {"wt", 42},  {"w", 43},   {"zl", 44}, {"zo", 44},  {"żg", 45}, {"rd", 46},  {"mc", 47},
            {"an", 48},  {"ant", 48}, {"gm", 49}, {"gmt", 49}, {"or", 50}, {"orn", 50}, {"ltr", 51},
            {"mr", 56},  {"o", 56},   {"wl", 57}, {"au", 58},  {"fm", 82}, {"km", 83},  {"rb", 95},
            {"ic", 107}, {"cz", 131}, {"A", 132},
        };
        std::vector<TQualifierRow> r;
        r.reserve(std::size(table));
        // Lit matters for "żg", whose first letter takes two bytes in UTF-8 but one in the Polish
        // code page; the other abbreviations are ASCII.
        for (const auto& t : table)
            r.push_back({Lit(t.Abbrev, LangPolish), t.Code});
        return r;
    }();
    return rows;
}
