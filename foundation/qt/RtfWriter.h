#pragma once
// Writing a QTextDocument as RTF: every paragraph ends with "\par", line
// breaks are "\line", every character above ASCII is written as "\uN" with a
// "?" for readers that do not know it, and each run of text carries its
// font family (the document's default font is font 0, and a run in it names
// none), bold, italic, underline, size, colour, superscript and subscript.
// Each paragraph carries its alignment, indents (left, right, first line),
// spacing before and after, line spacing and, for an item of a list, the
// list (defined in the list tables, with its bullet or number as list text
// for readers without lists). What ReadRtf reads back has the same text and
// these formats; indents and spacing go through twips, so they come back to
// within 1/15 of a pixel.

#include <QByteArray>

class QTextDocument;

QByteArray WriteRtf(const QTextDocument& doc);
