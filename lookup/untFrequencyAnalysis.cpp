/*
 * Counts how often words, phrases or grammar codes occur in a text that comes in line by line.
 * ProcessLine cuts out words and passes them to CountWord, which tries the lists already built,
 * then the forms index, the main dictionary and the affix rules; on a false answer ProcessLine
 * tries a shorter piece or notes the word as missing. Each list is a word vector and a count
 * vector in step, with a map from word to position, and whatever moves or clears rows must keep
 * the three in agreement.
 */
#include "lookup/untFrequencyAnalysis.h"

#include <algorithm>
#include <numeric>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untPolishWordTables.h"

namespace {

// The right single quotation mark of the Windows code pages.
constexpr char RightQuote = '\x92';

bool IsWordChar(char c, TLanguageId lang) { return IsLangLetterOrDigit(static_cast<std::uint8_t>(c), lang); }

std::size_t SkipNonWord(std::string_view text, std::size_t i, TLanguageId lang) {
    while (i < text.size() && !IsWordChar(text[i], lang)) ++i;
    return i;
}

std::size_t SkipWord(std::string_view text, std::size_t i, TLanguageId lang) {
    while (i < text.size() && IsWordChar(text[i], lang)) ++i;
    return i;
}

// The text with every run of blanks as one blank.
std::string OneBlank(std::string_view text) {
    std::string r;
    for (char c : text)
        if (c != ' ' || r.empty() || r.back() != ' ') r.push_back(c);
    return r;
}

// Gives the length of the longest phrase found at the start of text, or 0. The text must contain a
// blank, since the first try runs to the end of the second word; later tries reach further. For
// "ice cream cone" the lengths tried are 9 and 14, and a miss at 14 leaves 9 standing. Lengths
// refer to the raw text, though the look-ups see single blanks.
int PhraseIn(TTransSlownik& view, std::string_view text, bool sentenceStart, TLanguageId lang) {
    std::size_t pos = SkipWord(text, SkipNonWord(text, text.find(' '), lang), lang);
    TZnajdzOpcje options;
    InitFindOptionsAt(OneBlank(text.substr(0, pos)), sentenceStart, options);
    int position = -1;
    std::size_t found = 0;
    if (view.FindOrNearest(options, position)) found = pos;
    while (position != -1 && pos < text.size()) {
        const char c = text[pos];
        // Such a sign is added alone, so that a phrase closing with it is tried too: "and so on."
        // after "and so on".
        if (c == '\'' || c == '-' || c == '.')
            ++pos;
        else
            pos = SkipWord(text, SkipNonWord(text, pos, lang), lang);
        InitFindOptionsAt(OneBlank(text.substr(0, pos)), sentenceStart, options);
        if (view.FindPrefixFrom(options, position)) found = pos;
    }
    return static_cast<int>(found);
}

bool HasLetter(std::string_view word, TLanguageId lang) {
    return std::any_of(word.begin(), word.end(),
                       [lang](char c) { return IsLangLetter(static_cast<std::uint8_t>(c), lang); });
}

bool StartsUpper(std::string_view word) {
    return !word.empty() && IsUpperChar(static_cast<std::uint8_t>(word[0]));
}

bool IsDoubleHyphen(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && text[i] == '-' && text[i + 1] == '-';
}

} // namespace

// Swaps the participle's ending for the rule's replacement, looks that form up and relabels its
// readings as readings of the typed word. The first rule whose ending fits decides; if it fails,
// later ones are not tried. The result stays in forms.References.
bool LookupParticipleForm(TTransSlownikOdwolan& forms, std::string_view word) {
    for (const TParticipleRule& rule : ParticipleRules) {
        const std::string ending = Lit(rule.Ending, LangPolish);
        if (!EndsWithText(word, ending, TCase::Exact)) continue;
        const std::string base =
            std::string(word.substr(0, word.size() - ending.size())) + Lit(rule.Replacement, LangPolish);
        int index = -1;
        if (!forms.FindFormsWord(base, index)) return false;
        TOdwolania& references = forms.References;
        // Runs backwards because Delete moves the later references down.
        for (int i = references.Count() - 1; i >= 0; --i) {
            TOdwolanie& reference = *references.Get(i);
            if (reference.Code != rule.CodeIn) {
                references.Delete(i);
                continue;
            }
            reference.Code = rule.CodeOut;
            reference.Form = std::string(word);
        }
        return references.Count() > 0;
    }
    return false;
}

