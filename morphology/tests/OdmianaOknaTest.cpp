// Meanings inflected for the windows, numbers with units, and translated
// inflected forms with their labels.
#include <gtest/gtest.h>

#include <bitset>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "../../dictionaries/tests/MainViews.h"
#include "dictionaries/untGenXKonwersje.h"
#include "morphology/untHiszpCzasownik.h"
#include "morphology/untOdmianaOkna.h"

namespace {

// The other fields keep the defaults of TFormBlock; tests that need a gender, person or tense set
// it afterwards.
TFormBlock Block(int number, int caseNo) {
    TFormBlock b;
    b.Number = number;
    b.Case = caseNo;
    return b;
}

// Turns text such as "mila *2 morska *5", where each word is followed by a star and its code, into
// the item list the inflection takes.
TCustomSlownikZnaczenieSTL Items(const std::string& text) {
    TCustomSlownikZnaczenieSTL items("*");
    items.SplitWords(text);
    return items;
}

// The entry of a headword of the sample Spanish-Polish dictionary, copied.
void SampleEntry(const char* headword, TTransSlownikSlowo& entry) {
    // The dictionary lives only as long as this call, so the entry is copied out, not pointed to.
    // The result goes through a parameter because ASSERT needs a void function; a failed ASSERT
    // leaves only this helper, and the calling test goes on with the entry unfilled.
    TMainDictionary dict(SpanishPolishView());
    ASSERT_TRUE(dict.LoadSample());
    const int index = dict.IndexOf(Es(headword));
    ASSERT_GE(index, 0) << headword;
    entry.Assign(dict.View->EntryAt(index));
}

TOdwolanie Form(const std::string& text, std::uint8_t code) {
    TOdwolanie form;
    form.Form = text;
    form.Code = code;
    return form;
}

TZnajdzOpcje WithDerivations(std::initializer_list<int> derivations) {
    TZnajdzOpcje options;
    // Derivation d is bit d, so {23, 31} sets two bits. The 1 has the type of the flags, so the
    // shift is not done in int.
    for (int d : derivations) options.RuleFlags |= TRuleFlags{1} << d;
    return options;
}

TEST(InflectMeaningTest, ItemsInTheFormOfTheBlock) {
    TFormBlock spanishPlural = Block(2, 1);
    spanishPlural.Gender = 2;
    TFormBlock spanishVerb;
    spanishVerb.Person = 4;
    spanishVerb.TenseMood = EsTensePresent;
    // The block applies to each item in turn: plural and case 2 make "mila *2 morska *5" into "mil
    // morskich". Extra blanks between items vanish from the answer. A target language without
    // inflection here, such as French, gives an empty string, not the bare word.
    struct {
        const char* Items;
        TFormBlock Block;
        TLanguageId Lang;
        const char* Expected;
    } cases[] = {
        {"mila *2", Block(2, 1), LangPolish, "mile"},
        {"mila *2 morska *5", Block(2, 2), LangPolish, "mil morskich"},
        {" mila *2  morska *5 ", Block(1, 5), LangPolish, "milą morską"},
        {"nowa *5 książka *2", Block(2, 6), LangPolish, "nowych książkach"},
        {"casa *2", spanishPlural, LangSpanish, "casas"},
        {"hablar *6", spanishVerb, LangSpanish, "hablamos"},
        {"maison *2", Block(2, 1), LangFrench, ""},
        {"", Block(2, 1), LangPolish, ""},
    };
    for (const auto& c : cases) {
        // The French row is encoded as Polish; its answer is empty either way.
        const std::string items = Lit(c.Items, c.Lang == LangSpanish ? LangSpanish : LangPolish);
        EXPECT_EQ(InflectMeaningItems(Items(items), c.Block, c.Lang), Pl(c.Expected)) << c.Items;
    }
}

TEST(InflectMeaningTest, SampleEntryMillaInThePlural) {
    TTransSlownikSlowo entry;
    SampleEntry("milla", entry);
    ASSERT_GT(entry.SubRecords.Count(), 0);
    const TTransSlownikZnaczenie* meaning = entry.SubRecords.Get(0)->Meanings.Get(0);
    // Stops the test before the null pointer would be used below.
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(InflectMeaningEntry(*meaning, Block(2, 1), LangPolish), "mile");
    EXPECT_EQ(InflectMeaningEntry(*meaning, Block(1, 1), LangPolish), "mila");
    EXPECT_EQ(InflectMeaningEntry(*meaning, Block(2, 1), LangFrench), "");
}

TEST(NumberWithUnitTest, TwoDecimalsGroupedByTheInterfaceLanguage) {
    constexpr int foot = 6;     // "stopa *2"
    constexpr int seaMile = 8;  // "mila *2 morska *5"
    // The separators follow the interface language while the unit stays Polish: 1234.5 reads
    // "1.234,50" for Polish and "1,234.50" for English. Limiting the digits comes before the two
    // decimals: 12345678.987 has eight digits before the point, so one is left after it, which
    // rounds to 12345679.0 and prints as "12.345.679,00". Units 0 and 99 print the number alone,
    // without a trailing blank.
    struct {
        int Unit;
        TFormBlock Block;
        double Value;
        TLanguageId UiLang;
        const char* Expected;
    } cases[] = {
        {foot, Block(2, 2), 12, LangPolish, "12,00 stóp"},
        {foot, Block(1, 1), 1, LangSpanish, "1,00 stopa"},
        {foot, Block(2, 1), 1234.5, LangPolish, "1.234,50 stopy"},
        {foot, Block(2, 1), 1234.5, LangEnglish, "1,234.50 stopy"},
        {seaMile, Block(2, 2), 0.005, LangPolish, "0,01 mil morskich"},
        {seaMile, Block(2, 2), -1234567.891, LangPolish, "-1.234.567,89 mil morskich"},
        // Nine significant digits at most.
        {seaMile, Block(2, 2), 123456789012.0, LangPolish, "123.456.789.000,00 mil morskich"},
        {seaMile, Block(2, 2), 12345678.987, LangPolish, "12.345.679,00 mil morskich"},
        {0, Block(1, 1), 2, LangPolish, "2,00"},
        {99, Block(1, 1), 2, LangPolish, "2,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberWithUnitForm(c.Unit, c.Block, LangPolish, c.Value, c.UiLang), Pl(c.Expected))
            << c.Value;
}

// Values at the ends of their types: every call answers without crashing.
TEST(NumberWithUnitTest, ExtremeValuesAndCodes) {
    constexpr int foot = 6;
    // The minus sign depends on the rounded value: -0.004 rounds to zero and loses it, -0.006
    // becomes "-0,01" and keeps it.
    struct {
        double Value;
        const char* Expected;
    } cases[] = {
        {-0.0, "0,00"},
        {-0.004, "0,00"},
        {1e-300, "0,00"},
        {-DBL_MIN, "0,00"},
        {-0.006, "-0,01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberWithUnitForm(0, Block(1, 1), LangPolish, c.Value, LangPolish), c.Expected) << c.Value;
    // For infinities, NaN and the largest doubles only some text is demanded; its wording is left
    // open.
    for (double v : {DBL_MAX, -DBL_MAX, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        const std::string text = NumberWithUnitForm(foot, Block(2, 2), LangPolish, v, LangEnglish);
        EXPECT_FALSE(text.empty()) << v;
    }
    // Categories at both ends of int. The block serves the unit loop and the item checks that
    // follow, in Polish and Spanish.
    TFormBlock wild;
    wild.Number = wild.Case = wild.Gender = wild.Person = wild.TenseMood = INT_MIN;
    wild.VerbGender = wild.Number2 = wild.Voice = INT_MAX;
    for (int unit : {INT_MIN, -1, 0, 1, 29, 30, 255, 256, INT_MAX}) {
        NumberWithUnitForm(unit, wild, LangPolish, 3, LangPolish);
        NumberWithUnitForm(unit, wild, LangSpanish, 3, LangSpanish);
    }
    // Categories that make no sense leave the words as they stand in the text, which is also their
    // nominative singular.
    EXPECT_EQ(InflectMeaningItems(Items(Lit("mila *2 morska *5", LangPolish)), wild, LangPolish), Pl("mila morska"));
    for (const char* items : {"casa *2 hablar *6 x *zzz", "* * *", "hablar *", "*6", "ser *6 estar *6 ir *6"})
        InflectMeaningItems(Items(Lit(items, LangSpanish)), wild, LangSpanish);
    // 0 and 7 lie just outside the persons 1 to 6, and 255 and 256 on either side of the last
    // position in the set of persons. None may yield a label.
    for (int person : {INT_MIN, -1, 0, 7, 255, 256, INT_MAX}) {
        const TInflectedFormLabels l = InflectedFormLabels(LangSpanish, INT_MAX, person, {}, INT_MAX, INT_MAX, 1);
        EXPECT_EQ(l.PersonsSingular, "") << person;
        EXPECT_EQ(l.PersonsPlural, "") << person;
    }
}

// Every one-byte form code of both source languages, decodable or not.
TEST(TranslateInflectedFormTest, EveryFormCodeAnswers) {
    // Loaded once, since SampleEntry builds a whole dictionary on each call; the loop below copies
    // from these two.
    TTransSlownikSlowo hablar;
    SampleEntry("hablar", hablar);
    TTransSlownikSlowo milla;
    SampleEntry("milla", milla);
    // An int counter, as a one-byte one would wrap and never end the loop. 256 codes, three
    // languages and two entries make 1,536 calls.
    for (int code = 0; code < 256; ++code)
        for (TLanguageId source : {LangPolish, LangSpanish, LangRussian}) {
            // A fresh copy for each call, so that no call sees what an earlier one may have done
            // to the entry.
            TTransSlownikSlowo a;
            a.Assign(hablar);
            TTransSlownikSlowo b;
            b.Assign(milla);
            const TOdwolanie form = Form("x", static_cast<std::uint8_t>(code));
            TranslateInflectedFormText(source, LangPolish, form, WithDerivations({23, 31}), a);
            TranslateInflectedFormText(source, LangPolish, form, WithDerivations({23, 31}), b);
        }
}

TEST(TranslateInflectedFormTest, SpanishVerbFormWithItsLabels) {
    TTransSlownikSlowo entry;
    SampleEntry("hablar", entry);
    std::string translation;
    TInflectedFormLabels labels;
    ASSERT_TRUE(TranslateInflectedForm(LangSpanish, LangPolish, Form("hablamos", 86), entry, TZnajdzOpcje(),
                                       translation, labels));
    EXPECT_FALSE(translation.empty());
    EXPECT_EQ(labels.PersonsSingular, "");
    // Code 86 stands for the first person plural here: person 4 is shown as 1 among the plural
    // persons, and the singular list stays empty.
    EXPECT_EQ(labels.PersonsPlural, "1");
    EXPECT_EQ(labels.TenseName, TenseNameGenitive(LangSpanish, EsTensePresent));
    EXPECT_EQ(labels.GenderNumber, "");
    // Loaded anew so that both calls start from the same entry; the variant that returns only text
    // must agree with the one that also fills the labels.
    TTransSlownikSlowo again;
    SampleEntry("hablar", again);
    EXPECT_EQ(TranslateInflectedFormText(LangSpanish, LangPolish, Form("hablamos", 86), TZnajdzOpcje(), again),
              translation);
}

TEST(TranslateInflectedFormTest, FormsThatGiveNoTranslation) {
    TTransSlownikSlowo entry;
    SampleEntry("milla", entry);
    TInflectedFormLabels labels;
    // A marker text: if it is still there after a call, the call did not write to the labels.
    labels.TenseName = "as before";
    // A Spanish noun form has no tense: false before the entry is read.
    std::string translation = "as before";
    EXPECT_FALSE(TranslateInflectedForm(LangSpanish, LangPolish, Form("millas", 2), entry, TZnajdzOpcje(),
                                        translation, labels));
    EXPECT_EQ(translation, "as before");
    // Meanings in another language than Polish: the entry is searched, the
    // translation comes back empty.
    TTransSlownikSlowo hablar;
    SampleEntry("hablar", hablar);
    EXPECT_FALSE(TranslateInflectedForm(LangSpanish, LangEnglish, Form("hablamos", 86), hablar, TZnajdzOpcje(),
                                        translation, labels));
    EXPECT_EQ(translation, "");
    // The labels are written only on success: this failure comes late enough to clear the
    // translation, yet leaves them alone.
    EXPECT_EQ(labels.TenseName, "as before");
    // A code that does not decode, and a source language without codes.
    EXPECT_EQ(TranslateInflectedFormText(LangSpanish, LangPolish, Form("x", 250), TZnajdzOpcje(), hablar), "");
    EXPECT_EQ(TranslateInflectedFormText(LangFrench, LangPolish, Form("x", 86), TZnajdzOpcje(), hablar), "");
}

// A Polish form takes its case from the first case of its code's pattern and
// its number from the group of that case.
TEST(TranslateInflectedFormTest, PolishFormInThePatternsCaseAndNumber) {
    // Only the code decides the form, so the text of the form is a mere "x". The meaning under
    // "milla" is "mila" each time, and the rows differ in case and number alone.
    struct {
        std::uint8_t Code;
        const char* Expected;
    } cases[] = {
        {245, "milom"},  // "C": dative plural
        {224, "milą"},   // "5": instrumental singular
        {248, "milach"}, // "F": locative plural
        {218, "mili"},   // "36": dative singular
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        SampleEntry("milla", entry);
        EXPECT_EQ(TranslateInflectedFormText(LangPolish, LangPolish, Form("x", c.Code), WithDerivations({23}), entry),
                  Pl(c.Expected))
            << int(c.Code);
    }
    // Without derivation 23 or 31 a Polish form is not translated.
    TTransSlownikSlowo entry;
    SampleEntry("milla", entry);
    // Either derivation is enough by itself: 31 alone gives the same "milom" that 23 gave above,
    // while a neighbouring number such as 22 does not count.
    EXPECT_EQ(TranslateInflectedFormText(LangPolish, LangPolish, Form("x", 245), WithDerivations({22}), entry), "");
    EXPECT_EQ(TranslateInflectedFormText(LangPolish, LangPolish, Form("x", 245), WithDerivations({31}), entry),
              "milom");
}

TEST(InflectedFormLabelsTest, PersonsGenderAndNumber) {
    // Builds the set from a plain list; bitset::set throws for a number outside 0 to 255.
    auto set = [](std::initializer_list<int> persons) {
        std::bitset<256> s;
        for (int p : persons) s.set(static_cast<std::size_t>(p));
        return s;
    };
    constexpr TWordClassId noun = 0;
    constexpr TWordClassId verb = 1;
    // Persons 4 to 6 are shown as 1 to 3 in the plural list, so {4, 6} reads "1, 3" there. With an
    // empty set the single person is used instead, as with 2. Number 0 means both, "sing/plur". A
    // noun leaves out the gender letter that a verb form gets, and -1 for the gender or the number
    // empties that label altogether.
    struct {
        int Person;
        std::bitset<256> Persons;
        int Gender;
        int Number;
        TWordClassId Class;
        const char* Singular;
        const char* Plural;
        const char* GenderNumber;
    } cases[] = {
        {3, set({1, 3}), -1, -1, verb, "1, 3", "", ""},
        {6, set({4, 6}), -1, -1, verb, "", "1, 3", ""},
        {2, set({}), -1, -1, verb, "2", "", ""},
        {0, set({}), 2, 0, noun, "", "", "sing/plur"},
        {0, set({}), 2, 0, verb, "", "", "f sing/plur"},
        {0, set({}), 1, 2, verb, "", "", "m plur"},
        {0, set({}), 0, 1, verb, "", "", "sing"}, // common gender has no letter
        {0, set({}), -1, 2, verb, "", "", ""},
        {0, set({}), 2, -1, verb, "", "", ""},
    };
    for (const auto& c : cases) {
        const TInflectedFormLabels l =
            InflectedFormLabels(LangSpanish, EsTensePresent, c.Person, c.Persons, c.Gender, c.Number, c.Class);
        EXPECT_EQ(l.PersonsSingular, c.Singular) << c.Person;
        EXPECT_EQ(l.PersonsPlural, c.Plural) << c.Person;
        // The message names the gender and number because several rows share person 0.
        EXPECT_EQ(l.GenderNumber, c.GenderNumber) << c.Gender << " " << c.Number;
    }
}

} // namespace
