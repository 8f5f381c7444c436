// The dictionary services of the translation frame: the side pane and its
// search box, hints over the source pane, the meanings menu with storing a
// choice and converting units, the correction mode and the encyclopedia
// submenus.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untTransSlownikZnaczenia.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawieniaZdarzenia.h"
#include "translator_window/tests/SideViewTestTools.h"

namespace {

// The captions of a menu's items, without separators.
QStringList Captions(const QMenu* menu, const QAction* stop = nullptr) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        if (item == stop) break;
        if (!item->isSeparator()) captions << item->text();
    }
    return captions;
}

QAction* ItemNamed(const QMenu* menu, const QString& prefix) {
    for (QAction* item : menu->actions())
        if (item->text().startsWith(prefix)) return item;
    return nullptr;
}

TFormBlock Form(int number, int grammaticalCase) {
    TFormBlock block;
    block.Number = number;
    block.Case = grammaticalCase;
    return block;
}

// "El gato duerme." translated as "Kot śpi.", word for word.
void WriteCatSentence(TfraTranslationWindow& frame) {
    WriteTracked(frame, 0, {Source("Gato duerme.", {"Gato", "duerme"})});
    WriteTracked(frame, 1, {{QStringLiteral("Kot śpi."),
                             {{QStringLiteral("Kot"), "gato", "gato", Form(1, 1)},
                              {QStringLiteral("śpi"), "duerme", "dormir", Form(1, 0)}}}});
}

// "Son 5 millas." translated as "To 5 mil." with the unit written as given.
void WriteFiveMiles(TfraTranslationWindow& frame, const QString& unit) {
    WriteTracked(frame, 0, {Source("Son 5 millas.", {"Son", "5", "millas"})});
    WriteTracked(frame, 1, {{QStringLiteral("To 5 ") + unit + QLatin1Char('.'),
                             {{QStringLiteral("To"), "Son", "ser", {}},
                              {QStringLiteral("5"), "5", "5", {}},
                              {unit, "millas", "milla", Form(2, 2)}}}});
}

class TCountingMessenger : public TUserDictMessenger {
  public:
    std::string Identity() const override { return "test"; }
    bool Post(const TUserDictMessage&) override {
        ++Posts;
        return true;
    }
    int Posts = 0;
};

} // namespace

TEST_F(SideViewTest, SearchBoxLooksUpOnceAfterThePause) {
    frame->SetDictionaryPane(1);
    Show();
    const int before = window->LookupCount;
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(frame->edtSlownik, QStringLiteral("gat"));
    Pump(150);
    EXPECT_EQ(window->LookupCount, before);
    ASSERT_TRUE(WaitUntil([&] { return window->LookupCount > before; }, 2000));
    EXPECT_GE(clock.elapsed(), 300);
    Pump(400);
    EXPECT_EQ(window->LookupCount, before + 1);
    EXPECT_EQ(frame->DictionaryHistory.value(0), QStringLiteral("gat"));

    // Nothing starts while a word is being shown, nor from the word a
    // look-up writes into the box.
    frame->ShowingWord = true;
    QTest::keyClicks(frame->edtSlownik, QStringLiteral("o"));
    EXPECT_FALSE(frame->tmrSlownik->isActive());
    frame->ShowingWord = false;
    frame->ShowInDictionaryPane("perro");
    EXPECT_EQ(frame->edtSlownik->text(), QStringLiteral("perro"));
    EXPECT_FALSE(frame->tmrSlownik->isActive());
}

