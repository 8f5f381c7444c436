// Jobs on documents of a headless office of the test's own that go wrong
// on the office's side: an office that stops answering or is killed in the
// middle of a job, a document the user closes meanwhile, a second client's
// job. Each test has an office of its own, since it may stop or kill it.
#include <gtest/gtest.h>

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/uno/tests/OfficeInstance.h"
#include "automation_server/uno/untUnoCallLimit.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTalvikCommQorv.h"
#include "automation_server/untTalvikCommService.h"
#include "settings/qt/untPytanie.h"

#include <QProgressBar>

using namespace uno_test;
using automation_test::DirEsPl;

namespace {

// The office's processes: the one started and those it started (the
// program started is a launcher of the office proper).
std::vector<pid_t> ProcessTree(pid_t root) {
    std::vector<pid_t> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        QDir proc(QStringLiteral("/proc"));
        for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
            if (!number) continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            // "pid (name) state ppid ...": the name may hold blanks.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (rest.size() > 1 && rest[1].toInt() == tree[i]) tree.push_back(pid);
        }
    }
    return tree;
}

void Signal(qint64 root, int signal) {
    for (const pid_t pid : ProcessTree(static_cast<pid_t>(root)))
        ::kill(pid, signal);
}

Reference<css::text::XText> BodyText(const Reference<css::frame::XModel>& model) {
    return Reference<css::text::XTextDocument>(model, UNO_QUERY_THROW)->getText();
}

// Runs act once, on the window thread, as soon as the running job has
// written at least `after` pieces; counts the timer's ticks from then on
// (events served while the job waits).
class TDuringJob {
  public:
    TDuringJob(int after, std::function<void()> act) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this, after] {
            if (done_) {
                ++TicksAfter;
                return;
            }
            if (frmPytanie().isVisible() && frmPytanie().prbPostep->value() >= after) {
                done_ = true;
                Since.start();
                act_();
            }
        });
        timer_.start(20);
    }
    bool Done() const { return done_; }
    int TicksAfter = 0;
    QElapsedTimer Since;

  private:
    std::function<void()> act_;
    QTimer timer_;
    bool done_ = false;
};

class OfficeJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        office_ = std::make_unique<TOffice>("vertanix-jobs");
        if (!office_->Ok()) GTEST_SKIP() << office_->Why;
        RegisterHostProvider(UnoHostProviderName, std::make_shared<TUnoHostProvider>());
    }
    void TearDown() override {
        SetOfficeCallTimeLimit(30000);
        RegisterHostProvider(UnoHostProviderName, nullptr);
        frmPytanie().hide();
        // A stopped office never ends by itself.
        if (office_ && office_->Pid() > 0 && stopped_) {
            Signal(office_->Pid(), SIGCONT);
            Signal(office_->Pid(), SIGKILL);
        }
        office_.reset();
    }

    // A text document of `count` sentences, saved under its name.
    Reference<css::frame::XModel> Document(const QString& file, int count, std::string& reference) {
        Reference<css::frame::XModel> model = office_->Open("private:factory/swriter");
        std::u16string text;
        for (int i = 0; i < count; ++i)
            text += i % 2 ? u"El gato.\r" : u"El perro.\r";
        BodyText(model)->setString(ToOu(text));
        const std::string url = office_->Url(file);
        TOffice::SaveAs(model, url, "writer8");
        reference = office_->HostReference(url);
        return model;
    }

    // The count of pieces done that a failure reports ("after N of M").
    static int DoneOf(const std::string& failure, int total) {
        std::smatch match;
        const std::regex done("after ([0-9]+) of " + std::to_string(total) + " sentences");
        return std::regex_search(failure, match, done) ? std::stoi(match[1]) : -1;
    }

    std::unique_ptr<TOffice> office_;
    bool stopped_ = false;
    TTalvikCommControl control_;
};

} // namespace

TEST_F(OfficeJobs, AnOfficeThatStopsAnsweringFailsItsJobAndOthersAreServed) {
    std::string reference;
    Document(QStringLiteral("stopped.odt"), 60, reference);
    SetOfficeCallTimeLimit(2000);
    TDuringJob stop(2, [&] {
        stopped_ = true;
        Signal(office_->Pid(), SIGSTOP);
    });
    std::string failure;
    try {
        control_.Translate(HostWordProcessor, ResolveHostReference(reference), true, DirEsPl, false);
    } catch (const TJobFailed& e) {
        failure = e.what();
    }
    ASSERT_TRUE(stop.Done());
    const qint64 waited = stop.Since.elapsed();
    EXPECT_NE(failure.find("did not answer within 2 s"), std::string::npos) << failure;
    const int done = DoneOf(failure, 60);
    EXPECT_GE(done, 2) << failure;
    EXPECT_LT(done, 60) << failure;
    // One time limit, not one per call; events were served meanwhile.
    EXPECT_LT(waited, 8000);
    EXPECT_GT(stop.TicksAfter, 20);
    EXPECT_FALSE(control_.Busy());
    EXPECT_FALSE(frmPytanie().isVisible());
}

