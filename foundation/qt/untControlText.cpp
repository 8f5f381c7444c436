#include "foundation/qt/untControlText.h"

#include "foundation/qt/RtfReader.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr char16_t ParagraphBreak = u'\r';
constexpr char16_t LineBreak = u'\v';
// The frame markers a document holds around tables.
constexpr char16_t BeginningOfFrame = 0xFDD0;
constexpr char16_t EndOfFrame = 0xFDD1;

QTextCursor EditCursor(const QWidget* control) {
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->textCursor();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->textCursor();
    return {};
}

void SetEditCursor(QWidget* control, const QTextCursor& cursor) {
    if (auto* e = qobject_cast<QTextEdit*>(control))
        e->setTextCursor(cursor);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        e->setTextCursor(cursor);
}

// A rich edit's cursor at a document position, cut to the document.
QTextCursor CursorAt(QTextDocument* doc, int docPosition) {
    QTextCursor c(doc);
    c.setPosition(std::clamp(docPosition, 0, doc->characterCount() - 1));
    return c;
}

bool IsBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

QTextDocument* EditDocument(const QWidget* control) {
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->document();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->document();
    return nullptr;
}

bool IsRichEdit(const QWidget* control) {
    return EditDocument(control) != nullptr;
}

namespace {

// The document's breaks as the control's text has them.
void MapBreaks(QString& text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case BeginningOfFrame:
        case EndOfFrame:
            c = ParagraphBreak;
            break;
        case QChar::LineSeparator:
            c = LineBreak;
            break;
        default:
            break;
        }
    }
}

} // namespace

QString DocumentText(const QTextDocument& doc) {
    QString text = doc.toRawText();
    MapBreaks(text);
    return text;
}

QString DocumentSubText(const QTextDocument& doc, int start, int count) {
    const int length = doc.characterCount() - 1;
    if (start < 0 || start >= length || count <= 0) return {};
    const int end = start + std::min(count, length - start);
    QString text;
    text.reserve(end - start);
    // Every block is read apart and the break that ends it on its own (a
    // selection across cells or frames would grow to whole cells). No
    // cursor is placed: one placed outside an edit lays its block out, and
    // the layout keeps a copy of the block's text for as long as the block
    // stays unchanged, which a text of many paragraphs read one by one would
    // pay for all of them.
    for (int at = start; at < end;) {
        const QTextBlock block = doc.findBlock(at);
        const int blockEnd = block.isValid() ? block.position() + block.length() - 1 : at;
        if (at >= blockEnd) {
            text += doc.characterAt(at);
            ++at;
            continue;
        }
        const int to = std::min(end, blockEnd);
        if (block.length() <= 2 * (to - at) + 4096) {
            text += QStringView(block.text()).mid(at - block.position(), to - at);
        } else {
            // A piece of a long block: its text copied whole for each piece
            // would make reading it in pieces quadratic.
            for (int p = at; p < to; ++p)
                text += doc.characterAt(p);
        }
        at = to;
    }
    MapBreaks(text);
    return text;
}

QString EditTextW(const QWidget* control) {
    if (QTextDocument* doc = EditDocument(control)) return DocumentText(*doc);
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    return {};
}

namespace {

// The text as a rich edit takes it: "\v" becomes a line break; the cursor
// turns every form of paragraph break into one.
QString RichEditInput(const QString& text) {
    QString in = text;
    in.replace(LineBreak, QChar(QChar::LineSeparator));
    return in;
}

// A long text into a rich edit that is not shown. The edit's setPlainText
// places the caret at the start, and placing it itemizes the paragraph it
// stands in to find its line: the paragraph's layout then keeps a copy of
// its text, and itemizing takes several bytes more a character while it
// runs (a pasted paragraph of 10 MB: some 60 MB). Here the caret is placed
// before a stand-in character while the paragraph is that one character;
// the text goes in behind it and the stand-in goes, so the caret never
// moves and nothing is itemized until the edit is shown. The rest is as
// setPlainText leaves it: the stand-in carries the edit's format to the
// text, no undo step, the modified flag as the reset left it.
void SetHiddenRichEditText(QTextEdit& e, const QString& text) {
    e.setPlainText(QStringLiteral(" "));
    QTextDocument& doc = *e.document();
    const bool undo = doc.isUndoRedoEnabled();
    const bool modified = doc.isModified();
    doc.setUndoRedoEnabled(false);
    QTextCursor at(&doc);
    at.beginEditBlock();
    at.movePosition(QTextCursor::End);
    at.insertText(text);
    at.setPosition(0);
    at.setPosition(1, QTextCursor::KeepAnchor);
    at.removeSelectedText();
    at.endEditBlock();
    doc.setUndoRedoEnabled(undo);
    doc.setModified(modified);
}

} // namespace

