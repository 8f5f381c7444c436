#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/untSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"

namespace {

std::string Pl(const char* s) {
    return Lit(s, LangPolish);
}

} // namespace

TEST(SlownikiFields, CodeBytes) {
    EXPECT_EQ(RecordCodeByte("dom_", "_"), 0);
    EXPECT_EQ(RecordCodeByte("dom", "_"), 0);
    EXPECT_EQ(RecordCodeByte("dom_Ax", "_"), 'A');
    EXPECT_EQ(RecordCodeByte2("dom_A", "_"), 0);
    EXPECT_EQ(RecordCodeByte2("dom_AB", "_"), 'B');
    EXPECT_EQ(RecordTextBefore("dom_A", "_"), "dom");
    EXPECT_EQ(RecordTextBefore("dom", "_"), "");

    struct {
        int stored;
        TLanguageId lang;
        int code;
    } cases[] = {
        {15, LangSpanish, 11}, {17, LangItalian, 13},  {15, LangPolish, 15},    {18, LangSpanish, 18},
        {209, LangEnglish, 9}, {213, LangEnglish, 13}, {211, LangEnglish, 211}, {26, LangGerman, 9},
        {28, LangGerman, 13},  {26, LangSpanish, 26},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredCodeToCode(static_cast<std::uint8_t>(c.stored), c.lang), c.code) << c.stored;
    EXPECT_EQ(RecordCodeValue(std::string("x_") + char(16), LangSpanish, "_"), 12);
}

TEST(SlownikiFields, WeightsAndBuiltLines) {
    EXPECT_EQ(RecordMarkerWeight(""), 50);
    EXPECT_EQ(RecordMarkerWeight("abc+"), 100);
    EXPECT_EQ(RecordMarkerWeight("abc"), 50);
    EXPECT_EQ(RecordMarkerWeight(std::string("abc") + char(0x87)), 10);
    for (int w : {0, 10, 20, 30, 70, 80, 90, 100})
        EXPECT_EQ(MarkerToWeight(WeightToMarker(w)), w);
    EXPECT_EQ(WeightToMarker(40), 0);
    EXPECT_EQ(WeightToMarker(50), 0);

    EXPECT_EQ(BuildRecordLine("dom", 'A', 'B', "_", 50, true, "xy"), "dom_ABxy");
    EXPECT_EQ(BuildRecordLine("dom", 'A', 0, "_", 40, true, "xy"), "dom_Axy");
    EXPECT_EQ(BuildRecordLine("dom", 'A', 'B', "_", 100, false, "xy"), "dom_Axy+");

    std::vector<std::string> list;
    AddRecordLine(list, "dom", 'A', 'B', "_", 0, true, "x");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], "dom_ABx#");
    EXPECT_TRUE(UsesTwoCodeBytes(LangHungarian));
    EXPECT_FALSE(UsesTwoCodeBytes(LangSpanish));
}

TEST(SlownikiFields, TextAfterCodes) {
    const std::string group = std::string(1, char(0xF7));
    EXPECT_EQ(RecordTextAfterCodes("dom_Aabc+", false, false, "_", false), "abc+");
    EXPECT_EQ(RecordTextAfterCodes("dom_Aabc+", true, false, "_", false), "abc");
    EXPECT_EQ(RecordTextAfterCodes("dom_ABabc", true, false, "_", true), "abc");
    EXPECT_EQ(RecordTextAfterCodes("dom_Aab" + group + "cd+", false, true, "_", false), "ab+");
    EXPECT_EQ(RecordTextAfterCodes("dom_Aab" + group + "cd+", true, true, "_", false), "ab");
    EXPECT_EQ(RecordTextAfterCodes("dom_A", true, true, "_", false), "");
    EXPECT_EQ(RecordTextAfterCodes("dom", true, true, "_", false), "");
}

TEST(SlownikiFields, RenumberOldCode) {
    EXPECT_EQ(RenumberOldCode(15, 20, LangPolish), 205);
    EXPECT_EQ(RenumberOldCode(109, 20, LangPolish), 189);
    EXPECT_EQ(RenumberOldCode(141, 20, LangPolish), 1);
    EXPECT_EQ(RenumberOldCode(228, 20, LangPolish), 228);
    EXPECT_EQ(RenumberOldCode(181, 16, LangPolish), 1);
    EXPECT_EQ(RenumberOldCode(2, 16, LangPolish), 255);
    EXPECT_EQ(RenumberOldCode(15, 24, LangPolish), 15);
    EXPECT_EQ(RenumberOldCode(15, 20, LangSpanish), 15);
}

