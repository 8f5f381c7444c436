// The user-data backup and restore dialog: the list it offers, what it
// writes into the archive and back into the data folder, and the archives
// and failures it refuses or reports.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "dictionaries/untSlownikiUzytkownika.h"
#include "dictionaries/untZainstalowaneSlowniki.h"
#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSlownikiArchiwizacja.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untStreams.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUserDataSync.h"
#include "tests/qt/DialogTestTools.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a data folder under the temporary folder and a Polish interface. Execute blocks
// in modal dialogs, so a test first lists its answers as TModalScript steps, in the order the
// dialogs appear, and then calls Run. The List step leaves the rows it saw in rows_.
class BackupDialog : public TTempRegistryTest {
  protected:
    // The order matters: XDG_DATA_HOME has to point into the temporary folder before
    // ProductDataFolder is asked, or the tests would work on the real user's data. The settings
    // get their defaults before the language and the data folder are put over them.
    void SetUp() override {
        TTempRegistryTest::SetUp();
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied into a string at once, since the pointer from getenv may become invalid with the
        // setenv below.
        if (old) oldDataHome_ = old;
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
        SetAppMode(AppModeTrans);
        Settings().InitDefaults(AppModeTrans);
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
        data_ = ProductDataFolder(ThisProductNumber);
        Settings().DataFolder = data_;
    }
    // A variable that was not set is removed again rather than set to an empty text.
    void TearDown() override {
        if (oldDataHome_)
            ::setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        TTempRegistryTest::TearDown();
    }

    // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the
    // statement, so the dialog finds the whole text. The folder has to exist; a failed open is not
    // reported.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as an empty text, so the tests check absence with fs::exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Joined without a separator: data_ has to end in one.
    std::string Data(TLanguageId a, TLanguageId b, int kind) const {
        return data_ + InstalledDictFileName(ThisProductNumber, kind, a, b);
    }
    std::string Temp(const char* name) const { return (dir_ / name).string(); }

    // The list dialog's step: its rows are recorded, the rows named in
    // uncheck are unchecked, a picture is taken when named, then OK.
    TModalScript::TStep List(const QStringList& uncheck = {}, const QString& picture = {}) {
        // The step runs later, inside Execute, when the arguments of List may be gone; they are
        // therefore captured by value.
        return [this, uncheck, picture](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmSlownikiArchiwizacja*>(modal);
            if (!dialog) return TModalScript::Close(modal);
            // Cleared for each list, so rows_ tells of the last one shown.
            rows_.clear();
            for (int i = 0; i < dialog->clbSlowniki->count(); ++i) {
                QListWidgetItem* item = dialog->clbSlowniki->item(i);
                rows_ << item->text();
                EXPECT_EQ(item->checkState(), Qt::Checked);
                if (uncheck.contains(item->text())) item->setCheckState(Qt::Unchecked);
            }
            if (!picture.isEmpty()) WritePicture(*dialog, picture);
            // Comes last: the click accepts the dialog with the check marks as they stand.
            dialog->btnOk->click();
        };
    }
    // Execute returns after the steps have answered its dialogs. A step left over means that an
    // expected dialog did not appear, and fails the test here.
    bool Run(TfrmSlownikiArchiwizacja& dialog, int mode, TModalScript& script) {
        const bool result = dialog.Execute(mode);
        EXPECT_EQ(script.Left(), 0);
        return result;
    }

    std::string data_;
    QStringList rows_;
    // Without a value when XDG_DATA_HOME was not set.
    std::optional<std::string> oldDataHome_;
};

// The direction in brackets is all that tells two entries of one kind apart. List finds the rows
// to uncheck by the full text.
const QString SentencesEsPl = QStringLiteral("Słownik archiwum zdań (hiszpańsko-polski)");
const QString NotTranslatedEsPl = QStringLiteral("Słownik słów nietłumaczonych (hiszpańsko-polski)");
const QString NotTranslatedPlEs = QStringLiteral("Słownik słów nietłumaczonych (polsko-hiszpański)");

