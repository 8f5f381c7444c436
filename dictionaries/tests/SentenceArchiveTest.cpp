// The sentence archive: marked words, similarity levels, edits, order of the
// file, result mode, saving and two threads on one file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "foundation/untCollation.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace {

// Accented texts pass through Lit with the language of their side, Spanish for sentences and
// Polish for translations; pure ASCII texts are used as they stand.
std::string Es(const char* utf8) {
    return Lit(utf8, LangSpanish);
}
std::string Pl(const char* utf8) {
    return Lit(utf8, LangPolish);
}

// An archive file with a view bound to it, empty at the start. File is declared first, so it still
// exists when View is destroyed, and its languages are the same pair that the view is built with.
struct TArchive {
    TSlownikHaslaLocal File;
    TTransSlownikZdan View{LangSpanish, LangPolish};
    TArchive() {
        File.SetIdentity(AppProductNumber(), DictSentences, LangSpanish, LangPolish);
        View.Coded = AppConst().ScrambledDictionaries;
        View.Bind(&File);
    }
    // The stored form, with marks and separators, where EntryKey gives the plain sentence.
    std::string Line(int index) const { return View.DecodeLine(File.RawLine(index)); }
    // Every neighbour pair of plain keys in order.
    bool Ordered() {
        // An empty file and a single line count as ordered. Equal neighbours pass as well, so
        // duplicates need a check of their own.
        for (int i = 1; i < View.Count(); ++i)
            if (CompareLangWords(View.EntryKey(i - 1), View.EntryKey(i), View.CompareAlphabet,
                                 StandardCompareFlags) > 0)
                return false;
        return true;
    }
};

// The two texts share exactly the words "3" and "Madrid", one number and one name, which are the
// words that get marked when the pair is stored.
const std::string Sentence = "Tengo 3 perros en Madrid";
const std::string Translation = "Mam 3 psy w Madrid";

TEST(SentenceArchive, StoresSharedWordsMarkedAndFindsThemAtEveryLevel) {
    TArchive a;
    ASSERT_TRUE(a.View.AddTranslation(Sentence, Translation));
    ASSERT_EQ(a.View.Count(), 1);
    // \x14 parts the sentence from its translation. Each shared word is wrapped in a mark that
    // keeps both its text and its class, so the plain text and the generalised one can both be
    // rebuilt from the line.
    EXPECT_EQ(a.Line(0), "Tengo <info tekst=\"3\" typ=\"%number%\"> perros en <info tekst=\"Madrid\" "
                         "typ=\"%propname%\"> \x14 Mam <info tekst=\"3\" typ=\"%number%\"> psy w <info "
                         "tekst=\"Madrid\" typ=\"%propname%\">");
    EXPECT_EQ(a.View.EntryKey(0), Sentence);
    int index = -1;
    EXPECT_TRUE(a.View.FindAtLevel(Sentence, 100, index));
    EXPECT_EQ(index, 0);

    const TTransSlownikZdanZdanie& s = a.View.SentenceAt(0);
    EXPECT_EQ(s.PlainText(), Sentence);
    // At level 85 the marked words give way to their classes. In the translation they become
    // numbers that refer to the marks of the sentence in order, so %1% is the 3 and %2% is Madrid.
    EXPECT_EQ(s.TextForLevel(85), "Tengo %number% perros en %propname%");
    ASSERT_EQ(s.Translations.Count(), 1);
    EXPECT_EQ(s.Translations.Get(0)->PlainText(), Translation);
    EXPECT_EQ(s.Translations.Get(0)->TextForLevel(85), "Mam %1% psy w %2%");
    EXPECT_EQ(s.Translations.Get(1), nullptr);

    // The text searched for has to be already in the form of its level. At 100 the stored sentence
    // reads "3" and "Madrid", so the same pattern is not found there, and an unmarked word such as
    // gatos has to match at every level.
    EXPECT_TRUE(a.View.FindAtLevel("Tengo %number% perros en %propname%", 85, index));
    EXPECT_TRUE(a.View.FindAtLevel("Tengo %number% perros en %propname%", 80, index));
    EXPECT_FALSE(a.View.FindAtLevel("Tengo %number% perros en %propname%", 100, index));
    EXPECT_FALSE(a.View.FindAtLevel("Tengo %number% gatos en %propname%", 80, index));
    // The level passed to a look-up holds for that call only and leaves the view's own setting
    // alone.
    EXPECT_EQ(a.View.SimilarityLevel, 100);
}

