// The generated Polish forms of common adjectives checked against an
// independent spelling dictionary (hunspell with pl_PL, installed by
// scripts/setup.sh). The test skips, saying so, when either is missing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/tests/HunspellCheck.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

namespace {

// 150 common adjectives with their grammar codes.
const struct {
    // The base form in UTF-8, converted by Lit before it is generated. An entry may have two
    // words, as "ten sam" does; its forms are then split at the spaces before they are checked.
    const char* Word;
    const char* Code;
} commonAdjectives[] = {
    {"dobry", "5"},        {"nowy", "5"},         {"stary", "5"},        {"duży", "5"},         {"mały", "5"},
    {"wielki", "5"},       {"ważny", "5"},        {"pierwszy", "5"},     {"ostatni", "5"},      {"polski", "5"},
    {"młody", "5"},        {"cały", "5"},         {"wysoki", "5"},       {"niski", "5"},        {"długi", "5"},
    {"krótki", "5"},       {"szeroki", "5"},      {"wąski", "5"},        {"gruby", "5"},        {"chudy", "5"},
    {"ciężki", "5"},       {"lekki", "5"},        {"łatwy", "5"},        {"trudny", "5"},       {"prosty", "5"},
    {"szybki", "5"},       {"wolny", "5"},        {"ciepły", "5"},       {"zimny", "5"},        {"gorący", "5"},
    {"czysty", "5"},       {"brudny", "5"},       {"pełny", "5"},        {"pusty", "5"},        {"jasny", "5"},
    {"ciemny", "5"},       {"biały", "5"},        {"czarny", "5"},       {"czerwony", "5"},     {"zielony", "5"},
    {"niebieski", "5"},    {"żółty", "5"},        {"szary", "5"},        {"różowy", "5"},       {"brązowy", "5"},
    {"piękny", "5"},       {"brzydki", "5"},      {"ładny", "5"},        {"miły", "5"},         {"zły", "5"},
    {"smutny", "5"},       {"wesoły", "5"},       {"szczęśliwy", "5"},   {"bogaty", "5"},       {"biedny", "5"},
    {"tani", "5"},         {"drogi", "5"},        {"głupi", "5"},        {"mądry", "5"},        {"zdrowy", "5"},
    {"chory", "5"},        {"silny", "5"},        {"słaby", "5"},        {"cichy", "5"},        {"głośny", "5"},
    {"ostry", "5"},        {"miękki", "5"},       {"twardy", "5"},       {"słodki", "5"},       {"gorzki", "5"},
    {"kwaśny", "5"},       {"świeży", "5"},       {"suchy", "5"},        {"mokry", "5"},        {"głęboki", "5"},
    {"płytki", "5"},       {"bliski", "5"},       {"daleki", "5"},       {"własny", "5"},       {"obcy", "5"},
    {"inny", "5"},         {"ten sam", "5"},      {"główny", "5"},       {"całkowity", "5"},    {"publiczny", "5"},
    {"prywatny", "5"},     {"społeczny", "5"},    {"polityczny", "5"},   {"narodowy", "5"},     {"państwowy", "5"},
    {"miejski", "5"},      {"wiejski", "5"},      {"rodzinny", "5"},     {"szkolny", "5"},      {"domowy", "5"},
    {"ludzki", "5"},       {"naturalny", "5"},    {"prawdziwy", "5"},    {"fałszywy", "5"},     {"pewny", "5"},
    {"możliwy", "5"},      {"konieczny", "5"},    {"potrzebny", "5"},    {"gotowy", "5"},       {"wygodny", "5"},
    {"zajęty", "5"},       {"otwarty", "5"},      {"zamknięty", "5"},    {"dziwny", "5"},       {"znany", "5"},
    {"nieznany", "5"},     {"ciekawy", "5"},      {"nudny", "5"},        {"spokojny", "5"},     {"nerwowy", "5"},
    {"grzeczny", "5"},     {"uprzejmy", "5"},     {"uczciwy", "5"},      {"leniwy", "5"},       {"pracowity", "5"},
    {"odważny", "5"},      {"dziki", "5"},        {"śmieszny", "5"},     {"poważny", "5"},      {"wspaniały", "5"},
    {"okropny", "5"},      {"straszny", "5"},     {"groźny", "5"},       {"bezpieczny", "5"},   {"niebezpieczny", "5"},
    {"ulubiony", "5"},     {"zmęczony", "5"},     {"głodny", "5"},       {"senny", "5"},        {"wściekły", "5"},
    {"ranny", "5"},        {"wieczorny", "5"},    {"nocny", "5"},        {"dzienny", "5"},      {"letni", "5"},
    {"zimowy", "5"},       {"wiosenny", "5"},     {"jesienny", "5"},     {"codzienny", "5"},    {"tygodniowy", "5"},
    {"roczny", "5"},       {"dawny", "5"},        {"obecny", "5"},       {"przyszły", "5"},     {"wczesny", "5"},
    {"późny", "5"},        {"średni", "5"},       {"górny", "5"},        {"dolny", "5"},        {"prawy", "5"},
    {"lewy", "5"},         {"tylny", "5"},        {"przedni", "5"},      {"boczny", "5"},       {"okrągły", "5"},
};

// Forms the rules give that the dictionary does not know, with the reason
// they are kept.
const std::map<std::string, std::string> knownRejects = {
    {"dolnie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"gotowo", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"innie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"nocnie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"pierwszo", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"przyszle", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"rannie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"szkolnie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"tylnie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"wieczornie", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"wielko", "the adverb rules give every adjective an adverb; this one has none in use"},
    {"własno", "the adverb rules give every adjective an adverb; this one has none in use"},
};

// Gathers the listed forms of all the adjectives first, then has hunspell judge them in one go.
// Words are judged on their own, without their cell, so a well-spelt form in the wrong case is not
// noticed here. An entry of knownRejects that the dictionary accepts does not fail the test
// either.
TEST(PolishSpelling, CommonAdjectivesAreSpeltRight) {
    const std::string program = FindProgram("hunspell");
    // Both conditions are tested before anything is generated. GTEST_SKIP returns from the test,
    // so the code below can count on having the program and the dictionary.
    if (program.empty() || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell or its pl_PL dictionary is not installed (scripts/setup.sh installs them)";
    // The module keeps only the paradigm of the last Generate, so the cells of one adjective must
    // be read before the loop moves on to the next.
    TOdmianaPolskiPrzymiotnik& m = *PolishInflection().Adjective;
    // A set, because many cells share a form: "dobrym" is both instrumental and locative, and is
    // sent to the checker once.
    std::set<std::string> words;
    for (const auto& a : commonAdjectives) {
        // A failed Generate ends the test, as the cells read below would not be those of this
        // adjective.
        ASSERT_TRUE(m.Generate(Lit(a.Word, LangPolish), a.Code, "", "", "")) << a.Word;
        // Walks the slot constants as one unbroken range with both ends included. An adjective
        // slot numbered outside AdjMNom to AdjOsc would not be checked.
        for (int slot = AdjMNom; slot <= AdjOsc; ++slot) {
            // Cells that are not among the adjective's own forms are passed over, so text left in
            // them cannot cause a reject.
            if (!m.PresentSlots[0].Has(static_cast<unsigned char>(slot))) continue;
            // Spellings count from 1. Unused ones are empty and add no words below.
            for (int sp = 1; sp <= OdmSpellingCount; ++sp) {
                // The forms go back to UTF-8 here, because the keys of knownRejects, against which
                // the rejects are looked up, are UTF-8.
                std::stringstream parts(AnsiToUtf8Text(m.Form(slot, 0, sp), LangPolish));
                // Splitting at white space turns a form of several words into single ones: "tego
                // samego" is checked as "tego" and "samego".
                for (std::string w; parts >> w;) words.insert(w);
            }
        }
    }
    // EXPECT lets the loop go on, so one run reports every unexplained reject. "dolnie" passes
    // because it has an entry in knownRejects.
    for (const std::string& w : HunspellRejects(program, "pl_PL", words))
        EXPECT_TRUE(knownRejects.count(w)) << "hunspell rejects \"" << w << "\"";
}

} // namespace
