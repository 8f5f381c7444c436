// The list of user dictionaries of a direction and its file dialog.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

#include "dictionaries/untSlownikiUzytkownika.h"
#include "dictionary_window/tests/UserDictTestTools.h"
#include "dictionary_window/untSlownikiUzytkownika.h"
#include "dictionary_window/untSlownikiUzytkownikaDodaj.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/FileIO.h"

namespace {

// Works the list window and its dictionary dialog through their widgets, then compares the tree
// cells, the list object and the files on disk. Each test gets a new window set to the
// Spanish-Polish direction, made after the base fixture has prepared the settings. Edit sends a
// path and description through the modal dialog, Select and Remove act on rows, and Cell reads the
// result back. Row 0 is the default dictionary, so added ones start at row 1. Column 2 holds the
// entry count and column 3 the star of the current dictionary.
class UserDictList : public UserDictTest {
  protected:
    void SetUp() override {
        UserDictTest::SetUp();
        window = std::make_unique<TfrmSlownikiUzytkownika>();
        window->SetPair(EsPl());
    }
    void TearDown() override {
        // Reverse order of SetUp: the window goes first, so it is no longer there when the base
        // fixture switches the language back and takes the settings down.
        window.reset();
        UserDictTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    TSlownikiUzytkownika& List() { return *window->List(); }

    // The dictionary dialog of the mode with the path and description, OK
    // pressed; any message that follows is answered and kept.
    bool Edit(int mode, const std::string& path, const QString& description) {
        // Cleared on each call, so a test that reads message afterwards sees the box of this call,
        // or an empty text when none came up.
        message.clear();
        bool result = false;
        WhileModal(
            *window->frmDodaj,
            [&] {
                window->frmDodaj->edtPlik->setText(QString::fromStdString(path));
                window->frmDodaj->edtOpis->setText(description);
                // Armed before the click, because a message box runs its own event loop and holds
                // click up until it is answered. If no box opens, the cast yields null and message
                // stays empty.
                QTimer::singleShot(0, [&] {
                    if (qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget())) message = AnswerMessage();
                });
                window->frmDodaj->btnDodaj->click();
            },
            [&] {
                // This call opens the dialog that the first function works. The outcome leaves
                // through result; the 0 returned carries no meaning.
                result = window->EditDictionary(mode);
                return 0;
            });
        return result;
    }
    void Select(int row) { window->lsvSlowniki->setCurrentItem(window->lsvSlowniki->topLevelItem(row)); }
    // The row must exist: topLevelItem returns null past the last one, so tests add a dictionary
    // before reading its row.
    QString Cell(int row, int column) const { return window->lsvSlowniki->topLevelItem(row)->text(column); }
    // Removes the selected dictionary, answering Yes.
    void Remove() {
        // The question box blocks the click below, so its answer has to be queued beforehand.
        // Without a box the cast fails and nothing is pressed.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget())) box->btnTak->click();
        });
        window->btnUsun->click();
    }

    std::unique_ptr<TfrmSlownikiUzytkownika> window;
    QString message;
};

// Adds a second dictionary so the star has somewhere to move, then checks that row 0 may take the
// star but refuses editing and removal.
TEST_F(UserDictList, TheDefaultDictionaryCanBeMadeCurrentButNeverChangedOrRemoved) {
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path("second.suz"), QStringLiteral("drugi")));
    EXPECT_EQ(window->SelectedRow(), 1);
    EXPECT_EQ(Cell(1, 0), QString::fromStdString("second.suz (" + dir_.string() + "/)"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("drugi"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("*"));
    EXPECT_TRUE(window->btnUsun->isEnabled());
    EXPECT_TRUE(window->btnUstawBiezacy->isEnabled());
    window->btnUstawBiezacy->click();
    EXPECT_EQ(List().Current, 1);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("*"));
    Select(0);
    EXPECT_FALSE(window->btnEdytuj->isEnabled());
    EXPECT_FALSE(window->btnUsun->isEnabled());
    EXPECT_TRUE(window->btnUstawBiezacy->isEnabled());
    // Both handlers are called directly, past their disabled buttons, so the refusal has to come
    // from the methods themselves. The count stays 2, the default and second.suz.
    EXPECT_FALSE(window->EditDictionary(TfrmSlownikiUzytkownikaDodaj::ModeEdit));
    window->RemoveClicked();
    EXPECT_EQ(List().Count(), 2);
    window->resize(700, 320);
    WritePicture(*window, QStringLiteral("user-dictionary-list-pl"));
    SetInterfaceLanguage(LangSpanish);
    Pump(50);
    WritePicture(*window, QStringLiteral("user-dictionary-list-es"));
    // The centred headers show whole in either language.
    for (const TLanguageId language : {LangSpanish, LangPolish}) {
        SetInterfaceLanguage(language);
        Pump(20);
        QHeaderView* header = window->lsvSlowniki->header();
        // Columns 2 and 3 are the two narrowest, so a longer caption in one language would be cut
        // here first.
        for (int i = 2; i < 4; ++i)
            EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i)) << "column " << i << " cut";
    }
}

