/*
 * Keeps the list of text profiles, unites the subject codes of the selected ones, and loads and
 * saves the list in the registry. Changes take changeMutex_ first and the lock inside profiles_
 * second, while readers take only the second; new code must keep that order. A load or a
 * successful save remembers the stored state in stored_, and the next save to the same key merges
 * against it. ApplyPredefinedProfiles belongs after a load, because loading only adds contained
 * codes and never removes them.
 */
#include "settings/untProfileTekstu.h"

#include <algorithm>
#include <utility>

#include "foundation/untCodePages.h"
#include "foundation/untListMerge.h"
#include "foundation/untRegistry.h"
#include "settings/untSettingsLists.h"

namespace {

// Has to be asked before a code is cast to unsigned char, where 256 would turn into 0. A profile
// may have a code outside the range; that code then never enters a set.
bool IsSubjectCode(std::int32_t code) {
    return code >= 0 && code <= 255;
}

TProfilTekstu NewProfile(std::string_view name, std::int32_t code) {
    TProfilTekstu profile;
    profile.Name = std::string(name);
    profile.Code = code;
    if (IsSubjectCode(code)) profile.Contains.Add(static_cast<unsigned char>(code));
    return profile;
}

struct TFixedContents {
    std::int32_t Code;
    TSubjectCodes Contains;
};

// Profiles of these codes always stand for these codes; the profile of 105
// alone does not stand for its own code.
const TFixedContents FixedContentsTable[] = {
    {3, {3, 4, 44, 48, 94, 99, 107}},
    {5, {5, 58}},
    {6, {6, 94}},
    {8, {8, 52, 53, 70, 88, 100}},
    {9, {9, 40, 46, 102}},
    {11, {2, 11}},
    {14, {14, 26, 105}},
    {16, {16, 54}},
    {19, {9, 19, 40, 79}},
    {20, {20, 22, 34, 41}},
    {24, {11, 24, 49, 88}},
    {25, {25, 42, 48, 60, 67, 68, 89}},
    {27, {27, 87}},
    {34, {34, 39}},
    {38, {38, 55}},
    {39, {39, 46, 47, 98, 102}},
    {44, {44, 50}},
    {45, {45, 56}},
    {52, {8, 52, 53}},
    {53, {8, 52, 53}},
    {54, {16, 54}},
    {55, {23, 38, 55}},
    {56, {45, 56}},
    {59, {30, 59}},
    {60, {25, 60}},
    {62, {9, 46, 62}},
    {63, {8, 52, 63}},
    {64, {8, 64}},
    {65, {1, 18, 65}},
    {66, {35, 45, 66}},
    {67, {25, 67}},
    {68, {36, 68}},
    {69, {3, 69}},
    {70, {8, 70}},
    {71, {24, 71}},
    {86, {71, 86, 106}},
    {99, {99, 107}},
    {105, {14}},
};

// The number in the subkey is the position in the list, not the profile's code.
std::string ProfileKey(const std::string& keyPath, int position) {
    return keyPath + "\\Profil" + std::to_string(position);
}

std::string ContainsName(int n) {
    return "Zawiera" + std::to_string(n);
}

// Every write rewrites the whole hive file; a save at exit mostly finds the
// profiles as they were stored, so values that already hold are left alone.
bool PutInt(TRegistryKey& reg, const std::string& name, std::int32_t value) {
    std::int32_t stored = 0;
    // A read that fails for any reason falls through to the write, so a missing value is created.
    return (reg.ReadInt(name, stored) == TRegStatus::Ok && stored == value) ||
           reg.WriteInt(name, value) == TRegStatus::Ok;
}

bool PutStr(TRegistryKey& reg, const std::string& name, const std::string& value) {
    std::string stored;
    return (reg.ReadStr(name, stored) == TRegStatus::Ok && stored == value) ||
           reg.WriteStr(name, value) == TRegStatus::Ok;
}

} // namespace