TEST(SlownikiFields, KeysAndTexts) {
    EXPECT_EQ(RecordKeyPart("  casa (x) _1 hogar", "_", 0, TCharSet{}, TCharSet{}), "casa (x)");
    EXPECT_EQ(RecordKeyPart("casa  (x)  blanca_1", "_", 0, TCharSet{'('}, TCharSet{}), "casa blanca");
    EXPECT_EQ(RecordKeyPart("casa blanca", "_", 1, TCharSet{}, TCharSet{}), "casa");
    EXPECT_EQ(RecordKeyPart(" casa", "_", 1, TCharSet{}, TCharSet{}), " casa");
    EXPECT_EQ(RecordKeyPart("casa blanca", "_", 2, TCharSet{}, TCharSet{}), "");
    EXPECT_EQ(RecordKeyPart("ca*sa_1", "_", 0, TCharSet{}, TCharSet{'*'}), "casa");

    EXPECT_EQ(RecordTextAfter("casa_1 hogar", "_", 0, true), " hogar");
    EXPECT_EQ(RecordTextAfter("casa_1 hogar", "_", 0, false), "1 hogar");
    EXPECT_EQ(RecordTextAfter("casa hogar", "_", 1, false), "hogar");
    EXPECT_EQ(RecordTextAfter("casa hogar", "_", 0, false), "");
    EXPECT_EQ(RecordTextAfter("casa_1", "_", 0, true), "");
}

TEST(SlownikiFields, RecordCodeField) {
    const std::string line = "casa _##1 hogar ; dom ##8 alojar##3 x";
    EXPECT_EQ(RecordCodeField(line, "", AlphabetSpanish, false), " hogar ; dom ");
    EXPECT_EQ(RecordCodeField(line, "<8>", AlphabetSpanish, false), " alojar");
    EXPECT_EQ(RecordCodeField(line, "<8>", AlphabetSpanish, true), "##8 alojar");
    EXPECT_EQ(RecordCodeField(line, "<3>", AlphabetSpanish, true), "##3 x");
    EXPECT_EQ(RecordCodeField(line, "<7>", AlphabetSpanish, false), "");
    EXPECT_EQ(RecordCodeField("casa 1 hogar", "", AlphabetSpanish, false), "");
    EXPECT_EQ(RecordCodeField("casa _##", "", AlphabetSpanish, false), "");
}

