// The tabs Vertana keeps from one start to the next, with the program
// started as a user starts it on a private X server with a window manager:
// killed at any time after it restored them, and two copies closed in
// either order, no kept tab is lost. Skipped where Xvfb, xdotool, openbox
// or wmctrl is not installed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/qt/untControlText.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRConsts.h"
#include "main_window/tests/DesktopProcessTest.h"
#include "main_window/tests/XProcessTools.h"
#include "main_window/untVertanaStart.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslationWindow.h"

namespace {

const TDirectionId EsPl = LanguagesToDirection(LangSpanish, LangPolish);

class KeptTabsProcess : public TDesktopProcessTest {
  protected:
    void SetUp() override {
        TDesktopProcessTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // This process reads and writes the program's registry and data folder.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::string(old) : std::string("\x01"));
            ::setenv(name, env_.value(QString::fromLatin1(name)).toLocal8Bit().constData(), 1);
        }
        InitAppVertana();
        Settings().InitDefaults(AppModeTrans, {});
        Settings().DataFolder = ProductDataFolder(AppProductNumber());
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value == "\x01")
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        for (auto& copy : copies_)
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(5000);
            }
        TDesktopProcessTest::TearDown();
    }

    // Tabs kept as an earlier run of the program left them: their files and
    // the list naming them, in this order.
    void Keep(const std::vector<QString>& texts) {
        TPlikiTymczasowe list;
        for (const QString& text : texts) {
            TfraTranslationWindow frame;
            frame.redTop->setPlainText(text);
            TPlikTymczasowyItem item;
            ASSERT_TRUE(frame.SaveTempWorkspace(item));
            list.Add(item);
        }
        ASSERT_TRUE(list.SaveToRegistry(AppFunctions().ModeRegKey(AppModeTrans)));
    }
    // The texts of the listed tabs (UTF-8), sorted; "<missing>" for a
    // listed file that cannot be read.
    static std::vector<std::string> KeptTexts() {
        TPlikiTymczasowe list;
        list.LoadFromRegistry(AppFunctions().ModeRegKey(AppModeTrans));
        std::vector<std::string> texts;
        for (const TPlikTymczasowyItem& item : list.Items()) {
            TfraTranslationWindow frame;
            texts.push_back(frame.RestoreTempWorkspace(item) ? EditTextW(frame.redTop).toStdString()
                                                             : "<missing>");
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Starts a copy of the program and waits for its window; "" when it
    // did not show.
    QString StartCopy(QProcess*& copy) {
        copies_.push_back(std::make_unique<QProcess>());
        copy = copies_.back().get();
        if (!StartVertanaProcess(*copy, env_, home_, {})) return {};
        QElapsedTimer clock;
        clock.start();
        QString window;
        while (window.isEmpty() && clock.elapsed() < 60000 && copy->state() == QProcess::Running) {
            window = Tool(xdotool_,
                          {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(copy->processId()),
                           QStringLiteral("--name"), QStringLiteral("Tłumacz")},
                          env_)
                         .section(QLatin1Char('\n'), 0, 0);
            if (window.isEmpty()) QThread::msleep(100);
        }
        return window;
    }
    // Closes the window as the user does, through the window manager.
    bool Close(const QString& window, QProcess& copy) {
        // Asked through the window manager, as its close button does.
        Tool(wmctrl_, {QStringLiteral("-i"), QStringLiteral("-c"), window}, env_);
        if (copy.waitForFinished(30000) && copy.exitCode() == 0) return true;
        ScreenPicture(env_, QStringLiteral("vertana-kept-tabs-not-closed-xvfb"));
        return false;
    }
    static void Kill(QProcess& copy) {
        ::kill(static_cast<pid_t>(copy.processId()), SIGKILL);
        copy.waitForFinished(10000);
    }

    std::vector<std::pair<std::string, std::string>> saved_;
    std::vector<std::unique_ptr<QProcess>> copies_;
};

TEST_F(KeptTabsProcess, KilledAtAnyTimeAfterItsStartTheProgramLosesNoKeptTab) {
    Keep({QStringLiteral("Hola."), QStringLiteral("Buenos días."), QStringLiteral("Adiós.")});
    const std::vector<std::string> kept{"Adiós.", "Buenos días.", "Hola."};
    // Killed while it starts, right after its window shows and later on.
    for (const int after : {-1, 0, 150, 700, 1600}) {
        QProcess* copy = nullptr;
        if (after < 0) {
            copies_.push_back(std::make_unique<QProcess>());
            copy = copies_.back().get();
            ASSERT_TRUE(StartVertanaProcess(*copy, env_, home_, {}));
            QThread::msleep(300);
        } else {
            ASSERT_FALSE(StartCopy(copy).isEmpty())
                << "the window did not show: " << copy->readAll().toStdString();
            QThread::msleep(static_cast<unsigned long>(after));
        }
        Kill(*copy);
        EXPECT_EQ(KeptTexts(), kept) << "killed " << after << " ms after";
    }
    // A clean end keeps them too, in files of its own.
    QProcess* copy = nullptr;
    const QString window = StartCopy(copy);
    ASSERT_FALSE(window.isEmpty());
    QThread::msleep(500);
    ScreenPicture(env_, QStringLiteral("vertana-kept-tabs-after-kills-xvfb"));
    ASSERT_TRUE(Close(window, *copy)) << copy->readAll().toStdString();
    EXPECT_EQ(KeptTexts(), kept);
}

TEST_F(KeptTabsProcess, TwoCopiesClosedInEitherOrderKeepTheTabsOfBoth) {
    for (const bool firstClosesFirst : {true, false}) {
        // The first copy restores one tab; the list then names another one,
        // as a copy that ended meanwhile left it, which the second restores.
        Keep({QStringLiteral("Pierwsza")});
        QProcess* first = nullptr;
        const QString firstWindow = StartCopy(first);
        ASSERT_FALSE(firstWindow.isEmpty());
        Keep({QStringLiteral("Druga")});
        QProcess* second = nullptr;
        const QString secondWindow = StartCopy(second);
        ASSERT_FALSE(secondWindow.isEmpty());
        if (firstClosesFirst) {
            // Side by side for the picture.
            Tool(wmctrl_,
                 {QStringLiteral("-i"), QStringLiteral("-r"), firstWindow, QStringLiteral("-e"),
                  QStringLiteral("0,10,10,600,420")},
                 env_);
            Tool(wmctrl_,
                 {QStringLiteral("-i"), QStringLiteral("-r"), secondWindow, QStringLiteral("-e"),
                  QStringLiteral("0,410,330,600,420")},
                 env_);
            QThread::msleep(800);
            ScreenPicture(env_, QStringLiteral("vertana-two-copies-xvfb"));
        }
        if (firstClosesFirst) {
            ASSERT_TRUE(Close(firstWindow, *first)) << first->readAll().toStdString();
            ASSERT_TRUE(Close(secondWindow, *second)) << second->readAll().toStdString();
        } else {
            ASSERT_TRUE(Close(secondWindow, *second)) << second->readAll().toStdString();
            ASSERT_TRUE(Close(firstWindow, *first)) << first->readAll().toStdString();
        }
        EXPECT_EQ(KeptTexts(), (std::vector<std::string>{"Druga", "Pierwsza"}))
            << (firstClosesFirst ? "the first closed first" : "the second closed first");
    }
}

} // namespace
