/*
 * Gathers the user-data files of one product and language pair, packs the selected ones with their
 * bytes into a single archive, and later puts them back and registers them. A list is filled
 * either from the data folder and the registry or from an archive. Its entries refer back to it
 * for the product number, the data folder and the interface language, so these must be set before
 * an entry is loaded or shown. Loading an archive only fills memory; files are written when a
 * restore passes each entry to the caller's write function. Archive failures leave their reason in
 * LastError.
 */
#include "dictionaries/untZainstalowaneSlowniki.h"

#include <cerrno>
#include <filesystem>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untSlownikiUzytkownika.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untProductFolder.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untQXRConstsTables.h"
#include "foundation/untStreams.h"
#include "foundation/untSystemHelpers.h"
#include "platform/core/FileIO.h"
#include "platform/core/RegistryStore.h"

namespace {

// Highest text number accepted. Numbers in the gaps between the groups, such as 6..10 or 18..20,
// pass this limit and yield an empty text.
constexpr int ArchiveTextCount = 30;
constexpr int ArchiveColumns = 6; // Polish, English, French, German, Italian, Spanish

// Rows 1..5 the kind names, 11..17 and 21..27 the language names; UTF-8.
const char* ArchiveTextOf(int column, int number) {
    static const char* const kinds[ArchiveColumns][UserDataKindCount] = {
        {"Słownik użytkownika translatora", "Słownik użytkownika słownika zewnętrznego", "Słownik notatek",
         "Słownik archiwum zdań", "Słownik słów nietłumaczonych"},
        {"Standard user dictionary", "External user dictionary", "Notes dictionary",
         "Sentence archive dictionary", "Not translated words dictionary"},
        {"Dictionnaire de l'utilisateur du traducteur", "Dictionnaire de l'utilisateur externe",
         "Dictionnaire des notes", "Dictionnaire des archives de phrases", "Dictionnaire des mots non traduits"},
        {"Benutzerwörterbuch des Übersetzers", "", "", "", ""},
        {"Dizionario dell'utente del traduttore", "Dizionario dell'utente esterno", "Dizionario delle note",
         "Dizionario dell'archivio delle frasi", "Dizionario delle parole non tradotte"},
        {"Diccionario del usuario desde el traductor", "Diccionario del usuario externo",
         "Diccionario de apuntes", "Diccionario del archivo de tareas", "Diccionario de palabras no traducidas"},
    };
    // The languages' names; only Polish has a second form of its own.
    static const char* const languageNames[ArchiveColumns][7] = {
        {"polsko", "angielsko", "francusko", "niemiecko", "włosko", "hiszpańsko", "rosyjsko"},
        {"polish", "english", "french", "german", "italian", "spanish", "russian"},
        {"polonais", "anglais", "français", "allemand", "italien", "espagnol", "russe"},
        {"polnisch", "englisch", "französisch", "deutsch", "italienisch", "spanisch", "russisch"},
        {"polacco", "inglese", "francese", "tedesco", "italiano", "spagnolo", "russo"},
        {"polaco", "inglés", "francés", "alemán", "italiano", "español", "ruso"},
    };
    // A Polish pair joins two different forms, "polsko" + "-" + "angielski", so the second
    // language needs a table of its own. The other columns use the same word in both places.
    static const char* const polishSecondForms[7] = {"polski",  "angielski",  "francuski", "niemiecki",
                                                      "włoski", "hiszpański", "rosyjski"};
    // Numbers are 1-based within each group: 12 is index 1 of the names, 22 is index 1 of the
    // second forms. The column is not checked here; ArchiveText does that before calling.
    if (number >= 1 && number <= UserDataKindCount) return kinds[column][number - 1];
    if (number >= 11 && number <= 17) return languageNames[column][number - 11];
    if (number >= 21 && number <= 27)
        return column == LangPolish ? polishSecondForms[number - 21] : languageNames[column][number - 21];
    return "";
}

// Archives store ids as 32-bit integers, and only the lowest eight bits count: 0x0102 reads as 2.
TLanguageId LowByte(std::int32_t value) {
    return static_cast<TLanguageId>(value & 0xFF);
}

// The description given to the default user dictionary when it is not listed.
std::string DefaultDescription(TLanguageId uiLanguage) {
    // Encoded with the Polish code page because DisplayName decodes every description with it,
    // whatever the interface language.
    return WideToAnsiLang(DefaultUserDictionaryName(uiLanguage, true), LangPolish);
}

// The order of the languages matters: each direction of a pair has its own list, which is why a
// scan asks for both.
std::string UserListKey(int productId, TLanguageId lang1, TLanguageId lang2) {
    return ProductDirectionRegKey(productId, LanguagesToDirection(lang1, lang2));
}

// Whether a stored name may be restored into the data folder as a file of
// its kind: a plain file name (no folder, no "." or ".."); a user dictionary
// with the user dictionaries' extension, the other kinds under their own name.
bool AcceptableName(const std::string& name, int productId, int kind, TLanguageId lang1, TLanguageId lang2) {
    // The explicit length 3 keeps the zero byte in the set of refused characters; without it the
    // string would end before that byte.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return false;
    if (kind == UserDataKindUser) {
        // The name must be longer than the extension, so a bare ".ext" is refused. The comparison
        // is case-sensitive.
        const std::string ext = std::string(".") + DictionaryTypes[DictUser].Extension;
        return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
    }
    // For unknown languages the expected name is empty, and an empty name was refused above, so
    // such an entry cannot match.
    return name == InstalledDictFileName(productId, kind, lang1, lang2);
}

} // namespace

