// The translation run worker over two panes: what it writes, marks and
// tracks, its working-mode steps, pauses, stops and errors, with the fake
// engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <new>

#include "platform/core/ProcessMemory.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untTextConverters.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untTranslatorThread.h"

namespace {

struct TRecordingWindow : TTranslatorRunWindow {
    std::vector<std::pair<char, int>> Progress;
    std::vector<bool> Paused;
    void SetProgressMin(std::int32_t v) override { Progress.push_back({'<', v}); }
    void SetProgressMax(std::int32_t v) override { Progress.push_back({'>', v}); }
    void SetProgressPosition(std::int32_t v) override { Progress.push_back({'=', v}); }
    void MarkProgressChanged() override {}
    void SetPaused(bool v) override { Paused.push_back(v); }
};

class TranslatorRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source.resize(400, 200);
        target.resize(400, 200);
        // Shown, as in the window: the run holds their painting back.
        source.show();
        target.show();
    }

    // A run over the source pane (the whole text unless a range is given).
    std::unique_ptr<TTranslatorThread> MakeRun(int start = 0, int end = -1) {
        auto run = std::make_unique<TTranslatorThread>();
        run->SourceEdit = &source;
        run->TargetEdit = &target;
        run->RunWindow = &window;
        run->SourceTracking = &sourceTracking;
        run->TargetTracking = &targetTracking;
        run->SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        run->Position = start;
        run->RangeEnd = end >= 0 ? end : EditTextLength(&source);
        run->OnTerminate = [this](TTranslatorThread& r) {
            ++terminations;
            finishedBeforeTerminate = r.RunFinished;
        };
        return run;
    }
    void Run(TTranslatorThread& run) {
        run.Start();
        WaitForWorker(run);
    }
    // Runs over the source text and answers the target's text.
    QString Translate(const QString& text) {
        source.setPlainText(text);
        auto run = MakeRun();
        Run(*run);
        lastCompleted = run->Completed;
        lastError = run->ErrorCode();
        return EditTextW(&target);
    }
    // The colour the target shows at a 0-based position (the pane's when
    // the text sets none).
    static QColor ColourAt(QTextEdit& pane, int position) {
        QTextCursor c(pane.document());
        c.setPosition(position + 1);
        const QTextCharFormat f = c.charFormat();
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                           : pane.palette().color(QPalette::Text);
    }
    // Characters [start, end) of a pane take the attributes.
    static void MergeFormat(QTextEdit& pane, int start, int end, const QTextCharFormat& format) {
        QTextCursor c(pane.document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    }
    static QTextCharFormat Bold() {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        return bold;
    }
    static int Find(QTextEdit& pane, const QString& text) { return static_cast<int>(EditTextW(&pane).indexOf(text)); }

    TRunTestEnvironment env;
    QTextEdit source;
    QTextEdit target;
    TSledzOkno sourceTracking;
    TSledzOkno targetTracking;
    TRecordingWindow window;
    int terminations = 0;
    bool finishedBeforeTerminate = false;
    bool lastCompleted = false;
    int lastError = -1;
};

