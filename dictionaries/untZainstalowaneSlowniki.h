#pragma once
// The user-data archive: a product's user dictionaries, notes, sentence
// archive and words never translated, for both directions of its pair,
// written into one file and restored from it.
//
// Archive layout (little-endian int32 items, strings as int32 length and
// bytes): product id, language 1, language 2; then entries to the end of the
// file: language 1, language 2, file name, description, kind, size, and that
// many bytes of the file as stored on disk.
//
// Reading is strict: an archive cut inside an entry, a size larger than the
// bytes left, or a stored name that is not a plain file name of its kind
// fails the load with a message in LastError. A restored file is always
// written into the product's data folder, by a write the caller gives: the
// program's running copies share these files, so the program's write takes
// their lock and merges (untUserDataSync), as every save of user data does.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

// Kinds of user data.
constexpr int UserDataKindUser = 0;        // the translator's user dictionary
constexpr int UserDataKindExternal = 1;    // the dictionary window's user dictionary
constexpr int UserDataKindNotes = 2;
constexpr int UserDataKindSentences = 3;
constexpr int UserDataKindNotTranslated = 4;
constexpr int UserDataKindCount = 5;

// The file name (no folder) of a kind of a product's user data: the codes of
// both languages, the product's dictionary version and the kind's extension
// ("esppol2.szd"). Empty for a kind outside 0..4.
std::string InstalledDictFileName(int productId, int kind, TLanguageId lang1, TLanguageId lang2);
// Text 1..30 of the archive in an interface language: 1..5 the kind names,
// 11..17 and 21..27 the first- and second-language forms of the names of
// languages 0..6. Empty for other numbers and for the Russian column.
std::u16string ArchiveText(TLanguageId uiLanguage, int number);

class TZainstalowaneSlowniki;
class TZainstalowanySlownik;

// Puts a restored entry's content into its file (the entry's Path); true when
// it is there.
using TRestoreWrite = std::function<bool(const TZainstalowanySlownik& entry)>;

class TZainstalowanySlownik {
  public:
    explicit TZainstalowanySlownik(TZainstalowaneSlowniki& owner) : Owner(owner) {}

    // "Kind (first-second) [description]" in the owner's interface language.
    std::u16string DisplayName() const;
    // Writes the entry with the file's present bytes (size 0 when the file is
    // gone). False when the file exists but cannot be read.
    bool SaveToStream(std::ostream& stream);
    // Reads one entry; false with a message when it is cut, too large or
    // names no plain file of its kind. The path is in the owner's data
    // folder; Replaced takes what the file holds now.
    bool LoadFromStream(std::istream& stream, std::string& error);
    // Writes the content to the path with write; a user dictionary is also
    // added to the product's list of its direction when it is not listed.
    // False without content or when the write failed.
    bool Restore(TLanguageId uiLanguage, const TRestoreWrite& write);

    TZainstalowaneSlowniki& Owner;
    TLanguageId Lang1 = 0;
    TLanguageId Lang2 = 0;
    std::string Path;
    std::string Description;
    std::uint8_t Kind = 0;
    bool Selected = true;
    std::optional<std::string> Content;
    // The bytes of the file at Path when the entry was read from an archive
    // (none when there was no file): what a restore replaces. What other
    // running copies write to the file after that is theirs and stays.
    std::optional<std::string> Replaced;
};

class TZainstalowaneSlowniki {
  public:
    int Add();
    TZainstalowanySlownik* Get(int index);
    bool Delete(int index);
    int Count() const { return static_cast<int>(Items.size()); }
    void Clear() { Items.clear(); }

    // Lists the existing user-data files of an installed product (an empty
    // list when it is not installed) in its data folder.
    void Scan(int productId, TLanguageId lang1, TLanguageId uiLanguage, TLanguageId lang2);
    // The same over a given data folder (ending with "/").
    void ScanFolder(int productId, TLanguageId lang1, TLanguageId uiLanguage, TLanguageId lang2,
                    const std::string& dataFolder);
    // The header, then every selected entry.
    bool SaveToStream(std::ostream& stream);
    // Clears the list and reads an archive whole; the data folder becomes
    // that of the product read. False with LastError set on the first fault
    // (the entries read before it stay).
    bool LoadFromStream(std::istream& stream);
    // Restores every selected entry (as TZainstalowanySlownik::Restore) and
    // registers the restored user dictionaries with one read and one write of
    // each direction's list, all in one change of the registry. False with
    // LastError naming what was not restored, a line each; the others are
    // restored.
    bool RestoreSelected(TLanguageId uiLanguage, const TRestoreWrite& write);
    // Through the atomic save; false with LastError when a step failed.
    bool SaveToFile(const std::string& path);
    bool LoadFromFile(const std::string& path);

    std::vector<std::unique_ptr<TZainstalowanySlownik>> Items;
    std::int32_t ProductId = 0;
    TLanguageId Lang1 = 0;
    TLanguageId Lang2 = 0;
    TLanguageId UiLanguage = 0;
    std::string DataFolder;
    std::string LastError;
};
