// Main-type views: references spliced into entries, export and import, and
// the editing of user entries.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "MainViews.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untTransTeksty.h"

namespace {

// Flattens the meanings of one sub-record to their texts, in list order, so that a test can
// compare the whole list at once. A missing, extra or misplaced meaning then fails the comparison.
// Qualifiers are not part of the result and have to be checked on the meaning itself.
std::vector<std::string> MeaningTexts(const TTransSlownikPodrekord& sub) {
    std::vector<std::string> texts;
    for (int k = 0; k < sub.Meanings.Count(); ++k)
        texts.push_back(sub.Meanings.Get(k)->Text());
    return texts;
}

using Texts = std::vector<std::string>;

// One recorded OnChange call. The defaulted comparison lets a test compare a whole vector of them,
// which checks the kind, the index, the order and the number of the reports together. Index is -1
// where one report stands for several entries, as after QuickAdd or an import.
struct TChange {
    int Kind;
    int Index;
    bool operator==(const TChange&) const = default;
};

} // namespace

TEST(MainViewReferences, SampleSpanishEntriesTakeTheReferencedMeanings) {
    TMainDictionary d(SpanishPolishView());
    ASSERT_TRUE(d.LoadSample());
    TTransSlownikGlowny& v = *d.View;

    // A whole-entry reference takes the referenced sub-records with their codes.
    TTransSlownikSlowo& hogar = v.EntryAt(d.IndexOf("hogar"));
    // The flag tells about the entry read last. It is true here because the meanings of hogar came
    // from another entry, and the end of the test expects it to be false again after a plain line.
    EXPECT_TRUE(v.ReferencesSpliced);
    ASSERT_EQ(hogar.SubRecords.Count(), 2) << v.EntryTextAt(d.IndexOf("hogar"));
    EXPECT_EQ(hogar.Headword, "hogar");
    EXPECT_EQ(hogar.SubRecords.Get(0)->Code, "1");
    EXPECT_EQ(MeaningTexts(*hogar.SubRecords.Get(0)), (Texts{"dom", Pl("mieszkanie")}));
    EXPECT_EQ(hogar.SubRecords.Get(1)->Code, "4");
    EXPECT_EQ(MeaningTexts(*hogar.SubRecords.Get(1)), (Texts{"domowy"}));

    // A reference after a meaning adds the referenced meanings to its sub-record.
    TTransSlownikSlowo& casona = v.EntryAt(d.IndexOf("casona"));
    // Both sub-records of the referenced entry arrive, but in different ways. The meanings of the
    // first one join casona's own sub-record after "duży dom", while "domowy" keeps a sub-record
    // of its own.
    ASSERT_EQ(casona.SubRecords.Count(), 2);
    EXPECT_EQ(MeaningTexts(*casona.SubRecords.Get(0)), (Texts{Pl("duży dom"), "dom", "mieszkanie"}));
    EXPECT_EQ(MeaningTexts(*casona.SubRecords.Get(1)), (Texts{"domowy"}));

    // Entries that refer to each other expand once; the repeated headword
    // stays as a bare word.
    const std::string ida = v.EntryTextAt(d.IndexOf("ida"));
    // No reference mark may be left in the spliced text. The expansion of ida starts with its own
    // "wyjazd", takes "powrót" from vuelta, and the way back to ida ends as the plain word "ida".
    // Read from vuelta, the same pair gives the mirrored order.
    EXPECT_EQ(ida.find("=="), std::string::npos) << ida;
    EXPECT_EQ(MeaningTexts(*v.EntryAt(d.IndexOf("ida")).SubRecords.Get(0)),
              (Texts{"wyjazd", Pl("powrót"), "ida"}));
    EXPECT_EQ(MeaningTexts(*v.EntryAt(d.IndexOf("vuelta")).SubRecords.Get(0)),
              (Texts{Pl("powrót"), "wyjazd", "vuelta"}));

    // A reference to a missing headword leaves the word as a meaning.
    const int castillo = d.IndexOf("castillo");
    EXPECT_EQ(v.EntryTextAt(castillo).find("=="), std::string::npos);
    EXPECT_EQ(MeaningTexts(*v.EntryAt(castillo).SubRecords.Get(0)), (Texts{"zamek", "palacete"}));

    // A line without references is read as it stands.
    v.EntryAt(d.IndexOf("casa"));
    EXPECT_FALSE(v.ReferencesSpliced);
}