TEST_F(BackupDialog, ABackupOfNothingHoldsOnlyTheHeaderAndACancelledSaveWritesNothing) {
    TfrmSlownikiArchiwizacja dialog;
    const std::string archive = Temp("empty.asu");
    // A backup shows the list first and asks for the file afterwards; a restore goes the other way
    // round.
    TModalScript script({List({}, QStringLiteral("backup-empty")), TModalScript::ChooseFile(archive)});
    EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, script));
    EXPECT_TRUE(rows_.isEmpty());
    EXPECT_EQ(dialog.windowTitle(), OptionText(2151));
    std::ostringstream header;
    // The header is three integers: the product and the two languages of the program. With no
    // entries, the file must end right after them.
    for (std::int32_t v : {ThisProductNumber, std::int32_t(AppLanguage1()), std::int32_t(AppLanguage2())})
        StreamWriteInt(header, v);
    EXPECT_EQ(Read(archive), header.str());

    const std::string cancelled = Temp("cancelled.asu");
    // An empty name stands for a cancelled file choice. Execute still returns true then; closing
    // the list itself, as below, returns false.
    TModalScript again({List(), TModalScript::ChooseFile("")});
    EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, again));
    EXPECT_FALSE(fs::exists(cancelled));

    TModalScript cancel({[](QWidget* modal) { TModalScript::Close(modal); }});
    EXPECT_FALSE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, cancel));
}

TEST_F(BackupDialog, UncheckedEntriesAreNeitherSavedNorRestoredAndReplacingAsksFirst) {
    Write(Data(LangSpanish, LangPolish, UserDataKindSentences), "zdanie\r\n");
    Write(Data(LangSpanish, LangPolish, UserDataKindNotTranslated), "gato _ W\r\n");
    Write(Data(LangPolish, LangSpanish, UserDataKindNotTranslated), "kot _ \r\n");
    TfrmSlownikiArchiwizacja dialog;
    const std::string archive = Temp("two.asu");
    {
        // Three files exist and one row is unchecked, so the archive must hold two entries.
        TModalScript script({List({NotTranslatedEsPl}, QStringLiteral("backup-list")), TModalScript::ChooseFile(archive)});
        EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, script));
    }
    EXPECT_EQ(rows_, (QStringList{SentencesEsPl, NotTranslatedEsPl, NotTranslatedPlEs}));
    TZainstalowaneSlowniki saved;
    ASSERT_TRUE(saved.LoadFromFile(archive)) << saved.LastError;
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved.Get(0)->Kind, UserDataKindSentences);
    // Tells which of the two word lists was saved: the unchecked one has Spanish as its first
    // language.
    EXPECT_EQ(saved.Get(1)->Lang1, LangPolish);

    // The sentence archive changed since, the Polish words are gone.
    Write(Data(LangSpanish, LangPolish, UserDataKindSentences), "zmienione\r\n");
    fs::remove(Data(LangPolish, LangSpanish, UserDataKindNotTranslated));
    {
        // Unchecked: the words are not restored; No keeps the changed file.
        QStringList messages;
        // One answer is enough: the sentence file differs from the archive and is asked about,
        // while the unchecked words raise no question.
        TModalScript script({TModalScript::ChooseFile(archive), List({NotTranslatedPlEs}, QStringLiteral("restore-list")),
                             TModalScript::Answer(messages, false)});
        EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script));
        EXPECT_EQ(dialog.windowTitle(), OptionText(2152));
        QString question = OptionText(2155);
        // Comparing the whole list also proves that no second question was asked.
        EXPECT_EQ(messages, QStringList{question.replace(QStringLiteral("%s"), SentencesEsPl)});
    }
    EXPECT_EQ(Read(Data(LangSpanish, LangPolish, UserDataKindSentences)), "zmienione\r\n");
    EXPECT_FALSE(fs::exists(Data(LangPolish, LangSpanish, UserDataKindNotTranslated)));
    {
        QStringList messages;
        // Both rows stay checked, yet there is still one answer: the Polish word file no longer
        // exists, so it is written without a question.
        TModalScript script({TModalScript::ChooseFile(archive), List(), TModalScript::Answer(messages, true)});
        EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script));
    }
    EXPECT_EQ(Read(Data(LangSpanish, LangPolish, UserDataKindSentences)), "zdanie\r\n");
    EXPECT_EQ(Read(Data(LangPolish, LangSpanish, UserDataKindNotTranslated)), "kot _ \r\n");
}

