// The sentence view of a translation tab (source and translation sentences
// side by side, pair after pair, aligned on display lines and scrolling
// together) and the following of a double-clicked sentence or word in both
// panes. Both read the trackings a run left behind.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <new>

#include "foundation/qt/untControlText.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslationWindow.h"

namespace {

constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;

// Cuts blanks and tabs at both ends but keeps line breaks, so a sentence with a break inside still
// gives several blocks in the view. For a blank, "ab" and a tab, a stops at 1 and b at 3, which
// gives mid(1, 2). A text of blanks alone ends with a equal to b and gives an empty string.
QString Trimmed(const QString& text) {
    qsizetype a = 0, b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t')) ++a;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t')) --b;
    return text.mid(a, b - a);
}

// The text of a pane from a 0-based position, its paragraph breaks as line
// breaks.
QString PaneText(const QTextEdit* pane, int start, int length) {
    // GetEditSubTextW counts positions from 1, hence the added one.
    return GetEditSubTextW(pane, start + 1, length).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

int TextLength(const QTextEdit* pane) {
    // Qt counts the separator that ends every document as a character, so an empty pane would
    // otherwise have length 1.
    return pane->document()->characterCount() - 1;
}

// The display lines of a block, laid out as the view shows it.
int DisplayLines(QTextDocument* doc, const QTextBlock& block) {
    // Called for its side effect: Qt lays out long documents lazily, and asking for the rectangle
    // forces the layout of this block. Without it the line count below could be zero or out of
    // date.
    doc->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

// The paragraph breaks that follow position at in the document (not the
// one the document always ends with).
int BreaksAt(QTextDocument* doc, int at) {
    // In "ab", two breaks and "cd" the count is 7 with the closing separator, so last is 6; from
    // position 2 the loop finds 2 breaks and stops at "c".
    const int last = doc->characterCount() - 1;
    int n = 0;
    while (at + n < last && doc->characterAt(at + n) == QChar::ParagraphSeparator) ++n;
    return n;
}

// Makes the breaks after a sentence ending at position at exactly wanted.
void SetBreaksAt(QTextDocument* doc, int at, int have, int wanted) {
    // The change is made right at the sentence's end, so the sentence and the text before it keep
    // their positions. With 2 breaks and 4 wanted, two are inserted; with 5 and 3 wanted, the
    // first two are selected and removed. When the count already fits, the document is not
    // touched.
    QTextCursor cursor(doc);
    cursor.setPosition(at);
    if (have < wanted) {
        for (int i = have; i < wanted; ++i) cursor.insertBlock();
    } else if (have > wanted) {
        cursor.setPosition(at + have - wanted, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// An empty block has length 1, its separator alone, and is passed over as filler. The result is an
// invalid block when no text follows, which ends the loop in AlignSentenceView.
QTextBlock NextSentence(QTextBlock block) {
    while (block.isValid() && block.length() <= 1) block = block.next();
    return block;
}

// Selects a 0-based range of a pane through its focus, as a user would.
void SelectInPane(QTextEdit* pane, int start, int length) {
    // This takes the focus away from the pane the user clicked, so the callers give it back once
    // they have made their selections.
    pane->setFocus();
    QTextCursor cursor = pane->textCursor();
    // The anchor is set first and the caret then dragged to the end, so selectionStart still
    // returns start afterwards.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
}

// A pane shows its selection also while another control has the focus.
void KeepSelectionShown(QTextEdit* pane) {
    // Qt paints a widget without focus from the Inactive group, so the Active highlight colours
    // are copied there.
    QPalette palette = pane->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    pane->setPalette(palette);
}

// The pane whose double click following takes (the focused one) when the
// switch is on and no run goes on; from then on both panes show their
// selection.
QTextEdit* FollowedPane(TfraTranslationWindow& frame, bool on) {
    QWidget* focused = QApplication::focusWidget();
    // This test also makes the cast below valid, because the focused widget can then only be one
    // of the two panes. The result is null when nothing is to be followed.
    if (!on || frame.Running || (focused != frame.redTop && focused != frame.redBottom)) return nullptr;
    KeepSelectionShown(frame.redTop);
    KeepSelectionShown(frame.redBottom);
    return static_cast<QTextEdit*>(focused);
}

// Word bounds are relative to the segment. A segment starting at 10 with a word from 3 to 7 covers
// 13 to 17 and needs a pane text of at least 17 characters. Negative starts, as a deleted segment
// has, are refused, so the callers select nothing outside the text.
bool WithinText(const TSledzZdanie& segment, const TSledzSlowo& word, int length) {
    const int start = segment.Start + word.Start;
    const int end = segment.Start + word.End;
    return segment.Start >= 0 && word.Start >= 0 && word.End >= word.Start && start <= length && end <= length;
}

// The keys and the wheel of the two sentence views: the page keys and the
// wheel move both views together, every other key is swallowed; a new width
// of the left view aligns the pairs again.
class TSentenceViewEvents : public QObject {
  public:
    // The frame is the parent and deletes the filter with itself, so the filter does not outlive
    // the frame it refers to.
    explicit TSentenceViewEvents(TfraTranslationWindow& frame) : QObject(&frame), frame_(frame) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new width wraps the sentences differently, which changes the line counts the alignment
        // was made from. The event is passed on, because the panel still has to lay out its
        // children.
        if (event->type() == QEvent::Resize && watched == frame_.pnlZdaniaLeft) {
            frame_.AlignSentenceView();
            frame_.redZdaniaLeft->viewport()->update();
            return false;
        }
        // Returning true stops the key here, so the keyboard cannot change the text of the views.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) Page(key == Qt::Key_PageDown);
            return true;
        }
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::InputMethod) return true;
        if (event->type() == QEvent::Wheel) {
            // While the sentence view is off, the wheel keeps its usual effect.
            if (!frame_.SentenceView) return false;
            // A negative angle means the wheel was turned towards the user, so -120 pages down.
            // The size does not matter, one event is one page, and a purely sideways turn is
            // swallowed without effect.
            const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (turn != 0) Page(turn < 0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Page(bool down) {
        // A nested call returns at once, so one key or wheel step moves each view by one page even
        // if scrolling leads back here.
        if (frame_.ViewKeyGuard) return;
        frame_.ViewKeyGuard = true;
        for (QTextEdit* view : {frame_.redZdaniaLeft, frame_.redZdaniaRight})
            view->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                          : QAbstractSlider::SliderPageStepSub);
        frame_.ViewKeyGuard = false;
    }
    TfraTranslationWindow& frame_;
};

} // namespace

// Keys reach the text edit, which has the focus, while Qt delivers wheel events to its viewport,
// so the filter sits on both.
void TfraTranslationWindow::InstallSentenceViewEvents() {
    auto* keys = new TSentenceViewEvents(*this);
    for (QTextEdit* view : {redZdaniaLeft, redZdaniaRight}) {
        view->installEventFilter(keys);
        view->viewport()->installEventFilter(keys);
    }
    pnlZdania->installEventFilter(keys);
    pnlZdaniaLeft->installEventFilter(keys);
}

// Switches the frame between its two panes and the sentence view; nothing happens while a run goes
// on. The enabled state of redZdaniaLeft also tells AlignSentenceView whether there is anything to
// align, so it is set before the fill and taken back when the view closes.
void TfraTranslationWindow::ApplySentenceView(bool on) {
    if (Running) return;
    if (on) {
        btnZdaniaZamknij->setEnabled(true);
        redZdaniaLeft->setEnabled(true);
        redZdaniaRight->setEnabled(true);
        redTop->setEnabled(false);
        redBottom->setEnabled(false);
        // Made current before the fill, because a stacked page gets its size when it is shown and
        // the alignment counts lines at that width.
        stkWidok->setCurrentWidget(pnlZdania);
        // bad_alloc derives from std::exception and has to be caught first to get its own message.
        // After either message the sentence view stays open with whatever was filled in.
        try {
            FillSentenceView();
            AlignSentenceView();
        } catch (const std::bad_alloc&) {
            frmPytanie().Ask(window(), UiTextQ(128), TfrmPytanie::KindMessage);
        } catch (const std::exception&) {
            frmPytanie().Ask(window(), UiTextQ(129), TfrmPytanie::KindMessage);
        }
        redZdaniaLeft->setFocus();
        return;
    }
    btnZdaniaZamknij->setEnabled(false);
    for (QTextEdit* view : {redZdaniaLeft, redZdaniaRight}) {
        view->clear();
        view->setEnabled(false);
    }
    redTop->setEnabled(true);
    redBottom->setEnabled(true);
    stkWidok->setCurrentWidget(pnlTransMain);
    redTop->setFocus();
    SetActivePane(0);
}

// Writes the sentence pairs below each other so that both views have the same number of blocks
// after every pair. With a one-paragraph source and a target that holds one break, the first pair
// gives 1 and 2 blocks, then 2 and 3 after the closing breaks; the left one is filled up to 3, and
// the blank line makes both 4.
void TfraTranslationWindow::FillSentenceView() {
    const TSettingsFont font = Settings().CzcionkaEdycji.Get();
    for (QTextEdit* view : {redZdaniaLeft, redZdaniaRight}) view->clear();
    ApplyFontToRichEdit(redZdaniaLeft, font, SourceLanguage, FontNameSizeCharset);
    ApplyFontToRichEdit(redZdaniaRight, font, TargetLanguage, FontNameSizeCharset);
    QTextCursor left(redZdaniaLeft->document());
    QTextCursor right(redZdaniaRight->document());
    // Sentences are paired by their place in the trackings; those the longer tracking has beyond
    // the shorter one are not shown.
    const std::size_t pairs = std::min(Panes[0].Tracking->SegmentCount(), Panes[1].Tracking->SegmentCount());
    for (std::size_t i = 0; i < pairs; ++i) {
        const TSledzZdanie source = Panes[0].Tracking->Segment(i);
        const TSledzZdanie target = Panes[1].Tracking->Segment(i);
        left.movePosition(QTextCursor::End);
        right.movePosition(QTextCursor::End);
        left.insertText(Trimmed(PaneText(redTop, source.Start, source.End - source.Start)));
        right.insertText(Trimmed(PaneText(redBottom, target.Start, target.End - target.Start)));
        left.insertBlock();
        right.insertBlock();
        // The shorter side is filled with empty blocks; at most one of the two loops has work to
        // do.
        while (redZdaniaLeft->document()->blockCount() < redZdaniaRight->document()->blockCount())
            left.insertBlock();
        while (redZdaniaRight->document()->blockCount() < redZdaniaLeft->document()->blockCount())
            right.insertBlock();
        left.insertBlock();
        right.insertBlock();
    }
    for (QTextEdit* view : {redZdaniaLeft, redZdaniaRight}) view->moveCursor(QTextCursor::Start);
}

void TfraTranslationWindow::AlignSentenceView() {
    // A closed view is disabled and empty, and a resize can still lead here.
    if (!redZdaniaLeft->isEnabled()) return;
    QTextDocument* leftDoc = redZdaniaLeft->document();
    QTextDocument* rightDoc = redZdaniaRight->document();
    // Pair by pair: after its sentence each view gets the empty lines that
    // make both pairs as high, and one more between pairs.
    QTextBlock left = NextSentence(leftDoc->begin());
    QTextBlock right = NextSentence(rightDoc->begin());
    while (left.isValid() && right.isValid()) {
        const int leftLines = DisplayLines(leftDoc, left);
        const int rightLines = DisplayLines(rightDoc, right);
        const int lines = std::max(leftLines, rightLines);
        // The block's length includes its separator, so this is the position of the break right
        // after the sentence.
        const int leftEnd = left.position() + left.length() - 1;
        const int rightEnd = right.position() + right.length() - 1;
        // The numbers are kept because the edits below change the blocks that follow. The
        // sentence's own block keeps its number, and its successor is looked up afresh from it.
        const int leftNumber = left.blockNumber();
        const int rightNumber = right.blockNumber();
        // Of the two fixed breaks one ends the sentence's line and the other makes the blank line
        // between pairs. With 3 display lines on the left and 1 on the right, the left gets 2
        // breaks and the right 4, so both pairs take up 4 lines.
        SetBreaksAt(leftDoc, leftEnd, BreaksAt(leftDoc, leftEnd), lines - leftLines + 2);
        SetBreaksAt(rightDoc, rightEnd, BreaksAt(rightDoc, rightEnd), lines - rightLines + 2);
        left = NextSentence(leftDoc->findBlockByNumber(leftNumber).next());
        right = NextSentence(rightDoc->findBlockByNumber(rightNumber).next());
    }
    redZdaniaRight->moveCursor(QTextCursor::Start);
    redZdaniaLeft->moveCursor(QTextCursor::Start);
}

// The clicked pane gives the segment at its caret, and the other pane gives the one with the same
// ordinal; both are then selected. False means that nothing was selected.
bool TfraTranslationWindow::FollowSentenceAtCaret() {
    QTextEdit* focused = FollowedPane(*this, SledzZdania);
    if (!focused) return false;
    TSledzZdanie source, target;
    if (focused == redTop) {
        source = Panes[0].Tracking->SegmentAt(redTop->textCursor().selectionStart());
        target = Panes[1].Tracking->SegmentByOrdinal(source.Ordinal);
    } else {
        target = Panes[1].Tracking->SegmentAt(redBottom->textCursor().selectionStart());
        source = Panes[0].Tracking->SegmentByOrdinal(target.Ordinal);
    }
    const int sourceLength = TextLength(redTop);
    const int targetLength = TextLength(redBottom);
    const auto inside = [](int position, int last) { return position >= 0 && position <= last; };
    // The source's End may lie one past the text, and the selection below is clipped for that:
    // with a length of 20 an End of 21 passes and is selected up to 20. The other bounds have to
    // lie within their text.
    if (!inside(source.Start, sourceLength) || !inside(source.End, sourceLength + 1) ||
        !inside(target.Start, targetLength) || !inside(target.End, targetLength) || source.End < source.Start ||
        target.End < target.Start)
        return false;
    // Set while the code itself moves the focus and the carets, and cleared only after the focus
    // is back in the clicked pane.
    Synchronising = true;
    Panes[0].CurrentSegment = source.Ordinal;
    Panes[1].CurrentSegment = target.Ordinal;
    SelectInPane(redTop, source.Start, std::min(source.End, sourceLength) - source.Start);
    SelectInPane(redBottom, target.Start, target.End - target.Start);
    focused->setFocus();
    Synchronising = false;
    return true;
}

// Pairs words through the tracking: the Index stored with the clicked word is the place of its
// partner within the other pane's segment of the same ordinal. A negative Index means there is no
// partner, and nothing is selected then.
bool TfraTranslationWindow::FollowWordAtCaret() {
    QTextEdit* focused = FollowedPane(*this, SledzSlowa);
    if (!focused) return false;
    TSledzZdanie sourceSegment, targetSegment;
    TSledzSlowo sourceWord, targetWord;
    if (focused == redTop) {
        const int at = redTop->textCursor().selectionStart();
        sourceSegment = Panes[0].Tracking->SegmentAt(at);
        sourceWord = Panes[0].Tracking->WordAt(at);
        targetSegment = Panes[1].Tracking->SegmentByOrdinal(sourceSegment.Ordinal);
        targetWord = Panes[1].Tracking->SegmentWord(sourceSegment.Ordinal, sourceWord.Index);
    } else {
        const int at = redBottom->textCursor().selectionStart();
        targetSegment = Panes[1].Tracking->SegmentAt(at);
        targetWord = Panes[1].Tracking->WordAt(at);
        sourceSegment = Panes[0].Tracking->SegmentByOrdinal(targetSegment.Ordinal);
        sourceWord = Panes[0].Tracking->SegmentWord(targetSegment.Ordinal, targetWord.Index);
    }
    if (sourceWord.Index < 0 || targetWord.Index < 0 ||
        !WithinText(sourceSegment, sourceWord, TextLength(redTop)) ||
        !WithinText(targetSegment, targetWord, TextLength(redBottom)))
        return false;
    Synchronising = WordSynchronising = true;
    SelectInPane(redTop, sourceSegment.Start + sourceWord.Start, sourceWord.End - sourceWord.Start);
    SelectInPane(redBottom, targetSegment.Start + targetWord.Start, targetWord.End - targetWord.Start);
    focused->setFocus();
    Synchronising = WordSynchronising = false;
    // Called with both flags cleared and the focus back in the clicked pane.
    LookUpCaretWord(true);
    return true;
}

// The one-way form of FollowWordAtCaret: it takes the position from the caller and selects only
// the source word, so the caret and selection in the translation stay as they are. It works only
// while the translation pane has the focus, and gives the focus back to it.
void TfraTranslationWindow::FollowWordFromTranslation(int position) {
    if (!SledzSlowa || Running || QApplication::focusWidget() != redBottom) return;
    const TSledzZdanie targetSegment = Panes[1].Tracking->SegmentAt(position);
    const TSledzSlowo targetWord = Panes[1].Tracking->WordAt(position);
    const TSledzZdanie sourceSegment = Panes[0].Tracking->SegmentByOrdinal(targetSegment.Ordinal);
    const TSledzSlowo sourceWord = Panes[0].Tracking->SegmentWord(targetSegment.Ordinal, targetWord.Index);
    if (sourceWord.Index < 0 || targetWord.Index < 0 ||
        !WithinText(sourceSegment, sourceWord, TextLength(redTop)) ||
        !WithinText(targetSegment, targetWord, TextLength(redBottom)))
        return;
    KeepSelectionShown(redTop);
    WordSynchronising = true;
    SelectInPane(redTop, sourceSegment.Start + sourceWord.Start, sourceWord.End - sourceWord.Start);
    redBottom->setFocus();
    WordSynchronising = false;
}
