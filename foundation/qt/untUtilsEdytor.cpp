/*
 * Moves text between editor controls and files, and between 8-bit text and the Unicode the
 * controls hold. A plain-text load reads the whole file, finds its encoding and line ends, decodes
 * it and fills the control; the TTextFileForm it reports can be given to SaveEditFile so that the
 * file keeps its form. HTML, RTF and converter formats pass through a QTextDocument. LoadEditFile
 * and SaveEditFile pick the path by type, file name and converter name, and EditFileErrorMessage
 * words their failures. The last part guesses a text's language and subject area by counting
 * letters or listed words.
 */
#include "foundation/qt/untUtilsEdytor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <array>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"
#include "foundation/untCodePages.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "platform/core/FileIO.h"

namespace {

// The view points into the string's own buffer, so it holds only while s lives unchanged. A
// temporary is fine as an argument, since it lasts to the end of the full expression.
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

QString FromWide(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// 8-bit text in textForm to the Unicode a control in controlForm shows.
QString ToControl(std::string_view text, TLanguageId lang, TRuTextForm controlForm, TRuTextForm textForm) {
    // The transliteration works on 8-bit text and therefore comes first; the decoding must then
    // use the code page of the form just produced, not that of the form the text came in.
    return FromWide(
        AnsiToWideLang(ConvertTextForm(text, lang, textForm, controlForm), EditTextLang(lang, controlForm)));
}

// A control's Unicode in controlForm to 8-bit text in wantedForm.
std::string FromControl(const QString& text, TLanguageId lang, TRuTextForm controlForm,
                        TRuTextForm wantedForm) {
    // The steps of ToControl in reverse: first to 8-bit in the code page that fits the control's
    // form, then from that form to the wanted one.
    return ConvertTextForm(WideToAnsiLang(View(text), EditTextLang(lang, controlForm)), lang, controlForm,
                           wantedForm);
}

// The paragraphs and lines of a control's text.
std::vector<QString> EditLines(const QWidget* control) {
    std::vector<QString> lines;
    const QString text = EditTextW(control);
    qsizetype from = 0;
    // The loop runs one step past the last character so that the final line is stored too. "a\rb"
    // gives two lines and an empty text gives one empty line. CR and LF each end a line, so a CR
    // LF pair leaves an empty line between.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\v') {
            lines.push_back(text.mid(from, i - from));
            from = i + 1;
        }
    }
    return lines;
}

} // namespace

// Only the Cyrillic form needs the language's own code page; the other forms are read and written
// in the Polish one. ToControl and FromControl both ask here, which keeps the two directions
// consistent.
TLanguageId EditTextLang(TLanguageId lang, TRuTextForm form) {
    return form == RuFormCyrillic ? lang : LangPolish;
}

std::string ConvertTextForm(std::string_view text, TLanguageId lang, TRuTextForm source, TRuTextForm target) {
    // Text already in the target form, and text whose source form is 1, 5 or 6, comes back as an
    // unchanged copy; the rest is transliterated.
    if (source == target || source == 1 || source == 5 || source == 6) return std::string(text);
    return TransliterateRu(text, lang, source, target);
}

std::string GetEditText(const QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                        TRuTextForm wantedForm) {
    return FromControl(EditTextW(control), lang, controlForm, wantedForm);
}

void SetEditText(std::string_view text, QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                 TRuTextForm textForm) {
    SetEditTextW(control, ToControl(text, lang, controlForm, textForm));
}

void SetEditSelText(std::string_view text, QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                    TRuTextForm textForm) {
    SetEditSelTextW(control, ToControl(text, lang, controlForm, textForm));
}

bool SetGridCell(std::string_view text, QTableWidget* grid, int column, int row, TLanguageId lang,
                 TRuTextForm gridForm, TRuTextForm textForm) {
    if (!grid || column < 0 || row < 0 || column >= grid->columnCount() || row >= grid->rowCount())
        return false;
    const QString cell = ToControl(text, lang, gridForm, textForm);
    // An item already there keeps its own settings and only changes its text. A new one passes
    // into the grid's ownership. QTableWidget takes the row first, while this function takes the
    // column first.
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(cell);
    else
        grid->setItem(row, column, new QTableWidgetItem(cell));
    return true;
}

void AddListItem(QListWidget* list, std::string_view text, TLanguageId lang, TRuTextForm listForm,
                 TRuTextForm textForm, const QString& suffix) {
    // The suffix is Unicode already and is added after the conversion, so it is neither
    // transliterated nor decoded.
    if (list) list->addItem(ToControl(text, lang, listForm, textForm) + suffix);
}

std::string GetEditSubText(const QWidget* control, int start, int count, TLanguageId lang,
                           TRuTextForm controlForm, TRuTextForm wantedForm) {
    return FromControl(GetEditSubTextW(control, start, count), lang, controlForm, wantedForm);
}

int EditFindText(const QWidget* control, std::string_view text, TLanguageId lang,
                 const TFindTextOptions& options, int start, int length) {
    // The sought text is decoded in the code page of lang with no change of text form, unlike in
    // the functions above.
    return EditFindTextW(control, FromWide(AnsiToWideLang(text, lang)), options, start, length);
}

namespace {

// The word is looked for in this many characters around the point.
constexpr int WordWindowLength = 200;
constexpr int WordWindowBefore = 99;

} // namespace

