// Dictionary sets: sets of pairs, client keys, sub-sets over the sample
// folder, the mode rules and the saving of user data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MainViews.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRConsts.h"

namespace fs = std::filesystem;

namespace {

// Registry key handed to each set the fixture's Open opens, the Polish-Spanish one included.
const std::string Key = "SOFTWARE\\Talvik\\Vertanix\\espl";

// The sample data folder, a user folder and a registry of the test's own, and
// the application mode put back afterwards.
class DictionarySetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process number and test name make the folder unique among test programs running at once,
        // and a leftover of the same name is removed before use.
        dir_ = fs::temp_directory_path() /
               ("vertanix-set-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "user");
        const char* old = std::getenv("VERTANIX_REGISTRY_DIR");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        ::setenv("VERTANIX_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
        // The mode belongs to the whole process, so it is read before it is changed and put back
        // in TearDown.
        mode_ = AppMode();
        SetAppMode(AppModeTrans);
        // Must be set before a set is opened, since the names of its dictionary files are built
        // from this folder.
        SetDictionaryDataFolder(SampleDictionaryFolder);
    }
    void TearDown() override {
        SetDictionaryDataFolder("");
        SetAppMode(mode_);
        // An unset variable and an empty one are different states, hence the separate flag.
        if (hadOld_)
            ::setenv("VERTANIX_REGISTRY_DIR", old_.c_str(), 1);
        else
            ::unsetenv("VERTANIX_REGISTRY_DIR");
        fs::remove_all(dir_);
    }
    std::string UserFolder() const { return (dir_ / "user").string() + "/"; }
    // Opens as the settings do: full outside the dictionary mode, notes in it.
    void Open(TZestawSlownikow& set) {
        const bool dictMode = AppMode() == AppModeExtDict;
        // The first two arguments are opposites: true and false in the translation mode, false and
        // true in the dictionary mode. The mode is read at this moment, so a test has to set it
        // before calling.
        set.Open(!dictMode, dictMode, Key, UserFolder(), false);
    }

    fs::path dir_;
    bool hadOld_ = false;
    std::string old_;
    TAppMode mode_ = AppModeTrans;
};

TEST_F(DictionarySetTest, EachOrderedPairHasItsOwnSet) {
    TZestawySlownikow sets;
    TZestawSlownikow& espl = sets.SetOfPair(LangSpanish, LangPolish);
    // Asking again must return the same object, whether by pair or by direction number; callers
    // keep references to it.
    EXPECT_EQ(&sets.SetOfPair(LangSpanish, LangPolish), &espl);
    EXPECT_EQ(&sets.SetOfDirection(LanguagesToDirection(LangSpanish, LangPolish)), &espl);
    TZestawSlownikow& ples = sets.SetOfPair(LangPolish, LangSpanish);
    EXPECT_NE(&ples, &espl);
    EXPECT_EQ(sets.Count(), 2);
    // Sets are numbered in the order they were first asked for, so index 1 is the Polish-Spanish
    // one. An index past the end gives null.
    EXPECT_EQ(sets.Get(1)->Set.get(), &ples);
    EXPECT_EQ(sets.Get(2), nullptr);
    // Asking for a set creates it but does not load any file.
    EXPECT_FALSE(espl.Opened);

    Open(espl);
    Open(ples);
    EXPECT_TRUE(espl.Opened);
    EXPECT_EQ(espl.MainFile.FileName(), SampleDictionaryFolder + "esppol2.sg");
    EXPECT_EQ(ples.MainFile.FileName(), SampleDictionaryFolder + "polesp2.sg");
    EXPECT_GT(espl.MainFile.Count(), 0);
    EXPECT_GT(ples.MainFile.Count(), 0);
    // The forms file is named after the first language alone, unlike the main file, which carries
    // both.
    EXPECT_EQ(espl.FormsFile.FileName(), SampleDictionaryFolder + "esp2.so");
    EXPECT_EQ(ples.FormsFile.FileName(), SampleDictionaryFolder + "pol2.so");
    // The sample user dictionary is not in the user folder: the default one
    // is empty there.
    EXPECT_EQ(espl.UserDictionaries.Get(0)->Path, UserFolder() + "esppol2.su");
    EXPECT_EQ(espl.UserFile.Count(), 0);
}

TEST_F(DictionarySetTest, SubSetsByKeyAndNewClientKeys) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    // SubSet creates the sub-set for a key on the first call and returns that same one afterwards.
    TPodZestawSlownikow& one = set.SubSet(1);
    EXPECT_EQ(&set.SubSet(1), &one);
    EXPECT_EQ(one.MainView.Count(), 0); // views on empty files before the set opens
    Open(set);
    EXPECT_GT(one.MainView.Count(), 0); // refreshed by the opening
    // Made after the opening, so its views must be filled at once, without waiting for a later
    // refresh.
    TPodZestawSlownikow& three = set.SubSet(3);
    EXPECT_EQ(three.ClientKey, 3);
    EXPECT_EQ(three.MainView.Count(), one.MainView.Count());
    // Displayed points at the sub-set's own views, the main one first and the user one second.
    EXPECT_EQ(three.Displayed.Get(0), &three.MainView);
    EXPECT_EQ(three.Displayed.Get(1), &three.UserView);
    // The reference must not be used after this call. FindSubSet then gives null, since unlike
    // SubSet it does not create what it cannot find.
    three.Release();
    EXPECT_EQ(set.FindSubSet(3), nullptr);
    EXPECT_EQ(set.FindSubSet(1), &one);

