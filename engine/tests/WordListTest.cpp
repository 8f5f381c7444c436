// The word list of an utterance: token intake, groups, edits, spacing and
// whole-sentence variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/tests/EngineFixture.h"
#include "settings/untTransUstawienia.h"

using namespace engine_test;

namespace {

// Joins the words in list order with a bar between them, so a test can check the order without the
// blanks and marks that lie between the words.
std::string Texts(TCustomWypSlowa& words) {
    std::string s;
    for (int i = 0; i < words.WordCount(); ++i) s += (i ? "|" : "") + words.GetWord(i).Text;
    return s;
}

// Each group's span is exactly the words that belong to it, the list is
// sorted and the spans do not overlap.
void ExpectGroupsConsistent(TCustomWypSlowa& words, const std::string& where) {
    // Starting at -1 lets the first group begin at word 0. The ASSERT macros return only from this
    // helper and not from the test that called it, so a caller that goes on editing has to look at
    // HasFailure() itself.
    int previousLast = -1;
    for (int g = 0; g < words.GroupCount(); ++g) {
        TCustomWypGrupa& group = words.GetGroup(g);
        ASSERT_LE(0, group.First) << where;
        ASSERT_LE(group.First, group.Last) << where;
        ASSERT_LT(group.Last, words.WordCount()) << where;
        // The comparison is strict, so neighbouring groups may touch but not share a word: 0..1
        // and 2..3 pass, 0..2 and 2..3 fail because 2 is not below 2.
        ASSERT_LT(previousLast, group.First) << where << " group " << g;
        previousLast = group.Last;
        EXPECT_EQ(group.IndexInList(), g) << where;
    }
    // The first loop checks the spans against each other, this one checks them against the words.
    // A word of the default group may lie in no span, and a word of a listed group must lie in the
    // span of that very group, which catches a word whose link was not updated by an edit.
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypGrupa& group = words.GetWord(i).GetGroup();
        if (group.IsDefault()) {
            for (int g = 0; g < words.GroupCount(); ++g) {
                const TCustomWypGrupa& other = words.GetGroup(g);
                ASSERT_FALSE(other.First <= i && i <= other.Last) << where << " word " << i << " outside its span";
            }
        } else {
            ASSERT_GE(group.IndexInList(), 0) << where;
            ASSERT_TRUE(group.First <= i && i <= group.Last) << where << " word " << i;
        }
    }
}

} // namespace

TEST(WordList, PunctuationStaysBetweenTheWords) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    // There is no word yet to hang the mark on, so the blank before it and the quote both go to
    // LeadingText.
    AddTestWord(words, "\"", " ", "");
    EXPECT_EQ(words.WordCount(), 0);
    EXPECT_EQ(words.LeadingText, " \"");
    // The bracket before the first word joins LeadingText too, which is why Before of word 0 is
    // expected to be empty.
    TCustomWypSlowo& first = AddTestWord(words, "Hola", "(", " ");
    EXPECT_TRUE(first.HasFeature(49));
    EXPECT_EQ(first.SentenceStart, 1);
    EXPECT_EQ(words.LeadingText, " \"(");
    EXPECT_EQ(words.GetPrzedPo(0).Before, "");
    // Once a word exists, each mark and its blank are appended to the text after that word. The
    // blank that came with "Hola" is followed by ". ", "?! ", "... " and the quote with its blank,
    // which gives the string expected below.
    for (const char* punct : {".", "?!", "...", "\""}) AddTestWord(words, punct, "", " ");
    EXPECT_EQ(words.WordCount(), 1);
    EXPECT_EQ(words.GetPrzedPo(0).After, " . ?! ... \" ");
    // A full stop and a question mark stand before this word, yet it gets neither feature 49 nor a
    // sentence start: here intake gives them to the first word alone.
    TCustomWypSlowo& second = AddTestWord(words, "mundo");
    EXPECT_FALSE(second.HasFeature(49));
    EXPECT_EQ(second.SentenceStart, 0);
}