// The first view that knows a phrase wins, even if a later one holds a longer phrase: two words in
// the user dictionary hide three in the main one.
int LongestPhraseAt(TTransSlownik& forms, TTransSlownik& main, TTransSlownik& user, std::string_view text,
                    bool sentenceStart, TLanguageId lang) {
    if (text.find(' ') == std::string_view::npos) return 0;
    for (TTransSlownik* view : {&user, &forms, &main})
        if (const int length = PhraseIn(*view, text, sentenceStart, lang); length > 0) return length;
    return 0;
}

TFrequencyAnalysis::TFrequencyAnalysis(TTransSlownikOdwolan& forms, TTransSlownikGlowny& main,
                                       TTransSlownikGlowny& user, TLanguageId lang, const TFrequencyOptions& options)
    : forms_(forms), main_(main), user_(user), lang_(lang), options_(options) {}

void TFrequencyAnalysis::Clear() {
    FoundWords.clear();
    FoundCounts.clear();
    MissingWords.clear();
    MissingCounts.clear();
    BaseOf.clear();
    foundIndex_.clear();
    missingIndex_.clear();
}

int TFrequencyAnalysis::FoundIndex(const std::string& word) const {
    const auto it = foundIndex_.find(word);
    return it == foundIndex_.end() ? -1 : it->second;
}

void TFrequencyAnalysis::AddFound(const std::string& word, const std::string& base, bool sentenceStart) {
    // Lets CountWord find the row of a repeated form without a new look-up.
    if (options_.Kind == TFrequencyKind::Standard) BaseOf[word] = base;
    // Comes before the test for names, which therefore bars a new row but not a further count: a
    // listed name also counts at the start of a sentence.
    if (const int i = FoundIndex(base); i >= 0) {
        ++FoundCounts[static_cast<std::size_t>(i)];
        return;
    }
    if (base.empty()) return;
    // A names list wants names: a capital at the start of a sentence proves nothing.
    if (options_.Kind == TFrequencyKind::Names && !StartsUpper(base) && (!StartsUpper(word) || sentenceStart))
        return;
    foundIndex_[base] = static_cast<int>(FoundWords.size());
    FoundWords.push_back(base);
    FoundCounts.push_back(1);
}

void TFrequencyAnalysis::AddMissing(const std::string& word) {
    if (const auto it = missingIndex_.find(word); it != missingIndex_.end()) {
        ++MissingCounts[static_cast<std::size_t>(it->second)];
        return;
    }
    missingIndex_[word] = static_cast<int>(MissingWords.size());
    MissingWords.push_back(word);
    MissingCounts.push_back(1);
}

// A form with several readings is counted under the base of the first. Without readings the base
// is empty, and AddFound opens no row for it.
std::string TFrequencyAnalysis::FirstBase() const {
    const TOdwolanie* first = forms_.References.Get(0);
    return first ? CutAtGroupMark(first->BaseForm) : std::string();
}

bool TFrequencyAnalysis::AffixRules(const std::string& word, bool sentenceStart) {
    if (lang_ != LangPolish && lang_ != LangEnglish && lang_ != LangHungarian) return false;
    TZnajdzOpcje options;
    InitFindOptionsAt(word, sentenceStart, options);
    options.TrySuffixRules = true;
    return forms_.FindByAffixRules(options) && forms_.References.Count() > 0;
}

void TFrequencyAnalysis::CountCode(const std::string& code) {
    const auto it = BaseOf.find(code);
    if (it != BaseOf.end())
        if (const int i = FoundIndex(it->second); i >= 0) {
            ++FoundCounts[static_cast<std::size_t>(i)];
            return;
        }
    AddFound(code, code, false);
}

// Counts the codes of all readings, so a form with three readings adds three. The first source
// that knows the word is the only one used.
bool TFrequencyAnalysis::CountCodes(const std::string& word, bool sentenceStart) {
    TZnajdzOpcje options;
    InitFindOptionsAt(word, sentenceStart, options);
    const auto countReferences = [&] {
        for (int i = 0; i < forms_.References.Count(); ++i) CountCode(std::to_string(forms_.References.Get(i)->Code));
    };
    if (forms_.FindForms(options) && forms_.References.Count() > 0) {
        countReferences();
        return true;
    }
    InitFindOptionsAt(word, sentenceStart, options);
    if (main_.Find(options)) {
        const TTransSlownikSlowo& entry = main_.EntryAt(options.Index);
        for (int s = 0; s < entry.SubRecords.Count(); ++s) {
            const std::string& code = entry.SubRecords.Get(s)->Code;
            if (code.empty()) continue;
            if (const int n = GrammarCodeToNumber(code, lang_, false); n > 0) CountCode(std::to_string(n));
        }
        // True even if no sub-record gave a code: the word is known and must not be listed as
        // missing.
        return true;
    }
    if (!AffixRules(word, sentenceStart)) return false;
    countReferences();
    return true;
}