    TZestawySlownikow sets;
    // Numbering starts at 5 and is counted per set, so the reverse pair below begins at 5 again.
    EXPECT_EQ(sets.NewClientKey(LangSpanish, LangPolish), 5);
    EXPECT_EQ(sets.NewClientKey(LangSpanish, LangPolish), 6);
    EXPECT_EQ(sets.NewClientKey(LangPolish, LangSpanish), 5); // per set
    std::vector<int> a, b;
    auto take = [&sets](std::vector<int>& keys) {
        // Each thread fills a vector of its own, so the key counter is the only thing they share.
        for (int i = 0; i < 500; ++i) keys.push_back(sets.NewClientKey(LangSpanish, LangPolish));
    };
    std::thread ta(take, std::ref(a)), tb(take, std::ref(b));
    ta.join();
    tb.join();
    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    // The std::set drops duplicates, so 1000 members mean that no key was given out twice. With 5
    // and 6 already used, the keys run without a gap from 7 to 7 + 999 = 1006.
    EXPECT_EQ(all.size(), 1000u);
    EXPECT_EQ(*all.begin(), 7);
    EXPECT_EQ(*all.rbegin(), 1006);
}

TEST_F(DictionarySetTest, AFormLeadsToItsBaseEntry) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    TPodZestawSlownikow& s = set.SubSet(ClientKeyTranslation);
    // The link has to be in place before FindForms runs. It is taken off again once the search is
    // over.
    s.FormsView.LinkedViews.push_back(&s.MainView);
    TZnajdzOpcje options;
    InitFindOptionsAt("millas", false, options);
    ASSERT_TRUE(s.FormsView.FindForms(options));
    s.FormsView.LinkedViews.clear();
    ASSERT_GE(s.FormsView.References.Count(), 1);
    // The inflected millas is not looked up in the main dictionary directly: the forms view gives
    // a reference with the base form milla, and that word finds the entry.
    const TOdwolanie& r = *s.FormsView.References.Get(0);
    EXPECT_EQ(r.BaseForm, "milla");
    EXPECT_EQ(r.Code, 2);
    int index = -1;
    ASSERT_TRUE(s.MainView.FindWord(r.BaseForm, index));
    TTransSlownikSlowo& entry = s.MainView.EntryAt(index);
    // These asserts stop the test before Get(0) is used on an empty list.
    ASSERT_GE(entry.SubRecords.Count(), 1);
    ASSERT_GE(entry.SubRecords.Get(0)->Meanings.Count(), 1);
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Get(0)->Text(), "mila");
    // Text() gives the bare word mila, while the expanded entry still carries the mark after it.
    EXPECT_NE(s.MainView.ExpandedEntryText(index).find("mila *2"), std::string::npos);
}

