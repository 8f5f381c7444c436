#include "automation_server/untTranslatorThreadWord.h"

#include <algorithm>

#include "engine/untTransWypTypy.h"
#include "foundation/untCodePages.h"

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

// Marks that follow a word without a blank.
bool IsClosingMark(char16_t c) {
    return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u')';
}

// Where the word words[k] begins in the translation: after the word before
// it and the blanks that follow that one.
int TargetStartOf(const std::u16string& translation, const std::vector<TWordPlace>& words, std::size_t k) {
    const int length = static_cast<int>(translation.size());
    const int end = std::clamp(words[k].TargetEnd, 0, length);
    int start = k > 0 ? std::clamp(words[k - 1].TargetEnd, 0, end) : 0;
    while (start < end && IsBlank(translation[static_cast<std::size_t>(start)]))
        ++start;
    return start;
}

// The end of a word in the translation, not after the blanks behind it.
int TargetEndOf(const std::u16string& translation, int end) {
    int cut = std::clamp(end, 0, static_cast<int>(translation.size()));
    while (cut > 0 && IsBlank(translation[static_cast<std::size_t>(cut - 1)]))
        --cut;
    return cut;
}

bool HasSource(const TWordPlace& word) {
    return word.SourceStart >= 0 && word.SourceEnd > word.SourceStart;
}

// Where in the translation the object goes: a mark that spans words around
// the translations of those words wherever they now stand, the start of
// another mark in front of the word it stood in front of, anything else
// right after the translation of the source word that ended last before it.
int PlaceOf(const std::u16string& translation, int sourceLength, const std::vector<TWordPlace>& words,
            const TInlineObject& object) {
    const int length = static_cast<int>(translation.size());
    const int offset = object.Offset;
    if (object.Partner >= 0) {
        const int from = object.Leads ? offset : object.Partner;
        const int to = object.Leads ? object.Partner : offset;
        int place = -1;
        for (std::size_t k = 0; k < words.size(); ++k) {
            const TWordPlace& word = words[k];
            if (!HasSource(word) || word.SourceStart < from || word.SourceEnd > to) continue;
            const int at = object.Leads ? TargetStartOf(translation, words, k)
                                        : TargetEndOf(translation, word.TargetEnd);
            if (place < 0 || (object.Leads ? at < place : at > place)) place = at;
        }
        if (place >= 0) return place;
    }
    if (object.Leads) {
        // In front of the source word that begins first at or after it.
        const TWordPlace* next = nullptr;
        std::size_t at = 0;
        for (std::size_t k = 0; k < words.size(); ++k)
            if (HasSource(words[k]) && words[k].SourceStart >= offset &&
                (!next || words[k].SourceStart < next->SourceStart)) {
                next = &words[k];
                at = k;
            }
        if (next) return TargetStartOf(translation, words, at);
    }
    if (offset <= 0) return 0;
    if (offset >= sourceLength) return length;
    const TWordPlace* before = nullptr;
    for (const TWordPlace& word : words) {
        if (word.SourceEnd > offset || word.SourceEnd <= word.SourceStart) continue;
        if (!before || word.SourceEnd > before->SourceEnd ||
            (word.SourceEnd == before->SourceEnd && word.TargetEnd > before->TargetEnd))
            before = &word;
    }
    if (before) return TargetEndOf(translation, before->TargetEnd);
    // No word to follow (a sentence the translator took whole): the same
    // share of the text, at the end of a word.
    int cut = static_cast<int>(static_cast<long long>(length) * offset / sourceLength);
    while (cut < length && !IsBlank(translation[static_cast<std::size_t>(cut)]))
        ++cut;
    return TargetEndOf(translation, cut);
}

} // namespace

bool InlineObjectsKeepTheirWords(const std::u16string& translation, int sourceLength,
                                 const std::vector<TWordPlace>& words,
                                 const std::vector<TInlineObject>& objects) {
    int last = 0;
    for (const TInlineObject& object : objects) {
        const int place = PlaceOf(translation, sourceLength, words, object);
        if (place < last) return false;
        last = place;
    }
    return true;
}

bool WordsMoved(const std::vector<TWordPlace>& words) {
    int last = -1;
    for (const TWordPlace& word : words) {
        if (!HasSource(word)) continue;
        if (word.SourceStart < last) return true;
        last = word.SourceStart;
    }
    return false;
}

std::vector<std::u16string> SplitAtInlineObjects(const std::u16string& translation, int sourceLength,
                                                 const std::vector<TWordPlace>& words,
                                                 const std::vector<TInlineObject>& objects,
                                                 std::vector<int>* starts) {
    std::vector<std::u16string> pieces;
    std::vector<int> begins;
    int from = 0;
    for (const TInlineObject& object : objects) {
        // Objects keep their order: one whose word now stands earlier
        // follows the object before it.
        const int cut = std::max(from, PlaceOf(translation, sourceLength, words, object));
        pieces.push_back(
            translation.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(cut - from)));
        begins.push_back(from);
        from = cut;
    }
    pieces.push_back(translation.substr(static_cast<std::size_t>(from)));
    begins.push_back(from);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::u16string& left = pieces[i];
        std::u16string& right = pieces[i + 1];
        if (objects[i].SpaceBefore && !left.empty() && !IsBlank(left.back())) {
            if (!objects[i].SpaceAfter && !right.empty() && IsBlank(right.front())) {
                left += right.front();
                right.erase(0, 1);
                ++begins[i + 1];
            } else {
                left += u' ';
            }
        }
        if (objects[i].SpaceAfter && !right.empty() && !IsBlank(right.front()) &&
            !IsClosingMark(right.front())) {
            right.insert(0, 1, u' ');
            --begins[i + 1];
        }
    }
    if (starts) *starts = std::move(begins);
    return pieces;
}

