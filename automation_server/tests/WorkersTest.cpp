// The line workers over in-memory host documents, translating with the
// Spanish analysis on the dictionaries of tests/data/automation.
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/tests/MemoryHosts.h"
#include "automation_server/untTranslatorThreadExcel.h"
#include "automation_server/untTranslatorThreadLines.h"
#include "automation_server/untTranslatorThreadPowerPoint.h"
#include "automation_server/untTranslatorThreadWord.h"

using namespace automation_test;

namespace {

// Runs the workers for word-processor, spreadsheet, presentation and string-list hosts to their
// end and checks the text left in the host, the error code and the progress. A test fills a memory
// host, hands it to a worker, binds this log and calls RunToEnd; binding has to come first, or the
// start report is missed. Max stays -1 until a worker reports its start, so 0 means a start with
// nothing to do. The handlers keep the log's address, so it must live as long as the worker runs.
// Some tests call the helpers for inline objects, line splitting and language identifiers
// directly, without a worker.
struct TProgressLog {
    int Max = -1;
    std::vector<int> Positions;
    void Bind(TCustomTransThread2& worker) {
        worker.OnStart = [this](TCustomTransThread2&, const TTransProgress& p) { Max = p.Max; };
        worker.OnProgress = [this](TCustomTransThread2&, const TTransProgress& p) {
            Positions.push_back(p.Position);
        };
    }
};

} // namespace

TEST(WordWorker, SentenceThatBecomesTwoIsNotTranslatedTwiceAndParagraphMarksStay) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"Hola, amigo. El perro etcétera. El gato.\rLa casa.\r");
    std::vector<int> asked;
    // Notes the number of each sentence the worker asks for; numbers start at 1.
    doc->OnSentence = [&](int index) { asked.push_back(index); };
    TTransThreadWord worker;
    worker.HostObject = doc;
    TProgressLog progress;
    progress.Bind(worker);
    RunToEnd(worker);
    EXPECT_EQ(worker.ErrorCode(), 0);
    // The second sentence became two: the recount moved the loop past both.
    EXPECT_EQ(doc->Text, u"Cześć, przyjaciel. Pies i tak dalej. Koniec. Kot.\rDom.\r");
    // Number 3 is missing because it is "Koniec.", the new second half of sentence 2. Asking for
    // it would translate Polish text again; "El gato." has moved from 3 to 4 and "La casa." from 4
    // to 5.
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 4, 5}));
    // The maximum is the count at the start, four sentences, and is not raised when the text
    // grows. The positions follow the moved loop, 3 after the split sentence, so the last one, 5,
    // lies above the maximum.
    EXPECT_EQ(progress.Max, 4);
    EXPECT_EQ(progress.Positions, (std::vector<int>{1, 3, 4, 5}));
    // One language mark and one screen refresh for each sentence written, four in all, although
    // the document ends with five sentences; 1045 is the identifier for Polish.
    EXPECT_EQ(doc->LanguageIds, std::vector<int>(4, 1045));
    EXPECT_EQ(doc->ScreenRefreshes, 4);
}

