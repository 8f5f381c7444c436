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
    std::map<std::string, std::string> Texts;
    std::map<std::string, bool> Checks;
    int PairBox = -1;
};

// Named controls only, each name counted (the frames' controls repeat
// per tab); unnamed list items are checked on their own.
TWindowTexts Read(TfrmMain& main) {
    TWindowTexts read;
    std::map<QString, int> seen;
    const auto key = [&seen](const QObject* object) {
        return object->objectName().toStdString() + "#" + std::to_string(seen[object->objectName()]++);
    };
    for (const QAction* action : main.findChildren<QAction*>()) {
        if (action->isSeparator() || action->objectName().isEmpty()) continue;
        const std::string name = key(action);
        read.Texts[name + " text"] = action->text().toStdString();
        read.Texts[name + " hint"] = action->toolTip().toStdString();
        if (action->isCheckable()) read.Checks[name] = action->isChecked();
    }
    for (const QMenu* menu : main.findChildren<QMenu*>())
        if (!menu->objectName().isEmpty()) read.Texts[key(menu) + " title"] = menu->title().toStdString();
    for (const QWidget* widget : main.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !qobject_cast<const QMenu*>(widget))
            read.Texts[key(widget) + " hint"] = widget->toolTip().toStdString();
    for (const QMenu* list : {main.mniKierunekTlumaczenia, main.mniJezykInterfejsu, main.pmnTrybPracy})
        for (const QAction* item : list->actions()) {
            const std::string name = key(list) + " item";
            read.Texts[name] = item->text().toStdString();
            // The interface language's own item follows the language.
            if (list != main.mniJezykInterfejsu) read.Checks[name] = item->isChecked();
        }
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
        Settings().ApplyUILanguage();
    }
};



TEST_F(TextsTest, SpanishRelabelsEveryControlWithoutChangingAChoice) {
    TTransUstawienia& s = Settings();
    ASSERT_GT(s.UILanguages().Count(), 1);
    main->Action("mniNarzedziaSlownikWOknieZLewej")->trigger();
    main->Action("mniFormatOdrebne")->trigger();
    main->pmnTrybPracy->actions()[1]->trigger();
    ASSERT_TRUE(main->Action("mniNarzedziaSlownikWOknieZLewej")->isChecked());
    ASSERT_EQ(s.JezykInterfejsu, LangPolish);
    EXPECT_EQ(main->Action("actNowy")->text(), QStringLiteral("&Nowy"));
    EXPECT_EQ(main->Menu("mniPlik")->title(), QStringLiteral("&Plik"));
    EXPECT_EQ(main->Action("mniOpcjeGramatykaPl")->text(), QStringLiteral("&Gramatyka (polski)"));
    const TWindowTexts polish = Read(*main);
    WritePicture(*main, QStringLiteral("main-window-polish"));

    s.SetUILanguage(LangSpanish);
    ASSERT_EQ(InterfaceLanguage(), LangSpanish);
    const TWindowTexts spanish = Read(*main);
    WritePicture(*main, QStringLiteral("main-window-spanish"));
    EXPECT_EQ(spanish.Checks, polish.Checks);
    EXPECT_EQ(spanish.PairBox, polish.PairBox);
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
        if (found->second != text) ++changed;
    }
    EXPECT_GT(changed, 200);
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
    EXPECT_EQ(main->Action("mniOpcjeGramatykaEs")->text(),
              QStringLiteral("%1 (%2)").arg(UiTextQ(457), UiTextQ(42)));
    EXPECT_EQ(main->Action("actZapisz")->toolTip(), QString(UiTextQ(254)).remove(QLatin1Char('&')));
    EXPECT_EQ(main->btnTlumacz->toolTip(), main->Action("actTlumacz")->toolTip());
    const std::vector<TTranslationPairItem>& pairs = s.Pairs().Items();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(main->mniKierunekTlumaczenia->actions()[static_cast<int>(i)]->text(),
                  QString::fromStdU16String(PairCaption(pairs[i].Pair)));
        EXPECT_EQ(main->cmbLanguagePair->itemText(static_cast<int>(i)),
                  QString::fromStdU16String(PairCaption(pairs[i].Pair)));
    }
    EXPECT_EQ(main->pmnTrybPracy->actions()[1]->text(), QString::fromStdU16String(s.TranslationModes()[1].NameW));
    EXPECT_EQ(main->pmnTrybPracy->actions()[1]->property("Tag").toInt(), 1);
    // The interface languages in their own language.
    EXPECT_EQ(main->mniJezykInterfejsu->actions()[0]->text(), QStringLiteral("Polski"));
    EXPECT_EQ(main->mniJezykInterfejsu->actions()[1]->text(), QStringLiteral("Español"));
    EXPECT_TRUE(main->mniJezykInterfejsu->actions()[1]->isChecked());

    // Menus in Spanish, then back in Polish.
    for (QAction* top : main->menuBar()->actions()) {
        QMenu* menu = top->menu();
        menu->popup(main->mapToGlobal(QPoint(0, 0)));
        WritePicture(*menu, QStringLiteral("main-menu-spanish-") + menu->objectName());
        menu->hide();
    }
    s.SetUILanguage(LangPolish);
    const TWindowTexts back = Read(*main);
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
    main->ApplyInterfaceTexts();
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(411));
    s.ClipboardImport = false;
    main->ApplyInterfaceTexts();
    EXPECT_EQ(main->Action("mniNarzedziaImportuj")->text(), UiTextQ(410));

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
        for (int i = 0; i < 2; ++i) {
            main->Action(row.Item)->trigger();
            EXPECT_EQ(main->Action(row.Item)->text(), QString::fromStdU16String(texts.TwoState(row.Caption, s.*row.State)));
        }
    }
    EXPECT_EQ(main->Action("mniOpcjePasekNarz")->text(), UiTextQ(s.PasekNarzedziowy ? 461 : 462));
    EXPECT_EQ(main->stbMain->isVisible(), static_cast<bool>(s.PasekStanuProgramu));
    main->Action("actWidok")->trigger();
    EXPECT_EQ(main->Action("actWidok")->text(), UiTextQ(main->CurrentFrame->WidokPoziomy ? 466 : 467));

    // Two pairs, two direction items, the current one checked.
    ASSERT_EQ(s.Pairs().Count(), 2);
    const QList<QAction*> directions = main->mniKierunekTlumaczenia->actions();
    ASSERT_EQ(directions.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(directions[i]->isChecked(), s.Pairs().GetItem(i)->Pair == main->CurrentPair);
    directions[directions[0]->isChecked() ? 1 : 0]->trigger();
    EXPECT_EQ(directions[0]->isChecked() + directions[1]->isChecked(), 1);
    EXPECT_EQ(s.Pairs().GetItem(directions[0]->isChecked() ? 0 : 1)->Pair, main->CurrentPair);

    // Hints never show the accelerator mark, captions never a doubled one.
    for (TLanguageId language : {LangPolish, LangSpanish}) {
        s.SetUILanguage(language);
        main->ApplyInterfaceTexts();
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
    s.SetUILanguage(LangPolish);
}

} // namespace
