/*
 * Checks Polish pronouns by two routes: single forms through the general form entry, and whole
 * paradigms on the pronoun module. The first route chooses between plain forms and those used
 * after a preposition, such as "go" and "niego". The second looks at alternative spellings, at the
 * number noted for the lemma and at which cells PresentSlots lists. The module holds one paradigm
 * at a time, so each check speaks of the lemma generated last.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiZaimek.h"

namespace {

std::string Pl(const std::string& utf8) {
    return Lit(utf8, LangPolish);
}

// Builds an entry of lemma, " *" and the code 51. Number is not set here, so "oni" gives plural
// forms because of the lemma alone.
std::string Pronoun(const char* lemma, int caseNo, bool afterPreposition = false) {
    TPolishForm f;
    f.Case = caseNo;
    f.AfterPreposition = afterPreposition;
    return GeneratePolishForm(Pl(std::string(lemma) + " *51"), f);
}

TEST(PolishPronounTest, PlainAndAfterPrepositionForms) {
    struct {
        const char* Lemma;
        int Case;
        bool AfterPreposition;
        const char* Expected;
    } cases[] = {
        {"on", 2, false, "go"},        {"on", 2, true, "niego"},     {"on", 3, true, "niemu"},
        {"on", 5, true, "nim"},        {"ona", 4, false, "ją"},      {"ona", 4, true, "nią"},
        {"ona", 6, false, "niej"},     {"ono", 4, true, "nie"},      {"oni", 2, true, "nich"},
        {"oni", 1, false, "oni"},      {"one", 4, true, "nie"},      {"ja", 3, false, "mi"},
        {"ja", 3, true, "mnie"},       {"ty", 5, false, "tobą"},     {"kto", 2, false, "kogo"},
        {"ktoś", 3, false, "komuś"},   {"coś", 5, false, "czymś"},   {"ktokolwiek", 2, false, "kogokolwiek"},
        {"któż", 2, false, "kogóż"},   {"cóż", 5, false, "czymże"},  {"nikt", 7, false, "nikt"},
        {"nikt", 2, false, "nikogo"},  {"my", 7, false, "my"},       {"się", 4, true, "siebie"},
        {"wszyscy", 6, false, "wszystkich"},
        // Unknown pronouns and cells the table leaves empty give the lemma.
        {"ów", 2, false, "ów"},        {"im", 2, false, "im"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pronoun(c.Lemma, c.Case, c.AfterPreposition), Pl(c.Expected))
            << c.Lemma << " " << c.Case << " " << c.AfterPreposition;
}

TEST(PolishPronounTest, ParadigmSpellingsNumberAndSlots) {
    TOdmianaPolskiZaimek& m = *PolishInflection().Pronoun;
    ASSERT_TRUE(m.Generate(Pl("on"), "51", "", "", ""));
    // The plain genitive has two spellings: "go" comes first, as the table above shows, and "jego"
    // second.
    EXPECT_EQ(m.Form(PronGen, 0, 2), Pl("jego"));
    EXPECT_EQ(m.PronounNumber, 1);
    EXPECT_FALSE(m.PresentSlots[0].Has(PronVoc));
    EXPECT_TRUE(m.PresentSlots[0].Has(PronGenP));
    // No separate cell is listed for the instrumental after a preposition, yet a request for it
    // still gives "nim".
    EXPECT_FALSE(m.PresentSlots[0].Has(PronInsP));
    ASSERT_TRUE(m.Generate(Pl("oni"), "51", "", "", ""));
    EXPECT_EQ(m.PronounNumber, 2);
    EXPECT_TRUE(m.PresentSlots[0].Has(PronPGenP));
    ASSERT_TRUE(m.Generate(Pl("siebie"), "51", "", "", ""));
    EXPECT_FALSE(m.PresentSlots[0].Has(PronNom));
    EXPECT_EQ(m.Form(PronDat, 0, 2), Pl("se"));
    ASSERT_TRUE(m.Generate(Pl("ich"), "51", "", "", ""));
    EXPECT_TRUE(m.PresentSlots[0].Has(PronPGen));
    EXPECT_FALSE(m.PresentSlots[0].Has(PronPNom));
    // "ż" after a consonant is written "że".
    ASSERT_TRUE(m.Generate(Pl("onże"), "51", "", "", ""));
    EXPECT_EQ(m.Form(PronIns, 0, 1), Pl("nimże"));
    EXPECT_EQ(m.Form(PronGen, 0, 1), Pl("goż"));
    // Only the cells a row fills stay listed.
    auto listed = [&](const char* lemma) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
        // return a string.
        EXPECT_TRUE(m.Generate(Pl(lemma), "51", "", "", ""));
        std::string slots;
        for (int s = 1; s <= 24; ++s)
            if (m.PresentSlots[0].Has(static_cast<unsigned char>(s))) slots += std::to_string(s) + " ";
        return slots;
    };
    EXPECT_EQ(listed("ja"), "1 2 4 5 6 8 10 ");
    EXPECT_EQ(listed("się"), "2 4 6 7 8 10 ");
    // "im" fills one cell only, which is why asking for its genitive in the first test gives the
    // lemma back.
    EXPECT_EQ(listed("im"), "16 ");
    EXPECT_EQ(listed("je"), "6 ");
    EXPECT_EQ(listed("one"), "13 14 15 16 17 18 19 20 22 ");
    EXPECT_EQ(listed("nam"), "24 ");
    // Reads the paradigm left by the last listed call, the one for "nam".
    EXPECT_EQ(m.FormWeight(PronUnknown, 0, 1), 20);
    ASSERT_TRUE(m.Generate(Pl("cośtam"), "51", "", "", ""));
    // A word outside the table is kept in the PronUnknown cell, while its nominative stays empty.
    EXPECT_EQ(m.Form(PronUnknown, 0, 1), Pl("cośtam"));
    EXPECT_EQ(m.Form(PronNom, 0, 1), "");
}

} // namespace
