// The automation service on the session bus of the test run, served by this
// process (so the tests can see its boxes and press its buttons) and called
// by real client processes (vertlink-client).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/tests/MemoryHosts.h"
#include "automation_server/untBusHosts.h"
#include "automation_server/untTalvikCommService.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untOpcjeTrans.h"

using namespace automation_test;

namespace {

// Counts the times a widget is shown and hidden.
class TShowCounter : public QObject {
  public:
    explicit TShowCounter(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~TShowCounter() override { widget_.removeEventFilter(this); }
    int Shown = 0;
    int Hidden = 0;
    // The kinds of the question dialog at each showing.
    std::vector<int> Kinds;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Show) {
            ++Shown;
            if (auto* box = qobject_cast<TfrmPytanie*>(&widget_)) Kinds.push_back(box->Kind());
        }
        if (watched == &widget_ && event->type() == QEvent::Hide) ++Hidden;
        return false;
    }

  private:
    QWidget& widget_;
};

QString UniqueServiceName() {
    static int counter = 0;
    return QStringLiteral("Vertlink.Test.p%1n%2").arg(::getpid()).arg(++counter);
}

class VertlinkService : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "no session bus";
        name_ = UniqueServiceName();
        service_ = std::make_unique<TTalvikCommService>(control_, QDBusConnection::sessionBus(), name_);
        ASSERT_TRUE(service_->Start());
        RegisterHostProvider("memory", hosts_);
        RegisterHostProvider(BusHostProviderName, std::make_shared<TBusHostProvider>(QDBusConnection::sessionBus()));
    }
    void TearDown() override {
        RegisterHostProvider("memory", nullptr);
        RegisterHostProvider(BusHostProviderName, nullptr);
        service_.reset();
        frmPytanie().hide();
    }

    std::unique_ptr<TClient> Client() { return std::make_unique<TClient>(name_); }

    TTalvikCommControl control_;
    QString name_;
    std::unique_ptr<TTalvikCommService> service_;
    std::shared_ptr<TMemoryHostProvider> hosts_ = std::make_shared<TMemoryHostProvider>();
};

} // namespace

TEST_F(VertlinkService, DirectionLooseTextAndTheStopButton) {
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    EXPECT_EQ(client->Do("get Direction"), "OK 0");
    EXPECT_EQ(client->Do("set Direction i 9"), "OK");
    EXPECT_EQ(client->Do("get Direction"), "OK 9");
    // Before anything initialised the control the text comes back as stored.
    EXPECT_EQ(client->Do("set FFTextIn s Hola, amigo.\\nEl perro."), "OK");
    EXPECT_EQ(client->Do("get FFTextOut"), "OK Hola, amigo.\\nEl perro.");
    EXPECT_FALSE(control_.Initialised());

    EXPECT_EQ(client->Do("call FFInit"), "OK");
    EXPECT_TRUE(control_.Busy());
    EXPECT_TRUE(frmPytanie().isVisible());
    EXPECT_EQ(frmPytanie().Kind(), TfrmPytanie::KindProgress);
    // Every line with CR LF after it, the last one too; twice the same.
    EXPECT_EQ(client->Do("get FFTextOut"), "OK Cześć, przyjaciel.\\r\\nPies.\\r\\n");
    EXPECT_EQ(client->Do("get FFTextOut"), "OK Cześć, przyjaciel.\\r\\nPies.\\r\\n");
    EXPECT_EQ(client->Do("get FFStop"), "OK 0");
    WritePicture(frmPytanie(), QStringLiteral("vertlink-progress-box"));
    QTest::mouseClick(frmPytanie().btnTak, Qt::LeftButton);
    EXPECT_EQ(client->Do("get FFStop"), "OK 1");
    EXPECT_EQ(client->Do("call FFFinish"), "OK");
    EXPECT_EQ(client->Do("get FFStop"), "OK 0");
    EXPECT_FALSE(control_.Busy());
    EXPECT_FALSE(frmPytanie().isVisible());

    // HTML text: translated between the tags, marked as translated.
    EXPECT_EQ(client->Do("set FFHTMLTextIn s <p>El perro.</p>"), "OK");
    const std::string html = client->Do("get FFHTMLTextOut");
    EXPECT_EQ(html.rfind("OK <p>Pies.</p>", 0), 0u) << html;
    EXPECT_NE(html.find("<!--"), std::string::npos) << html;

    // The write-only and read-only properties and unknown members.
    EXPECT_EQ(client->Do("get FFTextIn").rfind("ERR org.freedesktop.DBus.Error.InvalidArgs", 0), 0u);
    EXPECT_EQ(client->Do("set FFStop i 1").rfind("ERR org.freedesktop.DBus.Error.PropertyReadOnly", 0), 0u);
    EXPECT_EQ(client->Do("set Direction s 9").rfind("ERR org.freedesktop.DBus.Error.InvalidArgs", 0), 0u);
    EXPECT_EQ(client->Do("call Nothing").rfind("ERR org.freedesktop.DBus.Error.UnknownMethod", 0), 0u);
}

