/*
 * Checks how a dictionary line becomes an entry with a headword, coded sub-records and their
 * meanings, and how such an entry is then merged, narrowed, copied and written back. Most tests
 * parse a line under a grammar, which carries the language pair and its options, and compare the
 * flattened result of Shape with the codes and texts expected. The same line can give different
 * shapes under different grammars, so the grammar is part of each case. Many tests parse into one
 * entry again and again, and so also rely on a parse replacing what the entry held before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryViews.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "foundation/untLiteral.h"

namespace {

// Lines with Polish letters and the texts expected from them both go through here, so that the two
// sides compare in the same form.
std::string Pl(const char* s) {
    return Lit(s, LangPolish);
}
// The byte that starts every group id the tests expect, as in Group + "1". It is a string of its
// own because in a single literal the hex escape would swallow the digit after it.
const std::string Group = std::string(1, char(0xF7));

// A plain copy of one sub-record that compares by value. The order of the meanings counts, so a
// right set in the wrong order fails.
struct TSubRecordShape {
    std::string Code;
    std::vector<std::string> Meanings;
    bool operator==(const TSubRecordShape&) const = default;
};

// GoogleTest uses this to print a shape that differs, for example as "[1: hogar; domicilio;]".
std::ostream& operator<<(std::ostream& os, const TSubRecordShape& s) {
    os << "[" << s.Code << ":";
    for (const auto& m : s.Meanings)
        os << " " << m << ";";
    return os << "]";
}

// Copies codes and meaning texts in entry order, so the result stays valid when the entry is
// parsed again. Attributes, group ids and flags are not in it and need checks of their own.
std::vector<TSubRecordShape> Shape(TTransSlownikSlowo& entry) {
    std::vector<TSubRecordShape> shape;
    for (int i = 0; i < entry.SubRecords.Count(); ++i) {
        TTransSlownikPodrekord* s = entry.SubRecords.Get(i);
        TSubRecordShape one{s->Code, {}};
        for (int m = 0; m < s->Meanings.Count(); ++m)
            one.Meanings.push_back(s->Meanings.Get(m)->Text());
        shape.push_back(one);
    }
    return shape;
}

std::vector<std::string> GroupIdsOf(TTransSlownikSlowo& entry) {
    std::vector<std::string> ids;
    for (int i = 0; i < entry.SubRecords.Count(); ++i)
        ids.push_back(entry.SubRecords.Get(i)->GroupId);
    return ids;
}

} // namespace

// Verb codes that follow each other may fuse: 6 then 7 gives one sub-record 8 with both meanings,
// 8V takes in a following 6 and becomes 8, while 7 and 7 stay 7. Without the underscore there is
// no headword, and the first word is read as a code. A code with nothing behind it before *R takes
// over the meaning of *R in the Polish view, but stays as an empty sub-record in the Spanish one.
TEST(EntryLine, SubRecordShapes) {
    const TMainLineGrammar es = SpanishPolishView();
    const TMainLineGrammar pl = PolishSpanishView();
    struct {
        const char* name;
        TMainLineGrammar view;
        std::string line;
        std::string headword;
        std::vector<TSubRecordShape> shape;
    } cases[] = {
        {"two meanings", es, "casa _#1 hogar ; domicilio", "casa", {{"1", {"hogar", "domicilio"}}}},
        {"no separator", es, "casa hogar", "", {{"casa", {"hogar"}}}},
        {"empty rest", es, "casa _", "casa", {}},
        {"bare code, Polish", pl, "a _#1#*R a", "a", {{"1", {"a"}}}},
        {"bare code, Spanish", es, "a _#1#*R a", "a", {{"1", {}}, {"*R", {"a"}}}},
        {"verbs 6 7 1",
         es,
         Pl("ir _##6 iść##7 chodzić##1 wyjście"),
         "ir",
         {{"8", {Pl("iść"), Pl("chodzić")}}, {"1", {Pl("wyjście")}}}},
        {"verbs 7 7", es, "ir _##7 a##7 b", "ir", {{"7", {"a", "b"}}}},
        {"8V", es, "ir _##8V a##6 b", "ir", {{"8", {"a", "b"}}}},
        {"dropped brackets", es, "[la] casa _#1 casa [x]", "la casa", {{"1", {"casa"}}}},
        {"layout marks", es, "casa _#1 dom // chata/-/", "casa", {{"1", {"dom chata"}}}},
        {"unclosed category", es, "casa _#1 dom {nazwi", "casa", {{"1", {"dom"}}}},
        {"only separators", es, "casa _####", "casa", {}},
        // a backslash keeps a comma inside its meaning
        {"escaped comma", es, "casa _#1 po tym\\, jak, dom", "casa", {{"1", {"po tym, jak", "dom"}}}},
        {"escaped comma, Polish", pl, "a _#1 tanto\\, como ; b", "a", {{"1", {"tanto, como", "b"}}}},
    };
    for (const auto& c : cases) {
        // A new entry for each case, so that nothing left by one line can hide a fault in the
        // next.
        TTransSlownikSlowo entry;
        entry.Parse(c.line, false, c.view);
        EXPECT_EQ(entry.Headword, c.headword) << c.name;
        EXPECT_EQ(Shape(entry), c.shape) << c.name;
    }
}

TEST(EntryLine, EntryData) {
    const TMainLineGrammar es = SpanishPolishView();
    TTransSlownikSlowo entry;
    // The {NOPRIOR} mark and the word behind the two backquotes both leave the text and end up in
    // fields of the entry, so only "hogar" and "domicilio" remain as meanings.
    entry.Parse("casa _#1 hogar {NOPRIOR} ; ``casita domicilio", false, es);
    EXPECT_TRUE(entry.NoPriority);
    EXPECT_TRUE(entry.NoPriorityMark);
    EXPECT_EQ(entry.LinkWord, "casita");
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"hogar", "domicilio"}}}));
    EXPECT_EQ(GroupIdsOf(entry), std::vector<std::string>{Group + "1"});

    // The same entry again: the priority flag of the line before must be gone. One category here
    // sets two attributes, and it may stand before the first code without disturbing it.
    entry.Parse(Pl("García _{nazwisko} #1 García"), false, es);
    EXPECT_FALSE(entry.NoPriority);
    EXPECT_TRUE(entry.Attributes.Has(155));
    EXPECT_TRUE(entry.Attributes.Has(169));
    EXPECT_TRUE(entry.Visible);
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {Pl("García")}}}));

    // The attribute is hidden in a copy of the grammar, so the other checks keep the plain one.
    // The second parse shows that visibility is worked out anew for each line.
    TMainLineGrammar hidden = es;
    hidden.HiddenAttributes.Add(2);
    entry.Parse("Pepe _{cenzus} #1 Pepe", false, hidden);
    EXPECT_FALSE(entry.Visible);
    entry.Parse("Pepe _#1 Pepe", false, hidden);
    EXPECT_TRUE(entry.Visible);

    // A meaning-level category stays for the meaning and reaches the entry
    // through its first meaning.
    TMainLineGrammar pl = PolishSpanishView();
    entry.Parse("Madryt _#0 Madrid {adjmiasto} ; x", false, pl);
    EXPECT_TRUE(entry.Attributes.Has(224));
    EXPECT_TRUE(entry.SubRecords.Get(0)->Meanings.Get(0)->Attributes.Has(224));

    // Polish aspect blocks.
    entry.Parse(Pl("robić _{Tzrobić}#8 hacer {Vx}"), false, pl);
    // The block before the code and the one after the meaning are joined in line order, and
    // neither is left in the meaning.
    EXPECT_EQ(entry.AspectText, Pl("TzrobićVx"));
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"8", {"hacer"}}}));
}

// Each × starts a phrase, and an underscore parts its key from its code and translation. Phrases
// are kept only when the second argument of Parse is true; either way they must not leak into the
// sub-records, so both shapes are the same.
TEST(EntryLine, Phrases) {
    const TMainLineGrammar es = SpanishPolishView();
    const std::string line = Pl("casa _#1 hogar ×casa blanca_1 dom biały×casa de campo_ dworek");
    TTransSlownikSlowo off;
    off.Parse(line, false, es);
    EXPECT_EQ(off.Phrases.Count(), 0);
    TTransSlownikSlowo on;
    on.Parse(line, true, es);
    EXPECT_EQ(Shape(on), Shape(off));
    EXPECT_EQ(Shape(on), (std::vector<TSubRecordShape>{{"1", {"hogar"}}}));
    // A hard stop, because the lines below read both phrases by index.
    ASSERT_EQ(on.Phrases.Count(), 2);
    EXPECT_EQ(on.Phrases.Get(0)->Key, "casa blanca");
    EXPECT_EQ(on.Phrases.Get(0)->Code, "1");
    EXPECT_EQ(on.Phrases.Get(0)->Translation, Pl("dom biały"));
    // In "casa de campo_ dworek" a space follows the underscore, so there is no code.
    EXPECT_EQ(on.Phrases.Get(1)->Code, "");
}

TEST(EntryLine, GroupIdsAndKeepGroup) {
    TTransSlownikSlowo entry;
    entry.Parse("x _#1 a#1 b#2 c#1 d", false, SpanishPolishView());
    // The ids number runs of equal codes, not the codes themselves: the two neighbouring 1s share
    // the first id, but the 1 that comes after the 2 starts a third group.
    EXPECT_EQ(GroupIdsOf(entry),
              (std::vector<std::string>{Group + "1", Group + "1", Group + "2", Group + "3"}));

    // An id that no sub-record has, or an empty one, changes nothing. Otherwise a wrong id would
    // empty the entry.
    entry.KeepGroup(Group + "9");
    entry.KeepGroup("");
    EXPECT_EQ(entry.SubRecords.Count(), 4);
    EXPECT_FALSE(entry.Narrowed);
    entry.KeepGroup(Group + "1");
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"a"}}, {"1", {"b"}}}));
    EXPECT_TRUE(entry.Narrowed);

    // Sub-records without an id go with the one before them.
    entry.Parse("x _#1 a#2 b#3 c", false, SpanishPolishView());
    // Now "b" belongs with "a", and the added "d" belongs with "c". Keeping the first group
    // therefore keeps "a" and "b" and drops the other two.
    entry.SubRecords.Get(1)->GroupId.clear();
    entry.SubRecords.Add("4 d", "", SpanishPolishView());
    entry.KeepGroup(Group + "1");
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"a"}}, {"2", {"b"}}}));
    // A fresh parse forgets the narrowing.
    entry.Parse("x _#1 a", false, SpanishPolishView());
    EXPECT_FALSE(entry.Narrowed);
}

// Parses a user line, writes it, parses the result and compares the two entries field by field. In
// the line, a PODSUINFO block follows the code of its sub-record and a ZNACZSUINFO block closes
// its meaning.
TEST(EntryLine, UserLineRoundTrip) {
    const TMainLineGrammar user = UserView();
    TTransSlownikSlowo entry(2);
    entry.Parse(Pl("casa _##1 (PODSUINFO cm:1 kwal: formy:-1 kwalodm:8 ) + +3 +57 (coloq.) casa (fam.) "
                   "(ZNACZSUINFO cm:13 kwal:x formy:0 kwalodm:8 ) ; dom biały (ZNACZSUINFO cm:0 kwal: "
                   "formy:0 kwalodm: ) "
                   "##2 (PODSUINFO cm:2 kwal:y formy:zle kwalodm: ) chata"),
                false, user);
    ASSERT_EQ(entry.SubRecords.Count(), 2);
    const TTransSlownikPodrekord* s0 = entry.SubRecords.Get(0);
    EXPECT_EQ(s0->Info.ToText(), "cm:1 kwal: formy:-1 kwalodm:8");
    const TTransSlownikZnaczenie* m0 = s0->Meanings.Get(0);
    EXPECT_EQ(m0->WordCode(0), "*8");
    EXPECT_EQ(m0->WordPrefix(0), "(coloq.)");
    // A malformed "formy" reads as false and the rest of the line still parses.
    EXPECT_FALSE(entry.SubRecords.Get(1)->Info.Forms);
    EXPECT_EQ(entry.SubRecords.Get(1)->Info.Qualifier, "y");
    EXPECT_EQ(entry.SubRecords.Get(1)->Meanings.Get(0)->Text(), "chata");

    const std::string written = entry.ToLine(user);
    // The 26 characters reach just past "cm:1 ", enough to show that headword, code and the start
    // of the info block are written in the order they were read.
    EXPECT_EQ(written.substr(0, 26), "casa _##1 (PODSUINFO cm:1 ");
    TTransSlownikSlowo again(2);
    again.Parse(written, false, user);
    ASSERT_EQ(again.SubRecords.Count(), entry.SubRecords.Count());
    EXPECT_EQ(again.Headword, "casa");
    for (int i = 0; i < entry.SubRecords.Count(); ++i) {
        const TTransSlownikPodrekord* a = entry.SubRecords.Get(i);
        const TTransSlownikPodrekord* b = again.SubRecords.Get(i);
        EXPECT_EQ(a->Code, b->Code);
        EXPECT_EQ(a->Info.ToText(), b->Info.ToText());
        // The counts must agree before the loop, which reads both lists with one index.
        ASSERT_EQ(a->Meanings.Count(), b->Meanings.Count());
        for (int m = 0; m < a->Meanings.Count(); ++m) {
            const TTransSlownikZnaczenie* x = a->Meanings.Get(m);
            const TTransSlownikZnaczenie* y = b->Meanings.Get(m);
            EXPECT_EQ(x->Words, y->Words);
            EXPECT_EQ(x->Codes, y->Codes);
            EXPECT_EQ(x->Prefixes, y->Prefixes);
            EXPECT_EQ(x->Suffixes, y->Suffixes);
            EXPECT_TRUE(x->Qualifiers == y->Qualifiers);
            EXPECT_EQ(x->Preferred, y->Preferred);
            EXPECT_EQ(x->Info.ToText(), y->Info.ToText());
        }
    }
    // The second writing is compared with the first and not with the input, since a value such as
    // "formy:zle" does not survive the reading. What matters is that the written form no longer
    // changes.
    EXPECT_EQ(again.ToLine(user), written);
}

TEST(EntryLine, MergesAndDrops) {
    const TMainLineGrammar es = SpanishPolishView();
    TTransSlownikSlowo entry;
    entry.Parse("x _#1 a#2 b ; a#3 c", false, es);
    // A sub-record cannot be merged with itself, nor with index 3 when there are only 0 to 2. Both
    // calls return false and leave the entry as it was for the next one.
    EXPECT_FALSE(entry.MergeSubRecords(0, 0, es));
    EXPECT_FALSE(entry.MergeSubRecords(0, 3, es));
    // The second "a" is a duplicate and is dropped in the merge, and the joined sub-record takes
    // the code given last.
    EXPECT_TRUE(entry.MergeSubRecords(0, 1, es, "9"));
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"9", {"a", "b"}}, {"3", {"c"}}}));

    // Merged meanings belong to their new list: a variant made by parsing
    // one of them again lands there, not in the merged-away sub-record.
    TTransSlownikZnaczenie* moved = entry.SubRecords.Get(0)->Meanings.Get(1);
    EXPECT_EQ(moved->Owner, &entry.SubRecords.Get(0)->Meanings);
    moved->Parse("b <bb>", false, false, es);
    // The variant in angle brackets becomes a meaning of its own right behind the one it was read
    // from.
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"9", {"a", "b", "bb"}}, {"3", {"c"}}}));

    entry.Parse("x _#1 a#2 b#3 c#2 d", false, es);
    // Every sub-record with code 2 is moved, also the one standing behind the 3, so "d" ends up
    // after "b" in the first.
    entry.MergeCodeInto(es, "2", "1");
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"a", "b", "d"}}, {"3", {"c"}}}));

    entry.Parse("x _#781 a#1 b#782 c", false, es);
    // Codes 781 and 782 go with their meanings, and the plain 1 between them stays.
    entry.DropDerivedForms(LangPolish);
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"b"}}}));

    entry.Parse("x _#1 a \x89 ; b /// ; c", false, es);
    // One meaning carries the byte mark and another the three slashes. After both calls only the
    // unmarked "c" is left.
    entry.DropMarkedMeanings();
    entry.DropTripleSlashMeanings();
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"c"}}}));

    // Polish source: aspect sub-records of one code join the unmarked one.
    const TMainLineGrammar pl = PolishSpanishView();
    entry.Parse(Pl("robić _#8 hacer#*t a#*i b#1 c"), false, pl);
    // The marked sub-records *t and *i have no code number of their own and go to the 8 before
    // them; the 1 is not touched.
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"8", {"hacer", "a", "b"}}, {"1", {"c"}}}));
}

// The source is parsed anew after the copy, so anything the two still shared would show up as
// changed in the copy.
TEST(EntryLine, AssignIsDeep) {
    const TMainLineGrammar es = SpanishPolishView();
    TTransSlownikSlowo entry;
    entry.Parse(Pl("casa _#1 hogar $2 ×casa blanca_1 dom biały"), true, es);
    entry.EntryIndex = 7;
    TTransSlownikSlowo copy;
    copy.Assign(entry);
    entry.Parse("otra _#2 inny", true, es);
    EXPECT_EQ(copy.Headword, "casa");
    EXPECT_EQ(copy.EntryIndex, 7);
    // The index is set from outside, and a parse leaves it alone.
    EXPECT_EQ(entry.EntryIndex, 7);
    EXPECT_EQ(Shape(copy), (std::vector<TSubRecordShape>{{"1", {"hogar"}}}));
    // The "$2" is stored with the meaning as its government and is not part of the text, as the
    // shape above shows.
    EXPECT_EQ(copy.SubRecords.Get(0)->Meanings.Get(0)->Government.Count(), 1);
    EXPECT_EQ(copy.Phrases.Count(), 1);
    copy.Clear();
    // Clear empties the sub-records but leaves the headword in place.
    EXPECT_EQ(copy.Headword, "casa");
    EXPECT_EQ(copy.SubRecords.Count(), 0);
}

TEST(EntryLine, LanguagePasses) {
    // Only the languages differ from the Spanish-Polish grammar, so a different shape can come
    // only from the rules of the language pair.
    auto view = [](TLanguageId lang1, TLanguageId lang2) {
        TMainLineGrammar v = SpanishPolishView();
        v.Lang1 = lang1;
        v.Lang2 = lang2;
        return v;
    };
    // Some codes split: the Hungarian 71 gives the same meaning under 7 and under 1. Others join:
    // the Italian 12 and X go into 1, and the French 7 goes back into the 6 across the 1 between
    // them. The German *t opens a second sub-record with the same code 3, and the next *t joins
    // that one.
    struct {
        const char* name;
        TMainLineGrammar view;
        std::string line;
        std::vector<TSubRecordShape> shape;
    } cases[] = {
        {"Hungarian table", view(LangHungarian, LangPolish), "x _#71 a", {{"7", {"a"}}, {"1", {"a"}}}},
        {"Hungarian mark",
         view(LangHungarian, LangPolish),
         "x _#5\x86"
         "2 a#3 b",
         {{"5", {"a"}}, {"2", {"a"}}, {"3", {"b"}}}},
        {"Italian",
         view(LangItalian, LangPolish),
         "x _#1 a#12 b#X c#6 d#8 e",
         {{"1", {"a", "b", "c"}}, {"6", {"d", "e"}}}},
        {"Italian X first", view(LangItalian, LangPolish), "x _#X a#2 b", {{"2", {"b", "a"}}}},
        {"English", view(LangEnglish, LangPolish), "x _#1 a#31 b#341 c", {{"1", {"a", "b", "c"}}}},
        {"English Z", view(LangEnglish, LangPolish), "x _#91 a#4 b#Z c", {{"91", {"a"}}, {"4", {"b", "c"}}}},
        {"French", view(LangFrench, LangPolish), "x _#6 a#1 b#7 c", {{"6", {"a", "c"}}, {"1", {"b"}}}},
        {"German markers",
         view(LangGerman, LangPolish),
         "x _#3 a#*t b#*t c",
         {{"3", {"a"}}, {"3", {"b", "c"}}}},
        {"German X", view(LangGerman, LangPolish), "x _#3 a#X b", {{"3", {"a", "b"}}}},
        {"Polish X", view(LangPolish, LangSpanish), "x _#1 a#DOD b", {{"1", {"a", "b"}}}},
        {"Polish reflexive",
         view(LangPolish, LangSpanish),
         "x _#8 a#*R b#*r c",
         {{"8", {"a"}}, {"8", {"b", "c"}}}},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        entry.Parse(c.line, false, c.view);
        EXPECT_EQ(Shape(entry), c.shape) << c.name;
    }

    TTransSlownikSlowo entry;
    const TMainLineGrammar en = view(LangEnglish, LangPolish);
    // After a 5 the 341 stays a sub-record of its own and is flagged, while in the table above,
    // after a 1, it is merged.
    entry.Parse("x _#5 a#341 b", false, en);
    ASSERT_EQ(entry.SubRecords.Count(), 2);
    EXPECT_TRUE(entry.SubRecords.Get(1)->SpecialCode);

    // Polish source with a German target: a pair-marked sub-record joins the
    // first of its code, which then ends a group.
    entry.Parse("x _#8 a#*x b#1 c", false, view(LangPolish, LangGerman));
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"8", {"a", "b"}}, {"1", {"c"}}}));
    // The mark sits on "a", the last meaning the sub-record had before the join, so the border
    // between old and joined meanings is kept.
    EXPECT_TRUE(entry.SubRecords.Get(0)->Meanings.Get(0)->EndsGroup);
    EXPECT_FALSE(entry.SubRecords.Get(0)->Meanings.Get(1)->EndsGroup);
}

// Repeated meanings are kept as they stand until the grammar says that references were spliced in;
// then the second "a" is dropped and two meanings are left.
TEST(EntryLine, ReferencesAndSpelling) {
    TMainLineGrammar es = SpanishPolishView();
    TTransSlownikSlowo entry;
    entry.Parse("x _#1 a ; b ; a", false, es);
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Count(), 3);
    es.ReferencesSpliced = true;
    entry.Parse("x _#1 a ; b ; a", false, es);
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Count(), 2);

    TMainLineGrammar de = SpanishPolishView();
    de.Lang2 = LangGerman;
    // The spelling notes in brackets are taken out of the texts. The old spelling moves up from
    // third place to stand right behind its new form, before "b", and each of the two is flagged.
    entry.Parse(Lit("x _#1 (nowa pisownia) dass ; b ; (stara pisownia) daß", LangGerman), false, de);
    EXPECT_EQ(Shape(entry), (std::vector<TSubRecordShape>{{"1", {"dass", Lit("daß", LangGerman), "b"}}}));
    const TTransSlownikZnaczenia& m = entry.SubRecords.Get(0)->Meanings;
    EXPECT_TRUE(m.Get(0)->HasOldTwin);
    EXPECT_TRUE(m.Get(1)->PairedOld);
}

TEST(EntryLine, RussianMeaningCodes) {
    TMainLineGrammar ru = PolishSpanishView();
    ru.Lang1 = LangRussian;
    ru.Lang2 = LangPolish;
    TTransSlownikSlowo entry;
    entry.Parse("x _#10 dom ; kot *1 ; wielki dom", false, ru);
    entry.RuMeaningInflectionCodes(LangRussian, false);
    const TTransSlownikZnaczenia& m = entry.SubRecords.Get(0)->Meanings;
    EXPECT_EQ(m.Get(0)->WordCode(0), "*0");
    EXPECT_EQ(m.Get(1)->WordCode(0), "*1");  // a word with a code keeps it
    EXPECT_EQ(m.Get(2)->WordCode(0), "");    // only one-word meanings
    entry.Parse("x _#10 dom", false, ru);
    // With the second argument true, the same one-word meaning gets no code.
    entry.RuMeaningInflectionCodes(LangRussian, true);
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Get(0)->WordCode(0), "");
}