// The other direction, with a Polish headword and Spanish meanings. The first sub-record must hold
// "casa", "hogar" and "casita" in this order and the second one "doméstico" alone, so a meaning
// that belongs to the first must not slip behind the second when the reference is spliced in.
TEST(MainViewReferences, PolishSourceMeaningsAfterTheReferenceFollowTheFirstSubRecord) {
    TMainDictionary d(PolishSpanishView());
    ASSERT_TRUE(d.LoadSample());
    TTransSlownikSlowo& domek = d.View->EntryAt(d.IndexOf("domek"));
    ASSERT_EQ(domek.SubRecords.Count(), 2) << d.View->EntryTextAt(d.IndexOf("domek"));
    EXPECT_EQ(MeaningTexts(*domek.SubRecords.Get(0)), (Texts{"casa", "hogar", "casita"}));
    EXPECT_EQ(MeaningTexts(*domek.SubRecords.Get(1)), (Texts{Es("doméstico")}));
}

// Small entries written in the test, so the result does not depend on the sample files. The lines
// stand in sorted order, which makes the index of an entry equal to its place in the list. The
// address comparison near the end expects index 99 to hand back the very object that entry 3 was
// read into, so a returned reference is no private copy of one entry.
TEST(MainViewReferences, CyclesAndMissingWordsInMemory) {
    TMainDictionary d(SpanishPolishView(), {"a _ ==b", "b _ ==c", "c _##1 x, ==a", "d _##1 y, == ,z"});
    TTransSlownikGlowny& v = *d.View;
    // a -> b -> c -> a: c's reference to a comes back as the bare headword.
    const TTransSlownikSlowo& a = v.EntryAt(0);
    ASSERT_EQ(a.SubRecords.Count(), 1) << v.EntryTextAt(0);
    EXPECT_EQ(MeaningTexts(*a.SubRecords.Get(0)), (Texts{"x", "a"}));
    // An empty reference goes and leaves nothing behind.
    EXPECT_EQ(MeaningTexts(*v.EntryAt(3).SubRecords.Get(0)), (Texts{"y", "z"}));
    // Out of range: the entry as it stands, and an empty text.
    EXPECT_EQ(&v.EntryAt(99), &v.EntryAt(3));
    EXPECT_EQ(v.EntryTextAt(-1), "");
}

TEST(MainViewReferences, ResultModeIsKeptWhileReferencesResolve) {
    TMainDictionary d(SpanishPolishView(), {"casa _##1 dom", "hogar _ ==casa"});
    TTransSlownikGlowny& v = *d.View;
    ASSERT_EQ(v.Search("hogar", false, false), 1);
    v.SetResultMode(true);
    const TTransSlownikSlowo& hogar = v.EntryAt(0);
    EXPECT_TRUE(v.ResultMode);
    EXPECT_EQ(hogar.Headword, "hogar");
    ASSERT_EQ(hogar.SubRecords.Count(), 1);
    EXPECT_EQ(MeaningTexts(*hogar.SubRecords.Get(0)), (Texts{"dom"}));
    v.SetResultMode(false);
}

