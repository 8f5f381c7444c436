// Export and import of the user dictionary as text, with the shared file
// dialogs answered while they run.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

#include <filesystem>

#include "dictionary_window/tests/UserDictTestTools.h"
#include "dictionary_window/untSUEksport.h"
#include "foundation/untLiteral.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untTransDataModule.h"

namespace {

// Export and Import drive the real dialog: Run opens it in a mode, the test's step queues an
// answer for the file dialog and clicks, and Run then closes the dialog. Separators are chosen on
// the dialog before or between runs and stay as set, which is why SetUp puts them back.
class ExportImport : public UserDictTest {
  protected:
    TfrmSUEksportImport& dialog = frmSUEksportImport();

    void SetUp() override {
        UserDictTest::SetUp();
        // Tab and comma are the starting point for the tests. The fields for a separator of one's
        // own are emptied too, which the test of empty separators relies on.
        dialog.rdbHaslaTabulator->setChecked(true);
        dialog.rdbZnaczeniaPrzecinek->setChecked(true);
        dialog.edtHaslaZnak->clear();
        dialog.edtZnaczeniaZnak->clear();
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // The file dialog of the mode, when it comes up, takes the path.
    void AnswerFileDialog(bool save, const std::string& path) {
        QFileDialog* files = save ? dmTrans().dlgSlownikEksport : dmTrans().dlgSlownikImport;
        // The timer fires once an event loop runs again, which is inside the file dialog that the
        // click opens, so this has to be called before the click. The path is captured by value
        // because the lambda outlives this call.
        QTimer::singleShot(0, files, [files, path] {
            // The folder first: the dialog may still be in a folder of an
            // earlier test, which is gone.
            const std::filesystem::path file(path);
            files->setDirectory(QString::fromStdString(file.parent_path().string()));
            // Nothing left selected from an earlier showing.
            for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>()) view->clearSelection();
            // The name as typed, which the dialog takes over a stale choice.
            files->selectFile(QString::fromStdString(path));
            // This is the object name of the name field in Qt's own file dialog; where no such
            // field is found, selectFile alone has to do.
            if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QString::fromStdString(path));
            // done is protected in QFileDialog and public in QDialog, hence the cast. Calling it
            // directly skips the checks that accept makes on the name, so a path in a missing
            // folder can get through to the export.
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        });
    }
    // Runs the dialog in the mode on the es->pl user view; act works it.
    void Run(TfrmSUEksportImport::TMode mode, const std::function<void()>& act) {
        TTransSlownikGlowny& view = UserView(EsPl());
        WhileModal(
            dialog,
            [&] {
                act();
                // Closing the dialog here means that a test's step need not end the loop itself.
                dialog.reject();
            },
            [&] {
                mode == TfrmSUEksportImport::TMode::Export ? dialog.ShowExport(view) : dialog.ShowImport(view);
                // The helper wants an int from the modal call, but the result of a run is judged
                // by its effects, so 0 is just a filler.
                return 0;
            });
    }
    void Export(const std::string& path) {
        Run(TfrmSUEksportImport::TMode::Export, [&] {
            AnswerFileDialog(true, path);
            dialog.btnEksportImport->click();
        });
    }
    void Import(const std::string& path) {
        Run(TfrmSUEksportImport::TMode::Import, [&] {
            AnswerFileDialog(false, path);
            dialog.btnEksportImport->click();
        });
    }
    // A failed ASSERT_TRUE leaves this function and marks the test as failed, but the calling test
    // runs on.
    static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(WriteFileAtomically(path, text)); }
    void EmptyUserDictionary() {
        TTransSlownikGlowny& view = UserView(EsPl());
        while (view.Count() > 0) view.DeleteEntry(0);
    }
};

