// The translator window's test menu exists in developer builds only.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "foundation/untSystemInfo.h"
#include "main_window/tests/TestHome.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/untTransUstawienia.h"

namespace {

TEST(MainTestMenuTest, OnlyADeveloperBuildMakesIt) {
    PrepareHome(::testing::UnitTest::GetInstance()->current_test_info()->name());
    InitAppVertana();
    Settings().InitDefaults(AppModeTrans, {});
    TfrmMain main;
    QMenu* menu = main.findChild<QMenu*>(QStringLiteral("mniTesty"));
    // Checks both directions: the menu must be there in a developer build and must be missing in
    // any other. In the second case nothing is left to test and the test returns below.
    ASSERT_EQ(menu != nullptr, DeveloperBuild());
    if (!menu) return;
    QStringList items;
    // Separators are left out, and the lists are compared in order, so a moved item fails as well
    // as a missing one.
    for (QAction* item : menu->actions())
        if (!item->isSeparator()) items << item->objectName();
    EXPECT_EQ(items, (QStringList{"mniTestyPokazujKod", "mniTestyPokazujKomentarze", "mniOpcjeTestowe",
                                  "mniTestyFrekwencja", "mniAnalizaFrekwencyjna", "mniRozmiarSkrinowy",
                                  "mniPrzeladujSlowniki"}));
    // The two check items are the two developer options.
    Settings().TestoweZapisujKod = false;
    menu->actions().front()->toggle();
    EXPECT_TRUE(Settings().TestoweZapisujKod);
    // The option lives in the shared settings and not in the window, so it is switched off again
    // at the end.
    Settings().TestoweZapisujKod = false;
}

} // namespace