// Rows start as default, b, c, d with c current, so Current is 2. Removing b must lower it to 1,
// and removing c itself must send it to 0.
TEST_F(UserDictList, RemovingKeepsTheStarOnTheSameDictionaryAndTheDefaultTakesOverFromARemovedCurrent) {
    for (const char* name : {"b.suz", "c.suz", "d.suz"})
        ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path(name), QString()));
    Select(2); // c
    window->btnUstawBiezacy->click();
    // The entry goes into c, the current dictionary, and serves as a marker: Contents later tells
    // by it whether c is still the one loaded.
    UserView(EsPl()).AddEntry("gato", "kot", 0, TCharSet(), false, false, "1", false, "", "");
    ASSERT_TRUE(std::filesystem::exists(Path("c.suz")));

    Select(1); // b, listed before the current one
    Remove();
    EXPECT_FALSE(std::filesystem::exists(Path("b.suz")));
    ASSERT_EQ(List().Count(), 3);
    // Compares the path and not just the index: had Current stayed at 2 after b left, it would
    // point at d.
    EXPECT_EQ(List().Get(List().Current)->Path, Path("c.suz"));
    EXPECT_EQ(Cell(1, 3), QStringLiteral("*"));
    EXPECT_EQ(Contents(EsPl()), "gato: kot");

    Select(1); // c, the current one
    Remove();
    EXPECT_FALSE(std::filesystem::exists(Path("c.suz")));
    EXPECT_EQ(List().Current, 0);
    EXPECT_EQ(Cell(0, 3), QStringLiteral("*"));
    // The view has switched to the default dictionary, which the fixture emptied, so the marker
    // entry is gone. The selection stays on row 1, now d.
    EXPECT_EQ(UserView(EsPl()).Count(), 0);
    EXPECT_EQ(window->SelectedRow(), 1);
}

TEST_F(UserDictList, AddingFailsForAListedPathInAnyCaseAndNeverEmptiesAnExistingFile) {
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path("Mine.suz"), QString()));
    // The two paths differ only in letter case, so the refusal comes from comparing with the
    // listed paths, and the count stays at 2: the default and Mine.suz.
    EXPECT_FALSE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeOpen, Path("mINE.SUZ"), QString()));
    EXPECT_EQ(message, QString::fromStdU16String(UiTextW(LangPolish, 2037, false)));
    EXPECT_EQ(List().Count(), 2);

    // A new dictionary where a file is: the save dialog asked before
    // overwriting, and the creation test leaves the file as it is.
    ASSERT_TRUE(WriteFileAtomically(Path("kept.suz"), "gato _##1 kot\r\n"));
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path("kept.suz"), QString()));
    std::string text;
    ASSERT_EQ(ReadWholeFile(Path("kept.suz"), text), TFileRead::Ok);
    EXPECT_EQ(text, "gato _##1 kot\r\n");
    // Row 2 follows the default and Mine.suz. Its count of 1 is the single line written above,
    // read from the file that was kept.
    EXPECT_EQ(Cell(2, 2), QStringLiteral("1"));

    // The folder does not exist, so the file cannot be created. Text 2039 tells this failure from
    // the duplicate path, which gives 2037.
    EXPECT_FALSE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path("no-folder/x.suz"), QString()));
    EXPECT_EQ(message, QString::fromStdU16String(UiTextW(LangPolish, 2039, false)));
}

