// The documents of a tab's panes: open, save, append, close, autosave and
// workspaces.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>

#include <cerrno>
#include <filesystem>

#include <unistd.h>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/untTextConverters.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/RegistryStore.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untSettingsLists.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/untPaneBackup.h"

namespace {

// Expected messages are looked up by number in the current interface language, so a comparison
// holds whichever language a test has switched to.
QString UiQ(int number) {
    return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false));
}

// Writes the bytes exactly as given, since without the text flag no line end is converted. The
// function returns void because ASSERT_TRUE needs that. A failed assertion leaves only this
// helper, not the calling test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An RTF document holding the text.
void WriteRtf(const QString& path, const QString& text) {
    QTextEdit edit;
    edit.setPlainText(text);
    ASSERT_TRUE(SaveEditFile(&edit, path, FormatRtf, ""));
}

// Reads the file into an edit of its own, so the result shows what is on disk and not what a pane
// still holds. A file that cannot be read gives a marker text, which makes the comparison fail
// visibly instead of passing for an empty document.
QString LoadedText(const QString& path, int format) {
    QTextEdit edit;
    if (!LoadEditFile(&edit, path, format, LangPolish, false, "")) return QStringLiteral("<unreadable>");
    return edit.toPlainText();
}

} // namespace

// Gives each test a temporary folder for its files and for the program's data, and answers file
// dialogs without showing them. A test sets chosen before the call that opens a dialog and may
// read dialogs afterwards to learn how often one was asked for.
class DocumentsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        // The closing slash is part of the value: the tests join file names straight onto
        // DataFolder, as in the names of the backups and of tmp.ort.
        Settings().DataFolder = (dir.path() + QStringLiteral("/data/")).toStdString();
        Settings().AutozapisTylkoTlum = true;
        // Stands in for the user. Returning false means the dialog was cancelled, which is the
        // outcome for as long as chosen is empty. The count goes up before that check, so
        // cancelled dialogs are counted too.
        SetFileDialogRunner([this](QFileDialog& dialog) {
            ++dialogs;
            if (chosen.isEmpty()) return false;
            dialog.selectFile(chosen);
            return !dialog.selectedFiles().isEmpty();
        });
    }
    // The runner holds a pointer to this fixture, so it is taken away before the fixture is
    // destroyed.
    void TearDown() override {
        SetFileDialogRunner(nullptr);
        FrameTest::TearDown();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    int dialogs = 0;
    QString chosen; // what the next file dialog chooses; empty: cancelled
};

TEST_F(DocumentsTest, AnOpenedRtfFileSavesToItsOwnPathWithoutADialog) {
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    WriteRtf(Path("a/doc.rtf"), QStringLiteral("Hola."));
    WriteRtf(Path("b/other.rtf"), QStringLiteral("Otro."));
    ASSERT_TRUE(frame->OpenFileNamed(Path("a/doc.rtf")));
    // The pane keeps the absolute path, so a later change of the current folder cannot redirect a
    // save.
    EXPECT_EQ(frame->Panes[0].FileName, QFileInfo(Path("a/doc.rtf")).absoluteFilePath());
    EXPECT_FALSE(frame->Panes[0].Modified);
    EXPECT_TRUE(frame->Panes[0].HasOwnFile);
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));

    // Another tab opens a file in another folder, which becomes current.
    TfraTranslationWindow other;
    // If the save went by the current folder or by the last file opened, it would now land in
    // folder b. The check on other.rtf further down would show that.
    ASSERT_TRUE(other.OpenFileNamed(Path("b/other.rtf")));

    // What a save killed midway left beside the file, and another file's.
    WriteBytes(Path("a/doc.rtf.tmp~k1ll3d"), "{\\rtf1 part");
    // This name starts with "doc2.rtf.tmp~" and not with "doc.rtf.tmp~", so it belongs to another
    // document and has to survive the clearing done by the save.
    WriteBytes(Path("a/doc2.rtf.tmp~k1ll3d"), "{\\rtf1 part");
    frame->redTop->moveCursor(QTextCursor::End);
    frame->redTop->insertPlainText(QStringLiteral(" Adiós."));
    EXPECT_TRUE(frame->Panes[0].Modified);
    ASSERT_TRUE(frame->Save());
    EXPECT_FALSE(QFile::exists(Path("a/doc.rtf.tmp~k1ll3d"))) << "the stale part of this file stays";
    EXPECT_TRUE(QFile::exists(Path("a/doc2.rtf.tmp~k1ll3d")));
    // The path was known from opening, so no dialog may have been asked for. This was also the
    // only save so far, so the count is still zero.
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(frame->Panes[0].Modified);
    EXPECT_EQ(LoadedText(Path("a/doc.rtf"), FormatRtf), QStringLiteral("Hola. Adiós."));
    EXPECT_EQ(LoadedText(Path("b/other.rtf"), FormatRtf), QStringLiteral("Otro."));

    // A read-only file is saved over, as the user asked.
    std::filesystem::permissions(Path("a/doc.rtf").toStdString(), std::filesystem::perms::owner_read);
    frame->redTop->insertPlainText(QStringLiteral("!"));
    // An ordinary user could not open this file for writing, yet its folder is still writable. The
    // save has to succeed all the same and leave the new text under the same name.
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(LoadedText(Path("a/doc.rtf"), FormatRtf), QStringLiteral("Hola. Adiós.!"));
}