TEST_F(SideViewTest, CaretWordIsRenderedOnceAndTheHistoryKeepsTwenty) {
    // Side pane and dictionary window hidden: no look-up at all.
    SetEditTextW(frame->redTop, QStringLiteral("El gato negro"));
    const int hidden = window->LookupCount;
    CaretAt(frame->redTop, 5);
    frame->LookUpCaretWord(false);
    EXPECT_EQ(window->LookupCount, hidden);

    frame->SetDictionaryPane(2);
    Show();
    CaretAt(frame->redTop, 4);
    frame->LookUpCaretWord(false);
    EXPECT_EQ(frame->edtSlownik->text(), QStringLiteral("gato"));
    EXPECT_TRUE(frame->redTransSlownik->toPlainText().startsWith(QStringLiteral("gato")));
    EXPECT_EQ(frame->DictionaryHiddenRanges, window->HiddenRanges);
    WritePicture(*frame, QStringLiteral("translation-side-pane"));

    // The same word again is looked up but not rendered again.
    QTextCursor(frame->redTransSlownik->document()).insertText(QStringLiteral("#"));
    const int lookups = window->LookupCount;
    CaretAt(frame->redTop, 6);
    frame->LookUpCaretWord(false);
    EXPECT_GT(window->LookupCount, lookups);
    EXPECT_TRUE(frame->redTransSlownik->toPlainText().startsWith(QStringLiteral("#gato")));
    EXPECT_EQ(frame->DictionaryHistory, QStringList{QStringLiteral("gato")});

    // A selection is looked up whole when asked for.
    CaretAt(frame->redTop, 3);
    QTextCursor cursor = frame->redTop->textCursor();
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    frame->redTop->setTextCursor(cursor);
    frame->LookUpCaretWord(true);
    EXPECT_EQ(frame->edtSlownik->text(), QStringLiteral("gato negro"));

    for (int i = 0; i < 25; ++i) frame->ShowInDictionaryPane("w" + std::to_string(i));
    EXPECT_EQ(frame->DictionaryHistory.size(), 20);
    EXPECT_EQ(frame->DictionaryHistory.first(), QStringLiteral("w24"));
}

TEST_F(SideViewTest, HintsTryTheWordWithoutItsFullStop) {
    const TLanguageId es = LangSpanish, pl = LangPolish;
    const std::string plain = SourceWordHint(*window, "gato", es, pl);
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(SourceWordHint(*window, "gato.", es, pl), plain);
    EXPECT_TRUE(SourceWordHint(*window, "zzz.", es, pl).empty());
    EXPECT_TRUE(SourceWordHint(*window, ".", es, pl).empty());

    Show();
    SetEditTextW(frame->redTop, QStringLiteral("Un gato y zzz"));
    TEdytorInfo& info = frame->Panes[0].HoverInfo;
    const QPoint overCat = PointAt(frame->redTop, 4);
    frame->ShowSourceHint(overCat.x(), overCat.y());
    EXPECT_EQ(info.Word, QStringLiteral("gato"));
    EXPECT_EQ(info.Start, 3);
    EXPECT_EQ(info.Length, 4);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("kot")));

    // The headword of a form's hint in its own language, the meanings in
    // theirs.
    SetEditTextW(frame->redTop, QStringLiteral("Un niño y zzz"));
    const QPoint overChild = PointAt(frame->redTop, 4);
    frame->ShowSourceHint(overChild.x(), overChild.y());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("(od: niño) dziecko"));

    // A word without dictionary text gives no hint and is not remembered.
    const QPoint overUnknown = PointAt(frame->redTop, 11);
    frame->ShowSourceHint(overUnknown.x(), overUnknown.y());
    EXPECT_EQ(info.Word, QStringLiteral("niño"));
    // Over no word the remembered word is forgotten.
    frame->ShowSourceHint(600, 300);
    EXPECT_TRUE(info.Word.isEmpty());
    EXPECT_EQ(info.Start, -1);

    // Hints switched off: the pane's own hint is emptied, nothing looked up.
    Settings().OdmianaWHincie = false;
    frame->redTop->setToolTip(QStringLiteral("old"));
    frame->ShowSourceHint(overCat.x(), overCat.y());
    EXPECT_TRUE(frame->redTop->toolTip().isEmpty());
    EXPECT_TRUE(info.Word.isEmpty());
    Settings().OdmianaWHincie = true;
}

