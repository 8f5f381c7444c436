#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/untQXRConsts.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untRegistry.h"
#include "foundation/untSystemHelpers.h"
#include "platform/core/FileIO.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr int kCtrlAlt = ShiftBitCtrl | ShiftBitAlt;

// Keeps the hot-key registrations; keys in Taken belong to other programs.
class THotKeyPlatform : public TSettingsPlatform {
  public:
    // A registration fails only when its combination is in Taken; giving a key back succeeds every
    // time. The call is recorded before the answer, so refused attempts are in Calls as well.
    bool RegisterHotKey(int id, std::int32_t modifiers, std::int32_t key, bool doRegister) override {
        Calls.push_back({id, modifiers, key, doRegister});
        return !doRegister || !Taken.count({modifiers, key});
    }
    void ReportProblem(const std::string&) override {}
    std::string CurrentKeyboardLayout() const override { return Layout; }
    // Tests assign this to act as a user who switches the keyboard layout.
    std::string Layout = "00000415";
    struct TCall {
        int Id;
        std::int32_t Modifiers, Key;
        bool Register;
        // Lets a test compare a whole list of calls, in order, with one EXPECT_EQ.
        bool operator==(const TCall&) const = default;
    };
    std::vector<TCall> Calls;
    // Each pair is modifiers first, then key, with modifiers in HotKeyMod bits and not ShiftBit
    // ones. A pair in the other order would never match.
    std::set<std::pair<std::int32_t, std::int32_t>> Taken;
};

// Gives each test a settings object with defaults for AppModeTrans, and points the XDG data and
// config folders into the temporary folder so that nothing lands in the user's own.
class SettingsServicesTest : public TTempRegistryTest {
  protected:
    // The base goes first because the folders set here lie under dir_. The platform must be in
    // place before the settings object is built, since its set-up may already need it.
    void SetUp() override {
        TTempRegistryTest::SetUp();
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        platform_ = std::make_shared<THotKeyPlatform>();
        SetSettingsPlatform(platform_);
        settings_ = std::make_unique<TTransUstawienia>();
        settings_->InitDefaults(AppModeTrans);
    }
    // Undoes SetUp in reverse: the settings object goes while its platform and folders are still
    // set. The mode is reset because several tests change it and the next one would inherit it.
    void TearDown() override {
        settings_.reset();
        SetSettingsPlatform(nullptr);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        SetAppMode(AppModeTrans);
        TTempRegistryTest::TearDown();
    }
    TTransUstawienia& S() { return *settings_; }

    std::shared_ptr<THotKeyPlatform> platform_;
    std::unique_ptr<TTransUstawienia> settings_;
};

// ---------------------------------------------------------------- keyboard maps

