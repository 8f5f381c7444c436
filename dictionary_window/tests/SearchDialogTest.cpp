// The pattern search dialog over the dictionary window's sample dictionaries:
// the dialog's controls, the searches it starts and the messages they end
// with, and the limit of listed hits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>

#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untSzukaj.h"
#include "settings/untTransUstawienia.h"

namespace {

class SearchDialogTest : public DictionaryWindowTest {
  protected:
    void TearDown() override {
        frmSzukaj().hide();
        frmSzukaj().edtSzukaj->clear();
        DictionaryWindowTest::TearDown();
    }
    // Types the pattern into the dialog and presses its search button; the
    // message that ends the search is answered and its text kept.
    QString Search(const QString& pattern) {
        TfrmSzukaj& dialog = frmSzukaj();
        dialog.edtSzukaj->setText(pattern);
        QStringList texts;
        TModalScript script({TModalScript::Answer(texts, true)});
        QTest::mouseClick(dialog.btnSzukaj, Qt::LeftButton);
        EXPECT_EQ(script.Left(), 0);
        return texts.value(0);
    }
};

TEST_F(SearchDialogTest, ControlsFollowThePatternAndStoreTheCheckBoxesAtOnce) {
    Settings().MatchCase = false;
    Settings().WholeWord = true;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->actSzukajExecute();
    TfrmSzukaj& dialog = frmSzukaj();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Szukaj według wzorca"));
    EXPECT_FALSE(dialog.chbMatchCase->isChecked());
    EXPECT_TRUE(dialog.chbWholeWord->isChecked());
    EXPECT_FALSE(dialog.btnSzukaj->isEnabled());

    const struct {
        const char* pattern;
        bool search, wholeWord;
    } cases[] = {{"ca", true, true}, {"ca*", true, false}, {"?a*o", true, false}, {"c?sa", true, true}, {"", false, true}};
    for (const auto& c : cases) {
        dialog.edtSzukaj->setText(QString::fromUtf8(c.pattern));
        EXPECT_EQ(dialog.btnSzukaj->isEnabled(), c.search) << c.pattern;
        EXPECT_EQ(dialog.chbWholeWord->isEnabled(), c.wholeWord) << c.pattern;
    }

    // Clicked, stored, also without a search.
    dialog.chbMatchCase->click();
    EXPECT_TRUE(Settings().MatchCase);
    dialog.chbWholeWord->click();
    EXPECT_FALSE(Settings().WholeWord);
    dialog.edtSzukaj->setText(QStringLiteral("ca*"));
    WritePicture(dialog, QStringLiteral("search-dialog"));
    Settings().MatchCase = false;
}

TEST_F(SearchDialogTest, SearchesListTheHitsAndEveryOneStartsFromAllEntries) {
    Settings().MatchCase = false;
    Settings().WholeWord = false;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    const int all = window->SubSet->Displayed.TotalCount();
    window->actSzukajExecute();

    // "casa" of the main and of the user dictionary; "*" ignores whole words.
    Settings().WholeWord = true;
    frmSzukaj().ShowForPair(EsPl());
    EXPECT_EQ(Search(QStringLiteral("CA*")), QStringLiteral("Znaleziono 2 pasujących haseł"));
    EXPECT_TRUE(window->btnPokazWszystkie->isVisible());
    EXPECT_EQ(window->SubSet->Displayed.TotalCount(), 2);
    EXPECT_EQ(window->lsbSlownik->count(), 2);
    // The first hit shows once the list's delay ran out.
    EXPECT_TRUE(WaitUntil([&] { return window->CurrentHeadword == "casa"; }, 2000));
    WritePicture(*window, QStringLiteral("search-results"));

    // The second search finds what the first one's results do not hold.
    window->edtSzukajZew->setText(QStringLiteral("gato"));
    Pump(400);
    EXPECT_EQ(Search(QStringLiteral("perro")), QStringLiteral("Znaleziono 1 pasujących haseł"));
    EXPECT_TRUE(window->edtSzukajZew->text().isEmpty());
    EXPECT_TRUE(WaitUntil([&] { return window->CurrentHeadword == "perro"; }, 2000));

    // Letter case counts only when asked.
    frmSzukaj().chbMatchCase->setChecked(true);
    EXPECT_EQ(Search(QStringLiteral("PERRO")), QStringLiteral("Nie znaleziono pasujących haseł"));
    frmSzukaj().chbMatchCase->setChecked(false);

    // No hit: the message of text 124 and the list of all entries.
    EXPECT_EQ(Search(QStringLiteral("xyz")), QStringLiteral("Nie znaleziono pasujących haseł"));
    EXPECT_FALSE(window->btnPokazWszystkie->isVisible());
    EXPECT_EQ(window->SubSet->Displayed.TotalCount(), all);
    EXPECT_TRUE(window->redSlownik->toPlainText().isEmpty());
    Settings().WholeWord = false;
}

TEST_F(SearchDialogTest, MoreThanTheLimitInTheUserDictionaryAloneListsExactlyTheLimit) {
    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 2);
    const int extra = TfrmSlownikZew::MaxSearchHits + 5;
    const auto word = [](int i) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "qz%04d", i);
        return std::string(buffer);
    };
    const auto wide = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
    for (int i = 0; i < extra; ++i)
        subSet.UserView.AddEntryW(wide(word(i)), u"x", 0, TCharSet(), false, true, "1", false, "", "");
    DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 3).RefreshUserView();
    {
        auto window = MakeWindow(AppModeExtDict, EsPl());
        window->actSzukajExecute();
        EXPECT_EQ(Search(QStringLiteral("qz*")),
                  QStringLiteral("Znaleziono ponad 1000 pasujących haseł. Wyświetlono 1000 pierwszych."));
        EXPECT_EQ(window->SubSet->Displayed.TotalCount(), TfrmSlownikZew::MaxSearchHits);
        EXPECT_EQ(window->SubSet->UserView.ResultList->Count(), TfrmSlownikZew::MaxSearchHits);
    }
    for (int i = 0; i < extra; ++i) {
        int index = -1;
        if (subSet.UserView.FindWord(word(i), index)) subSet.UserView.DeleteEntry(index);
    }
    DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 3).RefreshUserView();
}

} // namespace
