#pragma once
// Helpers that move 8-bit language text in and out of controls, find and
// select text, read and write documents of the editor's file types, and
// guess the language and the subject of a text.
//
// Every control holds Unicode; 8-bit text crosses into it and out of it in
// the code page of EditTextLang (the language's own for Cyrillic Russian,
// Polish for the Latin forms of Russian). Positions count in the control's
// text and are 1-based (see untControlText.h); -1 is "none".
//
// The language and subject guesses work on lists of lines, so they test
// without widgets; their control forms read the control's paragraphs.
// Window thread only.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/qt/untControlText.h"
#include "foundation/qt/untTextConverters.h"
#include "foundation/untLangTypes.h"
#include "foundation/untRuTranslit.h"

class QListWidget;
class QTableWidget;
class QWidget;

// --- Text in and out of controls. ---

// The language whose code page a control's text uses in a form of Russian
// text: the language itself for form 0, Polish for every other form.
TLanguageId EditTextLang(TLanguageId lang, TRuTextForm form);
// The text unchanged when the forms are equal or the source form cannot be
// converted back (1, 5, 6); otherwise TransliterateRu.
std::string ConvertTextForm(std::string_view text, TLanguageId lang, TRuTextForm source, TRuTextForm target);

// The control's whole text as 8-bit text in the wanted form.
std::string GetEditText(const QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                        TRuTextForm wantedForm);
// Sets the whole text of a rich edit or an edit from 8-bit text in textForm.
void SetEditText(std::string_view text, QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                 TRuTextForm textForm);
// The same for the selection: the text replaces it.
void SetEditSelText(std::string_view text, QWidget* control, TLanguageId lang, TRuTextForm controlForm,
                    TRuTextForm textForm);
// One cell of a grid (0-based column and row); false outside the grid.
bool SetGridCell(std::string_view text, QTableWidget* grid, int column, int row, TLanguageId lang,
                 TRuTextForm gridForm, TRuTextForm textForm);
// Adds an item of the text followed by the suffix (when not empty).
void AddListItem(QListWidget* list, std::string_view text, TLanguageId lang, TRuTextForm listForm,
                 TRuTextForm textForm, const QString& suffix);
// Part of the control's text, from start over count characters, as 8-bit
// text in the wanted form.
std::string GetEditSubText(const QWidget* control, int start, int count, TLanguageId lang,
                           TRuTextForm controlForm, TRuTextForm wantedForm);

// --- Finding. ---

// EditFindTextW with 8-bit text of the language.
int EditFindText(const QWidget* control, std::string_view text, TLanguageId lang,
                 const TFindTextOptions& options, int start, int length);

struct TWordAtPoint {
    std::string Word; // 8-bit text of the language
    int Start = -1;   // position in the control's text
    int Length = 0;
};
// The word of the language under a point of a rich edit's viewport, found
// by WordAtPos in the 200 characters from 99 before the character under the
// point; false (and word untouched) when no character or no word lies there.
bool EditWordAtPoint(const QWidget* control, QPoint point, TLanguageId lang, TWordAtPoint& word);

// --- Files. ---

// True when the file starts with the bytes FF FE and its fourth byte is 32 or
// less (UTF-16 text that begins with a character below U+2100); false when the
// file cannot be read.
bool IsUtf16File(const QString& fileName);

// How the bytes of a plain-text file hold its text. UTF-8 is what the
// editors of this system write; 8-bit text in a code page is what older
// files hold.
enum class TTextEncoding : std::uint8_t { CodePage, Utf8, Utf16 };
struct TTextFileForm {
    TTextEncoding Encoding = TTextEncoding::CodePage;
    bool ByteOrderMark = false; // a UTF-8 file that starts with EF BB BF
    bool CrLf = true;           // lines end with CR LF, else with LF
    bool BigEndian = false;     // UTF-16 after FE FF
    bool operator==(const TTextFileForm&) const = default;
};
// UTF-16 after FF FE (little-endian) or FE FF (big-endian); UTF-8 after
// EF BB BF, or when the bytes are valid UTF-8 (plain ASCII included)
// without a zero byte; 8-bit text in a code page otherwise. Lines end as
// the first line does; a text of one line counts as CR LF in a code page
// and UTF-16, as LF in UTF-8.
TTextFileForm DetectTextFileForm(std::string_view bytes);
// The same for a file; the code-page form when it cannot be read.
TTextFileForm TextFileFormOf(const QString& fileName);

// Why a document could not be loaded or saved, for a message that names
// the file and the reason in the interface language.
enum class TEditFileFailure : std::uint8_t {
    None,
    System,           // the system refused: SystemError holds errno or a FileError value
    WrongType,        // the converter does not read files of this kind
    ConversionFailed, // the converter failed or wrote no document
    Damaged,          // not a document of its type, or damaged
    Stopped,          // the user stopped the conversion
};
struct TEditFileError {
    TEditFileFailure Failure = TEditFileFailure::None;
    int SystemError = 0;
};

// The message of a failed open, import, save or export: the interface
// text of the action (textNumber: "error while opening the file" and the
// like), the file's name and the reason, in the interface language. The
// converter's name goes into the reason of WrongType.
QString EditFileErrorMessage(int textNumber, const QString& fileName, const TEditFileError& error,
                             const std::string& converterName, TLanguageId uiLang);

