// The utterance frame: pipeline steps, common rules and small predicates.
#include <gtest/gtest.h>

#include "engine/tests/EngineFixture.h"
#include "settings/untTransUstawienia.h"

using namespace engine_test;

namespace {

// A nominal group over words first..last.
void Group(TCustomWypSlowa& words, int first, int last, int kind = 0) {
    // AddGroup opens a group holding just word first and returns its index, so it is SetLast that
    // stretches the group over the remaining words. With first equal to last the group stays one
    // word long.
    words.GetGroup(words.AddGroup(first, kind)).SetLast(last);
}

// The text is the digits of the value, but class and number are set by hand, so the rules under
// test don't depend on what token intake makes of digits. The returned reference lets a caller add
// features to the new word in the same statement.
TCustomWypSlowo& Numeral(TCustomWypSlowa& words, std::int64_t value) {
    TCustomWypSlowo& w = AddTestWord(words, std::to_string(value));
    w.WordClass = PosNumeral;
    w.SetNumberValue(static_cast<double>(value));
    return w;
}

// Restores the working mode a test changes.
struct TModeGuard {
    // Saved is filled in the initialiser list, before the body overwrites the setting. The mode is
    // shared by the whole test program, so the destructor has to put it back even when a failed
    // ASSERT leaves the test early.
    explicit TModeGuard(int mode) : Saved(Settings().TrybPracy.Get()) {
        Settings().TrybPracy = static_cast<TTranslationModeId>(mode);
    }
    ~TModeGuard() { Settings().TrybPracy = Saved; }
    TTranslationModeId Saved;
};

} // namespace

TEST(UtteranceFrame, ThousandsGiveTheirGenderToTheNumeralsBefore) {
    struct TCase {
        std::vector<std::int64_t> Values; // one nominal group, then a noun
        std::vector<int> Genders;
    };
    // The value -1 is the gender of a word the rule has not touched. In the first row 25000 gets
    // gender 1 and passes it back to the 5; 999 is too small to get one. In the fourth row the 0
    // stops the way back from 25000, so the 5 keeps -1, while in the last row the 7 is reached and
    // the 0 before it is not.
    const TCase cases[] = {
        {{5, 25000}, {1, 1}},
        {{3000000}, {1}},
        {{999}, {-1}},
        {{5, 0, 25000}, {-1, -1, 1}}, // the run of counting numerals ends at 0
        {{0, 7, 1000000000}, {-1, 1, 1}},
    };
    for (const TCase& c : cases) {
        TTestText t(LangSpanish, LangPolish);
        TCustomWypSlowa& words = t.Words();
        for (std::int64_t v : c.Values) Numeral(words, v);
        AddTestWord(words, "euros");
        // The group takes in the noun as well, since WordCount() - 1 is its index. Being inside a
        // group is what makes these numerals count without feature 204.
        Group(words, 0, words.WordCount() - 1);
        t.Utterance().CommonRules();
        for (size_t i = 0; i < c.Values.size(); ++i)
            EXPECT_EQ(words.GetWord(static_cast<int>(i)).TargetGender, c.Genders[i]) << c.Values.back() << " word " << i;
    }
    // Outside a group only feature 204 makes a numeral count.
    TTestText t(LangSpanish, LangPolish);
    Numeral(t.Words(), 5000);
    t.Utterance().CommonRules();
    // This first run must leave the word alone; the second run, on the same word, shows that the
    // feature alone changes the answer.
    EXPECT_EQ(t.Words().GetWord(0).TargetGender, -1);
    t.Words().GetWord(0).SetFeature(204);
    t.Utterance().CommonRules();
    EXPECT_EQ(t.Words().GetWord(0).TargetGender, 1);
    // Other targets are left alone.
    TTestText es(LangPolish, LangSpanish);
    Numeral(es.Words(), 5000).SetFeature(204);
    es.Utterance().CommonRules();
    EXPECT_EQ(es.Words().GetWord(0).TargetGender, -1);
}