TEST(WordList, TokensKeptUntranslatedAreNotAnalysed) {
    TTestText t;
    TFeatureSet keep;
    // Feature 217 is handed over at intake, so the token becomes a word instead of being added to
    // the text between words.
    keep.Add(217);
    TCustomWypSlowo& word = AddTestWord(t.Words(), "\xA7\xA7", "", " ", keep);
    EXPECT_EQ(t.Words().WordCount(), 1);
    EXPECT_EQ(word.Text, "\xA7\xA7");
    for (int f : {82, 83, 84, 217}) EXPECT_TRUE(word.HasFeature(f)) << f;
    // A word that is analysed and found nowhere is unknown, its own lemma.
    TCustomWypSlowo& other = AddTestWord(t.Words(), "casa");
    EXPECT_TRUE(other.HasFeature(82));
    // Both words carry 82; it is 83 that tells a word kept out of analysis from one that was
    // analysed without success.
    EXPECT_FALSE(other.HasFeature(83));
    EXPECT_EQ(other.Lemma, "casa");
    EXPECT_EQ(other.WordClass, PosNoun);
}

TEST(WordList, GroupsFollowTheirWords) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"a", "b", "c", "d", "e"});
    const int g = words.AddGroup(1, 0);
    words.GetGroup(g).SetLast(3);
    // Addresses are compared, not contents: a word refers to the group object in the list itself,
    // so a change made through either is seen by both.
    EXPECT_EQ(&words.GetWord(2).GetGroup(), &words.GetGroup(g));
    // Moving the start from 1 to 2 must also send the word left behind, "b", back to the default
    // group.
    words.GetGroup(g).SetFirst(2);
    EXPECT_TRUE(words.GetWord(1).GetGroup().IsDefault());
    words.GetGroup(g).SetFirst(-1); // ignored
    EXPECT_EQ(words.GetGroup(g).First, 2);
    // Groups are kept in the order of their words, so a group at word 0 goes in front and the
    // earlier one moves from index 0 to 1. An index taken before AddGroup, such as g, can't be
    // relied on afterwards.
    const int lone = words.AddGroup(0, 1);
    EXPECT_EQ(lone, 0);
    ExpectGroupsConsistent(words, "added");

    // A word alone in its group moves with the group.
    words.MoveWord(0, 5);
    EXPECT_EQ(Texts(words), "b|c|d|e|a");
    EXPECT_EQ(words.GetWord(4).GetGroup().Kind, 1);
    ExpectGroupsConsistent(words, "moved");

    // Deleting the only word of a one-word group deletes the group.
    EXPECT_TRUE(words.DeleteWord(4));
    EXPECT_EQ(words.GroupCount(), 1);
    // A word between two words of one group joins it.
    words.MoveWord(0, 2);
    EXPECT_EQ(Texts(words), "c|b|d|e");
    EXPECT_EQ(&words.GetWord(1).GetGroup(), &words.GetGroup(0));
    ExpectGroupsConsistent(words, "joined");

    // Deleting a group keeps its words, which fall back to the default group. The second call
    // finds no group 0 any more and reports false.
    EXPECT_TRUE(words.DeleteGroup(0));
    EXPECT_FALSE(words.DeleteGroup(0));
    EXPECT_TRUE(words.GetWord(1).GetGroup().IsDefault());
    // Four words are left, so 4 is no word to delete. Inserting allows one position more, the end,
    // which makes 5 the first index refused.
    EXPECT_FALSE(words.DeleteWord(4));
    EXPECT_FALSE(words.InsertWord(5, "x", false, false));
}

