// The dictionary window offscreen: synthetic keys and mouse on the list, the
// search box, the letter bar and the history, over small dictionaries of our
// own (tests/data/dictwindow) and a user dictionary made through AddEntryW.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QMenu>
#include <QTextCursor>
#include <QWheelEvent>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"

namespace {

// Finds the row of a headword with or without marks behind it. Marks follow after two spaces, so
// "casa" matches "casa  [not.]" but not "casa blanca", which has one space. The first matching row
// wins, and an empty text means that there is none.
QString RowText(const TfrmSlownikZew& window, const std::string& headwordUtf8) {
    const QString headword = QString::fromUtf8(headwordUtf8.c_str());
    for (int i = 0; i < window.lsbSlownik->count(); ++i) {
        const QString text = window.lsbSlownik->item(i)->text();
        if (text == headword || text.startsWith(headword + QStringLiteral("  "))) return text;
    }
    return {};
}

TEST_F(DictionaryWindowTest, LetterBarFollowsTheSourceLanguage) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    int shown = 0;
    // isHidden tells whether a button itself was hidden, which does not depend on the state of the
    // windows around it.
    for (QToolButton* button : window->LetterButtons) shown += button->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 26);
    // The bar has 32 buttons for any language. Spanish uses the first 26, and the rest must be
    // hidden and have no image, given as -1.
    for (int i = 26; i < 32; ++i) {
        EXPECT_TRUE(window->LetterButtons[static_cast<std::size_t>(i)]->isHidden()) << i + 1;
        EXPECT_EQ(window->LetterButtons[static_cast<std::size_t>(i)]->property("ImageIndex").toInt(), -1);
    }

    window->SetPair(PlEs());
    QString letters;
    for (QToolButton* button : window->LetterButtons)
        if (!button->isHidden()) letters += button->text();
    EXPECT_EQ(letters, QStringLiteral("ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ"));
    // The Polish letters number 30, at the indexes 0 to 29, so index 30 is the first unused
    // button.
    EXPECT_TRUE(window->LetterButtons[30]->isHidden());
    // Every letter shows its own image, Ż included.
    EXPECT_EQ(window->LetterButtons[29]->property("ImageIndex").toInt(), 31);

    // A letter button shows the first headword of the letter at once.
    Settings().PasekLitery = true;
    window->LetterBarChanged();
    const int before = window->ShowEntryCount;
    QTest::mouseClick(window->LetterButtons[29], Qt::LeftButton);
    // Checked with no waiting in between: unlike typing, a letter renders its entry at once.
    EXPECT_EQ(window->ShowEntryCount, before + 1);
    // Headwords are 8-bit strings, so the expected word with its Polish letter is converted with
    // Lit.
    EXPECT_EQ(window->CurrentHeadword, Lit("żaba", LangPolish));
    WritePicture(*window, QStringLiteral("dictionary-window-pl-es"));
    Settings().PasekLitery = false;
}

TEST_F(DictionaryWindowTest, TypingIsLookedUpOnce300msAfterTheLastKey) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->edtSzukajZew->setFocus();
    QElapsedTimer sinceLastKey;
    for (const QChar c : QStringLiteral("perro")) {
        // The five keys come 60 ms apart, so the last follows the first by about 240 ms. A delay
        // counted from the first key would end some 60 ms after the last one and fail the check on
        // elapsed time; it has to start again with each key.
        Pump(60);
        QTest::keyClick(window->edtSzukajZew, c.toLatin1());
        sinceLastKey.start();
    }
    EXPECT_EQ(window->LookupCount, 0);
    ASSERT_TRUE(WaitUntil([&] { return window->LookupCount > 0; }, 2000));
    // Slightly less than the 300 ms, because timers may fire a little early.
    EXPECT_GE(sinceLastKey.elapsed(), 280);
    // Longer than the delay, so a second lookup still waiting would be counted here.
    Pump(400);
    EXPECT_EQ(window->LookupCount, 1);
    EXPECT_EQ(window->CurrentHeadword, "perro");
    EXPECT_FALSE(window->btnSzukajZew->isEnabled());
}