TEST(UtteranceFrame, ManyTheseGetsOfOnce) {
    TTestText t(LangSpanish, LangEnglish);
    TCustomWypSlowa& words = t.Words();
    AddTestWord(words, "muchos").FixedText = "many";
    AddTestWord(words, "estos").FixedText = "these *8";
    AddTestWord(words, "estos").FixedText = "these";
    // The third word carries the same translation but stays outside the group, so it is the
    // control for the last expectation.
    Group(words, 0, 1);
    // Running the rules twice must not add the prefix twice, hence the comparison with a list of
    // exactly one "of ". The code " *8" after "these" must not hide the word from the rule either.
    t.Utterance().CommonRules();
    t.Utterance().CommonRules();
    EXPECT_EQ(words.GetWord(1).PrefixList, std::vector<std::string>{"of "});
    // Not across groups.
    EXPECT_TRUE(words.GetWord(2).PrefixList.empty());
}

TEST(UtteranceFrame, PluralOnlyHeadsMarkTheWordsBefore) {
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"los", "nuevos", "gafas", "y"});
    words.GetWord(2).FixedText = "okulary";
    Group(words, 0, 2);
    t.Utterance().CommonRules();
    EXPECT_TRUE(words.GetWord(0).HasFeature(203));
    EXPECT_TRUE(words.GetWord(1).HasFeature(203));
    EXPECT_FALSE(words.GetWord(2).HasFeature(203));
    // A head marked inside the group counts before the last word.
    words.GetWord(0).ClearFeature(203);
    words.GetWord(2).FixedText = "szkła";
    words.GetWord(1).FixedText = "drzwi";
    // Feature 183 names the head of a group, so GroupHeadIndex(0) gives 1 here instead of the last
    // word, 2.
    words.GetWord(1).SetFeature(183);
    t.Utterance().PluralNounHeads();
    EXPECT_EQ(t.Utterance().GroupHeadIndex(0), 1);
    EXPECT_TRUE(words.GetWord(0).HasFeature(203));
}

TEST(UtteranceFrame, SpacingIsLeftAloneInTheRawModes) {
    for (int mode : {0, 13, 14, 15, 16}) {
        TModeGuard guard(mode);
        TTestText t(LangPolish, LangSpanish);
        AddTestWord(t.Words(), "a", "", "");
        AddTestWord(t.Words(), "b", "", "");
        t.Utterance().TransferAndGenerate();
        // Both words come in with empty texts around them, so a blank after the first can only
        // have been put there by the run. Modes 0 and 14 are to add it; 13, 15 and 16 must leave
        // the text empty.
        const bool fixed = t.Words().GetPrzedPo(0).After == " ";
        EXPECT_EQ(fixed, mode == 0 || mode == 14) << mode;
    }
    // An utterance without words goes through too.
    TTestText empty;
    empty.Utterance().TransferAndGenerate();
    EXPECT_EQ(empty.Words().WordCount(), 0);
}

