#pragma once
// What the tests of Vertana on a private X server share: running a tool
// such as xdotool on the display and taking pictures of the screen or of
// one window.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <string>

// Runs a tool on the display and gives its output; "" when it failed.
inline QString Tool(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// A picture of the whole screen, or of one window, into the build folder's
// pictures, through xwd and netpbm; nothing where they are missing. A popup
// menu reads back black from the screen of a server without a window
// manager, so it is taken by its own window.
inline void ScreenPicture(const QProcessEnvironment& env, const QString& name, const QString& window = {}) {
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    const QString toPnm = QStandardPaths::findExecutable(QStringLiteral("xwdtopnm"));
    const QString toPng = QStandardPaths::findExecutable(QStringLiteral("pnmtopng"));
    if (xwd.isEmpty() || toPnm.isEmpty() || toPng.isEmpty()) {
        std::printf("no screen picture %s: xwd or netpbm is not installed\n", qPrintable(name));
        return;
    }
    const QString folder = QStringLiteral(VERTANIX_BUILD_DIR "/dialog-pictures");
    QDir().mkpath(folder);
    QProcess grab, pnm, png;
    for (QProcess* p : {&grab, &pnm, &png}) p->setProcessEnvironment(env);
    grab.setStandardOutputProcess(&pnm);
    pnm.setStandardOutputProcess(&png);
    png.setStandardOutputFile(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    pnm.setStandardErrorFile(QProcess::nullDevice());
    grab.start(xwd, window.isEmpty() ? QStringList{QStringLiteral("-root"), QStringLiteral("-silent")}
                                     : QStringList{QStringLiteral("-id"), window, QStringLiteral("-silent")});
    pnm.start(toPnm, {});
    png.start(toPng, {});
    for (QProcess* p : {&grab, &pnm, &png}) p->waitForFinished(10000);
}

// Makes the home folder empty, with its config and data folders, and gives
// the environment that runs Vertana on the display with that home.
inline QProcessEnvironment VertanaEnvironment(const QString& display, const std::string& home) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home + "/config");
    std::filesystem::create_directories(home + "/data");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home + "/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(home + "/data"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("VERTANIX_REGISTRY_DIR"));
    return env;
}
