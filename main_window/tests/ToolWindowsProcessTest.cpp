// The tool windows of Vertana as a user meets them, with the program started
// on a private X server with a window manager: the dictionary window and the
// user dictionary window stay on top, yet a dialog opened from them shows
// above them; the user dictionary window opens centred on the window that
// opens it and Esc closes it; and the program ends when its main window
// closes, whatever tool windows are open. Skipped where Xvfb, xdotool,
// xprop, openbox or wmctrl is not installed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <string>

#include "main_window/tests/DesktopProcessTest.h"
#include "main_window/tests/XProcessTools.h"

namespace {

class ToolWindowsProcess : public TDesktopProcessTest {
  protected:
    void SetUp() override {
        xprop_ = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (xprop_.isEmpty()) GTEST_SKIP() << "xprop is not installed";
        TDesktopProcessTest::SetUp();
    }
    void TearDown() override {
        if (vertana_.state() != QProcess::NotRunning) {
            vertana_.kill();
            vertana_.waitForFinished(5000);
        }
        TDesktopProcessTest::TearDown();
    }

    // The program's visible window of that title, waited for; "" when it
    // does not show.
    QString WaitForWindow(const QString& title, int ms = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && vertana_.state() == QProcess::Running) {
            const QString window =
                Tool(xdotool_,
                     {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(vertana_.processId()),
                      QStringLiteral("--name"), title},
                     env_)
                    .section(QLatin1Char('\n'), 0, 0);
            if (!window.isEmpty()) return window;
            QThread::msleep(100);
        }
        return {};
    }
    bool Visible(const QString& window) {
        return !Tool(xdotool_,
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(vertana_.processId()), QStringLiteral(".")},
                     env_)
                    .split(QLatin1Char('\n'))
                    .filter(window)
                    .isEmpty();
    }
    // Keys to the window, as the user types them into it.
    void Keys(const QString& window, const QString& keys) {
        Tool(xdotool_, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, env_);
        Tool(xdotool_, {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}, env_);
    }
    // Where the window stands in the window manager's stacking, from the
    // bottom; -1 when it is not listed.
    int StackPlace(const QString& window) {
        const QString list =
            Tool(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}, env_)
                .section(QLatin1Char('#'), 1);
        const QStringList ids = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i < ids.size(); ++i)
            if (ids[i].trimmed().toULongLong(nullptr, 16) == window.toULongLong()) return i;
        return -1;
    }
    QRect Frame(const QString& window) {
        const QStringList geometry =
            Tool(xdotool_, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, env_)
                .split(QLatin1Char('\n'));
        const auto value = [&](const char* name) {
            for (const QString& line : geometry)
                if (line.startsWith(QLatin1String(name) + QLatin1Char('=')))
                    return line.section(QLatin1Char('='), 1).toInt();
            return 0;
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }

    QString xprop_;
    QProcess vertana_;
};

TEST_F(ToolWindowsProcess, DialogsShowAboveTheirWindowsAndTheProgramEndsWithItsMainWindow) {
    ASSERT_TRUE(StartVertanaProcess(vertana_, env_, home_, {}));
    const QString main = WaitForWindow(QStringLiteral("Tłumacz"), 60000);
    ASSERT_FALSE(main.isEmpty()) << "the window did not show: " << vertana_.readAll().toStdString();

    // The dictionary window, then the user dictionary window from it: both
    // stay on top.
    Keys(main, QStringLiteral("F11"));
    QString dictionary;
    QElapsedTimer clock;
    clock.start();
    while (dictionary.isEmpty() && clock.elapsed() < 20000) {
        for (const QString& window :
             Tool(xdotool_,
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(vertana_.processId()), QStringLiteral(".")},
                  env_)
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (window != main && Frame(window).width() > 200) dictionary = window;
        if (dictionary.isEmpty()) QThread::msleep(100);
    }
    ASSERT_FALSE(dictionary.isEmpty()) << "F11 showed no dictionary window";
    Keys(dictionary, QStringLiteral("F10"));
    const QString words = WaitForWindow(QStringLiteral("Słownik użytkownika"));
    ASSERT_FALSE(words.isEmpty()) << "F10 showed no user dictionary window";
    QThread::msleep(300);
    const QRect opener = Frame(dictionary), opened = Frame(words);
    EXPECT_LE(std::abs(opened.center().x() - opener.center().x()), 40) << "opened at " << opened.x();
    EXPECT_LE(std::abs(opened.center().y() - opener.center().y()), 40) << "opened at " << opened.y();

    // Its entry editor comes up above it.
    Keys(words, QStringLiteral("alt+d"));
    const QString editor = WaitForWindow(QStringLiteral("Dopisywanie wyrazu"));
    ASSERT_FALSE(editor.isEmpty()) << "Alt+D showed no entry editor";
    // Time to paint, on a loaded machine too.
    QThread::msleep(2000);
    ScreenPicture(env_, QStringLiteral("vertana-entry-editor-over-user-dictionary-xvfb"));
    // Windows that stay on top read back black from the root window here:
    // each is taken by its own window too.
    ScreenPicture(env_, QStringLiteral("vertana-entry-editor-xvfb"), editor);
    ScreenPicture(env_, QStringLiteral("vertana-user-dictionary-under-its-editor-xvfb"), words);
    EXPECT_GT(StackPlace(editor), StackPlace(words));
    EXPECT_GT(StackPlace(editor), StackPlace(dictionary));
    Keys(editor, QStringLiteral("Escape"));
    clock.restart();
    while (Visible(editor) && clock.elapsed() < 5000)
        QThread::msleep(100);
    ASSERT_FALSE(Visible(editor)) << "Esc left the entry editor open";

    // Esc closes the user dictionary window.
    Keys(words, QStringLiteral("Escape"));
    clock.restart();
    while (Visible(words) && clock.elapsed() < 5000)
        QThread::msleep(100);
    EXPECT_FALSE(Visible(words)) << "Esc left the user dictionary window open";

    // Closing the main window ends the program, the dictionary window open.
    ASSERT_TRUE(Visible(dictionary));
    ScreenPicture(env_, QStringLiteral("vertana-dictionary-window-before-the-end-xvfb"));
    Tool(wmctrl_, {QStringLiteral("-i"), QStringLiteral("-c"), main}, env_);
    const bool ended = vertana_.waitForFinished(30000);
    if (!ended) ScreenPicture(env_, QStringLiteral("vertana-not-ended-xvfb"));
    ASSERT_TRUE(ended) << "the program ran on after its main window closed";
    EXPECT_EQ(vertana_.exitCode(), 0) << vertana_.readAll().toStdString();
}

} // namespace
