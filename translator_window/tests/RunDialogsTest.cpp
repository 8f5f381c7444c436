// The run dialogs with a real run over the fake engine: synthetic clicks on
// the pause window, the manual-choice dialog in its two modes, the
// sentence-variant window and the table of alternatives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

#include "foundation/qt/untControlText.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untPoZdaniu.h"
#include "translator_window/untRunDialogs.h"
#include "translator_window/untTlumaczReczne.h"
#include "translator_window/untTlumaczTabela.h"
#include "translator_window/untTlumaczZdanie.h"
#include "translator_window/untTranslatorThread.h"

namespace {

// Runs events until the condition holds; false after five seconds.
bool WaitUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns at once, and one
    // that comes true in the last round of events still counts.
    while (!condition()) {
        if (clock.elapsed() > 5000) return false;
        // The dialogs live on this thread, so they open and react only while events run here. The
        // limit of 10 ms keeps the clock looked at even when events keep coming.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Whether the characters of the pane's text at [start, start + length) are bold.
bool IsBold(QTextEdit* pane, int start, int length) {
    QTextCursor c(pane->document());
    // A cursor without a selection reports the format of the character before it, so character i
    // is read at position i + 1. For start 4 and length 6 the loop visits positions 5 to 10, which
    // are characters 4 to 9.
    for (int p = start + 1; p <= start + length; ++p) {
        c.setPosition(p);
        if (c.charFormat().fontWeight() < QFont::Bold) return false;
    }
    // An empty range counts as not bold, so a length of 0 cannot pass a check for bold text.
    return length > 0;
}

// The first occurrence counts, and a missing text gives -1. A paragraph break is one character in
// the plain text and one position in the document, so the index can be used as a cursor position.
int Find(QTextEdit* pane, const QString& text) { return static_cast<int>(pane->toPlainText().indexOf(text)); }

// A mouse move (button down when press) over the character at a position of a pane.
void MouseAt(QTextEdit* pane, int position, bool press) {
    QTextCursor c(pane->document());
    c.setPosition(position);
    // cursorRect gives the caret in front of the character, in viewport coordinates. Two pixels to
    // the right the point lies on the character itself instead of on its border with the one
    // before.
    const QPoint point = pane->cursorRect(c).center() + QPoint(2, 0);
    QMouseEvent move(press ? QEvent::MouseButtonPress : QEvent::MouseMove, QPointF(point),
                     QPointF(pane->viewport()->mapToGlobal(point)), press ? Qt::LeftButton : Qt::NoButton,
                     press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers directly, without the event queue, so the pane's handlers have finished
    // when this returns and the tests can check the dialog without waiting.
    QApplication::sendEvent(pane->viewport(), &move);
}

QStringList Column(const QTableWidget* grid, int column) {
    QStringList cells;
    // Row 0 is included, so the source word comes first and its candidates follow. A cell without
    // an item counts as an empty string, which keeps the list index equal to the row.
    for (int row = 0; row < grid->rowCount(); ++row)
        cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return cells;
}

QStringList Row(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column)
        cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return cells;
}

// Types a text into a cell of the grid and commits it with Enter.
void TypeIntoCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    // editItem opens the editor as a child of the viewport, so the line edit is looked for there
    // and not in the grid itself.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    // A failed ASSERT leaves just this helper, not the test that called it; the caller goes on
    // with the cell unchanged.
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate queues the commit instead of doing it within the key press, so the cell
    // changes once events run. The second round handles what the first one posted.
    QApplication::processEvents();
    QApplication::processEvents();
}

class RunDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment's own dialogs are replaced by the real ones for the length of a test;
        // TearDown puts them back.
        InstallRunDialogs();
        source.resize(400, 200);
        target.resize(400, 200);
        source.show();
        target.show();
    }
    void TearDown() override {
        // A test that stopped at a failed ASSERT can leave its run waiting for an answer. The run
        // is ended before the dialogs are exchanged and before the panes it points to are
        // destroyed.
        if (run_) {
            run_->RequestStop();
            WaitForWorker(*run_);
        }
        SetTranslatorRunDialogs(&env.Dialogs);
    }

    // Starts a run over the text in a working mode; the test answers.
    TTranslatorThread& Start(const char* text, int mode, std::uint8_t pause = 0) {
        // The modes as the tests use them: 1 brings up the table, 2 the manual dialog open for
        // browsing, 3 the manual dialog at ambiguous words, 8 the sentence variants. The pause
        // window is tested with mode 0 and pause 2.
        Settings().TrybPracy = static_cast<TTranslationModeId>(mode);
        source.setPlainText(QString::fromUtf8(text));
        target.clear();
        run_ = std::make_unique<TTranslatorThread>();
        run_->SourceEdit = &source;
        run_->TargetEdit = &target;
        run_->SourceTracking = &sourceTracking;
        run_->TargetTracking = &targetTracking;
        run_->SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        // The range is measured from the pane, so the source text has to be set before this point.
        run_->RangeEnd = EditTextLength(&source);
        run_->PauseMode = pause;
        run_->Start();
        return *run_;
    }
    // Waits for the run's end; the translation.
    QString Finish() {
        WaitForWorker(*run_);
        return EditTextW(&target);
    }

    // Members are destroyed in reverse order: run_ goes first, while the panes and tracking
    // objects it holds pointers to still exist, and the environment goes last.
    TRunTestEnvironment env;
    QTextEdit source;
    QTextEdit target;
    TSledzOkno sourceTracking;
    TSledzOkno targetTracking;
    std::unique_ptr<TTranslatorThread> run_;
};

