/*
 * Tests the text utilities: scanning, tokens, cutting, replacing, brackets, wildcards, searching,
 * and finding words and sentences. Positions count from 1, so 0 and length + 1 are the places just
 * outside a text, and many rows check what happens there and far beyond. Characters are single
 * bytes, which is why accented samples pass through Lit, and character classes are given as a
 * TCharSet. For replacing, wildcards and sentences, a slow model written straight from the rules
 * runs beside the real function on exhaustive or pseudo-random inputs, and the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

namespace {

TCharSet Set(std::string_view chars) {
    return CharSetOfText(chars);
}
const TCharSet Blank = Set(" ");

// Lists the members as numbers in rising order, so equal sets give equal texts and a failed
// comparison shows which bytes differ. The counter is an int because a std::uint8_t would wrap at
// 255 and the loop would not end.
std::string SetToText(const TCharSet& set) {
    std::string r;
    for (int b = 0; b < 256; ++b)
        if (set.Has(static_cast<std::uint8_t>(b))) r += std::to_string(b) + " ";
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Scanning

TEST(Utils, ScanningPrimitivesMoveAndStopAsStated) {
    using Scan = bool (*)(std::string_view, int&, const TCharSet&, bool);
    // The three scanners share one signature, so one table drives them all. A search that fails
    // ends just outside the text, at 4 or 0 for a text of three letters, while a start already
    // outside stays where it was. "past run to end" is true with position 5 in a text of 4: the
    // run was found, though nothing follows it.
    struct Case {
        const char* name;
        Scan scan;
        const char* text;
        int pos;
        const char* set;
        bool backward;
        bool result;
        int endPos;
    } cases[] = {
        {"find none forward", FindCharInSet, "abc", 2, "x", false, false, 4},
        {"find none backward", FindCharInSet, "abc", 2, "x", true, false, 0},
        {"find from 0", FindCharInSet, "abc", 0, "a", false, false, 0},
        {"find from past end", FindCharInSet, "abc", 4, "c", true, false, 4},
        {"find at pos itself", FindCharInSet, "abc", 2, "b", false, true, 2},
        {"find backward", FindCharInSet, "a-b-c", 4, "-", true, true, 4},
        {"find backward skips", FindCharInSet, "a-b-c", 3, "-", true, true, 2},
        {"skip all blanks", SkipCharsInSet, "   ", 1, " ", false, false, 4},
        {"skip backward off", SkipCharsInSet, "   ", 3, " ", true, false, 0},
        {"skip stops", SkipCharsInSet, "  ab", 1, " ", false, true, 3},
        {"skip from negative", SkipCharsInSet, "ab", -1, " ", false, false, -1},
        {"past run", SkipPastNextRun, "ab  cd", 1, " ", false, true, 5},
        {"past run backward", SkipPastNextRun, "ab  cd", 6, " ", true, true, 2},
        {"past run to end", SkipPastNextRun, "ab  ", 1, " ", false, true, 5},
        {"past run none", SkipPastNextRun, "abcd", 1, " ", false, false, 5},
    };
    // For "past run backward" the scan starts at d in "ab  cd", passes c, crosses the blanks at 4
    // and 3 and stops on b at 2.
    for (const Case& c : cases) {
        int pos = c.pos;
        EXPECT_EQ(c.scan(c.text, pos, Set(c.set), c.backward), c.result) << c.name;
        EXPECT_EQ(pos, c.endPos) << c.name;
    }
}

TEST(Utils, CharTestsAnswerFalseOutsideTheText) {
    const TCharSet ab = Set("ab");
    EXPECT_TRUE(IsCharAtInSet(ab, "xa", 2));
    EXPECT_FALSE(IsCharAtInSet(ab, "xa", 0));
    EXPECT_FALSE(IsCharAtInSet(ab, "xa", 3));
    // Looks at the character after the given position, so 0 asks about the first one.
    EXPECT_TRUE(IsNextCharInSet(ab, "ax", 0));
    EXPECT_FALSE(IsNextCharInSet(ab, "xa", 2));
    // Adding 1 to the largest int would overflow, so the bound has to be checked without forming
    // that sum.
    EXPECT_FALSE(IsNextCharInSet(ab, "xa", 2147483647));
    EXPECT_TRUE(IsCharFromEndInSet(ab, "xyb", 0));
    // Counts from the end with offsets of zero or less: 0 is the last character and -1 the one
    // before it. In "axy", -3 falls before the first character and 1 behind the last, and both
    // answer false.
    EXPECT_TRUE(IsCharFromEndInSet(ab, "xay", -1));
    EXPECT_FALSE(IsCharFromEndInSet(ab, "axy", -3));
    EXPECT_FALSE(IsCharFromEndInSet(ab, "xya", 1));
    EXPECT_FALSE(IsCharFromEndInSet(ab, "", 0));
    EXPECT_TRUE(InRange64(5, 5, 5));
    EXPECT_FALSE(InRange64(-1, 0, 10));
    // An empty text has no last character; the zero byte stands for that.
    EXPECT_EQ(LastChar(""), 0);
    EXPECT_EQ(LastChar("ab"), 'b');
    EXPECT_EQ(CountCharsInSet("a-b-c", Set("-")), 2);
    EXPECT_EQ(CharSetOfText("abba"), Set("ab"));
}

// ---------------------------------------------------------------------------
// Tokens

TEST(Utils, CountTokens) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {{"a b", 2}, {"   ", 0}, {"", 0}, {"  one  two three ", 3}, {"word", 1}};
    // Runs of blanks, and blanks at either end, make no empty tokens. HasTokenCount has to agree
    // with the count on the same row, including a count of 0.
    for (const Case& c : cases) {
        EXPECT_EQ(CountTokens(c.text, Blank), c.count) << c.text;
        EXPECT_TRUE(HasTokenCount(c.text, c.count, Blank)) << c.text;
    }
}

// start goes in as the place to search from and comes out as the token's first position; end comes
// out one past its last. Without a token both meet at the edge that the scan reached: 4 forward
// and 1 backward in a text of three blanks. In "a, b ,c" the token between the commas covers 3 to
// 5, so the bounds are 3 and 6 although the returned text is just "b".
TEST(Utils, ExtractTokenForwardAndBackward) {
    struct Case {
        const char* text;
        int start;
        const char* delims;
        bool backward;
        const char* token;
        int tokenStart;
        int tokenEnd;
    } cases[] = {
        {"  ab cd", 1, " ", false, "ab", 3, 5},
        {"  ab cd", 5, " ", false, "cd", 6, 8},
        {"  ab cd", 7, " ", true, "cd", 6, 8},
        {"  ab cd", 5, " ", true, "ab", 3, 5}, // skips the blank back to b
        {"ab", 2, " ", true, "ab", 1, 3},
        {"   ", 1, " ", false, "", 4, 4},
        {"   ", 3, " ", true, "", 1, 1},
        {"ab", 0, " ", false, "", 0, 0},
        {"a, b ,c", 2, ",", false, "b", 3, 6}, // the token is trimmed, its bounds are not
    };
    for (const Case& c : cases) {
        // -7 is no possible answer, so a row where end was not written would fail.
        int start = c.start, end = -7;
        EXPECT_EQ(ExtractToken(c.text, start, end, Set(c.delims), c.backward), c.token)
            << c.text << " " << c.start;
        EXPECT_EQ(start, c.tokenStart) << c.text << " " << c.start;
        EXPECT_EQ(end, c.tokenEnd) << c.text << " " << c.start;
    }
    EXPECT_EQ(TokenAt("one two", 5, Blank, false), "two");
    // The largest int as a start must neither overflow nor read outside the text, also when the
    // scan goes backward.
    int start = 2147483647, end = 0;
    EXPECT_EQ(ExtractToken("ab", start, end, Blank, true), "");
}

TEST(Utils, FirstAndSecondToken) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"one two three", "one", "two"}, {"one", "one", ""}, {"  one   two", "one", "two"},
        {"one   ", "one", ""},           {"", "", ""},
    };
    // A missing token is an empty text. Trailing blanks after "one" do not count as a second
    // token.
    for (const Case& c : cases) {
        EXPECT_EQ(FirstToken(c.text, Blank), c.first) << c.text;
        EXPECT_EQ(SecondToken(c.text, Blank), c.second) << c.text;
    }
}

TEST(Utils, CuttingAtSetCharacters) {
    // Both functions trim their result. Without a character of the set they return the whole
    // trimmed text, while a delimiter at the very end leaves nothing after it, so "abc/" gives an
    // empty text.
    EXPECT_EQ(CutAtFirstCharIn("  kot, pies ", Set(",")), "kot");
    EXPECT_EQ(CutAtFirstCharIn(" kot ", Set(",")), "kot");
    EXPECT_EQ(AfterLastCharIn(" a/b/c ", Set("/")), "c");
    EXPECT_EQ(AfterLastCharIn(" abc ", Set("/")), "abc");
    EXPECT_EQ(AfterLastCharIn("abc/", Set("/")), "");

    // The copy runs from the position up to the next delimiter or the end of the text. With no
    // delimiter left there is none to include, so "ef" stays "ef". Position 0 counts as 1, and a
    // start behind the text gives nothing.
    EXPECT_EQ(CopyUntilCharIn("ab;cd;ef", Set(";"), 4, false), "cd");
    EXPECT_EQ(CopyUntilCharIn("ab;cd;ef", Set(";"), 4, true), "cd;");
    EXPECT_EQ(CopyUntilCharIn("ab;cd;ef", Set(";"), 7, true), "ef");
    EXPECT_EQ(CopyUntilCharIn("ab;cd", Set(";"), 0, false), "ab");
    EXPECT_EQ(CopyUntilCharIn("ab;cd", Set(";"), 9, false), "");

    // Forward, newEnd is the place of the delimiter, or one past the text, whether or not the
    // delimiter is included: 6 for "cd" and for "cd;". Backward, newEnd stays at the given
    // position and start moves left: to 4 for "cd", or to 3 when the delimiter is included. With
    // no delimiter on the left, including it gives start 0, the place where it would have been.
    struct Case {
        int start;
        bool backward;
        bool includeDelim;
        const char* result;
        int newStart;
        int newEnd;
    } cases[] = {
        {4, false, false, "cd", 4, 6}, {4, false, true, "cd;", 4, 6}, {7, false, false, "ef", 7, 9},
        {5, true, false, "cd", 4, 5},  {5, true, true, ";cd", 3, 5},  {2, true, false, "ab", 1, 2},
        {2, true, true, "ab", 0, 2},
    };
    for (const Case& c : cases) {
        int start = c.start, end = -1;
        EXPECT_EQ(ExtractUntilCharIn("ab;cd;ef", Set(";"), start, end, c.backward, c.includeDelim), c.result)
            << c.start << c.backward << c.includeDelim;
        EXPECT_EQ(start, c.newStart) << c.start << c.backward << c.includeDelim;
        EXPECT_EQ(end, c.newEnd) << c.start << c.backward << c.includeDelim;
    }
    // Far outside the text: nothing, and no position steps past the int range.
    for (bool includeDelim : {false, true}) {
        int start = std::numeric_limits<int>::max(), end = 0;
        EXPECT_EQ(ExtractUntilCharIn("ab;cd;ef", Set(";"), start, end, true, includeDelim), "");
        // The text is 8 long, so start must stay beyond it; the exact number is left open. The
        // same holds below for end, which must stay under 1.
        EXPECT_GT(start, 8);
        start = std::numeric_limits<int>::min();
        EXPECT_EQ(ExtractUntilCharIn("ab;cd;ef", Set(";"), start, end, false, includeDelim), "");
        EXPECT_LT(end, 1);
    }
}

// charToLeft decides which side gets the character at pos: at 2, "abcd" splits into "ab" and "cd",
// or into "a" and "bcd". A position outside the text puts everything on one side. The outputs
// start as x and y, so a side that should be empty has to be cleared.
TEST(Utils, SplitAtPos) {
    struct Case {
        int pos;
        bool charToLeft;
        const char* left;
        const char* right;
    } cases[] = {
        {2, true, "ab", "cd"},  {2, false, "a", "bcd"},  {0, true, "", "abcd"},
        {9, false, "abcd", ""}, {-5, false, "", "abcd"},
    };
    for (const Case& c : cases) {
        std::string left = "x", right = "y";
        SplitAtPos("abcd", c.pos, left, right, c.charToLeft);
        EXPECT_EQ(left, c.left) << c.pos << c.charToLeft;
        EXPECT_EQ(right, c.right) << c.pos << c.charToLeft;
    }
}

// ---------------------------------------------------------------------------
// Other small operations

TEST(Utils, ParseByteSet) {
    // Builds the expected ranges with AddRange, so the table does not depend on the parser it
    // checks.
    const auto range = [](int from, int to) {
        TCharSet set;
        set.AddRange(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to));
        return set;
    };
    // Two points or a hyphen make a range, while a single point only separates: "1.5" is 1 and 5.
    // A range that runs backward or passes 255 is dropped whole, so "250-256" gives nothing rather
    // than 250 to 255. Entries that are not numbers are skipped without stopping the rest. The
    // twenty-digit number must not overflow into some valid byte.
    struct Case {
        const char* text;
        TCharSet expected;
    } cases[] = {
        {"1,3..7,9-12", TCharSet{1, 9, 10, 11, 12} | range(3, 7)},
        {"1.5", TCharSet{1, 5}},
        {"5..3", TCharSet{}},
        {"300", TCharSet{}},
        {"99999999999999999999", TCharSet{}},
        {"7", TCharSet{7}},
        {" 7 ; x ; 8", TCharSet{7, 8}},
        {"250-255", range(250, 255)},
        {"250-256", TCharSet{}},
        {"0", TCharSet{0}},
        {"2--4", TCharSet{2, 3, 4}},
        {"-5,", TCharSet{5}},
        {"", TCharSet{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetToText(ParseByteSet(c.text)), SetToText(c.expected)) << c.text;
}

TEST(Utils, SmallIntegerHelpers) {
    // The chosen bits stay in their places and are not shifted down: bits 6 to 11 of 0x0FFF are
    // 0x0FC0.
    EXPECT_EQ(MaskBitRange(0x0FFF, 6, 11), 0x0FC0u);
    EXPECT_EQ(MaskBitRange(0x0FFF, 0, 5), 0x003Fu);
    // The full width is a case of its own, as shifting a 32-bit value by 32 is undefined in C++.
    EXPECT_EQ(MaskBitRange(0xFFFFFFFF, 0, 31), 0xFFFFFFFFu);
    // A range whose first bit lies above its last is empty.
    EXPECT_EQ(MaskBitRange(0x0FFF, 7, 6), 0u);
    // The second argument switches the step on and the third turns it backward; with the step off,
    // the index comes back unchanged.
    EXPECT_EQ(StepIndex(5, true, true), 4);
    EXPECT_EQ(StepIndex(5, true, false), 6);
    EXPECT_EQ(StepIndex(5, false, true), 5);
}

// The result is the number of lines removed: six lines become three, so 3. Lines are compared with
// case, which is why "B" stays beside "b", and the remaining lines keep their order.
TEST(Utils, RemoveDuplicateLinesKeepsFirstOccurrences) {
    std::vector<std::string> list{"b", "a", "b", "B", "a", "b"};
    EXPECT_EQ(RemoveDuplicateLines(list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "B"}));
    std::vector<std::string> one{"x"};
    EXPECT_EQ(RemoveDuplicateLines(one), 0);
}

// ---------------------------------------------------------------------------
// Trimming, removing and replacing by set

TEST(Utils, TrimRemoveAndReplaceBySet) {
    // Trimming works from the ends inward and stops at the first character outside the set, so the
    // inner bracket of "(a)b)" stays. A text made up wholly of such characters becomes empty.
    const TCharSet parens = Set("()");
    EXPECT_EQ(TrimChars("(a", parens), "a");
    EXPECT_EQ(TrimChars("()()", parens), "");
    EXPECT_EQ(TrimChars("(a)b)", parens), "a)b");
    EXPECT_EQ(TrimCharsLeft("((a)", parens), "a)");
    EXPECT_EQ(TrimCharsRight("((a)", parens), "((a");
    EXPECT_EQ(RemoveCharsInSet("a-b-c", Set("-")), "abc");
    EXPECT_EQ(RemoveCharsInSet("a-b", TCharSet{}), "a-b");
    std::string s = "a-b c";
    RemoveCharsInSetVar(s, Set("- "));
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(ReplaceCharsInSet("a-b", Set("-"), "--"), "a--b"); // inserted text is not replaced again
    EXPECT_EQ(ReplaceCharsInSet("a-b", Set("-"), ""), "ab");
    s = "a-b/c";
    ReplaceCharsInSetByChar(s, Set("-/"), ' ');
    EXPECT_EQ(s, "a b c");
    EXPECT_EQ(TrimBlanks("\t a b\r\n"), "a b");
}

// The first character is kept even when it is a digit: "123" becomes "1" and "7" stays, so a text
// that was not empty does not become empty.
TEST(Utils, StripTrailingDigitsAndCollapseBlanks) {
    struct Case {
        const char* text;
        const char* stripped;
    } cases[] = {{"nie1", "nie"}, {"123", "1"}, {"7", "7"}, {"", ""}, {"que12", "que"}, {"a1b", "a1b"}};
    for (const Case& c : cases)
        EXPECT_EQ(StripTrailingDigits(c.text), c.stripped) << c.text;
    EXPECT_EQ(CollapseBlanks("  a     b \t"), "a b");
    // A very long run must collapse in one go; shortening it pair by pair would be slow at this
    // length.
    EXPECT_EQ(CollapseBlanks(std::string(100000, ' ') + "x"), "x");
}

// ---------------------------------------------------------------------------
// Replacing texts

namespace {

// ReplaceAllText written the short way: replace, then search again from the
// replacement (or, when new holds old, after it).
std::string NaiveReplaceAll(std::string s, const std::string& oldText, const std::string& newText) {
    // An empty old text would be found at every place, and replacing a text by itself would find
    // the same match for ever.
    if (oldText.empty() || oldText == newText) return s;
    // When the new text contains the old one, searching again from the replacement would find it
    // inside what was just inserted and never finish; the search then goes on behind it. Otherwise
    // it starts at the replacement, which may form a match with what follows: "aaaa" with aa to a
    // goes through "aaa" and "aa" to "a".
    const bool onePass = newText.find(oldText) != std::string::npos;
    for (std::size_t at = s.find(oldText); at != std::string::npos;
         at = s.find(oldText, onePass ? at + newText.size() : at))
        s.replace(at, oldText.size(), newText);
    return s;
}

} // namespace

// The table fixes the rules by hand, and the loops below then compare the function with
// NaiveReplaceAll over many more inputs.
TEST(Utils, ReplaceAllText) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* result;
    } cases[] = {
        {"x", "x", "xx", "xx"},
        {"aaaa", "aa", "a", "a"},
        {"a  b     c", "  ", " ", "a b c"},
        {"abcabc", "b", "", "acac"},
        {"abc", "", "x", "abc"},
        {"abc", "b", "b", "abc"},
        {"abb", "ab", "a", "a"},  // the replacement forms a new match with what follows it
        {"aab", "ab", "b", "ab"}, // but not with what came before it
        {"abab", "ab", "xaby", "xabyxaby"},
        {"ab", "b", "c", "ac"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAllText(c.text, c.oldText, c.newText), c.result) << c.text;

    // Every text of up to six letters over {a, b}, against short patterns.
    const std::vector<std::pair<std::string, std::string>> patterns{
        {"aa", "a"},   {"ab", "a"}, {"ab", "b"},  {"ab", "ba"},  {"aba", "a"},
        {"ab", "bab"}, {"a", "aa"}, {"ba", "ab"}, {"aab", "ba"}, {"bb", ""}};
    for (int len = 0; len <= 6; ++len) {
        // The bits of the counter spell the text, a 1 giving b. Counting to 2^len visits each text
        // of that length once, 127 texts over all lengths, and each is tried with the ten
        // patterns.
        for (int bits = 0; bits < (1 << len); ++bits) {
            std::string text;
            for (int k = 0; k < len; ++k)
                text += (bits >> k) & 1 ? 'b' : 'a';
            for (const auto& [o, n] : patterns)
                EXPECT_EQ(ReplaceAllText(text, o, n), NaiveReplaceAll(text, o, n))
                    << text << " " << o << "->" << n;
        }
    }
    // Removing "at" first leaves "the c s", then "t" leaves "he c s"; the empty value is passed
    // over. The order shows below: taking b out of "abc" first creates the "ac" that the next
    // value removes, whereas "ac" looked for first is not there yet.
    EXPECT_EQ(RemoveSubstrings("the cat sat", {"at", "t", ""}), "he c s");
    EXPECT_EQ(RemoveSubstrings("abc", {"b", "ac"}), ""); // the values are taken in order
    EXPECT_EQ(RemoveSubstrings("abc", {"ac", "b"}), "ac");
}

// The inserted text takes the given position and pushes the rest to the right. Positions beyond
// either end are pulled to that end, so 99 appends and 0 puts the text in front.
TEST(Utils, InsertAndReplaceAtPos) {
    std::string s = "abc";
    InsertAtPos(s, "X", 2);
    EXPECT_EQ(s, "aXbc");
    InsertAtPos(s, "E", 99);
    EXPECT_EQ(s, "aXbcE");
    InsertAtPos(s, "S", 0);
    EXPECT_EQ(s, "SaXbcE");
    s = "abcdef";
    ReplaceAtPos(s, "XY", 2, 3);
    EXPECT_EQ(s, "aXYef");
    // The count may run past the end; it is cut to what is there, here the single letter f.
    ReplaceAtPos(s, "Z", 5, 10);
    EXPECT_EQ(s, "aXYeZ");
    std::u16string w = u"abcd";
    ReplaceAtPosWide(w, u"ż", 2, 2);
    EXPECT_EQ(w, u"ażd");
}

// ---------------------------------------------------------------------------
// Cutting

TEST(Utils, CutAtTextAndCharInSet) {
    struct Case {
        const char* text;
        const char* cut;
        bool wholeWord;
        const char* result;
    } cases[] = {
        {"wine glass", "gl", false, "wine "},
        {"wine glass", "gl", true, "wine "},
        {"glass of wine", "gl", true, " of wine"},
        {"glass of wine", "gl", false, ""},
        {"x-a b x-c", "x-", true, " b "},
        {"abc", "", true, "abc"},
        {"abc", "z", false, "abc"},
        {"a b c", " b", true, "a c"}, // a cut text that begins with a blank
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutAtText(c.text, c.cut, c.wholeWord), c.result) << c.text << c.cut;

    // The same two modes, with a character of the set as the mark: the first cuts to the end of
    // the text, the second removes each piece from the mark to the next blank. When the blank is
    // itself the mark, the search for the end starts behind it, so all the later words go.
    EXPECT_EQ(CutAtCharInSet("kot*1 pies", Set("*"), false), "kot");
    EXPECT_EQ(CutAtCharInSet("kot*1 pies*2 x", Set("*"), true), "kot pies x");
    EXPECT_EQ(CutAtCharInSet("a b c", Set(" "), true), "a");
    EXPECT_EQ(CutAtCharInSet("kot", Set("*"), true), "kot");
}

// ---------------------------------------------------------------------------
// Brackets

TEST(Utils, Brackets) {
    struct Case {
        const char* text;
        const char* openSet;
        const char* result;
    } cases[] = {
        {"a(b(c)d)e", "(", "ae"},    {"a(b", "(", "a"},   {"a(b)[c]<d>{e}f", "([", "a<d>{e}f"},
        {"a(b]c", "(", "a"},         {"x*y", "*", "x*y"}, // not a bracket: stays
        {"a[b(c]d)e", "[(", "ad)e"},                      // nesting is counted per kind only
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        RemoveBracketed(s, Set(c.openSet));
        EXPECT_EQ(s, c.result) << c.text;
    }
    EXPECT_EQ(BracketPartner('{'), '}');
    // A blank is the answer for a character that opens no bracket.
    EXPECT_EQ(BracketPartner('a'), ' ');

    // RemoveBracketPairs differs from RemoveBracketed: it joins an opening to the first closing
    // without nesting, and leaves an unclosed bracket alone. A stop character before the closing
    // one abandons the pair, or with cutAtStop removes the text up to the stop. In "a(b;c(d)e" the
    // first bracket is given up at the semicolon, but the later "(d)" is still removed.
    struct PairCase {
        const char* text;
        const char* kinds;
        const char* stops;
        bool cutAtStop;
        const char* result;
    } pairs[] = {
        {"x (y) z", "(", "", false, "x  z"},     {"a(b(c)d)e", "(", "", false, "ad)e"}, // no nesting
        {"a(b", "(", "", false, "a(b"},          {"a(b;c)d", "(", ";", false, "a(b;c)d"},
        {"a(b;c)d", "(", ";", true, "a;c)d"},    {"a(b;c(d)e", "(", ";", false, "a(b;ce"},
        {"[a]<b>(c){d}", "[<({", "", false, ""}, {"[a]<b>(c){d}", "[<", "", false, "(c){d}"},
    };
    for (const PairCase& c : pairs)
        EXPECT_EQ(RemoveBracketPairs(c.text, Set(c.kinds), Set(c.stops), c.cutAtStop), c.result) << c.text;
    // Opening and closing characters need not be brackets. The part from the first slash to the
    // backslash goes; the second slash has no backslash after it and stays.
    EXPECT_EQ(RemoveBracketPart("a/b\\c/d", Set("/"), Set("\\"), TCharSet{}, false), "ac/d");
}

TEST(Utils, ContainsCharInSet) {
    EXPECT_TRUE(ContainsCharInSet("abc", Set("xc")));
    EXPECT_FALSE(ContainsCharInSet("abc", Set("xy")));
    EXPECT_FALSE(ContainsCharInSet("", Set("x")));
}

// ---------------------------------------------------------------------------
// Wildcards

namespace {

// The matcher as its rules read, by trying every split at each anyRun. Only
// for small inputs.
bool ReferenceMatch(std::string text, std::string mask, TCase textCase, char anyRun, char anyOne) {
    // Folds a to z in both texts and leaves bytes above 127 as they are, so accented letters match
    // only themselves.
    if (textCase == TCase::Ignore) {
        for (char& c : text)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        for (char& c : mask)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    // A std::function held by reference lets the lambda call itself.
    std::function<bool(std::string, std::string)> match = [&](std::string t, std::string m) {
        while (!t.empty() && !m.empty()) {
            const char c = m[0];
            if (c == anyOne) {
                t.erase(0, 1);
                m.erase(0, 1);
            } else if (c == anyRun) {
                // Drops the anyRun, then shortens the text from the left until the rest of the
                // mask matches what remains. If nothing matches, the text runs empty and the
                // return below decides. Trying each length is what makes this model slow.
                m.erase(0, 1);
                while (!t.empty() && !match(t, m))
                    t.erase(0, 1);
            } else if (t[0] != c) {
                // A mismatch empties the text while the mask still begins with an ordinary
                // character, so the return gives false.
                t.clear();
            } else {
                t.erase(0, 1);
                m.erase(0, 1);
            }
        }
        // When the text is used up, the mask may have one anyRun left and no more. That is why "x"
        // does not match "x**" but "xy" does: there the first run takes the y and one star
        // remains.
        return t.empty() && (m.empty() || (m.size() == 1 && m[0] == anyRun));
    };
    return match(text, mask);
}

} // namespace

TEST(Utils, MatchWildcardCases) {
    struct Case {
        const char* text;
        const char* mask;
        TCase textCase;
        bool match;
    } cases[] = {
        {"dog", "d?g*", TCase::Exact, true}, {"dogs", "d?g*", TCase::Exact, true},
        {"do", "d?g*", TCase::Exact, false}, {"", "*", TCase::Exact, true},
        {"", "**", TCase::Exact, false},     {"x", "**", TCase::Exact, true},
        {"ab", "a*b", TCase::Exact, true},   {"axxb", "a*b", TCase::Exact, true},
        {"axx", "a*b", TCase::Exact, false}, {"", "", TCase::Exact, true},
        {"a", "", TCase::Exact, false},      {"", "?", TCase::Exact, false},
        {"x", "x**", TCase::Exact, false},   {"xy", "x**", TCase::Exact, true},
        {"DOG", "d?g", TCase::Ignore, true}, {"DOG", "d?g", TCase::Exact, false},
    };
    // The model is checked against the same table, so the comparison tests below start from rules
    // confirmed by hand.
    for (const Case& c : cases) {
        EXPECT_EQ(MatchWildcard(c.text, c.mask, c.textCase, '*', '?'), c.match) << c.text << " ~ " << c.mask;
        EXPECT_EQ(ReferenceMatch(c.text, c.mask, c.textCase, '*', '?'), c.match) << c.text << " ~ " << c.mask;
    }
    // Only a..z fold: Ż and ż stay apart.
    EXPECT_FALSE(MatchWildcard(Lit("żaba", LangPolish), Lit("ŻABA", LangPolish), TCase::Ignore, '*', '?'));
    // The capital Ż is the same byte on both sides, and the a folds as a plain letter, so this one
    // matches.
    EXPECT_TRUE(MatchWildcard(Lit("Żaba", LangPolish), Lit("ŻA*", LangPolish), TCase::Ignore, '*', '?'));
}

TEST(Utils, MatchWildcardAgreesWithTheRulesOnEverySmallInput) {
    // All texts over {a, b} up to length 5 against all masks over {a, *, ?, A}
    // up to length 4, with and without case.
    std::vector<std::string> texts{""}, masks{""};
    // The list grows while it is read, shorter texts first, so an index is used: push_back may
    // move the elements and would invalidate an iterator. It stops at the first text of full
    // length, when all of that length are already in. This gives 63 texts and, in the same way,
    // 341 masks.
    for (std::size_t k = 0; k < texts.size() && texts[k].size() < 5; ++k)
        for (char c : {'a', 'b'})
            texts.push_back(texts[k] + c);
    for (std::size_t k = 0; k < masks.size() && masks[k].size() < 4; ++k)
        for (char c : {'a', '*', '?', 'A'})
            masks.push_back(masks[k] + c);
    for (const std::string& t : texts)
        for (const std::string& m : masks)
            for (TCase cs : {TCase::Exact, TCase::Ignore})
                ASSERT_EQ(MatchWildcard(t, m, cs, '*', '?'), ReferenceMatch(t, m, cs, '*', '?'))
                    << "'" << t << "' ~ '" << m << "' " << static_cast<int>(cs);
}

TEST(Utils, MatchWildcardAgreesWithTheRulesOnLongerInputs) {
    // Pseudo-random texts long enough for the eight-byte steps, with a byte
    // above 127 among the letters.
    const std::string letters = "ab" + Lit("ż", LangPolish);
    // A fixed seed makes each run use the same inputs, so a failure can be repeated. Unsigned
    // overflow is defined and serves as the modulus.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        // The upper half is used because the low bits of such a generator repeat with a short
        // period.
        return (seed >> 16) % bound;
    };
    int matches = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text, mask;
        // The bound is exclusive: texts are 0 to 23 long and the masks below 0 to 7, so empty ones
        // occur too.
        for (std::uint32_t len = next(24); len > 0; --len)
            text += letters[next(3)];
        for (std::uint32_t len = next(8); len > 0; --len)
            mask += (letters + "*?AB")[next(7)];
        // Indexes 0 to 6 cover the three letters and the four characters added here; this counts
        // on ż being a single byte in the Polish code page.
        for (TCase cs : {TCase::Exact, TCase::Ignore}) {
            const bool match = MatchWildcard(text, mask, cs, '*', '?');
            ASSERT_EQ(match, ReferenceMatch(text, mask, cs, '*', '?'))
                << "'" << text << "' ~ '" << mask << "' " << static_cast<int>(cs);
            matches += match;
        }
    }
    EXPECT_GT(matches, 300); // the inputs do exercise matches, not only failures
}

// With this many runs, trying each split as ReferenceMatch does would not finish in reasonable
// time, so the model is left out. The text holds a single b: the first mask asks for one and
// matches, the second asks for two and must fail after all the a's have been weighed.
TEST(Utils, MatchWildcardOnLongTexts) {
    std::string text(10000, 'a');
    text[5000] = 'b';
    EXPECT_TRUE(MatchWildcard(text, "*a*a*a*a*a*a*a*a*a*a*b*a*a*a*a*", TCase::Exact, '*', '?'));
    EXPECT_FALSE(MatchWildcard(text, "*a*a*a*a*a*a*a*a*a*a*b*a*a*b*a*", TCase::Exact, '*', '?'));
    EXPECT_TRUE(MatchWildcard(text + "c", "*b*?c", TCase::Exact, '*', '?'));
}

// ---------------------------------------------------------------------------
// Searching

TEST(Utils, TextAtPos) {
    struct Case {
        const char* sub;
        const char* text;
        int pos;
        TCase textCase;
        bool result;
    } cases[] = {
        {"ab", "cab", 2, TCase::Exact, true},  {"ab", "cab", 3, TCase::Exact, false}, // runs past the end
        {"ca", "cab", 0, TCase::Exact, true},                                         // below 1 counts as 1
        {"ca", "cab", -9, TCase::Exact, true}, {"", "cab", 9, TCase::Exact, true},
        {"AB", "cab", 2, TCase::Exact, false}, {"AB", "cab", 2, TCase::Ignore, true},
        {"b", "cab", 4, TCase::Exact, false},
    };
    // The text must fit whole from the position on, or the answer is false. An empty sub is found
    // at any position, even 9 in a text of three letters.
    for (const Case& c : cases)
        EXPECT_EQ(TextAtPos(c.sub, c.text, c.pos, c.textCase), c.result) << c.sub << " " << c.pos;
    // Letters beyond a..z fold through the engine's own case mapping.
    EXPECT_TRUE(TextAtPos(Lit("ŻÓŁ", LangPolish), Lit("zażółć", LangPolish), 3, TCase::Ignore));
    // Position 3 is ż in "zażółć", so "ŻÓŁ" differs from the text there in case alone.
    EXPECT_FALSE(TextAtPos(Lit("ŻÓŁ", LangPolish), Lit("zażółć", LangPolish), 3, TCase::Exact));
}

TEST(Utils, ContainsSubTextAndAnyOf) {
    EXPECT_TRUE(ContainsSubText("at", "the cat", TCase::Exact));
    EXPECT_FALSE(ContainsSubText("AT", "the cat", TCase::Exact));
    EXPECT_TRUE(ContainsSubText(Lit("ĆMA", LangPolish), Lit("dwie ćmy, ćma", LangPolish), TCase::Ignore));
    // An empty text is not found here, unlike in TextAtPos, and an empty entry in the list of
    // ContainsAnyOf finds nothing either.
    EXPECT_FALSE(ContainsSubText("", "the cat", TCase::Exact));
    EXPECT_FALSE(ContainsSubText("cats", "cat", TCase::Ignore));
    EXPECT_TRUE(ContainsAnyOf("the cat", {"dog", "cat"}, TCase::Exact));
    EXPECT_FALSE(ContainsAnyOf("the cat", {"dog", "CAT"}, TCase::Exact));
    EXPECT_TRUE(ContainsAnyOf("the cat", {"dog", "CAT"}, TCase::Ignore));
    EXPECT_FALSE(ContainsAnyOf("the cat", {}, TCase::Ignore));
    EXPECT_FALSE(ContainsAnyOf("the cat", {""}, TCase::Ignore));
}

// The result is the length of the matching item, with 0 for none, so HasListItemAt has to agree
// with length > 0. In the first row the item "mr." fits the "Mr." at position 1 when case is
// ignored, giving 3. An item longer than the rest of the text does not match.
TEST(Utils, ListItemAt) {
    const TCharSet comma{','};
    struct Case {
        const char* text;
        const char* list;
        int pos;
        TCase textCase;
        int length;
    } cases[] = {
        {"Mr. Ox", "mr.,st.", 1, TCase::Ignore, 3},
        {"Mr. Ox", "mr.,st.", 1, TCase::Exact, 0},
        {"x St. y", "mr.,st.", 3, TCase::Ignore, 3},
        {"abcd", "a,ab,abc", 1, TCase::Exact, 1}, // the first item in list order, not the longest
        {"abcd", ",,abc,,", 1, TCase::Exact, 3},  // runs of delimiters make no empty items
        {"abcd", "", 1, TCase::Exact, 0},
        {"ab", "abc", 1, TCase::Exact, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListItemLengthAt(c.text, c.list, c.pos, c.textCase, comma), c.length) << c.text << c.list;
        EXPECT_EQ(HasListItemAt(c.text, c.list, c.pos, c.textCase, comma), c.length > 0) << c.text << c.list;
    }
}

// ---------------------------------------------------------------------------
// Words and sentences

TEST(Utils, WordAtPos) {
    struct Case {
        const char* text;
        TLanguageId lang;
        int pos;
        const char* word;
        int start;
        int len;
    } cases[] = {
        {"dog. Cat", LangEnglish, 3, "dog.", 1, 4}, // the point is kept: a blank follows
        {"dog.Cat", LangEnglish, 3, "dog", 1, 3},   // a letter follows: the point is given back
        {"dog. Cat", LangEnglish, 4, "dog.", 1, 4},
        {"dog Cat", LangEnglish, 4, "", 5, -1}, // on the blank between two words
        {"dog Cat", LangEnglish, 6, "Cat", 5, 3},
        {"dog Cat", LangEnglish, 5, "Cat", 5, 3},
        {"dog Cat", LangEnglish, 7, "Cat", 5, 3},
        {"it's rock-n-roll", LangEnglish, 13, "rock-n-roll", 6, 11},
        {"it's", LangEnglish, 1, "it's", 1, 4},
        {"say 'hi", LangEnglish, 6, "hi", 6, 2}, // a word does not begin with an apostrophe
        {"a/b 12", LangPolish, 6, "12", 5, 2},
        {"abc", LangPolish, 0, "", -1, -1},
        {"abc", LangPolish, 4, "", -1, -1},
    };
    for (const Case& c : cases) {
        // Preset to values no row expects, so the rows without a word show that both outputs are
        // written: -1 and -1 for a position outside the text, and the next word's start with
        // length -1 for the blank in "dog Cat".
        int start = 99, len = 99;
        EXPECT_EQ(WordAtPos(c.text, c.lang, c.pos, start, len), c.word) << c.text << " " << c.pos;
        EXPECT_EQ(start, c.start) << c.text << " " << c.pos;
        EXPECT_EQ(len, c.len) << c.text << " " << c.pos;
    }
    int start = 0, len = 0;
    // ź must count as a letter of Polish, both under the position and as the first letter, or the
    // word would break apart.
    EXPECT_EQ(WordAtPos(Lit("źdźbło trawy", LangPolish), LangPolish, 3, start, len),
              Lit("źdźbło", LangPolish));
}

// pos goes in as a place in the text and comes out as the sentence's start; endPos comes out one
// past its last character. The sample is 21 long, with points at 3, 12 and 21, so its sentences
// end with 13 and 22. The blank after a point belongs to the next sentence, which is why " He
// left." begins with one.
TEST(Utils, SentenceAt) {
    const char* text = "Mr. Ox came. He left.";
    struct Case {
        int pos;
        bool searchBack;
        const char* sentence;
        int start;
        int endPos;
    } cases[] = {
        {5, true, "Mr. Ox came.", 1, 13}, // the point after Mr does not end a sentence
        {15, true, " He left.", 13, 22},  // begins right after the previous end
        {1, true, "Mr. Ox came.", 1, 13},
        {11, true, "Mr. Ox came.", 1, 13},
        {12, true, "Mr. Ox came. He left.", 1, 22}, // the search for the end starts after pos
        {8, false, "came.", 8, 13},                 // without the search back it starts at pos
        {0, true, "Mr. Ox came.", 1, 13},
    };
    for (const Case& c : cases) {
        int pos = c.pos, endPos = -1;
        EXPECT_EQ(SentenceAt(text, LangEnglish, pos, endPos, c.searchBack), c.sentence) << c.pos;
        EXPECT_EQ(pos, c.start) << c.pos;
        EXPECT_EQ(endPos, c.endPos) << c.pos;
    }

    // These rows check the sentence alone. A run of points acts as one end: in "Wait... What now"
    // the next sentence starts after the third point.
    struct OtherCase {
        const char* text;
        int pos;
        const char* sentence;
    } others[] = {
        {"It is 3.5 kg. Next one", 16, " Next one"},
        {"It is 3.5 kg. Next one", 3, "It is 3.5 kg."}, // a digit after the point: no end
        {"See St. Paul. Then go", 6, "See St. Paul."},
        {"One! two? Three", 6, " two?"}, // ! and ? end a sentence whatever follows
        {"line one\nline two", 12, "line two"},
        {"Wait... What now", 14, " What now"},
        {"end.", 2, "end."},
        {"", 1, ""},
    };
    for (const OtherCase& c : others) {
        int pos = c.pos, endPos = 0;
        EXPECT_EQ(SentenceAt(c.text, LangEnglish, pos, endPos, true), c.sentence) << c.text << " " << c.pos;
    }
    // Upper case is the language's: a Polish capital after the point ends the sentence.
    int pos = 1, endPos = 0;
    EXPECT_EQ(SentenceAt(Lit("Tak. Żaba", LangPolish), LangPolish, pos, endPos, true), "Tak.");
    // A position far behind the text gives an empty sentence instead of the last one.
    pos = 99;
    EXPECT_EQ(SentenceAt(text, LangEnglish, pos, endPos, true), "");
}

namespace {

// The sentence rules read literally: every point looks again at the whole run
// of ends and blanks after it. Only for short texts.
std::string ReferenceSentenceAt(std::string_view s, int& pos, int& endPos, bool searchBack) {
    const TCharSet ends{'\n', '\r', '!', '.', ':', ';', '?', '|', 0x97, 0xA6};
    const int len = static_cast<int>(s.size());
    // Says whether the end character at position at, which must lie in 1 to len, really closes a
    // sentence. Any end but a point does. A point needs a capital after the ends and blanks that
    // follow it, and must not belong to "Mr." or "St.".
    const auto closes = [&](int at) {
        if (s[at - 1] != '.') return true;
        int next = at + 1;
        // At the end of the text there is no capital to find, so a last point does not close by
        // itself; the search then runs out of the text and is cut to len below, which gives the
        // same sentence.
        if (!SkipCharsInSet(s, next, ends | TCharSet{' '}, false)) return false;
        if (!IsLangUpperAt(s, next, LangEnglish)) return false;
        // The abbreviations are three characters with the point last, so they begin at at - 2;
        // with at below 3 there is no room for one.
        return at < 3 || !HasListItemAt(s, "mr.,st.", at - 2, TCase::Ignore, TCharSet{','});
    };
    endPos = std::clamp(pos, 0, len);
    if (searchBack && pos > 1) {
        // Steps left before searching, so an end character under the position belongs to the
        // sentence it closes. FindCharInSet leaves 0 when nothing is found, and the ++pos after
        // the loop turns that into 1, or moves from an end character to the one behind it.
        do {
            --pos;
            FindCharInSet(s, pos, ends, true);
        } while (pos >= 2 && pos <= len && !closes(pos));
        ++pos;
    }
    pos = std::max(pos, 1);
    // Steps right first as well, so a position on an end character looks for the following end:
    // from 12 in the sample the sentence runs on to 21.
    do {
        ++endPos;
        FindCharInSet(s, endPos, ends, false);
    } while (endPos >= 1 && endPos <= len && !closes(endPos));
    endPos = std::min(endPos, len);
    std::string sentence = pos <= endPos ? std::string(s.substr(pos - 1, endPos - pos + 1)) : "";
    // Up to here endPos is the last character of the sentence; the caller gets the place behind
    // it.
    ++endPos;
    return sentence;
}

} // namespace

TEST(Utils, SentenceAtAgreesWithTheRulesOnRandomTexts) {
    // Points and blanks appear several times to make runs of them common, and the letters include
    // those of Mr and St in both cases, so that abbreviations can turn up.
    const std::string letters = "..  ..!aAbBmMrsSt";
    std::uint32_t seed = 99;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (std::uint32_t len = next(20); len > 0; --len)
            text += letters[next(static_cast<std::uint32_t>(letters.size()))];
        // Goes from -1 to one past the text, so places just outside are compared as well. All
        // three results must agree: the sentence, its start and its end.
        for (int start = -1; start <= static_cast<int>(text.size()) + 1; ++start)
            for (bool back : {false, true}) {
                int pos = start, endPos = 0, refPos = start, refEnd = 0;
                ASSERT_EQ(SentenceAt(text, LangEnglish, pos, endPos, back),
                          ReferenceSentenceAt(text, refPos, refEnd, back))
                    << "'" << text << "' " << start << " " << back;
                ASSERT_EQ(pos, refPos) << "'" << text << "' " << start << " " << back;
                ASSERT_EQ(endPos, refEnd) << "'" << text << "' " << start << " " << back;
            }
    }
}

TEST(Utils, SentenceAtOnLongRunsOfPointsTakesLinearTime) {
    // Every point of a run used to scan the rest of the run again: seconds
    // for 100,000 points under the cursor, minutes for a megabyte.
    using Clock = std::chrono::steady_clock;
    // One limit shared by all twelve calls. Work in proportion to the length stays far below it,
    // while work growing with the square of the length would pass it.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    std::string spaced;
    for (int i = 0; i < 150000; ++i)
        spaced += ". ";
    for (const std::string& run : {std::string(300000, '.'), spaced}) {
        // The run is followed by a small c, so none of its points closes a sentence, and each has
        // to be judged by what comes after the whole run. The sentence therefore reaches the end
        // of the text, and with the search back it starts at 1.
        const std::string text = "Ab" + run + "c";
        const int len = static_cast<int>(text.size());
        for (int start : {1, len / 2, len}) {
            for (bool back : {false, true}) {
                int pos = start, endPos = 0;
                const std::string sentence = SentenceAt(text, LangEnglish, pos, endPos, back);
                EXPECT_EQ(pos, back ? 1 : start);
                EXPECT_EQ(sentence.size(), static_cast<std::size_t>(len - pos + 1));
                EXPECT_EQ(endPos, len + 1);
                // Checked after each call with ASSERT, so the first slow one ends the test instead
                // of letting the remaining calls add to the wait.
                ASSERT_TRUE(Clock::now() < deadline) << "from " << start << " " << back;
            }
        }
    }
}
