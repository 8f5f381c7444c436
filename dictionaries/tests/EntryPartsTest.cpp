/*
 * Parses the parts of a dictionary entry, meaning government patterns, phrases and user
 * information, and compares the resulting fields with expected values. The two list types are
 * filled through AddParsed, which takes the text together with the line settings built in
 * EntryViews.h, and are read back by index through Get. The settings decide the outcome as much as
 * the text does: the same government text is spelled differently for a Polish and for a Spanish
 * target. The user information object reads its whole text in one Parse call and can write it back
 * with ToText.
 */
#include <gtest/gtest.h>

#include <string>

#include "EntryViews.h"
#include "dictionaries/untTransSlownikRekcje.h"
#include "foundation/untLiteral.h"

TEST(Government, SidesPrepositionsAndCases) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikRekcje list;
    // Text without a colon belongs to the target side: "2" leaves both prepositions empty, gives
    // target case 2 and a source case of -1. AddParsed returns the index of the new entry.
    EXPECT_EQ(list.AddParsed("2", es), 0);
    EXPECT_EQ(list.AddParsed("de2:z2", es), 1);
    EXPECT_EQ(list.AddParsed("zestrony2", es), 2);
    EXPECT_EQ(list.AddParsed("a:na", es), 3);

    const TTransSlownikRekcja* r = list.Get(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SourcePreposition, "");
    EXPECT_EQ(r->TargetPreposition, "");
    EXPECT_EQ(r->SourceCase(), -1);
    EXPECT_EQ(r->TargetCase(), 2);
    r = list.Get(1);
    EXPECT_EQ(r->SourcePreposition, "de");
    EXPECT_EQ(r->SourceCaseText, "2");
    EXPECT_EQ(r->TargetPreposition, "z");
    EXPECT_EQ(r->TargetCase(), 2);
    EXPECT_EQ(list.Get(2)->TargetPreposition, "ze strony");
    // A preposition with no digit, as in "a:na", has no case, which reads as -1.
    EXPECT_EQ(list.Get(3)->TargetCase(), -1);

    // Only a Polish target spells the joined prepositions out.
    TTransSlownikRekcje other;
    other.AddParsed("zestrony2", PolishSpanishView());
    EXPECT_EQ(other.Get(0)->TargetPreposition, "zestrony");
}

TEST(Government, GermanEndings) {
    TMainLineGrammar de = SpanishPolishView();
    // Just the target language changes; the marker sets are still those of the Spanish-Polish
    // view.
    de.Lang2 = LangGerman;
    // A letter after the digit leaves the case text and sets its flag, but "3je" loses both
    // letters and sets neither flag.
    struct {
        const char* text;
        const char* caseText;
        bool j, e;
    } cases[] = {{"3je", "3", false, false},
                 {"3j", "3", true, false},
                 {"4e", "4", false, true},
                 {"4", "4", false, false}};
    for (const auto& c : cases) {
        TTransSlownikRekcje list;
        list.AddParsed(c.text, de);
        EXPECT_EQ(list.Get(0)->TargetCaseText, c.caseText) << c.text;
        EXPECT_EQ(list.Get(0)->EndingJ, c.j) << c.text;
        EXPECT_EQ(list.Get(0)->EndingE, c.e) << c.text;
    }
}

TEST(Government, ListAccessAndCopies) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikRekcje list;
    EXPECT_EQ(list.Get(0), nullptr);
    list.AddParsed("de2:z2", es);
    EXPECT_EQ(list.Current(), list.Get(0));
    EXPECT_EQ(list.Get(1), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    TTransSlownikRekcje copy;
    copy.Assign(list);
    // Emptying the source after Assign shows that the copy keeps entries of its own.
    list.Clear();
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Get(0)->SourcePreposition, "de");
    // An index past the end is refused with false. Once the last entry is gone, Current gives
    // null.
    EXPECT_FALSE(copy.Delete(3));
    EXPECT_TRUE(copy.Delete(0));
    EXPECT_EQ(copy.Current(), nullptr);
}