TEST_F(SideViewTest, MeaningsMenuListsEachMeaningOnceAndReplacesTheWord) {
    auto messenger = std::make_shared<TCountingMessenger>();
    SetUserDictMessenger(messenger);
    QMenu owner;
    owner.addAction(QStringLiteral("Kopiuj"));
    frame->SetContextMenu(&owner);
    Show();
    WriteCatSentence(*frame);
    // A right click on the word opens the meanings menu, not the owner's.
    const QPoint overCat = PointAt(frame->redBottom, 1);
    QTest::mousePress(frame->redBottom->viewport(), Qt::RightButton, {}, overCat);
    QContextMenuEvent request(QContextMenuEvent::Mouse, overCat, frame->redBottom->viewport()->mapToGlobal(overCat));
    QApplication::sendEvent(frame->redBottom->viewport(), &request);
    EXPECT_TRUE(frame->pmnZnaczenia->isVisible());
    EXPECT_FALSE(owner.isVisible());
    frame->pmnZnaczenia->hide();
    // The user dictionary's "kot" and the main entry's two are one item.
    EXPECT_EQ(Captions(frame->pmnZnaczenia, frame->pmiPrzerwa),
              (QStringList{QStringLiteral("gato"), QStringLiteral("kot"), QStringLiteral("kocur")}));
    EXPECT_TRUE(frame->pmnZnaczenia->actions().first()->font().bold());
    EXPECT_EQ(frame->BottomPopupMenu, frame->pmnZnaczenia);
    EXPECT_EQ(Captions(frame->pmiTlumaczZawsze->menu()), Captions(frame->pmnZnaczenia, frame->pmiPrzerwa));
    EXPECT_FALSE(frame->pmiKonwersja->isVisible());
    frame->pmnZnaczenia->popup(frame->mapToGlobal(QPoint(40, 40)));
    Pump(30);
    WritePicture(*frame->pmnZnaczenia, QStringLiteral("meanings-menu"));
    frame->pmnZnaczenia->hide();

    // The chosen meaning takes the letter case of the word it replaces.
    ItemNamed(frame->pmnZnaczenia, QStringLiteral("kocur"))->trigger();
    EXPECT_EQ(EditTextW(frame->redBottom), QStringLiteral("Kocur śpi."));
    EXPECT_EQ(messenger->Posts, 0);

    // "Always as": the meaning becomes the first of the user entry, which
    // is saved and announced to the other running copies.
    WriteCatSentence(*frame);
    frame->TranslationMouseDown(Qt::RightButton, overCat);
    ItemNamed(frame->pmiTlumaczZawsze->menu(), QStringLiteral("kocur"))->trigger();
    EXPECT_EQ(EditTextW(frame->redBottom), QStringLiteral("Kocur śpi."));
    TTransSlownikGlowny& user = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 3).UserView;
    int index = -1;
    ASSERT_TRUE(user.FindWord("gato", index));
    const TTransSlownikPodrekord& first = *user.EntryAt(index).SubRecords.Get(0);
    EXPECT_EQ(first.Meanings.Get(0)->Text(), "kocur");
    EXPECT_EQ(messenger->Posts, 1);

    // "In the chosen profile as": appended after the meanings there are,
    // with the codes of the selected profiles.
    Settings().Profiles().AddProfile("Biologia", 140);
    Settings().Profiles().SelectByCodes(TCharSet{140});
    WriteCatSentence(*frame);
    frame->TranslationMouseDown(Qt::RightButton, overCat);
    ItemNamed(frame->pmiTlumaczProfil->menu(), QStringLiteral("kot"))->trigger();
    const TTransSlownikPodrekord& again = *user.EntryAt(index).SubRecords.Get(0);
    EXPECT_EQ(again.Meanings.Get(0)->Text(), "kocur");
    const TTransSlownikZnaczenie& appended = *again.Meanings.Get(again.Meanings.Count() - 1);
    EXPECT_EQ(appended.Text(), "kot");
    EXPECT_TRUE(appended.Qualifiers.Has(140));
    EXPECT_FALSE(again.Meanings.Get(0)->Qualifiers.Has(140));
    EXPECT_EQ(messenger->Posts, 2);
    SetUserDictMessenger(nullptr);
}

