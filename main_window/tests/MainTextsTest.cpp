// The interface texts of the translator window: every caption and hint in
// the interface language, switched at run time without touching a check
// mark or a selection; the toggling captions; the direction, interface
// language and working-mode lists. Pictures of the window and its menus in
// Polish and in Spanish.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QStatusBar>

#include <map>

#include "main_window/tests/RunWindowFixture.h"
#include "main_window/untMain.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// Every caption and hint of the window's actions, menus and widgets, and
// the check marks and selections.
struct TWindowTexts {
    // The key is the object's name, its count and the kind of text, such as "actNowy#0 text" or
    // "actNowy#0 hint". Two readings in different languages are matched by these keys.
    std::map<std::string, std::string> Texts;
    // Holds checkable actions and list items under keys of the same form, so that two readings can
    // be compared as whole maps.
    std::map<std::string, bool> Checks;
    // The selected index of the pair box; -1 is what a combo box gives when nothing is selected.
    int PairBox = -1;
};

// Named controls only, each name counted (the frames' controls repeat
// per tab); unnamed list items are checked on their own.
TWindowTexts Read(TfrmMain& main) {
    TWindowTexts read;
    std::map<QString, int> seen;
    // The count goes up with every call: the first object of a name becomes "#0", the next one
    // "#1". The keys of two readings therefore match only while the window holds the same objects
    // in the same order.
    const auto key = [&seen](const QObject* object) {
        return object->objectName().toStdString() + "#" + std::to_string(seen[object->objectName()]++);
    };
    for (const QAction* action : main.findChildren<QAction*>()) {
        if (action->isSeparator() || action->objectName().isEmpty()) continue;
        // Called once per action and kept, because a second call would give the hint or the check
        // mark another number than the text.
        const std::string name = key(action);
        read.Texts[name + " text"] = action->text().toStdString();
        read.Texts[name + " hint"] = action->toolTip().toStdString();
        if (action->isCheckable()) read.Checks[name] = action->isChecked();
    }
    for (const QMenu* menu : main.findChildren<QMenu*>())
        if (!menu->objectName().isEmpty()) read.Texts[key(menu) + " title"] = menu->title().toStdString();
    // A menu is a widget too, and its title was read above, so menus are left out of this pass.
    for (const QWidget* widget : main.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !qobject_cast<const QMenu*>(widget))
            read.Texts[key(widget) + " hint"] = widget->toolTip().toStdString();
    for (const QMenu* list : {main.mniKierunekTlumaczenia, main.mniJezykInterfejsu, main.pmnTrybPracy})
        for (const QAction* item : list->actions()) {
            // The items are keyed by their list and not by their own names. Each call moves the
            // list's count on, which gives every item of one list a key of its own.
            const std::string name = key(list) + " item";
            read.Texts[name] = item->text().toStdString();
            // The interface language's own item follows the language.
            if (list != main.mniJezykInterfejsu) read.Checks[name] = item->isChecked();
        }
    // The entries of the box are no objects with names, so their index is the key.
    for (int item = 0; item < main.cmbLanguagePair->count(); ++item)
        read.Texts["pair " + std::to_string(item)] = main.cmbLanguagePair->itemText(item).toStdString();
    read.PairBox = main.cmbLanguagePair->currentIndex();
    return read;
}

class TextsTest : public TRunWindowFixture {
  protected:
    void SetUp() override {
        TRunWindowFixture::SetUp();
        // What loading the settings runs: the after-load and the language
        // handlers.
        main->ApplySettings();
        // Runs after the settings are applied, so each test starts with the controls labelled in
        // the stored interface language.
        Settings().ApplyUILanguage();
    }
};



