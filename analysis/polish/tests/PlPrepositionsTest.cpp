#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"
#include "dictionaries/untZestawSlownikow.h"

using namespace pl_test;

namespace {

// Word i of a run as far as the prepositional groups.
struct TPrepCase {
    std::vector<const char*> Tokens;
    int Word;
    const char* Text;  // the preposition's text afterwards (UTF-8)
    const char* Cases; // its Cases, when the group's letters chose nothing
};

} // namespace

// Every homonym key the preposition rules write stands in the dictionary as
// a preposition (or, for "o3", "za5" and "za7", the word it becomes), so no
// preposition comes out untranslated.
TEST(PolishPrepositions, EveryHomonymKeyIsInTheDictionary) {
    const std::vector<std::string> keys = {
        "o1", "o2", "o3", "o1PR", "o1G", "o1Z", "z1", "z2", "z3", "z4", "z5", "z6", "za1", "za2", "za3", "za4",
        "za5", "za6", "za7", "po1", "po2", "w1", "w2", "we1", "we2", "na1", "na2", "pod1", "pod2", "nad1",
        "nad2", "przed1", "przed2", "między1", "między2"};
    for (const std::string& key : keys) {
        TPlText t;
        t.Add({key.c_str()});
        TWypSlowoPl& w = t.W(0);
        ASSERT_GT(w.Readings.Count(), 0) << key;
        EXPECT_EQ(w.Readings.Get(0).Lemma, Pl(key)) << key;
        if (key != "o3" && key != "za5" && key != "za7") {
            EXPECT_EQ(w.WordClass, PosPreposition) << key;
            EXPECT_FALSE(w.FirstMarkedWord().empty()) << key << ": no governed cases";
        }
    }
}

// The homonym each preposition takes from the group after it.
TEST(PolishPrepositions, HomonymByTheCaseOfTheGroup) {
    const std::vector<TPrepCase> cases = {
        {{"o", "procent"}, 0, "o1PR", ""},
        {{"z", "kolegą"}, 0, "z1", ""},
        {{"z", "Warszawy", "do", "Krakowa"}, 0, "z2", ""},
        {{"dużo", "z", "nich"}, 1, "z6", ""},
        // Unknown words: by their ending.
        {{"z", "kotami"}, 0, "z1", ""},
        {{"z", "Nowaków"}, 0, "z2", ""},
        {{"z", "xyzo"}, 0, "z5", ""},
        {{"za", "5", "złotych"}, 0, "za3", ""},
        {{"w", "Krakowie"}, 0, "w1", ""},
        {{"na", "Kraków"}, 0, "na2", ""},
        {{"przed", "kolegą"}, 0, "przed1", ""},
        // Letters that choose nothing: the first homonym with every case.
        {{"w", "Krakowa"}, 0, "w1", "46DF"},
        {{"pod", "Krakowa"}, 0, "pod1", "45DE"},
        // A preposition outside the table is left alone.
        {{"do", "Krakowa"}, 0, "do", ""},
    };
    for (const TPrepCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TPlRun r;
        r.Through(c.Tokens, "ResolvePrepositionalGroups");
        EXPECT_EQ(r.W(c.Word).Text, Pl(c.Text));
        EXPECT_EQ(r.W(c.Word).Cases, c.Cases);
    }
}

// "z Warszawy do Krakowa": a journey from a place even when the first
// group's letters allow the instrumental; without the second place they
// choose "with".
TEST(PolishPrepositions, FromOnePlaceToAnother) {
    for (const bool journey : {true, false}) {
        TPlRun r;
        if (journey)
            r.Through({"z", "Warszawy", "do", "Krakowa"}, "SpecialWords");
        else
            r.Through({"z", "Warszawy"}, "SpecialWords");
        r.G(1).Cases = "25";
        r.U().ResolvePrepositionPl(1);
        EXPECT_EQ(r.W(0).Text, journey ? "z2" : "z1");
    }
}

