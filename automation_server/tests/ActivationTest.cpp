// The registration switches of Vertlink and its start by the bus: the
// program registers itself into a temporary data folder, a private bus that
// reads that folder starts it at the first call, it ends after its last
// object has gone, and it unregisters itself.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <string>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/untComRegistration.h"

using namespace automation_test;

// Tests how Vertlink registers itself with D-Bus and is then started by a bus on demand. The
// switch parser and the text of the service file are checked directly as functions. The later
// tests run the real program: it writes its service file under a temporary XDG_DATA_HOME,
// TPrivateBus serves that folder, and the first call of a TClient makes the bus start the program.
// The order matters: register first, then start the bus, then give its address to the client.
TEST(Registration, Switches) {
    const std::vector<std::pair<const char*, TServerSwitch>> cases{
        {"/REGSERVER", TServerSwitch::RegServer},  {"-RegServer", TServerSwitch::RegServer},
        {"--regserver", TServerSwitch::RegServer}, {"/UnregServer", TServerSwitch::UnregServer},
        {"-Embedding", TServerSwitch::Embedding},  {"/AUTOMATION", TServerSwitch::Automation},
        {"REGSERVER", TServerSwitch::None},        {"/regserver2", TServerSwitch::None},
        {"/trint", TServerSwitch::None},           {"", TServerSwitch::None},
    };
    for (const auto& [argument, expected] : cases)
        EXPECT_EQ(ServerSwitchOf(argument), expected) << argument;
}

TEST(Registration, ExecLineQuotesTheProgram) {
    // An empty second string means that the program path is refused and the whole text must be
    // empty, as for a relative path, a path with a line break and no path. In the third row the
    // path holds a quote, a dollar sign, a backquote and a backslash, and each must get a
    // backslash before it inside the quoted Exec value.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/usr/bin/Vertlink", "Exec=\"/usr/bin/Vertlink\"\n"},
        {"/opt/my programs/Vertlink", "Exec=\"/opt/my programs/Vertlink\"\n"},
        {"/opt/a\"b$c`d\\e/Vertlink", "Exec=\"/opt/a\\\"b\\$c\\`d\\\\e/Vertlink\"\n"},
        {"bin/Vertlink", ""},
        {"/opt/new\nline/Vertlink", ""},
        {"", ""},
    };
    for (const auto& [program, exec] : cases) {
        const std::string text = ActivationFileText(program);
        if (exec.empty()) {
            EXPECT_EQ(text, "") << program;
            continue;
        }
        EXPECT_EQ(text, "[D-BUS Service]\nName=Vertlink.TalvikCommQorv\n" + exec) << program;
    }
}

namespace {

// A private session bus whose service folder is the given one; ends with
// the object. The programs it starts get its environment.
class TPrivateBus {
  public:
    // Returns early, with Address left empty, when dbus-daemon is not installed, does not start or
    // prints nothing within 10 seconds. Callers must test Address before using the bus.
    explicit TPrivateBus(const std::string& serviceFolder,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessEnvironment(environment);
        const std::string config = TestHome() + "/private-bus.conf";
        QFile file(QString::fromStdString(config));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n  <type>session</type>\n  <listen>unix:tmpdir=/tmp</listen>\n"
            "  <servicedir>" +
            serviceFolder +
            "</servicedir>\n"
            "  <policy context=\"default\">\n    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n"));
        // Closing writes out what is buffered, so the daemon finds the complete configuration when
        // it starts.
        file.close();
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        // With --nofork the daemon stays the direct child of process_, so the destructor's kill
        // reaches it. --print-address=1 makes it write its address to standard output, where the
        // constructor reads it as the first line.
        process_.start(daemon, {QStringLiteral("--config-file=") + QString::fromStdString(config),
                                QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
        if (!process_.waitForStarted() || !process_.waitForReadyRead(10000)) return;
        // The line end has to go, since it is not part of the address that clients connect to.
        Address = process_.readLine().trimmed();
    }
    // Waiting after the kill makes sure that the daemon has ended before the QProcess member is
    // destroyed.
    ~TPrivateBus() {
        process_.kill();
        process_.waitForFinished();
    }
    QString Address;
    // What the bus and the programs it started wrote so far.
    std::string Output() {
        // Reading takes the text out of QProcess's buffers, so a second call returns only what has
        // arrived since the first.
        return (process_.readAllStandardOutput() + process_.readAllStandardError()).toStdString();
    }

  private:
    QProcess process_;
};

} // namespace

