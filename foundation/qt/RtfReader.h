#pragma once
// Reading RTF into a QTextDocument: the text with its paragraphs and line
// breaks, the character formats font family (from the font table; a run in
// no font of its own takes the default font "\deff"), bold, italic,
// underline, size, colour, superscript and subscript, and the paragraph
// formats alignment, indents (left, right, first line), spacing before and
// after, line spacing and list items (a paragraph with "\ls" or a list
// text; the list text's bullet or number gives the list's style, and is not
// read as text). Tables come in as text: a tab between cells, a paragraph
// break after each row. Groups the reader does not know, and every "\*"
// group, are skipped whole. 8-bit text is read in the code page of its
// font's character set, else of "\ansicpg" (Windows-1250, -1251, -1252 and
// -1254; any other page reads as Windows-1252). Indents and spacing in
// twips become pixels at 96 to the inch.
//
// The input is outside input: nesting, table sizes and the file size are
// bounded, every step consumes input, and damage never throws.

#include <QByteArrayView>
#include <QString>

class QTextDocument;

enum class TRtfReadStatus {
    Ok,
    NotRtf,   // no "{\rtf" at the start; the document is left as it was
    TooLarge, // over MaxRtfInputSize; the document is left as it was
    Damaged   // cut short, nested too deep, unbalanced or over the limits below: the document
              // holds the text read so far
};

inline constexpr qsizetype MaxRtfInputSize = qsizetype{512} * 1024 * 1024;
inline constexpr int MaxRtfGroupDepth = 200;

struct TRtfReadResult {
    TRtfReadStatus Status = TRtfReadStatus::Ok;
    QString Error; // empty when Status is Ok
    bool Ok() const { return Status == TRtfReadStatus::Ok; }
};

// What a document read from RTF may hold at most. A document costs far more
// memory and time per paragraph and per run of one format than per byte of
// its RTF, so these bound what a small file can make the reader build.
struct TRtfReadLimits {
    int Paragraphs = 1000000;
    int Runs = 2000000; // runs of text of one format, tabs between table cells included
};

// The page the document was written for, in twips ("\paperw", "\paperh",
// "\margl", "\margr", "\margt", "\margb"); 0 where the RTF gave none. The
// reader keeps it with the document and the writer writes it back, so a
// document opened and saved keeps its page (the editor lays text out
// without it).
struct TRtfPage {
    int Width = 0, Height = 0, Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const TRtfPage&) const = default;
};
TRtfPage RtfPageOf(const QTextDocument& doc);
void SetRtfPage(QTextDocument& doc, const TRtfPage& page);

// Replaces the document's contents with the RTF's (and its page); "\plain"
// sets the size to RTF's default of 12 points.
TRtfReadResult ReadRtf(QByteArrayView rtf, QTextDocument& doc, const TRtfReadLimits& limits = {});
