/*
 * Checks the declension, comparison and derived forms of Polish adjectives, adjectival pronouns
 * and adverbs. Most tests ask for a single form by case, number, gender and degree and compare it
 * with a table; the later ones run the module of this thread's Polish object directly and read its
 * cells. That object is shared by the tests, so a cell is valid only until the next request.
 * Expected texts with Polish letters go through the same conversion as the input.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

namespace {

// Literals are written in UTF-8 and converted here. Input and expected text both need it, or words
// with Polish letters would not compare equal.
std::string Pl(const std::string& utf8) {
    return Lit(utf8, LangPolish);
}

std::string Form(const std::string& entry, int caseNo, int number, int gender, int degree = 0) {
    return GeneratePolishFormSimple(Pl(entry), caseNo, number, gender, 0, 3, degree, 0);
}

TEST(PolishAdjectiveTest, DeclinesByGenderNumberAndCase) {
    // Cases run from 1, nominative, to 7, vocative; number 2 is plural. Gender 0 differs from 1 in
    // the accusative singular, "dobrego" against "dobry", and in the nominative plural, "dobrzy".
    // 3 is feminine and 4 neuter. A lemma that is itself a marked form overrides the request:
    // "dobra" asked for gender 1 in case 2 gives "dobrej". Particles stay behind the ending, as in
    // "jakiś", "jakiegoś".
    struct {
        const char* Entry;
        int Case, Number, Gender;
        const char* Expected;
    } cases[] = {
        {"dobry *5", 1, 1, 1, "dobry"},       {"dobry *5", 2, 1, 1, "dobrego"},
        {"dobry *5", 3, 1, 4, "dobremu"},     {"dobry *5", 4, 1, 1, "dobry"},
        {"dobry *5", 4, 1, 0, "dobrego"},     {"dobry *5", 5, 1, 1, "dobrym"},
        {"dobry *5", 1, 1, 3, "dobra"},       {"dobry *5", 2, 1, 3, "dobrej"},
        {"dobry *5", 4, 1, 3, "dobrą"},       {"dobry *5", 1, 1, 4, "dobre"},
        {"dobry *5", 1, 2, 0, "dobrzy"},      {"dobry *5", 7, 2, 0, "dobrzy"},
        {"dobry *5", 1, 2, 3, "dobre"},       {"dobry *5", 5, 2, 3, "dobrymi"},
        {"dobry *5", 6, 2, 0, "dobrych"},     {"wysoki *5", 1, 1, 3, "wysoka"},
        {"wysoki *5", 2, 1, 1, "wysokiego"},  {"wysoki *5", 1, 2, 0, "wysocy"},
        {"wysoki *5", 1, 2, 4, "wysokie"},    {"wysoki *5", 4, 1, 3, "wysoką"},
        {"tani *5", 1, 1, 3, "tania"},        {"tani *5", 2, 1, 1, "taniego"},
        {"ten *52", 1, 1, 3, "ta"},           {"ten *52", 4, 1, 3, "tę"},
        {"ten *52", 5, 1, 3, "tą"},           {"ten *52", 1, 1, 4, "to"},
        {"ten *52", 1, 2, 0, "ci"},           {"ten *52", 1, 2, 3, "te"},
        {"ten *52", 2, 1, 1, "tego"},         {"mój *52", 1, 1, 3, "moja"},
        {"mój *52", 2, 1, 1, "mojego"},       {"mój *52", 1, 2, 0, "moi"},
        {"jeden *52", 1, 1, 4, "jedno"},      {"jeden *52", 2, 1, 3, "jednej"},
        {"jakiś *52", 2, 1, 1, "jakiegoś"},   {"jakiś *52", 1, 1, 3, "jakaś"},
        {"jakiś *52", 1, 2, 0, "jacyś"},      {"tenże *52", 2, 1, 1, "tegoż"},
        {"tenże *52", 1, 1, 1, "tenże"},      {"tenże *52", 5, 1, 1, "tymże"},
        {"czytany *588", 1, 2, 0, "czytani"}, {"zmęczony *588", 1, 2, 0, "zmęczeni"},
        {"zielony *5", 1, 2, 0, "zieloni"},   {"ciemnozielony *5", 7, 2, 0, "ciemnozieloni"},
        {"szalony *5", 1, 2, 0, "szaleni"},
        {"ekstra *59", 3, 2, 3, "ekstra"},    {"tę *54", 2, 1, 1, "tej"},
        // Capitalised lemmas decline like lower-case ones.
        {"Dobry *5", 2, 1, 1, "Dobrego"},     {"Wysoki *5", 1, 2, 0, "Wysocy"},
        {"Ten *52", 4, 1, 3, "Tę"},           {"Wszyscy *52", 2, 1, 0, "Wszystkich"},
        // The lemma's own form fixes the gender, and "ci" the number.
        {"ci *52", 2, 1, 1, "tych"},          {"jedno *52", 3, 1, 3, "jednemu"},
        {"dobra *5", 2, 1, 1, "dobrej"},      {"dobre *548", 2, 1, 0, "dobrych"},
        {"czytani *548", 1, 1, 3, "czytani"}, {"ów *52", 2, 1, 1, "owego"},
        // Out-of-range categories fall back to the nominative singular inanimate.
        {"dobry *5", 9, 7, 9, "dobry"},       {"dobry *5", -1, 0, -5, "dobry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form(c.Entry, c.Case, c.Number, c.Gender), Pl(c.Expected))
            << c.Entry << " " << c.Case << "/" << c.Number << "/" << c.Gender;
}

TEST(PolishAdjectiveTest, AllOfThemIsAlwaysPlural) {
    // Singular is requested on purpose: "wszyscy" and "wszystkie" ignore it, while "wszystek" has
    // singular forms that follow the gender.
    EXPECT_EQ(Form("wszyscy *52", 1, 1, 0), Pl("wszyscy"));
    EXPECT_EQ(Form("wszyscy *52", 2, 1, 0), Pl("wszystkich"));
    EXPECT_EQ(Form("wszyscy *52", 5, 1, 1), Pl("wszystkimi"));
    EXPECT_EQ(Form("wszystkie *52", 1, 1, 3), Pl("wszystkie"));
    EXPECT_EQ(Form("wszystek *52", 1, 1, 3), Pl("wszystka"));
    EXPECT_EQ(Form("wszystek *52", 1, 1, 4), Pl("wszystko"));
}

TEST(PolishAdjectiveTest, ComparesSyntheticallyOrWithBardziej) {
    // Degree 2 puts "naj" before the comparative: "lepszy", "najlepszy". Words without a
    // comparative of their own get "bardziej" or "najbardziej" and stay unchanged themselves. A
    // capital moves to the front of a one-word result, "Dobry" to "Najlepszy", but stays in place
    // in "najbardziej Chory". Codes other than adjective and adverb, like 7 here, compare with
    // "bardziej", and degree -1 returns the lemma.
    struct {
        const char* Lemma;
        const char* Code;
        int Degree;
        const char* Expected;
    } cases[] = {
        {"dobry", "5", 1, "lepszy"},          {"dobry", "5", 2, "najlepszy"},
        {"stary", "5", 1, "starszy"},           {"ładny", "5", 1, "ładniejszy"},
        {"tani", "5", 1, "tańszy"},           {"miły", "5", 2, "najmilszy"},
        {"słaby", "5", 1, "słabszy"},         {"chory", "5", 2, "najbardziej chory"},
        {"szybki", "5", 1, "szybszy"},        {"zmęczony", "5", 1, "bardziej zmęczony"},
        {"szybko", "6", 1, "szybciej"},       {"szybko", "6", 2, "najszybciej"},
        {"ładnie", "6", 1, "ładniej"},        {"cicho", "6", 1, "ciszej"},
        {"dziko", "6", 1, "bardziej dziko"},  {"dobry", "5", 0, "dobry"},
        {"Ładny", "5", 1, "Ładniejszy"},      {"Dobry", "5", 2, "Najlepszy"},
        {"Chory", "5", 2, "najbardziej Chory"}, {"Szybko", "6", 1, "Szybciej"},
        {"Rh-dodatni", "5", 1, "bardziej Rh-dodatni"},
        // Endings: after a vowel the short comparative, after a consonant
        // the long one; some endings only compare analytically.
        {"młody", "5", 1, "młodszy"},         {"ciepły", "5", 1, "cieplejszy"},
        {"drogi", "5", 1, "droższy"},         {"biedny", "5", 2, "najbiedniejszy"},
        {"głupi", "5", 1, "głupszy"},         {"gruby", "5", 1, "grubszy"},
        {"mądry", "5", 1, "mądrzejszy"},      {"czysty", "5", 1, "bardziej czysty"},
        {"wrogi", "5", 1, "bardziej wrogi"},  {"polski", "5", 1, "bardziej polski"},
        {"grubo", "6", 1, "grubiej"},         {"drogo", "6", 2, "najdrożej"},
        {"bogato", "6", 1, "bogaciej"},       {"tanio", "6", 1, "taniej"},
        {"zdrowo", "6", 1, "bardziej zdrowo"}, {"jasno", "6", 1, "jaśniej"},
        {"szybki", "7", 1, "bardziej szybki"},             {"dobry", "5", -1, "dobry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TOdmianaPolskiPrzymiotnik::AdjectiveDegree(Pl(c.Lemma), c.Code, c.Degree), Pl(c.Expected))
            << c.Lemma << " " << c.Degree;
    // Degrees reach the declined forms, analytic ones too.
    EXPECT_EQ(Form("dobry *5", 2, 1, 1, 2), Pl("najlepszego"));
    EXPECT_EQ(Form("chory *5", 1, 1, 1, 2), Pl("najbardziej chory"));
    // The adjective alone declines; "najbardziej" is the same in all cases.
    EXPECT_EQ(Form("chory *5", 2, 1, 3, 2), Pl("najbardziej chorej"));
}

TEST(PolishAdjectiveTest, AdverbsAbstractNounsAndCompoundForms) {
    TOdmianaPolskiPrzymiotnik& m = *PolishInflection().Adjective;
    // The callable passed as set fills in a default request, so a call names just the fields it
    // changes.
    auto one = [&](const char* lemma, const char* code, auto set, bool abstractNoun = false) {
        TPolishForm f;
        set(f);
        std::string out;
        m.AdjectiveForm(Pl(lemma), code, f, abstractNoun, out);
        return out;
    };
    // The degree is captured by value because the returned lambda runs after this one has ended.
    auto adverb = [](int degree) { return [degree](TPolishForm& f) { f.AsAdverb = true, f.Degree = degree; }; };
    EXPECT_EQ(one("szybki", "5", adverb(0)), Pl("szybko"));
    EXPECT_EQ(one("dobry", "5", adverb(0)), Pl("dobrze"));
    EXPECT_EQ(one("ładny", "5", adverb(0)), Pl("ładnie"));
    EXPECT_EQ(one("cichy", "5", adverb(0)), Pl("cicho"));
    for (const auto& [lemma, adv] : {std::pair{"lewy", "lewo"}, {"zielony", "zielono"}, {"ostatni", "ostatnio"},
                                     {"drogi", "drogo"}, {"głupi", "głupio"}, {"pełen", "pełno"}})
        EXPECT_EQ(one(lemma, "5", adverb(0)), Pl(adv)) << lemma;
    EXPECT_EQ(one("szybko", "6", adverb(1)), Pl("szybciej"));
    // Without AsAdverb no cell holds the comparative adverb: the lemma.
    EXPECT_EQ(one("szybko", "6", [](TPolishForm& f) { f.Degree = 1; }), Pl("szybko"));
    EXPECT_EQ(Form("szybko *6", 1, 1, 1, 1), Pl("szybko"));
    EXPECT_EQ(one("polski", "5", [](TPolishForm& f) { f.CompoundForm = true; }), Pl("polsko"));
    EXPECT_EQ(AdjectiveNounForm(Pl("miły"), "5"), Pl("miłość"));
    EXPECT_EQ(AdjectiveNounForm(Pl("szybki"), "5"), Pl("szybkość"));
    // A pronoun has no abstract noun, so the lemma comes back unchanged.
    EXPECT_EQ(AdjectiveNounForm(Pl("ten"), "52"), Pl("ten"));
}

TEST(PolishAdjectiveTest, ParadigmSpellingsAndTextsAround) {
    TOdmianaPolskiPrzymiotnik& m = *PolishInflection().Adjective;
    ASSERT_TRUE(m.Generate(Pl("mój"), "52", "", "", ""));
    // Spelling 2 holds the contracted form beside "mojego". It is not filled for all slots or
    // words: the feminine nominative has none for "mój" but "twa" for "twój".
    EXPECT_EQ(m.Form(AdjMGen, 0, 2), Pl("mego"));
    EXPECT_EQ(m.Form(AdjFNom, 0, 2), "");
    ASSERT_TRUE(m.Generate(Pl("twój"), "52", "", "", ""));
    EXPECT_EQ(m.Form(AdjFNom, 0, 2), Pl("twa"));
    EXPECT_EQ(m.Form(AdjPZIns, 0, 2), Pl("twymi"));

    // A leading "nie" is an exception to the rule for %: it stays fixed and the second word
    // declines, where otherwise the first word would inflect and the rest follow it.
    ASSERT_TRUE(m.Generate(Pl("nie dobry"), "%5", "", "", ""));
    EXPECT_EQ(m.Form(AdjMGen, 0, 1), Pl("nie dobrego"));
    EXPECT_EQ(m.Form(AdjPZNom, 0, 1), Pl("nie dobrzy"));

    ASSERT_TRUE(m.Generate(Pl("tenże"), "52", "", "", ""));
    EXPECT_EQ(m.Form(AdjFNom, 0, 2), Pl("taż"));
    EXPECT_EQ(m.Form(AdjPZNom, 0, 2), Pl("ciż"));
    EXPECT_EQ(m.Form(AdjNNom, 0, 2), Pl("toż"));
    EXPECT_EQ(m.Form(AdjMGen, 0, 1), Pl("tegoż"));
    EXPECT_EQ(m.Form(AdjFGen, 0, 1), Pl("tejże"));
    // Pronouns have no adverb slot, which is also why "ten" lists 1-36 below and "dobry" 1-37.
    EXPECT_FALSE(m.PresentSlots[0].Has(AdjAdv));
    // "że" is written "ż" after a cell whose fourth letter is a vowel.
    EXPECT_EQ(m.Form(AdjNNom, 0, 1), Pl("toże"));
    EXPECT_EQ(m.Form(AdjMIns, 0, 1), Pl("tymże"));
    ASSERT_TRUE(m.Generate(Pl("jakiż"), "52", "", "", ""));
    EXPECT_EQ(m.Form(AdjMGen, 0, 1), Pl("jakiegoż"));
    EXPECT_EQ(m.Form(AdjFNom, 0, 1), Pl("jakaż"));
    EXPECT_EQ(m.Form(AdjMIns, 0, 1), Pl("jakimż"));
    EXPECT_EQ(m.Form(AdjMIns, 0, 2), Pl("jakimże"));
    EXPECT_EQ(m.Form(AdjPZDat, 0, 2), Pl("jakimże"));

    ASSERT_TRUE(m.Generate(Pl("godzien"), "5", "", "", ""));
    EXPECT_EQ(m.Form(AdjMGen, 0, 1), Pl("godnego"));
    // A filled cell can have weight 0, so the weight does not tell whether a form is present.
    EXPECT_EQ(m.FormWeight(AdjMGen, 0, 1), 0);

    // The listed slots follow the gender the lemma's own form implies.
    struct {
        // "dobra" keeps the feminine singular block 9-15 and the slots from 30 on, and drops the
        // masculine and neuter ones. "dobre" keeps 16-22 instead, but under 548 it counts as
        // plural and no singular slot is left.
        const char* Lemma;
        const char* Code;
        const char* Ranges;
    } listed[] = {
        {"dobry", "5", "1-37"},           {"dobra", "5", "9-15 30-37"}, {"dobre", "5", "16-22 30-37"},
        {"dobre", "548", "30-37"},        {"dobrzy", "548", "23-29 37-37"}, {"szybko", "6", "37-37"},
        {"ten", "52", "1-36"},
    };
    for (const auto& c : listed) {
        ASSERT_TRUE(m.Generate(Pl(c.Lemma), c.Code, "", "", ""));
        std::string ranges;
        // Joins neighbouring slots into runs. For "dobra" the scan meets 9, extends to 15, writes
        // "9-15" and goes on from 16 until it finds 30. The bound is 38, one more than the highest
        // slot expected, so that a stray slot after 37 would show.
        for (int s = 1; s <= 38; ++s) {
            if (!m.PresentSlots[0].Has(static_cast<unsigned char>(s))) continue;
            int last = s;
            while (last < 38 && m.PresentSlots[0].Has(static_cast<unsigned char>(last + 1))) ++last;
            ranges += (ranges.empty() ? "" : " ") + std::to_string(s) + "-" + std::to_string(last);
            s = last;
        }
        EXPECT_EQ(ranges, c.Ranges) << c.Lemma << " *" << c.Code;
    }
    // Generated again because the loop left the module with its last entry, "ten".
    ASSERT_TRUE(m.Generate(Pl("dobra"), "5", "", "", ""));
    EXPECT_EQ(m.LemmaGender, 3);
    EXPECT_TRUE(m.PresentSlots[0].Has(AdjFIns));
    EXPECT_FALSE(m.PresentSlots[0].Has(AdjMGen));
}

TEST(PolishAdjectiveTest, OddInputGivesTheLemmaOrAForm) {
    for (const char* lemma : {"y", "a", "i", "ą", "-", "nie", "nie  ", "ś", "że"})
        for (const char* code : {"5", "52", "54", "55", "548", "588", "6", "7"}) {
            // Declared inside the loops so that text from an earlier combination cannot satisfy
            // the check. For these fragments no exact form is asked for, just some text.
            std::string out;
            TPolishForm f;
            f.Degree = 2;
            PolishInflection().Adjective->AdjectiveForm(Pl(lemma), code, f, false, out);
            EXPECT_FALSE(out.empty()) << lemma << " " << code;
        }
    // The length must not be cut: the final "y" of 3001 letters is replaced by "ego", giving 3003.
    EXPECT_EQ(Form(std::string(3000, 'x') + "y *5", 2, 1, 1), std::string(3000, 'x') + "ego");
}

} // namespace