TEST(WordList, InsertedWordsJoinGroupsAsAsked) {
    struct TCase {
        int At;
        bool JoinPrevious;
        bool JoinNext;
        int FirstGroupLast;  // group 0 spans words 0..1 before
        int SecondGroupFirst; // group 1 spans words 2..3 before
        int SecondGroupLast;
    };
    // The words are "a b" and "c d". Position 2 is the border between the groups: with neither
    // flag the new word stays alone and the second group shifts to 3..4, with JoinPrevious the
    // first grows to 0..2, with JoinNext the second becomes 2..4. Inside a group, at 1, the flags
    // don't matter. At 4 nothing is joined and both spans stay as they were.
    const TCase cases[] = {
        {2, false, false, 1, 3, 4}, {2, true, false, 2, 3, 4}, {2, false, true, 1, 2, 4},
        {1, false, false, 2, 3, 4}, // inside a group: it grows
        {4, false, false, 1, 2, 3}, {0, false, true, 2, 3, 4},
    };
    for (const TCase& c : cases) {
        TTestText t;
        TCustomWypSlowa& words = t.Words();
        AddTestWords(words, {"a", "b", "c", "d"});
        words.GetGroup(words.AddGroup(0, 0)).SetLast(1);
        words.GetGroup(words.AddGroup(2, 0)).SetLast(3);
        ASSERT_TRUE(words.InsertWord(c.At, "x", c.JoinPrevious, c.JoinNext));
        EXPECT_EQ(words.GetWord(c.At).Text, "x");
        EXPECT_EQ(words.GetGroup(0).Last, c.FirstGroupLast) << c.At;
        EXPECT_EQ(words.GetGroup(1).First, c.SecondGroupFirst) << c.At;
        EXPECT_EQ(words.GetGroup(1).Last, c.SecondGroupLast) << c.At;
        ExpectGroupsConsistent(words, "insert at " + std::to_string(c.At));
    }
}

TEST(WordList, InsertAndDeleteKeepTheSpacing) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWord(words, "Dijo", "", " ");
    // An opening bracket belongs to the text after the word before it, so " (" hangs on "que" and
    // not on "no".
    AddTestWord(words, "que", "", " (");
    AddTestWord(words, "no", "", ").");
    // The new first word takes over the sentence start, which the old first word has to give up.
    ASSERT_TRUE(words.InsertWord(0, "Ella", false, false));
    EXPECT_EQ(words.GetWord(0).SentenceStart, 1);
    EXPECT_EQ(words.GetWord(1).SentenceStart, 0);
    // InsertWord gets no text for the space around the word, so the list must supply the blank
    // behind "ya" itself. The bracket has to stay between "que" and "no".
    ASSERT_TRUE(words.InsertWord(2, "ya", false, false));
    EXPECT_EQ(SpelledOut(words), "Ella Dijo ya que (no).");

    struct TCase {
        int Index;
        const char* Expected;
    };
    // Each deletion from the text above.
    const TCase cases[] = {
        {0, "Dijo ya que (no)."}, {2, "Ella Dijo que (no)."}, {3, "Ella Dijo ya (no)."}, {4, "Ella Dijo ya que ()."},
    };
    for (const TCase& c : cases) {
        TTestText u;
        TCustomWypSlowa& w = u.Words();
        AddTestWord(w, "Ella", "", " ");
        AddTestWord(w, "Dijo", "", " ");
        AddTestWord(w, "ya", "", " ");
        AddTestWord(w, "que", "", " (");
        AddTestWord(w, "no", "", ").");
        ASSERT_TRUE(w.DeleteWord(c.Index));
        EXPECT_EQ(SpelledOut(w), c.Expected) << c.Index;
    }
    TTestText one;
    AddTestWord(one.Words(), "Solo", "", "!");
    // No neighbour is left to take the mark, so it goes to LeadingText instead of being lost.
    one.Words().DeleteWord(0);
    EXPECT_EQ(one.Words().LeadingText, "!");
}

