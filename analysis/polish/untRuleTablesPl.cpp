// The constant tables of the Polish-source rules and the look-up of the
// combinability table.
#include "analysis/polish/untRuleTablesPl.h"

#include <algorithm>
#include <iterator>

#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untPolishWordTables.h"

namespace pl {

namespace {

// Supplies the constant word lists and ending tables that the Polish rules consult, and answers
// look-ups in the combinability table. Each table is a function-local static, built on the first
// call and handed out by const reference, so callers share one copy that lives until the program
// ends. Word lists are single strings of bracketed entries such as "<ja><ty>", which IsWordInList
// searches; comparatives use "form=base" pairs split by commas instead. Two functions stand apart:
// SpanishNaAfterNoun picks a Spanish preposition from its own lists, and LookUpCombinability walks
// the combinability rows and stops at the first match.
std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

} // namespace

// A form that could belong to two nouns is settled by its preposition: "szybie" gives "<szyb>"
// after "w" but "<szyba>" after "na" or "o". Rows that repeat a form have no preposition in
// common, so a pair fits one row at most. Keep that when adding rows, since LookUpCombinability
// would never reach a later row with the same pair.
const std::vector<TListaLaczliwosciItem>& CombinabilityTable() {
    static const std::vector<TListaLaczliwosciItem> table = [] {
        const char* rows[][4] = {
            {"<w><we>", "<dnie>", "<dzień>", "D"},
            {"<w><we><na><przy><po>", "<winie><winach>", "<wino>", "6F"},
            {"<w>", "<premierze>", "<premier>", "6"},
            {"<na><po>", "<premierze>", "<premiera>", "6"},
            {"<w><na>", "<skale>", "<skała>", "6"},
            {"<na>", "<stopie>", "<stopa>", "6"},
            {"<w>", "<szybie>", "<szyb>", "6"},
            {"<na><o>", "<szybie>", "<szyba>", "6"},
            {"<w>", "<zalewie>", "<zalewa><zalew>", "6"},
            {"<w><we>", "<świcie>", "<świta>", "6"},
            {"<o><po>", "<świcie>", "<świt>", "6"},
            {"<w><na><przy><o>", "<stanie>", "<stan>", "6"},
        };
        std::vector<TListaLaczliwosciItem> items;
        for (const auto& row : rows) items.push_back({Pl(row[0]), Pl(row[1]), Pl(row[2]), row[3]});
        return items;
    }();
    return table;
}

// Each string gathers the forms of one pronoun. "on" and "ono" share a family because their
// oblique forms coincide, while "oni" and "one" are kept apart. Numbered entries such as "<ci2>"
// are separate from the plain word, and an entry belongs to one family only.
const std::vector<std::string>& PronounFamilies() {
    static const std::vector<std::string> table = {
        Pl("<ja><mnie><mi><mię><mną>"),
        Pl("<ty><Ty><ci><Ci><ciebie><Ciebie><cię><tobie><Tobie><tobą><Tobą><ci2>"),
        Pl("<on><ono><jego><go><jemu><mu><nim><niego><niemu>"),
        Pl("<ona><jej><ją><nią><niej>"),
        Pl("<my><nas><nam><nami>"),
        Pl("<wy><Wy><was><wam><wami><Was><Wam><Wami>"),
        Pl("<oni><ich><ich2><im><nimi><nich>"),
        Pl("<one><nie3><je1>"),
    };
    return table;
}

const std::vector<TZdrobnienieKoncowkaInfo>& DiminutiveEndings() {
    static const std::vector<TZdrobnienieKoncowkaInfo> table = [] {
        std::vector<TZdrobnienieKoncowkaInfo> rows;
        // The leading "::" is needed: inside this namespace the plain names mean the function
        // being defined and the local row type, not the global table and its row.
        for (const ::TZdrobnienieKoncowkaInfo& row : ::DiminutiveEndings) {
            TZdrobnienieKoncowkaInfo& item = rows.emplace_back(TZdrobnienieKoncowkaInfo{Pl(row.Ending), {}});
            // std::copy does not check the target, so the local Codes must have at least as many
            // slots as the global row. The empty braces above leave any extra slots at their
            // default value.
            std::copy(std::begin(row.Codes), std::end(row.Codes), item.Codes.begin());
        }
        return rows;
    }();
    return table;
}

namespace {

// Keeps the order of the pairs and any repeated first members, which ComparativeEndings relies on
// to give one ending several bases.
std::vector<std::pair<std::string, std::string>> Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& [a, b] : pairs) result.emplace_back(Pl(a), Pl(b));
    return result;
}

} // namespace