bool EditWordAtPoint(const QWidget* control, QPoint point, TLanguageId lang, TWordAtPoint& word) {
    const int at = EditCharAtPoint(control, point);
    if (at < 0) return false;
    // Positions count from 1. For a character at 500 the window starts at 401 and its 200
    // characters reach to 600; for one at 50 the start would be -49 and is raised to 1. A word
    // that reaches past the window is seen only in part.
    const int windowStart = std::max(at - WordWindowBefore, 1);
    const std::string window =
        GetEditSubText(control, windowStart, WordWindowLength, lang, RuFormCyrillic, RuFormInternal);
    int start = 0, length = 0;
    // The point's position is passed relative to the window: 500 in a window from 401 becomes 100.
    std::string found = WordAtPos(window, lang, at - windowStart + 1, start, length);
    if (found.empty()) return false;
    word.Word = std::move(found);
    // Turns the position back into one in the whole text. A word found at 98 in a window from 401
    // starts at 401 + 98 - 1 = 498.
    word.Start = windowStart + start - 1;
    word.Length = length;
    return true;
}

// Judges by four bytes: the mark FF FE and a first character whose high byte is at most 32, that
// is, one below U+2100. FF FE 41 00 passes, FF FE 2D 4E does not. A file shorter than four bytes
// or one that cannot be opened gives false.
bool IsUtf16File(const QString& fileName) {
    // Without blocking, and only a regular file: opening a pipe would wait
    // for a writer.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    unsigned char head[4] = {};
    ssize_t got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // A read may deliver fewer bytes than asked for, so it is repeated until four are there.
        // An interrupted read is tried again; the end of the file is tested before errno, which
        // read does not set in that case.
        while (got < 4) {
            const ssize_t n = ::read(fd, head + got, static_cast<std::size_t>(4 - got));
            if (n > 0) {
                got += n;
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    ::close(fd);
    return got == 4 && head[0] == 0xFF && head[1] == 0xFE && head[3] <= 32;
}

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xFE;
}

namespace {

bool StartsWithUtf16BigEndianMark(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
           static_cast<unsigned char>(bytes[1]) == 0xFF;
}

} // namespace

QString DecodeUtf16(std::string_view bytes) {
    const bool big = StartsWithUtf16BigEndianMark(bytes);
    // The condition groups as (little-endian mark or big) ? 2 : 0. Bytes without a mark are read
    // from the start as little-endian.
    const std::size_t from = StartsWithUtf16Mark(bytes) || big ? 2 : 0;
    const std::size_t low = big ? 1 : 0, high = big ? 0 : 1;
    // An odd last byte is dropped: seven bytes with a mark give (7 - 2) / 2 = 2 characters. Since
    // from is 2 only when two bytes exist, the subtraction cannot wrap around.
    std::u16string text((bytes.size() - from) / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[from + 2 * i + low]) |
                                        static_cast<unsigned char>(bytes[from + 2 * i + high]) << 8);
    return FromWide(text);
}

namespace {

std::string NativePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

bool ReadFileBytes(const QString& fileName, std::string& bytes) {
    return ReadWholeFile(NativePath(fileName), bytes) == TFileRead::Ok;
}

bool WriteFileBytes(const QString& fileName, const std::string& bytes) {
    return WriteFileAtomically(NativePath(fileName), bytes);
}

// Plain-text files end their lines with CR LF, or LF where the file did.
QString WithFileLineEnds(const QString& text, bool crLf = true) {
    QString out;
    // Leaves room for one two-character line end in every 16 characters; a text with shorter lines
    // still works and merely reallocates.
    out.reserve(text.size() + text.size() / 16);
    for (QChar c : text) {
        // Only CR and VT are turned into line ends, and an LF is copied as it stands. The input
        // must therefore not hold CR LF pairs: "a\r\nb" would become "a\r\n\nb".
        if (c == u'\r' || c == u'\v')
            out += crLf ? u"\r\n" : u"\n";
        else
            out += c;
    }
    return out;
}

// The control's contents as a document (a QTextEdit's own, with formats).
const QTextDocument& EditAsDocument(const QWidget* control, QTextDocument& scratch) {
    // The reference leads either into the control or to scratch, so the caller must keep both
    // alive while using it. Scratch is filled only for controls that are no QTextEdit.
    if (auto* e = qobject_cast<const QTextEdit*>(control)) return *e->document();
    scratch.setPlainText(EditTextW(control));
    return scratch;
}

bool CanHoldText(const QWidget* control) {
    return IsRichEdit(control) || qobject_cast<const QLineEdit*>(control);
}

// A rich edit's plain-text mode set for the time of a load or a save and
// put back as it was at the end.
class TPlainTextModeFor {
  public:
    // The old mode is read in the member initialisers, before the body changes it.
    TPlainTextModeFor(QWidget* control, bool plain) : Control_(control), Was_(IsEditPlainText(control)) {
        SetEditPlainText(Control_, plain);
    }
    // Runs on every return path, failures included. When guards are nested, as in LoadEditFileAs
    // around LoadTextFile, the inner one restores first and the outer one last.
    ~TPlainTextModeFor() { SetEditPlainText(Control_, Was_); }
    // A copy would put the mode back a second time, possibly after someone else had changed it.
    TPlainTextModeFor(const TPlainTextModeFor&) = delete;
    TPlainTextModeFor& operator=(const TPlainTextModeFor&) = delete;

