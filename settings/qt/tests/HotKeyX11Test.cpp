// Runs the X11 tests of the hot key (x11/HotKeyX11Child.cpp) against a
// private X server: the rest of the tests run offscreen, so the child gets an
// environment of its own. Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "tests/qt/PrivateXServer.h"

namespace {

TEST(HotKeyOnX11, GrabsHearsAndGivesBackKeysOnARealServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    if (QStringLiteral(VERTANIX_HOTKEY_X11_CHILD).isEmpty()) GTEST_SKIP() << "built without the X11 headers";

    TPrivateXServer server(xvfb);
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start: " << server.Errors().toStdString();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(VERTANIX_HOTKEY_X11_CHILD), {});
    ASSERT_TRUE(child.waitForStarted(5000));
    if (!child.waitForFinished(90000)) {
        child.kill();
        child.waitForFinished(2000);
        FAIL() << "the X11 tests did not finish:\n" << child.readAll().toStdString();
    }
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}

} // namespace