TEST_F(OfficeJobs, AJobCutShortByAKilledOfficeFailsWithHowMuchWasDone) {
    std::string reference;
    Document(QStringLiteral("killed.odt"), 60, reference);
    TDuringJob kill(2, [&] { Signal(office_->Pid(), SIGKILL); });
    std::string failure;
    try {
        control_.Translate(HostWordProcessor, ResolveHostReference(reference), true, DirEsPl, false);
    } catch (const TJobFailed& e) {
        failure = e.what();
    }
    ASSERT_TRUE(kill.Done());
    EXPECT_EQ(failure.rfind("error 2: the job stopped after ", 0), 0u) << failure;
    const int done = DoneOf(failure, 60);
    EXPECT_GE(done, 2) << failure;
    EXPECT_LT(done, 60) << failure;
    EXPECT_FALSE(control_.Busy());
}

TEST_F(OfficeJobs, ClosingTheDocumentDuringAJobIsRefusedUntilItEnds) {
    std::string reference;
    Reference<css::frame::XModel> model = Document(QStringLiteral("closed.odt"), 40, reference);
    bool refused = false;
    TDuringJob close(2, [&] {
        try {
            TOffice::Close(model);
        } catch (const css::util::CloseVetoException&) {
            refused = true;
        }
    });
    control_.Translate(HostWordProcessor, ResolveHostReference(reference), true, DirEsPl, false);
    ASSERT_TRUE(close.Done());
    EXPECT_TRUE(refused);
    // The whole document was translated, and it can be closed now.
    const std::u16string text = FromOu(BodyText(model)->getString());
    EXPECT_EQ(text.find(u"perro"), std::u16string::npos);
    EXPECT_NE(text.find(u"Pies."), std::u16string::npos);
    EXPECT_NO_THROW(TOffice::Close(model));
    for (const pid_t pid : ProcessTree(static_cast<pid_t>(office_->Pid())))
        EXPECT_EQ(::kill(pid, 0), 0);
    EXPECT_GT(ProcessTree(static_cast<pid_t>(office_->Pid())).size(), 1u);
}

TEST_F(OfficeJobs, AnotherClientsJobWhileOneRunsIsRefusedAsBusy) {
    std::string first;
    std::string second;
    Document(QStringLiteral("first.odt"), 20, first);
    Reference<css::frame::XModel> other = Document(QStringLiteral("second.odt"), 4, second);
    TTalvikCommQorv a(control_, 1);
    TTalvikCommQorv b(control_, 2);
    a.SetDirection(DirEsPl);
    b.SetDirection(DirEsPl);
    b.SetFFTextIn(u"El perro.");
    int refusals = 0;
    TDuringJob during(1, [&] {
        for (const auto& call :
             std::vector<std::function<void()>>{[&] { b.Translate(second, HostWordProcessor, 0); },
                                                [&] { b.FFTextOut(); }, [&] { b.FFInit(); }}) {
            try {
                call();
            } catch (const TJobBusy&) {
                ++refusals;
            }
        }
    });
    a.Translate(first, HostWordProcessor, 0);
    ASSERT_TRUE(during.Done());
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(FromOu(BodyText(other)->getString()).find(u"Pies"), std::u16string::npos);
    // Once the job has ended, the second client's job runs.
    b.Translate(second, HostWordProcessor, 0);
    EXPECT_EQ(FromOu(BodyText(other)->getString()).find(u"perro"), std::u16string::npos);
}

TEST_F(OfficeJobs, CallsWaitingBehindAJobAreBounded) {
    if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
    std::string reference;
    Reference<css::frame::XModel> model = Document(QStringLiteral("queued.odt"), 40, reference);
    const QString name = QStringLiteral("Vertlink.Test.Jobs.p%1").arg(::getpid());
    TTalvikCommService service(control_, QDBusConnection::sessionBus(), name);
    ASSERT_TRUE(service.Start());
    service.MaxQueuedCalls = 4;
    automation_test::TClient client(name);
    ASSERT_EQ(client.Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(client.Do("set Direction i 9"), "OK");
    // The job, and ten calls sent behind it while it runs.
    constexpr int waiting = 10;
    client.Send("batch " + std::to_string(waiting + 1));
    client.Send("call Translate s:" + reference + " i:2 i:0");
    for (int i = 0; i < waiting; ++i)
        client.Send("get Direction");
    const QStringList answers = QString::fromStdString(client.Answer(120000)).split(QStringLiteral(" | "));
    ASSERT_EQ(answers.size(), waiting + 1);
    int refused = 0;
    for (const QString& answer : answers) {
        if (answer.startsWith(QStringLiteral("0 "))) {
            EXPECT_EQ(answer.toStdString(), "0 OK");
        }
        refused += answer.contains(QStringLiteral(" ERR org.freedesktop.DBus.Error.LimitsExceeded "));
    }
    // Four wait (three when the job itself still waited as they came).
    EXPECT_GE(refused, waiting - 4);
    EXPECT_LE(refused, waiting - 3);
    EXPECT_EQ(FromOu(BodyText(model)->getString()).find(u"perro"), std::u16string::npos);
    EXPECT_EQ(client.Do("get Direction"), "OK 9");
    EXPECT_EQ(service.QueuedCalls(), 0);
    client.Quit();
}