TEST_F(DictionarySetTest, TheDictionaryModeLoadsOnlyItsFiles) {
    for (const TAppMode mode : {AppModeExtDict, AppModeTrans}) {
        // Set before the set is made and opened, because the flags for opening follow from the
        // mode.
        SetAppMode(mode);
        TZestawSlownikow set(LangSpanish, LangPolish);
        TPodZestawSlownikow& s = set.SubSet(1);
        // The files must exist before the opening. A sub-set is needed first only because its
        // views encode the lines in the form the files use.
        std::ofstream(UserFolder() + "esppol2.szd") << s.SentenceView.EncodeLine("hola_hello") << "\r\n";
        std::ofstream(UserFolder() + "esppol2.not") << s.NotesView.EncodeLine("hola_note") << "\r\n";
        Open(set);
        // Outside the dictionary mode everything but the notes is loaded; in it the forms and
        // sentences are left out and the notes come in.
        const bool full = mode != AppModeExtDict;
        EXPECT_GT(set.MainFile.Count(), 0) << mode;
        EXPECT_EQ(set.FormsFile.Count() > 0, full) << mode;
        EXPECT_EQ(set.SentenceFile.Count() > 0, full) << mode;
        EXPECT_EQ(set.NotesFile.Count() > 0, !full) << mode;
        // An empty file name shows that the file was not even assigned in the dictionary mode,
        // which a count of zero alone would not prove.
        for (const TSlownikHaslaLocal* file : {&set.FormsFile, &set.SecondMainFile, &set.CollocFile1,
                                               &set.CollocFile2, &set.CategoryFile1, &set.CategoryFile2,
                                               &set.SentenceFile, &set.NoTranslateFile})
            EXPECT_EQ(file->FileName().empty(), !full) << mode << " " << file->Identity();
        EXPECT_EQ(set.NotesFile.FileName().empty(), full) << mode;
    }
}

TEST_F(DictionarySetTest, SavingUserData) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    const std::string sentences = UserFolder() + "esppol2.szd";
    const std::string user = UserFolder() + "esppol2.su";
    TPodZestawSlownikow& s = set.SubSet(2);
    // Added straight to the files in memory, so that there is something unsaved for each Save
    // below.
    set.SentenceFile.Add(s.SentenceView.EncodeLine("hola_hello"));
    set.UserFile.Add(s.UserView.EncodeLine("casa_dom"));

    // The translation server and the file translator never write user data.
    for (const TAppMode mode : {AppModeTrInt, AppModeTrFile}) {
        SetAppMode(mode);
        // Success is reported although nothing is written: in these modes skipping the write is
        // the expected result, so only the missing files show it.
        EXPECT_TRUE(set.Save(true, false));
        EXPECT_TRUE(set.SaveUserDictionary());
        EXPECT_FALSE(fs::exists(sentences));
        EXPECT_FALSE(fs::exists(user));
    }
    SetAppMode(AppModeTrans);
    // One Save writes both the sentences and the user dictionary, with the data still pending from
    // before the mode changed.
    ASSERT_TRUE(set.Save(true, false));
    EXPECT_TRUE(fs::exists(sentences));
    EXPECT_TRUE(fs::exists(user));

    // An archive that became empty leaves no file.
    set.SentenceFile.Clear();
    ASSERT_TRUE(set.Save(true, false));
    EXPECT_FALSE(fs::exists(sentences));

    // A failed write is reported and the other files are still written.
    fs::create_directory(sentences);
    // With a file inside, the folder can be neither replaced by a file nor removed as an empty
    // one, so the write of the sentences is bound to fail.
    std::ofstream(sentences + "/keep") << "x";
    set.SentenceFile.Add(s.SentenceView.EncodeLine("hola_hello"));
    set.NoTranslateFile.Add(s.NoTranslateView.EncodeLine("Lope"));
    // One failure makes the whole result false, yet the .snt file checked next must have been
    // written.
    EXPECT_FALSE(set.Save(true, false));
    EXPECT_TRUE(fs::exists(UserFolder() + "esppol2.snt"));
    EXPECT_TRUE(fs::exists(sentences + "/keep"));
}

