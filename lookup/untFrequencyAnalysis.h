// Word frequencies of a text and the two phrase helpers the translator
// window also uses: a Polish participle or adjective form led back to the
// forms index, and the longest dictionary phrase at the start of a text.
//
// The analysis reads a text line by line, splits it into words and
// dictionary phrases, looks each up in the dictionaries of the pair and
// counts how often each found word (or its base form, or its grammar codes)
// and each word not found occurs. The window that drives it lives with the
// other windows; here is everything that needs no widget.
//
// Texts are 8-bit in the analysis language. Lengths are in characters
// (bytes). One thread at a time (the views keep per-look-up state).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/untLangTypes.h"

class TTransSlownik;
class TTransSlownikGlowny;
class TTransSlownikOdwolan;

// A Polish participle or adjective form (the first of the participle rules
// whose ending the word has) led to its base in the forms index: the
// references of the rule's code stay, re-coded for the word's form and with
// the word as their form text. True when one stays.
bool LookupParticipleForm(TTransSlownikOdwolan& forms, std::string_view word);

// The length of the longest dictionary phrase of two or more words at the
// start of text, or 0. The user dictionary, the forms index and the main
// dictionary are asked in that order, and the first that holds a phrase
// decides. Words are letters and digits of lang; runs of blanks count as one
// blank in the looked-up text.
int LongestPhraseAt(TTransSlownik& forms, TTransSlownik& main, TTransSlownik& user, std::string_view text,
                    bool sentenceStart, TLanguageId lang);

enum class TFrequencyKind {
    Standard = 0, // words counted under their base forms
    AllForms = 1, // every form counted apart
    Fast = 2,     // nothing looked up
    Codes = 3,    // the grammar codes of the words
    Names = 4,    // capitalised words only
};

struct TFrequencyOptions {
    TFrequencyKind Kind = TFrequencyKind::Standard;
    bool JoinCases = true;        // the fast kind joins a capitalised word with its lower-case form
    bool Phrases = true;          // dictionary phrases counted as one word
    bool PhrasesApart = true;     // phrases listed on a page of their own
    bool KeepApostrophes = false; // a word is not cut at its apostrophe
};

class TFrequencyAnalysis {
  public:
    TFrequencyAnalysis(TTransSlownikOdwolan& forms, TTransSlownikGlowny& main, TTransSlownikGlowny& user,
                       TLanguageId lang, const TFrequencyOptions& options);

    void Clear();
    // One line of the text (without its line break); a line begins a sentence.
    void ProcessLine(std::string_view line);
    // The fast kind: a capitalised word's count goes to its lower-case form
    // when that was found too.
    void JoinCases();
    // Larger counts first.
    void SortFound();
    void SortMissing();
    // The result pages as lines "word - count": the words found, the
    // phrases found (empty unless listed apart) and the words not found.
    std::vector<std::string> FoundLines() const;
    std::vector<std::string> PhraseLines() const;
    std::vector<std::string> MissingLines() const;

    // Counts a word; true when it was handled as found.
    bool CountWord(const std::string& word, bool sentenceStart);

    std::vector<std::string> FoundWords;
    std::vector<std::int64_t> FoundCounts;
    std::vector<std::string> MissingWords;
    std::vector<std::int64_t> MissingCounts;
    // The base of each word counted (the standard kind).
    std::unordered_map<std::string, std::string> BaseOf;

  private:
    void AddFound(const std::string& word, const std::string& base, bool sentenceStart);
    void AddMissing(const std::string& word);
    bool CountCodes(const std::string& word, bool sentenceStart);
    void CountCode(const std::string& code);
    int FoundIndex(const std::string& word) const;
    std::string FirstBase() const;
    bool AffixRules(const std::string& word, bool sentenceStart);
    std::vector<std::string> Lines(const std::vector<std::string>& words, const std::vector<std::int64_t>& counts,
                                   int phrases) const;
    static void SortByCount(std::vector<std::string>& words, std::vector<std::int64_t>& counts,
                            std::unordered_map<std::string, int>& index);

    TTransSlownikOdwolan& forms_;
    TTransSlownikGlowny& main_;
    TTransSlownikGlowny& user_;
    TLanguageId lang_;
    TFrequencyOptions options_;
    std::unordered_map<std::string, int> foundIndex_;
    std::unordered_map<std::string, int> missingIndex_;
};