TEST(WordWorker, ObjectsInsideASentenceFollowTheWordTheyFollowed) {
    struct TCase {
        const char* Name;
        std::u16string Translation;
        // Length of the source sentence without its objects. It tells an object behind the full
        // stop from one behind the last word: in "El perro." position 9 is the end, so the cut
        // comes after "Pies." and not after "Pies".
        int SourceLength;
        // Start and end of a word in the source, then the end of its translation: {3, 8, 4} is
        // "perro" at 3..8 and "Pies" ending at 4. A dropped word such as "El" has 0 as its third
        // value.
        std::vector<TWordPlace> Words;
        // Source position, then whether a space stands before and after the object. For a mark the
        // fourth value is true at its start and false at its end, and the fifth is the source
        // position of its other end.
        std::vector<TInlineObject> Objects;
        // The text between the objects, so there is one piece more than there are objects; a piece
        // may be empty when two objects meet or one stands at an edge.
        std::vector<std::u16string> Pieces;
    };
    // First case: the object at 14 follows "come", which ends at 13 and whose translation ends at
    // 7, so the cut falls after "Pies je"; the space on each side of the object gives "Pies je "
    // and " mięso.". In "words turned round" the object at 8 goes to 9 and the one at 15 would go
    // to 4; as it may not pass the first, it also lands at 9, leaving an empty piece between them.
    const std::vector<TCase> cases{
        // "El perro come [picture] carne." read as "El perro come carne."
        {"between words", u"Pies je mięso.", 20, {{3, 8, 4}, {9, 13, 7}, {14, 19, 13}}, {{14, true, true}},
         {u"Pies je ", u" mięso."}},
        // "Es grande[note]."
        {"after a word", u"Jest duży.", 10, {{0, 2, 4}, {3, 9, 9}}, {{9, false, false}}, {u"Jest duży", u"."}},
        {"in front", u"Pies.", 9, {{3, 8, 4}}, {{0, false, true}}, {u"", u" Pies."}},
        {"at the end", u"Pies.", 9, {{3, 8, 4}}, {{9, false, false}}, {u"Pies.", u""}},
        {"two in one place keep their order", u"Jest duży.", 10, {{0, 2, 4}, {3, 9, 9}},
         {{9, false, false}, {9, false, false}}, {u"Jest duży", u"", u"."}},
        // "El perro[1] grande[2]." → "Duży pies.": the second object's word
        // now stands first, yet the objects keep their order.
        {"words turned round", u"Duży pies.", 16, {{3, 8, 9}, {9, 15, 4}}, {{8, false, true}, {15, false, false}},
         {u"Duży pies", u"", u"."}},
        {"no words to follow", u"Cześć przyjaciel", 10, {}, {{3, false, false}}, {u"Cześć", u" przyjaciel"}},
        // "El [gato] grande." → "Duży kot.": the mark stays around the cat,
        // its start does not follow "El" to the front.
        {"a mark around a word that moved", u"Duży kot.", 15, {{0, 2, 0}, {8, 14, 5}, {3, 7, 8}},
         {{3, true, false, true, 7}, {7, false, true, false, 3}}, {u"Duży ", u"kot", u"."}},
        // "El [perro grande]." → "Duży pies.": around both words.
        {"a mark around words turned round", u"Duży pies.", 16, {{0, 2, 0}, {9, 15, 5}, {3, 8, 9}},
         {{3, true, false, true, 15}, {15, false, false, false, 3}}, {u"", u"Duży pies", u"."}},
        // "El perro grande[1]." → "Duży[1] pies."
        {"after a word that moved to the front", u"Duży pies.", 16, {{9, 15, 4}, {3, 8, 9}},
         {{15, false, false}}, {u"Duży", u" pies."}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SplitAtInlineObjects(c.Translation, c.SourceLength, c.Words, c.Objects), c.Pieces) << c.Name;

    // Objects that would have to trade places are told apart from those
    // that keep their order.
    const std::vector<TWordPlace> turned{{9, 15, 4}, {3, 8, 9}};
    // The object at 8 follows "perro" to 9 and the one at 15 follows "grande" to 4: the first
    // would end up behind the second. Either object alone has nothing to trade places with, so the
    // next two calls give true.
    EXPECT_FALSE(InlineObjectsKeepTheirWords(u"Duży pies.", 16, turned, {{8, false, true}, {15, false, false}}));
    EXPECT_TRUE(InlineObjectsKeepTheirWords(u"Duży pies.", 16, turned, {{8, false, true}}));
    EXPECT_TRUE(InlineObjectsKeepTheirWords(u"Duży pies.", 16, turned, {{15, false, false}}));
    // The words are listed in the order of the translation, so a source start that falls, here
    // from 9 to 3, means that a word has moved.
    EXPECT_TRUE(WordsMoved(turned));
    // An entry with an empty source range, {8, 8, 6}, does not count as a move as long as the
    // order around it holds.
    EXPECT_FALSE(WordsMoved({{0, 2, 0}, {3, 8, 4}, {8, 8, 6}, {9, 15, 10}}));

    // The places the translator gives: the object after "perro" goes after
    // the translation of "perro".
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro grande.");
    TTransThreadWord worker;
    worker.HostObject = doc;
    RunToEnd(worker);
    // One sentence gives one list of word places; ASSERT guards the [0] below.
    ASSERT_EQ(doc->WordsWritten.size(), 1u);
    // 16 is the length of "El perro grande." and 8 the end of "perro", with a space after the
    // object but none before it.
    const std::vector<std::u16string> pieces = SplitAtInlineObjects(doc->Text, 16, doc->WordsWritten[0], {{8, false, true}});
    ASSERT_EQ(pieces.size(), 2u);
    // The tail without its first letter fits both "Pies" and "pies", so the check does not depend
    // on whether the noun opens the sentence.
    const std::u16string dog = u"ies";
    EXPECT_EQ(pieces[0].compare(pieces[0].size() - dog.size(), dog.size(), dog), 0)
        << QString::fromStdU16String(doc->Text).toStdString();
}

// A describing adjective comes before its noun in a document too; each
// object stays beside the word it followed, and a sentence whose objects
// would have to trade places keeps the source order.
TEST(WordWorker, AdjectivesLeadTheirNounsAndObjectsStayBesideTheirWords) {
    struct TCase {
        const char* Name;
        std::u16string Source;
        std::u16string Translation;
    };
    // U+FFFC stands in the text for an inline object. With one object the adjective may lead, and
    // the object goes along with its word. With objects after both words, "Czerwony przycisk"
    // would put the second object before the first, so that sentence keeps the noun in front:
    // "Przycisk", object, "czerwony", object.
    const std::vector<TCase> cases{
        {"no object", u"El botón rojo.", u"Czerwony przycisk."},
        {"after the noun", u"El botón\uFFFC rojo.", u"Czerwony przycisk\uFFFC."},
        {"after the adjective", u"El botón rojo\uFFFC.", u"Czerwony\uFFFC przycisk."},
        {"after both", u"El botón\uFFFC rojo\uFFFC.", u"Przycisk\uFFFC czerwony\uFFFC."},
        {"before the sentence's words", u"\uFFFCEl botón rojo.", u"\uFFFCCzerwony przycisk."},
    };
    for (const TCase& c : cases) {
        auto doc = std::make_shared<TMemoryWordDocument>(c.Source);
        TTransThreadWord worker;
        worker.HostObject = doc;
        RunToEnd(worker);
        EXPECT_EQ(worker.ErrorCode(), 0) << c.Name;
        // Compared as UTF-8, so that a failure shows the Polish letters as readable text.
        EXPECT_EQ(QString::fromStdU16String(doc->Text).toStdString(),
                  QString::fromStdU16String(c.Translation).toStdString())
            << c.Name;
    }
}

TEST(WordWorker, SelectionOnlyAndStopKeepsWrittenSentences) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro. El gato. La casa. El perro.");
    doc->SelectionStart = 10; // "El gato. La casa. "
    // "El perro. " takes 10 characters and the two selected sentences 9 each, so the selection
    // ends at 10 + 9 + 9 = 28, just before the last "El perro.".
    doc->SelectionEnd = 28;
    TTransThreadWord selection;
    selection.HostObject = doc;
    selection.Selection = true;
    RunToEnd(selection);
    EXPECT_EQ(doc->Text, u"El perro. Kot. Dom. El perro.");

    // The stop comes while the worker waits for the third sentence: the two
    // written stay, the third and fourth are not touched.
    auto stopped = std::make_shared<TMemoryWordDocument>(u"El perro. El gato. La casa. El perro.");
    TTransThreadWord worker;
    worker.HostObject = stopped;
    // The hook fires when the worker asks for a sentence, before that sentence is written, so a
    // Terminate at number 3 leaves "La casa." in Spanish.
    stopped->OnSentence = [&](int index) {
        if (index == 3) worker.Terminate();
    };
    RunToEnd(worker);
    EXPECT_EQ(stopped->Text, u"Pies. Kot. La casa. El perro.");
}