TEST(WordList, MovesKeepQuotesAndClauseStarts) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWord(words, "a", "", " ");
    AddTestWord(words, "b", "\"", " ");
    AddTestWord(words, "c", "", "\" ");
    AddTestWord(words, "d", "", ".");
    words.GetWord(1).SetFeature(49);
    // "b" leaves the quotation; the opening quote stays with "c".
    words.MoveWord(1, 4);
    EXPECT_EQ(SpelledOut(words), "a \"c\" d b.");
    EXPECT_TRUE(words.GetWord(1).HasFeature(49));
    EXPECT_FALSE(words.GetWord(3).HasFeature(49));
    // "c", quoted on its own, takes its quotes along.
    words.MoveWord(1, 0);
    EXPECT_EQ(SpelledOut(words), "\"c\" a d b.");
    EXPECT_EQ(words.GetWord(0).SentenceStart, 1);
    EXPECT_EQ(words.GetWord(1).SentenceStart, 0);
    // The last word of a quotation moves back out of it; the closing quote
    // stays where the quotation ends.
    TTestText q;
    TCustomWypSlowa& quoted = q.Words();
    AddTestWord(quoted, "a", "", " ");
    AddTestWord(quoted, "b", "\"", " ");
    AddTestWord(quoted, "c", "", "\" ");
    AddTestWord(quoted, "d", "", ".");
    // The opposite case to the first move: "c" held the closing quote, so that quote has to pass
    // to "b", the word now last in the quotation.
    quoted.MoveWord(2, 0);
    EXPECT_EQ(SpelledOut(quoted), "c a \"b\" d.");

    // A group keeps the end of the utterance where it is.
    TTestText g;
    TCustomWypSlowa& w = g.Words();
    AddTestWords(w, {"x", "y"});
    AddTestWord(w, "z", "", ".");
    w.GetGroup(w.AddGroup(1, 0)).SetLast(2);
    // The first argument is a word, not a group index: "z" stands for its whole group 1..2, which
    // moves in front of "x" with its inner order kept.
    w.MoveGroup(2, 0);
    EXPECT_EQ(SpelledOut(w), "y z x.");
    EXPECT_EQ(Texts(w), "y|z|x");
    ExpectGroupsConsistent(w, "group moved");
}

TEST(WordList, GroupMovedIntoAnotherCutsIt) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"a", "b", "c", "d", "e"});
    words.GetGroup(words.AddGroup(0, 0)).SetLast(2);
    words.AddGroup(4, 1);
    // Gap 1 falls inside the group 0..2. A span can't have a hole, so the group keeps only "a",
    // the part before the cut, and "b" and "c" return to the default group. The number of groups
    // stays 2, because none was deleted.
    words.MoveGroup(4, 1);
    EXPECT_EQ(Texts(words), "a|e|b|c|d");
    ASSERT_EQ(words.GroupCount(), 2);
    EXPECT_EQ(words.GetGroup(0).First, 0);
    EXPECT_EQ(words.GetGroup(0).Last, 0);
    EXPECT_EQ(words.GetGroup(1).First, 1);
    EXPECT_TRUE(words.GetWord(2).GetGroup().IsDefault());
    ExpectGroupsConsistent(words, "cut");
}

TEST(WordList, SetTypeFollowsTheContinuationChain) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"a", "b", "c", "d", "e"});
    const int g0 = words.AddGroup(0, 0);
    const int g1 = words.AddGroup(2, 0);
    const int g2 = words.AddGroup(4, 0);
    // Feature 16 says that a group goes on in a later one, feature 17 that it continues an earlier
    // one. The middle group has both, so the chain runs over all three groups, although ungrouped
    // words lie between them.
    words.GetGroup(g0).AddFeature(16);
    words.GetGroup(g1).AddFeature(17);
    words.GetGroup(g1).AddFeature(16);
    words.GetGroup(g2).AddFeature(17);
    std::vector<std::pair<int, int>> reported;
    // The callback gets the index of the changed group and of its first word. It is expected once
    // for each group, in chain order: group 1 starts at word 2 and group 2 at word 4.
    words.OnGroupChange = [&](TCustomWypSlowa&, int group, int first) { reported.emplace_back(group, first); };
    words.GetGroup(g0).SetType(6);
    for (int g : {g0, g1, g2}) EXPECT_EQ(words.GetGroup(g).Type, 6) << g;
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 4}}));
    // Group 1 still has feature 16, but a link needs both ends. With 17 gone from the last group
    // the chain stops at group 1, and the last group keeps type 6.
    words.GetGroup(g2).RemoveFeature(17);
    words.GetGroup(g0).SetType(9);
    EXPECT_EQ(words.GetGroup(g1).Type, 9);
    EXPECT_EQ(words.GetGroup(g2).Type, 6);
    EXPECT_FALSE(words.GetGroup(g0).HasFeature(48));
}

