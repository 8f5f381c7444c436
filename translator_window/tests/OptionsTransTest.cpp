// The translator's options dialog, its grammar pages, the text-profile
// editor, the unit-conversion list and the unit converter, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "dictionary_window/tests/OptionsTestTools.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untCodePages.h"
#include "foundation/untSystemHelpers.h"
#include "settings/untKeyShortcuts.h"
#include "foundation/untUnits.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untUnitConversions.h"
#include "translator_window/untDodajProfil.h"
#include "translator_window/untKonwJedn.h"
#include "translator_window/untKonwersjaLista.h"
#include "translator_window/untOpcjeGramatykaEs.h"
#include "translator_window/untOpcjeGramatykaPl.h"
#include "translator_window/untOpcjeTrans.h"

namespace {

// Fixture of the dialog tests: it starts in the translator's mode and gives helpers to show the
// dialog, turn its pages and add text profiles through the editor.
class TransOptionsTest : public OptionsTest {
  protected:
    void SetUp() override { SetUpMode(AppModeTrans); }

    // Shows the dialog without a modal loop, so that the test itself can go on and drive it. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<TfrmOpcjeTrans> ShowDialog() {
        auto dialog = std::make_unique<TfrmOpcjeTrans>();
        dialog->setModal(false);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static void ShowPage(TfrmOpcjeTrans& dialog, QWidget* page) {
        dialog.pgcOpcje->setCurrentWidget(page);
        // Lets the page be laid out before a test clicks on it or takes its picture.
        QApplication::processEvents();
    }
    // Pages that do not belong to the mode stay in the tab widget and are just hidden, so count()
    // includes them and each tab has to be asked.
    static QStringList VisiblePages(const TfrmOpcjeTrans& dialog) {
        QStringList pages;
        for (int i = 0; i < dialog.pgcOpcje->count(); ++i)
            if (dialog.pgcOpcje->isTabVisible(i)) pages << dialog.pgcOpcje->widget(i)->objectName();
        return pages;
    }
    // Adds a user profile through the editor with the name and the ticked rows.
    static int AddProfile(TfrmDodajProfil& editor, const QString& name, std::vector<int> ticked = {}) {
        // The first function acts while the editor is open, the second opens it and gives the
        // result. The name must be set before the click, because OK stays disabled without one.
        return WhileModal(
            editor,
            [&] {
                for (int row : ticked) editor.lsbProfile->item(row)->setCheckState(Qt::Checked);
                editor.edtProfilNazwa->setText(name);
                QTest::mouseClick(editor.btnOK, Qt::LeftButton);
            },
            [&] { return editor.ExecuteAdd(); });
    }
    // A new profile is appended, so the last index holds the one just added. The list must not be
    // empty.
    static TProfilTekstu LastProfile() {
        TProfilTekstu profile;
        Settings().Profiles().GetProfile(Settings().Profiles().Count() - 1, profile);
        return profile;
    }
};

// ---------------------------------------------------------------- options dialog

TEST_F(TransOptionsTest, PagesFollowTheApplicationMode) {
    {
        // The block destroys this dialog before the mode changes, and the second one is built in
        // the new mode.
        auto dialog = ShowDialog();
        EXPECT_EQ(VisiblePages(*dialog),
                  (QStringList{"tabTryb", "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje", "tabKlawiatura",
                               "tabGramatykaEs", "tabGramatykaPL", "tabHotKey"}));
        EXPECT_EQ(dialog->rdgJezyk->parentWidget(), dialog->tabPreferencje);
    }
    SetAppMode(AppModeTrInt);
    auto dialog = ShowDialog();
    EXPECT_EQ(VisiblePages(*dialog), (QStringList{"tabTlumaczInt", "tabRodzajTekstu", "tabGramatykaEs", "tabGramatykaPL"}));
    // The language group is one widget that moves: tabPreferencje is not shown in this mode, so
    // the group sits on tabTlumaczInt instead.
    EXPECT_EQ(dialog->rdgJezyk->parentWidget(), dialog->tabTlumaczInt);
    EXPECT_EQ(dialog->grbInne->parentWidget(), dialog->tabTlumaczInt);
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
    // widget on a page that is not the current one.
    EXPECT_TRUE(dialog->chbKursorWDolnym->isHidden());
    EXPECT_FALSE(dialog->chbRodzajTekstuAuto->isEnabled());
}

TEST_F(TransOptionsTest, CancelKeepsTheSettingsAndTheNextShowingReloadsThem) {
    auto dialog = ShowDialog();
    // Unticking the box below proves something only if the setting starts as true.
    ASSERT_TRUE(Settings().DrugieZnaczenie);
    dialog->chbDrugieZnaczenie->setChecked(false);
    dialog->CopyButtons[2]->setChecked(true);
    dialog->rdbTlumaczenieSzybkie->setChecked(true);
    // A change on an embedded grammar page has to be dropped by Cancel in the same way as those on
    // the dialog's own pages.
    dialog->fraGramatykaEs->cmbEsZaimekUstedesEsPl->setCurrentIndex(2);
    dialog->edtAutozapis->setValue(33);
    QTest::mouseClick(dialog->btnAnuluj, Qt::LeftButton);
    EXPECT_TRUE(Settings().DrugieZnaczenie);
    EXPECT_EQ(Settings().KopiujTekstZrodlowy, 0);
    EXPECT_FALSE(Settings().SzybkieTlumaczenie);
    EXPECT_EQ(Settings().EsZaimekUstedes, 0);
    EXPECT_EQ(Settings().AutozapisTimeMin, 10);

    // The same dialog object is shown again. Its controls still hold the cancelled changes unless
    // showing reloads them from the settings.
    dialog->show();
    EXPECT_TRUE(dialog->chbDrugieZnaczenie->isChecked());
    EXPECT_TRUE(dialog->CopyButtons[0]->isChecked());
    EXPECT_FALSE(dialog->chbUzywajAutokorekty->isHidden());
    EXPECT_TRUE(dialog->chbUzywajAutokorekty->isEnabled());
    dialog->chbDrugieZnaczenie->setChecked(false);
    // The index of the copy button is the value stored: button 3 gives KopiujTekstZrodlowy 3, as
    // button 0 stood for 0 above.
    dialog->CopyButtons[3]->setChecked(true);
    dialog->rdbTlumaczenieSzybkie->setChecked(true);
    EXPECT_FALSE(dialog->chbUzywajAutokorekty->isEnabled()) << "autocorrection belongs to the exact translation";
    dialog->edtAutozapis->setValue(33);
    dialog->chbAutozapis->setChecked(true);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Settings().DrugieZnaczenie);
    EXPECT_EQ(Settings().KopiujTekstZrodlowy, 3);
    EXPECT_TRUE(Settings().SzybkieTlumaczenie);
    EXPECT_EQ(Settings().AutozapisTimeMin, 33);
    EXPECT_TRUE(Settings().Autozapis);
}

