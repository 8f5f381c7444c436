/*
 * Model turns a document into lines of text: first the page, then for each block a line from
 * BlockFormatOf and, under it, a line for each merged run with the marks from CharFormatOf. The
 * map of list numbers lives for one call of Model and is handed to every block, so items of one
 * list get one number. Most values equal to the default are left out, so a format that spells them
 * out compares equal to one that does not set them.
 */
#pragma once
// The document model that RTF carries, as text that two documents can be
// compared by: every paragraph with its alignment, indents, spacing, line
// spacing and list (lists numbered by first appearance), and its runs of
// one format merged, each with its font family (none for the document's
// default), bold, italic, underline, vertical alignment, size and colour;
// and the page. Lengths are in twips, as RTF holds them. Shared by the RTF
// tests and the round-trip fuzz target.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <cmath>

#include "foundation/qt/RtfReader.h"

namespace rtf_model {

// One pixel counts as 15 twips, 1440 to the inch at 96 pixels, so 40 pixels give 600. Rounding
// hides the small differences that a conversion and back may leave.
inline int Twips(double pixels) {
    return static_cast<int>(std::lround(pixels * 15.0));
}

inline QString CharFormatOf(const QTextDocument& doc, const QTextCharFormat& f) {
    QString out;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty() && families.first() != doc.defaultFont().family())
        out += QStringLiteral(" font=") + families.first();
    if (f.fontWeight() >= QFont::DemiBold) out += QStringLiteral(" b");
    if (f.fontItalic()) out += QStringLiteral(" i");
    if (f.fontUnderline()) out += QStringLiteral(" ul");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) out += QStringLiteral(" super");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) out += QStringLiteral(" sub");
    // The size is counted in half points, so 8.5 points give fs=17; a run without a size of its
    // own gets no mark.
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        out += QStringLiteral(" fs=%1").arg(std::lround(f.fontPointSize() * 2));
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        out += QStringLiteral(" cf=%1").arg(f.foreground().color().rgb(), 0, 16);
    return out;
}

inline QString BlockFormatOf(const QTextDocument& doc, const QTextBlock& block,
                             QHash<const QTextList*, int>& lists) {
    const QTextBlockFormat f = block.blockFormat();
    QString out = QStringLiteral("P");
    // Left alignment gets no mark, so a paragraph with no alignment set and one set to the left
    // compare equal.
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        out += QStringLiteral(" qc");
    else if (align & Qt::AlignRight)
        out += QStringLiteral(" qr");
    else if (align & Qt::AlignJustify)
        out += QStringLiteral(" qj");
    const QTextList* list = block.textList();
    // Where the text starts, as the writer counts it.
    const double levels = f.indent() + (list ? std::max(list->format().indent(), 1) : 0);
    // A list counts for at least one level even if its format says 0. With no margin, an indent
    // width of 40 and a list at level 2, the text starts at 2 * 40 * 15 = 1200 twips.
    const int left = Twips(f.leftMargin() + levels * doc.indentWidth());
    if (left != 0) out += QStringLiteral(" li=%1").arg(left);
    if (Twips(f.rightMargin()) != 0) out += QStringLiteral(" ri=%1").arg(Twips(f.rightMargin()));
    if (!list && Twips(f.textIndent()) != 0) out += QStringLiteral(" fi=%1").arg(Twips(f.textIndent()));
    if (Twips(f.topMargin()) != 0) out += QStringLiteral(" sb=%1").arg(Twips(f.topMargin()));
    if (Twips(f.bottomMargin()) != 0) out += QStringLiteral(" sa=%1").arg(Twips(f.bottomMargin()));
    if (f.hasProperty(QTextFormat::LineHeight)) {
        const double h = f.lineHeight();
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // 240 stands for single spacing, so 150 percent gives 360. The test is made after
            // rounding: 100.1 percent is 240 and left out, while 100.4 percent is 241 and kept.
            if (h > 0 && std::lround(h * 240 / 100) != 240)
                out += QStringLiteral(" sl=%1mult").arg(std::lround(h * 240 / 100));
            break;
        case QTextBlockFormat::FixedHeight:
            // The sign keeps the two kinds apart: a fixed height is written as negative, a minimum
            // height as positive.
            out += QStringLiteral(" sl=-%1").arg(Twips(h));
            break;
        case QTextBlockFormat::MinimumHeight:
            out += QStringLiteral(" sl=%1").arg(Twips(h));
            break;
        default:
            break;
        }
    }
    if (list) {
        // The number is worked out before the insert, so the first list gets 1. Lists are told
        // apart by their address, which means nothing in another document; the numbers can be
        // compared.
        const int id = lists.contains(list) ? lists.value(list) : static_cast<int>(lists.size()) + 1;
        lists.insert(list, id);
        out += QStringLiteral(" list=%1 style=%2 level=%3")
                   .arg(id)
                   .arg(static_cast<int>(list->format().style()))
                   .arg(list->format().indent());
    }
    return out;
}

inline QString Model(const QTextDocument& doc) {
    QString out;
    const TRtfPage page = RtfPageOf(doc);
    out += QStringLiteral("page %1 %2 %3 %4 %5 %6\n")
               .arg(page.Width)
               .arg(page.Height)
               .arg(page.Left)
               .arg(page.Right)
               .arg(page.Top)
               .arg(page.Bottom);
    QHash<const QTextList*, int> lists;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        out += BlockFormatOf(doc, block, lists) + u'\n';
        QString runFormat, runText;
        bool first = true;
        // A run is held back until a fragment of another format arrives, because the editor may
        // split equal text into several fragments. The flag first, and not an empty runFormat,
        // says that no run is held, since text without any marks has an empty format too. The run
        // still held at the end of the block is written after the loop.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QString format = CharFormatOf(doc, frag.charFormat());
            if (!first && format == runFormat) {
                runText += frag.text();
                continue;
            }
            if (!first) out += QStringLiteral("  [") + runFormat + QStringLiteral(" ] ") + runText + u'\n';
            first = false;
            runFormat = format;
            runText = frag.text();
        }
        if (!first) out += QStringLiteral("  [") + runFormat + QStringLiteral(" ] ") + runText + u'\n';
    }
    return out;
}

} // namespace rtf_model