TEST_F(DictionaryWindowTest, WithoutQuickSearchTypingLooksNothingUp) {
    // Set before the window is made, so that it starts with quick search off.
    Settings().SzybkieSzukanie = false;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    QTest::keyClicks(window->edtSzukajZew, QStringLiteral("gato"));
    // Well over the 300 ms that quick search waits, so a lookup started by typing would have
    // happened by now.
    Pump(500);
    EXPECT_EQ(window->LookupCount, 0);
    EXPECT_TRUE(window->btnSzukajZew->isEnabled());
    QTest::mouseClick(window->btnSzukajZew, Qt::LeftButton);
    EXPECT_EQ(window->LookupCount, 1);
    EXPECT_EQ(window->CurrentHeadword, "gato");
    // Settings() is shared, so the value is put back by hand.
    Settings().SzybkieSzukanie = true;
}

TEST_F(DictionaryWindowTest, QuickKeysOnTheListRenderOnlyWhereTheyStop) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    // Ten Down keys from row 0 end on row 10. With more than 11 rows on the page that row is
    // reached without scrolling, so PageHeadwords[10] is still the entry expected.
    ASSERT_GT(window->PageRows, 11);
    QListWidget* list = window->lsbSlownik;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(window->ShowEntryCount, 1);
    // The keys come 30 ms apart, faster than the list settles. Rendering at each stop would bring
    // the count to 11; it must be 2, one for the click and one for the last row.
    for (int i = 0; i < 10; ++i) QTest::keyClick(list, Qt::Key_Down, Qt::NoModifier, 30);
    Pump(700);
    EXPECT_EQ(window->ShowEntryCount, 2);
    EXPECT_EQ(window->CurrentHeadword, window->PageHeadwords[10]);

    // Ctrl+End reaches the last entry of both dictionaries.
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    Pump(600);
    std::vector<std::string> ids, words;
    TSlownikiWyswietlane& displayed = window->SubSet->Displayed;
    // Asks for one entry at the last position of the combined list, so the expected word does not
    // come from the window's own page.
    displayed.FillPage(displayed.TotalCount() - 1, 1, ids, words);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(window->scbSlownik->value(), window->scbSlownik->maximum());
    EXPECT_EQ(window->CurrentHeadword, words[0]);

    // Page Down on the last page selects its last row.
    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window->scbSlownik->value(), 0);
    EXPECT_EQ(list->currentRow(), 0);
    // The limit of five keeps the test from running on forever if Page Down should stop moving the
    // list; the ASSERT below then reports it.
    for (int i = 0; i < 5 && window->scbSlownik->value() < window->scbSlownik->maximum(); ++i)
        QTest::keyClick(list, Qt::Key_PageDown);
    ASSERT_EQ(window->scbSlownik->value(), window->scbSlownik->maximum());
    // Page Down may have left the selection on the last row already. Up moves it off, so that the
    // next Page Down has to bring it back by itself.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(list->currentRow(), list->count() - 1);
}

