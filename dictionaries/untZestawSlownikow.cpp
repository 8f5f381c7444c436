/*
 * Holds the dictionary files of a language pair once in memory and gives each client its own
 * sub-set of views over them, so clients share the lines but not the cached positions.
 * DictionarySets hands out one set per ordered pair; Open reads the files and then refreshes the
 * sub-sets, and Save writes the user data back. A translation takes its sub-set from
 * TranslationSubSet, which returns it with TranslationLock held, and the taker must unlock it. A
 * refresh that finds a sub-set held is left as pending bits, which CatchUp applies when a
 * translation next takes it.
 */
#include "dictionaries/untZestawSlownikow.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "platform/core/FileIO.h"

namespace {

constexpr char MainKeySeparator = '_';
constexpr char MainSubRecordSeparator = '#';
constexpr char MainMeaningSeparator = ';';
// 0xD7 is 215, above the range of a signed char, where it becomes -41. Compare it with char
// values, not with the int 0xD7, or the two differ on platforms with signed char.
constexpr char MainPhraseSeparator = static_cast<char>(0xD7);
constexpr char MainGovernmentMarker = '$';
constexpr TCharSet AllAffixOpeners{'(', '[', '{'};

// The conversion flag of a language: whether its texts are held in the
// internal 8-bit form.
bool ConvertsLang(TLanguageId lang) {
    return HasLangFeature(lang, 2);
}

bool Coded() {
    return AppConst().ScrambledDictionaries;
}

// In these two modes Save and SaveUserDictionary report success without writing anything, so a
// true result from them does not prove that a file was stored.
bool SavesUserData() {
    return AppMode() != AppModeTrInt && AppMode() != AppModeTrFile;
}

// A main-type view as its constructor makes it: the main views drop "[" and
// open affixes with "(", "[" and "{"; the others open affixes with "(" only.
TTransSlownikGlowny MainTypeView(TDictionaryType type, int keyKind, TLanguageId lang1, TLanguageId lang2,
                                 bool mainView) {
    // The affix openers given here last only for the user view: ConfigureMainType sets them anew
    // for the four other views made by this function.
    return TTransSlownikGlowny(type, keyKind, lang1, lang2, MainKeySeparator, MainSubRecordSeparator,
                               MainMeaningSeparator, MainPhraseSeparator, MainGovernmentMarker, "", TCharSet(),
                               TCharSet(), TCharSet(), mainView ? AllAffixOpeners : TCharSet{'('},
                               mainView ? TCharSet{'['} : TCharSet());
}

} // namespace

// Only the two Spanish-Polish directions have sets of their own; another pair gets the defaults of
// TPairCharSets with the default code markers. The result feeds ConfigureMainType, which also
// derives the affix openers from it, so a character added to DroppedOpeners stops opening affixes
// as well.
TPairCharSets CharSetsForPair(TLanguageId lang1, TLanguageId lang2) {
    TPairCharSets s;
    s.CodeMarkers = DefaultCodeMarkers;
    if (lang1 == LangSpanish && lang2 == LangPolish) {
        s.HeadwordRemoveChars = TCharSet{'[', ']'};
        s.CodeRemoveChars = TCharSet{0x9E, 0xB1, 0xBB, 0xD0};
        s.DroppedOpeners = TCharSet{'[', '{'};
        s.CategoryOpeners = TCharSet{'{'};
    } else if (lang1 == LangPolish && lang2 == LangSpanish) {
        s.HeadwordRemoveChars = TCharSet{'<', '>', '{', '}'};
        s.CodeRemoveChars = TCharSet{0x89, 0xA4, 0xA7, 0xB1, 0xB5, 0xBA, 0xD0};
        s.DroppedOpeners = TCharSet{'['};
        s.CategoryOpeners = TCharSet{'{'};
    }
    return s;
}

// --- TPodZestawSlownikow ---

