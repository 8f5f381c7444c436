// Vertana started as a user starts it, with "/slzew", on a private X server:
// the dictionary is its main window, a menu opens from the keyboard, and its
// exit key ends the process with code 0 after the settings were written.
// Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <filesystem>
#include <string>

#include "main_window/tests/XProcessTools.h"
#include "tests/qt/PrivateXServer.h"

namespace {

TEST(VertanaProcess, StartsAsTheDictionaryWithSlzewAndItsExitEndsWithCodeZero) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";

    TPrivateXServer server(xvfb, QStringLiteral("1024x768x24"));
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start: " << server.Errors().toStdString();

    const std::string home = VERTANIX_BUILD_DIR "/main-window-tests/slzew-process";
    const QProcessEnvironment env = VertanaEnvironment(server.Display, home);

    QProcess vertana;
    vertana.setProcessEnvironment(env);
    vertana.setProcessChannelMode(QProcess::MergedChannels);
    vertana.setWorkingDirectory(QString::fromStdString(home));
    vertana.start(QStringLiteral(VERTANIX_VERTANA), {QStringLiteral("/slzew")});
    ASSERT_TRUE(vertana.waitForStarted(10000));

    // The dictionary's own title names the window.
    QString window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < 60000 && vertana.state() == QProcess::Running) {
        window = Tool(xdotool,
                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                       QStringLiteral("Słownik hiszpańsko-polski")},
                      env)
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty()) QThread::msleep(200);
    }
    if (window.isEmpty()) {
        vertana.kill();
        vertana.waitForFinished(5000);
        FAIL() << "the dictionary window did not show:\n" << vertana.readAll().toStdString();
    }
    QThread::msleep(800);
    ScreenPicture(env, QStringLiteral("vertana-slzew-xvfb"));

    // Its first menu from the keyboard, then closed again.
    Tool(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env);
    Tool(xdotool, {QStringLiteral("key"), QStringLiteral("alt+h")}, env);
    QThread::msleep(800);
    const QStringList windows = Tool(xdotool,
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                      QString::number(vertana.processId())},
                                     env)
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString menu;
    for (const QString& id : windows)
        if (id != window) menu = id;
    EXPECT_FALSE(menu.isEmpty()) << "no menu opened";
    if (!menu.isEmpty()) ScreenPicture(env, QStringLiteral("vertana-slzew-menu-xvfb"), menu);
    Tool(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")}, env);
    QThread::msleep(300);

    // The exit key of the dictionary (Alt+F4; there is no window manager to
    // take it) ends the program.
    Tool(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env);
    Tool(xdotool, {QStringLiteral("key"), QStringLiteral("alt+F4")}, env);
    if (!vertana.waitForFinished(30000)) {
        vertana.kill();
        vertana.waitForFinished(5000);
        FAIL() << "Vertana did not end:\n" << vertana.readAll().toStdString();
    }
    const std::string output = vertana.readAll().toStdString();
    EXPECT_EQ(vertana.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(vertana.exitCode(), 0) << output;

    // The exit wrote the dictionary mode's settings, the window's bounds
    // among them.
    QFile registry(QString::fromStdString(home + "/config/Talvik/Vertanix/user-registry.txt"));
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly)) << output;
    EXPECT_TRUE(registry.readAll().contains("SlWidth")) << output;
}

} // namespace
