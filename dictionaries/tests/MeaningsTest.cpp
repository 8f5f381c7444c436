/*
 * Checks how entry text is parsed into sub-records and meanings, and how the lists of both are
 * edited, merged, copied and reused. Text goes in through AddParsed, Add, Insert or Parse together
 * with a line grammar, and the tests read the resulting fields back. The grammar's languages
 * change the outcome, so some tests copy a grammar and overwrite Lang1 or Lang2 to reach German or
 * English rules. A meaning keeps its words in slots, with prefix, code and suffix held under the
 * same slot index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryViews.h"
#include "dictionaries/untTransSlownikZnaczenia.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

namespace {

// Text with Polish letters must pass through here both as input and as expected value, or the
// compared bytes would differ. Markers such as \x89 are written as raw bytes instead.
std::string Pl(const char* s) {
    return Lit(s, LangPolish);
}

// Gives count, order and wording in one comparison. Text() leaves out codes and bracketed parts,
// so tests that care about those ask the meaning itself.
std::vector<std::string> Texts(const TTransSlownikZnaczenia& list) {
    std::vector<std::string> t;
    for (int i = 0; i < list.Count(); ++i)
        t.push_back(list.Get(i)->Text());
    return t;
}

} // namespace

TEST(Meaning, WordSlotWithPrefixCodeAndSuffix) {
    TTransSlownikZnaczenia list;
    list.AddParsed("+ (coloq.) casa *1 (fam.)", false, false, false, SpanishPolishView());
    ASSERT_EQ(list.Count(), 1);
    const TTransSlownikZnaczenie& m = *list.Get(0);
    ASSERT_EQ(m.WordCount(), 1);
    EXPECT_EQ(m.WordPrefix(0), "(coloq.)");
    EXPECT_EQ(m.Word(0), "casa");
    EXPECT_EQ(m.WordCode(0), "*1");
    EXPECT_EQ(m.WordCodeBare(0), "1");
    EXPECT_EQ(m.WordSuffix(0), "(fam.)");
    EXPECT_TRUE(m.Preferred);
    // A lone "+" is stored as qualifier 0 and also makes the meaning preferred.
    EXPECT_TRUE(m.Qualifiers == TCharSet{0});
    EXPECT_EQ(m.TextWithBrackets(), "(coloq.) casa (fam.)");
    EXPECT_EQ(m.TextWithCodes(), "casa *1");
    EXPECT_EQ(m.DisplayText(), " (coloq.) (fam.)");
    // Slots outside the range read as empty strings on both sides: with one word, 1 is past the
    // end and -1 in front of it.
    EXPECT_EQ(m.Word(1), "");
    EXPECT_EQ(m.WordCode(-1), "");
}

TEST(Meaning, QualifiersGovernmentAndMarks) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikZnaczenia list;
    // "+ar" is a subject abbreviation; "+300" lies outside the subject set and is ignored.
    list.AddParsed(Pl("+ar +57 +300 dom $2 {cosa} biały *1*ż ///"), false, false, false, es);
    const TTransSlownikZnaczenie& m = *list.Get(0);
    // "+ar" is stored as number 1 beside the literal 57. With no lone "+", the meaning is not
    // preferred.
    EXPECT_TRUE(m.Qualifiers == (TCharSet{1, 57}));
    EXPECT_FALSE(m.Preferred);
    // "{cosa}" moves to Government, and neither it nor "$2" shows up in Text().
    ASSERT_EQ(m.Government.Count(), 1);
    EXPECT_EQ(m.Text(), Pl("dom biały"));
    EXPECT_TRUE(m.TripleSlash);
    EXPECT_EQ(m.WordCode(1), Pl("*1*ż"));

    TTransSlownikZnaczenia edge;
    edge.AddParsed("+255 +256 +0300 dom", false, false, false, es);
    // 255 is the highest number kept. 256 is dropped, and a leading zero does not get 300
    // accepted.
    EXPECT_TRUE(edge.Get(0)->Qualifiers == TCharSet{255});

    TTransSlownikZnaczenia marked;
    marked.AddParsed("+0 dom \x89 *1\xEF", false, false, false, es);
    EXPECT_TRUE(marked.Get(0)->Qualifiers == TCharSet{0});
    EXPECT_TRUE(marked.Get(0)->ProductMarked);
    EXPECT_TRUE(marked.Get(0)->SpecialCode);
    // The byte written behind the code is not kept as part of it.
    EXPECT_EQ(marked.Get(0)->WordCode(0), "*1");
}

TEST(Meaning, AngleCommentVariants) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikZnaczenia list;
    list.AddParsed(Pl("+ dom <chata>"), false, false, false, es);
    // One call yields two meanings: the angle comment becomes an entry of its own, right behind
    // the meaning it was written in.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(0)->Text(), "dom");
    EXPECT_TRUE(list.Get(0)->Preferred);
    EXPECT_EQ(list.Get(1)->Text(), "chata");
    EXPECT_TRUE(list.Get(1)->AngleVariant);
    EXPECT_FALSE(list.Get(1)->AngleVariantB1);
    // "+" alone does not make a variant preferred.
    EXPECT_FALSE(list.Get(1)->Preferred);
    EXPECT_EQ(list.PreferredIndex(false, false), 0);
    // With the first flag set the angle variant wins over the preferred meaning at 0. The second
    // flag alone still gives 0 for this variant, which has no B1 mark.
    EXPECT_EQ(list.PreferredIndex(true, false), 1);
    EXPECT_EQ(list.PreferredIndex(false, true), 0);

    TTransSlownikZnaczenia b1;
    b1.AddParsed("dom <chata\xB1>", false, false, false, es);
    ASSERT_EQ(b1.Count(), 2);
    EXPECT_TRUE(b1.Get(1)->AngleVariantB1);

    // Polish source lines and "<µ" comments make no variant.
    TTransSlownikZnaczenia none;
    // The blank also ends the escape: "c" is a hex digit and would otherwise be read as part of
    // \xB5.
    none.AddParsed("dom <\xB5 chata>", false, false, false, es);
    none.AddParsed("dom <chata>", false, false, false, PolishSpanishView());
    EXPECT_EQ(none.Count(), 2);
    EXPECT_EQ(none.Get(0)->Text(), "dom");
}

TEST(SubRecord, CodesAndMeaningSeparators) {
    TMainLineGrammar es = SpanishPolishView();
    struct {
        const char* text;
        std::vector<std::string> meanings;
    } cases[] = {
        {"1 a, b ; c", {"a", "b", "c"}},
        {"1 a (x, y) ; c", {"a", "c"}},
        {"1 casa [x]", {"casa"}},
        // Only affix brackets hold meaning separators together.
        {"1 casa [x, y]", {"casa", "y]"}},
        {"##1 a | b", {"a", "b"}},
        {"1", {}},
        {"1 (x", {""}},
    };
    // An empty expected list means no meaning at all, while {""} means one meaning without words.
    // In "casa [x, y]" the comma splits inside the square brackets, so the first meaning loses its
    // unclosed "[x" and the second keeps "y]".
    for (const auto& c : cases) {
        TTransSlownikPodrekord s;
        s.Parse(c.text, "", es);
        EXPECT_EQ(s.Code, "1") << c.text;
        EXPECT_EQ(Texts(s.Meanings), c.meanings) << c.text;
    }
    TTransSlownikPodrekord s;
    s.Parse("1 a (x, y) ; c", "", es);
    EXPECT_EQ(s.Meanings.Get(0)->TextWithBrackets(), "a (x, y)");
}

// The second argument of Parse is the code used when the text brings none of its own. "*R" is a
// marker for a Polish source, stored in lower case beside the given "8", but the code itself for a
// Spanish one. Reusing one object also shows that Parse resets MarkerCode.
TEST(SubRecord, MarkerCodesBySourceLanguage) {
    TTransSlownikPodrekord s;
    s.Parse("*R a", "8", PolishSpanishView());
    EXPECT_EQ(s.Code, "8");
    EXPECT_EQ(s.MarkerCode, "*r");
    s.Parse("*R a", "8", SpanishPolishView());
    EXPECT_EQ(s.Code, "*R");
    EXPECT_EQ(s.MarkerCode, "");
    s.Parse(" a", "8", PolishSpanishView());
    EXPECT_EQ(s.Code, "8");

    TMainLineGrammar de = SpanishPolishView();
    de.Lang1 = LangGerman;
    // The "r" behind the number gives the same MarkerCode as a written "*r", and "(sich)" becomes
    // a flag instead of staying in the text.
    s.Parse("3r (sich) waschen", "", de);
    EXPECT_TRUE(s.Reflexive);
    EXPECT_TRUE(s.Sich);
    EXPECT_EQ(s.MarkerCode, "*r");
    EXPECT_EQ(s.Meanings.Get(0)->Text(), "waschen");
    s.Parse("*t a", "1", de);
    EXPECT_EQ(s.Code, "1");
    EXPECT_EQ(s.MarkerCode, "*t");
}

TEST(SubRecord, MergeDuplicateMeanings) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikPodrekord s;
    s.Parse("1 +ar dom ; chata ; + +57 dom ; chata", "", es);
    s.MergeDuplicateMeanings(es);
    ASSERT_EQ(s.Meanings.Count(), 2);
    // The surviving "dom" collects 1 from the first copy and 57 from the second. The lone "+"
    // lives on as Preferred, without 0 in the set.
    EXPECT_TRUE(s.Meanings.Get(0)->Qualifiers == (TCharSet{1, 57}));
    EXPECT_TRUE(s.Meanings.Get(0)->Preferred);

    TMainLineGrammar en = PolishSpanishView();
    en.Lang2 = LangEnglish;
    s.Parse("8 go ; to go ; walk", "", en);
    s.MergeDuplicateMeanings(en);
    EXPECT_EQ(Texts(s.Meanings), (std::vector<std::string>{"go", "walk"}));
    // Under code 8 "to go" counted as a repeat of "go"; under code 0 the two stay apart.
    s.Parse("0 go ; to go", "", en);
    s.MergeDuplicateMeanings(en);
    EXPECT_EQ(s.Meanings.Count(), 2);
}

TEST(Lists, IndexesMovesAndCopies) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikZnaczenia list;
    for (const char* t : {"a", "b", "c"})
        list.AddParsed(t, false, false, false, es);
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_FALSE(list.Move(0, 0));
    EXPECT_FALSE(list.Move(3, 0));
    EXPECT_FALSE(list.Move(0, 4));
    // The target is a position counted before the item is taken out, so 3 means the end of a
    // three-item list and 4 is refused.
    EXPECT_TRUE(list.Move(0, 3));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(list.Move(2, 0));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b", "c"}));
    list.Get(2)->Chosen = true;
    list.Get(1)->Preferred = true;
    // Chosen at 2 outranks Preferred at 1, although it comes later.
    EXPECT_EQ(list.PreferredIndex(false, false), 2);
    EXPECT_EQ(TTransSlownikZnaczenia().PreferredIndex(true, true), -1);

    TTransSlownikPodrekordy subs;
    EXPECT_EQ(subs.Add("", "", es), 0);
    EXPECT_EQ(subs.Get(0)->Code, "");
    subs.Add("1 a ; b", "", es);
    subs.Insert(0, "2 c", es, "");
    // An index past the end appends. The codes now run "2", "", "1", "3", which is why "1 a ; b"
    // is read at index 2 below.
    subs.Insert(9, "3 d", es, "");
    ASSERT_EQ(subs.Count(), 4);
    EXPECT_EQ(subs.Get(0)->Code, "2");
    EXPECT_EQ(subs.Get(3)->Code, "3");
    EXPECT_EQ(subs.Get(4), nullptr);
    TTransSlownikPodrekordy copy;
    copy.Assign(subs);
    // A bounded copy: the first sub-records only, whatever the target held.
    TTransSlownikPodrekordy first;
    first.Assign(subs);
    first.Assign(subs, 1);
    ASSERT_EQ(first.Count(), 1);
    EXPECT_EQ(first.Get(0)->Code, "2");
    first.Assign(subs, 0);
    EXPECT_EQ(first.Count(), 0);
    // Emptying the source first shows that the copy holds meanings of its own.
    subs.Clear();
    EXPECT_EQ(copy.Get(2)->Meanings.Get(1)->Text(), "b");
    // Owner must point into the copy; a plain memberwise copy would leave it aimed at the source
    // list.
    EXPECT_EQ(copy.Get(2)->Meanings.Get(1)->Owner, &copy.Get(2)->Meanings);
    EXPECT_FALSE(copy.Delete(4));
    EXPECT_TRUE(copy.Delete(0));
    EXPECT_EQ(copy.Count(), 3);
}

TEST(Lists, SubRecordsOfADeadListComeBackEmpty) {
    const auto& es = SpanishPolishView();
    {
        // A full list dies: its sub-records, meanings, flags and all, go to
        // the thread's pool for the lists made after it.
        TTransSlownikPodrekordy dead;
        dead.Add("1 alfa *1 (fam.) ; beta ; gamma", "", es);
        dead.Add("2 delta", "", es);
        dead.Get(0)->Reflexive = true;
        dead.Get(0)->Meanings.Get(0)->Chosen = true;
        // Leaves one sub-record without meanings, so the pool receives an emptied one as well as a
        // full one.
        dead.Get(1)->Meanings.Delete(0);
    }
    TTransSlownikPodrekordy subs;
    // Empty text brings in no code, flag or meaning, so whatever shows up here would be left over
    // from the dead list.
    EXPECT_EQ(subs.Add("", "", es), 0);
    EXPECT_EQ(subs.Insert(0, "", es, ""), 0);
    ASSERT_EQ(subs.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TTransSlownikPodrekord& sub = *subs.Get(i);
        EXPECT_EQ(sub.Meanings.Count(), 0) << i;
        EXPECT_FALSE(sub.Reflexive) << i;
        EXPECT_TRUE(sub.GroupId.empty() && sub.MarkerCode.empty()) << i;
    }
    EXPECT_TRUE(subs.Get(0)->Code.empty() && subs.Get(1)->Code.empty());

    // A copy into sub-records that held longer meanings holds the copied
    // meanings only.
    TTransSlownikPodrekordy longer;
    longer.Add("1 uno dos tres *2 (fam.) ; cuatro", "", es);
    longer.Get(0)->Meanings.Get(0)->Preferred = true;
    TTransSlownikPodrekordy shorter;
    shorter.Add("1 cinco", "", es);
    longer.Assign(shorter);
    ASSERT_EQ(longer.Count(), 1);
    const TTransSlownikZnaczenia& meanings = longer.Get(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 1);
    EXPECT_EQ(meanings.Get(0)->Words, std::vector<std::string>{"cinco"});
    // Codes has to shrink along with Words, from three slots to one, or a stale code would remain
    // behind the copied word.
    EXPECT_EQ(meanings.Get(0)->Codes.size(), 1u);
    EXPECT_EQ(meanings.Get(0)->WordSuffix(0), "");
    EXPECT_FALSE(meanings.Get(0)->Preferred);
    EXPECT_EQ(meanings.Get(0)->Owner, &meanings);
}

TEST(Meaning, TextWithBracketsKeepsInnerBlanks) {
    // The joined text of each slot: prefix and word, then the suffix, each
    // join trimmed at its ends only.
    auto reference = [](const TTransSlownikZnaczenie& m) {
        std::string t;
        for (int i = 0; i < m.WordCount(); ++i)
            t += TrimBlanks(TrimBlanks(m.Prefixes[i] + " " + m.Words[i]) + " " + m.Suffixes[i]) + " ";
        return TrimBlanks(t);
    };
    TTransSlownikZnaczenia list;
    list.AddParsed("", false, false, false, SpanishPolishView());
    TTransSlownikZnaczenie& m = *list.Get(0);
    // The first row joins "(a) ", a blank and " x", so three blanks stay inside. The empty second
    // row still adds its own blank, leaving two between "x" and "y".
    const char* parts[][3] = {
        {"(a) ", " x", ""}, {"", "", ""}, {" ", "y ", " (b)"}, {"(c)", "", " "}, {"", "", "(d) "}};
    for (const auto& p : parts) {
        int slot = m.AddWord();
        m.Prefixes[slot] = p[0];
        m.Words[slot] = p[1];
        m.Suffixes[slot] = p[2];
        EXPECT_EQ(m.TextWithBrackets(), reference(m)) << slot;
    }
}

TEST(Meaning, WordEditing) {
    TTransSlownikZnaczenia list;
    list.AddParsed(Pl("dom *1 biały"), false, false, false, SpanishPolishView());
    TTransSlownikZnaczenie& m = *list.Get(0);
    m.InsertWord(0, "wielki", "*2");
    // Past the end a word insert does nothing, unlike the insert of a sub-record, which appends.
    m.InsertWord(5, "x", "");
    m.SetWord(2, "czarny");
    m.SetWordCode(9, "*9");
    EXPECT_EQ(m.TextWithCodes(), "wielki *2 dom *1 czarny");
    // Takes "dom" out together with its "*1"; index 7 below is ignored.
    m.DeleteWord(1);
    m.DeleteWord(7);
    EXPECT_EQ(m.WordWithCode(0), "wielki *2");
    EXPECT_EQ(m.WordCount(), 2);
    // The per-slot vectors must stay equally long, since one index addresses them all.
    EXPECT_EQ(m.Prefixes.size(), 2u);
    EXPECT_EQ(m.Extras.size(), 2u);
    EXPECT_EQ(m.AddWord(), 2);
    // The new empty slot adds no trailing blank.
    EXPECT_EQ(m.Text(), "wielki czarny");
}