  private:
    QWidget* Control_;
    bool Was_;
};

// Every other type takes the rich-text path in LoadEditFileAs and SaveEditFile.
bool IsPlainTextType(int type) {
    return type == FormatText || type == FormatUnicodeText || type == FormatAnyFile || type == FormatUtf8Text;
}

} // namespace

namespace {

// The file's text and its form; 8-bit text in the code page of lang.
QString DecodeTextFile(std::string_view bytes, TLanguageId lang, TTextFileForm* form) {
    const TTextFileForm found = DetectTextFileForm(bytes);
    if (form) *form = found;
    switch (found.Encoding) {
    case TTextEncoding::Utf16:
        return DecodeUtf16(bytes);
    case TTextEncoding::Utf8:
        // The mark is cut off here, as it would otherwise stand in the text as an invisible first
        // character; DecodeUtf16 skips its own.
        if (found.ByteOrderMark) bytes.remove_prefix(3);
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    case TTextEncoding::CodePage:
        break;
    }
    // The language matters only here; text recognised as Unicode is decoded the same way whatever
    // lang says.
    return FromWide(AnsiToWideLang(bytes, lang));
}

bool LoadTextFile(QWidget* control, const QString& fileName, TLanguageId lang, TTextFileForm* form) {
    std::string bytes;
    // The bytes are read before the control is touched, so a file that cannot be read leaves the
    // old text in place.
    if (!CanHoldText(control) || !ReadFileBytes(fileName, bytes)) return false;
    TPlainTextModeFor mode(control, true);
    SetEditTextW(control, DecodeTextFile(bytes, lang, form));
    return true;
}

// The bytes of a valid UTF-8 sequence starting at i: 0 for none. Overlong
// forms, surrogates and code points above U+10FFFF are not valid, and
// neither is a zero byte: text holds none, UTF-16 text without its mark does.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b = at(i);
    if (b == 0) return 0;
    if (b < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong two-byte forms of characters
    // below 0x80.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F a
        // surrogate: ED A0 80 would be U+D800 and is refused because A0 exceeds 9F. The limits for
        // F0 and F4 below likewise keep out overlong forms and values above U+10FFFF.
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is compared first, so that the second byte is not read past the end when a
    // sequence is cut off there.
    if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
}

} // namespace

namespace {

// Whether the first line ends with CR LF; fallback when there is no LF.
bool FirstLineEndsWithCrLf(std::string_view bytes, bool fallback) {
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) return fallback;
    // Only the first line is looked at, and it speaks for the whole file: "a\r\nb\n" counts as CR
    // LF. An LF at position 0 has no byte before it.
    return lineEnd > 0 && bytes[lineEnd - 1] == '\r';
}

// Starts at 2 to skip the mark, so it may be called only for bytes that have one. Whole characters
// are compared, because a single byte 0A can also be half of another character, such as U+010A.
// Without an LF the answer is CR LF.
bool FirstLineEndsWithCrLf16(std::string_view bytes, bool big) {
    char16_t previous = 0;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[big ? i + 1 : i]);
        const auto hi = static_cast<unsigned char>(bytes[big ? i : i + 1]);
        const auto c = static_cast<char16_t>(lo | hi << 8);
        if (c == u'\n') return previous == u'\r';
        previous = c;
    }
    return true;
}

} // namespace

// A UTF-16 mark decides at once, then a UTF-8 mark; without either the bytes are UTF-8 only if
// every sequence is valid. Pure ASCII and an empty file therefore count as UTF-8. The bytes 41 E4
// do not: E4 announces three bytes and none follow, so the file is taken as code-page text.
TTextFileForm DetectTextFileForm(std::string_view bytes) {
    TTextFileForm form;
    if (StartsWithUtf16Mark(bytes) || StartsWithUtf16BigEndianMark(bytes)) {
        form.Encoding = TTextEncoding::Utf16;
        form.BigEndian = StartsWithUtf16BigEndianMark(bytes);
        form.CrLf = FirstLineEndsWithCrLf16(bytes, form.BigEndian);
        return form;
    }
    form.ByteOrderMark = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    for (std::size_t i = form.ByteOrderMark ? 3 : 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0 && !form.ByteOrderMark) {
            // 8-bit text in a code page keeps its line ends too.
            TTextFileForm codePage;
            // A file without an LF falls back to CR LF here, while the UTF-8 case further down
            // falls back to LF alone.
            codePage.CrLf = FirstLineEndsWithCrLf(bytes, true);
            return codePage;
        }
        // A file marked as UTF-8 is taken as UTF-8 even with a bad byte.
        i += length == 0 ? 1 : length;
    }
    form.Encoding = TTextEncoding::Utf8;
    form.CrLf = FirstLineEndsWithCrLf(bytes, false);
    return form;
}

TTextFileForm TextFileFormOf(const QString& fileName) {
    std::string bytes;
    // An unreadable file gives a default form, which looks no different from a detected one;
    // callers who care must find the failure by other means.
    if (!ReadFileBytes(fileName, bytes)) return {};
    return DetectTextFileForm(bytes);
}

