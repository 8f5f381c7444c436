/*
 * Checks the list of text profiles, each with a code and the set of subject codes it contains:
 * selection, fixed contents, deletion, storage in the registry and use from several threads.
 * FillPredefined puts 61 profiles at positions 0 to 60, so the first user profile added after it
 * is at 61, stored under "Profil61". The registry tests work in a temporary registry, filled
 * either by saving a list or by writing the hive text directly, which allows damaged data.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/tests/TempRegistry.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"

namespace {

const std::string kProfiles = "SOFTWARE\\Talvik\\Vertanix\\Profiles";

TSubjectCodes Codes(std::initializer_list<unsigned char> codes) {
    return TSubjectCodes(codes);
}

// The product's predefined profiles with their fixed contents.
void FillPredefined(TProfileTekstu& profiles) {
    const TQXRAppConst& product = AppConst();
    for (int i = 0; i < product.PredefinedProfileCount; ++i) profiles.AddProfile("", product.ProfileCodes[i]);
    // Must follow the adding, since it sets the contents of profiles already in the list. Tests
    // that add a profile later call it again.
    profiles.ApplyPredefinedProfiles(product);
}

TEST(ProfilesTest, SelectedCodes) {
    struct Case {
        std::vector<std::int32_t> selected;
        TSubjectCodes expected;
    };
    // The answer joins the contents of the selected profiles with their own codes, one level deep.
    // Selecting 105, which contains 14, gives 14 and 105 but not the 26 that profile 14 would
    // bring. With nothing selected the answer is code 0.
    const Case cases[] = {
        {{14}, Codes({14, 26, 105})},
        {{105}, Codes({14, 105})},
        {{}, Codes({0})},
        {{27, 5}, Codes({5, 27, 58, 87})},
        {{0}, Codes({0})},
        {{37}, Codes({37})}, // no fixed contents: just its own code
    };
    for (const Case& c : cases) {
        TProfileTekstu profiles;
        FillPredefined(profiles);
        ASSERT_EQ(profiles.Count(), 61);
        profiles.AddProfile("", 105); // no predefined profile has this code
        profiles.ApplyPredefinedProfiles(AppConst());
        TSubjectCodes select;
        for (std::int32_t code : c.selected) select.Add(static_cast<unsigned char>(code));
        profiles.SelectByCodes(select);
        // The message prints -1 for the row with no selection, where selected[0] does not exist.
        EXPECT_EQ(profiles.SelectedCodes(), c.expected) << (c.selected.empty() ? -1 : c.selected[0]);
    }
    // A list without profiles answers an empty set, unlike a filled list with nothing selected.
    EXPECT_TRUE(TProfileTekstu().SelectedCodes().Empty());
}

TEST(ProfilesTest, PredefinedOrderAndFixedContents) {
    TProfileTekstu profiles;
    FillPredefined(profiles);
    TProfilTekstu p;
    ASSERT_TRUE(profiles.GetProfile(2, p)); // zwykły, archeologia, architektura
    // Position and code are different numbers: position 2 holds code 58.
    EXPECT_EQ(p.Code, 58);
    EXPECT_EQ(p.Contains, Codes({58}));
    ASSERT_TRUE(profiles.GetProfile(60, p));
    EXPECT_EQ(p.Code, 44);
    EXPECT_EQ(p.Contains, Codes({44, 50}));
    EXPECT_FALSE(profiles.GetProfile(61, p));
    // A failed GetProfile leaves the record as it was, here still the one from position 60.
    EXPECT_EQ(p.Code, 44);

    // A user profile of a code with fixed contents gets them too.
    profiles.AddProfile("moja", 105);
    profiles.ApplyPredefinedProfiles(AppConst());
    ASSERT_TRUE(profiles.GetProfile(61, p));
    // The fixed contents replace the profile's own code 105, which SelectedCodes adds back when
    // the profile is selected.
    EXPECT_EQ(p.Contains, Codes({14}));
}

TEST(ProfilesTest, DeleteRemovesCodeEverywhere) {
    TProfileTekstu profiles;
    FillPredefined(profiles);
    const int user = profiles.AddProfile("mój", 131);
    TProfilTekstu p;
    // Puts the user profile's code into three other profiles, so that deleting it has something to
    // clear. The change is made on a copy and reaches the list only through SetProfile.
    for (int i : {0, 5, 30}) {
        ASSERT_TRUE(profiles.GetProfile(i, p));
        p.Contains.Add(131);
        ASSERT_TRUE(profiles.SetProfile(i, p));
    }
    // One past the last position: the deletion is refused and the list stays as it is.
    EXPECT_FALSE(profiles.DeleteProfile(user + 1));
    ASSERT_TRUE(profiles.DeleteProfile(user));
    EXPECT_EQ(profiles.Count(), 61);
    for (const TProfilTekstu& left : profiles.Profiles()) EXPECT_FALSE(left.Contains.Has(131)) << left.Code;
}

TEST(ProfilesTest, AddProfileW) {
    TProfileTekstu profiles;
    ASSERT_EQ(profiles.AddProfileW(u"Café", 200), 0);
    TProfilTekstu p;
    ASSERT_TRUE(profiles.GetProfile(0, p));
    // The wide name is stored as single bytes of a code page, where é is E9.
    EXPECT_EQ(p.Name, "Caf\xE9");
    EXPECT_EQ(p.Contains, Codes({200}));
    EXPECT_FALSE(p.Selected);
    profiles.AddProfile("out of range", 300);
    ASSERT_TRUE(profiles.GetProfile(1, p));
    // Codes must fit a byte: 300 does not, so the new profile contains nothing, whereas 200 above
    // contains itself.
    EXPECT_TRUE(p.Contains.Empty());
}

using ProfilesRegistryTest = TTempRegistryTest;

TEST_F(ProfilesRegistryTest, UserProfileRoundTrip) {
    TProfileTekstu profiles;
    FillPredefined(profiles);
    // The byte above ASCII checks that such names survive storage unchanged.
    profiles.AddProfile("Moje \xB9", 140);
    profiles.SelectByCodes(Codes({140, 25}));
    ASSERT_TRUE(profiles.SaveToRegistry(kProfiles));

    const std::string userKey = kProfiles + "\\Profil61";
    std::int32_t value = 0;
    ASSERT_EQ(Store().ReadInt(TRegRoot::CurrentUser, userKey, "Kod", value), TRegStatus::Ok);
    EXPECT_EQ(value, 140);
    ASSERT_EQ(Store().ReadInt(TRegRoot::CurrentUser, userKey, "Zawiera0", value), TRegStatus::Ok);
    EXPECT_EQ(value, 140);
    // Contents are stored as values numbered from 0. This profile contains only its own code, so
    // there is no second value.
    EXPECT_EQ(Store().ReadInt(TRegRoot::CurrentUser, userKey, "Zawiera1", value), TRegStatus::NoValue);

    TProfileTekstu loaded;
    ASSERT_TRUE(loaded.LoadFromRegistry(kProfiles));
    loaded.ApplyPredefinedProfiles(AppConst());
    // Compares the whole lists, so the selection made before saving must come back too.
    EXPECT_EQ(loaded.Profiles(), profiles.Profiles());

    // Saving what is stored already leaves the hive file alone.
    const auto hive = dir_ / "user-registry.txt";
    const auto before = std::filesystem::last_write_time(hive);
    ASSERT_TRUE(loaded.SaveToRegistry(kProfiles));
    EXPECT_EQ(std::filesystem::last_write_time(hive), before);
}

TEST_F(ProfilesRegistryTest, ShorterSaveLeavesNoOldPositions) {
    TProfileTekstu profiles;
    FillPredefined(profiles);
    profiles.AddProfile("a", 131);
    profiles.AddProfile("b", 132);
    ASSERT_TRUE(profiles.SaveToRegistry(kProfiles));
    ASSERT_TRUE(Store().KeyExists(TRegRoot::CurrentUser, kProfiles + "\\Profil62"));

    // The profile of position 5 now contains fewer codes than it stored.
    TProfilTekstu p;
    ASSERT_TRUE(profiles.GetProfile(5, p));
    p.Contains = Codes({7});
    profiles.SetProfile(5, p);
    // The higher position goes first: deleting 61 first would move the last profile down to 61,
    // and there would be no 62 left to delete.
    ASSERT_TRUE(profiles.DeleteProfile(62));
    ASSERT_TRUE(profiles.DeleteProfile(61));
    ASSERT_TRUE(profiles.SaveToRegistry(kProfiles));
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kProfiles + "\\Profil61"));
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kProfiles + "\\Profil62"));

    TProfileTekstu loaded;
    ASSERT_TRUE(loaded.LoadFromRegistry(kProfiles));
    EXPECT_EQ(loaded.Count(), 61);
    ASSERT_TRUE(loaded.GetProfile(5, p));
    // The stored values are read in sequence, so an old "Zawiera1" left behind would reappear here
    // beside the 7.
    EXPECT_EQ(p.Contains, Codes({7}));
}

TEST_F(ProfilesRegistryTest, HandEditedPredefinedProfileRestored) {
    // Position 1 is archeologia (code 1); its code and members were edited by
    // hand, its selection and name stay. A damaged member ends the loading.
    WriteUserHive("[" + kProfiles + "\\Profil0]\n\"Nazwa\"=\"zwyk\\xB3y\"\n\n" +
                  "[" + kProfiles + "\\Profil1]\n\"Wybrany\"=int:1\n\"Nazwa\"=\"stare\"\n\"Kod\"=int:77\n" +
                  "\"Zawiera0\"=int:77\n\"Zawiera1\"=int:999\n\"Zawiera2\"=int:78\n\n" +
                  "[" + kProfiles + "\\Profil3]\n\"Kod\"=int:2\n\n");
    TProfileTekstu profiles;
    ASSERT_TRUE(profiles.LoadFromRegistry(kProfiles));
    ASSERT_EQ(profiles.Count(), 2); // Profil2 is missing: the loading stops there
    TProfilTekstu p;
    ASSERT_TRUE(profiles.GetProfile(1, p));
    EXPECT_EQ(p.Code, 77);
    // The 999 does not fit a byte and is skipped, and reading goes on to the 78 after it.
    EXPECT_EQ(p.Contains, Codes({77, 78}));
    profiles.ApplyPredefinedProfiles(AppConst());
    ASSERT_TRUE(profiles.GetProfile(1, p));
    // Loading keeps the edited code 77; only ApplyPredefinedProfiles puts back code 1 and its
    // contents, going by the position in the list.
    EXPECT_EQ(p.Code, 1);
    EXPECT_EQ(p.Contains, Codes({1}));
    EXPECT_TRUE(p.Selected);
    EXPECT_EQ(p.Name, "stare");
    ASSERT_TRUE(profiles.GetProfile(0, p));
    EXPECT_EQ(p.Name, "zwyk\xB3y");

    WriteUserHive("[" + kProfiles + "\\Profil0]\n\"Zawiera0\"=int:4\n\"Zawiera1\"=\"x\"\n\"Zawiera2\"=int:5\n\n" +
                  "[" + kProfiles + "\\Profil1]\n\"Kod\"=int:9\n\n");
    TProfileTekstu damaged;
    // "Zawiera1" is text where a number belongs. Loading fails at that point but keeps what it had
    // read: the first profile with code 4. The 5 after the damage and the second profile are not
    // read.
    EXPECT_FALSE(damaged.LoadFromRegistry(kProfiles));
    ASSERT_EQ(damaged.Count(), 1);
    ASSERT_TRUE(damaged.GetProfile(0, p));
    EXPECT_EQ(p.Contains, Codes({4}));
}

TEST_F(ProfilesRegistryTest, LoadBoundedOnLongRuns) {
    std::string body;
    // Writes five profiles more than the limit, and below as many codes for the first profile.
    // Taking the numbers modulo 256 keeps every code within a byte, so only the length is out of
    // the ordinary.
    for (int i = 0; i < MaxStoredListEntries + 5; ++i)
        body += "[" + kProfiles + "\\Profil" + std::to_string(i) + "]\n\"Kod\"=int:" + std::to_string(i % 256) + "\n\n";
    body += "[" + kProfiles + "\\Profil0]\n";
    for (int n = 0; n < MaxStoredListEntries + 5; ++n)
        body += "\"Zawiera" + std::to_string(n) + "\"=int:" + std::to_string(n % 256) + "\n";
    WriteUserHive(body + "\n");
    TProfileTekstu profiles;
    ASSERT_TRUE(profiles.LoadFromRegistry(kProfiles));
    EXPECT_EQ(profiles.Count(), MaxStoredListEntries);
}

// A translation run reads the current subject areas while the user changes
// the selection and the list: every answer is one of the lists as a whole.
TEST(ProfilesThreadTest, ReadersSeeWholeLists) {
    TProfileTekstu profiles;
    FillPredefined(profiles);
    const std::vector<TProfilTekstu> base = profiles.Profiles();
    std::vector<TProfilTekstu> other = base;
    // Selecting 25 and 27 makes the answer the union of both profiles' contents, the set called
    // medicine below.
    for (TProfilTekstu& p : other) p.Selected = p.Code == 25 || p.Code == 27;

    // These are the only answers allowed: base has nothing selected and gives code 0, other gives
    // medicine, and selecting 14 gives geology. A mixture of two would mean a reader saw a
    // half-changed list.
    const TSubjectCodes none = Codes({0});
    const TSubjectCodes medicine = Codes({25, 42, 48, 60, 67, 68, 89}) | Codes({27, 87});
    const TSubjectCodes geology = Codes({14, 26, 105});
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r)
        readers.emplace_back([&] {
            while (!stop.load()) {
                const TSubjectCodes codes = profiles.SelectedCodes();
                if (!(codes == none || codes == medicine || codes == geology)) ++bad;
                TProfilTekstu p;
                // Position 0 has code 0 in every list used here, so any other code is an error.
                if (profiles.GetProfile(0, p) && p.Code != 0) ++bad;
            }
        });
    for (int round = 0; round < 300; ++round) {
        // Each round passes through medicine, geology and none in turn. The added profile is not
        // selected, so adding and deleting it must not change the answer.
        profiles.Assign(other);
        profiles.SelectByCodes(Codes({14}));
        profiles.Assign(base);
        const int user = profiles.AddProfile("tmp", 140);
        profiles.DeleteProfile(user);
    }
    // Must come before the joins, because the readers loop until they see it. The count is checked
    // after the joins, when no reader can still raise it.
    stop = true;
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(bad.load(), 0);
}

} // namespace