// Loads a document of an editor file type (FormatText 3, FormatUnicodeText 4,
// FormatAnyFile 6 are plain text; every other type is RTF) into a rich edit
// or an edit, through the named import converter when one is given; a
// ".htm" or ".html" file without a converter comes in as the page's text
// (LoadHtmlFile). Text that is not RTF is read as DetectTextFileForm finds
// it, and 8-bit text in the code page of lang when byCodePage is set, else
// in the code page of the system's language; form, when given, receives
// what was found. False when the file is missing or cannot be read; the
// control is then left as it was.
bool LoadEditFile(QWidget* control, const QString& fileName, int type, TLanguageId lang, bool byCodePage,
                  const std::string& converterName, TTextFileForm* form = nullptr,
                  TEditFileError* error = nullptr);
// Saves the control's text in a file type: 3 and 6 as 8-bit text with CR LF
// line ends, or in the form given (UTF-8 and UTF-16 text as it came, 8-bit
// text with the line ends it had), 4 as UTF-16 with a byte-order mark (in
// the byte order and line ends of a UTF-16 form given), FormatUtf8Text as
// UTF-8 with LF line ends (the mark and line ends of a UTF-8 form given),
// any other as RTF, or through the named export converter. The file is
// written whole to a temporary file and
// renamed over the old one, so a failed save leaves the old file; a
// read-only file is made writable for the owner first. False on failure.
bool SaveEditFile(QWidget* control, const QString& fileName, int type, const std::string& converterName,
                  const TTextFileForm* form = nullptr, TEditFileError* error = nullptr);
// Whether the name is that of a web page (".htm", ".html").
bool IsHtmlFileName(const QString& fileName);
// The markup of a web page as Unicode: as its byte-order mark says (UTF-8,
// UTF-16 of either byte order), else in the charset its declaration names
// (either form of it) when the program has a table for that charset, else
// as UTF-8 when the bytes are valid UTF-8, else in Windows-1250 when the
// page's head mentions a Central European charset and Windows-1252 when not.
QString DecodeHtmlPage(std::string_view bytes);
// A web page as the text a browser shows, with its formatting, decoded by
// DecodeHtmlPage. False when the file cannot be read.
bool LoadHtmlFile(QWidget* control, const QString& fileName);

// The file as the control takes it: RTF into a rich edit that is not in
// plain-text mode; otherwise plain text (UTF-16 after FF FE, else 8-bit text
// in the code page of the system's language). False when it cannot be read.
bool LoadEditLines(QWidget* control, const QString& fileName);
// The control's text as RTF, or with plain set (or for a control in
// plain-text mode) as UTF-16 text with a byte-order mark.
bool SaveEditLines(QWidget* control, const QString& fileName, bool plain);
// The control's contents as SaveEditLines writes them.
std::string EditContentBytes(const QWidget* control, bool plain);
// UTF-16 text files: little-endian, the byte-order mark FF FE first (FE FF
// for big-endian text, which only the form of a file read so keeps).
// Encoding writes every paragraph and line break as CR LF (LF when the form
// says so); decoding skips the mark when there is one, reads big-endian
// text after FE FF, and drops an odd last byte.
bool StartsWithUtf16Mark(std::string_view bytes);
std::string EncodeUtf16(const QString& text);
std::string EncodeUtf16(const QString& text, const TTextFileForm& form);
QString DecodeUtf16(std::string_view bytes);
bool LoadUtf16File(QWidget* control, const QString& fileName);
bool SaveUtf16File(QWidget* control, const QString& fileName);
// UTF-16 text when IsUtf16File, else every byte in the code page of lang.
bool LoadCodePageFile(QWidget* control, const QString& fileName, TLanguageId lang);
// The text as 8-bit text (every Western, Central European and Cyrillic
// letter at its Windows code-page byte, others '?') with CR LF line ends.
bool SaveAnsiFile(QWidget* control, const QString& fileName);
bool LoadEditWithConverter(QWidget* control, const QString& fileName, const std::string& converterName,
                           TEditFileError* error = nullptr);
bool SaveEditWithConverter(QWidget* control, const QString& fileName, const std::string& converterName,
                           TEditFileError* error = nullptr);
// The name of the installed import or export converter at a 0-based index;
// "" outside the list.
std::string ConverterNameAt(int index, TConverterDirection dir);

// --- Language and subject. ---

// Which of two languages a text is in, from its lines as 8-bit text in the
// internal form. With Russian on either side the first line decides by its
// letters; otherwise words of each language's detection list are counted
// (letter case ignored) until one count passes 10: the second language when
// its count passes 10, else the first.
TLanguageId DetectTextLanguage(const std::vector<std::string>& lines, TLanguageId first, TLanguageId second);
// The same over the paragraphs of a control whose text is in textForm; each
// language's words are looked for in the text as that language's code page
// gives it (Polish words keep their letters beside Spanish ones).
TLanguageId DetectTextLanguage(const QWidget* control, TLanguageId first, TLanguageId second,
                               TRuTextForm textForm);

// The subject-area code of a text in a language (8-bit lines): the first
// code whose profile words (letter case ignored) occur 10 times within the
// lines that hold its first 200 words; 0 when none does or the language has
// no profile words (only Polish has them).
int DetectTextProfile(const std::vector<std::string>& lines, TLanguageId lang);
int DetectTextProfile(const QWidget* control, TLanguageId lang);