TEST_F(TextsTest, SpanishRelabelsEveryControlWithoutChangingAChoice) {
    TTransUstawienia& s = Settings();
    ASSERT_GT(s.UILanguages().Count(), 1);
    // Some choices are made before the first reading, so that a language change that put them back
    // to a default would show up in the comparison.
    main->Action("mniNarzedziaSlownikWOknieZLewej")->trigger();
    main->Action("mniFormatOdrebne")->trigger();
    main->pmnTrybPracy->actions()[1]->trigger();
    ASSERT_TRUE(main->Action("mniNarzedziaSlownikWOknieZLewej")->isChecked());
    // The first reading has to be the Polish one; the fixed Polish captions below confirm that the
    // texts are really applied.
    ASSERT_EQ(s.JezykInterfejsu, LangPolish);
    EXPECT_EQ(main->Action("actNowy")->text(), QStringLiteral("&Nowy"));
    EXPECT_EQ(main->Menu("mniPlik")->title(), QStringLiteral("&Plik"));
    EXPECT_EQ(main->Action("mniOpcjeGramatykaPl")->text(), QStringLiteral("&Gramatyka (polski)"));
    const TWindowTexts polish = Read(*main);
    WritePicture(*main, QStringLiteral("main-window-polish"));

    s.SetUILanguage(LangSpanish);
    // Makes sure the switch took place, since the expected texts below are all looked up in the
    // current interface language.
    ASSERT_EQ(InterfaceLanguage(), LangSpanish);
    const TWindowTexts spanish = Read(*main);
    WritePicture(*main, QStringLiteral("main-window-spanish"));
    // Relabelling must not touch the state: every check mark and the selected pair are the same as
    // before the switch.
    EXPECT_EQ(spanish.Checks, polish.Checks);
    EXPECT_EQ(spanish.PairBox, polish.PairBox);
    // Equal sizes, together with the lookup of each Polish key further down, show that both
    // readings have exactly the same keys.
    EXPECT_EQ(spanish.Texts.size(), polish.Texts.size());

    // Every control of the table, the grammar items, the lists.
    for (const char* name : {"actNowy", "actOtworz", "actCofnij", "actZmienWielkoscAuto", "actTlumacz", "actSlownik",
                             "mniNarzedziaSlownikWOknieBrak", "mniOpcjeTrybPracy", "actCzcionkaInterfejsu",
                             "mniPomocInformacje", "mniNarzedziaUsunZnaki", "mniTlumaczSchowekNowy"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(main->Action(name)->text(), QString());
    }
    int changed = 0;
    for (const auto& [key, text] : polish.Texts) {
        const auto found = spanish.Texts.find(key);
        ASSERT_NE(found, spanish.Texts.end()) << key;
        // Some texts may be the same in both languages, so a single match is no failure. The total
        // is held against a lower bound instead.
        if (found->second != text) ++changed;
    }
    EXPECT_GT(changed, 200);
    // The number is looked up at the moment of the call, which gives the Spanish text here.
    const auto expectText = [](const QString& shown, int number) { EXPECT_EQ(shown, UiTextQ(number)); };
    expectText(main->Menu("mniPlik")->title(), 251);
    expectText(main->Menu("mniZmienWielkosc")->title(), 313);
    expectText(main->Menu("mniTlumaczSchowek")->title(), 424);
    expectText(main->Action("mniPlikZakoncz")->text(), 260);
    expectText(main->Action("actTlumaczPoAkapicie")->text(), 445);
    expectText(main->Action("actNarzedziaPodpowiedziWDymkach")->text(), 808);
    expectText(main->pmiZmien->text(), 583);
    expectText(main->btnTrybPracy->toolTip(), 164);
    expectText(main->btnOpcje->toolTip(), 167);
    expectText(main->cmbLanguagePair->toolTip(), 471);
    expectText(main->findChild<QAction*>(QStringLiteral("btnFormatIncIndent"))->toolTip(), 212);
    // This caption is put together from two texts, the second one in brackets, in the pattern of
    // "&Gramatyka (polski)" above.
    EXPECT_EQ(main->Action("mniOpcjeGramatykaEs")->text(),
              QStringLiteral("%1 (%2)").arg(UiTextQ(457), UiTextQ(42)));
    // The hint is the caption with the accelerator mark taken out, so it needs no text number of
    // its own.
    EXPECT_EQ(main->Action("actZapisz")->toolTip(), QString(UiTextQ(254)).remove(QLatin1Char('&')));
    EXPECT_EQ(main->btnTlumacz->toolTip(), main->Action("actTlumacz")->toolTip());
    const std::vector<TTranslationPairItem>& pairs = s.Pairs().Items();
    // The pairs, the direction menu and the pair box run in the same order, and one index must
    // find the same pair in all three.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(main->mniKierunekTlumaczenia->actions()[static_cast<int>(i)]->text(),
                  QString::fromStdU16String(PairCaption(pairs[i].Pair)));
        EXPECT_EQ(main->cmbLanguagePair->itemText(static_cast<int>(i)),
                  QString::fromStdU16String(PairCaption(pairs[i].Pair)));
    }
    EXPECT_EQ(main->pmnTrybPracy->actions()[1]->text(), QString::fromStdU16String(s.TranslationModes()[1].NameW));
    // The item carries its mode's index in the Tag property, which must survive the change of its
    // caption.
    EXPECT_EQ(main->pmnTrybPracy->actions()[1]->property("Tag").toInt(), 1);
    // The interface languages in their own language.
    EXPECT_EQ(main->mniJezykInterfejsu->actions()[0]->text(), QStringLiteral("Polski"));
    EXPECT_EQ(main->mniJezykInterfejsu->actions()[1]->text(), QStringLiteral("Español"));
    // The check mark in this list has moved to the chosen language, which is why the reading
    // leaves this list's marks out of its comparison.
    EXPECT_TRUE(main->mniJezykInterfejsu->actions()[1]->isChecked());

    // Menus in Spanish, then back in Polish.
    for (QAction* top : main->menuBar()->actions()) {
        QMenu* menu = top->menu();
        // The menu is shown before it is drawn into the picture and hidden again before the next
        // one opens.
        menu->popup(main->mapToGlobal(QPoint(0, 0)));
        WritePicture(*menu, QStringLiteral("main-menu-spanish-") + menu->objectName());
        menu->hide();
    }
    s.SetUILanguage(LangPolish);
    const TWindowTexts back = Read(*main);
    // After the way back every text must equal the first Polish reading exactly, so a Spanish text
    // left behind or a key that wasn't there before fails here.
    for (const auto& [key, text] : back.Texts) {
        const auto found = polish.Texts.find(key);
        EXPECT_TRUE(found != polish.Texts.end() && found->second == text) << key << ": " << text;
    }
    for (QAction* top : main->menuBar()->actions()) {
        QMenu* menu = top->menu();
        menu->popup(main->mapToGlobal(QPoint(0, 0)));
        WritePicture(*menu, QStringLiteral("main-menu-polish-") + menu->objectName());
        menu->hide();
    }
}