TEST_F(TranslatorRunTest, WritesParagraphsWithTheirTrackedWords) {
    const QString text = QStringLiteral("El perro come.\nEl banco (grande) es grande.");
    EXPECT_EQ(Translate(text),
              QStringLiteral("Ten pies je.\rTen bank {ławka, ławica, mielizna} (duży) jest duży."));
    EXPECT_TRUE(lastCompleted);
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(finishedBeforeTerminate);
    EXPECT_EQ(ActiveTranslatorThread, nullptr);

    // One segment per sentence in both panes; the bracketed words belong to
    // their sentence's segment.
    ASSERT_EQ(sourceTracking.SegmentCount(), 2u);
    ASSERT_EQ(targetTracking.SegmentCount(), 2u);
    const TSledzZdanie s1 = sourceTracking.SegmentByOrdinal(1);
    const TSledzZdanie t1 = targetTracking.SegmentByOrdinal(1);
    EXPECT_EQ(s1.Start, 15);
    EXPECT_EQ(t1.Start, 13);
    EXPECT_EQ(t1.End, EditTextLength(&target));
    // "perro" and "pies", counted from their segments.
    const TSledzSlowo perro = sourceTracking.SegmentWord(0, 1);
    const TSledzSlowo pies = targetTracking.SegmentWord(0, 1);
    EXPECT_EQ(text.mid(perro.Start, perro.End - perro.Start), QStringLiteral("perro"));
    EXPECT_EQ(EditTextW(&target).mid(pies.Start, pies.End - pies.Start), QStringLiteral("pies"));
    EXPECT_EQ(pies.Text, "perro");
    EXPECT_EQ(pies.Index, 1);
    // "grande" inside the brackets: the fourth word of the second segment.
    const TSledzSlowo duzy = targetTracking.SegmentWord(1, 2);
    EXPECT_EQ(EditTextW(&target).mid(t1.Start + duzy.Start, duzy.End - duzy.Start), QStringLiteral("duży"));
    EXPECT_EQ(sourceTracking.TextLength, text.size());
    EXPECT_EQ(targetTracking.TextLength, EditTextLength(&target));

    // Progress: the range, then the end of each sentence.
    ASSERT_GE(window.Progress.size(), 5u);
    EXPECT_EQ(window.Progress[1], (std::pair<char, int>{'>', static_cast<int>(text.size())}));
    EXPECT_EQ(window.Progress.back(), (std::pair<char, int>{'=', static_cast<int>(text.size())}));
    EXPECT_EQ(env.Dialogs.Count("hide all"), 1);
    // Painting held back while writing is back on.
    EXPECT_TRUE(source.viewport()->updatesEnabled());
    EXPECT_TRUE(target.viewport()->updatesEnabled());
}

// A paragraph of many sentences is translated and freed one utterance at a
// time: while one is analysed the text object holds it and at most the one
// before it, and every sentence is written.
TEST_F(TranslatorRunTest, ALongParagraphKeepsOnlyTheUtteranceAtHand) {
    QString text;
    QString expected;
    for (int i = 0; i < 200; ++i) {
        text += i > 0 ? QStringLiteral(" El perro come.") : QStringLiteral("El perro come.");
        expected += i > 0 ? QStringLiteral(" Ten pies je.") : QStringLiteral("Ten pies je.");
    }
    int most = 0;
    int analysed = 0;
    fake_engine::FakeEngineHooks().OnAnalyse = [&](TCustomWypowiedzenie& u) {
        most = std::max(most, u.Owner->Count());
        ++analysed;
    };
    EXPECT_EQ(Translate(text), expected);
    fake_engine::FakeEngineHooks().OnAnalyse = nullptr;
    EXPECT_TRUE(lastCompleted);
    EXPECT_EQ(analysed, 200);
    EXPECT_LE(most, 2);
}

