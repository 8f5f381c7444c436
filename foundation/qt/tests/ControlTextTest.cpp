#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

#include <limits>
#include <memory>

#include "platform/core/ProcessMemory.h"
#include "foundation/qt/untControlText.h"

namespace {

// The point in the middle of the character at a position of a rich edit.
QPoint PointOfChar(const QTextEdit& edit, int position) {
    QTextCursor c(edit.document());
    c.setPosition(position - 1);
    const QRect left = edit.cursorRect(c);
    c.setPosition(position);
    const QRect right = edit.cursorRect(c);
    return {(left.left() + right.left()) / 2, left.center().y()};
}

} // namespace

TEST(ControlText, OneCharacterForEveryBreak) {
    QTextEdit rich;
    QPlainTextEdit plain;
    for (QWidget* edit : {static_cast<QWidget*>(&rich), static_cast<QWidget*>(&plain)}) {
        SetEditTextW(edit, QString::fromUtf16(u"ab\r\ncd\ref\ngh\u2029i\vj"));
        EXPECT_EQ(EditTextW(edit), "ab\rcd\ref\rgh\ri\vj");
        EXPECT_EQ(EditTextLength(edit), 15);
        EXPECT_EQ(GetEditSubTextW(edit, 4, 5), "cd\ref");
        EXPECT_EQ(GetEditSubTextW(edit, 14, 99), "\vj");
        EXPECT_EQ(GetEditSubTextW(edit, 16, 1), "");
        EXPECT_EQ(GetEditSubTextW(edit, 0, 3), "");

        SetEditSelStart(edit, 7);
        SetEditSelLength(edit, 4);
        EXPECT_EQ(EditSelStart(edit), 7);
        EXPECT_EQ(EditSelLength(edit), 4);
        SetEditSelTextW(edit, "X\nY");
        EXPECT_EQ(EditTextW(edit), "ab\rcd\rX\rYh\ri\vj");
        EXPECT_EQ(EditSelStart(edit), 10);
        SetEditSelStart(edit, 99);
        EXPECT_EQ(EditSelStart(edit), EditTextLength(edit) + 1);
    }
    // a table: each cell boundary counts one character too, and positions
    // still match the document's
    QTextCursor c(rich.document());
    rich.clear();
    c.insertText("x");
    QTextTable* table = c.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("a");
    table->cellAt(0, 1).firstCursorPosition().insertText("b");
    const QString text = EditTextW(&rich);
    EXPECT_EQ(text.size(), EditTextLength(&rich));
    const int b = static_cast<int>(text.indexOf('b')) + 1;
    EXPECT_EQ(rich.document()->characterAt(b - 1), 'b');

    QLineEdit line;
    SetEditTextW(&line, "jeden dwa");
    SetEditSelStart(&line, 7);
    SetEditSelLength(&line, 99);
    EXPECT_EQ(EditSelStart(&line), 7);
    EXPECT_EQ(EditSelLength(&line), 3);
    SetEditSelTextW(&line, "trzy");
    EXPECT_EQ(EditTextW(&line), "jeden trzy");
}

// A piece read from the document is that piece of the whole text, across
// line breaks, surrogate pairs, cells and frames, and reading it changes
// nothing: no undo step, no modification, the caret where it stood.
TEST(ControlText, DocumentPiecesAreThoseOfTheWholeText) {
    QTextEdit rich;
    QTextDocument& document = *rich.document();
    QTextCursor c(&document);
    c.insertText(QString::fromUtf16(u"ab\u2028c \U0001F600 d"));
    c.insertBlock();
    c.insertText("e");
    QTextTable* table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("f");
    table->cellAt(1, 1).firstCursorPosition().insertText("gh");
    c.movePosition(QTextCursor::End);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("ij", bold);
    c.insertText(" k");
    document.setModified(false);
    QTextCursor caret(&document);
    caret.setPosition(2);
    rich.setTextCursor(caret);
    const int steps = document.availableUndoSteps();

    const QString whole = DocumentText(document);
    ASSERT_EQ(whole.size(), EditTextLength(&rich));
    for (int start = -1; start <= whole.size() + 1; ++start)
        for (int count : {-1, 0, 1, 2, 3, 5, 1000}) {
            const QString expected = start < 0 || count < 0 ? QString() : whole.mid(start, count);
            EXPECT_EQ(DocumentSubText(document, start, count), expected) << start << " " << count;
        }
    EXPECT_EQ(document.availableUndoSteps(), steps);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(rich.textCursor().position(), 2);
    EXPECT_FALSE(rich.textCursor().hasSelection());
}

namespace {

// A document layout that only counts the blocks asked to be laid out: a
// cursor placed outside an edit asks for its block's.
class TCountingLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    int BlocksAsked = 0;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override {
        ++const_cast<TCountingLayout*>(this)->BlocksAsked;
        return {};
    }
    void documentChanged(int, int, int) override {}
};

} // namespace