TEST_F(TextsTest, ToggleCaptionsFollowTheirStateAndNoTextShowsAnAmpersand) {
    TTransUstawienia& s = Settings();
    const TTekstyW& texts = s.TekstyW();
    // The clipboard import: 410 while off, 411 while on.
    s.ClipboardImport = true;
    // The option is set directly and not through its menu item, so the captions have to be applied
    // by hand.
    main->ApplyInterfaceTexts();
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(411));
    s.ClipboardImport = false;
    main->ApplyInterfaceTexts();
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(410));

    // One row ties a menu item to the option it switches and to the pair of captions it chooses
    // from. The option is a pointer to member, so its value is read from the settings at the time
    // of the check.
    struct TToggle {
        const char* Item;
        TRelaxed<bool> TTransUstawienia::*State;
        TTwoStateCaption Caption;
    };
    for (const TToggle& row : {TToggle{"mniFormatPasek", &TTransUstawienia::PasekFormatowania,
                                       TTwoStateCaption::FormattingBar},
                               TToggle{"mniOpcjePaskiStanu", &TTransUstawienia::PaskiStanu,
                                       TTwoStateCaption::PaneStatusBars},
                               TToggle{"mniOpcjePasekStanuProgramu", &TTransUstawienia::PasekStanuProgramu,
                                       TTwoStateCaption::ProgramStatusBar},
                               TToggle{"mniOpcjePasekNarz", &TTransUstawienia::PasekNarzedziowy,
                                       TTwoStateCaption::Toolbar}}) {
        SCOPED_TRACE(row.Item);
        // Two triggers check the caption after a change in each direction, whatever the option was
        // at the start.
        for (int i = 0; i < 2; ++i) {
            main->Action(row.Item)->trigger();
            // The expected caption is worked out from the option after the trigger, so the item
            // and the setting have to agree.
            EXPECT_EQ(main->Action(row.Item)->text(), QString::fromStdU16String(texts.TwoState(row.Caption, s.*row.State)));
        }
    }
    // The same rule with plain numbers: 461 while the toolbar option is on, 462 while it is off.
    EXPECT_EQ(main->Action("mniOpcjePasekNarz")->text(), UiTextQ(s.PasekNarzedziowy ? 461 : 462));
    EXPECT_EQ(main->stbMain->isVisible(), static_cast<bool>(s.PasekStanuProgramu));
    main->Action("actWidok")->trigger();
    // This caption depends on the layout of the current tab's frame and not on an option in the
    // settings: 466 when WidokPoziomy is set, 467 otherwise.
    EXPECT_EQ(main->Action("actWidok")->text(), UiTextQ(main->CurrentFrame->WidokPoziomy ? 466 : 467));

    // Two pairs, two direction items, the current one checked.
    ASSERT_EQ(s.Pairs().Count(), 2);
    const QList<QAction*> directions = main->mniKierunekTlumaczenia->actions();
    ASSERT_EQ(directions.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(directions[i]->isChecked(), s.Pairs().GetItem(i)->Pair == main->CurrentPair);
    // Triggers the direction that is not chosen, so that the pair really changes: with item 0
    // checked this is item 1.
    directions[directions[0]->isChecked() ? 1 : 0]->trigger();
    // The two marks add up to 1 only when exactly one is set, so the old direction has lost its
    // mark.
    EXPECT_EQ(directions[0]->isChecked() + directions[1]->isChecked(), 1);
    // The position of the checked item must lead to the window's current pair.
    EXPECT_EQ(s.Pairs().GetItem(directions[0]->isChecked() ? 0 : 1)->Pair, main->CurrentPair);

    // Hints never show the accelerator mark, captions never a doubled one.
    for (TLanguageId language : {LangPolish, LangSpanish}) {
        s.SetUILanguage(language);
        main->ApplyInterfaceTexts();
        // Goes through every action of the window, unnamed ones too, because a stray mark can be
        // in any of them.
        for (const QAction* action : main->findChildren<QAction*>()) {
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_FALSE(action->toolTip().contains(QLatin1Char('&'))) << action->toolTip().toStdString();
            EXPECT_FALSE(action->text().contains(QLatin1String("&&"))) << action->text().toStdString();
        }
        for (const QMenu* menu : main->findChildren<QMenu*>())
            EXPECT_FALSE(menu->title().contains(QLatin1String("&&"))) << menu->title().toStdString();
        for (const QWidget* widget : main->findChildren<QWidget*>())
            EXPECT_FALSE(widget->toolTip().contains(QLatin1Char('&'))) << widget->objectName().toStdString();
    }
    // Leaves the shared settings in Polish, the language the other tests of this fixture begin
    // with.
    s.SetUILanguage(LangPolish);
}

