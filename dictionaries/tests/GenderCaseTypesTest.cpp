/*
 * Checks a table of grammatical cases kept in six slots, and the functions that turn category
 * words, derivation bits, roles and attributes into sets or labels. Selectors 0 to 5 address one
 * slot of the table, 255 the first five together and 254 all six; the other values tried here,
 * such as 7 and 200, land on slot 5. Reading a group merges its slots into one sorted text without
 * duplicates, while writing to a group puts the same text into each of its slots. Some set
 * operations change the table and others just report, so the tests refill it between steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLiteral.h"

namespace {

// The shared starting table for the expected values below. The letter A occurs in slot 5 alone, so
// a merge of five slots, 1234567, can be told from a merge of six, 1234567A.
TRodzajCasus Filled() {
    TRodzajCasus rc;
    const char* slots[6] = {"14", "2", "36", "1", "57", "7A"};
    for (std::uint8_t i = 0; i < 6; ++i) rc.SetCases(i, slots[i]);
    return rc;
}

TEST(TRodzajCasus, SelectorsAddressSlotsAndGroups) {
    TRodzajCasus rc = Filled();
    EXPECT_EQ(rc.GetCases(7), "7A");
    EXPECT_EQ(rc.GetCases(200), "7A");
    EXPECT_EQ(rc.GetCases(255), "1234567");  // slots 0..4, merged in byte order
    EXPECT_EQ(rc.GetCases(254), "1234567A");

    rc.SetCases(255, "B");
    EXPECT_EQ(rc.GetCases(3), "B");
    EXPECT_EQ(rc.GetCases(5), "7A");  // the group of five never touches slot 5
    rc.SetCases(254, "C");
    EXPECT_EQ(rc.GetCases(5), "C");
    rc.SetCases(9, "D");
    EXPECT_EQ(rc.GetCases(5), "D");
    EXPECT_EQ(rc.GetCases(4), "C");
}

TEST(TRodzajCasus, GenderSetsSelectSlots) {
    TGenderSet only255;
    // Members 255 and 254 stand for the same groups as the selectors; smaller members name single
    // slots.
    only255.Add(255);
    TGenderSet all;
    all.Add(254);
    TGenderSet two;
    two.Add(1).Add(5);

    TRodzajCasus rc = Filled();
    rc.SetCasesForGenders(only255, "X");
    EXPECT_EQ(rc.GetCases(255), "X");
    EXPECT_EQ(rc.GetCases(5), "7A");
    rc.SetCasesForGenders(all, "Y");
    EXPECT_EQ(rc.GetCases(254), "Y");
    rc = Filled();
    rc.SetCasesForGenders(two, "Z");
    EXPECT_EQ(rc.GetCases(0), "14");
    EXPECT_EQ(rc.GetCases(1), "Z");
    EXPECT_EQ(rc.GetCases(5), "Z");
}

TEST(TRodzajCasus, SetOperations) {
    TRodzajCasus rc = Filled();
    TRodzajCasus empty;
    EXPECT_EQ(rc.CommonCasesWith(empty), "");
    EXPECT_EQ(rc.IntersectWith(empty), "");
    // IntersectWith writes its result back, so meeting an empty table clears this one.
    // CommonCasesWith computes the same kind of answer without changing anything.
    EXPECT_EQ(rc, empty);

    rc = Filled();
    TRodzajCasus other;
    other.SetCases(254, "1A");
    // The answer is merged over the slots: slots 0 and 3 share 1 with the other table and slot 5
    // shares A.
    EXPECT_EQ(rc.CommonCasesWith(other), "1A");
    EXPECT_EQ(rc.GetCases(0), "14");  // unchanged
    EXPECT_EQ(rc.UnionWith(other), "1234567A");
    // Slot 1 held 2 and gains 1 and A. The returned text is the merge, the slots keep their own
    // unions.
    EXPECT_EQ(rc.GetCases(1), "12A");

    rc = Filled();
    // With 4567, slot 0 shrinks from 14 to 4, slot 2 from 36 to 6, slots 1 and 3 become empty and
    // slot 4 keeps 57. Slot 5 is outside the group.
    EXPECT_EQ(rc.IntersectSlot(255, "4567"), "4567");
    EXPECT_EQ(rc.GetCases(0), "4");
    EXPECT_EQ(rc.GetCases(1), "");
    EXPECT_EQ(rc.GetCases(5), "7A");
    // Slot 1 was emptied above, so the result is just the added text, sorted from "31" to "13".
    EXPECT_EQ(rc.UnionSlot(1, "31"), "13");
    EXPECT_EQ(rc.CommonCasesOfSlot(254, "7A"), "7A");

    rc = Filled();
    EXPECT_EQ(rc.FirstSlotWithCase("63"), 2);
    EXPECT_EQ(rc.FirstSlotWithCase("A"), -1);  // slot 5 is not looked at
    const TGenderSet slots = rc.SlotsWithCases("17");
    EXPECT_TRUE(slots.Has(0) && slots.Has(3) && slots.Has(4));
    // Slot 5 contains 7 but is not reported.
    EXPECT_FALSE(slots.Has(1) || slots.Has(2) || slots.Has(5));
}

TEST(TRodzajCasus, NarrowStopsAtTheFirstSlotThatKeepsACase) {
    TGenderSet zeroAndThree;
    zeroAndThree.Add(0).Add(3);
    TRodzajCasus rc = Filled();
    // Slot 0 keeps 4 out of 14, which ends the work with true before slot 3 is reached.
    EXPECT_TRUE(rc.NarrowForGenders(zeroAndThree, "4"));
    EXPECT_EQ(rc.GetCases(0), "4");
    EXPECT_EQ(rc.GetCases(3), "1");  // left as it was

    rc = Filled();
    // No slot in the set has case 9, so both are emptied and the result is false. Slot 2 is not in
    // the set and stays.
    EXPECT_FALSE(rc.NarrowForGenders(zeroAndThree, "9"));
    EXPECT_EQ(rc.GetCases(0), "");
    EXPECT_EQ(rc.GetCases(3), "");
    EXPECT_EQ(rc.GetCases(2), "36");
}

TEST(NameCategoryAttributes, CategoryWords) {
    // Lists the attribute numbers in ascending order, with a space after each. The 1 added
    // beforehand must not show up in the result.
    auto attrs = [](const char* word) {
        TAttributeSet set;
        set.Add(1);  // cleared first
        NameCategoryAttributes(Lit(word, LangPolish), set);
        std::string r;
        for (int n = 0; n < TAttributeSet::Count; ++n)
            if (set.Has(n)) r += std::to_string(n) + " ";
        return r;
    };
    // Enclosing brackets and the "<%" form are ignored, but the words must match exactly: a
    // capital letter or a doubled space gives no attributes.
    EXPECT_EQ(attrs("(imię męskie)"), "155 166 167 ");
    EXPECT_EQ(attrs("[imię]"), "155 166 ");
    EXPECT_EQ(attrs("Imię"), "");
    EXPECT_EQ(attrs("miejscowość w Polsce"), "172 173 175 ");
    EXPECT_EQ(attrs("<%miejscowość>"), "172 173 175 ");
    EXPECT_EQ(attrs("Miejscowość"), "");
    EXPECT_EQ(attrs("{cenzus}"), "2 155 169 ");
    EXPECT_EQ(attrs("imię  męskie"), "");
}

TEST(GrammarLabels, ClassMaskRoleAndAttributeLabels) {
    // With no derivation bits the mask holds the class itself, here bit 2.
    EXPECT_EQ(ClassMaskFromDerivations(0, 2), 1u << 2);
    EXPECT_EQ(ClassMaskFromDerivations((1u << 3) | (1u << 5), 1), (1u << 0) | (1u << 14) | (1u << 1));
    // Class 40 lies outside a 32-bit mask and adds nothing, leaving bit 9 from derivation bit 4.
    EXPECT_EQ(ClassMaskFromDerivations(1u << 4, 40), 1u << 9);

    // Role 129 is role 1 with bit 7 set and gets the same label. For role 11 the subtype picks the
    // label.
    struct {
        int Role, Subtype;
        const char* Label;
    } roles[] = {
        {0, 0, "(-) "},      {1, 0, "(PR) "},    {129, 0, "(PR) "},    {11, 4, "(Dinf) "},
        {11, 0, "(D) "},     {20, 1, "(GR) "},   {44, 0, "(ID ) "},    {45, 0, "(GN?) "},
        {54, 0, "(GN?) "},   {57, 0, "(GN?) "},  {53, 0, "(CDD) "},    {58, 0, "(WD2) "},
        {59, 0, "(GN?) "},   {6, 5, "(Sdz) "},   {51, 0, "(DMIARA) "},
    };
    for (const auto& r : roles) EXPECT_EQ(SyntacticRoleLabel(r.Role, r.Subtype), r.Label) << r.Role;
    EXPECT_EQ(SyntacticRoleLabel(11, 2), Lit("(Dący) ", LangPolish));

    TAttributeSet set;
    EXPECT_EQ(WordAttributesText(set, 0, 0), "");
    EXPECT_EQ(WordAttributesText(set, 2, 2), "@S #V");
    set.Add(52);
    set.Add(53);
    set.Add(166);
    set.Add(56);
    EXPECT_EQ(WordAttributesText(set, 1, 0), "@A TI Sa IMIE");
    TAttributeSet late;
    late.Add(165);
    // The values 4 and 3 add no "@" or "#" tag, unlike 2 and 2 above, so the attribute label
    // stands alone.
    EXPECT_EQ(WordAttributesText(late, 4, 3), "TYT");
}

}  // namespace
