// The dictionary types: the table of file-name extensions and flags, the
// identity text of a file object and the rule that names a dictionary file
// from its type, its languages and the dictionary version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

using TDictionaryType = std::uint8_t;

constexpr TDictionaryType DictMain = 0;        // main dictionary of a pair
constexpr TDictionaryType DictForms = 1;       // inflected forms of one language
constexpr TDictionaryType DictUser = 2;        // user dictionary
constexpr TDictionaryType DictUserArchive = 3; // only inside the user-data archive
constexpr TDictionaryType DictSecondMain = 4;  // second main dictionary
constexpr TDictionaryType DictUnused5 = 5;
constexpr TDictionaryType DictCategories = 6; // word categories of one language
constexpr TDictionaryType DictCollocations1 = 7;
constexpr TDictionaryType DictCollocations2 = 8;
constexpr TDictionaryType DictSentences = 9; // sentence archive
constexpr TDictionaryType DictNames = 10;
constexpr TDictionaryType DictNotTranslated = 11; // words not to translate
constexpr TDictionaryType DictData1 = 12;         // data of the first language
constexpr TDictionaryType DictData2 = 13;         // data of the second language
constexpr TDictionaryType DictRussianReplace = 14;
constexpr TDictionaryType DictNone = 15;          // readings that come from no file
constexpr TDictionaryType DictSearchResults = 16; // a view's result list, never stored
constexpr TDictionaryType DictNotes = 17;
constexpr TDictionaryType DictPronunciation = 18;
constexpr TDictionaryType DictUnused19 = 19;
constexpr int DictionaryTypeCount = 20;

struct TRodzajSlownikaInfo {
    const char* Extension; // without the dot
    bool Bilingual;        // the file name carries the codes of both languages
    bool UserData;         // user data: lives in the user folder when one is given
};

extern const TRodzajSlownikaInfo DictionaryTypes[DictionaryTypeCount];

// The user-data kinds of the user-data archive as dictionary types: 0 user
// dictionary, 1 type 3, 2 notes, 3 sentence archive, 4 words not to
// translate. Another kind answers false and leaves type as it was; the
// caller shows UnknownDictionaryKindText().
bool UserDataKindToType(int kind, TDictionaryType& type);
// "Nieznany rodzaj słownika", 8-bit Polish.
std::string UnknownDictionaryKindText();

// "product-type-language-secondLanguage", each in decimal.
std::string FileIdentityText(int product, TDictionaryType type, TLanguageId lang, TLanguageId lang2);

// The folder that holds the shipped dictionary files. It is the program's
// folder unless a folder was set here (tests and developer setups point it at
// their own data). A folder must end with "/"; an empty text restores the
// program's folder. Safe to call from any thread.
void SetDictionaryDataFolder(const std::string& folder);
std::string DictionaryDataFolder();
// The folders searched for shipped dictionaries, in order, each ending with
// "/": the one folder set above, else the program's folder, then the product's
// data folder (named by the product constants) in <prefix>/share beside the
// program's <prefix>/bin, under $XDG_DATA_HOME (~/.local/share) and under each
// folder of $XDG_DATA_DIRS; a folder met twice is searched once.
std::vector<std::string> DictionaryDataFolders();

// The path of a dictionary file: the user folder for user-data types when it
// is not empty, otherwise the first of the data folders that holds the file;
// then the three-letter code of the language (and of the second language for
// bilingual types), the dictionary version of the product and the extension
// ("esppol2.sg"). When that file is missing, lower versions are tried down to
// 1 ("esppol1.sg"; with version 1 the name without a number, "esppol.sg");
// the first existing file is the answer, else the name of the current version
// in the user folder or the first data folder. The folder is used as given.
// A version of 0 or less stands for the product's dictionary version.
std::string DictionaryFileName(TDictionaryType type, TLanguageId lang, TLanguageId lang2,
                               const std::string& userFolder, int version = 0);