std::vector<TCarriedFormat> CarryFormatting(const std::u16string& translation,
                                            const std::vector<TWordPlace>& words) {
    const int length = static_cast<int>(translation.size());
    std::vector<TCarriedFormat> runs;
    const auto add = [&](int target, int source) {
        if (target >= length) return;
        if (!runs.empty() && runs.back().TargetStart == target)
            runs.back().SourceOffset = source; // a stretch that got no character
        else
            runs.push_back({target, source});
    };
    int start = 0;
    int lastEnd = -1;
    for (const TWordPlace& word : words) {
        // A word the translation added has no source place of its own.
        const bool placed =
            word.SourceStart >= 0 && (word.SourceStart < word.SourceEnd || word.SourceStart == 0);
        if (placed) {
            int wordStart = start;
            while (wordStart < std::min(word.TargetEnd, length) &&
                   IsBlank(translation[static_cast<std::size_t>(wordStart)]))
                ++wordStart;
            // The blanks in front are the source's blanks in front.
            if (wordStart > start && word.SourceStart > 0) add(start, word.SourceStart - 1);
            add(wordStart, word.SourceStart);
            // The last word of the source, wherever the translation put it.
            lastEnd = std::max(lastEnd, word.SourceEnd);
        }
        start = std::max(start, word.TargetEnd);
    }
    // What follows the last word, as what followed it in the source.
    if (lastEnd >= 0) add(start, lastEnd);
    if (runs.empty()) return {{0, 0}};
    runs.front().TargetStart = 0;
    std::vector<TCarriedFormat> merged;
    for (const TCarriedFormat& run : runs)
        if (merged.empty() || merged.back().SourceOffset != run.SourceOffset) merged.push_back(run);
    return merged;
}

int LanguageToLcid(TLanguageId language) {
    switch (language & 0x7F) {
    case LangPolish:
        return 1045;
    case LangEnglish:
        return 2057;
    case LangFrench:
        return 1036;
    case LangGerman:
        return 1031;
    case LangItalian:
        return 1040;
    case LangSpanish:
        return 1034;
    case LangRussian:
        return 1049;
    default:
        return 0;
    }
}

TTransThreadWord::TTransThreadWord() = default;

TTransThreadWord::~TTransThreadWord() {
    Stop();
}

IWordSentences& TTransThreadWord::Sentences() {
    if (selectionRange_) return *selectionRange_;
    return *document_;
}

void TTransThreadWord::InitLines() {
    ZeroBased = 0;
    LineCount = 0;
    document_ = std::dynamic_pointer_cast<IWordDocument>(HostObject);
    if (!document_) {
        SetErrorCode(ErrorWrongObject);
        return;
    }
    try {
        if (Selection) selectionRange_ = document_->ActiveWindowSelectionRange();
        LineCount = Sentences().SentencesCount();
    } catch (...) {
        SetErrorCode(ErrorHostFailed);
        LineCount = 0;
    }
}

void TTransThreadWord::ReadLine() {
    words_.clear();
    objects_.clear();
    currentSentence_ = Sentences().SentencesItem(LineIndex);
    // Trailing control characters are cut off the range one at a time; the
    // text must get shorter every time, or a host that ignores the new end
    // would keep the loop going.
    std::u16string text = currentSentence_->FormattedText();
    for (;;) {
        InputWideText = text;
        SetInputFromWide();
        if (InputText.empty() || static_cast<unsigned char>(InputText.back()) > 31) break;
        currentSentence_->SetEnd(currentSentence_->End() - 1);
        std::u16string shorter = currentSentence_->FormattedText();
        if (shorter.size() >= text.size()) break;
        text = std::move(shorter);
    }
    objects_ = currentSentence_->InlineObjects();
}

void TTransThreadWord::WriteLine() {
    currentSentence_->SetLanguageID(LanguageToLcid(TargetLang));
    currentSentence_->SetTranslatedText(OutputWideText, words_);
    document_->ApplicationScreenRefresh();
    RecountSentences();
}

void TTransThreadWord::WordTranslated() {
    // The word's text has just been added to the translation.
    if (CurrentWord)
        words_.push_back(
            {CurrentWord->StartPos, CurrentWord->EndPos, static_cast<int>(OutputWideText.size())});
}

bool TTransThreadWord::TranslationFits() {
    if (objects_.empty() || !WordsMoved(words_) ||
        InlineObjectsKeepTheirWords(OutputWideText, static_cast<int>(InputWideText.size()), words_, objects_))
        return true;
    words_.clear();
    return false;
}

void TTransThreadWord::RecountSentences() {
    try {
        const int count = Sentences().SentencesCount();
        const int change = count - LineCount;
        LineIndex += change;
        LineCount += change;
    } catch (...) {
        LineCount = 0;
    }
}
