#pragma once
// The dictionary sets: every dictionary file of a language pair loaded once
// (TZestawSlownikow) and shared by its clients, each of which reads through
// its own sub-set of views (TPodZestawSlownikow) named by a client key. Key 1
// serves the translation runs, the archive's stored sentences and the
// spelling suggestions; key 2 the notes and inflection windows and the
// dictionary window when it is the main window; key 3 every other window;
// key 4 the spelling check's known-word test; keys from 5 up are handed out
// by NewClientKey.
//
// All sets of the process live in DictionarySets(). Opening, reloading,
// saving and creating or freeing sub-sets belong to the user-interface
// thread. A translation holds a sub-set of its own (TranslationSubSet: key 1
// when free, else one made for it) and reads through its views alone, so
// texts translate in parallel; a reload or an edit of the user dictionary
// that meets a held sub-set leaves its views to the holder, who brings them
// up to date between pieces of text (CatchUp). NewClientKey, SetOfPair,
// SubSet and TranslationSubSet may be called from any thread.
//
// Shipped dictionaries come from the dictionary data folder
// (SetDictionaryDataFolder); the user's files (sentence archive, words never
// translated, notes) from the user folder given to Open, and the user
// dictionary from the path its list names. Paths are native UTF-8 paths.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiUzytkownika.h"
#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untTransSlownikDanych.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untTransSlownikKolokacji.h"
#include "dictionaries/untTransSlownikNieTlum.h"
#include "dictionaries/untTransSlownikNotatek.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "foundation/untLangTypes.h"

// The character classes with which the main-type views of a pair read their
// lines. A pair this product does not offer gets the defaults ("*" as code
// marker, everything else empty).
struct TPairCharSets {
    TCharSet HeadwordRemoveChars;
    TCharSet CodeMarkers;
    TCharSet NewGroupSeparators;
    TCharSet DroppedOpeners;
    TCharSet ExtraOpeners;
    TCharSet CategoryOpeners;
    TCharSet HeadwordNoteOpeners;
    TCharSet WordRemoveChars;
    TCharSet CodeRemoveChars;
    std::string CutMarker;
};
TPairCharSets CharSetsForPair(TLanguageId lang1, TLanguageId lang2);

// The client keys every program uses.
constexpr int ClientKeyTranslation = 1;
constexpr int ClientKeyMainWindow = 2;
constexpr int ClientKeyOtherWindows = 3;
constexpr int ClientKeySpellCheck = 4;
constexpr int FirstFreeClientKey = 5;

class TZestawSlownikow;

// What a save of user data left undone: the file (or the registry key of the
// user-dictionary list), what went wrong and the error behind it (an errno
// value or a FileError value of FileIO; 0 unknown). SaveProblemText tells
// it in the interface language.
enum class TSaveProblemKind {
    WriteFailed,          // the file could not be written
    UnreadableWhenLoaded, // left as it was: it could not be read at the load
    Unreadable,           // left as it was: it cannot be read now
    LockNotTaken,         // nothing saved: the user data's lock was refused
    ListNotStored,        // the list of user dictionaries was not stored
};
struct TSaveProblem {
    std::string FileName;
    TSaveProblemKind Kind = TSaveProblemKind::WriteFailed;
    int Error = 0;
};
// "name: reason" in the interface language (Polish, Spanish; English for
// the others).
std::u16string SaveProblemText(const TSaveProblem& problem, TLanguageId uiLang);

class TPodZestawSlownikow {
  public:
    // Creates the views, binds them to the set's files and configures them.
    TPodZestawSlownikow(TZestawSlownikow& owner, int key, TLanguageId lang1, TLanguageId lang2);
    TPodZestawSlownikow(const TPodZestawSlownikow&) = delete;
    TPodZestawSlownikow& operator=(const TPodZestawSlownikow&) = delete;

    // The settings of every view for the pair, applied to the files.
    void Configure();
    // After the set was (re)opened: the load-time rewrites of the categories
    // and collocations, cached entries dropped, positions in the main view
    // rebuilt.
    void Refresh();
    // After the user dictionary was reloaded.
    void RefreshUserView();
    // On the thread that holds TranslationLock: the refreshes that others
    // left to it (see TZestawSlownikow::TranslationSubSet).
    void CatchUp();
    // Frees this sub-set through its set; the object is gone afterwards.
    void Release();

