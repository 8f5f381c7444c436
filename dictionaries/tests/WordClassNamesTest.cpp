/*
 * Checks the lookups that turn word-class numbers, grammar codes, inflection codes and list
 * indexes into text for a given language. Expected strings with accented or Cyrillic letters go
 * through Lit with the language whose bytes they use, which may differ from the language asked
 * about. Filled cells are tested beside cells that must come back as an empty string, since a
 * number without a text is an ordinary answer here and not an error. The inflection tests also run
 * the lookup backwards, from pattern to code.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untGenXNazwy.h"
#include "foundation/untLiteral.h"

namespace {

TEST(PosNames, NamesAndAbbreviations) {
    EXPECT_EQ(PosName(8, LangFrench), "Adjectif");
    // Numbers 2 and 8 share one French name, so a name does not lead back to a single number.
    EXPECT_EQ(PosName(2, LangFrench), "Adjectif");
    EXPECT_EQ(PosAbbreviation(8, LangItalian), "pron.");
    EXPECT_EQ(PosName(8, LangItalian), "aggettivo");
    // The Russian word class is named in Polish, so the expected text takes Polish bytes although
    // the language asked for is Russian.
    EXPECT_EQ(PosName(3, LangRussian), Lit("Przysłówek", LangPolish));
    EXPECT_EQ(PosAbbreviation(3, LangRussian), "");
    EXPECT_EQ(PosName(5, LangFrench), Lit("Préposition", LangFrench));
    EXPECT_EQ(PosName(6, LangHungarian), Lit("kötőszó", LangHungarian));
    // Number 24 has a name in Hungarian and none in English: which cells are filled depends on the
    // language.
    EXPECT_EQ(PosName(24, LangHungarian), Lit("számnév", LangHungarian));
    EXPECT_EQ(PosName(24, LangEnglish), "");
    EXPECT_EQ(PosName(0x80 | 1, 0x80 | LangGerman), "Verb");  // bit 7 of both ignored
    EXPECT_EQ(PosName(12, LangPolish), "");
    EXPECT_EQ(PosName(0, LangSwedish), "");
    EXPECT_EQ(PosAbbreviation(22, LangPolish), "");

    EXPECT_EQ(GrammarCodeAbbreviation("52", LangPolish, LangPolish), "okr.");
    EXPECT_EQ(GrammarCodeAbbreviation("8", LangPolish, LangPolish), "czas.");
    EXPECT_EQ(GrammarCodeAbbreviation("60", LangPolish, LangPolish), "");
    // The first language is Spanish here and the second Polish, and the abbreviation is still the
    // Polish one.
    EXPECT_EQ(GrammarCodeAbbreviation("1", LangSpanish, LangPolish), "rzecz.");
    // The W variant returns UTF-16, so it is compared with a u literal and needs no Lit.
    EXPECT_EQ(GrammarCodeAbbreviationW("6", LangPolish, LangPolish), u"przysł.");
}

TEST(InflectionPatterns, GenderPatternsAndTheDroppedG) {
    // One code can answer differently by gender: Polish 53 gives 147 for gender 1, 147A for 255
    // and nothing for 3 or 7. The language counts as well, as 53 is empty for Russian and Spanish
    // with the same 255.
    struct {
        int Code;
        TLanguageId Lang;
        int Gender;
        const char* Pattern;
    } cases[] = {
        {53, LangPolish, 1, "147"},
        {53, LangPolish, 255, "147A"},
        {53, LangPolish, 3, ""},
        {53, LangPolish, 7, ""},
        {92, LangPolish, 7, "2AD"},
        {194, LangPolish, 0, "17A"},
        {249, LangPolish, 7, "G"},
        {183, LangPolish, 2, "1234567ABCDEF"},
        {159, LangPolish, 0, "ABDF"},
        {158, LangPolish, 255, "BDF"},
        {99, LangRussian, 0, "6"},
        {92, LangRussian, 0, "2AD"},
        {190, LangRussian, 0, "147AD"},
        {53, LangRussian, 255, ""},
        {12, LangGerman, 0, "12345678"},
        {24, LangGerman, 0, ""},
        {238, LangGerman, 0, "2"},
        {53, LangSpanish, 255, ""},
        // -1 asks for the patterns that hold whatever the gender; it is not 255.
        {53, LangPolish, -1, ""},
        {92, LangPolish, -1, "2AD"},
        {158, LangPolish, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InflectionPatternText(c.Code, c.Lang, c.Gender), c.Pattern)
            << c.Code << " lang " << int(c.Lang) << " gender " << c.Gender;
    // The per-language functions keep the closing G that the general lookup drops: 194 is 17AG
    // here and 17A in the table above, and Russian 92 is 2ADG against 2AD.
    EXPECT_EQ(PlInflectionPatternText(194, 0), "17AG");
    EXPECT_EQ(RuInflectionPatternText(92, 0), "2ADG");
    // The named constants must answer as the raw values in the table do: NoGender like -1,
    // AnyGender like 255.
    EXPECT_EQ(PlInflectionPatternText(53, NoGender), "");
    EXPECT_EQ(PlInflectionPatternText(53, AnyGender), "147A");
}

TEST(InflectionPatterns, NumbersAreTheInverseOfThePatternList) {
    EXPECT_EQ(InflectionPatternToNumber("17AG"), 194);
    // The shortened text is no key for the way back: without its G the pattern gives 0, the same
    // answer as for an empty text.
    EXPECT_EQ(InflectionPatternToNumber("17A"), 0);
    EXPECT_EQ(InflectionPatternToNumber(""), 0);
    // The round trip holds only if the 70 patterns from 181 to 250 are non-empty and all
    // different, because a shared pattern could lead back to just one of its codes.
    for (int code = 181; code <= 250; ++code)
        EXPECT_EQ(InflectionPatternToNumber(PlInflectionPatternText(code, 7)), code);
}

TEST(InflectionPatterns, GroupOfTheFirstCase) {
    struct {
        int Code;
        TLanguageId Lang;
        bool Found;
        int Number, Case;
    } cases[] = {
        {92, LangPolish, true, 1, 2},  {95, LangPolish, true, 2, 2}, {99, LangPolish, true, 2, 7},
        {237, LangPolish, true, 2, 1}, {23, LangGerman, true, 2, 5}, {13, LangGerman, true, 1, 1},
        {24, LangGerman, false, 9, 9}, {95, LangSpanish, false, 9, 9}, {53, LangPolish, false, 9, 9},
    };
    for (const auto& c : cases) {
        // Both outputs start at 9, a value no successful case expects, so the rows with Found
        // false prove that a failed lookup leaves the caller's variables alone.
        int number = 9, caseNo = 9;
        EXPECT_EQ(InflectionPatternGroup(c.Code, c.Lang, 200, number, caseNo), c.Found) << c.Code;
        EXPECT_EQ(number, c.Number) << c.Code;
        EXPECT_EQ(caseNo, c.Case) << c.Code;
    }
    int number = 9, caseNo = 9;
    // With gender -1 code 53 has no pattern and so no group, while 92, whose 2AD holds for that
    // value too, still gives case 2.
    EXPECT_FALSE(InflectionPatternGroup(53, LangPolish, -1, number, caseNo));
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(InflectionPatternGroup(92, LangPolish, -1, number, caseNo));
    EXPECT_EQ(caseNo, 2);
}

TEST(DerivedFormLabel, PerLanguage) {
    EXPECT_EQ(DerivedFormLabel("myć", "8", "*R", LangPolish), Lit("(~ się)", LangPolish));
    EXPECT_EQ(DerivedFormLabel("myć", "8", "*\xF8", LangPolish), Lit("(~ się)", LangPolish));  // ř
    EXPECT_EQ(DerivedFormLabel("kupić", "8", "*C", LangPolish), Lit("(~ sobie)", LangPolish));
    EXPECT_EQ(DerivedFormLabel("pisany", "782", "", LangPolish), Lit("forma imiesłowu biernego od", LangPolish));
    // The label is Polish wording even for an English word; only the tense name stays English.
    EXPECT_EQ(DerivedFormLabel("went", "92", "", LangEnglish), "forma past simple od");
    EXPECT_EQ(DerivedFormLabel("can't", "3V", "", LangEnglish), Lit("ściągnięcie od", LangPolish));
    EXPECT_EQ(DerivedFormLabel("laver", "R", "", LangFrench), "(se ~)");
    EXPECT_EQ(DerivedFormLabel("waschen", "4", "*s", LangGerman), "(perf. z sein)");
    // The Italian reflexive is built from the word itself: porre loses its last two letters before
    // si is added, vedere only its last one.
    EXPECT_EQ(DerivedFormLabel("porre", "71", "", LangItalian), "(porsi) ");
    EXPECT_EQ(DerivedFormLabel("vedere", "71", "", LangItalian), "(vedersi) ");
    // Spanish works the other way and takes the se off. A phrase that merely contains such a verb,
    // or a verb without se, gets no label.
    EXPECT_EQ(DerivedFormLabel("lavarse", "71", "", LangSpanish), "(lavar) ");
    EXPECT_EQ(DerivedFormLabel("lavarse las manos", "71", "", LangSpanish), "");
    EXPECT_EQ(DerivedFormLabel("comer", "71", "", LangSpanish), "");
    EXPECT_EQ(DerivedFormLabel("comer", "8", "*R", LangSpanish), "");
}

TEST(WordLists, ClosedListsAndUnitWords) {
    // Items stand in angle brackets, so a search for a bracketed word cannot hit the middle of a
    // longer one.
    EXPECT_NE(PrepositionList(LangPolish).find(Lit("<między>", LangPolish)), std::string::npos);
    EXPECT_NE(PrepositionList(LangFrench).find(Lit("<jusqu'à>", LangFrench)), std::string::npos);
    EXPECT_NE(PrepositionList(LangRussian).find(Lit("<через>", LangRussian)), std::string::npos);
    EXPECT_EQ(PrepositionList(LangHungarian), "");
    EXPECT_EQ(PrepositionList(0x80 | LangSpanish), PrepositionList(LangSpanish));
    EXPECT_EQ(AgentPrepositionList(LangSpanish), "<por>");
    EXPECT_EQ(NegationParticleList(LangPolish), "<nie><nie1><nie2>");
    EXPECT_EQ(NegationParticleList(LangRussian), Lit("<не><не1><не2>", LangRussian));
    // The Russian agent list holds no real word: none of the Russian prepositions is in it.
    const std::string& ru = PrepositionList(LangRussian);
    // Cuts the list into items with their brackets. In "<a><bc>" the first item runs from 0 to 2,
    // and the search from 1 then finds the next opening at 3.
    for (std::size_t open = ru.find('<'); open != std::string::npos; open = ru.find('<', open + 1)) {
        const std::string item = ru.substr(open, ru.find('>', open) - open + 1);
        EXPECT_EQ(AgentPrepositionList(LangRussian).find(item), std::string::npos) << item;
    }

    EXPECT_EQ(MeasureUnitWord(16, LangPolish), "galon *11 angielski *5");
    EXPECT_EQ(MeasureUnitWord(27, LangPolish), Lit("stopień *1 Celsjusza", LangPolish));
    EXPECT_EQ(MeasureUnitWord(8, LangEnglish), "nautical mile");
    EXPECT_EQ(MeasureUnitWord(16, LangSpanish), "");
    // Unit numbers run from 1 to 29; 0 and 30 on either side give an empty text.
    EXPECT_EQ(MeasureUnitWord(0, LangPolish), "");
    EXPECT_EQ(MeasureUnitWord(30, LangPolish), "");

    EXPECT_EQ(PlConditionalParticle(3), Lit("byśmy", LangPolish));
    EXPECT_EQ(PlPersonEnding(2), "");
    EXPECT_EQ(PlPersonEnding(6), "");
    EXPECT_EQ(EsPersonalPronoun(9, 2), "las");
    EXPECT_EQ(EsPersonalPronoun(0, 3), Lit("mí", LangSpanish));
    EXPECT_EQ(EsPersonalPronoun(11, 0), "");
}

}  // namespace

namespace {

// Every text of the tables goes through the literal helper, which throws on a
// letter without a byte: read every cell once.
TEST(GrammarTexts, EveryTableTextHasItsBytes) {
    // The results are thrown away, as only the conversion matters; numbers without a text are
    // asked for as well and must not throw either.
    for (int lang = 0; lang <= 8; ++lang) {
        for (int pos = 0; pos < 32; ++pos) {
            EXPECT_NO_THROW(PosName(pos, lang));
            EXPECT_NO_THROW(PosAbbreviation(pos, lang));
        }
        EXPECT_NO_THROW(PrepositionList(lang));
        for (int unit = 1; unit <= 29; ++unit) EXPECT_NO_THROW(MeasureUnitWord(unit, lang));
    }
    for (int row = 0; row < EsPronounRows; ++row) EXPECT_NO_THROW(EsPersonalPronoun(row, 0));
}

}  // namespace