// A restore is a save of the user data like any other: what another running
// copy wrote to a file while the list was shown stays beside what the
// archive brings back.
TEST_F(BackupDialog, ARestoreKeepsWhatAnotherCopyWroteMeanwhile) {
    const std::string words = Data(LangSpanish, LangPolish, UserDataKindNotTranslated);
    Write(words, "gato _ W\r\n");
    TfrmSlownikiArchiwizacja dialog;
    const std::string archive = Temp("words.asu");
    {
        TModalScript script({List(), TModalScript::ChooseFile(archive)});
        ASSERT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, script));
    }
    Write(words, "kot _ \r\n");
    QStringList messages;
    // The other copy's write has to come before List runs, because List ends by clicking OK. List
    // returns a step, which is called here at once with the same dialog.
    const TModalScript::TStep otherCopy = [&](QWidget* modal) {
        Write(words, "kot _ \r\nperro _ \r\n");
        List({}, QStringLiteral("restore-while-another-copy-writes"))(modal);
    };
    TModalScript script({TModalScript::ChooseFile(archive), otherCopy, TModalScript::Answer(messages, true)});
    EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script));
    EXPECT_EQ(messages.size(), 1);
    // Traced: the file held kot before the restore began, perro was added while the list was open,
    // and the archive holds gato. The restore replaces kot, keeps perro and puts gato after it.
    EXPECT_EQ(Read(words), "perro _ \r\ngato _ W\r\n");
}

// The dialog restores in one pass, as the archive does: one read and one
// write of each direction's list of user dictionaries, not one of each a
// dictionary (which made it six times slower).
TEST_F(BackupDialog, ManyUserDictionariesAreRestoredInOnePass) {
    TZainstalowaneSlowniki archive;
    archive.ProductId = ThisProductNumber;
    archive.Lang1 = AppLanguage1();
    archive.Lang2 = AppLanguage2();
    archive.DataFolder = data_;
    // The files are named d1000.su to d1299.su, the descriptions run from d0 to d299. Entry 299 is
    // thus d1299.su with the content "d299\r\n", which is checked at the end.
    for (int i = 0; i < 300; ++i) {
        TZainstalowanySlownik& e = *archive.Get(archive.Add());
        e.Lang1 = LangSpanish;
        e.Lang2 = LangPolish;
        e.Path = data_ + "d" + std::to_string(1000 + i) + ".su";
        e.Description = "d" + std::to_string(i);
        e.Content = e.Description + "\r\n";
    }
    const auto timed = [](const std::function<void()>& restore) {
        const auto start = std::chrono::steady_clock::now();
        restore();
        return std::chrono::steady_clock::now() - start;
    };
    // Takes the files and the registry entries away, so the dialog starts without the first
    // restore's results. With the files still there it could ask about replacing them, and the
    // script has no step for that.
    const auto removeAll = [&] {
        for (int i = 0; i < archive.Count(); ++i) fs::remove(archive.Get(i)->Path);
        WriteUserHive("");
    };
    // The direct restore is the yardstick for the dialog's time, which makes the limit follow the
    // speed of the machine.
    const auto library = timed([&] { EXPECT_TRUE(RestoreUserDataArchive(archive, LangPolish)) << archive.LastError; });
    // The archive takes the files as they were restored.
    const std::string file = Temp("many.asu");
    ASSERT_TRUE(archive.SaveToFile(file)) << archive.LastError;
    removeAll();
    TfrmSlownikiArchiwizacja dialog;
    TModalScript script({TModalScript::ChooseFile(file), List({}, QStringLiteral("restore-many"))});
    const auto window = timed([&] { EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script)); });
    EXPECT_EQ(rows_.size(), 300);
    TSlownikiUzytkownika users;
    // Read back from the registry: the files alone would not show that the dictionaries were also
    // entered in the direction's list.
    users.LoadFromRegistry(ProductDirectionRegKey(ThisProductNumber, LanguagesToDirection(LangSpanish, LangPolish)),
                           Data(LangSpanish, LangPolish, UserDataKindUser), "", true);
    EXPECT_GE(users.IndexOfFile(archive.Get(299)->Path), 0);
    EXPECT_EQ(Read(archive.Get(299)->Path), "d299\r\n");
    // With 200 ms for the direct restore, the dialog may take 200 * 4 + 1500 = 2300 ms. The fixed
    // part covers the work of the window, which would outweigh a very short yardstick.
    EXPECT_LT(window, library * 4 + std::chrono::milliseconds(1500))
        << std::chrono::duration_cast<std::chrono::milliseconds>(window).count() << " ms against "
        << std::chrono::duration_cast<std::chrono::milliseconds>(library).count() << " ms";
}

