/*
 * Checks the helpers that move text between files, Qt controls and the program's one-byte strings,
 * and those that guess language, profile and encoding from the text. Inside a control's text
 * paragraphs are separated by "\r", while files hold CR LF or LF, so most file tests write bytes,
 * load them, compare the text and save again. The helpers count characters from 1, unlike
 * QTextCursor. Expected bytes are spelled out in hex, as they depend on the code page of the
 * language in use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRLangConsts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

TEST(UtilsEdytor, IsUtf16File) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QByteArray Bytes;
        bool Utf16;
    };
    // The byte order mark FF FE is not enough by itself: 41 00 after it is accepted, but 41 41 41
    // 00 and a lone 41 are not. The opposite mark FE FF is refused too. Lengths are given because
    // a zero byte would otherwise end the array.
    const Case cases[] = {{QByteArray("\xFF\xFE\x41\x00", 4), true},
                          {QByteArray("\xFF\xFE\x41\x41\x41\x00", 6), false},
                          {QByteArray("\xFF\xFE\x41", 3), false},
                          {QByteArray("\xFE\xFF\x00\x41", 4), false},
                          {QByteArray(), false}};
    int n = 0;
    for (const Case& c : cases) {
        const QString name = dir.filePath(QString::number(n++));
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        f.close();
        EXPECT_EQ(IsUtf16File(name), c.Utf16) << n;
    }
    // A missing file and a folder both answer false instead of failing.
    EXPECT_FALSE(IsUtf16File(dir.filePath("missing")));
    EXPECT_FALSE(IsUtf16File(dir.path()));

    // A pipe in the file's place answers at once, without a writer.
    const QString fifo = dir.filePath(u"pipe"_s);
    // Opening a pipe for reading normally blocks until somebody opens it for writing, which is
    // what the function has to avoid.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Stays at -1 until the function has returned, so "no answer yet" differs from false. It is
    // atomic because two threads use it.
    std::atomic<int> answer{-1};
    // The call runs in its own thread so that a blocked open cannot hang the whole test. No
    // assertion that returns may stand between here and the join, since destroying a joinable
    // thread ends the program.
    std::thread asker([&] { answer = IsUtf16File(fifo) ? 1 : 0; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (answer < 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Noted before the helping writer below opens the pipe, so an answer that came only through
    // that help does not count.
    const bool answered = answer >= 0;
    // A writer that leaves at once lets a blocked open go on.
    if (!answered) ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    asker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, 0);
    QTextEdit edit;
    for (int type : {2, 3, 4, 6}) EXPECT_FALSE(LoadEditFile(&edit, fifo, type, LangPolish, true, "")) << type;
}

// Ten known words leave the first language in place and the eleventh switches to the second. Words
// are counted over all lines together, and no lines at all give the first language.
TEST(UtilsEdytor, DetectTextLanguageNeedsMoreThanTenWords) {
    // a word of the Polish detection list that the Spanish one lacks
    const std::string& list = QXRLangConsts(LangPolish).Lists[LangListDetect];
    const std::string& spanish = QXRLangConsts(LangSpanish).Lists[LangListDetect];
    std::string word;
    for (std::size_t open = list.find('<'); open != std::string::npos && word.empty();
         open = list.find('<', open + 1)) {
        // The list holds its words in angle brackets. For "<abc>" found at 0 the closing bracket
        // is at 4, so the length is 4 - 0 - 1 = 3.
        const std::string w = list.substr(open + 1, list.find('>', open) - open - 1);
        // The brackets are part of the search, so a word that is merely contained in a longer
        // Spanish one still qualifies.
        if (!w.empty() && spanish.find("<" + w + ">") == std::string::npos) word = w;
    }
    ASSERT_FALSE(word.empty());
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += word + " ";
    EXPECT_EQ(DetectTextLanguage({ten}, LangSpanish, LangPolish), LangSpanish);
    // The eleventh word stands on a line of its own.
    EXPECT_EQ(DetectTextLanguage({ten, word}, LangSpanish, LangPolish), LangPolish);
    EXPECT_EQ(DetectTextLanguage({}, LangSpanish, LangPolish), LangSpanish);
    // Russian: the first line's letters decide
    EXPECT_EQ(DetectTextLanguage({"\xC1\xC2 w"}, LangPolish, LangRussian), LangRussian);
    // With Russian in the pair a single short line is enough, far fewer than the eleven words
    // needed above.
    EXPECT_EQ(DetectTextLanguage({"\xB9\xE6 x"}, LangRussian, LangPolish), LangPolish);
}

namespace {

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray ReadBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held, and closes it on return so that the next reader sees all bytes.
// A failed open leaves this helper but not the calling test.
void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The point in the middle of the character at a position of a rich edit.
QPoint PointOfChar(const QTextEdit& edit, int position) {
    // The character at position p, counted from 1, lies between cursor positions p - 1 and p. With
    // left edges at 10 and 18 the point is at x = 14. Both edges must be on the same line for the
    // middle to make sense.
    QTextCursor c(edit.document());
    c.setPosition(position - 1);
    const QRect left = edit.cursorRect(c);
    c.setPosition(position);
    return {(left.left() + edit.cursorRect(c).left()) / 2, left.center().y()};
}

} // namespace

TEST(UtilsEdytor, PlainTextFilesRoundTrip) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Types 3 and 6 write one byte per character in the code page of the language, and type 4
    // writes UTF-16 with its mark.
    struct Case {
        int Type;
        TLanguageId Lang;
        QString Text;
        QByteArray File; // what the saved file holds (its start for UTF-16)
    };
    // Each "\r" of the control becomes CR LF in the 8-bit files. The UTF-16 text mixes Polish, an
    // emoji outside the 16-bit range and Cyrillic, which no single 8-bit page could hold. The "d"
    // in the third case starts a new literal because it would otherwise be read as another hex
    // digit of the escape.
    const Case cases[] = {
        {3, LangPolish, u"Zażółć\rgęślą"_s, QByteArray("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9")},
        {3, LangSpanish, u"señor\r\r¿qué?"_s, QByteArray("se\xF1or\r\n\r\n\xBFqu\xE9?")},
        {6, LangPolish, u"łódź"_s,
         QByteArray("\xB3\xF3"
                    "d\x9F")},
        {4, LangPolish, u"Zażółć € 😀\rдa"_s, QByteArray("\xFF\xFEZ\0a\0", 6)},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = dir.filePath(QString::number(n++));
        QTextEdit edit;
        SetEditTextW(&edit, c.Text);
        ASSERT_TRUE(SaveEditFile(&edit, name, c.Type, "")) << n;
        // The start is compared, as the UTF-16 case lists just its first six bytes.
        EXPECT_TRUE(ReadBytes(name).startsWith(c.File)) << n;
        // Saving as text does not turn the rich control into a plain one, and neither does loading
        // below.
        EXPECT_FALSE(IsEditPlainText(&edit));
        QTextEdit back;
        ASSERT_TRUE(LoadEditFile(&back, name, c.Type, c.Lang, true, "")) << n;
        EXPECT_EQ(EditTextW(&back), c.Text) << n;
        EXPECT_FALSE(IsEditPlainText(&back));
    }
}

TEST(UtilsEdytor, RichTextFilesAndFailures) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("doc.rtf");
    QTextEdit edit;
    SetEditTextW(&edit, u"Zażółć\rgęślą"_s);
    QTextCursor c(edit.document());
    c.setPosition(0);
    // Keeping the anchor at 0 selects the first three characters, so bold ends after "Zaż".
    c.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    ASSERT_TRUE(SaveEditFile(&edit, name, 2, ""));
    EXPECT_TRUE(ReadBytes(name).startsWith("{\\rtf1"));
    QTextEdit back;
    ASSERT_TRUE(LoadEditFile(&back, name, 2, LangPolish, true, ""));
    EXPECT_EQ(EditTextW(&back), EditTextW(&edit));
    QTextCursor at(back.document());
    // The format is that of the character before the cursor: position 2 is inside the bold part
    // and position 5 is behind it.
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(5);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);

    // a text file opened as a document comes in as text
    const QString text = dir.filePath("plain.txt");
    WriteBytes(text, "just text");
    // Type 2 means a rich document, yet content without an RTF header is taken as plain text. The
    // damaged file below does have the header, so it fails instead of coming in as text.
    ASSERT_TRUE(LoadEditFile(&back, text, 2, LangPolish, true, ""));
    EXPECT_EQ(EditTextW(&back), "just text");

    // a missing file, a damaged document, an unknown converter: false and the
    // control keeps its text
    const QString damaged = dir.filePath("damaged.rtf");
    WriteBytes(damaged, "{\\rtf1 cut sh");
    // In the third pair the file is good, so the unknown converter name alone must cause the
    // failure.
    for (const auto& [file, converter] :
         {std::pair{dir.filePath("missing.rtf"), std::string()}, std::pair{damaged, std::string()},
          std::pair{name, std::string("No such converter")}}) {
        EXPECT_FALSE(LoadEditFile(&back, file, 2, LangPolish, true, converter)) << file.toStdString();
        EXPECT_EQ(EditTextW(&back), "just text");
    }
    // The folder "none" does not exist, and saving does not create it.
    EXPECT_FALSE(SaveEditFile(&back, dir.filePath("none/x.rtf"), 2, ""));

    // saving over a read-only file of the user's succeeds
    QFile::setPermissions(text, QFileDevice::ReadOwner);
    SetEditTextW(&back, u"żółw"_s);
    ASSERT_TRUE(SaveEditFile(&back, text, 3, ""));
    EXPECT_EQ(ReadBytes(text), QByteArray("\xBF\xF3\xB3w"));
}

TEST(UtilsEdytor, TextInAndOutOfControls) {
    const std::string polish = Lit("Zażółć gęślą", LangPolish);
    QTextEdit edit;
    SetEditText(polish, &edit, LangPolish, RuFormCyrillic, RuFormCyrillic);
    EXPECT_EQ(EditTextW(&edit), u"Zażółć gęślą"_s);
    EXPECT_EQ(GetEditText(&edit, LangPolish, RuFormCyrillic, RuFormCyrillic), polish);
    // The start is counted from 1: "Zażółć" takes 1 to 6, the space is 7 and "gęślą" fills 8 to
    // 12.
    EXPECT_EQ(GetEditSubText(&edit, 8, 5, LangPolish, RuFormCyrillic, RuFormCyrillic),
              Lit("gęślą", LangPolish));
    // The search ignores case for Polish letters as well, and gives the position from 1.
    EXPECT_EQ(EditFindText(&edit, Lit("GĘŚ", LangPolish), LangPolish, {}, 1, 99), 8);

    // Russian: Cyrillic (Windows-1251) in a control that shows Cyrillic or the
    // Latin transliteration; read back in the internal form
    const std::string da = "\xE4\xE0";
    // The two form arguments name the form shown in the control and the form of the string passed
    // in, in this order for setting. Here they agree, so the letters appear as they are.
    SetEditText(da, &edit, LangRussian, RuFormCyrillic, RuFormCyrillic);
    EXPECT_EQ(EditTextW(&edit), u"да"_s);
    // The control keeps showing Cyrillic while the returned string is in the internal form,
    // written with Latin letters.
    EXPECT_EQ(GetEditText(&edit, LangRussian, RuFormCyrillic, RuFormInternal), "da");
    // The same Cyrillic string is transliterated on its way in because the control shows Latin.
    SetEditText(da, &edit, LangRussian, RuFormLatin, RuFormCyrillic);
    EXPECT_EQ(EditTextW(&edit), u"da"_s);
    // Position 3 is just behind the two letters "da", so the text set next is added there and
    // nothing is replaced.
    SetEditSelStart(&edit, 3);
    SetEditSelText(da, &edit, LangRussian, RuFormCyrillic, RuFormCyrillic);
    EXPECT_EQ(EditTextW(&edit), u"daда"_s);

    QTableWidget grid(2, 3);
    // The column comes before the row, so 2, 1 is Qt's item(1, 2). A new table has no items, which
    // is why the item's existence is asserted first.
    EXPECT_TRUE(SetGridCell(polish, &grid, 2, 1, LangPolish, RuFormCyrillic, RuFormCyrillic));
    ASSERT_NE(grid.item(1, 2), nullptr);
    EXPECT_EQ(grid.item(1, 2)->text(), u"Zażółć gęślą"_s);
    // The grid has three columns, 0 to 2, so column 3 is refused with false.
    EXPECT_FALSE(SetGridCell(polish, &grid, 3, 0, LangPolish, RuFormCyrillic, RuFormCyrillic));
    QListWidget list;
    // The last argument is appended as it stands, without conversion from the code page.
    AddListItem(&list, da, LangRussian, RuFormCyrillic, RuFormCyrillic, u" (1)"_s);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), u"да (1)"_s);
}

// Which code page a control's text uses, and which forms of Russian text
// convert: the forms 1, 5 and 6 cannot be converted back and stay as they are.
TEST(UtilsEdytor, TextFormsAndTheirCodePages) {
    // Russian text uses the Russian page only in its Cyrillic form; the Latin and internal forms
    // are written with Latin letters and use the Polish page. Form 5 leads to the Polish page even
    // for Spanish.
    const struct {
        TLanguageId Lang;
        TRuTextForm Form;
        TLanguageId CodePage;
    } pages[] = {{LangRussian, RuFormCyrillic, LangRussian}, {LangRussian, RuFormLatin, LangPolish},
                 {LangRussian, RuFormInternal, LangPolish},  {LangSpanish, RuFormCyrillic, LangSpanish},
                 {LangSpanish, 5, LangPolish}};
    for (const auto& c : pages) EXPECT_EQ(EditTextLang(c.Lang, c.Form), c.CodePage) << int(c.Lang) << " " << int(c.Form);

    const std::string cyrillic = "\xE4\xE0"; // "да" in Windows-1251
    // Only Russian text in the internal or Latin form changes here. An unknown form such as 200,
    // another language, equal forms and an empty text all come back as they were.
    const struct {
        const char* Text;
        TLanguageId Lang;
        TRuTextForm Source, Target;
        std::string Expected;
    } forms[] = {
        {"da", LangRussian, RuFormInternal, RuFormCyrillic, cyrillic},
        {"da", LangRussian, RuFormLatin, RuFormCyrillic, cyrillic},
        {"da", LangRussian, RuFormPolishPhonetic, RuFormCyrillic, "da"},
        {"da", LangRussian, 5, RuFormCyrillic, "da"},
        {"da", LangRussian, 6, RuFormCyrillic, "da"},
        {"da", LangRussian, RuFormInternal, RuFormInternal, "da"},
        {"da", LangRussian, 200, RuFormCyrillic, "da"},
        {"da", LangSpanish, RuFormInternal, RuFormCyrillic, "da"},
        {"", LangRussian, RuFormInternal, RuFormCyrillic, ""},
    };
    for (const auto& c : forms)
        EXPECT_EQ(ConvertTextForm(c.Text, c.Lang, c.Source, c.Target), c.Expected)
            << int(c.Source) << ">" << int(c.Target);
}

TEST(UtilsEdytor, WordAtPoint) {
    QTextEdit edit;
    edit.resize(400, 300);
    // The points below come from the laid-out text, so the control is shown and its pending events
    // are handled before any position is measured.
    edit.show();
    SetEditTextW(&edit, u"Ala ma kota,\rżółw"_s);
    QApplication::processEvents();
    struct Case {
        int Position;
        const char* Word; // nullptr: none
        int Start;
    };
    // The letters count from 1 with the paragraph break included: "Ala" starts at 1, "ma" at 5,
    // "kota" at 8, the comma is 12, the break 13 and "żółw" starts at 14. The comma belongs to no
    // word, and the very first character gives none either, although the second finds "Ala".
    const Case cases[] = {{1, nullptr, 0}, {2, "Ala", 1},    {6, "ma", 5},
                          {8, "kota", 8},  {12, nullptr, 0}, {15, "żółw", 14}};
    for (const Case& c : cases) {
        TWordAtPoint word;
        const bool found = EditWordAtPoint(&edit, PointOfChar(edit, c.Position), LangPolish, word);
        ASSERT_EQ(found, c.Word != nullptr) << c.Position;
        if (!found) continue;
        EXPECT_EQ(word.Word, Lit(c.Word, LangPolish)) << c.Position;
        EXPECT_EQ(word.Start, c.Start) << c.Position;
        // The word is in a one-byte code page, so its byte count equals its number of letters: 4
        // for "żółw".
        EXPECT_EQ(word.Length, static_cast<int>(word.Word.size())) << c.Position;
    }
}

TEST(UtilsEdytor, DetectTextProfile) {
    auto repeat = [](const std::string& word, int times) {
        std::string line;
        for (int i = 0; i < times; ++i)
            line += word + " ";
        return line;
    };
    const std::string kwas = Lit("kwas", LangPolish);
    // Exactly 200 words, which pushes whatever follows past the part that is read.
    const std::string filler = repeat(Lit("woda", LangPolish), 200);
    struct Case {
        std::vector<std::string> Lines;
        TLanguageId Lang;
        int Code;
    };
    // Ten hits are the least that give a profile; nine give 0. "Kwas," four times and "(kwas)" six
    // times reach ten together. When two profiles have ten hits each, the case with "nowotwór"
    // expects 25 and not 6.
    const Case cases[] = {
        {{repeat(kwas, 10)}, LangPolish, 6},
        {{repeat(kwas, 9)}, LangPolish, 0},
        {{repeat("Kwas,", 4), repeat("(kwas)", 6)}, LangPolish, 6}, // across lines, any case, signs around
        {{repeat(Lit("nowotwór", LangPolish), 10) + repeat(kwas, 10)}, LangPolish, 25},
        {{filler, repeat(kwas, 10)}, LangPolish, 0}, // only the first 200 words are read
        {{repeat(kwas, 10)}, LangSpanish, 0},        // no profile words for Spanish
        {{repeat("el ácido sulfúrico", 20)}, LangSpanish, 0},
        {{}, LangPolish, 0},
    };
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(DetectTextProfile(c.Lines, c.Lang), c.Code) << n++;

    QTextEdit edit;
    // One hit in each of ten paragraphs reaches the same limit through the control's text.
    SetEditTextW(&edit, u"Kwas siarkowy.\r"_s.repeated(10));
    EXPECT_EQ(DetectTextProfile(&edit, LangPolish), 6);
}

TEST(UtilsEdytor, DetectTextLanguageOfControl) {
    // the Spanish detection list is read from the control's paragraphs
    const std::string& list = QXRLangConsts(LangSpanish).Lists[LangListDetect];
    // Takes the first entry of the list: from just after the opening bracket up to the first
    // closing one.
    const std::string word = list.substr(1, list.find('>') - 1);
    QTextEdit edit;
    QString text;
    // Eleven paragraphs with one word each are one more than the limit of ten.
    for (int i = 0; i < 11; ++i)
        text += QString::fromStdU16String(AnsiToWideLang(word, LangSpanish)) + "\r";
    SetEditTextW(&edit, text);
    EXPECT_EQ(DetectTextLanguage(&edit, LangPolish, LangSpanish, RuFormCyrillic), LangSpanish);
    // All paragraphs have equal length, so this cuts off exactly the last one. With a three-letter
    // word the text has 44 characters and 44 / 11 * 10 = 40 remain.
    SetEditTextW(&edit, text.left(text.size() / 11 * 10));
    EXPECT_EQ(DetectTextLanguage(&edit, LangPolish, LangSpanish, RuFormCyrillic), LangPolish);

    // Words whose letters only the other language's code page has still count
    // for that language, whichever side it is on.
    const struct {
        QString Text;
        TLanguageId First, Second, Expected;
    } cases[] = {
        {u"się że "_s.repeated(6), LangSpanish, LangPolish, LangPolish},
        {u"się że "_s.repeated(5), LangSpanish, LangPolish, LangSpanish},
        {u"señor "_s.repeated(11), LangPolish, LangSpanish, LangSpanish},
        {u"señor  \u00A0 señor\r\r"_s.repeated(6), LangPolish, LangSpanish, LangSpanish},
    };
    for (const auto& c : cases) {
        SetEditTextW(&edit, c.Text);
        EXPECT_EQ(DetectTextLanguage(&edit, c.First, c.Second, RuFormCyrillic), c.Expected) << c.Text.toStdString();
    }
}

TEST(UtilsEdytor, TextFileFormsAreToldByTheirBytes) {
    // The default form stands for 8-bit text. The first flag is set for UTF-8 that starts with its
    // mark, and the second for CR LF line ends. A UTF-8 mark decides even if a bad byte follows,
    // but without one the whole text must be valid: ED A0 80 would be U+D800 and F4 90 80 80 would
    // be U+110000, both outside what UTF-8 may encode.
    const struct {
        QByteArray Bytes;
        TTextFileForm Form;
    } cases[] = {
        {"plain ASCII\n", {TTextEncoding::Utf8, false, false}},
        {"ni\xC3\xB1o\r\nsi", {TTextEncoding::Utf8, false, true}},
        {"\xEF\xBB\xBFni\xC3\xB1o", {TTextEncoding::Utf8, true, false}},
        {"\xEF\xBB\xBFmarked, then a bad byte \xF1", {TTextEncoding::Utf8, true, false}},
        {"ni\xF1o", {}},            // Windows-1252
        {"Za\xBF\xF3\xB3\xE6", {}}, // Windows-1250
        {"\xC0\xAF overlong", {}},  // "/" in two bytes
        {"\xED\xA0\x80 surrogate", {}},
        {"\xF4\x90\x80\x80 beyond U+10FFFF", {}},
        {"cut \xC3", {}},
        {QByteArray("A\0B\0", 4), {}}, // UTF-16 without its mark
        {QByteArray("\xFF\xFEZ\0", 4), {TTextEncoding::Utf16, false, true}},
    };
    // The view is given its size explicitly, so the UTF-16 cases are not cut at their first zero
    // byte.
    for (const auto& c : cases)
        EXPECT_TRUE(DetectTextFileForm(std::string_view(c.Bytes.constData(),
                                                        static_cast<std::size_t>(c.Bytes.size()))) == c.Form)
            << c.Bytes.toStdString();
}

TEST(UtilsEdytor, WebPagesAreReadInTheCharsetTheyDeclare) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The two Polish encodings share most letters and differ in ś, ą and ź: B6, B1 and BC here
    // against 9C, B9 and 9F in Windows-1250. Those letters would come out wrong if the declaration
    // were ignored.
    const QByteArray polishIso("Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1");
    const QByteArray polish1250("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
    const QString polish = u"Zażółć gęślą jaźń"_s;
    const QString russian = u"Привет"_s;
    // Puts the declaration into the head, where an empty one gives a page that names no charset.
    auto page = [](const QByteArray& meta, const QByteArray& body) {
        return "<html><head>" + meta + "<title>t</title></head><body><p>" + body + "</p></body></html>";
    };
    // The charset is matched in any case, with or without quotes, and in both kinds of meta
    // element. Where a page claims UTF-8 but holds the single byte F1, the text is read as 8-bit
    // instead.
    const struct {
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {page("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">", polishIso),
         polish},
        {page("<meta charset=\"ISO-8859-2\">", polishIso), polish},
        {page("<meta charset=windows-1250>", polish1250), polish},
        {page("<meta http-equiv=\"content-type\" content=\"text/html; charset=koi8-r\">",
              "\xF0\xD2\xC9\xD7\xC5\xD4"),
         russian},
        {page("<meta charset=\"iso-8859-5\">", "\xBF\xE0\xD8\xD2\xD5\xE2"), russian},
        {page("<meta charset=\"utf-8\">", polish.toUtf8()), polish},
        {page("", polish.toUtf8()), polish},                           // nothing declared, valid UTF-8
        {page("<meta charset=\"utf-8\">", "ni\xF1o"), u"niño"_s},      // said to be UTF-8 but is not
        {page("<meta charset=\"iso-8859-1\">", "ni\xF1o"), u"niño"_s}, // a charset only Qt knows
    };
    // Runs on through both loops, so each page gets a file name of its own.
    int n = 0;
    for (const auto& c : cases) {
        const QString name = dir.filePath(QStringLiteral("page%1.html").arg(n++));
        WriteBytes(name, c.Bytes);
        QTextEdit edit;
        ASSERT_TRUE(LoadHtmlFile(&edit, name)) << n;
        EXPECT_TRUE(EditTextW(&edit).contains(c.Text)) << n << ": " << EditTextW(&edit).toStdString();
    }
    // UTF-16 of either byte order, by its mark
    QByteArray little("\xFF\xFE"), big("\xFE\xFF");
    // Each 16-bit unit is split by hand: "ż" is U+017C, which gives 7C 01 in the little-endian
    // page and 01 7C in the big-endian one.
    for (QChar ch : u"<p>"_s + polish + u"</p>"_s) {
        little += static_cast<char>(ch.unicode() & 0xFF);
        little += static_cast<char>(ch.unicode() >> 8);
        big += static_cast<char>(ch.unicode() >> 8);
        big += static_cast<char>(ch.unicode() & 0xFF);
    }
    for (const QByteArray& bytes : {little, big}) {
        const QString name = dir.filePath(QStringLiteral("page%1.htm").arg(n++));
        WriteBytes(name, bytes);
        QTextEdit edit;
        ASSERT_TRUE(LoadHtmlFile(&edit, name));
        // These pages declare no charset, so the mark alone has to settle the byte order, and it
        // must not show up in the text.
        EXPECT_EQ(EditTextW(&edit), polish);
    }
}

// A plain-text file saved over itself keeps its encoding and its line ends:
// UTF-16 of either byte order, 8-bit text with LF or CR LF, UTF-8.
TEST(UtilsEdytor, TextFilesAreSavedBackInTheirOwnForm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes the mark first and then each unit in the order asked for, independent of the
    // machine's own byte order.
    auto utf16 = [](const QString& text, bool big) {
        QByteArray bytes = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
            bytes += big ? hi : lo;
            bytes += big ? lo : hi;
        }
        return bytes;
    };
    // The type asked for need not match the file: the first case opens big-endian UTF-16 as type
    // 3. The fourth ends with a line feed, which becomes a closing "\r" in the control and must be
    // written back.
    const struct {
        int Type;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {3, utf16(u"Zażółć\r\ngęślą"_s, true), u"Zażółć\rgęślą"_s},
        {4, utf16(u"Zażółć\ngęślą"_s, true), u"Zażółć\rgęślą"_s},
        {3, utf16(u"Zażółć\ngęślą"_s, false), u"Zażółć\rgęślą"_s},
        {3, QByteArray("Za\xBF\xF3\xB3\xE6\ng\xEA\x9Cl\xB9\n"), u"Zażółć\rgęślą\r"_s},
        {6, QByteArray("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9"), u"Zażółć\rgęślą"_s},
        {3, QByteArray("za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nb"), u"zażółć\rb"_s},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = dir.filePath(QStringLiteral("%1.txt").arg(n++));
        WriteBytes(name, c.Bytes);
        QTextEdit edit;
        TTextFileForm form;
        // Loading fills the form with the encoding and line ends found in the file. Saving needs
        // that same object, because without it the type alone chooses, and type 3 would write
        // 8-bit text with CR LF.
        ASSERT_TRUE(LoadEditFile(&edit, name, c.Type, LangPolish, true, "", &form)) << n;
        EXPECT_EQ(EditTextW(&edit), c.Text) << n;
        ASSERT_TRUE(SaveEditFile(&edit, name, c.Type, "", &form)) << n;
        // Compared as hex, so a failure message shows zero bytes and line ends readably.
        EXPECT_EQ(ReadBytes(name).toHex(' ').toStdString(), c.Bytes.toHex(' ').toStdString()) << n;
    }
    // UTF-8 chosen for a new file: no mark, LF
    QTextEdit edit;
    SetEditTextW(&edit, u"żółw\rkot"_s);
    const QString name = dir.filePath(QStringLiteral("new.txt"));
    // No form is passed, so the type decides everything.
    ASSERT_TRUE(SaveEditFile(&edit, name, FormatUtf8Text, ""));
    EXPECT_EQ(ReadBytes(name), QByteArray("\xC5\xBC\xC3\xB3\xC5\x82w\nkot"));
}

// The reasons a document does not open or save, for the message that names
// the file: the system's (a missing file, no right to write, a full disk), a
// file the chosen converter does not read, a damaged document.
TEST(UtilsEdytor, FailuresTellTheirReasonInTheInterfaceLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextEdit edit;
    // Shared by the calls below, each of which is expected to set the reason for its own failure.
    TEditFileError error;
    EXPECT_FALSE(LoadEditFile(&edit, dir.filePath("missing.rtf"), 2, LangPolish, true, "", nullptr, &error));
    EXPECT_EQ(error.Failure, TEditFileFailure::System);
    EXPECT_EQ(error.SystemError, ENOENT);

    const QString damaged = dir.filePath("damaged.rtf");
    // The header is right but the group is never closed, which makes this a damaged document and
    // not a plain text.
    WriteBytes(damaged, "{\\rtf1 cut sh");
    EXPECT_FALSE(LoadEditFile(&edit, damaged, 2, LangPolish, true, "", nullptr, &error));
    EXPECT_EQ(error.Failure, TEditFileFailure::Damaged);

    // The superuser passes permission checks, so the save would succeed and the case would prove
    // nothing.
    if (::geteuid() != 0) {
        const QString locked = dir.filePath("locked");
        ASSERT_TRUE(QDir().mkdir(locked));
        // Without the write right no file can be created in the folder, while the execute right
        // still lets the path be entered, so the reason is EACCES.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(SaveEditFile(&edit, locked + "/x.rtf", 2, "", nullptr, &error));
        EXPECT_EQ(error.Failure, TEditFileFailure::System);
        EXPECT_EQ(error.SystemError, EACCES);
    }
    // Linux offers this device, on which writes fail for lack of space; elsewhere the case is left
    // out.
    if (QFileInfo::exists("/dev/full")) {
        // a full disk: the write fails when the data goes out
        EXPECT_FALSE(SaveEditFile(&edit, "/dev/full", 2, "", nullptr, &error));
        EXPECT_EQ(error.Failure, TEditFileFailure::System);
    }

    // The system's error number is turned into words of the interface language. The converter's
    // name is passed every time but appears only in the text for a wrong type.
    const struct {
        TEditFileError Error;
        TLanguageId Lang;
        const char16_t* Expected;
    } messages[] = {
        {{TEditFileFailure::System, ENOSPC},
         LangPolish,
         u"Wystąpił błąd podczas zapisywania pliku \"/tmp/a.txt\":\nbrak miejsca na dysku."},
        {{TEditFileFailure::System, ENOSPC},
         LangSpanish,
         u"Se produjo un error al guardar el archivo \"/tmp/a.txt\":\nno queda espacio en el disco."},
        {{TEditFileFailure::WrongType, 0},
         LangPolish,
         u"Wystąpił błąd podczas zapisywania pliku \"/tmp/a.txt\":\nplik nie jest w formacie, który czyta "
         u"wybrany typ pliku „Word (LibreOffice)”."},
        {{TEditFileFailure::Damaged, 0},
         LangSpanish,
         u"Se produjo un error al guardar el archivo \"/tmp/a.txt\":\nel archivo está dañado o no es un "
         u"documento de este tipo."},
    };
    // The number 131 selects the opening sentence, here the one about saving; the file name and
    // the reason are then added. Both sides become UTF-8 strings so that a mismatch prints
    // readably.
    for (const auto& m : messages)
        EXPECT_EQ(
            EditFileErrorMessage(131, "/tmp/a.txt", m.Error, "Word (LibreOffice)", m.Lang).toStdString(),
            QString::fromStdU16String(m.Expected).toStdString());
}

// A document's page goes with it into the editor and back into its file.
TEST(UtilsEdytor, RichTextKeepsItsPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("a4.rtf");
    // RTF measures in twentieths of a point, so 11906 by 16838 is A4, 210 by 297 mm. The margins
    // of 1134 and 1417 are about 20 and 25 mm, with the top one different from the others so that
    // a mix-up would show.
    WriteBytes(
        name, "{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 A4\\par}");
    QTextEdit edit;
    // The page size has to survive inside the control, as the save below gets nothing but the
    // control, the name and the type.
    ASSERT_TRUE(LoadEditFile(&edit, name, 2, LangPolish, true, ""));
    ASSERT_TRUE(SaveEditFile(&edit, name, 2, ""));
    EXPECT_TRUE(
        ReadBytes(name).contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"));
}