// Leaves contents untouched when no row matches. ApplyPredefinedProfiles ignores the result and
// relies on this.
bool FixedProfileContents(std::int32_t code, TSubjectCodes& contents) {
    for (const TFixedContents& row : FixedContentsTable)
        if (row.Code == code) {
            contents = row.Contains;
            return true;
        }
    return false;
}

// ---- reading

int TProfileTekstu::Count() const {
    return profiles_.Count();
}

bool TProfileTekstu::GetProfile(int index, TProfilTekstu& profile) const {
    return profiles_.Get(index, profile);
}

std::vector<TProfilTekstu> TProfileTekstu::Profiles() const {
    return profiles_.Snapshot();
}

TSubjectCodes TProfileTekstu::SelectedCodes() const {
    return profiles_.Read([](const std::vector<TProfilTekstu>& profiles) {
        TSubjectCodes codes;
        for (const TProfilTekstu& profile : profiles) {
            if (!profile.Selected) continue;
            codes = codes | profile.Contains;
            // The profile's own code is added separately because its contents may lack it: a
            // selected profile 105 with its fixed contents gives {14, 105}.
            if (IsSubjectCode(profile.Code)) codes.Add(static_cast<unsigned char>(profile.Code));
        }
        // This also covers selected profiles that yield no code, such as one with code 300 and
        // empty contents.
        if (codes.Empty() && !profiles.empty()) codes.Add(0);
        return codes;
    });
}

// ---- changes

void TProfileTekstu::Assign(std::vector<TProfilTekstu> profiles) {
    // Waiting for changeMutex_ keeps the new list from landing between the snapshot and the
    // replacement in a load or save, where it would be lost.
    std::lock_guard change(changeMutex_);
    profiles_.Replace(std::move(profiles));
}

bool TProfileTekstu::SetProfile(int index, const TProfilTekstu& profile) {
    std::lock_guard change(changeMutex_);
    return profiles_.Modify([&](std::vector<TProfilTekstu>& profiles) {
        if (index < 0 || static_cast<std::size_t>(index) >= profiles.size()) return false;
        profiles[static_cast<std::size_t>(index)] = profile;
        return true;
    });
}

int TProfileTekstu::AddProfile(std::string_view name, std::int32_t code) {
    TProfilTekstu profile = NewProfile(name, code);
    std::lock_guard change(changeMutex_);
    return profiles_.Modify([&](std::vector<TProfilTekstu>& profiles) {
        profiles.push_back(std::move(profile));
        // The position is worked out under the same lock as the insertion, but a later change can
        // make it stale.
        return static_cast<int>(profiles.size()) - 1;
    });
}

int TProfileTekstu::AddProfileW(std::u16string_view name, std::int32_t code) {
    return AddProfile(WideToAnsiLang(name, LangEnglish), code);
}

bool TProfileTekstu::DeleteProfile(int index) {
    std::lock_guard change(changeMutex_);
    return profiles_.Modify([&](std::vector<TProfilTekstu>& profiles) {
        if (index < 0 || static_cast<std::size_t>(index) >= profiles.size()) return false;
        // The code must be copied before the erase destroys the profile.
        const std::int32_t code = profiles[static_cast<std::size_t>(index)].Code;
        profiles.erase(profiles.begin() + index);
        // Another profile with the same code loses it from its contents too, though SelectedCodes
        // still adds it through Code.
        if (IsSubjectCode(code))
            for (TProfilTekstu& profile : profiles) profile.Contains.Remove(static_cast<unsigned char>(code));
        return true;
    });
}

void TProfileTekstu::Clear() {
    // Assign takes changeMutex_, which is not recursive, so this must not be called with that lock
    // held.
    Assign({});
}

void TProfileTekstu::SelectByCodes(const TSubjectCodes& codes) {
    std::lock_guard change(changeMutex_);
    profiles_.Modify([&](std::vector<TProfilTekstu>& profiles) {
        // Every flag is rewritten, and a profile whose code is outside 0 to 255 always ends up
        // unselected.
        for (TProfilTekstu& profile : profiles)
            profile.Selected = IsSubjectCode(profile.Code) && codes.Has(static_cast<unsigned char>(profile.Code));
    });
}

