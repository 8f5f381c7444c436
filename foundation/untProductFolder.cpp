/*
 * Finds where a product of the family is installed, where its user data go and which help page to
 * open. The registry key comes from the product's record of constants, and the folder is
 * unscrambled from an entry under that key; the installed check and the data folder both build on
 * that result. Unknown values travel as empty strings, so callers test for empty before joining
 * paths, and the file tests take an error code so that a failing file system reads as not found.
 */
#include "foundation/untProductFolder.h"

#include <filesystem>
#include <system_error>

#include "foundation/untKod.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untRegistry.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untSystemInfo.h"

namespace {

// The entry's value name and data are scrambled with the product number as
// variant and key kind 5.
constexpr int FolderEntryKeyKind = 5;

// The program of a product on this system: its recorded file name without
// the ".exe" that other systems give it.
std::string ProgramFileOnThisSystem(std::string name) {
    const std::string exe = ".exe";
    // Strictly longer, so a name that consists of ".exe" alone is kept whole.
    if (name.size() > exe.size()) {
        std::string tail = name.substr(name.size() - exe.size());
        for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (tail == exe) name.resize(name.size() - exe.size());
    }
    return name;
}

} // namespace

// A number without a record leaves the key of the fresh record empty, which ProductInstallFolder
// answers with an empty folder.
std::string ProductRegKey(int productNumber) {
    TQXRAppConst record;
    ProductAppConst(productNumber, record);
    return record.RegistryKey;
}

std::string ProductInstallFolder(int productNumber) {
    const std::string key = ProductRegKey(productNumber);
    if (key.empty()) return {}; // a product without a record of constants
    const TKod& kod = Kod();
    const std::string valueName = kod.ScrambleText("Katalog", productNumber, false, FolderEntryKeyKind);
    std::string folder;
    for (TRegRoot root : {TRegRoot::CurrentUser, TRegRoot::LocalMachine}) {
        std::string stored;
        if (ReadRegStr(root, key, valueName, stored))
            folder = kod.UnscrambleText(stored, productNumber, false, FolderEntryKeyKind);
        // An entry that is missing or unscrambles to nothing lets the next root be tried; the
        // first folder that is not empty wins.
        if (!folder.empty()) break;
    }
    return folder;
}

std::string ProductInstallFolderSlash(int productNumber) {
    return IncludeTrailingSlash(ProductInstallFolder(productNumber));
}

bool IsProductInstalled(int productNumber) {
    const std::string folder = ProductInstallFolderSlash(productNumber);
    if (folder.empty()) return false;
    TQXRAppConst record;
    ProductAppConst(productNumber, record);
    if (record.ProgramFileName.empty()) return false;
    std::error_code ec;
    // A record naming "App.exe" is looked for as "App.exe" first, then as "App".
    for (const std::string& name : {record.ProgramFileName, ProgramFileOnThisSystem(record.ProgramFileName)})
        if (std::filesystem::is_regular_file(folder + name, ec)) return true;
    return false;
}

std::string ProductDataFolder(int productNumber) {
    std::string folder = ProductInstallFolderSlash(productNumber);
    if (folder.empty()) folder = AppDir();
    if (productNumber < 13) return folder;
    const std::string appData = SpecialFolderPath(FolderAppData);
    TQXRAppConst record;
    ProductAppConst(productNumber, record);
    if (appData.empty() || record.DataFolderName.empty()) return folder;
    const std::string data = appData + record.DataFolderName;
    std::error_code ec;
    // create_directories returns false for a folder that is already there, so existence has to be
    // tested first.
    if (std::filesystem::is_directory(data, ec) || std::filesystem::create_directories(data, ec))
        return IncludeTrailingSlash(data);
    return folder;
}

namespace {

// Lower-cases ASCII letters only, so "A.HTM" counts as a page; a directory with such a name does
// not.
bool IsHelpPage(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    std::error_code ec;
    return (extension == ".html" || extension == ".htm") && std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::string FindHelpPageFile(const std::string& helpFile) {
    if (helpFile.empty()) return {};
    std::filesystem::path path(helpFile);
    if (path.is_relative()) path = std::filesystem::path(AppDir()) / path;
    std::error_code ec;
    const auto absolute = [&ec](const std::filesystem::path& p) { return std::filesystem::absolute(p, ec).string(); };
    if (IsHelpPage(path)) return absolute(path);
    for (const char* extension : {".html", ".htm"}) {
        std::filesystem::path candidate = path;
        // The extension is replaced, or added when there is none: "trans_pl.chm" is tried as
        // "trans_pl.html", then as "trans_pl.htm".
        candidate.replace_extension(extension);
        if (IsHelpPage(candidate)) return absolute(candidate);
    }
    return {};
}