void SetEditTextW(QWidget* control, const QString& text) {
    // Below this a paragraph's itemizing costs little.
    constexpr qsizetype LongText = 1 << 16;
    if (auto* e = qobject_cast<QTextEdit*>(control)) {
        if (!e->isVisible() && text.size() >= LongText)
            SetHiddenRichEditText(*e, RichEditInput(text));
        else
            e->setPlainText(RichEditInput(text));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        e->setPlainText(RichEditInput(text));
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
}

void SetEditDocument(QWidget* control, const QTextDocument& doc) {
    if (auto* e = qobject_cast<QTextEdit*>(control)) {
        e->document()->clear();
        QTextCursor(e->document()).insertFragment(QTextDocumentFragment(&doc));
        // The page the document was written for goes with it (none: none).
        SetRtfPage(*e->document(), RtfPageOf(doc));
    } else {
        SetEditTextW(control, DocumentText(doc));
    }
}

int EditTextLength(const QWidget* control) {
    if (QTextDocument* doc = EditDocument(control)) return doc->characterCount() - 1;
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return static_cast<int>(e->text().size());
    return 0;
}

QString GetEditSubTextW(const QWidget* control, int start, int count) {
    if (QTextDocument* doc = EditDocument(control)) return DocumentSubText(*doc, start - 1, count);
    const QString text = EditTextW(control);
    if (start < 1 || start > text.size() || count <= 0) return {};
    return text.mid(start - 1, count);
}

int EditSelStart(const QWidget* control) {
    if (IsRichEdit(control)) return EditCursor(control).selectionStart() + 1;
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition()) + 1;
    return 1;
}

int EditSelLength(const QWidget* control) {
    if (IsRichEdit(control)) {
        const QTextCursor c = EditCursor(control);
        return c.selectionEnd() - c.selectionStart();
    }
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->hasSelectedText() ? e->selectionLength() : 0;
    return 0;
}

void SetEditSelStart(QWidget* control, int position) {
    // Any int is a position: the smallest is cut to the start, not wrapped.
    position = std::max(position, 1);
    if (QTextDocument* doc = EditDocument(control))
        SetEditCursor(control, CursorAt(doc, position - 1));
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setCursorPosition(std::clamp(position - 1, 0, static_cast<int>(e->text().size())));
}

void SetEditSelLength(QWidget* control, int length) {
    const int start = EditSelStart(control) - 1;
    if (QTextDocument* doc = EditDocument(control)) {
        QTextCursor c = CursorAt(doc, start);
        // Counted wide, so that the largest length reaches the end instead of wrapping.
        const qsizetype end = std::clamp<qsizetype>(qsizetype{start} + std::max(length, 0), 0,
                                                    doc->characterCount() - 1);
        c.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        SetEditCursor(control, c);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setSelection(start, std::clamp(length, 0, static_cast<int>(e->text().size()) - start));
    }
}

void SetEditSelTextW(QWidget* control, const QString& text) {
    if (IsRichEdit(control)) {
        QTextCursor c = EditCursor(control);
        c.insertText(RichEditInput(text));
        SetEditCursor(control, c);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->insert(text);
    }
}