TEST_F(DocumentsTest, AFailedSaveSaysSoAndChangesNothing) {
    // A folder already bearing the target name makes the save fail for any user, root included,
    // which file permissions would not do.
    QDir(dir.path()).mkpath(QStringLiteral("taken.rtf"));
    frame->redTop->setPlainText(QStringLiteral("Texto"));
    TMessageCatcher messages;
    EXPECT_FALSE(frame->SaveDocument(0, frame->redTop, Path("taken.rtf"), FormatRtf, false, false));
    // This has to be an ASSERT, because the checks below index the list and would read past its
    // end if no message had come.
    ASSERT_EQ(messages.Texts.size(), 1);
    // what failed, the file and why
    EXPECT_TRUE(messages.Texts[0].startsWith(UiQ(131) + QStringLiteral(" \"") + Path("taken.rtf") + u'"'))
        << messages.Texts[0].toStdString();
    // The reason follows a colon on a new line. Only the separator is checked, as the wording of
    // the reason comes from elsewhere.
    EXPECT_TRUE(messages.Texts[0].contains(u":\n")) << messages.Texts[0].toStdString();
    // After a failed save the text still counts as unsaved, and the pane does not adopt the path
    // that could not be written.
    EXPECT_TRUE(frame->Panes[0].Modified);
    EXPECT_FALSE(frame->Panes[0].HasOwnFile);
}

TEST_F(DocumentsTest, AWordDocumentOpensAsRichTextWithANameOfItsOwn) {
    // LibreOffice is needed twice here, to make the .doc file and to open it, so without it there
    // is nothing to test.
    if (LibreOfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    QTextEdit source;
    source.setPlainText(QStringLiteral("Buenos días, señor."));
    ASSERT_TRUE(SaveEditWithConverter(&source, Path("carta.doc"), "Word 97-2003 (LibreOffice)"));
    ASSERT_TRUE(frame->OpenFileNamed(Path("carta.doc")));
    // Trimmed, so that white space a conversion puts around the text does not matter.
    EXPECT_EQ(frame->redTop->toPlainText().trimmed(), QStringLiteral("Buenos días, señor."));
    // The name is bare, without a folder, and carries the new extension. Together with HasOwnFile
    // being false this means that a save has to ask for a place, so the Word file is not
    // overwritten with RTF.
    EXPECT_EQ(frame->Panes[0].FileName, QStringLiteral("carta.rtf"));
    EXPECT_FALSE(frame->Panes[0].HasOwnFile);
    EXPECT_EQ(frame->Panes[0].Format, FormatRtf);
    EXPECT_FALSE(frame->Save()); // the dialog asks and is cancelled
    EXPECT_EQ(dialogs, 1);
}

TEST_F(DocumentsTest, TextFilesOpenWithTheirLetters) {
    // The upper pane has to be Polish, because a byte has its letter only through the code page:
    // BF is ż in Windows-1250 but ¿ in Windows-1252.
    frame->SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
    // "Zażółć gęślą jaźń" in Windows-1250, and in UTF-16 with "¿Qué?".
    WriteBytes(Path("pl.txt"), QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1"));
    const QString unicode = QStringLiteral("¿Qué? Zażółć gęślą");
    // FF FE marks little-endian UTF-16. The code units appended next are in the machine's own
    // order, so the mark fits on a little-endian machine.
    QByteArray utf16("\xFF\xFE", 2);
    // The length is given in bytes, two for each code unit. Without it the array would end at the
    // first zero byte, which is the high byte of a plain Latin letter.
    utf16.append(reinterpret_cast<const char*>(unicode.utf16()), unicode.size() * 2);
    WriteBytes(Path("both.txt"), utf16);
    TMessageCatcher answers; // a question about the code page is answered Yes
    ASSERT_TRUE(frame->OpenFileNamed(Path("pl.txt")));
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Zażółć gęślą jaźń"));
    EXPECT_EQ(frame->Panes[0].Format, FormatText);
    ASSERT_TRUE(frame->OpenFileNamed(Path("both.txt")));
    EXPECT_EQ(frame->redTop->toPlainText(), unicode);
}

TEST_F(DocumentsTest, ClosingAModifiedTranslationPaneAsks) {
    Show();
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    frame->redBottom->setPlainText(QStringLiteral("Cześć."));
    // One segment in each pane covers its whole text: "Hola." has 5 characters and "Cześć." has 6.
    // The checks below use the counts to see whether the segments survive.
    frame->Panes[0].Tracking->AddSegment(0, 5);
    frame->Panes[1].Tracking->AddSegment(0, 6);
    ASSERT_TRUE(frame->Panes[1].Modified);

    // The answer has to be arranged before the call, because ClosePane does not return until its
    // question has been answered.
    AnswerNextQuestion(TfrmPytanie::ResultCancel);
    // Cancel gives -1 and has to leave both the text and its segment as they were.
    EXPECT_EQ(frame->ClosePane(1, false), -1);
    EXPECT_EQ(frame->redBottom->toPlainText(), QStringLiteral("Cześć."));
    EXPECT_EQ(frame->Panes[1].Tracking->SegmentCount(), 1u);

    AnswerNextQuestion(TfrmPytanie::ResultNo);
    EXPECT_EQ(frame->ClosePane(1, false), 1);
    EXPECT_TRUE(frame->redBottom->toPlainText().isEmpty());
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));
    // The segments of the upper pane go as well, although its text stays, because they describe
    // pairs and the other half of each pair has just been closed.
    EXPECT_EQ(frame->Panes[0].Tracking->SegmentCount(), 0u);
    EXPECT_EQ(frame->Panes[1].Tracking->SegmentCount(), 0u);
    EXPECT_FALSE(frame->Panes[1].Modified);
}

