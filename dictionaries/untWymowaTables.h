#pragma once
// Word lists of the Russian phonetic spelling (untWymowa). Words are written
// in Cyrillic, UTF-8; a "+" after a vowel marks the stress where a list is
// compared with the stressed word. They are turned into the internal form of
// Russian when first read.

#include <cstddef>

struct TRuSpelling {
    const char* Word;
    const char* Spelling; // Polish letters, UTF-8
};
struct TRuHardEPosition {
    const char* Text;
    bool Beginning;   // Text is the beginning of the word, not the whole word
    int Positions[2]; // 1-based places of the hard e in the word; 0 unused
};

extern const char* const RuUnpronouncedWord;
// The first entry also spells compounds that begin with it and a hyphen.
extern const TRuSpelling RuWholeWordSpellings[];
extern const std::size_t RuWholeWordSpellingCount;
extern const char* const RuSchExceptionWord;
extern const char* const RuStnExceptionBeginnings[];
extern const std::size_t RuStnExceptionBeginningCount;
extern const char* const RuChnAsShnWordsOfRule12[];
extern const std::size_t RuChnAsShnWordsOfRule12Count;
extern const char* const RuDoubledLNames[];
extern const std::size_t RuDoubledLNameCount;
extern const char* const RuDAsTWords[];
extern const std::size_t RuDAsTWordCount;
extern const char* const RuDSkipWord;
extern const char* const RuSilentDWords[];
extern const std::size_t RuSilentDWordCount;
extern const char* const RuGAsHWords[];
extern const std::size_t RuGAsHWordCount;
extern const char* const RuGAsVBeginning;
extern const char* const RuHSkipWord;
extern const char* const RuHSkipBeginning;
extern const char* const RuDoubleLWords[]; // with their stress
extern const std::size_t RuDoubleLWordCount;
extern const char* const RuNSkipWords[];
extern const std::size_t RuNSkipWordCount;
extern const char* const RuNSkipBeginning;
extern const char* const RuUnreducedOWords[];
extern const std::size_t RuUnreducedOWordCount;
extern const char* const RuUnreducedOBeginning;
extern const char* const RuChAsShWords[];
extern const std::size_t RuChAsShWordCount;
extern const char* const RuHardEWords[];
extern const std::size_t RuHardEWordCount;
extern const TRuHardEPosition RuHardEPositions[];
extern const std::size_t RuHardEPositionCount;
extern const char* const RuHardELoanwords[];
extern const std::size_t RuHardELoanwordCount;
extern const char* const RuEExceptionWord; // with its stress