// A homograph that the combination list names after its preposition keeps
// the listed reading; the other readings go back to the normal priority.
TEST(PolishPrepositions, CombinationListPrefersItsReading) {
    TPlRun r;
    r.Through({"w", "stanie"}, "SpecialWords");
    TWypSlowoPl& head = r.W(1);
    // Three readings ("stan", "stanie", "stanąć"), that of "stan" second,
    // the first one preferred.
    ASSERT_EQ(head.Readings.Count(), 3);
    for (int k = 0; k < 3; ++k)
        if (head.Readings.Get(k).Lemma == "stan") {
            head.Readings.Move(k, k == 0 ? 2 : 1);
            break;
        }
    head.Readings.Get(0).Priority = '5';
    ASSERT_EQ(head.Readings.Get(1).Lemma, "stan");
    r.G(1).Cases = "46";
    r.U().ResolvePrepositionPl(1);
    EXPECT_EQ(r.G(1).Cases, "6");
    EXPECT_EQ(head.Lemma, "stan");
    EXPECT_EQ(head.Readings.Get(0).Lemma, "stan");
    EXPECT_EQ(head.Readings.Get(0).Priority, 'd');
    EXPECT_EQ(head.Readings.Get(1).Priority, '2');
    EXPECT_EQ(head.Readings.Get(2).Priority, '2');
    EXPECT_EQ(r.W(0).Text, "w1");
}

// The case of a group after no preposition, from letters set by hand.
TEST(PolishGroupCases, CaseFromTheWordsAround) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;          // the group's first word
        const char* Before; // its letters before the rule
        const char* After;
        int Subtype;
        int Number;         // -1: as it was
    };
    const std::vector<TCase> cases = {
        // A genitive attribute of the group before.
        {{"dom", "ojca"}, 1, "2AD", "2", 1, -1},
        {{"dom", "ojca"}, 1, "BDF", "B", 1, 2},
        // After a quantity word or "nie ma" the genitive, else the likely case.
        {{"dużo", "czasu"}, 1, "24", "2", 0, -1},
        {{"czasu"}, 0, "24", "42", 0, -1},
        {{"nie", "ma", "czasu"}, 2, "BD", "B", 0, 2},
        {{"czasu"}, 0, "BD", "D", 0, 2},
        {{"czasu"}, 0, "2A", "A", 0, 2},
        {{"czasu"}, 0, "2AD", "ADX", 0, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Tokens.back()) + " " + c.Before);
        TPlRun r;
        r.Through(c.Tokens, "SpecialWords");
        // One-word groups, as the look-up of these forms would give them.
        for (int k = 0; k < static_cast<int>(c.Tokens.size()); ++k)
            if (r.U().InGroup(k) && r.G(k).WordSpan() > 1) r.G(k).SetFirst(k);
        TCustomWypGrupa& g = r.G(c.Group);
        ASSERT_EQ(g.First, c.Group);
        g.Cases = c.Before;
        g.Number = 1;
        r.U().ResolveGroupCase(c.Group);
        EXPECT_EQ(g.Cases, c.After);
        EXPECT_EQ(g.Subtype, c.Subtype);
        EXPECT_EQ(g.Number, c.Number < 0 ? 1 : c.Number);
    }
}

// "dzięki" read as no preposition leaves its group the dative; Russian
// groups whose letters change are marked.
TEST(PolishGroupCases, DziekiAndRussianGroups) {
    TPlRun r;
    r.Through({"dzięki", "pomocy"}, "SpecialWords");
    r.W(0).SetPosCode(0);
    r.W(0).WordClass = PosParticle;
    r.G(1).Cases = "236";
    r.U().ResolveGroupCase(1);
    EXPECT_EQ(r.G(1).Cases, "3");

    for (const auto& [before, after, marked] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"2A", "A", true}, {"4", "4", false}}) {
        TPlRun ru(LangRussian, LangSpanish);
        ru.Through({"dom"}, "InitCodeSets");
        TCustomWypGrupa& g = ru.U().Words().GetGroup(ru.U().Words().AddGroup(0, 0));
        g.Cases = before;
        ru.U().ResolveGroupCase(0);
        EXPECT_EQ(g.Cases, after);
        EXPECT_EQ(g.HasFeature(44), marked) << before;
    }
}

