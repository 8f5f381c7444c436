// Loading and saving the settings object in the registry: the key of each
// application mode, the keyboard maps of the languages and the base key's
// notices. The descriptor tables of untTransUstawieniaTables drive them.
//
// Every load and save is one registry batch: reads answer from one copy of
// the user's hive and the writes go to the file in one change under its
// lock. A value is written only when it differs from what this process last
// read or wrote there, so two processes that save at once keep each other's
// changes. A value of the wrong type is skipped (its option keeps what it
// held) and the damage is reported once for the whole load or save.

#include <algorithm>
#include <exception>
#include <new>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untRegistry.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/RegistryStore.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "settings/untTransUstawieniaTables.h"
#include "settings/untUnitConversions.h"

namespace {

// A settings file found damaged is set aside and the settings start from
// their defaults; the user hears of each such file once.
void ReportRegistryDamage() {
    // Taking the reports also covers damage met by code outside a scope, which is why the two load
    // functions call this once more after their lists are read.
    for (const TRegDamageReport& report : TakeRegistryDamageReports()) {
        std::string text = "the settings file " + report.hiveFile + " was damaged (" + report.reason + ")";
        text += report.movedTo.empty() ? "; it was left in place and is not read"
                                       : "; it was set aside as " + report.movedTo +
                                             " and the settings start from their defaults";
        SettingsPlatform().ReportProblem(text);
    }
}

} // namespace

// One load or save, or several nested in each other: the outermost opens
// the registry batch, commits it and reports the problems found.
class TTransUstawienia::TRegistryScope {
  public:
    // The depth counter lives in the settings object, so nested scopes share it. Just the scope
    // that raises it from 0 clears the old problems and pending writes; an inner one must leave
    // them alone, since they belong to the load or save in progress.
    explicit TRegistryScope(TTransUstawienia& settings)
        : settings_(settings), store_(TRegistryStore::FromEnvironment()), batch_(store_) {
        if (Stored().Depth++ == 0) {
            settings_.problems_.clear();
            Stored().Pending.clear();
        }
    }
    // An inner scope returns at once and leaves commit and reports to the outermost. The members
    // are destroyed after this body, so batch_ is still alive for the commit.
    ~TRegistryScope() {
        if (--Stored().Depth != 0) return;
        if (batch_.Commit() == TRegStatus::Ok) {
            // Written values count as stored once the commit has succeeded. After a failed commit
            // Values still holds the old contents, so the next save sees a difference and tries
            // the write again.
            for (auto& [name, value] : Stored().Pending) Stored().Values[name] = std::move(value);
        } else {
            settings_.problems_.push_back("(the settings file could not be written)");
        }
        Stored().Pending.clear();
        ReportRegistryDamage();
        // All problems of the nested steps end up in one message, such as a load with three bad
        // values giving one text with three names.
        if (settings_.problems_.empty()) return;
        std::string text = "stored settings skipped (each keeps its value):";
        for (const std::string& name : settings_.problems_) text += " " + name;
        SettingsPlatform().ReportProblem(text);
    }
    TRegistryScope(const TRegistryScope&) = delete;
    TRegistryScope& operator=(const TRegistryScope&) = delete;

    TRegistryStore& Store() { return store_; }
    TStoredValues& Stored() { return *settings_.stored_; }
    std::vector<std::string>& Problems() { return settings_.problems_; }

    // Runs a step; an exception other than out-of-memory ends only that step.
    template <typename F>
    void Guarded(const char* what, F&& step) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            // The exception becomes a note in the problem list and goes no further. Writes made
            // before it stay pending and are still committed by the outermost scope.
            Problems().push_back(std::string("(") + what + ": " + e.what() + ")");
        }
    }

  private:
    TTransUstawienia& settings_;
    // Declared before batch_ because members are built in this order and the batch is constructed
    // from the store.
    TRegistryStore store_;
    TRegistryBatch batch_;
};

