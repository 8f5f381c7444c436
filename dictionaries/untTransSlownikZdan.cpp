/*
 * Turns archive lines into sentences with translations, and finds, adds, changes and deletes them.
 * LineAt decodes a line, ParseEntry cuts it up into the edit sentence, an operation alters that,
 * and ToLine with EncodeLine gives the line to write back. Changes by sentence text first switch
 * result mode off and work on the archive file under its change lock. If result mode was on, it is
 * switched on again, and changes and deletions are then repeated on the result list. EditSentence
 * is shared by these operations, so a reference from SentenceAt holds its entry only until the
 * next parse.
 */
#include "dictionaries/untTransSlownikZdan.h"

#include <string.h>

#include <mutex>
#include <vector>

#include "dictionaries/untGenXJezyki.h"
#include "foundation/untCollation.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"

namespace {

// The placeholders of a sentence read below level 100.
constexpr std::string_view SentencePlaceholders[] = {
    "%number%", "%propname%", "%cityname%", "%numeral%", "%determiner%", "%verb%", "%article%", "%perspron%"};

// The plain texts whose reading at some level can be a given text: each
// placeholder of the text stands for any run of bytes ("*"), runs of them
// for one. The pieces between them must then stand in a plain text in
// order, the first at its start and the last at its end; each piece is
// sought at its first place after the one before, with a search in linear
// time, and a text too short for all the pieces is passed over at once. So
// the work of a match grows with the lengths of the two texts, never with
// their product.
class TPlaceholderMask {
  public:
    // Cuts the text at its placeholders, so there is always one piece more than there are runs of
    // placeholders. "Mam %number% psy i %number%." gives "Mam ", " psy i " and "." with literal_
    // 12.
    explicit TPlaceholderMask(std::string_view text) {
        std::string piece;
        for (std::size_t i = 0; i < text.size();) {
            bool placeholder = false;
            // A percent sign that starts none of the listed names is kept as ordinary text, so
            // "50% z" stays one piece.
            if (text[i] == '%')
                for (std::string_view name : SentencePlaceholders)
                    if (text.substr(i, name.size()) == name) {
                        // An empty piece is stored only as the very first one, when the text
                        // begins with a placeholder. Between two adjacent placeholders nothing is
                        // pushed, so the middle pieces that Matches searches for are never empty.
                        if (pieces_.empty() || !piece.empty()) {
                            literal_ += piece.size();
                            pieces_.push_back(std::move(piece));
                            // The moved-from string has an unspecified value, so it is cleared
                            // before it collects the next piece.
                            piece.clear();
                        }
                        i += name.size();
                        placeholder = true;
                        break;
                    }
            if (!placeholder) piece += text[i++];
        }
        literal_ += piece.size();
        // The last piece is pushed even when empty. A text that is just "%number%" therefore gives
        // two empty pieces and matches every plain text, while a text without placeholders gives
        // one piece and needs equality.
        pieces_.push_back(std::move(piece));
    }

    bool Matches(std::string_view text) const {
        // Besides saving work, this keeps the first and last pieces from overlapping in the text,
        // so end is never smaller than at and the length given to memmem cannot wrap around.
        if (literal_ > text.size()) return false;
        const std::string& first = pieces_.front();
        if (pieces_.size() == 1) return text == first;
        const std::string& last = pieces_.back();
        if (!text.starts_with(first) || !text.ends_with(last)) return false;
        std::size_t at = first.size();
        const std::size_t end = text.size() - last.size();
        // Taking the earliest place for each piece leaves the most room for the later ones, so no
        // backtracking is needed. With the pieces "Mam ", " psy i ", "." and the text "Mam 3 psy i
        // 2.", at starts at 4, end is 13, the middle piece is found at 5 and at becomes 12.
        for (std::size_t k = 1; k + 1 < pieces_.size(); ++k) {
            const std::string& piece = pieces_[k];
            const void* found = ::memmem(text.data() + at, end - at, piece.data(), piece.size());
            if (found == nullptr) return false;
            at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + piece.size();
        }
        return true;
    }