TEST_F(DictionaryWindowTest, HistoryKeepsOneItemPerWordAndDropsWhatFollowsARevisit) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->ClearHistory();
    // casa is looked up twice in a row and must give one item. An item starts with its direction,
    // "[espl]", followed by the word.
    for (const char* word : {"casa", "casa", "gato", "perro", "mesa"}) window->Lookup(word, false);
    EXPECT_EQ(window->History,
              (QStringList{QStringLiteral("[espl] casa"), QStringLiteral("[espl] gato"),
                           QStringLiteral("[espl] perro"), QStringLiteral("[espl] mesa")}));
    EXPECT_TRUE(window->btnHistoriaBackZew->isEnabled());
    EXPECT_FALSE(window->btnHistoriaNextZew->isEnabled());

    // Two steps back from index 3 lead to index 1, gato. Going back moves the index and keeps all
    // four items, which is why the way forward is open.
    window->HistoryBack();
    window->HistoryBack();
    EXPECT_EQ(window->HistoryIndex, 1);
    EXPECT_EQ(window->CurrentHeadword, "gato");
    EXPECT_TRUE(window->btnHistoriaNextZew->isEnabled());
    EXPECT_EQ(window->History.size(), 4);
    // A new lookup from index 1 drops what lies ahead, perro and mesa, and puts dedo behind gato.
    window->Lookup("dedo", false);
    EXPECT_EQ(window->History, (QStringList{QStringLiteral("[espl] casa"), QStringLiteral("[espl] gato"),
                                            QStringLiteral("[espl] dedo")}));

    // The oldest goes once there are more than SlHistoriaMax.
    window->ClearHistory();
    // With a limit of 20, the words w0 to w20 are one too many, so w0 goes and w1 becomes the
    // first.
    for (int i = 0; i < 21; ++i) window->AddToHistory("w" + std::to_string(i));
    ASSERT_EQ(window->History.size(), 20);
    EXPECT_EQ(window->History.front(), QStringLiteral("[espl] w1"));

    // An item of the other direction switches the direction first.
    window->History << QStringLiteral("[ples] kot");
    window->GoToHistory(static_cast<int>(window->History.size()) - 1);
    EXPECT_EQ(window->Direction, PlEs());
    EXPECT_EQ(window->CurrentHeadword, "kot");
    EXPECT_EQ(window->History.size(), 21);
}

TEST_F(DictionaryWindowTest, TwoDirectionsAreSwitchedByTheFlagButtons) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    // The two flags stand for exactly two directions, so the test needs that number to start with.
    ASSERT_EQ(Settings().Pairs().Count(), 2);
    EXPECT_TRUE(window->cmbLanguagePair->isHidden());
    EXPECT_FALSE(window->btnSlownikAng->isHidden());
    EXPECT_FALSE(window->btnSlownikPol->isHidden());
    // Which flag stands for which direction is not assumed: the one not checked must lead to the
    // other direction, and the remaining one back.
    QToolButton* other = window->btnSlownikAng->isChecked() ? window->btnSlownikPol : window->btnSlownikAng;
    QToolButton* back = other == window->btnSlownikAng ? window->btnSlownikPol : window->btnSlownikAng;
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(window->Direction, PlEs());
    EXPECT_EQ(window->lsbSlownik->item(0)->text(), QStringLiteral("chleb"));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->Direction, EsPl());

    // With another number of directions the box is shown instead.
    const std::vector<TTranslationPairItem> pairs = Settings().Pairs().Items();
    Settings().Pairs().Add({LanguagesToDirection(LangSpanish, LangEnglish)});
    // The open window takes up the changed list of directions here, not when the list itself
    // changes.
    window->ApplySettings();
    EXPECT_FALSE(window->cmbLanguagePair->isHidden());
    EXPECT_EQ(window->cmbLanguagePair->count(), 3);
    EXPECT_TRUE(window->btnSlownikAng->isHidden());
    EXPECT_TRUE(window->btnSlownikPol->isHidden());
    Settings().Pairs().Clear();
    for (const TTranslationPairItem& item : pairs) Settings().Pairs().Add(item);
}

TEST_F(DictionaryWindowTest, ShowWordLooksUpAlsoAWordTheBoxHoldsAlready) {
    auto window = MakeWindow(AppModeTrans, PlEs());
    // The window starts in the other direction, so ShowWord has to switch it before it looks the
    // word up.
    window->ShowWord("gato", EsPl());
    EXPECT_EQ(window->Direction, EsPl());
    EXPECT_EQ(window->CurrentHeadword, "gato");
    // Empties the view while the search box still holds "gato". Setting the same text again causes
    // no change signal in a QLineEdit, so the second lookup has to come from ShowWord itself.
    window->ClearOutput(window->redSlownik, &window->HiddenRanges);
    window->ShowWord("gato", EsPl());
    EXPECT_EQ(window->CurrentHeadword, "gato");
    EXPECT_EQ(window->LookupCount, 2);
    // Longer than the typing delay: filling the box must not leave a delayed third lookup behind.
    Pump(400);
    EXPECT_EQ(window->LookupCount, 2);
}

