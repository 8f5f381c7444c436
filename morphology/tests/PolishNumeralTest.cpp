/*
 * Checks Polish numerals in two ways: single forms asked for by case and gender, and whole
 * paradigms read cell by cell. Pl turns the UTF-8 of the tables into the engine's Polish encoding
 * for the lemma and for the expected text alike, so both sides of a comparison match. The numeral
 * module keeps the paradigm it generated last, so each Form read belongs to the Generate call just
 * before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiLiczebnik.h"

namespace {

std::string Pl(const std::string& utf8) {
    return Lit(utf8, LangPolish);
}

// The code is fixed at "53", and the result starts empty, so a call that writes nothing gives back
// an empty string.
std::string Numeral(const std::string& lemma, int caseNo, int gender, int number = 1, bool compound = false) {
    TPolishForm f;
    f.Case = caseNo;
    f.Gender = gender;
    f.Number = number;
    f.CompoundForm = compound;
    std::string out;
    PolishInflection().Numeral->NumeralForm(Pl(lemma), "53", f, out);
    return out;
}

TEST(PolishNumeralTest, CardinalsCollectivesAndPhrases) {
    struct {
        const char* Lemma;
        // Case 1 is the nominative, 2 genitive, 3 dative, 4 accusative, 5 instrumental; Gender 0
        // is masculine personal and 3 feminine. In case 1 "dwa" gives "dwaj" for gender 0 and
        // "dwie" for gender 3.
        int Case, Gender;
        const char* Expected;
    } cases[] = {
        {"pięć", 1, 0, "pięciu"},        {"pięć", 1, 1, "pięć"},        {"pięć", 4, 3, "pięć"},
        {"pięć", 5, 0, "pięcioma"},      {"pięć", 2, 1, "pięciu"},      {"siedem", 3, 1, "siedmiu"},
        {"dwa", 1, 0, "dwaj"},           {"dwa", 1, 3, "dwie"},         {"dwa", 2, 1, "dwóch"},
        {"dwa", 3, 1, "dwóm"},           {"dwa", 5, 3, "dwoma"},        {"dwie", 1, 1, "dwie"},
        {"oba", 5, 1, "oboma"},          {"obydwa", 2, 0, "obydwu"},    {"dwaj", 1, 3, "dwaj"},
        {"trzy", 1, 0, "trzej"},         {"trzy", 2, 1, "trzech"},      {"cztery", 3, 1, "czterem"},
        {"cztery", 5, 1, "czterema"},    {"cztery", 1, 3, "cztery"},    {"dwoje", 2, 1, "dwojga"},
        {"czworo", 5, 1, "czworgiem"},   {"sto", 2, 1, "stu"},          {"kilka", 1, 0, "kilku"},
        {"kilka", 1, 1, "kilka"},        {"tyle", 2, 1, "tylu"},        {"tyleż", 2, 1, "tyluż"},
        {"tyleż", 1, 1, "tyleż"},        {"półtora", 2, 1, "półtora"},
        {"dwadzieścia jeden", 2, 1, "dwudziestu jeden"},
        {"dwadzieścia jeden", 1, 1, "dwadzieścia jeden"},
        {"dwadzieścia dwa", 1, 0, "dwudziestu dwóch"},
        {"dwadzieścia dwa", 1, 3, "dwadzieścia dwie"},
        {"jedna trzecia", 2, 1, "jednej trzeciej"},
        {"jedna trzecia", 1, 0, "jedna trzecia"},
        {"dwudziesty pierwszy", 2, 1, "dwudziestego pierwszego"},
        {"dwie trzecie", 1, 3, "dwie trzecie"},
        {"dwie trzecie", 2, 3, "dwóch trzecich"},
        {"dwie trzecie", 3, 3, "dwóm trzecim"},
        {"pięć trzecich", 1, 3, "pięć trzecich"},
        {"pięć trzecich", 5, 3, "pięcioma trzecimi"},
        {"pięć trzecich", 4, 3, "pięć trzecich"},
        {"osiem", 5, 1, "ośmioma"},        {"siedemset", 2, 1, "siedmiuset"},
        {"osiemset", 2, 1, "ośmiuset"},    {"dwieście", 3, 1, "dwustu"},
        {"kilkanaście", 2, 1, "kilkunastu"}, {"jeden", 2, 1, "jeden"},
        {"trzydzieści trzy", 1, 0, "trzydziestu trzech"},
        {"trzy czwarte", 1, 3, "trzy czwarte"},
        {"trzy czwarte", 5, 3, "trzema czwartymi"},
        {"obie", 1, 0, "obie"},            {"obydwie", 5, 1, "obydwoma"},
        // Categories out of range read the nominative of the other genders.
        {"pięć", 9, 9, "pięć"},            {"pięć", -3, -1, "pięć"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numeral(c.Lemma, c.Case, c.Gender), Pl(c.Expected)) << c.Lemma << " " << c.Case << "/" << c.Gender;
}

// With CompoundForm set, the result is the stem used inside longer words, not a declined form:
// "trzy" asked for in case 3 stays "trzy".
TEST(PolishNumeralTest, CompoundWordStemsAndSpellings) {
    EXPECT_EQ(Numeral("dwa", 1, 1, 1, true), Pl("dwu"));
    EXPECT_EQ(Numeral("pięć", 1, 1, 1, true), Pl("pięcio"));
    EXPECT_EQ(Numeral("cztery", 1, 1, 1, true), Pl("cztero"));
    EXPECT_EQ(Numeral("siedem", 1, 1, 1, true), Pl("siedmio"));
    EXPECT_EQ(Numeral("obydwa", 1, 1, 1, true), Pl("obydwu"));
    EXPECT_EQ(Numeral("sto", 1, 1, 1, true), Pl("stu"));
    EXPECT_EQ(Numeral("trzy", 3, 1, 1, true), Pl("trzy"));
    EXPECT_EQ(Numeral("jeden", 1, 1, 1, true), Pl("jedno"));
    TOdmianaPolskiLiczebnik& m = *PolishInflection().Numeral;
    ASSERT_TRUE(m.Generate(Pl("pięć"), "53", "", "", ""));
    // The last argument of Form picks the spelling, counted from 1. The single-form test gets
    // "pięcioma" for case 5, and "pięciu" stands second to it.
    EXPECT_EQ(m.Form(NumInsMos, 0, 2), Pl("pięciu"));
    ASSERT_TRUE(m.Generate(Pl("dwa"), "53", "", "", ""));
    EXPECT_EQ(m.Form(NumDatNmos, 0, 3), Pl("dwom"));
    EXPECT_EQ(m.Form(NumInsFem, 0, 2), Pl("dwiema"));
    ASSERT_TRUE(m.Generate(Pl("trzej"), "53", "", "", ""));
    // Generate also sets the gender that the lemma itself implies: "trzej" is a masculine personal
    // form, hence 0.
    EXPECT_EQ(m.NumeralGender, 0);
    EXPECT_EQ(m.FormWeight(NumNomNmos, 0, 1), 20);
    // Through the single-form entry, and unknown words as the lemma.
    EXPECT_EQ(GeneratePolishFormSimple(Pl("pięć *53"), 5, 1, 0, 0, 3, 0, 0), Pl("pięcioma"));
    // A word the numeral rules do not know comes back unchanged, and an empty lemma stays empty.
    EXPECT_EQ(Numeral("xyz", 2, 1), "xyz");
    EXPECT_EQ(Numeral("", 2, 1), "");
}

} // namespace