// A long paragraph costs about what the same sentences cost as paragraphs of
// their own: writing a sentence, marking its unknown words and moving the
// caret never lay out the whole paragraph again, which would make the
// paragraph's cost grow with the square of its length.
TEST_F(TranslatorRunTest, ALongParagraphCostsAboutWhatItsSentencesDo) {
    const auto seconds = [this](const QString& text) {
        target.clear();
        sourceTracking.Clear();
        targetTracking.Clear();
        const auto start = std::chrono::steady_clock::now();
        Translate(text);
        EXPECT_TRUE(lastCompleted);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    QString paragraph;
    QString lines;
    for (int i = 0; i < 1500; ++i) {
        const QString sentence = i % 3 == 0 ? QStringLiteral("El xanadu come.") : QStringLiteral("El perro come.");
        paragraph += (i > 0 ? QStringLiteral(" ") : QString()) + sentence;
        lines += (i > 0 ? QStringLiteral("\n") : QString()) + sentence;
    }
    const double apart = seconds(lines);
    const double together = seconds(paragraph);
    EXPECT_EQ(sourceTracking.SegmentCount(), 1500u);
    EXPECT_LT(together, 3 * apart + 1.0) << together << " s as one paragraph, " << apart << " s as paragraphs";
}

// The engine reads a long paragraph from one copy of its own, at a byte a
// character, and not also from a Unicode copy beside it (three bytes a
// character): while the first sentence is translated, the run holds about
// the paragraph's length more than a run over a short paragraph holds then
// (which has what every run's thread takes for itself, such as the look-up
// caches of a pair's dictionaries that earlier work opened).
TEST_F(TranslatorRunTest, ALongParagraphIsHandedToTheEngineOnce) {
    // The paragraph's copies are large blocks: taken from the system whole,
    // as the programs have them, they are counted whichever thread's heap
    // asks for them, and no block freed before moves them into a heap.
    ReturnLargeBlocksToSystem();
    const auto heap = HeapBytesInUse;
    struct THeapAtStart : TRecordingWindow {
        std::function<long long()> Heap;
        long long AtStart = 0;
        void SetProgressMin(std::int32_t) override {
            if (AtStart == 0) AtStart = Heap();
        }
    };
    source.hide();
    target.hide();
    // What the run holds beyond what it held at its start, once the first
    // sentence is being translated (the run is stopped then).
    const auto heldAtFirstSentence = [&](int characters) {
        QString text;
        while (text.size() < characters) text += QStringLiteral("El perro come. ");
        source.setPlainText(text);
        text = QString();
        target.clear();
        // The pane lays its one block out once, as the run's caret makes it do.
        source.setTextCursor(QTextCursor(source.document()));
        THeapAtStart start;
        start.Heap = heap;
        long long first = 0;
        auto run = MakeRun();
        run->RunWindow = &start;
        fake_engine::FakeEngineHooks().OnAnalyse = [&](TCustomWypowiedzenie&) {
            if (first != 0) return;
            first = heap();
            run->RequestStop();
        };
        Run(*run);
        fake_engine::FakeEngineHooks().OnAnalyse = nullptr;
        EXPECT_GT(first, 0);
        return start.AtStart > 0 && first > 0 ? first - start.AtStart : -1;
    };
    const long long shortHeld = heldAtFirstSentence(64);
    const long long length = 1024 * 1024;
    const long long longHeld = heldAtFirstSentence(static_cast<int>(length));
    if (shortHeld < 0 || longHeld < 0) GTEST_SKIP() << "no heap figures from this allocator";
    EXPECT_LT(longHeld - shortHeld, length * 3 / 2)
        << (longHeld - shortHeld) / 1024 << " KB for a paragraph of " << length / 1024 << " K characters";
}

// A run takes the unknown-word marking off the words it translates. With
// the marking in the pane's own text colour there is nothing to take off:
// the source pane stays as it was, unmodified, rather than having its
// attributes set anew on every word (which would also split its text there
// and keep an undo step for each, tens of bytes a word of a long text).
TEST_F(TranslatorRunTest, AMarkingInThePanesOwnColourLeavesTheSourceAsItWas) {
    Settings().NieznaneCzcionka.Set(
        TRunTestEnvironment::Font(ColourOf(source.palette().color(QPalette::Text)), 0));
    EXPECT_EQ(Translate(QStringLiteral("El perro come. El perro come.")),
              QStringLiteral("Ten pies je. Ten pies je."));
    EXPECT_FALSE(source.document()->isModified());
    EXPECT_FALSE(source.document()->isUndoAvailable());
    // An unknown word is still marked.
    Translate(QStringLiteral("El xanadu come."));
    EXPECT_TRUE(source.document()->isModified());
}

TEST_F(TranslatorRunTest, RangesAtTheEdges) {
    // An empty range: nothing fetched, completed, no message.
    {
        TQuestionAnswerer answers;
        source.setPlainText(QStringLiteral("El perro come."));
        auto run = MakeRun(5, 5);
        Run(*run);
        EXPECT_TRUE(run->Completed);
        EXPECT_EQ(EditTextW(&target), QString());
        EXPECT_EQ(sourceTracking.SegmentCount(), 0u);
        EXPECT_TRUE(answers.Texts.isEmpty());
    }
    // A range that begins with a break appends an empty line first, and an
    // empty paragraph gives an empty line.
    target.clear();
    EXPECT_EQ(Translate(QStringLiteral("\nEl perro come.\n\nEl gato come.")),
              QStringLiteral("\rTen pies je.\r\rTen kot je."));
    // The archived sentence: its text, no tracked words, still a segment.
    target.clear();
    sourceTracking.Clear();
    targetTracking.Clear();
    EXPECT_EQ(Translate(QString::fromUtf8(fake_engine::ArchivedSentence)),
              QString::fromUtf8(fake_engine::ArchivedTranslation));
    ASSERT_EQ(targetTracking.SegmentCount(), 1u);
    EXPECT_EQ(targetTracking.Segment(0).WordCount, 0);
    EXPECT_EQ(sourceTracking.Segment(0).WordCount, 0);
    EXPECT_EQ(targetTracking.Segment(0).End, EditTextLength(&target));
}

TEST_F(TranslatorRunTest, TrackingOffStillAddsEmptySegments) {
    Settings().UzywajAutokorekty = false;
    Translate(QStringLiteral("El perro come. El gato come."));
    ASSERT_EQ(sourceTracking.SegmentCount(), 2u);
    ASSERT_EQ(targetTracking.SegmentCount(), 2u);
    EXPECT_EQ(sourceTracking.WordCount(), 0u);
    EXPECT_EQ(targetTracking.WordCount(), 0u);
}

TEST_F(TranslatorRunTest, MarkingsOfUnknownUntranslatedAndAmbiguousWords) {
    // "perro" carries the unknown-word marking of an earlier run.
    source.setPlainText(QStringLiteral("El perro y el xanadu. El banco es grande."));
    QTextCharFormat marked;
    marked.setForeground(QColorOf(ColourRed));
    MergeFormat(source, 3, 8, marked);
    auto run = MakeRun();
    Run(*run);
    const QString out = EditTextW(&target);
    EXPECT_EQ(out, QStringLiteral("Ten pies i ten xanadu. Ten bank {ławka, ławica, mielizna} jest duży."));
    const QColor red = QColorOf(ColourRed);
    // The unknown word is marked in the source, the old marking is gone.
    EXPECT_EQ(ColourAt(source, 16), red);
    EXPECT_NE(ColourAt(source, 4), red);
    // The translation of the formerly marked word takes the pane's colour.
    EXPECT_EQ(ColourAt(target, Find(target, QStringLiteral("pies"))), target.palette().color(QPalette::Text));
    // The untranslated word in its colour, the ambiguous one up to its
    // trailing text only.
    EXPECT_EQ(ColourAt(target, Find(target, QStringLiteral("xanadu"))), QColorOf(ColourBlue));
    const int bank = Find(target, QStringLiteral("bank"));
    const int brace = Find(target, QStringLiteral("}"));
    EXPECT_EQ(ColourAt(target, bank), QColorOf(ColourPurple));
    EXPECT_EQ(ColourAt(target, brace), QColorOf(ColourPurple));
    EXPECT_EQ(ColourAt(target, brace + 1), target.palette().color(QPalette::Text));
    EXPECT_EQ(ColourAt(target, Find(target, QStringLiteral("jest"))), target.palette().color(QPalette::Text));
    WritePicture(target, QStringLiteral("run-finished-markings"));
}

TEST_F(TranslatorRunTest, SourceFormattingOrThePanesOwn) {
    // The source's bold word gives its bold to its translation; with the
    // pane's own formatting kept, the translation stays as the pane is and
    // the marking of an ambiguous word ends with the word.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        Settings().OdrebnyFormat = own;
        source.setPlainText(QStringLiteral("El perro es grande y el banco es grande."));
        MergeFormat(source, 3, 8, Bold());
        target.clear();
        QTextCharFormat italic;
        italic.setFontItalic(true);
        target.setCurrentCharFormat(italic);
        auto run = MakeRun();
        Run(*run);
        QTextCursor pies(target.document());
        pies.setPosition(Find(target, QStringLiteral("pies")) + 1);
        EXPECT_EQ(pies.charFormat().fontWeight() >= QFont::Bold, !own);
        EXPECT_EQ(pies.charFormat().fontItalic(), own);
        const int brace = Find(target, QStringLiteral("}"));
        EXPECT_EQ(ColourAt(target, brace), QColorOf(ColourPurple));
        EXPECT_EQ(ColourAt(target, brace + 1), target.palette().color(QPalette::Text));
    }
}

