/*
 * Checks the dialogs held by TdmTrans and the icons that DrawSharedIcons returns. Each dialog test
 * builds a TdmTrans of its own, but the interface language sits in the shared Settings() object,
 * so a test that changes it puts the old value back, calls ApplyUILanguage and then ApplyTexts.
 * Tests that expect fixed Polish texts without choosing a language rely on Polish being in force
 * already. The combo box, list and label are looked up by the object names Qt gives them inside
 * its own file dialog, which needs the native dialog to be off.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include "tests/qt/DialogTestTools.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"

namespace {

TEST(DataModule, TitlesAndFilters) {
    TdmTrans dm;
    struct TCase {
        QFileDialog* dialog;
        const char* title;
        QStringList filters;
        bool save;
    };
    const QStringList textFilters = {QStringLiteral("Pliki tekstowe (*.txt)"),
                                     QStringLiteral("Wszystkie pliki (*.*)")};
    const QStringList workspaceFilters = {QStringLiteral("Plik obszaru roboczego (*.ort)")};
    // The filter lists are compared in order, so a swapped pair fails just as a missing entry
    // does. Two of the titles occur twice in the table; the filters in a failure message tell
    // those cases apart.
    const TCase cases[] = {
        {dm.dlgPlikOtworz,
         "Otwórz plik",
         {QStringLiteral("Wszystkie dokumenty (*.rtf *.txt)"),
          QStringLiteral("Tekst sformatowany RTF (*.rtf)"), QStringLiteral("Pliki tekstowe (*.txt)"),
          QStringLiteral("Pliki tekstowe Unicode (*.txt)"), QStringLiteral("Wszystkie pliki (*.*)")},
         false},
        {dm.dlgPlikZapisz,
         "Zapisz plik jako",
         {QStringLiteral("Tekst sformatowany RTF (*.rtf)"), QStringLiteral("Plik tekstowy (*.txt)"),
          QStringLiteral("Plik tekstowy Unicode (*.txt)"), QStringLiteral("Plik tekstowy UTF-8 (*.txt)"),
          QStringLiteral("Dokument Word (*.doc)"), QStringLiteral("Dowolny plik (*.*)")},
         true},
        {dm.dlgWorkplaceOpen, "Otwórz obszar roboczy...", workspaceFilters, false},
        {dm.dlgWorkplaceSave, "Zapisz obszar roboczy...", workspaceFilters, true},
        {dm.dlgSlownikImport, "Otwórz plik", textFilters, false},
        {dm.dlgSlownikEksport, "Zapisz plik jako", textFilters, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.dialog->nameFilters(), c.filters);
        EXPECT_EQ(c.dialog->acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Open dialogs take only an existing file; save dialogs confirm an overwrite.
        EXPECT_EQ(c.dialog->fileMode(), c.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_FALSE(c.dialog->testOption(QFileDialog::DontConfirmOverwrite));
    }
    EXPECT_EQ(dm.dlgImport->windowTitle(), QStringLiteral("Importuj plik"));
    EXPECT_EQ(dm.dlgEksport->windowTitle(), QStringLiteral("Eksportuj plik"));
    EXPECT_EQ(dm.dlgImport->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dm.dlgWorkplaceSave->defaultSuffix(), QStringLiteral("ort"));
    EXPECT_NE(dm.dlgPlikDrukuj, nullptr);
    EXPECT_NE(dm.dlgUstawieniaDrukarki, nullptr);
    EXPECT_NE(dm.dlgNarzedziaCzcionka, nullptr);
}

// Files written elsewhere come as "a.TXT" as often as "a.txt": every file
// dialog is the program's own and lists both under its filter, whatever
// letter case the filter's text gives.
TEST(DataModule, FileDialogsMatchTheirPatternsInAnyLetterCase) {
    TdmTrans dm;
    for (QFileDialog* dialog : {dm.dlgPlikOtworz, dm.dlgPlikZapisz, dm.dlgWorkplaceOpen, dm.dlgWorkplaceSave,
                                dm.dlgSlownikImport, dm.dlgSlownikEksport}) {
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog)) << dialog->objectName().toStdString();
        // With QDir::CaseSensitive set, name patterns match letter case exactly; without it *.txt
        // also lists INNE.TXT.
        EXPECT_FALSE(dialog->filter().testFlag(QDir::CaseSensitive)) << dialog->objectName().toStdString();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"slowka.txt", "INNE.TXT", "Mieszane.Txt", "obcy.rtf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog& dialog = *dm.dlgSlownikImport;
    // The first filter is the *.txt one, so three of the four files should be listed and obcy.rtf
    // left out.
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.setDirectory(dir.path());
    dialog.show();
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    QStringList shown;
    // Qt reads the folder on another thread, so the rows appear some time after show(). The loop
    // waits at most 100 times 20 ms, about 2 seconds, and rebuilds the list each round. It stops
    // at three names or more; a wrong or extra name is left to the comparison below.
    for (int i = 0; i < 100 && shown.size() < 3; ++i) {
        QTest::qWait(20);
        shown.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            shown << view->model()->index(row, 0, root).data().toString();
    }
    // The sort goes by character code, capitals before small letters, which is why INNE.TXT and
    // Mieszane.Txt come ahead of slowka.txt.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("INNE.TXT"), QStringLiteral("Mieszane.Txt"),
                                  QStringLiteral("slowka.txt")}));
    WritePicture(dialog, QStringLiteral("file-dialog-text-filter"));
    dialog.hide();
}

// Choosing a file type in the save dialog (as the user does, in its type
// list) makes that type's extension the default one.
TEST(DataModule, SaveDialogFollowsTheChosenType) {
    TdmTrans dm;
    QFileDialog* dialog = dm.dlgPlikZapisz;
    // A new save dialog starts on its second type, plain text, with the matching suffix set before
    // anything is chosen.
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Plik tekstowy (*.txt)"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));

    dialog->show();
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->currentIndex(), 1);
    // The steps count from row 1, checked just above: Down goes to 2, 3 and 4. Real key clicks are
    // used because a combo box emits activated for a user's choice but not for setCurrentIndex.
    QTest::keyClick(types, Qt::Key_Down); // Plik tekstowy Unicode
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    QTest::keyClick(types, Qt::Key_Down); // Plik tekstowy UTF-8
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    QTest::keyClick(types, Qt::Key_Down); // Dokument Word
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("doc"));
    // Four steps up lead from row 4 back to row 0, the RTF type.
    QTest::keyClick(types, Qt::Key_Up);
    QTest::keyClick(types, Qt::Key_Up);
    QTest::keyClick(types, Qt::Key_Up);
    QTest::keyClick(types, Qt::Key_Up); // RTF
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("rtf"));
    // End jumps to the last row, whose pattern *.* yields no suffix; the earlier "rtf" must be
    // cleared, not kept.
    QTest::keyClick(types, Qt::Key_End); // any file: no extension of its own
    EXPECT_EQ(dialog->defaultSuffix(), QString());
    EXPECT_TRUE(WritePicture(*dialog, QStringLiteral("save-document")));
    dialog->hide();

    // Applying the texts again keeps the user's choice.
    types->setCurrentIndex(2);
    dm.ApplyTexts();
    EXPECT_EQ(types->currentIndex(), 2);
    // And so does a new interface language, whose filters read differently.
    const TLanguageId ui = Settings().JezykInterfejsu;
    Settings().JezykInterfejsu = LangSpanish;
    Settings().ApplyUILanguage();
    dm.ApplyTexts();
    // The text of row 2 has to differ in Spanish, or the next check would prove nothing. The
    // selection is then expected on the same row under its new text, so a lookup by the old text
    // could not pass.
    EXPECT_NE(dialog->nameFilters()[2], QStringLiteral("Plik tekstowy Unicode (*.txt)"));
    EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters()[2]);
    Settings().JezykInterfejsu = ui;
    Settings().ApplyUILanguage();
    dm.ApplyTexts();
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Plik tekstowy Unicode (*.txt)"));
}

// Qt's own file and font dialogs speak the interface language.
TEST(DataModule, QtsOwnDialogTextsFollowTheInterfaceLanguage) {
    const TLanguageId ui = Settings().JezykInterfejsu;
    // The label belongs to Qt's dialog, not to the program's texts, so it shows whether Qt's own
    // translation is loaded. A label that is not found gives an empty string, which the Polish
    // check below rejects.
    const auto lookIn = [](TdmTrans& dm) {
        const auto* label = dm.dlgPlikOtworz->findChild<QLabel*>(QStringLiteral("lookInLabel"));
        return label ? label->text() : QString();
    };
    // translate() hands back the source text when no translation is installed, so getting "Select
    // Font" again means that Qt's texts are untranslated.
    const auto fontTitle = [] { return QCoreApplication::translate("QFontDialog", "Select Font"); };
    Settings().JezykInterfejsu = LangPolish;
    // Built after the language is set and with no ApplyUILanguage call in between, so the Polish
    // texts must be in place once the constructor is done.
    TdmTrans dm;
    const QString polishLookIn = lookIn(dm);
    EXPECT_FALSE(polishLookIn.isEmpty());
    EXPECT_NE(polishLookIn, QStringLiteral("Look in:"));
    EXPECT_NE(fontTitle(), QStringLiteral("Select Font"));
    const QString polishFont = fontTitle();

    Settings().JezykInterfejsu = LangSpanish;
    Settings().ApplyUILanguage();
    dm.ApplyTexts();
    QCoreApplication::processEvents(); // the dialogs hear of the new language
    EXPECT_NE(lookIn(dm), QStringLiteral("Look in:"));
    // Differing from the English text alone is not enough: Polish left over from before would pass
    // that check too.
    EXPECT_NE(lookIn(dm), polishLookIn);
    EXPECT_NE(fontTitle(), QStringLiteral("Select Font"));
    EXPECT_NE(fontTitle(), polishFont);
    dm.dlgPlikOtworz->show();
    EXPECT_TRUE(WritePicture(*dm.dlgPlikOtworz, QStringLiteral("open-document-es")));
    dm.dlgPlikOtworz->hide();
    dm.dlgNarzedziaCzcionka->show();
    EXPECT_TRUE(WritePicture(*dm.dlgNarzedziaCzcionka, QStringLiteral("font-es")));
    dm.dlgNarzedziaCzcionka->hide();

    Settings().JezykInterfejsu = ui;
    Settings().ApplyUILanguage();
    dm.ApplyTexts();
}

TEST(DataModule, PicturesOfTheDialogs) {
    TdmTrans dm;
    // The member is a plain QWidget pointer so that file dialogs and the font dialog fit in one
    // table.
    const struct {
        QWidget* dialog;
        const char* name;
    } dialogs[] = {
        {dm.dlgPlikOtworz, "open-document"},
        {dm.dlgWorkplaceSave, "save-workspace"},
        {dm.dlgNarzedziaCzcionka, "font"},
    };
    for (const auto& d : dialogs) {
        d.dialog->show();
        EXPECT_TRUE(WritePicture(*d.dialog, QLatin1String(d.name))) << d.name;
        d.dialog->hide();
    }
}

TEST(DataModule, SharedImagesAreOurOwnAndDistinct) {
    const QList<QIcon> icons = DrawSharedIcons();
    // An assertion that ends the test, because the loop below indexes the list up to IkonaCount.
    ASSERT_EQ(icons.size(), IkonaCount);
    // Holds the raw pixels of the 16 by 16 pictures seen so far; insert() reports false when the
    // same pixels are already there.
    std::set<QByteArray> seen;
    // Each cell is 36 pixels wide: a 32-pixel picture with a margin of 2 on either side. Picture
    // 2, for example, is drawn at x = 2 * 36 + 2 = 74.
    QImage sheet(IkonaCount * 36, 36, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < IkonaCount; ++i) {
        // A missing picture would give an empty image, which the size check below stops before its
        // pixels are read.
        const QImage image = icons[i].pixmap(16, 16).toImage();
        ASSERT_EQ(image.size(), QSize(16, 16)) << i;
        // This constructor copies the bytes, so the set's entries stay valid after the image goes
        // at the end of the round.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_TRUE(seen.insert(bits).second) << "image " << i << " repeats another";
        EXPECT_FALSE(icons[i].pixmap(32, 32).isNull());
        painter.drawPixmap(i * 36 + 2, 2, icons[i].pixmap(32, 32));
    }
    // Painting has to be finished before the sheet is saved.
    painter.end();
    // save() does not create folders, so the path is made first; mkpath also succeeds when it
    // exists.
    QDir().mkpath(QStringLiteral(VERTANIX_BUILD_DIR "/dialog-pictures"));
    EXPECT_TRUE(sheet.save(QStringLiteral(VERTANIX_BUILD_DIR "/dialog-pictures/shared-images.png")));
}

} // namespace