void TProfileTekstu::ApplyPredefinedProfiles(const TQXRAppConst& product) {
    // Keeps the index into ProfileCodes below PredefinedProfileSlots and treats a negative count
    // as none.
    const int predefined = std::clamp<std::int32_t>(product.PredefinedProfileCount, 0, PredefinedProfileSlots);
    std::lock_guard change(changeMutex_);
    profiles_.Modify([&](std::vector<TProfilTekstu>& profiles) {
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            TProfilTekstu& profile = profiles[i];
            // Predefined profiles are known by position, not by code. A shorter list is not
            // extended.
            if (i < static_cast<std::size_t>(predefined)) {
                profile.Code = product.ProfileCodes[i];
                // Emptied first, or codes added by an earlier load would remain.
                profile.Contains = TSubjectCodes();
                if (IsSubjectCode(profile.Code)) profile.Contains.Add(static_cast<unsigned char>(profile.Code));
            }
            // Runs after the code is settled, since the look-up uses it: a predefined code 5 first
            // gets {5}, then {5, 58}. Profiles beyond the predefined positions go through it too.
            FixedProfileContents(profile.Code, profile.Contains);
        }
    });
}

// ---- registry

namespace {

// Reads the stored profiles into the positions of `profiles` (see
// LoadFromRegistry); false when a stored value could not be read.
bool ReadStoredProfiles(const std::string& keyPath, std::vector<TProfilTekstu>& loaded) {
    bool ok = true;
    TRegistryKey reg(TRegistryStore::FromEnvironment(), TRegRoot::CurrentUser, true);
    for (int i = 0; i < MaxStoredListEntries; ++i) {
        if (!reg.OpenKey(ProfileKey(keyPath, i), false)) break;
        if (static_cast<std::size_t>(i) >= loaded.size()) {
            TProfilTekstu placeholder;
            placeholder.Code = i;
            // Positions rise one at a time, so this appends just one profile.
            loaded.resize(static_cast<std::size_t>(i) + 1, placeholder);
        }
        // Taken after the resize, which may move the elements and would leave an earlier reference
        // dangling.
        TProfilTekstu& profile = loaded[static_cast<std::size_t>(i)];
        // The current values serve as defaults, so a position already in the list keeps whatever
        // the registry does not hold.
        profile.Selected = RegReadBoolDef(&reg, "Wybrany", profile.Selected);
        profile.Name = RegReadStrDef(&reg, "Nazwa", profile.Name);
        profile.Code = RegReadIntDef(&reg, "Kod", profile.Code);
        for (int n = 0; n < MaxStoredListEntries; ++n) {
            std::int32_t code = 0;
            const TRegStatus status = reg.ReadInt(ContainsName(n), code);
            // A missing value is the normal end of the contained codes; any other failure stops
            // the whole reading.
            if (status == TRegStatus::NoValue) break;
            if (status != TRegStatus::Ok) {
                ok = false; // a damaged value ends the loading here
                break;
            }
            // A code outside the range is skipped and the reading goes on.
            if (IsSubjectCode(code)) profile.Contains.Add(static_cast<unsigned char>(code));
        }
        if (!ok) break;
    }
    return ok;
}

// Which stored profile is which between running copies: a predefined
// profile by its code alone (its name follows the interface language), a
// profile of the user's by code and name (two copies may each give a new
// profile the same code).
std::pair<std::int32_t, std::string> ProfileIdentity(const TProfilTekstu& profile) {
    // Code 5 gives {5, ""} whatever its name, while code 130 gives {130, name}, so renaming a
    // user's profile gives it a new identity.
    return {profile.Code, profile.Code >= 0 && profile.Code <= LastNamedProfileCode ? std::string() : profile.Name};
}

} // namespace

