// The translator window's dictionaries menu opens the language tools on the
// pair of the current tab.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <memory>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/untArchiwumZdan.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlowaNietlumaczone.h"
#include "dictionary_window/untSlownikiArchiwizacja.h"
#include "dictionary_window/untSlownikiUzytkownika.h"
#include "foundation/untQXRConsts.h"
#include "main_window/tests/TestHome.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// Three of the tools open as ordinary windows, so they are checked for being visible once
// trigger() has returned. The two modal ones hold trigger() up until they are closed, so a script
// has to note and close them from inside.
TEST(DictionaryToolCommands, OpenTheirWindowsOnTheTabsPair) {
    PrepareHome("dictionary-tool-commands");
    InitAppVertana();
    // The argument is given before the window is created, because the first tab takes its pair
    // from the settings; the assertion on pair below confirms Polish to Spanish.
    Settings().InitDefaults(AppModeTrans, {"/transples"});
    Settings().ZapisujPlikiTymczasowe = false;
    Settings().PytajCzyZapisac = false;
    auto main = std::make_unique<TfrmMain>();
    main->show();
    QApplication::processEvents();
    ASSERT_NE(main->CurrentFrame, nullptr);
    const TDirectionId pair = main->CurrentFrame->Direction;
    ASSERT_EQ(pair, LanguagesToDirection(LangPolish, LangSpanish));

    main->Action("actArchiwumZdan")->trigger();
    EXPECT_TRUE(frmArchiwumZdan().isVisible());
    frmArchiwumZdan().hide();
    main->Action("actSlowaNietlumaczone")->trigger();
    EXPECT_TRUE(frmSlowaNietlumaczone().isVisible());
    frmSlowaNietlumaczone().hide();
    main->Action("actDodaj")->trigger();
    EXPECT_TRUE(frmSU().isVisible());
    frmSU().hide();

    // The modal ones: the list of user dictionaries and the backup.
    QStringList opened;
    const auto note = [&opened](QWidget* modal) {
        opened << modal->objectName();
        TModalScript::Close(modal);
    };
    {
        // One step for each dialog, in the order of the two triggers; the script has to outlive
        // both.
        TModalScript script({note, note});
        main->Action("actSlownikiUzytkownika")->trigger();
        main->Action("actSlownikiArchiwizacjaZapis")->trigger();
    }
    // Stops the test here if a dialog did not open, since opened[0] needs an entry.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QStringLiteral("frmSlownikiUzytkownika"));
    // The second dialog is told by its mode, still readable after it was closed: the action must
    // have opened it for a backup.
    EXPECT_EQ(frmSlownikiArchiwizacja().Mode(), TfrmSlownikiArchiwizacja::ModeBackup);
}

} // namespace