// The captions and hints of the window's controls with their text numbers,
// in the order they are set.
enum class TShown { Caption, Hint };
// One expectation: the object name of a control, which of its texts is meant, and the number that
// text is looked up by.
struct TControlText {
    const char* Control;
    TShown Property;
    int Text;
};
// Text numbers may repeat: 304 serves two copy actions, and 471 is a menu's caption and the pair
// box's hint. Control names must not repeat, because the table test stores one text per name and a
// second row would overwrite the first.
const TControlText ControlTexts[] = {
    {"mniPlik", TShown::Caption, 251},
    {"actNowy", TShown::Caption, 252},
    {"actOtworz", TShown::Caption, 253},
    {"actZapisz", TShown::Caption, 254},
    {"actZapiszJako", TShown::Caption, 255},
    {"actImport", TShown::Caption, 256},
    {"actEksport", TShown::Caption, 257},
    {"actDrukuj", TShown::Caption, 258},
    {"actUstawieniaDrukarki", TShown::Caption, 259},
    {"mniPlikZakoncz", TShown::Caption, 260},
    {"actDolaczPlik", TShown::Caption, 261},
    {"actWyslijTlumaczenie", TShown::Caption, 262},
    {"actOtworzTlumaczenie", TShown::Caption, 263},
    {"actWorkplaceOpen", TShown::Caption, 264},
    {"actWorkplaceSave", TShown::Caption, 265},
    {"actZamknijZakladke", TShown::Caption, 267},
    {"actZamknijWszystkieZakladki", TShown::Caption, 269},
    {"actTlumaczPlikHTML", TShown::Caption, 268},
    {"mniEdycja", TShown::Caption, 301},
    {"actCofnij", TShown::Caption, 302},
    {"actWytnij", TShown::Caption, 303},
    {"actKopiuj", TShown::Caption, 304},
    {"actKopiuj2", TShown::Caption, 304},
    {"actWklej", TShown::Caption, 305},
    {"actWyczysc", TShown::Caption, 306},
    {"actZaznaczWszystko", TShown::Caption, 307},
    {"actSzukaj", TShown::Caption, 308},
    {"actZamien", TShown::Caption, 309},
    {"mniEdycjaUsunPrzeklad", TShown::Caption, 310},
    {"actZaznaczZdanie", TShown::Caption, 311},
    {"actRozszerzZaznaczenie", TShown::Caption, 312},
    {"mniZmienWielkosc", TShown::Caption, 313},
    {"actZmienWielkoscDuze", TShown::Caption, 314},
    {"actZmienWielkoscMale", TShown::Caption, 315},
    {"actZmienWielkoscZdanie", TShown::Caption, 316},
    {"actZmienWielkoscKapitalizuj", TShown::Caption, 317},
    {"actZmienWielkoscZamien", TShown::Caption, 318},
    {"actZmienWielkoscAuto", TShown::Caption, 319},
    {"mniFormat", TShown::Caption, 351},
    {"actCzcionka", TShown::Caption, 352},
    {"mniFormatOdrebne", TShown::Caption, 355},
    {"mniFormatUstawieniaStand", TShown::Caption, 356},
    {"actCzcionkaEdycji", TShown::Caption, 357},
    {"mniNarzedzia", TShown::Caption, 401},
    {"actTlumacz", TShown::Caption, 402},
    {"actTlumaczOdKursora", TShown::Caption, 403},
    {"actTlumaczDoKursora", TShown::Caption, 404},
    {"actTlumaczZaznaczenie", TShown::Caption, 405},
    {"actTlumaczPoZdaniu", TShown::Caption, 406},
    {"actTlumaczPoAkapicie", TShown::Caption, 445},
    {"mniNarzedziaSprawdzPisownie", TShown::Caption, 409},
    {"actWordEksport", TShown::Caption, 412},
    {"mniNarzedziaUsunZnaki", TShown::Caption, 413},
    {"actSledzZdania", TShown::Caption, 414},
    {"actZdania", TShown::Caption, 415},
    {"actPonowniePrzetlumacz", TShown::Caption, 416},
    {"actDodajZdanieDoArchiwum", TShown::Caption, 432},
    {"mniAutokorektaWOknie", TShown::Caption, 417},
    {"mniNarzedziaSlownikWOknie", TShown::Caption, 418},
    {"mniNarzedziaSlownikWOknieBrak", TShown::Caption, 419},
    {"mniNarzedziaSlownikWOknieZLewej", TShown::Caption, 420},
    {"mniNarzedziaSlownikWOknieZPrawej", TShown::Caption, 421},
    {"actSledzSlowa", TShown::Caption, 422},
    {"actTlumaczBiezaceZdanie", TShown::Caption, 423},
    {"mniTlumaczSchowek", TShown::Caption, 424},
    {"mniTlumaczSchowekDolacz", TShown::Caption, 425},
    {"mniTlumaczSchowekNowy", TShown::Caption, 426},
    {"actPisowniaOpcje", TShown::Caption, 427},
    {"actNarzedziaPodpowiedziWDymkach", TShown::Caption, 808},
    {"mniSlowniki", TShown::Caption, 431},
    {"actSlownik", TShown::Caption, 407},
    {"actDodaj", TShown::Caption, 408},
    {"actSlownikiUzytkownika", TShown::Caption, 428},
    {"actArchiwumZdan", TShown::Caption, 429},
    {"actArchiwumZdanDodaj", TShown::Caption, 430},
    {"actSlowaNietlumaczone", TShown::Caption, 441},
    {"actSlownikiArchiwizacjaZapis", TShown::Caption, 442},
    {"actSlownikiArchiwizacjaOdczyt", TShown::Caption, 443},
    {"mniOpcje", TShown::Caption, 451},
    {"mniOpcjeTrybPracy", TShown::Caption, 452},
    {"mniOpcjeTekst", TShown::Caption, 453},
    {"mniOpcjeInne", TShown::Caption, 454},
    {"mniOpcjePreferencje", TShown::Caption, 455},
    {"mniOpcjeKlawiatura", TShown::Caption, 456},
    {"mniOpcjeHotKey", TShown::Caption, 468},
    {"mniOpcjeZapiszPref", TShown::Caption, 458},
    {"actCzcionkaInterfejsu", TShown::Caption, 465},
    {"mniKierunekTlumaczenia", TShown::Caption, 471},
    {"mniJezykInterfejsu", TShown::Caption, 470},
    {"actKonwersjaPodczasTlumaczenia", TShown::Caption, 482},
    {"mniPomoc", TShown::Caption, 501},
    {"actPomoc", TShown::Caption, 502},
    {"mniPomocInformacje", TShown::Caption, 504},
    {"mniKonwerterJedn", TShown::Caption, 505},
    {"actSprawdzAktualizacje", TShown::Caption, 506},
    {"mniPomocOdmieniacz", TShown::Caption, 529},
    {"pmiWiki", TShown::Caption, 640},
    {"btnTrybPracy", TShown::Hint, 164},
    {"btnOpcje", TShown::Hint, 167},
    {"cmbLanguagePair", TShown::Hint, 471},
    {"cmbCzcionka", TShown::Hint, 202},
    {"cmbCzcionkaRozmiar", TShown::Hint, 203},
    {"btnFormatBold", TShown::Hint, 204},
    {"btnFormatItalic", TShown::Hint, 205},
    {"btnFormatUnderline", TShown::Hint, 206},
    {"btnFormatParLeft", TShown::Hint, 207},
    {"btnFormatParCenter", TShown::Hint, 208},
    {"btnFormatParRight", TShown::Hint, 209},
    {"btnFormatBullets", TShown::Hint, 210},
    {"btnFormatDecIndent", TShown::Hint, 211},
    {"btnFormatIncIndent", TShown::Hint, 212},
    {"pmiTlumaczZawsze", TShown::Caption, 581},
    {"pmiTlumaczProfil", TShown::Caption, 582},
    {"pmiZmien", TShown::Caption, 583},
};