// Pieces of a long paragraph with formatting runs and of the short ones
// after it are read as they stand, and without laying any block out.
TEST(ControlText, DocumentPiecesLayNothingOut) {
    QTextDocument document;
    auto* layout = new TCountingLayout(&document);
    document.setDocumentLayout(layout);
    QTextCursor c(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < 900; ++i)
        c.insertText(QStringLiteral("palabra%1 ").arg(i), i % 7 == 0 ? bold : QTextCharFormat());
    for (int i = 0; i < 5; ++i) {
        c.insertBlock();
        c.insertText(QStringLiteral("corta %1").arg(i));
    }
    const QString whole = DocumentText(document);
    ASSERT_GT(document.firstBlock().length(), 8000);
    layout->BlocksAsked = 0;
    for (int piece : {1, 3, 1000, 4096}) {
        QString read;
        for (int at = 0; at < whole.size(); at += piece)
            read += DocumentSubText(document, at, piece);
        EXPECT_EQ(read, whole) << piece;
    }
    EXPECT_EQ(DocumentSubText(document, 5000, 20), whole.mid(5000, 20));
    EXPECT_EQ(layout->BlocksAsked, 0);
}

TEST(ControlText, LineBounds) {
    QTextEdit edit;
    SetEditTextW(&edit, "ab\rcd\r\rx");
    struct Case {
        int Position, Start, End;
    };
    const Case cases[] = {
        {1, 1, 3}, {2, 1, 3},  {3, 1, 3}, // the caret at the end of a line stays on it
        {4, 4, 6}, {6, 4, 6},             // the second line
        {7, 7, 7},                        // an empty line
        {8, 8, 9}, {9, 8, 9},             // the last line has no break after it
        {0, 1, 3}, {99, 8, 9},            // outside the text
    };
    for (const Case& c : cases) {
        int start = c.Position, end = 0;
        EditLineBounds(&edit, start, end);
        EXPECT_EQ(start, c.Start) << c.Position;
        EXPECT_EQ(end, c.End) << c.Position;
    }
}