bool LoadEditLines(QWidget* control, const QString& fileName) {
    std::string bytes;
    if (!CanHoldText(control) || !ReadFileBytes(fileName, bytes)) return false;
    // Only a rich edit outside its plain-text mode tries RTF. If the bytes are no RTF they go on
    // as ordinary text; any other failure returns with the control unchanged.
    if (!IsEditPlainText(control) && IsRichEdit(control)) {
        QTextDocument doc;
        const TRtfReadResult read =
            ReadRtf(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), doc);
        if (read.Ok()) {
            SetEditDocument(control, doc);
            return true;
        }
        if (read.Status != TRtfReadStatus::NotRtf) return false;
    }
    // Text without a Unicode form is read in the code page of the system's language.
    SetEditTextW(control, DecodeTextFile(bytes, SystemLocale().Language, nullptr));
    return true;
}

std::string EncodeUtf16(const QString& text, const TTextFileForm& form) {
    const QString lines = WithFileLineEnds(text, form.CrLf);
    // BigEndian counts only together with the UTF-16 encoding; a form of another encoding is
    // written little-endian.
    const bool big = form.Encoding == TTextEncoding::Utf16 && form.BigEndian;
    std::string bytes(big ? "\xFE\xFF" : "\xFF\xFE", 2);
    bytes.reserve(2 + 2 * static_cast<std::size_t>(lines.size()));
    for (QChar c : lines) {
        // U+0141 has the low byte 41 and the high byte 01, written as 41 01 or, big-endian, as 01
        // 41. Characters beyond U+FFFF are two units in a QString, which are written one after the
        // other and so keep their order.
        const char low = static_cast<char>(c.unicode() & 0xFF), high = static_cast<char>(c.unicode() >> 8);
        bytes += big ? high : low;
        bytes += big ? low : high;
    }
    return bytes;
}

std::string EncodeUtf16(const QString& text) {
    TTextFileForm form;
    form.Encoding = TTextEncoding::Utf16;
    return EncodeUtf16(text, form);
}

// RTF comes only from a rich edit that is in rich mode and not asked for plain text; everything
// else becomes UTF-16 with a mark.
std::string EditContentBytes(const QWidget* control, bool plain) {
    if (plain || IsEditPlainText(control) || !IsRichEdit(control)) return EncodeUtf16(EditTextW(control));
    // Declared outside the call because EditAsDocument may return a reference to it, which
    // WriteRtf then reads.
    QTextDocument scratch;
    const QByteArray rtf = WriteRtf(EditAsDocument(control, scratch));
    return std::string(rtf.constData(), static_cast<std::size_t>(rtf.size()));
}

bool SaveEditLines(QWidget* control, const QString& fileName, bool plain) {
    if (!CanHoldText(control)) return false;
    return WriteFileBytes(fileName, EditContentBytes(control, plain));
}

bool LoadUtf16File(QWidget* control, const QString& fileName) {
    std::string bytes;
    if (!CanHoldText(control) || !ReadFileBytes(fileName, bytes)) return false;
    TPlainTextModeFor mode(control, true);
    // Unicode text without the UTF-16 mark is UTF-8 text when it reads as such.
    const TTextFileForm form = DetectTextFileForm(bytes);
    // UTF-16 without a mark normally holds zero bytes, for example 41 00 for "A".
    // Utf8SequenceLength refuses those, the form comes out as a code page, and DecodeUtf16 reads
    // the bytes as little-endian. The language passed for the UTF-8 case has no effect there.
    SetEditTextW(control, form.Encoding == TTextEncoding::Utf8 ? DecodeTextFile(bytes, LangEnglish, nullptr)
                                                               : DecodeUtf16(bytes));
    return true;
}

bool SaveUtf16File(QWidget* control, const QString& fileName) {
    if (!CanHoldText(control)) return false;
    return WriteFileBytes(fileName, EncodeUtf16(EditTextW(control)));
}

bool LoadCodePageFile(QWidget* control, const QString& fileName, TLanguageId lang) {
    return LoadTextFile(control, fileName, lang, nullptr);
}

bool SaveAnsiFile(QWidget* control, const QString& fileName) {
    if (!CanHoldText(control)) return false;
    // No form is known here, so the lines end with CR LF whatever the file had before.
    return WriteFileBytes(fileName, WideToAnsiLang(View(WithFileLineEnds(EditTextW(control))), LangEnglish));
}

namespace {

// 8-bit text with the line ends of the file it came from.
bool SaveCodePageFile(QWidget* control, const QString& fileName, const TTextFileForm& form) {
    if (!CanHoldText(control)) return false;
    return WriteFileBytes(fileName,
                          WideToAnsiLang(View(WithFileLineEnds(EditTextW(control), form.CrLf)), LangEnglish));
}

bool SaveUtf16FileIn(QWidget* control, const QString& fileName, const TTextFileForm& form) {
    if (!CanHoldText(control)) return false;
    return WriteFileBytes(fileName, EncodeUtf16(EditTextW(control), form));
}

bool SaveUtf8File(QWidget* control, const QString& fileName, const TTextFileForm& form) {
    if (!CanHoldText(control)) return false;
    const QString text = WithFileLineEnds(EditTextW(control), form.CrLf);
    const QByteArray utf8 = text.toUtf8();
    // Loading took the mark out of the text, so it has to be put back here, and only where the
    // form had one.
    std::string bytes = form.ByteOrderMark ? std::string("\xEF\xBB\xBF") : std::string();
    bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return WriteFileBytes(fileName, bytes);
}

} // namespace

