/*
 * Finds the user's and the system's standard folders from the XDG variables, user-dirs.dirs and
 * HOME, and turns codes into names or texts by table and switch lookups. Smaller functions
 * translate modifier bits, place one control below another and build an encyclopedia article
 * address. The folder functions read the environment afresh on each call. A folder that cannot be
 * determined is an empty string, which passes through the slash helper unchanged, so callers can
 * test for it.
 */
#include "foundation/untSystemHelpers.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>
#include <filesystem>

#include "foundation/untHTMLProcess.h"
#include "foundation/untLanguages.h"
#include "platform/core/FileIO.h"

namespace {

// An unset variable and an empty one look the same to callers. The value is copied at once because
// a later change to the environment may invalidate the pointer from getenv.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fall-back below the home folder.
std::string XdgHome(const char* variable, const char* underHome) {
    const std::string value = Env(variable);
    // A relative value is treated as if it were not set: XDG_DATA_HOME=share with HOME=/home/u
    // gives /home/u/.local/share.
    if (!value.empty() && value[0] == '/') return value;
    const std::string home = Env("HOME");
    return home.empty() ? std::string() : home + "/" + underHome;
}

// XDG_DESKTOP_DIR of user-dirs.dirs: a quoted absolute path or one starting
// with $HOME; "" when the file or the line is missing or unusable.
std::string UserDirsDesktop() {
    const std::string config = XdgHome("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return {};
    // A missing file needs no test of its own: the first getline fails and the function returns
    // the empty string.
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    // The key includes the opening quote, so the value starts right after it. It must stand at the
    // very start of the line, which passes over commented-out and indented entries.
    const std::string_view key = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        const std::size_t end = line.find('"', key.size());
        // The first line with the key decides; without a closing quote the search stops and
        // Desktop() uses its fall-back.
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        // Only a leading $HOME is replaced: $HOME/Pulpit with HOME=/home/u becomes /home/u/Pulpit.
        // Other variables are not expanded, so such a value fails the test for a leading slash
        // below.
        if (value.compare(0, 5, "$HOME") == 0) value = Env("HOME") + value.substr(5);
        return !value.empty() && value[0] == '/' ? value : std::string();
    }
    return {};
}

std::string Desktop() {
    const std::string fromUserDirs = UserDirsDesktop();
    if (!fromUserDirs.empty()) return fromUserDirs;
    const std::string home = Env("HOME");
    return home.empty() ? std::string() : home + "/Desktop";
}

std::string UserPrograms() {
    const std::string data = XdgHome("XDG_DATA_HOME", ".local/share");
    return data.empty() ? std::string() : data + "/applications";
}

std::string CommonPrograms() {
    // The first data folder that has an applications folder wins, in the order of XDG_DATA_DIRS.
    // The entries already end with a slash, so the name is appended directly. The error_code
    // overload keeps an unreadable folder from throwing; it just counts as absent.
    for (const std::string& dir : XdgDataDirs()) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir + "applications", ec)) return dir + "applications";
    }
    // With no system-wide folder found, the user's own one stands in.
    return UserPrograms();
}

struct TCharsetNameRow {
    int Value;
    const char* Name;
};