// Joins both language codes, the version and the extension: codes AAA and BBB with version 2 give
// "AAABBB2." plus the extension of the kind. A version of zero or less counts as 1. An unknown
// kind or language gives an empty string, which callers must not mistake for a file name.
std::string InstalledDictFileName(int productId, int kind, TLanguageId lang1, TLanguageId lang2) {
    TDictionaryType type = 0;
    if (!UserDataKindToType(kind, type) || lang1 >= LangCount || lang2 >= LangCount) return std::string();
    TQXRAppConst product;
    ProductAppConst(productId, product);
    const int version = product.DictFileVersion > 0 ? product.DictFileVersion : 1;
    return std::string(LangConsts[lang1].Code3) + std::string(LangConsts[lang2].Code3) + std::to_string(version) + "." +
           DictionaryTypes[type].Extension;
}

std::u16string ArchiveText(TLanguageId uiLanguage, int number) {
    if (number < 1 || number > ArchiveTextCount) return std::u16string();
    // The top bit of the language id is dropped before the lookup, so 0x81 finds the same column
    // as 1. A language without a column gives an empty text.
    const int column = LangToUiColumn(static_cast<TLanguageId>(uiLanguage & 0x7F));
    if (column < 0 || column >= ArchiveColumns) return std::u16string();
    return Utf8ToUtf16(ArchiveTextOf(column, number));
}

// --- TZainstalowanySlownik ---

std::u16string TZainstalowanySlownik::DisplayName() const {
    const TLanguageId ui = Owner.UiLanguage;
    // Kind counts from 0 and the texts from 1. With a Polish interface, kind 0 from Polish to
    // English takes texts 1, 11 and 22: "Słownik użytkownika translatora (polsko-angielski)". When
    // the kind has no name, the languages are left out too and only the description remains.
    std::u16string name = Kind < UserDataKindCount ? ArchiveText(ui, Kind + 1) : std::u16string();
    if (!name.empty()) {
        // The limit keeps base + lang inside its group; without it, language 10 on base 11 would
        // reach 21, the first of the second forms.
        const auto languageName = [ui](int base, TLanguageId lang) {
            return lang < 7 ? ArchiveText(ui, base + lang) : std::u16string();
        };
        name += u" (" + languageName(11, Lang1) + u"-" + languageName(21, Lang2) + u")";
    }
    if (!Description.empty()) name += u" [" + AnsiToWideLang(Description, LangPolish) + u"]";
    return name;
}