// The first member of a pair is the diminutive and the second its base word, in the order of the
// global table.
const std::vector<std::pair<std::string, std::string>>& IrregularDiminutives() {
    static const auto table = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const TIrregularDiminutive& row : ::IrregularDiminutives)
            pairs.emplace_back(Pl(row.Diminutive), Pl(row.Base));
        return pairs;
    }();
    return table;
}

// Swapping the first ending for the second leads back to the base adjective: "nowszy" minus "szy"
// plus "y" is "nowy". One ending may have several bases, as "niejszy" gives "ny" for "ładny" but
// "ni" for "letni", so the first hit need not be the right word. Longer endings stand before the
// shorter ones they contain, with "szy" last; a new row should keep to that.
const std::vector<std::pair<std::string, std::string>>& ComparativeEndings() {
    static const auto table = Pairs({
        {"śniejszy", "sny"}, {"śniejszy", "śny"}, {"ślejszy", "sły"}, {"źlejszy", "zły"},  {"lejszy", "ły"},
        {"roźniejszy", "roźny"}, {"źniejszy", "zny"}, {"źniejszy", "źny"}, {"ciejszy", "ty"}, {"niejszy", "ny"},
        {"niejszy", "ni"}, {"miejszy", "my"}, {"wiejszy", "wy"}, {"rzejszy", "ry"}, {"lszy", "ły"},
        {"ńszy", "ni"}, {"ńszy", "ny"}, {"pszy", "pi"}, {"szy", "y"},
    });
    return table;
}

// Opens with the same personal entries as NominativePronouns, then adds the interrogative,
// indefinite and negative pronouns. The two strings are separate, so a change to one does not
// reach the other. An entry may contain a space, as "<kto bądź>" does.
const std::string& PolishGroupPronouns() {
    static const std::string list = Lit(
        "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30><ona31>"
        "<ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź><co bądź>"
        "<wszystko>",
        LangPolish);
    return list;
}

// The Russian words are written in Latin transliteration, with an apostrophe for the soft sign, so
// a word must be in that same spelling to match.
const std::string& RussianGroupPronouns() {
    static const std::string list = Lit(
        "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto><čto-to>"
        "<čto-nibud'><čto-libo><koe-čto><nečto><ničto>",
        LangPolish);
    return list;
}

// NonModifyingAdverbs appends this whole list, so a word added here also becomes an adverb that
// does not modify an adjective.
const std::string& PolishQuantityWords() {
    static const std::string list = Lit(
        "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele><tyle><ile><trochę>"
        "<troszkę>",
        LangPolish);
    return list;
}

const std::string& SubstanceNouns() {
    static const std::string list =
        Lit("<woda><herbata><kawa><mleko><sok><wino><piwo><zupa><sól><cukier><mąka><ryż><chleb><masło><ser>"
            "<mięso><miód><pieprz><oliwa><olej><śmietana><makaron><kasza><wódka><lemoniada><kompot>",
            LangPolish);
    return list;
}

// The entries are not in order of size ("bilion" comes before "miliard"), so a position in the
// list says nothing about the value.
const std::string& ThousandsWords() {
    static const std::string list = Lit("<tysiąc><milion><bilion><miliard><trylion><kwadrylion>", LangPolish);
    return list;
}