  private:
    std::vector<std::string> pieces_; // between the placeholders; more than one: some stand between
    std::size_t literal_ = 0;         // their bytes
};

// Bytes that would break an archive line.
constexpr TCharSet LineBreakingBytes{'\r', '\n', SentenceKeySeparator, SentenceTranslationSeparator};

// The sentence part of an unscrambled line (untrimmed) and where the
// translations begin (npos: none).
std::string_view SentencePart(std::string_view line, char keySeparator, std::size_t& rest) {
    const std::size_t sep = line.find(keySeparator);
    if (sep != std::string_view::npos) {
        rest = sep + 1;
        return line.substr(0, sep);
    }
    // Without a key separator the first blank divides the line: "dom house" gives "dom" and rest
    // 4. With no blank at all, rest becomes npos and ParseEntry stops after the sentence.
    const std::size_t blank = line.find(' ');
    rest = blank == std::string_view::npos ? blank : blank + 1;
    if (blank == std::string_view::npos || blank == 0) return line;
    return line.substr(0, blank);
}

} // namespace

// --- Sentences and translations ---

void TTransSlownikZdanCustomTlumZdanie::ParseInfoText(std::string_view text, bool numbered) {
    RawText = std::string(text);
    ParseMarkedText(text, numbered, Forms);
}

// Clears the old translations first, because the entry object is reused from line to line. The
// sentence is read with class names as placeholders and the translations with running numbers.
void TTransSlownikZdanZdanie::ParseEntry(std::string_view line, const TTransSlownik& view) {
    Translations.Clear();
    std::size_t rest = 0;
    ParseInfoText(TrimBlanks(SentencePart(line, view.KeySeparator, rest)), false);
    if (rest == std::string_view::npos) return;
    const std::string_view tail = line.substr(rest);
    std::size_t from = 0;
    // The bound includes tail.size() so that the last piece is handled too; from then becomes
    // tail.size() + 1 and ends the loop. Empty pieces from doubled or trailing separators are
    // skipped.
    while (from <= tail.size()) {
        std::size_t to = tail.find(view.MeaningSeparator, from);
        if (to == std::string_view::npos) to = tail.size();
        const std::string piece = TrimBlanks(tail.substr(from, to - from));
        if (!piece.empty()) Translations.Get(Translations.Add())->ParseInfoText(piece, true);
        from = to + 1;
    }
}

// Writes the raw texts, not the plain ones, so that the marks survive a round trip. The blanks put
// around the separators are trimmed off again by ParseEntry.
std::string TTransSlownikZdanZdanie::ToLine(const TTransSlownik& view) const {
    std::string line = RawText + ' ' + view.KeySeparator + ' ';
    for (int i = 0; i < Translations.Count(); ++i) {
        if (i > 0) line += std::string{' ', view.MeaningSeparator, ' '};
        line += Translations.Get(i)->RawText;
    }
    return line;
}

// The text is parsed before the comparison because duplicates are judged by plain text: a marked
// and an unmarked form of the same words count as one translation. On a duplicate the list is left
// untouched.
bool TTransSlownikZdanZdanie::AddTranslation(std::string_view text) {
    TTransSlownikZdanTlumaczenie added;
    added.ParseInfoText(text, true);
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.Get(i)->PlainText() == added.PlainText()) return false;
    *Translations.Get(Translations.Add()) = std::move(added);
    return true;
}

bool TTransSlownikZdanZdanie::ChangeTranslation(std::string_view oldText, std::string_view newText) {
    for (int i = 0; i < Translations.Count(); ++i) {
        TTransSlownikZdanTlumaczenie& translation = *Translations.Get(i);
        if (translation.PlainText() != oldText) continue;
        std::string text(newText);
        // With a single translation the sentence's marks can be rebuilt from its plain text to fit
        // the new wording. With several, the sentence keeps its marks and the new text is stored
        // as given.
        if (Translations.Count() == 1) {
            std::string sentence = MarkedTextLiteral(PlainText());
            MarkSharedWords(sentence, text);
            // Replaces only the sentence's own readings and leaves the Translations list alone, so
            // the translation reference stays valid for the parse below.
            ParseInfoText(sentence, false);
        }
        translation.ParseInfoText(text, true);
        return true;
    }
    return false;
}