namespace {

using TStoredValue = std::variant<std::int32_t, std::string>;

// The full key path is part of the name because the same value name occurs under several keys, for
// example FormatTekstuIn in the keys of different modes. Without it, one key's value could make a
// write to another look unneeded.
std::string StoredName(const TRegistryKey& key, const std::string& name) {
    return key.CurrentPath() + "\n" + name;
}

// The last component of the key and the value name, for reports.
std::string ReportName(const TRegistryKey& key, const std::string& name) {
    // A key path A\B\C with the value TrybPracy gives C\TrybPracy. A path without a backslash is
    // used whole.
    const std::string& path = key.CurrentPath();
    const std::size_t slash = path.rfind('\\');
    return (slash == std::string::npos ? path : path.substr(slash + 1)) + "\\" + name;
}

// Reads the values of an open key. A missing value answers false; a value
// of the wrong type answers false too and is noted as a problem. What is
// read is remembered as stored.
class TReader {
  public:
    // The reader holds references, so the key and the scope that supplies the maps must outlive
    // it.
    TReader(const TRegistryKey& key, std::map<std::string, TStoredValue>& stored, std::vector<std::string>& problems)
        : key_(key), stored_(stored), problems_(problems) {}

    bool Exists(const std::string& name) const { return key_.ValueExists(name); }

    bool Int(const std::string& name, std::int32_t& value) {
        std::int32_t v = 0;
        // Take receives v by reference, so it sees what ReadInt put there whatever order the
        // arguments are evaluated in. The caller's value is left untouched unless the read
        // succeeds, and that is how an option keeps what it held.
        return Take(name, key_.ReadInt(name, v), v, value);
    }
    bool Str(const std::string& name, std::string& value) {
        std::string v;
        return Take(name, key_.ReadStr(name, v), v, value);
    }

  private:
    template <typename V>
    bool Take(const std::string& name, TRegStatus status, V& read, V& value) {
        if (status == TRegStatus::WrongType) problems_.push_back(ReportName(key_, name));
        if (status != TRegStatus::Ok) return false;
        // The copy into the stored map has to come before the move on the next line; the other way
        // round a string could be remembered as empty and later saves would compare against that.
        stored_[StoredName(key_, name)] = read;
        value = std::move(read);
        return true;
    }

    const TRegistryKey& key_;
    std::map<std::string, TStoredValue>& stored_;
    std::vector<std::string>& problems_;
};

// Writes values into an open key, each only when it differs from what was
// last read or written there, or is missing now.
class TWriter {
  public:
    TWriter(TRegistryKey& key, std::map<std::string, TStoredValue>& stored,
            std::map<std::string, TStoredValue>& pending, std::vector<std::string>& problems)
        : key_(key), stored_(stored), pending_(pending), problems_(problems) {}

    // Unchanged skips the registry write altogether, so an option this process did not alter
    // cannot overwrite what another process has saved meanwhile.
    void Int(const std::string& name, std::int32_t value) {
        if (Unchanged(name, value)) return;
        Done(name, key_.WriteInt(name, value), value);
    }
    void Bool(const std::string& name, bool value) { Int(name, value ? 1 : 0); }
    void Str(const std::string& name, const std::string& value) {
        if (Unchanged(name, value)) return;
        Done(name, key_.WriteStr(name, value), value);
    }

  private:
    // The variants are equal only when type and content both match, so a stored number 1 differs
    // from the text "1". The existence test makes a value that was deleted from the key get
    // written again even though the remembered content is the same.
    bool Unchanged(const std::string& name, const TStoredValue& value) const {
        auto it = stored_.find(StoredName(key_, name));
        return it != stored_.end() && it->second == value && key_.ValueExists(name);
    }
    // A successful write goes to the pending map, not the stored one, because the batch can still
    // fail to commit. A failed write is noted by name and the remaining values carry on.
    void Done(const std::string& name, TRegStatus status, TStoredValue value) {
        if (status == TRegStatus::Ok)
            pending_[StoredName(key_, name)] = std::move(value);
        else
            problems_.push_back(ReportName(key_, name));
    }