TEST_F(VertlinkService, TranslateByHostNumber) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro. El gato.\r");
    hosts_->Objects["doc"] = doc;
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    TShowCounter box(frmPytanie());
    // No host: the box shows and hides, the document stays.
    EXPECT_EQ(client->Do("call Translate s:memory:doc i:7 i:0"), "OK");
    EXPECT_EQ(doc->Text, u"El perro. El gato.\r");
    EXPECT_EQ(box.Kinds.back(), TfrmPytanie::KindProgress);
    EXPECT_GE(box.Hidden, 1);
    EXPECT_FALSE(frmPytanie().isVisible());
    EXPECT_FALSE(control_.Busy());
    // A reference that names nothing, or a document of another kind than
    // the host number says: the call fails with the wrong object's error
    // code and no job is begun.
    const int shown = box.Shown;
    for (const char* call : {"call Translate s:memory:none i:2 i:0", "call Translate s:elsewhere i:2 i:0",
                             "call Translate s:memory:doc i:3 i:0", "call Translate s:memory:doc i:5 i:1"})
        EXPECT_EQ(client->Do(call).rfind("ERR org.freedesktop.DBus.Error.Failed error 4: ", 0), 0u) << call;
    EXPECT_EQ(box.Shown, shown);
    EXPECT_EQ(doc->Text, u"El perro. El gato.\r");
    // Direction 0 keeps the pair; a direction the product does not offer too.
    EXPECT_EQ(control_.Pair(), 9);
    EXPECT_EQ(client->Do("set Direction i 1"), "OK");
    EXPECT_EQ(client->Do("call Translate s:memory:doc i:2 i:0"), "OK");
    EXPECT_EQ(control_.Pair(), 9);
    EXPECT_EQ(doc->Text, u"Pies. Kot.\r");
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, StopButtonDuringAWordProcessorJob) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro. El gato. La casa. El perro.");
    hosts_->Objects["doc"] = doc;
    bool busyAtStop = false;
    doc->OnSentence = [&](int index) {
        if (index != 3) return;
        busyAtStop = frmPytanie().isVisible() && control_.Busy();
        QTest::mouseClick(frmPytanie().btnTak, Qt::LeftButton);
    };
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    EXPECT_EQ(client->Do("call Translate s:memory:doc i:2 i:0"), "OK");
    EXPECT_TRUE(busyAtStop);
    EXPECT_EQ(doc->Text, u"Pies. Kot. La casa. El perro.");
    EXPECT_FALSE(control_.Busy());
    EXPECT_FALSE(control_.Cancelled());
    EXPECT_FALSE(frmPytanie().isVisible());
}