TEST_F(DocumentsTest, AutosaveBacksUpOnlyWhatTheOptionSays) {
    frame->redTop->setPlainText(QStringLiteral("Origen"));
    frame->redBottom->setPlainText(QStringLiteral("Przekład"));
    // Asks the program for the backup's name instead of repeating its pattern. The languages are
    // those of the tab's direction, Spanish above and Polish below.
    const auto backup = [this](bool upper) {
        return QString::fromStdString(Settings().DataFolder + PaneBackupFileName(upper ? frame->redTop : frame->redBottom,
                                                                                 LangSpanish, LangPolish, upper));
    };
    Settings().AutozapisTylkoTlum = true;
    // With the option on, only the lower pane is backed up. The upper one holds changed text too,
    // so the missing file is due to the option and not to an empty pane.
    frame->AutoSave();
    EXPECT_FALSE(QFile::exists(backup(true)));
    EXPECT_EQ(LoadedText(backup(false), FormatRtf), QStringLiteral("Przekład"));
    EXPECT_TRUE(frame->Panes[1].Modified); // a backup is no save
    Settings().AutozapisTylkoTlum = false;
    // With the option off, the same call has to write the upper pane as well.
    frame->AutoSave();
    EXPECT_EQ(LoadedText(backup(true), FormatRtf), QStringLiteral("Origen"));
}

TEST_F(DocumentsTest, AWorkspaceOfAnotherProductIsRefused) {
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    std::string bytes = frame->Workspace.SaveToBytes(frame->Direction);
    // Only the first byte differs from a workspace this product has just written, so the refusal
    // can rest on nothing else.
    bytes[0] = 23;
    WriteBytes(Path("old.ort"), QByteArray::fromStdString(bytes));
    chosen = Path("old.ort");
    TMessageCatcher messages;
    // Without this the tab would still count as changed, and opening a workspace would first ask
    // about saving.
    frame->Panes[0].Modified = false;
    EXPECT_FALSE(frame->OpenWorkspace());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], UiQ(144));
    // The refusal comes too late to keep the earlier text: "Hola." is gone and nothing has taken
    // its place.
    EXPECT_TRUE(frame->redTop->toPlainText().isEmpty());
    EXPECT_TRUE(frame->redBottom->toPlainText().isEmpty());

    // Its own product's workspace opens with both panes.
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    frame->redBottom->setPlainText(QStringLiteral("Cześć."));
    chosen = Path("mine.ort");
    ASSERT_TRUE(frame->SaveWorkspace());
    // The tab is closed between saving and opening, so the texts checked below come from the file
    // and are not left over from before.
    frame->ClosePane(-1, true);
    ASSERT_TRUE(frame->OpenWorkspace());
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));
    EXPECT_EQ(frame->redBottom->toPlainText(), QStringLiteral("Cześć."));
    // Text that has just been read from a workspace does not count as changed.
    EXPECT_FALSE(frame->Panes[0].Modified);
}