bool IsHtmlFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

namespace {

// 8-bit text of an encoding the program has a table for, as Unicode; false
// for an encoding it has none for (the Windows code page of no named
// language, the internal form, unknown).
bool DecodeByTable(std::string_view bytes, TEncodingId id, QString& text) {
    // Each case ends in Unicode, some by way of a Windows code page: ISO 8859-2 is first brought
    // to 1250 and decoded as Polish, the Cyrillic sets to 1251 and decoded as Russian. 850 and 852
    // have direct tables. On false, text is left as it was.
    switch (id) {
    case EncodingWindows1250:
        text = FromWide(AnsiToWideLang(bytes, LangPolish));
        return true;
    case EncodingWindows1252:
        text = FromWide(AnsiToWideLang(bytes, LangEnglish));
        return true;
    case EncodingIso88592:
        text = FromWide(AnsiToWideLang(Iso88592ToCp1250(bytes), LangPolish));
        return true;
    case EncodingIso88595:
        text = FromWide(AnsiToWideLang(Iso88595ToCp1251(bytes), LangRussian));
        return true;
    case EncodingKoi8r:
        text = FromWide(AnsiToWideLang(Koi8rToCp1251(bytes), LangRussian));
        return true;
    case EncodingCp850:
        text = FromWide(Cp850ToWide(bytes));
        return true;
    case EncodingCp852:
        text = FromWide(Cp852ToWide(bytes));
        return true;
    case EncodingCp855:
        text = FromWide(AnsiToWideLang(Cp855ToCp1251(bytes), LangRussian));
        return true;
    case EncodingCp866:
        text = FromWide(AnsiToWideLang(Cp866ToCp1251(bytes), LangRussian));
        return true;
    default:
        return false;
    }
}

// Expects the bytes without their mark, which the caller cuts off. An odd last byte is ignored.
QString DecodeUtf16BigEndian(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) << 8 |
                                        static_cast<unsigned char>(bytes[2 * i + 1]));
    return FromWide(text);
}

} // namespace

// The sources are asked in order of how much they can be relied on: a byte-order mark, a declared
// charset, the bytes being valid UTF-8, and last a hint in the page's head.
QString DecodeHtmlPage(std::string_view bytes) {
    const auto byteAt = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && byteAt(0) == 0xFF && byteAt(1) == 0xFE) return DecodeUtf16(bytes);
    if (bytes.size() >= 2 && byteAt(0) == 0xFE && byteAt(1) == 0xFF)
        return DecodeUtf16BigEndian(bytes.substr(2));
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    // Worked out over the whole page, because it serves twice: to confirm a declared UTF-8 and to
    // recognise a page that declares nothing usable.
    const bool validUtf8 = DetectTextFileForm(bytes).Encoding == TTextEncoding::Utf8;
    int pos = 0, length = 0;
    if (FindHtmlCharset(bytes, pos, length)) {
        // Every charset a declaration names that the program has a table for
        // is read with that table.
        const TEncodingId declared = DocCharsetId(DocKindHtml, bytes);
        QString text;
        // A declared UTF-8 is believed only if the bytes agree. If they do not, DecodeByTable has
        // no case for it, the Qt branch leaves it out and validUtf8 is false, so the page ends up
        // with the guess at the bottom.
        if (declared == EncodingUtf8 && validUtf8)
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (DecodeByTable(bytes, declared, text)) return text;
        // A name the tables do not know that Qt's decoders do (ISO-8859-1).
        const QByteArray page(bytes.data(), static_cast<qsizetype>(bytes.size()));
        const std::optional<QStringConverter::Encoding> known = QStringConverter::encodingForHtml(page);
        // UTF-8 found by Qt is left out here, since the check below accepts it only when the bytes
        // are valid.
        if (declared != EncodingUtf8 && known && *known != QStringConverter::Utf8)
            return QStringDecoder(*known).decode(page);
    }
    if (validUtf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A page that says nothing (or is not what it says) is read in the
    // Windows code page its head suggests.
    std::string head(bytes.substr(0, 2048));
    for (char& c : head)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // "1250" or "8859-2" anywhere in the first 2048 bytes picks the central European code page,
    // even outside a proper declaration; otherwise the western one is used.
    const bool central = head.find("1250") != std::string::npos || head.find("8859-2") != std::string::npos;
    return FromWide(AnsiToWideLang(bytes, central ? LangPolish : LangEnglish));
}

bool LoadHtmlFile(QWidget* control, const QString& fileName) {
    std::string bytes;
    if (!CanHoldText(control) || !ReadFileBytes(fileName, bytes)) return false;
    QTextDocument doc;
    doc.setHtml(DecodeHtmlPage(bytes));
    SetEditDocument(control, doc);
    return true;
}

