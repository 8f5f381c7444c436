/*
 * Finds the converters for foreign document formats and runs them with RTF as the form in between.
 * Names, dialog filters and extensions all come from one list, registry entries first and
 * LibreOffice entries after, and LoadConverter turns a name from it back into a TCommandConverter.
 * An import checks the file, gathers the RTF pieces and gives them to ReadRtf; an export serves
 * the output of WriteRtf in pieces. Both end in RunCommand, which waits in short steps and asks
 * the callback kept by SetConversionWait whether to go on. Failures stay on the converter object
 * until its next call.
 */
#include "foundation/qt/untTextConverters.h"

#include <cerrno>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstring>

#include <sys/types.h>
#include <unistd.h>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"
#include "foundation/untRegistry.h"
#include "platform/core/FileIO.h"

namespace {

const char* DirectionKey(TConverterDirection dir) {
    return dir == TConverterDirection::Import ? "Import" : "Export";
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The first import stream and how it grows: by a quarter each time a piece
// would reach its end.
constexpr qsizetype FirstImportSize = 1 << 20;

// What the names of the LibreOffice converters end with.
constexpr char LibreOfficeMark[] = " (LibreOffice)";

} // namespace

std::vector<TConverterEntry> RegisteredConverters(TConverterDirection dir) {
    std::vector<TConverterEntry> out;
    const std::string base = std::string(TextConvertersKey) + DirectionKey(dir);
    std::unique_ptr<TRegistryKey> reg;
    if (!OpenRegKey(reg, TRegRoot::LocalMachine, base, true)) {
        CloseRegKey(reg);
        return out;
    }
    // The names are copied before the parent key is closed; each subkey is then opened by its full
    // path, and one that does not open is passed over without ending the list.
    std::vector<std::string> subkeys;
    reg->GetKeyNames(subkeys);
    CloseRegKey(reg);
    for (const std::string& sub : subkeys) {
        std::unique_ptr<TRegistryKey> k;
        if (OpenRegKey(k, TRegRoot::LocalMachine, base + "\\" + sub, true)) {
            TConverterEntry e;
            const bool hasName = k->ReadStr("Name", e.Name) == TRegStatus::Ok;
            const bool hasExt = k->ReadStr("Extensions", e.Extensions) == TRegStatus::Ok;
            // A missing Path does not drop the entry: LoadConverter may still find a command by
            // the converter's name. Clearing removes whatever a failed read may have left.
            if (k->ReadStr("Path", e.Path) != TRegStatus::Ok) e.Path.clear();
            if (hasName && hasExt) out.push_back(std::move(e));
        }
        CloseRegKey(k);
    }
    return out;
}

// Path stays empty in these entries, so LoadConverter recognises them by name alone. The program
// is searched for on each call, so the list follows an installation or removal while the editor
// runs.
std::vector<TConverterEntry> BuiltInConverters(TConverterDirection dir) {
    if (LibreOfficeProgram().isEmpty()) return {};
    const std::string lo = LibreOfficeMark;
    if (dir == TConverterDirection::Import)
        return {{"Word 97-2003, Word 2007" + lo, "doc dot docx rtf", ""},
                {"OpenDocument" + lo, "odt ott", ""},
                {"Windows Write" + lo, "wri", ""}};
    return {{"Word 97-2003" + lo, "doc", ""}, {"Word 2007" + lo, "docx", ""}, {"OpenDocument" + lo, "odt", ""}};
}

std::vector<TConverterEntry> InstalledConverters(TConverterDirection dir) {
    std::vector<TConverterEntry> out = RegisteredConverters(dir);
    for (TConverterEntry& e : BuiltInConverters(dir)) out.push_back(std::move(e));
    return out;
}

std::string ConverterFilterOf(const std::vector<TConverterEntry>& entries, TConverterDirection dir) {
    std::string out;
    for (const TConverterEntry& e : entries) {
        // With "doc dot" the pattern starts as "*.doc dot". An import turns each blank into ";*."
        // and gets "*.doc;*.dot"; an export is cut at the first blank and keeps "*.doc".
        std::string pattern = "*." + e.Extensions;
        if (dir == TConverterDirection::Import) {
            std::string all;
            for (char c : pattern) all += c == ' ' ? std::string(";*.") : std::string(1, c);
            pattern = all;
        } else if (auto blank = pattern.find(' '); blank != std::string::npos) {
            pattern.resize(blank);
        }
        out += e.Name + " (" + pattern + ")|" + pattern + "|";
    }
    // Every entry ends with a bar, so one is left over after the last. The test is needed because
    // pop_back on an empty string is undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

std::string ConverterFilter(TConverterDirection dir) {
    return ConverterFilterOf(InstalledConverters(dir), dir);
}

std::string ConverterExtensions(TConverterDirection dir) {
    std::string out;
    // For a converter with a single extension find gives npos, and substr then takes the whole
    // string.
    for (const TConverterEntry& e : InstalledConverters(dir))
        out += "." + e.Extensions.substr(0, e.Extensions.find(' ')) + "\r\n";
    return out;
}

bool ConverterNames(TConverterDirection dir, std::vector<std::string>* list) {
    if (!list) return false;
    for (const TConverterEntry& e : InstalledConverters(dir)) list->push_back(e.Name);
    return true;
}

std::string ConverterForFileNameOf(const std::string& fileName, const std::vector<std::string>& exportNames) {
    const std::string name = Lower(fileName);
    // The outer loop runs over the names, so their order decides and not that of the prefixes:
    // with "Word 97" listed before "Word 2000" the answer is "Word 97". The name comes back in its
    // own spelling, because LoadConverter compares names exactly.
    auto firstStartingWith = [&](std::initializer_list<const char*> prefixes) -> std::string {
        for (const std::string& n : exportNames) {
            const std::string l = Lower(n);
            for (const char* p : prefixes)
                if (l.rfind(p, 0) == 0) return n;
        }
        return {};
    };
    if (EndsWith(name, ".htm") || EndsWith(name, ".html")) {
        for (const std::string& n : exportNames)
            if (Lower(n).find("html") != std::string::npos) return n;
        return {};
    }
    if (EndsWith(name, ".doc")) {
        // The older Word formats are tried only when no name matches the first group, wherever
        // they stand in the list. A name ending in ".docx" does not end in ".doc" and gets "".
        std::string r = firstStartingWith({"word xp", "word 2000", "word 97", "ms word xp", "ms word 2000", "ms word 97"});
        if (r.empty()) r = firstStartingWith({"word 6.0", "word 95", "ms word 6.0", "ms word 95"});
        return r;
    }
    return {};
}

std::string ConverterForFileName(const std::string& fileName) {
    std::vector<std::string> names;
    ConverterNames(TConverterDirection::Export, &names);
    return ConverterForFileNameOf(fileName, names);
}

bool ImportWithConverter(TTextConverter& converter, const QString& fileName, QTextDocument& doc, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!converter.IsFormatCorrect(fileName))
        return fail(converter.LastError.isEmpty() ? QStringLiteral("The converter does not read this file.")
                                                  : converter.LastError);
    QByteArray stream(FirstImportSize, Qt::Uninitialized);
    qsizetype pos = 0;
    const int rc = converter.ForeignToRtf(fileName, [&](QByteArrayView piece) {
        if (piece.size() <= 0) return 0;
        // Written as a subtraction so that the sum cannot overflow. The non-zero answer makes
        // ForeignToRtf stop.
        if (piece.size() > MaxRtfInputSize - pos) return -1; // more than the reader takes
        // From 1048576 bytes the first step adds 262144 and gives 1310720; the loop repeats until
        // the piece fits with at least one byte to spare. The new size is worked out first, so
        // that the stream is reallocated once a piece at most.
        qsizetype size = stream.size();
        while (pos + piece.size() >= size) size += size / 4;
        if (size != stream.size()) stream.resize(size);
        std::memcpy(stream.data() + pos, piece.data(), static_cast<size_t>(piece.size()));
        pos += piece.size();
        return 0;
    });
    // When the lambda above refuses a piece, TCommandConverter passes its answer on with LastError
    // empty, which is why a general sentence stands ready.
    if (rc != 0)
        return fail(converter.LastError.isEmpty() ? QStringLiteral("The conversion failed.") : converter.LastError);
    // The bytes after pos were never written and must not reach the reader.
    stream.truncate(pos);
    // ReadRtf leaves the document as it was when the stream is no RTF; a
    // damaged RTF still gives its text, with the reason.
    const TRtfReadResult r = ReadRtf(stream, doc);
    if (r.Status == TRtfReadStatus::NotRtf || r.Status == TRtfReadStatus::TooLarge) return fail(r.Error);
    // The text can be non-empty although the result is true, so callers have to go by the result
    // and not by the message.
    if (error) *error = r.Error;
    return true;
}

bool ExportWithConverter(TTextConverter& converter, const QString& fileName, const QTextDocument& doc,
                         QString* error) {
    QByteArray rtf = WriteRtf(doc);
    while (!rtf.isEmpty() && rtf.back() == '\0') rtf.chop(1);
    qsizetype pos = 0;
    const int rc = converter.RtfToForeign(fileName, [&](char* buffer, int size) {
        // What is left, the caller's buffer and ConverterBufferSize all limit a piece. 10000 bytes
        // go out as 4096, 4096 and 1808; the next call gives 0, which tells RtfToForeign that the
        // text is complete.
        const int n = static_cast<int>(std::min<qsizetype>({rtf.size() - pos, size, ConverterBufferSize}));
        if (n > 0) std::memcpy(buffer, rtf.constData() + pos, static_cast<size_t>(n));
        pos += n;
        return n;
    });
    if (rc != 0) {
        if (error)
            *error = converter.LastError.isEmpty() ? QStringLiteral("The conversion failed.") : converter.LastError;
        return false;
    }
    if (error) error->clear();
    return true;
}

// ---- converters run as commands

TCommandConverter::TCommandConverter(QString program, TArguments importArgs, TArguments exportArgs,
                                     QStringList extensions, int timeoutMs)
    : Program_(std::move(program)), ImportArgs_(std::move(importArgs)), ExportArgs_(std::move(exportArgs)),
      Extensions_(std::move(extensions)), TimeoutMs_(timeoutMs) {}

bool TCommandConverter::IsFormatCorrect(const QString& fileName) {
    LastError.clear();
    LastFailure = TFailure::None;
    LastSystemError = 0;
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        LastError = QStringLiteral("The file %1 cannot be read.").arg(fileName);
        LastFailure = TFailure::Unreadable;
        const int code = FileReadErrorCode(QFile::encodeName(fileName).toStdString());
        // The file was found unreadable, so an error number of 0 would contradict LastFailure.
        // When FileReadErrorCode reports none, a number is chosen by whether the path exists.
        LastSystemError = code != 0 ? code : info.exists() ? EACCES : ENOENT;
        return false;
    }
    // An empty extension list accepts every file. The suffix is what follows the last dot, so
    // "a.b.doc" is checked as "doc".
    if (!Extensions_.isEmpty() && !Extensions_.contains(info.suffix(), Qt::CaseInsensitive)) {
        LastError = QStringLiteral("The converter does not read files of type .%1.").arg(info.suffix());
        LastFailure = TFailure::WrongType;
        return false;
    }
    return true;
}