TEST(KeyShortcuts, TextsOfKeysAndTheirComparison) {
    EXPECT_EQ(ShortcutText('T', ShiftBitCtrl), "Ctrl+T");
    // Modifiers come out in the fixed order Ctrl, Alt, Shift, whatever the order in which the bits
    // were joined.
    EXPECT_EQ(ShortcutText('A', ShiftBitShift | ShiftBitAlt | ShiftBitCtrl), "Ctrl+Alt+Shift+A");
    // Function keys count up from F1, so an offset of 4 is F5.
    EXPECT_EQ(ShortcutText(VkF1 + 4, ShiftBitAlt), "Alt+F5");
    EXPECT_EQ(ShortcutText(VkOemSlash, kCtrlAlt), "Ctrl+Alt+/");
    EXPECT_EQ(ShortcutText(VkOemQuote, 0), "'");
    EXPECT_EQ(ShortcutText(VkNumpad0 + 7, 0), "Num 7");
    EXPECT_EQ(ShortcutText(255, ShiftBitCtrl), "") << "a key without a name has no text";

    // Letter case and the order of modifiers do not matter, but the set of modifiers must be
    // equal. In "Ctrl++" the last plus is the key itself. Two empty texts are not the same, so
    // keys without a shortcut do not match each other.
    struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"Ctrl+Alt+A", "ctrl+alt+a", true},
        {"Shift+Ctrl+Alt+A", "Ctrl+Alt+Shift+A", true},
        {"Ctrl+Alt+A", "Ctrl+Alt+Shift+A", false},
        {"Ctrl+Alt+A", "Alt+A", false},
        {"Ctrl++", "Ctrl++", true},
        {"Ctrl+Alt+F1", "Ctrl+Alt+F", false},
        {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameShortcutText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Walks one lookup through language tag, key, modifiers and input form. A nonzero form makes the
// Spanish tag use the Polish map, which is why the expected language can differ from the tag.
TEST_F(SettingsServicesTest, KeysTypeTheLettersOfTheEditsMap) {
    const int spanish = LangSpanish, polish = LangPolish, russian = LangRussian;
    struct TCase {
        const char* name;
        int tag, key, shift;
        std::uint8_t format; // FormatTekstuIn
        bool found;
        // Letters are single bytes of the language's Windows code page, so a number means nothing
        // without its language: 0xF1 is ñ for Spanish but ń for Polish.
        std::uint8_t letter;
        TLanguageId language;
    } cases[] = {
        {"Ctrl+Alt+A in Polish", polish, 'A', kCtrlAlt, 0, true, 0xB9, LangPolish},
        {"with Shift (or Caps Lock) the capital", polish, 'A', kCtrlAlt | ShiftBitShift, 0, true, 0xA5, LangPolish},
        {"Ctrl+Alt+Z", polish, 'Z', kCtrlAlt, 0, true, 0xBF, LangPolish},
        {"Ctrl+A alone types nothing", polish, 'A', ShiftBitCtrl, 0, false, 0, 0},
        {"a key outside the map", polish, 'B', kCtrlAlt, 0, false, 0, 0},
        {"Ctrl+Alt+N in Spanish", spanish, 'N', kCtrlAlt, 0, true, 0xF1, LangSpanish},
        {"a map letter without a capital", spanish, VkOemSlash, kCtrlAlt | ShiftBitShift, 0, true, 0xBF, LangSpanish},
        {"an input form other than Cyrillic types Polish", spanish, 'N', kCtrlAlt, 1, true, 0xF1, LangPolish},
        {"English has no map", LangEnglish, 'A', kCtrlAlt, 0, false, 0, 0},
        {"a tag that names no language", 200, 'A', kCtrlAlt, 0, false, 0, 0},
        {"Russian keys on the Polish places", russian, 'A', 0, 0, true, 0xE0, LangRussian},
    };
    for (const TCase& c : cases) {
        S().FormatTekstuIn = c.format;
        TMappedLetter letter;
        ASSERT_EQ(S().FindMappedLetter(c.tag, c.key, c.shift, letter), c.found) << c.name;
        // Rows that find nothing carry zeros as fillers; there is no letter to compare.
        if (!c.found) continue;
        EXPECT_EQ(letter.Letter, c.letter) << c.name;
        EXPECT_EQ(letter.Language, c.language) << c.name;
    }
}

// Covers what the user can change in the maps: single shortcut texts, the switch of each map and
// the Russian layout.
TEST_F(SettingsServicesTest, UserShortcutsSwitchedOffMapsAndTheRussianLayout) {
    TMappedLetter letter;
    // The user moved ą to Ctrl+Alt+Q: the old shortcut types nothing.
    S().KeyMapTexts[LangPolish][0] = "Ctrl+Alt+Q";
    EXPECT_TRUE(S().FindMappedLetter(LangPolish, 'Q', kCtrlAlt, letter));
    // 0xB9 is ą in code page 1250. Position 0 of the texts still stands for the same letter; only
    // the key that types it has moved.
    EXPECT_EQ(letter.Letter, 0xB9);
    EXPECT_FALSE(S().FindMappedLetter(LangPolish, 'A', kCtrlAlt, letter));

    // A switched-off map passes the key on, unless the input form asks for
    // the Polish map, which types whatever its own switch says.
    S().KeyMapEnabled[LangSpanish] = false;
    EXPECT_FALSE(S().FindMappedLetter(LangSpanish, 'N', kCtrlAlt, letter));
    S().FormatTekstuIn = 3;
    S().KeyMapEnabled[LangPolish] = false;
    // Both switches are off here, yet the Spanish tag yields the Polish ń, because input form 3
    // selects the Polish map without asking its switch.
    EXPECT_TRUE(S().FindMappedLetter(LangSpanish, 'N', kCtrlAlt, letter));
    EXPECT_EQ(letter.Letter, 0xF1);
    // Back to form 0, so that the Russian lookups below use the map of their own tag.
    S().FormatTekstuIn = 0;

    // Layout 2: the keys of a Russian keyboard ("F" is А), shifted texts first.
    S().KeyMapLayout[LangRussian] = 2;
    // Shift picks the capital: 0xC0 is А in code page 1251. The lookup of A below has no Shift and
    // gives the small ф, 0xF4.
    ASSERT_TRUE(S().FindMappedLetter(LangRussian, 'F', ShiftBitShift, letter));
    EXPECT_EQ(letter.Letter, 0xC0);
    ASSERT_TRUE(S().FindMappedLetter(LangRussian, 'A', 0, letter));
    EXPECT_EQ(letter.Letter, 0xF4) << "A is ф there";
}

TEST_F(SettingsServicesTest, CodePagesAndTypingThroughTheLayout) {
    struct {
        std::int32_t codePage;
        TLanguageId language;
        bool suits;
    } pages[] = {
        {1250, LangPolish, true},    {1252, LangPolish, false},    {1250, LangHungarian, true},
        {1250, LangGerman, true},    {1252, LangGerman, true},     {1251, LangGerman, false},
        {1251, LangEnglish, true},   {1251, LangRussian, true},    {1250, LangRussian, false},
        {1252, LangSpanish, true},   {1250, LangSpanish, false},   {1250, LangPolish | 0x80, true},
    };
    // The last row of the table sets the high bit on the Polish id and expects the same answer for
    // 1250 as plain Polish gets.
    for (const auto& p : pages) {
        S().AnsiCodePage = p.codePage;
        EXPECT_EQ(S().CodePageSuits(p.language), p.suits) << p.codePage << " " << int(p.language);
    }

    S().AnsiCodePage = 1252;
    S().IsWin2000 = true;
    S().LiteryPodobne = false;
    // Typing through the layout is needed when the code page does not suit the language, similar
    // letters are off, and IsWin2000 or CzcionkaW2K is on. Code page 1252 does not suit Polish, so
    // the steps below can switch one condition at a time.
    EXPECT_TRUE(S().NeedsKeyboardTyping(LangPolish));
    EXPECT_FALSE(S().NeedsKeyboardTyping(LangEnglish));
    S().LiteryPodobne = true;
    EXPECT_FALSE(S().NeedsKeyboardTyping(LangPolish)) << "similar letters need no layout";
    S().LiteryPodobne = false;
    S().IsWin2000 = false;
    S().CzcionkaW2K = false;
    // With both IsWin2000 and CzcionkaW2K off the answer is no, even though the code page still
    // does not suit Polish.
    EXPECT_FALSE(S().NeedsKeyboardTyping(LangPolish));
    S().CzcionkaW2K = true;
    EXPECT_TRUE(S().NeedsKeyboardTyping(LangPolish));
}

// AskRussianLayoutFlag holds a pending question. Whether it is put to the user depends on the
// application mode, and an answer uses it up.
TEST_F(SettingsServicesTest, TheRussianLayoutIsAskedOnceInTheModesThatType) {
    int asked = 0;
    const auto yes = [&](const std::u16string& question) {
        ++asked;
        EXPECT_FALSE(question.empty());
        return true;
    };
    S().AskRussianLayout(yes);
    EXPECT_EQ(asked, 0) << "no load asked for it";

    S().AskRussianLayoutFlag = true;
    SetAppMode(AppModeTrInt);
    S().AskRussianLayout(yes);
    EXPECT_EQ(asked, 0);
    // In this mode the question is only put off: the flag stays set, so a later call in another
    // mode can still ask.
    EXPECT_TRUE(S().AskRussianLayoutFlag);

    SetAppMode(AppModeTrans);
    S().AskRussianLayout(yes);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(S().KeyMapLayout[LangRussian], 2);
    EXPECT_FALSE(S().AskRussianLayoutFlag);
    // The first answer cleared the flag, so this call is silent and the counter stays at 1.
    S().AskRussianLayout(yes);
    EXPECT_EQ(asked, 1);

    S().AskRussianLayoutFlag = true;
    SetAppMode(AppModeExtDict);
    S().AskRussianLayout([](const std::u16string&) { return false; });
    // "No" is stored as well: it sets layout 1 over the 2 left by the earlier "yes".
    EXPECT_EQ(S().KeyMapLayout[LangRussian], 1);
}

TEST_F(SettingsServicesTest, LockingTakesTheLayoutActiveNow) {
    platform_->Layout = "0000040a";
    // Locking copies the layout that the platform reports at this moment into LockedLayout.
    S().SetLockLayout(true);
    EXPECT_TRUE(S().BlokujUkladKlawiatury);
    EXPECT_EQ(S().LockedLayout, "0000040a");
    // The layout changes before unlocking, so an unlock that read it again would be noticed.
    platform_->Layout = "00000419";
    S().SetLockLayout(false);
    EXPECT_FALSE(S().BlokujUkladKlawiatury);
    EXPECT_EQ(S().LockedLayout, "0000040a") << "unlocking keeps the last locked layout";
}

// Keys, tags and lists out of range find nothing and touch nothing.
TEST_F(SettingsServicesTest, OutOfRangeKeysTagsAndMapsTypeNothing) {
    TMappedLetter letter;
    // The smallest int is written as a subtraction because the literal 0x80000000 would be
    // unsigned.
    for (int tag : {-1, 13, 255, -0x7FFFFFFF - 1, 0x7FFFFFFF})
        EXPECT_FALSE(S().FindMappedLetter(tag, 'A', kCtrlAlt, letter)) << tag;
    // The shift value -1 has every modifier bit on, so a refusal here is due to the key and not to
    // a missing Ctrl or Alt. The key 0x10000 + 'A' is refused too; it is not cut to its low 16
    // bits as a hot key is.
    for (int key : {-1, 0, 30, 256, 0x10000 + 'A', -0x7FFFFFFF - 1, 0x7FFFFFFF})
        EXPECT_FALSE(S().FindMappedLetter(LangPolish, key, -1, letter)) << key;
    // Unknown modifier bits are ignored: Ctrl and Alt are among those set, so the letter is still
    // found.
    for (int shift : {-1, 0x7FFFFFFF}) EXPECT_TRUE(S().FindMappedLetter(LangPolish, 'A', shift, letter));
    EXPECT_EQ(ShortcutText(-0x7FFFFFFF - 1, -1), "");
    EXPECT_EQ(ShortcutText(0x7FFFFFFF, -1), "");

    // A shortcut text past the keys of the map types nothing.
    std::vector<std::string>& polish = S().KeyMapTexts[LangPolish];
    // The list grows to 20 entries, with "Ctrl+Alt+Y" in the added ones, and the push puts
    // "Ctrl+Alt+Q" at position 20. Neither position belongs to a key of the map, so neither text
    // may type a letter.
    polish.resize(20, "Ctrl+Alt+Y");
    polish.push_back("Ctrl+Alt+Q");
    EXPECT_FALSE(S().FindMappedLetter(LangPolish, 'Q', kCtrlAlt, letter));
    EXPECT_FALSE(S().FindMappedLetter(LangPolish, 'Y', kCtrlAlt, letter)) << "position 10 is past the nine keys";
    polish.clear();
    // With no texts left, even the default key of ą finds nothing, and the lookup must not read
    // past the empty list.
    EXPECT_FALSE(S().FindMappedLetter(LangPolish, 'A', kCtrlAlt, letter));
    S().KeyMapLayout[LangRussian] = 2;
    // Layout 2 takes its texts from the alternative list, so emptying that list disables the F key
    // found in the earlier test.
    S().KeyMapAltTexts[LangRussian].clear();
    EXPECT_FALSE(S().FindMappedLetter(LangRussian, 'F', 0, letter));

    // Ids that name no language count as suited, so they do not call for typing through the
    // layout.
    for (int language : {13, 127, 255}) {
        S().AnsiCodePage = 1252;
        EXPECT_TRUE(S().CodePageSuits(static_cast<TLanguageId>(language)));
    }
}

// ---------------------------------------------------------------- hot key

TEST_F(SettingsServicesTest, HotKeyTrialsRegistrationAndChange) {
    using TCall = THotKeyPlatform::TCall;
    // The hot key keeps its modifiers in HotKeyMod bits, while ShortcutText takes ShiftBit ones;
    // they must be converted before they are shown or compared.
    EXPECT_EQ(ShortcutText(S().HotKey, HotKeyModsToShiftBits(S().HotKeyModifier)), "Ctrl+T") << "the default";
    S().HotKey = 'T';
    S().HotKeyModifier = HotKeyModCtrl;
    S().SetHotKeyEnabled(true);
    // The hot key in use is registered under id 1, while trials use id 2, so a trial cannot
    // disturb it.
    EXPECT_EQ(platform_->Calls, (std::vector<TCall>{{1, HotKeyModCtrl, 'T', true}}));

    // The registered key itself is free without a trial.
    platform_->Calls.clear();
    EXPECT_TRUE(S().HotKeyFree('T', ShiftBitCtrl));
    EXPECT_TRUE(platform_->Calls.empty());

    // Another key is tried under id 2 and given back at once.
    EXPECT_TRUE(S().HotKeyFree('Y', ShiftBitCtrl | ShiftBitAlt));
    EXPECT_EQ(platform_->Calls, (std::vector<TCall>{{2, HotKeyModCtrl | HotKeyModAlt, 'Y', true},
                                                    {2, HotKeyModCtrl | HotKeyModAlt, 'Y', false}}));

    // A key of another program is not free and is not stored.
    platform_->Taken.insert({HotKeyModAlt, 'K'});
    EXPECT_FALSE(S().SetHotKey('K', ShiftBitAlt));
    // The refusal comes before anything is stored, so the old key stays in force.
    EXPECT_EQ(S().HotKey, 'T');

    // A free key replaces the hot key and is registered in its place.
    platform_->Calls.clear();
    EXPECT_TRUE(S().SetHotKey('Y', ShiftBitCtrl | ShiftBitShift));
    EXPECT_EQ(S().HotKey, 'Y');
    EXPECT_EQ(S().HotKeyModifier, HotKeyModCtrl | HotKeyModShift);
    // Trial calls may come first, so only the last two calls are fixed: the old key is released,
    // then the new one is registered under the same id 1.
    ASSERT_GE(platform_->Calls.size(), 2u);
    EXPECT_EQ(platform_->Calls[platform_->Calls.size() - 2], (TCall{1, HotKeyModCtrl, 'T', false}));
    EXPECT_EQ(platform_->Calls.back(), (TCall{1, HotKeyModCtrl | HotKeyModShift, 'Y', true}));
    EXPECT_TRUE(S().HotKeyWlaczony);

    // A code past 16 bits is taken as its low 16 bits.
    platform_->Calls.clear();
    EXPECT_TRUE(S().HotKeyFree(0x10000 + 'Y', -1));
    // An assertion, because the lines below read the first call and would go out of bounds on an
    // empty list.
    ASSERT_FALSE(platform_->Calls.empty());
    EXPECT_EQ(platform_->Calls[0].Key, 'Y');
    // A shift value with all bits on turns into just the three known modifiers.
    EXPECT_EQ(platform_->Calls[0].Modifiers, HotKeyModCtrl | HotKeyModAlt | HotKeyModShift);
}

// ---------------------------------------------------------------- updates

class UpdaterTest : public SettingsServicesTest {
  protected:
    // The hooks are set after the base has built the settings object, since they are fields of it.
    void SetUp() override {
        SettingsServicesTest::SetUp();
        // Ends in a slash because the updater's name is appended directly.
        folder_ = (dir_ / "program").string() + "/";
        std::filesystem::create_directories(folder_);
        S().ServiceHooks.ProgramFolder = folder_;
        // Records the start and runs nothing. Started grows with each call until a test clears it,
        // while Arguments keeps only those of the last call.
        S().ServiceHooks.StartProgram = [this](const std::string& program, const std::vector<std::string>& args) {
            Started.push_back(program);
            Arguments = args;
            return true;
        };
        // Noon of 14 December 2026, local time.
        struct tm noon {};
        // In struct tm years count from 1900 and months from 0, so 126 and 11 mean December 2026.
        noon.tm_year = 126;
        noon.tm_mon = 11;
        noon.tm_mday = 14;
        noon.tm_hour = 12;
        // A negative value lets mktime work out whether summer time applies in the local zone.
        noon.tm_isdst = -1;
        const std::int64_t now = ::mktime(&noon);
        // The time is captured by value because the local variable is gone when the hook runs.
        S().ServiceHooks.Now = [now] { return now; };
        S().JezykInterfejsu = LangPolish;
    }
    // The updater counts as present when this file is there; its content does not matter, as the
    // hook never runs it.
    void InstallUpdater() { std::ofstream(folder_ + "Vertupd") << "#"; }
    // Writes straight to the registry and not through SetUpdateOptions, which stores nothing while
    // the updater is missing and could not store a malformed date.
    void StoreCheck(bool check, std::int32_t days, const std::string& last) {
        const std::string& key = AppConst().RegistryKey;
        ASSERT_TRUE(WriteRegBool(TRegRoot::CurrentUser, key, "UpdateAutoCheck", check));
        ASSERT_TRUE(WriteRegInt(TRegRoot::CurrentUser, key, "UpdateAutoCheckDays", days));
        ASSERT_EQ(Store().WriteStr(TRegRoot::CurrentUser, key, "UpdateLastCheck", last), TRegStatus::Ok);
    }
    std::string folder_;
    std::vector<std::string> Started;
    std::vector<std::string> Arguments;
};

TEST_F(UpdaterTest, AMissingUpdaterShowsTheDefaultsAndWritesNothing) {
    StoreCheck(true, 5, "2000-01-01");
    EXPECT_FALSE(S().UpdaterPresent());
    // Both variables start with values other than the expected ones, so a call that leaves them
    // alone fails the test.
    bool check = true;
    std::int32_t days = 0;
    S().GetUpdateOptions(check, days);
    EXPECT_FALSE(check);
    EXPECT_EQ(days, 30);
    S().SetUpdateOptions(false, 77);
    std::int32_t stored = 0;
    ASSERT_TRUE(ReadRegInt(TRegRoot::CurrentUser, AppConst().RegistryKey, "UpdateAutoCheckDays", stored));
    // The 77 was not written: the 5 from StoreCheck is still there.
    EXPECT_EQ(stored, 5);
    EXPECT_FALSE(S().RunUpdater(true));
    EXPECT_FALSE(S().AutoUpdateCheck(true));
    EXPECT_TRUE(Started.empty());
}

TEST_F(UpdaterTest, OptionsOfAPresentUpdater) {
    InstallUpdater();
    ASSERT_TRUE(S().UpdaterPresent());
    bool check = true;
    std::int32_t days = 0;
    S().GetUpdateOptions(check, days);
    EXPECT_FALSE(check) << "nothing stored yet";
    EXPECT_EQ(days, 30);
    S().SetUpdateOptions(true, 12);
    S().GetUpdateOptions(check, days);
    EXPECT_TRUE(check);
    EXPECT_EQ(days, 12);
}

TEST_F(UpdaterTest, TheAutomaticCheckRunsWhenItsDaysHavePassed) {
    InstallUpdater();
    // Kept outside the table because a row holds only a pointer to the text, which must stay valid
    // through the loop.
    const std::string longDate(1 << 16, '1');
    // A check runs when the days since the last one reach the period. From 14 November to 14
    // December is 30 days, so 30 runs and 15 November, with 29, does not. A date six days ahead
    // gives -6, which is below a period of 0. Text that is not exactly one valid date runs
    // nothing, whatever the period.
    struct {
        const char* name;
        bool check;
        std::int32_t days;
        const char* last;
        bool runs;
    } cases[] = {
        {"30 days of 30", true, 30, "2026-11-14", true},
        {"29 days of 30", true, 30, "2026-11-15", false},
        {"the Polish short form", true, 30, "14.11.2026", true},
        {"switched off", false, 30, "2026-01-01", false},
        {"across a leap day", true, 366, "2025-12-13", true},
        {"a date that is no date", true, 30, "yesterday", false},
        {"a day the month lacks", true, 30, "2026-02-30", false},
        {"empty", true, 30, "", false},
        {"a last check in the future", true, 0, "2026-12-20", false},
        {"no days to wait", true, 0, "2026-12-14", true},
        {"a negative period", true, -0x7FFFFFFF - 1, "2026-12-14", true},
        {"the longest period", true, 0x7FFFFFFF, "1900-01-01", false},
        {"a year before the calendar's", true, 30, "0001-01-01", false},
        {"a date and more", true, 30, "2026-11-14x", false},
        {"a long text", true, 30, longDate.c_str(), false},
    };
    for (const auto& c : cases) {
        Started.clear();
        StoreCheck(c.check, c.days, c.last);
        EXPECT_EQ(S().AutoUpdateCheck(true), c.runs) << c.name;
        // The returned value and the recorded starts must agree, so a true without a start, or a
        // double start, fails.
        EXPECT_EQ(Started.size(), c.runs ? 1u : 0u) << c.name;
    }
    Started.clear();
    StoreCheck(true, 30, "2026-11-14");
    ASSERT_TRUE(S().AutoUpdateCheck(true));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0], folder_ + "Vertupd");
    // The language argument comes from the interface language set in SetUp. The automatic check
    // adds "/s", which RunUpdater(false) below leaves out.
    EXPECT_EQ(Arguments, (std::vector<std::string>{"/lang:pl", "/s"}));
    ASSERT_TRUE(S().RunUpdater(false));
    EXPECT_EQ(Arguments, (std::vector<std::string>{"/lang:pl"}));
}