TPodZestawSlownikow::TPodZestawSlownikow(TZestawSlownikow& owner, int key, TLanguageId lang1, TLanguageId lang2)
    : Owner(owner), Lang1(lang1), Lang2(lang2), ClientKey(key),
      MainView(MainTypeView(DictMain, 1, lang1, lang2, true)),
      MainView2(MainTypeView(DictMain, 1, lang1, lang2, true)),
      SecondMainView(MainTypeView(DictSecondMain, 4, lang1, lang2, false)),
      UserView(MainTypeView(DictUser, 3, lang1, lang2, false)),
      NamesView(MainTypeView(DictNames, 4, lang1, lang2, false)), FormsView(lang1, lang2),
      CollocView1(DictCollocations1, lang1, lang2), CollocView2(DictCollocations1, lang1, lang2),
      CategoryView1(lang1), CategoryView2(lang2), SentenceView(lang1, lang2), NoTranslateView(lang1),
      NotesView(lang1, lang2), DataView1(DictData1, lang1, lang1), DataView2(DictData2, lang2, lang2),
      RussianView(DictRussianReplace, LangRussian, LangRussian),
      PronunciationView(DictData1, lang1, lang1) {
    // Displayed, and LinkedMain below, keep the addresses of members of this object, so a sub-set
    // must stay where it was made. The owner holds each one through a unique_ptr, which lets its
    // list grow without moving them.
    Displayed.Add(&MainView);
    Displayed.Add(&UserView);

    // The files are shared by every sub-set and read by other threads while
    // this one is made: the views take them without passing their settings
    // on (Bind would pass each view's defaults for a moment), and Configure
    // passes the final ones, which a file already set up keeps as they are.
    MainView.File = &owner.MainFile;
    MainView2.File = &owner.MainFile;
    SecondMainView.File = &owner.SecondMainFile;
    UserView.File = &owner.UserFile;
    NamesView.File = &owner.NamesFile;
    FormsView.File = &owner.FormsFile;
    CollocView1.File = &owner.CollocFile1;
    CollocView2.File = &owner.CollocFile2;
    CategoryView1.File = &owner.CategoryFile1;
    CategoryView2.File = &owner.CategoryFile2;
    SentenceView.File = &owner.SentenceFile;
    NoTranslateView.File = &owner.NoTranslateFile;
    NotesView.File = &owner.NotesFile;
    DataView1.File = &owner.DataFile1;
    DataView2.File = &owner.DataFile2;
    RussianView.File = &owner.RussianFile;
    PronunciationView.File = &owner.PronunciationFile;

    NamesView.LinkedMain = &MainView;
    UserView.LinkedMain = &MainView;
    // The callbacks and the File pointers refer to the owner, so a sub-set must not outlive its
    // set. A change made through this one user view goes to the owner, which then drops the cached
    // entry in the user views of all listed sub-sets.
    UserView.OnChange = [&owner](TTransSlownikGlowny& view, int kind, int index) {
        owner.UserDictChanged(view, kind, index);
    };
    SentenceView.ChangeHandler = [&owner](TTransSlownikZdan& view, int kind, int index) {
        owner.SentencesChanged(view, kind, index);
    };
    Configure();
}

// Every view of the sub-set has to be in this list. One left out would miss the Coded flag,
// ApplySettings and the reset of its cached index after a reload.
template <class F> void TPodZestawSlownikow::ForEachView(F f) {
    for (TTransSlownik* view : std::initializer_list<TTransSlownik*>{
             &MainView, &MainView2, &SecondMainView, &UserView, &NamesView, &FormsView, &CollocView1,
             &CollocView2, &CategoryView1, &CategoryView2, &SentenceView, &NoTranslateView, &NotesView,
             &DataView1, &DataView2, &RussianView, &PronunciationView})
        f(*view);
}

