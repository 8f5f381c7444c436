// Readings, translation candidates and whole-sentence variants.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/tests/EngineFixture.h"

using namespace engine_test;

namespace {

// The cast wraps values outside 0..255, 300 to 44 for instance, so expected sets must list valid
// codes only.
TCodeSet Codes(std::initializer_list<int> codes) {
    TCodeSet set;
    for (int c : codes) set.Add(static_cast<unsigned char>(c));
    return set;
}

// Priority holds either a character such as '3' or a plain number such as 0 or -3; the two are
// compared on one scale, where '1' is 49.
struct TReadingSpec {
    int Priority;
    int PosCode;
    std::uint8_t DictionaryType = 15;
};

// Appends to what is already there and sets only these three fields, so the rest keeps the
// defaults of a new reading.
void Fill(TZnaczenia& readings, const std::vector<TReadingSpec>& specs) {
    for (const TReadingSpec& s : specs) {
        TZnaczenie& r = readings.Get(readings.Add());
        r.Priority = s.Priority;
        r.PosCode = s.PosCode;
        r.DictionaryType = s.DictionaryType;
    }
}

} // namespace

TEST(Readings, OutOfRangeGivesTheDefaultAndKeepsTheCurrentReading) {
    TZnaczenia readings(LangSpanish, LangPolish);
    Fill(readings, {{'2', 5}, {'2', 7}});
    // A valid Get also makes its reading the current one. The loop relies on this: each failed Get
    // must return the default reading and leave the second one current.
    TZnaczenie& second = readings.Get(1);
    for (int i : {-1, 2, 100}) {
        const TZnaczenie& r = readings.Get(i);
        EXPECT_EQ(r.PosCode, -1) << i;
        EXPECT_EQ(r.WordClass, PosUnknown) << i;
        EXPECT_EQ(r.Priority, '2') << i;
        EXPECT_EQ(readings.Current(), &second) << i;
    }
    EXPECT_FALSE(readings.Delete(2));
    EXPECT_FALSE(readings.Move(0, 3));
    EXPECT_EQ(readings.Count(), 2);
}

TEST(Readings, CodeSetsByPriorityTiers) {
    struct TCase {
        const char* Name;
        std::vector<TReadingSpec> Readings;
        bool Fallback;
        bool TopTierOnly;
        TCodeSet Expected;
    };
    // The tiers are '3' preferred, '2' normal, '1' disfavoured, and 0 or less lowest. TopTierOnly
    // takes the highest tier that has a code. Fallback joins '3' and '2', and goes down one tier
    // at a time only when both are empty. In the last row 'd' from dictionary type 2, 300 and -1
    // are passed over, which leaves 8 from tier '1'.
    const TCase cases[] = {
        {"top tier of normal readings", {{'2', 5}, {'2', 7}}, false, true, Codes({5, 7})},
        {"top tier: only the preferred", {{'3', 5}, {'2', 7}}, false, true, Codes({5})},
        {"top tier: disfavoured when alone", {{'1', 9}, {0, 11}}, false, true, Codes({9})},
        {"all tiers", {{'3', 5}, {'2', 7}, {'1', 9}, {0, 11}}, false, false, Codes({5, 7, 9, 11})},
        {"fallback: preferred and normal", {{'3', 5}, {'2', 7}, {'1', 9}}, true, false, Codes({5, 7})},
        {"fallback: first of the lower tiers", {{'1', 9}, {0, 11}}, true, false, Codes({9})},
        {"fallback: the lowest tier", {{0, 11}, {-3, 12}}, true, false, Codes({11, 12})},
        {"user dictionary and bad codes count nowhere", {{'d', 5, 2}, {'2', 300}, {'2', -1}, {'1', 8}}, false, true,
         Codes({8})},
    };
    for (const TCase& c : cases) {
        TZnaczenia readings(LangSpanish, LangPolish);
        Fill(readings, c.Readings);
        EXPECT_EQ(readings.PosCodeSetsByPriority(c.Fallback, c.TopTierOnly), c.Expected) << c.Name;
    }
}