// What every control of that name shows, wherever it is (an action, a menu,
// a toolbar widget, a frame's own item).
QStringList Shown(TfrmMain& main, const TControlText& row) {
    const QString name = QString::fromLatin1(row.Control);
    QStringList shown;
    // The search goes through all levels of the window, so controls of the same name in several
    // tabs are all collected and all of them must be right.
    for (const QAction* action : main.findChildren<QAction*>(name))
        shown << (row.Property == TShown::Caption ? action->text() : action->toolTip());
    for (const QWidget* widget : main.findChildren<QWidget*>(name)) {
        // A menu has a title, while other widgets have no caption that is common to all of them.
        // For a caption row they add nothing, and for a hint row they give their tool tip.
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            shown << (row.Property == TShown::Caption ? menu->title() : menu->toolTip());
        else if (row.Property == TShown::Hint)
            shown << widget->toolTip();
    }
    // The meanings menu's items of every tab, which carry no name.
    for (int tab = 0; tab < main.Tabs.Count(); ++tab) {
        // These two items can't be found by object name, so they are reached through each tab's
        // frame and matched against the name in the row.
        const TfraTranslationWindow& frame = *main.Tabs.Items(tab).Frame;
        if (name == QLatin1String("pmiTlumaczZawsze")) shown << frame.pmiTlumaczZawsze->text();
        if (name == QLatin1String("pmiTlumaczProfil")) shown << frame.pmiTlumaczProfil->text();
    }
    // An empty list means that no control of that name exists, and the caller treats that as a
    // failure.
    return shown;
}

