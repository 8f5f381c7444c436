/*
 * Moves the new-tab defaults and the per-pair unit conversions between memory and the registry.
 * Each conversion list keeps a second copy of itself as last known on file, and a save uses that
 * copy as the base of a three-way merge with the list in memory and the one now stored. The
 * expected order is SetPairs, LoadAll, then edits and SaveAll, which renews the base after a
 * successful commit.
 */
#include "settings/untUnitConversions.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/untListMerge.h"
#include "foundation/untRegistry.h"
#include "settings/untSettingsLists.h"

namespace {

bool Written(TRegStatus status) {
    return status == TRegStatus::Ok;
}

std::string Numbered(const char* name, int n) {
    return name + std::to_string(n);
}

} // namespace

// ---- defaults of a new translation tab

void TTranslationWindowDefaults::ReadFromRegistry(const TRegistryKey& key) {
    FollowWords = RegReadBoolDef(&key, "DefSledzSlowa", FollowWords);
    FollowSentences = RegReadBoolDef(&key, "DefSledzZdania", FollowSentences);
    HorizontalView = RegReadBoolDef(&key, "DefWidokPoziomy", HorizontalView);
    // -1 marks a missing value and fails the range test like other bad ones. The test precedes the
    // narrowing cast, which would turn 256 into a valid-looking 0.
    const std::int32_t pane = RegReadIntDef(&key, "DefSlownikWOknie", -1);
    if (pane >= 0 && pane < 3) DictionaryPane = static_cast<std::uint8_t>(pane);
}

bool TTranslationWindowDefaults::WriteToRegistry(TRegistryKey& key) const {
    bool ok = Written(key.WriteInt("DefSledzSlowa", FollowWords ? 1 : 0));
    // The write stands left of && so that it still runs after an earlier failure.
    ok = Written(key.WriteInt("DefSledzZdania", FollowSentences ? 1 : 0)) && ok;
    ok = Written(key.WriteInt("DefWidokPoziomy", HorizontalView ? 1 : 0)) && ok;
    ok = Written(key.WriteInt("DefSlownikWOknie", DictionaryPane)) && ok;
    return ok;
}

// ---- the conversions of one pair

namespace {

std::vector<TUnitConversionItem> ReadConversions(const TRegistryKey& key) {
    const std::int32_t stored = RegReadIntDef(&key, "ConversionCount", 0);
    // Clamped before the conversion to size_t, where a negative count would become a huge size.
    const int count = std::clamp<std::int32_t>(stored, 0, MaxStoredListEntries);
    std::vector<TUnitConversionItem> items(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        TUnitConversionItem& item = items[static_cast<std::size_t>(n)];
        // Only the low byte counts: a stored 258 gives unit code 2.
        item.FromUnit = static_cast<TUnitCode>(RegReadIntDef(&key, Numbered("ConversionFrom", n), 0) & 0xFF);
        item.ToUnit = static_cast<TUnitCode>(RegReadIntDef(&key, Numbered("ConversionTo", n), 0) & 0xFF);
        item.Precision = RegReadIntDef(&key, Numbered("ConvertPrecision", n), 2);
    }
    return items;
}

} // namespace

void TUnitConversionCollection::ReadFromRegistry(const TRegistryKey& key) {
    std::vector<TUnitConversionItem> items = ReadConversions(key);
    stored_ = items;
    haveStored_ = true;
    SetItems(std::move(items));
}

void TUnitConversionCollection::MergeStoredChanges(const TRegistryKey& key) {
    if (!haveStored_) return;
    // The comparison key holds all three fields, so a changed precision counts as one conversion
    // removed and another added. The base stays as it was until RememberStored.
    SetItems(MergeListChanges(
        stored_, Items(), ReadConversions(key),
        [](const TUnitConversionItem& item) { return std::tuple(item.FromUnit, item.ToUnit, item.Precision); },
        [](const TUnitConversionItem&) { return false; }));
}

void TUnitConversionCollection::RememberStored() {
    stored_ = Items();
    haveStored_ = true;
}

