/*
 * Checks the list and text helpers mostly by tables of literal inputs with expected results. Word
 * lists hold items in angle brackets, comma lists hold bare items, and pair lists hold old=new
 * items that drive replacement. IsWordInList is checked against the plain search as well, then
 * with a buffer whose text changes, after thousands of other lists and from several threads,
 * because an answer kept from an earlier question must still fit the present text. Many cases
 * reuse an output variable from the step before, so the order of lines within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// Polish literals pass through here before they meet the helpers, and the expected positions then
// count each letter as one: the last consonant of kość is at 4.
std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

} // namespace

TEST(WordLists, WordAndCommaListMembership) {
    // A word matches a whole bracketed item and not a part of one, so "wa" is not found in
    // "<wasz>". The empty word is found only where the list holds "<>".
    struct Case {
        const char* word;
        const char* list;
        TCase textCase;
        // Digits are stripped from the word asked for, not from the items of the list.
        bool stripDigits, found;
    } cases[] = {
        {"nie1", "<nie><nie1><nie2>", TCase::Exact, false, true},
        {"nie2", "<nie><nie1>", TCase::Exact, true, true}, // found as nie
        {"nie2", "<nie><nie1>", TCase::Exact, false, false},
        {"Wy", "<wy><wasz>", TCase::Ignore, false, true},
        {"Wy", "<wy><wasz>", TCase::Exact, false, false},
        {"wy", "<WY>", TCase::Ignore, false, true},
        {"bardzo dużo", "<bardzo dużo><nie>", TCase::Exact, false, true},
        {"wa", "<wasz>", TCase::Exact, false, false},
        {"", "<a><>", TCase::Exact, false, true},
        {"", "<a>", TCase::Exact, false, false},
        {"ŻÓŁW", "<żółw>", TCase::Ignore, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWordInList(Pl(c.word), Pl(c.list), c.textCase, c.stripDigits), c.found)
            << c.word << " in " << c.list;

    // Blanks belong to the item, so "be" does not match "be ". The empty item is not found even
    // between two commas, and text with a comma in it, such as "a,", matches nothing.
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

// The plain search that the kept item sets must answer as.
bool PlainSearch(std::string_view word, std::string_view list, TCase textCase, bool stripDigits) {
    // Digits must go before the brackets are added: "nie2" becomes "nie" and then "<nie>". With
    // the bracket already in place the text would no longer end in a digit.
    const std::string w = stripDigits ? StripTrailingDigits(word) : std::string(word);
    // The brackets tie the match to the borders of an item, yet a word with brackets of its own
    // can span several: "beta><gamma" is found in the first list below.
    return ContainsSubText("<" + w + ">", list, textCase);
}

TEST(WordLists, WordListAnswersAsAPlainSearchOnHostileLists) {
    // Long enough to be kept as sets; brackets unbalanced, nested, empty,
    // upper-case letters that lower into items, digits.
    const std::vector<std::string> lists = {
        "<alpha><beta><gamma><delta><epsilon>",
        "<alpha<beta><gamma>>delta><<epsilon>>",
        "<><a b><><ALPHA><Beta>>><<<zeta  zeta>",
        "alpha>beta<gamma<delta>epsilon>zeta<eta>theta",
        "<nie1><nie2><nie><x9><9><12><ab1c>",
        Pl("<ŻÓŁW><żaba><Łąka><ŚLIMAK><>,<a>b<c>"),
        "no brackets at all in this long list here",
        // Enough items that their length-and-edge bits cover the table.
        [] {
            std::string many;
            // The items run from "<w0x>" to "<w4893x>" in steps of 7, so W4893X is found only when
            // case is ignored and w4894x is not found at all.
            for (int i = 0; i < 700; ++i) many += "<w" + std::to_string(i * 7) + "x>";
            return many;
        }(),
    };
    // Some words carry brackets on purpose: "alpha<beta" becomes "<alpha<beta>", which stands in
    // the second list although its brackets do not pair up.
    const std::vector<std::string> words = {
        "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "ALPHA", "Beta", "beta><gamma",
        "alpha<beta", "", "a b", "zeta  zeta", "nie", "nie1", "nie12", "nie2", "x9", "x", "9", "12",
        "129", "ab1c", "ab1c7", Pl("żółw"), Pl("ŻABA"), Pl("łąka"), Pl("Ślimak"), "b", "c", "<a>", ">",
        "<", "theta", "gamma<delta",
        // The length and the first and last letters of items, not items.
        "alxha", "bxta", "Gxmma", "w8x", "w7x", "w49x", "w48x", "W4893X", "w4894x", "wx",
    };
    for (int round = 0; round < 2; ++round) // the second round reads the kept sets
        for (const std::string& list : lists)
            for (const std::string& word : words)
                for (TCase textCase : {TCase::Exact, TCase::Ignore})
                    for (bool strip : {false, true})
                        EXPECT_EQ(IsWordInList(word, list, textCase, strip),
                                  PlainSearch(word, list, textCase, strip))
                            << word << " in " << list << (textCase == TCase::Ignore ? " ignoring case" : "")
                            << (strip ? " without digits" : "");
}

TEST(WordLists, WordListInAReusedBufferFollowsItsText) {
    // One buffer, one address, its text changing between the questions (a
    // list built per call): the answers follow the text.
    std::string list(40, ' ');
    for (int i = 0; i < 12; ++i) {
        const std::string word = "word" + std::to_string(i);
        std::string text = "<first item><" + word + "><last item of the list>";
        // The text is 42 or 43 characters long, so this cuts it to 40 and the last item loses its
        // end. The word asked for ends by position 20, well before the cut.
        text.resize(list.size(), ' ');
        // Putting 40 characters in place of 40 needs no new memory, so address and length stay the
        // same. An answer remembered by those two alone would be wrong from the second turn on.
        list.replace(0, list.size(), text);
        ASSERT_EQ(list.size(), 40u);
        EXPECT_TRUE(IsWordInList(word, list, TCase::Exact, false)) << i;
        EXPECT_TRUE(IsWordInList("WORD" + std::to_string(i), list, TCase::Ignore, false)) << i;
        // The word of the next turn is not in the list yet. One turn later the same question must
        // give true, so a kept "not found" would show as well.
        EXPECT_FALSE(IsWordInList("word" + std::to_string(i + 1), list, TCase::Exact, false)) << i;
    }
}

TEST(WordLists, WordListAskedAgainAfterManyOthers) {
    // Enough lists that the kept sets are dropped in between: the list asked
    // first is still answered from its own text.
    const std::string first = "<kept><list><asked><first><and><last>";
    EXPECT_TRUE(IsWordInList("asked", first, TCase::Exact, false));
    for (int i = 0; i < 5000; ++i) {
        const std::string other = "<other" + std::to_string(i) + "><padding of the list>";
        // Each list is freed at the end of its turn, so a later one can land at the same address
        // with the same length and another text.
        ASSERT_TRUE(IsWordInList("other" + std::to_string(i), other, TCase::Exact, false)) << i;
    }
    EXPECT_TRUE(IsWordInList("asked", first, TCase::Exact, false));
    EXPECT_TRUE(IsWordInList("LAST", first, TCase::Ignore, false));
    // This word was an item of one of the lists in between, so finding it here would mean that the
    // items of two lists were mixed.
    EXPECT_FALSE(IsWordInList("other1", first, TCase::Exact, false));
}

TEST(WordLists, WordListsAskedByThreadsAtOnce) {
    const std::string list = "<one><two><three><four><five><six><seven>";
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so no lock is needed, and the vector is sized before
    // the threads start, so the elements do not move.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                // Two threads or more can ask for the same list in both case modes at once, while
                // the list built below belongs to one thread.
                if (!IsWordInList("five", list, TCase::Ignore, false)) ++wrong[t];
                if (IsWordInList("fiv", list, TCase::Exact, false)) ++wrong[t];
                const std::string own = "<thread" + std::to_string(t) + "><some padding for a set>";
                if (!IsWordInList("thread" + std::to_string(t), own, TCase::Exact, false)) ++wrong[t];
            }
        });
    // Joining comes before the counts are read: it makes the threads' writes visible here and
    // keeps the threads from outliving the locals they hold by reference.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(WordLists, ItemsAndOldSidesAsTheSearchesReadThem) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(CommaListItems("ki,gi"), (V{"ki", "gi"}));
    EXPECT_EQ(CommaListItems(",a,,b,"), (V{"", "a", "", "b"})); // no item after a trailing comma
    EXPECT_EQ(CommaListItems(""), V{});
    EXPECT_EQ(PairListOldSides("ie=,e=,o=ia"), (V{"ie", "e", "o"}));
    // A pair without "=" runs on to the next "=": the searches read it so.
    EXPECT_EQ(PairListOldSides("a,b=c,d"), (V{"a,b", "d"}));
    // An empty old side is still an entry, unlike the empty list above, which has no items.
    EXPECT_EQ(PairListOldSides("=x"), V{""});
}

TEST(WordLists, PrefixSuffixAndCounts) {
    EXPECT_TRUE(StartsWithText("abc", "", TCase::Exact));
    EXPECT_TRUE(StartsWithText(Pl("Żaba"), Pl("ża"), TCase::Ignore));
    EXPECT_FALSE(StartsWithText(Pl("Żaba"), Pl("ża"), TCase::Exact));
    EXPECT_FALSE(StartsWithText("a", "ab", TCase::Ignore));
    EXPECT_FALSE(EndsWithText("a", "abc", TCase::Ignore));
    EXPECT_TRUE(EndsWithText("abc", "", TCase::Exact));
    EXPECT_TRUE(EndsWithText("1ST", "st", TCase::Ignore));

    // Counts are held between 0 and the length of the text: 9 characters of "abc" are all three,
    // and -1 takes none or drops none.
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
    // The suffix is compared without regard to case, and the character just before it must be in
    // the set: here "a" stands before "KI".
    EXPECT_TRUE(EndsWithAfterCharIn("kaKI", vowels, "ki"));
    EXPECT_FALSE(EndsWithAfterCharIn("kki", vowels, "ki"));
    EXPECT_FALSE(EndsWithAfterCharIn("ki", vowels, "ki")); // nothing before the suffix

    // The calls work on one string in turn, from przedszkole to poszkole to poszkow. The failed
    // "PO" in between shows that the prefix is matched by exact case and that a miss changes
    // nothing.
    std::string s = "przedszkole";
    EXPECT_TRUE(ReplacePrefix(s, "przed", "po"));
    EXPECT_EQ(s, "poszkole");
    EXPECT_FALSE(ReplacePrefix(s, "PO", "x"));
    EXPECT_TRUE(ReplaceEnding(s, "OLE", "ow", TCase::Ignore));
    EXPECT_EQ(s, "poszkow");
    EXPECT_FALSE(ReplaceEnding(s, "xx", "", TCase::Exact));

    // Positions count from 1, and 0 means that no consonant was found.
    EXPECT_EQ(LastConsonantPos(Pl("kość")), 4);
    EXPECT_EQ(LastConsonantPos("boya"), 1); // y and a are no consonants
    // Neither q nor v counts as a consonant here.
    EXPECT_EQ(LastConsonantPos("quiv"), 0);
    EXPECT_EQ(LastConsonantPos(Pl("ŁÓ")), 1);
    EXPECT_EQ(LastConsonantPos(""), 0);
}

TEST(WordLists, CommaListsOfPrefixesAndEndings) {
    EXPECT_TRUE(StartsWithAnyOf("anything", ",x", TCase::Exact));  // a leading comma is an empty item
    EXPECT_FALSE(StartsWithAnyOf("anything", "x,", TCase::Exact)); // a trailing comma adds none
    EXPECT_FALSE(StartsWithAnyOf("abc", "", TCase::Exact));
    EXPECT_TRUE(StartsWithAnyOf("Nad", "pod,nad", TCase::Ignore));
    EXPECT_TRUE(EndsWithAnyOf("rogi", "ki,gi", TCase::Exact));
    EXPECT_FALSE(EndsWithAnyOf("ROGI", "ki,gi", TCase::Exact));

    const TCharSet nasal{'n', 'm'};
    // The item "ki" fits because "m" stands before it. "mki" alone would not, since "o" comes
    // before it.
    EXPECT_TRUE(EndsWithAnyOfAfterCharIn("domki", nasal, "ki,mki", TCase::Exact));
    EXPECT_FALSE(EndsWithAnyOfAfterCharIn("mki", nasal, "mki", TCase::Exact));

    // The first fitting item wins, not the longest: "nied" would have left "obry".
    EXPECT_EQ(RemovePrefixFromList("Niedobry", "nie,nied", TCase::Ignore), "dobry");
    EXPECT_EQ(RemovePrefixFromList("dobry", "nie", TCase::Ignore), "dobry");
    // List order decides here too: with "mi" first the result would be "doma".
    EXPECT_EQ(RemoveEndingFromList("domami", "ami,mi", TCase::Exact), "dom");
    EXPECT_EQ(RemoveEndingFromList("dom", "ami", TCase::Exact), "dom");

    std::string stem = "old", ending = "old";
    EXPECT_TRUE(SplitEndingFromList("DOMAMI", "mi,ami", stem, ending, TCase::Ignore));
    EXPECT_EQ(stem, "DOMA");
    EXPECT_EQ(ending, "MI"); // as written in the text
    // On a miss both outputs keep what they held, so the values of the call before are expected
    // again.
    EXPECT_FALSE(SplitEndingFromList("dom", "mi", stem, ending, TCase::Ignore));
    EXPECT_EQ(stem, "DOMA");
    EXPECT_EQ(ending, "MI");
}

TEST(WordLists, PairLists) {
    std::string result = "unchanged";
    EXPECT_TRUE(ReplaceEndingFromList("kota", "ta=t,a=", result, TCase::Exact));
    EXPECT_EQ(result, "kot");
    result = "unchanged";
    EXPECT_FALSE(ReplaceEndingFromList("kot", "ta=t,a=", result, TCase::Exact));
    EXPECT_EQ(result, "unchanged");
    EXPECT_TRUE(ReplaceEndingFromList("1st", "st=,nd=,rd=,th=", result, TCase::Ignore));
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(ReplaceEndingFromList("1ST", "st=,nd=,rd=,th=", result, TCase::Ignore));
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(
        ReplaceEndingFromList("mama", "=ka", result, TCase::Exact)); // an empty old side always applies
    EXPECT_EQ(result, "mamaka");
    // Rewriting in place: the same variable as text and result.
    std::string word = Pl("liści");
    // The more specific ending must stand earlier in the list: "ści=st" gives list, while "ci=t"
    // reached first would give liśt.
    EXPECT_TRUE(ReplaceEndingFromList(word, Pl("owie=,dzy=g,ści=st,ci=t,e=,i="), word, TCase::Exact));
    EXPECT_EQ(word, "list");

    // The prefix may be the whole text. The result is then empty, and the call still reports a
    // replacement.
    EXPECT_TRUE(ReplacePrefixFromList("naj", "naj=,na=x", result, TCase::Exact));
    EXPECT_EQ(result, "");
    word = "nadto";
    EXPECT_TRUE(ReplacePrefixFromList(word, "naj=,na=po", word, TCase::Exact));
    EXPECT_EQ(word, "podto");

    std::string value = "keep";
    // With a repeated key the first pair gives the value.
    EXPECT_TRUE(ListValueOfKey("b", "a=1,b=2,b=3", value));
    EXPECT_EQ(value, "2");
    // Keys are matched by exact case, and a miss leaves the value as it was.
    EXPECT_FALSE(ListValueOfKey("B", "a=1,b=2", value));
    EXPECT_EQ(value, "2");
    // An item without "=" takes the next pair's "=" as its own.
    EXPECT_TRUE(ListValueOfKey("a,b", "a,b=2", value));

    struct Case {
        const char* list;
        // Length of the piece to look up, matching the old sides in the list: 1 for "o", 2 for
        // "ab". A length of 5 exceeds "dom", so nothing changes.
        int n;
        const char* in;
        const char* out; // nullptr: no change
    } cases[] = {
        {"o=ó,ę=ą", 1, "dobro", "dobró"}, {"o=ó,ę=ą", 1, "wodorosty", "wodorósty"},
        {"o=ó,ę=ą", 1, "ręka", "rąka"},   {"x=ks", 1, "taxi", "taksi"},
        {"o=ó", 1, "kit", nullptr},       {"ab=X", 2, "abcab", "abcX"},
        {"o=ó", 5, "dom", nullptr},
    };
    // The last place that fits is the one replaced: wodorosty has three o's and only the third
    // becomes ó.
    for (const Case& c : cases) {
        std::string s = Pl(c.in);
        EXPECT_EQ(ReplaceLastFromList(Pl(c.list), c.n, s), c.out != nullptr) << c.in;
        EXPECT_EQ(s, Pl(c.out ? c.out : c.in)) << c.in;
    }
}

TEST(WordLists, SplittingAtMarksAndSeparators) {
    std::string name, marks;
    // The blank before the star belongs to neither part, and the flag tells whether the star
    // itself is left out of the marks.
    SplitAtStarMark(Pl("musieć *8"), name, marks, false);
    EXPECT_EQ(name, Pl("musieć"));
    EXPECT_EQ(marks, "*8");
    SplitAtStarMark(Pl("musieć *8"), name, marks, true);
    EXPECT_EQ(marks, "8");
    SplitAtStarMark("dom", name, marks, true);
    EXPECT_EQ(name, "dom");
    // Without a star the marks are emptied, so "8" from the call before does not linger.
    EXPECT_EQ(marks, "");

    struct Case {
        const char* s;
        const char* sep;
        // Says which side keeps the separator. With ToRight a separator at the very start is
        // passed over, since cutting there would leave the left side empty and the rest as long as
        // before.
        TSeparator place;
        const char* left;
        const char* right;
    } cases[] = {
        {"a,b,c", ",", TSeparator::ToRight, "a", ",b,c"}, {",b,c", ",", TSeparator::ToRight, ",b", ",c"},
        {",c", ",", TSeparator::ToRight, ",c", ""},       {"a,b,c", ",", TSeparator::ToLeft, "a,", "b,c"},
        {"a,b,c", ",", TSeparator::Drop, "a", "b,c"},     {",b", ",", TSeparator::ToLeft, ",", "b"},
        {"a::b", "::", TSeparator::Drop, "a", "b"},       {"abc", ",", TSeparator::ToRight, "abc", ""},
        {"abc", "", TSeparator::ToRight, "abc", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with other text, so a side that should become empty must really be
        // written.
        std::string left = "x", right = "y";
        SplitAtText(c.s, c.sep, left, right, c.place);
        EXPECT_EQ(left, c.left) << c.s;
        EXPECT_EQ(right, c.right) << c.s;
    }

    std::vector<std::string> list = {"stale"};
    SplitToList("a,b,c", ",", list, TSeparator::ToRight);
    EXPECT_EQ(list, (std::vector<std::string>{"a", ",b", ",c"}));
    // Empty pieces are left out, both between two separators and after the last one.
    SplitToList("a,,b,c,", ",", list, TSeparator::Drop);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    SplitToList("a,b", ",", list, TSeparator::ToLeft);
    EXPECT_EQ(list, (std::vector<std::string>{"a,", "b"}));
    SplitToList("ab", "", list, TSeparator::ToRight); // an empty separator cuts nothing and ends
    EXPECT_EQ(list, (std::vector<std::string>{"ab"}));
    // Empty text gives no pieces at all, rather than one empty piece.
    SplitToList("", ",", list, TSeparator::ToRight);
    EXPECT_TRUE(list.empty());
}

TEST(WordLists, SplitToListOfALongTextTakesLinearTime) {
    // Each piece used to copy the whole rest of the text: about twenty
    // seconds for 600,000 pieces.
    std::string text;
    for (int i = 0; i < 600000; ++i)
        text += "ab,";
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> list;
    SplitToList(text, ",", list, TSeparator::ToLeft);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    // The trailing comma adds no empty piece. This check ends the test on a wrong size, so back()
    // is not called on an empty list.
    ASSERT_EQ(list.size(), 600000u);
    EXPECT_EQ(list.back(), "ab,");
}
