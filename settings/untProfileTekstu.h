// Text profiles: each names a subject area (medicine, law, music ...) and
// stands for a set of subject-area codes. The union of the selected
// profiles' codes is the current text profile, whose meanings a translation
// prefers.
//
// The list is read by a translation run on its worker thread (SelectedCodes)
// while the user-interface thread may change it from the options dialog or
// the translator window. Every operation takes the list's lock, so a reader
// sees the list as it was before or after a change, never in between; a
// registry load is read aside and put in place in one step. Profiles are
// handed out as copies; a change goes back through SetProfile or Assign.
// Indexes are 0-based.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "settings/untLockedList.h"

// A set of subject-area codes 0 to 255.
using TSubjectCodes = TCharSet;

// Profiles of the codes 0 to this one are named in the interface language
// (interface text 1811 + code); the user's own profiles have higher codes.
constexpr std::int32_t LastNamedProfileCode = 122;

struct TProfilTekstu {
    std::string Name; // 8-bit, in the English code page
    std::int32_t Code = 0;
    TSubjectCodes Contains;
    bool Selected = false;

    bool operator==(const TProfilTekstu&) const = default;
};

class TProfileTekstu {
  public:
    int Count() const;
    // A copy of the profile at that position; false (profile untouched)
    // outside the list.
    bool GetProfile(int index, TProfilTekstu& profile) const;
    // A copy of the whole list.
    std::vector<TProfilTekstu> Profiles() const;
    // Replaces the whole list in one step (the options dialog edits a copy).
    void Assign(std::vector<TProfilTekstu> profiles);
    // Replaces the profile at that position; false outside the list.
    bool SetProfile(int index, const TProfilTekstu& profile);

    // Appends a profile of that name and code that contains its own code
    // (when it is 0 to 255) and is not selected; its position.
    int AddProfile(std::string_view name, std::int32_t code);
    // The same with the name turned into 8-bit text in the English code page.
    int AddProfileW(std::u16string_view name, std::int32_t code);
    // Removes the profile and its code from the contained codes of every
    // other profile; false outside the list.
    bool DeleteProfile(int index);
    void Clear();

    // The codes and contained codes of every selected profile; {0} (the
    // ordinary text) when none is selected and the list is not empty; empty
    // for an empty list.
    TSubjectCodes SelectedCodes() const;
    // Selects exactly the profiles whose code is in the set.
    void SelectByCodes(const TSubjectCodes& codes);

    // Reads the profiles stored under the key (a key path in the user's
    // hive) in the subkeys "Profil0", "Profil1" ... up to the first missing
    // one, into the positions of the list: a position the list lacks gets a
    // new profile with no name, the code of its position and no contained
    // code; the stored selection, name and code replace the profile's, and
    // the stored contained codes ("Zawiera0" ... up to the first missing)
    // are added to its own. At most MaxStoredListEntries subkeys and values
    // are looked at. False when the stored profiles could not be read (what
    // was read before stays).
    bool LoadFromRegistry(const std::string& keyPath);
    // Writes every profile into its subkey and removes the subkeys of higher
    // positions (and any contained code no longer held), so that a load
    // gives this list back. The save is one change of the hive, made under
    // its lock; first the list takes in the profiles that other running
    // copies added, removed or changed since it was read from or saved to
    // that key (a profile both changed keeps this copy's version). False
    // when something could not be written.
    bool SaveToRegistry(const std::string& keyPath);

    // After a load: the profiles at the product's predefined positions get
    // the product's code of that position and contain just that code (their
    // name and selection stay); then every profile whose code has fixed
    // contents gets those contents.
    void ApplyPredefinedProfiles(const TQXRAppConst& product);

  private:
    // Taken by every change for its whole length (a registry load or save
    // included), so that changes never interleave; readers never take it.
    mutable std::mutex changeMutex_;
    TLockedList<TProfilTekstu> profiles_;
    // The profiles as last read from or written to storedKey_.
    std::vector<TProfilTekstu> stored_;
    std::string storedKey_;
};

// The fixed contents of the profile of that code; false when its code has
// none (the profile then keeps what it contains).
bool FixedProfileContents(std::int32_t code, TSubjectCodes& contents);
