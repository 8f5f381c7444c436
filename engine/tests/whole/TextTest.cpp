// What a sentence keeps on its way through the engine: characters outside
// the 8-bit form, numbers at its end, blanks between words and bracketed
// text after joined words.
#include <string>

#include "engine/tests/whole/WholeFixture.h"

using namespace whole_test;

namespace {

class WholeText : public ::testing::Test {
  protected:
    TOpenSet spanish{LangSpanish, LangPolish, engine_test::TranslationDictionaryFolder()};
    TOpenSet polish{LangPolish, LangSpanish, engine_test::TranslationDictionaryFolder()};
};

TEST_F(WholeText, CharactersOutsideTheCodePageReachTheOutputUnchanged) {
    struct TCase {
        bool fromSpanish;
        const char* source;
        const char* kept;
    } cases[] = {
        {true, "Vivo en Łódź con Wałęsa.", "Łódź"},
        {true, "Vivo en Łódź con Wałęsa.", "Wałęsa."},
        {true, "Привет y 😀 y A → B", "Привет "},
        {true, "Привет y 😀 y A → B", " 😀 "},
        {true, "Привет y 😀 y A → B", " → "},
        {false, "Pan Muñoz śpi.", "Muñoz"},
    };
    for (const TCase& c : cases) {
        const std::string out = (c.fromSpanish ? spanish : polish).Translate(c.source);
        EXPECT_NE(out.find(c.kept), std::string::npos) << c.source << " -> " << out;
    }
}

TEST_F(WholeText, ANumberEndingTheSentenceKeepsItsStop) {
    EXPECT_EQ(spanish.Translate("Tengo 3."), "Mam 3.");
    EXPECT_EQ(polish.Translate("Mam 3."), "Tengo 3.");
}

// Words that fall silent (an article, a pronoun moved into the verb) leave
// one blank between the words written and none before the stop.
TEST_F(WholeText, SilentWordsLeaveOneBlank) {
    for (const char* source : {"Sé que él dice la verdad.", "Veo la casa .", "Salgo de la escuela ."}) {
        const std::string out = spanish.Translate(source);
        EXPECT_EQ(out.find("  "), std::string::npos) << source << " -> " << out;
        EXPECT_EQ(out.find(" ."), std::string::npos) << source << " -> " << out;
    }
}

// A run of blanks the source wrote between two words (aligned columns)
// stays; blanks from both sides of a silent word still make one.
TEST_F(WholeText, RunsOfBlanksBetweenTwoWordsStay) {
    EXPECT_EQ(spanish.Translate("Tengo    3."), "Mam    3.");
    EXPECT_EQ(polish.Translate("Mam    3."), "Tengo    3.");
    const std::string out = spanish.Translate("Veo    la casa.");
    EXPECT_EQ(out.find("  "), std::string::npos) << out;
}

// Two bracketed parts after a word keep the blank between them, and the
// word keeps one blank before the first.
TEST_F(WholeText, BracketedPartsKeepTheirBlanks) {
    EXPECT_EQ(spanish.Translate("Veo (1) (2)."), "Widzę (1) (2).");
    EXPECT_EQ(polish.Translate("Widzę (1) (w domu)."), "Veo (1) (en la casa).");
}

// A capitalised word at the start is first the word that differs from it
// only in letter case: "Se" is "se", not the verb "sé".
TEST_F(WholeText, LetterCaseComesBeforeAccents) {
    EXPECT_EQ(spanish.Translate("Se come."), "Je się.");
    EXPECT_EQ(spanish.Translate("Se."), "Się.");
}

// A user's entry is generated like one of the main dictionary: its grammar
// code never reaches the text.
TEST_F(WholeText, AUserMeaningIsGeneratedWithoutItsCode) {
    const std::string out = spanish.Translate("Veo el zorro.");
    EXPECT_EQ(out.find('*'), std::string::npos) << out;
    EXPECT_NE(out.find("lis"), std::string::npos) << out;
}

// A capitalised word that is no common word is a name of the names
// dictionary, and a Polish one also in its case forms.
TEST_F(WholeText, NamesAreFoundAndDeclined) {
    EXPECT_NE(spanish.Translate("Veo a Juan.").find("Jan"), std::string::npos);
    const std::string varsovia = polish.Translate("Mieszkam w Warszawie.");
    EXPECT_NE(varsovia.find("Varsovia"), std::string::npos) << varsovia;
    // Inside a sentence the capital makes a case form of a name the name,
    // though a common word written in lower case has the same form.
    const std::string town = polish.Translate("Widzę Górę.");
    EXPECT_NE(town.find("Góra"), std::string::npos) << town;
    EXPECT_EQ(town.find("montaña"), std::string::npos) << town;
    const std::string mountain = polish.Translate("Widzę górę.");
    EXPECT_NE(mountain.find("montaña"), std::string::npos) << mountain;
}

} // namespace