TEST(MainViewEditing, AddEntryToAnExistingCodeAndToANewSubRecord) {
    TMainDictionary d(UserView(), {"casa _##1 dom", "perro _##1 pies"});
    TTransSlownikGlowny& v = *d.View;
    std::vector<TChange> changes;
    v.OnChange = [&](TTransSlownikGlowny&, int kind, int index) { changes.push_back({kind, index}); };

    // AddEntry returns the index of the entry it wrote to. Code "1" exists already, so
    // "mieszkanie" is appended to that sub-record. Code "4" does not exist, so the second call
    // opens a new sub-record behind it.
    EXPECT_EQ(v.AddEntry("casa", "mieszkanie", 0, TCharSet(), false, false, "1", false, "", ""), 0);
    EXPECT_EQ(v.AddEntry("casa", "domowy", 4, TCharSet{7, 9}, false, false, "4", true, "5", ""), 0);
    const TTransSlownikSlowo& casa = v.EntryAt(0);
    ASSERT_EQ(casa.SubRecords.Count(), 2) << v.EntryTextAt(0);
    EXPECT_EQ(MeaningTexts(*casa.SubRecords.Get(0)), (Texts{"dom", "mieszkanie"}));
    // The single number counts when the set is empty: 0 with an empty set gives {0}. When a set is
    // passed it is taken alone, so the call with 4 and {7, 9} gives {7, 9} without the 4.
    EXPECT_EQ(casa.SubRecords.Get(0)->Meanings.Get(1)->Qualifiers, TCharSet{0});
    EXPECT_EQ(casa.SubRecords.Get(1)->Code, "4");
    EXPECT_EQ(casa.SubRecords.Get(1)->Meanings.Get(0)->Qualifiers, (TCharSet{7, 9}));
    EXPECT_TRUE(casa.SubRecords.Get(1)->Info.Forms);

    // A new headword goes into its sorted place; a preferred meaning comes first.
    EXPECT_EQ(v.AddEntry("gato", "kot", 0, TCharSet(), false, false, "1", false, "", ""), 1);
    // The preferred meaning has a code of its own, "2", so its whole sub-record moves to the front
    // of gato. The index stays 1 because the headword already stands between casa and perro.
    EXPECT_EQ(v.AddEntry("gato", "kocur", 0, TCharSet(), true, true, "2", false, "", ""), 1);
    EXPECT_EQ(v.Count(), 3);
    EXPECT_EQ(v.EntryKey(1), "gato");
    EXPECT_EQ(v.EntryAt(1).SubRecords.Get(0)->Code, "2");
    EXPECT_EQ(v.EntryKey(2), "perro");
    EXPECT_TRUE(v.Modified);
    // Four calls but three reports: the last call passes true as its sixth argument and is missing
    // from the list, although it changed the entry. The reported index is the one that AddEntry
    // returned.
    EXPECT_EQ(changes, (std::vector<TChange>{{EntryAdded, 0}, {EntryAdded, 0}, {EntryAdded, 1}}));
}

// The quick-add panel's legend names a letter per part of speech, in the
// order of the part-of-speech ids; each letter it names must add that part
// of speech in the same interface language.
TEST(MainViewEditing, TheQuickAddLegendNamesTheLettersTheParserTakes) {
    for (const TLanguageId ui : {LangPolish, LangSpanish}) {
        std::string legend = UiText(ui, 677);
        // The mark has to go before the letters are collected. If it stood between " - " and a
        // letter, the loop would pick up the mark instead of the letter.
        std::erase(legend, '&');
        std::string letters;
        for (std::size_t at = legend.find(" - "); at != std::string::npos; at = legend.find(" - ", at + 3))
            letters += legend[at + 3];
        // The place of a letter in this string is used below as the expected part-of-speech id, 0
        // to 8. One separator too many or too few in the legend would shift all the letters after
        // it, so the test stops here if the number is wrong.
        ASSERT_EQ(letters.size(), 9u) << legend;
        TMainDictionary d(UserView());
        TTransSlownikGlowny& v = *d.View;
        for (std::size_t pos = 0; pos < letters.size(); ++pos) {
            // Each letter gets a headword of its own: at place 0 the letter r gives "w0+r+t". With
            // one shared headword the later sub-records would join the same entry, and reading
            // sub-record 0 would no longer test the letter just added.
            std::string text = "w" + std::to_string(pos) + "+" + letters[pos] + "+t";
            int count = 0;
            v.QuickAdd(text, count, ui);
            ASSERT_EQ(count, 1) << "interface " << int(ui) << ", letter " << letters[pos];
            int index = -1;
            ASSERT_TRUE(v.FindWord("w" + std::to_string(pos), index));
            EXPECT_EQ(v.EntryAt(index).SubRecords.Get(0)->Info.PartOfSpeech, static_cast<int>(pos))
                << "interface " << int(ui) << ", letter " << letters[pos];
        }
    }
}