TEST(Phrases, KeyCodeTranslationAndMarks) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikZwroty list;
    // The key runs up to the underscore, without the leading sign. Digits right after the
    // underscore are the code; with no code, as in the second phrase, the space stays at the front
    // of the translation.
    list.AddParsed(Lit("×casa blanca_1 dom biały", LangPolish), es);
    list.AddParsed(Lit("×casa [grande]_ wielki dom", LangPolish), es);
    list.AddParsed("casa_1", es);
    // The byte 0x89 marks the meaning before it. A marked later meaning is cut out with the comma
    // before it, giving ", y" and "x, z"; a marked first one takes the comma after it, giving "y,"
    // and " z".
    list.AddParsed("a_1 x, y \x89, z", es);
    list.AddParsed("a_1 y \x89, z", es);
    ASSERT_EQ(list.Count(), 5);

    EXPECT_EQ(list.Get(0)->Key, "casa blanca");
    EXPECT_EQ(list.Get(0)->Code, "1");
    EXPECT_EQ(list.Get(0)->Translation, Lit("dom biały", LangPolish));
    EXPECT_EQ(list.Get(1)->Key, "casa grande");
    EXPECT_EQ(list.Get(1)->Code, "");
    EXPECT_EQ(list.Get(1)->Translation, " wielki dom");
    EXPECT_EQ(list.Get(2)->Code, "1");
    EXPECT_EQ(list.Get(2)->Translation, "");
    EXPECT_EQ(list.Get(3)->MarkedLater, ", y");
    EXPECT_EQ(list.Get(3)->Translation, "x, z");
    EXPECT_EQ(list.Get(4)->MarkedFirst, "y,");
    EXPECT_EQ(list.Get(4)->Translation, " z");
    EXPECT_EQ(list.Get(5), nullptr);

    TTransSlownikZwroty copy;
    copy.Assign(list);
    EXPECT_EQ(copy.Get(4)->MarkedFirst, "y,");
}

TEST(UserInfo, ReadAndWrite) {
    TTransSlownikSUInfo info;
    EXPECT_EQ(info.PartOfSpeech, 13);
    info.Parse("cm:1 kwal: formy:-1 kwalodm:8");
    EXPECT_EQ(info.PartOfSpeech, 1);
    EXPECT_EQ(info.Qualifier, "");
    EXPECT_TRUE(info.Forms);
    EXPECT_EQ(info.InflectionQualifier, "8");
    EXPECT_EQ(info.ToText(), "cm:1 kwal: formy:-1 kwalodm:8");

    // The same object is parsed again, so Forms must fall back to false when formy is absent. An
    // empty cm gives 0, while a missing cm gives 13, as the next text shows.
    info.Parse("(PODSUINFO cm: kwal:1 )");
    EXPECT_EQ(info.PartOfSpeech, 0);
    EXPECT_EQ(info.Qualifier, "1");
    EXPECT_FALSE(info.Forms);

    info.Parse("(ZNACZSUINFO kwal:x unknown:5 )");
    EXPECT_EQ(info.PartOfSpeech, 13);
    EXPECT_EQ(info.Qualifier, "x");
}

TEST(UserInfo, FormyValuesNeverStopTheRead) {
    // The last value exceeds the 64-bit integer range, and "--1" is no number; both must read as
    // false without an exception.
    struct {
        const char* value;
        bool forms;
    } cases[] = {{"0", false},   {"-1", true},     {"1", true},
                 {"TRUE", true}, {"false", false}, {"tak", false},
                 {"", false},    {"--1", false},   {"99999999999999999999", false}};
    for (const auto& c : cases) {
        TTransSlownikSUInfo info;
        // The value sits between two other fields, so a read that stopped at formy would lose
        // kwalodm.
        info.Parse(std::string("cm:2 formy:") + c.value + " kwalodm:8");
        EXPECT_EQ(info.Forms, c.forms) << c.value;
        EXPECT_EQ(info.InflectionQualifier, "8") << c.value;
        EXPECT_EQ(info.PartOfSpeech, 2) << c.value;
    }
}
