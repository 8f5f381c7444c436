// The sentence view (pairs aligned on display lines, scrolling together)
// and the following of a double-clicked sentence or word in both panes.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextLayout>
#include <QWheelEvent>

#include "translator_window/tests/SideViewTestTools.h"
#include "translator_window/untZnajdz.h"

namespace {

// The display lines of the view's first block.
int FirstBlockLines(QTextEdit* view) {
    const QTextBlock block = view->document()->firstBlock();
    view->document()->documentLayout()->blockBoundingRect(block);
    return block.layout()->lineCount();
}

// The top of the n-th non-empty block (a sentence) of a view.
qreal SentenceTop(QTextEdit* view, int n) {
    for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next())
        if (block.length() > 1 && n-- == 0) return view->document()->documentLayout()->blockBoundingRect(block).top();
    return -1;
}

} // namespace

TEST_F(SideViewTest, SentenceViewShowsThePairsAlignedOnDisplayLines) {
    Show();
    WriteTracked(*frame, 0, {Source("Uno."), Source("Dos."), Source("Tres.")});
    WriteTracked(*frame, 1, {Source("Jeden."), Source("Dwa."), Source("Trzy.")});
    frame->SetSentenceView(true);
    EXPECT_EQ(frame->stkWidok->currentWidget(), frame->pnlZdania);
    EXPECT_FALSE(frame->redTop->isEnabled());
    EXPECT_EQ(frame->redZdaniaLeft->toPlainText(), QStringLiteral("Uno.\n\nDos.\n\nTres.\n\n"));
    EXPECT_EQ(frame->redZdaniaRight->toPlainText(), QStringLiteral("Jeden.\n\nDwa.\n\nTrzy.\n\n"));

    // A source sentence over several display lines: the translation side
    // gets as many empty lines more, so the next pair starts level.
    frame->SetSentenceView(false);
    EXPECT_EQ(frame->redZdaniaLeft->toPlainText(), QString());
    const QString longSentence =
        QStringLiteral("Una frase muy larga que no cabe en una sola línea de la vista y sigue y sigue "
                       "hasta ocupar tres líneas de la vista izquierda.");
    WriteTracked(*frame, 0, {Source(longSentence), Source("Dos."), Source("Tres.")});
    // The two lists differ in length: only the pairs are shown.
    WriteTracked(*frame, 1, {Source("Krótko."), Source("Dwa.")});
    frame->pnlZdania->resize(frame->pnlZdania->size());
    frame->SetSentenceView(true);
    Pump(20);
    const int lines = FirstBlockLines(frame->redZdaniaLeft);
    ASSERT_GE(lines, 3) << "the view is too wide for the test sentence";
    EXPECT_EQ(frame->redZdaniaRight->toPlainText(),
              QStringLiteral("Krótko.") + QString(lines + 1, u'\n') + QStringLiteral("Dwa.\n\n"));
    EXPECT_EQ(frame->redZdaniaLeft->toPlainText(), longSentence + QStringLiteral("\n\nDos.\n\n"));
    EXPECT_EQ(SentenceTop(frame->redZdaniaLeft, 1), SentenceTop(frame->redZdaniaRight, 1));
    WritePicture(*frame, QStringLiteral("sentence-view"));

    // A narrower view wraps the sentence further and is aligned again.
    frame->splZdania->setSizes({120, 520});
    Pump(20);
    EXPECT_GT(FirstBlockLines(frame->redZdaniaLeft), lines);
    EXPECT_EQ(SentenceTop(frame->redZdaniaLeft, 1), SentenceTop(frame->redZdaniaRight, 1));
}