TEST(SentenceArchive, StoringAgainNeverDuplicatesAndKeepsTheFileOrdered) {
    TArchive a;
    // Marks change how the raw lines would sort: "Tengo <info" against "Tengo 4".
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Tengo 4 gatos", "Mam 4 koty"},
        {Sentence, Translation},
        {"Tengo 2 gatos en Lima", "Mam 2 koty w Lima"},
        {"Tengo a Ana", "Mam Ana"},
        {"Tengo", "Mam"},
        {"Ana vive en Roma", "Ana mieszka w Roma"},
        {"Tengo 3 perros", "Mam 3 psy"},
    };
    // The pairs come in no particular order, so each store has to find the right place for its
    // line.
    for (const auto& [s, t] : pairs)
        ASSERT_TRUE(a.View.AddTranslation(s, t));
    ASSERT_EQ(a.View.Count(), static_cast<int>(pairs.size()));
    EXPECT_TRUE(a.Ordered());
    for (const auto& [s, t] : pairs) {
        int index = -1;
        EXPECT_TRUE(a.View.FindAtLevel(s, 100, index)) << s;
        EXPECT_EQ(a.View.SentenceAt(index).PlainText(), s);
        // Storing a known pair again succeeds but changes neither the number of lines nor that of
        // the translations.
        ASSERT_TRUE(a.View.AddTranslation(s, t));
    }
    EXPECT_EQ(a.View.Count(), static_cast<int>(pairs.size()));
    for (int i = 0; i < a.View.Count(); ++i)
        EXPECT_EQ(a.View.SentenceAt(i).Translations.Count(), 1);

    // The same file read back from disk is searched the same way.
    const std::string name = testing::TempDir() + "/archive-order.szd";
    ASSERT_TRUE(a.File.SaveToFile(name, false));
    TArchive b;
    // The view of b was bound while its file was still empty, so it has to take in the lines that
    // the load brings.
    ASSERT_TRUE(b.File.LoadFromFile(name, false));
    for (const auto& [s, t] : pairs) {
        int index = -1;
        EXPECT_TRUE(b.View.FindAtLevel(s, 100, index)) << s;
    }
    std::filesystem::remove(name);
}

// A file that a person or another program wrote is checked and sorted at
// load by the same plain texts that the look-up searches.
TEST(SentenceArchive, LoadedFilesAreOrderedByTheirPlainTexts) {
    const std::string marked = "Tengo <info tekst=\"3\" typ=\"%number%\"> perros \x14 Mam 3 psy";
    const std::string plain = "Tengo 2 gatos \x14 Mam 2 koty";
    const std::string name = testing::TempDir() + "/archive-disorder.szd";
    for (const bool inOrder : {true, false}) {
        TArchive written;
        // File.Add appends at the end without looking for the right place, which is how the
        // disordered file comes about. By plain text "Tengo 2 gatos" belongs before "Tengo 3
        // perros".
        written.File.Add(written.View.EncodeLine(inOrder ? plain : marked));
        written.File.Add(written.View.EncodeLine(inOrder ? marked : plain));
        ASSERT_TRUE(written.File.SaveToFile(name, false));
        TArchive a;
        ASSERT_TRUE(a.File.LoadFromFile(name, false));
        // This reports the order found while loading, and Ordered the state after it: for the
        // disordered file the list has entries although the lines are already sorted.
        EXPECT_EQ(a.File.LinesOutOfOrder().empty(), inOrder);
        EXPECT_TRUE(a.Ordered());
        int index = -1;
        EXPECT_TRUE(a.View.FindAtLevel("Tengo 3 perros", 100, index));
        EXPECT_TRUE(a.View.FindAtLevel("Tengo 2 gatos", 100, index));
    }
    std::filesystem::remove(name);
}

