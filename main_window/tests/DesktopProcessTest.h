#pragma once
// The tests of Vertana on a private X server with a window manager
// (openbox): stacking, focus and ending show only with one. SetUp starts
// both, with the program's environment for the running test (its home under
// the build folder, named after the test), and skips where Xvfb, xdotool,
// openbox or wmctrl is not installed; a test that needs more checks for it
// before calling SetUp, and after it returns when IsSkipped() or
// HasFatalFailure().

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <memory>
#include <string>

#include "main_window/tests/XProcessTools.h"
#include "tests/qt/PrivateXServer.h"

class TDesktopProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        wmctrl_ = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
        if (xvfb.isEmpty() || xdotool_.isEmpty() || openbox.isEmpty() || wmctrl_.isEmpty())
            GTEST_SKIP() << "Xvfb, xdotool, openbox or wmctrl is not installed";
        server_ = std::make_unique<TPrivateXServer>(xvfb, QStringLiteral("1024x768x24"));
        ASSERT_FALSE(server_->Display.isEmpty()) << "Xvfb did not start: " << server_->Errors().toStdString();
        home_ = std::string(VERTANIX_BUILD_DIR) + "/main-window-tests/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        env_ = VertanaEnvironment(server_->Display, home_);
        windowManager_.setProcessEnvironment(env_);
        windowManager_.start(openbox, {});
        ASSERT_TRUE(windowManager_.waitForStarted(10000));
        QThread::msleep(500);
    }
    void TearDown() override {
        if (windowManager_.state() != QProcess::NotRunning) {
            windowManager_.terminate();
            if (!windowManager_.waitForFinished(5000)) windowManager_.kill();
        }
    }

    QString xdotool_;
    QString wmctrl_;
    std::unique_ptr<TPrivateXServer> server_;
    QProcess windowManager_;
    std::string home_;
    QProcessEnvironment env_;
};