bool TTransSlownikZdanZdanie::DeleteTranslation(std::string_view text) {
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.Get(i)->PlainText() == text) return Translations.Delete(i);
    return false;
}

// --- The view ---

TTransSlownikZdan::TTransSlownikZdan(TLanguageId lang1, TLanguageId lang2)
    : TTransSlownik(DictSentences, 4, lang1, lang2, SentenceKeySeparator, 0, SentenceTranslationSeparator, 0,
                    0, "", TCharSet(), TCharSet(), TCharSet(), TCharSet(), TCharSet()) {}

std::string TTransSlownikZdan::LineAt(int index) const {
    if (!File || index < 0 || index >= Count()) return {};
    std::lock_guard<std::recursive_mutex> guard(Lock);
    return DecodeLine(File->Line(index));
}

// Above 90 only the plain text is wanted, so the other readings are not built. Lower levels parse
// with class names as placeholders, the form in which ScanAtLevel expects its sentence.
std::string TTransSlownikZdan::KeyOfLine(std::string_view line, int level) const {
    std::size_t rest = 0;
    const std::string sentence = TrimBlanks(SentencePart(line, KeySeparator, rest));
    if (level > 90) return MarkedTextPlain(sentence);
    TMarkedTextForms forms;
    ParseMarkedText(sentence, false, forms);
    return MarkedTextForLevel(forms, level);
}

// The base method is named explicitly: a plain EntryKey call would reach the override below, which
// calls back here above level 90 and would never end.
std::string TTransSlownikZdan::PlainKeyAt(int index) const {
    return TTransSlownik::EntryKey(index);
}

std::string TTransSlownikZdan::EntryKey(int index) const {
    if (!File || index < 0 || index >= Count()) return {};
    if (SimilarityLevel > 90) return PlainKeyAt(index);
    return KeyOfLine(LineAt(index), SimilarityLevel);
}

// Returns the one shared EditSentence, so the next call or edit overwrites what an earlier caller
// was given.
TTransSlownikZdanZdanie& TTransSlownikZdan::SentenceAt(int index) {
    if (File && index >= 0 && index < Count()) EditSentence.ParseEntry(LineAt(index), *this);
    return EditSentence;
}

bool TTransSlownikZdan::ScanAtLevel(std::string_view sentence, int level, int& index) const {
    // Only a plain text that the mask matches can read as the sentence; the
    // line behind it is read and parsed only then.
    const TPlaceholderMask mask(sentence);
    // Held for the whole scan, so that the count, the plain keys and the lines read after a mask
    // hit belong together.
    const TReadGuard guard(*this);
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (!mask.Matches(PlainKeyAt(i))) continue;
        // The mask only shows that the text could fit. A number standing where the sentence has
        // "%propname%" passes the mask, and is turned down here by the real reading of the line.
        if (KeyOfLine(LineAt(i), level) == sentence) {
            index = i;
            return true;
        }
    }
    index = count;
    return false;
}

// On a miss, index is the place that File->Find reports, which AddTranslation uses to insert a new
// line in order. An empty sentence or no file gives index 0 and false.
bool TTransSlownikZdan::FindPlain(std::string_view sentence, int& index) {
    index = 0;
    if (!File || sentence.empty()) return false;
    // One state of the file from the search to the reading of its hit.
    const TReadGuard guard(*this);
    int at = 0;
    bool found = false;
    if (File->Find(sentence, at)) {
        // Keys that the collation holds equal may differ in their bytes.
        for (int i = at, count = Count(); i < count; ++i) {
            const std::string key = PlainKeyAt(i);
            if (key == sentence) {
                at = i;
                found = true;
                break;
            }
            // Walks forward only while the keys still collate as equal; the first differing key
            // proves that no later one can match in the sorted file. The position from Find is
            // kept if no key has the same bytes.
            if (CompareLangWords(sentence, key, CompareAlphabet, StandardCompareFlags) != 0) break;
        }
    }
    index = FoundIndex = at;
    return found;
}