    TRegistryKey& key_;
    std::map<std::string, TStoredValue>& stored_;
    std::map<std::string, TStoredValue>& pending_;
    std::vector<std::string>& problems_;
};

std::size_t RowIndex(std::span<const TOptionRow> rows, std::string_view name) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (name == rows[i].Name) return i;
    // Ends the program rather than returning an index past the end, which the callers would use to
    // pick a row or split the table.
    std::terminate(); // the tables name every row the code asks for
}

const TOptionRow& RowNamed(std::span<const TOptionRow> rows, std::string_view name) {
    return rows[RowIndex(rows, name)];
}

// A value read for an integer row, into its field or through its setter.
void SetRowValue(TTransUstawienia& s, const TOptionRow& row, std::int32_t stored) {
    // The row's load rule is applied first, so setters and fields receive the adjusted value and
    // not the raw one from the registry.
    const std::int32_t value = ApplyLoadRule(row, stored);
    switch (row.Kind) {
    case TOptionKind::Bool:
        // A row with a setter goes through it instead of its field, so that whatever the setter
        // does besides storing also happens on a load.
        if (row.BoolSetter)
            (s.*row.BoolSetter)(value != 0);
        else
            s.*row.BoolField = value != 0;
        break;
    case TOptionKind::Int:
        if (row.IntSetter)
            (s.*row.IntSetter)(value);
        else
            s.*row.IntField = value;
        break;
    // The cast keeps the low eight bits: 258 would become 2 if the load rule let it through.
    case TOptionKind::Byte: s.*row.ByteField = static_cast<std::uint8_t>(value); break;
    default: break;
    }
}

void ReadFont(TTransUstawienia& s, TReader& r, const TOptionRow& row) {
    // Works on a copy of the font the option holds now and sets it back in one step after the
    // values have been read, so the option does not pass through half-read states.
    TSettingsFont font = (s.*row.FontField).Get();
    GetFontValues(
        font, row.Name, row.FontMask, [&](const std::string& name, std::int32_t& v) { return r.Int(name, v); },
        [&](const std::string& name, std::string& v) { return r.Str(name, v); });
    (s.*row.FontField).Set(font);
}

// Uses the same row name and mask as ReadFont; the two must agree or a saved font would not be
// found again.
void WriteFont(const TTransUstawienia& s, TWriter& w, const TOptionRow& row) {
    PutFontValues(
        (s.*row.FontField).Get(), row.Name, row.FontMask,
        [&](const std::string& name, std::int32_t v) { w.Int(name, v); },
        [&](const std::string& name, const std::string& v) { w.Str(name, v); });
}

std::string HistoryName(std::size_t i) {
    return "SlHistoria" + std::to_string(i);
}

void ReadHistory(TTransUstawienia& s, TReader& r) {
    s.SearchHistory.clear();
    std::int32_t count = 0;
    r.Int("SlHistoriaCount", count);
    // The smallest of the three limits wins: a count of 50 with SlHistoriaMax at 20 reads at most
    // 20 entries. A missing count stays 0 and a negative one ends the loop at once, so both give
    // an empty history. SlHistoriaMax is used as it stands at this moment, so a limit loaded by a
    // later row would not count here.
    const std::int32_t n = std::min({count, s.SlHistoriaMax.Get(), std::int32_t{MaxStoredListEntries}});
    for (std::int32_t i = 0; i < n; ++i) {
        std::string text;
        // An entry that is missing or of the wrong type is left out and the later ones move up, so
        // list positions need not match the numbers in the value names.
        if (r.Str(HistoryName(static_cast<std::size_t>(i)), text)) s.SearchHistory.push_back(text);
    }
}

void WriteHistory(const TTransUstawienia& s, TWriter& w) {
    // The count decides what the next load reads. When a history shrinks from 5 entries to 3,
    // SlHistoria3 and SlHistoria4 are not touched here but lie beyond the new count.
    w.Int("SlHistoriaCount", static_cast<std::int32_t>(s.SearchHistory.size()));
    for (std::size_t i = 0; i < s.SearchHistory.size(); ++i) w.Str(HistoryName(i), s.SearchHistory[i]);
}