// A list item's translation is a list item; the paragraph after the list
// is not, whatever it is (here right-aligned), and neither is an empty one.
TEST_F(TranslatorRunTest, TheParagraphAfterAListIsNoListItem) {
    Settings().OdrebnyFormat = false;
    source.setPlainText(QStringLiteral("El perro come.\nEl gato come.\nEl perro come.\n\nEl gato come."));
    QTextCursor c(source.document());
    c.createList(QTextListFormat::ListDisc);
    c.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.setBlockFormat(right);
    auto run = MakeRun();
    Run(*run);
    ASSERT_EQ(target.document()->blockCount(), source.document()->blockCount())
        << EditTextW(&target).toStdString();
    for (int n = 0; n < source.document()->blockCount(); ++n) {
        const QTextBlock from = source.document()->findBlockByNumber(n);
        const QTextBlock to = target.document()->findBlockByNumber(n);
        EXPECT_EQ(to.textList() != nullptr, from.textList() != nullptr)
            << n << " " << to.text().toStdString();
        if (!from.text().isEmpty()) {
            EXPECT_EQ(to.blockFormat().alignment(), from.blockFormat().alignment()) << n;
        }
    }
    EXPECT_EQ(target.document()->findBlockByNumber(1).blockFormat().indent(), 0);

    // Exported as the word processor's documents, the same.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* File;
        const char* Export;
        const char* Import;
    } documents[] = {{"t.odt", "OpenDocument (LibreOffice)", "OpenDocument (LibreOffice)"},
                     {"t.docx", "Word 2007 (LibreOffice)", "Word 97-2003, Word 2007 (LibreOffice)"}};
    for (const auto& d : documents) {
        const char* file = d.File;
        const QString name = dir.filePath(QString::fromLatin1(d.File));
        ASSERT_TRUE(SaveEditWithConverter(&target, name, d.Export)) << file;
        QTextEdit back;
        ASSERT_TRUE(LoadEditWithConverter(&back, name, d.Import)) << file;
        std::vector<bool> items;
        for (QTextBlock b = back.document()->begin(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty()) items.push_back(b.textList() != nullptr);
        EXPECT_EQ(items, (std::vector<bool>{true, false, false, false})) << file;
    }
}

