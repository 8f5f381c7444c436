// The settings' side of dictionary-set loading and of the messages between
// running copies: the decisions, with a messenger and a window layer that
// only record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/tests/FreshProcess.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUserDataSync.h"

namespace fs = std::filesystem;

namespace {

const std::string SampleFolder = VERTANIX_BUILD_DIR "/sample-dictionaries/";

class TRecordingUi : public TSettingsUi {
  public:
    void ShowWaitBox(const std::u16string& text) override { Calls.push_back("wait " + Utf8(text)); }
    void HideWaitBox() override { Calls.push_back("hide"); }
    void ProcessPendingEvents() override { Calls.push_back("events"); }
    void ShowMessage(const std::u16string& text) override { Calls.push_back("message " + Utf8(text)); }
    bool AskYesNo(const std::u16string& text) override {
        Calls.push_back("ask " + Utf8(text));
        return Answer;
    }
    static std::string Utf8(const std::u16string& text) {
        std::string out;
        for (char16_t c : text)
            out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : Calls)
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> Calls;
    bool Answer = true;
};

class TRecordingMessenger : public TUserDictMessenger {
  public:
    std::string Identity() const override { return "me"; }
    bool Post(const TUserDictMessage& message) override {
        Posts.push_back(message);
        return true;
    }
    std::vector<TUserDictMessage> Posts;
};

class UserDictEvents : public TTempRegistryTest {
  protected:
    void LoadingASetBehindTheWaitBoxBody();
    void SetUp() override {
        TTempRegistryTest::SetUp();
        fs::create_directories(dir_ / "user");
        ui_ = std::make_shared<TRecordingUi>();
        messenger_ = std::make_shared<TRecordingMessenger>();
        SetSettingsUi(ui_);
        SetUserDictMessenger(messenger_);
        SetDictionaryDataFolder(SampleFolder);
        settings_.DataFolder = UserFolder();
        settings_.OnDictionariesReloaded = [this](TTransUstawienia&) { ++reloadedEvents_; };
    }
    void TearDown() override {
        SetSettingsUi(nullptr);
        SetUserDictMessenger(nullptr);
        SetDictionaryDataFolder("");
        SetAppMode(AppModeTrans);
        TTempRegistryTest::TearDown();
    }
    std::string UserFolder() const { return (dir_ / "user").string() + "/"; }
    static std::string Text(int number) { return TRecordingUi::Utf8(UiTextW(LangPolish, number, false)); }