// Decides for loads alone; WriteRows does not ask it. A row marked Separately is passed over here,
// which leaves it to code that reads it by name.
bool ReadNow(const TOptionRow& row) {
    switch (row.When) {
    case TReadWhen::Always: return true;
    case TReadWhen::Separately: return false;
    case TReadWhen::SpeechFeature: return HasProductFeature(2);
    case TReadWhen::SimilarLettersMap: return QXRLangConsts(AppLanguage1()).Keys.SimilarLetters != 0;
    }
    return false;
}

// Reads the rows in order; a group of four is read only when all four exist.
void ReadRows(TTransUstawienia& s, TReader& r, std::span<const TOptionRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TOptionRow& row = rows[i];
        if (row.GroupOfFour) {
            // The flag belongs on the first row of the four, since a flagged row inside a group
            // would start a check of its own. The size test comes first so that a group cut off by
            // the end of the table counts as incomplete instead of being read past the end.
            bool all = i + 4 <= rows.size();
            for (std::size_t k = i; all && k < i + 4; ++k) all = r.Exists(rows[k].Name);
            if (!all) {
                // Adds three because the loop adds the fourth: a group starting at row 10
                // continues at row 14. When all four exist, nothing is skipped and each is read as
                // an ordinary row.
                i += 3;
                continue;
            }
        }
        if (!ReadNow(row)) continue;
        switch (row.Kind) {
        case TOptionKind::Bool:
        case TOptionKind::Int:
        case TOptionKind::Byte: {
            std::int32_t value = 0;
            // A failed read normally changes nothing. A row with ApplyWhenMissing calls its setter
            // with the value the field already has, so the setter's effects happen even when
            // nothing was stored. A value of the wrong type takes this path too.
            if (r.Int(row.Name, value))
                SetRowValue(s, row, value);
            else if (row.ApplyWhenMissing && row.BoolSetter)
                (s.*row.BoolSetter)(s.*row.BoolField);
            break;
        }
        case TOptionKind::Str: r.Str(row.Name, s.*row.StrField); break;
        case TOptionKind::Font: ReadFont(s, r, row); break;
        case TOptionKind::History: ReadHistory(s, r); break;
        }
    }
}

// Values come straight from the fields, without setters, and neither the read condition nor the
// group flag matters: each row of the table is offered to the writer, which drops the unchanged
// ones.
void WriteRows(const TTransUstawienia& s, TWriter& w, std::span<const TOptionRow> rows) {
    for (const TOptionRow& row : rows) {
        switch (row.Kind) {
        case TOptionKind::Bool: w.Bool(row.Name, s.*row.BoolField); break;
        case TOptionKind::Int: w.Int(row.Name, s.*row.IntField); break;
        case TOptionKind::Byte: w.Int(row.Name, s.*row.ByteField); break;
        case TOptionKind::Str: w.Str(row.Name, s.*row.StrField); break;
        case TOptionKind::Font: WriteFont(s, w, row); break;
        case TOptionKind::History: WriteHistory(s, w); break;
        }
    }
}

std::string RecentFileName(int i) {
    return "Plik" + std::to_string(i);
}

} // namespace

// ---------------------------------------------------------------- translator modes

void TTransUstawienia::Load() {
    if (AppMode() == AppModeExtDict)
        LoadDictionaryMode();
    else
        LoadTranslatorModes();
}