TEST(WordList, VariantsCountWithWordZeroFastest) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"a", "b", "c"});
    SetTestCandidates(words.GetWord(0), {"a0", "a1", "a2", "a3"});
    SetTestCandidates(words.GetWord(1), {"b0"});
    SetTestCandidates(words.GetWord(2), {"c0", "c1", "c2"});
    EXPECT_EQ(words.CountVariants(), 12);
    ASSERT_EQ(words.Variants.Count(), 12);
    // There are 4 * 1 * 3 = 12 variants, numbered like an odometer. Word 0 has candidate n % 4 and
    // word 2 has n / 4, the single candidate of word 1 adding no step between them. Variant 6 is
    // thus a2 with c1.
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(words.Variants.Get(n)->Get(0)->CandidateIndex, n % 4) << n;
        EXPECT_EQ(words.Variants.Get(n)->Get(2)->CandidateIndex, n / 4) << n;
    }
    {
        // Variants are shown in the sentence-variant modes: one candidate
        // each, the sentence's first word with its capital.
        TSettingGuard mode(Settings().TrybPracy, TTranslationModeId{8});
        // Variant 5 is 5 % 4 = 1 and 5 / 4 = 1, so a1 and c1. The next line asks for 12, one past
        // the last variant, and must get an empty text.
        EXPECT_EQ(words.RenderVariant(5), "A1 b0 c1 ");
        EXPECT_EQ(words.RenderVariant(12), "");
    }
    // Applying a variant brings the chosen candidate of each word to the front, so it is read back
    // at position 0.
    words.ApplyVariant(6);
    EXPECT_EQ(words.GetWord(0).Candidates.Get(0).TargetText(), "a2");
    EXPECT_EQ(words.GetWord(2).Candidates.Get(0).TargetText(), "c1");

    TTestText many;
    // Four candidates for each of 40 words make 4 to the power of 40, far beyond an int. The count
    // must stop at the largest int instead of overflowing, and the stored list at 1000, so the
    // count is no valid bound for an index into Variants.
    for (int i = 0; i < 40; ++i) SetTestCandidates(AddTestWord(many.Words(), "w"), {"1", "2", "3", "4"});
    EXPECT_EQ(many.Words().CountVariants(), 2147483647);
    EXPECT_EQ(many.Words().Variants.Count(), 1000);
}

TEST(WordList, VariantsReachIntoSubUtterances) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"a", "b"});
    SetTestCandidates(words.GetWord(0), {"a0", "a1"});
    SetTestCandidates(words.GetWord(1), {"b0"});
    TWypowiedzenia& subs = words.GetWord(0).EnsureSubUtterances();
    subs.AddUtterance();
    TCustomWypSlowa& inner = subs.Get(0)->WordList();
    // The inner word has three candidates, so the total is 3 * 2 * 1 = 6. With the inner choice
    // turning fastest, n is the inner index plus 3 times the index of word 0: variant 3 is a1 with
    // s0, variant 4 is a1 with s1. The inner sentence gets its own capital.
    SetTestCandidates(AddTestWord(inner, "s", "(", ") "), {"s0", "s1", "s2"});
    EXPECT_EQ(words.CountVariants(), 6);
    ASSERT_EQ(words.Variants.Count(), 6);
    // The sub-utterance turns fastest, then word 0.
    EXPECT_EQ(words.Variants.Get(1)->Get(0)->GetSub(0), 1);
    EXPECT_EQ(words.Variants.Get(3)->Get(0)->CandidateIndex, 1);
    EXPECT_EQ(words.Variants.Get(3)->Get(0)->GetSub(0), 0);
    TSettingGuard mode(Settings().TrybPracy, TTranslationModeId{8});
    EXPECT_EQ(words.RenderVariant(4), "A1 (S1) b0 ");
}