TEST_F(VertlinkService, ShowOptionsForAnyHostAndNotWhileBusy) {
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    int options = 0;
    QStringList tabs;
    TModalWatch watch([&](QWidget& modal) {
        if (!qobject_cast<TfrmOpcjeTrans*>(&modal)) return;
        ++options;
        if (auto* pages = modal.findChild<QTabWidget*>()) tabs << pages->tabText(0);
        WritePicture(modal, QStringLiteral("vertlink-options-") +
                                QLatin1String(Settings().JezykInterfejsu == LangSpanish ? "es" : "pl"));
    });
    EXPECT_EQ(client->Do("call ShowOptions i:0"), "OK");
    // In each interface language.
    Settings().SetUILanguage(LangSpanish);
    EXPECT_EQ(client->Do("call ShowOptions i:42"), "OK");
    Settings().SetUILanguage(LangPolish);
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_NE(tabs[0], tabs[1]) << "the options speak the new interface language";
    EXPECT_EQ(options, 2);
    EXPECT_EQ(client->Do("call FFInit"), "OK");
    EXPECT_EQ(client->Do("call ShowOptions i:2"), "OK");
    EXPECT_EQ(client->Do("call FFFinish"), "OK");
    EXPECT_EQ(options, 2);
    EXPECT_EQ(watch.Seen, 2);
}

TEST_F(VertlinkService, TestProcOnAFreshProcess) {
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    TShowCounter box(frmPytanie());
    QString text;
    TModalWatch watch([&](QWidget& modal) {
        if (auto* message = qobject_cast<QMessageBox*>(&modal)) text = message->text();
    });
    EXPECT_EQ(client->Do("call TestProc"), "OK");
    EXPECT_EQ(text, QStringLiteral("Init: True; Dir: 9"));
    ASSERT_FALSE(box.Kinds.empty());
    EXPECT_EQ(box.Kinds.front(), TfrmPytanie::KindWait);
    EXPECT_FALSE(frmPytanie().isVisible());
}

TEST_F(VertlinkService, TwoClients) {
    auto first = std::make_shared<TMemoryWordDocument>(u"El perro. El gato.");
    auto second = std::make_shared<TMemoryWordDocument>(u"La casa.");
    hosts_->Objects["first"] = first;
    hosts_->Objects["second"] = second;
    auto a = Client();
    auto b = Client();
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");

    // B's Translate during A's job is refused at once, as busy, and changes
    // nothing.
    std::string answerOfB;
    first->OnSentence = [&](int index) {
        if (index != 1) return;
        answerOfB = b->Do("call Translate s:memory:second i:2 i:0");
        EXPECT_TRUE(control_.Busy());
    };
    EXPECT_EQ(a->Do("call Translate s:memory:first i:2 i:0"), "OK");
    EXPECT_EQ(answerOfB.rfind("ERR Vertlink.Error.Busy ", 0), 0u) << answerOfB;
    EXPECT_EQ(first->Text, u"Pies. Kot.");
    EXPECT_EQ(second->Text, u"La casa.");

    // A's loose-text job: B can neither translate beside it nor begin a
    // job of its own nor end A's; it is told it must wait.
    EXPECT_EQ(a->Do("call FFInit"), "OK");
    EXPECT_EQ(b->Do("set FFTextIn s El perro."), "OK");
    for (const char* refused :
         {"get FFTextOut", "get FFHTMLTextOut", "call FFInit", "call Translate s:memory:second i:2 i:0"})
        EXPECT_EQ(b->Do(refused).rfind("ERR Vertlink.Error.Busy ", 0), 0u) << refused;
    EXPECT_EQ(b->Do("call FFFinish"), "OK");
    EXPECT_TRUE(control_.Busy());
    EXPECT_EQ(control_.JobOwner(), 1u);
    // A's stop button is none of B's business.
    QTest::mouseClick(frmPytanie().btnTak, Qt::LeftButton);
    EXPECT_EQ(a->Do("get FFStop"), "OK 1");
    EXPECT_EQ(b->Do("get FFStop"), "OK 0");
    EXPECT_EQ(a->Do("call FFFinish"), "OK");
    EXPECT_FALSE(control_.Busy());

    // An object answers its own client only.
    EXPECT_EQ(b->Do("use /TalvikCommQorv/1"), "OK");
    EXPECT_EQ(b->Do("get Direction").rfind("ERR org.freedesktop.DBus.Error.AccessDenied", 0), 0u);
    EXPECT_EQ(b->Do("call TestProc").rfind("ERR org.freedesktop.DBus.Error.AccessDenied", 0), 0u);
    EXPECT_EQ(b->Do("release /TalvikCommQorv/1").rfind("ERR org.freedesktop.DBus.Error.AccessDenied", 0), 0u);
    EXPECT_EQ(b->Do("use /TalvikCommQorv/2"), "OK");

    // A leaves in the middle of its own job: its object and the job go.
    EXPECT_EQ(a->Do("call FFInit"), "OK");
    a->Quit();
    EXPECT_TRUE(WaitUntil([&] { return service_->ObjectCount() == 1; }, 20000));
    EXPECT_FALSE(control_.Busy());

    // B releases its object: the service says it may end.
    bool gone = false;
    service_->LingerTime = 50;
    QObject::connect(service_.get(), &TTalvikCommService::LastObjectGone, [&] { gone = true; });
    EXPECT_EQ(b->Do("release"), "OK");
    EXPECT_EQ(service_->ObjectCount(), 0);
    EXPECT_TRUE(WaitUntil([&] { return gone; }, 20000));
}