void TPodZestawSlownikow::ConfigureMainType(TTransSlownikGlowny& view, bool withPhrases, bool withCutMarker) {
    const TPairCharSets sets = CharSetsForPair(Lang1, Lang2);
    view.HeadwordRemoveChars = sets.HeadwordRemoveChars;
    view.CodeMarkers = sets.CodeMarkers;
    view.NewGroupSeparators = sets.NewGroupSeparators;
    view.DroppedOpeners = sets.DroppedOpeners;
    view.ExtraOpeners = sets.ExtraOpeners;
    view.CategoryOpeners = sets.CategoryOpeners;
    view.HeadwordNoteOpeners = sets.HeadwordNoteOpeners;
    view.WordRemoveChars = sets.WordRemoveChars;
    view.CodeRemoveChars = sets.CodeRemoveChars;
    // Openers that are dropped or removed from words cannot open an affix too. For Spanish to
    // Polish "[" and "{" are dropped, which leaves "(" at most; for Polish to Spanish only "[" is
    // dropped, which leaves "(" and "{" before WordRemoveChars is taken away.
    view.AffixOpeners = AllAffixOpeners - sets.DroppedOpeners - sets.WordRemoveChars;
    view.MeaningSeparators = BaseMeaningSeparators - sets.WordRemoveChars;
    view.CutMarker = withCutMarker ? sets.CutMarker : std::string();
    view.LinkMarker = std::string(DefaultLinkMarker);
    view.QualifierMarkers = DefaultQualifierMarkers;
    view.HeadwordCutChars = TCharSet();
    view.WithPhrases = withPhrases;
    view.ConvertLang1 = ConvertsLang(Lang1);
    view.ConvertLang2 = ConvertsLang(Lang2);
}

// The settings are only assigned to the views first; ApplySettings comes last, so that what is
// passed on is complete. A setting added after that call would stay in the view without being
// applied.
void TPodZestawSlownikow::Configure() {
    ForEachView([](TTransSlownik& view) { view.Coded = Coded(); });
    ConfigureMainType(MainView, true, true);
    ConfigureMainType(NamesView, true, false);
    // The second main view reads the same file as MainView but without phrases, so both kinds of
    // lookup work over one copy of the lines.
    ConfigureMainType(MainView2, false, true);
    ConfigureMainType(SecondMainView, false, false);
    // The user view keeps the character classes of its constructor.
    UserView.MeaningSeparators = TCharSet{',', ';'};
    UserView.QualifierMarkers = DefaultQualifierMarkers;
    DataView1.ConvertLang1 = DataView1.ConvertLang2 = ConvertsLang(Lang1);
    DataView2.ConvertLang1 = DataView2.ConvertLang2 = ConvertsLang(Lang2);
    RussianView.CompareAlphabet = 0;
    RussianView.ConvertLang1 = ConvertsLang(LangRussian);
    PronunciationView.ConvertLang1 = ConvertsLang(Lang1);
    PronunciationView.ConvertLang2 = false;
    ForEachView([](TTransSlownik& view) { view.ApplySettings(); });
}

// Brings all that the views derive from the files up to date after a load. The category references
// are expanded first because the collocation views then take their categories from CategoryView1.
// The caller must keep other threads off the sub-set: RefreshOrDefer and CatchUp run it under
// TranslationLock.
void TPodZestawSlownikow::Refresh() {
    CategoryView1.ExpandReferences();
    CategoryView2.ExpandReferences();
    CollocView1.BuildIndex();
    CollocView1.ExpandCategories(CategoryView1);
    CollocView2.BuildIndex();
    CollocView2.ExpandCategories(CategoryView1);
    // The files may hold other lines now, so an index remembered from before could point at a
    // different entry; -1 means that nothing is cached.
    ForEachView([](TTransSlownik& view) { view.CachedIndex = -1; });
    NamesView.RebuildMainPositions();
    RefreshUserView();
}

void TPodZestawSlownikow::RefreshUserView() {
    if (UserView.File == nullptr) return;
    // The positions link user entries to the main dictionary, so they have to be found again when
    // either file has changed. That is why Refresh ends with this method too, and why a full
    // refresh needs no separate one for the user view.
    UserView.RebuildMainPositions();
    UserView.CachedIndex = -1;
}