TEST_F(UpdaterTest, AStoredValueOfTheWrongTypeRunsNoCheck) {
    InstallUpdater();
    StoreCheck(true, 30, "2026-11-14");
    // The number replaces the text under the same name. Its digits look like a date, but a value
    // that is not a string counts as no date.
    ASSERT_TRUE(WriteRegInt(TRegRoot::CurrentUser, AppConst().RegistryKey, "UpdateLastCheck", 20261114));
    EXPECT_FALSE(S().AutoUpdateCheck(true));
    EXPECT_TRUE(Started.empty());
}

// ---------------------------------------------------------------- autostart

// The arguments of an Exec line, read back by the desktop-entry rules: the
// string escapes of the value first, then the quoting of the arguments.
std::vector<std::string> ExecArguments(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // First pass: two backslashes become one, and a lone backslash at the very end stays as it
        // is.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            unescaped += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            unescaped += value[i];
        }
    }
    std::vector<std::string> args;
    std::string current;
    // The second flag marks that an argument has begun. It keeps an empty quoted argument, while
    // several blanks in a row add nothing.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted) {
            // Inside quotes a backslash makes the next character plain. Two backslashes before a
            // dollar sign in the file are one after the first pass, and here only the dollar sign
            // remains.
            if (c == '\\' && i + 1 < unescaped.size()) {
                current += unescaped[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ') {
            if (any) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) args.push_back(current);
    // "%%" is a "%"; a lone "%" would start a field code.
    for (std::string& arg : args) {
        std::string plain;
        for (std::size_t i = 0; i < arg.size(); ++i) {
            plain += arg[i];
            // The second sign of a pair is skipped, so "100%%" gives "100%". A single sign fails
            // the test here, inside the helper.
            if (arg[i] == '%') {
                EXPECT_TRUE(i + 1 < arg.size() && arg[i + 1] == '%') << arg;
                ++i;
            }
        }
        arg = plain;
    }
    return args;
}

