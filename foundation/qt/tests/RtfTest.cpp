/*
 * Checks the RTF reader and writer against each other, against hand-written RTF and against
 * LibreOffice. Most tests read RTF into a QTextDocument, or build one with a cursor, then look at
 * its text, formats, blocks and lists; the round-trip tests pass it through WriteRtf and ReadRtf
 * and compare again. Text, IndexOf and FormatAt look at single characters, Paragraphs sums up
 * whole paragraphs, and rtf_model::Model gives the full comparison. The seeds are used by index as
 * well as in a loop, so their order matters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <cmath>
#include <ostream>
#include <vector>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"
#include "foundation/qt/tests/RtfDocumentModel.h"

namespace {

QTextCharFormat FormatAt(const QTextDocument& doc, int pos) {
    // The cursor constructor wants a document it may change, though nothing is changed here.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor reports the format of the character before it, so it has to stand after the
    // character at pos.
    c.setPosition(pos + 1);
    return c.charFormat();
}

// The document's text with a '\n' for each paragraph break and every other
// character as it stands (line separators, no-break spaces).
QString Text(const QTextDocument& doc) {
    QString s = doc.toRawText();
    // One character replaces one, so an index into this text is also a position in the document;
    // FormatAt relies on that.
    s.replace(QChar::ParagraphSeparator, u'\n');
    return s;
}

int IndexOf(const QTextDocument& doc, const QString& s) {
    return Text(doc).indexOf(s);
}

QString ReadPlain(const QByteArray& rtf, TRtfReadStatus expect = TRtfReadStatus::Ok) {
    QTextDocument doc;
    TRtfReadResult r = ReadRtf(rtf, doc);
    // The text comes back whatever the status is, so damaged input can be checked for what was
    // read before the damage.
    EXPECT_EQ(r.Status, expect) << rtf.constData() << " : " << r.Error.toStdString();
    return Text(doc);
}

// A document with each format on its own word, in Polish and Spanish.
void BuildSample(QTextDocument& doc) {
    QTextCursor c(&doc);
    // An insert without a format would take over that of the text before it, so unmarked words are
    // given this empty format explicitly.
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat red;
    red.setForeground(QColor(200, 10, 20));
    QTextCharFormat sup;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    sub.setFontUnderline(true);
    QTextCharFormat big;
    big.setFontPointSize(17);
    big.setForeground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("Zażółć "), plain);
    c.insertText(QStringLiteral("gęślą"), bold);
    c.insertText(QStringLiteral(" jaźń "), italic);
    c.insertText(QStringLiteral("m²"), red);
    c.insertText(QStringLiteral("2"), sup);
    c.insertBlock();
    c.insertText(QStringLiteral("¿Qué tal, señor? {x}\\y\tz"), plain);
    c.insertText(QStringLiteral("H"), plain);
    c.insertText(QStringLiteral("2"), sub);
    // U+2028 breaks the line inside the paragraph, so it adds no block.
    c.insertText(QString(QChar(0x2028)) + QStringLiteral("Año "), big);
    c.insertText(QString::fromUtf8("\xF0\x9F\x98\x80"), plain); // outside the BMP
    c.insertBlock();
    // Two breaks in a row leave an empty paragraph, the third of the four blocks.
    c.insertBlock();
    c.insertText(QStringLiteral("koniec"), plain);
}

} // namespace

TEST(Rtf, RoundTripKeepsTextAndFormats) {
    QTextDocument doc;
    BuildSample(doc);
    QByteArray rtf = WriteRtf(doc);
    // char may be signed, and a byte above 127 would then be negative and pass the comparison
    // without the cast.
    for (char ch : rtf) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "RTF is 7-bit";
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(rtf, back).Ok());
    EXPECT_EQ(Text(back), Text(doc));
    EXPECT_EQ(back.blockCount(), 4);
    EXPECT_TRUE(FormatAt(back, IndexOf(back, "gęślą")).fontWeight() >= QFont::Bold);
    EXPECT_FALSE(FormatAt(back, IndexOf(back, "Zażółć")).fontWeight() >= QFont::Bold);
    EXPECT_TRUE(FormatAt(back, IndexOf(back, "jaźń")).fontItalic());
    EXPECT_EQ(FormatAt(back, IndexOf(back, "m²")).foreground().color(), QColor(200, 10, 20));
    // m² takes two characters, so the raised 2 stands two places after its start.
    EXPECT_EQ(FormatAt(back, IndexOf(back, "m²") + 2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    const int h = IndexOf(back, "H2");
    EXPECT_EQ(FormatAt(back, h).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(FormatAt(back, h + 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_TRUE(FormatAt(back, h + 1).fontUnderline());
    const QTextCharFormat big = FormatAt(back, IndexOf(back, "Año"));
    EXPECT_DOUBLE_EQ(big.fontPointSize(), 17);
    EXPECT_EQ(big.foreground().color(), QColor(0, 0, 255));
    // Written again, the text is the same RTF.
    EXPECT_EQ(WriteRtf(back), rtf);
}

TEST(Rtf, EmptyAndTrailingParagraphs) {
    // A \par at the very end closes the last paragraph and opens no new one, as the word processor
    // cases show. The empty paragraph after "a\n" is therefore easily lost, and these texts have
    // empty paragraphs at the start, at the end or alone.
    for (QString text : {QString(), QStringLiteral("a"), QStringLiteral("a\n"), QStringLiteral("\n\nb\n\n")}) {
        QTextDocument doc;
        doc.setPlainText(text);
        QTextDocument back;
        ASSERT_TRUE(ReadRtf(WriteRtf(doc), back).Ok());
        EXPECT_EQ(back.toPlainText(), text);
    }
}

TEST(Rtf, ReadsWhatWordProcessorsWrite) {
    struct Case {
        const char* Rtf;
        const char* Text; // UTF-8
    };
    const Case cases[] = {
        // code page of the document, and of the font's character set
        {R"({\rtf1\ansi\ansicpg1250 Za\'bf\'f3\'b3\'e6 \'9cwi\'ea\par})", "Zażółć świę"},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'b9\f0 \'b9})", "ą¹"},
        {R"({\rtf1\ansi\ansicpg1252 se\'f1or \'bfqu\'e9?})", "señor ¿qué?"},
        {R"({\rtf1\ansi\ansicpg1251 \'e4\'e0})", "да"},
        // \uN with its fall-back count, negative values and surrogates
        {R"({\rtf1\ansi\uc1 \u322?\u-10179?\u-8704? x})", "ł😀 x"},
        {R"({\rtf1\ansi\uc2 \u322\'b3\'b3y{\uc0 \u261 z}})", "łyąz"},
        {R"({\rtf1\ansi\uc1 \u322\'b3y})", "ły"},
        // the fall-back ends with its group; binary data is one fall-back character
        {R"({\rtf1\ansi\uc1 {\u322}y\u261\bin2 ??z})", "łyąz"},
        // skipped groups, known and starred
        {R"({\rtf1{\*\generator Foo;}{\info{\title T}}{\stylesheet{\s0 Normal;}}{\*\unknown{x}y}a{\pict\bin3 }}}}b})", "ab"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        // paragraphs, line breaks, tabs and special characters
        {"{\\rtf1 a\\par b\\line c\\tab d\\~e\\emdash\\{\\}\\\\\r\n\\par}", "a\nb\u2028c\td\u00A0e—{}\\"},
        {"{\\rtf1 a\\\nb}", "a\nb"},
        // tables as text
        {R"({\rtf1\trowd\cellx100\cellx200\intbl a\cell b\cell\row\trowd\intbl c\cell d\cell\row after\par})", "a\tb\nc\td\nafter"},
        // text after the end of the document is not read
        {R"({\rtf1 x}tail)", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPlain(c.Rtf), QString::fromUtf8(c.Text)) << c.Rtf;
}

TEST(Rtf, ReadsFormatsAndColourTable) {
    QTextDocument doc;
    // The colour table begins with an empty entry, so \cf2 is the second colour written out,
    // green, and \cf9 lies past the end. \fs counts half points, so 40 means 20 points.
    ASSERT_TRUE(ReadRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0})"
                        R"(\b B\b0 n{\i I}n\ul U\ulnone n\fs40 S\plain n\cf2 G\cf9 g{\super P}\sub s\nosupersub n})",
                        doc).Ok());
    ASSERT_EQ(Text(doc), "BnInUnSnGgPsn");
    // Only the first occurrence is looked at, so n stands for the one right after \b0; the other
    // letters differ at least in case.
    auto at = [&](QChar ch) { return FormatAt(doc, Text(doc).indexOf(ch)); };
    EXPECT_EQ(at('B').fontWeight(), QFont::Bold);
    EXPECT_NE(at('n').fontWeight(), QFont::Bold);
    EXPECT_TRUE(at('I').fontItalic());
    EXPECT_TRUE(at('U').fontUnderline());
    EXPECT_DOUBLE_EQ(at('S').fontPointSize(), 20);
    EXPECT_EQ(at('G').foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(at('g').foreground().style(), Qt::NoBrush); // no such colour
    EXPECT_EQ(at('P').verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(at('s').verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST(Rtf, RaisedAndLoweredTextIsSuperAndSubscript) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(R"({\rtf1 m{\up6 2}n\dn4 s\dn0 n\up P\up0 n})", doc).Ok());
    ASSERT_EQ(Text(doc), "m2nsnPn");
    const QString text = Text(doc);
    const struct {
        int at;
        QTextCharFormat::VerticalAlignment align;
    } cases[] = {{0, QTextCharFormat::AlignNormal},   {1, QTextCharFormat::AlignSuperScript},
                 {2, QTextCharFormat::AlignNormal},   {3, QTextCharFormat::AlignSubScript},
                 {4, QTextCharFormat::AlignNormal},   {5, QTextCharFormat::AlignSuperScript},
                 {6, QTextCharFormat::AlignNormal}};
    for (const auto& c : cases) EXPECT_EQ(FormatAt(doc, c.at).verticalAlignment(), c.align) << c.at;
}

TEST(Rtf, HalfASurrogatePairReadsAsTheReplacementCharacter) {
    const struct {
        const char* rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1 a\u-10179?\u-8704?b})", QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + "b"},
        {R"({\rtf1 a\u-10179?b})", QStringLiteral("a\uFFFDb")},       // high half alone
        {R"({\rtf1 a\u-8704?b})", QStringLiteral("a\uFFFDb")},        // low half alone
        {R"({\rtf1 a\u-8704?\u-10179?})", QStringLiteral("a\uFFFD\uFFFD")}, // in the wrong order, at the end
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(c.rtf, doc).Ok()) << c.rtf;
        EXPECT_EQ(Text(doc), c.text) << c.rtf;
        // What the writer makes of it reads back the same.
        QTextDocument back;
        ASSERT_TRUE(ReadRtf(WriteRtf(doc), back).Ok()) << c.rtf;
        EXPECT_EQ(Text(back), c.text) << c.rtf;
    }
}

TEST(Rtf, DamagedInputGivesErrorOrTextSoFar) {
    QTextDocument doc;
    doc.setPlainText("kept");
    // Input that is refused as not RTF must leave the document untouched, unlike damaged RTF,
    // which gives the text read so far.
    EXPECT_EQ(ReadRtf("plain text", doc).Status, TRtfReadStatus::NotRtf);
    EXPECT_EQ(ReadRtf("", doc).Status, TRtfReadStatus::NotRtf);
    EXPECT_EQ(doc.toPlainText(), "kept");

    EXPECT_EQ(ReadPlain(R"({\rtf1 abc\par de)", TRtfReadStatus::Damaged), "abc\nde");
    EXPECT_EQ(ReadPlain(R"({\rtf1 ab\)", TRtfReadStatus::Damaged), "ab");
    EXPECT_EQ(ReadPlain(R"({\rtf1 ab\'4)", TRtfReadStatus::Damaged), "ab");
    // The count after \bin goes past the end of the input, so the reader has to stop there; none
    // of xyz counts as text.
    EXPECT_EQ(ReadPlain(R"({\rtf1 ab\bin999999 xyz)", TRtfReadStatus::Damaged), "ab");
    EXPECT_EQ(ReadPlain(R"({\rtf1 a\u99999999999999999999?b\fs-2147483648 c\uc99999 \u65 d})"), "a\uFFFFbcA");
    // An unknown control word is passed over whole, however long it is.
    EXPECT_EQ(ReadPlain(QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + " b}"), "ab");

    // a small file cannot make the reader build an unbounded document
    const TRtfReadLimits limits{3, 4};
    struct Limited {
        const char* Rtf;
        TRtfReadStatus Status;
        const char* Text;
    };
    // With these limits three paragraphs fit and a fourth does not, and four runs fit while a
    // fifth does not. Cells count as well: a, tab, b and tab use up the four, so c is refused. The
    // text read up to the limit is kept.
    const Limited limited[] = {
        {R"({\rtf1 a\par b\par c\par})", TRtfReadStatus::Ok, "a\nb\nc"},
        {R"({\rtf1 a\par b\par c\par d\par e})", TRtfReadStatus::Damaged, "a\nb\nc"},
        {R"({\rtf1 {\b a}{\i b}{\b c}{\i d}})", TRtfReadStatus::Ok, "abcd"},
        {R"({\rtf1 {\b a}{\i b}{\b c}{\i d}{\b e}})", TRtfReadStatus::Damaged, "abcd"},
        {R"({\rtf1 a\cell b\cell c\cell\row})", TRtfReadStatus::Damaged, "a\tb\t"},
    };
    for (const Limited& c : limited) {
        QTextDocument doc;
        EXPECT_EQ(ReadRtf(c.Rtf, doc, limits).Status, c.Status) << c.Rtf;
        EXPECT_EQ(Text(doc), c.Text) << c.Rtf;
    }

    QByteArray deep = "{\\rtf1 top";
    // The groups are never closed, so the reader has to cope with 100000 open ones without running
    // out of stack. How many it follows is left open here, so only the start of the text is
    // compared.
    for (int i = 0; i < 100000; ++i) deep += "{x";
    EXPECT_EQ(ReadPlain(deep, TRtfReadStatus::Damaged).left(3), "top");
}

// ---- fonts and paragraphs

namespace {

// What a reader keeps of a paragraph: its text, the family of its first
// run, its alignment, indents in twips and whether it is a bulleted item.
struct TParagraph {
    QString Text;
    QString Family;
    Qt::Alignment Align;
    // Counted in twips from the page margin to the text, with the list levels included.
    int Left = 0;
    int First = 0;
    bool Bullet = false;
    // The generated comparison takes in every field, so a field added here becomes part of each
    // expected paragraph.
    bool operator==(const TParagraph&) const = default;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// TParagraph; without it a failure would print raw bytes.
void PrintTo(const TParagraph& p, std::ostream* os) {
    *os << '"' << p.Text.toStdString() << "\" " << p.Family.toStdString() << " align " << int(p.Align)
        << " left " << p.Left << " first " << p.First << (p.Bullet ? " bullet" : "");
}

std::vector<TParagraph> Paragraphs(const QTextDocument& doc) {
    std::vector<TParagraph> out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Empty paragraphs are left out, so an index in the result may differ from the block
        // number. The skip also makes sure that the block has a first fragment to read the family
        // from.
        if (block.text().isEmpty()) continue;
        const QTextBlockFormat f = block.blockFormat();
        TParagraph p;
        p.Text = block.text();
        const QStringList families = block.begin().fragment().charFormat().fontFamilies().toStringList();
        p.Family = families.isEmpty() ? QString() : families.first();
        p.Align = f.alignment() & (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify);
        // No alignment set means left, so both are kept as the same value.
        if (p.Align == Qt::Alignment()) p.Align = Qt::AlignLeft;
        const QTextList* list = block.textList();
        p.Bullet = list && list->format().style() == QTextListFormat::ListDisc;
        // The text's start; a list item's first line is its bullet's.
        const int levels = list ? list->format().indent() : 0;
        // With an indent width of 40 an item at level 1 gets 600 twips from its level; to arrive
        // at 709, as the LibreOffice items do, its margin has to supply the other 109.
        p.Left = static_cast<int>(std::lround((f.leftMargin() + levels * doc.indentWidth()) * 15));
        p.First = list ? 0 : static_cast<int>(std::lround(f.textIndent() * 15));
        out.push_back(p);
    }
    return out;
}

// A document LibreOffice wrote (soffice --headless --convert-to rtf of
// libreoffice.html beside it): a centred heading and a list in one font, a
// paragraph indented on the left and on its first line in another.
QByteArray LibreOfficeRtf() {
    // A file that cannot be opened gives no bytes, which ReadRtf refuses, so the test stops at its
    // first assertion.
    QFile file(QStringLiteral(VERTANIX_TEST_DATA "/documents/libreoffice.rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Its paragraphs as the office shows them.
std::vector<TParagraph> LibreOfficeParagraphs() {
    const QString serif = QStringLiteral("DejaVu Serif"), mono = QStringLiteral("DejaVu Sans Mono");
    // 1440 twips are one inch and 720 half an inch. The items share 709 as the start of their
    // text, with no first-line indent because Paragraphs reports 0 for list items.
    return {
        {QStringLiteral("Informe anual"), serif, Qt::AlignHCenter, 0, 0, false},
        {QStringLiteral(
             "El niño lee un libro en la biblioteca y después escribe una carta larga a su abuela."),
         mono, Qt::AlignLeft, 1440, 720, false},
        {QStringLiteral("Lista:"), serif, Qt::AlignLeft, 0, 0, false},
        {QStringLiteral("Uno"), serif, Qt::AlignLeft, 709, 0, true},
        {QStringLiteral("Dos"), serif, Qt::AlignLeft, 709, 0, true},
    };
}

} // namespace

TEST(Rtf, FontsAndParagraphsOfALibreOfficeDocumentComeBackAfterSaving) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(LibreOfficeRtf(), doc).Ok());
    const std::vector<TParagraph> expected = LibreOfficeParagraphs();
    EXPECT_EQ(Paragraphs(doc), expected);
    // The heading keeps its size and weight, the paragraph its spacing below.
    const QTextCharFormat heading = FormatAt(doc, 0);
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 24);
    EXPECT_GE(heading.fontWeight(), QFont::Bold);
    // 283 twips are not a whole number of pixels, so the margin is turned back into twips and
    // rounded before it is compared.
    EXPECT_EQ(std::lround(doc.findBlockByNumber(1).blockFormat().bottomMargin() * 15), 283);
    // Both items have to belong to one list object; two lists of one item each would look alike in
    // Paragraphs.
    EXPECT_EQ(doc.findBlockByNumber(3).textList(), doc.findBlockByNumber(4).textList());

    const QByteArray written = WriteRtf(doc);
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(written, back).Ok());
    EXPECT_EQ(Paragraphs(back), expected);
    // What was read from our own RTF has to give the same bytes again, so saving a document
    // repeatedly does not change it bit by bit.
    EXPECT_EQ(WriteRtf(back), written);
}

TEST(Rtf, ParagraphFormatsRoundTrip) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // The lengths are whole pixels and so whole twips: 30 is 450, 12 is 180, -20 is -300. They can
    // be compared exactly after the round trip.
    right.setRightMargin(30);
    right.setTopMargin(12);
    right.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(right);
    c.insertText(QStringLiteral("Derecha"));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    justified.setTextIndent(-20);
    justified.setLeftMargin(40);
    justified.setLineHeight(18, QTextBlockFormat::FixedHeight);
    c.insertBlock(justified);
    c.insertText(QStringLiteral("Justificado"));
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    numbers.setIndent(2);
    // An insertBlock without an argument would carry the justified format on, so an empty one is
    // given before the list is made from this block.
    c.insertBlock(QTextBlockFormat());
    c.createList(numbers);
    c.insertText(QStringLiteral("Primero"));
    // Here the carrying over is wanted: the new block stays in the list of the one before. The
    // empty format at the last insert leaves the list again.
    c.insertBlock();
    c.insertText(QStringLiteral("Segundo"));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("Fin"));

    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(doc), back).Ok());
    ASSERT_EQ(back.blockCount(), 5);
    const QTextBlockFormat r = back.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(r.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(r.rightMargin(), 30);
    EXPECT_DOUBLE_EQ(r.topMargin(), 12);
    EXPECT_EQ(r.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(r.lineHeight(), 150);
    const QTextBlockFormat j = back.findBlockByNumber(1).blockFormat();
    EXPECT_EQ(j.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(j.textIndent(), -20);
    EXPECT_DOUBLE_EQ(j.leftMargin(), 40);
    EXPECT_EQ(j.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(j.lineHeight(), 18);
    const QTextList* list = back.findBlockByNumber(2).textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(list->format().indent(), 2);
    // The same pointer shows that Segundo continues the list and does not start one of its own.
    EXPECT_EQ(back.findBlockByNumber(3).textList(), list);
    EXPECT_EQ(back.findBlockByNumber(4).textList(), nullptr);
    EXPECT_EQ(Text(back), "Derecha\nJustificado\nPrimero\nSegundo\nFin");
}

TEST(Rtf, LibreOfficeReadsTheFontsAndParagraphsWritten) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(LibreOfficeRtf(), doc).Ok());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile written(dir.filePath(QStringLiteral("ours.rtf")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(WriteRtf(doc));
    // The file must be closed, and so fully written out, before another program reads it.
    written.close();
    // LibreOffice opens what we wrote and writes it in its own way.
    QProcess convert;
    // A profile of its own keeps the conversion away from the user's settings and from an office
    // that is already running. The result has the same name as the input, so it goes to a separate
    // folder.
    convert.start(office, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"),
                           dir.filePath(QStringLiteral("out")), written.fileName()});
    ASSERT_TRUE(convert.waitForFinished(120000)) << "LibreOffice did not finish";
    QFile converted(dir.filePath(QStringLiteral("out/ours.rtf")));
    // The converted file itself is the proof of success; if it is not there, the failure shows
    // what the program printed.
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << convert.readAll().toStdString();
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(converted.readAll(), back).Ok());
    // The comparison is with the fixed list and not with doc, so a mistake made in both reading
    // and writing cannot cancel itself out.
    EXPECT_EQ(Paragraphs(back), LibreOfficeParagraphs());
}

namespace {

// Inputs the reader takes whose document must come back the same after a
// write and a read; the round-trip fuzz target starts from them too.
const char* const RoundTripSeeds[] = {
    // an empty paragraph just before a list item is no item
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}A\\par \\par {\\listtext\\'95\\tab}\\ls1\\ilvl0 B\\par }",
    "{\\rtf1\\ansi \\pard\\par\\pard{\\listtext 1.\\tab}\\ls2 one\\par{\\listtext 2.\\tab}\\ls2 two\\par}",
    // the paragraph after a list is no item
    "{\\rtf1\\ansi{\\listtext\\'95\\tab}\\ls1 item\\par\\pard\\qr after\\par}",
    // RTF's default size after \\plain, sizes and fonts
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\\plain plain {\\f1\\fs20 "
    "small}\\par}",
    // the page
    "{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 A4\\par}",
    "{\\rtf1\\ansi\\pard\\sl240\\slmult1 single\\par\\pard\\sl241\\slmult1 "
    "almost\\par\\pard\\sl-300\\slmult0 x\\par}",
    "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\b\\i\\ul red\\plain\\super up\\par}",
    "{\\rtf1}",
};

} // namespace

TEST(Rtf, ReadWriteReadGivesTheSameDocument) {
    for (const char* seed : RoundTripSeeds) {
        QTextDocument first;
        ASSERT_TRUE(ReadRtf(QByteArray(seed), first).Ok()) << seed;
        // The first read may drop what the document cannot hold, so the seed is not compared with
        // the written RTF; only the two documents have to agree.
        QTextDocument second;
        ASSERT_TRUE(ReadRtf(WriteRtf(first), second).Ok()) << seed;
        EXPECT_EQ(rtf_model::Model(second).toStdString(), rtf_model::Model(first).toStdString()) << seed;
    }
}

TEST(Rtf, ListItemsAreOnlyTheParagraphsWithTheirListText) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(QByteArray(RoundTripSeeds[0]), doc).Ok());
    // A, the blank line and B make three blocks; the last \par adds no fourth.
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(1).textList(), nullptr); // the blank line above the list
    EXPECT_NE(doc.findBlockByNumber(2).textList(), nullptr);
    // and it stays so in what is written
    const QByteArray written = WriteRtf(doc);
    // One \listtext means that the blank line was not written as an item either, which would turn
    // it into one at the next read.
    EXPECT_EQ(written.count("\\listtext"), 1) << written.constData();

    QTextDocument after;
    // In this seed \pard ends the list, so the right-aligned paragraph after it must not inherit
    // the item before.
    ASSERT_TRUE(ReadRtf(QByteArray(RoundTripSeeds[2]), after).Ok());
    ASSERT_EQ(after.blockCount(), 2);
    EXPECT_NE(after.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(after.findBlockByNumber(1).textList(), nullptr);
}

TEST(Rtf, PlainGivesTwelvePointsAndThePageComesBack) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(QByteArray(RoundTripSeeds[3]), doc).Ok());
    // No \fs comes before this text, so the size is the default that \plain sets, 24 half points.
    // The \fs20 of the next check gives 10 points.
    EXPECT_EQ(FormatAt(doc, 0).fontPointSize(), 12.0);
    EXPECT_EQ(FormatAt(doc, IndexOf(doc, QStringLiteral("small"))).fontPointSize(), 10.0);
    // a run the editor gave no size keeps none
    QTextDocument typed;
    // Writing the default size here would turn an unset size into a fixed one at the first save.
    QTextCursor(&typed).insertText(QStringLiteral("typed"));
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(WriteRtf(typed), back).Ok());
    EXPECT_FALSE(FormatAt(back, 0).hasProperty(QTextFormat::FontPointSize));

    QTextDocument a4;
    ASSERT_TRUE(ReadRtf(QByteArray(RoundTripSeeds[4]), a4).Ok());
    // The values stand in the order width, height, left, right, top, bottom; the top margin of
    // 1417 differs from the other three, so a mix-up with it would show.
    const TRtfPage page{11906, 16838, 1134, 1134, 1417, 1134};
    EXPECT_TRUE(RtfPageOf(a4) == page);
    const QByteArray written = WriteRtf(a4);
    EXPECT_TRUE(written.contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"))
        << written.constData();
    // a document read without a page has none, also in a document used before
    ASSERT_TRUE(ReadRtf(QByteArray("{\\rtf1 x\\par}"), a4).Ok());
    // The document that just held the A4 page is read into again on purpose, so a page left over
    // from before would be noticed.
    EXPECT_TRUE(RtfPageOf(a4) == TRtfPage());
}