// CharsetName searches this from the start and the values are all different, so the order of the
// rows does not matter.
constexpr TCharsetNameRow CharsetNames[] = {
    {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},    {129, "HANGEUL_CHARSET"},   {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {255, "OEM_CHARSET"},       {130, "JOHAB_CHARSET"},
    {177, "HEBREW_CHARSET"},      {178, "ARABIC_CHARSET"},    {161, "GREEK_CHARSET"},
    {162, "TURKISH_CHARSET"},     {163, "VIETNAMESE_CHARSET"}, {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"},  {204, "RUSSIAN_CHARSET"},   {77, "MAC_CHARSET"},
    {186, "BALTIC_CHARSET"},
};

// The encyclopedia's article address: the language code goes in front, the
// escaped article name at the end.
constexpr std::string_view EncyclopediaScheme = "https://";
constexpr std::string_view EncyclopediaArticlePath = ".wikipedia.org/wiki/";

} // namespace

std::vector<std::string> XdgDataDirs() {
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    std::vector<std::string> list;
    std::size_t start = 0;
    // With <= a last piece of no length is still visited; the loop ends once start has moved past
    // the end. Empty and relative pieces are dropped: "/a::b:/c/" gives "/a/" and "/c/". The list
    // is empty when no piece is absolute.
    while (start <= dirs.size()) {
        std::size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string dir = dirs.substr(start, colon - start);
        if (!dir.empty() && dir[0] == '/') list.push_back(IncludeTrailingSlash(dir));
        start = colon + 1;
    }
    return list;
}

std::string SpecialFolderPath(int folderId) {
    switch (folderId) {
    case FolderDesktop:
    // There is no separate shared desktop here, so both ids give the user's own.
    case FolderCommonDesktop:
        return IncludeTrailingSlash(Desktop());
    case FolderPrograms:
        return IncludeTrailingSlash(UserPrograms());
    case FolderCommonPrograms:
        return IncludeTrailingSlash(CommonPrograms());
    case FolderAppData:
        return IncludeTrailingSlash(XdgHome("XDG_DATA_HOME", ".local/share"));
    default:
        return {};
    }
}

std::string IncludeTrailingSlash(std::string folder) {
    // An empty folder must stay empty: with a slash added, "not known" would turn into the root
    // folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Each modifier is mapped on its own, so the two sets of bits need not have equal values. Bits
// other than shift, alt and ctrl are dropped and do not come back through HotKeyModsToShiftBits.
int ShiftBitsToHotKeyMods(int bits) {
    return ((bits & ShiftBitShift) ? HotKeyModShift : 0) | ((bits & ShiftBitAlt) ? HotKeyModAlt : 0) |
           ((bits & ShiftBitCtrl) ? HotKeyModCtrl : 0);
}

int HotKeyModsToShiftBits(int modifiers) {
    return ((modifiers & HotKeyModShift) ? ShiftBitShift : 0) | ((modifiers & HotKeyModAlt) ? ShiftBitAlt : 0) |
           ((modifiers & HotKeyModCtrl) ? ShiftBitCtrl : 0);
}

std::string CharsetName(int charset) {
    // 238 gives EASTEUROPE_CHARSET, while 5, which has no row, gives "Unknown charset 5".
    for (const TCharsetNameRow& row : CharsetNames)
        if (row.Value == charset) return row.Name;
    return "Unknown charset " + std::to_string(charset);
}

// Only fills in the layout's name; nothing is asked of the system, so it cannot fail. Every
// language without a case of its own shares the default name.
TKeyboardLayout LoadKeyboardLayoutFor(TLanguageId lang) {
    TKeyboardLayout layout;
    switch (lang) {
    case LangFrench:
        layout.Name = "0000040c";
        break;
    case LangItalian:
        layout.Name = "00000410";
        break;
    case LangSpanish:
        layout.Name = "0000040a";
        break;
    case LangRussian:
        layout.Name = "00000419";
        break;
    default:
        layout.Name = "00000415";
        break;
    }
    return layout;
}

// Switches nothing and always returns false, so a caller has to carry on with the layout in force.
bool ActivateKeyboardLayout(const TKeyboardLayout&) { return false; }

int PlaceBelowTop(TControlKind referenceKind, bool referenceHidden, int referenceTop, int referenceHeight,
                  int currentTop) {
    // Tested before the kind: a control below a hidden one moves up into its place, whatever the
    // hidden one is.
    if (referenceHidden) return referenceTop;
    switch (referenceKind) {
    case TControlKind::GroupBox:
        return referenceTop + referenceHeight + 8;
    case TControlKind::CheckBox:
        return referenceTop + referenceHeight + 4;
    case TControlKind::ComboBox:
        // The gap under the reference depends on its kind. A combo box at 100 with height 21 puts
        // the next control at 145, a check box of the same size at 125.
        return referenceTop + referenceHeight + 24;
    case TControlKind::Other:
        // For other kinds no distance is defined, so the control stays where it is.
        break;
    }
    return currentTop;
}

std::string EncyclopediaArticleAddress(const std::string& word, TLanguageId wordLang,
                                       TLanguageId encyclopediaLang) {
    std::string address(EncyclopediaScheme);
    address += LangCode(encyclopediaLang);
    address += EncyclopediaArticlePath;
    // "?" would start a query and cut the article name short.
    for (const char c : UrlEscapeUtf8(word, wordLang)) {
        if (c == '?')
            address += "%3F";
        else
            address += c;
    }
    return address;
}

namespace {

// Error holds either an errno value or one of the program's own FileError codes. The lookup takes
// the first match, so a new code of either sort must differ from those already in the table.
struct TFileErrorTexts {
    int Error;
    const char16_t* Polish;
    const char16_t* Spanish;
    const char16_t* English;
};

// The failures a user meets with files; anything else is told by number.
constexpr TFileErrorTexts FileErrorTable[] = {
    {ENOSPC, u"brak miejsca na dysku", u"no queda espacio en el disco", u"no space left on the disk"},
    {EDQUOT, u"przekroczony przydział miejsca na dysku", u"se ha superado la cuota de disco",
     u"the disk quota is used up"},
    {EACCES, u"brak uprawnień", u"permiso denegado", u"permission denied"},
    {EPERM, u"operacja niedozwolona", u"operación no permitida", u"operation not permitted"},
    {EROFS, u"system plików tylko do odczytu", u"sistema de archivos de solo lectura", u"read-only file system"},
    {ENOENT, u"nie ma takiego pliku ani folderu", u"no existe el archivo o la carpeta",
     u"no such file or folder"},
    {ENOTDIR, u"część ścieżki nie jest folderem", u"una parte de la ruta no es una carpeta",
     u"a part of the path is not a folder"},
    {EISDIR, u"to jest folder", u"es una carpeta", u"it is a folder"},
    {EIO, u"błąd wejścia-wyjścia", u"error de entrada/salida", u"input/output error"},
    {ENAMETOOLONG, u"za długa nazwa pliku", u"nombre de archivo demasiado largo", u"file name too long"},
    {ELOOP, u"za dużo dowiązań symbolicznych", u"demasiados enlaces simbólicos", u"too many symbolic links"},
    {EMFILE, u"za dużo otwartych plików", u"demasiados archivos abiertos", u"too many open files"},
    {ENOMEM, u"brak pamięci", u"memoria insuficiente", u"out of memory"},
    {EFBIG, u"plik jest za duży", u"el archivo es demasiado grande", u"the file is too large"},
    {ETXTBSY, u"plik jest w użyciu", u"el archivo está en uso", u"the file is in use"},
    {FileErrorNotRegular, u"to nie jest zwykły plik", u"no es un archivo normal", u"not a regular file"},
    {FileErrorTooLarge, u"plik jest większy, niż program może wczytać", u"el archivo es mayor de lo que el programa puede leer",
     u"larger than the program reads"},
    {FileErrorLink, u"to jest dowiązanie symboliczne", u"es un enlace simbólico", u"it is a symbolic link"},
    {FileErrorLockHeld, u"inna uruchomiona kopia programu zbyt długo go blokuje",
     u"otra copia del programa en marcha lo tiene bloqueado demasiado tiempo",
     u"another running copy of the program has held it too long"},
};

} // namespace

std::u16string FileErrorText(int error, TLanguageId uiLang) {
    // Any interface language other than Polish and Spanish gets the English text.
    for (const TFileErrorTexts& t : FileErrorTable)
        if (t.Error == error) return uiLang == LangPolish ? t.Polish : uiLang == LangSpanish ? t.Spanish : t.English;
    std::u16string number;
    // to_string yields only ASCII digits and perhaps a minus sign, so widening char by char gives
    // valid UTF-16. If 95 has no row, the English result is "system error 95".
    for (char c : std::to_string(error)) number += static_cast<char16_t>(c);
    const char16_t* general = uiLang == LangPolish    ? u"błąd systemu nr "
                              : uiLang == LangSpanish ? u"error del sistema n.º "
                                                      : u"system error ";
    return general + number;
}