namespace {

// A static inside the function is built on first use, so the callback can be set or read at any
// time during start-up.
TConversionWait& ConversionWait() {
    static TConversionWait wait;
    return wait;
}

// How often a running converter asks whether to go on.
constexpr int ConversionWaitStepMs = 100;

} // namespace

void SetConversionWait(TConversionWait wait) {
    ConversionWait() = std::move(wait);
}

bool TCommandConverter::RunCommand(const QStringList& args, const QString& workFolder) {
    QProcess p;
    p.setWorkingDirectory(workFolder);
    // Error output joins normal output, so that the readAll below finds the converter's complaint
    // on whichever channel it was written.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, so that a timeout stops what the converter
    // started too (an office suite runs its program under a wrapper).
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(Program_, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(10000)) {
        LastError = QStringLiteral("The converter %1 could not be started.").arg(Program_);
        LastFailure = TFailure::Failed;
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    bool stopped = false;
    bool timedOut = false;
    // With 120000 ms allowed each wait lasts 100 ms, and with 40 ms left it lasts 40. The lower
    // bound of 1 matters: a negative time would make waitForFinished wait without limit.
    while (!p.waitForFinished(
        static_cast<int>(std::clamp<qint64>(TimeoutMs_ - clock.elapsed(), 1, ConversionWaitStepMs)))) {
        // waitForFinished also answers false for a process that has already ended, which would
        // otherwise keep the loop going until the timeout.
        if (p.state() == QProcess::NotRunning) break;
        // The wait may process events: the user's stop, and whatever else
        // the window lets through while it waits.
        const TConversionWait wait = ConversionWait();
        // The local copy is called, so a SetConversionWait made from inside the call cannot
        // replace the function while it runs. Without a callback stopped stays false and only the
        // timeout ends the wait.
        stopped = wait && !wait();
        timedOut = clock.elapsed() >= TimeoutMs_;
        if (stopped || timedOut) break;
    }
    if (stopped || timedOut) {
        // The converter is not reaped yet, so its id still names its group.
        if (const qint64 pid = p.processId(); pid > 0) ::kill(static_cast<pid_t>(-pid), SIGKILL);
        // The signal above goes to the group through the negative id; this one reaches the direct
        // child in any case, and the wait after it collects the ended process.
        p.kill();
        p.waitForFinished(5000);
        LastError = stopped
                        ? QStringLiteral("The conversion was stopped.")
                        : QStringLiteral("The converter %1 did not finish within %2 seconds and was stopped.")
                              .arg(Program_)
                              .arg(TimeoutMs_ / 1000);
        LastFailure = stopped ? TFailure::Stopped : TFailure::Failed;
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // Both values go into one arg call, so a "%1" or "%2" in the converter's output is not
        // taken for a placeholder. Only the first 500 bytes are quoted.
        LastError = QStringLiteral("The converter %1 failed: %2")
                        .arg(Program_, QString::fromLocal8Bit(p.readAll().left(500)).trimmed());
        LastFailure = TFailure::Failed;
        return false;
    }
    return true;
}

int TCommandConverter::ForeignToRtf(const QString& fileName, const std::function<int(QByteArrayView)>& put) {
    LastError.clear();
    LastFailure = TFailure::None;
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        LastError = QStringLiteral("No temporary folder for the conversion.");
        LastFailure = TFailure::Unwritten;
        LastSystemError = errno;
        return -1;
    }
    const QString source = QFileInfo(fileName).absoluteFilePath(); // never read as an option
    // LibreOffice names its output after the source, so the target must be built the same way:
    // "report.v2.doc" becomes "report.v2.rtf". The folder is deleted when tmp goes out of scope,
    // hence the file is read within this method.
    const QString target = tmp.filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".rtf"));
    if (!RunCommand(ImportArgs_(source, tmp.path(), target), tmp.path())) return -1;
    std::string rtf;
    // A missing file and one beyond the reader's limit end here alike, even though the command
    // itself reported success.
    if (ReadWholeFile(target.toStdString(), rtf, static_cast<std::size_t>(MaxRtfInputSize)) != TFileRead::Ok) {
        LastError = QStringLiteral("The converter wrote no document.");
        LastFailure = TFailure::Failed;
        return -1;
    }
    for (std::size_t at = 0; at < rtf.size(); at += ConverterBufferSize) {
        const std::size_t n = std::min<std::size_t>(ConverterBufferSize, rtf.size() - at);
        if (int rc = put(QByteArrayView(rtf.data() + at, static_cast<qsizetype>(n))); rc != 0) return rc;
    }
    return 0;
}

