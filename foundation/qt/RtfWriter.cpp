#include "foundation/qt/RtfWriter.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <vector>

namespace {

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
                out += QByteArray::number(static_cast<qint16>(c));
                out += '?';
            }
            break;
        }
    }
}

int ColourIndex(std::vector<QRgb>& table, QRgb rgb) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == rgb) return static_cast<int>(i) + 1;
    table.push_back(rgb);
    return static_cast<int>(table.size());
}

} // namespace

QByteArray WriteRtf(const QTextDocument& doc) {
    QByteArray body;
    std::vector<QRgb> colours; // entry i is "\cf(i+1)"
    body.reserve(doc.characterCount() + 1024);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        body += "\\pard\\plain ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            body += '{';
            const qsizetype start = body.size();
            if (f.fontWeight() >= QFont::DemiBold) body += "\\b";
            if (f.fontItalic()) body += "\\i";
            if (f.fontUnderline()) body += "\\ul";
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) body += "\\super";
            else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) body += "\\sub";
            if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
                body += "\\fs";
                body += QByteArray::number(static_cast<int>(std::lround(f.fontPointSize() * 2)));
            }
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
                body += "\\cf";
                body += QByteArray::number(ColourIndex(colours, f.foreground().color().rgb()));
            }
            if (body.size() > start) body += ' '; // ends the last control word
            AppendText(body, frag.text());
            body += '}';
        }
        body += "\\par\n";
    }
    QByteArray out;
    out.reserve(body.size() + 256 + static_cast<qsizetype>(colours.size()) * 32);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil\\fcharset0 Sans;}}\n{\\colortbl;";
    for (QRgb c : colours) {
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
               "\\blue" + QByteArray::number(qBlue(c)) + ';';
    }
    out += "}\n";
    out += body;
    out += "}\n";
    return out;
}