// Refreshes at once when the lock is free, or held by this same thread, since the mutex is
// recursive. When another thread is translating, the request is only noted: waiting would stall
// the caller until that translation ends, and refreshing would change the views under it.
void TPodZestawSlownikow::RefreshOrDefer(unsigned what) {
    std::unique_lock<std::recursive_mutex> held(TranslationLock, std::try_to_lock);
    if (!held.owns_lock()) {
        // Requests add up as bits. If a user-view request and a full one both arrive during a
        // translation, both bits are set and CatchUp runs one Refresh, which covers the user view.
        pending_.fetch_or(what, std::memory_order_release);
        return;
    }
    if (what & PendingRefresh)
        Refresh();
    else if (what & PendingUserView)
        RefreshUserView();
}

// Must be called with TranslationLock held, as TranslationSubSet does, because it changes the
// views.
void TPodZestawSlownikow::CatchUp() {
    if (pending_.load(std::memory_order_relaxed) == 0) return;
    // The bits are taken and zeroed in one step before the work, so a request that arrives during
    // the refresh sets them again and is kept for the next call. The acquire pairs with the
    // release in RefreshOrDefer, making the reloaded lines visible here.
    const unsigned what = pending_.exchange(0, std::memory_order_acquire);
    if (what & PendingRefresh)
        Refresh();
    else if (what & PendingUserView)
        RefreshUserView();
}

// Destroys this object through its owner; neither it nor its views may be used after the call.
void TPodZestawSlownikow::Release() {
    Owner.FreeSubSet(ClientKey);
}

namespace {
std::atomic<TSetOpenedHook> openedHook{nullptr};

// Puts the lines of the named file in place of the file's lines in one step,
// so that a translation reading through its sub-set meanwhile finds the old
// entries or the new, never an empty dictionary. Only when no file took their
// place (none named, missing, unreadable) are the lines emptied. A file of
// which no line could be read still took their place: its damaged lines are
// kept to be written back.
void ReloadOrClear(TSlownikHaslaLocal& file, const std::string& name) {
    if (!name.empty()) {
        if (file.LoadFromFile(name, false)) return;
        std::error_code ec;
        if (file.ReadError().empty() && std::filesystem::is_regular_file(name, ec)) return;
    }
    file.Clear();
}
} // namespace

// The hook replaces the one before it, and null turns it off. Open calls it at its end, on the
// opening thread, after the sub-sets were refreshed or marked.
void SetDictionarySetOpenedHook(TSetOpenedHook hook) { openedHook.store(hook, std::memory_order_release); }

// --- TZestawSlownikow ---

TZestawSlownikow::TZestawSlownikow(TLanguageId lang1, TLanguageId lang2) : Lang1(lang1), Lang2(lang2) {
    SetIdentities();
}

TZestawSlownikow::~TZestawSlownikow() = default;

// Called by the constructor and again by Open, so the files take the product number in force at
// opening. Some pairs are reversed: in the Spanish to Polish set CategoryFile2 is Polish to
// Spanish, the same identity as CategoryFile1 of the opposite set.
void TZestawSlownikow::SetIdentities() {
    const int product = AppProductNumber();
    MainFile.SetIdentity(product, DictMain, Lang1, Lang2);
    FormsFile.SetIdentity(product, DictForms, Lang1, Lang1);
    SecondMainFile.SetIdentity(product, DictSecondMain, Lang1, Lang2);
    CollocFile1.SetIdentity(product, DictCollocations1, Lang1, Lang2);
    CollocFile2.SetIdentity(product, DictCollocations2, Lang1, Lang2);
    CategoryFile1.SetIdentity(product, DictCategories, Lang1, Lang2);
    CategoryFile2.SetIdentity(product, DictCategories, Lang2, Lang1);
    UserFile.SetIdentity(product, DictUser, Lang1, Lang2);
    SentenceFile.SetIdentity(product, DictSentences, Lang1, Lang2);
    NoTranslateFile.SetIdentity(product, DictNotTranslated, Lang1, Lang2);
    NotesFile.SetIdentity(product, DictNotes, Lang1, Lang2);
    DataFile1.SetIdentity(product, DictData1, Lang1, Lang2);
    DataFile2.SetIdentity(product, DictData2, Lang2, Lang1);
    NamesFile.SetIdentity(product, DictNames, Lang1, Lang2);
    RussianFile.SetIdentity(product, DictRussianReplace, LangRussian, LangRussian);
    PronunciationFile.SetIdentity(product, DictPronunciation, Lang1, Lang2);
}