TEST_F(RunDialogsTest, ChooseModeShowsTheChoiceAndHandsItToTheRun) {
    TfrmTlumaczReczne& dialog = frmTlumaczReczne();
    // The first question is about "banco", the second word: "El" is passed over in this mode,
    // whereas browsing starts at it.
    Start("El banco es grande. Veo una vela.", 3);
    ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible() && dialog.btnWybrane->isEnabled(); }));
    EXPECT_FALSE(dialog.btnKontynuuj->isVisible());
    EXPECT_EQ(dialog.redZrodlo->toPlainText(), QStringLiteral("El banco es grande."));
    EXPECT_EQ(dialog.redTlumaczenie->toPlainText(), QString::fromUtf8("Ten bank jest duży."));
    EXPECT_EQ(dialog.lblWyrazTlum->text(), QStringLiteral("banco"));
    EXPECT_EQ(dialog.lsbOdpowiedniki->count(), 4);
    EXPECT_EQ(dialog.edtTlum->text(), QStringLiteral("bank"));
    // "bank" starts at 4 in "Ten bank jest duży.", so characters 4 to 7 must be bold, while "Ten"
    // at 0 to 2 must not.
    EXPECT_TRUE(IsBold(dialog.redTlumaczenie, Find(dialog.redTlumaczenie, QStringLiteral("bank")), 4));
    EXPECT_FALSE(IsBold(dialog.redTlumaczenie, 0, 3));

    // A click on the third candidate shows it, bold, in the word's place.
    const QRect third = dialog.lsbOdpowiedniki->visualItemRect(dialog.lsbOdpowiedniki->item(2));
    QTest::mouseClick(dialog.lsbOdpowiedniki->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(dialog.redTlumaczenie->toPlainText(), QString::fromUtf8("Ten ławica jest duży."));
    // The replacement is longer than the word it replaces: "ławica" takes characters 4 to 9, and
    // "jest" now starts at 11. The bold must cover the new word and not run on into the next.
    EXPECT_TRUE(IsBold(dialog.redTlumaczenie, 4, 6));
    EXPECT_FALSE(IsBold(dialog.redTlumaczenie, 11, 4));
    EXPECT_EQ(dialog.edtTlum->text(), QString::fromUtf8("ławica"));
    WritePicture(dialog, QStringLiteral("TfrmTlumaczReczne"));

    // OK hands index 2 to the run, which asks for the next ambiguous word;
    // Ignore keeps the engine's choice there.
    QTest::mouseClick(dialog.btnWybrane, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return dialog.lblWyrazTlum->text() == QStringLiteral("vela"); }));
    // A click on a disabled button does nothing, so the new word in the label is not enough; the
    // button has to be ready as well.
    ASSERT_TRUE(WaitUntil([&] { return dialog.btnIgnoruj->isEnabled(); }));
    QTest::mouseClick(dialog.btnIgnoruj, Qt::LeftButton);
    // The answer disables the button within the click itself, before further events run, so the
    // same question cannot be answered twice.
    EXPECT_FALSE(dialog.btnIgnoruj->isEnabled());
    EXPECT_EQ(Finish(), QString::fromUtf8("Ten ławica jest duży. Widzę jedną świeca."));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RunDialogsTest, BrowseModeCorrectsAnyWord) {
    TfrmTlumaczReczne& dialog = frmTlumaczReczne();
    Start("El banco es grande.", 2);
    ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible() && dialog.btnKontynuuj->isEnabled(); }));
    EXPECT_TRUE(dialog.btnKontynuuj->isVisible());
    EXPECT_EQ(dialog.lblWyrazTlum->text(), QStringLiteral("El"));

    // The word under the mouse becomes the word shown.
    MouseAt(dialog.redZrodlo, Find(dialog.redZrodlo, QStringLiteral("banco")) + 1, false);
    EXPECT_EQ(dialog.lblWyrazTlum->text(), QStringLiteral("banco"));
    EXPECT_EQ(dialog.lsbOdpowiedniki->count(), 4);
    EXPECT_TRUE(IsBold(dialog.redZrodlo, 3, 5));
    // Ignore: the source form becomes the translation.
    QTest::mouseClick(dialog.btnIgnoruj, Qt::LeftButton);
    // While browsing, Ignore changes the word and leaves the dialog open, unlike the mode above,
    // where it answers the run's question.
    EXPECT_EQ(dialog.redTlumaczenie->toPlainText(), QString::fromUtf8("Ten banco jest duży."));

    // Over the translation pane too; a press freezes the word.
    MouseAt(dialog.redTlumaczenie, Find(dialog.redTlumaczenie, QString::fromUtf8("duży")) + 1, false);
    // A word of the translation leads back to its source word: the mouse is over "duży" and the
    // label shows "grande".
    EXPECT_EQ(dialog.lblWyrazTlum->text(), QStringLiteral("grande"));
    MouseAt(dialog.redTlumaczenie, Find(dialog.redTlumaczenie, QString::fromUtf8("duży")) + 1, true);
    EXPECT_EQ(dialog.Frozen, 1);
    EXPECT_EQ(dialog.redZrodlo->textCursor().selectedText().trimmed(), QStringLiteral("grande"));
    // Position 1 lies in "El". Without the freeze this move would change the label, as the move
    // over "banco" did.
    MouseAt(dialog.redZrodlo, 1, false);
    EXPECT_EQ(dialog.lblWyrazTlum->text(), QStringLiteral("grande"));
    WritePicture(dialog, QStringLiteral("TfrmTlumaczReczne-browse"));

    // Enter with the first candidate's text changes nothing; a new text
    // becomes the word's translation.
    dialog.edtTlum->setText(QString::fromUtf8("duży"));
    QTest::keyClick(dialog.edtTlum, Qt::Key_Return);
    EXPECT_EQ(dialog.lsbOdpowiedniki->count(), 1);
    dialog.edtTlum->setText(QStringLiteral("wielki"));
    QTest::keyClick(dialog.edtTlum, Qt::Key_Return);
    // The typed text joins the list beside the single candidate "duży", and it is put into the
    // sentence at once.
    EXPECT_EQ(dialog.lsbOdpowiedniki->count(), 2);
    EXPECT_EQ(dialog.redTlumaczenie->toPlainText(), QString::fromUtf8("Ten banco jest wielki."));
    EXPECT_EQ(dialog.Frozen, 0);

    QTest::mouseClick(dialog.btnKontynuuj, Qt::LeftButton);
    EXPECT_FALSE(dialog.btnIgnoruj->isEnabled());
    EXPECT_EQ(Finish(), QString::fromUtf8("Ten banco jest wielki."));
}