TEST(SentenceArchive, TranslationsAreAddedChangedAndDeleted) {
    TArchive a;
    std::vector<std::pair<int, int>> changes;
    // The handler records kind and line index. The calls below show kind 0 for a stored
    // translation and kind 1 for a deleted line.
    a.View.ChangeHandler = [&](TTransSlownikZdan&, int kind, int index) {
        changes.emplace_back(kind, index);
    };
    ASSERT_TRUE(a.View.AddTranslation(Sentence, Translation));
    ASSERT_TRUE(a.View.AddTranslation(Sentence, "Mam 3 psy w Madrycie"));
    EXPECT_TRUE(a.Line(0).ends_with(" \x15 Mam 3 psy w Madrycie")) << a.Line(0); // unmarked
    // The same plain text is not stored twice.
    ASSERT_TRUE(a.View.AddTranslation(Sentence, Translation));
    // Three stores leave two translations, yet all three call the handler, including the one that
    // added nothing.
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Count(), 2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(a.View.Modified);

    // The old translation has to be there; otherwise nothing is changed and the call returns
    // false.
    EXPECT_FALSE(a.View.ChangeTranslation(Sentence, "nie ma", "X"));
    EXPECT_TRUE(a.View.ChangeTranslation(Sentence, "Mam 3 psy w Madrycie", Pl("Mam trzy psy w Madrycie")));
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Get(1)->PlainText(), Pl("Mam trzy psy w Madrycie"));

    EXPECT_FALSE(a.View.DeleteTranslation(Sentence, "nie ma"));
    // The deleted translation was the marked one. The line stays because another translation is
    // left.
    EXPECT_TRUE(a.View.DeleteTranslation(Sentence, Translation));
    ASSERT_EQ(a.View.Count(), 1);
    // Now the only translation: a change marks the shared words again.
    EXPECT_TRUE(a.View.ChangeTranslation(Sentence, Pl("Mam trzy psy w Madrycie"), "Mam 3 psy, Madrid"));
    const TTransSlownikZdanZdanie& s = a.View.SentenceAt(0);
    // The new text contains "3" and "Madrid" again, so both become marks; "Madrycie" in the text
    // before it did not equal the name.
    EXPECT_EQ(s.TextForLevel(90), "Tengo %number% perros en %propname%");
    EXPECT_EQ(s.Translations.Get(0)->TextForLevel(90), "Mam %1% psy, %2%");

    // Emptied so that the comparison below sees only the call made by the deletion.
    changes.clear();
    EXPECT_TRUE(a.View.DeleteTranslation(Sentence, "Mam 3 psy, Madrid"));
    EXPECT_EQ(a.View.Count(), 0); // the last translation takes the line with it
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}}));
    // The sentence went with its last translation, so there is nothing left to delete.
    EXPECT_FALSE(a.View.DeleteSentence(Sentence));
}