int TCommandConverter::RtfToForeign(const QString& fileName, const std::function<int(char*, int)>& get) {
    LastError.clear();
    LastFailure = TFailure::None;
    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        LastError = QStringLiteral("No temporary folder for the conversion.");
        LastFailure = TFailure::Unwritten;
        LastSystemError = errno;
        return -1;
    }
    std::string rtf;
    char buffer[ConverterBufferSize];
    for (;;) {
        const int n = get(buffer, ConverterBufferSize);
        // A failing get ends the export before a command runs or the user's file is touched.
        if (n < 0) return n;
        if (n == 0) break;
        rtf.append(buffer, static_cast<std::size_t>(n));
    }
    const QFileInfo info(fileName);
    const QString source = tmp.filePath(QStringLiteral("document.rtf"));
    // The output gets a folder of its own, so that a target with the suffix "rtf" does not collide
    // with the source document.rtf.
    const QString outFolder = tmp.filePath(QStringLiteral("out"));
    // The wanted format travels in the suffix: "letter.docx" leads to out/document.docx, and
    // LibreOfficeArgs reads "docx" from it.
    const QString target = outFolder + QStringLiteral("/document.") + info.suffix();
    if (!QDir().mkpath(outFolder) || !WriteFileAtomically(source.toStdString(), rtf)) {
        LastError = QStringLiteral("The document could not be written for the conversion.");
        LastFailure = TFailure::Unwritten;
        LastSystemError = errno;
        return -1;
    }
    if (!RunCommand(ExportArgs_(source, outFolder, target), tmp.path())) return -1;
    std::string converted;
    if (ReadWholeFile(target.toStdString(), converted) != TFileRead::Ok) {
        LastError = QStringLiteral("The converter wrote no document.");
        LastFailure = TFailure::Failed;
        return -1;
    }
    // Only a complete conversion replaces the user's file.
    if (!WriteFileAtomically(QFile::encodeName(info.absoluteFilePath()).toStdString(), converted)) {
        // errno is saved first, before building the message can change it.
        LastSystemError = errno;
        LastError = QStringLiteral("The file %1 could not be written.").arg(fileName);
        LastFailure = TFailure::Unwritten;
        return -1;
    }
    return 0;
}