// An archive of the product holding one entry under the stored name.
std::string OneEntryArchive(std::int32_t product, const std::string& name, std::int32_t kind) {
    // Five integers come first: the product and language pair of the header, then the pair of the
    // entry. The name, an empty text, the kind and the length follow.
    std::ostringstream s;
    for (std::int32_t v : {product, std::int32_t(LangSpanish), std::int32_t(LangPolish), std::int32_t(LangSpanish),
                           std::int32_t(LangPolish)})
        StreamWriteInt(s, v);
    StreamWriteString(s, name);
    StreamWriteString(s, "");
    StreamWriteInt(s, kind);
    // The number of content bytes that follow: "x\r\n" is 3.
    StreamWriteInt(s, 3);
    s << "x\r\n";
    return s.str();
}

TEST_F(BackupDialog, ForeignUnreadableAndHostileArchivesAreRefusedWholeWithText2160) {
    const std::string good = InstalledDictFileName(ThisProductNumber, UserDataKindSentences, LangSpanish, LangPolish);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case breaks one thing. The product is switched between 22 and 23, so it differs from
    // this program's whichever of them that is. The second case is well formed apart from its
    // name, which leads out of the data folder.
    const Case cases[] = {
        {"another product", OneEntryArchive(ThisProductNumber == 23 ? 22 : 23, good, UserDataKindSentences)},
        {"a folder in the name", OneEntryArchive(ThisProductNumber, "../x.suz", UserDataKindUser)},
        {"cut short", OneEntryArchive(ThisProductNumber, good, UserDataKindSentences).substr(0, 30)},
        {"not an archive", "PK\x03\x04 something else"},
    };
    TfrmSlownikiArchiwizacja dialog;
    for (const Case& c : cases) {
        // One file name serves all the cases; Write replaces the bytes of the case before.
        const std::string archive = Temp("hostile.asu");
        Write(archive, c.bytes);
        QStringList messages;
        // No List step: the refusal has to come before any list is shown.
        TModalScript script({TModalScript::ChooseFile(archive), TModalScript::Answer(messages, true)});
        EXPECT_FALSE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script)) << c.name;
        EXPECT_EQ(messages, QStringList{OptionText(2160)}) << c.name;
    }
    // The place "../x.suz" would lead to. data_ ends in a separator, so the first parent_path
    // removes just that and the second goes up: "/a/b/" gives "/a/b", then "/a".
    EXPECT_FALSE(fs::exists(fs::path(data_).parent_path().parent_path() / "x.suz"));
    EXPECT_FALSE(fs::exists(fs::path(data_) / good));
    // A cancelled open dialog ends at once.
    TModalScript cancel({TModalScript::ChooseFile("")});
    // Unlike in a backup, a cancelled file choice makes a restore return false.
    EXPECT_FALSE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, cancel));
}

TEST_F(BackupDialog, AnArchiveOrARestoredFileThatCannotBeWrittenIsReported) {
    Write(Data(LangSpanish, LangPolish, UserDataKindSentences), "zdanie\r\n");
    TfrmSlownikiArchiwizacja dialog;
    // The folder in this path does not exist, so the archive cannot be created there.
    const std::string nowhere = Temp("missing-folder/backup.asu");
    QStringList messages;
    {
        TModalScript script({List(), TModalScript::ChooseFile(nowhere), TModalScript::Answer(messages, true)});
        // Execute returns true although nothing was written; the failure shows in the message
        // alone.
        EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, script));
        // An ASSERT, as the next lines index into the list.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(OptionText(131)));
        EXPECT_TRUE(messages[0].contains(QString::fromStdString(nowhere))) << messages[0].toStdString();
    }
    EXPECT_FALSE(fs::exists(nowhere));

    // A folder where the file belongs cannot be replaced by it.
    const std::string archive = Temp("good.asu");
    {
        TModalScript script({List(), TModalScript::ChooseFile(archive)});
        EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeBackup, script));
    }
    // The archive was made while the file existed. Now a folder takes its name, so the restore is
    // bound to fail when it writes.
    fs::remove(Data(LangSpanish, LangPolish, UserDataKindSentences));
    fs::create_directory(Data(LangSpanish, LangPolish, UserDataKindSentences));
    // Emptied because the list is used again and its size is checked below.
    messages.clear();
    // The first answer has to be Yes for the restore to go on to the write; the second closes the
    // report of the failure, which is messages[1].
    TModalScript script({TModalScript::ChooseFile(archive), List(), TModalScript::Answer(messages, true), TModalScript::Answer(messages, true)});
    EXPECT_TRUE(Run(dialog, TfrmSlownikiArchiwizacja::ModeRestore, script));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(OptionText(131)));
    // The failed restore must also leave what stood in its way untouched.
    EXPECT_TRUE(fs::is_directory(Data(LangSpanish, LangPolish, UserDataKindSentences)));
}

} // namespace
