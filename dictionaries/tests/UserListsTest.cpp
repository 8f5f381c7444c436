// Words never to translate, data dictionaries and notes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikDanych.h"
#include "dictionaries/untTransSlownikNieTlum.h"
#include "dictionaries/untTransSlownikNotatek.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace {

// A view bound to its own in-memory file, scrambled as the product's files are.
template <class TView> struct TBound {
    // Comes before View so that it is destroyed last; the view is bound to its address.
    TSlownikHaslaLocal File;
    TView View;
    // The first argument sets only the file's identity; the remaining ones go to the view's
    // constructor. A view that takes the type as well therefore needs it twice, as with DictData1
    // below.
    template <class... Args> TBound(TDictionaryType type, Args... args) : View(args...) {
        File.SetIdentity(AppProductNumber(), type, LangSpanish, LangPolish);
        View.Coded = AppConst().ScrambledDictionaries;
        View.Bind(&File);
    }
    // Gives the stored line in plain text, separators included, so tests can check the exact
    // format and not only what the view makes of it.
    std::string Line(int index) const { return View.DecodeLine(File.RawLine(index)); }
};

using TNoTranslate = TBound<TTransSlownikNieTlum>;

TEST(NoTranslate, LetterCaseAndFormsFollowTheFlags) {
    TNoTranslate w(DictNotTranslated, LangSpanish);
    int index = -1;
    ASSERT_EQ(w.View.AddWord("madrid", NoTranslateIgnoreCase, index), TNoTranslateAdd::Added);
    ASSERT_EQ(w.View.AddWord("lima", 0, index), TNoTranslateAdd::Added);
    ASSERT_EQ(w.View.AddWord("casa", NoTranslateWithForms, index), TNoTranslateAdd::Added);
    ASSERT_EQ(w.View.AddWord("Roma", NoTranslateIgnoreCase | NoTranslateWithForms, index),
              TNoTranslateAdd::Added);
    // The list is sorted, not kept in order of entry: casa, lima, madrid, Roma. A line is the
    // word, " _ " and the flag letters.
    EXPECT_EQ(w.Line(0), "casa _ F");
    EXPECT_EQ(w.View.WordAt(1), "lima");

    struct Case {
        const char* Word;
        bool WithForms;
        bool Listed;
    };
    // A word is tried as given and, for entries with the ignore-case flag, in lower case. "MADRID"
    // becomes "madrid" and is found, while "ROMA" becomes "roma" and misses the entry "Roma".
    // Asking with forms needs an entry with the forms flag, so "madrid" fails there.
    const Case cases[] =
        {
            {"madrid", false, true}, {"MADRID", false, true}, {"Madrid", false, true},
            {"madrid", true, false}, {"lima", false, true},   {"Lima", false, false},
            {"LIMA", false, false},  {"casa", true, true},    {"Casa", false, false},
            {"Roma", true, true},    {"ROMA", true, false}, // lowered "roma" is not listed
            {"otro", false, false},  {"", false, false},
        };
    for (const Case& c : cases)
        EXPECT_EQ(w.View.IsNotTranslated(c.Word, c.WithForms), c.Listed)
            << c.Word << " forms " << c.WithForms;

    // Listed already: nothing changes, whatever the flags.
    EXPECT_EQ(w.View.AddWord("lima", NoTranslateIgnoreCase, index), TNoTranslateAdd::AlreadyListed);
    // For a word already listed, AddWord still sets the index, here to the existing entry. The
    // delete below uses it.
    EXPECT_EQ(w.View.WordAt(index), "lima");
    EXPECT_EQ(w.View.FlagsAt(index), 0);
    EXPECT_EQ(w.View.Count(), 4);

    EXPECT_TRUE(w.View.DeleteWord(index));
    EXPECT_FALSE(w.View.DeleteWord(w.View.Count()));
    EXPECT_FALSE(w.View.IsNotTranslated("lima", false));
    EXPECT_TRUE(w.View.Modified);
}

