// The mail client's command bar over an in-memory mail client: the bars of
// the explorer windows, the direction list and the message button.
#include <gtest/gtest.h>

#include <QMessageBox>

#include <memory>
#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/tests/MemoryHosts.h"
#include "automation_server/untCommandBarEvents.h"
#include "automation_server/untTalvikCommQorv.h"
#include "settings/qt/untPytanie.h"
#include "tests/qt/DialogTestTools.h"

using namespace automation_test;

namespace {

// Connects one mail object to an in-memory client with two explorer windows. The helpers below
// work on the second window, because the wrappers end up on the controls of the window handled
// last.
class MailBar : public ::testing::Test {
  protected:
    void SetUp() override {
        // Created through make_shared because AddExplorer calls shared_from_this on the client.
        // The explorers get the 1-based indexes 1 and 2 in the order they are added.
        client_ = std::make_shared<TMemoryMailClient>();
        first_ = client_->AddExplorer();
        second_ = client_->AddExplorer();
    }
    // The form is reached through a free function and does not belong to the fixture, so left
    // visible it would carry over into the next test.
    void TearDown() override { frmPytanie().hide(); }

    // Gives null both for no bar and for two or more of the name, so a non-null check on the
    // result also catches a duplicate. Bars marked as deleted are not counted.
    std::shared_ptr<TMemoryBar> Bar(TMemoryExplorer& explorer) {
        const auto bars = explorer.Bars->Named(TTalvikCommQorv::BarName);
        return bars.size() == 1 ? bars.front() : nullptr;
    }
    // Dereferences the bar unchecked, so call it only once a connection has given the window
    // exactly one bar.
    std::shared_ptr<TMemoryButton> MessageButton(TMemoryExplorer& explorer) {
        return Bar(explorer)->Control<TMemoryButton>(1);
    }
    // A message selected in the window that the click comes from.
    std::shared_ptr<TMemoryMailItem> SelectMessage(TMemoryExplorer& explorer) {
        auto message = std::make_shared<TMemoryMailItem>();
        message->SubjectText = u"El perro.";
        message->BodyText = u"El gato.\r\nLa casa.";
        // Replaces the whole selection. Selected() dereferences SelectionObject, which therefore
        // has to be set before this runs.
        explorer.Selected().Items = {message};
        return message;
    }
    // Clicks the message button of the second window; the texts of the
    // message boxes that showed.
    std::vector<QString> ClickMessageButton(const QString& picture = {}) {
        std::vector<QString> boxes;
        // A message box that runs its own event loop holds Click() until it closes. The watch's
        // timer fires inside that loop and closes the box, so the click can return.
        TModalWatch watch([&](QWidget& modal) {
            // Other modal windows are closed by the watch as well but leave no entry in the
            // result.
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                boxes.push_back(box->text());
                // The picture has to be taken here, because the watch closes the window as soon as
                // this function returns.
                if (!picture.isEmpty()) WritePicture(modal, picture);
            }
        });
        MessageButton(*second_)->Click();
        return boxes;
    }

    // Declared before object_, which takes it in its constructor, and so destroyed after it.
    TTalvikCommControl control_;
    TTalvikCommQorv object_{control_, 1};
    std::shared_ptr<TMemoryMailClient> client_;
    std::shared_ptr<TMemoryExplorer> first_;
    std::shared_ptr<TMemoryExplorer> second_;
};

} // namespace

