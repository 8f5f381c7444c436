// Two running copies share the user dictionaries and tell each other about
// changes over the session bus. Each test starts two real processes of the
// small copy in peer/ and drives them through their standard input.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untUserDictMessenger.h"

namespace {

const std::string Question147 = Utf16ToUtf8(UiTextW(LangPolish, 147, false));

// One running copy and every line it wrote so far.
class TPeer {
  public:
    TPeer(const QString& modeSwitch, const QTemporaryDir& dir, const QString& busAddress) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("VERTANIX_REGISTRY_DIR"), dir.filePath(QStringLiteral("registry")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(VERTANIX_USERDICT_PEER),
                       {modeSwitch, dir.filePath(QStringLiteral("user")) + QLatin1Char('/'),
                        QStringLiteral(VERTANIX_BUILD_DIR "/sample-dictionaries/")});
        const std::string ready = WaitFor("READY ");
        Identity = ready.size() > 6 ? ready.substr(6) : std::string();
    }
    ~TPeer() {
        if (process_.state() == QProcess::NotRunning) return;
        Send("quit");
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }

    void Send(const std::string& command) {
        process_.write((command + "\n").c_str());
        process_.waitForBytesWritten(2000);
    }
    // The first line from `from` on that starts with the prefix; "" after
    // the time limit. `from` then points past it.
    std::string WaitFor(const std::string& prefix, int timeoutMs = 10000) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            for (; next_ < lines_.size(); ++next_)
                if (lines_[next_].rfind(prefix, 0) == 0) return lines_[next_++];
            if (clock.elapsed() > timeoutMs) return {};
            process_.waitForReadyRead(50);
            while (process_.canReadLine()) {
                QByteArray line = process_.readLine();
                lines_.push_back(line.trimmed().toStdString());
            }
        }
    }
    // A command and its answer.
    std::string Ask(const std::string& command, const std::string& answer) {
        Send(command);
        return WaitFor(answer);
    }
    // How many lines so far start with the prefix.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : lines_)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Ends the copy at once (SIGKILL), as a crash or kill -9 does.
    void Kill() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // What the copy wrote to its error output so far.
    std::string Errors() { return process_.readAllStandardError().toStdString(); }
    // The user dictionary's headwords as this copy holds them now.
    std::string Words() { return Ask("words", "WORDS "); }

    std::string Identity;

  private:
    QProcess process_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Every test has a session bus of its own, so that tests running side by
// side do not hear each other's copies.
class UserDictMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("user"));
        bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        if (!bus_.waitForStarted(5000)) GTEST_SKIP() << "no dbus-daemon to run a session bus";
        for (int i = 0; i < 100 && !bus_.canReadLine(); ++i)
            bus_.waitForReadyRead(100);
        address_ = QString::fromUtf8(bus_.readLine().trimmed());
        ASSERT_FALSE(address_.isEmpty());
    }
    void TearDown() override {
        bus_.terminate();
        if (!bus_.waitForFinished(3000)) bus_.kill();
    }
    TPeer Start(const char* modeSwitch) { return TPeer(QString::fromLatin1(modeSwitch), dir_, address_); }
    TPeer StartWithoutBus() {
        return TPeer(QStringLiteral("/trans"), dir_,
                     QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus")));
    }
    std::string Heard(const TPeer& sender, TAppMode mode, const char* action) const {
        return "HEARD " + sender.Identity + " " + std::to_string(ThisProductNumber) + " " +
               std::to_string(mode) + " " + action;
    }

    QTemporaryDir dir_;
    QProcess bus_;
    QString address_;
};

TEST_F(UserDictMessages, AWordAddedInOneCopyIsReloadedByTheOtherAfterItsQuestion) {
    TPeer a(Start("/trans")), b(Start("/trans"));
    ASSERT_NE(a.Identity, "-");
    ASSERT_NE(a.Identity, b.Identity);
    ASSERT_EQ(a.Ask("add casa dom", "ADDED"), "ADDED");

    EXPECT_EQ(b.WaitFor("ASKED "), "ASKED " + Question147);
    EXPECT_EQ(b.WaitFor("HEARD "), Heard(a, AppModeTrans, "Reloaded"));
    EXPECT_EQ(b.Words(), "WORDS [casa]");
    // The sender hears its own message and lets it be.
    EXPECT_EQ(a.WaitFor("HEARD "), Heard(a, AppModeTrans, "OwnMessage"));
    EXPECT_EQ(a.Count("ASKED "), 0);
}

