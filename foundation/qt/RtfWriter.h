#pragma once
// Writing a QTextDocument as RTF: every paragraph ends with "\par", line
// breaks are "\line", every character above ASCII is written as "\uN" with a
// "?" for readers that do not know it, and each run of text carries its
// bold, italic, underline, size, colour, superscript and subscript. What
// ReadRtf reads back has the same text and these formats.

#include <QByteArray>

class QTextDocument;

QByteArray WriteRtf(const QTextDocument& doc);
