// The settings' side of dictionary-set loading and of the messages between
// running copies: the decisions, with a messenger and a window layer that
// only record.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/FileIO.h"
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
    void ExitSaveOfAnUnchangedCopyBody();
    void FailedSavesBody();
    void UnreadableFilesBody();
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
    std::string UserFileOf(TDictionaryType type) const {
        return DictionaryFileName(type, LangSpanish, LangPolish, UserFolder());
    }
    static void Add(TZestawSlownikow& set, const char* headword, const char* translation) {
        set.SubSet(ClientKeyOtherWindows)
            .UserView.AddEntry(headword, translation, 0, TCharSet(), false, false, "", false, "", "");
    }
    // The user dictionary's headwords as a copy opened now finds them.
    std::vector<std::string> WordsOnDisk() const {
        TZestawSlownikow fresh(LangSpanish, LangPolish);
        fresh.Open(true, false, AppFunctions().PairRegKeyOfLangs(LangSpanish, LangPolish), UserFolder(), false);
        TTransSlownikGlowny& view = fresh.SubSet(ClientKeyOtherWindows).UserView;
        std::vector<std::string> words;
        for (int i = 0; i < view.Count(); ++i)
            words.push_back(view.EntryKey(i));
        return words;
    }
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

// A copy that was open but never changed anything saves at exit: the entries
// another copy wrote meanwhile stay, and files that hold their lines already
// are not written at all.
TEST_F(UserDictEvents, TheExitSaveOfACopyThatChangedNothingKeepsTheOtherCopysEntries) {
    RUN_IN_FRESH_PROCESS(ExitSaveOfAnUnchangedCopyBody());
}