    TZestawSlownikow& Owner;
    const TLanguageId Lang1;
    const TLanguageId Lang2;
    const int ClientKey;

    TTransSlownikGlowny MainView;
    TTransSlownikGlowny MainView2;
    TTransSlownikGlowny SecondMainView;
    TTransSlownikGlowny UserView;
    TTransSlownikGlowny NamesView;
    TTransSlownikOdwolan FormsView;
    TTransSlownikKolokacji CollocView1;
    TTransSlownikKolokacji CollocView2;
    TTransSlownikKategorii CategoryView1;
    TTransSlownikKategorii CategoryView2;
    TTransSlownikZdan SentenceView;
    TTransSlownikNieTlum NoTranslateView;
    TTransSlownikNotatek NotesView;
    TTransSlownikDanych DataView1;
    TTransSlownikDanych DataView2;
    TTransSlownikDanych RussianView;
    TTransSlownikDanych PronunciationView;
    // MainView and UserView, in that order.
    TSlownikiWyswietlane Displayed;
    // Held by a text under translation for as long as it lives: the views of
    // a sub-set keep per-look-up state (the forms view links views per
    // look-up, a main view hands out one cached entry), so one thread at a
    // time reads through them. Re-entrant for the bracketed parts of a text,
    // which get text objects of their own on the same thread.
    std::recursive_mutex TranslationLock;

  private:
    friend class TZestawSlownikow;
    // Refreshes asked while another thread held TranslationLock.
    static constexpr unsigned PendingRefresh = 1;
    static constexpr unsigned PendingUserView = 2;
    // Refreshes now when no other thread holds the sub-set, else leaves it
    // to the holder's CatchUp.
    void RefreshOrDefer(unsigned what);
    std::atomic<unsigned> pending_{0};

    void ConfigureMainType(TTransSlownikGlowny& view, bool withPhrases, bool withCutMarker);
    template <class F> void ForEachView(F f);
};

class TZestawSlownikow {
  public:
    TZestawSlownikow(TLanguageId lang1, TLanguageId lang2);
    ~TZestawSlownikow();
    TZestawSlownikow(const TZestawSlownikow&) = delete;
    TZestawSlownikow& operator=(const TZestawSlownikow&) = delete;

    // The sub-set of the key, created when missing (refreshed at once when
    // the set is open). The reference stays valid until FreeSubSet(key).
    TPodZestawSlownikow& SubSet(int key);
    // nullptr when no sub-set has the key.
    TPodZestawSlownikow* FindSubSet(int key);
    // A sub-set for a translating thread, its TranslationLock taken once
    // more by this thread (the caller unlocks it when the text is done): the
    // first of the translation sub-sets, key 1 first, that no other thread
    // holds, else a new one under a key of NextKeyValue. A bracketed part of
    // a text may so read through another sub-set than its text: each has
    // the same files and settings.
    TPodZestawSlownikow& TranslationSubSet();
    void FreeSubSet(int key);
    // The next free client key: 5, 6, 7, ... never one twice.
    int NextKeyValue();

    // Loads the set: the user-dictionary list from the registry key, the
    // shipped files (all of them with full, else the main, data, Russian,
    // pronunciation and names files), then the user data. Missing files leave
    // their file objects empty (or, for files loaded only if newer, as they
    // were); the set opens anyway.
    void Open(bool full, bool notes, const std::string& registryKey, const std::string& userFolder,
              bool onlyIfNewer);
    // With full the sentence archive and the words never translated, else
    // with notes the notes, from the user folder; then the user dictionary.
    void LoadUserData(bool full, bool notes, const std::string& userFolder);
    // Loads the current user dictionary's file; with no current dictionary
    // the user file is emptied and forgets its name, so nothing is written
    // for it later.
    void LoadUserDictionary();
    // Nothing in the modes "TrInt" and "TrFile" (true). Otherwise writes the
    // user dictionary through the atomic save (an empty one leaves no file);
    // false when the write failed, with the reason added to problems.
    bool SaveUserDictionary(std::vector<TSaveProblem>* problems = nullptr);
    // Nothing in "TrInt" and "TrFile" (true). Otherwise the changed list to
    // the registry, the user dictionary, and with full the sentence archive
    // and the words never translated, else with notes the notes. Every file
    // is written whole through the atomic save; an empty one leaves no file.
    // A file that already holds exactly these lines is not written, and one
    // that cannot be read (now, or when it was loaded) is never written over
    // or removed. False when any of them was not saved (the others are still
    // attempted); each such file is added to problems with its reason.
    bool Save(bool full, bool notes, std::vector<TSaveProblem>* problems = nullptr);

