/*
 * Runs documents through text converters, which turn a foreign format into RTF for a QTextDocument
 * and back. The converters come from three places: an in-memory fake that shows how pieces and
 * result codes are passed, shell commands that copy, crash or hang, and entries looked up by name
 * in a temporary registry or in LibreOffice. On import the converter pushes RTF to a callback, and
 * on export it pulls RTF from one until nothing is left. The failure tests check that neither the
 * open document nor the user's file changes when a converter gives up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTextCursor>
#include <QTextDocument>


#include "foundation/qt/RtfWriter.h"
#include "foundation/qt/untTextConverters.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/tests/TempRegistry.h"

namespace {

// A converter that hands out a prepared RTF text in pieces of a given size and
// records the pieces it is given on export.
class TFakeConverter : public TTextConverter {
  public:
    // Serves as the source on import and as the sink on export, where pieces are appended, so an
    // export that compares it must start with it empty.
    QByteArray Rtf;
    // Has to be positive, as the import loop advances by it.
    int PieceSize = 1000;
    // Holds what each call of the export callback returned, including the final 0 that ends the
    // loop.
    std::vector<int> Pieces;
    bool Accept = true;
    // Returned after all the data has passed, so a non-zero value stands for a converter that
    // fails at its very end.
    int Result = 0;

    bool IsFormatCorrect(const QString&) override { return Accept; }
    // A non-zero answer from the callback stops the hand-over at once and becomes the result. With
    // 7000 bytes and pieces of 3000 the callback gets 3000, 3000 and 1000.
    int ForeignToRtf(const QString&, const std::function<int(QByteArrayView)>& put) override {
        // The minimum keeps the last slice inside the array, since sliced must not reach past the
        // end.
        for (qsizetype at = 0; at < Rtf.size(); at += PieceSize)
            if (int rc = put(QByteArrayView(Rtf).sliced(at, std::min<qsizetype>(PieceSize, Rtf.size() - at))); rc != 0) return rc;
        return Result;
    }
    // The converter asks for data here, and a count of zero or less ends the stream.
    int RtfToForeign(const QString&, const std::function<int(char*, int)>& get) override {
        char buffer[ConverterBufferSize];
        for (;;) {
            const int n = get(buffer, ConverterBufferSize);
            // Recorded before the check, so the closing 0 is visible to the test as well.
            Pieces.push_back(n);
            if (n <= 0) break;
            Rtf.append(buffer, n);
        }
        return Result;
    }
};

// The machine's hive is written as an installer would, through a store
// whose user file it is.
class ConverterRegistry : public TTempRegistryTest {
  protected:
    // A null name, extension list or path leaves that value unwritten, which is how the tests
    // register incomplete converters. The function returns void because ASSERT_EQ needs that, and
    // a failed assertion leaves just this helper, not the test that called it.
    void Add(const char* dir, const char* sub, const char* name, const char* ext, const char* path) {
        TRegistryStore machine((dir_ / "machine-registry.txt").string(), "");
        const std::string key = std::string(TextConvertersKey) + dir + "\\" + sub;
        ASSERT_EQ(machine.CreateKey(TRegRoot::CurrentUser, key), TRegStatus::Ok);
        if (name) machine.WriteStr(TRegRoot::CurrentUser, key, "Name", name);
        if (ext) machine.WriteStr(TRegRoot::CurrentUser, key, "Extensions", ext);
        if (path) machine.WriteStr(TRegRoot::CurrentUser, key, "Path", path);
    }
};

} // namespace

// Import filters offer every extension of a converter and export filters just its first, so "doc
// dot" becomes "*.doc;*.dot" for import and "*.doc" for export. An entry without a name is
// dropped, while one without a command is still listed although it cannot be loaded.
TEST_F(ConverterRegistry, FiltersOfImportAndExport) {
    for (const char* d : {"Import", "Export"}) {
        Add(d, "MSWord6", "Word 97-2003", "doc dot", "/usr/bin/true");
        Add(d, "Write", "Windows Write", "wri", nullptr);
        Add(d, "Broken", nullptr, "xyz", "/usr/bin/true"); // no name: left out
    }
    EXPECT_EQ(ConverterFilterOf(RegisteredConverters(TConverterDirection::Import), TConverterDirection::Import),
              "Word 97-2003 (*.doc;*.dot)|*.doc;*.dot|Windows Write (*.wri)|*.wri");
    EXPECT_EQ(ConverterFilterOf(RegisteredConverters(TConverterDirection::Export), TConverterDirection::Export),
              "Word 97-2003 (*.doc)|*.doc|Windows Write (*.wri)|*.wri");
    EXPECT_EQ(ConverterFilterOf({}, TConverterDirection::Import), "");
    // Case of the extension does not matter, and the place in the list does not decide: "MS Word
    // 97" comes last and still wins over "Word 6.0". The next check shows that "Word 6.0" is taken
    // when it is the sole candidate.
    EXPECT_EQ(ConverterForFileNameOf("a.DOC", {"Rich", "Word 6.0", "MS Word 97"}), "MS Word 97");
    EXPECT_EQ(ConverterForFileNameOf("a.doc", {"Word 6.0"}), "Word 6.0");
    EXPECT_EQ(ConverterForFileNameOf("report.HTML", {"Word 97", "My HTML export"}), "My HTML export");
    EXPECT_EQ(ConverterForFileNameOf("a.txt", {"Word 97"}), "");
    // A name that merely resembles "Word" does not match a .doc file.
    EXPECT_EQ(ConverterForFileNameOf("a.doc", {"Writer"}), "");
    EXPECT_EQ(LoadConverter("No such", TConverterDirection::Import), nullptr);
    EXPECT_NE(LoadConverter("Word 97-2003", TConverterDirection::Import), nullptr);
    EXPECT_EQ(LoadConverter("Windows Write", TConverterDirection::Import), nullptr); // no command
}

// Names and first extensions of the converters, and the word processor's own
// converter taken from its folder for a name registered without "Path".
TEST_F(ConverterRegistry, NamesExtensionsAndTheWordPadFolder) {
    QTemporaryDir wordpad;
    ASSERT_TRUE(wordpad.isValid());
    {
        // A converter that copies the document as it is, like one that reads RTF.
        QFile f(wordpad.filePath("mswd6_32.wpc"));
        // The file has to be closed before its permissions are changed and it is run, so that the
        // whole script is on disk.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The converter is called with the document as its second argument and the RTF target as
        // its third. The "--" keeps a name that starts with a dash from being read as an option.
        f.write("#!/bin/sh\ncp -- \"$2\" \"$3\"\n");
        f.close();
        // Without the execute right the script could not be started as a program.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(WordPadFolder(), "");
    {
        TRegistryStore machine((dir_ / "machine-registry.txt").string(), "");
        ASSERT_EQ(machine.CreateKey(TRegRoot::CurrentUser, WordPadAppPathKey), TRegStatus::Ok);
        // WORDPAD.EXE itself is never created: the folder part of the registered path is what the
        // lookup needs, and it comes back with a closing slash.
        ASSERT_EQ(machine.WriteStr(TRegRoot::CurrentUser, WordPadAppPathKey, "",
                                   wordpad.filePath("WORDPAD.EXE").toStdString()),
                  TRegStatus::Ok);
    }
    Add("Import", "A", "Microsoft Word 6.0/95", "doc dot", nullptr);
    Add("Import", "B", "Windows Write", "wri", nullptr); // its write32.wpc is missing
    Add("Import", "C", "Rich", "rtf txt", "/usr/bin/true");
    EXPECT_EQ(WordPadFolder(), wordpad.path().toStdString() + "/");

    // Searching backwards from position 0 is a test for the start of the string, because further
    // converters may follow the registered ones. "doc dot" contributes .doc and "rtf txt"
    // contributes .rtf.
    EXPECT_EQ(ConverterExtensions(TConverterDirection::Import).rfind(".doc\r\n.wri\r\n.rtf\r\n", 0), 0u);
    // The entry put in beforehand shows that names are appended to the list and do not replace it.
    std::vector<std::string> names{"kept"};
    EXPECT_TRUE(ConverterNames(TConverterDirection::Import, &names));
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"kept", "Microsoft Word 6.0/95", "Windows Write", "Rich"}));
    EXPECT_FALSE(ConverterNames(TConverterDirection::Import, nullptr));

    // This entry has no "Path", so the command comes from mswd6_32.wpc in the folder set up above.
    std::unique_ptr<TTextConverter> word = LoadConverter("Microsoft Word 6.0/95", TConverterDirection::Import);
    ASSERT_NE(word, nullptr);
    const QString doc = wordpad.filePath("letter.doc");
    {
        // The inner block closes the file, and so flushes it, before the import reads it.
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 Hola}");
    }
    QTextDocument read;
    QString error;
    ASSERT_TRUE(ImportWithConverter(*word, doc, read, &error)) << error.toStdString();
    EXPECT_EQ(read.toPlainText(), "Hola");
    EXPECT_EQ(LoadConverter("Windows Write", TConverterDirection::Import), nullptr);
    // The name was registered under Import alone, and the two directions are looked up separately.
    EXPECT_EQ(LoadConverter("Microsoft Word 6.0/95", TConverterDirection::Export), nullptr);
}

// Over 3 MiB of RTF in pieces of 3000 bytes means more than a thousand calls of the callback, so
// the text comes out whole only if the receiving buffer grows without losing bytes between pieces.
TEST(TextConverters, ImportGrowsTheStreamAndLoadsTheWholeText) {
    TFakeConverter fake;
    fake.PieceSize = 3000;
    const QString line = QStringLiteral("Zażółć gęślą jaźń, señor. ");
    QTextDocument big;
    QString text;
    while (text.size() < 3 * 1024 * 1024 / 2) text += line; // \uN makes it over 3 MiB of RTF
    big.setPlainText(text);
    fake.Rtf = WriteRtf(big);
    ASSERT_GT(fake.Rtf.size(), 3 * 1024 * 1024);
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(ImportWithConverter(fake, "x.doc", doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.toPlainText(), text);

    // Three failures follow on the same document: a refused format, an error code and a text that
    // is not RTF. After each the flag is put back, so the next one has a single cause.
    doc.setPlainText("kept");
    fake.Accept = false;
    EXPECT_FALSE(ImportWithConverter(fake, "x.doc", doc, &error));
    fake.Accept = true;
    // The fake still delivers the complete, valid RTF before it returns 5, so the import may not
    // touch the document until it knows the result.
    fake.Result = 5;
    EXPECT_FALSE(ImportWithConverter(fake, "x.doc", doc, &error));
    fake.Result = 0;
    fake.Rtf = "not rtf";
    EXPECT_FALSE(ImportWithConverter(fake, "x.doc", doc, &error));
    EXPECT_EQ(doc.toPlainText(), "kept");
}

TEST(TextConverters, ExportHandsOutPiecesOfAtMost4096) {
    // One paragraph of plain ASCII text, as long as makes 10000 bytes of RTF.
    QTextDocument doc;
    doc.setPlainText(QString(10000, u'a'));
    QByteArray rtf = WriteRtf(doc);
    // The first RTF shows how many bytes come on top of the letters, and the text is shortened by
    // that many. With 200 extra bytes, 9800 letters give 9800 + 200 = 10000. This works because a
    // plain "a" takes one byte, and the assertion below confirms it.
    doc.setPlainText(QString(10000 - (rtf.size() - 10000), u'a'));
    rtf = WriteRtf(doc);
    ASSERT_EQ(rtf.size(), 10000);
    TFakeConverter fake;
    ASSERT_TRUE(ExportWithConverter(fake, "x.doc", doc));
    // 4096 + 4096 + 1808 makes the 10000 bytes, and the 0 tells the converter that the stream is
    // over.
    EXPECT_EQ(fake.Pieces, (std::vector<int>{4096, 4096, 1808, 0}));
    EXPECT_EQ(fake.Rtf, rtf);
    // All the RTF is taken before the code 1 comes back, and the export must still fail and give a
    // reason.
    fake.Result = 1;
    QString error;
    EXPECT_FALSE(ExportWithConverter(fake, "x.doc", doc, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A command that hangs is stopped after its timeout; one that fails leaves the
// user's file as it was; file names reach it as single arguments.
TEST(TextConverters, CommandsRunWithArgumentsAndTimeout) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A shell would split or expand this name if it were pasted into a command line, so it has to
    // travel as one argument.
    const QString odd = dir.filePath("-a b;$(touch x)'.doc");
    QFile f(odd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("original");
    f.close();
    // The word "sh" fills $0 of the inline script, which makes the source $1 and the target $2.
    // The middle parameter is not needed here.
    auto args = [](const QString& source, const QString&, const QString& target) {
        // copies the source to the target, as a converter that writes RTF would
        return QStringList{"-c", "cp -- \"$1\" \"$2\"", "sh", source, target};
    };
    // The same argument builder serves import and export, and the last value is the timeout.
    TCommandConverter copy("/bin/sh", args, args, {"doc"}, 10000);
    QTextDocument doc;
    QString error;
    // The document is overwritten with RTF because the copying command passes its bytes on
    // unchanged, and the import needs RTF at the end.
    QFile rtf(odd);
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1 Hola}");
    rtf.close();
    ASSERT_TRUE(ImportWithConverter(copy, odd, doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.toPlainText(), "Hola");
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
    ASSERT_TRUE(ExportWithConverter(copy, odd, doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.toPlainText(), "Hola");

    // The sleep of 30 seconds far outlasts the timeout of 500, so the command can end only by
    // being stopped.
    auto hang = [](const QString&, const QString&, const QString&) { return QStringList{"-c", "sleep 30"}; };
    TCommandConverter slow("/bin/sh", hang, hang, {"doc"}, 500);
    // The successful export above has rewritten the file, so the bytes to compare with are read
    // now instead of being the literal written earlier.
    const QByteArray before = [&] { QFile g(odd); g.open(QIODevice::ReadOnly); return g.readAll(); }();
    EXPECT_FALSE(ExportWithConverter(slow, odd, doc, &error));
    EXPECT_TRUE(error.contains("stopped")) << error.toStdString();
    EXPECT_FALSE(ImportWithConverter(slow, odd, doc, &error));
    const QByteArray after = [&] { QFile g(odd); g.open(QIODevice::ReadOnly); return g.readAll(); }();
    EXPECT_EQ(after, before);
    // The one file left is the document itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no half-written file beside it
}

namespace {

// Whether a process runs (a zombie waiting for its parent counts as gone).
bool IsRunning(qint64 pid) {
    // Linux shows the state of a process in its stat file, and the file cannot be opened once the
    // process is gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold a closing one, so the last one is
    // searched for. In "42 (sh) S 1" it is at index 6 and the state letter at index 8.
    const qsizetype close = line.lastIndexOf(')');
    // The length check comes before the index, and a line too short to hold a state counts as not
    // running.
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

} // namespace

// A converter that crashes is reported; one that hangs is stopped after its
// timeout together with the processes it started (an office suite runs its
// program under a wrapper). The user's file stays as it was either way.
TEST(TextConverters, CrashedOrHungConverterIsStoppedWithItsChildren) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("doc.doc");
    const QString pidFile = dir.filePath("child.pid");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("original");
    }
    struct Case {
        const char* Script; // run by sh with the pid file as $1
        const char* Error;  // what the reason holds
    };
    // In the first script $$ is the shell's own number, so the shell kills itself. In the second
    // the shell starts a child, notes its number from $! and waits, which keeps both alive until
    // the timeout.
    const Case cases[] = {
        {"kill -SEGV $$", "failed"},
        {"sleep 60 & echo $! > \"$1\"; wait", "stopped"},
    };
    QTextDocument doc;
    doc.setPlainText("new text");
    for (const Case& c : cases) {
        // The document's names are ignored, so nothing the scripts do reaches the user's file.
        auto args = [&](const QString&, const QString&, const QString&) {
            return QStringList{"-c", c.Script, "sh", pidFile};
        };
        TCommandConverter converter("/bin/sh", args, args, {"doc"}, 1000);
        QString error;
        EXPECT_FALSE(ExportWithConverter(converter, file, doc, &error)) << c.Script;
        EXPECT_TRUE(error.contains(c.Error)) << error.toStdString();
        EXPECT_FALSE(ImportWithConverter(converter, file, doc, &error)) << c.Script;
        EXPECT_EQ(doc.toPlainText(), "new text");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "original");
    }
    // Each run of the second script overwrites this file, so it names the child of the last
    // import. The first script writes none.
    QFile pids(pidFile);
    ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
    const qint64 child = pids.readAll().trimmed().toLongLong();
    ASSERT_GT(child, 0);
    // A stopped process may take a moment to disappear, so up to 50 waits of 20 ms, one second in
    // all, are allowed. The child sleeps for 60 seconds and would not end on its own in that time.
    for (int i = 0; i < 50 && IsRunning(child); ++i) QThread::msleep(20);
    EXPECT_FALSE(IsRunning(child)) << "the converter's child " << child << " still runs";
}

// Through LibreOffice: a document written as .docx and .odt reads back with
// its text and formats.
TEST(TextConverters, LibreOfficeRoundTrip) {
    // Without the program there is nothing to convert with, so the test is skipped and not failed.
    if (LibreOfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat sup;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    sup.setForeground(QColor(255, 0, 0));
    // The empty format is passed explicitly so that plain and formatted runs stay apart.
    c.insertText(QStringLiteral("Zażółć "), {});
    c.insertText(QStringLiteral("gęślą"), bold);
    c.insertBlock();
    c.insertText(QStringLiteral("¿Qué tal? m"), {});
    c.insertText(QStringLiteral("2"), sup);
    const QStringList exports{QStringLiteral("Word 2007 (LibreOffice)"), QStringLiteral("OpenDocument (LibreOffice)")};
    for (const QString& name : exports) {
        std::unique_ptr<TTextConverter> out = LoadConverter(name.toStdString(), TConverterDirection::Export);
        ASSERT_NE(out, nullptr);
        const QString file = dir.filePath(name.startsWith(u'W') ? "doc.docx" : "doc.odt");
        QString error;
        ASSERT_TRUE(ExportWithConverter(*out, file, doc, &error)) << error.toStdString();
        // The names differ by direction: one import converter covers both Word formats, while the
        // export has an entry of its own for .docx.
        const std::string importName = name.startsWith(u'W') ? "Word 97-2003, Word 2007 (LibreOffice)"
                                                             : "OpenDocument (LibreOffice)";
        std::unique_ptr<TTextConverter> in = LoadConverter(importName, TConverterDirection::Import);
        ASSERT_NE(in, nullptr);
        QTextDocument back;
        ASSERT_TRUE(ImportWithConverter(*in, file, back, &error)) << error.toStdString();
        EXPECT_EQ(back.toPlainText(), doc.toPlainText()) << file.toStdString();
        QTextCursor at(&back);
        // A cursor reports the format of the character before it, so the position just after the
        // "g" is needed; one step earlier it would describe the space.
        at.setPosition(back.toPlainText().indexOf("gęślą") + 1);
        EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
        // The end of the text lies right after the superscript "2".
        at.setPosition(back.toPlainText().size());
        EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
        EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
    }
}