void UserDictEvents::ExitSaveOfAnUnchangedCopyBody() {
    settings_.LoadDictionarySet(LangSpanish, LangPolish, true, false);
    TZestawSlownikow other(LangSpanish, LangPolish);
    other.Open(true, false, AppFunctions().PairRegKeyOfLangs(LangSpanish, LangPolish), UserFolder(), false);
    Add(other, "perro", "pies");
    other.SentenceFile.Add(other.SubSet(ClientKeyOtherWindows).SentenceView.EncodeLine("hola_cześć"));
    ASSERT_TRUE(other.Save(true, false));
    const auto inode = [](const std::string& name) {
        struct stat st {};
        return ::stat(name.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const ino_t userInode = inode(UserFileOf(DictUser)), archiveInode = inode(UserFileOf(DictSentences));
    ASSERT_NE(userInode, 0u);

    settings_.SaveTranslatorModes();
    EXPECT_EQ(WordsOnDisk(), std::vector<std::string>{"perro"});
    // Taken in, not written back: the files are the ones the other copy wrote.
    EXPECT_EQ(inode(UserFileOf(DictUser)), userInode);
    EXPECT_EQ(inode(UserFileOf(DictSentences)), archiveInode);
    EXPECT_EQ(DictionarySets().SetOfPair(LangSpanish, LangPolish).SentenceFile.Count(), 1);
    EXPECT_EQ(ui_->Count("message "), 0);
}

// A save that cannot write (the user dictionary's name taken by a folder, the
// lock taken by a folder) is reported with the file and the reason, at exit
// too; what it could not write is written by the next save that can, and
// nothing runs without the lock.
TEST_F(UserDictEvents, AFailedSaveIsReportedAndItsEntriesReachTheDiskLater) {
    RUN_IN_FRESH_PROCESS(FailedSavesBody());
}

void UserDictEvents::FailedSavesBody() {
    settings_.LoadDictionarySet(LangSpanish, LangPolish, true, false);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangSpanish, LangPolish);
    const std::string lockFile = UserFolder() + ".userdata.lock";
    const struct {
        std::string blocked, reason;
    } cases[] = {
        // In the interface language ("to nie jest zwykły plik"); the
        // recorder writes letters outside ASCII as "?".
        {UserFileOf(DictUser), "to nie jest zwyk"},
        {lockFile, "to nie jest zwyk"},
    };
    std::vector<std::string> expected;
    const char* words[][2] = {{"perro", "pies"}, {"gato", "kot"}, {"casa", "dom"}, {"mesa", "stół"}};
    int next = 0;
    for (const auto& c : cases) {
        fs::remove(c.blocked);
        fs::create_directory(c.blocked);
        ui_->Calls.clear();
        Add(set, words[next][0], words[next][1]);
        expected.push_back(words[next++][0]);
        ASSERT_EQ(ui_->Count("message "), 1) << c.blocked;
        const std::string& message = ui_->Calls.back();
        EXPECT_EQ(message.rfind("message " + Text(131), 0), 0u) << message;
        EXPECT_NE(message.find(c.blocked + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_TRUE(fs::is_directory(c.blocked));
        // The save at exit says so too.
        settings_.SaveTranslatorModes();
        EXPECT_EQ(ui_->Count("message "), 2) << c.blocked;

        fs::remove(c.blocked);
        Add(set, words[next][0], words[next][1]);
        expected.push_back(words[next++][0]);
        EXPECT_EQ(ui_->Count("message "), 2) << c.blocked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(WordsOnDisk(), expected) << c.blocked;
    }
}

// A user-data file that is there but cannot be read (here: larger than the
// read limit) is never written over or removed, whatever the copy holds.
TEST_F(UserDictEvents, AFileThatCouldNotBeReadIsNeverReplaced) {
    RUN_IN_FRESH_PROCESS(UnreadableFilesBody());
}

void UserDictEvents::UnreadableFilesBody() {
    const std::uintmax_t size = DefaultMaxFileSize + 1;
    const std::string files[] = {UserFileOf(DictUser), UserFileOf(DictSentences), UserFileOf(DictNotTranslated)};
    for (const std::string& name : files) {
        std::ofstream(name, std::ios::binary).close();
        fs::resize_file(name, size); // sparse: no disk space is used
    }
    settings_.LoadDictionarySet(LangSpanish, LangPolish, true, false);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangSpanish, LangPolish);
    Add(set, "perro", "pies");
    set.SentenceFile.Add(set.SubSet(ClientKeyOtherWindows).SentenceView.EncodeLine("hola_cześć"));
    set.NoTranslateFile.Add("Vertana");
    // The reasons speak the interface language, never the system's English:
    // the change's save told them in Polish, the exit save tells them in
    // Spanish.
    settings_.JezykInterfejsu = LangSpanish;
    settings_.SaveTranslatorModes();
    std::vector<TSaveProblem> problems;
    EXPECT_FALSE(set.Save(true, false, &problems));
    EXPECT_EQ(problems.size(), 3u);
    const std::string polish = ui_->Calls[ui_->Calls.size() - 2];
    const std::string spanish = ui_->Calls.back();
    for (const std::string& name : files) {
        EXPECT_EQ(fs::file_size(name), size) << name;
        // The recorder writes letters outside ASCII as "?".
        EXPECT_NE(polish.find(name + ": nie da"), std::string::npos) << polish;
        EXPECT_NE(polish.find("przy wczytywaniu (plik jest wi"), std::string::npos) << polish;
        EXPECT_NE(spanish.find(name + ": no se pudo leer al cargarlo (el archivo es mayor de lo que el programa puede "
                                      "leer)"),
                  std::string::npos)
            << spanish;
    }
    EXPECT_EQ(ui_->Count("message "), 2); // the change's save and the exit save
}

TEST_F(UserDictEvents, TheUserDataLockIsARegularFileInTheFolderOrNothing) {
    const std::string folder = UserFolder();
    const std::string lockFile = folder + ".userdata.lock";
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside);
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"folder", [&] { fs::create_directory(lockFile); }},
        {"link to a missing folder", [&] { fs::create_symlink(dir_ / "missing" / "lock", lockFile); }},
        {"link to a missing file", [&] { fs::create_symlink(outside / "lock", lockFile); }},
        {"link to a file", [&] {
             std::ofstream(outside / "lock").close();
             fs::create_symlink(outside / "lock", lockFile);
         }},
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(lockFile);
        fs::remove_all(outside / "lock");
        c.make();
        TUserDataLock lock(folder, std::chrono::milliseconds(0));
        EXPECT_FALSE(lock.Held()) << c.what;
        EXPECT_FALSE(lock.Error().empty()) << c.what;
        EXPECT_EQ(lock.FileName(), lockFile);
    }
    // Nothing was made outside the folder through a link.
    fs::remove_all(lockFile);
    EXPECT_TRUE(fs::is_empty(outside));

    // A copy that holds the lock and stops: the wait ends, with a reason.
    {
        TUserDataLock first(folder);
        ASSERT_TRUE(first.Held());
        EXPECT_TRUE(first.Error().empty());
        const auto start = std::chrono::steady_clock::now();
        TUserDataLock second(folder, std::chrono::milliseconds(300));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(second.Held());
        EXPECT_NE(second.Error().find("held"), std::string::npos) << second.Error();
        EXPECT_GE(waited, std::chrono::milliseconds(300));
        EXPECT_LT(waited, std::chrono::seconds(5));
    }
    TUserDataLock again(folder, std::chrono::milliseconds(0));
    EXPECT_TRUE(again.Held());
    // Without a folder there is nothing shared and nothing to report.
    TUserDataLock none("");
    EXPECT_FALSE(none.Held());
    EXPECT_TRUE(none.Error().empty());
}