bool TTransSlownikZdan::FindAtLevel(std::string_view sentence, int level, int& index) {
    if (level > 90) return FindPlain(sentence, index);
    // EntryKey reads this level, so it gives level texts during the scan and plain texts again
    // once the value is back at 100.
    SimilarityLevel = level;
    const bool found = ScanAtLevel(sentence, level, index);
    SimilarityLevel = 100;
    return found;
}

bool TTransSlownikZdan::LocateSentence(std::string_view sentence, int& index) {
    if (!ResultMode) return FindAtLevel(sentence, 100, index);
    // The result list keeps no headwords of its own: look at each line.
    const TReadGuard guard(*this);
    for (int i = 0; i < Count(); ++i)
        if (KeyOfLine(LineAt(i), 100) == sentence) {
            index = i;
            return true;
        }
    index = Count();
    return false;
}

void TTransSlownikZdan::Notify(int kind, int index) {
    if (ChangeHandler) ChangeHandler(*this, kind, index);
}

// Returns true also when the translation was already stored, since the duplicate test only keeps
// it from being appended twice.
bool TTransSlownikZdan::AddTranslation(std::string_view sentenceText, std::string_view translationText) {
    const std::string sentence = TrimBlanks(sentenceText);
    const std::string translation = TrimBlanks(translationText);
    if (!RealFile() || sentence.empty() || translation.empty() ||
        ContainsCharInSet(sentence, LineBreakingBytes) || ContainsCharInSet(translation, LineBreakingBytes))
        return false;
    const bool wasResultMode = ResultMode;
    int index = 0;
    {
        // Taken before the look-up, so that the index found still names the same place when the
        // line is written. The view's Lock is taken inside it, just around the write.
        std::lock_guard<std::recursive_mutex> change(RealFile()->ChangeLock());
        SetResultMode(false);
        CachedIndex = -1;
        if (FindAtLevel(sentence, 100, index)) {
            EditSentence.ParseEntry(LineAt(index), *this);
            // The typed text goes through MarkedTextLiteral, so that words looking like a mark are
            // stored as text. The sentence's existing marks are not changed here.
            EditSentence.AddTranslation(MarkedTextLiteral(translation));
            std::lock_guard<std::recursive_mutex> guard(Lock);
            File->PutLine(index, EncodeLine(EditSentence.ToLine(*this)));
        } else {
            std::string marked = MarkedTextLiteral(sentence);
            std::string markedTranslation = MarkedTextLiteral(translation);
            // Works on both strings together, so a number found in both is marked in both before
            // the line is put together.
            MarkSharedWords(marked, markedTranslation);
            EditSentence.ParseEntry(marked + ' ' + KeySeparator + ' ' + markedTranslation, *this);
            // One insertion of the whole line: a reader never meets an empty line.
            std::lock_guard<std::recursive_mutex> guard(Lock);
            // The index comes from the failed search above, so inserting there keeps the file in
            // the order that the halving search relies on.
            File->Insert(index, EncodeLine(EditSentence.ToLine(*this)));
        }
        CachedIndex = -1;
        Modified = true;
    }
    if (wasResultMode)
        SetResultMode(true);
    else
        Notify(ChangeAdded, index);
    return true;
}

// Deletes from whichever list File currently stands for, but locks through RealFile, so the same
// change lock is held in either mode. The handler is called after both locks of this block are
// released.
void TTransSlownikZdan::DeleteEntry(int index, bool notify) {
    if (!File || index < 0 || index >= Count()) return;
    {
        std::lock_guard<std::recursive_mutex> change(RealFile()->ChangeLock());
        std::lock_guard<std::recursive_mutex> guard(Lock);
        File->Delete(index);
    }
    CachedIndex = -1;
    Modified = true;
    if (notify) Notify(ChangeDeleted, index);
}