// Copies the pointers so that callers can refresh sub-sets without holding the list. The pointers
// own nothing: one is good only until FreeSubSet is called for its key.
std::vector<TPodZestawSlownikow*> TZestawSlownikow::SubSetsSnapshot() {
    std::lock_guard<std::mutex> guard(subSetsLock_);
    std::vector<TPodZestawSlownikow*> list;
    for (const auto& s : subSets_) list.push_back(s.get());
    return list;
}

TPodZestawSlownikow* TZestawSlownikow::FindSubSet(int key) {
    std::lock_guard<std::mutex> guard(subSetsLock_);
    for (const auto& s : subSets_)
        if (s->ClientKey == key) return s.get();
    return nullptr;
}

TPodZestawSlownikow& TZestawSlownikow::SubSet(int key) {
    TPodZestawSlownikow* made = nullptr;
    {
        std::lock_guard<std::mutex> guard(subSetsLock_);
        for (const auto& s : subSets_)
            if (s->ClientKey == key) return *s;
        subSets_.push_back(std::make_unique<TPodZestawSlownikow>(*this, key, Lang1, Lang2));
        made = subSets_.back().get();
    }
    // Refreshed after the list lock is released, so other clients can find their sub-sets
    // meanwhile. Before the first Open there is nothing to refresh; Open does it for the sub-sets
    // already listed.
    if (Opened) made->Refresh();
    return *made;
}

// Returns an idle translation sub-set, or a new one when all are held, with its TranslationLock
// taken once for the caller. With keys 5 and 8 listed and 5 held by another thread, 8 is tried; if
// that is held too, a third key is made. A thread that already holds a sub-set can get the same
// one again, and then owes one unlock for each call.
TPodZestawSlownikow& TZestawSlownikow::TranslationSubSet() {
    TPodZestawSlownikow* made = nullptr;
    {
        std::lock_guard<std::mutex> guard(subSetsLock_);
        // A search of its own, because FindSubSet would lock subSetsLock_ again, and that mutex is
        // not recursive.
        const auto find = [this](int key) -> TPodZestawSlownikow* {
            for (const auto& s : subSets_)
                if (s->ClientKey == key) return s.get();
            return nullptr;
        };
        // 0 stands for no key chosen. A listed key whose sub-set has been freed is used again, so
        // the list of keys does not grow with each release.
        int key = 0;
        for (int k : translationKeys_) {
            TPodZestawSlownikow* s = find(k);
            if (s == nullptr) {
                key = k;
                break;
            }
            if (s->TranslationLock.try_lock()) {
                s->CatchUp();
                return *s;
            }
        }
        if (key == 0) {
            key = NextKeyValue();
            translationKeys_.push_back(key);
        }
        // Taken before it is listed: no other thread gets it before its
        // refresh below is done. Nobody else knows it yet, so the attempt
        // succeeds; a blocking lock would only look like one that could
        // wait while the list is held.
        auto s = std::make_unique<TPodZestawSlownikow>(*this, key, Lang1, Lang2);
        if (!s->TranslationLock.try_lock()) throw std::system_error(EDEADLK, std::generic_category());
        made = s.get();
        subSets_.push_back(std::move(s));
    }
    if (Opened) made->Refresh();
    return *made;
}

