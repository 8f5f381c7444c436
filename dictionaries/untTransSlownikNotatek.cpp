/*
 * Stores and returns one note per headword, turning the text between its stored and its shown
 * form. A read looks the headword up, decodes the line, takes what follows the separator and
 * restores the line breaks; a write builds the line the opposite way. Each writer takes the file's
 * change lock, looks the headword up under it and then takes Lock for the change, an order to keep
 * in new writers.
 */
#include "dictionaries/untTransSlownikNotatek.h"

#include <mutex>

#include "dictionaries/untSlowniki.h"
#include "foundation/untUtils.h"

namespace {

constexpr std::string_view StoredLineBreak = "\x02\x02";
// What a note's line break is given back as: the text widgets here take LF.
constexpr std::string_view PlatformLineBreak = "\n";
// A line a_b_x would no longer show that the headword is a_b. The byte range also covers the 0x02
// of a stored line break.
constexpr TCharSet RefusedHeadwordBytes = TCharSet{'_'}.AddRange(0, 31);

} // namespace

TTransSlownikNotatek::TTransSlownikNotatek(TLanguageId lang1, TLanguageId lang2)
    : TTransSlownik(DictNotes, 4, lang1, lang2, '_', 0, 0, 0, 0, "", TCharSet(), TCharSet(), TCharSet(),
                    TCharSet(), TCharSet()) {}

std::string TTransSlownikNotatek::ConvertLineBreaks(std::string_view text, bool toStored) {
    if (!toStored) return ReplaceAllText(text, StoredLineBreak, PlatformLineBreak);
    std::string stored;
    stored.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // CR LF is taken as a pair, so it gives one stored break, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            stored += StoredLineBreak;
        } else if (text[i] == '\n') {
            stored += StoredLineBreak;
        } else {
            stored += text[i];
        }
    }
    return stored;
}

std::string TTransSlownikNotatek::NoteAt(int index) const {
    if (!File || index < 0 || index >= Count()) return {};
    std::string line;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        line = DecodeLine(File->Line(index));
    }
    // Trimming comes before the conversion, while breaks at the ends are still control bytes.
    return ConvertLineBreaks(TrimBlanks(RecordTextAfter(line, std::string_view(&KeySeparator, 1), 1, false)),
                             false);
}

std::string TTransSlownikNotatek::NoteOf(std::string_view headword) {
    // Held over both steps, since the index found is only good for the lines as they were
    // searched.
    const TReadGuard guard(*this);
    int index = 0;
    return FindWord(headword, index) ? NoteAt(index) : std::string();
}

std::string TTransSlownikNotatek::NoteLine(std::string_view headword, std::string_view note) const {
    return EncodeLine(std::string(headword) + KeySeparator + ConvertLineBreaks(note, true));
}

bool TTransSlownikNotatek::SetNote(std::string_view headword, std::string_view note) {
    if (!File || headword.empty() || ContainsCharInSet(headword, RefusedHeadwordBytes)) return false;
    std::lock_guard<std::recursive_mutex> change(File->ChangeLock());
    int index = 0;
    // On a miss index is where the new line goes. ReplaceNote takes the change lock again, which a
    // recursive mutex allows.
    if (FindWord(headword, index)) return ReplaceNote(headword, note);
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->Insert(index, NoteLine(headword, note));
    // The lines after the new one have moved, so a remembered index may no longer fit; ReplaceNote
    // moves none and leaves it.
    CachedIndex = -1;
    Modified = true;
    return true;
}

bool TTransSlownikNotatek::ReplaceNote(std::string_view headword, std::string_view note) {
    if (!File) return false;
    std::lock_guard<std::recursive_mutex> change(File->ChangeLock());
    int index = 0;
    if (!FindWord(headword, index)) return false;
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->PutLine(index, NoteLine(headword, note));
    Modified = true;
    return true;
}

bool TTransSlownikNotatek::DeleteNote(std::string_view headword) {
    if (!File) return false;
    std::lock_guard<std::recursive_mutex> change(File->ChangeLock());
    int index = 0;
    if (!FindWord(headword, index)) return false;
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->Delete(index);
    CachedIndex = -1;
    Modified = true;
    return true;
}
