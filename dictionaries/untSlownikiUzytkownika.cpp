/*
 * Keeps a list of user dictionary files in memory and in step with the registry. LoadFromRegistry
 * fills Items and also keeps a snapshot of what the registry held; the editing methods then change
 * Items and set Changed, without touching the registry. SaveToRegistry takes an exclusive batch,
 * merges what other copies stored since the snapshot, rewrites the numbered subkeys and renews the
 * snapshot once the commit succeeds. Dictionaries are matched by path with letter case ignored,
 * both in the list and in the merge. Failures of Add and Modify leave a number in LastError, which
 * the message table at the top turns into text.
 */
#include "dictionaries/untSlownikiUzytkownika.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untListMerge.h"
#include "foundation/untLiteral.h"
#include "foundation/untWideText.h"
#include "platform/core/FileIO.h"
#include "platform/core/RegistryStore.h"

namespace {

constexpr const char* ValuePath = "Lokalizacja";
constexpr const char* ValueDescription = "Opis";
constexpr const char* ValueCurrent = "Biezacy";

// Row 0 is the name of the default dictionary, rows 1..3 the error messages;
// columns are the interface languages 0..5 (Polish, English, French, German,
// Italian, Spanish).
constexpr const char* MessageTable[4][6] = {
    {"(słownik domyślny)", "(default dictionary)", "(dictionnaire de l'utilisateur par défaut)",
     "(voreingestelltes Benutzerwörterbuch)", "(dizionario implicito)", "(diccionario preseleccionado)"},
    {"Błąd: podany plik już istnieje. Wybierz inny plik.",
     "Error: the given file already exists. Choose another file.",
     "Erreur: le fichier choisi existe déjà. Sélectionnez un autre fichier SVP.",
     "Fehler: Angegebene Datei ist schon vorhanden. Wählen Sie andere Datei.",
     "Errore: il file somministrato è già esistente. Scegli un'altro file.",
     "Error: El archivo seleccionado ya existe. Seleccionar otro archivo."},
    {"Błąd: nie można odczytać pliku w podanej lokalizacji.", "Error: cannot read selected file.",
     "Erreur: on ne peut pas lire le fichier dans la localisation choisie.",
     "Fehler: Keine Möglichkeit des Dateilesens in angegebener Lokalisierung.",
     "Errore: la lettura del file nella localizzazione determinata non è possibile.",
     "Error: No se puede leer el archivo en la ubicación señalada."},
    {"Błąd: nie można zapisać pliku w podanej lokalizacji.", "Error: cannot write file.",
     "Erreur: on ne peut pas enregistrer le fichier dans la localisation choisie.",
     "Fehler: Keine Möglichkeit des Speicherns der Datei in angegebener Lokalisierung.",
     "Errore: non si può salvare il file nella localizzazione proposta.",
     "Error: no se puede guardar el archivo en la ubicación señalada."},
};
// The Russian column's own default name (the errors repeat the Polish text).
constexpr const char* RussianDefaultName = "(domyślny słownik użytkownika)";

// Picks the text by row and language, converts it to 8-bit bytes in that language's code page and
// reads those bytes back as wide text, so codePageFlag has its effect in the last conversion.
// Callers must keep row within 0..3, as it is not checked here.
std::u16string MessageRow(TLanguageId uiLanguage, int row, bool codePageFlag) {
    const int column = LangToUiColumn(static_cast<TLanguageId>(uiLanguage & 0x7F));
    // Russian has no column in MessageTable, so it must be handled before column is used as an
    // index. Row 0 takes RussianDefaultName; row 2, for example, takes the Polish read error.
    if (column == LangRussian) {
        const char* polish = row == 0 ? RussianDefaultName : MessageTable[row][LangPolish];
        std::string bytes = "\xD7" + WideToAnsiLang(Utf8ToUtf16(polish), LangPolish);
        return AnsiToWideLang(bytes, LangPolish, codePageFlag);
    }
    const auto lang = static_cast<TLanguageId>(column);
    return AnsiToWideLang(WideToAnsiLang(Utf8ToUtf16(MessageTable[row][column]), lang), lang, codePageFlag);
}

// The key for every path comparison here. It serves only to compare: the stored Path keeps the
// spelling it was given, since that is what the file system is asked for.
std::u16string FoldedPath(const std::string& path) { return WideToLower(Utf8ToUtf16(path)); }

std::string SubkeyOf(const std::string& key, int n) { return key + "\\Slownik" + std::to_string(n); }

// Accepts the prefix in any letter case followed by at least one digit and nothing else:
// "SLOWNIK12" passes, while "Slownik" and "Slownik1a" do not. SaveToRegistry deletes what passes,
// so a looser test would remove unrelated subkeys.
bool IsNumberedSubkey(const std::string& name) {
    static const std::string prefix = "slownik";
    if (name.size() <= prefix.size()) return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 would give where char is signed.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) != prefix[i]) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

} // namespace

