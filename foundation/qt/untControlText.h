#pragma once
// The text of the controls that hold language text, as Unicode: rich edits
// (QTextEdit, QPlainTextEdit), edits (QLineEdit), and for a few operations
// grids (QTableWidget) and list boxes (QListWidget).
//
// The control's text
// ------------------
// Everything that counts positions in a control counts them in one text,
// the control's text:
//   - a rich edit's paragraphs joined by one "\r" each (no break after the
//     last paragraph); a line break inside a paragraph is one "\v"; a table
//     cell boundary is one "\r" like a paragraph break; every other character
//     is the document's own (a non-breaking space stays one);
//   - an edit's text as it stands;
//   - nothing (the empty text) for grids and list boxes.
// So every paragraph break is exactly one character, and position p of the
// control's text is the document position p - 1 of a QTextCursor. Text put
// into a rich edit may break its paragraphs with CR LF, CR, LF or U+2029:
// each becomes one paragraph break; "\v" and U+2028 become a line break.
//
// Positions are 1-based: 1 is the first character, length + 1 just after
// the last; a position that finds nothing is -1. A selection start is the
// position of its first character (of the character after the caret when
// the selection is empty).
//
// Window thread only.

#include <QPoint>
#include <QString>

class QWidget;
class QTextDocument;

// A rich edit's document; nullptr for any other control.
QTextDocument* EditDocument(const QWidget* control);
bool IsRichEdit(const QWidget* control);

// The control's text (see above), and the same text of a document.
QString EditTextW(const QWidget* control);
QString DocumentText(const QTextDocument& doc);
// DocumentText(doc).mid(start, count) with start 0-based, read without a
// copy of the whole text: a long document is read a piece at a time.
QString DocumentSubText(const QTextDocument& doc, int start, int count);
// Replaces the whole text of a rich edit or an edit; nothing for others.
void SetEditTextW(QWidget* control, const QString& text);
// Replaces a rich edit's or an edit's contents with a document's; a
// QTextEdit takes its formats too.
void SetEditDocument(QWidget* control, const QTextDocument& doc);
int EditTextLength(const QWidget* control);
// The part of the control's text from start over count characters, cut to
// the text; empty when start lies outside 1..length.
QString GetEditSubTextW(const QWidget* control, int start, int count);

// The selection (the edit's own); 1 and 0 for controls without one.
int EditSelStart(const QWidget* control);
int EditSelLength(const QWidget* control);
// Moves the caret before the character at position (cut to 1..length + 1),
// with nothing selected.
void SetEditSelStart(QWidget* control, int position);
// Selects length characters from the selection start (cut to the text).
void SetEditSelLength(QWidget* control, int length);
// The text replaces the selection of a rich edit or an edit (and goes in at
// the caret when nothing is selected); the caret ends after it.
void SetEditSelTextW(QWidget* control, const QString& text);

// The line around a position: position becomes the line's first position
// (just after the previous "\r" or "\n" before it, 1 when there is none) and
// end the position of the next "\r" or "\n" at or after it (length + 1 when
// there is none). A position on a break belongs to the line the break ends.
void EditLineBounds(const QWidget* control, int& position, int& end);

// The position of the character of a rich edit under a point of its
// viewport; -1 when the point lies beyond the end of its line's text, above
// or below the text, or over the text's first character (position 1 counts
// as none, as callers expect of the rich edit).
int EditCharAtPoint(const QWidget* control, QPoint point);

struct TFindTextOptions {
    bool WholeWord = false; // letters or digits on neither side
    bool MatchCase = false;
    bool Backward = false; // the last occurrence in the range instead of the first
};
// The position of an occurrence of text lying wholly within the length
// characters from start (cut to the text) of a rich edit; -1 when there is
// none, for an empty text, and for other controls.
int EditFindTextW(const QWidget* control, const QString& text, const TFindTextOptions& options, int start,
                  int length);

// The read-only state of a rich edit; false and nothing for other controls.
bool IsEditReadOnly(const QWidget* control);
void SetEditReadOnly(QWidget* control, bool readOnly);
// A rich edit in plain-text mode loads and saves files as plain text and
// takes no formats from pasted text; a QPlainTextEdit always is in it.
bool IsEditPlainText(const QWidget* control);
void SetEditPlainText(QWidget* control, bool plain);
// Begins (begin true) or ends an update of many changes: the control is not
// repainted until it ends.
void EditBeginUpdate(QWidget* control, bool begin);

enum class TSuperscript { Superscript = 0, Subscript = 1, Normal = 2 };
// The vertical position of a QTextEdit's selected characters (of what is
// typed next when nothing is selected); nothing else of their format changes.
void SetSelSuperscript(QWidget* control, TSuperscript kind);
