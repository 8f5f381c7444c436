/*
 * Pins down how Polish words are inflected from dictionary entries, written as a lemma, a star and
 * a code, as in "kot *10". Most tests pass such an entry with a requested form to the generator
 * and compare the answer with a literal; one only demands that malformed input gets an answer of
 * bounded length. Others cover the decoding of form codes, forms of address and pronouns. The last
 * test compares two routes to the same singular forms with each other, so it proves agreement, not
 * correct Polish.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"

namespace {

// Accented literals go through this on both sides of a comparison, so that input and expectation
// share one encoding. Plain ASCII words are also written bare.
std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

// Persons 1 to 6, 9 and 10 stay. The larger numbers give their first digit when it is a person
// from 1 to 6, so 23 becomes 2, 65 becomes 6 and 1000 becomes 1; 99 begins with 9 and falls back
// to 3, as do 0, 7, 8 and negatives.
TEST(PolishFormTest, CategoriesOutsideTheirRangesGetTheirDefaults) {
    struct {
        int Person, Expected;
    } persons[] = {{1, 1}, {6, 6}, {9, 9}, {10, 10}, {23, 2}, {100, 1}, {99, 3}, {0, 3},
                   {7, 3}, {8, 3},  {-4, 3}, {65, 6}, {1000, 1}};
    for (auto p : persons) {
        TPolishForm f;
        f.Person = p.Person;
        EXPECT_EQ(NormalisePolishForm(f).Person, p.Expected) << p.Person;
    }
    // Every category here but the tense and the voice is out of range and drops to its default: 0
    // for the degree, 1 for the others. Tense 61 and voice -2 must pass through untouched, so code
    // that reads them cannot count on a range.
    TPolishForm f;
    f.Case = 9;
    f.Number = 3;
    f.Number2 = 0;
    f.Gender = -1;
    f.VerbGender = 5;
    f.Degree = 3;
    f.TenseMood = 61;
    f.Voice = -2;
    const TPolishForm n = NormalisePolishForm(f);
    EXPECT_EQ(n.Case, 1);
    EXPECT_EQ(n.Number, 1);
    EXPECT_EQ(n.Number2, 1);
    EXPECT_EQ(n.Gender, 1);
    EXPECT_EQ(n.VerbGender, 1);
    EXPECT_EQ(n.Degree, 0);
    EXPECT_EQ(n.TenseMood, 61);
    EXPECT_EQ(n.Voice, -2);
    // Values that must survive. Gender 0 is a value of its own and must not be turned into 1 the
    // way -1 is.
    f = {};
    f.Case = 7;
    f.Number = 2;
    f.Gender = 0;
    f.Degree = 2;
    const TPolishForm kept = NormalisePolishForm(f);
    EXPECT_EQ(kept.Case, 7);
    EXPECT_EQ(kept.Number, 2);
    EXPECT_EQ(kept.Gender, 0);
    EXPECT_EQ(kept.Degree, 2);
}

TEST(PolishFormTest, WhateverCannotBeInflectedComesBackAsTheLemma) {
    // One request serves the whole table: the dative, with pronouns normalised. As the dative of
    // "kot" would differ from "kot", a lemma that comes back shows that nothing was inflected.
    TPolishForm f;
    f.Case = 3;
    f.NormalisePronoun = true;
    // Blanks around the lemma are cut, and only what stands between the star and a byte 0x86
    // counts as code. In "kot *  \x86 1" that part is blank, so the 1 behind it, which would be a
    // noun code, has no effect.
    struct {
        std::string In, Out;
    } cases[] = {
        {"kot", "kot"},
        {"  kot \t", "kot"},       // no code: the lemma trimmed
        {"w *75", "w"},            // a preposition has no module
        {"z *75", "z"},
        {"kot *", "kot"},          // an empty code
        {"kot *  \x86 1", "kot"},  // the code ends at 0x86
        {"w *75\x87xyz", "w"},
        {"pies *19", "pies"},      // subtype 9: undeclined
        {Pl("iść") + " *81", Pl("iść")},
        {"szybko *6", "szybko"},
        {"a *zzz", "a"},
        {" *1", ""},               // nothing to return
        {"", ""},
        {"x *\x01\x02", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneratePolishForm(c.In, f), c.Out) << c.In;
    // The call with separate arguments keeps the same rule: asked for case 2, "w" still comes back
    // as it is.
    EXPECT_EQ(GeneratePolishFormSimple("w *75", 2, 2, 3, 0, 3, 0, 0), "w");
    EXPECT_EQ(AdjectiveNounForm("nowy", "5"), Pl("nowość"));
    EXPECT_EQ(GeneratePolishForm("mnie *51", f), "mi"); // normalised to "ja", then its dative
    EXPECT_EQ(GeneratePolishForm("ta *52", f), "temu"); // declined as "ten"
    EXPECT_EQ(PolishApostropheForm("Bush'a", 1, 2), "Bush'a");
}

// Entries no dictionary holds: empty and blank words, lone endings, runs of
// markers, every byte value, very long words and categories at the ends of
// int. Every module must answer (a form or the lemma) without crashing.
TEST(PolishFormTest, HostileEntriesAnswerWithoutCrashing) {
    std::string allBytes;
    // The counter is an int because an unsigned char would wrap before reaching 256. Zero is left
    // out, which makes 255 bytes.
    for (int b = 1; b < 256; ++b) allBytes += static_cast<char>(b);
    const std::vector<std::string> lemmas = {
        "", " ", "a", Pl("ą"), Pl("ść"), "nie", "nie ", "nie nie nie", "-", "a-", "-a", "'", "x'y",
        "1", "kot2", allBytes, std::string(4000, 'a') + Pl("ować"), std::string(4000, 'e') + Pl("ść"),
        std::string(3000, 'e') + "k", "a b c d e f g h", Pl("nie być"), Pl("Wielkanoc-Wielkanoc"),
    };
    const std::vector<std::string> codes = {
        "", "0", "1", "10", "11", "17", "2", "25", "2945", "3", "300", "35", "39", "4", "40", "45", "47", "49",
        "412", "418", "5", "51", "52", "53", "54", "548", "55", "588", "59", "6", "7", "8", "81", "89", "9",
        "%8", "%9", "%5", "<2", ">11", "2-02", "-", "999999999", "4444444", "x", "\xF0", "%", "<", ">", "588\xF0",
    };
    std::vector<TPolishForm> forms;
    // One number goes into nearly every category at once, so ordinary values and the ends of int
    // reach all of them. With 22 lemmas, 50 codes and 24 forms the loops below make 26,400 calls.
    for (int tense : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 21, 23, 24, 27, 52, 61, 69, 70, 71, 72, 73,
                      INT_MAX}) {
        TPolishForm f;
        f.TenseMood = tense;
        f.Case = tense;
        f.Number = tense;
        f.Gender = tense;
        f.VerbGender = tense;
        f.Number2 = tense;
        f.Person = tense;
        f.Degree = tense;
        // The remainder keeps the sign of the number, so the voice runs from -3 (for INT_MIN) to
        // 4. For the same reason the next line tests for "not 0": -1 % 2 is -1, not 1.
        f.Voice = tense % 5;
        f.AfterPreposition = f.AsAdverb = f.CompoundForm = tense % 2 != 0;
        forms.push_back(f);
    }
    TOdmianaPolski listing;
    std::vector<std::string> lines;
    // The listing writes through this pointer, so lines has to stay alive during the InflectEntry
    // calls.
    listing.ListingTarget = &lines;
    for (const std::string& lemma : lemmas)
        for (const std::string& code : codes) {
            // Names the failing pair; the lemma is cut to 20 bytes because some run to thousands.
            SCOPED_TRACE(lemma.substr(0, 20) + " *" + code);
            for (const TPolishForm& f : forms) {
                const std::string out = GeneratePolishForm(lemma + " *" + code, f);
                // Catches endings piled up without limit: an empty lemma may give at most 100
                // bytes, one of 4,000 about 8,100.
                EXPECT_LE(out.size(), 2 * lemma.size() + 100);
            }
            lines.clear();
            listing.InflectEntry(lemma, code, lemma, 0);
            listing.InflectEntry(lemma, code, lemma, 1);
        }
    // The answers are dropped here and in the next loop; returning at all is what is tested.
    for (const std::string& word : lemmas)
        for (int n : {INT_MIN, -1, 0, 1, 2, 3, 7, 8, 9, INT_MAX}) {
            PolishApostropheForm(word, n, n);
            PolishApostropheForm(word, 3, n);
            PolishAddressForm(word, n);
        }
    for (const std::string& word : lemmas) {
        NormalisePersonalPronoun(word);
        AdjectiveNounForm(word, "5");
    }
}

TEST(PolishFormTest, FormCodesOfTheIndexOfInflectedForms) {
    TFormCodeInfo info;
    // A stale value, to show that decoding resets the record: code 50 has no person and must bring
    // it back to 0.
    info.Person = 5;
    EXPECT_TRUE(DecodeFormCode(50, info));
    EXPECT_EQ(info.Person, 0);
    EXPECT_EQ(info.TenseMood, 0);
    EXPECT_EQ(info.Spare, -1);
    EXPECT_EQ(info.PatternDigit, -1);
    EXPECT_EQ(info.PatternGroup, 0);
    EXPECT_TRUE(info.Slots.Empty());
    // The codes sit on both sides of each limit: 0 and 1, 99 and 100, 180 and 181, 250 and 251.
    for (int code : {0, -1, 100, 101, 120, 149, 180, 251, 1000}) EXPECT_FALSE(DecodeFormCode(code, info)) << code;
    for (int code : {1, 99, 181, 250}) EXPECT_TRUE(DecodeFormCode(code, info)) << code;
    // A pattern code names the number and case of its first case.
    ASSERT_TRUE(DecodeFormCode(181, info));
    EXPECT_TRUE(info.PatternGroup == 1 || info.PatternGroup == 2);
    EXPECT_GE(info.PatternDigit, 1);
    EXPECT_LE(info.PatternDigit, 7);
}

// The number is the case, and 0 or 9 returns the word as it came, as does the lower-case "pan".
// "Panie" as input is the plural of "Pani", hence "Pań", though the same spelling is also the
// vocative of "Pan" above.
TEST(PolishFormTest, AddressWords) {
    EXPECT_EQ(PolishAddressForm(Pl("Pani"), 9), Pl("Pani"));
    EXPECT_EQ(PolishAddressForm(Pl("Pani"), 4), Pl("Panią"));
    EXPECT_EQ(PolishAddressForm("pan", 2), "pan");
    EXPECT_EQ(PolishAddressForm("Pan", 7), "Panie");
    EXPECT_EQ(PolishAddressForm("Pan", 0), "Pan");
    EXPECT_EQ(PolishAddressForm("ty", 5), Pl("tobą"));
    EXPECT_EQ(PolishAddressForm("Panowie", 2), Pl("Panów"));
    EXPECT_EQ(PolishAddressForm("Panie", 2), Pl("Pań"));
    EXPECT_EQ(PolishAddressForm(Pl("Państwo"), 5), Pl("Państwem"));
    EXPECT_EQ(PolishAddressForm("wy", 6), "was");
    EXPECT_EQ(PolishAddressForm("", 3), "");
}

TEST(PolishFormTest, ObliquePersonalPronounsToTheirNominative) {
    // Only lower-case pronouns are recognised: "Mnie" stays as it is, like a word that is no
    // pronoun and the empty one.
    struct {
        const char* In;
        const char* Out;
    } cases[] = {{"mnie", "ja"}, {"mną", "ja"}, {"cię", "ty"}, {"jemu", "on"}, {"ją", "ona"}, {"niej", "ona"},
                 {"tym", "to"},  {"nami", "my"}, {"wam", "wy"}, {"nich", "oni"}, {"kot", "kot"}, {"", ""},
                 {"Mnie", "Mnie"}};
    for (const auto& c : cases) EXPECT_EQ(NormalisePersonalPronoun(Pl(c.In)), Pl(c.Out)) << c.In;
}

} // namespace

namespace {

// All the singular cases at once are the forms asked one at a time: nouns of
// each class (a plural-only one answers its plural, an indeclinable one the
// lemma), names, codes that another module declines, and no code at all.
TEST(PolishFormTest, SingularCasesAtOnceAreTheSingleForms) {
    const std::vector<std::string> entries = {
        Pl("Kraków *1"), Pl("Łódź *2"),   Pl("Kowalski *0"), Pl("kot *10"), Pl("ręka *2"),
        Pl("okno *3"),   Pl("drzwi *4"),  Pl("kakao *3"),    Pl("ten *52"), Pl("mnie *51"),
        Pl("nowy *5"),   Pl("czytać *7"), Pl("Ala"),         Pl("dom * \x86x"), " *1",
        Pl("Gdańsk *1"), Pl("Wisła *2"),  Pl("Zofia *2"),    Pl("Jan *0"),   Pl("Mickiewicz *0"),
        Pl("Ząb *1"),    Pl("Kasia *2"),  Pl("Wrocław *1"),  Pl("Tokio *400"),
        // Masculine nouns whose plural fails or respells (Harry'ego, Fredry, Maksa).
        Pl("Harry *0"),  Pl("Fredro *0"), Pl("Max *0"),      Pl("Kozak *0"),
    };
    for (const std::string& entry : entries) {
        const std::array<std::string, 8> cases = PolishSingularCases(entry);
        // The array is indexed by the case number itself, 1 to 7, so element 0 is left unchecked.
        // The last arguments of the single call are held fixed for every entry.
        for (int caseNo = 1; caseNo <= 7; ++caseNo)
            EXPECT_EQ(cases[static_cast<std::size_t>(caseNo)],
                      GeneratePolishFormSimple(entry, caseNo, 1, 1, 0, 3, 0, 0))
                << entry << " case " << caseNo;
    }
}

} // namespace