TEST(SlownikiFields, CleanCodeText) {
    const std::string m86(1, char(0x86)), m87(1, char(0x87));
    struct {
        std::string code;
        TAlphabetId alphabet;
        bool cut;
        std::string expected;
    } cases[] = {
        {" #1_ ", AlphabetSpanish, false, "1"},
        {"3>>", AlphabetGerman, false, "3"},
        {"3>>", AlphabetSpanish, false, "3>>"},
        {"vt12", AlphabetEnglish, false, "12"},
        {"abc", AlphabetEnglish, false, "c"},
        {"1" + m86 + "2" + m87, AlphabetSpanish, false, "1" + m86 + "2"},
        {"1" + m86 + "2", AlphabetSpanish, true, "1"},
        {"", AlphabetEnglish, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanCodeText(c.code, c.alphabet, c.cut, TCharSet{}), c.expected) << c.code;
    EXPECT_EQ(CleanCodeText("1x", AlphabetSpanish, false, TCharSet{'x'}), "1");
}

TEST(SlownikiFields, CleanMeaningText) {
    const TCharSet none;
    EXPECT_EQ(CleanMeaningText("hogar ; domicilio", AlphabetSpanish, false, none, none, none, false),
              "hogar domicilio");
    EXPECT_EQ(CleanMeaningText("dom *1 +5 $2 ``link biały", AlphabetPolish, false, none, none, none, false),
              "dom biały");
    EXPECT_EQ(CleanMeaningText("dom *1 biały", AlphabetPolish, false, none, none, none, true),
              "dom *1 biały");
    EXPECT_EQ(CleanMeaningText("(pot.) dom [x] {y} <z>", AlphabetPolish, true, none, none, none, false),
              "dom");
    EXPECT_EQ(CleanMeaningText("(pot.) dom [x]", AlphabetPolish, true, none, none, TCharSet{'('}, false),
              "(pot.) dom");
    EXPECT_EQ(CleanMeaningText("a /// b // c /-/ d", AlphabetPolish, false, none, none, none, false),
              "a b c d");
    EXPECT_EQ(CleanMeaningText("a-b", AlphabetPolish, false, TCharSet{'-'}, none, none, false), "ab");
    EXPECT_EQ(CleanMeaningText("a:b", AlphabetPolish, false, none, TCharSet{':'}, none, false), "a");
    // Russian in the internal form writes "$" inside words.
    EXPECT_EQ(CleanMeaningText("a$b $2", AlphabetRussian, false, none, none, none, false), "a$b");
}

TEST(SlownikiFields, StripAngleComments) {
    const TCharSet codes{'*'};
    const std::string b1(1, char(0xB1));
    EXPECT_EQ(StripAngleComments("dom <chata>", codes), "chata");
    EXPECT_EQ(StripAngleComments("wielki dom <chata> stoi", codes), "wielki chata stoi");
    EXPECT_EQ(StripAngleComments("wielki dom *1 <chata *2>", codes), "wielki chata *2");
    EXPECT_EQ(StripAngleComments("dom < " + b1 + " > biały", codes), "");
    EXPECT_EQ(StripAngleComments("dom < > biały <bielutki>", codes), "dom  bielutki");
    EXPECT_EQ(StripAngleComments("dom", codes), "");
    EXPECT_EQ(StripAngleComments("<chata", codes), "chata");
    EXPECT_EQ(StripAngleComments("dom <chata" + b1 + ">", codes), "chata");
}

TEST(SlownikiFields, FindFieldWithWord) {
    const std::string text = std::string(" ab ") + char(0x86) + " cd" + char(0x87) + "ef";
    EXPECT_EQ(FindFieldWithWord(text, "<cd><ef>"), "cd");
    EXPECT_EQ(FindFieldWithWord(text, "<ef>"), "ef");
    EXPECT_EQ(FindFieldWithWord(text, "<x>"), "");
}

TEST(SlownikiExchange, EntryModel) {
    TCustomSlownikHasloItems items(AlphabetSpanish, AlphabetPolish);
    TCustomSlownikHaslo& entry = items.Add().Entry();
    EXPECT_EQ(entry.Alphabet1, AlphabetSpanish);
    EXPECT_EQ(entry.Alphabet2, AlphabetPolish);
    entry.Headword = " casa _1 hogar";
    EXPECT_EQ(entry.HeadwordPart(), "casa");
    entry.SubRecords.AddNew();
    TCustomSlownikPodrekord* sub = entry.SubRecords.Get(0);
    ASSERT_NE(sub, nullptr);
    sub->Code = "#1 ";
    EXPECT_EQ(sub->CleanCode(), "1");
    int m = sub->Meanings.AddNew();
    sub->Meanings.Get(m)->Text = Pl("dom *1 (pot.) ; chata");
    EXPECT_EQ(sub->Meanings.Get(m)->DisplayText(), Pl("dom chata"));

    EXPECT_EQ(items.GetItem(1), nullptr);
    EXPECT_EQ(items.GetItem(-1), nullptr);
    EXPECT_EQ(entry.SubRecords.Get(1), nullptr);
    EXPECT_EQ(sub->Meanings.Get(5), nullptr);
    EXPECT_EQ(entry.Phrases.Get(0), nullptr);
    sub->Meanings.Delete(7);
    EXPECT_EQ(sub->Meanings.Count(), 1);
    entry.SubRecords.Delete(0);
    EXPECT_EQ(entry.SubRecords.Count(), 0);
}

TEST(SlownikiExchange, EnglishVerbLosesTo) {
    TCustomSlownikHaslo entry(AlphabetPolish, AlphabetEnglish);
    entry.Headword = "iść";
    entry.SubRecords.AddNew();
    TCustomSlownikPodrekord* sub = entry.SubRecords.Get(0);
    sub->Code = "8";
    sub->Meanings.Get(sub->Meanings.AddNew())->Text = "to go";
    EXPECT_EQ(sub->PosOf(), 1);
    EXPECT_EQ(sub->Meanings.Get(0)->DisplayText(), "go");
    sub->Code = "5";
    EXPECT_EQ(sub->Meanings.Get(0)->DisplayText(), "to go");
}

TEST(SlownikiExchange, SplitWords) {
    TCustomSlownikZnaczenieSTL words("*");
    words.SplitWords(Pl("dom *1  biały"));
    ASSERT_EQ(words.Count(), 2);
    EXPECT_EQ(words.ItemWord(0), "dom");
    EXPECT_EQ(words.ItemRest(0), "1");
    EXPECT_EQ(words.ItemWord(1), Pl("biały"));
    EXPECT_EQ(words.ItemRest(1), "");
    EXPECT_EQ(words.ItemWord(2), "");
    EXPECT_EQ(words.ItemRest(-1), "");
    words.SplitWords("");
    EXPECT_EQ(words.Count(), 0);
}