TEST(WordList, SpacingFixes) {
    struct TCase {
        const char* Name;
        TLanguageId Source;
        std::vector<std::tuple<const char*, const char*, const char*, bool>> Words; // text, before, after, output
        const char* Expected;
    };
    const TCase cases[] = {
        {"a dropped word takes its blank along", LangSpanish, {{"a", "", " ", true}, {"b", "", " ", false}, {"c", "", "", true}},
         "a c"},
        {"Polish words never run together", LangPolish, {{"a", "", "", true}, {"b", "", "", true}}, "a b"},
        {"but other sources keep them", LangSpanish, {{"a", "", "", true}, {"b", "", "", true}}, "ab"},
        {"a silent comma keeps words apart", LangSpanish, {{"a", "", "", true}, {",", "", "", false}, {"b", "", "", true}},
         "a b"},
        {"silent words at the start leave no blank", LangSpanish,
         {{"a", "\xBF", " ", false}, {"b", "", " ", false}, {"c", "", "?", true}}, "\xBF" "c?"},
        {"a silent word before the closing mark leaves no blank", LangPolish,
         {{"a", "", " ", true}, {"b", "", ".", false}}, "a."},
        {"nor does a silent last word", LangPolish, {{"a", "", " ", true}, {"b", "", "", false}}, "a"},
        {"nor one before a comma word", LangPolish,
         {{"a", "", " ", true}, {"b", "", "", false}, {",", "", " ", true}, {"c", "", "", true}}, "a, c"},
    };
    for (const TCase& c : cases) {
        // The target is chosen to differ from the source, since the Polish rows would otherwise
        // translate into their own language.
        TTestText t(c.Source, c.Source == LangPolish ? LangSpanish : LangPolish);
        TCustomWypSlowa& words = t.Words();
        // Unlike a full stop or a quote, a comma becomes a word of its own, and so a row can
        // switch off its output.
        for (const auto& [text, before, after, output] : c.Words) AddTestWord(words, text, before, after).OutputOn = output;
        words.FixSpacing();
        // A silent word adds no text of its own, but the texts around it are still added, so a
        // blank left over from it shows up in the comparison.
        std::string output = words.LeadingText;
        for (int i = 0; i < words.WordCount(); ++i)
            output += words.GetPrzedPo(i).Before + (words.GetWord(i).OutputOn ? words.GetWord(i).Text : "") +
                      words.GetPrzedPo(i).After;
        EXPECT_EQ(output, c.Expected) << c.Name;
    }
    // A word whose own text before it begins with a comma sits close to the
    // word before.
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    AddTestWord(words, "a", "", " ");
    AddTestWord(words, "b", "", " ");
    AddTestWord(words, "c", " ", " ");
    // The blank can lie on either side of the border, and both places are tested: for "b" it hangs
    // behind "a" and must go from there, for "c" it is in the word's own Before.
    words.GetWord(1).BeforeText = ", ";
    words.GetWord(2).BeforeText = ",";
    words.FixSpacing();
    EXPECT_EQ(words.GetPrzedPo(0).After, "");
    EXPECT_EQ(words.GetPrzedPo(2).Before, "");
}