    TTransUstawienia settings_;
    std::shared_ptr<TRecordingUi> ui_;
    std::shared_ptr<TRecordingMessenger> messenger_;
    int reloadedEvents_ = 0;
};

TEST_F(UserDictEvents, WhichMessagesAreAskedAbout) {
    struct TCase {
        TAppMode mode;
        std::int32_t product;
        std::string sender;
        bool answer;
        TUserDictMessageAction action;
    };
    const TCase cases[] = {
        {AppModeTrans, ThisProductNumber, "other", true, TUserDictMessageAction::Reloaded},
        {AppModeExtDict, ThisProductNumber, "other", true, TUserDictMessageAction::Reloaded},
        {AppModeTrans, ThisProductNumber, "other", false, TUserDictMessageAction::Declined},
        {AppModeTrInt, ThisProductNumber, "other", true, TUserDictMessageAction::NotListening},
        {AppModeTrFile, ThisProductNumber, "other", true, TUserDictMessageAction::NotListening},
        {AppModeTrans, ThisProductNumber + 1, "other", true, TUserDictMessageAction::OtherProduct},
        {AppModeTrans, ThisProductNumber, "me", true, TUserDictMessageAction::OwnMessage},
    };
    for (const TCase& c : cases) {
        SetAppMode(c.mode);
        ui_->Calls.clear();
        ui_->Answer = c.answer;
        reloadedEvents_ = 0;
        // The sender's mode does not matter.
        EXPECT_EQ(settings_.HandleUserDictMessage({c.product, AppModeTrInt, c.sender}), c.action)
            << int(c.mode) << " " << c.product << " " << c.sender;
        const bool asked =
            c.action == TUserDictMessageAction::Reloaded || c.action == TUserDictMessageAction::Declined;
        EXPECT_EQ(ui_->Calls.size(), asked ? 1u : 0u) << int(c.mode);
        if (asked) {
            EXPECT_EQ(ui_->Calls[0], "ask " + Text(147));
        }
        EXPECT_EQ(reloadedEvents_, c.action == TUserDictMessageAction::Reloaded ? 1 : 0);
    }
}

TEST_F(UserDictEvents, OwnMessagesAreKnownHoweverTheMessagesInterleave) {
    // This copy changes twice; another copy's message arrives between its
    // own two, and before either of them comes back.
    settings_.UserDictionaryChanged();
    settings_.UserDictionaryChanged();
    ASSERT_EQ(messenger_->Posts.size(), 2u);
    const TUserDictMessage own = messenger_->Posts[0];
    EXPECT_EQ(settings_.HandleUserDictMessage({ThisProductNumber, AppModeTrans, "other"}),
              TUserDictMessageAction::Reloaded);
    EXPECT_EQ(settings_.HandleUserDictMessage(own), TUserDictMessageAction::OwnMessage);
    EXPECT_EQ(settings_.HandleUserDictMessage(own), TUserDictMessageAction::OwnMessage);
    EXPECT_EQ(ui_->Count("ask "), 1);
}

TEST_F(UserDictEvents, AChangeIsPostedInEveryModeAndWithoutAMessengerNothingIsSaid) {
    for (const TAppMode mode : {AppModeTrans, AppModeTrInt, AppModeExtDict, AppModeTrFile}) {
        SetAppMode(mode);
        messenger_->Posts.clear();
        reloadedEvents_ = 0;
        settings_.UserDictionaryChanged();
        ASSERT_EQ(messenger_->Posts.size(), 1u) << int(mode);
        EXPECT_EQ(messenger_->Posts[0].Product, ThisProductNumber);
        EXPECT_EQ(messenger_->Posts[0].Mode, mode);
        EXPECT_EQ(messenger_->Posts[0].Sender, "me");
        EXPECT_EQ(reloadedEvents_, 1);
    }
    SetUserDictMessenger(nullptr);
    settings_.UserDictionaryChanged();
    EXPECT_EQ(reloadedEvents_, 2);
    EXPECT_TRUE(ui_->Calls.empty());
}

TEST_F(UserDictEvents, LoadingASetBehindTheWaitBox) {
    RUN_IN_FRESH_PROCESS(LoadingASetBehindTheWaitBoxBody());
}

void UserDictEvents::LoadingASetBehindTheWaitBoxBody() {
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangPolish, LangSpanish);
    ASSERT_FALSE(set.Opened);
    settings_.LoadDictionarySet(LangPolish, LangSpanish, false, false);
    EXPECT_TRUE(set.Opened);
    EXPECT_EQ(ui_->Calls, (std::vector<std::string>{"wait " + Text(148), "events", "hide"}));

    // Open already and no reload: nothing at all, the handler stays.
    ui_->Calls.clear();
    bool sentinel = false;
    set.OnUserDictChanged = [&](TTransSlownikGlowny&, int, int) { sentinel = true; };
    settings_.LoadDictionarySet(LangPolish, LangSpanish, false, false);
    EXPECT_TRUE(ui_->Calls.empty());
    TTransSlownikGlowny& view = set.SubSet(ClientKeyOtherWindows).UserView;
    view.AddEntry("dom", "casa", 0, TCharSet(), false, false, "", false, "", "");
    EXPECT_TRUE(sentinel);
    EXPECT_TRUE(messenger_->Posts.empty());

    // Quietly: no box; the set's handler now saves and posts.
    settings_.LoadDictionarySet(LangPolish, LangSpanish, true, true);
    EXPECT_EQ(ui_->Calls, (std::vector<std::string>{"events"}));
    view.AddEntry("kot", "gato", 0, TCharSet(), false, false, "", false, "", "");
    EXPECT_EQ(messenger_->Posts.size(), 1u);
    EXPECT_TRUE(fs::exists(UserFolder() + "polesp2.su"));

