/*
 * Checks Spanish conjugation from the finished forms down to the verb classes, stem changes and
 * accent rules behind them. ConjugateSpanishVerb builds the rows for a word and code in a table
 * that belongs to the calling thread; SpanishVerbForms reads that table and SelectSpanishVerbForm
 * picks from it, so both depend on the conjugation done before them. SpanishVerbForm does the
 * whole job in one call and returns the word when it has no form. The last tests ask for the same
 * tables repeatedly and from two threads at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/untHiszpCzasownik.h"
#include "morphology/untHiszpCzasownikTables.h"

namespace {

std::string Es(std::string_view utf8) { return Lit(utf8, LangSpanish); }
std::string Utf8(std::string_view s) { return AnsiToUtf8Text(s, LangSpanish); }

// Asks for an active form with number and gender fixed at 1, which leaves tense, person and
// negation to the cases. Converting on both sides lets the cases be written in UTF-8.
std::string Form(std::string_view verb, int tense, int person, TVerbNegation negation = TVerbNegation::Affirmative,
                 std::string_view code = "61") {
    return Utf8(SpanishVerbForm(Es(verb), code, tense, person, 0, 1, 1, negation));
}

// Persons 1 to 3 are singular and 4 to 6 plural. As the cases show, tense 1 is the present, 3 the
// preterite, 6 the present subjunctive, 10 the imperative, 25 the gerund and 28 the participle.
struct TFormCase {
    const char* Verb;
    int Tense;
    int Person;
    const char* Expected;
};

TEST(SpanishVerb, FormsByTenseAndPerson) {
    // Several verbs appear with both a stressed and an unstressed stem, because the stem changes
    // only under stress: "contar" gives "cuenta" but "contemos". In "colgar" a u must also keep
    // the g hard before e, as in "colguemos".
    const TFormCase cases[] = {
        {"hablar", 1, 1, "hablo"},       {"hablar", 1, 5, "habláis"},     {"hablar", 3, 3, "habló"},
        {"hablar", 3, 6, "hablaron"},    {"hablar", 6, 4, "hablemos"},    {"hablar", 2, 4, "hablábamos"},
        {"hablar", 7, 4, "habláramos"},  {"hablar", 8, 2, "hablases"},    {"hablar", 9, 1, "hablare"},
        {"hablar", 5, 4, "hablaríamos"}, {"hablar", 11, 5, "habéis hablado"},
        {"hablar", 16, 1, "haya hablado"}, {"hablar", 26, 3, "habiendo hablado"},
        {"contar", 1, 3, "cuenta"},      {"contar", 1, 1, "cuento"},      {"contar", 6, 4, "contemos"},
        {"colgar", 6, 1, "cuelgue"},     {"colgar", 6, 4, "colguemos"},   {"colgar", 3, 1, "colgué"},
        {"dormir", 3, 3, "durmió"},      {"dormir", 25, 3, "durmiendo"},  {"dormir", 6, 4, "durmamos"},
        {"pedir", 1, 1, "pido"},         {"pedir", 3, 6, "pidieron"},     {"pedir", 1, 4, "pedimos"},
        {"hacer", 1, 1, "hago"},         {"hacer", 3, 3, "hizo"},         {"hacer", 4, 1, "haré"},
        {"hacer", 10, 2, "haz"},         {"hacer", 28, 3, "hecho"},       {"hacer", 3, 6, "hicieron"},
        {"tener", 1, 1, "tengo"},        {"tener", 3, 1, "tuve"},         {"tener", 4, 1, "tendré"},
        {"tener", 10, 2, "ten"},         {"tener", 25, 3, "teniendo"},    {"tener", 6, 4, "tengamos"},
        {"seguir", 1, 1, "sigo"},        {"conocer", 1, 1, "conozco"},    {"leer", 3, 3, "leyó"},
        {"oír", 25, 3, "oyendo"},        {"decir", 28, 3, "dicho"},       {"volver", 28, 3, "vuelto"},
        {"ser", 3, 6, "fueron"},         {"ir", 1, 4, "vamos"},           {"ir", 6, 4, "vayamos"},
        // a tense that is not generated gives the word
        {"hablar", 12, 1, "hablar"},
    };
    for (const TFormCase& c : cases)
        EXPECT_EQ(Form(c.Verb, c.Tense, c.Person), c.Expected) << c.Verb << " " << c.Tense << "/" << c.Person;
}

// Forms that the plain rules would get wrong.
TEST(SpanishVerb, MendedForms) {
    // Many cases come in pairs that guard both sides of a rule. "Prohibir" needs its accent in
    // "prohíbo", where the i is stressed, but must lose it in "prohibamos"; "cocer" gives "cuezo"
    // but "cozamos". A mend that covers only the first of a pair breaks the second.
    const TFormCase cases[] = {
        {"ir", 10, 2, "ve"},
        {"cocer", 1, 1, "cuezo"},        {"escocer", 1, 1, "escuezo"},
        {"recocer", 1, 1, "recuezo"},    {"descocer", 1, 1, "descuezo"},  {"cocer", 6, 4, "cozamos"},
        {"mantener", 10, 2, "mantén"},   {"componer", 10, 2, "compón"},   {"venir", 10, 2, "ven"},
        {"poner", 10, 2, "pon"},
        {"mover", 6, 4, "movamos"},      {"mover", 1, 3, "mueve"},        {"promover", 1, 1, "promuevo"},
        {"descubrir", 28, 3, "descubierto"}, {"inscribir", 28, 3, "inscrito"},
        {"prohibir", 1, 1, "prohíbo"},   {"prohibir", 6, 4, "prohibamos"}, {"reunir", 6, 5, "reunáis"},
        // an i or u in hiatus keeps its accent where it is stressed
        {"rehusar", 1, 1, "rehúso"},     {"aislar", 1, 1, "aíslo"},        {"ahumar", 1, 1, "ahúmo"},
        {"aullar", 1, 1, "aúllo"},       {"cohibir", 1, 1, "cohíbo"},      {"aislar", 1, 6, "aíslan"},
        {"rehusar", 6, 1, "rehúse"},     {"rehusar", 6, 4, "rehusemos"},   {"cohibir", 6, 5, "cohibáis"},
        {"aullar", 10, 2, "aúlla"},      {"aislar", 1, 4, "aislamos"},
        // compounds and kin the verb lists lacked
        {"entretener", 1, 1, "entretengo"}, {"entretener", 1, 3, "entretiene"}, {"entretener", 6, 6, "entretengan"},
        {"distraer", 1, 1, "distraigo"}, {"abstraer", 3, 1, "abstraje"},  {"expedir", 1, 1, "expido"},
        {"desatender", 1, 1, "desatiendo"}, {"poblar", 1, 3, "puebla"},   {"sobresalir", 1, 1, "sobresalgo"},
        {"sobresalir", 4, 1, "sobresaldré"}, {"transgredir", 1, 1, "transgredo"},
        {"vaciar", 1, 1, "vacío"},       {"desconfiar", 1, 6, "desconfían"}, {"prohijar", 1, 1, "prohíjo"},
        {"prohijar", 6, 4, "prohijemos"}, {"europeizar", 1, 3, "europeíza"}, {"podrir", 3, 3, "pudrió"},
        {"pudrir", 28, 3, "podrido"},    {"entreabrir", 28, 3, "entreabierto"},
    };
    for (const TFormCase& c : cases)
        EXPECT_EQ(Form(c.Verb, c.Tense, c.Person), c.Expected) << c.Verb << " " << c.Tense << "/" << c.Person;
}

TEST(SpanishVerb, ReflexiveClitics) {
    // The affirmative imperative, the gerund and the infinitive take the pronoun at the end, the
    // other tenses in front, and the participle takes none. Joining can drop a letter: "levantad"
    // with "os" gives "levantaos" and "levantemos" with "nos" gives "levantémonos", while "idos"
    // keeps its d. For the infinitive the person selects the pronoun, so person 1 gives
    // "levantarme".
    const TFormCase cases[] = {
        {"levantarse", 1, 1, "me levanto"},
        {"levantarse", 10, 2, "levántate"},
        {"levantarse", 10, 4, "levantémonos"},
        {"levantarse", 10, 3, "levántese"},
        {"levantarse", 10, 6, "levántense"},
        {"levantarse", 10, 5, "levantaos"},
        {"vestirse", 10, 5, "vestíos"},
        {"irse", 10, 5, "idos"},
        {"levantarse", 25, 3, "levantándose"},
        {"levantarse", 26, 3, "habiéndose levantado"},
        {"levantarse", 30, 1, "levantarme"},
        {"levantarse", 30, 3, "levantarse"},
        {"levantarse", 11, 1, "me he levantado"},
        {"levantarse", 28, 3, "levantado"},
        // the accent goes on the syllable before the last, whatever the vowels
        {"creerse", 10, 2, "créete"},
        {"oírse", 10, 2, "óyete"},
        {"caerse", 10, 3, "cáigase"},
        {"detenerse", 10, 2, "detente"},
        {"componerse", 10, 2, "componte"},
        // verbs the stem-change lists hold only with "se"
        {"arrepentirse", 1, 1, "me arrepiento"},
        {"arrepentirse", 3, 3, "se arrepintió"},
        {"abstenerse", 1, 1, "me abstengo"},
        {"abstenerse", 3, 3, "se abstuvo"},
        {"atenerse", 1, 1, "me atengo"},
        {"condolerse", 1, 1, "me conduelo"},
        {"resentirse", 1, 3, "se resiente"},
        {"desentenderse", 1, 1, "me desentiendo"},
        {"contorcerse", 1, 3, "se contuerce"},
        {"desasirse", 1, 1, "me desasgo"},
        {"complacerse", 1, 1, "me complazco"},
        {"complacerse", 3, 3, "se complació"},
    };
    for (const TFormCase& c : cases)
        EXPECT_EQ(Form(c.Verb, c.Tense, c.Person), c.Expected) << c.Verb << " " << c.Tense << "/" << c.Person;
    // A negated imperative switches to the subjunctive and puts the pronoun in front. The word
    // "no" is not part of the answer, so the caller has to supply it.
    EXPECT_EQ(Form("levantarse", 10, 2, TVerbNegation::Negated), "te levantes");
    EXPECT_EQ(Form("levantarse", 10, 5, TVerbNegation::Negated), "os levantéis");
}

TEST(SpanishVerb, PassiveAgreesWithTheSubject) {
    // The person selects the form of "ser", while number and gender are separate arguments that
    // shape only the participle. They have to be passed in agreement with the person.
    EXPECT_EQ(Utf8(SpanishVerbForm("construir", "61", 3, 6, EsVoicePassive, 2, 2, TVerbNegation::Affirmative)),
              "fueron construidas");
    EXPECT_EQ(Utf8(SpanishVerbForm("construir", "61", 1, 3, EsVoicePassive, 1, 1, TVerbNegation::Affirmative)),
              "es construido");
}

TEST(SpanishVerb, MultiWordEntries) {
    ASSERT_EQ(ConjugateSpanishVerb("echar de menos", "%61"), scrBuilt);
    EXPECT_EQ(SpanishVerbForms()[svPr1], "echo de menos");
    // The words after the verb are kept with their leading space, so a row is simply the verb form
    // followed by this suffix.
    EXPECT_EQ(SpanishVerbForms().VerbSuffix, " de menos");
    EXPECT_EQ(Form("echar de menos", 3, 6, TVerbNegation::Affirmative, "%61"), "echaron de menos");
    // Without "%" the last word is the verb.
    EXPECT_EQ(Form("no hablar", 1, 1), "no hablo");
    // A homonym number goes.
    EXPECT_EQ(Form("hablar2", 1, 1), "hablo");
}

TEST(SpanishVerb, RefusedWordsComeBack) {
    EXPECT_EQ(ConjugateSpanishVerb("casa", "61"), scrNotInfinitive);
    EXPECT_EQ(SpanishVerbForm("casa", "61", 1, 1, 0, 1, 1, TVerbNegation::Affirmative), "casa");
    EXPECT_EQ(ConjugateSpanishVerb("hablar", ""), scrEmptyCode);
    EXPECT_EQ(SpanishVerbForm("hablar", "", 1, 1, 0, 1, 1, TVerbNegation::Affirmative), "hablar");
    EXPECT_EQ(ConjugateSpanishVerb("   ", "61"), scrEmptyWord);
    // A refusal also empties the rows. Without that, a reader who ignores the result would find
    // the forms of an earlier verb here.
    EXPECT_TRUE(SpanishVerbForms()[svPr1].empty());
    // Out-of-range values are taken as third person singular masculine.
    EXPECT_EQ(Form("hablar", 1, 99), "habla");
    EXPECT_EQ(Form("hablar", 1, -4), "habla");
    // An unknown tense is not replaced by a default as an unknown person is; the word comes back.
    EXPECT_EQ(Form("hablar", 99, 1), "hablar");
}

TEST(SpanishVerb, ClassesAndStemChanges) {
    // StemClass tells how the stem vowel changes, and Family names a group that follows one
    // irregular verb, such as 101 for "tener". They are independent: "mantener" has both, "hablar"
    // has 0 for both.
    EXPECT_EQ(SpanishVerbClass("contar").StemClass, 1);
    EXPECT_EQ(SpanishVerbClass("apostar").StemClass, 12);
    EXPECT_EQ(SpanishVerbClass("dormir").StemClass, 2);
    EXPECT_EQ(SpanishVerbClass("mantener").StemClass, 3);
    EXPECT_EQ(SpanishVerbClass("mantener").Family, 101);
    EXPECT_EQ(SpanishVerbClass("sentir").StemClass, 4);
    EXPECT_EQ(SpanishVerbClass("predecir").Family, 102);
    EXPECT_EQ(SpanishVerbClass("adquirir").StemClass, 6);
    EXPECT_EQ(SpanishVerbClass("jugar").StemClass, 7);
    EXPECT_EQ(SpanishVerbClass("deshacer").Family, 103);
    EXPECT_EQ(SpanishVerbClass("suponer").Family, 104);
    EXPECT_EQ(SpanishVerbClass("extraer").Family, 105);
    EXPECT_EQ(SpanishVerbClass("prever").Family, 106);
    EXPECT_EQ(SpanishVerbClass("hablar").Family, 0);
    EXPECT_EQ(SpanishVerbClass("hablar").StemClass, 0);
    // Every entry that the lists hold only with "se" is found without it.
    const struct {
        std::string_view List;
        int StemClass;
    } lists[] = {{EsVerbListOUe, 1}, {EsVerbListEIe, 3}, {EsVerbListEIeI, 4}, {EsVerbListEI, 5}};
    // A list is one string with its entries in angle brackets, and the search for the next "<"
    // walks through it until none is left.
    for (const auto& l : lists)
        for (std::size_t open = l.List.find('<'); open != std::string_view::npos; open = l.List.find('<', open + 1)) {
            // For an entry written <arrepentirse> with open at 0, the closing bracket is at 13, so
            // 13 - 0 - 1 = 12 characters are taken from position 1. The arithmetic counts on a ">"
            // after each "<".
            const std::string_view entry = l.List.substr(open + 1, l.List.find('>', open) - open - 1);
            if (!entry.ends_with("se")) continue;
            // Takes off the two letters of "se" to get the bare infinitive, which must have the
            // same class as the list it came from.
            const std::string infinitive = Es(entry.substr(0, entry.size() - 2));
            EXPECT_EQ(SpanishVerbClass(infinitive).StemClass, l.StemClass) << entry;
        }
    EXPECT_EQ(SpanishVerbClass("abstener").Family, 101);

    // Only the stem vowel changes and the infinitive ending stays. After g the new "ue" needs a
    // diaeresis, or the u would be silent.
    EXPECT_EQ(Utf8(SpanishStemChange(Es("avergonzar"), 1, TStemTense::Present)), "avergüenzar");
    EXPECT_EQ(SpanishStemChange("dormir", 2, TStemTense::Preterite), "durmir");
    // One class can change differently by tense: "dormir" takes "ue" in the present but "u" in the
    // preterite.
    EXPECT_EQ(SpanishStemChange("dormir", 2, TStemTense::Present), "duermir");
    EXPECT_EQ(SpanishStemChange("jugar", 7, TStemTense::Present), "juega");
    EXPECT_EQ(ReplaceLastInStem("cuelgue", "ue", "o"), "colgue");  // the final "ue" is no stem
    // The search ignores case, and the letters around the match keep theirs.
    EXPECT_EQ(ReplaceLastInStem("Contar", "O", "ue"), "Cuentar");
    EXPECT_EQ(ReplaceLastInStem("hablar", "", "x"), "hablar");
    // Here the whole word is ending, so there is no stem to search and nothing is replaced.
    EXPECT_EQ(ReplaceLastInStem("ar", "a", "e"), "ar");
}

TEST(SpanishVerb, StressBeforeEnclitic) {
    // The accent goes on the syllable before the last, which keeps the stress in place once a
    // pronoun is added. Words of one syllable and words that already have an accent stay as they
    // are. Syllables are counted by vowel groups: "caiga" has two and gives "cáiga", and the "üe"
    // of "averigüe" is one, so the i before it is marked.
    const struct {
        const char* Form;
        const char* Expected;
    } cases[] = {{"levanta", "levánta"}, {"levantando", "levantándo"}, {"diciendo", "diciéndo"},
                 {"ven", "ven"},         {"haz", "haz"},               {"levantá", "levantá"},
                 {"", ""},               {"a", "a"},
                 // a e o stand apart; a y before a vowel is a consonant
                 {"cree", "crée"},       {"oye", "óye"},               {"lea", "léa"},
                 {"caiga", "cáiga"},     {"cuida", "cuída"},           {"averigüe", "averígüe"},
                 {"construya", "constrúya"}, {"leyendo", "leyéndo"},   {"ve", "ve"}};
    for (const auto& c : cases) EXPECT_EQ(Utf8(AddStressForEnclitic(Es(c.Form))), c.Expected) << c.Form;
}

// A table asked again, after others and after refusals, is the table built
// the first time, on a thread that built nothing before.
TEST(SpanishVerb, AskedAgainGivesTheSameTable) {
    // Refused requests stand between the good ones, so a table that is kept for reuse must survive
    // both other verbs and refusals.
    const std::pair<const char*, const char*> verbs[] = {
        {"hablar", "61"}, {"levantarse", "61"}, {"echar de menos", "%61"}, {"casa", "61"}, {"hablar", ""}, {"ir", "61"}};
    const auto tables = [&](int rounds) {
        std::vector<std::pair<int, std::array<std::string, svRowCount>>> out;
        std::thread([&] {
            for (int round = 0; round < rounds; ++round)
                for (const auto& [word, code] : verbs) {
                    const int result = ConjugateSpanishVerb(word, code);
                    // Keeps only the last round: tables(1) records tables as first built and
                    // tables(3) those asked for a third time. The result code is stored too, so a
                    // refusal must be repeated as well.
                    if (round == rounds - 1) out.emplace_back(result, SpanishVerbForms().Rows);
                }
        }).join();
        return out;
    };
    EXPECT_EQ(tables(1), tables(3));
}

// Every thread conjugates in a table of its own.
TEST(SpanishVerb, ThreadsDoNotShareTheTable) {
    // Written by the second thread and read here only after the join, so it needs no lock.
    std::string other;
    ASSERT_EQ(ConjugateSpanishVerb("hablar", "61"), scrBuilt);
    std::thread t([&] {
        for (int i = 0; i < 200; ++i) other = SpanishVerbForm("comer", "61", 1, 1, 0, 1, 1, TVerbNegation::Affirmative);
    });
    // Selects from the table built before the thread started and does not conjugate again. If the
    // threads shared a table, the rows of "comer" could show up here as "como".
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(SelectSpanishVerbForm("hablar", 1, 1, 1, 1, TVerbNegation::Affirmative), "hablo");
    t.join();
    EXPECT_EQ(other, "como");
}

}  // namespace