bool TProfileTekstu::LoadFromRegistry(const std::string& keyPath) {
    std::lock_guard change(changeMutex_);
    // The reads answer from one copy of the hive.
    TRegistryBatch reading(TRegistryStore::FromEnvironment());
    std::vector<TProfilTekstu> stored;
    // Read into an empty list, so that stored_ holds what the registry contains, without anything
    // the current list would add. SaveToRegistry needs that as its base for the merge.
    bool ok = ReadStoredProfiles(keyPath, stored);
    std::vector<TProfilTekstu> loaded = profiles_.Snapshot();
    // For an empty list a second reading would give the same result, so a copy is enough.
    // Otherwise the stored values are laid over the current profiles.
    if (loaded.empty())
        loaded = stored;
    else
        ok = ReadStoredProfiles(keyPath, loaded);
    stored_ = std::move(stored);
    storedKey_ = keyPath;
    // Readers see the old list up to this point.
    profiles_.Replace(std::move(loaded));
    return ok;
}

bool TProfileTekstu::SaveToRegistry(const std::string& keyPath) {
    std::lock_guard change(changeMutex_);
    TRegistryStore store = TRegistryStore::FromEnvironment();
    // One change of the hive under its lock, merged with what other copies
    // saved since this one read the profiles, so that a profile made in
    // another copy is not written away.
    TRegistryBatch batch(store, TRegBatchMode::Exclusive);
    std::vector<TProfilTekstu> profiles = profiles_.Snapshot();
    std::vector<TProfilTekstu> now;
    // stored_ describes storedKey_ only, so for another key, or when the stored profiles cannot be
    // read, this list is written without merging.
    if (storedKey_ == keyPath && ReadStoredProfiles(keyPath, now)) {
        profiles = MergeListChanges(stored_, profiles, now, ProfileIdentity, [](const TProfilTekstu&) { return false; });
        // The merge can change the list, so a position obtained before a save may afterwards
        // belong to another profile.
        profiles_.Replace(profiles);
    }
    TRegistryKey reg(store, TRegRoot::CurrentUser, false);
    bool ok = true;
    for (std::size_t i = 0; ok && i < profiles.size(); ++i) {
        const TProfilTekstu& profile = profiles[i];
        ok = reg.OpenKey(ProfileKey(keyPath, static_cast<int>(i)), true) &&
             PutInt(reg, "Wybrany", profile.Selected ? 1 : 0) && PutStr(reg, "Nazwa", profile.Name) &&
             PutInt(reg, "Kod", profile.Code);
        // Numbers the codes without gaps, because the reader stops at the first missing value: {5,
        // 58} becomes Zawiera0 = 5 and Zawiera1 = 58, and the deletion below starts at Zawiera2. A
        // leftover there would be read as a contained code.
        int n = 0;
        for (int code = 0; ok && code <= 255; ++code)
            if (profile.Contains.Has(static_cast<unsigned char>(code)))
                ok = PutInt(reg, ContainsName(n++), code);
        // Contained codes of the profile that stood here before.
        for (; ok && n < MaxStoredListEntries && reg.ValueExists(ContainsName(n)); ++n)
            ok = reg.DeleteValue(ContainsName(n)) == TRegStatus::Ok;
    }
    // Subkeys past the end of the list would come back as profiles at the next load. The first
    // missing one ends the search, as it does in the reading.
    for (int i = static_cast<int>(profiles.size()); ok && i < MaxStoredListEntries; ++i) {
        const std::string key = ProfileKey(keyPath, i);
        if (!store.KeyExists(TRegRoot::CurrentUser, key)) break;
        ok = store.DeleteKey(TRegRoot::CurrentUser, key) == TRegStatus::Ok;
    }
    // A failure in any step above skips the commit.
    ok = ok && batch.Commit() == TRegStatus::Ok;
    // After a failure the old base stays, so the next save still merges against the last known
    // stored state.
    if (ok) {
        // The list has its own copy, so the local one can be moved from.
        stored_ = std::move(profiles);
        storedKey_ = keyPath;
    }
    return ok;
}
