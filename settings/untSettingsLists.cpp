/*
 * Searches and fills the small lists of the settings. Saved documents go through one registry key
 * object that is reopened on a numbered subkey for each item, and the count stored beside the
 * subkeys decides how many are looked for on loading. Help files come from a constant table,
 * filtered by product number and by what the folder holds. FindHelpFiles has to run before
 * SetCaptions, which names the items found and can run again for another interface language.
 */
#include "settings/untSettingsLists.h"

#include <algorithm>
#include <memory>

#include "foundation/untProductFolder.h"
#include "foundation/untRegistry.h"
#include "foundation/untTransTeksty.h"

// ---- languages and pairs

int TJezyki::IndexOfLanguage(TLanguageId language) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].Language == language) return i;
    return -1;
}

bool TJezyki::AnyInSet(std::uint16_t languages) const {
    // A language of 16 or more is passed over before the shift, since the set has only 16 bits.
    // With the set 0x22 a list holding language 1 or language 5 matches.
    for (const TJezykItem& item : items_)
        if (item.Language < 16 && ((languages >> item.Language) & 1u)) return true;
    return false;
}

int TTranslationPairs::IndexOfPair(TDirectionId pair) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].Pair == pair) return i;
    return -1;
}

// ---- translation documents kept between runs

namespace {

void ReadBool(const TRegistryKey& key, const char* name, bool& field) {
    // The field's present value is passed as the default, so a value that is absent leaves the
    // field as it was.
    field = RegReadBoolDef(&key, name, field);
}

void ReadInt(const TRegistryKey& key, const char* name, std::int32_t& field) {
    field = RegReadIntDef(&key, name, field);
}

bool Written(TRegStatus status) {
    return status == TRegStatus::Ok;
}

// n counts from 0: the path "Docs" and n = 2 give "Docs\TempFile2".
std::string TempFileKey(const std::string& keyPath, int n) {
    return keyPath + "\\TempFile" + std::to_string(n);
}

} // namespace

void TPlikTymczasowyItem::ReadFromRegistry(const TRegistryKey& key) {
    FileName = RegReadStrDef(&key, "TempFileName", FileName);
    // ReadInt needs a 32-bit variable, so the direction goes through a copy that starts with the
    // present value. Only the low byte is taken back: a stored 261 becomes 5.
    std::int32_t direction = Direction;
    ReadInt(key, "Direction", direction);
    Direction = static_cast<TDirectionId>(direction & 0xFF);
    ReadBool(key, "WidokPoziomy", HorizontalView);
    ReadInt(key, "MainRatio", MainRatio);
    ReadInt(key, "OknoWidthRatio", WindowWidthRatio);
    ReadInt(key, "OknoBottomRatio", WindowBottomRatio);
    ReadInt(key, "OknoZdaniaRatio", SentencePaneRatio);
    ReadInt(key, "OknoZdaniaLeftWidth", SentencePaneLeftWidth);
    // The default of -1 lies outside 0 to 2, so one test turns down both an absent value and one
    // out of range, and the pane stays as it was.
    const std::int32_t pane = RegReadIntDef(&key, "SlownikWOknie", -1);
    if (pane >= 0 && pane < 3) DictionaryPane = static_cast<std::uint8_t>(pane);
    ReadInt(key, "TransSlownikRatio", DictionaryPaneRatio);
    ReadBool(key, "SledzZdania", FollowSentences);
    ReadBool(key, "SledzSlowa", FollowWords);
}

bool TPlikTymczasowyItem::WriteToRegistry(TRegistryKey& key) const {
    bool ok = Written(key.WriteStr("TempFileName", FileName));
    // From here on each write stands left of &&, so one failure does not keep the later values
    // from being written.
    ok = Written(key.WriteInt("Direction", Direction)) && ok;
    ok = Written(key.WriteInt("WidokPoziomy", HorizontalView ? 1 : 0)) && ok;
    ok = Written(key.WriteInt("MainRatio", MainRatio)) && ok;
    ok = Written(key.WriteInt("OknoWidthRatio", WindowWidthRatio)) && ok;
    ok = Written(key.WriteInt("OknoBottomRatio", WindowBottomRatio)) && ok;
    ok = Written(key.WriteInt("OknoZdaniaRatio", SentencePaneRatio)) && ok;
    ok = Written(key.WriteInt("OknoZdaniaLeftWidth", SentencePaneLeftWidth)) && ok;
    ok = Written(key.WriteInt("SlownikWOknie", DictionaryPane)) && ok;
    ok = Written(key.WriteInt("TransSlownikRatio", DictionaryPaneRatio)) && ok;
    ok = Written(key.WriteInt("SledzZdania", FollowSentences ? 1 : 0)) && ok;
    ok = Written(key.WriteInt("SledzSlowa", FollowWords ? 1 : 0)) && ok;
    return ok;
}