TEST_F(TranslatorRunTest, InPlaceRetranslationReplacesOneSegment) {
    Translate(QStringLiteral("El perro come. El gato come."));
    ASSERT_EQ(EditTextW(&target), QStringLiteral("Ten pies je. Ten kot je."));
    const TSledzZdanie first = targetTracking.SegmentByOrdinal(0);
    const TSledzZdanie second = targetTracking.SegmentByOrdinal(1);
    const TSledzZdanie sourceFirst = sourceTracking.SegmentByOrdinal(0);
    // The user puts another word of the same length in the first sentence.
    QTextCursor c(source.document());
    c.setPosition(3);
    c.setPosition(8, QTextCursor::KeepAnchor);
    c.insertText(QStringLiteral("banco"));
    auto run = MakeRun(sourceFirst.Start, sourceFirst.End);
    run->InPlace = true;
    run->InPlaceStart = first.Start;
    run->InPlaceEnd = first.End;
    run->TargetSegmentOrdinal = 0;
    Run(*run);
    EXPECT_EQ(EditTextW(&target), QStringLiteral("Ten bank {ławka, ławica, mielizna} je. Ten kot je."));
    ASSERT_EQ(targetTracking.SegmentCount(), 2u);
    const int growth = EditTextLength(&target) - 24;
    EXPECT_EQ(targetTracking.SegmentByOrdinal(1).Start, second.Start + growth);
    EXPECT_EQ(targetTracking.SegmentByOrdinal(0).End, first.End + growth);
    const TSledzSlowo bank = targetTracking.SegmentWord(0, 1);
    EXPECT_EQ(EditTextW(&target).mid(bank.Start, 4), QStringLiteral("bank"));
    // The source tracking stays.
    EXPECT_EQ(sourceTracking.SegmentCount(), 2u);
}