TEST(MainViewEditing, QuickAddTakesItemsOfKnownLetters) {
    TMainDictionary d(UserView());
    TTransSlownikGlowny& v = *d.View;
    std::vector<TChange> changes;
    v.OnChange = [&](TTransSlownikGlowny&, int kind, int index) { changes.push_back({kind, index}); };
    struct TCase {
        std::string Text;
        TLanguageId Interface;
        int Count;
        std::string Back;
    };
    // An item is a headword, a letter and a meaning joined by "+", and items end at ";" or at a
    // line break. In the second case the empty items vanish and perro is taken. The letter z is
    // not accepted with the Spanish interface, "+r+z" has no headword and "a+rr" has too few
    // fields, so these three come back, each closed by ";" in place of its line break.
    const std::vector<TCase> cases = {
        {"casa+r+dom;x+q+y", LangPolish, 1, "x+q+y;"},
        {";;perro+s+pies\r\n\r\nrojo+z+czerwony\n+r+z;a+rr", LangSpanish, 1, "rojo+z+czerwony;+r+z;a+rr;"},
        {"comer+c+jeść", LangPolish, 1, ""},
        {"x+r+", LangPolish, 0, "x+r+;"},
    };
    for (const TCase& c : cases) {
        std::string text = c.Text;
        // Starting from -1 shows that QuickAdd sets the count itself, also to 0 when nothing was
        // added. The text is input and output at once: afterwards it holds what was not accepted.
        int count = -1;
        v.QuickAdd(text, count, c.Interface);
        EXPECT_EQ(count, c.Count) << c.Text;
        EXPECT_EQ(text, c.Back) << c.Text;
    }
    // All the cases write to the same view, so the entries add up: casa, comer and perro in sorted
    // order. That is why index 1 below is comer. The fourth case added nothing and also leaves no
    // report.
    ASSERT_EQ(v.Count(), 3);
    const TTransSlownikSlowo& casa = v.EntryAt(0);
    EXPECT_EQ(casa.Headword, "casa");
    ASSERT_EQ(casa.SubRecords.Count(), 1);
    EXPECT_EQ(casa.SubRecords.Get(0)->Info.PartOfSpeech, 0);
    EXPECT_EQ(MeaningTexts(*casa.SubRecords.Get(0)), (Texts{"dom"}));
    EXPECT_EQ(v.EntryAt(1).SubRecords.Get(0)->Info.PartOfSpeech, 1); // "c": verb
    // One change per quick add that added something, for all its entries.
    EXPECT_EQ(changes, (std::vector<TChange>{{EntryAdded, -1}, {EntryAdded, -1}, {EntryAdded, -1}}));
}

TEST(MainViewEditing, RenameReplaceAndDelete) {
    TMainDictionary d(UserView(), {"casa _##1 dom, chata", "perro _##1 pies", "zorro _##1 lis"});
    TTransSlownikGlowny& v = *d.View;
    std::vector<TChange> changes;
    v.OnChange = [&](TTransSlownikGlowny&, int kind, int index) { changes.push_back({kind, index}); };

    EXPECT_TRUE(v.ReplaceMeaning(0, 0, 1, Pl("chałupa"), TCharSet(), "", ""));
    EXPECT_EQ(MeaningTexts(*v.EntryAt(0).SubRecords.Get(0)), (Texts{"dom", Pl("chałupa")}));

    // Renaming moves the entry to its new place; into an existing headword it merges.
    EXPECT_EQ(v.RenameEntry(0, "vivienda"), 1);
    EXPECT_EQ(v.EntryKey(1), "vivienda");
    EXPECT_EQ(MeaningTexts(*v.EntryAt(1).SubRecords.Get(0)), (Texts{"dom", Pl("chałupa")}));
    EXPECT_EQ(v.RenameEntry(0, "zorro"), 1);
    EXPECT_EQ(v.Count(), 2);
    EXPECT_EQ(v.EntryAt(1).SubRecords.Count(), 2);
    EXPECT_EQ(v.RenameEntry(7, "x"), 7);

    // Deleting the last meaning keeps the headword line.
    EXPECT_TRUE(v.DeleteMeaning(0, 0, 1));
    // The second meaning was deleted first, so index 0 still means "dom" here. With nothing left,
    // the same call below must return false instead of reporting another deletion.
    EXPECT_TRUE(v.DeleteMeaning(0, 0, 0));
    EXPECT_EQ(v.Count(), 2);
    EXPECT_EQ(v.EntryAt(0).Headword, "vivienda");
    EXPECT_EQ(v.EntryAt(0).SubRecords.Count(), 0);
    EXPECT_EQ(v.EntryKey(0), "vivienda");
    EXPECT_FALSE(v.DeleteMeaning(0, 0, 0));
    EXPECT_FALSE(v.DeleteMeaning(5, 0, 0));

    EXPECT_FALSE(v.DeleteEntry(2));
    EXPECT_TRUE(v.DeleteEntry(0));
    EXPECT_EQ(v.Count(), 1);
    EXPECT_EQ(v.EntryAt(0).Headword, "zorro");
    // Only calls that succeeded are listed: the replacement, two renames with their new index, two
    // deleted meanings and one deleted entry. The rename of entry 7 and the refused deletions
    // leave no trace.
    EXPECT_EQ(changes, (std::vector<TChange>{{EntryChanged, 0},
                                             {EntryChanged, 1},
                                             {EntryChanged, 1},
                                             {EntryChanged, 0},
                                             {EntryChanged, 0},
                                             {EntryDeleted, 0}}));
}

