// The user data of running copies, with real processes of the small copy in
// peer/: a restore from an archive while another copy adds entries, and a
// copy killed right after adding in the windows of the user data.
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "dictionaries/untZainstalowaneSlowniki.h"
#include "dictionary_window/tests/WindowTestTools.h"

namespace {

const std::string Dictionaries = VERTANIX_BUILD_DIR "/dictwindow-dictionaries/";

// One running copy, driven a command at a time.
class TCopy {
  public:
    TCopy(const char* modeSwitch, const std::string& registry, const std::string& dataHome,
          const std::string& userFolder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VERTANIX_REGISTRY_DIR"), QString::fromStdString(registry));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(VERTANIX_USERDATA_PEER),
                       {QString::fromLatin1(modeSwitch), QString::fromStdString(userFolder),
                        QString::fromStdString(Dictionaries)});
        Ready = Answer() == "READY";
    }
    ~TCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        Send("quit");
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }
    void Send(const std::string& command) {
        process_.write((command + "\n").c_str());
        process_.waitForBytesWritten(2000);
    }
    // The next line the copy writes; "" after the time limit.
    std::string Answer(int timeoutMs = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine()) {
            if (clock.elapsed() > timeoutMs || process_.state() == QProcess::NotRunning) return {};
            process_.waitForReadyRead(100);
        }
        return process_.readLine().trimmed().toStdString();
    }
    std::string Ask(const std::string& command) {
        Send(command);
        return Answer();
    }
    // Ends the copy at once, as kill -9 does.
    void Kill() {
        process_.kill();
        process_.waitForFinished(5000);
    }

    bool Ready = false;

  private:
    QProcess process_;
};