bool TUnitConversionCollection::WriteToRegistry(TRegistryKey& key) const {
    // One snapshot serves count and items, so they agree even if the list is replaced meanwhile.
    const std::vector<TUnitConversionItem> items = Items();
    bool ok = Written(key.WriteInt("ConversionCount", static_cast<std::int32_t>(items.size())));
    for (std::size_t n = 0; n < items.size(); ++n) {
        const int i = static_cast<int>(n);
        ok = Written(key.WriteInt(Numbered("ConversionFrom", i), items[n].FromUnit)) && ok;
        ok = Written(key.WriteInt(Numbered("ConversionTo", i), items[n].ToUnit)) && ok;
        ok = Written(key.WriteInt(Numbered("ConvertPrecision", i), items[n].Precision)) && ok;
    }
    return ok;
}

// ---- every offered pair

std::shared_ptr<TLangugagePairUnitConversionItem> TLangugagePairUnitConversionCollection::GetItem(int index) const {
    std::shared_ptr<TLangugagePairUnitConversionItem> item;
    items_.Get(index, item);
    return item;
}

std::shared_ptr<TLangugagePairUnitConversionItem>
TLangugagePairUnitConversionCollection::ItemOfPair(TDirectionId pair) const {
    return items_.Read([pair](const auto& items) -> std::shared_ptr<TLangugagePairUnitConversionItem> {
        for (const auto& item : items)
            if (item->Pair == pair) return item;
        return nullptr;
    });
}

// New items have no remembered base, so a SaveAll before LoadAll would skip the merge and write
// empty lists over the stored ones.
void TLangugagePairUnitConversionCollection::SetPairs(const std::vector<TDirectionId>& pairs) {
    std::vector<std::shared_ptr<TLangugagePairUnitConversionItem>> items;
    items.reserve(pairs.size());
    for (TDirectionId pair : pairs) items.push_back(std::make_shared<TLangugagePairUnitConversionItem>(pair));
    items_.Replace(std::move(items));
}

bool TLangugagePairUnitConversionCollection::LoadAll() {
    TRegistryKey reg(TRegistryStore::FromEnvironment(), TRegRoot::CurrentUser, true);
    if (!reg.OpenKey(AppConst().RegistryKey, false)) return false;
    for (const auto& item : items_.Snapshot()) {
        if (reg.OpenKey(AppFunctions().PairRegKey(item->Pair), false)) {
            item->Conversions.ReadFromRegistry(reg);
        } else {
            item->Conversions.Clear();
            // With an empty base, a conversion that another copy stores later counts as added
            // there and survives the next save.
            item->Conversions.RememberStored(); // nothing stored for the pair
        }
    }
    return true;
}

bool TLangugagePairUnitConversionCollection::SaveAll() const {
    TRegistryStore store = TRegistryStore::FromEnvironment();
    // One change of the hive under its lock, each pair's list merged with
    // what other copies saved since this one read it.
    TRegistryBatch batch(store, TRegBatchMode::Exclusive);
    TRegistryKey reg(store, TRegRoot::CurrentUser, false);
    if (!reg.OpenKey(AppConst().RegistryKey, true)) return false;
    bool ok = true;
    // Both loops use this snapshot, so the base is renewed on the same items that were written,
    // even if SetPairs runs in between.
    const auto items = items_.Snapshot();
    for (const auto& item : items) {
        if (!reg.OpenKey(AppFunctions().PairRegKey(item->Pair), true)) {
            ok = false;
            continue;
        }
        item->Conversions.MergeStoredChanges(reg);
        ok = item->Conversions.WriteToRegistry(reg) && ok;
    }
    // One failed pair is enough to skip the commit.
    ok = ok && batch.Commit() == TRegStatus::Ok;
    // The base moves only after a commit. Had it moved from {A} to {A, B} while the file still
    // held {A}, the next merge would take B as removed by another copy and drop it.
    if (ok)
        for (const auto& item : items) item->Conversions.RememberStored();
    return ok;
}