TEST(SentenceArchive, LinesAreReadTolerantly) {
    TTransSlownikZdan view(LangSpanish, LangPolish);
    TTransSlownikZdanZdanie s;
    struct Case {
        std::string Line;
        std::string Sentence;
        std::vector<std::string> Translations;
    };
    // Empty pieces between \x15 separators are dropped. A line without \x14 is split at its first
    // blank, so "Hola amigo" reads as a sentence and its translation. A mark of an unknown class
    // still yields its text, and a tag such as <b> is ordinary text.
    const Case cases[] = {
        {"Hola \x14 \x15\x15 " + Pl("Cześć"), "Hola", {Pl("Cześć")}},
        {"Hola \x14 A \x15 \x15 B \x15", "Hola", {"A", "B"}},
        {"Hola \x14 ", "Hola", {}},
        {"Hola amigo", "Hola", {"amigo"}},
        {"Hola", "Hola", {}},
        {"a <info tekst=\"X\" typ=\"%propname%\" \x14 t", "a X", {"t"}}, // a mark without ">"
        {"a <b> <info tekst=\"7\" typ=\"%foo%\"> \x14 t", "a <b> 7", {"t"}},
    };
    for (const Case& c : cases) {
        // The same record is parsed into each time, and a line without translations follows one
        // with two, so ParseEntry has to empty the old list.
        s.ParseEntry(c.Line, view);
        EXPECT_EQ(s.PlainText(), c.Sentence) << c.Line;
        std::vector<std::string> got;
        for (int i = 0; i < s.Translations.Count(); ++i)
            got.push_back(s.Translations.Get(i)->PlainText());
        EXPECT_EQ(got, c.Translations) << c.Line;
    }
    // Classes that count only at lower levels.
    s.ParseInfoText("<info tekst=\"el\" typ=\"%article%\"> <info tekst=\"dos\" typ=\"%numeral%\"> "
                    "<info tekst=\"5\" typ=\"%number%\">",
                    false);
    // A class is replaced once the level is low enough: numbers already at 90, numerals at 80 and
    // articles only at 70. Above that the word itself shows.
    EXPECT_EQ(s.TextForLevel(100), "el dos 5");
    EXPECT_EQ(s.TextForLevel(90), "el dos %number%");
    EXPECT_EQ(s.TextForLevel(80), "el %numeral% %number%");
    EXPECT_EQ(s.TextForLevel(70), "%article% %numeral% %number%");
}

// Text that reads as markup is stored so that it reads as itself: such a
// sentence is found by its own text, its shared words are still marked and
// numbered, and a word holding markup is left as text.
TEST(SentenceArchive, MarkupInATextIsStoredAsText) {
    TArchive a;
    // The text holds a complete mark, an opening without an end and a name with a quote attached.
    // Of the words shared with the translation only the 3 becomes a mark; Madrid\" contains a
    // markup character and stays text at every level.
    const std::string sentence = "Escribe <info tekst=\"x\"> y 3 <info en Madrid\"";
    const std::string translation = "Napisz <info tekst=\"x\"> i 3 <info w Madrid\"";
    ASSERT_TRUE(a.View.AddTranslation(sentence, translation));
    int index = -1;
    EXPECT_TRUE(a.View.FindAtLevel(sentence, 100, index));
    EXPECT_EQ(a.View.EntryKey(0), sentence);
    const TTransSlownikZdanZdanie& s = a.View.SentenceAt(0);
    EXPECT_EQ(s.PlainText(), sentence);
    ASSERT_EQ(s.Translations.Count(), 1);
    EXPECT_EQ(s.Translations.Get(0)->PlainText(), translation);
    EXPECT_EQ(s.TextForLevel(90), "Escribe <info tekst=\"x\"> y %number% <info en Madrid\"");
    EXPECT_EQ(s.Translations.Get(0)->TextForLevel(90), "Napisz <info tekst=\"x\"> i %1% <info w Madrid\"");
    // Markup that belongs to the text is written the same way in the search text of a lower level;
    // only the real mark has turned into %number%.
    EXPECT_TRUE(a.View.FindAtLevel("Escribe <info tekst=\"x\"> y %number% <info en Madrid\"", 90, index));

    // More translations, and a change of one, keep their text too.
    ASSERT_TRUE(a.View.AddTranslation(sentence, "Pisze <info x"));
    ASSERT_TRUE(a.View.ChangeTranslation(sentence, "Pisze <info x", "Pisz <info y"));
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Get(1)->PlainText(), "Pisz <info y");
    // Leaves "Pisz <info y" as the only translation, so the change that follows marks the shared
    // words anew and the 3 in "Pisz 3 <info z" becomes %1%.
    ASSERT_TRUE(a.View.DeleteTranslation(sentence, translation));
    ASSERT_TRUE(a.View.ChangeTranslation(sentence, "Pisz <info y", "Pisz 3 <info z"));
    EXPECT_EQ(a.View.SentenceAt(0).PlainText(), sentence);
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Get(0)->TextForLevel(90), "Pisz %1% <info z");
}