TEST_F(RunDialogsTest, SentenceVariantsOneALineTheFirstShownInFull) {
    TfrmTlumaczZdanie& dialog = frmTlumaczZdanie();
    Start(fake_engine::ThreeVariantsSentence, 8);
    ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible(); }));
    ASSERT_EQ(dialog.lsbZdania->count(), 3);
    EXPECT_EQ(dialog.lsbZdania->currentRow(), 0);
    EXPECT_EQ(dialog.memZdanie->toPlainText(), dialog.lsbZdania->item(0)->text());
    EXPECT_TRUE(dialog.btnWybierz->isEnabled());
    EXPECT_TRUE(dialog.lsbZdania->item(1)->text().contains(QString::fromUtf8("żagiel")));
    WritePicture(dialog, QStringLiteral("TfrmTlumaczZdanie"));
    // Changing the row is enough to refresh the full text; the run gets its answer from the
    // button. Row 1 is the variant with "żagiel", which the final translation must contain.
    dialog.lsbZdania->setCurrentRow(1);
    EXPECT_EQ(dialog.memZdanie->toPlainText(), dialog.lsbZdania->item(1)->text());
    QTest::mouseClick(dialog.btnWybierz, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Finish(), QString::fromUtf8("Widzę jedną żagiel."));
}

