#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The gender-case record as "slot:letters" for the slots that hold letters.
std::string Slots(const TRodzajCasus& record) {
    std::string s;
    for (int slot = 0; slot <= 5; ++slot) {
        const std::string letters = record.GetCases(static_cast<std::uint8_t>(slot));
        if (!letters.empty()) s += (s.empty() ? "" : " ") + std::to_string(slot) + ":" + letters;
    }
    return s;
}

std::string Members(const TCodeSet& set) {
    std::string s;
    for (int v = 0; v < 256; ++v)
        if (set.Has(static_cast<unsigned char>(v))) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// A word of the given text with one reading of code and entry line.
TWypSlowoPl& WordWithReading(TPlText& t, const std::string& text, int code, const std::string& line) {
    t.Add({"qwx"});
    TWypSlowoPl& w = t.W(t.Words().WordCount() - 1);
    w.Text = Pl(text);
    w.Readings.Clear();
    engine_test::AddParsedReading(w, Pl(line), 0, code);
    return w;
}

} // namespace

// The agreement values a reading gets from its code, or from the word.
TEST(PolishReadings, AgreementValues) {
    struct TCase {
        std::string Text;
        int Code;
        std::string Line;
        int Gender;
        int Number;
        int Person;
        int Tense;
        std::string Genders;
        std::string Slots;
        std::string Cases;
    };
    const std::vector<TCase> cases = {
        {"czytał", 16, "czytać _##8 leer *6", 0, -1, 3, 2, "0,1,2", "", ""},
        {"czytały", 25, "czytać _##8 leer *6", 1, -1, 6, 2, "1,2,3,4", "", ""},
        {"czytać", 1, "czytać _##8 leer *6", -1, -1, 0, 27, "", "", ""},
        {"powinno", 16, "powinien _##8 deber *6", 4, -1, 3, 2, "4", "", ""},
        {"powinna", 17, "powinien _##8 deber *6", 3, -1, 3, 2, "3", "", ""},
        // The word itself gives the values, whatever the code.
        {"którą", 118, "który _##51 que *5", 3, 1, 0, 0, "", "3:45", "45"},
        {"które", 130, "który _##51 que *5", 4, 1, 0, 0, "1,2,3,4", "1:AD 2:AD 3:AD 4:147AD", "147AD"},
        // A masculine personal noun in the nominative plural whose ending
        // fits an animate noun: slot 2 too, gender 2; "-czy" does not.
        {"kroki", 236, "krok _##0 paso *1", 2, -1, 0, 0, "", "0:A 2:A", "A"},
        {"tłumaczy", 236, "tłumacz _##0 traductor *1", 0, -1, 0, 0, "", "0:A", "A"},
        {"książkę", 222, "książka _##2 libro *1", 3, -1, 0, 0, "", "3:4", "4"},
        {"czytając", 51, "czytać _##8 leer *6", -1, -1, 0, 6, "", "", ""},
        {"czytający", 53, "czytać _##8 leer *6", -1, -1, 0, 61, "", "0:17A 1:147 2:17A", "147A"},
        {"czytaniu", 93, "czytanie _##3 lectura *2", 4, -1, 0, 9, "", "4:36", "36"},
        {"dwu", 152, "dwa _##53 dos *95", -1, -1, 0, 0, "", "0:ABCDF 1:BCF 2:BCF 3:BCF 4:BCF", "ABCDF"},
        {"dwoje", 152, "dwoje _##53 dos *95", -1, -1, 0, 0, "", "0:ABCDF 1:BCF 2:BCF 3:BCF 4:BCF", "ABCDF"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text + " " + std::to_string(c.Code));
        TPlText t;
        TWypSlowoPl& w = WordWithReading(t, c.Text, c.Code, c.Line);
        w.ResolveAgreement();
        const TZnaczenie& r = w.Readings.Get(0);
        EXPECT_EQ(r.Gender, c.Gender);
        EXPECT_EQ(r.Number, c.Number);
        EXPECT_EQ(r.Person, c.Person);
        EXPECT_EQ(r.Tense, c.Tense);
        EXPECT_EQ(Members(r.Genders), c.Genders);
        EXPECT_EQ(Slots(r.GenderCase), c.Slots);
        EXPECT_EQ(r.CaseLetters, c.Cases);
    }
}

