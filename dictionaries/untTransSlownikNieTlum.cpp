/*
 * Keeps the list of words that stay untranslated and answers whether a word is on it. Each entry
 * carries its flags as letters, which FlagsText writes and ParseFlags reads back. AddWord and
 * DeleteWord change the file's lines and mark the view modified, while IsNotTranslated tries the
 * word as given and then in lower case.
 */
#include "dictionaries/untTransSlownikNieTlum.h"

#include <mutex>

#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"

namespace {

// The key separator would cut the word, a line break would split the line.
constexpr TCharSet RefusedWordBytes = TCharSet{'_'}.AddRange(0, 31);

} // namespace

TTransSlownikNieTlum::TTransSlownikNieTlum(TLanguageId lang)
    : TTransSlownik(DictNotTranslated, 4, lang, lang, '_', 0, 0, 0, 0, "", TCharSet(), TCharSet(), TCharSet(),
                    TCharSet(), TCharSet()) {}

std::uint16_t TTransSlownikNieTlum::FlagsAt(int index) const {
    if (index < 0 || index >= Count()) return 0;
    return ParseFlags(EntryRest(index));
}

std::string TTransSlownikNieTlum::FlagsText(std::uint16_t flags) {
    std::string text;
    // Any bit of a byte gives its letter, so the exact value is not kept: 0x0102 is written "WF"
    // and read back as 0x0101.
    if (flags & 0x00FF) text += 'W';
    if (flags >= 0x0100) text += 'F';
    return text;
}

std::uint16_t TTransSlownikNieTlum::ParseFlags(std::string_view text) {
    std::uint16_t flags = 0;
    if (text.find('W') != std::string_view::npos) flags |= NoTranslateIgnoreCase;
    if (text.find('F') != std::string_view::npos) flags |= NoTranslateWithForms;
    return flags;
}

TNoTranslateAdd TTransSlownikNieTlum::AddWord(std::string_view wordText, std::uint16_t flags, int& index) {
    const std::string word = TrimBlanks(wordText);
    if (!File || word.empty() || ContainsCharInSet(word, RefusedWordBytes)) return TNoTranslateAdd::Refused;
    // Held from the look-up to the insertion, because index, the sorted place that a failed
    // FindWord leaves, must still fit when the line goes in.
    std::lock_guard<std::recursive_mutex> change(File->ChangeLock());
    if (FindWord(word, index)) return TNoTranslateAdd::AlreadyListed;
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->Insert(index, EncodeLine(word + " _ " + FlagsText(flags)));
    Modified = true;
    return TNoTranslateAdd::Added;
}

TNoTranslateAdd TTransSlownikNieTlum::AddWordW(std::u16string_view word, std::uint16_t flags, int& index) {
    return AddWord(WideToLangText(word, Lang1), flags, index);
}

bool TTransSlownikNieTlum::DeleteWord(int index) {
    if (!File || index < 0 || index >= Count()) return false;
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->Delete(index);
    Modified = true;
    return true;
}

bool TTransSlownikNieTlum::IsNotTranslated(std::string_view word, bool withForms) {
    // The flags read belong to the entry found, whatever another view adds.
    const TReadGuard guard(*this);
    int index = 0;
    if (FindWord(word, index) && (!withForms || (FlagsAt(index) & NoTranslateWithForms))) return true;
    // Only the word asked is lower-cased, not the entry: "Haus" matches an entry "haus" with W,
    // but one with F alone does not count.
    const std::string lower = PlLowerCase(word);
    if (lower == word || !FindWord(lower, index)) return false;
    const std::uint16_t flags = FlagsAt(index);
    return (flags & NoTranslateIgnoreCase) && (!withForms || (flags & NoTranslateWithForms));
}