// Dates, nouns read as prepositions, titles and names, and words that are
// adverbs when no group follows them.
TEST(PolishPrepositionalGroups, DatesAndNames) {
    {
        TPlRun r;
        r.Through({"Jan", "jest", "tu", "5", "maja", "2005", "roku"}, "ResolvePrepositionalGroups");
        const TCustomWypGrupa& g = r.G(3);
        EXPECT_EQ(g.First, 3);
        EXPECT_EQ(g.Last, 6);
        EXPECT_EQ(g.Type, 50);
        EXPECT_EQ(g.Cases, "4");
    }
    {
        TPlRun r;
        r.Through({"do", "5", "maja", "2005", "roku"}, "ResolvePrepositionalGroups");
        const TCustomWypGrupa& g = r.G(1);
        EXPECT_EQ(g.First, 1);
        EXPECT_EQ(g.Last, 4);
        EXPECT_EQ(g.Type, 4);
    }
    for (const bool genitive : {true, false}) {
        TPlRun r;
        r.Through({"celem", genitive ? "ochrony" : "Jan"}, "ResolvePrepositionalGroups");
        EXPECT_EQ(r.W(0).WordClass, genitive ? PosPreposition : PosNoun);
        EXPECT_EQ(r.G(1).Type, genitive ? 4 : 0);
    }
    {
        TPlRun r;
        r.Through({"pan", "Kowalski", "czyta"}, "ResolvePrepositionalGroups");
        EXPECT_EQ(r.G(0).Last, 1);
    }
    {
        TPlRun r;
        r.Through({"Adam", "Wałęsa", "czyta"}, "ResolvePrepositionalGroups");
        EXPECT_EQ(r.G(0).Last, 1);
        EXPECT_TRUE(r.W(1).HasFeature(pl::FAfterFirstName));
        EXPECT_EQ(r.W(1).FixedText, "Walesa");
    }
    for (const bool group : {true, false}) {
        TPlRun r;
        if (group)
            r.Through({"obok", "domu"}, "ResolvePrepositionalGroups");
        else
            r.Through({"czyta", "obok"}, "ResolvePrepositionalGroups");
        EXPECT_EQ(r.W(group ? 0 : 1).PosCode, group ? 161 : 168);
    }
}

// Russian source keeps an untranslated name in the spelling the settings
// ask for.
TEST(PolishPrepositionalGroups, RussianNameSpelling) {
    engine_test::TSettingGuard<TRelaxed<std::uint8_t>, std::uint8_t> latin(Settings().RuXxKonwersjaNietlumaczonych,
                                                                            1);
    TPlRun r(LangRussian, LangSpanish);
    r.Through({"dom"}, "InitCodeSets");
    // "Ščukin" in the internal form.
    r.U().SetNameFixedText(0, "\x8Cukin", false);
    EXPECT_EQ(r.W(0).FixedText, Pl("Ščukin"));
    EXPECT_EQ(r.W(0).OutputLang, LangSpanish);
}

// An adjective after a comma agrees with the noun before it.
TEST(PolishGroupCases, AppositionAfterAComma) {
    TPlRun r;
    r.Through({"dom", ",", "biały"}, "ResolvePrepositionalGroups");
    EXPECT_TRUE(r.G(2).HasFeature(18));
    EXPECT_FALSE(r.G(2).Cases.empty());
    EXPECT_EQ(r.G(2).Cases, r.G(0).Cases);
    EXPECT_EQ(r.G(2).Gender, r.G(0).Gender);
}
