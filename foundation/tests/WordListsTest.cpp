#include <gtest/gtest.h>

#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

} // namespace

TEST(WordLists, WordAndCommaListMembership) {
    struct Case {
        const char* word;
        const char* list;
        bool ignoreCase, stripDigits, found;
    } cases[] = {
        {"nie1", "<nie><nie1><nie2>", false, false, true},
        {"nie2", "<nie><nie1>", false, true, true}, // found as nie
        {"nie2", "<nie><nie1>", false, false, false},
        {"Wy", "<wy><wasz>", true, false, true},
        {"Wy", "<wy><wasz>", false, false, false},
        {"wy", "<WY>", true, false, true},
        {"bardzo dużo", "<bardzo dużo><nie>", false, false, true},
        {"wa", "<wasz>", false, false, false},
        {"", "<a><>", false, false, true},
        {"", "<a>", false, false, false},
        {"ŻÓŁW", "<żółw>", true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWordInList(Pl(c.word), Pl(c.list), c.ignoreCase, c.stripDigits), c.found)
            << c.word << " in " << c.list;

    struct Item {
        const char* item;
        const char* list;
        bool found;
    } items[] = {
        {"b", "a,b,c", true},       {"a", "a,b", true},         {"c", "b,c", true}, {"a", "a", true},
        {"a,", "a,b", false},       {"", "a,,b", false},        {"", "", false},    {"ab", "abc,b", false},
        {"be ", "be ,have ", true}, {"be", "be ,have ", false},
    };
    for (const Item& c : items)
        EXPECT_EQ(IsInCommaList(c.item, c.list), c.found) << c.item << " in " << c.list;
}

TEST(WordLists, PrefixSuffixAndCounts) {
    EXPECT_TRUE(StartsWithText("abc", "", true));
    EXPECT_TRUE(StartsWithText(Pl("Żaba"), Pl("ża"), false));
    EXPECT_FALSE(StartsWithText(Pl("Żaba"), Pl("ża"), true));
    EXPECT_FALSE(StartsWithText("a", "ab", false));
    EXPECT_FALSE(EndsWithText("a", "abc", false));
    EXPECT_TRUE(EndsWithText("abc", "", true));
    EXPECT_TRUE(EndsWithText("1ST", "st", false));

    EXPECT_EQ(LeftChars("abc", 2), "ab");
    EXPECT_EQ(LeftChars("abc", 9), "abc");
    EXPECT_EQ(RightChars("ab", 5), "ab");
    EXPECT_EQ(RightChars("abc", 1), "c");
    EXPECT_EQ(DropFirstChars("abc", 1), "bc");
    EXPECT_EQ(DropFirstChars("abc", 3), "");
    EXPECT_EQ(DropLastChars("ab", 5), "");
    EXPECT_EQ(DropLastChars("abc", 1), "ab");
    EXPECT_EQ(LeftChars("abc", -1), "");
    EXPECT_EQ(DropLastChars("abc", -1), "abc");

    const TCharSet vowels{'a', 'e', 'o'};
    EXPECT_TRUE(EndsWithAfterCharIn("kaKI", vowels, "ki"));
    EXPECT_FALSE(EndsWithAfterCharIn("kki", vowels, "ki"));
    EXPECT_FALSE(EndsWithAfterCharIn("ki", vowels, "ki")); // nothing before the suffix

    std::string s = "przedszkole";
    EXPECT_TRUE(ReplacePrefix(s, "przed", "po"));
    EXPECT_EQ(s, "poszkole");
    EXPECT_FALSE(ReplacePrefix(s, "PO", "x"));
    EXPECT_TRUE(ReplaceEnding(s, "OLE", "ow", false));
    EXPECT_EQ(s, "poszkow");
    EXPECT_FALSE(ReplaceEnding(s, "xx", "", true));

    EXPECT_EQ(LastConsonantPos(Pl("kość")), 4);
    EXPECT_EQ(LastConsonantPos("boya"), 1); // y and a are no consonants
    EXPECT_EQ(LastConsonantPos("quiv"), 0);
    EXPECT_EQ(LastConsonantPos(Pl("ŁÓ")), 1);
    EXPECT_EQ(LastConsonantPos(""), 0);
}

TEST(WordLists, CommaListsOfPrefixesAndEndings) {
    EXPECT_TRUE(StartsWithAnyOf("anything", ",x", true));  // a leading comma is an empty item
    EXPECT_FALSE(StartsWithAnyOf("anything", "x,", true)); // a trailing comma adds none
    EXPECT_FALSE(StartsWithAnyOf("abc", "", true));
    EXPECT_TRUE(StartsWithAnyOf("Nad", "pod,nad", false));
    EXPECT_TRUE(EndsWithAnyOf("rogi", "ki,gi", true));
    EXPECT_FALSE(EndsWithAnyOf("ROGI", "ki,gi", true));

    const TCharSet nasal{'n', 'm'};
    EXPECT_TRUE(EndsWithAnyOfAfterCharIn("domki", nasal, "ki,mki", true));
    EXPECT_FALSE(EndsWithAnyOfAfterCharIn("mki", nasal, "mki", true));

    EXPECT_EQ(RemovePrefixFromList("Niedobry", "nie,nied", false), "dobry");
    EXPECT_EQ(RemovePrefixFromList("dobry", "nie", false), "dobry");
    EXPECT_EQ(RemoveEndingFromList("domami", "ami,mi", true), "dom");
    EXPECT_EQ(RemoveEndingFromList("dom", "ami", true), "dom");

    std::string stem = "old", ending = "old";
    EXPECT_TRUE(SplitEndingFromList("DOMAMI", "mi,ami", stem, ending, false));
    EXPECT_EQ(stem, "DOMA");
    EXPECT_EQ(ending, "MI"); // as written in the text
    EXPECT_FALSE(SplitEndingFromList("dom", "mi", stem, ending, false));
    EXPECT_EQ(stem, "DOMA");
    EXPECT_EQ(ending, "MI");
}

TEST(WordLists, PairLists) {
    std::string result = "unchanged";
    EXPECT_TRUE(ReplaceEndingFromList("kota", "ta=t,a=", result, true));
    EXPECT_EQ(result, "kot");
    result = "unchanged";
    EXPECT_FALSE(ReplaceEndingFromList("kot", "ta=t,a=", result, true));
    EXPECT_EQ(result, "unchanged");
    EXPECT_TRUE(ReplaceEndingFromList("1st", "st=,nd=,rd=,th=", result, false));
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(ReplaceEndingFromList("1ST", "st=,nd=,rd=,th=", result, false));
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(ReplaceEndingFromList("mama", "=ka", result, true)); // an empty old side always applies
    EXPECT_EQ(result, "mamaka");
    // Rewriting in place: the same variable as text and result.
    std::string word = Pl("liści");
    EXPECT_TRUE(ReplaceEndingFromList(word, Pl("owie=,dzy=g,ści=st,ci=t,e=,i="), word, true));
    EXPECT_EQ(word, "list");

    EXPECT_TRUE(ReplacePrefixFromList("naj", "naj=,na=x", result, true));
    EXPECT_EQ(result, "");
    word = "nadto";
    EXPECT_TRUE(ReplacePrefixFromList(word, "naj=,na=po", word, true));
    EXPECT_EQ(word, "podto");

    std::string value = "keep";
    EXPECT_TRUE(ListValueOfKey("b", "a=1,b=2,b=3", value));
    EXPECT_EQ(value, "2");
    EXPECT_FALSE(ListValueOfKey("B", "a=1,b=2", value));
    EXPECT_EQ(value, "2");
    // An item without "=" takes the next pair's "=" as its own.
    EXPECT_TRUE(ListValueOfKey("a,b", "a,b=2", value));

    struct Case {
        const char* list;
        int n;
        const char* in;
        const char* out; // nullptr: no change
    } cases[] = {
        {"o=ó,ę=ą", 1, "dobro", "dobró"}, {"o=ó,ę=ą", 1, "wodorosty", "wodorósty"},
        {"o=ó,ę=ą", 1, "ręka", "rąka"},   {"x=ks", 1, "taxi", "taksi"},
        {"o=ó", 1, "kit", nullptr},       {"ab=X", 2, "abcab", "abcX"},
        {"o=ó", 5, "dom", nullptr},
    };
    for (const Case& c : cases) {
        std::string s = Pl(c.in);
        EXPECT_EQ(ReplaceLastFromList(Pl(c.list), c.n, s), c.out != nullptr) << c.in;
        EXPECT_EQ(s, Pl(c.out ? c.out : c.in)) << c.in;
    }
}

TEST(WordLists, SplittingAtMarksAndSeparators) {
    std::string name, marks;
    SplitAtStarMark(Pl("musieć *8"), name, marks, false);
    EXPECT_EQ(name, Pl("musieć"));
    EXPECT_EQ(marks, "*8");
    SplitAtStarMark(Pl("musieć *8"), name, marks, true);
    EXPECT_EQ(marks, "8");
    SplitAtStarMark("dom", name, marks, true);
    EXPECT_EQ(name, "dom");
    EXPECT_EQ(marks, "");

    struct Case {
        const char* s;
        const char* sep;
        bool sepToLeft, dropSep;
        const char* left;
        const char* right;
    } cases[] = {
        {"a,b,c", ",", false, false, "a", ",b,c"}, {",b,c", ",", false, false, ",b", ",c"},
        {",c", ",", false, false, ",c", ""},       {"a,b,c", ",", true, false, "a,", "b,c"},
        {"a,b,c", ",", false, true, "a", "b,c"},   {",b", ",", true, false, ",", "b"},
        {"a::b", "::", false, true, "a", "b"},     {"abc", ",", false, false, "abc", ""},
        {"abc", "", false, false, "abc", ""},
    };
    for (const Case& c : cases) {
        std::string left = "x", right = "y";
        SplitAtText(c.s, c.sep, left, right, c.sepToLeft, c.dropSep);
        EXPECT_EQ(left, c.left) << c.s;
        EXPECT_EQ(right, c.right) << c.s;
    }

    std::vector<std::string> list = {"stale"};
    SplitToList("a,b,c", ",", list, false, false);
    EXPECT_EQ(list, (std::vector<std::string>{"a", ",b", ",c"}));
    SplitToList("a,,b,c,", ",", list, false, true);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    SplitToList("a,b", ",", list, true, false);
    EXPECT_EQ(list, (std::vector<std::string>{"a,", "b"}));
    SplitToList("ab", "", list, false, false); // an empty separator cuts nothing and ends
    EXPECT_EQ(list, (std::vector<std::string>{"ab"}));
    SplitToList("", ",", list, false, false);
    EXPECT_TRUE(list.empty());
}
