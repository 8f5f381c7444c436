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

} // namespace