void TTransUstawienia::LoadTranslatorModes() {
    SettingsPlatform().SetApplicationIcon(AppFunctions().ModeTag(AppMode(), TranslatorPair));
    {
        // The inner block ends the batch before the dictionaries are loaded, so the values are
        // committed and their problems reported by then. The scopes inside the two read functions
        // are nested in this one.
        TRegistryScope scope(*this);
        ReadRussianNotices();
        ReadTranslatorValues();
    }
    LoadPairDictionaries(TranslatorPair, true, false);
    // The options read above decide this, so it has to follow the block. The remaining pairs are
    // loaded just in the plain translator mode.
    if (AppMode() == AppModeTrans && TransWszystkieSlowniki)
        for (const TTranslationPairItem& pair : pairs_->Items()) LoadPairDictionaries(pair.Pair, true, false);
    // Cleared first so that a repeated load does not add to the profiles of the previous one; the
    // predefined ones are applied once the stored ones are in.
    profiles_->Clear();
    profiles_->LoadFromRegistry(AppFunctions().ProfilesRegKey());
    profiles_->ApplyPredefinedProfiles(AppConst());
    unitConversions_->LoadAll();
    ReportRegistryDamage(); // found while the lists were read
    // The handlers run after values, dictionaries, profiles and unit conversions are loaded, so
    // they can rely on all of them.
    CallHandlers(afterLoad_);
    ApplyUILanguage();
}

// These two values sit in the base key, not in a mode key, so the application modes share them.
// Without that key, or under another application language, the fields keep what they held.
void TTransUstawienia::ReadRussianNotices() {
    if (AppLanguage1() != LangRussian) return;
    TRegistryScope scope(*this);
    TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, true);
    if (!key.OpenKey(AppConst().RegistryKey, false)) return;
    TReader r(key, scope.Stored().Values, scope.Problems());
    std::int32_t value = 0;
    if (r.Int("RusWymowaOstrzezenie", value)) RusWymowaOstrzezenie = value != 0;
    if (r.Int("KomunikatKlawiaturaNiePokazuj", value)) KomunikatKlawiaturaNiePokazuj = value != 0;
}

void TTransUstawienia::WriteRussianNotices() {
    if (AppLanguage1() != LangRussian) return;
    TRegistryScope scope(*this);
    TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, false);
    if (!key.OpenKey(AppConst().RegistryKey, true)) return;
    TWriter w(key, scope.Stored().Values, scope.Stored().Pending, scope.Problems());
    w.Bool("RusWymowaOstrzezenie", RusWymowaOstrzezenie);
    w.Bool("KomunikatKlawiaturaNiePokazuj", KomunikatKlawiaturaNiePokazuj);
}

namespace {

// The interface language from the mode key, else from the base key of the
// user's hive, else of the machine's; only when several are offered.
void ReadInterfaceLanguage(TTransUstawienia& s, TReader& r, bool severalOffered) {
    if (!severalOffered) return;
    std::int32_t value = 0;
    // The conditions are tried in order and stop at the first success. The two fallbacks do not go
    // through the reader, so they are not remembered as stored and a later save still writes the
    // language into the mode key if its table has that row. The mask keeps the low byte: 0x0105
    // gives 5. If nothing is found, the current language stays.
    if (r.Int("JezykInterfejsu", value) ||
        ReadRegInt(TRegRoot::CurrentUser, AppConst().RegistryKey, "JezykInterfejsu", value) ||
        ReadRegInt(TRegRoot::LocalMachine, AppConst().RegistryKey, "JezykInterfejsu", value))
        s.JezykInterfejsu = static_cast<TLanguageId>(value & 0xFF);
}

} // namespace