void TZestawSlownikow::FreeSubSet(int key) {
    // Declared before the guard, so it is destroyed after the guard has unlocked: the sub-set's
    // destructor runs outside the list lock. No translation may hold the sub-set then, as its
    // TranslationLock goes with it. An unknown key does nothing.
    std::unique_ptr<TPodZestawSlownikow> gone;
    std::lock_guard<std::mutex> guard(subSetsLock_);
    auto it = std::find_if(subSets_.begin(), subSets_.end(), [key](const auto& s) { return s->ClientKey == key; });
    if (it == subSets_.end()) return;
    gone = std::move(*it);
    subSets_.erase(it);
}

// Has a lock of its own because TranslationSubSet calls it while holding subSetsLock_. Taking that
// lock here would deadlock.
int TZestawSlownikow::NextKeyValue() {
    std::lock_guard<std::mutex> guard(keyLock_);
    return nextKey_++;
}

void TZestawSlownikow::Open(bool full, bool notes, const std::string& registryKey, const std::string& userFolder,
                            bool onlyIfNewer) {
    // The list of user dictionaries comes first, since LoadUserDictionary picks the file to read
    // from its current entry.
    UserDictionaries.LoadFromRegistry(registryKey, DictionaryFileName(DictUser, Lang1, Lang2, userFolder), "",
                                      false);
    SetIdentities();
    // A cleared file is left empty when its file is missing; the others keep
    // their lines when their file is missing or not newer.
    auto load = [](TSlownikHaslaLocal& file, bool cleared, bool newer) {
        if (cleared)
            ReloadOrClear(file, DictionaryFileNameOf(file, ""));
        else
            file.LoadFromFile(DictionaryFileNameOf(file, ""), newer);
    };
    load(MainFile, false, onlyIfNewer);
    if (full) load(FormsFile, false, onlyIfNewer);
    load(DataFile1, true, onlyIfNewer);
    load(DataFile2, true, onlyIfNewer);
    load(RussianFile, false, onlyIfNewer);
    load(PronunciationFile, true, onlyIfNewer);
    load(NamesFile, true, onlyIfNewer);
    if (full) {
        load(SecondMainFile, false, onlyIfNewer);
        for (TSlownikHaslaLocal* file : {&CollocFile1, &CollocFile2, &CategoryFile1, &CategoryFile2})
            load(*file, true, false);
    }
    // The sub-sets are refreshed once, below, not also after the user dictionary.
    opening_ = true;
    LoadUserData(full, notes, userFolder);
    opening_ = false;
    // From here on new sub-sets refresh themselves when they are made; the loop below serves those
    // that were already listed.
    Opened = true;
    for (TPodZestawSlownikow* s : SubSetsSnapshot()) s->RefreshOrDefer(TPodZestawSlownikow::PendingRefresh);
    if (const TSetOpenedHook hook = openedHook.load(std::memory_order_acquire)) hook(*this, full);
}

// full wins over notes: with both set, the sentences and the words never translated are read and
// the notes are not. Save chooses its files the same way. The user dictionary is read in each
// case.
void TZestawSlownikow::LoadUserData(bool full, bool notes, const std::string& userFolder) {
    auto load = [&userFolder](TSlownikHaslaLocal& file) {
        ReloadOrClear(file, DictionaryFileNameOf(file, userFolder));
    };
    if (full) {
        load(SentenceFile);
        load(NoTranslateFile);
    } else if (notes) {
        load(NotesFile);
    }
    LoadUserDictionary();
}

// Can also be called by itself after the current dictionary has changed; then only the user views
// are refreshed. Without a current entry the path is empty, which empties UserFile and makes
// SaveUserDictionary write nothing.
void TZestawSlownikow::LoadUserDictionary() {
    const TSlownikUzytkownika* current = UserDictionaries.Get(UserDictionaries.Current);
    userFileName_ = current != nullptr ? current->Path : std::string();
    ReloadOrClear(UserFile, userFileName_);
    if (opening_) return;
    for (TPodZestawSlownikow* s : SubSetsSnapshot()) s->RefreshOrDefer(TPodZestawSlownikow::PendingUserView);
}

