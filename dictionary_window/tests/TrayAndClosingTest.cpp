// The dictionary window in the notification area (a fake icon in place of
// the desktop's), its hidden start, stay on top, and the exit that saves the
// settings and the user data.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untTrayIcon.h"
#include "settings/untTransUstawienia.h"

namespace {

// Stands in for the desktop's notification area and records what the window asks of it, so that
// minimising, closing, hidden starts and exit can be checked without a desktop. The fixture
// registers a maker that gives each new window a TFakeTray. The tests then change the window or
// trigger the menu and icon callbacks, and compare the tray's state with the window's visibility
// and EndRequests. Options are read from the process-wide Settings(), so TearDown puts them back.
class TFakeTray : public TTrayIcon {
  public:
    TFakeTray(bool available, QMenu* menu) : Menu(menu), available_(available) {}
    bool Available() const override { return available_; }
    void Add(const QIcon& icon, const QString& tip) override {
        added_ = true;
        IconGiven = !icon.isNull();
        Tip = tip;
    }
    void Remove() override { added_ = false; }
    bool Added() const override { return added_; }

    QMenu* Menu;
    QString Tip;
    bool IconGiven = false;

  private:
    bool available_;
    bool added_ = false;
};

class TrayAndClosingTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        Settings().JezykInterfejsu = LangPolish;
        // trayAvailable_ is read when a window asks for its icon, and the fake keeps that value. A
        // test must therefore set it before it makes the window.
        SetTrayIconMaker([this](QMenu* menu) { return std::make_unique<TFakeTray>(trayAvailable_, menu); });
    }
    void TearDown() override {
        // The maker holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        SetTrayIconMaker(nullptr);
        Settings().MinimalizujDoTraya = false;
        Settings().HiddenStart = false;
        Settings().NaWierzchu = false;
        DictionaryWindowTest::TearDown();
    }
    std::unique_ptr<TfrmSlownikZew> MakeMainWindow() {
        auto window = MakeWindow(AppModeExtDict, EsPl());
        // Replaces the action that ends the program with nothing, so that a test can exit the
        // window and go on. EndRequests still counts the attempts.
        window->OnEndProgram = [] {};
        return window;
    }
    // The cast holds only because the maker set in SetUp creates nothing but TFakeTray.
    static TFakeTray& Tray(const TfrmSlownikZew& window) { return *static_cast<TFakeTray*>(window.Tray()); }

    bool trayAvailable_ = true;
};

TEST_F(TrayAndClosingTest, WithTheOptionOnMinimisingAndClosingGoToTheNotificationArea) {
    Settings().MinimalizujDoTraya = true;
    auto window = MakeMainWindow();
    TFakeTray& tray = Tray(*window);
    EXPECT_FALSE(tray.Added());

    window->setWindowState(Qt::WindowMinimized);
    // Minimising to the icon does not finish within the call, so the test runs events until the
    // icon appears, for at most two seconds.
    ASSERT_TRUE(WaitUntil([&] { return tray.Added(); }, 2000));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(tray.Tip, QStringLiteral("Słownik hiszpańsko-polski"));
    EXPECT_TRUE(tray.IconGiven);
    // A double click brings it back and removes the icon.
    tray.OnDoubleClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(tray.Added());

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tray.Added());
    // With the option on, closing only hides the window: no end of the program was requested.
    EXPECT_EQ(window->EndRequests, 0);

    // The icon's menu: "Otwórz" by default, then "Za&kończ".
    QMenu& menu = *tray.Menu;
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.defaultAction(), window->pmiTrayOtworz);
    EXPECT_EQ(window->pmiTrayOtworz->text(), QStringLiteral("Otwórz"));
    EXPECT_EQ(window->pmiTrayZamknij->text(), QStringLiteral("Za&kończ"));
    menu.popup(QPoint(100, 100));
    QTest::qWait(30);
    WritePicture(menu, QStringLiteral("dictionary-tray-menu"));
    menu.hide();
    window->pmiTrayOtworz->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(tray.Added());
}

