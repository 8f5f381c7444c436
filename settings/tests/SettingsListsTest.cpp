/*
 * Exercises lists that the settings keep: languages and translation pairs in memory, saved
 * documents in the registry, and help files found in a folder. The document tests share one
 * registry key and follow one path: save a list or write the hive text by hand, load it with
 * LoadFromRegistry, then compare the count and the fields. Hand-written hives give states such as
 * a gap in the numbered subkeys or a negative count. The help tests search a folder first and set
 * captions afterwards, and the last test compares caption numbers with a fixed table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/tests/TempRegistry.h"
#include "foundation/untRegistry.h"
#include "foundation/untTransTeksty.h"
#include "settings/untSettingsLists.h"

namespace {

// Parent key of the saved documents. TempFilesCount lies directly in it, and each document has its
// own subkey, TempFile0, TempFile1 and so on.
const std::string kMode = "SOFTWARE\\Talvik\\Vertanix\\Trans";

TEST(LanguageListsTest, LookUps) {
    TJezyki languages;
    // On an empty list a lookup gives -1, and even a set with all 16 bits on matches nothing.
    EXPECT_EQ(languages.IndexOfLanguage(LangSpanish), -1);
    EXPECT_FALSE(languages.AnyInSet(0xFFFF));
    languages.Add({LangSpanish});
    languages.Add({LangPolish});
    languages.Add({LangSpanish});
    // Spanish was added first and third; the lookup answers with the first position.
    EXPECT_EQ(languages.IndexOfLanguage(LangSpanish), 0);
    EXPECT_EQ(languages.IndexOfLanguage(LangPolish), 1);
    EXPECT_TRUE(languages.HasLanguage(LangPolish));
    EXPECT_FALSE(languages.HasLanguage(LangGerman));
    // A language set has one bit per language id, so shifting 1 by the id asks for exactly that
    // language.
    EXPECT_TRUE(languages.AnyInSet(1u << LangSpanish));
    EXPECT_FALSE(languages.AnyInSet(1u << LangGerman));
    // Three additions can fill positions 0 to 2 at most, so 3 lies just past the end. Both ends
    // give null, which callers must check before using the pointer.
    EXPECT_EQ(languages.GetItem(3), nullptr);
    EXPECT_EQ(languages.GetItem(-1), nullptr);

    TJezyki high;
    high.Add({20}); // above the 16 bits of a language set
    EXPECT_FALSE(high.AnyInSet(0xFFFF));

    TTranslationPairs pairs;
    const TDirectionId espl = DirectionOfCode("espl");
    const TDirectionId ples = DirectionOfCode("ples");
    pairs.Add({espl});
    pairs.Add({ples});
    EXPECT_EQ(pairs.IndexOfPair(ples), 1);
    EXPECT_EQ(pairs.IndexOfPair(0), -1);
    // A direction code names the source first: "espl" runs from Spanish to Polish.
    EXPECT_EQ(pairs.GetItem(0)->SourceLanguage(), LangSpanish);
    EXPECT_EQ(pairs.GetItem(0)->TargetLanguage(), LangPolish);
}

using SavedDocumentsTest = TTempRegistryTest;

// The numeric fields all get different values, so two fields stored under each other's name would
// show up. The second document stays at its defaults and proves that these survive the trip too.
TEST_F(SavedDocumentsTest, RoundTripKeepsPathBytes) {
    TPlikiTymczasowe saved;
    TPlikTymczasowyItem first;
    first.FileName = "/home/ola/Dokumenty/zażółć gęślą jaźń.ort"; // UTF-8, stored as it stands
    first.Direction = DirectionOfCode("ples");
    first.HorizontalView = false;
    first.MainRatio = 61;
    first.WindowWidthRatio = 12;
    first.WindowBottomRatio = 33;
    first.SentencePaneRatio = 44;
    first.SentencePaneLeftWidth = 250;
    first.DictionaryPane = 2;
    first.DictionaryPaneRatio = 17;
    first.FollowSentences = true;
    first.FollowWords = false;
    saved.Add(first);
    saved.Add(TPlikTymczasowyItem{});
    ASSERT_TRUE(saved.SaveToRegistry(kMode));

    std::string stored;
    // Reading the raw value catches a text conversion that saving and loading would undo between
    // them.
    ASSERT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kMode + "\\TempFile0", "TempFileName", stored), TRegStatus::Ok);
    EXPECT_EQ(stored, first.FileName);

    TPlikiTymczasowe loaded;
    ASSERT_TRUE(loaded.LoadFromRegistry(kMode));
    ASSERT_EQ(loaded.Count(), 2);
    const TPlikTymczasowyItem& a = *loaded.GetItem(0);
    EXPECT_EQ(a.FileName, first.FileName);
    EXPECT_EQ(a.Direction, first.Direction);
    EXPECT_FALSE(a.HorizontalView);
    EXPECT_EQ(a.MainRatio, 61);
    EXPECT_EQ(a.WindowWidthRatio, 12);
    EXPECT_EQ(a.WindowBottomRatio, 33);
    EXPECT_EQ(a.SentencePaneRatio, 44);
    EXPECT_EQ(a.SentencePaneLeftWidth, 250);
    EXPECT_EQ(a.DictionaryPane, 2);
    EXPECT_EQ(a.DictionaryPaneRatio, 17);
    EXPECT_TRUE(a.FollowSentences);
    EXPECT_FALSE(a.FollowWords);
    const TPlikTymczasowyItem& b = *loaded.GetItem(1);
    // The default width is negative, so it must come back from the registry with its sign.
    EXPECT_EQ(b.SentencePaneLeftWidth, -1);
    EXPECT_TRUE(b.HorizontalView);
    EXPECT_TRUE(b.FollowWords);
}

// The count says 3 but subkey 1 is absent. The gap is closed rather than filled, so TempFile2
// becomes item 1. Pane 5 is refused and read as 0, while pane 1 is accepted.
TEST_F(SavedDocumentsTest, MissingSubkeySkippedAndBadPaneIgnored) {
    WriteUserHive("[" + kMode + "]\n\"TempFilesCount\"=int:3\n\n" +
                  "[" + kMode + "\\TempFile0]\n\"TempFileName\"=\"a.ort\"\n\"SlownikWOknie\"=int:5\n\n" +
                  "[" + kMode + "\\TempFile2]\n\"TempFileName\"=\"c.ort\"\n\"SlownikWOknie\"=int:1\n" +
                  "\"MainRatio\"=\"not a number\"\n\n");
    TPlikiTymczasowe saved;
    ASSERT_TRUE(saved.LoadFromRegistry(kMode));
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved.GetItem(0)->FileName, "a.ort");
    EXPECT_EQ(saved.GetItem(0)->DictionaryPane, 0);
    EXPECT_EQ(saved.GetItem(1)->FileName, "c.ort");
    EXPECT_EQ(saved.GetItem(1)->DictionaryPane, 1);
    // MainRatio holds text where a number is expected, which leaves the item at 50.
    EXPECT_EQ(saved.GetItem(1)->MainRatio, 50);
}

TEST_F(SavedDocumentsTest, DamagedCountsStayBounded) {
    // A count near 2^31 looks at no more than the bounded number of subkeys:
    // the document stored far beyond it is never reached.
    WriteUserHive("[" + kMode + "]\n\"TempFilesCount\"=int:2147483647\n\n" +
                  "[" + kMode + "\\TempFile0]\n\"TempFileName\"=\"a.ort\"\n\n" +
                  "[" + kMode + "\\TempFile" + std::to_string(MaxStoredListEntries) +
                  "]\n\"TempFileName\"=\"far.ort\"\n\n");
    TPlikiTymczasowe saved;
    // The time limit is generous: it only has to catch a loop that walks through some two billion
    // subkeys. A steady clock is not moved by changes of the system time.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(saved.LoadFromRegistry(kMode));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.GetItem(0)->FileName, "a.ort");

    // A negative count loads as an empty list although TempFile0 exists. The call still succeeds
    // because the key is there, and "a.ort" from the load before must be gone.
    WriteUserHive("[" + kMode + "]\n\"TempFilesCount\"=int:-5\n\n[" + kMode + "\\TempFile0]\n\n");
    ASSERT_TRUE(saved.LoadFromRegistry(kMode));
    EXPECT_EQ(saved.Count(), 0);
}

// A failed load also empties the list, so the item added beforehand does not pass for a stored
// one.
TEST_F(SavedDocumentsTest, MissingKeyGivesEmptyList) {
    TPlikiTymczasowe saved;
    saved.Add(TPlikTymczasowyItem{});
    EXPECT_FALSE(saved.LoadFromRegistry(kMode));
    EXPECT_EQ(saved.Count(), 0);
}

// The second save lowers the stored count from 3 to 1. Loading goes by that count, so "b" and "c"
// do not return.
TEST_F(SavedDocumentsTest, ShorterSaveCountsOnlyItsOwn) {
    TPlikiTymczasowe saved;
    for (const char* name : {"a", "b", "c"}) {
        TPlikTymczasowyItem item;
        item.FileName = name;
        saved.Add(item);
    }
    ASSERT_TRUE(saved.SaveToRegistry(kMode));
    saved.Clear();
    TPlikTymczasowyItem only;
    only.FileName = "z";
    saved.Add(only);
    ASSERT_TRUE(saved.SaveToRegistry(kMode));
    ASSERT_TRUE(saved.LoadFromRegistry(kMode));
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.GetItem(0)->FileName, "z");
}

TEST_F(SavedDocumentsTest, HelpFilesFoundBesideTheProgram) {
    // The folder ends in a slash because file names are appended to it directly.
    const std::string folder = dir_.string() + "/";
    TPlikiPomocy help;
    help.FindHelpFiles(ThisProductNumber, folder);
    EXPECT_EQ(help.Count(), 0);

    // Help is installed as HTML pages; those of other products beside this
    // one's are not listed.
    for (const char* name : {"gram_espl.html", "gram_depl.html", "czas_en.htm"}) std::ofstream(folder + name) << "x";
    help.FindHelpFiles(ThisProductNumber, folder);
    ASSERT_EQ(help.Count(), 1);
    const TPlikPomocyItem& item = *help.GetItem(0);
    // The page on disk is gram_espl.html, but the item's path carries the .chm name, so it cannot
    // be used to open the page as it stands.
    EXPECT_EQ(item.Path, folder + "gram_espl.chm");
    EXPECT_EQ(item.Kind, THelpFileKind::Grammar);
    EXPECT_EQ(item.Language, LangSpanish);
    EXPECT_EQ(item.SecondLanguage, LangPolish);
    EXPECT_EQ(item.HelpContext, 0);

    // Captions are a step of their own after the search, and can be set again when the interface
    // language changes.
    help.SetCaptions(LangPolish);
    EXPECT_EQ(help.GetItem(0)->Caption, u"Gramatyka hiszpańska");
    help.SetCaptions(LangSpanish);
    EXPECT_EQ(help.GetItem(0)->Caption, UiTextW(LangSpanish, 515, true));
}

// The order of the two languages counts: Polish with German gives text 522, German with Polish
// 512. A result of 0 means that no caption exists for the combination.
TEST(HelpCaptionTest, KindsAndLanguages) {
    struct Case {
        THelpFileKind kind;
        TLanguageId language;
        TLanguageId second;
        int text;
    };
    const Case cases[] = {
        {THelpFileKind::Grammar, LangPolish, LangGerman, 522},
        {THelpFileKind::Grammar, LangPolish, LangEnglish, 0},
        {THelpFileKind::Grammar, LangEnglish, LangPolish, 511},
        {THelpFileKind::Grammar, LangFrench, LangPolish, 513},
        {THelpFileKind::Grammar, LangGerman, LangPolish, 512},
        {THelpFileKind::Grammar, LangItalian, LangPolish, 514},
        {THelpFileKind::Grammar, LangSpanish, LangPolish, 515},
        {THelpFileKind::Grammar, LangRussian, LangPolish, 516},
        {THelpFileKind::Grammar, LangHungarian, LangPolish, 0},
        {THelpFileKind::IrregularVerbs, LangEnglish, LangPolish, 521},
        {THelpFileKind::IrregularVerbs, LangFrench, LangPolish, 523},
        {THelpFileKind::IrregularVerbs, LangGerman, LangPolish, 532},
        {THelpFileKind::IrregularVerbs, LangSpanish, LangPolish, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpFileCaptionText(c.kind, c.language, c.second), c.text)
            << int(c.kind) << " " << int(c.language) << " " << int(c.second);
    // Every row of the table has a caption.
    for (const THelpFileData& row : HelpFileTable)
        EXPECT_NE(HelpFileCaptionText(row.Kind, row.Language, row.SecondLanguage), 0) << row.FileName;
}

} // namespace