bool TZainstalowanySlownik::SaveToStream(std::ostream& stream) {
    // Dropped first, so a failed save does not leave the contents of an earlier one behind.
    Content.reset();
    std::string bytes;
    const TFileRead read = ReadWholeFile(Path, bytes);
    // The size goes into the archive as a signed 32-bit number, so a longer file has to be
    // refused. Only Error stops the entry here; a result that is neither Ok nor Error is still
    // written, but leaves Content unset.
    if (read == TFileRead::Error || bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    // The order and widths of these fields are the archive format, and LoadFromStream reads them
    // back in the same order. Changing one side alone makes existing archives unreadable.
    StreamWriteInt(stream, Lang1);
    StreamWriteInt(stream, Lang2);
    // Only the file name is stored, without its folder; loading joins it to the data folder of the
    // product on the machine that restores.
    StreamWriteString(stream, std::filesystem::path(Path).filename().string());
    StreamWriteString(stream, Description);
    StreamWriteInt(stream, Kind);
    StreamWriteInt(stream, static_cast<std::int32_t>(bytes.size()));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The bytes are moved away only after they have been written to the stream.
    if (read == TFileRead::Ok) Content = std::move(bytes);
    return stream.good();
}

bool TZainstalowanySlownik::LoadFromStream(std::istream& stream, std::string& error) {
    Lang1 = LowByte(StreamReadInt(stream));
    Lang2 = LowByte(StreamReadInt(stream));
    const std::string name = StreamReadString(stream);
    Description = StreamReadString(stream);
    Kind = static_cast<std::uint8_t>(LowByte(StreamReadInt(stream)));
    const std::int32_t size = StreamReadInt(stream);
    // One check covers all the reads above, since a stream that has failed stays failed.
    if (!stream) {
        error = "The archive ends inside an entry.";
        return false;
    }
    // Must precede the name check, which chooses its rule by kind.
    if (Kind >= UserDataKindCount) {
        error = "The archive holds an entry of an unknown kind (" + std::to_string(Kind) + ").";
        return false;
    }
    if (!AcceptableName(name, Owner.ProductId, Kind, Lang1, Lang2)) {
        error = "The archive names a file that cannot be restored: \"" + name + "\".";
        return false;
    }
    // Measures what is left before reserving memory: a size of 500 with 20 bytes left is refused,
    // and a damaged number cannot ask for gigabytes. This needs a stream that can seek. A size of
    // 0 is valid and gives an empty file.
    const std::streampos here = stream.tellg();
    stream.seekg(0, std::ios::end);
    const std::streamoff left = stream.tellg() - here;
    stream.seekg(here);
    if (size < 0 || size > left) {
        error = "The archive gives a size larger than the bytes it holds (" + std::to_string(size) + ").";
        return false;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), size);
    if (!stream) {
        error = "The archive ends inside an entry.";
        return false;
    }
    // Joined without a separator, so DataFolder has to end with one.
    Path = Owner.DataFolder + name;
    Content = std::move(bytes);
    std::string now;
    // Keeps the bytes of the file that the restore would overwrite, as they are at loading time.
    // It stays unset when no file could be read there.
    Replaced.reset();
    if (ReadWholeFile(Path, now) == TFileRead::Ok) Replaced = std::move(now);
    return true;
}

namespace {

// The user-dictionary list of a direction of the archive's product, as the
// program reads it.
void LoadUserList(TSlownikiUzytkownika& list, const TZainstalowaneSlowniki& owner, TLanguageId lang1,
                  TLanguageId lang2, TLanguageId uiLanguage) {
    list.LoadFromRegistry(UserListKey(owner.ProductId, lang1, lang2),
                          owner.DataFolder + InstalledDictFileName(owner.ProductId, UserDataKindUser, lang1, lang2),
                          DefaultDescription(uiLanguage), true);
}

} // namespace

bool TZainstalowanySlownik::Restore(TLanguageId uiLanguage, const TRestoreWrite& write) {
    // The file comes first: without contents, or when the write fails, the registry is left
    // untouched.
    if (!Content || !write(*this)) return false;
    if (Kind == UserDataKindUser) {
        TSlownikiUzytkownika list;
        LoadUserList(list, Owner, Lang1, Lang2, uiLanguage);
        // A path already listed is not added again and keeps the description it has there.
        if (list.IndexOfFile(Path) < 0 && list.Add(Path, Description, true)) list.SaveToRegistry();
    }
    return true;
}

// --- TZainstalowaneSlowniki ---

int TZainstalowaneSlowniki::Add() {
    // Entries are held by pointer, so an address obtained from Get stays valid when the list
    // grows. Each one refers back to this list as its Owner.
    Items.push_back(std::make_unique<TZainstalowanySlownik>(*this));
    return Count() - 1;
}

TZainstalowanySlownik* TZainstalowaneSlowniki::Get(int index) {
    return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TZainstalowaneSlowniki::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    Items.erase(Items.begin() + index);
    return true;
}