// Gives the text after the first "Exec=", or an empty string when there is no such line or no
// file.
std::string ExecLine(const std::string& entry) {
    std::ifstream in(entry);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    return "";
}

TEST_F(SettingsServicesTest, StartWithTheDesktopOnlyInTheDictionaryMode) {
    const std::string entry = AutostartEntryPath();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
    // entry must lie in the temporary autostart folder.
    ASSERT_EQ(entry.rfind((dir_ / "config" / "autostart").string() + "/", 0), 0u) << entry;

    // A path with a blank, quotes and the characters a desktop would read.
    const std::string program = (dir_ / "my \"best\" $HOME `x` 100%\\prog").string();
    S().ServiceHooks.ProgramPath = program;
    S().DictionaryPair = LanguagesToDirection(LangSpanish, LangPolish);
    SetAppMode(AppModeExtDict);
    S().SetRunAtStartup(true);
    EXPECT_TRUE(S().UruchomPrzyStarcie);
    const std::string exec = ExecLine(entry);
    // Compares the arguments read back and not the raw line, so the quoting may change as long as
    // a desktop would get the same three arguments.
    EXPECT_EQ(ExecArguments(exec),
              (std::vector<std::string>{program, ModeSwitch(AppModeExtDict, S().DictionaryPair), "/m"}))
        << exec;

    // Another mode stores false and removes the entry.
    SetAppMode(AppModeTrans);
    // The argument is true again; the mode alone makes the difference, and the entry written above
    // must disappear.
    S().SetRunAtStartup(true);
    EXPECT_FALSE(S().UruchomPrzyStarcie);
    EXPECT_FALSE(std::filesystem::exists(entry));

    // A path that cannot stand in an Exec line gets no entry.
    SetAppMode(AppModeExtDict);
    S().ServiceHooks.ProgramPath = "/opt/two\nlines";
    S().SetRunAtStartup(true);
    // The step before removed the entry, so a file found here could only come from this call.
    EXPECT_FALSE(std::filesystem::exists(entry));
}