void TTransUstawienia::ReadTranslatorValues() {
    TRegistryScope scope(*this);
    scope.Guarded("load", [&] {
        const std::string modeKey = AppFunctions().ModeRegKey(AppMode());
        // On a first run the key does not exist yet, so the current settings are written as its
        // first contents and reading goes on as usual. The test has to come before that write,
        // which opens the same key for saving.
        if (!scope.Store().KeyExists(TRegRoot::CurrentUser, modeKey)) {
            if (AppLanguage1() == LangRussian) AskRussianLayoutFlag = true;
            WriteTranslatorValues();
        }
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, true);
        if (!key.OpenKey(modeKey, false)) return;
        TReader r(key, scope.Stored().Values, scope.Problems());

        RecentFiles.clear();
        for (int i = 0; i < MaxRecentFiles; ++i) {
            std::string name;
            // Empty names are skipped because a save fills the unused slots with empty text.
            if (r.Str(RecentFileName(i), name) && !name.empty()) RecentFiles.push_back(name);
        }
        Fire(OnRecentFilesChanged);
        r.Str("DomyslneRozszerzenie", DomyslneRozszerzenie);

        std::int32_t value = 0;
        // Read by name ahead of the whole table, but with the table's own row, so its load rule
        // and setter apply in the same way.
        if (r.Int("FormatTekstuIn", value)) SetRowValue(*this, RowNamed(TranslatorOptionRows(), "FormatTekstuIn"), value);

        ReadKeyMaps();
        windowDefaults_->ReadFromRegistry(key);

        ReadInterfaceLanguage(*this, r, uiLanguages_->Count() > 1);
        FixInterfaceLanguage();

        if (r.Int("TrybPracy", value)) {
            // The low byte is checked against the number of modes before use, so 0x0102 selects
            // mode 2 and too high a number leaves the mode as it was. Whichever results, a mode
            // that is not offered falls back to 0.
            if ((value & 0xFF) < TranslationModeCount) SetTranslationMode(value & 0xFF);
            if (!IsModeOffered(TrybPracy)) SetTranslationMode(0);
        } else {
            SetTranslationMode(0);
        }
        // Written by every save, outside the table.
        if (r.Int("AutozapisPreferencji", value)) AutozapisPreferencji = value != 0;

        // By now the interface language and translation mode are settled. The geometry is read
        // whether or not positions are being remembered; that option governs just the writing.
        ReadRows(*this, r, TranslatorOptionRows());
        ReadRows(*this, r, TranslatorGeometryRows());
        if (DeveloperBuild()) ReadRows(*this, r, DeveloperOptionRows());
    });
}

void TTransUstawienia::WriteTranslatorValues() {
    TRegistryScope scope(*this);
    scope.Guarded("save", [&] {
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, false);
        if (!key.OpenKey(AppFunctions().ModeRegKey(AppMode()), true)) return;
        TWriter w(key, scope.Stored().Values, scope.Stored().Pending, scope.Problems());
        // With the option off, the geometry saved earlier stays in the registry unchanged.
        if (ZapamietujPolozenieOkna) WriteRows(*this, w, TranslatorGeometryRows());
        if (DeveloperBuild()) WriteRows(*this, w, DeveloperOptionRows());
        // Each slot is written, the unused ones as empty text: with three files Plik3 and later
        // become empty. Otherwise names from a longer list would come back on the next load.
        for (int i = 0; i < MaxRecentFiles; ++i)
            w.Str(RecentFileName(i), static_cast<std::size_t>(i) < RecentFiles.size() ? RecentFiles[i] : "");
        if (!windowDefaults_->WriteToRegistry(key)) scope.Problems().push_back(ReportName(key, "Def*"));
        w.Bool("AutozapisPreferencji", AutozapisPreferencji);
        // The flag itself is written just before this return, so switching it off is remembered.
        // Everything below is then left as stored; the recent files and window defaults above are
        // saved either way.
        if (!AutozapisPreferencji) return;
        // The language keys go between the marking fonts and the print
        // options, as the values were always laid out.
        const std::span<const TOptionRow> rows = TranslatorOptionRows();
        // The one added puts the named row in the first part: at index 20, rows 0 to 20 go before
        // the keyboard maps and the rest from 21 after them.
        const std::size_t split = RowIndex(rows, "WieloznaczneCzcionka") + 1;
        WriteRows(*this, w, rows.first(split));
        WriteKeyMaps();
        WriteRows(*this, w, rows.subspan(split));
        // The writer w refers to this key, so nothing below may use it. The profiles are saved
        // under a key of their own.
        key.CloseKey();
        if (!profiles_->SaveToRegistry(AppFunctions().ProfilesRegKey())) scope.Problems().push_back("Profiles");
    });
}