    // The change callbacks of the user-dictionary and sentence views.
    void UserDictChanged(TTransSlownikGlowny& view, int kind, int index);
    void SentencesChanged(TTransSlownikZdan& view, int kind, int index);

    const TLanguageId Lang1;
    const TLanguageId Lang2;
    bool Opened = false;

    TSlownikHaslaLocal MainFile;
    TSlownikHaslaLocal FormsFile;
    TSlownikHaslaLocal SecondMainFile;
    TSlownikHaslaLocal CollocFile1;
    TSlownikHaslaLocal CollocFile2;
    TSlownikHaslaLocal CategoryFile1;
    TSlownikHaslaLocal CategoryFile2;
    TSlownikHaslaLocal UserFile;
    TSlownikHaslaLocal SentenceFile;
    TSlownikHaslaLocal NoTranslateFile;
    TSlownikHaslaLocal NotesFile;
    TSlownikHaslaLocal DataFile1;
    TSlownikHaslaLocal DataFile2;
    TSlownikHaslaLocal NamesFile;
    TSlownikHaslaLocal RussianFile;
    TSlownikHaslaLocal PronunciationFile;

    TSlownikiUzytkownika UserDictionaries;

    std::function<void(TTransSlownikZdan& view, int kind, int index)> OnSentencesChanged;
    std::function<void(TTransSlownikGlowny& view, int kind, int index)> OnUserDictChanged;

  private:
    void SetIdentities();
    std::vector<TPodZestawSlownikow*> SubSetsSnapshot();

    std::mutex subSetsLock_;
    std::vector<std::unique_ptr<TPodZestawSlownikow>> subSets_;
    // The keys of the sub-sets that translations take, in the order tried.
    std::vector<int> translationKeys_{ClientKeyTranslation};
    std::mutex keyLock_;
    int nextKey_ = FirstFreeClientKey;
    // The path the user dictionary was loaded from; empty with none.
    std::string userFileName_;
    // Open runs: it refreshes every sub-set when the files are in.
    bool opening_ = false;
};

// Runs at the end of every Open of a set, on the opening thread, with the
// flag full of the Open: the engine installs one that builds there what a
// translation from the set's source language would otherwise build on its
// first sentence. One per process; nullptr removes it.
using TSetOpenedHook = void (*)(TZestawSlownikow& set, bool full);
void SetDictionarySetOpenedHook(TSetOpenedHook hook);

struct TZestawySlownikowItem {
    TLanguageId Lang1;
    TLanguageId Lang2;
    std::unique_ptr<TZestawSlownikow> Set;
};

class TZestawySlownikow {
  public:
    // The set of the ordered pair, created unopened when missing; a set lives
    // as long as the collection.
    TZestawSlownikow& SetOfPair(TLanguageId lang1, TLanguageId lang2);
    TZestawSlownikow& SetOfDirection(TDirectionId direction);
    TPodZestawSlownikow& SubSetOfPair(TLanguageId lang1, TLanguageId lang2, int key);
    TPodZestawSlownikow& SubSetOfDirection(TDirectionId direction, int key);
    int NewClientKey(TLanguageId lang1, TLanguageId lang2);
    // Save of every set in the order they were made; false when one failed.
    bool SaveAll(bool full, bool notes, std::vector<TSaveProblem>* problems = nullptr);
    int Count();
    // nullptr outside 0..Count-1.
    TZestawySlownikowItem* Get(int index);

  private:
    std::mutex lock_;
    std::vector<std::unique_ptr<TZestawySlownikowItem>> items_;
};

// The process-wide collection.
TZestawySlownikow& DictionarySets();