QString LibreOfficeProgram() {
    QString p = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (p.isEmpty()) p = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return p;
}

namespace {

// LibreOffice headless, with a profile of its own in the conversion's
// temporary folder, so it neither meets a running office nor the user's.
TCommandConverter::TArguments LibreOfficeArgs(bool import) {
    return [import](const QString& source, const QString& folder, const QString& target) {
        // UserInstallation takes a URL, not a path. Since the profile lies inside the conversion's
        // temporary folder, it disappears with it.
        const QString profile = QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral(".profile"))).toString();
        QString format = import ? QStringLiteral("rtf") : QFileInfo(target).suffix().toLower();
        // The target file itself is not passed: LibreOffice gets only a folder and a format and
        // works out the name from the source.
        return QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
                           QStringLiteral("--outdir"), folder, source};
    };
}

// Only the pointer is captured, so mode must outlive the returned function; the string literals
// passed by LoadConverter do.
TCommandConverter::TArguments RegisteredArgs(const char* mode) {
    return [mode](const QString& source, const QString&, const QString& target) {
        return QStringList{QString::fromLatin1(mode), source, target};
    };
}

QStringList ExtensionList(const std::string& extensions) {
    return QString::fromStdString(extensions).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

std::string WordPadFolder() {
    std::unique_ptr<TRegistryKey> reg;
    std::string program;
    if (!OpenRegKey(reg, TRegRoot::LocalMachine, WordPadAppPathKey, true) ||
        reg->ReadStr("", program) != TRegStatus::Ok)
        program.clear();
    CloseRegKey(reg);
    // Either kind of slash ends the folder, and it is kept so that a file name can be appended
    // directly: "C:\Apps\wp.exe" gives "C:\Apps\". A value without a slash gives "".
    const std::size_t slash = program.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

namespace {

// The converter that comes with the word processor, for the names of its
// converters registered without a command of their own.
std::string WordPadConverterPath(const std::string& name) {
    // The tests run in order and the first match decides, so a name with both "Word 6.0/95" and
    // "WordPad" is settled by the first.
    const char* file = name.find("Word 6.0/95") != std::string::npos     ? "mswd6_32.wpc"
                       : name.find("Windows Write") != std::string::npos ? "write32.wpc"
                       : name.find("WordPad") != std::string::npos       ? "mswd6_32.wpc"
                                                                         : nullptr;
    if (!file) return {};
    const std::string folder = WordPadFolder();
    if (folder.empty()) return {};
    const std::string path = folder + file;
    return QFileInfo(QString::fromStdString(path)).isFile() ? path : std::string();
}

} // namespace

std::unique_ptr<TTextConverter> LoadConverter(const std::string& name, TConverterDirection dir, int timeoutMs) {
    std::string path, extensions;
    bool registered = false;
    for (const TConverterEntry& e : RegisteredConverters(dir))
        if (e.Name == name) {
            registered = true;
            if (!e.Path.empty()) { // the last one with a command wins
                path = e.Path;
                extensions = e.Extensions;
            } else if (path.empty()) {
                extensions = e.Extensions;
            }
        }
    // Only a registered name is looked up here. If nothing is found, path stays empty and the
    // built-in converters below get their turn, so a registered command wins over a LibreOffice
    // entry of the same name.
    if (path.empty() && registered) path = WordPadConverterPath(name);
    if (!path.empty())
        return std::make_unique<TCommandConverter>(QString::fromStdString(path), RegisteredArgs("--to-rtf"),
                                                   RegisteredArgs("--from-rtf"), ExtensionList(extensions), timeoutMs);
    for (const TConverterEntry& e : BuiltInConverters(dir))
        if (e.Name == name)
            return std::make_unique<TCommandConverter>(LibreOfficeProgram(), LibreOfficeArgs(true),
                                                       LibreOfficeArgs(false), ExtensionList(e.Extensions), timeoutMs);
    return nullptr;
}