// Random edits among quotes and blanks keep the groups equal to their words
// and every character of the texts around the words.
TEST(WordList, RandomEditsKeepGroupsAndTexts) {
    // The fixed seed makes the same build repeat the same edits, so the round and step in a
    // failure message are enough to find the case again.
    std::mt19937 random(20261214);
    const char* arounds[] = {"", " ", "\"", "\" ", " \"", ", ", ". ", "(", ") ", "\x84", "\x94 "};
    // Gives a number from 0 to n - 1. The remainder needs n above 0, which is why the calls below
    // are guarded where a list may be empty.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Counts the characters around the words, leaving out their texts and the blanks. Blanks come
    // and go as spacing is repaired, and a mark may change its place, so only the number of each
    // character can be compared before and after an edit.
    auto nonBlank = [](TCustomWypSlowa& words) {
        std::map<char, int> chars;
        auto add = [&](const std::string& s) {
            for (char c : s)
                if (c != ' ') ++chars[c];
        };
        add(words.LeadingText);
        for (int i = 0; i < words.WordCount(); ++i) {
            add(words.GetPrzedPo(i).Before);
            add(words.GetPrzedPo(i).After);
        }
        add(words.TrailingText);
        return chars;
    };
    for (int round = 0; round < 300; ++round) {
        TTestText t;
        TCustomWypSlowa& words = t.Words();
        // One to eight words named from "a" to "h"; inserted words are named from "p" to "w", so
        // the two kinds can be told apart in a failure.
        const int count = 1 + pick(8);
        for (int i = 0; i < count; ++i)
            AddTestWord(words, std::string(1, static_cast<char>('a' + i)), arounds[pick(11)], arounds[pick(11)]);
        for (int g = 0; g < 3; ++g) {
            const int at = pick(words.WordCount());
            // A group is begun only at a word still free and grows only over free words, so the
            // starting groups can't overlap. A start that falls on a grouped word is dropped,
            // leaving fewer than three groups.
            if (words.GetWord(at).GetGroup().IsDefault()) {
                const int gi = words.AddGroup(at, pick(3));
                int last = at;
                while (last + 1 < words.WordCount() && words.GetWord(last + 1).GetGroup().IsDefault() && pick(2))
                    ++last;
                words.GetGroup(gi).SetLast(last);
            }
        }
        // Taken once and never updated: no edit, not even a deletion, may add or lose a mark.
        std::map<char, int> expected = nonBlank(words);
        // A multiset, because the random insertions can bring in the same letter more than once.
        std::multiset<std::string> texts;
        for (int i = 0; i < words.WordCount(); ++i) texts.insert(words.GetWord(i).Text);
        for (int step = 0; step < 40; ++step) {
            const int n = words.WordCount();
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            switch (pick(6)) {
            case 0: {
                const std::string text(1, static_cast<char>('p' + pick(8)));
                // A list of n words has n + 1 places for a new one, from before the first to after
                // the last. The expected texts change only when the call reports success.
                if (words.InsertWord(pick(n + 1), text, pick(2), pick(2))) texts.insert(text);
                break;
            }
            case 1:
                if (n > 0) words.MoveWord(pick(n), pick(n + 1));
                break;
            case 2:
                if (n > 0) words.MoveGroup(pick(n), pick(n + 1));
                break;
            case 3:
                // The last word is never deleted here, so every deletion leaves a neighbour to
                // take over the texts.
                if (n > 1) {
                    const int i = pick(n);
                    // The text is copied first, as the word can't be asked for it after the
                    // deletion. Erasing by iterator then removes one copy; erasing by value would
                    // remove all equal ones.
                    const std::string text = words.GetWord(i).Text;
                    // A deleted word's texts go to its neighbour.
                    if (words.DeleteWord(i)) texts.erase(texts.find(text));
                }
                break;
            case 4:
                if (words.GroupCount() > 0) words.DeleteGroup(pick(words.GroupCount()));
                break;
            case 5:
                if (n > 0 && words.GetWord(pick(n)).GetGroup().IsDefault()) {
                    const int at = pick(n);
                    if (words.GetWord(at).GetGroup().IsDefault()) words.AddGroup(at, 0);
                }
                break;
            }
            ExpectGroupsConsistent(words, where);
            // A failed ASSERT inside the helper has only ended the helper. Without this check the
            // loop would go on editing a list already known to be inconsistent.
            if (HasFailure()) return;
            ASSERT_EQ(nonBlank(words), expected) << where;
            std::multiset<std::string> now;
            for (int i = 0; i < words.WordCount(); ++i) now.insert(words.GetWord(i).Text);
            ASSERT_EQ(now, texts) << where;
        }
    }
}