TEST(Readings, SubRecordCodes) {
    TZnaczenia polish(LangPolish, LangSpanish);
    TZnaczenie& noun = polish.Get(polish.Add());
    noun.PosCode = 95;
    SetTestSubRecords(noun, "##5 mucho *5", LangPolish, LangSpanish);
    // Polish nouns of codes 91-99 answer "3" whatever their sub-records.
    EXPECT_EQ(polish.SubRecordCodeOfReading(0, PosNoun), "3");
    for (TWordClassId none : {13, 14, 15}) EXPECT_EQ(polish.SubRecordCodeOfReading(0, none), "") << int(none);

    TZnaczenia spanish(LangSpanish, LangPolish);
    // The priorities '3', '1', '2' are deliberately out of order: readings 1 and 2 both hold "4",
    // and the weaker one comes first.
    Fill(spanish, {{'3', 1}, {'1', 50}, {'2', 1}});
    SetTestSubRecords(spanish.Get(0), "##1 dom *1");
    SetTestSubRecords(spanish.Get(1), "##4 duży *5");
    SetTestSubRecords(spanish.Get(2), "##4 mały *5");
    EXPECT_EQ(spanish.SubRecordCodeOfReading(0, PosNoun), "1");
    EXPECT_EQ(spanish.SubRecordCodeOfReading(0, PosAdjective), "");
    EXPECT_EQ(spanish.SubRecordCodeForClass(PosAdjective), "4");
    // With false the priority is ignored, so the first holder of "4" is reading 1.
    EXPECT_EQ(spanish.FindSubRecordCode("4", false), 1);
    EXPECT_EQ(spanish.FindSubRecordCodeInList("<7><1>", false), 0);
    EXPECT_EQ(spanish.FindSubRecordCodeInList("", false), -1);
    // The search stops at a reading whose priority drops below normal.
    spanish.Get(0).Priority = '2';
    // Reading 0 is now '2' and has no "4"; reading 1 is '1' and ends the search, so the match in
    // reading 2 is not reached.
    EXPECT_EQ(spanish.FindSubRecordCode("4", true), -1);
    spanish.Get(1).Priority = '2';
    EXPECT_EQ(spanish.FindSubRecordCode("4", true), 1);
}

TEST(Readings, ClassesLemmasAndMerges) {
    TZnaczenia readings(LangSpanish, LangPolish);
    Fill(readings, {{'2', 1}, {'2', 2}, {'2', 3}});
    readings.Get(0).WordClass = PosNoun;
    readings.Get(1).WordClass = PosUnknown;
    readings.Get(2).WordClass = PosVerb;
    readings.Get(0).CaseLetters = "14A";
    readings.Get(2).CaseLetters = "4AB";
    readings.Get(0).Person = 3;
    readings.Get(2).Persons.Add(1);
    // Letters are joined in order of first appearance without repeats: "14A" and "4AB" give
    // "14AB".
    EXPECT_EQ(readings.MergedCodeLetters(), "14AB");
    // The union gathers persons, not PosCode: the readings have the codes 1, 2 and 3, yet 2 is
    // absent. The 3 comes from Person and the 1 from Persons.
    EXPECT_EQ(readings.CodeUnion(), Codes({0, 1, 3}));

    // The mask has one bit per class id. The PosUnknown reading goes, and the verb moves from
    // index 2 to 1.
    readings.KeepClasses((1u << PosNoun) | (1u << PosVerb));
    ASSERT_EQ(readings.Count(), 2);
    EXPECT_EQ(readings.Get(1).WordClass, PosVerb);
    readings.Get(0).Lemma = "casa";
    readings.Get(1).Lemma = "ir";
    readings.DeleteLemmas("<ir><ser>");
    ASSERT_EQ(readings.Count(), 1);
    EXPECT_EQ(readings.Get(0).Lemma, "casa");
}

TEST(Candidates, EditsAndText) {
    TTlumaczenia c;
    for (const char* t : {"a", "b", "c"}) c.Get(c.Add()).TargetWords.push_back(t);
    // The first moves behind the second.
    EXPECT_TRUE(c.Move(0, 2));
    EXPECT_EQ(c.Get(0).TargetText() + c.Get(1).TargetText() + c.Get(2).TargetText(), "bac");
    // Moving an item onto itself reports false, as does a source or target out of range.
    EXPECT_FALSE(c.Move(1, 1));
    EXPECT_FALSE(c.Move(3, 0));
    EXPECT_FALSE(c.Move(0, 4));
    EXPECT_TRUE(c.InsertFixed(0, "12"));
    EXPECT_EQ(c.Get(0).FixedText, "12");
    // There are four candidates after the insertion, so position 6 is refused.
    EXPECT_FALSE(c.InsertFixed(6, "x"));
    EXPECT_EQ(c.Get(-1).TargetText(), "");

    TTlumaczenie t;
    t.TargetWords = {"nowy *5", "dom *1", "x"};
    // Each word loses its " *" code and the rest is joined with spaces; a word without a code is
    // taken whole.
    EXPECT_EQ(t.TargetText(), "nowy dom x");
}

TEST(Variants, SubCountsAndCurrentItems) {
    TZdanieSlowo item;
    item.SetSubCount(3);
    item.SetSub(1, 7);
    item.SetSub(3, 9); // out of range: ignored
    // Setting the same count again keeps the values, while a different count clears them: index 1
    // still exists with count 2, but reads 0.
    item.SetSubCount(3);
    EXPECT_EQ(item.GetSub(1), 7);
    EXPECT_EQ(item.GetSub(5), 0);
    item.SetSubCount(2);
    EXPECT_EQ(item.GetSub(1), 0);

    TZdania variants;
    // Must be set before Add, which gives the new variant that many items; Clear puts it back to
    // 0.
    variants.WordCount = 2;
    variants.Add();
    EXPECT_EQ(variants.Get(0)->Count(), 2);
    TZdanie* current = variants.Get(0);
    // An index out of range gives the current variant, not a default one as the readings do.
    EXPECT_EQ(variants.Get(5), current);
    variants.Clear();
    EXPECT_EQ(variants.WordCount, 0);
}