class UserDataCopies : public TTempRegistryTest {
  protected:
    // The user folder is the product's data folder under the test's data
    // home, where a restore writes.
    void SetUp() override {
        TTempRegistryTest::SetUp();
        std::filesystem::create_directories(User());
    }
    std::string User() const { return (dir_ / "data" / AppConst().DataFolderName).string() + "/"; }
    TCopy Start(const char* modeSwitch) const {
        return TCopy(modeSwitch, dir_.string(), (dir_ / "data").string(), User());
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string FileOf(int kind) const {
        return User() + InstalledDictFileName(ThisProductNumber, kind, LangSpanish, LangPolish);
    }
    // The Spanish-Polish user data as a copy started now reads it: the
    // user dictionary's headwords, the archive's sentences, the words never
    // translated and the notes ("headword=note").
    struct TOnDisk {
        std::vector<std::string> Entries, Sentences, Words, Notes;
    };
    TOnDisk OnDisk() const {
        TOnDisk disk;
        for (const bool full : {true, false}) {
            TZestawSlownikow set(LangSpanish, LangPolish);
            set.Open(full, !full, AppFunctions().PairRegKeyOfLangs(LangSpanish, LangPolish), User(), false);
            TPodZestawSlownikow& views = set.SubSet(ClientKeyOtherWindows);
            if (full) {
                for (int i = 0; i < views.UserView.Count(); ++i) disk.Entries.push_back(views.UserView.EntryKey(i));
                for (int i = 0; i < views.SentenceView.Count(); ++i)
                    disk.Sentences.push_back(views.SentenceView.SentenceAt(i).PlainText());
                for (int i = 0; i < views.NoTranslateView.Count(); ++i)
                    disk.Words.push_back(views.NoTranslateView.WordAt(i));
            } else {
                for (int i = 0; i < views.NotesView.Count(); ++i)
                    disk.Notes.push_back(views.NotesView.HeadwordAt(i) + "=" + views.NotesView.NoteAt(i));
            }
        }
        return disk;
    }
    static bool Holds(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

// Each round, one copy restores an archive (the user data as it was, and a
// sentence and an entry more) while the other adds entries: what was
// restored and what was added are all there afterwards.
TEST_F(UserDataCopies, ARestoreWhileAnotherCopyAddsLosesNothing) {
    TCopy restoring = Start("/trans"), adding = Start("/trans");
    ASSERT_TRUE(restoring.Ready && adding.Ready);
    // The lines the rounds restore, as the program stores them.
    std::vector<std::string> sentenceLines, entryLines;
    {
        TZestawSlownikow scratch(LangSpanish, LangPolish);
        TPodZestawSlownikow& views = scratch.SubSet(ClientKeyOtherWindows);
        for (int round = 0; round < 20; ++round) {
            int index = -1;
            const std::string sentence = "Frase" + WordOf(round), entry = "vuelto" + WordOf(round);
            ASSERT_TRUE(views.SentenceView.AddTranslation(sentence, "Zdanie"));
            ASSERT_TRUE(views.SentenceView.FindAtLevel(sentence, 100, index));
            sentenceLines.push_back(scratch.SentenceFile.RawLine(index));
            views.UserView.AddEntry(entry, "powrot", 0, TCharSet(), false, false, "", false, "", "");
            ASSERT_TRUE(views.UserView.FindWord(entry, index));
            entryLines.push_back(scratch.UserFile.RawLine(index));
        }
    }
    std::vector<std::string> added;
    for (int round = 0; round < 20; ++round) {
        TZainstalowaneSlowniki archive;
        archive.ProductId = ThisProductNumber;
        archive.Lang1 = LangSpanish;
        archive.Lang2 = LangPolish;
        // An archive takes its files from where they are listed: they are
        // made in a folder of their own first.
        const std::filesystem::path stage = dir_ / "stage";
        std::filesystem::create_directories(stage);
        for (const auto& [kind, line] : {std::pair{UserDataKindSentences, sentenceLines[round]},
                                         std::pair{UserDataKindUser, entryLines[round]}}) {
            TZainstalowanySlownik& e = *archive.Get(archive.Add());
            e.Lang1 = LangSpanish;
            e.Lang2 = LangPolish;
            e.Kind = static_cast<std::uint8_t>(kind);
            e.Path = (stage / std::filesystem::path(FileOf(kind)).filename()).string();
            std::ofstream(e.Path, std::ios::binary) << Read(FileOf(kind)) + line + "\r\n";
        }
        const std::string file = (dir_ / "round.asu").string();
        ASSERT_TRUE(archive.SaveToFile(file)) << archive.LastError;
        ASSERT_EQ(restoring.Ask("open " + file), "DONE");

        for (int i = 0; i < 4; ++i) {
            added.push_back("anadido" + WordOf(round * 4 + i));
            adding.Send("add " + added.back() + " dodany");
        }
        restoring.Send("restore");
        for (int i = 0; i < 4; ++i) ASSERT_EQ(adding.Answer(), "DONE") << round;
        ASSERT_EQ(restoring.Answer(), "DONE") << round;

        const TOnDisk disk = OnDisk();
        for (int r = 0; r <= round; ++r) {
            EXPECT_TRUE(Holds(disk.Sentences, "Frase" + WordOf(r)))
                << "round " << round << " lost the sentence of round " << r;
            EXPECT_TRUE(Holds(disk.Entries, "vuelto" + WordOf(r)))
                << "round " << round << " lost the entry of round " << r;
        }
        for (const std::string& word : added)
            EXPECT_TRUE(Holds(disk.Entries, word)) << "round " << round << " lost " << word;
        if (HasFailure()) break;
    }
}

// A copy that is killed keeps what was added in the windows of the user
// data just before: the sentence and the word in the translator, the note
// in the dictionary.
TEST_F(UserDataCopies, WhatTheWindowsAddedSurvivesAKill) {
    {
        TCopy translator = Start("/trans");
        ASSERT_TRUE(translator.Ready);
        ASSERT_EQ(translator.Ask("sentence Guardado Zapisane"), "DONE");
        ASSERT_EQ(translator.Ask("word nunca"), "DONE");
        translator.Kill();
    }
    {
        TCopy dictionary = Start("/slzew");
        ASSERT_TRUE(dictionary.Ready);
        ASSERT_EQ(dictionary.Ask("note barco notatka"), "DONE");
        dictionary.Kill();
    }
    const TOnDisk disk = OnDisk();
    EXPECT_TRUE(Holds(disk.Sentences, "Guardado"));
    EXPECT_TRUE(Holds(disk.Words, "nunca"));
    EXPECT_TRUE(Holds(disk.Notes, "barco=notatka"));
}

} // namespace