// A run looks words up through its own view of the file while a window adds,
// renames and imports entries through another: every word that is there is
// found at every moment.
TEST(MainViewEditing, LookUpsThroughAnotherViewNeverMissWhileEntriesChange) {
    // Four digits with leading zeros make the text order equal to the number order. The lines
    // built from these words are therefore already sorted, and the odd numbers added later fall
    // between the even ones that stay.
    const auto word = [](char letter, int n) {
        char text[16];
        std::snprintf(text, sizeof text, "%c%04d", letter, n);
        return std::string(text);
    };
    std::vector<std::string> lines, kept;
    for (int i = 0; i < 400; i += 2) {
        kept.push_back(word('k', i));
        lines.push_back(kept.back() + " _##1 dom");
    }
    TMainDictionary d(UserView(), lines);
    TTransSlownikGlowny& window = *d.View;
    // The second view is bound to the same file object as the window's view, so both threads work
    // on the same lines. The reader uses only this view and the main thread only the other one.
    std::unique_ptr<TTransSlownikGlowny> run = MakeMainView(UserView());
    run->Bind(&d.File);

    // These are the only test variables written by one thread while the other may read them, hence
    // atomic. The reader only counts its misses, and the count is checked after it has been
    // joined.
    std::atomic<bool> done{false};
    std::atomic<long> lookUps{0}, misses{0};
    std::thread reader([&] {
        while (!done.load()) {
            for (const std::string& w : kept) {
                int index = 0;
                if (!run->FindWord(w, index)) ++misses;
                ++lookUps;
            }
        }
    });
    for (int round = 0; round < 20; ++round) {
        for (int i = 1; i < 400; i += 2)
            window.AddEntry(word('k', i), "kot", 0, TCharSet(), false, true, "1", false, "", "");
        std::string quick;
        // Every eighth number from 1 is added twice over: the k word exists already and gains a
        // meaning, while the j word is new and goes in before all the kept words.
        for (int i = 1; i < 400; i += 8)
            quick += word('k', i) + "+r+pies;" + word('j', i) + "+r+pies;";
        int count = 0;
        window.QuickAdd(quick, count, LangPolish);
        std::vector<std::string> imported;
        for (int i = 3; i < 400; i += 8)
            imported.push_back(word('k', i) + "=mysz");
        // With the limit 0 the import writes straight into the dictionary, so this list is only
        // there because the call needs one.
        TCustomSlownikHasloItems none(0, 0);
        window.ImportEntries({"=", ","}, imported, none, 0);
        for (int i = 1; i < 400; i += 2) {
            int index = 0;
            ASSERT_TRUE(window.FindWord(word('k', i), index));
            // Moves an odd word from between the kept words to a place behind them all. The kept
            // words after its old place shift by one line, which is the moment when a look-up
            // through the other view could miss.
            window.RenameEntry(index, word('z', i));
        }
        // Runs from the end because a deletion shifts only the entries behind it, which have been
        // visited already. After the loop only the 200 even k words remain, so each round starts
        // from the same state and the final count can be checked.
        for (int i = window.Count() - 1; i >= 0; --i)
            if (window.EntryKey(i)[0] != 'k') window.DeleteEntry(i);
    }
    // Must come before the join: the reader leaves its loop only when it sees this flag.
    done = true;
    reader.join();
    EXPECT_EQ(misses.load(), 0) << "in " << lookUps.load() << " look-ups";
    EXPECT_EQ(window.Count(), 200);
}

// The same kind of call that reports on a user view stays silent on this Spanish-Polish view, even
// though its sixth argument is false.
TEST(MainViewEditing, ChangesOfOtherTypesAreNotReported) {
    TMainDictionary d(SpanishPolishView(), {"casa _##1 dom"});
    int calls = 0;
    d.View->OnChange = [&](TTransSlownikGlowny&, int, int) { ++calls; };
    d.View->AddEntry("casa", "chata", 0, TCharSet(), false, false, "1", false, "", "");
    EXPECT_EQ(calls, 0);
}