TEST_F(TranslatorRunTest, KeptTargetAndSourceCopyBeforeTheTranslation) {
    QApplication::clipboard()->setText(QStringLiteral("the user's"));
    target.setPlainText(QStringLiteral("Stare."));
    targetTracking.AddSegment(0, 6);
    Settings().KopiujTekstZrodlowy = 1;
    source.setPlainText(QStringLiteral("El perro come."));
    MergeFormat(source, 3, 8, Bold());
    auto run = MakeRun();
    Run(*run);
    // The copy stands where the run's output began, with its formatting,
    // and the run's segment moved behind it; the earlier segment stays.
    EXPECT_EQ(EditTextW(&target), QStringLiteral("Stare.El perro come.\rTen pies je."));
    QTextCursor perro(target.document());
    perro.setPosition(10);
    EXPECT_GE(perro.charFormat().fontWeight(), QFont::Bold);
    ASSERT_EQ(targetTracking.SegmentCount(), 2u);
    EXPECT_EQ(targetTracking.SegmentByOrdinal(0).Start, 0);
    EXPECT_EQ(targetTracking.SegmentByOrdinal(1).Start, 21);
    EXPECT_EQ(targetTracking.TextLength, EditTextLength(&target));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's"));

    // After the translation, and before each paragraph.
    for (const auto& [option, expected] :
         {std::pair{2, QStringLiteral("Ten pies je.\rEl perro come.")},
          std::pair{3, QStringLiteral("El perro come.\rTen pies je.")}}) {
        Settings().KopiujTekstZrodlowy = option;
        target.clear();
        targetTracking.Clear();
        auto again = MakeRun();
        Run(*again);
        EXPECT_EQ(EditTextW(&target), expected) << option;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's"));
}

TEST_F(TranslatorRunTest, PauseAfterEachSentenceSparesTheLastParagraph) {
    source.setPlainText(QStringLiteral("El perro come. El gato come.\nEl perro come. El gato come."));
    for (const auto& [mode, pauses] : {std::pair{1, 2}, std::pair{2, 1}}) {
        env.Dialogs.Calls.clear();
        window.Paused.clear();
        target.clear();
        bool writable = false;
        env.Dialogs.OnPause = [&](TTranslatorThread& run) {
            QTimer::singleShot(0, [&] {
                writable = !source.isReadOnly() && !target.isReadOnly();
                run.RequestContinue();
            });
        };
        source.setReadOnly(true);
        target.setReadOnly(true);
        auto run = MakeRun();
        run->PauseMode = static_cast<std::uint8_t>(mode);
        Run(*run);
        EXPECT_EQ(env.Dialogs.Count("pause"), pauses) << mode;
        EXPECT_EQ(window.Paused.size(), static_cast<std::size_t>(2 * pauses)) << mode;
        EXPECT_TRUE(run->Completed);
        EXPECT_EQ(EditTextW(&target), QStringLiteral("Ten pies je. Ten kot je.\rTen pies je. Ten kot je."));
        // Writable while paused, read-only again after.
        EXPECT_TRUE(writable);
        EXPECT_TRUE(source.isReadOnly());
    }
}

TEST_F(TranslatorRunTest, WorkingModesAskAsTheyShould) {
    struct TCase {
        int Mode;
        const char* Text;
        const char* Calls;
        const char* Output;
    };
    env.Dialogs.OnManualChoice = [](TTranslatorThread& run, bool browse) {
        if (browse)
            run.RequestContinue();
        else
            run.ChooseCandidate(2);
    };
    env.Dialogs.OnVariants = [](TTranslatorThread& run) { run.ChooseVariant(1); };
    const TCase cases[] = {
        {3, "El perro come.", "", "Ten pies je."},
        {3, "El banco es grande.", "choice", "Ten ławica jest duży."},
        {2, "El perro come.", "browse", "Ten pies je."},
        {1, "El perro come.", "", "Ten pies je."},
        {1, "El banco es grande.", "table", "Ten bank jest duży."},
        {8, "El perro come.", "", "Ten pies je."},
        {8, "Veo una vela.", "variants", "Widzę jedną żagiel."},
        {0, "El banco es grande.", "", "Ten bank {ławka, ławica, mielizna} jest duży."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + " " + c.Text);
        Settings().TrybPracy = static_cast<TTranslationModeId>(c.Mode);
        env.Dialogs.Calls.clear();
        target.clear();
        EXPECT_EQ(Translate(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Output));
        std::string calls;
        for (const std::string& call : env.Dialogs.Calls)
            if (call != "direction" && call != "hide all") calls += call;
        EXPECT_EQ(calls, c.Calls);
    }
}

TEST_F(TranslatorRunTest, ManyVariantsAskFirstAndNoTakesTheFirst) {
    Settings().TrybPracy = 8;
    TQuestionAnswerer answers;
    answers.Answers = {TfrmPytanie::ResultNo};
    EXPECT_EQ(Translate(QString::fromUtf8(fake_engine::ManyVariantsSentence)),
              QStringLiteral("Siedem1 jedenaście1 trzynaście1."));
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_TRUE(answers.Texts[0].contains(QStringLiteral("1,001"))) << answers.Texts[0].toStdString();
    EXPECT_TRUE(answers.Texts[0].contains(QStringLiteral("1,000"))) << answers.Texts[0].toStdString();
    EXPECT_EQ(env.Dialogs.Count("variants"), 0);
}

TEST_F(TranslatorRunTest, StopWhileADialogWaits) {
    Settings().TrybPracy = 3;
    TTranslatorThread* waiting = nullptr;
    env.Dialogs.OnManualChoice = [&](TTranslatorThread& run, bool) {
        waiting = &run;
        // The stop comes later, from the window thread, while the run waits.
        QTimer::singleShot(20, [&run] { run.RequestStop(); });
    };
    EXPECT_EQ(Translate(QStringLiteral("El banco es grande. El perro come.")), QString());
    EXPECT_NE(waiting, nullptr);
    EXPECT_FALSE(lastCompleted);
    EXPECT_EQ(lastError, 0);
    EXPECT_EQ(env.Dialogs.Count("hide all"), 1);
    EXPECT_EQ(terminations, 1);
}

TEST_F(TranslatorRunTest, OutOfMemoryIsReported) {
    TQuestionAnswerer answers;
    fake_engine::FakeEngineHooks().OnAnalyse = [](TCustomWypowiedzenie&) { throw std::bad_alloc(); };
    Translate(QStringLiteral("El perro come."));
    EXPECT_EQ(lastError, TBaseThread::ErrorOutOfMemory);
    EXPECT_FALSE(lastCompleted);
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(128));
    EXPECT_EQ(terminations, 1);
}