TEST_F(RunDialogsTest, StopWhileADialogWaitsHidesEveryDialog) {
    TfrmTlumaczReczne& dialog = frmTlumaczReczne();
    Start("El banco es grande. El perro come.", 3);
    ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible(); }));
    // A candidate is selected but not confirmed, so the stop has something to discard: the target
    // must stay empty.
    dialog.lsbOdpowiedniki->setCurrentRow(3);
    QTest::mouseClick(dialog.btnKoniec, Qt::LeftButton);
    EXPECT_EQ(Finish(), QString());
    EXPECT_FALSE(run_->Completed);
    for (QWidget* w : std::initializer_list<QWidget*>{&frmPoZdaniu(), &frmTlumaczReczne(), &frmTlumaczTabela(),
                                                      &frmTlumaczZdanie()})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(RunDialogsTest, PauseWindowContinuesAndThePanesAreWritableMeanwhile) {
    TfrmPoZdaniu& pause = frmPoZdaniu();
    source.setReadOnly(true);
    target.setReadOnly(true);
    Start("El perro come.\nEl gato come.", 0, 2);
    // Both conditions are awaited, since the test needs the window open and the panes already
    // unlocked.
    ASSERT_TRUE(WaitUntil([&] { return pause.isVisible() && !source.isReadOnly(); }));
    EXPECT_FALSE(target.isReadOnly());
    // The pause falls after the first line: its translation is there together with the paragraph
    // break, which EditTextW gives as \r, and the second line is still to come.
    EXPECT_EQ(EditTextW(&target), QStringLiteral("Ten pies je.\r"));
    WritePicture(pause, QStringLiteral("TfrmPoZdaniu"));
    QTest::mouseClick(pause.btnKontynuuj, Qt::LeftButton);
    EXPECT_FALSE(pause.isVisible());
    EXPECT_EQ(Finish(), QStringLiteral("Ten pies je.\rTen kot je."));
    // The panes were read-only before the run, and they are so again after it.
    EXPECT_TRUE(source.isReadOnly());
    EXPECT_TRUE(target.isReadOnly());
}