// ---------------------------------------------------------------- documents and marks

TEST_F(SettingsServicesTest, NewDocumentNamesSkipTheFilesOfTheCurrentFolder) {
    // Names are checked against the current folder, which belongs to the whole process, so it is
    // remembered here and restored at the end.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::ofstream("Dokument1.rtf") << "{\\rtf1}";
    std::ofstream("Dokument3_tlum.rtf") << "{\\rtf1}";
    // Number 1 is taken by a document, so the first free number is 2.
    EXPECT_EQ(S().NewDocumentName(), "Dokument2.rtf");
    EXPECT_EQ(S().NewDocumentName(), "Dokument4.rtf") << "a translation of number 3 is there";
    // The counter holds the next number to try, so numbers already given out are not offered again
    // even though no file was created.
    EXPECT_EQ(S().NewDocumentCounter, 5);
    S().DomyslneRozszerzenie = std::string(5000, 'x') + "/../%s%n";
    // An overlong extension with path and format characters is not used; the name falls back to
    // "rtf".
    EXPECT_EQ(S().NewDocumentName(), "Dokument5.rtf");
    // A Spanish interface names them in Spanish.
    const TLanguageId ui = S().JezykInterfejsu;
    S().JezykInterfejsu = LangSpanish;
    // The counter goes on across interface languages: only the word changes, not the numbering.
    EXPECT_EQ(S().NewDocumentName(), "Documento6.rtf");
    S().JezykInterfejsu = ui;
    std::filesystem::current_path(old);
}