TEST_F(SideViewTest, SentenceViewPagesBothViewsAndSwallowsTyping) {
    Show();
    std::vector<TTrackedSentence> source, target;
    for (int i = 0; i < 60; ++i) {
        source.push_back(Source(QStringLiteral("Frase %1.").arg(i)));
        target.push_back(Source(QStringLiteral("Zdanie %1.").arg(i)));
    }
    WriteTracked(*frame, 0, source);
    WriteTracked(*frame, 1, target);
    frame->SetSentenceView(true);
    Pump(20);
    QScrollBar* left = frame->redZdaniaLeft->verticalScrollBar();
    QScrollBar* right = frame->redZdaniaRight->verticalScrollBar();
    ASSERT_GT(left->maximum(), 0);

    QTest::keyClick(frame->redZdaniaRight, Qt::Key_PageDown);
    EXPECT_GT(left->value(), 0);
    EXPECT_EQ(left->value(), right->value());
    const int paged = left->value();

    QWheelEvent towards(QPointF(10, 10), frame->redZdaniaLeft->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(frame->redZdaniaLeft->viewport(), &towards);
    EXPECT_GT(left->value(), paged);
    EXPECT_EQ(left->value(), right->value());
    QTest::keyClick(frame->redZdaniaLeft, Qt::Key_PageUp);
    EXPECT_EQ(left->value(), right->value());

    const QString before = frame->redZdaniaLeft->toPlainText();
    QTest::keyClicks(frame->redZdaniaLeft, QStringLiteral("abc"));
    QTest::keyClick(frame->redZdaniaLeft, Qt::Key_Delete);
    EXPECT_EQ(frame->redZdaniaLeft->toPlainText(), before);
}

TEST_F(SideViewTest, SentenceViewSwitchesOffForFindReplaceAndRuns) {
    WriteTracked(*frame, 0, {Source("Uno.")});
    WriteTracked(*frame, 1, {Source("Jeden.")});
    const std::vector<std::function<void()>> switchers = {
        [&] { frame->ShowFindDialog(); },
        [&] { frame->ShowReplaceDialog(); },
        [&] { frame->SetRunning(true); },
    };
    for (const auto& switchOff : switchers) {
        frame->SetRunning(false);
        frame->SetSentenceView(true);
        ASSERT_TRUE(frame->SentenceView);
        switchOff();
        EXPECT_FALSE(frame->SentenceView);
        EXPECT_EQ(frame->stkWidok->currentWidget(), frame->pnlTransMain);
        EXPECT_TRUE(frame->redTop->isEnabled());
        EXPECT_TRUE(frame->redZdaniaLeft->toPlainText().isEmpty());
        frmZnajdz().hide();
        frmZamien().hide();
    }
    // While a run goes on the view stays off.
    frame->SetSentenceView(true);
    EXPECT_EQ(frame->stkWidok->currentWidget(), frame->pnlTransMain);
}

TEST_F(SideViewTest, FollowingSelectsTheSentenceOrTheWordInBothPanes) {
    Show();
    frame->SetDictionaryPane(2);
    WriteTracked(*frame, 0,
                 {Source("Hola.", {"Hola"}), Source("El gato negro duerme.", {"El", "gato", "negro", "duerme"})});
    WriteTracked(*frame, 1,
                 {{QStringLiteral("Cześć."), {{QStringLiteral("Cześć"), "hola", "hola", {}}}},
                  {QStringLiteral("Czarny kot śpi."),
                   {{QStringLiteral("Czarny"), "El", "el", {}},
                    {QStringLiteral("kot"), "gato", "gato", {}},
                    {QStringLiteral("śpi"), "negro", "negro", {}}}}});

    // Word following: the translation word "kot" (index 1 of its sentence)
    // selects the source word of index 1 there, "gato", and looks it up.
    CaretAt(frame->redBottom, 7 + 8);
    ASSERT_EQ(QApplication::focusWidget(), frame->redBottom);
    EXPECT_TRUE(frame->FollowWordAtCaret());
    EXPECT_EQ(Selected(frame->redTop), QStringLiteral("gato"));
    EXPECT_EQ(Selected(frame->redBottom), QStringLiteral("kot"));
    EXPECT_EQ(QApplication::focusWidget(), frame->redBottom);
    EXPECT_EQ(frame->edtSlownik->text(), QStringLiteral("gato"));
    EXPECT_TRUE(frame->redTransSlownik->toPlainText().startsWith(QStringLiteral("gato")));
    EXPECT_TRUE(frame->redTransSlownik->toPlainText().contains(QStringLiteral("kot")));

    // The other way round from the source pane.
    CaretAt(frame->redTop, 6 + 9);
    EXPECT_TRUE(frame->FollowWordAtCaret());
    EXPECT_EQ(Selected(frame->redBottom), QStringLiteral("śpi"));

    // Sentence following selects the sentence in both panes.
    frame->SetFollowSentences(true);
    EXPECT_FALSE(frame->FollowWordAtCaret());
    CaretAt(frame->redBottom, 9);
    EXPECT_TRUE(frame->FollowSentenceAtCaret());
    EXPECT_EQ(Selected(frame->redTop), QStringLiteral("El gato negro duerme."));
    EXPECT_EQ(Selected(frame->redBottom), QStringLiteral("Czarny kot śpi."));
    EXPECT_EQ(frame->Panes[0].CurrentSegment, 1);
    EXPECT_EQ(frame->Panes[1].CurrentSegment, 1);

    // Both off: the frame leaves the double click to the editor.
    frame->SetFollowSentences(false);
    frame->SetFollowWords(false);
    EXPECT_FALSE(frame->FollowSentenceAtCaret());
    EXPECT_FALSE(frame->FollowWordAtCaret());
    // Nothing without tracking either, nor while a run goes on.
    frame->SetFollowWords(true);
    CaretAt(frame->redBottom, 2);
    frame->Panes[1].Tracking->Clear();
    EXPECT_FALSE(frame->FollowWordAtCaret());
}

TEST_F(SideViewTest, FollowingSkipsSegmentsThatNoLongerFitTheText) {
    Show();
    WriteTracked(*frame, 0, {Source("Uno dos.", {"Uno", "dos"})});
    WriteTracked(*frame, 1, {{QStringLiteral("Jeden dwa."), {{QStringLiteral("Jeden"), "uno", "uno", {}},
                                                            {QStringLiteral("dwa"), "dos", "dos", {}}}}});
    // The text shrank behind the tracking's back.
    {
        const QSignalBlocker quiet(frame->redTop);
        SetEditTextW(frame->redTop, QStringLiteral("Uno"));
    }
    CaretAt(frame->redBottom, 7);
    EXPECT_FALSE(frame->FollowWordAtCaret());
    frame->SetFollowSentences(true);
    EXPECT_FALSE(frame->FollowSentenceAtCaret());
    frame->SetFollowWords(true);
    frame->FollowWordFromTranslation(7);
    EXPECT_FALSE(frame->redTop->textCursor().hasSelection());
}