// True means that the word is dealt with, not that it was listed: it also covers a repeated
// missing word and, in the Names kind, a known word that AddFound turned away. The caller must not
// add either to the missing words.
bool TFrequencyAnalysis::CountWord(const std::string& word, bool sentenceStart) {
    const TFrequencyKind kind = options_.Kind;
    if (kind != TFrequencyKind::Codes && (word == "-t" || word == "t-" || word == "-t-")) {
        AddFound("-t-", "-t-", sentenceStart);
        return true;
    }
    // Leaves before the shortcuts below, because in this kind the found list holds codes, not
    // words of the text.
    if (kind == TFrequencyKind::Codes) return CountCodes(word, sentenceStart);
    if (const auto it = missingIndex_.find(word); it != missingIndex_.end()) {
        ++MissingCounts[static_cast<std::size_t>(it->second)];
        return true;
    }
    // Shortcut for a form met before. If its base has lost its row, as when JoinCases folded it
    // into the lower case, the full look-up follows.
    if (const auto base = BaseOf.find(word); base != BaseOf.end())
        if (const int i = FoundIndex(base->second); i >= 0) {
            ++FoundCounts[static_cast<std::size_t>(i)];
            return true;
        }
    if (const int i = FoundIndex(word); i >= 0) {
        ++FoundCounts[static_cast<std::size_t>(i)];
        return true;
    }
    if (kind == TFrequencyKind::Fast) {
        AddFound(word, word, sentenceStart);
        return false;
    }
    const bool allForms = kind == TFrequencyKind::AllForms;
    TZnajdzOpcje options;
    InitFindOptionsAt(word, sentenceStart, options);
    if (forms_.FindForms(options) && forms_.References.Count() > 0) {
        // With AllForms "kota" and "kotem" get a row each; otherwise both count under their base.
        AddFound(word, allForms ? word : FirstBase(), sentenceStart);
        return true;
    }
    InitFindOptionsAt(word, sentenceStart, options);
    if (main_.Find(options)) {
        // The headword found: a capital that only began a sentence is gone.
        AddFound(word, allForms ? word : options.Word, sentenceStart);
        return true;
    }
    if (!AffixRules(word, sentenceStart)) return false;
    AddFound(word, allForms ? word : FirstBase(), sentenceStart);
    return true;
}

// Each pass moves pos forward, which ends the loop. The start of a line counts as the start of a
// sentence, and the flag stays set over blanks and quotes until a word has been handled.
void TFrequencyAnalysis::ProcessLine(std::string_view source) {
    std::string line(source);
    std::replace(line.begin(), line.end(), RightQuote, '\'');
    const std::string_view text(line);
    const bool names = options_.Kind == TFrequencyKind::Names;
    bool sentenceStart = true;
    std::size_t pos = 0;
    const auto inWord = [&](std::size_t i) {
        const char c = text[i];
        return IsWordChar(c, lang_) || c == '\'' || (c == '-' && !IsDoubleHyphen(text, i));
    };
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsDoubleHyphen(text, pos)) {
            pos += 2;
            continue;
        }
        if (c == '!' || c == '.' || c == ':' || c == '?') sentenceStart = true;
        if (!IsWordChar(c, lang_)) {
            // Apostrophes and hyphens before a word's first letter are not part of it.
            ++pos;
            continue;
        }
        // Skips words that begin with a small letter, recognised by a capital that differs from
        // it. A digit has no such capital and goes on.
        if (names && PlLowerChar(static_cast<std::uint8_t>(c)) == static_cast<std::uint8_t>(c) &&
            PlUpperChar(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) {
            while (pos < text.size() && inWord(pos)) ++pos;
            sentenceStart = false;
            continue;
        }
        if (options_.Phrases) {
            const int length = LongestPhraseAt(forms_, main_, user_, text.substr(pos), sentenceStart, lang_);
            // Phrases go before single words, so the words inside a counted phrase are not counted
            // again. pos moves by the raw length, the row gets single blanks.
            if (length > 0 && CountWord(OneBlank(text.substr(pos, static_cast<std::size_t>(length))), sentenceStart)) {
                pos += static_cast<std::size_t>(length);
                sentenceStart = false;
                continue;
            }
        }
        std::size_t end = pos;
        while (end < text.size() && inWord(end)) ++end;
        std::string word(text.substr(pos, end - pos));
        // The place where an unknown word may be split: its first apostrophe, else the period
        // added below.
        std::size_t noted = options_.KeepApostrophes ? std::string::npos : word.find('\'');
        // The period is taken along so that an abbreviation can match whole. If "np." is known,
        // its period is used up and starts no sentence; if "dom." is not, "dom" is handled alone,
        // pos stops at the period and the next pass sets sentenceStart.
        if (end < text.size() && text[end] == '.') {
            word.push_back('.');
            if (noted == std::string::npos) noted = word.size() - 1;
        }
        std::string counted = word;
        if (counted.back() == '.') counted.pop_back();
        while (!counted.empty() && counted.back() == '-') counted.pop_back();
        if (!HasLetter(word, lang_)) {
            pos += word.size();
        } else if (options_.Kind == TFrequencyKind::Fast) {
            AddFound(counted, counted, sentenceStart);
            pos += word.size();
        } else {
            std::string whole = word;
            while (!whole.empty() && whole.back() == '-') whole.pop_back();
            // Goes from the whole to its parts. If "l'homme" is unknown, "l'" is tried and pos
            // moves by 2; if that fails too, "l" is counted or noted as missing and pos moves by
            // 1, to the apostrophe. Either way "homme" follows as a word of its own.
            if (CountWord(whole, sentenceStart)) {
                pos += word.size();
            } else if (noted == std::string::npos) {
                AddMissing(whole);
                pos += word.size();
            } else if (noted == 0) {
                ++pos;
            } else if (CountWord(word.substr(0, noted + 1), sentenceStart)) {
                pos += noted + 1;
            } else {
                const std::string before = word.substr(0, noted);
                if (!CountWord(before, sentenceStart)) AddMissing(before);
                pos += noted;
            }
        }
        sentenceStart = false;
    }
}

