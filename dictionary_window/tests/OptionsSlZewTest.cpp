// The dictionary mode's options dialog and the keyboard page it shares with
// the translator's options, offscreen, with a fake desktop for the hot key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "dictionary_window/tests/OptionsTestTools.h"
#include "dictionary_window/untOpcjeKlawiatura.h"
#include "dictionary_window/untOpcjeSlZew.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untSystemHelpers.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untSettingsLists.h"

namespace {

// Drives the dictionary options dialog the way a user would: a test shows it, clicks or types,
// ends with btnZatwierdz or btnAnuluj, and then compares Settings() with what the widgets showed.
// Both buttons leave the dialog object alive, so a test can show it again and see which values
// were loaded back. Settings() lives as long as the process, while SetUpMode puts back only part
// of it, so a test that changes lists, hooks or key maps has to restore them itself. Fake is the
// backend that records hot key grabs, which lets a test see when a key is really taken or
// released.
class SlZewOptionsTest : public OptionsTest {
  protected:
    // SetUpMode calls the base SetUp itself, so calling it here as well would run it twice.
    void SetUp() override { SetUpMode(AppModeExtDict); }

    // The caller owns the dialog, and as a local of the test body it is destroyed before TearDown
    // takes the settings platform away.
    std::unique_ptr<TfrmOpcjeSlZew> ShowDialog() {
        auto dialog = std::make_unique<TfrmOpcjeSlZew>();
        // A non-modal dialog lets the test body go on after show() and act on the widgets itself.
        dialog->setModal(false);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    // The events are processed so that the page is laid out before it is clicked; ClickBox works
    // out its click position from the height of the box.
    static void ShowPage(TfrmOpcjeSlZew& dialog, QWidget* page) {
        dialog.pgcOpcje->setCurrentWidget(page);
        QApplication::processEvents();
    }
    // A page that is not in the tab widget has index -1, for which isTabVisible also returns
    // false, so a removed page and a hidden tab give the same answer.
    static bool TabShown(const TfrmOpcjeSlZew& dialog, QWidget* page) {
        return dialog.pgcOpcje->isTabVisible(dialog.pgcOpcje->indexOf(page));
    }
    // Column 0 holds the letter and column 1 its shortcut. The item is dereferenced unchecked, so
    // the row must exist.
    static QString ShortcutCell(const TfraOpcjeKlawiaturaTemplate& page, int row) {
        return page.sgrSkroty->item(row, 1)->text();
    }
    // The languages are stored as int item data. One that is not offered gives index -1, which
    // clears the choice, so a language has to be in the settings' list before the dialog is built.
    static void SelectLanguage(TfraOpcjeKlawiaturaTemplate& page, TLanguageId lang) {
        page.cmbSkrotyJezyk->setCurrentIndex(page.cmbSkrotyJezyk->findData(int{lang}));
    }
};

TEST_F(SlZewOptionsTest, HotKeyBoxTakesOnlyFreeShortcutsAndConfirmationStoresThem) {
    // Ctrl+Shift+Q counts as held by another program from the start; the last case below runs into
    // it.
    Fake->Taken.insert({HotKeyModCtrl | HotKeyModShift, 'Q'});
    auto dialog = ShowDialog();
    ShowPage(*dialog, dialog->tabHotKey);
    EXPECT_EQ(dialog->edtHotKey->text(), QStringLiteral("Ctrl+T"));
    EXPECT_FALSE(dialog->edtHotKey->isEnabled()) << "the hot key is off";
    ClickBox(dialog->chbHotKeyWlacz);
    ASSERT_TRUE(dialog->edtHotKey->isEnabled());

    struct TCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
        int messages;
    };
    // The cases build on each other, as they all type into the same box. The first three leave
    // Ctrl+T in place, the fourth changes it to Ctrl+Alt+A, and the refused fifth must leave
    // Ctrl+Alt+A standing, not Ctrl+T. Reordering them changes the expected texts.
    const TCase cases[] = {
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, "Ctrl+T", 0},
        {"an arrow", Qt::Key_Left, Qt::ControlModifier, "Ctrl+T", 0},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "Ctrl+T", 0},
        {"a free key", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+A", 0},
        {"a key another program has", Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Alt+A", 1},
    };
    for (const TCase& c : cases) {
        // The key goes in under MessagesWhile because a refusal opens a message that waits for an
        // answer; its timer closes the message and keeps the text.
        const QStringList messages =
            MessagesWhile([&] { QTest::keyClick(dialog->edtHotKey, c.key, c.modifiers); });
        EXPECT_EQ(dialog->edtHotKey->text(), QString::fromLatin1(c.shown)) << c.name;
        // A wrong count ends the test here, so messages[0] is read only when there is a message.
        ASSERT_EQ(messages.size(), c.messages) << c.name;
        if (c.messages) {
            EXPECT_EQ(messages[0], QStringLiteral("Wybrany skrót klawiszowy jest używany przez inną aplikację"));
        }
    }
    EXPECT_EQ(Settings().HotKey, 'T') << "nothing is stored before confirmation";

    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_EQ(Settings().HotKey, 'A');
    EXPECT_EQ(Settings().HotKeyModifier, HotKeyModCtrl | HotKeyModAlt);
    EXPECT_TRUE(Settings().HotKeyWlaczony);
    // Each grab is kept under its id as a pair of modifiers and key. With no grab under this id,
    // at() throws and the test fails.
    EXPECT_EQ(Fake->Grabs.at(TTransUstawienia::HotKeyId), std::make_pair(HotKeyModCtrl | HotKeyModAlt, int('A')));

    // Unticking disables the box and, once confirmed, gives the key back.
    dialog->show();
    // The box comes up ticked from the settings just confirmed, so this click unticks it.
    ClickBox(dialog->chbHotKeyWlacz);
    EXPECT_FALSE(dialog->edtHotKey->isEnabled());
    EXPECT_FALSE(dialog->chbHotKeyAktywujOkno->isEnabled());
    EXPECT_EQ(Fake->Grabs.count(TTransUstawienia::HotKeyId), 1u) << "not before confirmation";
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Settings().HotKeyWlaczony);
    EXPECT_EQ(Fake->Grabs.count(TTransUstawienia::HotKeyId), 0u);
}