bool TPlikiTymczasowe::LoadFromRegistry(const std::string& keyPath) {
    // Emptied before the key is opened, so a failed load leaves no documents of an earlier one
    // behind.
    items_.clear();
    std::unique_ptr<TRegistryKey> reg;
    if (!OpenRegKey(reg, TRegRoot::CurrentUser, keyPath, true)) {
        CloseRegKey(reg);
        return false;
    }
    const std::int32_t stored = RegReadIntDef(reg.get(), "TempFilesCount", 0);
    // A stored -3 gives 0 and a stored 5000 gives 1000.
    const int count = stored < 0 ? 0 : std::min<std::int32_t>(stored, MaxStoredListEntries);
    for (int n = 0; n < count; ++n) {
        // The same object moves from subkey to subkey, so each path is given in full and the count
        // had to be read before the loop. A gap closes up: with TempFile1 missing out of three,
        // TempFile2 becomes item 1.
        if (!reg->OpenKey(TempFileKey(keyPath, n), false)) continue;
        TPlikTymczasowyItem item;
        item.ReadFromRegistry(*reg);
        items_.push_back(std::move(item));
    }
    CloseRegKey(reg);
    return true;
}

bool TPlikiTymczasowe::SaveToRegistry(const std::string& keyPath) const {
    std::unique_ptr<TRegistryKey> reg;
    // The count has to be written while the object still stands on the list's own key, because the
    // loop moves it to the subkeys. The first failure ends the loop.
    bool ok = OpenRegKey(reg, TRegRoot::CurrentUser, keyPath, false) &&
              Written(reg->WriteInt("TempFilesCount", Count()));
    for (int n = 0; ok && n < Count(); ++n)
        ok = reg->OpenKey(TempFileKey(keyPath, n), true) && items_[static_cast<std::size_t>(n)].WriteToRegistry(*reg);
    CloseRegKey(reg);
    return ok;
}

// ---- grammar help files

namespace {

constexpr TCharSet Products(std::initializer_list<unsigned char> numbers) {
    return TCharSet(numbers);
}

} // namespace

// This product's row is the grammar of Spanish for Polish readers; the others
// belong to the products of the family that teach other languages.
const THelpFileData HelpFileTable[HelpFileDataCount] = {
    {Products({2, 3, 7}), "gram_depl.chm", THelpFileKind::Grammar, LangGerman, LangPolish, 0},
    {Products({1, 4, 8}), "gram_enpl.chm", THelpFileKind::Grammar, LangEnglish, LangPolish, 0},
    {Products({5, 9}), "gram_frpl.chm", THelpFileKind::Grammar, LangFrench, LangPolish, 0},
    {Products({6, 10}), "gram_itpl.chm", THelpFileKind::Grammar, LangItalian, LangPolish, 0},
    {Products({24}), "gram_espl.chm", THelpFileKind::Grammar, LangSpanish, LangPolish, 0},
    {Products({11, 12}), "gram_rupl.chm", THelpFileKind::Grammar, LangRussian, LangPolish, 0},
    {Products({14}), "gram_plde.chm", THelpFileKind::Grammar, LangPolish, LangGerman, 0},
    {Products({1, 4, 8}), "czas_en.chm", THelpFileKind::IrregularVerbs, LangEnglish, LangPolish, 0},
    {Products({5, 9}), "czas_fr.chm", THelpFileKind::IrregularVerbs, LangFrench, LangPolish, 0},
    {Products({2, 3, 7}), "czas_de.chm", THelpFileKind::IrregularVerbs, LangGerman, LangPolish, 0},
};

void TPlikiPomocy::FindHelpFiles(std::int32_t productNumber, const std::string& folder) {
    items_.clear();
    // The set is asked with an unsigned char, into which a larger number would wrap: 280 would
    // become 24 and find the Spanish row.
    if (productNumber < 0 || productNumber > 255) return;
    for (const THelpFileData& row : HelpFileTable) {
        if (!row.Products.Has(static_cast<unsigned char>(productNumber))) continue;
        const std::string path = folder + row.FileName;
        // The answer serves only as a test of presence; the item keeps the table's own name.
        // Folder and name are joined as they are, so the folder has to bring its closing "/".
        if (FindHelpPageFile(path).empty()) continue; // installed as its HTML page
        TPlikPomocyItem item;
        item.Path = path;
        item.Kind = row.Kind;
        item.Language = row.Language;
        item.SecondLanguage = row.SecondLanguage;
        item.HelpContext = row.HelpContext;
        items_.push_back(std::move(item));
    }
}

// The second language matters only for a Polish grammar, which has a caption for German alone.
// Irregular verbs have captions for English, French and German.
int HelpFileCaptionText(THelpFileKind kind, TLanguageId language, TLanguageId secondLanguage) {
    if (kind == THelpFileKind::Grammar) {
        switch (language) {
        case LangPolish:
            return secondLanguage == LangGerman ? 522 : 0;
        case LangEnglish:
            return 511;
        case LangFrench:
            return 513;
        case LangGerman:
            return 512;
        case LangItalian:
            return 514;
        case LangSpanish:
            return 515;
        case LangRussian:
            return 516;
        default:
            return 0;
        }
    }
    switch (language) {
    case LangEnglish:
        return 521;
    case LangFrench:
        return 523;
    case LangGerman:
        return 532;
    default:
        return 0;
    }
}

void TPlikiPomocy::SetCaptions(TLanguageId uiLanguage) {
    for (TPlikPomocyItem& item : items_) {
        const int text = HelpFileCaptionText(item.Kind, item.Language, item.SecondLanguage);
        // 0 means that there is no caption, so the text table is not asked for it.
        item.Caption = text ? UiTextW(uiLanguage, text, true) : std::u16string();
    }
}