TEST(SentenceArchive, RefusesTextsThatWouldBreakTheLine) {
    TArchive a;
    // A line break would end the line in the file, \x14 and \x15 would be read as separators, and
    // blanks alone leave no text. The blank after \x14 and \x15 also ends the escape, which would
    // otherwise take the b as another hexadecimal digit.
    for (const std::string& bad : {std::string("a\nb"), std::string("a\rb"), std::string("a\x14 b"),
                                   std::string("a\x15 b"), std::string("  ")}) {
        // Both sides are checked, and a refused pair leaves no line behind.
        EXPECT_FALSE(a.View.AddTranslation(bad, "x"));
        EXPECT_FALSE(a.View.AddTranslation("x", bad));
    }
    EXPECT_EQ(a.View.Count(), 0);
    ASSERT_TRUE(a.View.AddTranslation("x", "y"));
    // A change obeys the same rule, and the old translation survives the refusal.
    EXPECT_FALSE(a.View.ChangeTranslation("x", "y", "y\nz"));
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Get(0)->PlainText(), "y");
}

TEST(SentenceArchive, ResultModeEditsBothListsAndNotifiesOnce) {
    TArchive a;
    ASSERT_TRUE(a.View.AddTranslation("Hola", Pl("Cześć")));
    ASSERT_TRUE(a.View.AddTranslation("Hola amigo", Pl("Cześć przyjacielu")));
    ASSERT_TRUE(a.View.AddTranslation(Es("Adiós"), "Pa"));
    int calls = 0;
    a.View.ChangeHandler = [&](TTransSlownikZdan&, int, int) { ++calls; };
    // Finds "Hola" and "Hola amigo" whatever the case of the letters; the third sentence stays
    // outside the result list, which lets the counts below tell the two lists apart.
    ASSERT_EQ(a.View.Search("hola", false, false), 2);
    // From here on Count, EntryKey and SentenceAt of the view speak of the result list, while
    // File.Count still gives the lines of the archive.
    a.View.SetResultMode(true);

    // Adding changes only the archive itself and calls nobody.
    ASSERT_TRUE(a.View.AddTranslation("Hola", "Witaj"));
    EXPECT_TRUE(a.View.ResultMode);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a.View.SentenceAt(0).Translations.Count(), 1); // the result list's copy
    // The sentence "Hola" was already stored, so the new translation joined its line and the
    // archive still has three.
    EXPECT_EQ(a.File.Count(), 3);

    // Changing reaches both lists.
    EXPECT_TRUE(a.View.ChangeTranslation("Hola amigo", Pl("Cześć przyjacielu"), "Hej"));
    int index = -1;
    // The position is looked up by key, so the test does not depend on how the result list is
    // arranged.
    for (int i = 0; i < a.View.Count(); ++i)
        if (a.View.EntryKey(i) == "Hola amigo") index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(a.View.SentenceAt(index).Translations.Get(0)->PlainText(), "Hej");

    // Deleting takes the sentence out of both lists, with one call.
    EXPECT_TRUE(a.View.DeleteSentence("Hola amigo"));
    // The counter was never reset, so the one call is that of the deletion; neither the addition
    // nor the change in result mode made any.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.View.Count(), 1);
    EXPECT_EQ(a.File.Count(), 2);
    // Look-ups now run over the archive again: "Hola amigo" is gone from it, and the sentence that
    // was never among the results is found.
    a.View.SetResultMode(false);
    EXPECT_FALSE(a.View.FindAtLevel("Hola amigo", 100, index));
    EXPECT_TRUE(a.View.FindAtLevel(Es("Adiós"), 100, index));
}

