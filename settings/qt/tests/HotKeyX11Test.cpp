// Runs the X11 tests of the hot key (x11/HotKeyX11Child.cpp) against a
// private X server: the rest of the tests run offscreen, so the child gets an
// environment of its own. Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

// The X server of the test; stopped when the test ends, however it ends.
class TPrivateXServer {
  public:
    explicit TPrivateXServer(const QString& xvfb) {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        // The server writes its display number to its standard output once
        // it accepts clients.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("640x480x24")});
        if (!server_.waitForStarted(5000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!server_.canReadLine() && server_.state() == QProcess::Running && clock.elapsed() < 20000)
            server_.waitForReadyRead(1000);
        const QByteArray line = server_.readLine().trimmed();
        bool ok = false;
        const int number = line.toInt(&ok);
        if (ok) Display = QStringLiteral(":%1").arg(number);
    }
    ~TPrivateXServer() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(2000);
        }
    }
    QString Errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

    QString Display; // "" when the server did not come up

  private:
    QProcess server_;
};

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
