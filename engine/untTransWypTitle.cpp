// What the splitter asks of a finished utterance: whether it is a title,
// and whether the user's sentence archive holds a sentence like it, with
// numbers and unknown names taken as placeholders below level 100.
#include <string>
#include <vector>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untNumbers.h"
#include "settings/untTransUstawienia.h"

namespace {

bool LooksCapitalised(const TCustomWypSlowo& w) {
    return w.CapitalInitial || w.AllUpper || w.EachWordCapital || IsFirstUpper(w.Text);
}

} // namespace

// An utterance without words gets 0. The first word passes if it starts a sentence, even in lower
// case; a one-word utterance rests on that test alone.
void TCustomWypowiedzenie::DetectTitle() {
    TCustomWypSlowa& words = WordList();
    IsTitle = 0;
    if (words.WordCount() == 0) return;
    const TCustomWypSlowo& first = words.GetWord(0);
    bool title = first.SentenceStart || LooksCapitalised(first);
    for (int i = 1; title && i < words.WordCount(); ++i) {
        const TCustomWypSlowo& w = words.GetWord(i);
        if (w.Text == "," || w.Text == "-") continue;
        if (LooksCapitalised(w)) continue;
        // A lower-case preposition keeps the title going; any other lower-case word makes the
        // result 0 and ends the loop.
        title = w.WordClass == PosPreposition;
    }
    IsTitle = title ? 1 : 0;
}

// Builds a key from the words and the text around them, then fills the translation with the words
// taken out. On every early return the word list and the Archived fields stay as they were.
void TCustomWypowiedzenie::LookUpSentenceArchive() {
    const int level = Settings().ArchiwumProcent.Get();
    if (level >= 100 || Dictionaries == nullptr) return;
    TTransSlownikZdan& archive = Dictionaries->SentenceView;
    if (archive.Count() == 0) return;
    TCustomWypSlowa& words = WordList();
    if (words.WordCount() == 0) return;

    std::string key = words.LeadingText;
    std::vector<std::string> replaced;
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        const TPrzedPo& around = words.GetPrzedPo(i);
        key += around.Before;
        // Placeholders need a level of 90 or less; from 91 to 99 numbers and names go into the key
        // as they are.
        if (level <= 90 && w.HasFeature(22)) {
            key += "%number%";
            replaced.push_back(w.Text);
        } else if (level <= 90 && w.HasFeature(82) && IsFirstUpper(w.Text) && !w.Text.empty()) {
            key += "%propname%";
            replaced.push_back(w.Text);
        } else {
            const TCaseStyle style = CaseStyleOf(w.CapitalInitial || w.SentenceStart, w.AllUpper, w.EachWordCapital);
            key += ApplyCaseStyle(w.Text, style, false);
        }
        key += around.After;
    }
    key += words.TrailingText;

    int index = -1;
    if (!archive.FindAtLevel(key, level, index)) return;
    const TTransSlownikZdanTlumaczenie* first = archive.SentenceAt(index).Translations.Get(0);
    if (first == nullptr) return;
    std::string translation = first->TextForLevel(level);
    // Numbers and names share one count in word order, so a name followed by 12 fills %1% with the
    // name and %2% with 12. The search resumes after the inserted text, so a word containing its
    // own mark cannot loop forever.
    for (size_t k = 0; k < replaced.size(); ++k) {
        const std::string mark = "%" + std::to_string(k + 1) + "%";
        for (size_t at = translation.find(mark); at != std::string::npos;
             at = translation.find(mark, at + replaced[k].size()))
            translation.replace(at, mark.size(), replaced[k]);
    }
    Archived = 1;
    ArchivedSource = key;
    ArchivedTranslation = translation;
    // Comes last, since the key and the replaced words were copied from this list.
    words.Clear();
}
