// Dictionary views and look-up. A view (TTransSlownik) is one client's window
// on one loaded dictionary file: it holds the settings with which the lines of
// that file are read (separators, character classes, languages, scrambling),
// hands out entries by index as headword and rest, looks words up with the
// relaxations that the look-up options allow, and searches all headwords with
// wildcards into a private result list.
//
// Indexes of entries are 0-based; -1 means "none" where an operation says so.
//
// Locking: each view has a re-entrant lock (the thread that holds it may take
// it again), held while one line is read from the bound file and unscrambled,
// while one hit is copied into the result list, and across a whole look-up.
// A look-up (Find, FindWord, FindOrNearest, FindPrefixFrom, IndexOfWord) also
// holds the bound file's read lock from its first read to its last, so a line
// inserted or deleted by another thread cannot move its hit between the
// search and the reading of the hit. A caller that reads the hit afterwards
// (EntryKey, EntryRest of Index) holds a TReadGuard across the look-up and the
// reads. The file's own lock is always taken after the view's lock and never
// the other way round. A view keeps working state of its look-ups, so one
// view serves one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untLangTypes.h"

// The byte that separates a looked-up word from a rest that is not searched.
constexpr char FindRestSeparator = '\xF7'; // ÷ in the Windows code pages

// LangOptions bits 0..3: comparison relaxations of the second look-up stage.
constexpr std::uint16_t FindOptCapitalsWithoutAccents = 0x0001;
constexpr std::uint16_t FindOptIgnoreAccents = 0x0002;
constexpr std::uint16_t FindOptSharpS = 0x0004;
constexpr std::uint16_t FindOptUmlauts = 0x0008; // also the German umlaut retry
constexpr std::uint16_t FindOptRelaxations = 0x000F;

// Look-up options and result: callers fill it (InitFindOptions or the
// settings' per-language form), pass it by reference and copy it freely.
struct TZnajdzOpcje {
    std::string Word;           // in: word, optionally "÷" and a rest; out on a hit: the headword
    std::string Rest;           // out on a hit: the text after the first "÷"
    std::int32_t Index = 0;     // out: the hit, else the insertion index (or a rejected hit)
    bool SentenceStart = false; // in: the word begins a sentence
    bool LowerFirst = false;    // in: first letter may be lowered; out: the hit needed it
    bool IgnoreCase = false;    // in: case may be ignored; out: the hit needed it
    std::uint16_t LangOptions = 0;
    bool TrySuffixRules = false;
    bool TryPrefixRules = false;
    // Filled only by the affix-rule derivation of the forms view.
    std::uint8_t RuleKinds = 0;
    std::string SearchedWord;
    std::string RuleInputWord;
    std::string RuleBaseWord;
    std::int32_t RuleReadingValue = -1;
    std::int32_t RuleWordValue = 0;
    TAttributeSet RuleAttributes;
    TRuleFlags RuleFlags = 0;
    std::string RuleWordText1;
    std::string RuleWordText2;
    std::string RuleMeaningText1;
    std::string RuleMeaningText2;
};

// Word, the flags and the option word as given; every rule field reset.
// Index is left as it was.
void InitFindOptions(std::string_view word, bool sentenceStart, bool lowerFirst, bool ignoreCase,
                     std::uint16_t langOptions, bool trySuffixRules, bool tryPrefixRules,
                     TZnajdzOpcje& options);
void InitFindOptionsAt(std::string_view word, bool sentenceStart, TZnajdzOpcje& options);

class TTransSlownik {
  public:
    TTransSlownik(TDictionaryType dictType, int keyKind, TLanguageId lang1, TLanguageId lang2,
                  char keySeparator, char subRecordSeparator, char meaningSeparator, char phraseSeparator,
                  char governmentMarker, std::string_view linkMarker, const TCharSet& headwordNoteOpeners,
                  const TCharSet& headwordCutChars, const TCharSet& extraOpeners,
                  const TCharSet& affixOpeners, const TCharSet& droppedOpeners);
    // Holds the view's lock and the bound file's read lock: the look-ups and
    // entry reads of this thread inside it see one state of the file. The
    // thread must not change the file while it holds one.
    class TReadGuard {
      public:
        explicit TReadGuard(const TTransSlownik& view);

      private:
        std::unique_lock<std::recursive_mutex> view_;
        std::optional<TCustomSlownikHasla::TReadGuard> file_;
    };

    TTransSlownik(const TTransSlownik&) = delete;
    TTransSlownik& operator=(const TTransSlownik&) = delete;
    virtual ~TTransSlownik();