namespace {

void SetError(TEditFileError* error, TEditFileFailure failure, int systemError = 0) {
    // Accepts a null pointer, so that callers can pass on an optional parameter untested.
    if (error) *error = {failure, systemError};
}

// The converter's failure as the editor's.
void SetConverterError(TEditFileError* error, const TTextConverter& converter) {
    using TFailure = TTextConverter::TFailure;
    switch (converter.LastFailure) {
    case TFailure::Unreadable:
    case TFailure::Unwritten:
        SetError(error, TEditFileFailure::System, converter.LastSystemError);
        break;
    case TFailure::WrongType:
        SetError(error, TEditFileFailure::WrongType);
        break;
    case TFailure::Stopped:
        SetError(error, TEditFileFailure::Stopped);
        break;
    // Also reached with None: the command succeeded but ImportWithConverter refused the RTF it
    // produced, so the converter itself recorded no failure.
    default:
        SetError(error, TEditFileFailure::ConversionFailed);
        break;
    }
}

} // namespace

bool LoadEditWithConverter(QWidget* control, const QString& fileName, const std::string& converterName,
                           TEditFileError* error) {
    if (!CanHoldText(control)) return false;
    const std::unique_ptr<TTextConverter> converter =
        LoadConverter(converterName, TConverterDirection::Import);
    QTextDocument doc;
    if (!converter) {
        SetError(error, TEditFileFailure::ConversionFailed);
        return false;
    }
    if (!ImportWithConverter(*converter, fileName, doc)) {
        SetConverterError(error, *converter);
        return false;
    }
    // The control gets its new contents only now; each failure above leaves it with the old
    // document.
    SetEditDocument(control, doc);
    return true;
}

bool SaveEditWithConverter(QWidget* control, const QString& fileName, const std::string& converterName,
                           TEditFileError* error) {
    if (!CanHoldText(control)) return false;
    const std::unique_ptr<TTextConverter> converter =
        LoadConverter(converterName, TConverterDirection::Export);
    QTextDocument scratch;
    if (!converter) {
        SetError(error, TEditFileFailure::ConversionFailed);
        return false;
    }
    // The scratch document must outlive this call, because for a control that is no QTextEdit the
    // export reads from it.
    if (!ExportWithConverter(*converter, fileName, EditAsDocument(control, scratch))) {
        SetConverterError(error, *converter);
        return false;
    }
    return true;
}

namespace {

bool LoadEditFileAs(QWidget* control, const QString& fileName, int type, TLanguageId lang, bool byCodePage,
                    TTextFileForm* form) {
    // The file name goes before the type: a page is loaded as HTML even when a plain-text type was
    // chosen, and form then keeps the default that LoadEditFile gave it.
    if (IsHtmlFileName(fileName)) return LoadHtmlFile(control, fileName);
    TPlainTextModeFor mode(control, IsPlainTextType(type));
    if (type == FormatUnicodeText) {
        // LoadUtf16File does not report the form, so the file is read once more to find it.
        if (form) *form = TextFileFormOf(fileName);
        return LoadUtf16File(control, fileName);
    }
    if (IsPlainTextType(type))
        return LoadTextFile(control, fileName, byCodePage ? lang : SystemLocale().Language, form);
    return LoadEditLines(control, fileName);
}

} // namespace

bool LoadEditFile(QWidget* control, const QString& fileName, int type, TLanguageId lang, bool byCodePage,
                  const std::string& converterName, TTextFileForm* form, TEditFileError* error) {
    SetError(error, TEditFileFailure::None);
    // Cleared at the start so that a failed load, or one that finds no form, does not leave the
    // caller with that of an earlier file.
    if (form) *form = TTextFileForm();
    if (!QFileInfo::exists(fileName)) {
        SetError(error, TEditFileFailure::System, ENOENT);
        return false;
    }
    if (!converterName.empty()) {
        // A converter delivers a formatted document, so the control must be out of plain-text mode
        // while it is set.
        TPlainTextModeFor mode(control, false);
        return LoadEditWithConverter(control, fileName, converterName, error);
    }
    if (LoadEditFileAs(control, fileName, type, lang, byCodePage, form)) return true;
    // What can fail is reading the file, or a document that is none.
    const int code = FileReadErrorCode(NativePath(fileName));
    // The loaders only say yes or no, so the cause is worked out afterwards: if the file itself
    // can be read, its contents must have been at fault.
    if (code != 0)
        SetError(error, TEditFileFailure::System, code);
    else
        SetError(error, TEditFileFailure::Damaged);
    return false;
}

bool SaveEditFile(QWidget* control, const QString& fileName, int type, const std::string& converterName,
                  const TTextFileForm* form, TEditFileError* error) {
    SetError(error, TEditFileFailure::None);
    // With a converter the type is ignored, since the export needs the document with its formats.
    TPlainTextModeFor mode(control, converterName.empty() && IsPlainTextType(type));
    // The user asked to save over this file: a read-only one becomes writable.
    const QFileInfo existing(fileName);
    if (existing.isFile() && !existing.isWritable())
        QFile::setPermissions(fileName, existing.permissions() | QFileDevice::WriteOwner);
    if (!converterName.empty()) return SaveEditWithConverter(control, fileName, converterName, error);
    // Cleared so that an error left from earlier work is not reported for this save. A save that
    // fails without setting errno is reported as EIO below.
    errno = 0;
    const bool saved = [&] {
        if (type == FormatUtf8Text) {
            // UTF-8 as Linux writes it, unless the file it came from had a
            // mark or CR LF.
            TTextFileForm utf8;
            utf8.Encoding = TTextEncoding::Utf8;
            // CR LF is taken over only from a file that was UTF-8 itself. A code-page file with CR
            // LF, now saved as UTF-8, gets LF.
            utf8.CrLf = form && form->CrLf && form->Encoding == TTextEncoding::Utf8;
            utf8.ByteOrderMark = form && form->ByteOrderMark;
            return SaveUtf8File(control, fileName, utf8);
        }
        if (IsPlainTextType(type) && form) {
            // Text goes back in the form it came in.
            if (form->Encoding == TTextEncoding::Utf8) return SaveUtf8File(control, fileName, *form);
            if (form->Encoding == TTextEncoding::Utf16) return SaveUtf16FileIn(control, fileName, *form);
            // Unicode text is kept out of the 8-bit save: with a code-page form it goes on to
            // SaveUtf16File below.
            if (type != FormatUnicodeText) return SaveCodePageFile(control, fileName, *form);
        }
        if (type == FormatUnicodeText) return SaveUtf16File(control, fileName);
        if (IsPlainTextType(type)) return SaveAnsiFile(control, fileName);
        return SaveEditLines(control, fileName, false);
    }();
    if (!saved) SetError(error, TEditFileFailure::System, errno != 0 ? errno : EIO);
    return saved;
}