TEST(NoTranslate, FlagsTexts) {
    EXPECT_EQ(TTransSlownikNieTlum::FlagsText(0), "");
    EXPECT_EQ(TTransSlownikNieTlum::FlagsText(NoTranslateIgnoreCase), "W");
    EXPECT_EQ(TTransSlownikNieTlum::FlagsText(NoTranslateWithForms), "F");
    EXPECT_EQ(TTransSlownikNieTlum::FlagsText(NoTranslateIgnoreCase | NoTranslateWithForms), "WF");
    // Letters may come in any order and other characters are skipped, but only capitals count:
    // "wf" gives 0. FlagsText always writes W before F.
    EXPECT_EQ(TTransSlownikNieTlum::ParseFlags("FW"), NoTranslateIgnoreCase | NoTranslateWithForms);
    EXPECT_EQ(TTransSlownikNieTlum::ParseFlags(" xWx"), NoTranslateIgnoreCase);
    EXPECT_EQ(TTransSlownikNieTlum::ParseFlags("wf"), 0);

    // A line without "_" reads its whole text as flags.
    TNoTranslate w(DictNotTranslated, LangSpanish);
    // The small letters of "sin" mean nothing as flags, so only the W takes effect.
    w.File.Add(w.View.EncodeLine("sinW"));
    EXPECT_EQ(w.View.FlagsAt(0), NoTranslateIgnoreCase);
    EXPECT_EQ(w.View.FlagsAt(1), 0);
    EXPECT_EQ(w.View.WordAt(1), "");
}

TEST(NoTranslate, RefusesWordsThatWouldBreakTheLine) {
    TNoTranslate w(DictNotTranslated, LangSpanish);
    int index = -1;
    // "_" separates the word from its flags and a line break would split the entry in two. Tabs
    // and blank words are refused as well, and a refusal leaves both the list and Modified
    // untouched.
    for (const char* bad : {"mal_dito", "_", "dos\nlineas", "tab\tword", "", "   "})
        EXPECT_EQ(w.View.AddWord(bad, 0, index), TNoTranslateAdd::Refused) << bad;
    EXPECT_EQ(w.View.Count(), 0);
    EXPECT_FALSE(w.View.Modified);
    // The wide variant takes UTF-16 and must store the word in the same internal Spanish form that
    // Lit gives.
    ASSERT_EQ(w.View.AddWordW(u"Señor", 0, index), TNoTranslateAdd::Added);
    EXPECT_EQ(w.View.WordAt(0), Lit("Señor", LangSpanish));
}

TEST(DataDictionary, DataTexts) {
    TBound<TTransSlownikDanych> d(DictData1, DictData1, LangSpanish, LangSpanish);
    // Data is what follows "_", with spaces trimmed at both ends. Without "_" the line splits at
    // the space, so "sin separador" gives "separador", and a single word has no data at all.
    for (const char* line : {"casa_  datos de casa ", "sin separador", "solo"})
        d.File.Add(d.View.EncodeLine(line));
    EXPECT_EQ(d.View.DataAt(0), "datos de casa");
    EXPECT_EQ(d.View.DataAt(1), "separador");
    EXPECT_EQ(d.View.DataAt(2), "");
    EXPECT_EQ(d.View.DataAt(3), "");
    EXPECT_EQ(d.View.DataAt(-1), "");
}

using TNotes = TBound<TTransSlownikNotatek>;