TEST_F(SlZewOptionsTest, ColoursChangeTheSamplesAndOnlyConfirmationStoresThem) {
    auto dialog = ShowDialog();
    ShowPage(*dialog, dialog->tabKolory);
    QColor next;
    // This hook stands in for the colour picker: it hands back `next` and reports the choice as
    // accepted. `next` is captured by reference, so it is set before each click on a colour
    // button.
    dialog->ChooseColour = [&](QColor& colour) {
        colour = next;
        return true;
    };
    next = QColor(255, 255, 0);
    // Button 5 sets the background shared by all six samples, while button 1 sets the text colour
    // of sample 1 alone. The checks below therefore expect yellow behind every sample but red text
    // only on the second.
    QTest::mouseClick(dialog->ColourButtons[5], Qt::LeftButton);
    next = QColor(200, 0, 0);
    QTest::mouseClick(dialog->ColourButtons[1], Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog->ColourLabels[static_cast<std::size_t>(i)]->palette().color(QPalette::Window),
                  QColor(255, 255, 0))
            << i;
    EXPECT_EQ(dialog->ColourLabels[1]->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    // The neighbours on both sides keep their own text colours, so the change did not spill over.
    EXPECT_EQ(dialog->ColourLabels[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(dialog->ColourLabels[2]->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    WritePicture(*dialog, QStringLiteral("options-dictionary-colours-changed"));

    // Cancel has to drop both choices, the background and the text colour.
    QTest::mouseClick(dialog->btnAnuluj, Qt::LeftButton);
    EXPECT_EQ(Settings().KolorTlo, ColourWhite);
    EXPECT_EQ(Settings().KolorGramCzescMowy, ColourBlue);

    dialog->show();
    EXPECT_EQ(dialog->ColourLabels[1]->palette().color(QPalette::WindowText), QColor(0, 0, 255))
        << "a new showing reloads the settings";
    next = QColor(0, 128, 0);
    QTest::mouseClick(dialog->ColourButtons[0], Qt::LeftButton);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    // 128 is 0x80 and lands in the middle byte, so the stored number is the same whichever end red
    // is kept at.
    EXPECT_EQ(Settings().KolorHaslo, 0x008000);
    // The yellow cancelled in the first showing must not come back with this confirmation.
    EXPECT_EQ(Settings().KolorTlo, ColourWhite);
}

TEST_F(SlZewOptionsTest, OneInterfaceLanguageHidesTheLanguageGroupAndNoSpeechPage) {
    auto dialog = ShowDialog();
    // With a single language the group would be hidden from the start, and the comparison below
    // would show nothing.
    ASSERT_GT(Settings().UILanguages().Count(), 1);
    EXPECT_FALSE(dialog->rdgJezyk->isHidden());
    // Kept for the second half: once the language group is hidden, the printing group has to move
    // up to exactly this height.
    const int languageTop = dialog->rdgJezyk->y();
    EXPECT_GT(dialog->gbxDrukowanie->y(), languageTop);
    EXPECT_FALSE(TabShown(*dialog, dialog->tabGadanie));
    EXPECT_TRUE(TabShown(*dialog, dialog->tabHotKey));

    // The choice is the caller's to apply.
    dialog->rdgJezyk->Buttons.back()->setChecked(true);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    // The buttons follow the order of the language list, so the last button stands for the last
    // item. The dialog only reports the choice in ChosenLanguage; the setting itself stays Polish.
    EXPECT_EQ(dialog->ChosenLanguage, Settings().UILanguages().Items().back().Language);
    EXPECT_EQ(Settings().JezykInterfejsu, LangPolish);

    // This refers to the live list, which outlasts the test, so its items are copied before Clear
    // and added back at the end.
    TJezyki& languages = Settings().UILanguages();
    const std::vector<TJezykItem> offered = languages.Items();
    languages.Clear();
    languages.Add({LangPolish});
    // The list changed after the dialog was built, so the arrangement is asked for again before
    // the next showing.
    dialog->ArrangeControls();
    dialog->show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->rdgJezyk->isHidden());
    EXPECT_EQ(dialog->gbxDrukowanie->y(), languageTop);
    WritePicture(*dialog, QStringLiteral("options-dictionary-one-language"));
    languages.Clear();
    for (const TJezykItem& item : offered) languages.Add(item);
}

TEST_F(SlZewOptionsTest, StartWithTheSessionWritesAndRemovesTheAutostartEntry) {
    // The configuration directory is moved into the test's temporary one, so the user's own
    // autostart entries are not touched.
    const std::filesystem::path config = dir_ / "config";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards `old`
    // only tells whether the variable was set, which keeps unset apart from empty when it is
    // restored.
    const std::string oldValue = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Settings().ServiceHooks.ProgramPath = "/opt/vertana/Vertana";
    auto dialog = ShowDialog();
    const std::filesystem::path entry = AutostartEntryPath();
    // Checked before anything is confirmed: if the redirection did not work, the test stops before
    // it writes an entry elsewhere.
    ASSERT_EQ(entry.parent_path(), config / "autostart");

    ClickBox(dialog->chbUruchamiajPrzyStarcie);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_TRUE(Settings().UruchomPrzyStarcie);
    EXPECT_TRUE(std::filesystem::exists(entry));

    dialog->show();
    EXPECT_TRUE(dialog->chbUruchamiajPrzyStarcie->isChecked());
    ClickBox(dialog->chbUruchamiajPrzyStarcie);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Settings().UruchomPrzyStarcie);
    EXPECT_FALSE(std::filesystem::exists(entry));

    // The hook belongs to the settings object, which outlives this test, so the path is cleared
    // again.
    Settings().ServiceHooks.ProgramPath.clear();
    if (old)
        ::setenv("XDG_CONFIG_HOME", oldValue.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SlZewOptionsTest, TheOtherOptionsGoBackOnlyOnConfirmation) {
    auto dialog = ShowDialog();
    EXPECT_TRUE(dialog->chbDrukujHaslo->isChecked());
    EXPECT_EQ(dialog->edtHistoria->value(), 20);
    // setChecked works on a widget whichever page is in front, so no page has to be shown first.
    dialog->chbDrukujHaslo->setChecked(false);
    dialog->chbNotatkiPodHaslem->setChecked(false);
    dialog->chbMinimalizujDoTraya->setChecked(true);
    dialog->edtHistoria->setValue(7);
    QTest::mouseClick(dialog->btnAnuluj, Qt::LeftButton);
    EXPECT_TRUE(Settings().DrukujHaslo);
    EXPECT_EQ(Settings().SlHistoriaMax, 20);

    dialog->show();
    // The box is ticked again because the new showing loaded the stored values. The same edits are
    // then repeated, so the only difference from the first round is the button that ends it.
    EXPECT_TRUE(dialog->chbDrukujHaslo->isChecked());
    dialog->chbDrukujHaslo->setChecked(false);
    dialog->chbNotatkiPodHaslem->setChecked(false);
    dialog->chbMinimalizujDoTraya->setChecked(true);
    dialog->edtHistoria->setValue(7);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Settings().DrukujHaslo);
    EXPECT_FALSE(Settings().NotatkiPodHaslem);
    EXPECT_TRUE(Settings().MinimalizujDoTraya);
    EXPECT_EQ(Settings().SlHistoriaMax, 7);
}

// ---------------------------------------------------------------- keyboard page

TEST_F(SlZewOptionsTest, KeyboardPageEditsWorkingCopies) {
    // Russian is added before the dialog exists so that the language box can offer it; it is the
    // language here with a choice of layout.
    Settings().Languages().Add({LangRussian});
    // A copy, used both to compare with and to put the Polish shortcuts back at the end.
    const std::vector<std::string> polish = Settings().KeyMapTexts[LangPolish];
    ASSERT_GE(polish.size(), 2u);
    ASSERT_EQ(polish[1], "Ctrl+Alt+C");
    auto dialog = ShowDialog();
    ShowPage(*dialog, dialog->tabKlawiatura);
    TfraOpcjeKlawiaturaTemplate& page = *dialog->fraKlawiatura;

    SelectLanguage(page, LangRussian);
    // isHidden tells about the widget's own state, while isVisible would also depend on its
    // parents being shown.
    EXPECT_FALSE(page.cmbUklad->isHidden());
    SelectLanguage(page, LangPolish);
    EXPECT_TRUE(page.cmbUklad->isHidden());
    EXPECT_TRUE(page.lblUklad->isHidden());
    // One row for each stored text; the cells below are dereferenced, so a different count stops
    // the test.
    ASSERT_EQ(page.sgrSkroty->rowCount(), static_cast<int>(polish.size()));
    EXPECT_EQ(page.sgrSkroty->item(0, 0)->text(), QStringLiteral("  ą"));
    EXPECT_EQ(ShortcutCell(page, 0), QString::fromStdString(polish[0]));

    // The second letter's shortcut given to the first is refused.
    page.sgrSkroty->setFocus();
    // Key presses on the table go to the selected row. Row 1 holds Ctrl+Alt+C, so typing that on
    // row 0 makes a duplicate.
    page.sgrSkroty->selectRow(0);
    const QStringList refused = MessagesWhile([&] {
        QTest::keyClick(page.sgrSkroty, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    });
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], QStringLiteral("Ta kombinacja klawiszy już istnieje. Wprowadź inną kombinację."));
    EXPECT_EQ(ShortcutCell(page, 0), QString::fromStdString(polish[0]));

    // A new one is taken without Shift; Delete empties a letter.
    QTest::keyClick(page.sgrSkroty, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    // Row 0 is still selected after the refusal, so Ctrl+Shift+F7 lands there and becomes Ctrl+F7.
    EXPECT_EQ(ShortcutCell(page, 0), QStringLiteral("Ctrl+F7"));
    page.sgrSkroty->selectRow(1);
    QTest::keyClick(page.sgrSkroty, Qt::Key_Delete);
    // The words in brackets are only shown; what gets stored for an emptied letter is an empty
    // string, as the check after confirmation proves.
    EXPECT_EQ(ShortcutCell(page, 1), QStringLiteral("(nie przypisany)"));
    ClickBox(page.chbKlawiaturaWlaczSkroty);
    // The click changed only the page's working copy, so the setting still has its old value here
    // and the table already shows the opposite.
    const bool enabledBefore = Settings().KeyMapEnabled[LangPolish];
    EXPECT_EQ(page.sgrSkroty->isEnabled(), !enabledBefore);
    WritePicture(*dialog, QStringLiteral("options-dictionary-keyboard-edited"));

    // Ticking the lock acts at once, Cancel keeps the rest.
    Settings().BlokujUkladKlawiatury = false;
    Settings().LockedLayout.clear();
    // Unticked first, so that the click below is sure to tick the box.
    page.chbKlawiaturaBlokujUklad->setChecked(false);
    ClickBox(page.chbKlawiaturaBlokujUklad);
    EXPECT_TRUE(Settings().BlokujUkladKlawiatury);
    QTest::mouseClick(dialog->btnAnuluj, Qt::LeftButton);
    EXPECT_TRUE(Settings().BlokujUkladKlawiatury);
    // Cancel drops the new F7 shortcut, the emptied second letter and the switched tick together,
    // but not the lock.
    EXPECT_EQ(Settings().KeyMapTexts[LangPolish], polish);
    EXPECT_EQ(Settings().KeyMapEnabled[LangPolish], enabledBefore);

    // Confirmed, the edits go back and an unticked lock is switched off.
    dialog->show();
    SelectLanguage(page, LangPolish);
    page.sgrSkroty->selectRow(1);
    QTest::keyClick(page.sgrSkroty, Qt::Key_Delete);
    // The lock was stored as on, so the box comes up ticked and this click clears it.
    ClickBox(page.chbKlawiaturaBlokujUklad);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_EQ(Settings().KeyMapTexts[LangPolish][1], "");
    // The first letter has its original shortcut: Ctrl+F7 from the cancelled round did not survive
    // in the working copy.
    EXPECT_EQ(Settings().KeyMapTexts[LangPolish][0], polish[0]);
    EXPECT_FALSE(Settings().BlokujUkladKlawiatury);
    Settings().KeyMapTexts[LangPolish] = polish;
}

TEST_F(SlZewOptionsTest, PicturesOfEveryPageInBothInterfaceLanguages) {
    for (TLanguageId lang : {LangPolish, LangSpanish}) {
        Settings().JezykInterfejsu = lang;
        // Applied before the dialog is built, so that its captions are made in this language.
        Settings().ApplyUILanguage();
        auto dialog = ShowDialog();
        EXPECT_EQ(dialog->windowTitle(), OptionText(1561));
        const QString suffix = lang == LangPolish ? QStringLiteral("-pl") : QStringLiteral("-es");
        // The speech page is left out because its tab is hidden in this mode.
        for (QWidget* page : {dialog->tabOpcje, dialog->tabKolory, dialog->tabKlawiatura, dialog->tabHotKey}) {
            dialog->pgcOpcje->setCurrentWidget(page);
            QApplication::processEvents();
            // Page name and language suffix together keep the pictures apart: four pages in two
            // languages.
            WritePicture(*dialog, QStringLiteral("options-dictionary-") + page->objectName() + suffix);
        }
    }
    // TearDown does not reset the language, so it is put back here.
    Settings().JezykInterfejsu = LangPolish;
    Settings().ApplyUILanguage();
}

} // namespace