// This list skips Lit because its entries are plain ASCII. An entry with a Polish letter would
// need Lit, as in the neighbouring lists.
const std::string& NominativePronouns() {
    static const std::string list =
        "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
        "<ona31><ono0><ono3><ono32><my0><wy0>";
    return list;
}

// "<nie3>" stands here without a plain "<nie>", which is also the Polish word for "not".
const std::string& ObliquePronouns() {
    static const std::string list =
        Lit("<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu><nim>"
            "<jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami><ich><ich2>"
            "<ich4><nich><im><nim><je><je1><nimi><nich>",
            LangPolish);
    return list;
}

const std::string& SettledPredicatives() {
    static const std::string words =
        Lit("<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1>"
            "<można było><trzeba było><widać było><słychać było>",
            LangPolish);
    return words;
}

// These are dictionary forms, so an inflected "jest" or "został" has to be reduced to its lemma
// before it can match.
const std::string& CopulaLemmas() {
    static const std::string list = Lit("<być><zostać><zostawać>", LangPolish);
    return list;
}

// The quantity words can simply be joined on because every entry carries its own brackets and
// needs no separator.
const std::string& NonModifyingAdverbs() {
    static const std::string list =
        Lit("<kiedy><nawet><gdzieś><jako><również><też><także><jakkolwiek><tam><tutaj><tu><wszędzie>"
            "<już><teraz><gdzie><obok><dalej><oczywiście><nie bez kozery>"
            // Adverbs of time tell when the clause happens, never how its
            // adjective is: "Kupiłem wczoraj nowy rower".
            "<wczoraj><dzisiaj><dziś><jutro><pojutrze><przedwczoraj><zawsze><nigdy><często><rzadko><czasem>"
            "<czasami><zwykle><wkrótce><niedawno><ostatnio><wreszcie><potem><najpierw><znowu><znów>",
            LangPolish) +
        PolishQuantityWords();
    return list;
}

// The last two pairs are endings, not words: "ściej=sto" turns "prościej" into "prosto", and
// "ej=e" turns "ładniej" into "ładnie". Every other key also ends in "ej", so that pair stands
// last; applied sooner, it would make "lepie" out of "lepiej".
const std::string& AdverbComparatives() {
    static const std::string list = Lit(
        "krócej=krótko,lepiej=dobrze,gorzej=źle,mocniej=mocno,dalej=daleko,milej=miło,rychlej=rychło,weselej=wesoło,"
        "śmielej=śmiało,bielej=biało,cieplej=ciepło,cieniej=cienko,później=późno,ciaśniej=ciasno,jaśniej=jasno,"
        "pełniej=pełno,brzydziej=brzydko,gładziej=gładko,bardziej=bardzo,hardziej=hardo,młodziej=młodo,"
        "rzadziej=rzadko,słodziej=słodko,twardziej=twardo,słabiej=słabo,głębiej=głęboko,goręcej=gorąco,lżej=lekko,"
        "skąpiej=skąpo,szerzej=szeroko,węziej=wąsko,ciszej=cicho,szybciej=szybko,ostrzej=ostro,ściej=sto,ej=e",
        LangPolish);
    return list;
}

