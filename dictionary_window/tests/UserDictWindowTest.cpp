// The user dictionary window over the emptied user dictionaries of the
// fixture: its lists after deletions and changes made elsewhere, quick add,
// rename and its stored rectangle.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dictionary_window/tests/UserDictTestTools.h"
#include "dictionary_window/untSU.h"
#include "foundation/untLiteral.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untQXRInputBox.h"
#include "tests/qt/DialogTestTools.h"

namespace {

// Fills the Spanish-Polish user view directly, opens a TfrmSU on it and works the window's
// widgets. Contents from the base fixture reads the data and Headwords reads what the list shows,
// so a test can check that the two agree after a deletion, rename or quick add. Entries are added
// before Show, which loads the settings and then the pair. Commands that open a box need their
// answer prepared before the click. The last tests set the stored geometry in the shared settings,
// where the order of ApplySettings, show and StoreWindowState matters.
class UserDictWindow : public UserDictTest {
  protected:
    void SetUp() override {
        UserDictTest::SetUp();
        // A left edge of 0 means that no stored rectangle is applied, so a window opens at its own
        // size until a test sets a positive one.
        Settings().SULeft = 0;
    }
    // "alto: wysoki | barco: statek | casa: dom, chata" with casa's two
    // meanings in two sub-records.
    void FillThree() {
        TTransSlownikGlowny& view = UserView(EsPl());
        view.AddEntry("alto", "wysoki", 2, TCharSet(), false, true, "4", false, "5", "5");
        view.AddEntry("barco", "statek", 0, TCharSet(), false, true, "1", false, "1", "1");
        // The two casa calls differ in their number texts, "1" and "2", and so end in separate
        // sub-records; a further casa entry with "1" joins dom in the first.
        view.AddEntry("casa", "dom", 0, TCharSet(), false, true, "1", false, "1", "1");
        view.AddEntry("casa", "chata", 0, TCharSet(), false, true, "2", false, "2", "2");
    }
    void Show(TfrmSU& window) {
        window.ApplySettings();
        window.ShowForPair(EsPl());
        // Waits until the window is really on screen, so that later checks and pictures do not
        // meet a half laid out window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void SelectMeaning(TfrmSU& window, int row) {
        window.lsvZnaczenia->setCurrentItem(window.lsvZnaczenia->topLevelItem(row));
    }
    static QStringList Headwords(const TfrmSU& window) {
        QStringList words;
        for (int i = 0; i < window.lsbSlownik->count(); ++i) words << window.lsbSlownik->item(i)->text();
        return words;
    }
    // Clicks the button and answers the message it shows; its text.
    static QString ClickAndAnswer(QPushButton* button) {
        QString text = QStringLiteral("<none>");
        // Queued before the click, which returns only once the box is closed; the text is filled
        // from inside the box's own loop.
        QTimer::singleShot(0, [&] { text = AnswerMessage(); });
        button->click();
        return text;
    }
};

TEST_F(UserDictWindow, ShowsTheMeaningsOfTheSelectedHeadwordWithTheirProfiles) {
    FillThree();
    TProfilTekstu profile;
    ASSERT_TRUE(Settings().Profiles().GetProfile(2, profile));
    // Carries the code of profile 2 and the number text "1", so it lands behind dom in the first
    // sub-record and comes before chata in the list.
    UserView(EsPl()).AddEntry("casa", Lit("chałupa", LangPolish), 0, TCharSet{static_cast<unsigned char>(profile.Code)}, false, true,
                              "1", false, "1", "1");
    TfrmSU window;
    Show(window);
    EXPECT_EQ(Headwords(window), (QStringList{"alto", "barco", "casa"}));
    EXPECT_EQ(window.lsbSlownik->currentRow(), 0);
    window.lsbSlownik->setCurrentRow(2);
    ASSERT_EQ(window.lsvZnaczenia->topLevelItemCount(), 3);
    EXPECT_EQ(window.lsvZnaczenia->topLevelItem(1)->text(1), QStringLiteral("chałupa"));
    EXPECT_EQ(window.lsvZnaczenia->topLevelItem(2)->text(1), QStringLiteral("chata"));
    // Each pair is the sub-record and the meaning within it, by list row: dom is 0,0, chałupa 0,1
    // and chata 1,0. A row number alone would not find a meaning once a sub-record holds two.
    EXPECT_EQ(window.MeaningRows, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    // A headword is selected but no meaning yet, and editing needs a meaning row.
    EXPECT_FALSE(window.btnEdytujZnaczenie->isEnabled());
    SelectMeaning(window, 1);
    EXPECT_TRUE(window.btnEdytujZnaczenie->isEnabled());
    EXPECT_EQ(window.memProfile->toPlainText(),
              QString::fromStdU16String(AnsiToWideLang(profile.Name, LangPolish)));
    WritePicture(window, QStringLiteral("user-dictionary-window-pl"));

    SetInterfaceLanguage(LangSpanish);
    EXPECT_EQ(window.windowTitle(), QString::fromStdU16String(UiTextW(LangSpanish, 661, false)));
    // The title has followed the language by itself; the lists are filled again here, and the
    // meaning is then selected anew for the picture.
    window.RefreshLists();
    SelectMeaning(window, 1);
    Pump(50);
    WritePicture(window, QStringLiteral("user-dictionary-window-es"));
}

// Casa is row 2 with two meanings. The first deletion leaves chata, so the entry and the selection
// stay; the second empties the entry, which goes, and the selection steps back to row 1, barco.
TEST_F(UserDictWindow, DeletingTheLastMeaningDeletesTheEntryAndSelectsThePreviousHeadword) {
    FillThree();
    TfrmSU window;
    Show(window);
    window.lsbSlownik->setCurrentRow(2);
    SelectMeaning(window, 0);
    window.btnUsunZnaczenie->click();
    EXPECT_EQ(Contents(EsPl()), "alto: wysoki | barco: statek | casa: chata");
    EXPECT_EQ(window.lsbSlownik->currentRow(), 2);
    SelectMeaning(window, 0);
    window.btnUsunZnaczenie->click();
    EXPECT_EQ(Contents(EsPl()), "alto: wysoki | barco: statek");
    EXPECT_EQ(Headwords(window), (QStringList{"alto", "barco"}));
    EXPECT_EQ(window.lsbSlownik->currentRow(), 1);
    EXPECT_EQ(window.lsvZnaczenia->topLevelItem(0)->text(1), QStringLiteral("statek"));
}

TEST_F(UserDictWindow, DeletingHeadwordsMovesTheSelectionBackAndEmptiesTheButtons) {
    FillThree();
    TfrmSU window;
    Show(window);
    window.btnUsun->click(); // the first: the new first is selected
    EXPECT_EQ(Headwords(window), (QStringList{"barco", "casa"}));
    EXPECT_EQ(window.lsbSlownik->currentRow(), 0);
    window.lsbSlownik->setCurrentRow(1);
    // Removes casa, the last of two rows. Row 1 no longer exists, so the selection moves back to
    // row 0.
    window.btnUsun->click();
    EXPECT_EQ(window.lsbSlownik->currentRow(), 0);
    window.btnUsun->click(); // the only one
    EXPECT_EQ(window.lsbSlownik->count(), 0);
    EXPECT_EQ(UserView(EsPl()).Count(), 0);
    // These five commands act on a selected headword or meaning, and none is left. Adding needs no
    // selection and stays enabled, as checked after the loop.
    for (QPushButton* button : {window.btnUsun, window.btnZmien, window.btnDodajZnaczenie, window.btnUsunZnaczenie,
                                window.btnEdytujZnaczenie})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(window.btnDodaj->isEnabled());
}

TEST_F(UserDictWindow, QuickAddKeepsWhatItCouldNotAddAndSaysSo) {
    TfrmSU window;
    Show(window);
    window.btnDodawanieSzybkie->click();
    EXPECT_TRUE(window.QuickAddShown());
    EXPECT_FALSE(window.btnDodajSzybko->isEnabled());
    // Has no plus signs, unlike the form word+letter+meaning used below, so the button accepts the
    // text but nothing can be added from it.
    window.memDodajSzybko->setPlainText(QStringLiteral("perro-pies"));
    EXPECT_TRUE(window.btnDodajSzybko->isEnabled());
    WritePicture(window, QStringLiteral("user-dictionary-quick-add-pl"));
    SetInterfaceLanguage(LangSpanish);
    Pump(50);
    WritePicture(window, QStringLiteral("user-dictionary-quick-add-es"));
    SetInterfaceLanguage(LangPolish);
    // Text 115 is a pattern with the number added in place of %d; text 116 follows it when
    // something was left over.
    const QString none = OptionText(115).replace(QStringLiteral("%d"), QStringLiteral("0"));
    EXPECT_EQ(ClickAndAnswer(window.btnDodajSzybko), none + OptionText(116));
    // The rejected item stays in the field for correction, closed with a semicolon as the
    // separator of items.
    EXPECT_EQ(window.memDodajSzybko->toPlainText(), QStringLiteral("perro-pies;"));
    EXPECT_EQ(window.lsbSlownik->count(), 0);

    // Two items, of which the first is accepted. The x in the second is not a letter the quick add
    // takes, so that item alone remains and the message counts 1.
    window.memDodajSzybko->setPlainText(QStringLiteral("casa+r+dom; perro+x+pies"));
    const QString one = OptionText(115).replace(QStringLiteral("%d"), QStringLiteral("1"));
    EXPECT_EQ(ClickAndAnswer(window.btnDodajSzybko), one + OptionText(116));
    EXPECT_EQ(window.memDodajSzybko->toPlainText().trimmed(), QStringLiteral("perro+x+pies;"));
    EXPECT_EQ(Contents(EsPl()), "casa: dom");
    EXPECT_EQ(Headwords(window), QStringList{"casa"});

    // Showing the window again brings the standard panel forward.
    window.ShowForPair(EsPl());
    EXPECT_FALSE(window.QuickAddShown());
}

TEST_F(UserDictWindow, RenameMovesTheMeaningsAndIgnoresAnEmptyOrSameText) {
    FillThree();
    TfrmSU window;
    Show(window);
    // The input box is modal and shared. The first function types into it and confirms while the
    // second sits inside the click that opened it.
    const auto rename = [&](const QString& text) {
        WhileModal(
            frmQXRInputBox(),
            [&] {
                frmQXRInputBox().edtText->setText(text);
                frmQXRInputBox().btnOK->click();
            },
            [&] {
                window.btnZmien->click();
                return 0;
            });
    };
    // Row 0, alto, is selected from the start. Two blanks count as empty and alto equals the
    // present headword, so neither call may touch the data.
    rename(QStringLiteral("  "));
    rename(QStringLiteral("alto"));
    EXPECT_EQ(Contents(EsPl()), "alto: wysoki | barco: statek | casa: dom, chata");
    // The blanks around the word are trimmed. Dedo sorts behind casa, so the entry moves from row
    // 0 to row 2 and the selection has to follow it there.
    rename(QStringLiteral(" dedo "));
    EXPECT_EQ(Contents(EsPl()), "barco: statek | casa: dom, chata | dedo: wysoki");
    EXPECT_EQ(window.lsbSlownik->currentRow(), 2);
    EXPECT_EQ(window.lsvZnaczenia->topLevelItem(0)->text(1), QStringLiteral("wysoki"));
}

TEST_F(UserDictWindow, AChangeMadeElsewhereRefreshesTheListsKeepingTheSelectionInRange) {
    FillThree();
    // The dictionary window hears the change and passes it on.
    auto dictionaryWindow = MakeWindow(AppModeExtDict, EsPl());
    TfrmSU window;
    Show(window);
    window.lsbSlownik->setCurrentRow(2);
    // Another client's view of the same direction, not the one UserView gives, so the change
    // reaches the window from outside.
    TTransSlownikGlowny& elsewhere = DictionarySets().SubSetOfDirection(EsPl(), ClientKeyMainWindow).UserView;
    elsewhere.AddEntry("agua", "woda", 0, TCharSet(), false, false, "2", false, "2", "2");
    EXPECT_EQ(Headwords(window), (QStringList{"agua", "alto", "barco", "casa"}));
    // The selection is kept by row number, not by word: row 2 was casa, and with agua put in front
    // it is now barco, hence statek.
    EXPECT_EQ(window.lsbSlownik->currentRow(), 2);
    EXPECT_EQ(window.lsvZnaczenia->topLevelItem(0)->text(1), QStringLiteral("statek"));
    window.lsbSlownik->setCurrentRow(3);
    // The higher index goes first, so that index 2 still means barco in the second call.
    elsewhere.DeleteEntry(3);
    elsewhere.DeleteEntry(2);
    EXPECT_EQ(Headwords(window), (QStringList{"agua", "alto"}));
    // The selected row 3 is gone, and the selection falls back to the first row, not to the new
    // last one.
    EXPECT_EQ(window.lsbSlownik->currentRow(), 0);
}

TEST(UserDictWindowTexts, AcceleratorMarksOfALabelWithoutBuddyBecomeUnderlines) {
    // A single mark underlines the letter after it, a double one stands for a plain ampersand, and
    // a mark at the very end is kept as text. The result is rich text, so angle brackets and
    // ampersands come out escaped.
    EXPECT_EQ(MnemonicRichText(QStringLiteral("&rzeczownik - r, przysłów&ek <x> && &")),
              QStringLiteral("<u>r</u>zeczownik - r, przysłów<u>e</u>k &lt;x&gt; &amp; &amp;"));
}

TEST_F(UserDictWindow, TheStoredRectangleIsAppliedOnlyFromAPositiveLeftEdge) {
    TfrmSU window;
    Settings().SULeft = 0;
    Settings().SUTop = 30;
    Settings().SUWidth = 800;
    Settings().SUHeight = 500;
    window.ApplySettings();
    // Width, height and top are all usable here, so the left edge of 0 alone must be what keeps
    // the rectangle from being applied.
    EXPECT_NE(window.width(), 800);
    Settings().SULeft = 40;
    window.ApplySettings();
    EXPECT_EQ(window.geometry(), QRect(40, 30, 800, 500));
    Settings().SULeft = 0;
    Settings().ZapamietujPolozenieOkna = true;
    window.StoreWindowState();
    EXPECT_EQ(Settings().SUWidth, 800);
}

// A window never shown has no list width worth keeping; a stored width too
// narrow to show a word is not taken.
TEST_F(UserDictWindow, TheListWidthIsStoredOnlyFromAShownWindowAndNeverTooNarrow) {
    Settings().ZapamietujPolozenieOkna = true;
    Settings().SUListaSlowWidth = 0;
    {
        TfrmSU window;
        window.ApplySettings();
        window.StoreWindowState();
        // The width remains 0, as the list of a window that was not shown has no real size to
        // store.
        EXPECT_EQ(Settings().SUListaSlowWidth, 0);
    }
    Settings().SULeft = 40;
    Settings().SUTop = 30;
    Settings().SUWidth = 800;
    Settings().SUHeight = 500;
    Settings().SUListaSlowWidth = 48;
    TfrmSU window;
    window.ApplySettings();
    window.show();
    // Lets the layout settle, so that the width read next is the one the list really has.
    QCoreApplication::processEvents();
    EXPECT_GE(window.lsbSlownik->width(), TfrmSU::MinListWidth);
    WritePicture(window, QStringLiteral("user-dictionary-narrow-list-refused"));
    window.StoreWindowState();
    // Storing writes the width in use, which replaces the narrow 48 in the settings.
    EXPECT_GE(Settings().SUListaSlowWidth, TfrmSU::MinListWidth);
    Settings().SULeft = 0;
}

} // namespace