TEST_F(SideViewTest, WithASelectionTheOwnersChangeMenuGetsTheMeanings) {
    QMenu owner;
    auto* change = new QMenu(&owner);
    frame->SetContextMenu(&owner);
    frame->OwnerChangeItem = owner.addMenu(change);
    Show();
    WriteCatSentence(*frame);
    QTextCursor cursor = frame->redBottom->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    frame->redBottom->setTextCursor(cursor);
    frame->TranslationMouseDown(Qt::RightButton, PointAt(frame->redBottom, 1));
    EXPECT_EQ(frame->BottomPopupMenu, nullptr);
    const QStringList meanings = Captions(frame->pmnZnaczenia, frame->pmiPrzerwa);
    ASSERT_EQ(meanings.size(), 3);
    EXPECT_EQ(Captions(change).mid(0, 3), meanings);
    EXPECT_TRUE(change->actions().first()->font().bold());
    // The copies act as the meanings menu's items.
    ItemNamed(change, QStringLiteral("kot"))->trigger();
    EXPECT_EQ(EditTextW(frame->redBottom), QStringLiteral("Kot śpi."));
    // A press in the source pane empties the copy.
    QTest::mousePress(frame->redTop->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(change->isEmpty());
}

TEST_F(SideViewTest, NumberWithALengthUnitOffersEveryLengthUnit) {
    Show();
    WriteFiveMiles(*frame, QStringLiteral("Mil"));
    frame->TranslationMouseDown(Qt::RightButton, PointAt(frame->redBottom, 3));
    ASSERT_TRUE(frame->Conversion.Offered);
    EXPECT_TRUE(frame->pmiKonwersja->isVisible());
    EXPECT_TRUE(frame->pmiKonwersja->text().contains(QStringLiteral("5 Mil")));
    EXPECT_EQ(frame->BottomPopupMenu, frame->pmnZnaczenia);
    EXPECT_FALSE(frame->pmiTlumaczZawsze->isEnabled());
    QMenu* units = frame->pmiKonwersja->menu();
    EXPECT_EQ(units->actions().size(), 9); // metre to land mile
    QAction* kilometres = ItemNamed(units, QStringLiteral("9,26 kilometr"));
    ASSERT_NE(kilometres, nullptr) << Captions(units).join(QLatin1Char('|')).toStdString();
    kilometres->trigger();
    EXPECT_TRUE(EditTextW(frame->redBottom).startsWith(QStringLiteral("To 9,26 Kilometr")))
        << EditTextW(frame->redBottom).toStdString();

    // The unit under the pointer finds its number before it.
    WriteFiveMiles(*frame, QStringLiteral("MIL"));
    frame->TranslationMouseDown(Qt::RightButton, PointAt(frame->redBottom, 6));
    ASSERT_TRUE(frame->Conversion.Offered);
    ItemNamed(frame->pmiKonwersja->menu(), QStringLiteral("9,26 kilometr"))->trigger();
    EXPECT_TRUE(EditTextW(frame->redBottom).startsWith(QStringLiteral("To 9,26 KILOMETR")));

    // A word without a unit offers nothing.
    frame->TranslationMouseDown(Qt::RightButton, PointAt(frame->redBottom, 1));
    EXPECT_FALSE(frame->Conversion.Offered);
    EXPECT_FALSE(frame->pmiKonwersja->isVisible());
}

TEST_F(SideViewTest, CorrectionModeLocksTheWordAndReplacesItFromTheSidePane) {
    Show();
    WriteCatSentence(*frame);
    frame->WindowCorrection = true;
    ASSERT_EQ(frame->SlownikWOknie, 0);
    const QPoint overCat = PointAt(frame->redBottom, 1);
    frame->TrackTranslationHover(overCat.x(), overCat.y());
    const QString rendered = frame->redTransSlownik->toPlainText();
    EXPECT_TRUE(rendered.startsWith(QStringLiteral("gato\n")));
    EXPECT_TRUE(rendered.contains(QStringLiteral("kocur")));

    EXPECT_TRUE(frame->HandleLeftClick(frame->redBottom->viewport()));
    EXPECT_TRUE(frame->WordLocked);
    EXPECT_EQ(frame->SlownikWOknie, 2);
    EXPECT_EQ(Selected(frame->redBottom), QStringLiteral("Kot"));
    EXPECT_EQ(Selected(frame->redTop), QStringLiteral("Gato"));
    // Hovering elsewhere changes nothing while the word is locked.
    const QPoint overVerb = PointAt(frame->redBottom, 5);
    frame->TrackTranslationHover(overVerb.x(), overVerb.y());
    EXPECT_EQ(frame->Panes[1].HoverInfo.Start, 0);

    Pump(30);
    const int line = static_cast<int>(frame->redTransSlownik->toPlainText().indexOf(QStringLiteral("kocur")));
    frame->DictionaryPaneMouseMove(PointAt(frame->redTransSlownik, line + 2));
    EXPECT_EQ(frame->DictionaryPaneHover.Word, QStringLiteral("kocur"));
    // The product lets no entry text be copied, the selected line neither.
    EXPECT_TRUE(frame->redTransSlownik->textCursor().hasSelection());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    frame->CopyDictionaryPaneSelection();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(frame->HandleLeftClick(frame->redTransSlownik->viewport()));
    EXPECT_EQ(EditTextW(frame->redBottom), QStringLiteral("Kocur śpi."));
    EXPECT_EQ(Selected(frame->redBottom), QStringLiteral("Kocur"));

    // A second click into the translation unlocks.
    EXPECT_FALSE(frame->HandleLeftClick(frame->redBottom->viewport()));
    EXPECT_FALSE(frame->WordLocked);
    // Off, the mode takes no clicks.
    frame->WindowCorrection = false;
    EXPECT_FALSE(frame->HandleLeftClick(frame->redBottom->viewport()));
}

TEST_F(SideViewTest, EncyclopediaMenusOpenTheEncodedArticleAddress) {
    QStringList opened;
    SetArticleOpener([&opened](const QString& address) {
        opened << address;
        return true;
    });
    QMenu owner;
    frame->OwnerEncyclopediaItem = owner.addMenu(new QMenu(&owner));
    frame->BuildEncyclopediaMenus();
    QMenu* own = frame->pmiWiki->menu();
    QMenu* owners = frame->OwnerEncyclopediaItem->menu();
    const QStringList captions = Captions(own);
    ASSERT_EQ(captions.size(), 3); // default, Polish, Spanish
    EXPECT_TRUE(captions[0].contains(QStringLiteral("domyślna")));
    EXPECT_EQ(Captions(owners), captions);
    EXPECT_EQ(owners->actions()[0]->data().toInt(), -1);
    EXPECT_EQ(own->actions()[0]->data().toInt(), LangSpanish);
    EXPECT_EQ(own->actions()[1]->data().toInt(), LangPolish);
    EXPECT_EQ(own->actions()[2]->data().toInt(), LangSpanish);

    // The meanings menu's headword in the Polish encyclopedia.
    Show();
    WriteTracked(*frame, 0, {Source("Niño.", {"Niño"})});
    WriteTracked(*frame, 1, {{QStringLiteral("Dziecko."), {{QStringLiteral("Dziecko"), Es("Niño"), Es("niño"), {}}}}});
    frame->TranslationMouseDown(Qt::RightButton, PointAt(frame->redBottom, 2));
    own->actions()[1]->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.last().contains(QStringLiteral("pl.")));
    EXPECT_TRUE(opened.last().endsWith(QStringLiteral("/wiki/ni%C3%B1o")));

    // The owner's default item: the active pane's selection in its language.
    frame->redTop->setFocus();
    QTextCursor cursor(frame->redTop->document());
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    frame->redTop->setTextCursor(cursor);
    owners->actions()[0]->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.last().contains(QStringLiteral("es.")));
    EXPECT_TRUE(opened.last().endsWith(QStringLiteral("/wiki/Ni%C3%B1o")));
}

TEST_F(SideViewTest, WhileARunGoesOnTheServicesDoNothing) {
    Show();
    WriteCatSentence(*frame);
    frame->WindowCorrection = true;
    CaretAt(frame->redBottom, 1);
    frame->SetRunning(true);
    EXPECT_FALSE(frame->FollowWordAtCaret());
    const QPoint overCat = PointAt(frame->redBottom, 1);
    frame->TranslationMouseDown(Qt::RightButton, overCat);
    frame->TrackTranslationHover(overCat.x(), overCat.y());
    EXPECT_EQ(frame->pmnZnaczenia->actions().first(), frame->pmiPrzerwa);
    EXPECT_EQ(frame->Panes[1].HoverInfo.Start, -1);
    EXPECT_FALSE(frame->HandleLeftClick(frame->redBottom->viewport()));
    const QPoint overSource = PointAt(frame->redTop, 1);
    frame->ShowSourceHint(overSource.x(), overSource.y());
    EXPECT_EQ(frame->Panes[0].HoverInfo.X, -1);
    frame->SetRunning(false);
}