// Whole words are listed where swapping endings can mislead: the first pair of ComparativeEndings
// would turn "głośniejszy" into "głosny". With two entries for "większy", the first makes it
// "duży" rather than "wielki". Negated and prefixed adjectives such as "niegłupszy" have entries
// of their own.
const std::string& IrregularComparatives() {
    // Duplicate keys stay as they are: the first pair wins.
    static const std::string list = Lit(
        "głośniejszy=głośny,krótszy=krótki,dzikszy=dziki,bliższy=bliski,cięższy=ciężki,węższy=wąski,"
        "droższy=drogi,dłuższy=długi,sroższy=srogi,uboższy=ubogi,niższy=niski,tęższy=tęgi,wyższy=wysoki,"
        "cieńszy=cienki,tańszy=tani,gęściejszy=gęsty,bielszy=biały,bledszy=blady,brzydszy=brzydki,"
        "cieńszy=cienki,czerwieńszy=czerwony,dalszy=daleki,donośniejszy=donośny,doraźniejszy=doraźny,"
        "elegantszy=elegancki,giętszy=giętki,gorszy=zły,gorętszy=gorący,gładszy=gładki,głupszy=głupi,"
        "głębszy=głęboki,kapryśniejszy=kapryśny,kwaśniejszy=kwaśny,lepszy=dobry,letniejszy=letni,"
        "luźniejszy=luźny,lżejszy=lekki,miększy=miękki,mniejszy=mały,niegłupszy=niegłupi,"
        "niepokaźniejszy=niepokaźny,nietańszy=nietani,niewyraźniejszy=niewyraźny,pokaźniejszy=pokaźny,"
        "pośledniejszy=pośledni,pośredniejszy=pośredni,płytszy=płytki,prędszy=prędki,późniejszy=późny,"
        "rozwiąźlejszy=rozwiązły,rzadszy=rzadki,sprośniejszy=sprośny,szerszy=szeroki,szybszy=szybki,"
        "słodszy=słodki,tańszy=tani,weselszy=wesoły,większy=duży,większy=wielki,wrońszy=wroni,"
        "wyraźniejszy=wyraźny,zieleńszy=zielony,znośniejszy=znośny,śmielszy=śmiały,żytniejszy=żytni,"
        "szaleńszy=szalony,nietęższy=nietęgi,niedroższy=niedrogi,niedłuższy=niedługi,przydłuższy=przydługi,"
        "poważniejszy=poważny",
        LangPolish);
    return list;
}

const std::vector<TCodedEnding>& SzyEndings() {
    static const std::vector<TCodedEnding> table = {
        {"szy", 109},   {"si", 141},    {"sza", 121},   {"sze", 130},    {"szego", 111},  {"szej", 122},
        {"szemu", 112}, {Pl("szą"), 118}, {"szym", 113}, {"szych", 139}, {"szymi", 140},
    };
    return table;
}

// Each row describes a personal ending that can be split off a past form, the pronoun it stands
// for, and the endings that may come before it: "byłam" is "była" plus "m", and "byliśmy" is
// "byli" plus "śmy". The number pairs differ between singular and plural rows, and in each row the
// second and third pairs lead to the same number.
const std::vector<TPersonEnding>& PersonEndings() {
    static const std::vector<TPersonEnding> table = {
        {"m", "ja0", {{16, 11}, {17, 12}, {77, 12}}, Pl("ł,ła,ło")},
        {Pl("ś"), "ty0", {{16, 14}, {17, 15}, {77, 15}}, Pl("ł,ła,ło")},
        {Pl("śmy"), "my0", {{24, 20}, {25, 21}, {78, 21}}, "li,ły"},
        {Pl("ście"), "wy0", {{24, 22}, {25, 23}, {78, 23}}, "li,ły"},
    };
    return table;
}

// The base preposition is stored because cutting off "ń" is not enough: "nadeń" and "weń" also
// carry a linking "e", yet stand for "nad niego" and "w niego".
const std::vector<TContraction>& ContractedPrepositions() {
    static const std::vector<TContraction> table = [] {
        const char* rows[][2] = {
            {"doń", "do"},   {"dlań", "dla"}, {"nadeń", "nad"},     {"nań", "na"}, {"odeń", "od"},   {"podeń", "pod"},
            {"poń", "po"},   {"przezeń", "przez"}, {"weń", "w"},    {"zeń", "z"},  {"bezeń", "bez"}, {"oń", "o"},
        };
        std::vector<TContraction> items;
        for (const auto& row : rows) items.push_back({Pl(row[0]), row[1], "niego"});
        return items;
    }();
    return table;
}