TEST_F(MailBar, EveryExplorerGetsAFreshBarAndTheWrappersServeTheLast) {
    // A bar of an earlier run in the first window, beside a bar of its own.
    first_->CommandBars()->Add(u"Standard", 1, false, false);
    auto old = std::dynamic_pointer_cast<TMemoryBar>(first_->CommandBars()->Add(TTalvikCommQorv::BarName, 1, false, false));
    EXPECT_EQ(object_.Direction(), 0);
    object_.OnConnection(client_);
    EXPECT_TRUE(old->Deleted);
    // The bar named Standard and the fresh one: the deleted bar has left the list by the time it
    // is counted.
    EXPECT_EQ(first_->Bars->Count(), 2);
    // The list shows Spanish to Polish, and that is the object's direction.
    EXPECT_EQ(object_.Direction(), 9);
    for (const auto& explorer : {first_, second_}) {
        const auto bar = Bar(*explorer);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->Visible);
        // ASSERT rather than EXPECT, since the Control calls below throw for a position that does
        // not exist.
        ASSERT_EQ(bar->Items->Items.size(), 3u);
        const auto message = bar->Control<TMemoryButton>(1);
        const auto list = bar->Control<TMemoryComboBox>(2);
        const auto options = bar->Control<TMemoryButton>(3);
        ASSERT_TRUE(message && list && options);
        EXPECT_EQ(message->Caption, u"Tłumacz wiadomość");
        EXPECT_EQ(message->Face, 4384);
        EXPECT_EQ(message->Style, 1);
        EXPECT_EQ(options->Caption, u"Opcje tłumaczenia");
        EXPECT_EQ(options->Face, 1664);
        EXPECT_EQ(list->Caption, u"Kierunek tłumaczenia");
        EXPECT_EQ(list->Tag, u"Direction");
        EXPECT_EQ(list->Width, 150);
        EXPECT_EQ(list->Items, (std::vector<std::u16string>{u"Hiszpański -> Polski", u"Polski -> Hiszpański"}));
        EXPECT_EQ(list->Index, 1);
        for (const std::u16string& action : {message->Action, list->Action, options->Action})
            EXPECT_EQ(action, u"!<Vertlink.TalvikCommQorv>");
        // One wrapper a control: only the second window's controls are served.
        const std::size_t served = explorer == second_ ? 1 : 0;
        EXPECT_EQ(message->Sinks.size(), served);
        EXPECT_EQ(list->Sinks.size(), served);
        EXPECT_EQ(options->Sinks.size(), served);
    }
    // Compares pointers: the wrapper must hold this very control, not one that merely looks the
    // same.
    EXPECT_EQ(object_.MessageButton()->Control(), Bar(*second_)->Control<TMemoryButton>(1));

    // The list of the second window sets the direction; other indexes do not.
    const auto list = Bar(*second_)->Control<TMemoryComboBox>(2);
    list->Choose(2);
    EXPECT_EQ(object_.Direction(), 10);
    // Index 0 stands for no entry, so the direction stays at the 10 that index 2 gave.
    list->Choose(0);
    EXPECT_EQ(object_.Direction(), 10);
    list->Choose(1);
    EXPECT_EQ(object_.Direction(), 9);

    // The options button opens the translator options.
    std::vector<QString> opened;
    {
        // The inner block ends the watch right after the click, so that it does not close windows
        // of the later steps.
        TModalWatch watch([&](QWidget& modal) {
            opened.push_back(modal.metaObject()->className());
            WritePicture(modal, QStringLiteral("vertlink-mail-options"));
        });
        Bar(*second_)->Control<TMemoryButton>(3)->Click();
    }
    // Comparing the whole list also shows that just one modal window was seen.
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("TfrmOpcjeTrans")});

    // A second connection replaces the bars; disconnection lets go of them.
    object_.OnConnection(client_);
    // Non-null means exactly one bar of the name, so the bar of the first connection has been
    // deleted and not joined by a second.
    EXPECT_NE(Bar(*first_), nullptr);
    // Here list is still the drop-down of the replaced bar; its empty sinks show that the wrapper
    // has let go of the old control.
    EXPECT_TRUE(list->Sinks.empty());
    // Fetched again, because the second connection made new controls.
    const auto button = MessageButton(*second_);
    EXPECT_EQ(button->Sinks.size(), 1u);
    object_.OnDisconnection();
    EXPECT_TRUE(button->Sinks.empty());
    EXPECT_EQ(object_.MessageButton(), nullptr);

    // Not a mail client: wrappers, but no bars.
    object_.OnConnection(std::make_shared<TMemoryMailItem>());
    EXPECT_NE(object_.MessageButton(), nullptr);
    EXPECT_EQ(object_.MessageButton()->Control(), nullptr);
}

