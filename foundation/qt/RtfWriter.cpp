/*
 * Turns a QTextDocument into RTF in one walk over its blocks and their runs. The walk writes the
 * body into a buffer of its own and, on the way, gives numbers to the fonts, colours and lists it
 * meets. RTF wants those tables ahead of the text that refers to them, so the header is put
 * together after the walk and the body is appended last. The tables are shared by position: an
 * entry must keep its place once a number for it stands in the body, so they only grow at the end.
 */
#include "foundation/qt/RtfWriter.h"

#include "foundation/qt/RtfReader.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A twip is 1/1440 inch; a document's unit is a pixel at 96 per inch.
constexpr double TwipsPerPixel = 15.0;
// The hanging indent of a list item: where its bullet stands.
constexpr int ListBulletTwips = 360;
// Also bounds "\ilvl", which must name one of the levels ListTables writes.
constexpr int ListLevels = 9;

void AppendText(QByteArray& out, QStringView text) {
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case u'\u2028':
        case u'\n':
            out += "\\line ";
            break;
        case u'\u00A0':
            out += "\\~";
            break;
        default:
            if (c >= 0x20 && c < 0x80) out += static_cast<char>(c);
            else if (c >= 0x80) {
                out += "\\u";
                // RTF takes this number as signed 16-bit: U+2022 gives 8226, U+FFFD gives 65533 -
                // 65536 = -3.
                out += QByteArray::number(static_cast<qint16>(c));
                out += '?';
            }
            break;
        }
    }
}

// Finds or adds a colour and returns its position counted from 1, because entry 0 of the written
// table is the empty one before the first ";". The first colour met is therefore "\cf1".
int ColourIndex(std::vector<QRgb>& table, QRgb rgb) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == rgb) return static_cast<int>(i) + 1;
    table.push_back(rgb);
    return static_cast<int>(table.size());
}

// Counts from 0, unlike ColourIndex: the caller has already put the document's own family in place
// 0, so the first other family gets 1.
int FontIndex(QStringList& table, const QString& family) {
    qsizetype at = table.indexOf(family);
    if (at < 0) {
        table.append(family);
        at = table.size() - 1;
    }
    return static_cast<int>(at);
}

// Rounds to the nearest twip, so a length is off by at most half a twip, 1/30 of a pixel.
int Twips(double pixels) {
    return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

// Writes no delimiter after the number. What follows must be a backslash, a brace or a space, or a
// digit in the text would join the number.
void AppendWord(QByteArray& out, const char* word, int value) {
    out += word;
    out += QByteArray::number(value);
}

// The number format of a list style: "\levelnfc" and the character shown
// for a bullet (0 for a number).
struct TListKind {
    int Nfc;
    char16_t Bullet;
};

TListKind ListKindOf(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListCircle:
        return {23, u'\u25E6'};
    case QTextListFormat::ListSquare:
        return {23, u'\u25AA'};
    case QTextListFormat::ListDecimal:
        return {0, 0};
    case QTextListFormat::ListLowerAlpha:
        return {4, 0};
    case QTextListFormat::ListUpperAlpha:
        return {3, 0};
    case QTextListFormat::ListLowerRoman:
        return {2, 0};
    case QTextListFormat::ListUpperRoman:
        return {1, 0};
    // Discs land here, and so does any style without a case above.
    default:
        return {23, u'\u2022'};
    }
}

// The item's bullet or number as a reader without lists shows it.
QString ListItemText(const QTextList& list, const QTextBlock& block) {
    const TListKind kind = ListKindOf(list.format().style());
    // Taken from the same table as the list definition, so the list text and "\leveltext" show the
    // same bullet.
    if (kind.Bullet) return QString(QChar(kind.Bullet));
    QString text = list.itemText(block);
    // itemNumber counts from 0, so the first item falls back to "1.".
    return text.isEmpty() ? QStringLiteral("%1.").arg(list.itemNumber(block) + 1) : text;
}

