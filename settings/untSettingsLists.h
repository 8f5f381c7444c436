// Small lists that the settings object owns and fills: the languages of the
// offered pairs (and the offered interface languages), the offered
// translation pairs, the translation documents kept from one run of the
// translator to the next, and the grammar help files installed beside the
// program.
//
// These lists are filled on the user-interface thread at start-up (and the
// saved documents at the translator's first showing and at its exit) and only
// read afterwards; they carry no lock. Indexes are 0-based; GetItem answers
// nullptr outside the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/RegistryStore.h"

// The most entries any stored list is probed for on loading. A stored count
// (or a run of numbered subkeys or values) comes from a file the user or
// another program may have damaged; no list the program writes comes near it.
constexpr int MaxStoredListEntries = 1000;

// An ordered list of plain items.
template <typename TItem>
class TSettingsCollection {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TItem* GetItem(int index) const {
        return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
    }
    TItem* GetItem(int index) {
        return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
    }
    // Appends the item; its index.
    int Add(TItem item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    void Clear() { items_.clear(); }
    const std::vector<TItem>& Items() const { return items_; }

  protected:
    std::vector<TItem> items_;
};

// ---- languages

struct TJezykItem {
    TLanguageId Language = 0;
};

class TJezyki : public TSettingsCollection<TJezykItem> {
  public:
    // Position of the first item with that language; -1 when absent.
    int IndexOfLanguage(TLanguageId language) const;
    bool HasLanguage(TLanguageId language) const { return IndexOfLanguage(language) >= 0; }
    // True when some item's language has its bit in the set (bit n for
    // language n); languages above 15 never match.
    bool AnyInSet(std::uint16_t languages) const;
};

// ---- translation pairs

struct TTranslationPairItem {
    TDirectionId Pair = 0;
    TLanguageId SourceLanguage() const { return DirectionSource(Pair); }
    TLanguageId TargetLanguage() const { return DirectionTarget(Pair); }
};

class TTranslationPairs : public TSettingsCollection<TTranslationPairItem> {
  public:
    // Position of the first item with that pair; -1 when absent.
    int IndexOfPair(TDirectionId pair) const;
};

// ---- translation documents kept between runs

// One document as the translator window saved it at exit: the file of its
// temporary workspace and the layout of its tab. The ratios and panes mean
// what the translator window makes of them.
struct TPlikTymczasowyItem {
    // A native path (UTF-8 here), stored and read back byte for byte.
    std::string FileName;
    TDirectionId Direction = 0;
    bool HorizontalView = true;
    std::int32_t MainRatio = 50;
    std::int32_t WindowWidthRatio = 50;
    std::int32_t WindowBottomRatio = 30;
    std::int32_t SentencePaneRatio = 50;
    std::int32_t SentencePaneLeftWidth = -1; // -1: not set
    std::uint8_t DictionaryPane = 0;         // 0 to 2
    std::int32_t DictionaryPaneRatio = 20;
    bool FollowSentences = false;
    bool FollowWords = true;

    // Reads every value that exists in the open key; the others keep what
    // the item holds. A dictionary pane of 3 or more is not taken.
    void ReadFromRegistry(const TRegistryKey& key);
    // Writes all twelve values; false when one of them could not be written.
    bool WriteToRegistry(TRegistryKey& key) const;
};

class TPlikiTymczasowe : public TSettingsCollection<TPlikTymczasowyItem> {
  public:
    // Replaces the list with the documents stored under the key (a key path
    // in the user's hive): "TempFilesCount" documents in the subkeys
    // "TempFile0", "TempFile1" ...; a missing subkey is skipped. At most
    // MaxStoredListEntries subkeys are looked at, whatever the count says.
    // False when the key does not exist (the list is then empty).
    bool LoadFromRegistry(const std::string& keyPath);
    // Writes the count and every document under the key, creating what is
    // missing; subkeys of a longer, earlier list stay but are not counted.
    // False when something could not be written.
    bool SaveToRegistry(const std::string& keyPath) const;
};

// ---- grammar help files

enum class THelpFileKind : std::uint8_t { Grammar = 0, IrregularVerbs = 1 };

// A row of the table of help files that the products of the family install.
struct THelpFileData {
    TCharSet Products; // product numbers 0 to 255
    const char* FileName;
    THelpFileKind Kind;
    TLanguageId Language;
    TLanguageId SecondLanguage;
    std::int32_t HelpContext;
};
constexpr int HelpFileDataCount = 10;
extern const THelpFileData HelpFileTable[HelpFileDataCount];

struct TPlikPomocyItem {
    std::string Path; // full path of the file
    THelpFileKind Kind = THelpFileKind::Grammar;
    TLanguageId Language = 0;
    TLanguageId SecondLanguage = 0;
    std::int32_t HelpContext = 0;
    std::u16string Caption; // menu caption in the interface language, "&" marks the accelerator
};

// The help files of the running product. The windows make a Help-menu item
// of each (caption, file and help context).
class TPlikiPomocy : public TSettingsCollection<TPlikPomocyItem> {
  public:
    // Replaces the list with the rows of the table whose product set holds
    // the product number and whose file exists in the folder (which ends
    // with "/"), in table order.
    void FindHelpFiles(std::int32_t productNumber, const std::string& folder);
    // Gives every item the caption of its kind and language in the interface
    // language; a combination without a caption gets the empty text.
    void SetCaptions(TLanguageId uiLanguage);
};

// The interface-text number of the caption of a help file; 0 for none.
int HelpFileCaptionText(THelpFileKind kind, TLanguageId language, TLanguageId secondLanguage);
