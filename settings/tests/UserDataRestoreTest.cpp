// A restore from a user-data archive as a save of user data: what other
// running copies wrote after the archive was read stays, the lock is taken
// first, and the other copies are told.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZainstalowaneSlowniki.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/untTransUstawieniaZdarzenia.h"
#include "settings/untUserDataSync.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the channel to other copies: it delivers nothing, reports success and counts the
// posts, so a test can tell whether a restore announced itself.
class TCountingMessenger : public TUserDictMessenger {
  public:
    std::string Identity() const override { return "restorer"; }
    bool Post(const TUserDictMessage&) override {
        ++Posts;
        return true;
    }
    int Posts = 0;
};

class UserDataRestore : public TTempRegistryTest {
  protected:
    // The base class goes first because the data folder is made below its dir_.
    void SetUp() override {
        TTempRegistryTest::SetUp();
        fs::create_directories(dir_ / "data");
        SetUserDictMessenger(messenger_);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, taking the messenger out before the base class cleans up.
        SetUserDictMessenger(nullptr);
        TTempRegistryTest::TearDown();
    }
    // Ends with a slash because file names are appended to it directly.
    std::string Folder() const { return (dir_ / "data").string() + "/"; }
    static void Write(const std::string& path, const std::string& text) {
        // Binary mode keeps "\r\n" and a bare "\n" apart, which the byte-exact comparisons rely
        // on. Earlier content is replaced, and the temporary stream closes the file before the
        // call returns.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        // A missing file reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An archive of one Spanish-Polish entry of the kind, read while its file
    // held `before` (nothing when empty).
    TZainstalowaneSlowniki Archive(int kind, const std::string& content, const std::string& before) {
        TZainstalowaneSlowniki archive;
        archive.ProductId = ThisProductNumber;
        archive.DataFolder = Folder();
        TZainstalowanySlownik& e = *archive.Get(archive.Add());
        e.Lang1 = LangSpanish;
        e.Lang2 = LangPolish;
        e.Kind = static_cast<std::uint8_t>(kind);
        e.Path = Folder() + InstalledDictFileName(ThisProductNumber, kind, LangSpanish, LangPolish);
        e.Content = content;
        // Replaced stays unset for an empty `before`, which tells the restore that there was no
        // file when the archive was read.
        if (!before.empty()) e.Replaced = before;
        return archive;
    }

    std::shared_ptr<TCountingMessenger> messenger_ = std::make_shared<TCountingMessenger>();
};

TEST_F(UserDataRestore, WhatOtherCopiesWroteSinceTheArchiveWasReadStays) {
    TTransSlownikZdan sentences(LangSpanish, LangPolish);
    // Lines built by EncodeLine have to use the same coding as the restore, or the sentence case
    // could not match them.
    sentences.Coded = AppConst().ScrambledDictionaries;
    const auto line = [&](const std::string& text) { return sentences.EncodeLine(text) + "\r\n"; };
    struct Case {
        const char* what;
        int kind;
        std::string before, content, now, restored;
    };
    // In the second case "kot" was there when the archive was read and is not in its content, so
    // it goes, while "pies" came later and stays ahead of the archive's "gato". With no earlier
    // file, all present lines count as new. When both sides hold "Hola", the archive's translation
    // comes first and the other follows after \x15.
    const Case cases[] = {
        {"nobody wrote since: the archive's bytes as they are", UserDataKindNotTranslated, "kot _ \r\n",
         "gato _ W\nperro _ \n", "kot _ \r\n", "gato _ W\nperro _ \n"},
        {"another copy added a word", UserDataKindNotTranslated, "kot _ \r\n", "gato _ W\r\n",
         "kot _ \r\npies _ \r\n", "pies _ \r\ngato _ W\r\n"},
        {"another copy made the file", UserDataKindNotes, "", "casa _ dom\r\n", "perro _ pies\r\n",
         "perro _ pies\r\ncasa _ dom\r\n"},
        {"the same sentence stored by both", UserDataKindSentences, "", line("Hola \x14 Czesc"),
         line("Hola \x14 Witaj") + line("Adios \x14 Pa"), line("Hola \x14 Czesc \x15 Witaj") + line("Adios \x14 Pa")},
    };
    for (const Case& c : cases) {
        TZainstalowaneSlowniki archive = Archive(c.kind, c.content, c.before);
        const std::string& path = archive.Get(0)->Path;
        if (!c.now.empty()) Write(path, c.now);
        EXPECT_TRUE(RestoreUserDataArchive(archive, LangPolish)) << c.what << ": " << archive.LastError;
        EXPECT_EQ(Read(path), c.restored) << c.what;
        // Cases of the same kind share one path, so the result is removed before the next case.
        fs::remove(path);
    }
    // One post for each of the four restores.
    EXPECT_EQ(messenger_->Posts, 4);
}

TEST_F(UserDataRestore, NothingIsRestoredWhileAnotherCopyHoldsTheLock) {
    TZainstalowaneSlowniki archive = Archive(UserDataKindNotes, "casa _ dom\r\n", "");
    {
        // The lock shuts out a second holder even within one process, so no other program is
        // needed here. It is held until the end of this block.
        TUserDataLock other(Folder());
        ASSERT_TRUE(other.Held());
        // Gives up after 50 ms with an error that mentions the lock, having neither created the
        // file nor posted anything.
        EXPECT_FALSE(RestoreUserDataArchive(archive, LangPolish, std::chrono::milliseconds(50)));
        EXPECT_NE(archive.LastError.find("lock"), std::string::npos) << archive.LastError;
        EXPECT_FALSE(fs::exists(archive.Get(0)->Path));
        EXPECT_EQ(messenger_->Posts, 0);
    }
    // The same archive object can be used again after the refused attempt.
    EXPECT_TRUE(RestoreUserDataArchive(archive, LangPolish, std::chrono::milliseconds(50))) << archive.LastError;
    EXPECT_EQ(Read(archive.Get(0)->Path), "casa _ dom\r\n");
}

// Another copy that saves back to back takes the lock again the moment it
// let it go; a restore waiting meanwhile still gets its turn within a
// second, every time.
TEST_F(UserDataRestore, ARestoreGetsItsTurnAgainstACopyThatSavesBackToBack) {
    std::atomic<bool> stop{false};
    std::atomic<int> saves{0};
    std::thread saver([&] {
        while (!stop) {
            TUserDataLock lock(Folder());
            if (lock.Held()) ++saves;
            // The pause comes while the lock is still held, as it is released only at the end of
            // the loop body. That leaves just the instant between two rounds for a waiting
            // restore.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    while (saves < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Starts once three saves are counted, so the rivalry is already under way. The checks in this
    // loop are EXPECTs, so a failed one still lets the test reach the join.
    for (int i = 0; i < 4; ++i) {
        TZainstalowaneSlowniki archive = Archive(UserDataKindNotes, "casa _ dom\r\n", "");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(RestoreUserDataArchive(archive, LangPolish, std::chrono::seconds(1))) << archive.LastError;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(Read(archive.Get(0)->Path), "casa _ dom\r\n");
        // The archive was made as if no file existed, so one left from this round would count as
        // another copy's writing in the next.
        fs::remove(archive.Get(0)->Path);
    }
    stop = true;
    saver.join();
}

} // namespace