// Note the parameter order: the interface language stands between the two dictionary languages.
// For a product that is not installed the list ends up empty, but the product and languages are
// still remembered.
void TZainstalowaneSlowniki::Scan(int productId, TLanguageId lang1, TLanguageId uiLanguage, TLanguageId lang2) {
    if (!IsProductInstalled(productId)) {
        Clear();
        ProductId = productId;
        Lang1 = lang1;
        Lang2 = lang2;
        UiLanguage = uiLanguage;
        return;
    }
    ScanFolder(productId, lang1, uiLanguage, lang2, ProductDataFolder(productId));
}

void TZainstalowaneSlowniki::ScanFolder(int productId, TLanguageId lang1, TLanguageId uiLanguage,
                                        TLanguageId lang2, const std::string& dataFolder) {
    Clear();
    ProductId = productId;
    Lang1 = lang1;
    Lang2 = lang2;
    UiLanguage = uiLanguage;
    DataFolder = dataFolder;
    const auto append = [this](TLanguageId l1, TLanguageId l2, const std::string& path,
                               const std::string& description, int kind) {
        TZainstalowanySlownik& e = *Get(Add());
        e.Lang1 = l1;
        e.Lang2 = l2;
        e.Path = path;
        e.Description = description;
        e.Kind = static_cast<std::uint8_t>(kind);
    };
    const std::pair<TLanguageId, TLanguageId> directions[] = {{lang1, lang2}, {lang2, lang1}};
    for (const auto& [l1, l2] : directions) {
        TSlownikiUzytkownika list;
        // User dictionaries may lie anywhere under any name, so they are found through the
        // registry list; the other kinds have one fixed name per direction in the data folder.
        list.LoadFromRegistry(UserListKey(productId, l1, l2),
                              dataFolder + InstalledDictFileName(productId, UserDataKindUser, l1, l2),
                              DefaultDescription(uiLanguage), true);
        // Listed dictionaries whose file no longer exists are passed over.
        for (int i = 0; i < list.Count(); ++i)
            if (std::filesystem::is_regular_file(list.Get(i)->Path))
                append(l1, l2, list.Get(i)->Path, list.Get(i)->Description, UserDataKindUser);
    }
    // Starts after the user dictionaries, which were collected above. These kinds carry no
    // description.
    for (int kind = UserDataKindExternal; kind < UserDataKindCount; ++kind)
        for (const auto& [l1, l2] : directions) {
            const std::string path = dataFolder + InstalledDictFileName(productId, kind, l1, l2);
            if (std::filesystem::is_regular_file(path)) append(l1, l2, path, std::string(), kind);
        }
}

// Writes product and languages, then the selected entries one after another. No count is stored;
// the reader goes on until the bytes end. A failure leaves the stream partly written.
bool TZainstalowaneSlowniki::SaveToStream(std::ostream& stream) {
    StreamWriteInt(stream, ProductId);
    StreamWriteInt(stream, Lang1);
    StreamWriteInt(stream, Lang2);
    for (const auto& e : Items)
        if (e->Selected && !e->SaveToStream(stream)) {
            LastError = "Cannot read the file " + e->Path + ".";
            return false;
        }
    return stream.good();
}

bool TZainstalowaneSlowniki::LoadFromStream(std::istream& stream) {
    Clear();
    LastError.clear();
    ProductId = StreamReadInt(stream);
    Lang1 = LowByte(StreamReadInt(stream));
    Lang2 = LowByte(StreamReadInt(stream));
    if (!stream) {
        LastError = "The file is too short to be a user-data archive.";
        return false;
    }
    // The number comes from the file: one without a record of constants has
    // no data folder to restore into (and the reserved one throws).
    TQXRAppConst record;
    if (!FindProductRecord(ProductId, record)) {
        LastError = "The archive belongs to an unknown product (" + std::to_string(ProductId) + ").";
        return false;
    }
    // Has to be set before the loop, because each entry builds its path from it.
    DataFolder = ProductDataFolder(ProductId);
    // An end exactly between two entries is the normal finish; an end inside one is reported by
    // the entry itself.
    while (stream.peek() != std::char_traits<char>::eof()) {
        // The entry is added before it is read, since it needs its owner, and removed again if
        // reading fails. Entries read before it stay in the list although the result is false.
        const int index = Add();
        if (!Get(index)->LoadFromStream(stream, LastError)) {
            Delete(index);
            return false;
        }
    }
    return true;
}

