#pragma once
// The user dictionaries of one translation direction: a list of files with
// descriptions kept in the registry under the direction's key, one of them
// current (the one the dictionary set loads and the user edits).
//
// Registry layout under the user's hive, key K (the direction's key):
//   K\Slownik0, K\Slownik1, ...  "Lokalizacja" (the file's path), "Opis" (its description)
//   K                            "Biezacy" (index of the current dictionary)
// Reading stops at the first missing number; saving removes every numbered
// subkey first, so a dictionary deleted from the list never comes back.
// A save is one change of the hive file, made under its lock: before it
// writes, it takes in the dictionaries that other running copies added or
// removed (and the current choice another made) since this list was read or
// saved, so two copies that save in turn keep each other's dictionaries.
//
// Paths are native file names (UTF-8 bytes, as the file system takes them)
// and are never passed through a code page; descriptions are 8-bit text, and
// the wide setters convert them with the table every Unicode input goes
// through (language 1). Registry and file errors do not raise: the
// operations that can fail answer false and leave an error number in
// LastError, whose text LastErrorText gives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

class TRegistryStore;

// A dictionary as the registry holds it.
struct TStoredUserDict {
    std::string Path;
    std::string Description;
    bool operator==(const TStoredUserDict&) const = default;
};

struct TSlownikUzytkownika {
    std::string Path;
    std::string Description;
    // The dictionary at the first place after loading; the windows offer no
    // editing or removal of it.
    bool IsDefault = false;

    // Lines of the file (a last line without a line break counts); 0 when the
    // file does not exist, -1 when it cannot be read.
    int EntryCount() const;
};

// Error numbers of LastError.
constexpr std::int32_t UserDictErrorNone = 0;
constexpr std::int32_t UserDictErrorListed = 1;    // the path is listed already
constexpr std::int32_t UserDictErrorUnreadable = 2; // only a message: no operation sets it
constexpr std::int32_t UserDictErrorCannotWrite = 3;

class TSlownikiUzytkownika {
  public:
    // Index of the current dictionary; -1 when the list is empty.
    std::int32_t Current = -1;
    std::int32_t LastError = UserDictErrorNone;
    bool Loaded = false;
    bool Changed = false;
    std::string RegistryKey;

    int Count() const { return static_cast<int>(Items.size()); }
    // nullptr outside 0..Count-1.
    TSlownikUzytkownika* Get(int index);
    const TSlownikUzytkownika* Get(int index) const;

    void SetCurrent(int index);
    // Index of the first dictionary whose path equals path without regard to
    // letter case; -1 when none.
    int IndexOfFile(const std::string& path) const;
    // Whether a file can be created at path. An existing file is never
    // touched: it answers whether that file may be written. A new name is
    // tried with an exclusive create, and the empty file made is removed.
    static bool CanCreateFile(const std::string& path);

    // Appends a dictionary. False with error 1 when the path is listed
    // (letter case aside), with error 3 when skipTest is off and no file can
    // be created there.
    bool Add(const std::string& path, const std::string& description, bool skipTest);
    bool AddW(const std::u16string& path, const std::u16string& description, bool skipTest);
    // Changes a dictionary's path and description. A path that differs from
    // the old one only in letter case changes just the description. A new path moves the
    // file's lines there (the old file is removed only once the copy is
    // written; a failed copy answers false with error 3 and changes nothing);
    // a path listed for another dictionary gives error 1.
    bool Modify(int index, const std::string& newPath, const std::string& newDescription);
    bool ModifyW(int index, const std::u16string& newPath, const std::u16string& newDescription);
    // Removes a dictionary and, unless keepFile, its file. The current index
    // follows its dictionary: it moves down when an earlier one goes, and a
    // removed current dictionary hands over to the one that took its place
    // (the last one when it was last; -1 when none is left).
    bool Delete(int index, bool keepFile);

    // Reads the list from the key (only once unless force). The default path
    // is put at the first place when it is not listed, and the first
    // dictionary is the default one.
    void LoadFromRegistry(const std::string& key, const std::string& defaultPath,
                          const std::string& defaultDescription, bool force);
    // Writes the list when it changed; a non-empty key replaces RegistryKey.
    // False when a registry write failed (Changed then stays set).
    bool SaveToRegistry(const std::string& key = std::string());

    // The text of LastError in an interface language; empty for 0.
    std::u16string LastErrorText(TLanguageId uiLanguage) const;

    // Empties the list: Current -1, LastError 0.
    void Clear();
    // The raw list operations.
    TSlownikUzytkownika& AppendNew();
    TSlownikUzytkownika& InsertNew(int index); // index clamped to 0..Count
    void DeleteAt(int index);

  private:
    // Brings into the list what other copies changed in the registry since
    // it was read or saved (the caller holds the hive in an exclusive batch).
    void MergeStoredChanges(const TRegistryStore& store);

    std::vector<std::unique_ptr<TSlownikUzytkownika>> Items;
    // The list as this copy last read or wrote it, the key it came from and
    // the path of the current dictionary stored then.
    std::vector<TStoredUserDict> stored_;
    std::string storedKey_;
    std::string storedCurrent_;
};

// Message 1..3 of the list (UserDictError...) in an interface language: ids 1
// to 6 their own column, any other id the Polish one; the Russian column is
// the Polish text after the byte 0xD7, read in the Polish code page. Empty
// for any other number. The code-page flag goes on to the conversion.
std::u16string UserDictMessage(TLanguageId uiLanguage, int number, bool codePageFlag);
// The name shown for the default user dictionary, from the same table.
std::u16string DefaultUserDictionaryName(TLanguageId uiLanguage, bool codePageFlag);