TEST(SentenceArchive, AFailedSaveKeepsTheOldFile) {
    TArchive a;
    ASSERT_TRUE(a.View.AddTranslation(Sentence, Translation));
    // A name so long that no temporary file can be made beside it.
    const std::string name = testing::TempDir() + "/" + std::string(250, 'a');
    {
        // The block closes the stream, so the old content is written out before the save is tried.
        std::ofstream old(name, std::ios::binary);
        old << "old\r\n";
    }
    EXPECT_FALSE(a.File.SaveToFile(name, false));
    // Read as binary so that the \r\n reaches the comparison unchanged on every platform.
    std::ifstream in(name, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "old\r\n");
    std::filesystem::remove(name);
}

// A translation run stores while a window edits and looks up through its own
// view of the same file.
TEST(SentenceArchive, TwoViewsInTwoThreads) {
    TArchive a;
    // Every view is used by one thread at a time: this one first here and then by the second
    // writer, a.View by the main thread, and the reader makes its own. Only the file is shared.
    TTransSlownikZdan window(LangSpanish, LangPolish);
    window.Coded = a.View.Coded;
    window.Bind(&a.File);
    // These fifty sentences are never changed or deleted later, so a failed look-up of one of them
    // is always an error.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(window.AddTranslation("Frase fija " + std::to_string(i), "Zdanie " + std::to_string(i)));

    std::atomic<bool> done{false};
    std::atomic<int> misses{0};
    std::thread reader([&] {
        TTransSlownikZdan view(LangSpanish, LangPolish);
        view.Coded = a.View.Coded;
        view.Bind(&a.File);
        while (!done.load()) {
            for (int i = 0; i < 50; i += 7) {
                int index = 0;
                // Lines are inserted and deleted in the file meanwhile, so the position of a fixed
                // sentence can shift between two look-ups or during one.
                if (!view.FindAtLevel("Frase fija " + std::to_string(i), 100, index)) ++misses;
                // The result is ignored, since these lines come and go; the call is here to run a
                // look-up at a lower level alongside the edits.
                view.FindAtLevel("Frase %number% de %propname%", 80, index);
            }
        }
    });
    // Stores the same thirty sentences as the main thread, so both often find a sentence missing
    // or present at nearly the same moment.
    std::thread other([&] {
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 30; ++i)
                window.AddTranslation("Frase " + std::to_string(i) + " de Ana",
                                      "Zdanie " + std::to_string(i));
    });
    // Each round adds all thirty, changes every second and deletes every third, so the sentences
    // 0, 3, 6 and so on are stored and removed repeatedly.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 30; ++i)
            a.View.AddTranslation("Frase " + std::to_string(i) + " de Ana", "Zdanie " + std::to_string(i));
        for (int i = 0; i < 30; i += 2)
            a.View.ChangeTranslation("Frase " + std::to_string(i) + " de Ana", "Zdanie " + std::to_string(i),
                                     "Inne " + std::to_string(i));
        for (int i = 0; i < 30; i += 3)
            a.View.DeleteSentence("Frase " + std::to_string(i) + " de Ana");
    }
    // The writers finish before done is set, so the reader goes on looking up for as long as lines
    // are being edited. The counter is read only after its join.
    other.join();
    done = true;
    reader.join();
    EXPECT_EQ(misses.load(), 0);
    // In an ordered file two lines of one sentence would stand side by side, so the loop below has
    // to compare only neighbours.
    EXPECT_TRUE(a.Ordered());
    // Two writers storing the same sentences never made two lines of one.
    for (int i = 1; i < a.View.Count(); ++i)
        EXPECT_NE(a.View.EntryKey(i - 1), a.View.EntryKey(i));
}

} // namespace