namespace {

// Writes the file's lines to the file of that name unless it holds them
// already; an empty file object leaves no file. A file that cannot be read,
// now or when it was loaded, is left as it is: the lines held here are not
// all of its lines.
bool SaveUserDataFile(const TSlownikHaslaLocal& file, const std::string& name,
                      std::vector<TSaveProblem>* problems) {
    const auto fail = [&](TSaveProblemKind kind, int error) {
        if (problems) problems->push_back({name, kind, error});
        return false;
    };
    // The load error counts only when the target is the file that was loaded; under another name
    // the lines held here can be written.
    if (file.FileName() == name && !file.ReadError().empty())
        return fail(TSaveProblemKind::UnreadableWhenLoaded, file.ReadErrorCode());
    const std::string data = file.StoredText();
    std::string disk;
    // The bytes on disk decide the step. Equal text means no write, so the file keeps its time; no
    // lines and no file is already the wanted state; no lines but an existing file means that the
    // file is deleted.
    switch (ReadWholeFile(name, disk)) {
    case TFileRead::Missing:
        if (data.empty()) return true;
        break;
    case TFileRead::Error: {
        // The code is asked for after the failed read and may come back as 0, which would read as
        // no error; EIO takes its place.
        const int why = FileReadErrorCode(name);
        return fail(TSaveProblemKind::Unreadable, why == 0 ? EIO : why);
    }
    case TFileRead::Ok:
        if (disk == data) return true;
        break;
    }
    if (data.empty() ? DeleteRegularFile(name) : WriteFileAtomically(name, data)) return true;
    return fail(TSaveProblemKind::WriteFailed, errno);
}

} // namespace

std::u16string SaveProblemText(const TSaveProblem& problem, TLanguageId uiLang) {
    struct TTexts {
        const char16_t* Polish;
        const char16_t* Spanish;
        const char16_t* English;
    };
    // %s stands for the reason.
    static constexpr TTexts texts[] = {
        {u"%s", u"%s", u"%s"},
        {u"nie dało się go odczytać przy wczytywaniu (%s), więc pozostawiono go bez zmian",
         u"no se pudo leer al cargarlo (%s), así que se ha dejado como estaba",
         u"it could not be read when loaded (%s), so it was left as it is"},
        {u"nie można go odczytać (%s), więc pozostawiono go bez zmian",
         u"no se puede leer (%s), así que se ha dejado como estaba",
         u"it cannot be read (%s), so it was left as it is"},
        {u"nie można zablokować danych użytkownika: %s", u"no se pueden bloquear los datos del usuario: %s",
         u"the lock of the user data cannot be taken: %s"},
        {u"nie można zapisać listy słowników użytkownika", u"no se puede guardar la lista de diccionarios del usuario",
         u"the list of user dictionaries could not be stored"},
    };
    // The kind is used as the row number, so the rows must follow the order of TSaveProblemKind,
    // and a new kind needs its row at the same place. An unreadable "esppol2.szd" gives
    // "esppol2.szd: it cannot be read (reason), so it was left as it is". Languages other than
    // Polish and Spanish get the English text.
    const TTexts& t = texts[static_cast<std::size_t>(problem.Kind)];
    std::u16string text = uiLang == LangPolish ? t.Polish : uiLang == LangSpanish ? t.Spanish : t.English;
    if (const std::size_t at = text.find(u"%s"); at != std::u16string::npos)
        text.replace(at, 2, FileErrorText(problem.Error, uiLang));
    std::u16string r = Utf8ToUtf16(problem.FileName);
    return r + u": " + text;
}

bool TZestawSlownikow::SaveUserDictionary(std::vector<TSaveProblem>* problems) {
    if (!SavesUserData() || userFileName_.empty()) return true;
    return SaveUserDataFile(UserFile, userFileName_, problems);
}

