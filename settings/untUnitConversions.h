// The defaults with which the translator window opens a new translation tab,
// and for every offered pair the measure-unit conversions that a translation
// of that pair applies.
//
// A translation run reads the conversions of its pair on its worker thread
// while the unit-conversion list window may change them. Each pair's list
// takes its own lock for every operation and is replaced whole (a registry
// read is done aside and put in place in one step), so a reader gets the
// list as it was before or after a change, never in between. Items are
// handed out as copies. Indexes are 0-based.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/untQXRConsts.h"
#include "foundation/untUnits.h"
#include "platform/core/RegistryStore.h"
#include "settings/untLockedList.h"

// ---- defaults of a new translation tab

struct TTranslationWindowDefaults {
    bool FollowWords = true;
    bool FollowSentences = false;
    bool HorizontalView = true;
    std::uint8_t DictionaryPane = 0; // 0 to 2

    // Each value that exists in the open key replaces its field; a
    // dictionary pane of 3 or more is not taken.
    void ReadFromRegistry(const TRegistryKey& key);
    // False when one of the four values could not be written.
    bool WriteToRegistry(TRegistryKey& key) const;
};

// ---- unit conversions

struct TUnitConversionItem {
    TUnitCode FromUnit = 0;
    TUnitCode ToUnit = 0;
    std::int32_t Precision = 2; // digits after the decimal point, as stored

    bool operator==(const TUnitConversionItem&) const = default;
};

// The conversions of one pair, in order.
class TUnitConversionCollection {
  public:
    int Count() const { return items_.Count(); }
    // A copy of the item; false (item untouched) outside the list.
    bool GetItem(int index, TUnitConversionItem& item) const { return items_.Get(index, item); }
    // A copy of the whole list.
    std::vector<TUnitConversionItem> Items() const { return items_.Snapshot(); }
    // Replaces the whole list in one step.
    void SetItems(std::vector<TUnitConversionItem> items) { items_.Replace(std::move(items)); }
    void Clear() { SetItems({}); }

    // Replaces the list with the conversions stored in the open key:
    // "ConversionCount" items (0 when missing, at most MaxStoredListEntries)
    // of "ConversionFrom%d", "ConversionTo%d" (default 0, low byte kept) and
    // "ConvertPrecision%d" (default 2).
    void ReadFromRegistry(const TRegistryKey& key);
    // Writes the count and every item; values of higher numbers stay from an
    // earlier, longer list. False when a value could not be written (the
    // others are still written).
    bool WriteToRegistry(TRegistryKey& key) const;

    // Running copies each save the whole list: before a save, the list takes
    // in the conversions that other copies added or removed in the open key
    // since it was last read or remembered as stored (nothing happens before
    // the first). RememberStored records the list as now on file.
    void MergeStoredChanges(const TRegistryKey& key);
    void RememberStored();

  private:
    TLockedList<TUnitConversionItem> items_;
    // The list as last read or written; touched by the thread that loads and saves.
    std::vector<TUnitConversionItem> stored_;
    bool haveStored_ = false;
};

struct TLangugagePairUnitConversionItem {
    explicit TLangugagePairUnitConversionItem(TDirectionId pair) : Pair(pair) {}
    const TDirectionId Pair;
    TUnitConversionCollection Conversions;
};

// One item per offered pair, in the order of the settings' pair list. Items
// are shared: one handed out stays valid after the pairs are set up anew.
class TLangugagePairUnitConversionCollection {
  public:
    int Count() const { return items_.Count(); }
    // nullptr outside the list.
    std::shared_ptr<TLangugagePairUnitConversionItem> GetItem(int index) const;
    // The item of that pair; nullptr when the pair is not offered.
    std::shared_ptr<TLangugagePairUnitConversionItem> ItemOfPair(TDirectionId pair) const;
    // A new item without conversions for each pair, replacing every item.
    void SetPairs(const std::vector<TDirectionId>& pairs);

    // Reads the conversions of every pair from its pair key under the
    // product's key in the user's hive. A pair whose key is missing gets an
    // empty list; nothing changes when the product's key is missing (false).
    bool LoadAll();
    // Writes the conversions of every pair into its pair key, creating what
    // is missing, in one change of the hive made under its lock, after each
    // pair's list took in what other running copies saved meanwhile (see
    // MergeStoredChanges). False when something could not be written.
    bool SaveAll() const;

  private:
    TLockedList<std::shared_ptr<TLangugagePairUnitConversionItem>> items_;
};