// Folds a row with capitals into the row of its lower case where both exist: "Dom" 2 and "dom" 5
// give "dom" 7. The emptied row stays with count 0, since removing it would shift the positions
// held in foundIndex_.
void TFrequencyAnalysis::JoinCases() {
    for (std::size_t i = 0; i < FoundWords.size(); ++i) {
        const std::string lower = PlLowerCase(FoundWords[i]);
        if (lower == FoundWords[i]) continue;
        const int j = FoundIndex(lower);
        if (j < 0 || static_cast<std::size_t>(j) == i) continue;
        FoundCounts[static_cast<std::size_t>(j)] += FoundCounts[i];
        FoundCounts[i] = 0;
        // Must come before the word is cleared, as the word is the key.
        foundIndex_.erase(FoundWords[i]);
        FoundWords[i].clear();
    }
}

// Sorts positions, then rebuilds both vectors and the map in that order: counts 2, 5, 2 give the
// order 1, 0, 2. Equal counts keep their order, and rows emptied by JoinCases sink to the end.
void TFrequencyAnalysis::SortByCount(std::vector<std::string>& words, std::vector<std::int64_t>& counts,
                                     std::unordered_map<std::string, int>& index) {
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    std::vector<std::string> w;
    std::vector<std::int64_t> c;
    index.clear();
    for (std::size_t i : order) {
        // The map entry is written before the move below takes the word away.
        if (!words[i].empty()) index[words[i]] = static_cast<int>(w.size());
        w.push_back(std::move(words[i]));
        c.push_back(counts[i]);
    }
    words = std::move(w);
    counts = std::move(c);
}

void TFrequencyAnalysis::SortFound() { SortByCount(FoundWords, FoundCounts, foundIndex_); }

void TFrequencyAnalysis::SortMissing() { SortByCount(MissingWords, MissingCounts, missingIndex_); }

// The value of phrases picks the rows: 0 single words, 1 phrases, negative all. Without
// PhrasesApart no row passes for a phrase, so FoundLines gives everything and PhraseLines nothing.
std::vector<std::string> TFrequencyAnalysis::Lines(const std::vector<std::string>& words,
                                                   const std::vector<std::int64_t>& counts, int phrases) const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        const bool phrase = options_.PhrasesApart && words[i].find(' ') != std::string::npos;
        if (phrases >= 0 && phrase != (phrases == 1)) continue;
        lines.push_back(words[i] + " - " + std::to_string(counts[i]));
    }
    return lines;
}

std::vector<std::string> TFrequencyAnalysis::FoundLines() const { return Lines(FoundWords, FoundCounts, 0); }

std::vector<std::string> TFrequencyAnalysis::PhraseLines() const { return Lines(FoundWords, FoundCounts, 1); }

std::vector<std::string> TFrequencyAnalysis::MissingLines() const { return Lines(MissingWords, MissingCounts, -1); }
