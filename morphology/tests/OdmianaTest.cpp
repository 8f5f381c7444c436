/*
 * Checks the inflection framework with a two-slot test module, then the Polish object that owns
 * the real modules. A request enters through Generate and reaches GenerateParadigm, which splits
 * the entry, fills cells by slot, variant and spelling, and puts the fixed texts back; the tests
 * then read those cells. A module keeps its state between requests, so several tests send two in a
 * row to see what is cleared. The lifetime tests compare the number of live modules with a
 * baseline taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/untLiteral.h"
#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolski.h"

namespace {

// A module with two slots that writes the word and the word + "y", so that
// the splitting and the assembly of multiword entries can be watched.
class TTestModule : public TBaseModulOdmiany {
  public:
    explicit TTestModule(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosNoun, 0) {}
    bool Understood = true;
    int Runs = 0;

  protected:
    void InitSlots() override {
        // Two of the five entries count: the second 1 is a duplicate, and 0 and 100 lie outside
        // the slot numbers that have cells. The first name given to slot 1 has to stay.
        SetSlots({{1, "mianownik"}, {2, "dopelniacz"}, {1, "repeat"}, {0, "out"}, {100, "out"}});
        GroupStartSlots.Add(2);
    }
    void BuildSyncretism() override {
        TSyncEntry e;
        // The entry covers a form that fills slot 1 and no other. A form standing in slot 2 alone
        // finds no match and is reported as an error.
        e.Slots[0].Add(1);
        e.Codes[0] = {7, 0};
        SyncTable.push_back(e);
        SyncCount = 1;
    }
    bool GenerateParadigm() override {
        ++Runs;
        // The order matters: the split leaves the inflecting word in Lemma, the cells are built
        // from it, and ApplyAffixes then joins the fixed texts to them. For "dom kultury" with %1,
        // Lemma becomes "dom" and slot 2 goes from "domy" to "domy kultury"; without the split the
        // ending would land after "kultury".
        SplitMultiword();
        SetForm(1, 0, 1, Lemma);
        SetForm(2, 0, 1, Lemma + "y");
        ApplyAffixes();
        return Understood;
    }
    bool AfterParadigm() override { return true; }
};

class TTestOdmiana : public TBaseOdmiana {
  public:
    TTestOdmiana() : TBaseOdmiana(LangPolish) {}
    bool InflectEntry(std::string_view, std::string_view, std::string_view, std::uint8_t) override { return false; }
};

struct FrameworkTest : ::testing::Test {
    TTestOdmiana owner;
    // The slots have to be registered when CreateModule returns. A base constructor could not see
    // to that by calling InitSlots, since a virtual call made there does not reach the override in
    // TTestModule.
    std::unique_ptr<TTestModule> module = CreateModule<TTestModule>(&owner);
};

TEST_F(FrameworkTest, SlotsAreRegisteredOnceInListingOrder) {
    EXPECT_EQ(module->SlotCount, 2);
    EXPECT_EQ(module->SlotAt(1), 1);
    EXPECT_EQ(module->SlotAt(2), 2);
    EXPECT_EQ(module->SlotAt(0), 0);
    EXPECT_EQ(module->SlotAt(3), 0);
    EXPECT_EQ(module->SlotName(2), "dopelniacz");
    EXPECT_EQ(module->SlotName(50), "");
    EXPECT_TRUE(module->PresentSlots[0].Has(1));
    EXPECT_FALSE(module->PresentSlots[0].Has(0));
}

TEST_F(FrameworkTest, CellsOutsideTheTableReadEmptyAndIgnoreWrites) {
    // The triples step over one bound at a time: slots 0, 100 and -5, variants -1 and 8, spellings
    // 0 and 5. Spelling 4, tried at the end, is still stored.
    for (auto [slot, variant, spelling] : {std::tuple{0, 0, 1}, {100, 0, 1}, {1, -1, 1}, {1, 8, 1}, {1, 0, 0},
                                           {1, 0, 5}, {-5, 0, 1}}) {
        module->SetForm(slot, variant, spelling, "x");
        EXPECT_EQ(module->Form(slot, variant, spelling), "");
        EXPECT_EQ(module->FormWeight(slot, variant, spelling), 0);
    }
    // Only the listed slots in the variant range have cells.
    for (auto [slot, variant, spelling] : {std::tuple{3, 0, 1}, {99, 0, 4}, {2, 1, 1}}) {
        module->SetForm(slot, variant, spelling, "x");
        EXPECT_EQ(module->Form(slot, variant, spelling), "");
    }
    module->SetForm(2, 0, 4, "last");
    EXPECT_EQ(module->Form(2, 0, 4), "last");
}

TEST_F(FrameworkTest, EmptyWordGeneratesNothing) {
    // This request fills the cells so that the next one can be seen to empty them. Runs stays at 1
    // because the empty word is refused before the paradigm starts, yet the old forms are gone.
    ASSERT_TRUE(module->Generate("kot", "1", "kot", "", ""));
    EXPECT_FALSE(module->Generate("", "1", "", "", ""));
    EXPECT_EQ(module->Runs, 1);
    EXPECT_EQ(module->Form(1, 0, 1), "");
    EXPECT_EQ(module->Form(2, 0, 1), "");
}

TEST_F(FrameworkTest, RequestKeepsWhatItWasGivenAndClearsWeights) {
    module->SetFormWeight(1, 0, 2, 10);
    ASSERT_TRUE(module->Generate("kot2", "1", "kot", "", ""));
    EXPECT_EQ(module->GivenWord, "kot2");
    EXPECT_EQ(module->GivenCode, "1");
    EXPECT_EQ(module->Lemma, "kot");
    EXPECT_EQ(module->Form(1, 0, 1), "kot");
    EXPECT_EQ(module->Form(2, 0, 1), "koty");
    for (int slot : {1, 2})
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(module->FormWeight(slot, 0, s), 50);
    module->Understood = false;
    EXPECT_FALSE(module->Generate("kot", "1", "kot", "", ""));
}

struct TSplitCase {
    const char* Word;
    const char* Code;
    const char* Form1; // slot 1 after assembly
    // Words that agree with the inflecting one are set aside in Before and After and are missing
    // from Form1, while Prefix and Suffix are joined to it, blank included. "biały dom mody" gives
    // Before "biały", Suffix " mody" and the form "dom mody".
    const char* Before;
    const char* After;
    const char* Prefix;
    const char* Suffix;
    const char* Markers;
    // True when Before, After, Prefix or Suffix holds text. Markers do not count: "kot" with "%<1"
    // has markers but no affixes.
    bool Affixes;
};

TEST_F(FrameworkTest, MultiwordEntriesSplitByTheirCode) {
    const TSplitCase cases[] = {
        // "%": the first word inflects, the rest follows every form.
        {"dom kultury", "%1", "dom kultury", "", "", "", " kultury", "%", true},
        // "<>" with three words: the middle one inflects.
        {"stary dobry dom", "<>1", "dobry", "stary", "dom", "", "", "<>", true},
        // "<" otherwise: the word after the first blank inflects.
        {"biały dom mody", "<1", "dom mody", "biały", "", "", " mody", "<", true},
        // ">": the first word inflects, the next agrees with it.
        {"dom biały stary", ">1", "dom stary", "", "biały", "", " stary", ">", true},
        // a digit: only the last word inflects.
        {"ala ma kota", "1", "ala ma kota", "", "", "ala ma ", "", "", true},
        // a hyphenated word and code: the second part is kept apart.
        {"Kowalski-Nowak", "1-1", "Kowalski", "", "", "", "", "", false},
        // a hyphen in the word only: nothing splits.
        {"ping-pong", "1", "ping-pong", "", "", "", "", "", false},
        {"kot", "%<1", "kot", "", "", "", "", "%<", false},
    };
    for (const TSplitCase& c : cases) {
        SCOPED_TRACE(c.Word);
        ASSERT_TRUE(module->Generate(c.Word, c.Code, c.Word, "", ""));
        EXPECT_EQ(module->Form(1, 0, 1), c.Form1);
        EXPECT_EQ(module->AdjectiveBefore, c.Before);
        EXPECT_EQ(module->AdjectiveAfter, c.After);
        EXPECT_EQ(module->FixedPrefix, c.Prefix);
        EXPECT_EQ(module->FixedSuffix, c.Suffix);
        EXPECT_EQ(module->CodeMarkers, c.Markers);
        EXPECT_EQ(module->HasAffixes(), c.Affixes);
    }
    // Word and code are both cut at the hyphen, so "Kowalski" goes with the first 1 and "Nowak"
    // with the second.
    ASSERT_TRUE(module->Generate("Kowalski-Nowak", "1-1", "", "", ""));
    EXPECT_EQ(module->SecondWord, "Nowak");
    EXPECT_EQ(module->SecondCode, "1");
    EXPECT_EQ(module->Code, "1");
    // A new request forgets the texts of the last one.
    ASSERT_TRUE(module->Generate("kot", "1", "kot", "", ""));
    EXPECT_EQ(module->SecondWord, "");
    EXPECT_FALSE(module->HasAffixes());
}

TEST_F(FrameworkTest, OuterTextsGoAroundEveryForm) {
    ASSERT_TRUE(module->Generate("ala ma kota", "1", "", "(", ")"));
    EXPECT_EQ(module->Form(1, 0, 1), "(ala ma kota)");
    EXPECT_EQ(module->Form(2, 0, 1), "(ala ma kotay)");
    EXPECT_EQ(module->Form(2, 0, 2), "");
}

TEST_F(FrameworkTest, ListingAndExportWriteLines) {
    std::vector<std::string> listing, exported, errors;
    owner.ListingTarget = &listing;
    owner.ExportTarget = &exported;
    owner.ErrorTarget = &errors;
    module->RequiredSlots[0].Add(1);
    ASSERT_TRUE(module->InflectAndReport("kot", "1", "kot", "", "", 0));
    ASSERT_EQ(listing.size(), 4u);
    EXPECT_EQ(listing[1], "mianownik\tkot");
    EXPECT_EQ(listing[2], "");
    EXPECT_EQ(listing[3], "dopelniacz\tkoty");
    // "kot" is slot 1 alone, a known syncretism; "koty" is not.
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].rfind("kot\\", 0), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nieznany synkretyzm: koty"), std::string::npos);

    listing.clear();
    errors.clear();
    module->Understood = false;
    EXPECT_FALSE(module->InflectAndReport("xyz", "9", "xyz", "", "", 0));
    EXPECT_EQ(listing, std::vector<std::string>{Lit("Błąd: xyz *9", LangPolish)});
    EXPECT_EQ(errors, listing);
}

// ---------------------------------------------------------------------------
// The Polish object and its module of words that do not inflect.

TEST(PolishInflectionTest, OtherWordsLandInTheSlotOfTheirCode) {
    TOdmianaPolski pl;
    struct {
        const char* Word;
        const char* Code;
        int Slot;
        int Pos;
        bool Result;
        const char* Form;
    } cases[] = {
        {"w", "75", 1, 22, true, "w"},          {"w1", "75", 1, 22, true, "w"},
        {"i2", "76", 2, 6, true, "i"},          {"no", "78", 3, 10, true, "no"},
        {"ach", "77", 4, 7, true, "ach"},       {"pół", "53", 5, 9, true, "pół"},
        {"kilka", "52", 6, 8, true, "kilka"},   {"szybko", "6", 9, 3, true, "szybko"},
        {"na razie", "79", 10, 12, true, "na razie"}, {"co", "795", 11, 27, true, "co"},
        {"no i co", "796", 12, 25, true, "no i co"},  {"x", "7", 18, 25, true, "x"},
        {"x", "99", 19, 25, false, "x"},        {"x", "", 19, 25, false, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Word) + " *" + c.Code);
        const std::string word = Lit(c.Word, LangPolish);
        // A code without a slot of its own, such as 99 or the empty one, returns false but still
        // stores the word in slot 19. Homonym digits are dropped on the way: "w1" is stored as
        // "w".
        EXPECT_EQ(pl.Other->Generate(word, c.Code, word, "", ""), c.Result);
        EXPECT_EQ(pl.Other->Form(c.Slot, 0, 1), Lit(c.Form, LangPolish));
        EXPECT_EQ(pl.Other->PartOfSpeech, c.Pos);
        EXPECT_TRUE(pl.Other->PresentSlots[0].Has(static_cast<unsigned char>(c.Slot)));
        EXPECT_EQ(pl.Other->RequiredSlots[0].Empty(), c.Slot == 12 || c.Slot >= 18);
    }
}

TEST(PolishInflectionTest, CreatesAndFreesTwentyOneModules) {
    // A baseline instead of 0, because the per-thread object used by other tests may already be
    // alive in this thread.
    const int before = TBaseModulOdmiany::LiveCount();
    {
        TOdmianaPolski pl;
        EXPECT_EQ(TBaseModulOdmiany::LiveCount() - before, 21);
        // A noun's second noun is built as nested and gets no second noun itself, which ends the
        // recursion after one level.
        EXPECT_EQ(pl.Noun->SecondNoun->Nested, 1);
        EXPECT_EQ(pl.Noun->SecondNoun->SecondNoun, nullptr);
        EXPECT_EQ(pl.Verb->VerbalNoun->SubKind, 1);
        EXPECT_EQ(pl.Verb->ActiveParticiple->SubKind, 3);
        EXPECT_EQ(pl.Verb->PassiveParticiple->SubKind, 4);
        EXPECT_EQ(pl.Numeral->FirstAdjective->Nested, 0);
        EXPECT_EQ(pl.Noun->BeforeAdjective->Nested, 1);
    }
    EXPECT_EQ(TBaseModulOdmiany::LiveCount(), before);
}

TEST(PolishInflectionTest, EntriesGoToTheModuleOfTheirCode) {
    TOdmianaPolski pl;
    // Addresses are compared, so the result has to be the owner's own module. The first digit does
    // not settle the choice: 5 and 52 go to the adjective, 51 to the pronoun, 53 to the numeral.
    // An unknown code ends up in Other.
    EXPECT_EQ(&pl.ModuleForCode("1"), pl.Noun.get());
    EXPECT_EQ(&pl.ModuleForCode("81"), pl.Verb.get());
    EXPECT_EQ(&pl.ModuleForCode("5"), pl.Adjective.get());
    EXPECT_EQ(&pl.ModuleForCode("52"), pl.Adjective.get());
    EXPECT_EQ(&pl.ModuleForCode("51"), pl.Pronoun.get());
    EXPECT_EQ(&pl.ModuleForCode("53"), pl.Numeral.get());
    EXPECT_EQ(&pl.ModuleForCode("75"), pl.Other.get());
    EXPECT_EQ(&pl.ModuleForCode("zzz"), pl.Other.get());
    std::vector<std::string> listing;
    pl.ListingTarget = &listing;
    EXPECT_TRUE(pl.InflectEntry("w", "75", "w", 0));
    EXPECT_FALSE(listing.empty());
}

TEST(PolishInflectionTest, EveryThreadHasItsOwnObject) {
    TOdmianaPolski* mine = &PolishInflection();
    EXPECT_EQ(&PolishInflection(), mine);
    const int before = TBaseModulOdmiany::LiveCount();
    std::vector<std::thread> threads;
    std::vector<TOdmianaPolski*> seen(4, nullptr);
    // Sized beforehand, one element per thread, so the threads need no lock; the counts are
    // asserted after the join. The element type must not become bool, as vector<bool> packs
    // neighbours into shared memory.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &seen, &wrong] {
            TOdmianaPolski& pl = PolishInflection();
            seen[t] = &pl;
            const std::string word = "w" + std::to_string(t);
            for (int i = 0; i < 2000; ++i) {
                pl.Other->Generate(word, "75", word, "", "");
                if (pl.Other->Form(1, 0, 1) != "w") ++wrong[t];
            }
        });
    // Joining makes the threads' writes visible and waits until their thread-local objects are
    // destroyed, which the final count relies on. The pointers in seen are stale from here on and
    // may be compared but not followed.
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_NE(seen[t], mine);
        EXPECT_EQ(wrong[t], 0);
    }
    // The objects of ended threads are gone.
    EXPECT_EQ(TBaseModulOdmiany::LiveCount(), before);
}

} // namespace