// The list definitions: one list of nine levels for each list of the
// document, each with its override "\lsN" (N from 1).
QByteArray ListTables(const std::vector<QTextList*>& lists) {
    if (lists.empty()) return {};
    QByteArray out = "{\\*\\listtable";
    for (std::size_t n = 0; n < lists.size(); ++n) {
        const TListKind kind = ListKindOf(lists[n]->format().style());
        out += "{\\list\\listtemplateid" + QByteArray::number(static_cast<int>(n) + 1);
        // All nine levels get the list's one style; they differ only in indent and, for numbers,
        // in the level they refer to.
        for (int level = 0; level < ListLevels; ++level) {
            AppendWord(out, "{\\listlevel\\levelnfc", kind.Nfc);
            out += "\\leveljc0\\levelstartat1\\levelfollow0";
            if (kind.Bullet) {
                // "\'01" is the length of the level's text: the bullet alone.
                out += "{\\leveltext \\'01\\u" + QByteArray::number(static_cast<int>(kind.Bullet)) +
                       " ?;}{\\levelnumbers;}";
            } else {
                // Length two: a placeholder holding the level's own number, then the full stop.
                // The placeholder must be exactly two hex digits, so level 3 is written "\'03".
                // "\levelnumbers" then says that it stands at character 1.
                out += "{\\leveltext \\'02\\'" + QByteArray::number(level, 16).rightJustified(2, '0') + ".;}";
                out += "{\\levelnumbers\\'01;}";
            }
            AppendWord(out, "\\fi", -ListBulletTwips);
            // Level 0 gives 720 with a first line of -360, so the bullet stands at 360; level 8
            // gives 6480.
            AppendWord(out, "\\li", ListBulletTwips * 2 * (level + 1));
            out += '}';
        }
        AppendWord(out, "\\listid", static_cast<int>(n) + 1);
        out += "}";
    }
    out += "}\n{\\*\\listoverridetable";
    for (std::size_t n = 0; n < lists.size(); ++n) {
        // The override ties "\lsN" to the list whose "\listid" is the same N, so both loops must
        // number alike.
        AppendWord(out, "{\\listoverride\\listid", static_cast<int>(n) + 1);
        AppendWord(out, "\\listoverridecount0\\ls", static_cast<int>(n) + 1);
        out += '}';
    }
    out += "}\n";
    return out;
}

// The paragraph's format after "\pard": alignment, indents, spacing
// and, for a list item, its list.
void AppendParagraph(QByteArray& body, const QTextBlock& block, const QTextDocument& doc,
                     std::vector<QTextList*>& lists) {
    const QTextBlockFormat f = block.blockFormat();
    QTextList* list = block.textList();
    if (list) {
        std::size_t n = 0;
        // Compared by pointer: two lists of the same style stay two lists, each with its own
        // numbering.
        while (n < lists.size() && lists[n] != list)
            ++n;
        if (n == lists.size()) lists.push_back(list);
        // The group keeps its "\pard\plain" to itself, so the paragraph's own formats are not
        // reset by it.
        body += "{\\listtext\\pard\\plain ";
        AppendText(body, ListItemText(*list, block));
        body += "\\tab}";
        AppendWord(body, "\\ls", static_cast<int>(n) + 1);
        // Qt counts list indents from 1 and RTF levels from 0: indent 1 gives 0, indent 12 is held
        // at 8.
        AppendWord(body, "\\ilvl", std::clamp(list->format().indent() - 1, 0, ListLevels - 1));
    }
    // Left alignment writes nothing, since "\pard" has already set it.
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        body += "\\qc";
    else if (align & Qt::AlignRight)
        body += "\\qr";
    else if (align & Qt::AlignJustify)
        body += "\\qj";
    // Where the text starts: the margin, the indent levels and the list's.
    const double levels = f.indent() + (list ? std::max(list->format().indent(), 1) : 0);
    // With a margin of 10, one indent level and an indent width of 40 this is 50 pixels, or 750
    // twips.
    const int left = Twips(f.leftMargin() + levels * doc.indentWidth());
    // A list item hangs its bullet 360 twips back, or less where the text starts nearer the
    // margin: a left of 200 gives -200.
    const int first = list ? -std::min(left, ListBulletTwips) : Twips(f.textIndent());
    if (left != 0) AppendWord(body, "\\li", left);
    if (const int right = Twips(f.rightMargin()); right != 0) AppendWord(body, "\\ri", right);
    if (first != 0) AppendWord(body, "\\fi", first);
    if (const int before = Twips(f.topMargin()); before != 0) AppendWord(body, "\\sb", before);
    if (const int after = Twips(f.bottomMargin()); after != 0) AppendWord(body, "\\sa", after);
    if (f.hasProperty(QTextFormat::LineHeight)) {
        const double height = f.lineHeight();
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // Single spacing ("\sl240\slmult1") is what a reader takes without any.
            if (height > 0 && std::lround(height * 240 / 100) != 240) {
                // 240 stands for single spacing, so 150 percent gives 360.
                AppendWord(body, "\\sl", static_cast<int>(std::lround(height * 240 / 100)));
                body += "\\slmult1";
            }
            break;
        case QTextBlockFormat::FixedHeight:
            // The sign tells the two kinds apart: negative is an exact height, positive a minimum.
            // A fixed 20 pixels gives -300.
            AppendWord(body, "\\sl", -Twips(height));
            body += "\\slmult0";
            break;
        case QTextBlockFormat::MinimumHeight:
            AppendWord(body, "\\sl", Twips(height));
            body += "\\slmult0";
            break;
        default:
            break;
        }
    }
}

} // namespace