bool TTransSlownikZdan::DeleteSentence(std::string_view sentenceText) {
    if (!RealFile()) return false;
    const std::string sentence = TrimBlanks(sentenceText);
    // Remembered because the file and the result list number their entries differently: the
    // sentence is looked up again in each. The deletion in the file stays silent when result mode
    // was on, and the one in the result list notifies.
    const bool wasResultMode = ResultMode;
    int index = 0;
    bool found;
    {
        std::lock_guard<std::recursive_mutex> change(RealFile()->ChangeLock());
        SetResultMode(false);
        found = FindAtLevel(sentence, 100, index);
        if (found) DeleteEntry(index, !wasResultMode);
    }
    if (wasResultMode) {
        SetResultMode(true);
        found = LocateSentence(sentence, index);
        if (found) DeleteEntry(index, true);
    }
    return found;
}

// The edit callback returns false to say that nothing changed, and then no line is written.
// Otherwise the line is rewritten at the index just located in the current list.
bool TTransSlownikZdan::EditEntry(std::string_view sentence,
                                  const std::function<bool(TTransSlownikZdanZdanie&)>& edit, bool mayDelete,
                                  bool& deleted) {
    deleted = false;
    int index = 0;
    if (!LocateSentence(sentence, index)) return false;
    EditSentence.ParseEntry(LineAt(index), *this);
    if (!edit(EditSentence)) return false;
    Modified = true;
    // A sentence without translations is not written back. Here the line stays as it is and
    // deleted is only set when mayDelete allows it; DeleteTranslation then removes the line
    // through DeleteSentence.
    if (EditSentence.Translations.Count() == 0) {
        if (mayDelete) deleted = true;
        return true;
    }
    std::lock_guard<std::recursive_mutex> guard(Lock);
    File->PutLine(index, EncodeLine(EditSentence.ToLine(*this)));
    CachedIndex = -1;
    return true;
}

bool TTransSlownikZdan::ChangeTranslation(std::string_view sentenceText, std::string_view oldTranslation,
                                          std::string_view newTranslationText) {
    if (!RealFile()) return false;
    const std::string sentence = TrimBlanks(sentenceText);
    const std::string newTranslation = MarkedTextLiteral(TrimBlanks(newTranslationText));
    if (newTranslation.empty() || ContainsCharInSet(newTranslation, LineBreakingBytes)) return false;
    // Run once for each list, on a freshly parsed EditSentence each time. The old text must equal
    // a stored plain text exactly, as only the sentence and the new text are trimmed.
    const auto change = [&](TTransSlownikZdanZdanie& s) {
        return s.ChangeTranslation(oldTranslation, newTranslation);
    };
    const bool wasResultMode = ResultMode;
    bool deleted = false;
    bool changed;
    {
        std::lock_guard<std::recursive_mutex> lock(RealFile()->ChangeLock());
        SetResultMode(false);
        changed = EditEntry(sentence, change, false, deleted);
    }
    if (wasResultMode) {
        SetResultMode(true);
        EditEntry(sentence, change, false, deleted);
    }
    return changed;
}

bool TTransSlownikZdan::DeleteTranslation(std::string_view sentenceText, std::string_view translation) {
    if (!RealFile()) return false;
    const std::string sentence = TrimBlanks(sentenceText);
    const auto remove = [&](TTransSlownikZdanZdanie& s) { return s.DeleteTranslation(translation); };
    const bool wasResultMode = ResultMode;
    bool deleted = false;
    bool result;
    {
        std::lock_guard<std::recursive_mutex> lock(RealFile()->ChangeLock());
        SetResultMode(false);
        // In result mode mayDelete is false here, so a line losing its last translation stays
        // whole in the file until the second pass; DeleteSentence then takes it out of both lists.
        result = EditEntry(sentence, remove, !wasResultMode, deleted);
        // DeleteSentence takes the change lock again while it is held here, which works only
        // because that mutex is recursive.
        if (deleted) DeleteSentence(sentence);
    }
    if (wasResultMode) {
        SetResultMode(true);
        result = EditEntry(sentence, remove, true, deleted);
        // Out of both lists, notified once.
        if (deleted) DeleteSentence(sentence);
    }
    return result;
}
