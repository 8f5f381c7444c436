/*
 * Turns a dictionary type and its languages into a file path. The type's table row supplies the
 * extension and two flags, which decide where to look and whether one or two language codes enter
 * the name; a probe of the disk then settles folder and version. The folder override is the only
 * state that changes here; a mutex guards it and each lookup reads it afresh, so setting it
 * affects later lookups, not paths already returned.
 */
#include "dictionaries/untSlownikiTypy.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untSystemInfo.h"

// Indexed by the type number, so the rows must keep the order of the Dict constants. Types 12 and
// 13 share "sdt": only the language passed in tells their files apart.
const TRodzajSlownikaInfo DictionaryTypes[DictionaryTypeCount] = {
    {"sg", true, false},   {"so", false, false},  {"su", true, true},    {"suz", true, true},
    {"sp", true, false},   {"spl", false, false}, {"skt", false, false}, {"skl", true, false},
    {"skp", true, false},  {"szd", true, true},   {"snw", true, false},  {"snt", true, true},
    {"sdt", false, false}, {"sdt", false, false}, {"str", false, false}, {"xxx", true, false},
    {"sg", true, false},   {"not", true, true},   {"swm", false, false}, {"sk", false, false},
};

bool UserDataKindToType(int kind, TDictionaryType& type) {
    static constexpr TDictionaryType types[] = {DictUser, DictUserArchive, DictNotes, DictSentences,
                                                DictNotTranslated};
    if (kind < 0 || kind >= static_cast<int>(std::size(types))) return false;
    type = types[kind];
    return true;
}

std::string UnknownDictionaryKindText() {
    return Lit("Nieznany rodzaj słownika", LangPolish);
}

std::string FileIdentityText(int product, TDictionaryType type, TLanguageId lang, TLanguageId lang2) {
    return std::to_string(product) + "-" + std::to_string(type) + "-" + std::to_string(lang) + "-" +
           std::to_string(lang2);
}

namespace {

std::mutex dataFolderMutex;
std::string dataFolderOverride;

// The error_code overload makes a failed check count as "not there" instead of throwing; a
// directory of that name does not count either.
bool FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

// A language outside the table gives no code, which keeps the index within LangConsts.
std::string Code3(TLanguageId lang) {
    return lang < LangCount ? std::string(LangConsts[lang].Code3) : std::string();
}

} // namespace

void SetDictionaryDataFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(dataFolderMutex);
    dataFolderOverride = folder;
}

std::string DictionaryDataFolder() {
    {
        std::lock_guard<std::mutex> guard(dataFolderMutex);
        if (!dataFolderOverride.empty()) return dataFolderOverride;
    }
    return AppDir();
}

std::vector<std::string> DictionaryDataFolders() {
    {
        std::lock_guard<std::mutex> guard(dataFolderMutex);
        // An override replaces the whole list, so neither the home nor the shared folders are
        // searched.
        if (!dataFolderOverride.empty()) return {dataFolderOverride};
    }
    const std::string program = AppDir();
    std::vector<std::string> folders{program};
    const std::string name = AppConst().DataFolderName;
    if (name.empty()) return folders;
    const auto add = [&folders](const std::string& folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    };
    // An installed program lies in <prefix>/bin and its data in
    // <prefix>/share/<name>, whatever the prefix.
    const std::size_t up = program.size() > 1 ? program.rfind('/', program.size() - 2) : std::string::npos;
    // The search for the slash starts before the trailing one: "/usr/bin/" gives up = 4, hence
    // "/usr/share/<name>/".
    if (up != std::string::npos) add(program.substr(0, up + 1) + "share/" + name + "/");
    const std::string home = SpecialFolderPath(FolderAppData);
    if (!home.empty()) add(home + name + "/");
    for (const std::string& shared : XdgDataDirs())
        add(shared + name + "/");
    return folders;
}

namespace {

// The file of the codes and extension in the folder: the current version, or
// the highest lower one that exists; "" when none does.
std::string ExistingVersion(const std::string& folder, const std::string& codes, const std::string& ext,
                            int version) {
    const std::string current = folder + codes + std::to_string(version) + ext;
    if (FileExists(current)) return current;
    // Only a request for version 1 reaches the name without a number; the loop below then starts
    // at 0 and does nothing.
    if (version == 1) {
        const std::string plain = folder + codes + ext;
        if (FileExists(plain)) return plain;
    }
    for (int v = version - 1; v >= 1; --v) {
        const std::string older = folder + codes + std::to_string(v) + ext;
        if (FileExists(older)) return older;
    }
    return {};
}

} // namespace

std::string DictionaryFileName(TDictionaryType type, TLanguageId lang, TLanguageId lang2,
                               const std::string& userFolder, int version) {
    // A type beyond the table falls back to the DictNone row instead of reading past the end.
    const TRodzajSlownikaInfo& info = DictionaryTypes[type < DictionaryTypeCount ? type : DictNone];
    const std::vector<std::string> folders =
        info.UserData && !userFolder.empty() ? std::vector<std::string>{userFolder} : DictionaryDataFolders();
    std::string codes = Code3(lang);
    if (info.Bilingual) codes += Code3(lang2);
    if (version <= 0) version = AppConst().DictFileVersion;
    if (version <= 0) version = 1;
    const std::string ext = std::string(".") + info.Extension;

    // Folder order outranks version: with version 2 wanted, "esppol1.sg" in the first folder wins
    // over "esppol2.sg" in the second.
    for (const std::string& folder : folders) {
        const std::string existing = ExistingVersion(folder, codes, ext, version);
        if (!existing.empty()) return existing;
    }
    // The list has at least one folder in either case above, so front() is valid; the file named
    // here was not found on disk.
    return folders.front() + codes + std::to_string(version) + ext;
}