// Long texts: storing a sentence marks its shared words, and a look-up below
// level 100 passes over plain texts that cannot match; both take work in
// proportion to the texts' lengths (with work in proportion to their product,
// this took minutes). Sentences that begin or end with a marked word are
// still found at every level.
TEST(SentenceArchive, LongTextsCostWorkInProportionToTheirLength) {
    using Clock = std::chrono::steady_clock;
    // One limit covers the whole test and is checked after each costly stage. The steady clock is
    // not moved by changes of the system time.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    TArchive a;
    for (const auto& [sentence, translation] :
         std::vector<std::pair<std::string, std::string>>{{"3 perros en Madrid", "3 psy w Madrid"},
                                                          {"Vive en Lima", "Mieszka w Lima"},
                                                          {"Son 7 y 7", "To 7 i 7"}}) {
        ASSERT_TRUE(a.View.AddTranslation(sentence, translation));
        for (int level : {70, 80, 90, 100}) {
            int index = -1;
            ASSERT_TRUE(a.View.FindAtLevel(a.View.SentenceAt(0).TextForLevel(level), level, index)) << level;
        }
    }
    // Fills the archive with short sentences that a long search text has to pass over.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(a.View.AddTranslation("Frase " + std::to_string(i) + " de Ana", "Zdanie " + std::to_string(i)));

    // About 300 KB: every seventh word a number that the translation shares,
    // about every third a name that it lacks.
    std::string sentence = "Largo", translation = "Dlugi";
    for (int n = 1; sentence.size() < 300000; ++n) {
        std::string word = "pala" + std::to_string(n % 97) + "bra";
        // The number is n itself, so the shared numbers are all different, and the marks of the
        // translation have to be matched with hundreds or thousands of marks in the sentence.
        if (n % 7 == 0) {
            word = std::to_string(n);
            translation += " " + word;
        } else {
            // The added y is put on before the capital letter is set, so for n = 6 the sentence
            // gets "Pala6bra" and the translation "pala6bray". The name is never shared.
            translation += " " + word + "y";
            if (n % 3 == 0) word[0] = 'P';
        }
        sentence += " " + word;
    }
    ASSERT_TRUE(a.View.AddTranslation(sentence, translation));
    ASSERT_TRUE(Clock::now() < deadline) << "storing";
    int index = -1;
    ASSERT_TRUE(a.View.FindAtLevel(sentence, 100, index));
    const TTransSlownikZdanZdanie& stored = a.View.SentenceAt(index);
    EXPECT_EQ(stored.PlainText(), sentence);
    EXPECT_EQ(stored.Translations.Get(0)->PlainText(), translation);
    // The words for n = 6, 7 and 8: the name that the translation lacks stays text at level 80,
    // and the shared 7 is replaced by its class.
    EXPECT_NE(stored.TextForLevel(80).find(" Pala6bra %number% pala8bra "), std::string::npos);
    const std::string level80 = stored.TextForLevel(80);
    int found = -1;
    // A separate variable keeps the position found at level 100, so the two look-ups can be
    // compared.
    EXPECT_TRUE(a.View.FindAtLevel(level80, 80, found));
    EXPECT_EQ(found, index);
    ASSERT_TRUE(Clock::now() < deadline) << "looking up the stored sentence";
    // One byte changed in the middle: found nowhere.
    std::string other = level80;
    // Takes a letter different from the one that stands there, so the text always changes while
    // its length and its whole first half stay the same.
    other[other.size() / 2] = other[other.size() / 2] == 'a' ? 'e' : 'a';
    EXPECT_FALSE(a.View.FindAtLevel(other, 80, found));
    // The first 8192 bytes lie well before the changed byte, so this is a true beginning of the
    // stored text; a beginning alone is no match.
    EXPECT_FALSE(a.View.FindAtLevel(other.substr(0, 8192), 80, found));
    EXPECT_TRUE(Clock::now() < deadline) << "looking up long texts that are not stored";
}