const std::vector<TBedeRec>& FutureBeForms() {
    static const std::vector<TBedeRec> table = [] {
        const TCodeSet singular{1, 16, 17, 77};
        const TCodeSet third{1, 16, 17, 18, 77};
        const TCodeSet plural{1, 24, 25, 78};
        // The transliterated Russian rows take only this set, as Russian "budu" joins an
        // infinitive, while Polish "będę" also goes with a past form, as in "będę robił". Matching
        // persons share a number in both languages, so "będę" and "budu" both have 26.
        const TCodeSet infinitive{1};
        return std::vector<TBedeRec>{
            {Pl("będę"), singular, 26},     {Pl("będziesz"), singular, 27}, {Pl("będzie"), third, 28},
            {Pl("będziemy"), plural, 29},   {Pl("będziecie"), plural, 30},  {Pl("będą"), plural, 31},
            {"budu", infinitive, 26},       {Pl("budeš'"), infinitive, 27}, {"budet", infinitive, 28},
            {"budem", infinitive, 29},      {"budete", infinitive, 30},     {"budut", infinitive, 31},
        };
    }();
    return table;
}

TGroupTypeSet ObjectGroupTypes() { return TGroupTypeSet::Of({11, 39, 47, 48, 49}); }

// 53 is left out, so this cannot be shortened to a range test from 52 to 55.
bool IsCommandForm(int verbForm) { return verbForm == 52 || verbForm == 54 || verbForm == 55; }

// Chooses the Spanish preposition for Polish "na" after a noun: "bilet na" takes "para", "ochota
// na" takes "de" and "odpowiedź na" takes "a". It expects the lemma, not an inflected form, and an
// empty result means the noun is in none of the lists.
std::string SpanishNaAfterNoun(std::string_view lemma) {
    // What the thing is meant for: time, room, money or a ticket for it.
    static const std::string purpose =
        Lit("<czas><miejsce><przestrzeń><pieniądze><pieniądz><bilet><lekarstwo><lek><plan><pomysł><zgoda>"
            "<pozwolenie><budżet><środek><pojemnik><torba><siła><zapas><energia>",
            LangPolish);
    // Wanting or hoping for it, the time, the turn or the way of doing it.
    static const std::string wish =
        Lit("<ochota><apetyt><nadzieja><szansa><pora><kolej><sposób><przepis>", LangPolish);
    // Answering or reacting to it, being asked to it.
    static const std::string towards =
        Lit("<odpowiedź><reakcja><zaproszenie><widok><odporność><uczulenie><alergia>", LangPolish);
    // No noun is in more than one list, so the order of these tests does not affect the result. A
    // noun added to two lists would take the earlier answer.
    if (IsWordInList(lemma, purpose, TCase::Exact, false)) return "para";
    if (IsWordInList(lemma, wish, TCase::Exact, false)) return "de";
    if (IsWordInList(lemma, towards, TCase::Exact, false)) return "a";
    return {};
}

} // namespace pl

// Both the preposition and the form must fit the same row: "w" with "szybie" yields "<szyb>" and
// "6", while "po" with "szybie" yields false. The lemmas come back as a bracketed list that can
// hold several, as "w" with "zalewie" gives "<zalewa><zalew>".
bool TWypowiedzeniePl::LookUpCombinability(std::string_view preposition, std::string_view form, std::string& lemmas,
                                           std::string& cases) {
    // Clearing first means a failed look-up leaves both outputs empty, not holding an earlier
    // answer. It also means that preposition and form must not be views into these two strings,
    // since they are read afterwards.
    lemmas.clear();
    cases.clear();
    for (const pl::TListaLaczliwosciItem& row : pl::CombinabilityTable()) {
        if (!IsWordInList(preposition, row.Prepositions, TCase::Exact, false) ||
            !IsWordInList(form, row.Forms, TCase::Exact, false))
            continue;
        lemmas = row.Lemmas;
        cases = row.Case;
        return true;
    }
    return false;
}
