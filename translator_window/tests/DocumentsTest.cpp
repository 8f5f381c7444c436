// The documents of a tab's panes: open, save, append, close, autosave and
// workspaces.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <filesystem>

#include "foundation/qt/untTextConverters.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/untPaneBackup.h"

namespace {

QString UiQ(int number) {
    return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false));
}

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

QString LoadedText(const QString& path, int format) {
    QTextEdit edit;
    if (!LoadEditFile(&edit, path, format, LangPolish, false, "")) return QStringLiteral("<unreadable>");
    return edit.toPlainText();
}

} // namespace

class DocumentsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        Settings().DataFolder = (dir.path() + QStringLiteral("/data/")).toStdString();
        Settings().AutozapisTylkoTlum = true;
        SetFileDialogRunner([this](QFileDialog& dialog) {
            ++dialogs;
            if (chosen.isEmpty()) return false;
            dialog.selectFile(chosen);
            return !dialog.selectedFiles().isEmpty();
        });
    }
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
    EXPECT_EQ(frame->Panes[0].FileName, QFileInfo(Path("a/doc.rtf")).absoluteFilePath());
    EXPECT_FALSE(frame->Panes[0].Modified);
    EXPECT_TRUE(frame->Panes[0].HasOwnFile);
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));

    // Another tab opens a file in another folder, which becomes current.
    TfraTranslationWindow other;
    ASSERT_TRUE(other.OpenFileNamed(Path("b/other.rtf")));

    frame->redTop->moveCursor(QTextCursor::End);
    frame->redTop->insertPlainText(QStringLiteral(" Adiós."));
    EXPECT_TRUE(frame->Panes[0].Modified);
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(frame->Panes[0].Modified);
    EXPECT_EQ(LoadedText(Path("a/doc.rtf"), FormatRtf), QStringLiteral("Hola. Adiós."));
    EXPECT_EQ(LoadedText(Path("b/other.rtf"), FormatRtf), QStringLiteral("Otro."));

    // A read-only file is saved over, as the user asked.
    std::filesystem::permissions(Path("a/doc.rtf").toStdString(), std::filesystem::perms::owner_read);
    frame->redTop->insertPlainText(QStringLiteral("!"));
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(LoadedText(Path("a/doc.rtf"), FormatRtf), QStringLiteral("Hola. Adiós.!"));
}

TEST_F(DocumentsTest, AFailedSaveSaysSoAndChangesNothing) {
    QDir(dir.path()).mkpath(QStringLiteral("taken.rtf"));
    frame->redTop->setPlainText(QStringLiteral("Texto"));
    TMessageCatcher messages;
    EXPECT_FALSE(frame->SaveDocument(0, frame->redTop, Path("taken.rtf"), FormatRtf, false, false));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], UiQ(131));
    EXPECT_TRUE(frame->Panes[0].Modified);
    EXPECT_FALSE(frame->Panes[0].HasOwnFile);
}

TEST_F(DocumentsTest, AWordDocumentOpensAsRichTextWithANameOfItsOwn) {
    if (LibreOfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    QTextEdit source;
    source.setPlainText(QStringLiteral("Buenos días, señor."));
    ASSERT_TRUE(SaveEditWithConverter(&source, Path("carta.doc"), "Word 97-2003 (LibreOffice)"));
    ASSERT_TRUE(frame->OpenFileNamed(Path("carta.doc")));
    EXPECT_EQ(frame->redTop->toPlainText().trimmed(), QStringLiteral("Buenos días, señor."));
    EXPECT_EQ(frame->Panes[0].FileName, QStringLiteral("carta.rtf"));
    EXPECT_FALSE(frame->Panes[0].HasOwnFile);
    EXPECT_EQ(frame->Panes[0].Format, FormatRtf);
    EXPECT_FALSE(frame->Save()); // the dialog asks and is cancelled
    EXPECT_EQ(dialogs, 1);
}

TEST_F(DocumentsTest, TextFilesOpenWithTheirLetters) {
    frame->SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
    // "Zażółć gęślą jaźń" in Windows-1250, and in UTF-16 with "¿Qué?".
    WriteBytes(Path("pl.txt"), QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1"));
    const QString unicode = QStringLiteral("¿Qué? Zażółć gęślą");
    QByteArray utf16("\xFF\xFE", 2);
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
    frame->Panes[0].Tracking->AddSegment(0, 5, nullptr);
    frame->Panes[1].Tracking->AddSegment(0, 6, nullptr);
    ASSERT_TRUE(frame->Panes[1].Modified);

    AnswerNextQuestion(TfrmPytanie::ResultCancel);
    EXPECT_EQ(frame->ClosePane(1, false), -1);
    EXPECT_EQ(frame->redBottom->toPlainText(), QStringLiteral("Cześć."));
    EXPECT_EQ(frame->Panes[1].Tracking->SegmentCount(), 1u);

    AnswerNextQuestion(TfrmPytanie::ResultNo);
    EXPECT_EQ(frame->ClosePane(1, false), 1);
    EXPECT_TRUE(frame->redBottom->toPlainText().isEmpty());
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));
    EXPECT_EQ(frame->Panes[0].Tracking->SegmentCount(), 0u);
    EXPECT_EQ(frame->Panes[1].Tracking->SegmentCount(), 0u);
    EXPECT_FALSE(frame->Panes[1].Modified);
}