int TSlownikUzytkownika::EntryCount() const {
    std::string content;
    switch (ReadWholeFile(Path, content)) {
    case TFileRead::Missing: return 0;
    case TFileRead::Error: return -1;
    case TFileRead::Ok: break;
    }
    int lines = 0;
    for (char c : content)
        if (c == '\n') ++lines;
    // Counts a last line that has no line break: "a\nb" and "a\nb\n" both give 2, and an empty
    // file gives 0.
    if (!content.empty() && content.back() != '\n') ++lines;
    return lines;
}

// The list keeps ownership of the entry. The pointer dies when the entry is deleted or the list is
// cleared, and also in a load or a save that merges, because both rebuild Items.
TSlownikUzytkownika* TSlownikiUzytkownika::Get(int index) {
    return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

const TSlownikUzytkownika* TSlownikiUzytkownika::Get(int index) const {
    return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

// The index is stored unchecked, and with one outside the list Get(Current) gives nullptr.
// Choosing the same index again leaves Changed alone, so it causes no registry write.
void TSlownikiUzytkownika::SetCurrent(int index) {
    if (index == Current) return;
    Current = index;
    Changed = true;
}

int TSlownikiUzytkownika::IndexOfFile(const std::string& path) const {
    const std::u16string folded = FoldedPath(path);
    for (int i = 0; i < Count(); ++i)
        if (FoldedPath(Items[static_cast<std::size_t>(i)]->Path) == folded) return i;
    return -1;
}

bool TSlownikiUzytkownika::CanCreateFile(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    // An existing name is only asked about, never opened. A directory or other non-regular file
    // answers false even when it is writable.
    if (stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) && access(path.c_str(), W_OK) == 0;
    // O_EXCL makes the open fail if the name has appeared since the stat, so a file made by
    // someone else in between is not taken for the probe file and unlinked. It also refuses a
    // dangling symbolic link, which stat reports as missing.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    close(fd);
    unlink(path.c_str());
    return true;
}

// The list is checked before the disk, so a path already listed gives error 1 without a probe.
// Current is not moved: after the first Add to an empty list it is still -1 until SetCurrent or a
// merge sets it.
bool TSlownikiUzytkownika::Add(const std::string& path, const std::string& description, bool skipTest) {
    LastError = UserDictErrorNone;
    if (IndexOfFile(path) >= 0) {
        LastError = UserDictErrorListed;
        return false;
    }
    if (!skipTest && !CanCreateFile(path)) {
        LastError = UserDictErrorCannotWrite;
        return false;
    }
    TSlownikUzytkownika& d = AppendNew();
    d.Path = path;
    d.Description = description;
    Changed = true;
    return true;
}

bool TSlownikiUzytkownika::AddW(const std::u16string& path, const std::u16string& description, bool skipTest) {
    return Add(Utf16ToUtf8(path), WideToAnsiLang(description, LangEnglish), skipTest);
}

bool TSlownikiUzytkownika::Modify(int index, const std::string& newPath, const std::string& newDescription) {
    LastError = UserDictErrorNone;
    TSlownikUzytkownika* d = Get(index);
    if (!d) return false;
    // Compares folded paths, so a change of letter case alone skips the file move and the old
    // spelling stays in Path.
    if (FoldedPath(newPath) != FoldedPath(d->Path)) {
        const int listed = IndexOfFile(newPath);
        if (listed >= 0 && listed != index) {
            LastError = UserDictErrorListed;
            return false;
        }
        std::string content;
        const TFileRead read = ReadWholeFile(d->Path, content);
        // A missing old file is no failure: there is nothing to copy, so only the entry's path
        // changes and no new file is made. A read error stops here, before anything is written.
        if (read == TFileRead::Error || (read == TFileRead::Ok && !WriteFileAtomically(newPath, content))) {
            // The entries stay where they are rather than be left behind.
            LastError = UserDictErrorCannotWrite;
            return false;
        }
        // Comes after the successful write, so at each moment at least one complete copy of the
        // entries exists.
        if (read == TFileRead::Ok) DeleteRegularFile(d->Path);
        d->Path = newPath;
    }
    d->Description = newDescription;
    Changed = true;
    return true;
}

bool TSlownikiUzytkownika::ModifyW(int index, const std::u16string& newPath, const std::u16string& newDescription) {
    return Modify(index, Utf16ToUtf8(newPath), WideToAnsiLang(newDescription, LangEnglish));
}

bool TSlownikiUzytkownika::Delete(int index, bool keepFile) {
    LastError = UserDictErrorNone;
    TSlownikUzytkownika* d = Get(index);
    if (!d) return false;
    // The path must be used before DeleteAt, which destroys the object d points to.
    if (!keepFile) DeleteRegularFile(d->Path);
    DeleteAt(index);
    // With four entries and Current 2, deleting 1 gives Current 1, the same dictionary. Deleting 2
    // leaves Current 2, now the former entry 3. With Current 3, deleting 3 leaves three entries,
    // so Current drops to 2.
    if (index < Current || Current >= Count()) --Current;
    if (Count() == 0) Current = -1;
    Changed = true;
    return true;
}

namespace {

// The dictionaries stored under a key, as they are on file now; with
// currentPath, also the path of the one stored as current.
std::vector<TStoredUserDict> ReadStoredList(const TRegistryStore& store, const std::string& key,
                                            std::string* currentPath = nullptr) {
    std::vector<TStoredUserDict> list;
    for (int n = 0;; ++n) {
        const std::string sub = SubkeyOf(key, n);
        if (!store.KeyExists(TRegRoot::CurrentUser, sub)) break;
        TStoredUserDict& d = list.emplace_back();
        store.ReadStr(TRegRoot::CurrentUser, sub, ValuePath, d.Path);
        store.ReadStr(TRegRoot::CurrentUser, sub, ValueDescription, d.Description);
    }
    if (!currentPath) return list;
    std::int32_t current = 0;
    currentPath->clear();
    // The stored index is turned into a path because indexes of two copies' lists need not mean
    // the same dictionary. A missing or out-of-range index leaves currentPath empty, which
    // MergeStoredChanges takes as no choice to follow.
    if (store.ReadInt(TRegRoot::CurrentUser, key, ValueCurrent, current) == TRegStatus::Ok && current >= 0 &&
        static_cast<std::size_t>(current) < list.size())
        *currentPath = list[static_cast<std::size_t>(current)].Path;
    return list;
}

} // namespace

// Rebuilds Items from the key and takes the snapshot that later saves compare with. Edits not yet
// saved are dropped from the list when force is set. Putting in the default entry does not set
// Changed, so loading alone leads to no write.
void TSlownikiUzytkownika::LoadFromRegistry(const std::string& key, const std::string& defaultPath,
                                            const std::string& defaultDescription, bool force) {
    if (Loaded && !force) return;
    RegistryKey = key;
    Clear();
    const TRegistryStore store = TRegistryStore::FromEnvironment();
    std::int32_t current = 0;
    const bool hasCurrent = store.ReadInt(TRegRoot::CurrentUser, key, ValueCurrent, current) == TRegStatus::Ok;
    // The snapshot must show the registry as it is, so it is taken before the default entry is put
    // into Items.
    stored_ = ReadStoredList(store, key);
    storedKey_ = key;
    for (const TStoredUserDict& stored : stored_) {
        TSlownikUzytkownika& d = AppendNew();
        d.Path = stored.Path;
        d.Description = stored.Description;
    }
    if (IndexOfFile(defaultPath) < 0) {
        TSlownikUzytkownika& d = InsertNew(0);
        d.Path = defaultPath;
        d.Description = defaultDescription;
    }
    // Items cannot be empty here: either the default path was found in it or an entry was just
    // inserted, so front() is valid.
    Items.front()->IsDefault = true;
    if (hasCurrent) Current = current;
    // Clear left Current at -1, so a missing stored index ends up at 0 just like one out of range.
    if (Current < 0 || Current >= Count()) Current = 0;
    storedCurrent_ = Items[static_cast<std::size_t>(Current)]->Path;
    Loaded = true;
}

// A three-way merge: stored_ is the common starting point, the present Items are this copy's
// version and the registry's list is the other one. If stored_ has A and B, this copy added C and
// another saved D, the result holds all four. Items is then rebuilt from the result, so entry
// pointers and references taken earlier are no longer valid.
void TSlownikiUzytkownika::MergeStoredChanges(const TRegistryStore& store) {
    if (storedKey_ != RegistryKey) return; // never read from this key: nothing to compare with
    std::string currentNow;
    const std::vector<TStoredUserDict> now = ReadStoredList(store, RegistryKey, &currentNow);
    std::vector<TStoredUserDict> mine;
    for (const auto& d : Items) mine.push_back({d->Path, d->Description});
    const TSlownikUzytkownika* current = Get(Current);
    // Copied as a string because the entry is destroyed by Items.clear() below, and its index may
    // differ in the merged list.
    std::string currentPath = current ? current->Path : std::string();
    const std::string defaultPath = Items.empty() ? std::string() : Items.front()->Path;
    const std::vector<TStoredUserDict> merged = MergeListChanges(
        stored_, mine, now, [](const TStoredUserDict& d) { return FoldedPath(d.Path); },
        [&](const TStoredUserDict& d) {
            // The default dictionary and the one this copy works on stay
            // listed: their entries are in this copy and are saved there.
            const std::u16string path = FoldedPath(d.Path);
            return path == FoldedPath(defaultPath) || path == FoldedPath(currentPath);
        });
    // The current choice follows the other copy only where this one kept it.
    if (FoldedPath(currentPath) == FoldedPath(storedCurrent_) && !currentNow.empty()) currentPath = currentNow;
    // TStoredUserDict has no default flag, so it would be lost in the rebuild; it is noted here
    // and set again on the first entry.
    const bool hadDefault = !Items.empty() && Items.front()->IsDefault;
    Items.clear();
    for (const TStoredUserDict& d : merged) {
        TSlownikUzytkownika& item = AppendNew();
        item.Path = d.Path;
        item.Description = d.Description;
    }
    if (hadDefault && !Items.empty()) Items.front()->IsDefault = true;
    // Found again by path, as merging can shift indexes. If that dictionary is gone, the first one
    // becomes current, or -1 when the list is empty.
    Current = IndexOfFile(currentPath);
    if (Current < 0) Current = Items.empty() ? -1 : 0;
}

bool TSlownikiUzytkownika::SaveToRegistry(const std::string& key) {
    // Without a change, the key argument is not taken over either.
    if (!Changed) return true;
    // Set before the merge: with a key other than storedKey_, MergeStoredChanges returns at once
    // and the list is written as it stands.
    if (!key.empty()) RegistryKey = key;
    TRegistryStore store = TRegistryStore::FromEnvironment();
    // One change of the hive file, made under its lock from what it holds
    // now: a save cut short leaves the old list whole, and what another copy
    // saved in between is taken in, not written away.
    TRegistryBatch batch(store, TRegBatchMode::Exclusive);
    // Must come before the subkeys are deleted, since it reads the other copies' entries from
    // them.
    MergeStoredChanges(store);
    bool ok = true;
    // Every numbered subkey goes, not only those up to the first gap: one
    // left behind would bring a deleted dictionary back at the next load.
    std::vector<std::string> names;
    if (store.GetKeyNames(TRegRoot::CurrentUser, RegistryKey, names) == TRegStatus::Ok) {
        for (const std::string& name : names)
            if (IsNumberedSubkey(name) && store.DeleteKey(TRegRoot::CurrentUser, RegistryKey + "\\" + name) != TRegStatus::Ok)
                ok = false;
    }
    for (int i = 0; i < Count(); ++i) {
        const std::string sub = SubkeyOf(RegistryKey, i);
        const TSlownikUzytkownika& d = *Items[static_cast<std::size_t>(i)];
        // The write stands to the left of ok, so it is attempted even after an earlier failure;
        // the other way round, the && would skip it.
        ok = store.WriteStr(TRegRoot::CurrentUser, sub, ValuePath, d.Path) == TRegStatus::Ok && ok;
        ok = store.WriteStr(TRegRoot::CurrentUser, sub, ValueDescription, d.Description) == TRegStatus::Ok && ok;
    }
    ok = store.WriteInt(TRegRoot::CurrentUser, RegistryKey, ValueCurrent, Current) == TRegStatus::Ok && ok;
    // One failed step is enough to skip the commit; Changed then stays set, so a later call tries
    // again.
    ok = ok && batch.Commit() == TRegStatus::Ok;
    if (ok) {
        Changed = false;
        // The snapshot moves on only after a commit. Renewed earlier, it would claim entries the
        // registry never received, and the next merge would compare against a wrong starting
        // point.
        stored_.clear();
        for (const auto& d : Items) stored_.push_back({d->Path, d->Description});
        storedKey_ = RegistryKey;
        const TSlownikUzytkownika* current = Get(Current);
        storedCurrent_ = current ? current->Path : std::string();
    }
    return ok;
}

std::u16string TSlownikiUzytkownika::LastErrorText(TLanguageId uiLanguage) const {
    return UserDictMessage(uiLanguage, LastError, true);
}

// Changed, Loaded and the snapshot are left alone, so clearing by itself does not mark the list
// for saving.
void TSlownikiUzytkownika::Clear() {
    Items.clear();
    Current = -1;
    LastError = UserDictErrorNone;
}

// The reference stays valid while the list grows, because Items holds pointers and the entries
// themselves do not move.
TSlownikUzytkownika& TSlownikiUzytkownika::AppendNew() {
    Items.push_back(std::make_unique<TSlownikUzytkownika>());
    return *Items.back();
}

// Does not shift Current; a caller that inserts before the current entry has to see to that.
TSlownikUzytkownika& TSlownikiUzytkownika::InsertNew(int index) {
    if (index < 0) index = 0;
    if (index > Count()) index = Count();
    return **Items.insert(Items.begin() + index, std::make_unique<TSlownikUzytkownika>());
}

// Ignores an index outside the list and leaves Current as it is; Delete is the method that adjusts
// it.
void TSlownikiUzytkownika::DeleteAt(int index) {
    if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

std::u16string UserDictMessage(TLanguageId uiLanguage, int number, bool codePageFlag) {
    // Keeps the row inside the table and excludes row 0, which is a name and not an error.
    // LastError 0 therefore gives empty text.
    if (number < 1 || number > 3) return {};
    return MessageRow(uiLanguage, number, codePageFlag);
}

std::u16string DefaultUserDictionaryName(TLanguageId uiLanguage, bool codePageFlag) {
    return MessageRow(uiLanguage, 0, codePageFlag);
}