TEST_F(DictionarySetTest, WithNoCurrentUserDictionaryNothingIsLoadedOrWritten) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    // Kept as a string so that the file can be compared byte for byte at the end.
    const std::string stored = set.SubSet(2).UserView.EncodeLine("casa_dom") + "\r\n";
    std::ofstream(UserFolder() + "esppol2.su") << stored;
    Open(set);
    // Shows that the entry was really loaded, so that the zero further down means something.
    ASSERT_EQ(set.UserFile.Count(), 1);
    ASSERT_TRUE(set.UserDictionaries.Delete(0, true));
    // -1 stands for no current dictionary.
    EXPECT_EQ(set.UserDictionaries.Current, -1);
    set.LoadUserDictionary();
    // Loading with no current dictionary empties the entries in memory instead of keeping those of
    // the removed one.
    EXPECT_EQ(set.UserFile.Count(), 0);
    set.UserFile.Add(set.SubSet(2).UserView.EncodeLine("nuevo_nowy"));
    // Returns true with an entry waiting in memory. The file of the deleted dictionary must keep
    // its old line, as it is no longer the one being edited.
    ASSERT_TRUE(set.SaveUserDictionary());
    std::ifstream in(UserFolder() + "esppol2.su");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
}

TEST_F(DictionarySetTest, UserDictionaryChangesDropCachedEntriesAndReachTheHandler) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    TPodZestawSlownikow& one = set.SubSet(1);
    TPodZestawSlownikow& two = set.SubSet(2);
    int calls = 0;
    // The handler must be given the view through which the edit was made, here that of the second
    // sub-set. It captures locals by reference and so is only good while this test runs.
    set.OnUserDictChanged = [&](TTransSlownikGlowny& view, int, int) {
        EXPECT_EQ(&view, &two.UserView);
        ++calls;
    };
    const int index = two.UserView.AddEntry("casa", "dom", 0, TCharSet(), false, false, "", false, "", "");
    EXPECT_GE(index, 0);
    EXPECT_GE(calls, 1);
    // The other sub-set shares the dictionary but caches its own entry. After the edit its cache
    // is marked empty with -1, while its count already includes the new word.
    EXPECT_EQ(one.UserView.CachedIndex, -1);
    EXPECT_EQ(one.UserView.Count(), 1);
}

TEST(PairCharSets, ThisProductsPairsAndTheDefaults) {
    // The character sets depend on the order of the pair: Spanish-Polish drops two kinds of
    // opening bracket, Polish-Spanish only one.
    const TPairCharSets espl = CharSetsForPair(LangSpanish, LangPolish);
    EXPECT_EQ(espl.DroppedOpeners, (TCharSet{'[', '{'}));
    EXPECT_EQ(espl.HeadwordRemoveChars, (TCharSet{'[', ']'}));
    const TPairCharSets ples = CharSetsForPair(LangPolish, LangSpanish);
    EXPECT_EQ(ples.DroppedOpeners, TCharSet{'['});
    EXPECT_EQ(ples.CodeRemoveChars, (TCharSet{0x89, 0xA4, 0xA7, 0xB1, 0xB5, 0xBA, 0xD0}));
    // A pair without settings of its own gets the defaults: the asterisk as code marker, no
    // dropped openers and no cut marker.
    const TPairCharSets other = CharSetsForPair(LangRussian, LangPolish);
    EXPECT_EQ(other.CodeMarkers, TCharSet{'*'});
    EXPECT_EQ(other.DroppedOpeners, TCharSet());
    EXPECT_TRUE(other.CutMarker.empty());

    TZestawSlownikow set(LangPolish, LangSpanish);
    // The views take their character sets when the sub-set is made; the set is not opened here.
    TPodZestawSlownikow& s = set.SubSet(1);
    EXPECT_EQ(s.MainView.AffixOpeners, (TCharSet{'(', '{'}));
    EXPECT_EQ(s.MainView.MeaningSeparators, (TCharSet{'#', ',', ';', 0x7C, 0xA6}));
    // The two main views of one sub-set differ: only the first works with phrases.
    EXPECT_TRUE(s.MainView.WithPhrases);
    EXPECT_FALSE(s.MainView2.WithPhrases);
    EXPECT_EQ(s.UserView.AffixOpeners, TCharSet{'('});
    // The user and names views both point to the main view of their own sub-set, not to that of
    // another client.
    EXPECT_EQ(s.UserView.LinkedMain, &s.MainView);
    EXPECT_EQ(s.NamesView.LinkedMain, &s.MainView);
}

} // namespace