// Opening accepts both paths, and the count column tells them apart: a file that is not there
// counts as 0 entries, while a directory in its place cannot be read and gives -1.
TEST_F(UserDictList, EntryCountsOfMissingAndUnreadableFiles) {
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeOpen, Path("missing.suz"), QString()));
    std::filesystem::create_directory(Path("folder.suz"));
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeOpen, Path("folder.suz"), QString()));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("0"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("-1"));
}

TEST_F(UserDictList, ChangingMovesTheFileAndTheDescription) {
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeNew, Path("old.suz"), QStringLiteral("stary")));
    Select(1);
    window->btnUstawBiezacy->click();
    UserView(EsPl()).AddEntry("perro", "pies", 0, TCharSet(), false, false, "1", false, "", "");
    // Selected again so that the edit works on row 1 whatever the added entry did to the
    // selection.
    Select(1);
    ASSERT_TRUE(Edit(TfrmSlownikiUzytkownikaDodaj::ModeEdit, Path("new.suz"), QStringLiteral("nowy")));
    EXPECT_FALSE(std::filesystem::exists(Path("old.suz")));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("nowy"));
    // The count shows that the entry came along with the move; a newly created empty file would
    // give 0.
    EXPECT_EQ(Cell(1, 2), QStringLiteral("1"));
}

TEST_F(UserDictList, TheColumnsShareTheListWidthFromTheFirstShowing) {
    window->show();
    Pump(30);
    const int width = window->lsvSlowniki->viewport()->width();
    // Makes sure the list has been laid out at a real width, since the one pixel tolerance below
    // means little on a tiny one.
    ASSERT_GT(width, 300);
    // The shares add up to 1. A 400 pixel viewport gives 140, 160, 60 and 40; the tolerance of 1
    // allows for rounding to whole pixels.
    const double shares[4] = {0.35, 0.40, 0.15, 0.10};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(window->lsvSlowniki->header()->sectionSize(i), shares[i] * width, 1.0) << "column " << i;
    WritePicture(*window, QStringLiteral("user-dictionary-list"));
    window->resize(window->width() + 200, window->height());
    Pump(30);
    // The viewport width is read anew, so the column must have grown with the window and not kept
    // its first size.
    EXPECT_NEAR(window->lsvSlowniki->header()->sectionSize(1), 0.40 * window->lsvSlowniki->viewport()->width(), 1.0);
    window->hide();
}

TEST_F(UserDictList, TheFileDialogOffersTheDictionaryFilterAndItsDefaultExtension) {
    TfrmSlownikiUzytkownikaDodaj& dialog = *window->frmDodaj;
    dialog.ApplyTexts();
    QFileDialog* save = dialog.dlgZapisz;
    ASSERT_EQ(save->nameFilters().size(), 2);
    EXPECT_EQ(save->nameFilters()[0], QStringLiteral("Plik słownika użytkownika (*.suz)"));
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("suz"));
    // The signal is emitted by hand because the file dialog is not on screen. The second filter
    // must drop the suffix, or a name typed under it would still get suz added.
    emit save->filterSelected(save->nameFilters()[1]);
    EXPECT_EQ(save->defaultSuffix(), QString());
    emit save->filterSelected(save->nameFilters()[0]);
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("suz"));
    WhileModal(
        dialog,
        [&] {
            dialog.edtPlik->clear();
            EXPECT_FALSE(dialog.btnDodaj->isEnabled());
            QTimer::singleShot(0, [&] {
                save->setDirectory(QString::fromStdString(dir_.string()));
                save->selectFile(QString::fromStdString(Path("chosen.suz")));
                // done is protected in QFileDialog but public in QDialog, hence the cast. The call
                // is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            dialog.btnPlik->click();
            EXPECT_EQ(dialog.edtPlik->text(), QString::fromStdString(Path("chosen.suz")));
            EXPECT_TRUE(dialog.btnDodaj->isEnabled());
            WritePicture(dialog, QStringLiteral("user-dictionary-add-pl"));
            SetInterfaceLanguage(LangSpanish);
            Pump(30);
            WritePicture(dialog, QStringLiteral("user-dictionary-add-es"));
            // Ends the modal loop that Execute runs in; without it WhileModal would not return.
            dialog.reject();
        },
        [&] { return dialog.Execute(TfrmSlownikiUzytkownikaDodaj::ModeNew); });
}

} // namespace