namespace {

// The reasons that are no system error.
constexpr int WrongTypeText = 2281;
constexpr int ConversionFailedText = 2282;
constexpr int DamagedText = 2283;

} // namespace

QString EditFileErrorMessage(int textNumber, const QString& fileName, const TEditFileError& error,
                             const std::string& converterName, TLanguageId uiLang) {
    const auto text = [uiLang](int number) { return FromWide(UiTextW(uiLang, number, true)); };
    QString reason;
    switch (error.Failure) {
    case TEditFileFailure::System:
        reason = FromWide(FileErrorText(error.SystemError, uiLang));
        break;
    case TEditFileFailure::WrongType:
        // The translated text carries "%s" where the converter's name belongs.
        reason = text(WrongTypeText).replace(QLatin1String("%s"), QString::fromStdString(converterName));
        break;
    case TEditFileFailure::ConversionFailed:
        reason = text(ConversionFailedText);
        break;
    case TEditFileFailure::Damaged:
        reason = text(DamagedText);
        break;
    // Neither case gets a reason: the message then ends after the quoted file name, without colon
    // or full stop.
    case TEditFileFailure::None:
    case TEditFileFailure::Stopped:
        break;
    }
    // The parts join as the numbered text, a blank and the path in quotes; a reason follows after
    // a colon on a line of its own.
    QString message = text(textNumber) + QStringLiteral(" \"") + QDir::toNativeSeparators(fileName) + u'"';
    if (!reason.isEmpty()) message += QStringLiteral(":\n") + reason + u'.';
    return message;
}