TEST_F(TrayAndClosingTest, WithoutTheOptionOrANotificationAreaTheWindowMinimisesAndClosingEnds) {
    for (const bool option : {false, true}) {
        Settings().MinimalizujDoTraya = option;
        // Two cases, each lacking one condition: the option off with an area available, and the
        // option on without one. Both must behave like an ordinary window.
        trayAvailable_ = !option; // the option without a notification area
        auto window = MakeMainWindow();
        window->setWindowState(Qt::WindowMinimized);
        Pump(50);
        // Qt counts a minimised window as visible, so this separates it from one hidden behind an
        // icon.
        EXPECT_TRUE(window->isVisible()) << option;
        EXPECT_TRUE(window->isMinimized()) << option;
        EXPECT_FALSE(Tray(*window).Added()) << option;
        window->showNormal();
        window->close();
        // Each pass makes a new window, so its count starts at zero and a single close gives 1.
        EXPECT_EQ(window->EndRequests, 1) << option;
        EXPECT_FALSE(Tray(*window).Added()) << option;
    }
}

TEST_F(TrayAndClosingTest, AHiddenStartShowsTheIconOrWithoutANotificationAreaAMinimisedWindow) {
    Settings().HiddenStart = true;
    Settings().DictionaryPair = EsPl();
    for (const bool available : {true, false}) {
        trayAvailable_ = available;
        SetAppMode(AppModeExtDict);
        // The window is built directly and nothing here shows it, so whatever is visible
        // afterwards is the doing of its own hidden start.
        TfrmSlownikZew window;
        window.OnEndProgram = [] {};
        Pump(50);
        EXPECT_EQ(Tray(window).Added(), available);
        EXPECT_EQ(window.isVisible(), !available);
        EXPECT_EQ(window.isMinimized(), !available);
    }
}

TEST_F(TrayAndClosingTest, ExitSavesTheSettingsAndTheUserDataAndASecondStartFindsThem) {
    Settings().ZapamietujPolozenieOkna = true;
    Settings().MinimalizujDoTraya = true;
    const std::filesystem::path user = dir_ / "user";
    // Clears the user folder except for the .not files, so that any other file with content found
    // after the exit was written by that exit.
    for (const auto& entry : std::filesystem::directory_iterator(user))
        if (entry.path().extension() != ".not") std::filesystem::remove(entry.path());
    {
        auto window = MakeMainWindow();
        window->setGeometry(40, 50, 640, 420);
        Pump(30);
        // Starts from an empty history, so the two lookups are exactly what the second start has
        // to find.
        window->ClearHistory();
        window->Lookup("gato", false);
        window->Lookup("perro", false);
        window->close(); // to the notification area
        ASSERT_TRUE(Tray(*window).Added());
        // Closing went to the icon because of the option. The menu's command is what really ends
        // the program, saves, and takes the icon away.
        window->pmiTrayZamknij->trigger();
        EXPECT_EQ(window->EndRequests, 1);
        EXPECT_FALSE(Tray(*window).Added());
    }
    // The user dictionary went to the data folder.
    bool userData = false;
    for (const auto& entry : std::filesystem::directory_iterator(user)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (entry.path().extension() != ".not" && !bytes.empty()) userData = true;
    }
    EXPECT_TRUE(userData);

    // A second start reads them back.
    TTransUstawienia& s = Settings();
    // Settings() outlives the first window, so its values are wiped here. Otherwise the checks
    // below could pass on what was left in memory.
    s.SlLeft = 0;
    s.SlWidth = 0;
    s.SearchHistory.clear();
    auto window = MakeMainWindow();
    s.LoadDictionaryMode();
    EXPECT_EQ(s.SlLeft, 40);
    EXPECT_EQ(s.SlWidth, 640);
    EXPECT_EQ(window->geometry(), QRect(40, 50, 640, 420));
    // Each lookup is kept with its direction in front, oldest first.
    EXPECT_EQ(window->History, (QStringList{QStringLiteral("[espl] gato"), QStringLiteral("[espl] perro")}));
}

TEST_F(TrayAndClosingTest, StayOnTopFollowsTheCommandInTheMainRole) {
    Settings().NaWierzchu = false;
    auto window = MakeMainWindow();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window->Action("actZawszeNaWierzchu")->trigger();
    EXPECT_TRUE(Settings().NaWierzchu);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // In Qt, changing the flags of a shown window hides it, so this checks that the command shows
    // it again.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Action("actZawszeNaWierzchu")->isChecked());
    window->Action("actZawszeNaWierzchu")->trigger();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->Action("actZawszeNaWierzchu")->isChecked());

    // The secondary window stays on top whatever the option says.
    auto secondary = MakeWindow(AppModeTrans, EsPl());
    // The option is switched off explicitly, and the window made in translator mode must keep its
    // flag all the same.
    Settings().SetStayOnTop(false);
    EXPECT_TRUE(secondary->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