    // Languages and directions the product does not know open quietly
    // whatever they can, and nothing breaks.
    ui_->Calls.clear();
    settings_.LoadDictionarySet(200, 201, true, false);
    settings_.LoadPairDictionaries(0, true, false);
    settings_.LoadPairDictionaries(255, true, true);
    EXPECT_EQ(ui_->Count("message "), 0);
}

TEST(UserDataSync, MergeTakesInWhatOthersWroteAndKeepsWhatThisCopyDid) {
    using V = std::vector<std::string>;
    struct TCase {
        V base, mine, disk, merged;
    };
    const TCase cases[] = {
        {{"a", "b"}, {"a", "b", "c"}, {"a", "b", "d"}, {"a", "b", "d", "c"}}, // both added
        {{"a", "b"}, {"a"}, {"a", "b", "d"}, {"a", "d"}},                     // removed here, added there
        {{"a", "b"}, {"a", "b"}, {"a"}, {"a"}},                               // removed there
        {{"a"}, {"a", "a"}, {"a"}, {"a", "a"}},                               // a second equal line here
        {{"x1"}, {"x2"}, {"x3"}, {"x3", "x2"}},                               // changed on both sides
        {{}, {"a"}, {}, {"a"}},                                               // a first line, no file yet
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TUserDataSync::MergeLines(c.base, c.mine, c.disk), c.merged);
}

// Two copies in one test: two sets on the same user folder, each with what
// it last read. The user dictionary and the sentence archive are shown.
TEST_F(UserDictEvents, TheSecondOfTwoSavesKeepsTheFirstOnesEntry) {
    TZestawSlownikow a(LangSpanish, LangPolish), b(LangSpanish, LangPolish);
    TUserDataSync syncA, syncB;
    const std::string key = AppFunctions().PairRegKeyOfLangs(LangSpanish, LangPolish);
    for (TZestawSlownikow* set : {&a, &b})
        set->Open(true, false, key, UserFolder(), false);
    syncA.Remember(a);
    syncB.Remember(b);
    auto add = [](TZestawSlownikow& set, const char* headword, const char* translation) {
        set.SubSet(ClientKeyOtherWindows)
            .UserView.AddEntry(headword, translation, 0, TCharSet(), false, false, "", false, "", "");
    };
    auto save = [this](TZestawSlownikow& set, TUserDataSync& sync) {
        TUserDataLock lock(UserFolder());
        EXPECT_TRUE(lock.Held());
        const bool merged = sync.MergeFromDisk(set);
        EXPECT_TRUE(set.Save(true, false));
        sync.Remember(set);
        return merged;
    };
    add(a, "perro", "pies");
    a.SentenceFile.Add(a.SubSet(ClientKeyOtherWindows).SentenceView.EncodeLine("hola_cześć"));
    EXPECT_FALSE(save(a, syncA)); // nobody else wrote
    add(b, "gato", "kot");
    b.SentenceFile.Add(b.SubSet(ClientKeyOtherWindows).SentenceView.EncodeLine("adiós_pa"));
    EXPECT_TRUE(save(b, syncB));
    EXPECT_EQ(b.SentenceFile.Count(), 2); // the archive too
    TTransSlownikGlowny& viewB = b.SubSet(ClientKeyOtherWindows).UserView;
    ASSERT_EQ(viewB.Count(), 2);
    EXPECT_EQ(viewB.EntryKey(0), "gato");
    EXPECT_EQ(viewB.EntryKey(1), "perro");

    // A removes its entry without having reloaded: B's stays.
    TTransSlownikGlowny& viewA = a.SubSet(ClientKeyOtherWindows).UserView;
    ASSERT_EQ(viewA.Count(), 1);
    viewA.DeleteEntry(0);
    EXPECT_TRUE(save(a, syncA));
    ASSERT_EQ(viewA.Count(), 1);
    EXPECT_EQ(viewA.EntryKey(0), "gato");
    b.LoadUserData(true, false, UserFolder());
    ASSERT_EQ(viewB.Count(), 1);
    EXPECT_EQ(viewB.EntryKey(0), "gato");
}

} // namespace
