// The window side of set loading and of the question about other copies'
// changes: the real wait box, busy cursor and question dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <memory>

#include "tests/qt/DialogTestTools.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/untSettingsFont.h"
#include "settings/untTransUstawienia.h"

namespace {

// Counts the wait boxes the shared dialog shows and whether the busy cursor
// was up while one showed.
class TWaitBoxWatch : public QObject {
  public:
    // Installed on the application, so it sees the events of every object in the window thread and
    // has to pick out the wait box by type and kind. It looks at the moment of showing, so the
    // text and the cursor must be set before the box appears. Returning false lets the event go on
    // to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<TfrmPytanie*>(object);
            if (dialog && dialog->Kind() == TfrmPytanie::KindWait) {
                ++Shown;
                Text = dialog->lblPytanie->text();
                // overrideCursor() is null when no override is set, so it is tested before its
                // shape is read.
                BusyCursor = QApplication::overrideCursor() &&
                             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
        }
        return false;
    }
    int Shown = 0;
    bool BusyCursor = false;
    QString Text;
};

// Points the settings at a temporary user folder and the sample dictionaries, then installs the
// real window side. TearDown removes the event filter first and the base class's set-up last, so
// nothing still reports to the watch when the fixture goes.
class SettingsUiQt : public TTempRegistryTest {
  protected:
    void SetUp() override {
        TTempRegistryTest::SetUp();
        std::filesystem::create_directories(dir_ / "user");
        SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/sample-dictionaries/");
        Settings().DataFolder = (dir_ / "user").string() + "/";
        ui_ = InstallSettingsUi();
        qApp->installEventFilter(&watch_);
    }
    void TearDown() override {
        qApp->removeEventFilter(&watch_);
        SetSettingsUi(nullptr);
        SetDictionaryDataFolder("");
        TTempRegistryTest::TearDown();
    }
    // Kept so that a test can call AskYesNo directly.
    std::shared_ptr<TSettingsUiQt> ui_;
    TWaitBoxWatch watch_;
};

TEST_F(SettingsUiQt, AClosedSetOpensBehindTheWaitBoxAnOpenOneShowsNone) {
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangSpanish, LangPolish);
    ASSERT_FALSE(set.Opened);
    // The third argument makes the load quiet and the fourth forces a reload, as the later calls
    // show.
    Settings().LoadDictionarySet(LangSpanish, LangPolish, false, false);
    EXPECT_TRUE(set.Opened);
    EXPECT_EQ(watch_.Shown, 1);
    EXPECT_TRUE(watch_.BusyCursor);
    EXPECT_EQ(watch_.Text.toStdU16String(), UiTextW(LangPolish, 148, false));
    // Both the box and the busy cursor must be gone when the load returns; an override cursor left
    // behind would stay over the whole application.
    EXPECT_FALSE(frmPytanie().isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Settings().LoadDictionarySet(LangSpanish, LangPolish, false, false);
    EXPECT_EQ(watch_.Shown, 1);
    // A reload shows it again; a quiet load never.
    Settings().LoadDictionarySet(LangSpanish, LangPolish, false, true);
    EXPECT_EQ(watch_.Shown, 2);
    Settings().LoadDictionarySet(LangSpanish, LangPolish, true, true);
    EXPECT_EQ(watch_.Shown, 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SettingsUiQt, TheQuestionAboutAnotherCopysChangeAnswersTheButton) {
    for (const bool yes : {true, false}) {
        QString asked;
        const int answer = WhileModal(
            frmPytanie(),
            [&] {
                // Found through the active modal widget, because the shared dialog may put a
                // question on a second instance.
                auto* dialog = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                asked = dialog->lblPytanie->text();
                (yes ? dialog->btnTak : dialog->btnNie)->click();
            },
            [&] { return ui_->AskYesNo(UiTextW(LangPolish, 147, false)) ? 1 : 0; });
        // The yes or no is turned into 1 or 0 above because WhileModal passes on a number.
        EXPECT_EQ(answer, yes ? 1 : 0);
        EXPECT_EQ(asked.toStdU16String(), UiTextW(LangPolish, 147, false));
    }
}

// Fonts are set per widget class, so menus and menu bars are queried by class name. family()
// returns the name that was asked for, so the check does not need that font to be installed.
TEST(SettingsPlatformQt, ScreenFontsOfHintsAndMenus) {
    TQtSettingsPlatform platform;
    TSettingsFont font;
    font.Name = "DejaVu Serif";
    font.Size = 13;
    platform.SetScreenFonts(font, LangPolish);
    EXPECT_EQ(QToolTip::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QToolTip::font().pointSize(), 13);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 13);
    EXPECT_EQ(QApplication::font("QMenuBar").family(), QStringLiteral("DejaVu Serif"));
}

} // namespace
