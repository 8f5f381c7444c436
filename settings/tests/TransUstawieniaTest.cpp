/*
 * Follows a settings object through its life: start-up defaults, loading from the registry store,
 * setters with their events, and saving. Most tests put values into a temporary store, start a new
 * object on it and compare its fields, then save and read the store again. InitDefaults has to run
 * before Load, because the command line it takes decides the mode and so the key that is read. The
 * option tables give names, defaults and member pointers, which lets one loop check many options.
 * The application mode, the platform object, the product constants and the dictionary sets belong
 * to the whole process, so tests put them back or run in a process of their own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untTransTeksty.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/tests/FreshProcess.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "settings/untTransUstawieniaTables.h"
#include "settings/untUnitConversions.h"

namespace {

// The translator's options live under Trans and the dictionary window's under ExtDict. Profiles
// and keyboard maps are subkeys beside them, directly under the base key.
const std::string kBase = "SOFTWARE\\Talvik\\Vertanix";
const std::string kTrans = kBase + "\\Trans";
const std::string kExtDict = kBase + "\\ExtDict";

// Keeps the problem reports instead of printing them.
class TRecordingPlatform : public TSettingsPlatform {
  public:
    void ReportProblem(const std::string& text) override { Reports.push_back(text); }
    void SetApplicationTitle(const std::u16string& title) override { Title = title; }
    void SetApplicationIcon(const std::string& resourceName) override { Icons.push_back(resourceName); }
    // Keeps the last call only, so a test sees the font and language in force once all steps of a
    // start are done.
    void SetScreenFonts(const TSettingsFont& font, TLanguageId language) override {
        ScreenFont = font;
        ScreenFontLanguage = language;
    }
    // A face lacks the Russian script when a test has listed it in WithoutRussian; for other
    // character sets the answer is yes.
    bool FontHasScript(const std::string& face, int charset) const override {
        return charset != CharsetRussian || !WithoutRussian.count(face);
    }
    // To be filled before InitDefaults, which chooses the Cyrillic face.
    std::set<std::string> WithoutRussian;
    std::vector<std::string> Reports;
    std::u16string Title;
    std::vector<std::string> Icons;
    TSettingsFont ScreenFont;
    int ScreenFontLanguage = -1;
};

// A settings object of the test's own, as the program body starts it.
class SettingsTest : public TTempRegistryTest {
  protected:
    // A member of the fixture, so that the code run in a fresh process can still use dir_ and the
    // other protected members.
    void SwitchingTheUserDictionarySavesAndReloadsBetweenItsHandlersBody();
    // The base fixture goes first because dir_ comes from it. The platform is installed before a
    // test creates its settings object, so that reports and titles from the very start are
    // recorded.
    void SetUp() override {
        TTempRegistryTest::SetUp();
        // XDG_DATA_HOME is pointed below the temporary directory, which keeps user data written by
        // a test out of the real home of whoever runs it.
        dataHome_ = dir_ / "data";
        ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
        platform_ = std::make_shared<TRecordingPlatform>();
        SetSettingsPlatform(platform_);
    }
    // The platform object, the environment variable and the application mode outlive the fixture.
    // A test started with a dictionary command line leaves the process in that mode, so the
    // translator mode is put back for whatever reads it next.
    void TearDown() override {
        SetSettingsPlatform(nullptr);
        ::unsetenv("XDG_DATA_HOME");
        SetAppMode(AppModeTrans);
        TTempRegistryTest::TearDown();
    }

    // The order matters: InitDefaults may switch the mode from the arguments, and Load then reads
    // the key of that mode.
    static void Start(TTransUstawienia& s, std::vector<std::string> args = {}) {
        s.InitDefaults(AppModeTrans, args);
        s.Load();
    }

    // The status is checked here, so a missing or wrongly typed value fails with its key and name,
    // apart from the caller's own comparison.
    std::int32_t StoredInt(const std::string& key, const std::string& name) const {
        std::int32_t v = -12345;
        EXPECT_EQ(Store().ReadInt(TRegRoot::CurrentUser, key, name, v), TRegStatus::Ok) << key << " " << name;
        return v;
    }
    // A failed ASSERT leaves this helper, not the calling test, which carries on with its next
    // line and is still marked as failed.
    void PutInt(const std::string& key, const std::string& name, std::int32_t v) {
        ASSERT_EQ(Store().WriteInt(TRegRoot::CurrentUser, key, name, v), TRegStatus::Ok);
    }
    void PutStr(const std::string& key, const std::string& name, const std::string& v) {
        ASSERT_EQ(Store().WriteStr(TRegRoot::CurrentUser, key, name, v), TRegStatus::Ok);
    }

    std::filesystem::path dataHome_;
    std::shared_ptr<TRecordingPlatform> platform_;
};

// The user-dictionary list of the translator's pair.
TSlownikiUzytkownika& UserDictionariesOf(const TTransUstawienia& s) {
    // The pair number is split into its two languages to find the set. The result is a reference
    // into the process-wide sets, so an entry added through it is part of the next save.
    TLanguageId source = 0, target = 0;
    DirectionLanguages(s.TranslatorPair, source, target);
    return DictionarySets().SetOfPair(source, target).UserDictionaries;
}

// An unknown name records a failure and gives the first row, because a reference has to refer to
// something. The table must therefore not be empty.
const TOptionRow& Row(std::span<const TOptionRow> rows, const std::string& name) {
    for (const TOptionRow& row : rows)
        if (name == row.Name) return row;
    ADD_FAILURE() << "no row " << name;
    return rows[0];
}

// The option of an integer-like row as a number.
std::int32_t Value(const TTransUstawienia& s, const TOptionRow& row) {
    // A row holds a pointer to a member of the settings class, and s.*row.IntField reads that
    // option from this object. A Bool becomes 0 or 1, so that it compares directly with stored
    // integers and with row.Default.
    switch (row.Kind) {
    case TOptionKind::Bool: return (s.*row.BoolField) ? 1 : 0;
    case TOptionKind::Int: return s.*row.IntField;
    case TOptionKind::Byte: return s.*row.ByteField;
    default: ADD_FAILURE() << row.Name << " is not a number"; return 0;
    }
}

TEST(SettingsTables, RowsAreCompleteAndNamedOnce) {
    // The sizes are written out so that a row added or lost by accident is noticed; a deliberate
    // change has to be repeated here.
    EXPECT_EQ(TranslatorOptionRows().size(), 139u);
    EXPECT_EQ(DictionaryOptionRows().size(), 45u);
    for (const auto rows :
         {TranslatorOptionRows(), TranslatorGeometryRows(), DictionaryOptionRows(), DeveloperOptionRows()}) {
        // The set is new for each table, since a name may occur in two of them. JezykInterfejsu is
        // in both the translator and the dictionary table, which are stored under different keys.
        std::set<std::string> names;
        for (const TOptionRow& row : rows) {
            EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
            // A row needs somewhere to put its value. History rows are exempt from the member
            // pointer, as their many numbered values make up one list.
            const bool hasField = row.BoolField || row.IntField || row.ByteField || row.StrField || row.FontField ||
                                  row.Kind == TOptionKind::History;
            EXPECT_TRUE(hasField) << row.Name;
            // A setter takes the place of a plain assignment, so its type has to fit the kind of
            // the row: BoolSetter for Bool, IntSetter for Int.
            EXPECT_TRUE(!row.BoolSetter || row.Kind == TOptionKind::Bool) << row.Name;
            EXPECT_TRUE(!row.IntSetter || row.Kind == TOptionKind::Int) << row.Name;
        }
    }
}

TEST_F(SettingsTest, FirstStartWritesEveryRowAtItsDefaultAndThePredefinedProfiles) {
    TTransUstawienia s;
    // The first start writes well over a hundred options and 61 profiles. Five seconds is a loose
    // limit that catches a gross slowdown without failing on a busy machine.
    const auto started = std::chrono::steady_clock::now();
    Start(s);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(s.LastProblems().empty());
    for (const TOptionRow& row : TranslatorOptionRows()) {
        switch (row.Kind) {
        case TOptionKind::Bool:
        case TOptionKind::Int:
        case TOptionKind::Byte:
            // The default language comes from the product constants and not from the row, so this
            // option is compared apart from the rest.
            if (row.Name == std::string("JezykInterfejsu")) {
                EXPECT_EQ(StoredInt(kTrans, row.Name), AppConst().DefaultUiLanguage);
            } else if (row.Name == std::string("PasekWymowy")) {
                EXPECT_EQ(StoredInt(kTrans, row.Name), 0); // no speech feature in this product
            } else {
                // Both sides are compared, because a default could be right in the object and
                // wrong in the store, or the other way round.
                EXPECT_EQ(StoredInt(kTrans, row.Name), row.Default) << row.Name;
                EXPECT_EQ(Value(s, row), row.Default) << row.Name;
            }
            break;
        case TOptionKind::Str: {
            std::string v;
            EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kTrans, row.Name, v), TRegStatus::Ok);
            EXPECT_EQ(v, row.StrDefault);
            break;
        }
        case TOptionKind::Font: {
            const TSettingsFont font = (s.*row.FontField).Get();
            // A font is stored as several values named after the row plus a suffix, such as
            // CzcionkaInterfejsuName and CzcionkaInterfejsuSize. A row whose mask lacks the name
            // is checked by its colour value instead.
            if (row.FontMask & FontPropName) {
                std::string name;
                EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kTrans, row.Name + std::string("Name"), name),
                          TRegStatus::Ok);
                EXPECT_EQ(name, "Arial");
                EXPECT_EQ(StoredInt(kTrans, row.Name + std::string("Size")), font.Size);
            } else {
                EXPECT_EQ(StoredInt(kTrans, row.Name + std::string("Colour")), font.Colour) << row.Name;
            }
            break;
        }
        case TOptionKind::History: break;
        }
    }
    EXPECT_EQ(s.CzcionkaSlownika.Get().Size, 12);
    EXPECT_EQ(s.CzcionkaListySlow.Get(), s.CzcionkaInterfejsu.Get());
    EXPECT_EQ(s.WieloznaczneCzcionka.Get().Colour, ColourTeal);
    std::vector<std::string> profiles;
    ASSERT_EQ(Store().GetKeyNames(TRegRoot::CurrentUser, kBase + "\\Profiles", profiles), TRegStatus::Ok);
    EXPECT_EQ(profiles.size(), 61u);
    EXPECT_EQ(s.Profiles().Count(), 61);
    // The keyboard maps of both offered languages.
    EXPECT_EQ(StoredInt(kBase + "\\es", "ES"), 1);
    EXPECT_EQ(StoredInt(kBase + "\\pl", "PL_TabNr"), 1);
    // English is not among the offered languages, so a first start makes no keyboard map key for
    // it.
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kBase + "\\en"));
}

TEST_F(SettingsTest, LoadRulesAndAWrongTypedValueThatSkipsOnlyItself) {
    {
        // The first object fills the store with defaults and is gone before the cases begin, so
        // each case differs from a normal store in known places only.
        TTransUstawienia first;
        Start(first);
    }
    // An out-of-range choice falls back to the default: DeuZaimekSie 7 gives 4, EnZaimekYouEnPl 8
    // gives 0. Byte options keep the low byte before the check, so 263, which is 256 + 7, loads as
    // 7, and 256 + 4 gives working mode 4. Booleans turn any other number than 0 into 1.
    // ArchiwumProcent 250 and KopiujTekstZrodlowy 9 show options loaded without a limit.
    const struct {
        const char* name;
        std::int32_t stored;
        std::int32_t loaded;
    } cases[] = {
        {"DeuZaimekSie", 7, 4},        {"FrZaimekVousFrDe", 5, 1},   {"EnZaimekYouEnPl", 8, 0},
        {"EnZaimekYouEnPl", 263, 7},   {"EnZaimekYouEnDe", 3, 0},    {"EsTekstWyjsciowy", -3, 0},
        {"EnTekstWyjsciowy", -1, 0},   {"ArchiwumProcent", 250, 250}, {"KopiujTekstZrodlowy", 9, 9},
        {"FormatTekstuIn", 8, 0},      {"FormatTekstuIn", 5, 5},     {"WyswietlajWymowe", 3, 0},
        {"RusWyswietlajPodHaslem", 9, 9}, {"ItZaimekLoro", 3, 0},    {"DeuSS", 0, 0},
        {"UzywajArchiwum", 7, 1},      {"HotKey", 65, 65},           {"TrybPracy", 12, 0},
        {"TrybPracy", 17, 0},          {"TrybPracy", 3, 3},          {"TrybPracy", 256 + 4, 4},
        {"JezykInterfejsu", 5, 5},     {"JezykInterfejsu", 3, 0},    {"AutozapisTimeMin", 25, 25},
        // Read only by products with the speech feature or a similar-letters map.
        {"PasekWymowy", 1, 0},         {"CzcionkaW2K", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
        PutInt(kTrans, c.name, c.stored);
        // A string where an integer belongs, early in the table, and one late.
        PutStr(kTrans, "TransWszystkieSlowniki", "yes");
        PutStr(kTrans, "HotKeyWlaczony", "1");
        PutInt(kTrans, "UsuwajPrzetlumaczone", 0);
        TTransUstawienia s;
        // The recorder lives through all the cases, so old reports have to go before each start.
        // Two bad values still make a single report.
        platform_->Reports.clear();
        Start(s);
        EXPECT_EQ(platform_->Reports.size(), 1u); // once for the whole load
        EXPECT_EQ(Value(s, Row(TranslatorOptionRows(), c.name)), c.loaded);
        EXPECT_FALSE(s.UsuwajPrzetlumaczone); // read after the bad values
        EXPECT_EQ(s.LastProblems(), (std::vector<std::string>{"Trans\\TransWszystkieSlowniki", "Trans\\HotKeyWlaczony"}));
        // Back to the default, so that the next case starts from the same store. Some names have
        // several cases, and others would otherwise pile up changes.
        PutInt(kTrans, c.name, Row(TranslatorOptionRows(), c.name).Default);
    }

    // The save that follows a damaged load keeps the values read after the
    // damage and puts a proper value in place of the bad one.
    PutInt(kTrans, "ArchiwumProcent", 60);
    TTransUstawienia s;
    Start(s);
    s.SaveTranslatorModes();
    EXPECT_EQ(StoredInt(kTrans, "UsuwajPrzetlumaczone"), 0);
    EXPECT_EQ(StoredInt(kTrans, "ArchiwumProcent"), 60);
    // The bad strings did not reach the fields, so the save writes the fields' own 0 over them.
    // The text "1" is not read as the number 1.
    EXPECT_EQ(StoredInt(kTrans, "TransWszystkieSlowniki"), 0);
    EXPECT_EQ(StoredInt(kTrans, "HotKeyWlaczony"), 0);
}

// The values read by steps of their own, before the table: one of the wrong
// type is skipped like any other, and what comes before and after it loads.
TEST_F(SettingsTest, AWrongTypedValueReadBeforeTheTableSkipsOnlyItself) {
    {
        // This first run stores one recent file and one shortcut text of its own, so that later
        // starts can show that both survive a bad value elsewhere.
        TTransUstawienia first;
        first.InitDefaults(AppModeTrans);
        first.Load();
        first.AddRecentFile("a.rtf");
        first.KeyMapTexts[LangSpanish][0] = "Ctrl+Alt+W";
        first.SaveTranslatorModes();
    }
    // A table option stored away from its default of 4. It can only load as 2 if the table is
    // still read after the damaged step.
    PutInt(kTrans, "DeuZaimekSie", 2);
    for (const char* name : {"TrybPracy", "FormatTekstuIn", "JezykInterfejsu", "AutozapisPreferencji", "Plik1"}) {
        SCOPED_TRACE(name);
        // Each round first stores good values for all five names and then spoils one, so exactly
        // one problem is expected and the other four must load.
        PutInt(kTrans, "TrybPracy", 3);
        PutInt(kTrans, "FormatTekstuIn", 2);
        PutInt(kTrans, "JezykInterfejsu", LangSpanish);
        PutInt(kTrans, "AutozapisPreferencji", 1);
        PutStr(kTrans, "Plik1", "");
        // The wrong type depends on the value: Plik1 is normally a string and gets an integer, the
        // others are integers and get a string.
        if (std::string(name) == "Plik1")
            PutInt(kTrans, name, 5);
        else
            PutStr(kTrans, name, "bad");
        TTransUstawienia s;
        Start(s);
        EXPECT_EQ(s.LastProblems(), std::vector<std::string>{std::string("Trans\\") + name});
        // The list is the same in every round, since an empty Plik1 and a badly typed one are both
        // left out of it.
        EXPECT_EQ(s.RecentFiles, std::vector<std::string>{"a.rtf"});
        EXPECT_EQ(s.KeyMapTexts[LangSpanish][0], "Ctrl+Alt+W");
        EXPECT_EQ(s.DeuZaimekSie, 2);
        EXPECT_EQ(s.TrybPracy, std::string(name) == "TrybPracy" ? 0 : 3);
        EXPECT_EQ(s.FormatTekstuIn, std::string(name) == "FormatTekstuIn" ? 0 : 2);
        EXPECT_EQ(s.JezykInterfejsu, std::string(name) == "JezykInterfejsu" ? LangPolish : LangSpanish);
        // True in the spoiled round as well: a bad value leaves the option as it was before the
        // load, which is on.
        EXPECT_TRUE(s.AutozapisPreferencji);
    }
    // The reverse mistake, an integer where a string option belongs: the default "_tlum" stays and
    // the integer options still load.
    PutInt(kTrans, "DomyslneRozszerzenie", 7);
    TTransUstawienia s;
    Start(s);
    EXPECT_EQ(s.DomyslneRozszerzenie, "_tlum");
    EXPECT_EQ(s.DeuZaimekSie, 2);
}

TEST_F(SettingsTest, GeometryHistoryAndRecentFiles) {
    {
        TTransUstawienia first;
        Start(first);
    }
    // The four main positions are used only when all are present. With Top gone, the stored Left
    // of 10 is dropped too and stays at -1, while the complete SU group loads its 7s.
    Store().DeleteValue(TRegRoot::CurrentUser, kTrans, "Top");
    PutInt(kTrans, "Left", 10);
    for (const char* name : {"SULeft", "SUTop", "SUWidth", "SUHeight"}) PutInt(kTrans, name, 7);
    // The count says 50, but the history holds at most 20, so indexes 0 to 19 are read. The
    // missing SlHistoria5 is left out without a gap: 19 entries remain and "w6" moves to place 5.
    PutInt(kTrans, "SlHistoriaCount", 50);
    for (int i = 0; i < 30; ++i)
        if (i != 5) PutStr(kTrans, "SlHistoria" + std::to_string(i), "w" + std::to_string(i));
    PutStr(kTrans, "Plik0", "a.rtf");
    PutStr(kTrans, "Plik1", "b.rtf");
    // An empty entry is skipped as well, so "d.rtf" comes third in the loaded list.
    PutStr(kTrans, "Plik2", "");
    PutStr(kTrans, "Plik3", "d.rtf");

    TTransUstawienia s;
    int recentEvents = 0;
    // Set before Start, because the event comes during the load: once for the whole list, not once
    // per file.
    s.OnRecentFilesChanged = [&](TTransUstawienia&) { ++recentEvents; };
    Start(s);
    EXPECT_EQ(s.Left, -1);
    EXPECT_EQ(s.SUHeight, 7);
    ASSERT_EQ(s.SearchHistory.size(), 19u); // 0..19 without 5
    EXPECT_EQ(s.SearchHistory[5], "w6");
    EXPECT_EQ(s.SearchHistory.back(), "w19");
    EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"a.rtf", "b.rtf", "d.rtf"}));
    EXPECT_EQ(recentEvents, 1);
}

TEST_F(SettingsTest, SaveWithoutAutomaticSavingKeepsTheStoredOptions) {
    TTransUstawienia s;
    Start(s);
    // With automatic saving off, a save still writes this switch, the window position and the
    // recent files. The other changes below stay in the object and must not reach the store.
    s.AutozapisPreferencji = false;
    s.SetTranslationMode(3);
    s.DeuZaimekSie = 2;
    s.AddRecentFile("x.rtf");
    s.Left = 40;
    s.SaveTranslatorModes();
    // The fields now hold 3 and 2, but the store keeps the 0 and 4 of the first start.
    EXPECT_EQ(StoredInt(kTrans, "TrybPracy"), 0);
    EXPECT_EQ(StoredInt(kTrans, "DeuZaimekSie"), 4);
    EXPECT_EQ(StoredInt(kTrans, "AutozapisPreferencji"), 0);
    EXPECT_EQ(StoredInt(kTrans, "Left"), 40);
    std::string recent;
    EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kTrans, "Plik0", recent), TRegStatus::Ok);
    EXPECT_EQ(recent, "x.rtf");
    {
        // A new start sees the switch off and the old working mode, so the unsaved change was for
        // that session only.
        TTransUstawienia next;
        Start(next);
        EXPECT_FALSE(next.AutozapisPreferencji);
        EXPECT_EQ(next.TrybPracy, 0);
        EXPECT_EQ(next.Left, 40);
    }

    // The earlier changes are still in the fields, so turning the switch on and writing brings
    // them all to the store.
    s.AutozapisPreferencji = true;
    s.WriteTranslatorValues();
    EXPECT_EQ(StoredInt(kTrans, "TrybPracy"), 3);
    EXPECT_EQ(StoredInt(kTrans, "DeuZaimekSie"), 2);
}

TEST_F(SettingsTest, CommandLines) {
    // The first argument decides the mode: "/m" followed by "/slzewples" stays with the
    // translator. The letters after "/slzew" name the pair, in either case, so "ples" gives
    // direction 10, while "enpl" is not offered and gives the default 9. The hidden start needs
    // the dictionary mode and a lower-case "/m".
    const struct {
        std::vector<std::string> args;
        TAppMode mode;
        TDirectionId direction;
        bool hidden;
    } cases[] = {
        {{}, AppModeTrans, 9, false},
        {{"/slzewples", "/m"}, AppModeExtDict, 10, true},
        {{"/m", "/slzewples"}, AppModeTrans, 9, false},
        {{"/m"}, AppModeTrans, 9, false},
        {{"/slzewenpl"}, AppModeExtDict, 9, false},
        {{"/SLZEWplES", "/M"}, AppModeExtDict, 10, false},
        {{"/trint"}, AppModeTrInt, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        TTransUstawienia s;
        s.InitDefaults(AppModeTrans, c.args);
        EXPECT_EQ(AppMode(), c.mode);
        EXPECT_EQ(s.TranslatorPair, c.direction);
        EXPECT_EQ(s.DictionaryPair, c.direction);
        EXPECT_EQ(s.HiddenStart, c.hidden);
        ASSERT_GE(s.Pairs().Count(), 2);
        EXPECT_EQ(s.Pairs().Items()[0].Pair, 9); // the default direction first, always
    }
}

TEST_F(SettingsTest, SettersEventsAndRecentFiles) {
    TTransUstawienia s;
    s.InitDefaults(AppModeTrans);
    int modeEvents = 0;
    s.OnTranslationModeChanged = [&](TTransUstawienia& sender) {
        EXPECT_EQ(&sender, &s);
        ++modeEvents;
    };
    // Refused modes change nothing and fire no event. The setter looks at the whole number, unlike
    // the load, which keeps the low byte: 256 is refused here although a stored 256 + 4 loads as
    // 4.
    for (int mode : {12, 11, 16, 17, -1, 255, 256, -0x7FFFFFFF - 1}) s.SetTranslationMode(mode);
    EXPECT_EQ(s.TrybPracy, 0);
    EXPECT_EQ(modeEvents, 0);
    s.SetTranslationMode(3);
    // The same mode again still counts as a call, so two events are expected.
    s.SetTranslationMode(3);
    EXPECT_EQ(s.TrybPracy, 3);
    EXPECT_EQ(modeEvents, 2);
    // A second start-up adds no profile and no working mode twice.
    s.InitDefaults(AppModeTrans);
    EXPECT_EQ(s.TranslationModes().size(), 11u);
    EXPECT_EQ(s.Profiles().Count(), 61);

    int toolbarEvents = 0;
    s.OnToolbarChanged = [&](TTransUstawienia&) { ++toolbarEvents; };
    s.SetToolbarVisible(true);
    EXPECT_EQ(toolbarEvents, 1);

    // The list holds four names, newest first, so the fifth file pushes out "1.rtf".
    for (const char* f : {"1.rtf", "2.rtf", "3.rtf", "4.rtf", "5.rtf"}) s.AddRecentFile(f);
    EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"5.rtf", "4.rtf", "3.rtf", "2.rtf"}));
    // Names are compared without regard to case. The known file moves to the front in its new
    // spelling and the list does not grow.
    s.AddRecentFile("3.RTF");
    EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"3.RTF", "5.rtf", "4.rtf", "2.rtf"}));
    s.RemoveRecentFile("5.RTF");
    EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"3.RTF", "4.rtf", "2.rtf"}));

    int languageCalls = 0;
    s.AddLanguageHandler([&] { ++languageCalls; });
    for (TLanguageId language : {LangGerman, static_cast<TLanguageId>(13), static_cast<TLanguageId>(255)})
        s.SetUILanguage(language); // not offered
    // Choosing the language already in use does nothing either, so the handler count stays at 0.
    s.SetUILanguage(s.JezykInterfejsu);
    EXPECT_EQ(languageCalls, 0);
    // The similar-letters option also changes how texts are shown, so it calls the same handlers
    // as a change of language.
    s.SetSimilarLetters(true);
    EXPECT_EQ(languageCalls, 1);
}

TEST_F(SettingsTest, InterfaceLanguageNamesProfilesModesAndTitles) {
    TTransUstawienia s;
    Start(s);
    std::vector<TProfilTekstu> profiles = s.Profiles().Profiles();
    // Code 5 is a predefined profile, whose name follows the interface language. Code 200 is not,
    // so the name "Mine" has to survive the switch.
    profiles[0].Code = 5;
    profiles[1].Code = 200;
    profiles[1].Name = "Mine";
    // The vector is a copy, so the new codes and name take effect only once they are assigned
    // back.
    s.Profiles().Assign(profiles);
    s.SetUILanguage(LangSpanish);
    ASSERT_EQ(s.JezykInterfejsu, LangSpanish);
    TProfilTekstu p;
    ASSERT_TRUE(s.Profiles().GetProfile(0, p));
    EXPECT_EQ(p.Name, WideToAnsiLang(UiTextW(LangSpanish, 1816, true), LangEnglish));
    ASSERT_TRUE(s.Profiles().GetProfile(1, p));
    EXPECT_EQ(p.Name, "Mine");
    EXPECT_EQ(s.TranslationModes()[3].NameW, UiTextW(LangSpanish, 726, true));
    EXPECT_EQ(s.TekstyW().Text(23), UiTextW(LangSpanish, 23, false));
    EXPECT_EQ(s.TekstyW().TwoState(TTwoStateCaption::Toolbar, true), UiTextW(LangSpanish, 461, false));
    EXPECT_EQ(s.Teksty().Text(134), UiText(LangSpanish, 134));
    EXPECT_EQ(s.Teksty().Text(33), ""); // not cached in the 8-bit record

    // The text depends on mode and direction: the translator uses 40 for direction 9 and 41 for
    // 10, the dictionary 1419 and 1420. Direction 255 is treated like 9, and mode 2 has no title.
    // The last argument adds the version.
    EXPECT_EQ(s.WindowTitle(AppModeTrans, LangPolish, 9, true), UiTextW(LangPolish, 40, true) + u" 2.0");
    EXPECT_EQ(s.WindowTitle(AppModeTrans, LangPolish, 10, false), UiTextW(LangPolish, 41, true));
    EXPECT_EQ(s.WindowTitle(AppModeExtDict, LangSpanish, 10, false), UiTextW(LangSpanish, 1420, true));
    EXPECT_EQ(s.WindowTitle(2, LangPolish, 9, true), u"");
    EXPECT_EQ(s.WindowTitle(AppModeExtDict, LangPolish, 9, false), UiTextW(LangPolish, 1419, true));
    EXPECT_EQ(s.WindowTitle(AppModeTrInt, LangPolish, 10, false), UiTextW(LangPolish, 1315, true));
    EXPECT_EQ(s.WindowTitle(AppModeTrFile, LangPolish, 10, false), UiTextW(LangPolish, 1361, true));
    EXPECT_EQ(s.WindowTitle(AppModeTrans, 200, 255, true), UiTextW(200, 40, true) + u" 2.0");

    // The help file of the interface language, else the default language's
    // whether that one is there or not; help is installed as HTML pages.
    EXPECT_EQ(s.MainHelpFile, AppFunctions().HelpFileName(AppModeTrans, LangPolish));
    const std::string spanishHelp = AppFunctions().HelpFileName(AppModeTrans, LangSpanish);
    // The page is looked for with the extension .html, but MainHelpFile keeps the name that
    // HelpFileName gave. The check below makes sure that the page is absent at first, which is why
    // the Polish file was expected above.
    const std::string spanishPage = std::filesystem::path(spanishHelp).replace_extension(".html").string();
    ASSERT_FALSE(std::filesystem::exists(spanishPage));
    std::ofstream(spanishPage) << "help";
    // The choice of help file is made again on each call, so the new page is found without another
    // start.
    s.ApplyUILanguage();
    EXPECT_EQ(s.MainHelpFile, spanishHelp);
    std::filesystem::remove(spanishPage);

    // The language chosen is stored and read back by the next start.
    s.WriteTranslatorValues();
    TTransUstawienia again;
    Start(again);
    EXPECT_EQ(again.JezykInterfejsu, LangSpanish);
}

TEST_F(SettingsTest, DictionaryModeFirstStartAndKeyboardMaps) {
    TTransUstawienia s;
    int toolbarEvents = 0;
    s.OnToolbarChanged = [&](TTransUstawienia&) { ++toolbarEvents; };
    Start(s, {"/slzewespl"});
    ASSERT_EQ(AppMode(), AppModeExtDict);
    EXPECT_EQ(toolbarEvents, 1); // applied through its setter
    // The check is for presence: every row must have a stored value of some type after a first
    // start. A font is looked up by its name value, since nothing is stored under the bare row
    // name.
    for (const TOptionRow& row : DictionaryOptionRows()) {
        const std::string name = row.Kind == TOptionKind::Font ? row.Name + std::string("Name") : row.Name;
        TRegValueType type;
        EXPECT_EQ(Store().ValueType(TRegRoot::CurrentUser, kExtDict, name, type), TRegStatus::Ok) << name;
    }
    EXPECT_EQ(StoredInt(kExtDict, "KolorGramRodzaj"), ColourPurple);
    // The dictionary mode keeps to its own key, and it creates neither the translator's options
    // nor the profiles.
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kTrans));
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kBase + "\\Profiles"));
    const TMapKeysInfo& es = QXRLangConsts(LangSpanish).Keys;
    // The test uses the fourth and fifth shortcut, so the Spanish map must have at least five.
    ASSERT_GE(es.KeyCount, 5);
    EXPECT_EQ(StoredInt(kBase + "\\es", "ES_TabNr"), 1);
    EXPECT_EQ(StoredInt(kBase + "\\pl", "PL"), 1);

    // A Spanish layout 2 loads as 1; a missing fourth shortcut gives the
    // default while the fifth is still read; the switch is read.
    PutInt(kBase + "\\es", "ES_TabNr", 2);
    PutInt(kBase + "\\es", "ES", 0);
    // Stored shortcuts count from 1 and the vector from 0, so ES4 is index 3 and ES5 index 4.
    Store().DeleteValue(TRegRoot::CurrentUser, kBase + "\\es", "ES4");
    PutStr(kBase + "\\es", "ES5", "Ctrl+Alt+Q");
    PutStr(kExtDict, "NaWierzchu", "bad");
    TTransUstawienia d;
    int topEvents = 0;
    d.OnStayOnTopChanged = [&](TTransUstawienia&) { ++topEvents; };
    Start(d, {"/slzewespl"});
    EXPECT_EQ(d.KeyMapLayout[LangSpanish], 1);
    EXPECT_FALSE(d.KeyMapEnabled[LangSpanish]);
    ASSERT_EQ(d.KeyMapTexts[LangSpanish].size(), static_cast<std::size_t>(es.KeyCount));
    EXPECT_EQ(d.KeyMapTexts[LangSpanish][3], es.Keys[3].ShortCut);
    EXPECT_EQ(d.KeyMapTexts[LangSpanish][4], "Ctrl+Alt+Q");
    EXPECT_EQ(topEvents, 1); // a bad value applies the current one, as a missing one
    EXPECT_EQ(d.LastProblems(), std::vector<std::string>{"ExtDict\\NaWierzchu"});

    d.KeyMapTexts[LangSpanish][0] = "Ctrl+Alt+W";
    // The save writes the whole map back, including the default that stood in for the deleted ES4,
    // so the store is complete again.
    d.SaveDictionaryMode();
    std::string text;
    EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kBase + "\\es", "ES1", text), TRegStatus::Ok);
    EXPECT_EQ(text, "Ctrl+Alt+W");
    EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kBase + "\\es", "ES4", text), TRegStatus::Ok);
    EXPECT_EQ(text, es.Keys[3].ShortCut);
    EXPECT_FALSE(Store().KeyExists(TRegRoot::CurrentUser, kTrans));
}

TEST_F(SettingsTest, DictionaryModeLoadRules) {
    {
        TTransUstawienia first;
        Start(first, {"/slzewespl"});
    }
    // The limits match those of the translator modes, for example FormatTekstuIn 8 gives 0 and a
    // language that is not offered gives the default. Colours and hot keys load as they are.
    const struct {
        const char* name;
        std::int32_t stored;
        std::int32_t loaded;
    } cases[] = {
        {"WyswietlajWymowe", 3, 0}, {"FormatTekstuIn", 8, 0},  {"FormatTekstuIn", 2, 2},
        {"RusWyswietlajPodHaslem", 9, 9}, {"KolorTlo", 0x123456, 0x123456}, {"HotKey", 65, 65},
        {"CzcionkaW2K", 0, 0}, // read in this mode, unlike the translator modes
        {"JezykInterfejsu", 5, 5}, {"JezykInterfejsu", 3, 0}, {"UruchomPrzyStarcie", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
        PutInt(kExtDict, c.name, c.stored);
        PutStr(kExtDict, "MinimalizujDoTraya", "bad"); // early in the table
        PutInt(kExtDict, "SUListaSlowWidth", 33);      // the last row
        TTransUstawienia s;
        Start(s, {"/slzewespl"});
        // Three things are checked in one load: the case itself, the last row after a bad early
        // one, and that the bad one is the single problem listed.
        EXPECT_EQ(Value(s, Row(DictionaryOptionRows(), c.name)), c.loaded);
        EXPECT_EQ(s.SUListaSlowWidth, 33);
        EXPECT_EQ(s.LastProblems(), std::vector<std::string>{"ExtDict\\MinimalizujDoTraya"});
        PutInt(kExtDict, c.name, Row(DictionaryOptionRows(), c.name).Default);
    }
}

TEST_F(SettingsTest, SettersFireTheirEventEvenWithoutAChange) {
    using T = TTransUstawienia;
    // Each case pairs a setter with the event it fires, given as a pointer to member, and with a
    // test that the new value is in place.
    const struct {
        const char* name;
        std::function<void(T&)> set;
        TSettingsEvent T::*event;
        std::function<bool(const T&)> stored;
    } cases[] = {
        {"toolbar", [](T& s) { s.SetToolbarVisible(false); }, &T::OnToolbarChanged,
         [](const T& s) { return !s.PasekNarzedziowy; }},
        {"letter bar", [](T& s) { s.SetLetterBarVisible(true); }, &T::OnLetterBarChanged,
         [](const T& s) { return s.PasekLitery.Get(); }},
        {"stay on top", [](T& s) { s.SetStayOnTop(true); }, &T::OnStayOnTopChanged,
         [](const T& s) { return s.NaWierzchu.Get(); }},
        {"autosave", [](T& s) { s.SetAutosave(true); }, &T::OnAutosaveChanged,
         [](const T& s) { return s.Autozapis.Get(); }},
        {"autosave minutes", [](T& s) { s.SetAutosaveMinutes(25); }, &T::OnAutosaveChanged,
         [](const T& s) { return s.AutozapisTimeMin == 25; }},
        {"working mode", [](T& s) { s.SetTranslationMode(5); }, &T::OnTranslationModeChanged,
         [](const T& s) { return s.TrybPracy == 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T s;
        s.InitDefaults(AppModeTrans);
        int fired = 0;
        // The handler looks at the option while the event is running. A setter that fired first
        // and stored later would show the old value here.
        s.*c.event = [&](T& sender) {
            EXPECT_EQ(&sender, &s);
            EXPECT_TRUE(c.stored(sender)); // stored before the event
            ++fired;
        };
        // The second call changes nothing, yet the event has to come again, so two are expected.
        c.set(s);
        c.set(s);
        EXPECT_EQ(fired, 2);
    }

    // The dictionary pair has no event; the language setters refresh the texts.
    T s;
    s.InitDefaults(AppModeTrans);
    int fired = 0;
    // One counter is attached to all seven events, so a single stray one of any kind would show.
    // The translator's pair must not move along with the dictionary's.
    for (TSettingsEvent T::*event : {&T::OnTranslationModeChanged, &T::OnToolbarChanged, &T::OnRecentFilesChanged,
                                     &T::OnAutosaveChanged, &T::OnDictionariesReloaded, &T::OnLetterBarChanged,
                                     &T::OnStayOnTopChanged})
        s.*event = [&](T&) { ++fired; };
    s.SetDictionaryPair(10);
    EXPECT_EQ(s.DictionaryPair, 10);
    EXPECT_EQ(s.TranslatorPair, 9);
    EXPECT_EQ(fired, 0);
}

TEST_F(SettingsTest, HandlerListsAndEventsAroundLoadAndSave) {
    TTransUstawienia s;
    // InitDefaults runs before the handlers are added, so the list holds the calls of Load and
    // none from start-up.
    s.InitDefaults(AppModeTrans);
    std::vector<std::string> calls;
    s.AddAfterLoadHandler([&] { calls.push_back("after load 1"); });
    s.AddAfterLoadHandler([&] { calls.push_back("after load 2"); });
    s.AddLanguageHandler([&] { calls.push_back("texts"); });
    s.AddBeforeSaveHandler([&] {
        calls.push_back("before save");
        s.Left = 77; // a window copies its position in
    });
    // The member pointer is captured by value because the loop variable is gone by the time the
    // event fires, while the call list has to be captured by reference.
    for (auto event : {&TTransUstawienia::OnTranslationModeChanged, &TTransUstawienia::OnToolbarChanged,
                       &TTransUstawienia::OnRecentFilesChanged, &TTransUstawienia::OnAutosaveChanged})
        s.*event = [&calls, event](TTransUstawienia&) {
            calls.push_back(event == &TTransUstawienia::OnTranslationModeChanged ? "mode"
                            : event == &TTransUstawienia::OnToolbarChanged       ? "toolbar"
                            : event == &TTransUstawienia::OnRecentFilesChanged   ? "recent"
                                                                                 : "autosave");
        };
    s.Load();
    // The events of the options read through their setters come in read
    // order; the handlers after every option is in place.
    EXPECT_EQ(calls, (std::vector<std::string>{"recent", "mode", "toolbar", "autosave", "autosave", "after load 1",
                                               "after load 2", "texts"}));
    calls.clear();
    s.SaveTranslatorModes();
    EXPECT_EQ(calls, std::vector<std::string>{"before save"});
    // The handler's 77 is in the store, so the values are collected after the before-save handlers
    // have run.
    EXPECT_EQ(StoredInt(kTrans, "Left"), 77);
}

TEST_F(SettingsTest, ApplicationTitleIconAndScreenFonts) {
    {
        TTransUstawienia s;
        Start(s);
        EXPECT_EQ(platform_->Title, UiTextW(LangPolish, 40, true) + u" 2.0");
        // The icon is set twice during one start. The recorder lists every icon but keeps only the
        // latest title and screen font.
        EXPECT_EQ(platform_->Icons, (std::vector<std::string>{"TRESPL", "TRESPL"}));
        EXPECT_EQ(platform_->ScreenFont, s.CzcionkaInterfejsu.Get());
        EXPECT_EQ(platform_->ScreenFontLanguage, LangPolish);
        s.SetUILanguage(LangSpanish);
        EXPECT_EQ(platform_->ScreenFontLanguage, LangSpanish);
    }
    // The recorder serves both objects, so the translator's icons must go before the dictionary
    // window is started.
    platform_->Icons.clear();
    TTransUstawienia d;
    Start(d, {"/slzewples"});
    EXPECT_EQ(platform_->Title, UiTextW(LangPolish, 1420, true) + u" 2.0");
    EXPECT_EQ(platform_->Icons, (std::vector<std::string>{"SLPLES", "SLPLES"}));
}

// The face for pasted Russian text: the first of Arial, Tahoma and Times New
// Roman that has the Russian script, else Arial.
TEST_F(SettingsTest, TheCyrillicFaceIsTheFirstWithTheRussianScript) {
    const struct {
        std::set<std::string> without;
        const char* face;
    } cases[] = {
        {{}, "Arial"},
        {{"Arial"}, "Tahoma"},
        {{"Arial", "Tahoma"}, "Times New Roman"},
        {{"Arial", "Tahoma", "Times New Roman"}, "Arial"},
    };
    for (const auto& c : cases) {
        platform_->WithoutRussian = c.without;
        TTransUstawienia s;
        // The face is already chosen in InitDefaults, so no load is needed. The script table is
        // filled anew for each object.
        s.InitDefaults(AppModeTrans);
        EXPECT_EQ(s.CyrillicFontName, c.face);
        EXPECT_EQ(s.CzcionkaInterfejsu.Get().Name, "Arial") << "the first language is not Russian";
    }
}

TEST_F(SettingsTest, SwitchingTheUserDictionarySavesAndReloadsBetweenItsHandlers) {
    // The body rewrites the dictionary sets, which the whole process shares, so it runs in a
    // process of its own and the other tests keep theirs.
    RUN_IN_FRESH_PROCESS(SwitchingTheUserDictionarySavesAndReloadsBetweenItsHandlersBody());
}

void SettingsTest::SwitchingTheUserDictionarySavesAndReloadsBetweenItsHandlersBody() {
    TTransUstawienia s;
    s.InitDefaults(AppModeTrans);
    const std::filesystem::path first = dir_ / "first.dic", second = dir_ / "second.dic";
    // One line is one entry, so the first file loads as one entry and the second as two.
    std::ofstream(first) << "a\n";
    std::ofstream(second) << "b\nc\n";
    TZestawSlownikow& set = DictionarySets().SetOfDirection(10);
    set.UserDictionaries.Clear();
    set.UserDictionaries.AppendNew().Path = first.string();
    set.UserDictionaries.AppendNew().Path = second.string();
    set.UserDictionaries.Current = 0;
    set.LoadUserDictionary();
    ASSERT_EQ(set.UserFile.Count(), 1);
    // In memory the first dictionary now has two entries while its file has one. That difference
    // shows later whether the switch saved it.
    set.UserFile.Add("d");

    std::vector<std::string> calls;
    // Writes the current index and the number of loaded entries, so "0/2" is the first dictionary
    // with the added word.
    const auto state = [&] {
        return std::to_string(set.UserDictionaries.Current) + "/" + std::to_string(set.UserFile.Count());
    };
    s.AddBeforeUserDictHandler([&] { calls.push_back("before " + state()); });
    s.AddAfterUserDictHandler([&] { calls.push_back("after " + state()); });
    s.OnDictionariesReloaded = [&](TTransUstawienia&) { calls.push_back("reloaded " + state()); };

    // Asking for the current dictionary without force is no switch: nothing is saved or reloaded
    // and no handler runs.
    s.SetCurrentUserDictionary(10, 0, false, true); // current already
    EXPECT_TRUE(calls.empty());
    s.SetCurrentUserDictionary(10, 1, false, true);
    // The first handler still sees the old dictionary. Then the old one is saved and the new one
    // loaded, and both the event and the last handler see index 1. Both counts are 2, the old "a"
    // and "d" and the new "b" and "c", so it is the index that shows the change.
    EXPECT_EQ(calls, (std::vector<std::string>{"before 0/2", "reloaded 1/2", "after 1/2"}));
    EXPECT_EQ(set.UserDictionaries.Get(0)->EntryCount(), 2); // saved before the switch
    calls.clear();
    // The third argument forces the full round even for the current dictionary.
    s.SetCurrentUserDictionary(10, 1, true, false); // forced
    EXPECT_EQ(calls, (std::vector<std::string>{"before 1/2", "reloaded 1/2", "after 1/2"}));
    calls.clear();
    // Force does not help an index outside the list. It is ignored without a handler call, and the
    // current dictionary stays.
    for (int index : {-1, 2, 0x7FFFFFFF}) s.SetCurrentUserDictionary(10, index, true, true); // not in the list
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(set.UserDictionaries.Current, 1);

    set.UserDictionaries.Clear();
    s.SetCurrentUserDictionary(10, -1, true, false); // an empty list has none
    // Clear has already set the index to -1, but the two loaded entries stay in memory until the
    // reload empties them. That gives "-1/2" before and "-1/0" after.
    EXPECT_EQ(calls, (std::vector<std::string>{"before -1/2", "reloaded -1/0", "after -1/0"}));
    set.LoadUserDictionary();
}

// Two processes load the same settings, change different options and save,
// at once or one after the other: neither change is lost.
TEST_F(SettingsTest, TwoProcessesSavingAtOnceKeepBothChanges) {
    {
        TTransUstawienia first;
        Start(first);
    }
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Even rounds release both children at once, odd rounds let the second finish before the
        // first saves.
        const bool together = round % 2 == 0;
        // Through "ready" the children report that they have loaded, and through its own "go" pipe
        // each one is told when to change and save.
        int go[2][2], ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::vector<pid_t> children;
        for (int child = 0; child < 2; ++child) {
            ASSERT_EQ(::pipe(go[child]), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[child][1]);
                ::close(ready[0]);
                // Each child loads for itself after the fork, so both hold the same old values
                // when they go on to save.
                TTransUstawienia s;
                Start(s);
                // The exit codes tell the parent what went wrong: 2 for a pipe, 3 for problems
                // during the save. A child ends with _exit so that it does not run the remaining
                // tests or the parent's clean-up.
                if (::write(ready[1], "r", 1) != 1) ::_exit(2);
                char c;
                // Blocks until the parent writes its byte, which is how the parent controls the
                // order of the saves.
                if (::read(go[child][0], &c, 1) != 1) ::_exit(2);
                // The child and round numbers make the mark unique, so an entry lost in any round
                // can be told from the others.
                const std::string mark = "child" + std::to_string(child) + "-" + std::to_string(round);
                if (child == 0) {
                    // The two children change different options. A child that wrote back
                    // everything it had loaded would undo the other's change.
                    s.DeuZaimekSie = static_cast<std::uint8_t>(round);
                    s.AddRecentFile(mark);
                } else {
                    s.ArchiwumProcent = 50 + round;
                    s.SearchHistory.push_back(mark);
                }
                // Both add to the lists that are saved whole: a profile (of
                // the same new code), a unit conversion and a user dictionary.
                s.Profiles().AddProfile(mark, 131);
                TUnitConversionCollection& conversions = s.UnitConversions().GetItem(0)->Conversions;
                std::vector<TUnitConversionItem> items = conversions.Items();
                // The codes are child + 1 and round + 1, so no two additions are equal and none
                // can be taken for another.
                items.push_back({static_cast<TUnitCode>(child + 1), static_cast<TUnitCode>(round + 1), round});
                conversions.SetItems(items);
                UserDictionariesOf(s).Add((dir_ / (mark + ".sg")).string(), mark, true);
                s.SaveTranslatorModes();
                ::_exit(s.LastProblems().empty() ? 0 : 3);
            }
            ::close(go[child][0]);
            children.push_back(pid);
        }
        ::close(ready[1]);
        // Both have loaded before either saves.
        char buffer[2];
        // A pipe may deliver the two bytes together or one at a time, so reading goes on until
        // both have come. Their content does not matter.
        for (int got = 0; got < 2;) {
            const ssize_t n = ::read(ready[0], buffer, sizeof buffer - static_cast<std::size_t>(got));
            ASSERT_GT(n, 0);
            got += static_cast<int>(n);
        }
        ::close(ready[0]);
        // Waits for one child and accepts only a normal exit with code 0, so a child ended by a
        // signal fails the test too.
        const auto finish = [&](int child) {
            int status = 0;
            ASSERT_EQ(::waitpid(children[static_cast<std::size_t>(child)], &status, 0), children[static_cast<std::size_t>(child)]);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        };
        if (together) {
            // Both children are released before either is waited for, so that their saves can
            // overlap.
            for (int child = 0; child < 2; ++child) ASSERT_EQ(::write(go[child][1], "g", 1), 1);
            finish(0);
            finish(1);
        } else {
            // The second saves after the first has finished, over what it
            // loaded before.
            ASSERT_EQ(::write(go[1][1], "g", 1), 1);
            finish(1);
            // The first child saves only now, with values it loaded before the second one wrote,
            // and still must not put the old ones back.
            ASSERT_EQ(::write(go[0][1], "g", 1), 1);
            finish(0);
        }
        for (int child = 0; child < 2; ++child) ::close(go[child][1]);
        TTransUstawienia s;
        Start(s);
        EXPECT_EQ(s.DeuZaimekSie, round);
        EXPECT_EQ(s.ArchiwumProcent, 50 + round);
        ASSERT_FALSE(s.RecentFiles.empty());
        // Recent files grow at the front and the history at the back, so the new marks are first
        // in one and last in the other.
        EXPECT_EQ(s.RecentFiles[0], "child0-" + std::to_string(round));
        ASSERT_FALSE(s.SearchHistory.empty());
        EXPECT_EQ(s.SearchHistory.back(), "child1-" + std::to_string(round));
        for (int child = 0; child < 2; ++child) {
            const std::string mark = "child" + std::to_string(child) + "-" + std::to_string(round);
            const std::vector<TProfilTekstu> profiles = s.Profiles().Profiles();
            EXPECT_TRUE(std::any_of(profiles.begin(), profiles.end(),
                                    [&](const TProfilTekstu& p) { return p.Name == mark && p.Code == 131; }))
                << mark;
            const std::vector<TUnitConversionItem> items = s.UnitConversions().GetItem(0)->Conversions.Items();
            const TUnitConversionItem added{static_cast<TUnitCode>(child + 1), static_cast<TUnitCode>(round + 1), round};
            EXPECT_NE(std::find(items.begin(), items.end(), added), items.end()) << mark;
            TSlownikiUzytkownika stored; // as the next start reads it
            stored.LoadFromRegistry(UserDictionariesOf(s).RegistryKey, "", "", true);
            EXPECT_GE(stored.IndexOfFile((dir_ / (mark + ".sg")).string()), 0) << mark;
        }
        // Every round's additions stay.
        EXPECT_EQ(s.UnitConversions().GetItem(0)->Conversions.Count(), 2 * (round + 1));
    }
}

// The interface language comes from the mode key, else from the base key
// of the user's hive, else of the machine's; the first found decides, and a
// language that is not offered gives the default. InitDefaults and the load
// ask alike.
TEST_F(SettingsTest, InterfaceLanguageFromTheModeKeyElseTheBaseKeys) {
    // Marks a value that is not stored at all. It has to differ from -1, which is one of the
    // stored values tried.
    constexpr std::int32_t none = -1000;
    // The first value found decides even when it is no use: German in the user's hive gives the
    // default Polish, and the Spanish in the machine's hive is not asked. The low byte counts here
    // too, so 256 + LangSpanish is Spanish.
    const struct {
        std::int32_t mode, user, machine;
        TLanguageId language;
    } cases[] = {
        {none, LangSpanish, none, LangSpanish},  {none, none, LangSpanish, LangSpanish},
        {LangPolish, LangSpanish, LangSpanish, LangPolish}, {none, LangGerman, LangSpanish, LangPolish},
        {none, 256 + LangSpanish, none, LangSpanish}, {none, -1, LangSpanish, LangPolish},
        {none, none, none, LangPolish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.user) + " " + std::to_string(c.machine));
        {
            TTransUstawienia first;
            Start(first);
        }
        // The first start has stored a language under the mode key, which would win every time, so
        // it goes before the case stores its own.
        Store().DeleteValue(TRegRoot::CurrentUser, kTrans, "JezykInterfejsu");
        Store().DeleteValue(TRegRoot::CurrentUser, kBase, "JezykInterfejsu");
        std::filesystem::remove(dir_ / "machine-registry.txt");
        if (c.mode != none) PutInt(kTrans, "JezykInterfejsu", c.mode);
        if (c.user != none) PutInt(kBase, "JezykInterfejsu", c.user);
        if (c.machine != none) {
            // The store only reads the machine's hive; write it as a user's.
            TRegistryStore machine((dir_ / "machine-registry.txt").string(), "");
            ASSERT_EQ(machine.WriteInt(TRegRoot::CurrentUser, kBase, "JezykInterfejsu", c.machine), TRegStatus::Ok);
        }
        TTransUstawienia s;
        s.InitDefaults(AppModeTrans);
        EXPECT_EQ(s.JezykInterfejsu, c.language) << "start-up";
        // Set back by hand, so that the next check shows what Load finds by itself and not what
        // InitDefaults left behind.
        s.JezykInterfejsu = LangPolish;
        s.Load();
        EXPECT_EQ(s.JezykInterfejsu, c.language) << "load";
        // The whole key goes, so the next case begins with a first start again.
        Store().DeleteKey(TRegRoot::CurrentUser, kTrans);
    }

    // A product of one interface language reads none of them.
    const TQXRAppConst product = AppConst();
    // A changed copy of the constants is installed for the whole process, and the kept original
    // goes back at the end.
    TQXRAppConst single = product;
    // One bit stands for one language number, so this leaves Polish as the only interface
    // language.
    single.UiLanguages = static_cast<std::uint16_t>(1u << LangPolish);
    InstallAppConst(single);
    PutInt(kBase, "JezykInterfejsu", LangSpanish);
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"/slzewespl"}}) {
        TTransUstawienia s;
        Start(s, args);
        // ModeRegKey is asked after Start, when the arguments have set the mode, so the value
        // lands in the key the next start reads. Neither it nor the one under the base key may
        // count.
        PutInt(AppFunctions().ModeRegKey(AppMode()), "JezykInterfejsu", LangSpanish);
        TTransUstawienia again;
        Start(again, args);
        EXPECT_EQ(again.JezykInterfejsu, LangPolish) << AppMode();
    }
    InstallAppConst(product);
}

// What every save writes, and what it leaves alone when positions are not
// remembered; the dictionary mode writes its positions whatever the option.
TEST_F(SettingsTest, WhatASaveWritesWhenPositionsAreNotRemembered) {
    TTransUstawienia s;
    Start(s);
    s.AddRecentFile("a.rtf");
    s.AddRecentFile("b.rtf");
    // The fields get new positions and history, but the store has to keep the -1s, the 20 and the
    // 0 of the first start. The switch itself is saved.
    s.ZapamietujPolozenieOkna = false;
    s.Left = s.Top = s.Width = s.Height = 50;
    s.SlHistoriaMax = 3;
    s.SearchHistory = {"x"};
    s.SaveTranslatorModes();
    for (const char* name : {"Left", "Top", "Width", "Height"}) EXPECT_EQ(StoredInt(kTrans, name), -1) << name;
    EXPECT_EQ(StoredInt(kTrans, "SlHistoriaMax"), 20);
    EXPECT_EQ(StoredInt(kTrans, "SlHistoriaCount"), 0);
    EXPECT_EQ(StoredInt(kTrans, "ZapamietujPolozenieOkna"), 0);
    // All four places are written, with empty strings after the two files in use, so an older
    // longer list cannot show through.
    const std::string recent[] = {"b.rtf", "a.rtf", "", ""};
    for (int i = 0; i < 4; ++i) {
        std::string v = "?";
        EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kTrans, "Plik" + std::to_string(i), v), TRegStatus::Ok);
        EXPECT_EQ(v, recent[i]) << i;
    }

    SetAppMode(AppModeTrans);
    TTransUstawienia d;
    Start(d, {"/slzewespl"});
    d.ZapamietujPolozenieOkna = false;
    // Automatic saving is off as well, and the dictionary mode still writes its positions and its
    // history.
    d.AutozapisPreferencji = false;
    d.SlLeft = d.SlTop = d.SlWidth = d.SlHeight = 60;
    d.SearchHistory = {"uno", "dos"};
    d.SaveDictionaryMode();
    EXPECT_EQ(StoredInt(kExtDict, "SlLeft"), 60);
    EXPECT_EQ(StoredInt(kExtDict, "SlHistoriaCount"), 2);
    std::string v;
    EXPECT_EQ(Store().ReadStr(TRegRoot::CurrentUser, kExtDict, "SlHistoria1", v), TRegStatus::Ok);
    EXPECT_EQ(v, "dos");
}

// The developer options live in the translator mode's key of developer
// builds only: a default build neither writes nor reads them.
TEST_F(SettingsTest, DeveloperOptionsAreStoredAndReadOnlyInDeveloperBuilds) {
    TTransUstawienia s;
    Start(s);
    s.TestoweOpcjeKoduPokazVtDoc = true;
    s.TestoweKomentarze = "ARG|ZDANIE";
    s.SaveTranslatorModes();
    std::int32_t stored = 0;
    // The read succeeds exactly in developer builds, so the same test holds for both kinds of
    // build.
    EXPECT_EQ(Store().ReadInt(TRegRoot::CurrentUser, kTrans, "TestoweOpcjeKoduPokazVtDoc", stored) == TRegStatus::Ok,
              DeveloperBuild());
    // Written straight into the store, so a default build meets a developer option there and has
    // to ignore it.
    PutInt(kTrans, "TestoweSledzFrekwencje", 1);
    TTransUstawienia again;
    Start(again);
    EXPECT_EQ(bool(again.TestoweSledzFrekwencje), DeveloperBuild());
    EXPECT_EQ(bool(again.TestoweOpcjeKoduPokazVtDoc), DeveloperBuild());
    EXPECT_EQ(again.TestoweKomentarze, DeveloperBuild() ? "ARG|ZDANIE" : "");
    EXPECT_FALSE(again.TestoweOpcjeKoduPokazPnDoc);
}

// The bars of the dictionary window are applied through their setters,
// stored or not; a group of four positions is read only whole; the history
// is cut to its maximum.
TEST_F(SettingsTest, DictionaryModeBarsPositionsAndHistory) {
    {
        TTransUstawienia first;
        Start(first, {"/slzewespl"});
    }
    for (const char* name : {"PasekNarzedziowy", "PasekLitery", "NaWierzchu", "SlTop"})
        Store().DeleteValue(TRegRoot::CurrentUser, kExtDict, name);
    // SlLeft is stored, but SlTop has been deleted, so the group is incomplete and SlLeft stays at
    // 0. The SU group is whole and loads its 9s.
    PutInt(kExtDict, "SlLeft", 5);
    for (const char* name : {"SULeft", "SUTop", "SUWidth", "SUHeight"}) PutInt(kExtDict, name, 9);
    // The maximum of 3 cuts the count of 6 first, so indexes 0 to 2 are read. With SlHistoria1
    // missing, "h0" and "h2" remain, and "h3" does not move up.
    PutInt(kExtDict, "SlHistoriaMax", 3);
    PutInt(kExtDict, "SlHistoriaCount", 6);
    for (int i = 0; i < 6; ++i)
        if (i != 1) PutStr(kExtDict, "SlHistoria" + std::to_string(i), "h" + std::to_string(i));

    TTransUstawienia s;
    std::vector<std::string> events;
    // The events record the value as well as the order. The three deleted options are still
    // applied, with their defaults 1, 0 and 0.
    s.OnToolbarChanged = [&](TTransUstawienia& e) { events.push_back("toolbar " + std::to_string(e.PasekNarzedziowy)); };
    s.OnLetterBarChanged = [&](TTransUstawienia& e) { events.push_back("letters " + std::to_string(e.PasekLitery)); };
    s.OnStayOnTopChanged = [&](TTransUstawienia& e) { events.push_back("top " + std::to_string(e.NaWierzchu)); };
    Start(s, {"/slzewespl"});
    EXPECT_EQ(events, (std::vector<std::string>{"toolbar 1", "letters 0", "top 0"}));
    EXPECT_EQ(s.SlLeft, 0);
    EXPECT_EQ(s.SUHeight, 9);
    EXPECT_EQ(s.SearchHistory, (std::vector<std::string>{"h0", "h2"}));
}

TEST_F(SettingsTest, ADamagedSettingsFileIsReportedOnce) {
    {
        // The key line has no closing bracket, so the store cannot read the file.
        std::ofstream(dir_ / "user-registry.txt", std::ios::binary) << "Vertanix registry 1\n\n[Key\nend\n";
    }
    TTransUstawienia s;
    Start(s);
    const auto damageReports = [&] {
        return std::count_if(platform_->Reports.begin(), platform_->Reports.end(),
                             [](const std::string& r) { return r.find("damaged") != std::string::npos; });
    };
    EXPECT_EQ(damageReports(), 1);
    // The unreadable file is kept under a new name ending in a damage mark and not thrown away.
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        setAside = setAside || entry.path().filename().string().starts_with("user-registry.txt.damaged-");
    EXPECT_TRUE(setAside);
    s.SaveTranslatorModes();
    // The save has written a proper file, so the second start adds no report.
    Start(s);
    EXPECT_EQ(damageReports(), 1);
}

// Damaged or hostile stored values: out-of-range numbers, huge counts, long
// texts and bytes of every value load without harm and round-trip.
TEST_F(SettingsTest, HostileStoredValuesLoadWithoutHarm) {
    {
        TTransUstawienia first;
        Start(first);
    }
    std::string everyByte;
    // Begins at 1, so the text holds every byte value but zero.
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    const std::string longText(1 << 20, 'x');
    PutInt(kTrans, "TrybPracy", -1);
    PutInt(kTrans, "JezykInterfejsu", -1);
    PutInt(kTrans, "FormatTekstuIn", -1);
    // The counts claim 2147483647 entries where three are stored. The load has to end within the
    // time limit below and not try every number.
    PutInt(kTrans, "SlHistoriaMax", 0x7FFFFFFF);
    PutInt(kTrans, "SlHistoriaCount", 0x7FFFFFFF);
    PutStr(kTrans, "SlHistoria0", longText);
    PutStr(kTrans, "SlHistoria1", everyByte);
    PutStr(kTrans, "SlHistoria2", "");
    PutStr(kTrans, "Plik0", everyByte);
    PutStr(kTrans, "DomyslneRozszerzenie", "/../%s%n");
    // The smallest 32-bit number, written as a subtraction because 0x80000000 does not fit a
    // 32-bit int as a literal.
    for (const char* name : {"Left", "Top", "Width", "Height"}) PutInt(kTrans, name, -0x7FFFFFFF - 1);
    PutStr(kTrans, "CzcionkaInterfejsuName", longText);
    PutInt(kTrans, "CzcionkaInterfejsuSize", -0x7FFFFFFF - 1);
    PutStr(kBase + "\\pl", "PL1", "");
    PutStr(kBase + "\\pl", "PL2", "+++");
    PutStr(kBase + "\\pl", "PL3", longText);
    PutInt(kBase + "\\pl", "PL_TabNr", -0x7FFFFFFF - 1);

    TTransUstawienia s;
    const auto started = std::chrono::steady_clock::now();
    Start(s);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(s.TrybPracy, 0);
    EXPECT_EQ(s.JezykInterfejsu, LangPolish);
    EXPECT_EQ(s.FormatTekstuIn, 0);
    // Positions have no range check and load as stored, unlike the working mode and the language,
    // which fall back to their defaults.
    EXPECT_EQ(s.Left, -0x7FFFFFFF - 1);
    ASSERT_EQ(s.SearchHistory.size(), 3u);
    EXPECT_EQ(s.SearchHistory[0], longText);
    EXPECT_EQ(s.SearchHistory[1], everyByte);
    EXPECT_EQ(s.RecentFiles, std::vector<std::string>{everyByte});
    EXPECT_EQ(s.KeyMapLayout[LangPolish], 1);
    // The damaged shortcut texts type nothing, the others still do.
    TMappedLetter letter;
    // Tries every key code with every combination of three shift bits: whatever is found must give
    // a letter, not zero.
    for (int key = 0; key < 256; ++key)
        for (int shift = 0; shift < 8; ++shift)
            if (s.FindMappedLetter(LangPolish, key, shift, letter)) {
                EXPECT_NE(letter.Letter, 0);
            }
    // The shortcuts of A and E are among the spoiled texts and map to nothing, while L is
    // untouched and still works.
    EXPECT_FALSE(s.FindMappedLetter(LangPolish, 'A', ShiftBitCtrl | ShiftBitAlt, letter));
    EXPECT_FALSE(s.FindMappedLetter(LangPolish, 'E', ShiftBitCtrl | ShiftBitAlt, letter));
    EXPECT_TRUE(s.FindMappedLetter(LangPolish, 'L', ShiftBitCtrl | ShiftBitAlt, letter));
    // A save after this load must write the odd values back unharmed, which the next start checks.
    s.Left = 1;
    s.SaveTranslatorModes();
    TTransUstawienia again;
    Start(again);
    EXPECT_EQ(again.Left, 1);
    ASSERT_FALSE(again.SearchHistory.empty());
    EXPECT_EQ(again.SearchHistory[1], everyByte);
    EXPECT_EQ(again.DomyslneRozszerzenie, "/../%s%n");
}

} // namespace

namespace {

using SettingsFontTest = TTempRegistryTest;

TEST_F(SettingsFontTest, StoredFontsRoundTripAndStylesReadOnlyCapitals) {
    TRegistryKey key(Store(), TRegRoot::CurrentUser, false);
    // The second argument lets the key be created, as the temporary store starts without it.
    ASSERT_TRUE(key.OpenKey(kTrans, true));
    TSettingsFont font;
    font.Name = "Tahoma";
    font.Size = 14;
    font.Charset = 238;
    font.Style = FontStyleBold | FontStyleUnderline;
    font.Colour = ColourTeal;
    // The letter is the prefix of the value names, so the style is stored as FStyle and the size
    // as FSize.
    ASSERT_TRUE(WriteFontToRegistry(key, font, "F", FontPropAll));
    std::string style;
    ASSERT_EQ(key.ReadStr("FStyle", style), TRegStatus::Ok);
    EXPECT_EQ(style, "BU");
    TSettingsFont back;
    EXPECT_TRUE(ReadFontFromRegistry(key, back, "F", FontPropAll));
    EXPECT_EQ(back, font);

    ASSERT_EQ(key.WriteStr("FStyle", "bu"), TRegStatus::Ok);
    ASSERT_EQ(key.WriteStr("FSize", "big"), TRegStatus::Ok);
    // The bad size makes the result false but does not stop the rest: the style is read and
    // becomes 0, as small letters do not count. The size keeps the 14 from the read before.
    EXPECT_FALSE(ReadFontFromRegistry(key, back, "F", FontPropAll)); // the size is of the wrong type
    EXPECT_EQ(back.Style, 0);
    EXPECT_EQ(back.Size, 14);
    EXPECT_EQ(back.Name, "Tahoma");
}

// A style value replaces the whole style with the capital letters it holds;
// only the properties of the mask are read, and a missing value or a
// character set outside 0 to 255 leaves its property as it was.
TEST_F(SettingsFontTest, StyleLettersMasksAndOddValues) {
    TRegistryKey key(Store(), TRegRoot::CurrentUser, false);
    ASSERT_TRUE(key.OpenKey(kTrans, true));
    const struct {
        const char* stored;
        std::uint8_t style;
    } styles[] = {
        {"BU", FontStyleBold | FontStyleUnderline},
        {"", 0},
        {"bu", 0},
        {"SUIB", FontStyleBold | FontStyleItalic | FontStyleUnderline | FontStyleStrikeOut},
        {"xIx", FontStyleItalic},
    };
    for (const auto& c : styles) {
        ASSERT_EQ(key.WriteStr("GStyle", c.stored), TRegStatus::Ok);
        TSettingsFont font;
        // Starts with two styles set, so a row shows that the stored text replaces them: the empty
        // text clears both, and "xIx" leaves italics alone.
        font.Style = FontStyleStrikeOut | FontStyleItalic;
        EXPECT_TRUE(ReadFontFromRegistry(key, font, "G", FontPropStyle));
        EXPECT_EQ(font.Style, c.style) << c.stored;
    }

    // Mask 8 writes and reads the style only.
    TSettingsFont styled{"Courier", 20, 204, FontStyleItalic, ColourRed};
    ASSERT_TRUE(WriteFontToRegistry(key, styled, "H", FontPropStyle));
    std::string name;
    // The mask also limits writing, so no name value exists yet.
    EXPECT_EQ(key.ReadStr("HName", name), TRegStatus::NoValue);
    TSettingsFont back;
    // The other properties are now stored under the same prefix with different values. The
    // style-only read below must not pick them up, so the font keeps its defaults apart from
    // italics.
    ASSERT_TRUE(WriteFontToRegistry(key, TSettingsFont{"Verdana", 9, 0, 0, ColourBlue}, "H",
                                    FontPropName | FontPropSize | FontPropColour));
    EXPECT_TRUE(ReadFontFromRegistry(key, back, "H", FontPropStyle));
    EXPECT_EQ(back, (TSettingsFont{"Arial", 10, 1, FontStyleItalic, ColourBlack}));

    // Just outside the range on both sides, and far above it. The character set stays at 238, and
    // the name after it shows that the other properties are still read.
    for (const std::int32_t odd : {256, -1, 100000}) {
        ASSERT_EQ(key.WriteInt("HCharset", odd), TRegStatus::Ok);
        TSettingsFont font;
        font.Charset = 238;
        ReadFontFromRegistry(key, font, "H", FontPropAll);
        EXPECT_EQ(font.Charset, 238) << odd;
        EXPECT_EQ(font.Name, "Verdana");
    }
}

} // namespace