TEST_F(TranslatorRunTest, SentencesGoToTheArchiveOnce) {
    Settings().TlumaczenieDoArchiwum = true;
    TTransSlownikZdan& archive =
        DictionarySets().SubSetOfPair(LangSpanish, LangPolish, ClientKeyTranslation).SentenceView;
    const int before = archive.Count();
    Translate(QStringLiteral("El perro come. Buenos días."));
    // The sentence of several words is stored; the one taken from the
    // archive is not stored again.
    EXPECT_EQ(archive.Count(), before + 1);
    int index = -1;
    EXPECT_TRUE(archive.FindAtLevel("El perro come.", 100, index));
    archive.DeleteSentence("El perro come.");
}

} // namespace

// A tab in the background: over panes not shown, a run of many short
// paragraphs lays none of them out (a laid-out paragraph keeps a copy of its
// text and its layout's records), and the source pane's caret still ends at
// the start of the last paragraph read.
TEST_F(TranslatorRunTest, PanesNotShownKeepNoLayoutOfTheParagraphsRead) {
    const auto heap = HeapBytesInUse;
    source.hide();
    target.hide();
    constexpr int Lines = 3000;
    QString text;
    for (int i = 0; i < Lines; ++i)
        text += (i > 0 ? QStringLiteral("\n") : QString()) + QStringLiteral("El perro come.");
    source.setPlainText(text);
    auto run = MakeRun();
    const long long before = heap();
    Run(*run);
    const long long grown = heap() - before;
    EXPECT_TRUE(run->Completed);
    EXPECT_EQ(sourceTracking.SegmentCount(), static_cast<std::size_t>(Lines));
    EXPECT_EQ(source.textCursor().position(), static_cast<int>(text.lastIndexOf(u'\n')) + 1);
    if (grown <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    // Each paragraph's translation, its block and both trackings' records
    // come to about 1.4 KB; a layout kept of each source paragraph added
    // another KB.
    EXPECT_LT(grown / Lines, 1900) << grown / Lines << " bytes a paragraph";
}

// A tab never shown holding a long paragraph: the run places no caret in it
// while the pane is not shown, since placing one would itemize the
// paragraph and keep a copy of its text in its layout (two bytes a
// character, and several more while it itemizes). One that stands where the
// run leaves it stays; one that has to move to the last paragraph read goes
// there when the pane is shown, unless the caret was moved meanwhile. What
// the layout holds is what letting its itemized text go gives back.
TEST_F(TranslatorRunTest, APaneNotShownGetsItsCaretWhenShown) {
    const auto heap = HeapBytesInUse;
    QString paragraph;
    while (paragraph.size() < 512 * 1024) paragraph += QStringLiteral("El perro come. ");
    struct TAfterRun {
        int Caret = -1;      // right after the run
        int CaretShown = -1; // once the pane is shown
        long long Held = 0;  // by the last paragraph's layout after the run
    };
    const auto runOver = [&](const QString& text, const std::function<void(QTextEdit&)>& meanwhile) {
        TAfterRun after;
        QTextEdit sourcePane;
        QTextEdit targetPane;
        sourceTracking.Clear();
        targetTracking.Clear();
        SetEditTextW(&sourcePane, text);
        auto run = MakeRun();
        run->SourceEdit = &sourcePane;
        run->TargetEdit = &targetPane;
        run->RangeEnd = EditTextLength(&sourcePane);
        Run(*run);
        EXPECT_TRUE(run->Completed);
        run.reset();
        after.Caret = sourcePane.textCursor().position();
        const long long held = heap();
        QTextLayout* layout = sourcePane.document()->lastBlock().layout();
        layout->setFormats({QTextLayout::FormatRange{0, 0, QTextCharFormat()}});
        layout->clearFormats();
        after.Held = held - heap();
        if (meanwhile) meanwhile(sourcePane);
        sourcePane.resize(300, 200);
        sourcePane.show();
        QApplication::processEvents();
        after.CaretShown = sourcePane.textCursor().position();
        return after;
    };
    const TAfterRun stayed = runOver(paragraph, nullptr);
    EXPECT_EQ(stayed.Caret, 0);
    EXPECT_EQ(stayed.CaretShown, 0);
    const TAfterRun moved = runOver(QStringLiteral("Uno.\n") + paragraph, nullptr);
    EXPECT_EQ(moved.Caret, 0);
    EXPECT_EQ(moved.CaretShown, 5);
    // A caret the user (or a command) placed before the pane was shown stays.
    const TAfterRun placed = runOver(QStringLiteral("Uno.\n") + paragraph, [](QTextEdit& pane) {
        QTextCursor c = pane.textCursor();
        c.setPosition(2);
        pane.setTextCursor(c);
    });
    EXPECT_EQ(placed.CaretShown, 2);
    // A short last paragraph costs nothing to lay out: its caret goes there at once.
    const TAfterRun shortLast = runOver(paragraph + QStringLiteral("\nUno."), nullptr);
    EXPECT_EQ(shortLast.Caret, static_cast<int>(paragraph.size()) + 1);
    if (heap() <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    const auto length = static_cast<long long>(paragraph.size());
    EXPECT_LT(stayed.Held, length / 2) << stayed.Held << " bytes held by the layout of the paragraph";
    EXPECT_LT(moved.Held, length / 2) << moved.Held << " bytes held by the layout of the paragraph";
}