TEST_F(DocumentsTest, OnlyATabWithTextLeavesATemporaryWorkspace) {
    const QString data = QString::fromStdString(Settings().DataFolder);
    TPlikTymczasowyItem item;
    // An empty tab has nothing to restore, so the call returns false and leaves no file in the
    // data folder.
    EXPECT_FALSE(frame->SaveTempWorkspace(item));
    EXPECT_TRUE(QDir(data).entryList(QDir::Files).isEmpty());

    // Text in the lower pane alone is enough for a temporary workspace to be written.
    frame->redBottom->setPlainText(QStringLiteral("Tylko przekład"));
    frame->SetHorizontalView(false);
    ASSERT_TRUE(frame->SaveTempWorkspace(item));
    // The item carries all that a restore needs besides the file itself: the file's full name, the
    // direction and the view.
    EXPECT_EQ(item.FileName, (data + QStringLiteral("tmp.ort")).toStdString());
    EXPECT_EQ(item.Direction, frame->Direction);
    EXPECT_FALSE(item.HorizontalView);
    TPlikTymczasowyItem second;
    ASSERT_TRUE(frame->SaveTempWorkspace(second));
    // The name tmp.ort is already taken by the first call, so the second gets a number. Two tabs
    // thus never overwrite each other's text.
    EXPECT_EQ(second.FileName, (data + QStringLiteral("tmp1.ort")).toStdString());

    // A new window has none of the state of the first, so what it shows can only come from the
    // item and its file.
    TfraTranslationWindow restored;
    EXPECT_TRUE(restored.RestoreTempWorkspace(item));
    EXPECT_EQ(restored.redBottom->toPlainText(), QStringLiteral("Tylko przekład"));
    EXPECT_FALSE(restored.WidokPoziomy);
    // A missing file still takes the direction and the view.
    item.FileName = (data + QStringLiteral("gone.ort")).toStdString();
    TfraTranslationWindow missing;
    // The result is false because no text was restored, though the view is still taken from the
    // item.
    EXPECT_FALSE(missing.RestoreTempWorkspace(item));
    EXPECT_FALSE(missing.WidokPoziomy);
}

TEST_F(DocumentsTest, AppendingAFileLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText(QStringLiteral("mine"));
    frame->redTop->setPlainText(QStringLiteral("Uno."));
    WriteRtf(Path("dos.rtf"), QStringLiteral("Dos."));
    chosen = Path("dos.rtf");
    ASSERT_TRUE(frame->AppendFile());
    // The appended text joins the last line directly, with no paragraph break between the two.
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Uno.Dos."));
    // Appending may not leave any text behind in redUkryty.
    EXPECT_TRUE(frame->redUkryty->toPlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("mine"));
    // The pane now holds more than any file does, so it has to count as changed.
    EXPECT_TRUE(frame->Panes[0].Modified);
}

namespace {

// Answers every Yes/No(/Cancel) question of the shared dialog with Yes while
// it lives, keeping their texts.
class TYesToQuestions {
  public:
    // A question blocks the call under test in an event loop of its own, so the test cannot answer
    // it in line. A timer still fires inside that loop and looks every 10 ms for a visible
    // question.
    TYesToQuestions() {
        timer_.setInterval(10);
        // The connection ends when timer_ is destroyed. As timer_ is a member, the pointer held
        // here cannot outlive the object.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->Kind() == TfrmPytanie::KindMessage) return;
            // The text is taken before the click, since the click closes the box. Once hidden, the
            // box is passed over by the next tick, so one question gives one entry.
            Texts.push_back(box->lblPytanie->text());
            box->btnTak->click();
        });
        timer_.start();
    }
    // Holds one entry for each question answered, so the growth in its size is the number of
    // questions asked.
    QStringList Texts;

  private:
    // Declared after Texts and therefore destroyed before it, so no tick can reach a list that is
    // already gone.
    QTimer timer_;
};

