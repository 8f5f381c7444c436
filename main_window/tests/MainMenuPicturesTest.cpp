// Vertana's translator window on a private X server with each menu of its
// menu bar open, in Polish and then in Spanish: one picture per menu, the
// menu drawn over the window where it opened. Skipped where Xvfb or
// xdotool is not installed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/untLangTypes.h"
#include "foundation/untTransTeksty.h"
#include "main_window/tests/XProcessTools.h"
#include "tests/qt/PrivateXServer.h"

namespace {

// A window's place and size in screen pixels, as xdotool reports them. All four stay 0 when
// nothing was reported, and a width of 0 can't pass for the translator window.
struct TGeometry {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

TGeometry Geometry(const QString& xdotool, const QString& window, const QProcessEnvironment& env) {
    // The shell form prints one NAME=value pair per line. The line "WIDTH=1024" gives the value
    // "1024" and sets Width to 1024; lines with other names are passed over.
    const QString shell = Tool(xdotool, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, env);
    TGeometry g;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X="))) g.X = value.toInt();
        if (line.startsWith(QLatin1String("Y="))) g.Y = value.toInt();
        if (line.startsWith(QLatin1String("WIDTH="))) g.Width = value.toInt();
        if (line.startsWith(QLatin1String("HEIGHT="))) g.Height = value.toInt();
    }
    return g;
}

// The ids of the process's visible windows, one string each. Empty parts are dropped, so no output
// gives an empty list and not a list with one empty id.
QStringList Windows(const QString& xdotool, qint64 pid, const QProcessEnvironment& env) {
    return Tool(xdotool,
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(pid)},
                env)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString PicturePath(const QString& name) {
    return QStringLiteral(VERTANIX_BUILD_DIR "/dialog-pictures/") + name + QStringLiteral(".png");
}

// The lower-case letter after the accelerator mark of a caption.
QString AcceleratorKey(const std::u16string& caption) {
    // "&Plik" has its mark at 0, so the letter at 1 is taken and gives "p". A caption with no
    // mark, or with the mark as its last character, gives an empty string, which the test refuses
    // before it sends any key.
    const QString text = QString::fromStdU16String(caption);
    const int mark = text.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < text.size() ? text.mid(mark + 1, 1).toLower() : QString();
}

// The stored interface language of the translator mode set to the
// language in the user's registry file.
void StoreInterfaceLanguage(const std::string& registry, TLanguageId language) {
    // A registry file that doesn't exist yet leaves the text empty. The file is closed before it
    // is opened again below, because an open QFile can't be opened a second time.
    QFile file(QString::fromStdString(registry));
    QString text;
    if (file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
    file.close();
    const QString value = QStringLiteral("\"JezykInterfejsu\"=int:%1").arg(language);
    static const QRegularExpression stored(QStringLiteral("\"JezykInterfejsu\"=int:\\d+"));
    // A stored value is replaced in place and the rest of the file is kept. Without one, the whole
    // content becomes a minimal registry: the header line, the one section and the value.
    if (text.contains(stored))
        text.replace(stored, value);
    else
        text = QStringLiteral("Vertanix registry 1\n\n[SOFTWARE\\Talvik\\Vertanix\\Trans]\n") + value + QLatin1Char('\n');
    // Opening a file for writing doesn't create its directories, so they are made first;
    // directories that exist already are no error.
    std::filesystem::create_directories(std::filesystem::path(registry).parent_path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

TEST(MainMenuPictures, EachMenuOpenInPolishAndInSpanish) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Without xwd and netpbm the menus are still opened, but not pictured.
    bool pictured = true;
    // One missing tool is enough to turn the pictures off. The menus are still opened and checked,
    // and only the count of pictures at the end is left out.
    for (const char* tool : {"xwd", "xwdtopnm", "pnmtopng"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) pictured = false;
    if (!pictured) std::printf("no menu pictures: xwd or netpbm is not installed\n");

    TPrivateXServer server(xvfb, QStringLiteral("1024x768x24"));
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start: " << server.Errors().toStdString();
    const std::string home = VERTANIX_BUILD_DIR "/main-window-tests/menu-pictures";
    const QProcessEnvironment env = VertanaEnvironment(server.Display, home);

    const struct {
        TLanguageId Language;
        const char* Name;
    } languages[] = {{LangPolish, "polish"}, {LangSpanish, "spanish"}};
    // Both languages run on the same server and in the same home directory, one program after the
    // other.
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Name);
        // Pictures of an earlier run must not stand in for this run's.
        const QString windowName = QStringLiteral("menus-%1-window").arg(QLatin1String(language.Name));
        const auto menuName = [&language](int menu) {
            return QStringLiteral("menus-%1-menu%2").arg(QLatin1String(language.Name)).arg(menu);
        };
        const auto pictureName = [&language](int menu) {
            return QStringLiteral("translator-window-%1-menu%2").arg(QLatin1String(language.Name)).arg(menu);
        };
        QFile::remove(PicturePath(windowName));
        // The files are numbered from 1 to 7, while the loop that opens the menus counts from 0
        // and adds 1 for the names.
        for (int menu = 1; menu <= 7; ++menu) {
            QFile::remove(PicturePath(menuName(menu)));
            QFile::remove(PicturePath(pictureName(menu)));
        }
        // This has to come before the start of the program, and after the previous pass has ended,
        // since the exit writes the settings and would overwrite the language.
        StoreInterfaceLanguage(home + "/config/Talvik/Vertanix/user-registry.txt", language.Language);
        QProcess vertana;
        ASSERT_TRUE(StartVertanaProcess(vertana, env, home, {}));

        // The translator window: the program's one wide window once the
        // splash has gone.
        QString window;
        TGeometry main;
        QElapsedTimer clock;
        clock.start();
        // Asks every 200 ms for up to a minute, and gives up at once when the process has ended.
        // Exactly one visible window is wanted, so a moment when the splash and the main window
        // are both up is waited out.
        while (clock.elapsed() < 60000 && vertana.state() == QProcess::Running) {
            const QStringList shown = Windows(xdotool, vertana.processId(), env);
            if (shown.size() == 1) {
                const TGeometry g = Geometry(xdotool, shown[0], env);
                if (g.Width > 600) {
                    window = shown[0];
                    main = g;
                    break;
                }
            }
            QThread::msleep(200);
        }
        // The process is killed and waited for before its output is read, because FAIL leaves the
        // test here and the message should hold all that was printed.
        if (window.isEmpty()) {
            vertana.kill();
            vertana.waitForFinished(5000);
            FAIL() << "the translator window did not show:\n" << vertana.readAll().toStdString();
        }
        // A visible window may not have drawn its contents yet, and this picture is the background
        // of all seven menu pictures.
        QThread::msleep(800);
        ScreenPicture(env, windowName, window);

        // The first menu from the keyboard, then each next one to the right.
        Tool(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env);
        // The key comes from text 251, the caption of the first menu, in the language of this
        // pass. The Polish "&Plik" gives alt+p.
        const QString key = AcceleratorKey(UiTextW(language.Language, 251, false));
        ASSERT_FALSE(key.isEmpty());
        Tool(xdotool, {QStringLiteral("key"), QStringLiteral("alt+") + key}, env);
        int pictures = 0;
        for (int menu = 0; menu < 7; ++menu) {
            // Right moves on from the menu that is open, so each step builds on the one before it.
            // The first menu was opened by the Alt key above.
            if (menu > 0) Tool(xdotool, {QStringLiteral("key"), QStringLiteral("Right")}, env);
            QThread::msleep(600);
            QString popup;
            // Any visible window of the process other than the translator window is taken for the
            // open menu.
            for (const QString& id : Windows(xdotool, vertana.processId(), env))
                if (id != window) popup = id;
            EXPECT_FALSE(popup.isEmpty()) << "menu " << menu << " did not open";
            // A menu that didn't open is reported, and the remaining ones are still tried.
            if (popup.isEmpty()) continue;
            ScreenPicture(env, menuName(menu + 1), popup);
            // The menu over the window, where it opened.
            QImage picture(PicturePath(windowName));
            const QImage menuPicture(PicturePath(menuName(menu + 1)));
            // Without the picture tools these files don't exist and the images are null, so
            // nothing is composed or counted.
            if (picture.isNull() || menuPicture.isNull()) continue;
            const TGeometry at = Geometry(xdotool, popup, env);
            QPainter painter(&picture);
            // Both places are in screen coordinates and the picture starts at the window's corner.
            // A menu at (12, 60) over a window at (10, 20) is drawn at (2, 40).
            painter.drawImage(at.X - main.X, at.Y - main.Y, menuPicture);
            painter.end();
            if (picture.save(PicturePath(pictureName(menu + 1)))) ++pictures;
        }
        if (pictured) {
            EXPECT_EQ(pictures, 7);
        }
        // Closes the last menu, so that Alt+F4 goes to the window and not to an open menu.
        Tool(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")}, env);
        QThread::msleep(300);

        // The exit command writes the settings and ends the program.
        if (!EndWithAltF4(xdotool, window, vertana, env))
            FAIL() << "Vertana did not end:\n" << vertana.readAll().toStdString();
        EXPECT_EQ(vertana.exitCode(), 0) << vertana.readAll().toStdString();
    }
}

} // namespace