TEST_F(DictionaryWindowTest, UserRowsAndNoteRowsAreMarked) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    // The user entry sorts between two main entries; the user "casa" stands
    // before the main one.
    EXPECT_EQ(RowText(*window, "bebida"), QStringLiteral("bebida  [sł. użytk.]"));
    // -1 means not found. The two casa rows differ only in their marks, so whole row texts are
    // compared.
    int userCasa = -1, mainCasa = -1;
    for (int i = 0; i < window->lsbSlownik->count(); ++i) {
        const QString text = window->lsbSlownik->item(i)->text();
        if (text == QStringLiteral("casa  [sł. użytk.]  [not.]")) userCasa = i;
        if (text == QStringLiteral("casa  [not.]")) mainCasa = i;
        if (text.startsWith(QStringLiteral("barco"))) {
            // RowOf gives the row of the user's entry, which has to follow barco directly although
            // it comes from another dictionary.
            EXPECT_EQ(i + 1, RowOf(*window, "bebida"));
        }
    }
    EXPECT_GE(userCasa, 0);
    EXPECT_EQ(mainCasa, userCasa + 1);
    EXPECT_FALSE(window->lsbSlownik->findItems(QStringLiteral("¿cómo?"), Qt::MatchExactly).isEmpty());

    // The secondary window marks the user's entry but not the note, and it stays on top of other
    // windows.
    auto secondary = MakeWindow(AppModeTrans, EsPl());
    EXPECT_FALSE(secondary->MainRole());
    EXPECT_EQ(RowText(*secondary, "casa"), QStringLiteral("casa  [sł. użytk.]"));
    EXPECT_TRUE(secondary->windowFlags() & Qt::WindowStaysOnTopHint);
    secondary->Lookup("hablar", false);
    WritePicture(*secondary, QStringLiteral("dictionary-window-secondary"));
    // Closing the secondary window hides it; it keeps its page.
    const int top = secondary->TopPosition;
    secondary->close();
    EXPECT_TRUE(secondary->isHidden());
    secondary->show();
    EXPECT_EQ(secondary->TopPosition, top);
}

TEST_F(DictionaryWindowTest, AFailingRowShowsAnErrorAndTheListGoesOn) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->ClearHistory();
    // Row ids have two parts around an equals sign. The first three lack the sign or one of the
    // parts; the last two have the right form but name nothing that can be shown.
    for (const std::string bad : {"x", "0=", "=3", "7=1", "0=100000"}) {
        window->PageIds[2] = bad;
        // Both flags are on, and still the history must stay empty, as checked after the loop: a
        // row that fails is not added.
        window->ShowEntry(2, true, true);
        EXPECT_EQ(window->redSlownik->toPlainText(), QStringLiteral("Błąd !")) << bad;
        // Hidden ranges belong to the text in view. Any kept from an earlier entry would point
        // into the error text.
        EXPECT_TRUE(window->HiddenRanges.isEmpty());
    }
    EXPECT_TRUE(window->History.isEmpty());
    // Fills the page again and so replaces the broken id in row 2.
    window->FillList(0);
    window->Lookup("gato", false);
    EXPECT_EQ(window->CurrentHeadword, "gato");
    EXPECT_EQ(window->History.size(), 1);
    EXPECT_TRUE(window->redSlownik->toPlainText().startsWith(QStringLiteral("gato")));
}