    virtual void SetLanguage(TLanguageId lang);
    void SetSecondLanguage(TLanguageId lang);
    // Binds the file (not owned) and passes the view's settings to it.
    void Bind(TCustomSlownikHasla* file);
    void ApplySettings();
    // Lines of the bound file (of the result list in result mode); 0 unbound.
    int Count() const;

    // The headword of an entry; empty outside 0..Count-1. A sentence-archive
    // view (type 9) reads the marked words of a key as their words, as its file does.
    virtual std::string EntryKey(int index) const;
    // Whether EntryKey is the bound file's headword of the line, so that a
    // look-up may read the keys in place; false for a view whose keys are
    // derived otherwise.
    virtual bool KeysAreFileHeadwords() const;
    // The settings this view derives keys under; where the bound file
    // derives its headwords under the same (CachedHeadword), the file's
    // headwords are this view's keys.
    THeadwordSettings KeySettings() const;
    // The unscrambled line after the first key separator; empty outside the range.
    virtual std::string EntryRest(int index) const;
    std::string CleanKey(std::string_view line) const;
    // The text after the first key separator; the whole line without one.
    std::string RestOfLine(std::string_view line) const;
    std::string EncodeLine(std::string_view text) const;
    std::string DecodeLine(std::string_view text) const;

    // The look-up with relaxed fall-backs; writes Word, Rest, Index,
    // LowerFirst and IgnoreCase of the options.
    bool Find(TZnajdzOpcje& options);
    bool FindWord(std::string_view word, int& index);
    // On a miss, position is the nearest entry that begins with the word, or -1.
    bool FindOrNearest(TZnajdzOpcje& options, int& position);
    bool FindPrefixFrom(TZnajdzOpcje& options, int& position) const;
    // -1 on an empty view; 0 for the word "a" in either case; else the index
    // that FindWord gives (the hit or the insertion index).
    int IndexOfWord(std::string_view word);
    // Whether a hit found for the searched word is acceptable; pass 1 or 2.
    bool AcceptMatch(std::string_view searched, std::string_view found, int pass,
                     const TZnajdzOpcje& options) const;

    // Fills the result list with the entries whose headword matches the
    // pattern ("?" one character, "*" any run) and answers their number.
    int Search(std::string_view pattern, bool wholeWords, bool matchCase);
    int SearchW(std::u16string_view pattern, bool wholeWords, bool matchCase);
    // Switches the view to its result list and back.
    void SetResultMode(bool on);
    // Removes the last n results (all of them when there are fewer).
    void TrimResults(int n);

    TCustomSlownikHasla* File = nullptr;
    std::int32_t FoundIndex = 0;
    std::int32_t CachedIndex = -1;
    TDictionaryType DictType;
    TLanguageId Lang1 = 0;
    TLanguageId Lang2 = 0;
    TAlphabetId Alphabet1 = 0;
    TAlphabetId Alphabet2 = 0;
    TAlphabetId CompareAlphabet = 0;
    bool ConvertLang1 = false;
    bool ConvertLang2 = false;
    bool Coded = false;
    std::int32_t KeyKind;
    bool Modified = false;
    char KeySeparator;
    char SubRecordSeparator;
    char MeaningSeparator;
    char PhraseSeparator;
    char GovernmentMarker;
    std::string LinkMarker;
    TCharSet HeadwordNoteOpeners;
    TCharSet HeadwordCutChars;
    TCharSet ExtraOpeners;
    TCharSet AffixOpeners;
    TCharSet DroppedOpeners;
    TCharSet CategoryOpeners;
    TCharSet NewGroupSeparators;
    TCharSet CodeMarkers;
    TCharSet MeaningSeparators;
    TCharSet HeadwordRemoveChars;
    TCharSet CodeRemoveChars;
    TCharSet WordRemoveChars;
    TCharSet QualifierMarkers;
    std::string CutMarker;
    TCustomSlownikHasla* SavedFile = nullptr;
    std::unique_ptr<TSlownikHaslaLocal> ResultList;
    bool ResultMode = false;
    mutable std::recursive_mutex Lock;

  private:
    class TKeys;
    // Find without the answers kept; fileKeys: KeysAreFileHeadwords.
    bool FindAfresh(TZnajdzOpcje& options, bool fileKeys);
    bool FindStep(std::string_view word, std::uint16_t flags, int& n, int& c, TKeys& keys) const;
    int CompareKey(std::string_view word, int index, std::uint16_t flags, TKeys& keys) const;
};
