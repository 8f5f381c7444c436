/*
 * Checks Spanish noun, adjective and article forms, and the dispatcher that uses the dictionary
 * code to choose between these and the verbs. The Inflect calls return a status and leave a table
 * that SpanishNounForms or SpanishAdjectiveForms then reads; the calls ending in Form pick one
 * string and fall back to the word when they have no form. Later tests repeat a grid of requests
 * in two orders on separate threads and feed in malformed words and codes, so that neither earlier
 * requests nor bad input may spoil an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/untHiszpFormy.h"

namespace {

// The inflection code works on text in the 8-bit Spanish code page, so accented literals go in
// through Es and results come back through Utf8 before they are compared. Plain ASCII words need
// neither.
std::string Es(std::string_view utf8) { return Lit(utf8, LangSpanish); }
std::string Utf8(std::string_view s) { return AnsiToUtf8Text(s, LangSpanish); }

// Number is 1 for singular and 2 for plural. Gender has no field because the code carries it.
struct TNounCase {
    const char* Word;
    const char* Code;
    int Number;
    const char* Expected;
};

TEST(SpanishForm, NounPlurals) {
    // The mark in front of the code decides which words of an entry change. With no mark only the
    // last one does, so "mesa redonda" under "2" gives "mesa redondas". With "%" the first word
    // changes and the rest is kept, and with ">" or "<" the noun and its adjective both change.
    const TNounCase cases[] = {
        {"casa", "2", 2, "casas"},           {"casa", "2", 1, "casa"},          {"ciudad", "2", 2, "ciudades"},
        {"lápiz", "1", 2, "lápices"},        {"mes", "1", 2, "meses"},          {"crisis", "2", 2, "crisis"},
        {"joven", "3", 2, "jóvenes"},        {"canción", "2", 2, "canciones"},  {"sofá", "1", 2, "sofás"},
        {"café", "1", 2, "cafés"},           {"carácter", "1", 2, "caracteres"}, {"club", "1", 2, "clubs"},
        {"examen", "1", 2, "exámenes"},      {"pan", "1", 2, "panes"},          {"rubí", "1", 2, "rubíes"},
        {"autobús", "1", 2, "autobuses"},    {"álbum", "1", 2, "álbumes"},      {"dios", "1", 2, "dioses"},
        {"lunes", "1", 2, "lunes"},          {"ley", "2", 2, "leyes"},          {"filme", "1", 2, "filmes"},
        {"régimen", "1", 2, "regímenes"},    {"sabelotodo", "3", 2, "sabelotodo"},
        // borrowed words in a consonant Spanish words do not end in
        {"widget", "1", 2, "widgets"},       {"bit", "1", 2, "bits"},           {"clic", "1", 2, "clics"},
        {"menú", "1", 2, "menús"},
        // a y after a consonant is a vowel; after a vowel a consonant
        {"zloty", "1", 2, "zlotys"},         {"rey", "1", 2, "reyes"},
        // accents of a hiatus stay; a run of vowels takes no new accent
        {"país", "1", 2, "países"},          {"maíz", "1", 2, "maíces"},        {"bien", "1", 2, "bienes"},
        {"guion", "1", 2, "guiones"},        {"origen", "1", 2, "orígenes"},
        // the stress keeps its syllable: an accent moves, or the word stays
        {"espécimen", "1", 2, "especímenes"}, {"tórax", "1", 2, "tórax"},    {"clímax", "1", 2, "clímax"},
        // a word that is itself plural, and a homonym number
        {"gafas", "02", 2, "gafas"},         {"gafas", "02", 1, "gafas"},       {"casa2", "2", 2, "casas"},
        // multi-word entries: the words after the noun agree with ">"
        {"agua mineral", ">2", 2, "aguas minerales"}, {"agua mineral", ">2", 1, "agua mineral"},
        {"casa de campo", "%2", 2, "casas de campo"}, {"fin de semana", "%188", 2, "fines de semana"},
        {"viejo amigo", "<1", 2, "viejos amigos"},    {"mesa redonda", "2", 2, "mesa redondas"},
    };
    for (const TNounCase& c : cases)
        EXPECT_EQ(Utf8(SpanishNounForm(Es(c.Word), c.Code, c.Number)), c.Expected) << c.Word << " *" << c.Code;
}

// A refusal shows only in the status from InflectSpanishNoun. SpanishNounForm hides it and returns
// the word, as "casa" under the adjective code "4" does.
TEST(SpanishForm, NounTableAndRefusals) {
    EXPECT_EQ(InflectSpanishNoun("", "1"), sirEmptyWord);
    EXPECT_EQ(InflectSpanishNoun("casa", ""), sirEmptyCode);
    EXPECT_EQ(InflectSpanishNoun("casa", "4"), sirOtherClass);
    EXPECT_EQ(SpanishNounForm("casa", "4", 2), "casa");
    ASSERT_EQ(InflectSpanishNoun("artista", "3"), sirDone);
    // The table describes the noun inflected last, so it is read before the next
    // InflectSpanishNoun call and fetched again after it.
    const TSpanishNounForms& n = SpanishNounForms();
    // Code "3" stands for both genders: the class becomes 0 and the forms go into the common
    // slots, while the masculine singular stays empty.
    EXPECT_EQ(n.GenderClass, 0);
    EXPECT_EQ(n.Forms[sncCommonSingular], "artista");
    EXPECT_EQ(n.Forms[sncCommonPlural], "artistas");
    EXPECT_TRUE(n.Forms[sncMascSingular].empty());
    ASSERT_EQ(InflectSpanishNoun("tijeras", "02"), sirDone);
    EXPECT_EQ(SpanishNounForms().GenderClass, 2);
    // A noun that exists only in the plural has an empty singular slot. SpanishNounForm still
    // answers "gafas" for number 1, so code that reads the table directly must expect empty
    // strings where the selecting call gives the word.
    EXPECT_TRUE(SpanishNounForms().Forms[sncFemSingular].empty());
}

// Unlike a noun, an adjective takes its gender from the request: 1 is masculine and 2 feminine.
struct TAdjectiveCase {
    const char* Word;
    const char* Code;
    int Number;
    int Gender;
    const char* Expected;
};

TEST(SpanishForm, AdjectivesAndDeterminers) {
    // Words that already are plural do not go back to the singular: "los" asked for 1/1 stays
    // "los", though 2/2 still turns it into "las". Code "48" marks an adjective that does not
    // change, so "verde" stays "verde" in the plural, and a noun code such as "1" returns the
    // word.
    const TAdjectiveCase cases[] = {
        {"bueno", "4", 1, 2, "buena"},     {"bueno", "4", 2, 2, "buenas"},     {"bueno", "4", 2, 1, "buenos"},
        {"español", "4", 1, 2, "española"}, {"español", "4", 2, 2, "españolas"},
        {"este", "96", 2, 2, "estas"},     {"este", "96", 2, 1, "estos"},      {"aquel", "96", 1, 2, "aquella"},
        {"aquel", "96", 2, 1, "aquellos"}, {"mejor", "4", 1, 2, "mejor"},      {"mejor", "4", 2, 2, "mejores"},
        {"feliz", "4", 2, 1, "felices"},   {"cortés", "4", 2, 1, "corteses"},  {"alemán", "4", 2, 2, "alemanas"},
        {"joven", "4", 2, 1, "jóvenes"},   {"común", "4", 2, 1, "comunes"},    {"marroquí", "4", 2, 1, "marroquíes"},
        {"trabajador", "4", 1, 2, "trabajadora"}, {"inglés", "4", 1, 2, "inglesa"},
        {"los", "96", 2, 2, "las"},        {"los", "96", 1, 1, "los"},         {"unas", "96", 2, 2, "unas"},
        {"verde", "48", 2, 2, "verde"},    {"grande", "4", 2, 2, "grandes"},
        {"marrón", "4", 1, 2, "marrón"},   {"marrón", "4", 2, 2, "marrones"},  {"ulterior", "4", 1, 2, "ulterior"},
        {"multicolor", "4", 1, 2, "multicolor"}, {"multicolor", "4", 2, 2, "multicolores"},
        {"muy bueno", "4", 2, 2, "muy buenas"}, {"bueno para nada", "%4", 2, 2, "buenas para nada"},
        {"bueno", "1", 2, 2, "bueno"},
    };
    for (const TAdjectiveCase& c : cases)
        EXPECT_EQ(Utf8(SpanishAdjectiveForm(Es(c.Word), c.Code, c.Number, c.Gender)), c.Expected)
            << c.Word << " *" << c.Code << " " << c.Number << "/" << c.Gender;
    ASSERT_EQ(InflectSpanishAdjective("verde", "48"), sirDone);
    // An invariable adjective fills all its slots with the word instead of leaving them empty, so
    // a reader of the table needs no special case for it.
    for (const std::string& form : SpanishAdjectiveForms().Forms) EXPECT_EQ(form, "verde");
    EXPECT_EQ(InflectSpanishAdjective("verde", "1"), sirOtherClass);
}

TEST(SpanishForm, Articles) {
    // The arguments are the kind of article (1 definite, 2 indefinite), the number and the gender.
    // The masculine plural of the indefinite article and values outside these ranges give an empty
    // string, since there is no word to fall back to.
    EXPECT_EQ(SpanishArticle(1, 2, 2), "las");
    EXPECT_EQ(SpanishArticle(1, 1, 1), "el");
    EXPECT_EQ(SpanishArticle(2, 1, 2), "una");
    EXPECT_EQ(SpanishArticle(2, 2, 1), "");
    EXPECT_EQ(SpanishArticle(3, 1, 1), "");
    EXPECT_EQ(SpanishArticle(1, 1, 3), "");
}

TEST(SpanishForm, GenerateDispatchesByPartOfSpeech) {
    TSpanishForm plural;
    // One request serves three parts of speech: "casa" uses only the number, while "bueno" and
    // "ambos" also follow the feminine gender.
    plural.Number = 2;
    plural.Gender = 2;
    EXPECT_EQ(GenerateSpanishForm("casa", "2", plural), "casas");
    EXPECT_EQ(GenerateSpanishForm("bueno", "4", plural), "buenas");
    EXPECT_EQ(GenerateSpanishForm("ambos", "95", plural), "ambas");
    EXPECT_EQ(GenerateSpanishForm("che", "90", TSpanishForm{.PronounFlag = true}), "cui");
    EXPECT_EQ(GenerateSpanishForm("che", "90", TSpanishForm{}), "che");
    // the code is cut at byte 0x86 and at byte 0x87; a leading star goes
    EXPECT_EQ(GenerateSpanishForm("casa", "*2\x86" "4", plural), "casas");
    EXPECT_EQ(GenerateSpanishForm("casa", "2\x87xyz", plural), "casas");
    // The cut leaves an empty code here, so the word comes back. The literal is split because a
    // hex escape in C++ swallows the hex digits that follow it, and "\x862" would be read as one
    // character.
    EXPECT_EQ(GenerateSpanishForm("casa", "\x86" "2", plural), "casa");
    EXPECT_EQ(GenerateSpanishForm("casa", "", plural), "casa");
    EXPECT_EQ(GenerateSpanishForm("bien", "9", plural), "bien");

    TSpanishForm verb;
    verb.Tense = EsTensePreterite;
    verb.Person = 6;
    verb.Voice = EsVoicePassive;
    // The verb has its own number and gender, apart from those read for nouns. In the passive they
    // shape the participle: plural feminine gives "construidas", while person 6 gives "fueron".
    verb.VerbNumber = 2;
    verb.VerbGender = 2;
    EXPECT_EQ(GenerateSpanishForm("construir", "61", verb), "fueron construidas");
    verb.Voice = 0;
    EXPECT_EQ(GenerateSpanishForm("hablar", "61", verb), "hablaron");
    EXPECT_EQ(GenerateSpanishForm("casa", "61", verb), "casa");
}

// The forms a thread keeps answer as freshly generated ones whatever was
// asked before: a grid of requests asked in one order, and in the reverse
// order with the fields the part of speech does not read set otherwise,
// each on a thread of its own, answer alike.
TEST(SpanishForm, KeptFormsAnswerAsFreshOnes) {
    struct TRequest {
        const char* Word;
        const char* Code;
        TSpanishForm Form;
    };
    std::vector<TRequest> requests;
    // Each word meets each code, fitting or not, so refusals are mixed in with real forms. The
    // grid holds 8 * 6 * 3 * 3 * 2 * 2 = 1728 requests.
    for (const char* word : {"hablar", "levantarse", "construir", "casa", "bueno", "ambos", "che", "bien"})
        for (const char* code : {"61", "2", "4", "95", "90", "9"})
            for (int tense : {EsTensePresent, EsTenseImperative, EsTenseParticiple})
                for (int person : {1, 2, 5})
                    for (int number : {1, 2})
                        for (int voice : {0, EsVoicePassive}) {
                            TSpanishForm f;
                            f.Tense = tense;
                            f.Person = person;
                            f.Number = number;
                            f.VerbNumber = number;
                            // Gender is the opposite of VerbGender below: number 1 gives 2 here
                            // and 1 there. Reading the wrong field would thus ask for another
                            // gender.
                            f.Gender = 3 - number;
                            f.VerbGender = number;
                            f.Voice = voice;
                            f.PronounFlag = person == 2;
                            f.Negation = person == 5 ? TVerbNegation::Negated : TVerbNegation::Affirmative;
                            requests.push_back({word, code, f});
                        }
    const auto run = [&](bool reversed, bool noise) {
        std::vector<std::string> out(requests.size());
        // A new thread starts with no kept forms, so the two runs cannot help each other. The join
        // must come before the return, because the lambda writes to out by reference.
        std::thread([&] {
            for (std::size_t k = 0; k < requests.size(); ++k) {
                // Answers are stored under the request's own index, not in the order of asking, so
                // both runs can be compared element by element.
                const std::size_t i = reversed ? requests.size() - 1 - k : k;
                TSpanishForm f = requests[i].Form;
                const bool verb = std::string_view(requests[i].Code) == "61";
                // These values must not matter to words that are not verbs. A kept form that is
                // looked up by them, or an answer that depends on them, would show as a difference
                // between the runs.
                if (noise && !verb) {
                    f.Tense = 99;
                    f.Person = 4;
                    f.Voice = 7;
                }
                if (noise && verb) f.PronounFlag = !f.PronounFlag;
                out[i] = GenerateSpanishForm(requests[i].Word, requests[i].Code, f);
            }
        }).join();
        return out;
    };
    EXPECT_EQ(run(false, false), run(true, true));
}

}  // namespace

namespace {

// Damaged words and codes: every entry answers without failing, and answers
// the word when it has no form for it.
TEST(SpanishForm, HostileInputAnswersTheWord) {
    // These words skip Es on purpose of the raw bytes: "í" arrives as UTF-8, not as one code page
    // byte. The last entry is 5002 characters long and still ends like an infinitive.
    std::vector<std::string> words = {"", " ", "%", "se", "rse", "ar", "r", "a", "s", "n", "í", "ís", "888",
                                      "a b c d e", "  hablar  ", "%hablar", "hablar%", "\x86", std::string(5000, 'a') + "ar"};
    std::string bytes;
    // Starts at 1, so the string holds the 255 byte values other than zero.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    words.push_back(bytes);
    words.push_back(bytes + "ar");
    const char* codes[] = {"", "%", "%%", "<", ">", "<>", "88", "8", "0", "1", "3", "4", "48", "6", "61", "%71",
                           "96", "95", "90", "\x86", "*", "**61", ">%2", "12", "01"};
    for (const std::string& word : words)
        for (const char* code : codes) {
            for (int tense : {0, 1, 10, 11, 25, 26, 28, 30, 99})
                for (int person : {-1, 2, 4, 5, 7}) {
                    TSpanishForm form;
                    form.Tense = tense;
                    form.Person = person;
                    // The other options hang on the person instead of having loops of their own,
                    // which keeps it at 9 * 5 = 45 requests for each word and code.
                    form.Number = person == 4 ? 2 : 1;
                    form.Voice = person == 7 ? EsVoicePassive : 0;
                    form.Negation = person == 5 ? TVerbNegation::Negated : TVerbNegation::Affirmative;
                    // Only emptiness is checked, because some of these pairs do have a form that
                    // differs from the word. An empty answer is allowed for the empty word alone.
                    EXPECT_FALSE(GenerateSpanishForm(word, code, form).empty() && !word.empty());
                }
            EXPECT_FALSE(SpanishNounForm(word, code, 2).empty() && !word.empty());
            EXPECT_FALSE(SpanishAdjectiveForm(word, code, 2, 2).empty() && !word.empty());
        }
}

}  // namespace