namespace {
// Takes a translation sub-set on a thread of its own and keeps it until let go.
class THolder {
  public:
    explicit THolder(TZestawSlownikow& set)
        : thread_([this, &set] {
              // TranslationSubSet returns with the sub-set's lock held by the calling thread, so
              // the same thread has to unlock it; that is why the whole visit takes place inside
              // this function.
              TPodZestawSlownikow& s = set.TranslationSubSet();
              // Stored before the release. The constructor waits for that release, so Held() can
              // read the pointer without a lock of its own.
              held_ = &s;
              taken_.release();
              letGo_.acquire();
              s.TranslationLock.unlock();
          }) {
        taken_.acquire();
    }
    ~THolder() {
        // The thread must be let go before the join, which would otherwise wait for ever.
        letGo_.release();
        thread_.join();
    }
    TPodZestawSlownikow* Held() const { return held_; }

  private:
    // Declared before thread_ because the thread starts in the initializer list and uses these
    // members at once; placed after it, they might not be constructed yet.
    std::binary_semaphore taken_{0}, letGo_{0};
    TPodZestawSlownikow* held_ = nullptr;
    std::thread thread_;
};
} // namespace

TEST_F(DictionarySetTest, TranslatingThreadsEachHoldASubSetOfTheirOwn) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    const int main = set.MainFile.Count();
    std::vector<TPodZestawSlownikow*> held;
    {
        // Each constructor returns only when its thread holds a sub-set, so the three are taken
        // one after another and are all held together.
        THolder a(set), b(set), c(set);
        held = {a.Held(), b.Held(), c.Held()};
        // The first thread gets the sub-set with the fixed translation key. The later ones find it
        // taken and get others with keys of their own.
        EXPECT_EQ(a.Held()->ClientKey, ClientKeyTranslation);
        EXPECT_EQ(std::set<TPodZestawSlownikow*>(held.begin(), held.end()).size(), 3u);
        for (TPodZestawSlownikow* s : held) EXPECT_EQ(s->MainView.Count(), main); // made ready for use
        // A key handed out later is not one of theirs.
        EXPECT_GT(set.NextKeyValue(), std::max({held[1]->ClientKey, held[2]->ClientKey}));
    }
    // Let go, they are taken again: none is made twice.
    THolder again(set);
    // With all three free again the first is handed out first. This holder keeps it, so the main
    // thread gets the second one below.
    EXPECT_EQ(again.Held(), held[0]);
    TPodZestawSlownikow& mine = set.TranslationSubSet();
    // Asking again while holding one gives the same sub-set and takes its lock a second time. Two
    // unlocks are therefore needed below.
    TPodZestawSlownikow& nested = set.TranslationSubSet(); // this thread holds it: re-entrant
    EXPECT_EQ(&mine, held[1]);
    EXPECT_EQ(&nested, &mine);
    nested.TranslationLock.unlock();
    mine.TranslationLock.unlock();
}

