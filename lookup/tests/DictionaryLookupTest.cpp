// The road of a typed word, the summaries and the hints over the look-up
// fixtures.
#include <gtest/gtest.h>

#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "lookup/tests/LookupFixture.h"
#include "lookup/untDictionaryLookup.h"
#include "lookup/untDiminutives.h"

namespace {

class RoadTest : public LookupTest {
  protected:
    TDictionaryLookup& Lookup(TLanguageId source, TLanguageId target) {
        TPodZestawSlownikow& views = Open(source, target);
        lookup_ = std::make_unique<TDictionaryLookup>(views, source, target, TFindOptionSettings());
        return *lookup_;
    }
    std::string HeadwordOf(const TLookupResult& r) {
        TTransSlownikGlowny* view = lookup_->SubSet.Displayed.Get(r.HitView);
        return view ? view->EntryKey(r.HitEntry) : std::string();
    }
    std::string MainKey(int index) { return lookup_->SubSet.MainView.EntryKey(index); }

    std::unique_ptr<TDictionaryLookup> lookup_;
};

TEST_F(RoadTest, TheUserEntryComesFirstAndTheMainOneIsFoundRelaxed) {
    TDictionaryLookup& lookup = Lookup(LangSpanish, LangPolish);
    const int user = lookup.SubSet.Displayed.IndexOfType(DictUser);
    const int main = lookup.SubSet.Displayed.IndexOfType(DictMain);

    const TLookupResult casa = lookup.Lookup("casa");
    EXPECT_EQ(casa.HitView, user);
    EXPECT_FALSE(casa.Forms);

    // A capital at the start of a sentence: the main dictionary with the
    // relaxations of the settings.
    const TLookupResult gato = lookup.Lookup("Gato");
    EXPECT_EQ(gato.HitView, main);
    EXPECT_EQ(HeadwordOf(gato), "gato");
    EXPECT_FALSE(gato.Nearest);
}

TEST_F(RoadTest, AnInflectedFormIsListedWithTheHeadwordFoundOrTheTypedWord) {
    TDictionaryLookup& lookup = Lookup(LangSpanish, LangPolish);
    const TLookupResult r = lookup.Lookup("hablamos");
    EXPECT_EQ(r.HitView, -1);
    ASSERT_TRUE(r.Forms);
    EXPECT_FALSE(r.FormsFoundBefore);
    EXPECT_EQ(r.FormWord, "hablamos");
    ASSERT_EQ(r.References.Count(), 1);
    EXPECT_EQ(r.References.Get(0)->BaseForm, "hablar");
    EXPECT_TRUE(r.Found());

    const std::vector<TFormListItem> items = lookup.FormListItems(r.References, r.FormWord);
    ASSERT_EQ(items.size(), 1u);
    TTransSlownikSlowo base;
    base.Assign(lookup.SubSet.MainView.EntryAt(items[0].BaseEntry));
    const TFormLineText line = lookup.FormLine(items[0].Reference, r.FormOptions, base, LangPolish);
    EXPECT_EQ(line.Translation, Lit("mówimy", LangPolish));
    EXPECT_EQ(line.Description, "forma 1 osoby l.mn. czasu presente de indicativo");
}

TEST_F(RoadTest, APolishFormFoundByTheAffixRulesOrAsADiminutiveIsListed) {
    TDictionaryLookup& lookup = Lookup(LangPolish, LangSpanish);
    // "domowym": an adjective the affix rules derive from "domu".
    const TLookupResult derived = lookup.Lookup("domowym");
    ASSERT_TRUE(derived.Forms);
    EXPECT_EQ(derived.HitView, -1);
    EXPECT_EQ(CutAtGroupMark(derived.References.Get(0)->BaseForm), "dom");
    EXPECT_TRUE(ShowsWholeBaseEntry(derived.FormOptions));

    const TLookupResult diminutive = lookup.Lookup("domku");
    ASSERT_TRUE(diminutive.Forms);
    EXPECT_EQ(diminutive.FormWord, "domku");
    EXPECT_EQ(diminutive.References.Get(0)->Code, 211);
    EXPECT_TRUE(ShowsWholeBaseEntry(diminutive.FormOptions));
    EXPECT_FALSE(diminutive.Nearest);
}

TEST_F(RoadTest, AWordFoundNowhereLeadsToTheLongestSharedPrefix) {
    TDictionaryLookup& lookup = Lookup(LangSpanish, LangPolish);
    struct {
        const char* Typed;
        const char* Nearest;
    } cases[] = {
        {"cancíones", "canción"}, // diacritics do not count
        {"canciones", "canción"}, // the typed word shortened to the headword
        {"cantamos", "cantar"},
        {"canz", "canción"},      // the first headword of "can" (ch sorts after c)
        {"hzz", "hablar"},        // two letters at least: "h" alone is not shortened to
    };
    // With the accent misplaced the relaxed main look-up finds it.
    EXPECT_EQ(HeadwordOf(lookup.Lookup(Es("cancíon"))), Es("canción"));
    for (const auto& c : cases) {
        const TLookupResult r = lookup.Lookup(Es(c.Typed));
        EXPECT_FALSE(r.Found()) << c.Typed;
        ASSERT_TRUE(r.Nearest) << c.Typed;
        EXPECT_EQ(MainKey(r.NearestMainPosition), Es(c.Nearest)) << c.Typed;
    }
    // A one-letter word stays where the main dictionary would hold it.
    const TLookupResult one = lookup.Lookup("d");
    EXPECT_EQ(MainKey(one.NearestMainPosition), "gato");
}

TEST_F(RoadTest, SummariesJoinPreferredMeaningsAndSubRecords) {
    TDictionaryLookup& lookup = Lookup(LangSpanish, LangPolish);
    int index = -1;
    ASSERT_TRUE(lookup.SubSet.MainView.FindWord("banco", index));
    EXPECT_EQ(lookup.FormSummary(lookup.SubSet.MainView.EntryAt(index)), Es("(od: banco) bank; bankowy"));
    ASSERT_TRUE(lookup.SubSet.MainView.FindWord("hablar", index));
    EXPECT_EQ(lookup.FormSummary(lookup.SubSet.MainView.EntryAt(index)), Lit("(od: hablar) mówić, rozmawiać", LangPolish));
}

TEST_F(RoadTest, HintsFallBackOnRelaxedCaseAndKeepEachLineOnce) {
    TDictionaryLookup& lookup = Lookup(LangSpanish, LangPolish);
    // Found only with the relaxed case: mode 1 comes back through mode 2.
    EXPECT_EQ(lookup.HintText("Perro", 1), "(od: perro) pies");
    // The form and its base: the translated form, then nothing repeated.
    EXPECT_EQ(lookup.HintText("hablamos", 1), Lit("mówimy", LangPolish));
    // A noun form has no translated form: the base entry's summary.
    EXPECT_EQ(lookup.HintText("perros", 1), "(od: perro) pies");
    // The user entry and the main entry, joined by CR.
    EXPECT_EQ(lookup.HintText("casa", 1), "(od: casa) chata\r(od: casa) dom");
    EXPECT_EQ(lookup.HintText("xyz", 1), "");
}

} // namespace