QByteArray WriteRtf(const QTextDocument& doc) {
    QByteArray body;
    std::vector<QRgb> colours; // entry i is "\cf(i+1)"
    // Font 0 is the document's own; a run of another family names its font.
    QStringList fonts{doc.defaultFont().family()};
    std::vector<QTextList*> lists; // entry i is "\ls(i+1)"
    body.reserve(doc.characterCount() + 1024);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // No "\plain": every run carries its own formats in its own group,
        // and a reader gives a run after "\plain" RTF's default size.
        body += "\\pard";
        AppendParagraph(body, block, doc, lists);
        // Ends the last control word. AppendParagraph leaves the body ending in one, at least
        // "\pard", so this space is not read as text.
        body += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            // The group confines the formats to this run, so none has to be switched off again.
            body += '{';
            // Marks where the run's control words begin, to tell below whether any were written.
            const qsizetype start = body.size();
            const QStringList families = f.fontFamilies().toStringList();
            if (!families.isEmpty() && !families.first().isEmpty() && families.first() != fonts.first())
                AppendWord(body, "\\f", FontIndex(fonts, families.first()));
            // RTF has bold or not bold, so every weight from DemiBold up becomes "\b".
            if (f.fontWeight() >= QFont::DemiBold) body += "\\b";
            if (f.fontItalic()) body += "\\i";
            if (f.fontUnderline()) body += "\\ul";
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) body += "\\super";
            else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) body += "\\sub";
            if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
                body += "\\fs";
                // "\fs" counts half points: 10.5 points gives 21.
                body += QByteArray::number(static_cast<int>(std::lround(f.fontPointSize() * 2)));
            }
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
                body += "\\cf";
                body += QByteArray::number(ColourIndex(colours, f.foreground().color().rgb()));
            }
            // Without a control word before it the space would be text: a plain run is "{abc}", a
            // bold one "{\b abc}".
            if (body.size() > start) body += ' '; // ends the last control word
            AppendText(body, frag.text());
            body += '}';
        }
        body += "\\par\n";
    }
    QByteArray out;
    out.reserve(body.size() + 512 + static_cast<qsizetype>(colours.size()) * 32);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype n = 0; n < fonts.size(); ++n) {
        AppendWord(out, "{\\f", static_cast<int>(n));
        out += "\\fnil\\fcharset0 ";
        // A ";" ends the entry: a name never holds one.
        AppendText(out, QString(fonts[n]).replace(u';', u' '));
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (QRgb c : colours) {
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
               "\\blue" + QByteArray::number(qBlue(c)) + ';';
    }
    out += "}\n";
    // Complete only now that the walk has met every list.
    out += ListTables(lists);
    const TRtfPage page = RtfPageOf(doc);
    const std::pair<const char*, int> pageWords[] = {{"\\paperw", page.Width}, {"\\paperh", page.Height},
                                                     {"\\margl", page.Left},   {"\\margr", page.Right},
                                                     {"\\margt", page.Top},    {"\\margb", page.Bottom}};
    bool pageGiven = false;
    // A measure the page does not give is 0 and is left out, so reading the file back leaves it at
    // 0.
    for (const auto& [word, twips] : pageWords)
        if (twips > 0) {
            AppendWord(out, word, twips);
            pageGiven = true;
        }
    if (pageGiven) out += '\n';
    out += body;
    // Closes the group opened by "{\rtf1".
    out += "}\n";
    return out;
}