std::string ConverterNameAt(int index, TConverterDirection dir) {
    std::vector<std::string> names;
    ConverterNames(dir, &names);
    // The index counts from 0 in the order ConverterFilter uses, as both walk the same list.
    // Anything out of range gives "".
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

namespace {

// Letters of the Latin internal form of Russian, and letters only Polish has.
constexpr TCharSet RussianInternalLetters{36,  39,  86,  118, 138, 142, 154, 158, 170, 186, 193, 194,
                                          196, 200, 201, 203, 204, 205, 218, 219, 220, 221, 225, 226,
                                          228, 232, 233, 235, 236, 237, 250, 251, 252, 253};
// This set shares no byte with the one above, so a character counts for one side at most.
constexpr TCharSet PolishOnlyLetters{'W', 'X', 'w', 'x', 143, 159, 163, 165,
                                     175, 179, 185, 191, 198, 209, 230, 241};

// The count must exceed this value, so eleven words are needed.
constexpr int DetectionThreshold = 10;

} // namespace

namespace {

// The words of a line cut at blanks (several blanks make no empty word).
std::vector<std::string_view> BlankSeparatedWords(std::string_view line) {
    // The views point into line, which must outlive them.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        // In "ab  cd" the second blank gives an end equal to at, and nothing is stored.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Counts the detection-list words of each language in its own lines: the
// same text in each language's code page, so that neither loses the
// letters the other's code page lacks.
TLanguageId CountDetectionWords(const std::vector<std::string>& firstLines,
                                const std::vector<std::string>& secondLines, TLanguageId first,
                                TLanguageId second) {
    const std::string& list1 = QXRLangConsts(first).Lists[LangListDetect];
    const std::string& list2 = QXRLangConsts(second).Lists[LangListDetect];
    int count1 = 0, count2 = 0;
    // Both lists come from the same paragraphs; the smaller size guards the indexing should they
    // ever differ.
    const std::size_t lineCount = std::min(firstLines.size(), secondLines.size());
    for (std::size_t n = 0; n < lineCount; ++n) {
        const std::vector<std::string_view> words1 = BlankSeparatedWords(firstLines[n]);
        const std::vector<std::string_view> words2 = BlankSeparatedWords(secondLines[n]);
        for (std::size_t w = 0; w < words1.size(); ++w) {
            // Words are paired by their place in the line. The first language is asked first, so a
            // word in both lists counts for it and not for the second.
            if (IsWordInList(words1[w], list1, TCase::Ignore, false))
                ++count1;
            else if (w < words2.size() && IsWordInList(words2[w], list2, TCase::Ignore, false))
                ++count2;
        }
        // Tested after a whole line, so both counts can pass the limit in the same line.
        if (count1 > DetectionThreshold || count2 > DetectionThreshold) break;
    }
    // The second language needs more than ten hits and then wins even if the first has as many; a
    // short or undecided text stays with the first.
    return count2 > DetectionThreshold ? second : first;
}

} // namespace

TLanguageId DetectTextLanguage(const std::vector<std::string>& lines, TLanguageId first, TLanguageId second) {
    if (first == LangRussian || second == LangRussian) {
        if (lines.empty()) return first;
        int russian = 0, polish = 0;
        // With Russian among the two only the first line is examined, letter by letter, and no
        // word lists are used.
        for (unsigned char c : lines.front()) {
            if (RussianInternalLetters.Has(c)) ++russian;
            if (PolishOnlyLetters.Has(c)) ++polish;
        }
        if (polish < russian) return LangRussian;
        // A tie keeps the first language. If Polish letters lead, the answer is whichever of the
        // two is not Russian: with 3 Russian and 5 Polish letters and Russian as first, that is
        // second.
        return polish != russian && first == LangRussian ? second : first;
    }
    return CountDetectionWords(lines, lines, first, second);
}

TLanguageId DetectTextLanguage(const QWidget* control, TLanguageId first, TLanguageId second,
                               TRuTextForm textForm) {
    const std::vector<QString> paragraphs = EditLines(control);
    // Converts the paragraphs anew for each language, because the 8-bit form of a letter depends
    // on the code page.
    auto linesIn = [&](TLanguageId lang) {
        std::vector<std::string> lines;
        for (const QString& line : paragraphs) lines.push_back(FromControl(line, lang, textForm, RuFormInternal));
        return lines;
    };
    if (first == LangRussian || second == LangRussian)
        return DetectTextLanguage(linesIn(LangRussian), first, second);
    return CountDetectionWords(linesIn(first), linesIn(second), first, second);
}

namespace {

// Words that mark a text's subject area, by language; a word counts for the
// first row that lists it. Only Polish has rows.
struct TProfileSlowa {
    TLanguageId Language;
    int Code;          // subject-area code
    std::string Words; // word list
};

const std::vector<TProfileSlowa>& ProfileWords() {
    // Built on the first call and kept until the program ends, so DetectTextProfile can hold
    // pointers to the rows.
    static const std::vector<TProfileSlowa> rows = [] {
        const std::array<std::pair<int, const char*>, 7> polish{{
            {3, "<białko><błona><gatunek><obupłciowość>"},
            {6, "<roztwór><alkohol><bezwodny><siarczan><formuła><kwas><nienasycony>"},
            {8, "<akcja><bilans><marża><makroekonomia>"},
            {19, "<komputer><programować><algorytm><programowanie><kompresja>"},
            {25, "<autopsja><bezwład><dren><operacja><guz><nowotwór>"},
            {30, "<ustawa><egzekwować><przepis><paragraf><kasacja><rozprawa>"},
            {39, "<hartować><izolacja><młotek><łożysko>"},
        }};
        std::vector<TProfileSlowa> table;
        for (const auto& [code, words] : polish)
            table.push_back({LangPolish, code, Lit(words, LangPolish)});
        return table;
    }();
    return rows;
}

constexpr int ProfileHitsNeeded = 10;
constexpr int ProfileWordsRead = 200;

bool IsProfileWordChar(unsigned char c, TLanguageId lang) {
    // The apostrophe and the hyphen belong to the word, so a hyphenated compound is looked up as a
    // whole.
    return IsLangLetterOrDigit(c, lang) || c == '\'' || c == '-';
}

} // namespace

int DetectTextProfile(const std::vector<std::string>& lines, TLanguageId lang) {
    std::vector<const TProfileSlowa*> rows;
    for (const TProfileSlowa& row : ProfileWords())
        if (row.Language == lang) rows.push_back(&row);
    // 0 stands for no subject area, both for a language without rows and for a text with too few
    // hits.
    if (rows.empty()) return 0;
    std::vector<int> hits(rows.size(), 0);
    int result = 0, words = 0;
    for (const std::string& line : lines) {
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && !IsProfileWordChar(static_cast<unsigned char>(line[at]), lang))
                ++at;
            const std::size_t start = at;
            while (at < line.size() && IsProfileWordChar(static_cast<unsigned char>(line[at]), lang))
                ++at;
            const std::string word = TrimBlanks(std::string_view(line).substr(start, at - start));
            // Blanks or signs at the end of a line leave an empty word, which must not count
            // towards the words read.
            if (word.empty()) continue;
            ++words;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (!IsWordInList(word, rows[r]->Words, TCase::Ignore, false)) continue;
                // The first row to reach ten hits sets the result, and the test for 0 keeps
                // another row later in the same line from replacing it.
                if (++hits[r] == ProfileHitsNeeded && result == 0) result = rows[r]->Code;
                break;
            }
        }
        // Checked between lines only, so a long paragraph is read to its end even when it has far
        // more than 200 words.
        if (result != 0 || words >= ProfileWordsRead) break;
    }
    return result;
}

int DetectTextProfile(const QWidget* control, TLanguageId lang) {
    std::vector<std::string> lines;
    for (const QString& line : EditLines(control))
        lines.push_back(WideToAnsiLang(View(line), lang));
    return DetectTextProfile(lines, lang);
}