namespace {

// A line of a restore's error text in the interface language (UTF-8, as the
// file names in it): %1 the file or key, %2 the reason.
std::string RestoreErrorLine(int which, const std::string& name, int error, TLanguageId uiLanguage) {
    static constexpr const char16_t* texts[3][3] = {
        {u"Nie można przywrócić pliku %1: %2.", u"No se puede restaurar el archivo %1: %2.",
         u"Cannot restore the file %1: %2."},
        {u"Nie można zarejestrować przywróconych słowników użytkownika w %1.",
         u"No se pueden registrar los diccionarios del usuario restaurados en %1.",
         u"Cannot register the restored user dictionaries in %1."},
        {u"Nie można zapisać ustawień.", u"No se pueden guardar los ajustes.", u"Cannot write the registry."},
    };
    // Columns are Polish, Spanish and English; English serves every other interface language.
    const std::size_t lang = uiLanguage == LangPolish ? 0 : uiLanguage == LangSpanish ? 1 : 2;
    std::string line = Utf16ToUtf8(texts[which][lang]);
    if (const std::size_t at = line.find("%1"); at != std::string::npos) line.replace(at, 2, name);
    if (const std::size_t at = line.find("%2"); at != std::string::npos)
        line.replace(at, 2, Utf16ToUtf8(FileErrorText(error, uiLanguage)));
    return line + "\n";
}

} // namespace

// A failure does not stop the rest: each one adds a line to LastError and the result becomes
// false. User dictionaries are first collected per direction and registered after the files are
// written, so 300 of them in two directions need two loads and two saves of a list.
bool TZainstalowaneSlowniki::RestoreSelected(TLanguageId uiLanguage, const TRestoreWrite& write) {
    LastError.clear();
    // Reading and writing the whole list for every dictionary made a restore
    // of a few hundred of them take minutes.
    TRegistryBatch batch(TRegistryStore::FromEnvironment());
    std::map<std::pair<TLanguageId, TLanguageId>, TSlownikiUzytkownika> lists;
    bool ok = true;
    for (const auto& e : Items) {
        if (!e->Selected) continue;
        // Cleared so that a code left by an earlier call is not blamed on this write.
        errno = 0;
        if (!e->Content || !write(*e)) {
            // Without contents, or when the write failed but set no code, the reason given is a
            // general input/output error.
            LastError += RestoreErrorLine(0, e->Path, e->Content && errno != 0 ? errno : EIO, uiLanguage);
            ok = false;
            continue;
        }
        if (e->Kind != UserDataKindUser) continue;
        // The list is loaded only when its direction comes up for the first time; later entries
        // add to the same one.
        auto [it, fresh] = lists.try_emplace({e->Lang1, e->Lang2});
        if (fresh) LoadUserList(it->second, *this, e->Lang1, e->Lang2, uiLanguage);
        // Also catches two archive entries with the same path: the second finds the first already
        // listed.
        if (it->second.IndexOfFile(e->Path) < 0) it->second.Add(e->Path, e->Description, true);
    }
    for (auto& [direction, list] : lists)
        if (!list.SaveToRegistry()) {
            LastError += RestoreErrorLine(1, list.RegistryKey, 0, uiLanguage);
            ok = false;
        }
    // Comes after all the lists are saved, so that their changes belong to the batch; its own
    // failure is reported separately.
    if (batch.Commit() != TRegStatus::Ok) {
        LastError += RestoreErrorLine(2, "", 0, uiLanguage);
        ok = false;
    }
    return ok;
}

bool TZainstalowaneSlowniki::SaveToFile(const std::string& path) {
    // The archive is built in memory first, so an entry that cannot be read leaves an existing
    // archive file as it was.
    std::ostringstream stream;
    if (!SaveToStream(stream)) return false;
    if (!WriteFileAtomically(path, stream.str())) {
        LastError = "Cannot write the archive " + path + ".";
        return false;
    }
    return true;
}

bool TZainstalowaneSlowniki::LoadFromFile(const std::string& path) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != TFileRead::Ok) {
        // Emptied so that entries of a previously loaded archive are not taken for those of this
        // one.
        Clear();
        LastError = "Cannot read the archive " + path + ".";
        return false;
    }
    std::istringstream stream(std::move(bytes));
    // Exceptions raised while reading become an ordinary failure with a text in LastError.
    try {
        return LoadFromStream(stream);
    } catch (const std::exception& e) {
        LastError = std::string("The archive cannot be read: ") + e.what();
        return false;
    }
}