TEST(ControlText, FindText) {
    QTextEdit edit;
    SetEditTextW(&edit, "Kot i kotek.\rKOT kot");
    struct Case {
        const char* Text;
        TFindTextOptions Options;
        int Start, Length, Found;
    };
    const Case cases[] = {
        {"kot", {}, 1, 99, 1},
        {"kot", {.MatchCase = true}, 1, 99, 7},
        {"kot", {.WholeWord = true}, 2, 99, 14},
        {"kot", {.WholeWord = true, .MatchCase = true}, 1, 99, 18},
        {"kot", {.Backward = true}, 1, 99, 18},
        {"kot", {.MatchCase = true, .Backward = true}, 1, 17, 7},
        {"kot", {.WholeWord = true, .Backward = true}, 1, 16, 14},
        {"kot", {}, 7, 2, -1},    // the range cuts the occurrence
        {"k.\rK", {}, 1, 99, 11}, // across a paragraph break
        {"pies", {}, 1, 99, -1},
        {"", {}, 1, 99, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditFindTextW(&edit, QString::fromUtf8(c.Text), c.Options, c.Start, c.Length), c.Found)
            << c.Text;
    QLineEdit line("kot");
    EXPECT_EQ(EditFindTextW(&line, "kot", {}, 1, 3), -1);
}

TEST(ControlText, CharacterAtPoint) {
    QTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    SetEditTextW(&edit, "Ala ma kota\rpies");
    QApplication::processEvents();
    EXPECT_EQ(EditCharAtPoint(&edit, PointOfChar(edit, 1)), -1); // the first character counts as none
    for (int position : {2, 5, 11, 13, 16})
        EXPECT_EQ(EditCharAtPoint(&edit, PointOfChar(edit, position)), position);
    const QPoint lastOfLine = PointOfChar(edit, 11);
    EXPECT_EQ(EditCharAtPoint(&edit, lastOfLine + QPoint(40, 0)), -1); // beyond the line's text
    const QPoint lastOfText = PointOfChar(edit, 16);
    EXPECT_EQ(EditCharAtPoint(&edit, {lastOfText.x(), 290}), -1); // below the last line
    QLineEdit line("abc");
    EXPECT_EQ(EditCharAtPoint(&line, {5, 5}), -1);
}

TEST(ControlText, Superscript) {
    QTextEdit edit;
    SetEditTextW(&edit, "m2 x");
    QTextCursor c(edit.document());
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
    auto formatOf = [&](int position) {
        QTextCursor at(edit.document());
        at.setPosition(position); // the format of the character before
        return at.charFormat();
    };
    struct Case {
        TSuperscript Kind;
        QTextCharFormat::VerticalAlignment Alignment;
    };
    for (const Case& k : {Case{TSuperscript::Superscript, QTextCharFormat::AlignSuperScript},
                          Case{TSuperscript::Subscript, QTextCharFormat::AlignSubScript},
                          Case{TSuperscript::Normal, QTextCharFormat::AlignNormal}}) {
        SetSelSuperscript(&edit, k.Kind);
        EXPECT_EQ(formatOf(2).verticalAlignment(), k.Alignment);
        EXPECT_EQ(formatOf(1).verticalAlignment(), QTextCharFormat::AlignNormal); // the "m"
        EXPECT_EQ(formatOf(2).fontWeight(), QFont::Bold);                         // nothing else changes
    }
}

// The extremes of int as positions and lengths, a missing control and an
// empty text: every position function stays within the text.
TEST(ControlText, ExtremeNumbersStayInTheText) {
    QTextEdit rich;
    QPlainTextEdit plain;
    QLineEdit line;
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    for (QWidget* edit : {static_cast<QWidget*>(&rich), static_cast<QWidget*>(&plain), static_cast<QWidget*>(&line)}) {
        for (const QString& text : {QString(), QStringLiteral("abc")}) {
            SetEditTextW(edit, text);
            const int length = static_cast<int>(text.size());
            SetEditSelStart(edit, Min);
            EXPECT_EQ(EditSelStart(edit), 1);
            SetEditSelLength(edit, Max);
            EXPECT_EQ(EditSelLength(edit), length);
            SetEditSelLength(edit, Min);
            EXPECT_EQ(EditSelLength(edit), 0);
            SetEditSelStart(edit, Max);
            EXPECT_EQ(EditSelStart(edit), length + 1);
            SetEditSelLength(edit, Max);
            EXPECT_EQ(EditSelLength(edit), 0);
            for (int start : {Min, -1, 0, 1, Max})
                for (int count : {Min, 0, 2, Max}) {
                    const QString part = GetEditSubTextW(edit, start, count);
                    EXPECT_LE(part.size(), length);
                    EXPECT_GE(EditFindTextW(edit, QStringLiteral("b"), {}, start, count), -1);
                }
            for (int position : {Min, 0, Max}) {
                int start = position, end = 0;
                EditLineBounds(edit, start, end);
                EXPECT_GE(start, 1);
                EXPECT_LE(end, length + 1);
            }
        }
    }
    for (QPoint p : {QPoint(Min, Min), QPoint(Max, Max), QPoint(-5, 10)})
        EXPECT_EQ(EditCharAtPoint(&rich, p), -1);
    EXPECT_EQ(EditTextW(nullptr), QString());
    EXPECT_EQ(EditTextLength(nullptr), 0);
    SetEditSelStart(nullptr, 3);
    SetEditSelTextW(nullptr, QStringLiteral("x"));
    SetSelSuperscript(nullptr, TSuperscript::Subscript);
    EXPECT_FALSE(IsEditReadOnly(nullptr));
}

// A long paragraph set into a rich edit not shown (a tab in the background)
// is held as setPlainText holds it, caret at the start, no undo step, the
// edit's font on the text, and with no itemized copy of the paragraph: the
// caret is placed without asking for its line.
TEST(ControlText, ALongTextIntoAHiddenEditKeepsNoCopyOfItsParagraph) {
    const auto heap = HeapBytesInUse;
    QString text;
    while (text.size() < 1024 * 1024) text += QStringLiteral("Ala ma kota, a kot ma Alę. ");
    text += QStringLiteral("\nKoniec\vlinii.");
    QFont font = QApplication::font();
    font.setPointSize(17);
    const auto filled = [&](bool ours, long long& grown) {
        auto edit = std::make_unique<QTextEdit>();
        edit->resize(400, 300);
        edit->setCurrentFont(font);
        SetEditTextW(edit.get(), QStringLiteral("stary tekst"));
        const long long before = heap();
        if (ours)
            SetEditTextW(edit.get(), text);
        else
            edit->setPlainText(QString(text).replace(u'\v', QChar(QChar::LineSeparator)));
        grown = heap() - before;
        return edit;
    };
    long long ourGrowth = 0, plainGrowth = 0;
    const auto plain = filled(false, plainGrowth);
    const auto ours = filled(true, ourGrowth);
    EXPECT_EQ(ours->toPlainText(), plain->toPlainText());
    EXPECT_EQ(ours->document()->blockCount(), 2);
    EXPECT_EQ(ours->textCursor().position(), 0);
    EXPECT_FALSE(ours->textCursor().hasSelection());
    EXPECT_FALSE(ours->document()->isUndoAvailable());
    EXPECT_EQ(ours->document()->isModified(), plain->document()->isModified());
    for (const int at : {1, 500000, static_cast<int>(text.size()) - 3}) {
        QTextCursor a(ours->document()), b(plain->document());
        a.setPosition(at);
        b.setPosition(at);
        EXPECT_EQ(a.charFormat(), b.charFormat()) << at;
        EXPECT_EQ(a.blockFormat(), b.blockFormat()) << at;
    }
    EXPECT_EQ(ours->currentFont().pointSize(), 17);
    // Typing still goes in at the caret, as one undo step.
    ours->textCursor().insertText(QStringLiteral("X"));
    EXPECT_TRUE(ours->toPlainText().startsWith(QStringLiteral("XAla")));
    EXPECT_TRUE(ours->document()->isUndoAvailable());
    if (plainGrowth <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    // The copy alone is two bytes a character (2 MB).
    EXPECT_LT(ourGrowth, plainGrowth - 1024 * 1024) << ourGrowth << " bytes, " << plainGrowth << " with setPlainText";
}