TEST_F(TransOptionsTest, WorkingModeAndMarkingGoBackOnConfirmation) {
    ASSERT_GE(Settings().TranslationModes().size(), 2u);
    // The setting stores the mode's Id and not the index of its button, so the Id is taken from
    // the same place in the list as the button pressed below.
    const int otherMode = Settings().TranslationModes()[1].Id;
    auto dialog = ShowDialog();
    ASSERT_EQ(dialog->ModeButtons.size(), Settings().TranslationModes().size());
    EXPECT_TRUE(dialog->ModeButtons[0]->isChecked());
    dialog->ModeButtons[1]->setChecked(true);
    // Stands in for the font chooser, which would otherwise wait for a user. Returning true means
    // that the choice was confirmed.
    dialog->ChooseMarking = [](TSettingsFont& font) {
        font.Colour = 0x00FF00;
        font.Style = FontStyleBold | FontStyleUnderline;
        return true;
    };
    ShowPage(*dialog, dialog->tabTlumaczenie);
    QTest::mouseClick(dialog->MarkButtons[2], Qt::LeftButton);
    // The label previews the new marking at once, before the settings are written on confirmation.
    EXPECT_TRUE(dialog->MarkLabels[2]->font().bold());
    WritePicture(*dialog, QStringLiteral("options-translator-marking-changed"));
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_EQ(Settings().TrybPracy, otherMode);
    EXPECT_EQ(Settings().WieloznaczneCzcionka.Get().Colour, 0x00FF00);
    EXPECT_EQ(Settings().WieloznaczneCzcionka.Get().Style, FontStyleBold | FontStyleUnderline);
    // Only the marking behind button 2 may change, so a neighbouring one must not have taken the
    // new colour.
    EXPECT_NE(Settings().NieznaneCzcionka.Get().Colour, 0x00FF00);
}