TEST_F(SettingsServicesTest, TheUnknownWordMarking) {
    // The mark is changed as a local copy and takes effect through Set, so each change below is
    // followed by a call to it.
    TSettingsFont mark = S().NieznaneCzcionka.Get();
    mark.Colour = ColourRed;
    mark.Style = 0;
    S().NieznaneCzcionka.Set(mark);
    TSettingsFont font;
    font.Colour = ColourRed;
    font.Style = FontStyleBold;
    EXPECT_TRUE(S().IsUnknownMarkFont(font)) << "a mark without a style matches any style";
    font.Colour = ColourBlue;
    // Without a style in the mark, the colour alone decides.
    EXPECT_FALSE(S().IsUnknownMarkFont(font));

    mark.Style = FontStyleItalic;
    S().NieznaneCzcionka.Set(mark);
    EXPECT_TRUE(S().IsUnknownMarkAttr(FontStyleItalic, ColourRed));
    // Once the mark has a style, it must match exactly: bold added to italic is no longer the
    // mark.
    EXPECT_FALSE(S().IsUnknownMarkAttr(FontStyleItalic | FontStyleBold, ColourRed));
    S().ZaznaczNieznane = false;
    // With marking switched off, even the exact style and colour matched above no longer count.
    EXPECT_FALSE(S().IsUnknownMarkAttr(FontStyleItalic, ColourRed));
}

} // namespace
