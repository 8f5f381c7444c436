// The paradigms of common Polish verbs and adjectives, every form the
// paradigm listing prints, checked against an independent spelling
// dictionary (hunspell with pl_PL, installed by scripts/setup.sh). The test
// skips, saying so, when either is missing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/tests/HunspellCheck.h"
#include "morphology/untOdmianaPolski.h"

namespace {

struct TLemma {
    const char* Word;
    const char* Code;
};

// Common verbs with their dictionary codes: 8 imperfective, 9 perfective.
constexpr TLemma commonVerbs[] = {
    {"być", "8"},         {"mieć", "8"},        {"móc", "8"},          {"chcieć", "8"},      {"musieć", "8"},
    {"wiedzieć", "8"},    {"widzieć", "8"},     {"mówić", "8"},        {"robić", "8"},       {"iść", "8"},
    {"jeść", "8"},        {"pić", "8"},         {"czytać", "8"},       {"pisać", "8"},       {"pracować", "8"},
    {"kupować", "8"},     {"dawać", "8"},       {"brać", "8"},         {"spać", "8"},        {"stać", "8"},
    {"siedzieć", "8"},    {"leżeć", "8"},       {"myśleć", "8"},       {"rozumieć", "8"},    {"umieć", "8"},
    {"kochać", "8"},      {"lubić", "8"},       {"znać", "8"},         {"czekać", "8"},      {"pytać", "8"},
    {"odpowiadać", "8"},  {"słuchać", "8"},     {"słyszeć", "8"},      {"patrzeć", "8"},     {"grać", "8"},
    {"tańczyć", "8"},     {"śpiewać", "8"},     {"uczyć", "8"},        {"gotować", "8"},     {"jechać", "8"},
    {"lecieć", "8"},      {"nieść", "8"},       {"wieźć", "8"},        {"płakać", "8"},      {"pomagać", "8"},
    {"płacić", "8"},      {"szukać", "8"},      {"mieszkać", "8"},     {"żyć", "8"},         {"umierać", "8"},
    {"otwierać", "8"},    {"zamykać", "8"},     {"wracać", "8"},       {"zaczynać", "8"},    {"kończyć", "8"},
    {"wstawać", "8"},     {"nosić", "8"},       {"prosić", "8"},       {"dziękować", "8"},   {"pamiętać", "8"},
    {"zapominać", "8"},   {"budować", "8"},     {"rysować", "8"},      {"malować", "8"},     {"palić", "8"},
    {"myć", "8"},         {"kłaść", "8"},       {"piec", "8"},         {"ciąć", "8"},        {"wołać", "8"},
    {"dzwonić", "8"},     {"latać", "8"},       {"pływać", "8"},       {"chodzić", "8"},     {"jeździć", "8"},
    {"biegać", "8"},      {"tracić", "8"},      {"wygrywać", "8"},     {"przegrywać", "8"},  {"sprzedawać", "8"},
    {"płynąć", "8"},      {"ciągnąć", "8"},     {"pchać", "8"},        {"rosnąć", "8"},      {"krzyczeć", "8"},
    {"milczeć", "8"},     {"trzymać", "8"},     {"łapać", "8"},        {"rzucać", "8"},      {"bić", "8"},
    {"szyć", "8"},        {"kłamać", "8"},      {"wierzyć", "8"},      {"liczyć", "8"},      {"mieszać", "8"},
    {"nazywać", "8"},     {"zmieniać", "8"},    {"prać", "8"},         {"ssać", "8"},        {"czuć", "8"},
    {"zrobić", "9"},      {"powiedzieć", "9"},  {"przeczytać", "9"},   {"napisać", "9"},     {"kupić", "9"},
    {"dać", "9"},         {"zjeść", "9"},       {"wypić", "9"},        {"przyjść", "9"},     {"pójść", "9"},
    {"wyjść", "9"},       {"wejść", "9"},       {"znaleźć", "9"},      {"zobaczyć", "9"},    {"usłyszeć", "9"},
    {"zacząć", "9"},      {"skończyć", "9"},    {"otworzyć", "9"},     {"zamknąć", "9"},     {"wrócić", "9"},
    {"zapomnieć", "9"},   {"zapłacić", "9"},    {"pomóc", "9"},        {"spotkać", "9"},     {"stanąć", "9"},
    {"usiąść", "9"},      {"położyć", "9"},     {"postawić", "9"},     {"zostać", "9"},      {"dostać", "9"},
    {"wstać", "9"},       {"umrzeć", "9"},      {"urodzić", "9"},      {"zapytać", "9"},     {"odpowiedzieć", "9"},
    {"sprzedać", "9"},    {"zgubić", "9"},      {"przynieść", "9"},    {"wysłać", "9"},      {"zadzwonić", "9"},
    {"zdjąć", "9"},       {"podnieść", "9"},    {"zabrać", "9"},       {"przeprosić", "9"},  {"wybrać", "9"},
    {"zrozumieć", "9"},   {"poznać", "9"},      {"nauczyć", "9"},      {"obudzić", "9"},     {"wziąć", "9"},
};

// Common adjectives with their dictionary code (5, an adjective that compares).
constexpr TLemma commonAdjectives[] = {
    {"dobry", "5"},    {"zły", "5"},      {"duży", "5"},     {"mały", "5"},     {"wysoki", "5"},
    {"niski", "5"},    {"długi", "5"},    {"krótki", "5"},   {"nowy", "5"},     {"stary", "5"},
    {"młody", "5"},    {"ładny", "5"},    {"brzydki", "5"},  {"piękny", "5"},   {"szybki", "5"},
    {"wolny", "5"},    {"ciepły", "5"},   {"zimny", "5"},    {"gorący", "5"},   {"chłodny", "5"},
    {"biały", "5"},    {"czarny", "5"},   {"czerwony", "5"}, {"zielony", "5"},  {"niebieski", "5"},
    {"żółty", "5"},    {"szary", "5"},    {"brązowy", "5"},  {"różowy", "5"},   {"fioletowy", "5"},
    {"jasny", "5"},    {"ciemny", "5"},   {"ciężki", "5"},   {"lekki", "5"},    {"łatwy", "5"},
    {"trudny", "5"},   {"prosty", "5"},   {"szeroki", "5"},  {"wąski", "5"},    {"gruby", "5"},
    {"chudy", "5"},    {"cienki", "5"},   {"głęboki", "5"},  {"płytki", "5"},   {"tani", "5"},
    {"drogi", "5"},    {"bogaty", "5"},   {"biedny", "5"},   {"mądry", "5"},    {"głupi", "5"},
    {"miły", "5"},     {"wesoły", "5"},   {"smutny", "5"},   {"zdrowy", "5"},   {"chory", "5"},
    {"silny", "5"},    {"słaby", "5"},    {"czysty", "5"},   {"brudny", "5"},   {"pełny", "5"},
    {"pusty", "5"},    {"suchy", "5"},    {"mokry", "5"},    {"ostry", "5"},    {"tępy", "5"},
    {"miękki", "5"},   {"twardy", "5"},   {"słodki", "5"},   {"kwaśny", "5"},   {"gorzki", "5"},
    {"słony", "5"},    {"świeży", "5"},   {"cichy", "5"},    {"głośny", "5"},   {"spokojny", "5"},
    {"ważny", "5"},    {"ciekawy", "5"},  {"nudny", "5"},    {"pewny", "5"},    {"gotowy", "5"},
    {"polski", "5"},   {"hiszpański", "5"}, {"angielski", "5"}, {"niemiecki", "5"}, {"francuski", "5"},
    {"europejski", "5"}, {"miejski", "5"},  {"wiejski", "5"},  {"letni", "5"},    {"zimowy", "5"},
    {"wiosenny", "5"}, {"jesienny", "5"}, {"dzienny", "5"},  {"nocny", "5"},    {"ostatni", "5"},
    {"pierwszy", "5"}, {"drugi", "5"},    {"trzeci", "5"},   {"następny", "5"}, {"ulubiony", "5"},
    {"znany", "5"},    {"dziwny", "5"},   {"straszny", "5"}, {"okropny", "5"},  {"wspaniały", "5"},
    {"doskonały", "5"}, {"zwykły", "5"},   {"specjalny", "5"}, {"prawdziwy", "5"}, {"fałszywy", "5"},
    {"pracowity", "5"}, {"leniwy", "5"},   {"grzeczny", "5"}, {"uprzejmy", "5"}, {"wdzięczny", "5"},
    {"szczęśliwy", "5"}, {"samotny", "5"},  {"bliski", "5"},   {"daleki", "5"},   {"prawy", "5"},
    {"lewy", "5"},     {"górny", "5"},    {"dolny", "5"},    {"główny", "5"},   {"boczny", "5"},
    {"średni", "5"},   {"ogromny", "5"},  {"olbrzymi", "5"}, {"drewniany", "5"}, {"szklany", "5"},
    {"metalowy", "5"}, {"złoty", "5"},    {"srebrny", "5"},  {"żelazny", "5"},  {"kamienny", "5"},
    {"papierowy", "5"}, {"wełniany", "5"}, {"skórzany", "5"}, {"męski", "5"},    {"kobiecy", "5"},
    {"ludzki", "5"},   {"domowy", "5"},   {"szkolny", "5"},  {"rodzinny", "5"}, {"narodowy", "5"},
    {"publiczny", "5"}, {"prywatny", "5"}, {"otwarty", "5"},  {"zamknięty", "5"}, {"zmęczony", "5"},
};

// Words hunspell rejects although the generator is right to build them, with
// the reason; and the kinds of forms that are not checked, with theirs.
const std::map<std::string, std::string> knownGoodRejects = {
    {"usiądnięcie", "the verbal noun of usiąść (from usiadły); the spelling dictionary lacks it"},
    {"bywszy", "the perfect adverbial participle of być, rare and literary; the spelling dictionary lacks it"},
};
// The generator builds a passive participle (and the forms made from it) for
// every verb, as the dictionary code does not say whether a verb takes an
// object; these verbs take none, so their participle is a word nobody uses.
constexpr const char* intransitiveVerbs =
    "<dziękować><dzwonić><jechać><latać><lecieć><leżeć><mieszkać><milczeć><móc><musieć><myśleć><odpowiadać>"
    "<patrzeć><pomagać><pomóc><pracować><płakać><płynąć><pływać><rosnąć><siedzieć><spać><stanąć><umierać>"
    "<wiedzieć><wierzyć><wstać><wstawać><zadzwonić><zostać><żyć>";
// The adjective module builds an adverb for every adjective; relational and
// ordinal adjectives have none in use.
constexpr const char* adjectivesWithoutAdverb =
    "<dolny><drewniany><drugi><gotowy><nocny><pierwszy><skórzany><szklany><szkolny><trzeci><wełniany>"
    "<żelazny>";

// Where a word of the listing came from.
struct TOrigin {
    std::string Lemma;
    std::string Slot;
    bool Present; // the slot is one of the lemma's forms (PresentSlots)
};
using TWords = std::map<std::string, std::vector<TOrigin>>;

// A rejected word is excused when every cell it came from is one of these:
// a working cell outside the lemma's forms (the present cells of a perfective
// verb serve its future, the perfect participle of an imperfective verb and
// the "-ość" noun of an adjective are built for every lemma but listed only
// as forms the lemma does not have); the adjective in "-alny", a potential
// word built for every verb in "-ać"; the participle of a verb without object;
// the adverb of an adjective without one.
bool Excused(const TOrigin& o) {
    if (!o.Present || o.Slot == "alny") return true;
    const bool participleForms = o.Slot == "pp" || o.Slot == "noto" || o.Slot == "rzeczodsl";
    if (participleForms && std::string(intransitiveVerbs).find("<" + o.Lemma + ">") != std::string::npos)
        return true;
    return o.Slot == "adv" && std::string(adjectivesWithoutAdverb).find("<" + o.Lemma + ">") != std::string::npos;
}

// Every filled cell of the module's paradigm, as the paradigm listing prints it.
void AddParadigm(TBaseModulOdmiany& module, const char* lemma, const char* code, TWords& words) {
    const std::string word = Lit(lemma, LangPolish);
    ASSERT_TRUE(module.Generate(word, code, word, {}, {})) << lemma;
    for (int p = 1; p <= module.SlotCount; ++p) {
        const int slot = module.SlotAt(p);
        const TOrigin origin{lemma, module.SlotNameAt(p), module.PresentSlots[0].Has(static_cast<unsigned char>(slot))};
        for (int s = 1; s <= OdmSpellingCount; ++s) {
            std::stringstream parts(AnsiToUtf8Text(module.Form(slot, 0, s), LangPolish));
            for (std::string w; parts >> w;) words[w].push_back(origin);
        }
    }
}

TEST(PolishVerbSpelling, CommonVerbsAndAdjectivesAreSpeltRight) {
    const std::string program = FindProgram("hunspell");
    if (program.empty() || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell or its pl_PL dictionary is not installed (scripts/setup.sh installs them)";
    TOdmianaPolski polish;
    TWords words;
    for (const TLemma& verb : commonVerbs) AddParadigm(*polish.Verb, verb.Word, verb.Code, words);
    for (const TLemma& adjective : commonAdjectives)
        AddParadigm(*polish.Adjective, adjective.Word, adjective.Code, words);
    std::set<std::string> all;
    for (const auto& [w, origins] : words) all.insert(w);
    for (const std::string& w : HunspellRejects(program, "pl_PL", all)) {
        if (knownGoodRejects.count(w)) continue;
        for (const TOrigin& o : words[w])
            EXPECT_TRUE(Excused(o)) << "hunspell rejects \"" << w << "\" (" << o.Lemma << " " << o.Slot << ")";
    }
}

} // namespace