TEST_F(TextsTest, EveryControlOfTheTableShowsItsTextInEachInterfaceLanguage) {
    TTransUstawienia& s = Settings();
    // The items are taken once and used through both switches, so relabelling the window has to
    // keep these same action objects.
    const QList<QAction*> languages = main->mniJezykInterfejsu->actions();
    ASSERT_EQ(languages.size(), 2);
    std::map<std::string, QString> polish;
    // Chosen from the interface-language menu, Spanish first.
    for (const int item : {1, 0}) {
        languages[item]->trigger();
        const TLanguageId language = item == 1 ? LangSpanish : LangPolish;
        ASSERT_EQ(InterfaceLanguage(), language);
        // The language in use and the stored setting are checked separately, since choosing from
        // the menu has to change both.
        ASSERT_EQ(static_cast<TLanguageId>(s.JezykInterfejsu), language);
        EXPECT_TRUE(languages[item]->isChecked());
        EXPECT_FALSE(languages[1 - item]->isChecked());
        int differ = 0;
        for (const TControlText& row : ControlTexts) {
            SCOPED_TRACE(std::string(row.Control) + " " + std::to_string(row.Text));
            const QString expected = UiTextQ(row.Text);
            // An empty text would also match a control that was never labelled, so it can't count
            // as a proof.
            ASSERT_FALSE(expected.isEmpty());
            const QStringList shown = Shown(*main, row);
            // With no control found, the comparison below would run zero times and pass.
            ASSERT_FALSE(shown.isEmpty()) << "no such control";
            for (const QString& text : shown) EXPECT_EQ(text, expected);
            // The first pass fills the map with the Spanish texts. The second pass compares the
            // Polish ones with them and counts the controls whose texts differ.
            if (language == LangSpanish)
                polish[row.Control] = expected;
            else if (polish[row.Control] != expected)
                ++differ;
        }
        // The count is complete only after the second pass. It is a lower bound, because some
        // words may be the same in both languages.
        if (language == LangPolish) {
            EXPECT_GT(differ, 80) << "the two languages have their own texts";
        }
        // The actions' hints are their captions without the accelerator mark.
        for (const QAction* action : main->findChildren<QAction*>()) {
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_FALSE(action->toolTip().contains(QLatin1Char('&'))) << action->toolTip().toStdString();
        }
        // For a sample of actions the hint is compared in full. The check above finds only a
        // leftover mark, not a hint that belongs to another caption.
        for (const char* name : {"actNowy", "actWorkplaceSave", "actKopiuj2", "actTlumacz", "actArchiwumZdanDodaj",
                                 "actKonwersjaPodczasTlumaczenia", "actPomoc"})
            EXPECT_EQ(main->Action(name)->toolTip(), QString(main->Action(name)->text()).remove(QLatin1Char('&')))
                << name;
    }
}

// While a run goes on the translate button is the stop button: a change of
// the interface language gives it the stop hint in the new language.
TEST_F(TextsTest, TheStopHintStaysOnTheTranslateButtonWhenTheLanguageChangesDuringARun) {
    // The flag alone stands for a run, and no translation is started.
    main->Busy = true;
    Settings().SetUILanguage(LangSpanish);
    // Text 111 is looked up after the switch, so the Spanish hint is expected.
    EXPECT_EQ(main->btnTlumacz->toolTip(), UiTextQ(111));
    // The flag is cleared before the next language change, because that change is what gives the
    // button its hint again. In the other order the stop hint would be set once more.
    main->Busy = false;
    Settings().SetUILanguage(LangPolish);
    EXPECT_EQ(main->btnTlumacz->toolTip(), main->Action("actTlumacz")->toolTip());
}

} // namespace