// Messages go on arriving while the question is open (its event loop runs
// them): they are gathered into the one question and its one reload.
TEST_F(UserDictEvents, MessagesWhileTheQuestionIsOpenAreGatheredIntoOneReload) {
    class TFloodingUi : public TRecordingUi {
      public:
        explicit TFloodingUi(TTransUstawienia& settings) : settings_(settings) {}
        bool AskYesNo(const std::u16string& text) override {
            ++Asked;
            for (int i = 0; i < 300 && Asked < 10; ++i)
                Actions.push_back(settings_.HandleUserDictMessage({ThisProductNumber, AppModeTrans, "other"}));
            return TRecordingUi::AskYesNo(text);
        }
        int Asked = 0;
        std::vector<TUserDictMessageAction> Actions;

      private:
        TTransUstawienia& settings_;
    };
    auto flooding = std::make_shared<TFloodingUi>(settings_);
    SetSettingsUi(flooding);
    EXPECT_EQ(settings_.HandleUserDictMessage({ThisProductNumber, AppModeTrans, "other"}),
              TUserDictMessageAction::Reloaded);
    EXPECT_EQ(flooding->Asked, 1);
    EXPECT_EQ(flooding->Actions,
              std::vector<TUserDictMessageAction>(300, TUserDictMessageAction::Gathered));
    EXPECT_EQ(reloadedEvents_, 1);
    // The question is closed: the next message asks again.
    flooding->Answer = false;
    EXPECT_EQ(settings_.HandleUserDictMessage({ThisProductNumber, AppModeTrans, "other"}),
              TUserDictMessageAction::Declined);
    EXPECT_EQ(flooding->Asked, 2);
}

TEST(UserDataSync, ArchiveLinesAreMergedByTheirSentence) {
    using V = std::vector<std::string>;
    // "key=translations": one line a key; combining joins the translations.
    const auto keyOf = [](const std::string& line) { return line.substr(0, line.find('=')); };
    const auto combine = [](const std::string& mine, const std::string& disk) {
        return mine + "," + disk.substr(disk.find('=') + 1);
    };
    struct TCase {
        V base, mine, disk, merged;
    };
    const TCase cases[] = {
        {{}, {"s=a"}, {"s=a"}, {"s=a"}},                         // both stored the same: once
        {{}, {"s=a"}, {"s=b"}, {"s=a,b"}},                       // both stored it differently
        {{"s=a"}, {"s=a,c"}, {"s=a"}, {"s=a,c"}},                // changed here
        {{"s=a"}, {"s=a"}, {"s=a,b"}, {"s=a,b"}},                // changed there
        {{"s=a"}, {}, {"s=a"}, {}},                              // deleted here
        {{"s=a"}, {"s=a"}, {}, {}},                              // deleted there
        {{"s=a"}, {}, {"s=a,b"}, {"s=a,b"}},                     // deleted here, added to there
        {{"s=a", "t=x"}, {"s=a", "t=x", "u=y"}, {"s=a", "s=b", "t=x"}, {"s=a,b", "t=x", "u=y"}}, // old twins
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TUserDataSync::MergeLinesByKey(c.base, c.mine, c.disk, keyOf, combine), c.merged)
            << ::testing::PrintToString(c.mine) << " " << ::testing::PrintToString(c.disk);
}

TEST_F(UserDictEvents, TwoCopiesStoringOneSentenceLeaveOneLine) {
    TZestawSlownikow a(LangSpanish, LangPolish), b(LangSpanish, LangPolish);
    TUserDataSync syncA, syncB;
    for (auto [set, sync] : {std::pair{&a, &syncA}, std::pair{&b, &syncB}}) {
        set->Open(true, false, AppFunctions().PairRegKeyOfLangs(LangSpanish, LangPolish), UserFolder(), false);
        sync->Remember(*set);
    }
    const auto save = [this](TZestawSlownikow& set, TUserDataSync& sync) {
        TUserDataLock lock(UserFolder());
        ASSERT_TRUE(lock.Held());
        sync.MergeFromDisk(set);
        ASSERT_TRUE(set.Save(true, false));
        sync.Remember(set);
    };
    TTransSlownikZdan& viewA = a.SubSet(ClientKeyOtherWindows).SentenceView;
    TTransSlownikZdan& viewB = b.SubSet(ClientKeyOtherWindows).SentenceView;
    ASSERT_TRUE(viewA.AddTranslation("hola amigo", "cześć przyjacielu"));
    save(a, syncA);
    ASSERT_TRUE(viewB.AddTranslation("hola amigo", "witaj przyjacielu"));
    save(b, syncB);
    ASSERT_EQ(b.SentenceFile.Count(), 1);
    const TTransSlownikZdanZdanie& both = viewB.SentenceAt(0);
    ASSERT_EQ(both.Translations.Count(), 2);
    EXPECT_EQ(both.Translations.Get(0)->PlainText(), "witaj przyjacielu");
    EXPECT_EQ(both.Translations.Get(1)->PlainText(), "cześć przyjacielu");

    // A, having read the merged line, deletes the sentence: it is gone.
    a.LoadUserData(true, false, UserFolder());
    syncA.Remember(a);
    ASSERT_TRUE(viewA.DeleteSentence("hola amigo"));
    save(a, syncA);
    b.LoadUserData(true, false, UserFolder());
    EXPECT_EQ(b.SentenceFile.Count(), 0);
}

} // namespace
