// The translator window's ties to the desktop that need no real display:
// files dropped on the window, the export to the word processor and the
// look-up of a text in the dictionary window. The clipboard and the hot key
// of other programs are tested on an X server (DesktopX11Test.cpp).
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <memory>

#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/RtfReader.h"
#include "foundation/qt/untControlText.h"
#include "main_window/tests/RunWindowFixture.h"
#include "main_window/untMainIntegracja.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/untDictionaryPane.h"

namespace {

QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir::current().filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QFileInfo(file).absoluteFilePath();
}

// Drags the addresses over a widget and drops them; whether the drop was
// taken.
bool Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    Pump(30);
    return enter.isAccepted() && drop.isAccepted();
}

using DesktopIntegrationTest = TRunWindowFixture;

TEST_F(DesktopIntegrationTest, DroppedLocalFilesOpenInNewTabsInTheirOrder) {
    const QString first = WriteFile(QStringLiteral("primero.rtf"), "{\\rtf1\\ansi uno\\par}");
    const QString second = WriteFile(QStringLiteral("segundo.rtf"), "{\\rtf1\\ansi dos\\par}");
    const QString third = WriteFile(QStringLiteral("tercero.rtf"), "{\\rtf1\\ansi tres\\par}");
    // Dropped on a pane, which would otherwise take the names as text; the
    // address of a web page among them is left out.
    ASSERT_TRUE(Drop(main->CurrentFrame->redTop->viewport(),
                     {QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.org/a.rtf")),
                      QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)}));
    ASSERT_EQ(main->Tabs.Count(), 4);
    const QStringList expected{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")};
    for (int i = 0; i < 3; ++i) {
        TfraTranslationWindow* frame = main->Tabs.Items(i + 1).Frame;
        EXPECT_EQ(EditTextW(frame->redTop), expected[i]) << i;
    }
    EXPECT_EQ(main->CurrentFrame, main->Tabs.Items(3).Frame);
    EXPECT_EQ(EditTextW(main->Tabs.Items(0).Frame->redTop), QString()) << "the first tab is untouched";
    WritePicture(*main, QStringLiteral("vertana-dropped-files"));

    // Nothing but other addresses, or a run going on: the drop is not taken.
    EXPECT_FALSE(Drop(main.get(), {QUrl(QStringLiteral("https://example.org/b.txt"))}));
    main->Busy = true;
    EXPECT_FALSE(Drop(main->CurrentFrame->redTop->viewport(), {QUrl::fromLocalFile(first)}));
    main->Busy = false;
    EXPECT_EQ(main->Tabs.Count(), 4);
    EXPECT_EQ(EditTextW(main->CurrentFrame->redTop), QStringLiteral("tres"));
}

TEST_F(DesktopIntegrationTest, ExportHandsTheSelectionOrThePaneAsRtfToTheWordProcessor) {
    QStringList files;
    bool launches = true;
    SetWordProcessorLauncher([&](const QString& file) {
        files << file;
        return launches;
    });
    const auto exported = [&files] {
        QFile file(files.last());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        ReadRtf(file.readAll(), doc);
        return doc.toPlainText();
    };
    TfraTranslationWindow& frame = *main->CurrentFrame;
    SetEditTextW(frame.redTop, QStringLiteral("Hola mundo.\nAdiós, señor."));
    frame.redTop->setFocus();
    Pump(10);
    ASSERT_EQ(frame.ActiveEditor, frame.redTop);

    QTextCursor cursor(frame.redTop->document());
    cursor.setPosition(5);
    cursor.setPosition(15, QTextCursor::KeepAnchor); // "mundo.\nAdi"
    frame.redTop->setTextCursor(cursor);
    main->Action("actWordEksport")->trigger();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.last().endsWith(QStringLiteral(".rtf")));
    EXPECT_EQ(exported(), QStringLiteral("mundo.\nAdi"));

    cursor.clearSelection();
    frame.redTop->setTextCursor(cursor);
    main->actWordEksportExecute();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(exported(), QStringLiteral("Hola mundo.\nAdiós, señor."));
    EXPECT_NE(files[0], files[1]) << "each export has a file of its own";

    // A word processor that does not start: text 114, and no file is left.
    launches = false;
    TMessageCatcher messages;
    main->actWordEksportExecute();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(messages.Texts, QStringList{UiTextQ(114)});
    EXPECT_FALSE(QFile::exists(files.last()));
    for (const QString& file : files)
        QFile::remove(file);
    SetWordProcessorLauncher(nullptr);
}

TEST(WordProcessor, WriterOpensTheFileAsItsOnlyDocument) {
    EXPECT_EQ(WriterArguments(QStringLiteral("/tmp/a b.rtf")),
              (QStringList{QStringLiteral("--writer"), QStringLiteral("/tmp/a b.rtf")}));
}

TEST_F(DesktopIntegrationTest, ATextWithABlankIsLookedUpAsItsLongestKnownPhraseElseItsFirstWord) {
    // The phrases are in the translation fixture; an earlier test may have
    // opened the pair from the sample folder.
    SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/translation-dictionaries/");
    Settings().LoadDictionarySet(LangSpanish, LangPolish, true, true);
    TfrmSlownikZew dictionary;
    SetFramesDictionaryWindow(&dictionary);
    struct {
        const char* text;
        const char* shown;
    } const cases[] = {
        {"agua dulce fría", "agua dulce"},
        {"echar de menos a su madre", "echar de menos"},
        {"agua fría", "agua"},
        {"gato", "gato"},
    };
    for (const auto& c : cases) {
        main->ShowWordInDictionary(QString::fromUtf8(c.text), LangSpanish, 0);
        EXPECT_EQ(dictionary.edtSzukajZew->text(), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(dictionary.Direction, LanguagesToDirection(LangSpanish, LangPolish)) << c.text;
    }
    // The dictionary window on the other pair: the Spanish text keeps its
    // own letters, since the current tab looks up Spanish.
    dictionary.ShowWord("dom", LanguagesToDirection(LangPolish, LangSpanish));
    main->ShowWordInDictionary(QString::fromUtf8("señor mío"), dictionary.SourceLanguage, 0);
    EXPECT_EQ(dictionary.edtSzukajZew->text(), QString::fromUtf8("señor"));
    SetFramesDictionaryWindow(nullptr);
    SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/sample-dictionaries/");
    Settings().LoadDictionarySet(LangSpanish, LangPolish, true, true);
}

} // namespace