TEST(MainViewExchange, ExportAndImportText) {
    std::vector<std::string> lines;
    for (char c = 'a'; c <= 'z'; ++c)
        lines.push_back(std::string(1, c) + c + " _##1 x" + c + ", y" + c);
    TMainDictionary d(UserView(), lines);
    TTransSlownikGlowny& v = *d.View;
    const TSlownikExportSettings settings{" = ", "; "};
    std::vector<std::string> out;
    // The limit counts in its own way: 20 gives 21 lines, 0 means no limit, and 100 gives the 26
    // entries there are. The same vector is passed each time and still ends at 26, so an export
    // replaces what the vector held.
    v.ExportEntries(settings, out, 20);
    EXPECT_EQ(out.size(), 21u);
    EXPECT_EQ(out[0], "aa = xa; ya");
    v.ExportEntries(settings, out, 0);
    EXPECT_EQ(out.size(), 26u);
    v.ExportEntries(settings, out, 100);
    EXPECT_EQ(out.size(), 26u);

    TMainDictionary target(UserView());
    TCustomSlownikHasloItems items(0, 0);
    // Only two of the four lines are usable. The first has blanks and empty meanings around
    // "jeden" and "raz", which must go, the second lacks a headword and the third a meaning.
    const std::vector<std::string> in = {"  uno  = jeden;  raz ;; ", " = nic", "dos =", "tres = trzy"};
    const TSlownikExportSettings semicolon{"=", ";"};
    // With a limit above 0 the entries go into the item list in the order of the input, and the
    // dictionary stays empty. The call with 0 below writes the same lines to the dictionary, where
    // sorting puts tres before uno.
    target.View->ImportEntries(semicolon, in, items, 20);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.GetItem(0)->Entry().Headword, "uno");
    const TCustomSlownikPodrekord* sub = items.GetItem(0)->Entry().SubRecords.Get(0);
    ASSERT_EQ(sub->Meanings.Count(), 2);
    EXPECT_EQ(sub->Meanings.Get(1)->Text, "raz");
    EXPECT_EQ(target.View->Count(), 0);

    target.View->ImportEntries(semicolon, in, items, 0);
    ASSERT_EQ(target.View->Count(), 2);
    EXPECT_EQ(target.View->EntryKey(0), "tres");
    EXPECT_EQ(MeaningTexts(*target.View->EntryAt(1).SubRecords.Get(0)), (Texts{"jeden", "raz"}));
}