TEST_F(VertlinkService, AJobCutShortFailsWithHowMuchWasDone) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro. El gato. La casa. El perro.");
    doc->OnSentence = [](int index) {
        if (index == 3) throw std::runtime_error("the document was closed");
    };
    hosts_->Objects["doc"] = doc;
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    EXPECT_EQ(
        client->Do("call Translate s:memory:doc i:2 i:0"),
        "ERR org.freedesktop.DBus.Error.Failed error 2: the job stopped after 2 of 4 sentences: the document "
        "was closed");
    EXPECT_EQ(doc->Text, u"Pies. Kot. La casa. El perro.");
    EXPECT_FALSE(control_.Busy());
    // A document that cannot even be counted is no success either.
    auto sheet = std::make_shared<TMemorySpreadsheet>();
    sheet->ActiveSheet = std::make_shared<TMemoryChart>();
    hosts_->Objects["chart"] = sheet;
    EXPECT_EQ(client->Do("call Translate s:memory:chart i:3 i:0")
                  .rfind("ERR org.freedesktop.DBus.Error.Failed error 3: ", 0),
              0u);
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, AJobThatFailsLeavesTheServiceUsable) {
    auto broken = std::make_shared<TMemoryMailItem>();
    broken->FailSubject = true;
    auto mail = std::make_shared<TMemoryMailItem>();
    mail->SubjectText = u"El perro.";
    mail->BodyText = u"El gato.\r\nLa casa.";
    hosts_->Objects["broken"] = broken;
    hosts_->Objects["mail"] = mail;
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    EXPECT_EQ(client->Do("call Translate s:memory:broken i:5 i:0"),
              "ERR org.freedesktop.DBus.Error.Failed The mail item is gone");
    EXPECT_FALSE(control_.Busy());
    EXPECT_FALSE(frmPytanie().isVisible());
    EXPECT_EQ(client->Do("call Translate s:memory:mail i:5 i:0"), "OK");
    // The subject stays one line; the body's lines each end with a break.
    EXPECT_EQ(mail->SubjectText, u"Pies.");
    EXPECT_EQ(mail->BodyText, u"Kot.\r\nDom.\r\n");
}

