#pragma once
// A private X server (Xvfb) for the tests that need a real display: the rest
// of the tests run offscreen, so what runs on it runs in a process of its
// own. Stopped when the object goes, however the test ends.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

class TPrivateXServer {
  public:
    explicit TPrivateXServer(const QString& xvfb, const QString& screen = QStringLiteral("640x480x24")) {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        // The server writes its display number to its standard output once
        // it accepts clients.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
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
    TPrivateXServer(const TPrivateXServer&) = delete;
    TPrivateXServer& operator=(const TPrivateXServer&) = delete;
    QString Errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

    QString Display; // "" when the server did not come up

  private:
    QProcess server_;
};