// A reload and an edit of the user dictionary while another thread reads
// through its sub-set leave that sub-set's views to the reader: the edit
// drops its cached entry at the next read, the reload is done by CatchUp.
TEST_F(DictionarySetTest, ChangesMeetingAHeldSubSetReachItThroughItsHolder) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    TPodZestawSlownikow& editor = set.SubSet(ClientKeyMainWindow);
    ASSERT_GE(editor.UserView.AddEntry("gato", "kot", 0, TCharSet(), false, true, "", false, "", ""), 0);
    // They fix the order of steps: the reader reads and marks, the edit follows, the reader reads
    // again, and the reload is finished before it looks at its positions.
    std::binary_semaphore held{0}, edited{0}, reloaded{0};
    std::string before, after;
    bool positionsKept = false, positionsRebuilt = false;
    std::thread reader([&] {
        TPodZestawSlownikow& s = set.TranslationSubSet();
        int at = 0;
        EXPECT_TRUE(s.UserView.FindWord("gato", at));
        before = s.UserView.EntryAt(at).ToLine(s.UserView.LineGrammar());
        // 12345 is a mark that can be recognised later: while it is there, nobody has rebuilt this
        // view's positions.
        s.UserView.MainPositions.assign(s.UserView.Count(), 12345);
        held.release();
        edited.acquire();
        // Reads the same index again without calling CatchUp, so the new text shows that the
        // cached entry was dropped.
        after = s.UserView.EntryAt(at).ToLine(s.UserView.LineGrammar());
        reloaded.acquire();
        // The reload is already done at this point, and the mark must still be there, since the
        // reloading thread may not touch a view held by another.
        positionsKept = s.UserView.MainPositions == std::vector<int>(1, 12345);
        // The holder itself brings its view up to date, and only then may the mark be gone.
        s.CatchUp();
        positionsRebuilt = s.UserView.MainPositions.size() == 1 && s.UserView.MainPositions[0] != 12345;
        s.TranslationLock.unlock();
    });
    held.acquire();
    const int index = editor.UserView.AddEntry("gato", "kocur", 0, TCharSet(), true, false, "", false, "", "");
    ASSERT_GE(index, 0);
    edited.release();
    // Saved first, because the reload replaces the entries with those of the file and would
    // otherwise lose the edit.
    ASSERT_TRUE(set.SaveUserDictionary());
    set.LoadUserDictionary();
    reloaded.release();
    // The strings and flags written by the reader are read only after the join, so they need no
    // lock.
    reader.join();
    EXPECT_NE(before.find("kot"), std::string::npos);
    EXPECT_EQ(before.find("kocur"), std::string::npos);
    EXPECT_NE(after.find("kocur"), std::string::npos);
    EXPECT_TRUE(positionsKept);
    EXPECT_TRUE(positionsRebuilt);
}

// Reloading the user dictionary while a translation reads it: the reader finds
// the entries all the time, never a dictionary emptied for the reload.
TEST_F(DictionarySetTest, ReloadsNeverShowAReaderAnEmptyUserDictionary) {
    TZestawSlownikow set(LangSpanish, LangPolish);
    Open(set);
    TPodZestawSlownikow& editor = set.SubSet(ClientKeyMainWindow);
    ASSERT_GE(editor.UserView.AddEntry("gato", "kot", 0, TCharSet(), false, false, "", false, "", ""), 0);
    ASSERT_GE(editor.UserView.AddEntry("perro", "pies", 0, TCharSet(), false, false, "", false, "", ""), 0);
    // Puts both entries into the file, so that each reload brings back exactly two.
    ASSERT_TRUE(set.SaveUserDictionary());
    std::atomic<bool> done{false};
    std::atomic<int> misses{0}, reads{0};
    // Reloading starts only once the reader holds its sub-set; otherwise the reloads could be over
    // before the first read.
    std::binary_semaphore started{0};
    std::thread reader([&] {
        TPodZestawSlownikow& s = set.TranslationSubSet();
        started.release();
        // Goes on until the reloads are done and at least 1000 reads were made, so a fast run of
        // reloads cannot leave the test with hardly a read.
        while (!done.load() || reads.load() < 1000) {
            int at = 0;
            // The count catches a dictionary that is empty or half filled, the search one whose
            // words cannot be found for the moment.
            if (s.UserView.Count() != 2 || !s.UserView.FindWord("perro", at)) ++misses;
            ++reads;
        }
        s.TranslationLock.unlock();
    });
    started.acquire();
    for (int i = 0; i < 300; ++i) set.LoadUserDictionary();
    done = true;
    reader.join();
    EXPECT_EQ(misses.load(), 0) << "of " << reads.load() << " reads";
    // The sub-set that nobody was reading must also show both entries after the last reload.
    EXPECT_EQ(editor.UserView.Count(), 2);
}