TEST_F(ExportImport, ARoundTripRestoresEveryHeadwordAndTranslation) {
    TTransSlownikGlowny& view = UserView(EsPl());
    view.AddEntry(Lit("niño", LangSpanish), Lit("dziecko", LangPolish), 0, TCharSet(), false, true, "1", false, "3", "3");
    view.AddEntry(Lit("niño", LangSpanish), Lit("chłopiec", LangPolish), 0, TCharSet(), false, true, "1", false, "1", "0");
    view.AddEntry(Lit("camión", LangSpanish), Lit("ciężarówka", LangPolish), 0, TCharSet(), false, true, "1",
                  false, "2", "2");
    view.AddEntry("de verdad", Lit("naprawdę", LangPolish), 3, TCharSet(), false, true, "", false, "", "");
    // The second "de verdad" has another part of speech and code, yet the export puts both
    // translations on one line under the headword.
    view.AddEntry("de verdad", "serio", 0, TCharSet(), false, true, "2", false, "", "");
    // Contents holds headwords and translations but no grammar, which is as much as the text file
    // can bring back.
    const std::string before = Contents(EsPl());
    Export(Path("out.txt"));
    std::string text;
    ASSERT_EQ(ReadWholeFile(Path("out.txt"), text), TFileRead::Ok);
    // The lines come sorted by headword, not in the order of adding. Each side is in the
    // single-byte code page of its language: F1 is ñ in the Spanish part, EA is ę in the Polish.
    // The letter a is written as \x61 because a plain a after \xBF would be read as part of the
    // escape.
    EXPECT_EQ(text, "cami\xF3n\tci\xEA\xBF\x61r\xF3wka\r\nde verdad\tnaprawd\xEA,serio\r\n"
                    "ni\xF1o\tdziecko,ch\xB3opiec\r\n");
    // With the dictionary emptied first, the match below can come from the import alone.
    EmptyUserDictionary();
    Import(Path("out.txt"));
    EXPECT_EQ(Contents(EsPl()), before);
}

TEST_F(ExportImport, ImportCleansBlanksAndSkipsEmptyPiecesAndLines) {
    // The headword "gato" loses its blanks and the empty pieces after "kotek" vanish. The line
    // with "nic" has no headword, the next is blank, and "perro" has no tab, so none of them is
    // taken. A lone \r or \n ends a line too, and the last line counts without an ending.
    Write(Path("in.txt"), "  gato \tkot,  kotek ,,\r\n\tnic\n  \r\nperro\rcasa\tdom");
    Import(Path("in.txt"));
    EXPECT_EQ(Contents(EsPl()), "casa: dom | gato: kot, kotek");
}

TEST_F(ExportImport, EmptySeparatorsImportNothingOrTheWholeRest) {
    Write(Path("in.txt"), "gato\tkot, kotek\r\nperro\tpies\r\n");
    dialog.rdbHaslaZnak->setChecked(true); // with an empty text
    Import(Path("in.txt"));
    // Without a separator no headword can be split off, so neither line gives an entry.
    EXPECT_EQ(UserView(EsPl()).Count(), 0);
    dialog.rdbHaslaTabulator->setChecked(true);
    dialog.rdbZnaczeniaZnak->setChecked(true);
    Run(TfrmSUEksportImport::TMode::Import, [&] {
        AnswerFileDialog(false, Path("in.txt"));
        dialog.btnPodglad->click();
    });
    ASSERT_EQ(dialog.lsvPodglad->topLevelItemCount(), 2);
    // An empty separator for translations leaves the text after the tab in one piece, comma
    // included.
    EXPECT_EQ(dialog.lsvPodglad->topLevelItem(0)->text(1), QStringLiteral("kot, kotek"));
    EXPECT_EQ(UserView(EsPl()).Count(), 0);
}