// A file that cannot be opened gives the same empty array as an empty file. Callers expect some
// bytes, so either case fails their comparison.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(DocumentsTest, Utf8TextOpensWithoutTheCodePageQuestionAndIsSavedAsUtf8) {
    // Spanish text under these settings needs the question for text in a code page.
    TTransUstawienia& s = Settings();
    // These settings outlive the loop below, so the old values are kept here and put back at the
    // end.
    const bool similar = s.LiteryPodobne;
    const std::int32_t page = s.AnsiCodePage;
    s.LiteryPodobne = false;
    // Windows-1250 has no ñ; its byte F1 is ń. Spanish therefore does not fit this code page.
    s.AnsiCodePage = 1250;
    // Checks the premise of the test. If Spanish did not need special handling here, finding no
    // question for the UTF-8 files would prove nothing.
    ASSERT_TRUE(s.NeedsKeyboardTyping(LangSpanish));
    // What the editors here write, with and without the mark, and an older file.
    WriteBytes(Path("nino.txt"), QByteArray("El ni\xC3\xB1o come.\nAdi\xC3\xB3s.\n"));
    WriteBytes(Path("marcado.txt"), QByteArray("\xEF\xBB\xBF\xC2\xBFQu\xC3\xA9?\r\nS\xC3\xAD."));
    // F1 followed by a plain "o" is not valid UTF-8, because F1 would have to open a four-byte
    // sequence. The file can only be read through a code page, which is why it alone leads to a
    // question.
    WriteBytes(Path("viejo.txt"), QByteArray("ni\xF1o"));
    TYesToQuestions questions;
    const struct {
        const char* File;
        QString Text;
        QString Added;
        QByteArray Saved;
        int Questions;
    } cases[] = {
        {"nino.txt", QStringLiteral("El niño come.\nAdiós.\n"), QStringLiteral("¡Sí!"),
         QByteArray("El ni\xC3\xB1o come.\nAdi\xC3\xB3s.\n\xC2\xA1S\xC3\xAD!"), 0},
        {"marcado.txt", QStringLiteral("¿Qué?\nSí."), QStringLiteral(" ¡Sí!"),
         QByteArray("\xEF\xBB\xBF\xC2\xBFQu\xC3\xA9?\r\nS\xC3\xAD. \xC2\xA1S\xC3\xAD!"), 0},
        {"viejo.txt", QStringLiteral("niño"), QStringLiteral(" á"), QByteArray("ni\xF1o \xE1"), 1},
    };
    for (const auto& c : cases) {
        // The list keeps growing over all cases, so the count before opening is subtracted to get
        // the questions of this case alone.
        const qsizetype asked = questions.Texts.size();
        ASSERT_TRUE(frame->OpenFileNamed(Path(c.File))) << c.File;
        EXPECT_EQ(questions.Texts.size() - asked, c.Questions) << c.File;
        EXPECT_EQ(frame->redTop->toPlainText(), c.Text) << c.File;
        EXPECT_EQ(frame->Panes[0].Format, FormatText) << c.File;
        frame->redTop->moveCursor(QTextCursor::End);
        frame->redTop->insertPlainText(c.Added);
        ASSERT_TRUE(frame->Save()) << c.File;
        // Compares raw bytes, because the pane shows a plain line feed for every line end and no
        // mark at all. For marcado.txt both the mark and the CR LF have to come back, and for
        // viejo.txt the added á has to be the single byte E1.
        EXPECT_EQ(FileBytes(Path(c.File)), c.Saved) << c.File;
    }
    // Only viejo.txt asks, so its question is the first entry. With an empty list, value(0) gives
    // an empty string, and the check fails without reading out of range.
    EXPECT_EQ(questions.Texts.value(0), UiQ(138));
    s.LiteryPodobne = similar;
    s.AnsiCodePage = page;
}

TEST_F(DocumentsTest, AWebPageOpensAsItsTextUnderANameOfItsOwn) {
    // The title and the style rules are not part of the page's text, so neither may turn up in the
    // pane.
    WriteBytes(
        Path("pagina.html"),
        QByteArray(
            "<html><head><meta charset=\"utf-8\"><title>T\xC3\xADtulo</title><style>p{color:red}</style>"
            "</head><body><h1>Informe</h1><p>El <b>ni\xC3\xB1o</b> lee.</p></body></html>"));
    // The tab's upper language is Spanish, so the Polish letters come out right only if the
    // character set named in the page is obeyed. The extension is in capitals to show that its
    // case does not matter.
    WriteBytes(Path("stara.HTM"),
               QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1250\"></head><body><p>Za\xBF\xF3\xB3\xE6</p></body></html>"));
    TYesToQuestions questions; // a page is no text in a code page: none is expected
    ASSERT_TRUE(frame->OpenFileNamed(Path("pagina.html")));
    // The heading and the paragraph become separate blocks, which plain text shows as two lines.
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Informe\nEl niño lee."));
    QTextCursor at(frame->redTop->document());
    // A cursor reports the format of the character before it. "niño" starts at 11, so position 12
    // is needed to read its "n"; at 11 it would be the space, which is not bold.
    at.setPosition(frame->redTop->toPlainText().indexOf(QStringLiteral("niño")) + 1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    // Kept as rich text under a name of its own: the page is never saved over.
    EXPECT_EQ(frame->Panes[0].FileName, QStringLiteral("pagina.rtf"));
    EXPECT_EQ(frame->Panes[0].Format, FormatRtf);
    EXPECT_FALSE(frame->Panes[0].HasOwnFile);
    ASSERT_TRUE(frame->OpenFileNamed(Path("stara.HTM")));
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Zażółć"));
    EXPECT_TRUE(questions.Texts.isEmpty());
}

TEST_F(DocumentsTest, ATextOpenedAfterALargeDocumentTakesThePanesFont) {
    QTextEdit large;
    QTextCharFormat points24;
    points24.setFontPointSize(24);
    QTextCursor(large.document()).insertText(QStringLiteral("Grande"), points24);
    ASSERT_TRUE(SaveEditFile(&large, Path("grande.rtf"), FormatRtf, ""));
    WriteBytes(Path("texto.txt"), QByteArray("Peque\xC3\xB1o"));
    TYesToQuestions questions;
    ASSERT_TRUE(frame->OpenFileNamed(Path("grande.rtf")));
    QTextCursor first(frame->redTop->document());
    // Position 1 stands behind the first character, so the cursor reports that character's format.
    first.setPosition(1);
    // The large size has to be in the pane first, or its absence after the second opening would
    // mean nothing.
    ASSERT_DOUBLE_EQ(first.charFormat().fontPointSize(), 24);
    ASSERT_TRUE(frame->OpenFileNamed(Path("texto.txt")));
    first = QTextCursor(frame->redTop->document());
    first.setPosition(1);
    EXPECT_NE(first.charFormat().fontPointSize(), 24);
    // The size for text typed next has to be reset too, not only that of the text shown.
    EXPECT_NE(frame->redTop->currentCharFormat().fontPointSize(), 24);
}