TEST(UtteranceFrame, Predicates) {
    TTestText t(LangSpanish, LangPolish);
    TCustomWypowiedzenie& u = t.Utterance();
    TCustomWypSlowa& words = t.Words();
    AddTestWords(words, {"no", "siempre", "lo", "dijo", "el", "chico", "grande"});
    words.GetWord(1).WordClass = PosAdverb;
    words.GetWord(6).WordClass = PosAdjective;
    // These marks prepare the answers below: Voice 2 for IsPassive(3), feature 55 for
    // IsReflexive(2) and the backward search. The negation is set on the group and not on a word,
    // so IsNegated(5) has to look it up through the group of word 5.
    words.GetWord(3).Voice = 2;
    words.GetWord(2).SetFeature(55);
    Group(words, 4, 6);
    words.GetGroup(0).Type = 11;
    words.GetGroup(0).Negation = 1;

    // Going forward from 0 the search passes "no" and "siempre" and stops at word 2. Going
    // backward from 1 it passes the same two and runs off the start, which is reported as -1.
    EXPECT_EQ(u.SkipAdverbsAndNegation(0, TSearchDirection::Forward), 2);
    EXPECT_EQ(u.SkipAdverbsAndNegation(1, TSearchDirection::Backward), -1);
    EXPECT_TRUE(u.IsPassive(3));
    EXPECT_TRUE(u.IsReflexive(2));
    EXPECT_TRUE(u.IsNegated(5));
    EXPECT_FALSE(u.IsNegated(3));
    EXPECT_TRUE(u.IsAdjectival(6));
    EXPECT_TRUE(u.IsTransitive(3));
    EXPECT_FALSE(u.IsIntransitive(3));
    for (int i : {0, 3, 6}) EXPECT_FALSE(u.IsOrdinal(i));
    // The list has words 0 to 6, so these are the nearest indices outside it on either side. The
    // predicates have to answer false there, and the search -1, because callers may step past an
    // end.
    for (int bad : {-1, 7}) {
        EXPECT_FALSE(u.IsPassive(bad));
        EXPECT_FALSE(u.IsNegated(bad));
        EXPECT_FALSE(u.IsTransitive(bad));
        EXPECT_FALSE(u.IsIntransitive(bad));
        EXPECT_FALSE(u.IsAdjectival(bad));
        EXPECT_EQ(u.FindFeatureBack(bad, TFeatureSet()), -1);
    }
    EXPECT_EQ(u.PreviousUtterance(), nullptr);

    // Word 3 is in no group and is its own head; word 4 belongs to the group 4..6, whose head is
    // its last word as long as none is marked.
    EXPECT_EQ(u.GroupHeadIndex(3), 3);
    EXPECT_EQ(u.GroupHeadIndex(4), 6);
    u.SetGroupHead(5);
    EXPECT_EQ(u.GroupHeadIndex(4), 5);
    // A group has one marked head at a time: marking word 4 must clear feature 183 from word 5.
    // The head is found from whichever word of the group is asked about, here the last.
    u.SetGroupHead(4);
    EXPECT_FALSE(words.GetWord(5).HasFeature(183));
    EXPECT_EQ(u.GroupHeadIndex(6), 4);

    TFeatureSet f;
    f.Add(55);
    EXPECT_EQ(u.FindFeatureBack(3, f), 2);
    // Feature 49 marks a word that opens a clause. The starting word now has it, so the search
    // ends there and doesn't reach feature 55 on word 2.
    words.GetWord(3).SetFeature(49);
    EXPECT_EQ(u.FindFeatureBack(3, f), -1); // the clause starts before
}

TEST(UtteranceFrame, GermanDeclensionKinds) {
    struct TCase {
        const char* Name;
        TLanguageId Source;
        const char* Determiner; // first translation of the word before the noun
        int TargetNumber;
        int TargetCase;
        int Definiteness;
        int Declension;
    };
    // The last three numbers of a row are the group's case, then the expected definiteness and
    // declension: 1 is weak, 2 mixed and 0 strong. A translated article decides the declension but
    // leaves definiteness at 0; only the Polish row, with no article word to go by, sets it to 1.
    const TCase cases[] = {
        {"definite article: weak", LangSpanish, "der", 0, 0, 0, 1},
        {"indefinite article: mixed", LangSpanish, "ein", 0, 0, 0, 2},
        {"many: strong", LangSpanish, "viele", 0, 0, 0, 0},
        {"Polish source, no article word: definite and weak", LangPolish, "groß", 0, 0, 1, 1},
    };
    for (const TCase& c : cases) {
        TTestText t(c.Source, LangGerman);
        TCustomWypSlowa& words = t.Words();
        TCustomWypSlowo& det = AddTestWord(words, "el");
        det.FixedText = c.Determiner;
        det.WordClass = PosAdjective;
        TCustomWypSlowo& noun = AddTestWord(words, "coche");
        noun.WordClass = PosNoun;
        noun.FixedText = "Wagen *1";
        SetTestSubRecords(AddTestReading(noun, "coche", 1), "##1 samochód *1", c.Source, LangGerman);
        Group(words, 0, 1);
        words.GetGroup(0).TargetNumber = c.TargetNumber;
        words.GetGroup(0).TargetCase = c.TargetCase;
        t.Utterance().CommonRules();
        EXPECT_EQ(words.GetGroup(0).Definiteness, c.Definiteness) << c.Name;
        EXPECT_EQ(words.GetGroup(0).DeclensionKind, c.Declension) << c.Name;
    }
}