TEST(PolishReadings, FeaturesTakenOver) {
    TPlText t;
    // A plural-only noun.
    TWypSlowoPl& noun = WordWithReading(t, "drzwi", 236, "drzwi _##4 puerta *2");
    noun.ResolveAgreement();
    EXPECT_EQ(noun.Readings.Get(0).Number, 2);
    EXPECT_FALSE(noun.HasFeature(pl::FPluralOnly));
    noun.TakeReadingAgreement();
    EXPECT_TRUE(noun.HasFeature(pl::FPluralOnly));
    EXPECT_EQ(noun.SourceNumber, 2);
    EXPECT_EQ(noun.Cases, "A");

    // The impersonal form: tense 21 and feature 78, taken with the tense.
    TWypSlowoPl& verb = WordWithReading(t, "czytano", 90, "czytać _##8 leer *6");
    verb.ResolveAgreementWithCode(0);
    verb.TakeReadingTense();
    EXPECT_EQ(verb.SourceTense, 21);
    EXPECT_EQ(verb.SourcePerson, 3);
    EXPECT_TRUE(verb.HasFeature(pl::FImpersonalForm));

    // A later reading of the same kind adds its cases; the tense of a later
    // reading fills what the first lacks.
    TWypSlowoPl& two = WordWithReading(t, "czytany", 109, "czytany _##5 leído *4");
    engine_test::AddParsedReading(two, Pl("czytać _##8 leer *6"), 0, 64);
    two.ResolveAgreement();
    two.TakeReadingAgreement();
    two.TakeReadingTense();
    EXPECT_EQ(two.Cases, "147");
    EXPECT_EQ(two.SourceTense, 7);

    // Without readings: a number in digits, a word ending in a vowel.
    TWypSlowoPl& number = WordWithReading(t, "1", 151, "x _##53 x *95");
    number.Readings.Clear();
    number.PosCode = 151;
    number.SetFeature(pl::FNumber);
    number.TakeReadingAgreement();
    EXPECT_EQ(Slots(number.GenderCase), "0:1234567 1:1234567 2:1234567 3:1234567 4:1234567");
    TWypSlowoPl& unknown = WordWithReading(t, "Kowalska", 181, "x _##0 x *1");
    unknown.Readings.Clear();
    unknown.TakeReadingAgreement();
    EXPECT_EQ(unknown.Cases, "123456ABCDEF");
}

TEST(PolishReadings, OrderOfReadings) {
    struct TCase {
        std::string Text;
        std::vector<std::pair<std::string, int>> Readings; // lemma, code
        std::string First;
        TLanguageId Source = LangPolish;
    };
    const std::vector<TCase> cases = {
        // A participle before an adjective of equal priority: the adjective.
        {"czytane", {{"czytać", 55}, {"czytany", 120}}, "czytany"},
        // A verbal noun before a noun: the noun.
        {"pisanie", {{"pisać", 91}, {"pisanie2", 181}}, "pisanie2"},
        // The reading whose base form is the word itself comes first.
        {"pisanie", {{"pisać", 181}, {"pisanie", 91}}, "pisanie"},
        // Rules that would trade two readings back and forth keep them.
        {"pisanie", {{"pisanie", 95}, {"pisać", 200}}, "pisanie"},
        {"novye", {{"novyj", 125}, {"novyj2", 130}}, "novyj", LangRussian},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TPlText t(nullptr, c.Source);
        TWypSlowoPl& w = WordWithReading(t, c.Text, c.Readings[0].second, c.Readings[0].first + " _##5 x *4");
        for (size_t i = 1; i < c.Readings.size(); ++i)
            engine_test::AddParsedReading(w, Pl(c.Readings[i].first + " _##5 x *4"), 0, c.Readings[i].second);
        w.PrepareReadings();
        EXPECT_EQ(w.Readings.Get(0).Lemma, Pl(c.First));
    }
}

TEST(PolishReadings, ChooseSubRecord) {
    struct TCase {
        std::vector<int> Features;
        int Expected;
    };
    // Sub-records: 0 plain, 1 "*r", 2 "*t", 3 "*i", 4 "*C".
    const std::vector<TCase> cases = {
        {{}, 0},
        {{pl::FReflexive}, 1},
        {{pl::FReflexiveUse}, 1},
        {{pl::FTransitive}, 2},
        {{pl::FIntransitive}, 3},
        {{pl::FTransitive, pl::FIntransitive}, 0},
        {{pl::FAspectPair}, 4},
    };
    for (const TCase& c : cases) {
        TPlText t;
        TWypSlowoPl& w = WordWithReading(t, "myje", 4, "myć _##8 lavar *6 ##8 lavarse *6 ##8 fregar *6 ##8 asearse *6 ##8 limpiar *6");
        const char* labels[] = {"", "*r", "*t", "*i", "*C"};
        for (int s = 0; s < 5; ++s) w.Readings.Get(0).Entry.SubRecords.Get(s)->MarkerCode = labels[s];
        w.WordClass = PosVerb;
        for (int f : c.Features) w.SetFeature(f);
        EXPECT_EQ(w.ChooseSubRecord(0, 0, false, 0), c.Expected) << c.Expected;
    }
}
