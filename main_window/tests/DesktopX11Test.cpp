// Runs the translator program's desktop tests (x11/DesktopX11Child.cpp)
// against a private X server and a private session bus: the rest of the
// tests run offscreen, and what one copy says on the bus must reach no
// other test. Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

#include "tests/qt/PrivateXServer.h"

namespace {

// A session bus of the test's own; Address is "" when it did not start.
class TPrivateBus {
  public:
    explicit TPrivateBus(const QString& daemon) {
        bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
        if (!bus_.waitForStarted(5000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!bus_.canReadLine() && bus_.state() == QProcess::Running && clock.elapsed() < 20000)
            bus_.waitForReadyRead(1000);
        Address = QString::fromLocal8Bit(bus_.readLine()).trimmed();
    }
    ~TPrivateBus() {
        if (bus_.state() == QProcess::NotRunning) return;
        bus_.terminate();
        if (!bus_.waitForFinished(5000)) {
            bus_.kill();
            bus_.waitForFinished(2000);
        }
    }
    TPrivateBus(const TPrivateBus&) = delete;
    TPrivateBus& operator=(const TPrivateBus&) = delete;
    QString Address;

  private:
    QProcess bus_;
};

TEST(DesktopOnX11, ClipboardHotKeyAndOtherCopiesOnARealServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";

    TPrivateXServer server(xvfb, QStringLiteral("1024x768x24"));
    ASSERT_FALSE(server.Display.isEmpty()) << "Xvfb did not start: " << server.Errors().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("VERTANIX_REGISTRY_DIR"));
    // Without dbus-daemon the test of the other copies skips.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    std::optional<TPrivateBus> bus;
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!daemon.isEmpty()) {
        bus.emplace(daemon);
        if (!bus->Address.isEmpty()) env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->Address);
    }

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(VERTANIX_DESKTOP_X11_CHILD), {});
    ASSERT_TRUE(child.waitForStarted(5000));
    if (!child.waitForFinished(240000)) {
        child.kill();
        child.waitForFinished(2000);
        FAIL() << "the desktop tests did not finish:\n" << child.readAll().toStdString();
    }
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    std::printf("%s", output.c_str());
}

} // namespace