TEST(Notes, LineBreaksOfEveryKindAreStoredOnOneLine) {
    TNotes n(DictNotes, LangSpanish, LangPolish);
    struct Case {
        const char* Headword;
        const char* Note;
        const char* Stored;
        const char* ReadBack;
    };
    // Each line break, whether \r\n, \n or \r, is stored as two \x02 characters, and each pair is
    // read back as one \n. In "uno\rdos\n\ntres" that makes one pair and then two. Trailing breaks
    // are stored but dropped on reading. The literals are split before "dos" because "d" is a hex
    // digit and would become part of the escape.
    const Case cases[] = {
        {"a", "uno\r\ndos",
         "a_uno\x02\x02"
         "dos",
         "uno\ndos"},
        {"b", "uno\ndos",
         "b_uno\x02\x02"
         "dos",
         "uno\ndos"},
        {"c", "uno\rdos\n\ntres",
         "c_uno\x02\x02"
         "dos\x02\x02\x02\x02tres",
         "uno\ndos\n\ntres"},
        {"d", "fin\r\n\r\n", "d_fin\x02\x02\x02\x02", "fin"}, // blank lines at the end go
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(n.View.SetNote(c.Headword, c.Note));
        int index = -1;
        ASSERT_TRUE(n.View.FindWord(c.Headword, index));
        EXPECT_EQ(n.Line(index), c.Stored);
        EXPECT_EQ(n.View.NoteOf(c.Headword), c.ReadBack);
        EXPECT_EQ(n.View.HeadwordAt(index), c.Headword);
    }
    EXPECT_EQ(n.View.Count(), 4);
}

TEST(Notes, SetReplaceDelete) {
    TNotes n(DictNotes, LangSpanish, LangPolish);
    // Replacing or deleting needs an existing entry; on a miss both return false and don't mark
    // the list as modified.
    EXPECT_FALSE(n.View.ReplaceNote("casa", "x"));
    EXPECT_FALSE(n.View.DeleteNote("casa"));
    EXPECT_EQ(n.View.NoteOf("casa"), "");
    EXPECT_FALSE(n.View.Modified);
    ASSERT_TRUE(n.View.SetNote("perro", "guau"));
    ASSERT_TRUE(n.View.SetNote("casa", "vieja"));
    // SetNote on a headword that already has a note overwrites it, so the count stays at 2.
    ASSERT_TRUE(n.View.SetNote("casa", "nueva"));
    EXPECT_EQ(n.View.Count(), 2);
    EXPECT_EQ(n.View.HeadwordAt(0), "casa");
    EXPECT_EQ(n.View.NoteOf("casa"), "nueva");
    EXPECT_TRUE(n.View.ReplaceNote("perro", "miau"));
    EXPECT_EQ(n.View.NoteOf("perro"), "miau");
    EXPECT_TRUE(n.View.DeleteNote("casa"));
    EXPECT_EQ(n.View.Count(), 1);
    EXPECT_EQ(n.View.NoteAt(1), "");
    // A headword containing "_" or a line break would be split wrongly when read back, and an
    // empty one could not be looked up, so SetNote refuses all three.
    for (const char* bad : {"mi_casa", "", "dos\nlineas"})
        EXPECT_FALSE(n.View.SetNote(bad, "x")) << bad;
    EXPECT_EQ(n.View.Count(), 1);
}

// An edited list is saved whole through a temporary file; reading it back
// gives the edits.
TEST(Notes, SavedAfterEditsAndReadBack) {
    const std::string name = testing::TempDir() + "/notes-save.not";
    TNotes n(DictNotes, LangSpanish, LangPolish);
    ASSERT_TRUE(n.View.SetNote("casa", "uno\ndos"));
    ASSERT_TRUE(n.File.SaveToFile(name, false));
    // A separate list with the same identity and coding reads the file, so the note can only have
    // come from disk.
    TNotes back(DictNotes, LangSpanish, LangPolish);
    ASSERT_TRUE(back.File.LoadFromFile(name, false));
    EXPECT_EQ(back.View.NoteOf("casa"), "uno\ndos");

    TNoTranslate w(DictNotTranslated, LangSpanish);
    int index = 0;
    ASSERT_EQ(w.View.AddWord("madrid", NoTranslateIgnoreCase, index), TNoTranslateAdd::Added);
    // Uses the same name again, so saving must replace the notes file completely.
    ASSERT_TRUE(w.File.SaveToFile(name, false));
    TNoTranslate wBack(DictNotTranslated, LangSpanish);
    ASSERT_TRUE(wBack.File.LoadFromFile(name, false));
    // Only "madrid" was saved, so this match also proves that the ignore-case flag survived the
    // round trip.
    EXPECT_TRUE(wBack.View.IsNotTranslated("MADRID", false));
    std::filesystem::remove(name);
}

} // namespace