TEST_F(DocumentsTest, ALibreOfficeDocumentKeepsItsFontsAndParagraphsThroughOpenAndSave) {
    // Works on a copy, because the test saves over the file it opens.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VERTANIX_TEST_DATA "/documents/libreoffice.rtf"), Path("informe.rtf")));
    // The heading centred in one font, a paragraph indented in another, a list.
    const auto check = [](const QTextDocument& doc, const char* where) {
        // Gives the first font family of a block's first run of text, or an empty string if none
        // is named.
        const auto family = [&doc](int block) {
            return doc.findBlockByNumber(block)
                .begin()
                .fragment()
                .charFormat()
                .fontFamilies()
                .toStringList()
                .value(0);
        };
        // Inside the lambda a failed ASSERT ends only this pass. The later lookups by block number
        // rely on the five blocks.
        ASSERT_EQ(doc.blockCount(), 5) << where;
        // The mask drops any vertical alignment flags, leaving just the horizontal one to compare.
        EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter)
            << where;
        EXPECT_EQ(family(0), QStringLiteral("DejaVu Serif")) << where;
        const QTextBlockFormat indented = doc.findBlockByNumber(1).blockFormat();
        EXPECT_DOUBLE_EQ(indented.leftMargin(), 96) << where; // an inch
        // The first line starts 48 further in than the margin of 96, which is half an inch at 96
        // to the inch.
        EXPECT_DOUBLE_EQ(indented.textIndent(), 48) << where;
        EXPECT_EQ(family(1), QStringLiteral("DejaVu Sans Mono")) << where;
        ASSERT_NE(doc.findBlockByNumber(3).textList(), nullptr) << where;
        // Both blocks have to belong to the same list object. Two lists of one item each would
        // look alike but number separately.
        EXPECT_EQ(doc.findBlockByNumber(3).textList(), doc.findBlockByNumber(4).textList()) << where;
    };
    ASSERT_TRUE(frame->OpenFileNamed(Path("informe.rtf")));
    check(*frame->redTop->document(), "opened");
    Show();
    WritePicture(*frame, QStringLiteral("frame-libreoffice-document"));
    frame->redTop->moveCursor(QTextCursor::End);
    // A real change, so that the save has new text to write. It goes into the last block and
    // leaves the block count at five.
    frame->redTop->insertPlainText(QStringLiteral("s"));
    ASSERT_TRUE(frame->Save());
    QTextDocument saved;
    // Reads the saved bytes without going through the pane, so a fault in writing can be told from
    // one in opening.
    ASSERT_TRUE(ReadRtf(FileBytes(Path("informe.rtf")), saved).Ok());
    check(saved, "saved");
    ASSERT_TRUE(frame->OpenFileNamed(Path("informe.rtf")));
    check(*frame->redTop->document(), "opened again");
}