TEST_F(RunDialogsTest, TableOfAlternatives) {
    TfrmTlumaczTabela& table = frmTlumaczTabela();
    QTableWidget* grid = table.sgrZnaczenia;
    Start("El banco es.", 1);
    ASSERT_TRUE(WaitUntil([&] { return table.isVisible() && grid->isEnabled(); }));
    ASSERT_EQ(grid->columnCount(), 3);
    // The height follows the word with the longest list: one row for the source words and four for
    // the candidates of "banco".
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(Row(grid, 0), (QStringList{QStringLiteral("El"), QStringLiteral("banco"), QStringLiteral("es")}));
    // The full stop has no column of its own; it stays with the last word, as "jest.".
    EXPECT_EQ(Row(grid, 1), (QStringList{QStringLiteral("Ten"), QStringLiteral("bank"), QStringLiteral("jest.")}));
    EXPECT_EQ(Column(grid, 1), (QStringList{QStringLiteral("banco"), QStringLiteral("bank"), QString::fromUtf8("ławka"),
                                            QString::fromUtf8("ławica"), QStringLiteral("mielizna")}));
    WritePicture(table, QStringLiteral("TfrmTlumaczTabela"));

    // The text of row 2 typed into row 3 chooses candidate 1.
    TypeIntoCell(grid, 3, 1, QString::fromUtf8("ławka"));
    // Candidate 1 stands in row 2, below the source word and candidate 0. It moves to row 1 and
    // "bank" slips to row 2, while row 3 keeps "ławica": the typed text served to choose and was
    // not stored.
    EXPECT_EQ(Column(grid, 1), (QStringList{QStringLiteral("banco"), QString::fromUtf8("ławka"), QStringLiteral("bank"),
                                            QString::fromUtf8("ławica"), QStringLiteral("mielizna")}));
    // A new text becomes the first candidate, the old first below it.
    TypeIntoCell(grid, 4, 1, QStringLiteral("brzeg"));
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(Column(grid, 1).mid(0, 3),
              (QStringList{QStringLiteral("banco"), QStringLiteral("brzeg"), QString::fromUtf8("ławka")}));
    // A double click chooses the candidate of its row.
    grid->cellDoubleClicked(3, 1);
    // Before the double click the column read banco, brzeg, ławka, bank, so row 3 held "bank". It
    // moves to the top and the others slide down by one.
    EXPECT_EQ(Column(grid, 1).mid(0, 3),
              (QStringList{QStringLiteral("banco"), QStringLiteral("bank"), QStringLiteral("brzeg")}));

    // Column 0 dragged behind column 2: the words in the order 1, 2, 0.
    grid->horizontalHeader()->moveSection(0, 2);
    // The header section is back in its place and the cells have moved instead, so a column's
    // logical number still equals its position on the screen.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), 0);
    EXPECT_EQ(Row(grid, 0), (QStringList{QStringLiteral("banco"), QStringLiteral("es"), QStringLiteral("El")}));
    QTest::mouseClick(table.btnZnaczeniaKontynuuj, Qt::LeftButton);
    EXPECT_FALSE(grid->isEnabled());
    const QString translation = Finish();
    // The words are searched without their first letters, so the check does not depend on which of
    // them gets the capital at the start of the sentence.
    EXPECT_EQ(translation.indexOf(QStringLiteral("ank")) < translation.indexOf(QStringLiteral("jest")), true)
        << translation.toStdString();
    EXPECT_LT(translation.indexOf(QStringLiteral("jest")), translation.indexOf(QStringLiteral("en")))
        << translation.toStdString();
    EXPECT_FALSE(table.isVisible());
}

TEST_F(RunDialogsTest, AWordOfABracketedPartStaysInItsSentence) {
    TfrmTlumaczTabela& table = frmTlumaczTabela();
    QTableWidget* grid = table.sgrZnaczenia;
    Start("El banco (grande) es.", 1);
    ASSERT_TRUE(WaitUntil([&] { return table.isVisible() && grid->isEnabled(); }));
    // Four words give four columns; the brackets get none.
    ASSERT_EQ(grid->columnCount(), 4);
    const QStringList words = Row(grid, 0);
    EXPECT_EQ(words[2], QStringLiteral("grande"));
    grid->horizontalHeader()->moveSection(2, 0);
    // Moving "grande" to the front would take it out of its brackets, so the drag is undone and
    // the row reads as before.
    EXPECT_EQ(Row(grid, 0), words);
    grid->horizontalHeader()->moveSection(0, 3);
    // A word from outside the brackets may pass over them: "El" goes from the first column to the
    // last.
    EXPECT_EQ(Row(grid, 0)[3], QStringLiteral("El"));
    QTest::mouseClick(table.btnZnaczeniaKoniec, Qt::LeftButton);
    // The translation does not matter here; the call waits for the run to end, so that Completed
    // is read afterwards.
    Finish();
    EXPECT_FALSE(run_->Completed);
}

} // namespace