void EditLineBounds(const QWidget* control, int& position, int& end) {
    const QString text = EditTextW(control);
    const int length = static_cast<int>(text.size());
    const int at = std::clamp(position, 1, length + 1);
    int start = at - 1; // the search back begins before the position
    while (start >= 1 && !IsBreak(text[start - 1]))
        --start;
    position = start + 1;
    end = at;
    while (end <= length && !IsBreak(text[end - 1]))
        ++end;
}

int EditCharAtPoint(const QWidget* control, QPoint point) {
    QTextCursor c;
    QRect caret;
    if (auto* e = qobject_cast<const QTextEdit*>(control)) {
        c = e->cursorForPosition(point);
        caret = e->cursorRect(c);
    } else if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) {
        c = e->cursorForPosition(point);
        caret = e->cursorRect(c);
    } else {
        return -1;
    }
    const QTextBlock block = c.block();
    const QTextLayout* layout = block.layout();
    if (!layout) return -1;
    const int inBlock = c.position() - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) return -1;
    // The nearest caret may lie on another line than the point (above or
    // below the text); the point must lie within the caret's line.
    if (point.y() < caret.top() || point.y() > caret.bottom()) return -1;
    const qreal lineLeft = caret.left() - line.cursorToX(inBlock);
    const int onChar = line.xToCursor(point.x() - lineLeft, QTextLine::CursorOnCharacter);
    if (onChar < line.textStart() || onChar >= line.textStart() + line.textLength()) return -1;
    if (point.x() - lineLeft >= line.cursorToX(line.textStart() + line.textLength())) return -1;
    const int position = block.position() + onChar + 1;
    return position <= 1 ? -1 : position;
}

namespace {

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber();
}

bool IsWholeWordAt(const QString& text, qsizetype at, qsizetype length) {
    return (at == 0 || !IsWordChar(text[at - 1])) &&
           (at + length >= text.size() || !IsWordChar(text[at + length]));
}

} // namespace

int EditFindTextW(const QWidget* control, const QString& text, const TFindTextOptions& options, int start,
                  int length) {
    if (!IsRichEdit(control) || text.isEmpty()) return -1;
    const QString all = EditTextW(control);
    const qsizetype from = std::clamp<qsizetype>(qsizetype{start} - 1, 0, all.size());
    const qsizetype to = std::clamp<qsizetype>(from + std::max(length, 0), from, all.size());
    const QStringView range = QStringView(all).sliced(from, to - from);
    const Qt::CaseSensitivity cs = options.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype at = options.Backward ? range.lastIndexOf(text, -1, cs) : range.indexOf(text, 0, cs);
    while (at >= 0 && options.WholeWord && !IsWholeWordAt(all, from + at, text.size())) {
        if (options.Backward)
            at = at == 0 ? -1 : range.lastIndexOf(text, at - 1, cs);
        else
            at = range.indexOf(text, at + 1, cs);
    }
    return at < 0 ? -1 : static_cast<int>(from + at + 1);
}

bool IsEditReadOnly(const QWidget* control) {
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control)) return e->isReadOnly();
    return false;
}

void SetEditReadOnly(QWidget* control, bool readOnly) {
    if (auto* e = qobject_cast<QTextEdit*>(control))
        e->setReadOnly(readOnly);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        e->setReadOnly(readOnly);
}

bool IsEditPlainText(const QWidget* control) {
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return !e->acceptRichText();
    return qobject_cast<const QPlainTextEdit*>(control) != nullptr;
}

void SetEditPlainText(QWidget* control, bool plain) {
    if (auto* e = qobject_cast<QTextEdit*>(control)) e->setAcceptRichText(!plain);
}

void EditBeginUpdate(QWidget* control, bool begin) {
    if (control) control->setUpdatesEnabled(!begin);
}

void SetSelSuperscript(QWidget* control, TSuperscript kind) {
    auto* e = qobject_cast<QTextEdit*>(control);
    if (!e) return;
    QTextCharFormat format;
    format.setVerticalAlignment(kind == TSuperscript::Superscript ? QTextCharFormat::AlignSuperScript
                                : kind == TSuperscript::Subscript ? QTextCharFormat::AlignSubScript
                                                                  : QTextCharFormat::AlignNormal);
    e->mergeCurrentCharFormat(format);
}