// A line end closes a line and does not open another, so the text "a" with three line ends after
// it gives "a" and two empty lines. CR and LF together count as one end, not two.
TEST(MainViewExchange, LinesEndAtCrLfLfOrCr) {
    EXPECT_EQ(ExchangeTextLines("a\r\nb\nc\rd"), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(ExchangeTextLines("a\r\n\r\n\n"), (Texts{"a", "", ""}));
    EXPECT_EQ(ExchangeTextLines("\r"), (Texts{""}));
    EXPECT_TRUE(ExchangeTextLines("").empty());
}

// Reports are stored flat, the kind followed by the index, so two numbers mean one report. In the
// first import casa has no tab and is skipped. In the second no line is usable: no tab, a blank
// headword, and meanings that are all blank.
TEST(MainViewExchange, AnImportReportsOnceAndOnlyWhenItAddedSomething) {
    TMainDictionary d(UserView());
    std::vector<int> reports;
    d.View->OnChange = [&](TTransSlownikGlowny&, int kind, int index) {
        reports.push_back(kind);
        reports.push_back(index);
    };
    TCustomSlownikHasloItems none(0, 0);
    d.View->ImportEntries({"\t", ","}, {"gato\tkot, kotek", "perro\tpies", "casa"}, none, 0);
    EXPECT_EQ(reports, (std::vector<int>{EntryAdded, -1}));
    EXPECT_EQ(d.View->Count(), 2);
    reports.clear();
    d.View->ImportEntries({"\t", ","}, {"casa", " \tnic", "gato\t , "}, none, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(d.View->Count(), 2);
}

// A position is the number of main entries that stand before the user's headword. Against b, d, f
// this gives a 0, d 1, e 2 and g 3, where an equal word takes the index of its main entry and g
// lies one past the last. Adding c inserts a 1 at its own index, and deleting a entry removes just
// its number, so the list stays in step without a rebuild.
TEST(MainViewPositions, EntriesKeepTheirPlaceInTheLinkedMainView) {
    TMainDictionary main(SpanishPolishView(), {"b _##1 x", "d _##1 x", "f _##1 x"});
    TMainDictionary user(UserView(), {"a _##1 y", "d _##1 y", "e _##1 y", "g _##1 y"});
    user.View->LinkedMain = main.View.get();
    EXPECT_EQ(user.View->MainPositionAt(2), 2); // not rebuilt yet: worked out
    user.View->RebuildMainPositions();
    EXPECT_EQ(user.View->MainPositions, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(user.View->MainPositionAt(3), 3);
    EXPECT_EQ(user.View->MainPositionAt(9), 0);
    user.View->AddEntry("c", "z", 0, TCharSet(), false, true, "1", false, "", "");
    EXPECT_EQ(user.View->MainPositions, (std::vector<int>{0, 1, 1, 2, 3}));
    user.View->DeleteEntry(0);
    EXPECT_EQ(user.View->MainPositions, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(main.View->MainPositionOf("a"), 0); // no linked view
}

// Opening a set places every user entry among the main entries. Both lists are
// sorted, so that is one pass, with no halving search of the main dictionary
// per entry; the places are those that each entry's own search gives, for
// entries equal to, between, before and after the main ones, repeated, out of
// order, in other letter case, with a rest part and empty.
TEST(MainViewPositions, ARebuildPlacesAllEntriesInOnePass) {
    // Stands in for the main file and counts its searches. The view is given a pointer to the
    // file, so its searches go through this override. The counter is mutable because Find is
    // const.
    struct TCountingFile : TSlownikHaslaLocal {
        mutable int Searches = 0;
        bool Find(std::string_view word, int& index) const override {
            ++Searches;
            return TSlownikHaslaLocal::Find(word, index);
        }
    };
    std::vector<std::string> words;
    for (const char first : std::string("bdfgmnprstv"))
        for (const char vowel : std::string("aeiou"))
            for (const char last : std::string("bdfgmnprstv"))
                words.push_back(std::string{first, vowel, last});
    const TAlphabetId spanish = LangToAlphabet(LangSpanish);
    // Sorted with the language comparison rather than by bytes, since a search by halving works
    // only if the lines follow the order it compares by. The loops above give 11 * 5 * 11 = 605
    // different words.
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        return CompareLangWords(a, b, spanish, StandardCompareFlags) < 0;
    });
    TCountingFile mainFile;
    const auto mainView = MakeMainView(SpanishPolishView());
    mainFile.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
    mainView->Bind(&mainFile);
    for (const std::string& word : words)
        mainFile.Add(mainView->EncodeLine(word + " _##1 x"));

    // The first main word is "bab". "a" therefore lies before all main entries, "bab" is equal to
    // the first and repeated, "Bab" differs only in case, and "baba" falls between the first two.
    std::vector<std::string> userWords{"a", "bab", "bab", "Bab", "baba"};
    for (std::size_t i = 7; i < words.size(); i += 2) { // more entries than one batch of the rebuild
        userWords.push_back(words[i]);
        userWords.push_back(words[i] + "e");
    }
    userWords.insert(userWords.begin() + 20, "dod"); // out of order
    userWords.insert(userWords.begin() + 30, "mim\xF7rest");
    userWords.insert(userWords.begin() + 40, "");
    userWords.insert(userWords.begin() + 530, "bab"); // out of order in the second batch
    userWords.push_back("zzz");
    std::vector<std::string> lines;
    for (const std::string& word : userWords)
        lines.push_back(word + " _##1 y");
    TMainDictionary user(UserView(), lines);
    user.View->LinkedMain = mainView.get();

    // Building the dictionaries may have searched already, so the count starts anew. It is also
    // checked before the comparison loop, because MainPositionOf there may search for each entry.
    mainFile.Searches = 0;
    user.View->RebuildMainPositions();
    EXPECT_EQ(mainFile.Searches, 0);
    ASSERT_EQ(user.View->MainPositions.size(), userWords.size());
    for (int i = 0; i < user.View->Count(); ++i)
        EXPECT_EQ(user.View->MainPositions[static_cast<std::size_t>(i)],
                  user.View->MainPositionOf(user.View->EntryKey(i)))
            << i << " " << userWords[static_cast<std::size_t>(i)];
    // "zzz" sorts after all 605 main words, so its position is the count itself, one past the last
    // index.
    EXPECT_EQ(user.View->MainPositions.back(), static_cast<int>(words.size()));
    EXPECT_EQ(user.View->MainPositions[0], 0);
}