void TTransUstawienia::SaveTranslatorModes() {
    // Runs before the values are written, so changes the handlers make to the settings are part of
    // this save.
    CallHandlers(beforeSave_);
    // Holds the notices, mode values and unit conversions in one batch, with a single report at
    // the end. The write functions open scopes too, but those are nested here and do not commit.
    TRegistryScope scope(*this);
    WriteRussianNotices();
    WriteTranslatorValues();
    if (!unitConversions_->SaveAll()) scope.Problems().push_back("(unit conversions)");
    SaveUserData(nullptr, AppMode() != AppModeExtDict, AppMode() == AppModeExtDict);
}

// ---------------------------------------------------------------- dictionary mode

void TTransUstawienia::LoadDictionaryMode() {
    SettingsPlatform().SetApplicationIcon(AppFunctions().ModeTag(AppMode(), DictionaryPair));
    {
        TRegistryScope scope(*this);
        ReadRussianNotices();
        ReadDictionaryValues();
    }
    LoadPairDictionaries(DictionaryPair, true, false);
    // The dictionary mode has its own option for loading all pairs, read in the block above, and
    // does not load unit conversions.
    if (SlZewWszystkieSlowniki)
        for (const TTranslationPairItem& pair : pairs_->Items()) LoadPairDictionaries(pair.Pair, true, false);
    profiles_->Clear();
    profiles_->LoadFromRegistry(AppFunctions().ProfilesRegKey());
    profiles_->ApplyPredefinedProfiles(AppConst());
    ReportRegistryDamage(); // found while the lists were read
    CallHandlers(afterLoad_);
    ApplyUILanguage();
}

void TTransUstawienia::ReadDictionaryValues() {
    TRegistryScope scope(*this);
    scope.Guarded("load", [&] {
        const std::string modeKey = AppFunctions().ModeRegKey(AppModeExtDict);
        // The same first-run step as in the translator modes: write the current values, then read.
        // For Russian the flag also marks that the keyboard layout is still to be asked for.
        if (!scope.Store().KeyExists(TRegRoot::CurrentUser, modeKey)) {
            if (AppLanguage1() == LangRussian) AskRussianLayoutFlag = true;
            WriteDictionaryValues();
        }
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, true);
        if (!key.OpenKey(modeKey, false)) return;
        TReader r(key, scope.Stored().Values, scope.Problems());
        std::int32_t value = 0;
        if (r.Int("FormatTekstuIn", value)) SetRowValue(*this, RowNamed(DictionaryOptionRows(), "FormatTekstuIn"), value);
        ReadKeyMaps();
        ReadInterfaceLanguage(*this, r, uiLanguages_->Count() > 1);
        FixInterfaceLanguage();
        ReadRows(*this, r, DictionaryOptionRows());
    });
}

void TTransUstawienia::WriteDictionaryValues() {
    TRegistryScope scope(*this);
    scope.Guarded("save", [&] {
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, false);
        if (!key.OpenKey(AppFunctions().ModeRegKey(AppModeExtDict), true)) return;
        TWriter w(key, scope.Stored().Values, scope.Stored().Pending, scope.Problems());
        // Unlike the translator save, this one has no autosave condition: options and keyboard
        // maps are offered to the writer each time.
        WriteRows(*this, w, DictionaryOptionRows());
        WriteKeyMaps();
    });
}

void TTransUstawienia::SaveDictionaryMode() {
    CallHandlers(beforeSave_);
    TRegistryScope scope(*this);
    WriteRussianNotices();
    WriteDictionaryValues();
    SaveUserData(nullptr, false, true);
}

// ---------------------------------------------------------------- keyboard maps

namespace {

// Answers null for a language that is not offered or has no keyboard map; loading and saving both
// skip such languages.
const TMapKeysInfo* KeyMapOf(const TJezyki& offered, int lang) {
    const TMapKeysInfo& map = QXRLangConsts(static_cast<TLanguageId>(lang)).Keys;
    return offered.HasLanguage(static_cast<TLanguageId>(lang)) && map.KeyMap ? &map : nullptr;
}

// The second Russian map is stored in the same language key as the first, so its numbered values
// need a prefix of their own to stay apart.
const char* const kRussianAltPrefix = "RUALT";

} // namespace