TEST(ExcelWorker, VisitsRowByRowAndTranslatesTextCellsOnly) {
    auto excel = std::make_shared<TMemorySpreadsheet>();
    TMemoryWorksheet& sheet = excel->Sheet();
    sheet.Set(1, 1, TCellKind::Text, u"perro");
    sheet.Set(1, 2, TCellKind::Number, u"12");
    sheet.Set(1, 3, TCellKind::Text, u"gato");
    // Its text would qualify for translation, but writing to the cell would replace the formula by
    // a fixed word; it is visited and left alone.
    sheet.Set(2, 1, TCellKind::Text, u"casa", true); // a formula whose result is text
    sheet.Set(2, 2, TCellKind::Empty, u"");
    sheet.Set(2, 3, TCellKind::Boolean, u"TRUE");
    TTransThreadExcel worker;
    worker.HostObject = excel;
    TProgressLog progress;
    progress.Bind(worker);
    RunToEnd(worker);
    EXPECT_EQ(worker.ErrorCode(), 0);
    // Row and column, both from 1: a whole row is finished before the next begins, and cells that
    // are not translated are visited too.
    const std::vector<std::pair<int, int>> order{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(sheet.Visited, order);
    // Two rows of three cells make 6. Skipped cells count as well, so the progress reaches its
    // maximum whatever the cells hold.
    EXPECT_EQ(progress.Max, 6);
    EXPECT_EQ(progress.Positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sheet.At(1, 1).Text, u"pies");
    EXPECT_EQ(sheet.At(1, 3).Text, u"kot");
    EXPECT_EQ(sheet.At(1, 2).Kind, TCellKind::Number);
    EXPECT_EQ(sheet.At(1, 2).Text, u"12");
    // The inner parentheses are needed: the comma in {2, 1} would otherwise split the macro's
    // argument in two, as square brackets do not protect it.
    EXPECT_TRUE((sheet.Cells[{2, 1}].Formula));
    EXPECT_EQ(sheet.At(2, 1).Text, u"casa");
    EXPECT_EQ(sheet.At(2, 2).Kind, TCellKind::Empty);
    EXPECT_EQ(sheet.At(2, 3).Kind, TCellKind::Boolean);
}

TEST(OfficeWorkers, WrongObjectsAndFailedCountsTranslateNothing) {
    auto chart = std::make_shared<TMemorySpreadsheet>();
    // The host is of the right kind, but its active sheet has no cells to count. That gives
    // ErrorHostFailed, while a host of another kind gives ErrorWrongObject.
    chart->ActiveSheet = std::make_shared<TMemoryChart>();
    auto document = std::make_shared<TMemoryWordDocument>(u"El perro.");
    auto empty = std::make_shared<TMemoryPresentation>();
    struct TCase {
        const char* Name;
        // The unique_ptr makes a case movable but not copyable, so the cases are pushed one by
        // one; an initializer list would have to copy them.
        std::unique_ptr<TCustomTransThreadLines> Worker;
        int Error;
    };
    const auto excel = [](THostRef host) {
        auto w = std::make_unique<TTransThreadExcel>();
        w->HostObject = std::move(host);
        return w;
    };
    const auto ppt = [](THostRef host) {
        auto w = std::make_unique<TTransThreadPowerPoint>();
        w->HostObject = std::move(host);
        return w;
    };
    auto word = std::make_unique<TTransThreadWord>();
    word->HostObject = chart;
    std::vector<TCase> cases;
    cases.push_back({"chart sheet active", excel(chart), TCustomTransThreadLines::ErrorHostFailed});
    cases.push_back(
        {"document to the spreadsheet worker", excel(document), TCustomTransThreadLines::ErrorWrongObject});
    cases.push_back({"presentation without slides", ppt(empty), TCustomTransThreadLines::ErrorHostFailed});
    cases.push_back(
        {"document to the presentation worker", ppt(document), TCustomTransThreadLines::ErrorWrongObject});
    cases.push_back({"spreadsheet to the word-processor worker", std::move(word),
                     TCustomTransThreadLines::ErrorWrongObject});
    for (TCase& c : cases) {
        TProgressLog progress;
        progress.Bind(*c.Worker);
        RunToEnd(*c.Worker);
        EXPECT_EQ(c.Worker->ErrorCode(), c.Error) << c.Name;
        // Max has gone from -1 to 0: a worker that cannot count its lines still reports its start,
        // with nothing to do, and makes no progress report after it.
        EXPECT_EQ(progress.Max, 0) << c.Name;
        EXPECT_TRUE(progress.Positions.empty()) << c.Name;
    }
    // Two of the cases above were given this document, and neither wrote to it.
    EXPECT_EQ(document->Text, u"El perro.");
}

TEST(PowerPointWorker, WalksShapesOverASlideWithoutShapes) {
    auto ppt = std::make_shared<TMemoryPresentation>();
    // A null text makes a shape without a text frame, as the check on Shapes[1] shows; an empty
    // string makes a frame without text.
    auto first = ppt->AddSlide({u"El perro.", nullptr});
    ppt->AddSlide({});
    auto third = ppt->AddSlide({u"", u"El gato."});
    TTransThreadPowerPoint worker;
    worker.HostObject = ppt;
    TProgressLog progress;
    progress.Bind(worker);
    RunToEnd(worker);
    EXPECT_EQ(worker.ErrorCode(), 0);
    // Two shapes on the first slide, none on the second and two on the third make four steps. The
    // empty slide takes no number, and the shapes with nothing to translate are still counted.
    EXPECT_EQ(progress.Positions, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first->Shapes[0]->Text, u"Pies.");
    EXPECT_FALSE(first->Shapes[1]->Frame);
    EXPECT_EQ(third->Shapes[0]->Text, u"");
    EXPECT_EQ(third->Shapes[1]->Text, u"Kot.");

    // With the selection flag only the selected slides are walked.
    ppt->Selected->Slides = {third};
    // Both slides go back to Spanish, so that the second run shows which of them it walks: the
    // third changes, the first must stay as it is.
    third->Shapes[1]->Text = u"La casa.";
    first->Shapes[0]->Text = u"El perro.";
    TTransThreadPowerPoint selected;
    selected.HostObject = ppt;
    selected.Selection = true;
    RunToEnd(selected);
    EXPECT_EQ(third->Shapes[1]->Text, u"Dom.");
    EXPECT_EQ(first->Shapes[0]->Text, u"El perro.");
}

TEST(StringListWorker, TranslatesEveryLineAndKeepsEmptyOnes) {
    std::vector<std::u16string> lines{u"perro", u"", u"gato"};
    TTransThreadStringList worker;
    // The worker gets a pointer and writes the translations into the caller's vector, which must
    // therefore outlive the run.
    worker.Lines = &lines;
    TProgressLog progress;
    progress.Bind(worker);
    RunToEnd(worker);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"pies", u"", u"kot"}));
    EXPECT_EQ(progress.Max, 3);
    // The empty line is counted like the others and keeps its place, so line numbers match before
    // and after.
    EXPECT_EQ(progress.Positions, (std::vector<int>{1, 2, 3}));

    // A worker without Lines ends normally and reports no error.
    TTransThreadStringList none;
    RunToEnd(none);
    EXPECT_EQ(none.ErrorCode(), 0);
}

