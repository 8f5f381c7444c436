// The words never translated: what adding stores and shows, a word listed
// twice, removing, and the file the set's save writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/TranslatorToolsTestTools.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSlowaNietlumaczone.h"

namespace {

// Drives a TfrmSlowaNietlumaczone through its own controls and checks the list rows, the
// dictionary view behind them and the decoded lines of the saved user file. Add plays one entry by
// the user and Rows reads the list back as shown text. The view belongs to the shared dictionary
// sets, so words put into it before ShowForPair appear in the list, and a removal in the window
// lowers its Count.
class NotTranslatedWindow : public TranslatorToolsTest {
  protected:
    // Return is what adds the word, so both boxes and the text have to be set before the key is
    // sent.
    void Add(TfrmSlowaNietlumaczone& window, const QString& word, bool ignoreCase, bool forms) {
        window.chbIngorujWielkosc->setChecked(ignoreCase);
        window.chbUwzgledniajFormy->setChecked(forms);
        window.edtSlowo->setText(word);
        QTest::keyClick(window.edtSlowo, Qt::Key_Return);
    }
    static QStringList Rows(const TfrmSlowaNietlumaczone& window) {
        QStringList rows;
        for (int i = 0; i < window.lsbNieTlum->count(); ++i) rows << window.lsbNieTlum->item(i)->text();
        return rows;
    }
};

TEST_F(NotTranslatedWindow, AddingTrimsLowerCasesAndMarksTheFlagsAndTheSaveWritesThem) {
    TfrmSlowaNietlumaczone window;
    window.ApplySettings();
    window.ShowForPair(EsPl());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.btnDodaj->isEnabled());
    window.edtSlowo->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(window.btnDodaj->isEnabled());

    Add(window, QStringLiteral("  Gato "), true, false);
    Add(window, QStringLiteral("Zaragoza"), false, false);
    Add(window, QStringLiteral("Niño"), true, true);
    const QString ignore = QStringLiteral(" [%1]").arg(OptionText(2053));
    const QString forms = QStringLiteral(" [%1]").arg(OptionText(2054));
    // Sorted without regard to case, since by character code the capital Z would come first. Niño,
    // added last, therefore lands in row 1, which becomes the current row.
    EXPECT_EQ(Rows(window), (QStringList{"gato" + ignore, "niño" + ignore + forms, "Zaragoza"}));
    EXPECT_EQ(window.lsbNieTlum->currentRow(), 1);
    EXPECT_TRUE(window.edtSlowo->text().isEmpty());
    EXPECT_TRUE(window.chbIngorujWielkosc->isChecked());
    WritePicture(window, QStringLiteral("not-translated-window"));

    ASSERT_TRUE(Settings().SaveUserData(nullptr, true, false));
    // W stands for the ignored case and F for the forms; a word without flags keeps its separator
    // and has nothing after it.
    EXPECT_EQ(DecodedLines(UserFile(DictNotTranslated, EsPl())),
              "gato _ W|" + Bytes(QStringLiteral("niño _ WF|"), LangSpanish) + "Zaragoza _ |");
}

TEST_F(NotTranslatedWindow, AListedWordIsSelectedWithItsFlagsKeptAndRemoveNeedsASelection) {
    // The comma operator loads the set first and only then takes the reference into it.
    TTransSlownikNieTlum& view =
        (Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false),
         DictionarySets().SubSetOfDirection(EsPl(), ClientKeyOtherWindows).NoTranslateView);
    int index = -1;
    view.AddWordW(u"barco", NoTranslateWithForms, index);
    view.AddWordW(u"casa", 0, index);
    TfrmSlowaNietlumaczone window;
    window.ShowForPair(EsPl());
    ASSERT_EQ(window.lsbNieTlum->count(), 2);
    EXPECT_FALSE(window.btnUsun->isEnabled());
    window.btnUsun->click();
    EXPECT_EQ(view.Count(), 2);

    // The flags passed here are the opposite of those stored for barco, so a second entry or
    // overwritten flags would show in the checks below.
    Add(window, QStringLiteral("barco"), true, false);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view.FlagsAt(0), NoTranslateWithForms);
    EXPECT_EQ(window.lsbNieTlum->currentRow(), 0);
    EXPECT_EQ(window.lsbNieTlum->count(), 2);

    window.lsbNieTlum->setCurrentRow(1);
    EXPECT_TRUE(window.btnUsun->isEnabled());
    window.btnUsun->click();
    EXPECT_EQ(Rows(window), QStringList{"barco [" + OptionText(2054) + "]"});
    EXPECT_EQ(view.Count(), 1);
    EXPECT_FALSE(window.btnUsun->isEnabled());
}

} // namespace
