#pragma once
// Text converters: documents in foreign formats (Word, Write, OpenDocument)
// are opened by converting them to RTF and saved by converting RTF to them.
//
// A converter is a command, never a library: converters registered under
// TextConvertersKey in the machine's hive name one in "Path", run as
//   Path --to-rtf SOURCE TARGET.rtf      (import)
//   Path --from-rtf SOURCE.rtf TARGET    (export)
// and LibreOffice, when installed, is built in (run headless with a private
// profile). Every command gets its program and file names as separate
// arguments (no shell), runs in a process group of its own with a timeout
// after which it is killed together with what it started, and
// writes into a temporary folder; a saved document replaces the user's file
// only once the conversion has succeeded (WriteFileAtomically).
// Window thread only.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTextDocument;

enum class TConverterDirection { Export = 0, Import = 1 };

// Under the machine's hive; below it "Import" and "Export", one subkey a
// converter with the string values "Name", "Extensions" (blank-separated,
// without dots) and "Path".
inline constexpr char TextConvertersKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\";

struct TConverterEntry {
    std::string Name;
    std::string Extensions;
    std::string Path; // a command; empty for the built-in LibreOffice converters
};

// The converters of the registry (subkeys missing "Name" or "Extensions" are
// left out), then the built-in LibreOffice ones when soffice is installed.
std::vector<TConverterEntry> RegisteredConverters(TConverterDirection dir);
std::vector<TConverterEntry> BuiltInConverters(TConverterDirection dir);
std::vector<TConverterEntry> InstalledConverters(TConverterDirection dir);

// A file-dialog filter of the converters: "Name (*.a;*.b)|*.a;*.b|..." with
// every extension for an import and the first for an export, no bar at the end.
std::string ConverterFilterOf(const std::vector<TConverterEntry>& entries, TConverterDirection dir);
std::string ConverterFilter(TConverterDirection dir);
// The first extension of each converter with its dot, each followed by CR LF.
std::string ConverterExtensions(TConverterDirection dir);
// Appends the converters' names; false without a list.
bool ConverterNames(TConverterDirection dir, std::vector<std::string>* list);
// The export converter for a file name among the given names: a html
// converter for ".htm"/".html", a Word 97-2003 one (else a Word 6.0/95 one)
// for ".doc"; "" otherwise.
std::string ConverterForFileNameOf(const std::string& fileName, const std::vector<std::string>& exportNames);
std::string ConverterForFileName(const std::string& fileName);

// What a conversion runs. ForeignToRtf hands the RTF to `put` piece by piece;
// RtfToForeign asks `get` for the next piece until it answers 0 bytes. Both
// answer 0 on success; a non-zero answer of `put` or `get` (negative: a
// failure) stops the conversion.
class TTextConverter {
  public:
    virtual ~TTextConverter() = default;
    virtual bool IsFormatCorrect(const QString& fileName) = 0;
    virtual int ForeignToRtf(const QString& fileName, const std::function<int(QByteArrayView)>& put) = 0;
    virtual int RtfToForeign(const QString& fileName, const std::function<int(char* buffer, int size)>& get) = 0;
    // Why the last call failed, for the user; empty after a success.
    QString LastError;
    // The same as a kind, for a message in the interface language; with
    // Unreadable and Unwritten the system's error number (errno).
    enum class TFailure : std::uint8_t { None, Unreadable, WrongType, Failed, Stopped, Unwritten };
    TFailure LastFailure = TFailure::None;
    int LastSystemError = 0;
};

// Pieces of RTF handed to an export converter are at most this long.
inline constexpr int ConverterBufferSize = 4096;

// Converts the file into the document; false (with the reason) when the
// converter refuses the file or fails. The document is replaced only on success.
bool ImportWithConverter(TTextConverter& converter, const QString& fileName, QTextDocument& doc,
                         QString* error = nullptr);
// Converts the document into the file; false (with the reason) on failure.
bool ExportWithConverter(TTextConverter& converter, const QString& fileName, const QTextDocument& doc,
                         QString* error = nullptr);

// A converter run as a command (see the top of this file). LibreOffice is one
// with its own arguments.
class TCommandConverter : public TTextConverter {
  public:
    // The arguments of a run: the source file and the target folder and file.
    using TArguments = std::function<QStringList(const QString& source, const QString& targetFolder,
                                                 const QString& target)>;
    TCommandConverter(QString program, TArguments importArgs, TArguments exportArgs,
                      QStringList extensions, int timeoutMs);

    bool IsFormatCorrect(const QString& fileName) override;
    int ForeignToRtf(const QString& fileName, const std::function<int(QByteArrayView)>& put) override;
    int RtfToForeign(const QString& fileName, const std::function<int(char*, int)>& get) override;

  private:
    QString Program_;
    TArguments ImportArgs_, ExportArgs_;
    QStringList Extensions_;
    int TimeoutMs_;
    bool RunCommand(const QStringList& args, const QString& workFolder);
};

inline constexpr int DefaultConverterTimeoutMs = 120000;

// What a window does while a command converter works: it is asked about
// every tenth of a second, may process events meanwhile, and answers false
// to stop the conversion (its command is then killed with what it started,
// and the conversion fails). Without one the conversion simply waits.
using TConversionWait = std::function<bool()>;
void SetConversionWait(TConversionWait wait);

// The LibreOffice program, or "" when it is not installed.
QString LibreOfficeProgram();
// Where the word processor is registered (its default value names the
// program), and the folder of that program with its trailing separator, or
// "" when it is not registered.
inline constexpr char WordPadAppPathKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE";
std::string WordPadFolder();
// The converter of a name in the direction: a registered command (a
// registered name without "Path" that names a Word 6.0/95, Windows Write or
// WordPad converter takes mswd6_32.wpc or write32.wpc from WordPadFolder when
// that file exists) or a built-in LibreOffice converter; nullptr when there
// is none.
std::unique_ptr<TTextConverter> LoadConverter(const std::string& name, TConverterDirection dir,
                                              int timeoutMs = DefaultConverterTimeoutMs);