TEST_F(UserDictMessages, AnImportOfManyLinesIsSavedAndAskedAboutOnce) {
    std::string text;
    std::string words;
    for (int i = 100; i < 150; ++i) {
        text += "w" + std::to_string(i) + "\tt" + std::to_string(i) + ", u\r\n";
        words += (words.empty() ? "" : ",") + ("w" + std::to_string(i));
    }
    const std::string path = dir_.filePath(QStringLiteral("import.txt")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    TPeer a(Start("/trans")), b(Start("/trans"));
    ASSERT_EQ(a.Ask("import " + path, "IMPORTED "), "IMPORTED 50");
    EXPECT_EQ(b.WaitFor("HEARD "), Heard(a, AppModeTrans, "Reloaded"));
    EXPECT_EQ(b.WaitFor("HEARD ", 1500), "");
    EXPECT_EQ(b.Count("ASKED "), 1);
    EXPECT_EQ(b.Words(), "WORDS [" + words + "]");
    EXPECT_EQ(a.Words(), "WORDS [" + words + "]");
    EXPECT_EQ(Start("/trans").Words(), "WORDS [" + words + "]");
}

TEST_F(UserDictMessages, ATranslationServerCopySendsButNeverAsks) {
    TPeer server(Start("/trint")), trans(Start("/trans"));
    ASSERT_EQ(server.Ask("add perro pies", "ADDED"), "ADDED");
    EXPECT_EQ(trans.WaitFor("ASKED "), "ASKED " + Question147);
    EXPECT_EQ(trans.WaitFor("HEARD "), Heard(server, AppModeTrInt, "Reloaded"));
    // The server keeps its user data to itself.
    EXPECT_EQ(trans.Words(), "WORDS []");

    ASSERT_EQ(trans.Ask("add gato kot", "ADDED"), "ADDED");
    EXPECT_EQ(trans.WaitFor("HEARD "), Heard(trans, AppModeTrans, "OwnMessage"));
    EXPECT_EQ(server.WaitFor("HEARD " + server.Identity + " "), Heard(server, AppModeTrInt, "NotListening"));
    EXPECT_EQ(server.WaitFor("HEARD " + trans.Identity + " "), Heard(trans, AppModeTrans, "NotListening"));
    EXPECT_EQ(server.Count("ASKED "), 0);
    EXPECT_EQ(trans.Count("ASKED "), 1);
}

TEST_F(UserDictMessages, AMessageOfAnotherProductIsIgnored) {
    TPeer other(Start("/trans")), trans(Start("/trans"));
    ASSERT_EQ(other.Ask("post " + std::to_string(ThisProductNumber + 1) + " 1", "POSTED"), "POSTED");
    EXPECT_EQ(trans.WaitFor("HEARD "),
              "HEARD " + other.Identity + " " + std::to_string(ThisProductNumber + 1) + " 1 OtherProduct");
    // Only then a message of this product: the first one asked nothing.
    ASSERT_EQ(other.Ask("post " + std::to_string(ThisProductNumber) + " 1", "POSTED"), "POSTED");
    EXPECT_EQ(trans.WaitFor("HEARD "), Heard(other, AppModeTrans, "Reloaded"));
    EXPECT_EQ(trans.Count("ASKED "), 1);
}

TEST_F(UserDictMessages, TwoCopiesChangingAtOnceEachReloadTheOthersChangeAndLoseNothing) {
    TPeer a(Start("/trans")), b(Start("/trans"));
    // Both add, save and post before either looks at its messages: each
    // copy's own message and the other's are on their way together.
    a.Send("add alfa uno 600");
    b.Send("add beta dos 600");
    ASSERT_EQ(a.WaitFor("ADDED"), "ADDED");
    ASSERT_EQ(b.WaitFor("ADDED"), "ADDED");
    for (TPeer* peer : {&a, &b}) {
        TPeer& other = peer == &a ? b : a;
        const std::string first = peer->WaitFor("HEARD ");
        const std::string second = peer->WaitFor("HEARD ");
        const std::vector<std::string> heard = {first, second};
        EXPECT_NE(std::find(heard.begin(), heard.end(), Heard(other, AppModeTrans, "Reloaded")), heard.end())
            << first << " / " << second;
        EXPECT_NE(std::find(heard.begin(), heard.end(), Heard(*peer, AppModeTrans, "OwnMessage")),
                  heard.end())
            << first << " / " << second;
        EXPECT_EQ(peer->Count("ASKED "), 1);
        EXPECT_EQ(peer->Words(), "WORDS [alfa,beta]");
    }
    // A later change of one copy keeps the other's word on disk too.
    ASSERT_EQ(a.Ask("add casa dom", "ADDED"), "ADDED");
    EXPECT_EQ(b.WaitFor("HEARD " + a.Identity + " "), Heard(a, AppModeTrans, "Reloaded"));
    EXPECT_EQ(b.Words(), "WORDS [alfa,beta,casa]");
}

// Copies that close in either order, one that never changed anything and
// one killed: every entry that any copy added is on disk afterwards. The
// copies decline to reload, so each holds an old state of the file when it
// saves.
TEST_F(UserDictMessages, EveryCopysEntriesOutliveTheCopiesHoweverTheyEnd) {
    const auto decline = [](TPeer& peer) { ASSERT_EQ(peer.Ask("answer no", "ANSWER"), "ANSWER"); };
    const auto add = [](TPeer& peer, const std::string& entry) {
        ASSERT_EQ(peer.Ask("add " + entry, "ADDED"), "ADDED") << entry;
    };
    const auto close = [](TPeer& peer) { ASSERT_EQ(peer.Ask("close", "CLOSED"), "CLOSED"); };
    const auto wordsOnDisk = [this] { return Start("/trans").Words(); };
    {
        TPeer a(Start("/trans")), b(Start("/trans")), idle(Start("/trans"));
        for (TPeer* peer : {&a, &b, &idle}) decline(*peer);
        add(a, "alfa uno");
        add(b, "beta dos");
        add(a, "gamma tres");
        close(a);
        add(b, "delta cuatro");
        close(b);
        close(idle); // never changed anything, never reloaded
    }
    EXPECT_EQ(wordsOnDisk(), "WORDS [alfa,beta,delta,gamma]");
    {
        TPeer a(Start("/trans")), b(Start("/trans"));
        for (TPeer* peer : {&a, &b}) decline(*peer);
        add(a, "epsilon cinco");
        add(b, "zeta seis");
        b.Kill();
        add(a, "eta siete");
        close(a);
    }
    EXPECT_EQ(wordsOnDisk(), "WORDS [alfa,beta,delta,epsilon,eta,gamma,zeta]");
}

// Anybody on the bus can send the signal: one of another shape is not
// heard, and one that names a copy's own identity is still known by the
// connection that sent it.
TEST_F(UserDictMessages, MalformedAndForgedSignalsOfAStranger) {
    TPeer trans(Start("/trans"));
    QDBusConnection stranger = QDBusConnection::connectToBus(address_, QStringLiteral("stranger"));
    ASSERT_TRUE(stranger.isConnected());
    const auto signal = [] {
        return QDBusMessage::createSignal(QLatin1String(TUserDictMessengerDBus::ObjectPath),
                                          QLatin1String(TUserDictMessengerDBus::Interface),
                                          QLatin1String(UserDictMessageName));
    };
    const qint32 wParam = (ThisProductNumber << 16) | AppModeTrans;
    QDBusMessage empty = signal();
    QDBusMessage text = signal();
    text << QStringLiteral("x");
    QDBusMessage swapped = signal();
    swapped << QString::fromStdString(trans.Identity) << wParam << qint32(-1);
    QDBusMessage forged = signal();
    forged << wParam << qint32(-1) << QString::fromStdString(trans.Identity);
    for (QDBusMessage* m : {&empty, &text, &swapped, &forged}) ASSERT_TRUE(stranger.send(*m));
    EXPECT_EQ(trans.WaitFor("HEARD "),
              "HEARD " + stranger.baseService().toStdString() + " " + std::to_string(ThisProductNumber) + " 1 Reloaded");
    EXPECT_EQ(trans.Count("HEARD "), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
}

TEST_F(UserDictMessages, WithoutASessionBusACopyWorksAloneAndSaysNothing) {
    TPeer alone(StartWithoutBus());
    EXPECT_EQ(alone.Identity, "-");
    EXPECT_EQ(alone.Ask("add casa dom", "ADDED"), "ADDED");
    EXPECT_EQ(alone.Words(), "WORDS [casa]");
    const QString errors = QString::fromStdString(alone.Errors());
    EXPECT_FALSE(errors.contains(QLatin1String("bus"), Qt::CaseInsensitive)) << errors.toStdString();
}

// The lists that each copy saves whole (the text profiles and the user
// dictionaries) keep what both copies added, whichever closes first and
// when one of them is killed after it saved.
TEST_F(UserDictMessages, ProfilesAndUserDictionariesOfBothCopiesStay) {
    enum class TEnd { AThenB, BThenA, AKilledAfterItsSave };
    const struct {
        const char* name;
        TEnd end;
    } cases[] = {{"a-b", TEnd::AThenB}, {"b-a", TEnd::BThenA}, {"killed", TEnd::AKilledAfterItsSave}};
    std::vector<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            TPeer a = Start("/trans");
            TPeer b = Start("/trans");
            for (TPeer* peer : {&a, &b}) ASSERT_EQ(peer->Ask("load", "LOADED"), "LOADED");
            const std::string na = std::string(c.name) + "-A", nb = std::string(c.name) + "-B";
            for (auto [peer, name] : {std::pair{&a, na}, std::pair{&b, nb}}) {
                ASSERT_EQ(peer->Ask("profile " + name, "PROFILE"), "PROFILE");
                ASSERT_EQ(peer->Ask("dict " + name + ".sg", "DICT"), "DICT");
                names.push_back(name);
            }
            switch (c.end) {
            case TEnd::AThenB:
                ASSERT_EQ(a.Ask("close", "CLOSED"), "CLOSED");
                ASSERT_EQ(b.Ask("close", "CLOSED"), "CLOSED");
                break;
            case TEnd::BThenA:
                ASSERT_EQ(b.Ask("close", "CLOSED"), "CLOSED");
                ASSERT_EQ(a.Ask("close", "CLOSED"), "CLOSED");
                break;
            case TEnd::AKilledAfterItsSave:
                ASSERT_EQ(a.Ask("save", "SAVED"), "SAVED");
                a.Kill();
                ASSERT_EQ(b.Ask("close", "CLOSED"), "CLOSED");
                break;
            }
        }
        // What the next start reads.
        TPeer next = Start("/trans");
        ASSERT_EQ(next.Ask("load", "LOADED"), "LOADED");
        next.Send("lists");
        const std::string profiles = next.WaitFor("PROFILES "), dicts = next.WaitFor("DICTS ");
        // "PREFIX [a,b,c]" -> whether item is one of a, b, c.
        const auto listed = [](const std::string& line, const std::string& item) {
            const std::size_t open = line.find('[');
            const std::string inner = "," + line.substr(open + 1, line.size() - open - 2) + ",";
            return open != std::string::npos && inner.find("," + item + ",") != std::string::npos;
        };
        for (const std::string& name : names) {
            EXPECT_TRUE(listed(profiles, name)) << name << " " << profiles;
            EXPECT_TRUE(listed(dicts, name + ".sg")) << name << " " << dicts;
        }
    }
}

} // namespace