TEST_F(VertlinkService, DocumentsTheClientExportsOnTheBus) {
    auto a = Client();
    auto b = Client();
    for (const char* what : {"export page", "export frames", "export mail"})
        ASSERT_EQ(a->Do(what), "OK");
    const std::string name = a->Do("name").substr(3);
    ASSERT_EQ(name.rfind(':', 0), 0u) << name;
    const std::string bus = "bus:" + name;
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");

    // Another client's document is not taken.
    EXPECT_EQ(b->Do("call Translate s:" + bus + "/Page i:1 i:0").rfind("ERR org.freedesktop.DBus.Error.Failed", 0), 0u);
    EXPECT_EQ(a->Do("show /Page"), "OK El perro.|<p>El gato.</p>");

    // A page: title and body; a frameset: its frames, not its own body.
    EXPECT_EQ(a->Do("call Translate s:" + bus + "/Page i:1 i:0"), "OK");
    EXPECT_EQ(a->Do("show /Page"), "OK Pies.|<p>Kot.</p>");
    EXPECT_EQ(a->Do("calls"), "OK /Page SetTitle,/Page/Body SetInnerHTML");
    EXPECT_EQ(a->Do("call Translate s:" + bus + "/Frames i:1 i:0"), "OK");
    EXPECT_EQ(a->Do("show /Frames"), "OK Dom.|<frame><frame>");
    EXPECT_EQ(a->Do("show /Frames/One/Doc"), "OK |<p>Pies.</p>");
    EXPECT_EQ(a->Do("show /Frames/Two/Doc"), "OK |<p>Kot.</p>");

    // A mail item: the subject, then the body.
    EXPECT_EQ(a->Do("call Translate s:" + bus + "/Mail i:5 i:0"), "OK");
    EXPECT_EQ(a->Do("show /Mail"), "OK Pies.|Kot.\\r\\nDom.\\r\\n|SetSubject,SetBody");

    // References that name nothing, and a page as a mail item.
    for (const std::string& reference :
         std::vector<std::string>{bus + "/Nothing", bus, bus + "/Page/", "bus:org.example.Page/Page"})
        EXPECT_EQ(a->Do("call Translate s:" + reference + " i:1 i:0").rfind("ERR org.freedesktop.DBus.Error.Failed", 0),
                  0u)
            << reference;
    EXPECT_EQ(a->Do("call Translate s:" + bus + "/Page i:5 i:0").rfind("ERR org.freedesktop.DBus.Error.Failed", 0), 0u);
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, PipelinedCallsAreAnsweredInTheirOrder) {
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    // Sent at once, not waiting: FFInit loads the dictionaries, processing
    // events meanwhile, and the text must not be read before it is done.
    client->Send("batch 5");
    for (const char* command : {"set FFTextIn s El perro.", "call FFInit", "get FFTextOut", "get FFStop", "call FFFinish"})
        client->Send(command);
    EXPECT_EQ(client->Answer(60000), "0 OK | 1 OK | 2 OK Pies.\\r\\n | 3 OK 0 | 4 OK");
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, FloodsOfCallsNeverNestAndOthersAreServed) {
    auto a = Client();
    auto b = Client();
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");
    // Message boxes: one at a time, however many calls wait.
    int boxes = 0;
    int mostAtOnce = 0;
    TModalWatch watch([&](QWidget& modal) {
        if (!qobject_cast<QMessageBox*>(&modal)) return;
        ++boxes;
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
        mostAtOnce = std::max(mostAtOnce, open);
    });
    a->Send("flood 30 TestProc");
    EXPECT_EQ(b->Do("get Direction"), "OK 0");
    EXPECT_EQ(a->Answer(60000), "OK 30");
    EXPECT_EQ(boxes, 30);
    EXPECT_EQ(mostAtOnce, 1);

    // Twenty thousand jobs begun at once: each waits for the one before.
    QElapsedTimer timer;
    timer.start();
    a->Send("flood 20000 FFInit");
    EXPECT_EQ(b->Do("get Direction"), "OK 0");
    EXPECT_EQ(a->Answer(600000), "OK 20000");
    std::cout << "[ TIMING ] 20000 FFInit calls sent at once: " << timer.elapsed() << " ms\n";
    EXPECT_EQ(a->Do("call FFFinish"), "OK");
    EXPECT_FALSE(control_.Busy());
    EXPECT_EQ(service_->QueuedCalls(), 0);
}