TEST_F(DocumentsTest, AConversionShowsThatItWorksAndCanBeStopped) {
    // A converter of the machine that takes its time, both ways.
    QTemporaryDir registry;
    ASSERT_TRUE(registry.isValid());
    // A variable that is not set gives a null array, an empty one only an empty array. The end of
    // the test uses this difference to decide between unsetting and restoring.
    const QByteArray oldRegistry = qgetenv("VERTANIX_REGISTRY_DIR");
    qputenv("VERTANIX_REGISTRY_DIR", registry.path().toLocal8Bit());
    const QString command = Path("slow-converter");
    // The script runs 20 seconds, and the test allows 10. A call that returns in time must
    // therefore have been stopped and did not simply finish.
    WriteBytes(command, "#!/bin/sh\nsleep 20\n");
    QFile::setPermissions(command, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        // The store exists only in this block, so it is closed before the import looks for
        // converters.
        TRegistryStore machine((registry.path() + QStringLiteral("/machine-registry.txt")).toStdString(), "");
        for (const char* way : {"Import", "Export"}) {
            // The converter is entered once for each way, as imports and exports are listed under
            // separate keys.
            const std::string key = std::string(TextConvertersKey) + way + "\\Slow";
            ASSERT_EQ(machine.CreateKey(TRegRoot::CurrentUser, key), TRegStatus::Ok);
            machine.WriteStr(TRegRoot::CurrentUser, key, "Name", "Slow");
            machine.WriteStr(TRegRoot::CurrentUser, key, "Extensions", "slo");
            machine.WriteStr(TRegRoot::CurrentUser, key, "Path", command.toStdString());
        }
    }
    WriteBytes(Path("carta.slo"), "x");
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    frame->Panes[0].Modified = false; // no save question before the import
    chosen = Path("carta.slo");
    for (const bool import : {true, false}) {
        const char* way = import ? "import" : "export";
        bool seen = false;
        QTimer watch;
        watch.setInterval(20);
        // Runs while ImportFile or ExportFile is still waiting, the only moment when the progress
        // box, the disabled frame and the wait cursor can be seen together.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TfrmPytanie& box = frmPytanie();
            // The flag allows a single click, so a box still visible at the next tick is not
            // pressed again.
            if (seen || !box.isVisible() || box.Kind() != TfrmPytanie::KindProgress) return;
            seen = true;
            EXPECT_FALSE(frame->isEnabled()) << way;
            EXPECT_TRUE(QApplication::overrideCursor() &&
                        QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                << way;
            // In the progress box this button stops the conversion.
            box.btnTak->click();
        });
        watch.start();
        TMessageCatcher messages;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(import ? frame->ImportFile() : frame->ExportFile()) << way;
        EXPECT_TRUE(seen) << way;
        EXPECT_LT(clock.elapsed(), 10000) << way;
        EXPECT_TRUE(messages.Texts.isEmpty()) << "a stop is no failure: " << way;
        // Whatever was changed for the wait has to be undone after a stop as well: the frame, the
        // cursor and the box.
        EXPECT_TRUE(frame->isEnabled()) << way;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << way;
        EXPECT_FALSE(frmPytanie().isVisible()) << way;
    }
    if (oldRegistry.isNull())
        qunsetenv("VERTANIX_REGISTRY_DIR");
    else
        qputenv("VERTANIX_REGISTRY_DIR", oldRegistry);
}

// An OpenDocument file chosen under the import dialog's first filter (a
// Word converter), and a save into a folder the user may not write: each
// message names the file and the reason, in the interface language.
TEST_F(DocumentsTest, ImportAndSaveErrorsNameTheFileAndTheReason) {
    QTemporaryDir registry;
    ASSERT_TRUE(registry.isValid());
    const QByteArray oldRegistry = qgetenv("VERTANIX_REGISTRY_DIR");
    // Points the program at an empty registry folder, so the Word entry made below is the only
    // converter the registry offers.
    qputenv("VERTANIX_REGISTRY_DIR", registry.path().toLocal8Bit());
    {
        TRegistryStore machine((registry.path() + QStringLiteral("/machine-registry.txt")).toStdString(), "");
        const std::string key = std::string(TextConvertersKey) + "Import\\Word";
        ASSERT_EQ(machine.CreateKey(TRegRoot::CurrentUser, key), TRegStatus::Ok);
        machine.WriteStr(TRegRoot::CurrentUser, key, "Name", "Word 97-2003");
        machine.WriteStr(TRegRoot::CurrentUser, key, "Extensions", "doc dot");
        // This program does nothing but report failure, so the import cannot succeed whatever the
        // file holds.
        machine.WriteStr(TRegRoot::CurrentUser, key, "Path", "/bin/false");
    }
    // OpenDocument files are ZIP archives and start with "PK", so the content fits the extension
    // and not the chosen converter.
    WriteBytes(Path("list.odt"), "PK not a Word document");
    QDir(dir.path()).mkpath(QStringLiteral("locked"));
    // The folder can be entered but not written to, so creating a file in it fails with EACCES,
    // while the missing folder "gone" gives ENOENT.
    QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool root = ::geteuid() == 0; // root writes anywhere
    Show();
    for (const TLanguageId lang : {LangPolish, LangSpanish}) {
        Settings().JezykInterfejsu = lang;
        Settings().ApplyUILanguage();
        const QString suffix = lang == LangPolish ? QStringLiteral("pl") : QStringLiteral("es");
        QStringList texts;
        QString picture;
        // Closes each message, as the calls below block until that is done. It reads picture by
        // reference, so every step sets the name before it provokes its message.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TfrmPytanie& box = frmPytanie();
            if (!box.isVisible() || box.Kind() != TfrmPytanie::KindMessage) return;
            texts.push_back(box.lblPytanie->text());
            WritePicture(box, picture);
            box.btnTak->click();
        });
        watch.start();

        // An unsaved text would bring up a save question before the import. That is not a plain
        // message, so the timer would leave it unanswered.
        frame->Panes[0].Modified = false;
        chosen = Path("list.odt");
        picture = QStringLiteral("documents-import-wrong-type-") + suffix;
        EXPECT_FALSE(frame->ImportFile());
        ASSERT_EQ(texts.size(), 1);
        const TEditFileError wrongType{TEditFileFailure::WrongType, 0};
        // The expected text is built for the language of this pass, so a message left in the other
        // language fails the comparison.
        EXPECT_EQ(texts[0], EditFileErrorMessage(125, Path("list.odt"), wrongType, "Word 97-2003", lang));
        // Checked apart from the full text, because both sides above come from the same function
        // and would agree even if it left out the names.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("list.odt")));
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Word 97-2003")));

        frame->redTop->setPlainText(QStringLiteral("Texto"));
        picture = QStringLiteral("documents-save-no-folder-") + suffix;
        EXPECT_FALSE(frame->SaveDocument(0, frame->redTop, Path("gone/texto.rtf"), FormatRtf, false, false));
        ASSERT_EQ(texts.size(), 2);
        const TEditFileError missing{TEditFileFailure::System, ENOENT};
        EXPECT_EQ(texts[1], EditFileErrorMessage(131, Path("gone/texto.rtf"), missing, "", lang));
        if (!root) {
            picture = QStringLiteral("documents-save-no-right-") + suffix;
            EXPECT_FALSE(
                frame->SaveDocument(0, frame->redTop, Path("locked/texto.rtf"), FormatRtf, false, false));
            ASSERT_EQ(texts.size(), 3);
            const TEditFileError denied{TEditFileFailure::System, EACCES};
            EXPECT_EQ(texts[2], EditFileErrorMessage(131, Path("locked/texto.rtf"), denied, "", lang));
        }
    }
    Settings().JezykInterfejsu = LangPolish;
    Settings().ApplyUILanguage();
    QFile::setPermissions(Path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (oldRegistry.isNull())
        qunsetenv("VERTANIX_REGISTRY_DIR");
    else
        qputenv("VERTANIX_REGISTRY_DIR", oldRegistry);
}