TEST_F(ExportImport, PreviewsShowTwentyOneLinesAndAddNothing) {
    std::string lines;
    TTransSlownikGlowny& view = UserView(EsPl());
    for (int i = 0; i < 30; ++i) {
        // Starting at 100 keeps the numbers at three digits, so that sorting as text gives the
        // same order as counting.
        const std::string word = "w" + std::to_string(100 + i);
        view.AddEntry(word, "s" + std::to_string(i), 0, TCharSet(), false, true, "1", false, "", "");
        lines += "n" + std::to_string(100 + i) + "\tx, y\r\n";
    }
    Write(Path("in.txt"), lines);
    dialog.rdbZnaczeniaSrednik->setChecked(true);
    Run(TfrmSUEksportImport::TMode::Export, [&] {
        dialog.btnPodglad->click();
        WritePicture(dialog, QStringLiteral("user-dictionary-export-pl"));
        SetInterfaceLanguage(LangSpanish);
        Pump(30);
        WritePicture(dialog, QStringLiteral("user-dictionary-export-es"));
        SetInterfaceLanguage(LangPolish);
    });
    const QStringList shown = dialog.memPodglad->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 21);
    EXPECT_EQ(shown[0], QStringLiteral("w100\ts0"));
    // The import file separates its translations by commas, so the semicolon used for the export
    // preview has to go.
    dialog.rdbZnaczeniaPrzecinek->setChecked(true);
    SetInterfaceLanguage(LangSpanish);
    Run(TfrmSUEksportImport::TMode::Import, [&] {
        AnswerFileDialog(false, Path("in.txt"));
        dialog.btnPodglad->click();
        WritePicture(dialog, QStringLiteral("user-dictionary-import-es"));
        SetInterfaceLanguage(LangPolish);
        Pump(30);
        WritePicture(dialog, QStringLiteral("user-dictionary-import-pl"));
    });
    ASSERT_EQ(dialog.lsvPodglad->topLevelItemCount(), 21);
    // The last of the 21 rows has index 20 and so shows word 100 + 20.
    EXPECT_EQ(dialog.lsvPodglad->topLevelItem(20)->text(0), QStringLiteral("n120"));
    // The comma in the file splits "x, y" into two pieces; the preview joins them again with its
    // own "; ".
    EXPECT_EQ(dialog.lsvPodglad->topLevelItem(20)->text(1), QStringLiteral("x; y"));
    // The 30 entries are the ones added above, so neither preview has changed the dictionary.
    EXPECT_EQ(view.Count(), 30);
}

TEST_F(ExportImport, AnImportIsSavedAndAnnouncedOnce) {
    std::string lines;
    for (int i = 0; i < 50; ++i) lines += "p" + std::to_string(100 + i) + "\tq\r\n";
    Write(Path("in.txt"), lines);
    int announced = 0;
    const TSettingsEvent before = Settings().OnDictionariesReloaded;
    Settings().OnDictionariesReloaded = [&](TTransUstawienia&) { ++announced; };
    Import(Path("in.txt"));
    // The handler refers to a local counter, so the earlier one is put back before the checks.
    Settings().OnDictionariesReloaded = before;
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(UserView(EsPl()).Count(), 50);
    // The count is also taken from the dictionary set itself, beside the one seen through the
    // view.
    const TSlownikUzytkownika& current =
        *DictionarySets().SetOfDirection(EsPl()).UserDictionaries.Get(0);
    EXPECT_EQ(current.EntryCount(), 50);
}

TEST_F(ExportImport, AFileThatCannotBeWrittenOrReadIsReportedAndChangesNothing) {
    UserView(EsPl()).AddEntry("gato", "kot", 0, TCharSet(), false, true, "1", false, "", "");
    QString message;
    QTimer messageTimer;
    // A message box runs its own loop and would hold up the export, so a repeating timer answers
    // it. The cast lets the file dialog and the export dialog pass, as they are modal too.
    QObject::connect(&messageTimer, &QTimer::timeout, [&] {
        if (qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget())) message = AnswerMessage();
    });
    messageTimer.start(10);
    Export(Path("missing-folder/out.txt"));
    EXPECT_TRUE(message.startsWith(OptionText(131))) << message.toStdString();
    EXPECT_FALSE(std::filesystem::exists(Path("missing-folder")));

    // Cleared so that the second check cannot pass on the message left by the export.
    message.clear();
    // A named pipe exists but is not a regular file, and a plain blocking open for reading would
    // wait for a writer. The import has to report it instead of hanging.
    ASSERT_EQ(mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    Import(Path("pipe.txt"));
    EXPECT_TRUE(message.startsWith(OptionText(130))) << message.toStdString();
    EXPECT_EQ(Contents(EsPl()), "gato: kot");
}

} // namespace