TEST_F(VertlinkService, AnOversizedCallIsRefusedAndTheServiceGoesOn) {
    auto a = Client();
    auto b = Client();
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");
    // A text of 100 MB in one message (its way over the bus takes a while).
    a->Send("setbig FFTextIn 100000000");
    EXPECT_EQ(a->Answer(180000).rfind("ERR org.freedesktop.DBus.Error.LimitsExceeded", 0), 0u);
    EXPECT_EQ(b->Do("get Direction"), "OK 0");
    EXPECT_EQ(a->Do("set FFTextIn s El perro."), "OK");
    EXPECT_EQ(a->Do("get FFTextOut"), "OK El perro.");
}

TEST_F(VertlinkService, AClientsWaitingCallsAreBounded) {
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro.");
    hosts_->Objects["doc"] = doc;
    struct TCase {
        const char* Name;
        qsizetype Calls;
        qsizetype Bytes;
        std::string Waiting;
        int MostAdmitted;
    };
    const std::vector<TCase> cases{
        {"calls", 4, 64 * 1024 * 1024, "get Direction", 4},
        // 300,000 letters are 600,000 bytes: one fits in a million.
        {"bytes", 1000, 1000 * 1000, "setbig FFTextIn 300000", 1},
    };
    for (const TCase& c : cases) {
        service_->MaxQueuedCalls = c.Calls;
        service_->MaxQueuedBytes = c.Bytes;
        // The job waits on its first sentence until the client's other
        // calls have come (and queued behind it, or been refused), however
        // slowly a loaded bus carries them.
        const int refusedBefore = service_->RefusedCalls();
        constexpr int waiting = 10;
        doc->OnSentence = [&](int) {
            WaitUntil([&] { return service_->QueuedCalls() >= c.MostAdmitted - 1; }, 10000);
            WaitUntil([&] { return service_->QueuedCalls() + service_->RefusedCalls() - refusedBefore >= waiting; },
                      20000);
            WaitUntil([] { return false; }, 300);
        };
        auto client = Client();
        ASSERT_EQ(client->Do("create").rfind("OK /TalvikCommQorv/", 0), 0u);
        doc->Text = u"El perro.";
        client->Send("batch " + std::to_string(waiting + 1));
        client->Send("call Translate s:memory:doc i:2 i:0");
        for (int i = 0; i < waiting; ++i)
            client->Send(c.Waiting);
        // "<index> <answer>" each, in the order they came.
        const QStringList answers =
            QString::fromStdString(client->Answer(60000)).split(QStringLiteral(" | "));
        ASSERT_EQ(answers.size(), waiting + 1) << c.Name;
        int refused = 0;
        for (const QString& answer : answers) {
            if (answer.startsWith(QStringLiteral("0 "))) {
                EXPECT_EQ(answer.toStdString(), "0 OK") << c.Name;
            }
            refused += answer.contains(QStringLiteral(" ERR org.freedesktop.DBus.Error.LimitsExceeded "));
        }
        // The job itself may still have waited when the others came.
        EXPECT_GE(refused, waiting - c.MostAdmitted) << c.Name;
        EXPECT_LE(refused, waiting - c.MostAdmitted + 1) << c.Name;
        EXPECT_EQ(doc->Text, u"Pies.");
        // Once they have run, the client is served again.
        EXPECT_EQ(client->Do("get Direction"), "OK 0");
        EXPECT_EQ(service_->QueuedCalls(), 0);
    }
}