void TTransUstawienia::ReadKeyMaps() {
    TRegistryScope scope(*this);
    for (int lang = 0; lang < LanguageCount; ++lang) {
        const TMapKeysInfo* map = KeyMapOf(*languages_, lang);
        if (!map) continue;
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, true);
        // A language without a stored key keeps its texts and switch; its layout number still
        // passes through the check at the end.
        if (!key.OpenKey(AppFunctions().LangRegKey(static_cast<TLanguageId>(lang)), false)) continue;
        TReader r(key, scope.Stored().Values, scope.Problems());
        std::int32_t value = 0;
        if (r.Int(map->Prefix, value)) KeyMapEnabled[lang] = value != 0;
        const auto readTexts = [&](const TMapKeysInfo& m, const std::string& prefix, std::vector<std::string>& texts) {
            texts.clear();
            for (int n = 1; n <= m.KeyCount; ++n) {
                // Values are numbered from 1 and the list from 0, so the value ending in 1 belongs
                // to Keys[0]. The text starts as the default shortcut and a failed read leaves it
                // so, which means each position is filled and the list always has KeyCount
                // entries.
                std::string text = m.Keys[static_cast<std::size_t>(n - 1)].ShortCut;
                r.Str(prefix + std::to_string(n), text);
                texts.push_back(text);
            }
        };
        readTexts(*map, map->Prefix, KeyMapTexts[lang]);
        KeyMapAltTexts[lang].clear();
        if (lang == LangRussian) readTexts(RussianAltKeyMap(), kRussianAltPrefix, KeyMapAltTexts[lang]);
        // A missing layout number matters for Russian alone, which has two layouts to choose from;
        // the flag then records that the user has to be asked.
        if (r.Int(map->Prefix + "_TabNr", value))
            KeyMapLayout[lang] = value;
        else if (lang == LangRussian)
            AskRussianLayoutFlag = true;
    }
    // Goes over all languages, including those skipped above. Russian may keep 1 or 2, so a stored
    // 3 becomes 1; for another language even 2 becomes 1.
    for (int lang = 0; lang < LanguageCount; ++lang)
        if (!(lang == LangRussian && (KeyMapLayout[lang] == 1 || KeyMapLayout[lang] == 2))) KeyMapLayout[lang] = 1;
}

void TTransUstawienia::WriteKeyMaps() {
    TRegistryScope scope(*this);
    for (int lang = 0; lang < LanguageCount; ++lang) {
        const TMapKeysInfo* map = KeyMapOf(*languages_, lang);
        if (!map) continue;
        TRegistryKey key(scope.Store(), TRegRoot::CurrentUser, false);
        // A key that cannot be opened is noted by its full path, and the other languages are still
        // saved.
        if (!key.OpenKey(AppFunctions().LangRegKey(static_cast<TLanguageId>(lang)), true)) {
            scope.Problems().push_back(AppFunctions().LangRegKey(static_cast<TLanguageId>(lang)));
            continue;
        }
        TWriter w(key, scope.Stored().Values, scope.Stored().Pending, scope.Problems());
        w.Bool(map->Prefix, KeyMapEnabled[lang]);
        const auto writeTexts = [&](const TMapKeysInfo& m, const std::string& prefix,
                                    const std::vector<std::string>& texts) {
            for (int n = 1; n <= m.KeyCount; ++n) {
                const std::size_t i = static_cast<std::size_t>(n - 1);
                // A list shorter than the map, such as one that was not loaded yet, is completed
                // with the default shortcuts, so the key receives a full set of texts.
                w.Str(prefix + std::to_string(n), i < texts.size() ? texts[i] : m.Keys[i].ShortCut);
            }
        };
        writeTexts(*map, map->Prefix, KeyMapTexts[lang]);
        if (lang == LangRussian) writeTexts(RussianAltKeyMap(), kRussianAltPrefix, KeyMapAltTexts[lang]);
        w.Int(map->Prefix + "_TabNr", KeyMapLayout[lang]);
    }
}