TEST_F(DictionaryWindowTest, TheHistoryGoesToTheSettingsAndBackByteForByte) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->ClearHistory();
    // A letter outside ASCII shows whether the way through the QString of the history and back
    // keeps the bytes. The word is the key; the list shows it with its opening mark, "¿cómo?".
    const std::string como = Lit("cómo?", LangSpanish);
    window->Lookup(como, false);
    window->Lookup("gato", false);
    // Copies the history into the settings, from where the second window below takes it.
    window->StoreWindowState();
    EXPECT_EQ(Settings().SearchHistory, (std::vector<std::string>{"[espl] " + como, "[espl] gato"}));

    auto other = MakeWindow(AppModeExtDict, EsPl());
    EXPECT_EQ(other->History, window->History);
    // The restored history stands at its last item, so one step back leads to cómo?.
    EXPECT_EQ(other->HistoryIndex, 1);
    other->HistoryBack();
    EXPECT_EQ(other->CurrentHeadword, como);
    // The menus of the two history buttons hold what lies behind and ahead.
    other->BuildHistoryMenus();
    EXPECT_TRUE(other->pmnHistoriaBack->actions().isEmpty());
    ASSERT_EQ(other->pmnHistoriaNext->actions().size(), 1);
    EXPECT_EQ(other->pmnHistoriaNext->actions()[0]->text(), QStringLiteral("[espl] gato"));
    other->pmnHistoriaNext->actions()[0]->trigger();
    EXPECT_EQ(other->CurrentHeadword, "gato");
}

// A run that never opened the window stores no width of its list; a stored
// width too narrow to show a word is not taken.
TEST_F(DictionaryWindowTest, TheListWidthIsStoredOnlyFromAShownWindowAndNeverTooNarrow) {
    Settings().ZapamietujPolozenieOkna = true;
    Settings().SlListaSlowWidth = 0;
    {
        // The block ends this window before the next one is made. Its settings are applied, but it
        // is not shown, so its list has no real width to store and the 0 must stay.
        SetAppMode(AppModeExtDict);
        TfrmSlownikZew never;
        never.ApplySettings();
        never.StoreWindowState();
        EXPECT_EQ(Settings().SlListaSlowWidth, 0);
    }
    // Below MinListWidth, so the window has to refuse it, and storing again must replace it with a
    // usable width.
    Settings().SlListaSlowWidth = 36;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    EXPECT_GE(window->pnlListaSlow->width(), TfrmSlownikZew::MinListWidth);
    WritePicture(*window, QStringLiteral("dictionary-window-narrow-list-refused"));
    window->StoreWindowState();
    EXPECT_GE(Settings().SlListaSlowWidth, TfrmSlownikZew::MinListWidth);
}

TEST_F(DictionaryWindowTest, SearchResultsReplaceTheListUntilAllAreShownAgain) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    // Remembered before the search, to check that the letter brings the complete list back.
    const int all = window->TotalCount;
    // The user's "casa" and the main one.
    ASSERT_EQ(window->SubSet->Displayed.SearchAll(u"ca*", false, false), 2);
    window->ShowSearchResults(true);
    EXPECT_EQ(window->TotalCount, 2);
    EXPECT_FALSE(window->btnPokazWszystkie->isHidden());
    EXPECT_EQ(window->lsbSlownik->count(), 2);
    EXPECT_EQ(window->lsbSlownik->currentRow(), 0);
    // The first result is selected at once but rendered after the list's delay, so the test waits
    // before it reads the headword.
    Pump(600);
    EXPECT_EQ(window->CurrentHeadword, "casa");

    // A letter returns to all entries.
    window->LetterClicked(7); // G
    EXPECT_TRUE(window->btnPokazWszystkie->isHidden());
    EXPECT_EQ(window->TotalCount, all);
    EXPECT_EQ(window->CurrentHeadword, "gato");
}

// The results button and the history's clear item speak the interface
// language, as the sentence archive and the translator window do.
TEST_F(DictionaryWindowTest, TheResultsButtonAndTheHistoryClearItemSpeakTheInterfaceLanguage) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    ASSERT_EQ(window->SubSet->Displayed.SearchAll(u"ca*", false, false), 2);
    window->ShowSearchResults(true);
    const QAction* clear = window->mniHistoria->findChild<QAction*>(QStringLiteral("mniHistoriaWyczysc"));
    ASSERT_NE(clear, nullptr);
    // The same open window gets both languages one after the other, so its texts have to change
    // without the window being made again. Polish comes last and remains as the language.
    for (const TLanguageId language : {LangSpanish, LangPolish}) {
        Settings().JezykInterfejsu = language;
        Settings().ApplyUILanguage();
        EXPECT_EQ(window->btnPokazWszystkie->text(), QString::fromStdU16String(UiTextW(language, 1969, false)));
        EXPECT_EQ(clear->text(), QString::fromStdU16String(UiTextW(language, 306, false)));
        if (language == LangSpanish) WritePicture(*window, QStringLiteral("dictionary-window-search-results-es"));
    }
}