TEST(Registration, RegisteredProgramIsStartedByTheBusAndEndsAfterItsLastObject) {
    const std::string data = TestHome() + "/activation-data";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Sends the registration into the test's folder, so the service files of the user who runs the
    // tests are left alone.
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Holds env by reference, so a variable added later also reaches later runs. A program that
    // crashed gives -1, which matches none of the expected exit codes.
    const auto run = [&](const char* argument) {
        QProcess vertlink;
        vertlink.setProcessEnvironment(env);
        vertlink.start(QStringLiteral(VERTANIX_VERTLINK), {QString::fromLatin1(argument)});
        vertlink.waitForFinished(20000);
        return vertlink.exitStatus() == QProcess::NormalExit ? vertlink.exitCode() : -1;
    };
    const std::string file = data + "/dbus-1/services/Vertlink.TalvikCommQorv.service";
    ASSERT_EQ(run("/REGSERVER"), 0);
    QFile written(QString::fromStdString(file));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string text = written.readAll().toStdString();
    // The expected path is canonical, with symbolic links resolved, so the service file must name
    // the real program even when the build path goes through a link.
    EXPECT_NE(text.find("Exec=\"" + std::filesystem::canonical(VERTANIX_VERTLINK).string() + "\""),
              std::string::npos)
        << text;

    {
        // The bus and the program it starts read this folder too.
        TPrivateBus bus(data + "/dbus-1/services");
        if (bus.Address.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        // Must be set before the client is made, since the client gets env as its environment.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address);
        // A separate named connection watches the private bus, so the test's default session
        // connection plays no part.
        QDBusConnection watch = QDBusConnection::connectToBus(bus.Address, QStringLiteral("private-bus"));
        ASSERT_TRUE(watch.isConnected());
        const QString name = QStringLiteral("Vertlink.TalvikCommQorv");
        // Shows that nothing owns the name yet; asking for the owner does not start the service,
        // so it must be the create call below that does.
        EXPECT_FALSE(watch.interface()->isServiceRegistered(name).value());

        TClient client(name, env);
        EXPECT_EQ(client.Do("create"), "OK /TalvikCommQorv/1");
        EXPECT_TRUE(watch.interface()->isServiceRegistered(name).value());
        EXPECT_EQ(client.Do("get Direction"), "OK 0");
        // End to end through the program with the dictionaries beside it.
        EXPECT_EQ(client.Do("set FFTextIn s Hola, amigo."), "OK");
        EXPECT_EQ(client.Do("call FFInit"), "OK");
        // The translation is fetched before FFFinish but compared after it, because the expected
        // text depends on whether the real dictionaries have been built.
        const std::string polish = client.Do("get FFTextOut");
        EXPECT_EQ(client.Do("call FFFinish"), "OK");
        if (std::filesystem::exists(VERTANIX_BUILD_DIR "/dictionaries/esppol2.sg"))
            EXPECT_EQ(polish, "OK Cześć, przyjaciel.\\r\\n");
        else
            std::cout << "[ SKIPPED ] the real dictionaries are not built: " << polish << '\n';
        // Gives up the only object, after which the program should end by itself. That takes a
        // while, so the name on the bus is polled for up to 15 seconds.
        EXPECT_EQ(client.Do("release"), "OK");
        EXPECT_TRUE(WaitUntil([&] { return !watch.interface()->isServiceRegistered(name).value(); }, 15000));
        // The client quits only after the name has gone, so the program's end is owed to the
        // released object and not to the client leaving the bus.
        client.Quit();
        QDBusConnection::disconnectFromBus(QStringLiteral("private-bus"));
    }

    // The private bus has been stopped by now, and env still holds its address, so unregistering
    // has to work without a bus that answers.
    ASSERT_EQ(run("-UnregServer"), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Unregistering again with the file already gone must also succeed.
    EXPECT_EQ(run("/UNREGSERVER"), 0);
}

TEST(Registration, StartedWithoutADisplayItServesAndAnswersItsOwnBoxes) {
    const std::string data = TestHome() + "/headless-data";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data));
    {
        // Registers into this test's own data folder. The block ends the process object before the
        // environment is stripped of its display variables.
        QProcess vertlink;
        vertlink.setProcessEnvironment(env);
        vertlink.start(QStringLiteral(VERTANIX_VERTLINK), {QStringLiteral("/REGSERVER")});
        ASSERT_TRUE(vertlink.waitForFinished(20000));
        ASSERT_EQ(vertlink.exitCode(), 0);
    }
    // The bus's activation environment: no display of any kind, no
    // platform chosen; or a display that nobody serves.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The empty string stands for DISPLAY not being set at all. Each pass has a bus of its own,
    // which starts a fresh program, so the object is number 1 both times.
    for (const char* display : {"", ":93"}) {
        QProcessEnvironment busEnv = env;
        busEnv.remove(QStringLiteral("DISPLAY"));
        if (*display) busEnv.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        // The stripped environment goes to the bus because the program it starts inherits from the
        // bus, not from the client.
        TPrivateBus bus(data + "/dbus-1/services", busEnv);
        if (bus.Address.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
        QProcessEnvironment clientEnv = env;
        clientEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address);
        TClient client(QStringLiteral("Vertlink.TalvikCommQorv"), clientEnv);
        // The log in the failure message is read only if the check fails; otherwise the text stays
        // in the buffers for the search at the end of the pass.
        EXPECT_EQ(client.Do("create"), "OK /TalvikCommQorv/1") << display << bus.Output();
        // TestProc shows a message box: answered, and said on the log.
        EXPECT_EQ(client.Do("call TestProc"), "OK") << display;
        // The options dialog is cancelled.
        EXPECT_EQ(client.Do("call ShowOptions i:2"), "OK") << display;
        EXPECT_EQ(client.Do("set FFTextIn s Hola."), "OK");
        EXPECT_EQ(client.Do("call FFInit"), "OK");
        // Only the "OK " at the start is checked, so the test does not depend on which
        // dictionaries are present.
        EXPECT_EQ(client.Do("get FFTextOut").rfind("OK ", 0), 0u);
        EXPECT_EQ(client.Do("call FFFinish"), "OK");
        EXPECT_EQ(client.Do("release"), "OK");
        client.Quit();
        // The bus's output is read as events come.
        WaitUntil([] { return false; }, 300);
        // Read once per pass and kept, since all three searches need the same text. They show that
        // the boxes were logged with their answers: "OK" for the message box and "cancel" for the
        // options dialog.
        const std::string log = bus.Output();
        EXPECT_NE(log.find("Vertlink: no screen to show \"Vertlink: Init: True; Dir: "), std::string::npos)
            << log;
        EXPECT_NE(log.find("answered \"OK\""), std::string::npos) << log;
        EXPECT_NE(log.find("answered \"cancel\""), std::string::npos) << log;
    }
}