TEST(StringListWorker, TextAndLines) {
    struct TCase {
        std::u16string Text;
        std::vector<std::u16string> Lines;
        // Not always the same as Text: each line gets a closing "\r\n" on the way back, so "a"
        // returns as "a\r\n" and single "\r" or "\n" breaks come back as pairs.
        std::u16string Back;
    };
    // "\r\n", "\r" and "\n" each end one line, and a break at the very end opens no further line:
    // "a\r\n" is one line, "\n\n" is two empty ones. An empty text has no lines at all.
    const std::vector<TCase> cases{
        {u"", {}, u""},
        {u"a", {u"a"}, u"a\r\n"},
        {u"a\r\n", {u"a"}, u"a\r\n"},
        {u"a\r\n\r\nb", {u"a", u"", u"b"}, u"a\r\n\r\nb\r\n"},
        {u"a\rb\nc", {u"a", u"b", u"c"}, u"a\r\nb\r\nc\r\n"},
        {u"\n\n", {u"", u""}, u"\r\n\r\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TextToLines(c.Text), c.Lines);
        EXPECT_EQ(LinesToText(TextToLines(c.Text)), c.Back);
    }
}

TEST(WordWorker, LanguageIdentifiers) {
    // 7 has no identifier and gives 0. 0x85 is 5 with the bit 0x80 added and gives the same 1034
    // as 5 does.
    const std::vector<std::pair<TLanguageId, int>> cases{
        {0, 1045}, {1, 2057}, {2, 1036}, {3, 1031}, {4, 1040}, {5, 1034}, {6, 1049}, {7, 0}, {0x85, 1034}};
    for (const auto& [language, lcid] : cases)
        EXPECT_EQ(LanguageToLcid(language), lcid) << int{language};
}