TEST_F(DictionaryWindowTest, ResizingKeepsTheSelectedEntryInView) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("perro", false);
    // The place in the whole list, first row of the page plus row on it. Either part may change
    // with the size, but the sum must not.
    const int position = window->TopPosition + window->lsbSlownik->currentRow();
    window->resize(720, 220);
    Pump(100);
    // Makes sure that the smaller page could not show the entry without scrolling; otherwise the
    // checks below would prove nothing.
    ASSERT_LT(window->PageRows, position);
    EXPECT_EQ(window->TopPosition + window->lsbSlownik->currentRow(), position);
    EXPECT_EQ(window->PageHeadwords[static_cast<std::size_t>(window->lsbSlownik->currentRow())], "perro");

    // The wheel moves the list by a page.
    window->lsbSlownik->setFocus();
    window->scbSlownik->setValue(0);
    // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
    QWheelEvent wheel(QPointF(5, 5), window->lsbSlownik->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport because that is the widget of a scroll area that gets the wheel events.
    QApplication::sendEvent(window->lsbSlownik->viewport(), &wheel);
    // A full page further, or less if the list ends before that.
    EXPECT_EQ(window->TopPosition, std::min(window->PageRows, window->scbSlownik->maximum()));
    // Needed next to the line above: with a maximum of 0 that one would hold without any movement.
    EXPECT_GT(window->TopPosition, 0);
}

// The point of the entry view over the first character of a text shown.
QPoint PointOf(QTextEdit& view, const QString& text) {
    const int at = view.toPlainText().indexOf(text);
    // A text not shown gives a point outside the view, which callers can tell by its negative x.
    if (at < 0) return {-1, -1};
    QTextCursor cursor(view.document());
    // The caret is put behind the first character, so its rectangle lies inside the word and not
    // at its edge. The result is in viewport coordinates, as the mouse calls need.
    cursor.setPosition(at + 1);
    return view.cursorRect(cursor).center();
}

TEST_F(DictionaryWindowTest, AClickOnAMeaningLooksItUpInTheOtherDirection) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("gato", false);
    const QPoint meaning = PointOf(*window->redSlownik, QStringLiteral("kot"));
    ASSERT_GE(meaning.x(), 0);
    // Labels and the headword are not clickable.
    window->TrackWordAtPoint(PointOf(*window->redSlownik, QStringLiteral("rzecz")));
    EXPECT_TRUE(window->HoverWord.empty());
    // The point lies inside the headword gato, which must not react because it is the word already
    // shown.
    window->TrackWordAtPoint(PointOf(*window->redSlownik, QStringLiteral("ato")));
    EXPECT_TRUE(window->HoverWord.empty());

    QTest::mouseMove(window->redSlownik->viewport(), meaning);
    // Called directly as well, so that the word under the mouse is set even if the move itself
    // brings no event.
    window->TrackWordAtPoint(meaning);
    EXPECT_EQ(window->HoverWord, "kot");
    QTest::mouseClick(window->redSlownik->viewport(), Qt::LeftButton, {}, meaning);
    EXPECT_EQ(window->Direction, PlEs());
    // The click does three things: it switches the direction, looks kot up there and puts it into
    // the search box.
    EXPECT_EQ(window->CurrentHeadword, "kot");
    EXPECT_EQ(window->edtSzukajZew->text(), QStringLiteral("kot"));

    // The secondary window has no click-through.
    auto secondary = MakeWindow(AppModeTrans, EsPl());
    secondary->Lookup("gato", false);
    // The same entry and the same meaning as in the main window, so the role of the window is what
    // makes the difference.
    secondary->TrackWordAtPoint(PointOf(*secondary->redSlownik, QStringLiteral("kot")));
    EXPECT_TRUE(secondary->HoverWord.empty());
}

} // namespace