TEST_F(TransOptionsTest, HotKeyBoxAndConfirmation) {
    // Makes Ctrl+K look taken by another program, so that the box has a combination to refuse
    // below.
    Fake->Taken.insert({HotKeyModCtrl, 'K'});
    auto dialog = ShowDialog();
    ShowPage(*dialog, dialog->tabHotKey);
    ClickBox(dialog->chbHotKeyWlacz);
    ASSERT_TRUE(dialog->edtHotKey->isEnabled());
    EXPECT_TRUE(dialog->rdbHotKeySlownik->isChecked());
    QTest::keyClick(dialog->edtHotKey, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(dialog->edtHotKey->text(), QStringLiteral("Ctrl+T")) << "an arrow changes nothing";
    // The refused combination brings one message, and the box keeps the Ctrl+T it had before.
    const QStringList messages = MessagesWhile([&] { QTest::keyClick(dialog->edtHotKey, Qt::Key_K, Qt::ControlModifier); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], OptionText(133));
    EXPECT_EQ(dialog->edtHotKey->text(), QStringLiteral("Ctrl+T"));
    QTest::keyClick(dialog->edtHotKey, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(dialog->edtHotKey->text(), QStringLiteral("Shift+F9"));
    dialog->rdbHotKeyTlumacz->setChecked(true);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    // F9 is eight keys after F1, and the virtual key codes of the function keys follow one
    // another.
    EXPECT_EQ(Settings().HotKey, VkF1 + 8);
    EXPECT_EQ(Settings().HotKeyModifier, HotKeyModShift);
    EXPECT_TRUE(Settings().HotKeyWlaczony);
    EXPECT_FALSE(Settings().HotKeySlownik);
    EXPECT_TRUE(Settings().HotKeyTlumacz);
    // Confirming does more than store the values: the new combination is also grabbed under the
    // program's hot key id, as a pair of modifier and key.
    EXPECT_EQ(Fake->Grabs.at(TTransUstawienia::HotKeyId), std::make_pair(HotKeyModShift, VkF1 + 8));
}

TEST_F(TransOptionsTest, ShowOnPageOpensThePageAndTheCallerAppliesTheLanguage) {
    TfrmOpcjeTrans dialog;
    QWidget* shown = nullptr;
    // ShowOnPage runs modally and returns after the dialog closes, so the page shown and the
    // clicks are handled by the first function while it is open.
    const int result = WhileModal(
        dialog,
        [&] {
            shown = dialog.pgcOpcje->currentWidget();
            ASSERT_GE(dialog.rdgJezyk->Buttons.size(), 2u);
            dialog.rdgJezyk->Buttons[1]->setChecked(true);
            QTest::mouseClick(dialog.btnZatwierdz, Qt::LeftButton);
        },
        [&] { return dialog.ShowOnPage(TfrmOpcjeTrans::PageGramatykaPL); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(shown, dialog.tabGramatykaPL);
    EXPECT_EQ(dialog.ChosenLanguage, LangSpanish);
    EXPECT_EQ(Settings().JezykInterfejsu, LangPolish) << "the dialog leaves it to its caller";
    // Applying the language retitles the existing dialog, which is not shown again for that.
    Settings().SetUILanguage(dialog.ChosenLanguage);
    EXPECT_EQ(dialog.windowTitle(), OptionText(167));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opciones"));
    // A page number that does not exist falls back to the first page.
    EXPECT_EQ(dialog.PageOf(99), dialog.tabTryb);
}

// ---------------------------------------------------------------- grammar pages

TEST_F(TransOptionsTest, SpanishGrammarListsStoreTheirIndexesAndFlags) {
    // Set before the dialog is shown, because showing is what loads the settings into the lists.
    Settings().EsPodmiotMeski = true;
    auto dialog = ShowDialog();
    TfraOpcjeGramatykaEsTemplate& page = *dialog->fraGramatykaEs;
    EXPECT_EQ(page.cmbEsPodmiotEsPl->currentText(), QStringLiteral("mężczyzną"));
    page.cmbEsPodmiotEsPl->setCurrentIndex(page.cmbEsPodmiotEsPl->findText(QStringLiteral("kobietą")));
    // Chosen by its text and checked by its number below: "wy" has to be the item with index 3,
    // which is the value stored.
    page.cmbEsZaimekUstedesEsPl->setCurrentIndex(page.cmbEsZaimekUstedesEsPl->findText(QStringLiteral("wy")));
    page.cmbEsZaimekUstedEsPl->setCurrentIndex(1);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_FALSE(Settings().EsPodmiotMeski);
    EXPECT_EQ(Settings().EsZaimekUstedes, 3);
    EXPECT_EQ(Settings().EsZaimekUsted, 1);

    // A stored value outside a list selects nothing and is kept.
    Settings().EsZaimekUstedes = 9;
    dialog->show();
    EXPECT_EQ(page.cmbEsZaimekUstedesEsPl->currentIndex(), -1);
    // Confirming with index -1 must not write -1 over the stored 9.
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_EQ(Settings().EsZaimekUstedes, 9);

    // Another interface language refills every list.
    Settings().SetUILanguage(LangSpanish);
    // The lists are read without showing the dialog again, so the change of language itself has to
    // refill them, on both grammar pages.
    EXPECT_EQ(page.cmbEsPodmiotEsPl->itemText(1), QStringLiteral("una mujer"));
    EXPECT_EQ(page.cmbEsTekstWyjsciowy->itemText(0), OptionText(839));
    EXPECT_EQ(dialog->fraGramatykaPl->cmbPlTrybRozkazujacyPlRu->itemText(0), OptionText(957));
    Settings().SetUILanguage(LangPolish);
}

TEST_F(TransOptionsTest, PolishGrammarShowsOnlyTheProductsTargets) {
    auto dialog = ShowDialog();
    TfraOpcjeGramatykaPlTemplate& page = *dialog->fraGramatykaPl;
    ShowPage(*dialog, dialog->tabGramatykaPL);
    // Of the target groups checked here just the Spanish one stays. isHidden() is asked because it
    // looks at the group's own state.
    EXPECT_FALSE(page.gbxPlTlumaczPlEs->isHidden());
    for (QGroupBox* group : {page.gbxPlTlumaczPlEn, page.gbxPlTlumaczPlDe, page.gbxPlTlumaczPlFr,
                             page.gbxPlTlumaczPlIt, page.gbxPlTlumaczPlRu})
        EXPECT_TRUE(group->isHidden()) << group->objectName().toStdString();
    // Remembered before the click, so that the check below holds whatever the default is.
    const bool order = Settings().PlZmieniajSzykPlEs;
    ClickBox(page.chbPlZmieniajSzykPlEs);
    ClickBox(page.chbPlPanPaniGrzecznosciowe);
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    EXPECT_EQ(Settings().PlZmieniajSzykPlEs, !order);
    EXPECT_TRUE(Settings().PlPanPaniGrzecznosciowe);
}

// ---------------------------------------------------------------- text profiles

TEST_F(TransOptionsTest, UserProfilesTakeTheCodesAfterTheLastOne) {
    // The editor writes straight into the profiles of the settings, and one editor object is used
    // for the whole chain of adding, cancelling, modifying and deleting. Each step relies on the
    // profiles left by the one before.
    TfrmDodajProfil editor;
    const int predefined = Settings().Profiles().Count();
    ASSERT_GT(predefined, 2);
    EXPECT_FALSE(editor.btnOK->isEnabled());

    EXPECT_EQ(AddProfile(editor, QStringLiteral("Łowiectwo")), TfrmDodajProfil::ResultOK);
    TProfilTekstu first = LastProfile();
    EXPECT_EQ(first.Code, 131);
    // With no row ticked a profile contains just its own code.
    EXPECT_EQ(first.Contains, TCharSet({131}));
    // The name is kept as bytes in the Polish code page and has to be widened before it can be
    // compared.
    EXPECT_EQ(QString::fromStdU16String(AnsiToWideLang(first.Name, LangPolish)), QStringLiteral("Łowiectwo"));

    TProfilTekstu ticked;
    Settings().Profiles().GetProfile(1, ticked);
    // Rows follow the profile list from 0, so row 1 is the predefined profile read above and row
    // predefined is the user profile added just before, with code 131.
    EXPECT_EQ(AddProfile(editor, QStringLiteral("Drugi"), {1, predefined}), TfrmDodajProfil::ResultOK);
    TProfilTekstu second = LastProfile();
    EXPECT_EQ(second.Code, 132);
    // The set holds the own code 132 and the codes of both ticked rows, not their row numbers.
    EXPECT_EQ(second.Contains, TCharSet({132, 131, static_cast<unsigned char>(ticked.Code)}));

    // The name is needed.
    const int cancelled = WhileModal(
        editor,
        [&] {
            // A text is set first, so that clear() is a real change and the button has to follow
            // it back to disabled.
            editor.edtProfilNazwa->setText(QStringLiteral("x"));
            editor.edtProfilNazwa->clear();
            EXPECT_FALSE(editor.btnOK->isEnabled());
            QTest::mouseClick(editor.btnAnuluj, Qt::LeftButton);
        },
        [&] { return editor.ExecuteAdd(); });
    EXPECT_EQ(cancelled, TfrmDodajProfil::ResultCancel);
    // The two confirmed profiles are there and the cancelled one has left nothing.
    EXPECT_EQ(Settings().Profiles().Count(), predefined + 2);

    // Modifying with nothing ticked leaves only the own code.
    const int modified = WhileModal(
        editor,
        [&] {
            EXPECT_EQ(editor.edtProfilNazwa->text(), QStringLiteral("Drugi"));
            // The editor opens with the ticks saved for this profile: its row predefined stands
            // for code 131.
            EXPECT_EQ(editor.lsbProfile->item(predefined)->checkState(), Qt::Checked);
            for (int i = 0; i < editor.lsbProfile->count(); ++i) editor.lsbProfile->item(i)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(editor.btnOK, Qt::LeftButton);
        },
        [&] { return editor.ExecuteModify(predefined + 1); });
    EXPECT_EQ(modified, TfrmDodajProfil::ResultOK);
    EXPECT_EQ(LastProfile().Contains, TCharSet({132}));
    // The index is one past the last profile. The call returns Cancel at once without opening the
    // editor, so no WhileModal is needed around it.
    EXPECT_EQ(editor.ExecuteModify(predefined + 2), TfrmDodajProfil::ResultCancel);

    // After the last user profile goes, the next takes the code after the new last.
    Settings().Profiles().DeleteProfile(predefined + 1);
    EXPECT_EQ(AddProfile(editor, QStringLiteral("Trzeci")), TfrmDodajProfil::ResultOK);
    // Code 131 is the last one again after the deletion, so 132 is given a second time.
    EXPECT_EQ(LastProfile().Code, 132);
    WritePicture(editor, QStringLiteral("options-profile-editor"));
}

TEST_F(TransOptionsTest, NoUserProfileBeyondCode255) {
    TProfileTekstu& profiles = Settings().Profiles();
    const int predefined = profiles.Count();
    // Uses up the codes 131 to 255, which makes 125 profiles. The codes are held in sets of bytes,
    // so 255 is the highest there can be.
    for (int code = 131; code <= 255; ++code) profiles.AddProfile("p", code);
    TfrmDodajProfil editor;
    int result = 0;
    // With no code left the editor does not open: a message comes instead and the result is
    // Cancel.
    const QStringList messages = MessagesWhile([&] { result = editor.ExecuteAdd(); });
    EXPECT_EQ(result, TfrmDodajProfil::ResultCancel);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], OptionText(1214));
    EXPECT_FALSE(messages[0].isEmpty());
    EXPECT_EQ(profiles.Count(), predefined + 125);
}

TEST_F(TransOptionsTest, ProfilePageButtonsAndTicks) {
    auto dialog = ShowDialog();
    ShowPage(*dialog, dialog->tabRodzajTekstu);
    const int predefined = Settings().Profiles().Count();
    dialog->lsbRodzajTekstu->setCurrentRow(0);
    EXPECT_FALSE(dialog->btnProfilUsun->isEnabled()) << "a predefined profile stays";
    // The click on the Add button does not return until the editor is closed, so it has to be the
    // opening function here. The 0 has no meaning beyond showing that the click came back.
    const int added = WhileModal(
        *dialog->ProfileEditor,
        [&] {
            dialog->ProfileEditor->edtProfilNazwa->setText(QStringLiteral("Własny"));
            QTest::mouseClick(dialog->ProfileEditor->btnOK, Qt::LeftButton);
        },
        [&] {
            QTest::mouseClick(dialog->btnProfilDodaj, Qt::LeftButton);
            return 0;
        });
    EXPECT_EQ(added, 0);
    ASSERT_EQ(dialog->lsbRodzajTekstu->count(), predefined + 1);
    // The new profile is the last row, whose index equals the number of predefined profiles.
    // Unlike those it can be deleted.
    dialog->lsbRodzajTekstu->setCurrentRow(predefined);
    EXPECT_TRUE(dialog->btnProfilUsun->isEnabled());
    dialog->lsbRodzajTekstu->item(2)->setCheckState(Qt::Checked);
    WritePicture(*dialog, QStringLiteral("options-translator-profiles"));
    // Switching to automatic recognition brings one message and locks the list, but does not clear
    // its ticks.
    const QStringList messages = MessagesWhile([&] { ClickBox(dialog->chbRodzajTekstuAuto); });
    EXPECT_EQ(messages, QStringList{OptionText(119)});
    EXPECT_FALSE(dialog->lsbRodzajTekstu->isEnabled());
    QTest::mouseClick(dialog->btnZatwierdz, Qt::LeftButton);
    TProfilTekstu profile;
    Settings().Profiles().GetProfile(2, profile);
    // The tick in row 2 is saved on confirmation although the list was locked by then.
    EXPECT_TRUE(profile.Selected);
    EXPECT_TRUE(Settings().RodzajTekstuAuto);
    dialog->show();
    dialog->lsbRodzajTekstu->setCurrentRow(predefined);
    QTest::mouseClick(dialog->btnProfilUsun, Qt::LeftButton);
    // Deleting takes effect at once: the profile is gone from the settings without a click on
    // btnZatwierdz.
    EXPECT_EQ(Settings().Profiles().Count(), predefined);
}

// ---------------------------------------------------------------- unit conversions

TEST_F(TransOptionsTest, ConversionListOffersTheUnitsOfTheSourcesGroup) {
    TfrmKonwersjaLista list;
    // The list is not shown yet, so the test fills the boxes itself. The target units come last,
    // as they depend on the source unit chosen.
    list.FillDirections();
    list.FillConversionList();
    list.FillSourceUnits();
    list.FillTargetUnits();
    ASSERT_GT(list.cmbKierunek->count(), 0);
    EXPECT_EQ(list.cmbJednostkiZ->currentText(), QStringLiteral("metr"));
    // Codes run one ahead of the list index, and the source is left out of its own targets: metr
    // has index 0 and code 1, so its group offers 2 to 9.
    EXPECT_EQ(list.TargetCodes, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    list.cmbJednostkiZ->setCurrentIndex(27); // Fahrenheit
    list.FillTargetUnits();
    // Index 27 is code 28, which is missing between the two other temperature units, 27 and 29.
    EXPECT_EQ(list.TargetCodes, (std::vector<int>{27, 29}));
    EXPECT_EQ(list.cmbJednostkiNa->itemText(1), QStringLiteral("stopień Kelvina"));

    // Remove without a line does nothing; Add appends with precision 2.
    EXPECT_FALSE(list.btnUsun->isEnabled());
    list.RemoveClicked();
    list.cmbJednostkiNa->setCurrentIndex(1);
    list.AddClicked();
    // Adding the same conversion a second time is accepted and gives a second line.
    list.AddClicked();
    const auto pair = Settings().UnitConversions().GetItem(0);
    ASSERT_EQ(pair->Conversions.Count(), 2);
    TUnitConversionItem item;
    pair->Conversions.GetItem(0, item);
    // Source code, target code and precision. Item 1 of the targets 27 and 29 is code 29.
    EXPECT_EQ(item, (TUnitConversionItem{28, 29, 2}));
    EXPECT_EQ(list.lsbLista->item(0)->text(), QStringLiteral("stopień Fahrenheita -> stopień Kelvina"));
    // Clears both the current row and the selection, so that Remove finds no line by either of
    // them.
    list.lsbLista->setCurrentRow(-1);
    list.lsbLista->clearSelection();
    list.RemoveClicked();
    EXPECT_EQ(pair->Conversions.Count(), 2);
    list.lsbLista->setCurrentRow(1);
    list.RemoveClicked();
    EXPECT_EQ(pair->Conversions.Count(), 1);
    list.show();
    QApplication::processEvents();
    WritePicture(list, QStringLiteral("options-unit-conversions"));
    // The conversions belong to the settings and not to this window, so they are emptied again at
    // the end.
    pair->Conversions.Clear();
}

TEST_F(TransOptionsTest, UnitConverterConvertsWithTheChosenDecimals) {
    // Keeps the default locale, which holds for the whole process and is changed several times
    // below. The last line of the test puts it back.
    const QLocale old;
    TfrmKonwJedn converter;
    converter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&converter));
    struct TCase {
        int group, from, to; // list indexes
        const char* number;
        int decimals;
        double expected;
    };
    // In group 0, index 0 is the metre and 3 the kilometre: 1 m is 0.001 km, which two decimals
    // show as 0.00, while 1000 m gives 1.00. In group 4, 100 degrees Celsius is 212 Fahrenheit and
    // 0 Kelvin is -273.15 Celsius.
    const TCase cases[] = {
        {0, 0, 3, "1", 2, 0.0},          {0, 0, 3, "1000", 2, 1.0},   {0, 0, 3, "1,5", 4, 0.0015},
        {0, 0, 3, "1.5", 4, 0.0015},     {4, 0, 1, "100", 0, 212.0}, {4, 2, 0, "0", 2, -273.15},
        {0, 6, 0, "1", 7, 0.9143992},
    };
    // Both the comma and the point have to be read as the decimal sign under either locale, while
    // the result is written in the manner of the current one.
    for (const QLocale& locale : {QLocale(QLocale::Polish), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        for (const TCase& c : cases) {
            // The group comes first, because the indexes set below refer to the units of that
            // group.
            converter.SetGroup(c.group);
            converter.cmbJednostki1->setCurrentIndex(c.from);
            converter.cmbJednostki2->setCurrentIndex(c.to);
            converter.edtCyfry->setValue(c.decimals);
            converter.edtLiczba->setText(QString::fromLatin1(c.number));
            EXPECT_EQ(converter.edtWynik->text(), locale.toString(c.expected, 'f', c.decimals))
                << c.number << " in group " << c.group;
        }
    }
    // The texts expected below, such as "5,00", are written the Polish way.
    QLocale::setDefault(QLocale(QLocale::Polish));
    converter.SetGroup(0);
    converter.edtLiczba->setText(QStringLiteral("1000"));
    converter.cmbJednostki2->setCurrentIndex(1); // millimetres
    converter.edtCyfry->setValue(2);
    // 1000 m is 1 000 000 mm, a number long enough to show that the result is written with group
    // separators.
    EXPECT_EQ(converter.edtWynik->text(), QLocale().toString(1e6, 'f', 2));
    EXPECT_TRUE(converter.edtWynik->text().contains(QLocale().groupSeparator()));
    // A comma and a point together do not make a number, so the result box shows the error text.
    converter.edtLiczba->setText(QStringLiteral("1,2.3"));
    EXPECT_EQ(converter.edtWynik->text(), QStringLiteral("Błąd!"));
    WritePicture(converter, QStringLiteral("unit-converter"));

    // Another group starts again at its first unit in both lists.
    converter.edtLiczba->setText(QStringLiteral("5"));
    converter.GroupButtons[3]->click();
    EXPECT_EQ(converter.cmbJednostki1->currentText(), QStringLiteral("kilogram"));
    EXPECT_EQ(converter.cmbJednostki2->currentText(), QStringLiteral("kilogram"));
    // The number typed before stays and is converted again, from kilogram to kilogram, with the
    // two decimals set above.
    EXPECT_EQ(converter.edtWynik->text(), QStringLiteral("5,00"));
    converter.hide();
    converter.GroupButtons[1]->click();
    // When the converter is hidden, choosing a group leaves the result empty instead of converting
    // the number again.
    EXPECT_TRUE(converter.edtWynik->text().isEmpty());
    QLocale::setDefault(old);
}

// ---------------------------------------------------------------- pictures

TEST_F(TransOptionsTest, PicturesOfEveryPageInBothModesAndLanguages) {
    for (TAppMode mode : {AppModeTrans, AppModeTrInt}) {
        SetAppMode(mode);
        for (TLanguageId lang : {LangPolish, LangSpanish}) {
            Settings().JezykInterfejsu = lang;
            // The language is applied before the dialog is built, so each picture shows a dialog
            // made in that language.
            Settings().ApplyUILanguage();
            auto dialog = ShowDialog();
            // Mode and language go into the name, so that pictures of the same page do not
            // overwrite one another.
            const QString suffix = QStringLiteral("-mode%1-%2").arg(mode).arg(lang == LangPolish ? "pl" : "es");
            for (int i = 0; i < dialog->pgcOpcje->count(); ++i) {
                // Pages of the other mode are still in the tab widget and would otherwise be
                // pictured too.
                if (!dialog->pgcOpcje->isTabVisible(i)) continue;
                ShowPage(*dialog, dialog->pgcOpcje->widget(i));
                WritePicture(*dialog, QStringLiteral("options-translator-") + dialog->pgcOpcje->widget(i)->objectName() + suffix);
            }
        }
    }
    // Leaves Polish in force again after the last round, which ran in Spanish.
    Settings().JezykInterfejsu = LangPolish;
    Settings().ApplyUILanguage();
}

} // namespace