bool TZestawSlownikow::Save(bool full, bool notes, std::vector<TSaveProblem>* problems) {
    if (!SavesUserData()) return true;
    bool ok = UserDictionaries.SaveToRegistry();
    if (!ok && problems)
        problems->push_back({UserDictionaries.RegistryKey, TSaveProblemKind::ListNotStored, 0});
    // The save stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one failed step would skip all later ones. The helper below and SaveAll keep the same
    // order.
    ok = SaveUserDictionary(problems) && ok;
    // Only files that were loaded know where they belong.
    auto save = [&ok, problems](TSlownikHaslaLocal& file) {
        const std::string name = file.FileName();
        if (!name.empty()) ok = SaveUserDataFile(file, name, problems) && ok;
    };
    if (full) {
        save(SentenceFile);
        save(NoTranslateFile);
    } else if (notes) {
        save(NotesFile);
    }
    return ok;
}

void TZestawSlownikow::UserDictChanged(TTransSlownikGlowny& view, int kind, int index) {
    // A sub-set that a translation holds is the holder's to change.
    for (TPodZestawSlownikow* s : SubSetsSnapshot()) {
        // The cached index is reset directly only under the sub-set's lock. For one that another
        // thread holds, DropCachedEntry is called instead of waiting for the translation to end.
        std::unique_lock<std::recursive_mutex> held(s->TranslationLock, std::try_to_lock);
        if (held.owns_lock())
            s->UserView.CachedIndex = -1;
        else
            s->UserView.DropCachedEntry();
    }
    // Called when the locks taken in the loop are released, so the handler may ask this set for
    // sub-sets.
    if (OnUserDictChanged) OnUserDictChanged(view, kind, index);
}

void TZestawSlownikow::SentencesChanged(TTransSlownikZdan& view, int kind, int index) {
    if (OnSentencesChanged) OnSentencesChanged(view, kind, index);
}

// --- TZestawySlownikow ---

TZestawSlownikow& TZestawySlownikow::SetOfPair(TLanguageId lang1, TLanguageId lang2) {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& item : items_)
        if (item->Lang1 == lang1 && item->Lang2 == lang2) return *item->Set;
    items_.push_back(std::make_unique<TZestawySlownikowItem>(
        TZestawySlownikowItem{lang1, lang2, std::make_unique<TZestawSlownikow>(lang1, lang2)}));
    return *items_.back()->Set;
}

TZestawSlownikow& TZestawySlownikow::SetOfDirection(TDirectionId direction) {
    return SetOfPair(DirectionSource(direction), DirectionTarget(direction));
}

TPodZestawSlownikow& TZestawySlownikow::SubSetOfPair(TLanguageId lang1, TLanguageId lang2, int key) {
    return SetOfPair(lang1, lang2).SubSet(key);
}

TPodZestawSlownikow& TZestawySlownikow::SubSetOfDirection(TDirectionId direction, int key) {
    return SetOfDirection(direction).SubSet(key);
}

int TZestawySlownikow::NewClientKey(TLanguageId lang1, TLanguageId lang2) {
    return SetOfPair(lang1, lang2).NextKeyValue();
}

bool TZestawySlownikow::SaveAll(bool full, bool notes, std::vector<TSaveProblem>* problems) {
    bool ok = true;
    // Get locks the list for one lookup at a time, so no file is written under that lock. The walk
    // ends at the first null, and a set added meanwhile is saved too.
    for (int i = 0; TZestawySlownikowItem* item = Get(i); ++i) ok = item->Set->Save(full, notes, problems) && ok;
    return ok;
}

int TZestawySlownikow::Count() {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(items_.size());
}

TZestawySlownikowItem* TZestawySlownikow::Get(int index) {
    std::lock_guard<std::mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

TZestawySlownikow& DictionarySets() {
    // Made on the first call; the language guarantees that threads calling at the same time get
    // one finished object.
    static TZestawySlownikow sets;
    return sets;
}