TEST_F(VertlinkService, APageThatNeverAnswersHoldsNoOtherClient) {
    auto bus = std::make_shared<TBusHostProvider>(QDBusConnection::sessionBus());
    bus->CallTimeout = 3000;
    RegisterHostProvider(BusHostProviderName, bus);
    auto a = Client();
    auto b = Client();
    ASSERT_EQ(a->Do("export stall"), "OK");
    const std::string name = a->Do("name").substr(3);
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");
    // B asks while the page's job waits for the page.
    QElapsedTimer timer;
    qint64 began = -1;
    qint64 answered = -1;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (began < 0 && control_.Busy()) {
            b->Send("get Direction");
            began = timer.elapsed();
        } else if (began >= 0 && answered < 0 && b->AnswerReady()) {
            answered = timer.elapsed();
        }
    });
    probe.start(20);
    timer.start();
    EXPECT_EQ(a->Do("call Translate s:bus:" + name + "/Stall i:1 i:0"), "OK");
    ASSERT_GE(began, 0);
    // The page's failures end its job after one time limit, not one per call.
    EXPECT_LT(timer.elapsed() - began, 5500);
    EXPECT_EQ(b->Answer(), "OK 0");
    EXPECT_GE(answered, 0);
    EXPECT_LT(answered - began, 1500);
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, CallsWaitWhileAKilledClientsJobEnds) {
    auto first = std::make_shared<TMemoryWordDocument>(u"El perro. El gato.");
    auto second = std::make_shared<TMemoryWordDocument>(u"La casa.");
    hosts_->Objects["first"] = first;
    hosts_->Objects["second"] = second;
    auto a = Client();
    auto b = Client();
    ASSERT_EQ(a->Do("create"), "OK /TalvikCommQorv/1");
    ASSERT_EQ(b->Do("create"), "OK /TalvikCommQorv/2");
    // A is killed while its worker works on the first sentence; B's job
    // comes while A's winds down.
    first->OnSentence = [&](int index) {
        if (index != 1) return;
        a->Kill();
        EXPECT_TRUE(WaitUntil([&] { return control_.JobAbandoned(); }, 20000));
        b->Send("call Translate s:memory:second i:2 i:0");
        // B's call comes in while the worker still waits here.
        WaitUntil([] { return false; }, 300);
    };
    a->Send("call Translate s:memory:first i:2 i:0");
    EXPECT_EQ(b->Answer(), "OK");
    EXPECT_EQ(first->Text, u"El perro. El gato.");
    EXPECT_EQ(second->Text, u"Dom.");
    EXPECT_FALSE(control_.Busy());
}

TEST_F(VertlinkService, TheMailClientsAddInMembers) {
    auto mail = std::make_shared<TMemoryMailClient>();
    auto explorer = mail->AddExplorer();
    hosts_->Objects["mail"] = mail;
    auto client = Client();
    ASSERT_EQ(client->Do("create"), "OK /TalvikCommQorv/1");
    EXPECT_EQ(client->Do("call OnConnection s:memory:mail i:0 s:"), "OK");
    EXPECT_EQ(explorer->Bars->Named(TTalvikCommQorv::BarName).size(), 1u);
    for (const char* call : {"call OnAddInsUpdate", "call OnStartupComplete", "call OnBeginShutdown",
                             "call OnDisconnection i:0", "call OnConnection s:memory:none i:0 s:"})
        EXPECT_EQ(client->Do(call), "OK") << call;
}

TEST(BusHosts, ReferenceOwners) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"bus::1.42/Page", ":1.42"},
        {"bus::1.42/Frames/One/Doc", ":1.42"},
        {"bus::1.42/", ":1.42"},
        {"bus::1.42", ""},
        {"bus:org.example/Page", ""},
        {"bus::1.42/Page/", ""},
        {"bus::1.42//Page", ""},
        {"bus::1.42/Pa-ge", ""},
        {"bus::1..42/Page", ""},
        {"memory:doc", ""},
    };
    for (const auto& [reference, owner] : cases)
        EXPECT_EQ(BusReferenceOwner(reference), owner) << reference;
}