// A plain-text file of the user's keeps its line ends and its encoding when
// saved with Ctrl+S, and a translation may be saved as UTF-8.
TEST_F(DocumentsTest, TextFilesKeepTheirLineEndsAndATranslationMayBeUtf8) {
    frame->SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
    const QByteArray lf("Za\xBF\xF3\xB3\xE6\ng\xEA\x9C\x6C\xB9\n");
    WriteBytes(Path("lf.txt"), lf);
    // FE FF marks big-endian UTF-16. The length is given because the bytes are data and not text.
    QByteArray big("\xFE\xFF", 2);
    for (QChar c : QStringLiteral("¿Qué?\r\nZażółć")) {
        // The high byte goes first: ż is U+017C and becomes 01 7C.
        big += static_cast<char>(c.unicode() >> 8);
        big += static_cast<char>(c.unicode() & 0xFF);
    }
    WriteBytes(Path("big.txt"), big);
    TMessageCatcher answers; // a question about the code page is answered Yes
    for (const auto& [name, bytes] :
         {std::pair{QStringLiteral("lf.txt"), lf}, std::pair{QStringLiteral("big.txt"), big}}) {
        ASSERT_TRUE(frame->OpenFileNamed(Path(name)));
        // UTF-16 taken for single bytes would leave a zero character beside each plain letter.
        EXPECT_FALSE(frame->redTop->toPlainText().contains(QChar(0))) << name.toStdString();
        // Save works on the active pane, so the upper one is made active before each save.
        frame->ActivePane = 0;
        ASSERT_TRUE(frame->Save());
        QFile saved(Path(name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Nothing was edited, so the save has to give back the same bytes, mark and line ends
        // included. Hexadecimal text keeps a failure readable where the bytes are no printable
        // letters.
        EXPECT_EQ(saved.readAll().toHex(' ').toStdString(), bytes.toHex(' ').toStdString())
            << name.toStdString();
    }
    // the translation pane saved through the dialog as UTF-8 text
    frame->redBottom->setPlainText(QStringLiteral("¿Qué?\nZażółć"));
    frame->ActivePane = 1;
    chosen = Path("translation.txt");
    std::string proposal = "x.txt";
    // Looks the position up instead of fixing it. The dialog's name filters follow the same order
    // as this list, so the number also picks the filter below.
    const int utf8 = SaveFormatList().IndexForFileName(proposal, FormatUtf8Text);
    ASSERT_EQ(SaveFormatList().GetFormat(utf8)->Type, FormatUtf8Text);
    // Takes the place of the fixture's runner, which chooses only a file and no filter. It refers
    // to local variables, so it may not be called after this test's body; TearDown removes it.
    SetFileDialogRunner([&](QFileDialog& dialog) {
        dialog.selectNameFilter(dialog.nameFilters().value(utf8));
        dialog.selectFile(chosen);
        return true;
    });
    ASSERT_TRUE(frame->SaveAs());
    QFile saved(Path("translation.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // UTF-8 chosen in the dialog is written without a mark and with plain line feeds.
    EXPECT_EQ(saved.readAll(), QStringLiteral("¿Qué?\nZażółć").toUtf8());
    EXPECT_EQ(frame->Panes[1].Format, FormatUtf8Text);
}