TEST_F(DocumentsTest, AutosaveBacksUpOnlyWhatTheOptionSays) {
    frame->redTop->setPlainText(QStringLiteral("Origen"));
    frame->redBottom->setPlainText(QStringLiteral("Przekład"));
    const auto backup = [this](bool upper) {
        return QString::fromStdString(Settings().DataFolder + PaneBackupFileName(upper ? frame->redTop : frame->redBottom,
                                                                                 LangSpanish, LangPolish, upper));
    };
    Settings().AutozapisTylkoTlum = true;
    frame->AutoSave();
    EXPECT_FALSE(QFile::exists(backup(true)));
    EXPECT_EQ(LoadedText(backup(false), FormatRtf), QStringLiteral("Przekład"));
    EXPECT_TRUE(frame->Panes[1].Modified); // a backup is no save
    Settings().AutozapisTylkoTlum = false;
    frame->AutoSave();
    EXPECT_EQ(LoadedText(backup(true), FormatRtf), QStringLiteral("Origen"));
}

TEST_F(DocumentsTest, AWorkspaceOfAnotherProductIsRefused) {
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    std::string bytes = frame->Workspace.SaveToBytes(frame->Direction);
    bytes[0] = 23;
    WriteBytes(Path("old.ort"), QByteArray::fromStdString(bytes));
    chosen = Path("old.ort");
    TMessageCatcher messages;
    frame->Panes[0].Modified = false;
    EXPECT_FALSE(frame->OpenWorkspace());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], UiQ(144));
    EXPECT_TRUE(frame->redTop->toPlainText().isEmpty());
    EXPECT_TRUE(frame->redBottom->toPlainText().isEmpty());

    // Its own product's workspace opens with both panes.
    frame->redTop->setPlainText(QStringLiteral("Hola."));
    frame->redBottom->setPlainText(QStringLiteral("Cześć."));
    chosen = Path("mine.ort");
    ASSERT_TRUE(frame->SaveWorkspace());
    frame->ClosePane(-1, true);
    ASSERT_TRUE(frame->OpenWorkspace());
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Hola."));
    EXPECT_EQ(frame->redBottom->toPlainText(), QStringLiteral("Cześć."));
    EXPECT_FALSE(frame->Panes[0].Modified);
}

TEST_F(DocumentsTest, OnlyATabWithTextLeavesATemporaryWorkspace) {
    const QString data = QString::fromStdString(Settings().DataFolder);
    TPlikTymczasowyItem item;
    EXPECT_FALSE(frame->SaveTempWorkspace(item));
    EXPECT_TRUE(QDir(data).entryList(QDir::Files).isEmpty());

    frame->redBottom->setPlainText(QStringLiteral("Tylko przekład"));
    frame->SetHorizontalView(false);
    ASSERT_TRUE(frame->SaveTempWorkspace(item));
    EXPECT_EQ(item.FileName, (data + QStringLiteral("tmp.ort")).toStdString());
    EXPECT_EQ(item.Direction, frame->Direction);
    EXPECT_FALSE(item.HorizontalView);
    TPlikTymczasowyItem second;
    ASSERT_TRUE(frame->SaveTempWorkspace(second));
    EXPECT_EQ(second.FileName, (data + QStringLiteral("tmp1.ort")).toStdString());

    TfraTranslationWindow restored;
    EXPECT_TRUE(restored.RestoreTempWorkspace(item));
    EXPECT_EQ(restored.redBottom->toPlainText(), QStringLiteral("Tylko przekład"));
    EXPECT_FALSE(restored.WidokPoziomy);
    // A missing file still takes the direction and the view.
    item.FileName = (data + QStringLiteral("gone.ort")).toStdString();
    TfraTranslationWindow missing;
    EXPECT_FALSE(missing.RestoreTempWorkspace(item));
    EXPECT_FALSE(missing.WidokPoziomy);
}

TEST_F(DocumentsTest, AppendingAFileLeavesTheClipboardAlone) {
    QApplication::clipboard()->setText(QStringLiteral("mine"));
    frame->redTop->setPlainText(QStringLiteral("Uno."));
    WriteRtf(Path("dos.rtf"), QStringLiteral("Dos."));
    chosen = Path("dos.rtf");
    ASSERT_TRUE(frame->AppendFile());
    EXPECT_EQ(frame->redTop->toPlainText(), QStringLiteral("Uno.Dos."));
    EXPECT_TRUE(frame->redUkryty->toPlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("mine"));
    EXPECT_TRUE(frame->Panes[0].Modified);
}