TEST_F(MailBar, TheMessageButtonTranslatesACopy) {
    object_.OnConnection(client_);
    // The active window has to match the clicked one: with the default of 1 the first explorer,
    // where nothing is selected, would be active.
    client_->Active = 2;
    auto message = SelectMessage(*second_);
    EXPECT_TRUE(ClickMessageButton().empty());
    EXPECT_EQ(message->SubjectText, u"El perro.");
    EXPECT_EQ(message->BodyText, u"El gato.\r\nLa casa.");
    ASSERT_EQ(second_->Folder->Added.size(), 1u);
    const auto copy = second_->Folder->Added.front();
    EXPECT_EQ(copy->SubjectText, u"Pies.");
    // Both lines come back closed by a line break, also the last one, which had none in the
    // source.
    EXPECT_EQ(copy->BodyText, u"Kot.\r\nDom.\r\n");
    // One entry, false: the copy was shown once and not as a modal window.
    EXPECT_EQ(copy->Displayed, std::vector<bool>{false});
    EXPECT_EQ(control_.Pair(), 9);
    EXPECT_FALSE(control_.Busy());
}

TEST_F(MailBar, NothingToTranslateDoesNothing) {
    object_.OnConnection(client_);
    client_->Active = 2;
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
    };
    // The cases run in this order on the same client, so each one starts from the state the one
    // before it left.
    const std::vector<TCase> cases{
        {"no selection", [&] { second_->Selected().Items.clear(); }},
        {"a meeting request", [&] { second_->Selected().Items = {std::make_shared<TMemoryOtherItem>()}; }},
        {"no selection object", [&] { second_->SelectionObject = nullptr; }},
        {"a window that shows one item",
         [&] {
             // The case before set the selection object to null, and SelectMessage would
             // dereference it. With a message selected in the explorer, the item window is the one
             // reason left for doing nothing.
             second_->SelectionObject = std::make_shared<TMemorySelection>();
             SelectMessage(*second_);
             client_->ActiveWindowObject = std::make_shared<TMemoryItemWindow>();
         }},
    };
    for (const TCase& c : cases) {
        c.Arrange();
        EXPECT_TRUE(ClickMessageButton().empty()) << c.Name;
        EXPECT_TRUE(second_->Folder->Added.empty()) << c.Name;
    }
}

TEST_F(MailBar, FailuresAndABusyServerAreSaidOnce) {
    object_.OnConnection(client_);
    client_->Active = 2;
    SelectMessage(*second_);

    // Makes ItemsAdd throw, so the failure comes while the copy is being created.
    second_->Folder->FailAdd = true;
    EXPECT_EQ(ClickMessageButton(QStringLiteral("vertlink-mail-error")),
              std::vector<QString>{TTalvikCommQorv::MailErrorText()});
    // The failed translation must end its job, otherwise the next click would be refused as busy.
    EXPECT_FALSE(control_.Busy());
    second_->Folder->FailAdd = false;

    // Another client's job runs: no copy is made, and the box says why.
    control_.BeginJob(HostLooseText, 9, 99);
    // Without a running job the click would translate the message, and the checks below would say
    // nothing about the refusal.
    ASSERT_TRUE(control_.Busy());
    EXPECT_EQ(ClickMessageButton(QStringLiteral("vertlink-mail-busy")),
              std::vector<QString>{TTalvikCommQorv::MailBusyText()});
    EXPECT_TRUE(second_->Folder->Added.empty());
    // The job was begun by the test itself, so no click ends it.
    control_.EndJob();
}
