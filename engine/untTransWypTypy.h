// The model of a text under translation: the text object (TWypowiedzenia)
// with its utterances (TCustomWypowiedzenie), each utterance's word list
// (TCustomWypSlowa) with the texts around the words (TPrzedPo) and the
// groups the analysis builds (TCustomWypGrupa), one word (TCustomWypSlowo)
// with its readings (TZnaczenia), translation candidates (TTlumaczenia) and
// the whole-sentence variants of a word list (TZdania).
//
// Conventions of this model:
// - Index access is range-checked everywhere: a get out of range answers a
//   default object (an empty reading, candidate, word, group or TPrzedPo), a
//   test answers false, an edit does nothing and answers false. The rule
//   steps rely on that.
// - Indexes of words, groups, readings and candidates count from 0.
//   Offsets of words and utterances (StartOffset, EndOffset, StartPos,
//   EndPos) are 0-based character offsets in the whole text the worker
//   translates, as the splitter hands them over.
// - Texts are 8-bit, in the code page of their language or the internal
//   form; the Unicode text of a token travels beside it (WideText).
// - Everything here is used on the one worker thread that owns the text
//   object; nothing is locked but the dictionary sub-set the text object
//   holds while it lives.
//
// Later parts of the engine add their operations to these classes, each in
// one block marked by a comment that names its topic.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "foundation/untLangTypes.h"
#include "morphology/untFormBlock.h"

class TBaseThread;
class TPodZestawSlownikow;
class TKolokacja;
struct TZnajdzOpcje;
class TTransSlownik;
class TCustomWypSlowa;
class TCustomWypSlowo;
class TCustomWypGrupa;
class TCustomWypowiedzenie;
class TWypowiedzenia;
class TTextSplitter;
struct TTextSplitterDeleter {
    void operator()(TTextSplitter* splitter) const;
};

// ---------------------------------------------------------------------------
// Small sets and switches

// Word features 0..231 (TAttributeSet), a 256-bit set of grammar codes
// (TCharSet), derivations 0..39 (bits of TRuleFlags).
using TFeatureSet = TAttributeSet;
using TCodeSet = TCharSet;
using TDerivationSet = TRuleFlags;
constexpr int DerivationCount = 40;
constexpr int FeatureCount = TAttributeSet::Count;

// Group features 0..47.
struct TGroupFeatureSet {
    static constexpr int Count = 48;
    std::uint64_t Bits = 0;

    bool Has(int n) const { return n >= 0 && n < Count && ((Bits >> n) & 1u); }
    void Add(int n) {
        if (n >= 0 && n < Count) Bits |= std::uint64_t{1} << n;
    }
    void Remove(int n) {
        if (n >= 0 && n < Count) Bits &= ~(std::uint64_t{1} << n);
    }
    void AddAll(TGroupFeatureSet other) { Bits |= other.Bits & Mask(); }
    void RemoveAll(TGroupFeatureSet other) { Bits &= ~other.Bits; }
    bool HasAny(TGroupFeatureSet other) const { return (Bits & other.Bits) != 0; }
    bool Empty() const { return Bits == 0; }
    static constexpr std::uint64_t Mask() { return (std::uint64_t{1} << Count) - 1; }
    bool operator==(const TGroupFeatureSet&) const = default;
};

// A set of group kinds (0 nominal, 1 verbal, 2 none) and a set of group
// types (0..63), as the group searches take them. Both are distinct types so
// that a search cannot be called with its arguments in another order.
struct TGroupKindSet {
    std::uint8_t Bits = 0;
    static TGroupKindSet Of(std::initializer_list<int> kinds);
    bool Has(int kind) const { return kind >= 0 && kind < 8 && ((Bits >> kind) & 1u); }
    bool Empty() const { return Bits == 0; }
};
struct TGroupTypeSet {
    std::uint64_t Bits = 0;
    static TGroupTypeSet Of(std::initializer_list<int> types);
    bool Has(int type) const { return type >= 0 && type < 64 && ((Bits >> type) & 1u); }
    bool Empty() const { return Bits == 0; }
};

// Whether a word or a piece of text begins a sentence. A type of its own so
// that the flags of the splitter and the word intake cannot be swapped.
enum class TSentenceStart : bool { No = false, Yes = true };
// Whether the splitter appends each utterance's source text after it.
enum class TBilingual : bool { No = false, Yes = true };
// Direction of a search through the words.
enum class TSearchDirection : bool { Forward = false, Backward = true };

// The working modes (setting TrybPracy, 0..16) as sets.
using TModeSet = std::uint32_t;
constexpr TModeSet ModeSetOf(std::initializer_list<int> modes) {
    TModeSet set = 0;
    for (int m : modes) set |= TModeSet{1} << m;
    return set;
}
constexpr bool InModeSet(TModeSet set, int mode) { return mode >= 0 && mode < 32 && ((set >> mode) & 1u); }
constexpr TModeSet ManualChoiceModes = ModeSetOf({2, 3, 4, 6, 7});
constexpr TModeSet SentenceVariantModes = ModeSetOf({8, 9, 10, 11, 12});
constexpr TModeSet ProbableVariantModes = ModeSetOf({9, 10, 12});
constexpr TModeSet GrammarVariantModes = ModeSetOf({11, 12});
constexpr TModeSet SimplifiedModes = ModeSetOf({4, 7, 10, 12});
constexpr TModeSet ContextFreeModes = ModeSetOf({5, 6, 7});
constexpr TModeSet TestModes = ModeSetOf({13, 14, 15, 16});
constexpr TModeSet AutomaticModes = ModeSetOf({0, 5, 13, 14, 15, 16});
// The modes in which the user chooses: modes 1..4 and 6..12.
constexpr TModeSet InteractiveModes = ManualChoiceModes | SentenceVariantModes | ModeSetOf({1});
// The modes in which the spacing of the words is left as the analysis made it.
constexpr TModeSet RawSpacingModes = ModeSetOf({13, 15, 16});
// The working mode the engine reads now (the settings' TrybPracy).
int CurrentTranslationMode();

// The diagnostics of developer builds (word markers and separators, the
// bilingual output, debug tags of words): one switch, off by default. With
// it off the engine ignores the markers and the bilingual flag of a worker
// and stores no debug tag.
bool EngineDiagnostics();
void SetEngineDiagnostics(bool on);
// Debug tags are stored only when they occur in this text (empty: all).
std::string EngineDebugTagFilter();
void SetEngineDebugTagFilter(const std::string& filter);

// ---------------------------------------------------------------------------
// Readings

// One reading of a word: one dictionary entry the look-up found, with the
// grammatical values the source analysis settles for it.
class TZnaczenie {
  public:
    TZnaczenie();
    TZnaczenie(const TZnaczenie&) = delete;
    TZnaczenie& operator=(const TZnaczenie&) = delete;

    // The agreement block back to its initial values.
    void ResetAgreement();
    // A copy of other; of the first mostSubRecords sub-records of its entry
    // only when that is not negative.
    void Assign(const TZnaczenie& other, int mostSubRecords = -1);
    bool IsFromUserDictionary() const { return DictionaryType == 2; }
    bool IsPreferred() const { return Priority > '2'; }
    bool IsDisfavoured() const { return Priority < '2'; }

    TTransSlownikSlowo Entry; // own copy of the parsed entry
    std::uint8_t DictionaryType = 15;
    int EntryIndex = -1;
    // A character code: '2' normal, above preferred, below disfavoured, 'd'
    // a user-dictionary entry found directly.
    int Priority = '2';
    std::string Lemma;
    int PosCode = -1;
    int Paradigm = 255;
    TWordClassId WordClass = PosUnknown;

    // Agreement block.
    int Gender = -1; // 255 any
    int TargetGender = -1;
    std::string CaseLetters;
    int TargetCase = 0;
    int Number = -1;
    int TargetNumber = -1;
    int Person = 0;
    int TargetPerson = 0;
    int Tense = 0;
    int TargetTense = 0;
    TCodeSet Persons;
    TCodeSet Tenses;
    TCodeSet Genders;
    int ChosenSubRecord = -1;
    int SecondSubRecord = -1;
    // Taken over by the word from its first reading: with gender, number
    // and cases; with tense and person.
    TFeatureSet AgreementFeatures;
    TFeatureSet VerbFeatures;
    TRodzajCasus GenderCase;
};

class TZnaczenia {
  public:
    TZnaczenia(TLanguageId source, TLanguageId target);
    TZnaczenia(const TZnaczenia&) = delete;
    TZnaczenia& operator=(const TZnaczenia&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    // Reading i becomes the current one; out of range the default reading,
    // and the current one stays.
    TZnaczenie& Get(int i);
    const TZnaczenie& Get(int i) const;
    // nullptr before the first Get or Add.
    TZnaczenie* Current() const { return current_; }
    int Add();
    bool Delete(int i);
    // The reading comes to stand before the one that stood at to (to may be
    // Count).
    bool Move(int from, int to);

    std::string MergedCodeLetters() const;
    TCodeSet CodeUnion() const;
    TCodeSet PosCodeSetsByPriority(bool fallback, bool topTierOnly) const;
    std::string SubRecordCodeOfReading(int i, TWordClassId wordClass) const;
    std::string SubRecordCodeForClass(TWordClassId wordClass) const;
    int FindSubRecordCodeInList(std::string_view list, bool stopAtDrop) const;
    int FindSubRecordCode(std::string_view code, bool stopAtDrop) const;
    int FindRecordTextIn(std::string_view text) const;
    int FindSubRecordLabel(std::string_view list) const;
    int FindFlaggedSubRecord() const;
    int FindPosCodeFrom(const TCodeSet& codes, int from) const;
    bool HasPosCodeIn(const TCodeSet& codes) const { return FindPosCodeFrom(codes, 0) >= 0; }
    void KeepClasses(std::uint32_t mask);
    void DeleteLemmas(std::string_view list);
    void SetOthersPriority(int value, int keep);

    TLanguageId SourceLang;
    TLanguageId TargetLang;

  private:
    std::vector<std::unique_ptr<TZnaczenie>> items_;
    TZnaczenie* current_ = nullptr;
    std::unique_ptr<TZnaczenie> default_;
};

// ---------------------------------------------------------------------------
// Translation candidates

class TTlumaczenie {
  public:
    // The target words without their grammar codes, joined by blanks.
    std::string TargetText() const;

    // Each a target word, " *" and its grammar code.
    std::vector<std::string> TargetWords;
    std::uint8_t Flag1 = 0;
    std::uint8_t Flag2 = 0;
    std::string Gloss;
    std::uint8_t SenseFlag = 0;
    std::string FixedText;
    int ReadingIndex = 0;
    std::array<std::string, 7> Parts;
    std::uint8_t ExtraCandidate = 0;
    TFeatureSet Features;
    std::uint8_t Flags = 0;
    int SourceTense = 0;
    int Person = 0;
    int Tense = 0;
    int Number = 0;
    int Case = 0;
    int Gender = -1;
};

class TTlumaczenia {
  public:
    TTlumaczenia();
    TTlumaczenia(const TTlumaczenia&) = delete;
    TTlumaczenia& operator=(const TTlumaczenia&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // Candidate i, or the empty default candidate out of range.
    TTlumaczenie& Get(int i);
    const TTlumaczenie& Get(int i) const;
    int Add();
    bool Insert(int i);
    // An empty candidate with its fixed text at i (0..Count).
    bool InsertFixed(int i, std::string_view text);
    bool Delete(int i);
    void Clear();
    // The candidate comes to stand before the one that stood at to.
    bool Move(int from, int to);

  private:
    std::vector<std::unique_ptr<TTlumaczenie>> items_;
    std::unique_ptr<TTlumaczenie> default_;
};

// ---------------------------------------------------------------------------
// Whole-sentence variants

class TZdanieSlowo {
  public:
    int GetSub(int j) const;
    void SetSub(int j, int v);
    // A new length zeroes every element; the same length keeps them.
    void SetSubCount(int n);
    int SubCount() const { return static_cast<int>(SubVariants.size()); }

    std::vector<int> SubVariants;
    int CandidateIndex = 0;
};

class TZdanie {
  public:
    explicit TZdanie(int n);
    int Count() const { return static_cast<int>(items_.size()); }
    // Item i becomes the current one when in range; the current one (nullptr
    // before any).
    TZdanieSlowo* Get(int i);

  private:
    std::vector<std::unique_ptr<TZdanieSlowo>> items_;
    TZdanieSlowo* current_ = nullptr;
};

class TZdania {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    int Add();
    TZdanie* Get(int i);

    int WordCount = 0;

  private:
    std::vector<std::unique_ptr<TZdanie>> items_;
    TZdanie* current_ = nullptr;
};

// ---------------------------------------------------------------------------
// Word list and groups

// The text before and after one word: blanks, quotes, brackets, a dialogue
// dash before it; punctuation, closing quotes and blanks after it.
struct TPrzedPo {
    std::string Before;
    std::string After;
};

class TCustomWypGrupa {
  public:
    explicit TCustomWypGrupa(TCustomWypSlowa& words);
    virtual ~TCustomWypGrupa() = default;
    TCustomWypGrupa(const TCustomWypGrupa&) = delete;
    TCustomWypGrupa& operator=(const TCustomWypGrupa&) = delete;

    // Slot 0: type 4, 5, 10 or 54. Slot 1: type 6, 7 or 9.
    virtual bool IsPrepositional() const;
    virtual bool IsSubjectLike() const;

    // Index in the owner's group list; -1 for the default group.
    int IndexInList() const;
    // Words leaving the span go back to the default group, words entering
    // it join; ignored for i < 0.
    void SetFirst(int i);
    void SetLast(int i);
    // Also retypes the chain of continuation groups (feature 16 -> 17).
    void SetType(int t);
    void AddFeature(int n) { GroupFeatures.Add(n); }
    void AddFeatures(TGroupFeatureSet set) { GroupFeatures.AddAll(set); }
    void RemoveFeature(int n) { GroupFeatures.Remove(n); }
    void RemoveFeatures(TGroupFeatureSet set) { GroupFeatures.RemoveAll(set); }
    bool HasFeature(int n) const { return GroupFeatures.Has(n); }
    bool HasAnyFeature(TGroupFeatureSet set) const { return GroupFeatures.HasAny(set); }
    bool IsDefault() const;
    int WordSpan() const { return First < 0 || Last < First ? 0 : Last - First + 1; }

    TGroupFeatureSet GroupFeatures;
    int PersonNumber = 0;
    TCodeSet PersonCodes;
    int TargetPersonNumber = 0;
    int ExtraValue = 0;
    int VerbForm = 0;
    int TargetVerbForm = 0;
    int Number = 0;
    int TargetNumber = 0;
    int ArticleNumber = 0;
    int Gender = -1;
    int TargetGender = -1;
    int SecondTargetGender = -1;
    int ArticleGender = -1;
    std::string Cases;
    std::string TargetCases;
    char CaseLetter = '\0';
    int Case = 0;
    int TargetCase = 0;
    TCodeSet SecondCodes;
    int SecondValue = 0;
    int Negation = 0;
    int Definiteness = 0;
    int DeclensionKind = 0;
    TRodzajCasus GenderCase;
    std::vector<std::string> BeforeTexts;
    std::vector<std::string> AfterTexts;
    std::function<void(TCustomWypGrupa&)> OnTypeChange;
    TCustomWypSlowa& Words;
    int First = -1;
    int Last = -1;
    std::uint8_t Kind = 2; // 0 nominal, 1 verbal, 2 none
    std::uint8_t Type = 0;
    std::uint8_t Subtype = 0;

  private:
    friend class TCustomWypSlowa;
    // The group's index in its list as last seen there (IndexOfGroup checks it).
    mutable int listIndex_ = -1;
};

class TCustomWypSlowa {
  public:
    explicit TCustomWypSlowa(TCustomWypowiedzenie& utterance);
    virtual ~TCustomWypSlowa();
    TCustomWypSlowa(const TCustomWypSlowa&) = delete;
    TCustomWypSlowa& operator=(const TCustomWypSlowa&) = delete;

    // Slots 0..3: word and group i (the defaults out of range; group -1 is
    // the default group); Set* replaces and frees the old one. A word in
    // range is read in place, without a virtual call.
    TCustomWypSlowo& GetWord(int i) {
        if (IsWordIndex(i)) return *words_[static_cast<std::size_t>(i)];
        return WordOrDefault(i);
    }
    virtual void SetWord(int i, std::unique_ptr<TCustomWypSlowo> word);
    virtual TCustomWypGrupa& GetGroup(int i);
    virtual void SetGroup(int i, std::unique_ptr<TCustomWypGrupa> group);
    // Slots 4 and 5: the language's classes.
    virtual std::unique_ptr<TCustomWypSlowo> CreateWord() = 0;
    virtual std::unique_ptr<TCustomWypGrupa> CreateGroup() = 0;

    void Clear();
    int WordCount() const { return static_cast<int>(words_.size()); }
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    bool IsWordIndex(int i) const { return i >= 0 && i < WordCount(); }
    int IndexOfWord(const TCustomWypSlowo* word) const;
    int IndexOfGroup(const TCustomWypGrupa* group) const;
    TPrzedPo& GetPrzedPo(int i);
    // The word and group that answer out of range; the default word belongs
    // to the default group, which is in no group list.
    TCustomWypSlowo& DefaultWord();
    TCustomWypGrupa& DefaultGroup();
    // A new default word, and the default group's values as a new group has
    // them: what a rule wrote to either is gone. Words in no group keep the
    // same default group.
    void RestoreDefaults();

    int AddGroup(int i, int kind);
    // Takes one token of the splitter; see the unit for what becomes a word.
    void AddWord(std::string_view token, std::string_view before, std::string_view after,
                 std::u16string_view wideText, TSentenceStart sentenceStart, int startOffset, int endOffset,
                 const TFeatureSet& features);
    bool InsertWord(int i, std::string_view text, bool joinPrevious, bool joinNext);
    // Word from comes to stand before the word that stood at to (0..count).
    void MoveWord(int from, int to);
    // The whole group of word i comes to stand before the word at to.
    void MoveGroup(int i, int to);
    bool DeleteWord(int i);
    bool DeleteGroup(int g);
    void MoveSentenceCapital();
    void FixSpacing();
    // After the target rules: the output of the words and the texts around
    // them hold one blank between words however many words fell silent, and
    // none before closing punctuation; the blanks at the utterance's two
    // ends stay as they are.
    void TidyBlanks();
    // A comma in the before-text of word i belongs to the word before it:
    // takes away the blank that separates word i from that word.
    void AttachCommaToPrevious(int i);
    // The number of whole-sentence variants (2147483647 beyond 64 bits);
    // stores at most MaxVariants of them.
    std::int64_t CountVariants();
    std::string RenderVariant(int n);
    void ApplyVariant(int n);
    static constexpr int MaxVariants = 1000;

    // Target forms and agreement
    // Slot 6: the target text of word wordIndex for its candidate
    // candidateIndex. depth is below 1 for a plain call; a call for an
    // alternative candidate passes that candidate's index, and nested words
    // are generated only below 1. A candidate index out of range generates
    // the word's own text.
    virtual std::string GenerateForm(int wordIndex, int candidateIndex, int depth);
    // The texts the word's group puts before and after it.
    void GroupBeforeAfterTexts(int wordIndex, std::string& before, std::string& after);
    // The words of the word's NestedWords, generated and joined.
    std::string GenerateNestedWords(int wordIndex, int number, int gender, int caseNo);
    // The word controlling the agreement of wordIndex: the head of the
    // subject-like group found, or -1, and the words whose groups give its
    // gender and number (or -1).
    void FindControllers(int wordIndex, int& headIndex, int& genderSource, int& numberSource);
    // The words whose groups give each agreement value (-1: none).
    struct TAgreementSources {
        int Gender = -1;
        int Number = -1;
        int Case = -1;
        int Person = -1;
        int Tense = -1;
    };
    TAgreementSources FindAgreementSources(int wordIndex, int depth);
    // The word reached by following the groups linked by groupFeature, or -1
    // when the word's group lacks it. A walk that comes back to a word it
    // has already reached stops there.
    int FollowGroupChain(int wordIndex, int kind, int groupFeature, int steps, bool fromFirst);

    TCustomWypowiedzenie& Utterance;
    TPodZestawSlownikow* Dictionaries;
    TLanguageId SourceLang;
    TLanguageId TargetLang;
    std::string LeadingText;
    std::string TrailingText;
    TZdania Variants;
    int VariantIndex = 0;
    std::function<void(TCustomWypSlowa&, int group, int firstWord)> OnGroupChange;
    std::function<void(TCustomWypSlowo&, int index)> OnChosen;

  protected:
    // The word's group moves back to the default group (no span change).
    void ReturnToDefaultGroup(int i);
    // What GetWord answers when i is out of range: the default word.
    virtual TCustomWypSlowo& WordOrDefault(int i);

  private:
    friend class TCustomWypGrupa;
    // Made on first use: they come from the subclass's factories.
    void EnsureDefaults();
    // Moves words first..last before the word at to (outside the block).
    void MoveBlock(int first, int last, int to, bool wholeGroup);
    void KeepQuotesInPlace(int first, int last, bool forward);
    // A blank between words i and i + 1 unless the texts between hold one.
    void EnsureBlankBetween(int i, bool inAfterText);
    void RecomputeGroupSpans();
    bool ProducesOutput(int i);
    void StoreVariant();

    std::vector<std::unique_ptr<TCustomWypSlowo>> words_;
    std::vector<std::unique_ptr<TPrzedPo>> przedPo_;
    std::vector<std::unique_ptr<TCustomWypGrupa>> groups_;
    TPrzedPo* currentPrzedPo_ = nullptr;
    std::unique_ptr<TPrzedPo> defaultPrzedPo_;
    std::unique_ptr<TCustomWypGrupa> defaultGroup_;
    std::unique_ptr<TCustomWypSlowo> defaultWord_;
    // A group as the factory makes it, whose values RestoreDefaults gives
    // the default group back after every pass; made on first use.
    std::unique_ptr<const TCustomWypGrupa> freshGroup_;
};

// ---------------------------------------------------------------------------
// A word of an utterance

// Where a source language's meaning selection differs from the base rules.
struct TMeaningSelectionRules {
    // Outside the probable-variant modes a sub-record stays only when its
    // class is one of the reading's own code (or 12 or 27); the word's class
    // and derivations do not count.
    bool OwnCodeClassesOnly = false;
    // A user-dictionary reading 0 with exactly one sub-record keeps it.
    bool KeepSingleUserSubRecord = false;
    // Feature 208 lets the reading filter run in the probable-variant modes.
    bool FilterByFeature208 = true;
    // In the probable-variant modes later readings of reading 0's lemma go.
    bool DropSameLemma = true;
};

class TCustomWypSlowo {
  public:
    explicit TCustomWypSlowo(TCustomWypSlowa& words);
    virtual ~TCustomWypSlowo();
    TCustomWypSlowo(const TCustomWypSlowo&) = delete;
    TCustomWypSlowo& operator=(const TCustomWypSlowo&) = delete;

    // Slots 0..13.
    virtual void SetPosCode(int code);
    virtual void SetParadigm(int value) { Paradigm = value; }
    virtual void AnalyseWord();
    virtual bool LookUp(std::string_view form, bool relaxed, bool noPreparation);
    virtual void PrepareReadings() = 0;
    virtual void ResolveAgreement() = 0;
    // The sub-record of reading readingIndex whose senses serve the word, or
    // -1; extra is read by no class so far.
    virtual int ChooseSubRecord(int readingIndex, int flags, bool anyOfClass, int extra);
    // Fills Senses from one sub-record of one reading; true when it is not empty.
    virtual bool CollectSenses(int readingIndex, int subRecordIndex, bool secondMeaning, bool allSenses);
    virtual TCustomWypGrupa& GetGroup();
    virtual void SetGroup(TCustomWypGrupa& group);
    virtual void SetUnknown(std::string_view text);
    virtual void SetFeature(int bit) { Features.Add(bit); }
    virtual void SelectMeanings();
    virtual void BuildTranslations();

    int IndexInList() const;
    TWypowiedzenia& EnsureSubUtterances();
    void TakeSubUtterances(TCustomWypSlowo& other);
    bool HasNestedWords() const { return NestedWords != nullptr; }
    bool HasSubUtterances() const;

    // Codes and classes.
    void SetPosCodeAndSelect(int code, bool select);
    std::uint32_t ClassMaskWithDerivations() const;

    // Features and derivations; numbers out of range are ignored or false.
    void ClearFeature(int bit);
    bool HasFeature(int bit) const { return Features.Has(bit); }
    void AddFeatures(const TFeatureSet& set);
    void RemoveFeatures(const TFeatureSet& set);
    bool HasAllFeatures(const TFeatureSet& set) const;
    bool HasAnyFeature(const TFeatureSet& set) const;
    void AddDerivation(int bit);
    void RemoveDerivation(int bit);
    bool HasDerivation(int bit) const;
    void ApplyDerivations(TDerivationSet set);
    void ApplySearchOptions(const TZnajdzOpcje& options);

    // Texts.
    void SetRawText(std::string_view text) { Text = text; }
    void SetText(std::string_view newText);
    bool TextInList(std::string_view list, bool ignoreCase, bool stripDigits) const;
    bool TextIs(std::string_view word, bool ignoreCase, bool stripDigits) const;
    bool StartsWithLetter() const;
    bool IsCapitalised() const;
    void AddBeforeText(std::string_view t);
    void AddAfterText(std::string_view t);
    void AddDebugTag(std::string_view tag);
    void SetNumberValue(double x);
    bool IsAddressToken() const { return HasFeature(83); }
    bool HasAlternatives() const;

    // Look-up: exact, then relaxed; takes lemma and codes of the first
    // reading on success.
    bool LookUpWord();

    // Look-up
    // The options of one attempt: exact, or the settings' relaxations with
    // the affix rules switched on (a form ending in "." is always exact).
    TZnajdzOpcje MakeLookUpOptions(std::string_view form, bool relaxed) const;
    // After a relaxed look-up: Text becomes the spelling found, WrittenText
    // the form as written, and the letter-case flags say how they differ.
    void TakeFoundSpelling(const TZnajdzOpcje& options);
    bool AbbreviationInText(const std::string& form) const;

    // Token analysis (AnalyseWord is slot 2 above). The offsets StartPos and
    // EndPos follow the characters as they move out of the word; EndPos is
    // the offset just past the word's last character.
    // Quote characters at either end go into the texts before and after
    // the word.
    void MoveQuotesOut();
    bool AnalyseNumber();
    bool AnalyseUrl();
    bool AnalyseRoman(bool strict);
    bool AnalyseHyphenated();
    bool AnalyseSlash();

    // Reading choice and candidate choice
    // The first reading's lemma (and with codes its codes) become the word's;
    // nothing once a reading was selected.
    void UseFirstReading(bool withCodes);
    // Reading i moves to the front and gives the word its lemma (and, unless
    // keepCode, its codes); out of range the word becomes unknown.
    bool SelectReading(int i, bool keepCode);
    bool SelectReadingByClass(TWordClassId wordClass);
    bool SelectReadingByLemma(std::string_view lemma, bool keepCode);
    bool SelectReadingByPosSet(const TCodeSet& codes, bool keepCode);
    void CopyPosFromEarlierReading(int i);
    void SetPriorityByPosSet(const TCodeSet& codes, int priority, bool sort);
    void SetPriorityByClassMask(std::uint32_t classMask, int priority, bool sort);
    // Stable, highest priority first.
    void SortReadingsByPriority();
    bool ReplacePosCode(const TCodeSet& codes, int newCode, bool alsoWord);
    bool HasReadingOfClass(TWordClassId wordClass) const;
    // Some sense of some sub-record of the reading is of the current text profile.
    bool ReadingFitsProfile(int readingIndex) const;
    // Candidate i becomes the chosen one (index 0), passes its gender and
    // number to the word's group and fires OnChosen; out of range ChosenIndex
    // becomes -1 (OnChosen still fires) and the answer is false.
    bool ChooseTranslation(int i);

    // Meaning selection and translation candidates
    void CopyReadingAgreement(const TZnaczenie& reading, TTlumaczenie& candidate) const;
    void CopySenseFeatures(const TTransSlownikZnaczenie& sense, TTlumaczenie& candidate) const;
    void AdjustSenseCodes();
    bool GermanAddressCandidate(TTlumaczenie& candidate);
    void AdjustTargetWords(std::vector<std::string>& targetWords);

    // Sense queries
    // Only the first reading that yields senses is asked.
    bool GovernmentFor(std::string& element, int& caseNo);
    // letters: case letters, "A".."F" standing for "1".."6".
    bool GovernmentForLetters(std::string& element, int& caseNo, std::string_view letters);
    int FirstGovernmentCase();
    std::string FirstMarkedWord();
    // list: target texts separated by "/".
    void RestrictTranslations(std::string_view list, bool force);
    std::string BaseTranslation(bool stopEarly = false);
    std::string FirstTargetCode(bool keepStar, std::uint32_t classMask, bool clean);
    void TargetGenderNumber(int& number, int& gender);
    // The word's TargetGender / TargetNumber when set, else what the first
    // usable sense says.
    int TargetGenderOfSenses();
    int TargetNumberOfSenses();

    // Word output
    int CandidateCount() const { return Candidates.Count(); }
    // The output of candidate i: the generated form with the group's texts,
    // the affixes, the article, letter case and a referenced word; outside
    // the interactive modes every candidate's form, the others in braces.
    std::string CandidateOutput(int i);
    std::string ChosenOutput() { return CandidateOutput(ChosenIndex); }
    // The word as written out: the texts around it and the cached output
    // (OutputText), which the target rules may have rewritten.
    std::string FullText() const;
    // The same with candidate i generated anew.
    std::string CandidateFullText(int i);
    // The gloss of candidate i; empty out of range.
    std::string CandidateGloss(int i) const;
    // The case style (CaseStyleOf) of the word's letter-case flags.
    int CaseKind() const;
    // OutputText := ChosenOutput, and for Polish source text the output
    // language check.
    void CacheOutput();

    TCustomWypSlowa* Words;
    TLanguageId SourceLang;
    TLanguageId TargetLang;
    TPodZestawSlownikow* Dictionaries;
    std::string Text;
    std::string WrittenText;
    std::string Lemma;
    std::u16string WideText;
    std::int32_t PosCode = -1;
    std::int32_t Paradigm = 255;
    TWordClassId WordClass = PosUnknown;
    TWordClassId SelectionClass = PosUnknown;
    std::uint32_t SelectionClassSet = 0;
    std::int32_t SourceGender = -1;
    std::int32_t TargetGender = -1;
    TCodeSet CodeSet;
    std::string Cases;
    std::int32_t AgreementValue = -1;
    std::int32_t TargetCase = -1;
    std::int32_t SourceNumber = -1;
    std::int32_t TargetNumber = -1;
    std::int32_t AgreementValue2 = -1;
    std::int32_t AgreementValue3 = -1;
    std::int32_t Degree = -1;
    std::int32_t SourcePerson = 0;
    std::int32_t TargetPerson = 0;
    std::int32_t SourceTense = 0;
    std::int32_t TargetTense = -1;
    std::int32_t TenseArgA = 0;
    std::int32_t TenseArgB = 0;
    std::int32_t Voice = 0;
    std::int32_t Negation = 0;
    std::int32_t ControllerNumber = -1;
    std::int32_t ControllerGender = -1;
    std::int32_t ControllerPerson = -1;
    TRodzajCasus GenderCase;
    TCodeSet FeatureSetA;
    TCodeSet FeatureSetB;
    TCodeSet FeatureSetC;
    TCodeSet FeatureSetD;
    std::int32_t NumeralClass = 0;
    std::uint8_t ClassByte = 0;
    std::int32_t ExtraCount = 0;
    std::int32_t CandidateTense = 0;
    std::int32_t CandidatePerson = 0;
    std::int32_t StartPos = 0;
    std::int32_t EndPos = 0;
    std::uint8_t SentenceStart = 0;
    std::uint8_t CapitalInitial = 0;
    std::uint8_t EachWordCapital = 0;
    std::uint8_t AllUpper = 0;
    TFeatureSet Features;
    TDerivationSet Derivations = 0;
    double NumberValue = 0;
    std::int64_t NumberRounded = 0;
    std::uint8_t PronounRole = 0;
    std::uint8_t OutputOn = 1;
    std::uint8_t Translatable = 1;
    std::string FixedText;
    std::uint8_t FixedDone = 0;
    std::uint8_t Unknown = 0;
    std::string PreferredTargets;
    std::uint8_t ReadingSelected = 0;
    std::int32_t ChosenIndex = -1;
    std::uint8_t ChosenFlags = 0;
    TTlumaczenia Candidates;
    std::string OutputText;
    TLanguageId OutputLang;
    std::string Prefix;
    std::string Suffix;
    std::vector<std::string> PrefixList;
    std::vector<std::string> SuffixList;
    std::string OuterPrefix;
    std::string OuterSuffix;
    std::string FormPrefix;
    std::string FormSuffix;
    std::string LeadText;
    std::int32_t RefWord = -1;
    std::string DebugText;
    std::string BeforeText;
    std::string AfterText;
    std::string BeforeText2;
    std::string AfterText2;
    TFormBlock Generated;
    std::uint8_t RoleA = 0;
    std::uint8_t RoleB = 0;
    std::array<std::string, 7> ChosenParts;
    std::string GroupBefore;
    std::string GroupAfter;
    std::uint8_t DerivedKind = 0;
    std::string DerivedText1;
    std::string DerivedText2;
    TZnaczenia Readings;
    // Senses of one reading and sub-record; point into Readings.
    std::vector<const TTransSlownikZnaczenie*> Senses;
    std::unique_ptr<TWypowiedzenia> SubUtterances;
    std::unique_ptr<TCustomWypSlowa> NestedWords;
    std::uint8_t NestedAfter = 0;
    std::function<void(TCustomWypSlowo&, int index)> OnChosen;
    std::uint8_t InOnChosen = 0;
    // The odometer digit of the variant enumeration (TCustomWypSlowa).
    int VariantCounter = 0;

  protected:
    // The base rules; a source language's word overrides what differs.
    virtual TMeaningSelectionRules MeaningSelectionRules() const { return {}; }

    TCustomWypGrupa* group_ = nullptr;

  private:
    friend class TCustomWypSlowa;
    // The word's index in its list as last seen there (IndexOfWord checks it).
    mutable int listIndex_ = -1;
};

// ---------------------------------------------------------------------------
// An utterance

// The values the analysis dump shows (each a developer option).
struct TAnalysisDumpOptions {
    bool Cases = true;
    bool Gender = true;
    bool Number = true;
    bool TargetGender = true;
    bool TargetNumber = true;
    bool Person = true;
    bool VerbForm = true;
    bool TargetPerson = true;
    bool TargetVerbForm = true;
    bool PosCode = true;
};

class TCustomWypowiedzenie {
  public:
    explicit TCustomWypowiedzenie(TWypowiedzenia& owner);
    virtual ~TCustomWypowiedzenie();
    TCustomWypowiedzenie(const TCustomWypowiedzenie&) = delete;
    TCustomWypowiedzenie& operator=(const TCustomWypowiedzenie&) = delete;

    // Slots 0..27.
    virtual TCustomWypSlowa& WordList() = 0;
    virtual TCustomWypowiedzenie* PreviousUtterance();
    virtual void SetGroupHead(int i);
    virtual bool IsPredicateWord(int i, bool flag) = 0;
    virtual bool IsInfinitive(int i) = 0;
    virtual bool IsNegated(int i);
    virtual bool IsPassive(int i);
    virtual bool IsTransitive(int i);
    virtual bool IsIntransitive(int i);
    virtual bool IsReflexive(int i);
    virtual bool IsAdjectival(int i);
    virtual int SkipAdverbsAndNegation(int i, TSearchDirection direction);
    virtual bool IsOrdinal(int i);
    // Collocation matching (slots 13..18). kind is a word class (0 noun,
    // 1 verb, 2 adjective, 5 preposition, 3, 11); a context kind is 0..24,
    // 255 (or -1) for none. Slot 14 may delete the "X" element of the record
    // it is given (the caller's copy of the search's record).
    virtual bool CollocationConditionsHold(int i, const TKolokacja& record);
    virtual int CollocationContextKind(int i, int kind, TKolokacja& record);
    virtual bool ContextConditionHolds(int i, int j, int contextKind, std::string_view element);
    virtual bool ApplyCollocation(int i, const TKolokacja& record, int contextKind);
    virtual bool MatchPatternElement(int j, std::string_view element);
    // from and to are word indexes, both -1 when there is no range.
    virtual void ContextRange(int i, int contextKind, int& from, int& to);
    // Predicates
    virtual bool IsQuestion();
    virtual bool IsInVerbalGroup(int i);
    virtual int InfinitiveOf(int i) = 0;
    virtual bool IsGroupVerb(int i) = 0;
    virtual bool IsAdjectivePhrase(int i) = 0;
    virtual int PredicateOf(int i, bool flag) = 0;
    // The pipeline. Analyse answers true when a stop request cut it short.
    virtual bool Analyse(int value);
    virtual void TransferAndGenerate();
    virtual void Finish();

    void CommonRules();
    int GroupHeadIndex(int i);
    int FindFeatureBack(int i, const TFeatureSet& features);
    bool AnyAlternatives();
    bool IsWordIndex(int i) { return ListOfWords().IsWordIndex(i); }
    TCustomWypSlowo& Word(int i) { return ListOfWords().GetWord(i); }
    TCustomWypGrupa& GroupOf(int i) { return ListOfWords().GetWord(i).GetGroup(); }

    // Collocation passes
    // Feature 218 on the words of the category "time$"; for a Polish target,
    // 155 (person) or 156 (thing) by the gender of the first target code.
    void MarkTimePersonThing();
    // ApplyCollocationsAt for every word in order.
    void ApplyCollocations();
    // Looks word i up in the pair's collocations and applies the first
    // record that fits it.
    void ApplyCollocationsAt(int i);

    // Common rules, in the order CommonRules runs them.
    void PolishThousands();
    void PluralNounHeads();
    void GermanDeclension();
    void EnglishManyOf();

    // Utterance predicates and searches
    // Every predicate answers false for an invalid word index unless its
    // comment says otherwise; a search answers the first index outside the
    // utterance (-1 or the word count) when it runs off it, and an invalid
    // start index at once. Word lists are angle-bracket lists; Russian text
    // is compared with its stress marks folded.
    // True from the last word on, also beyond the end and on an empty utterance.
    bool IsLastWord(int i);
    bool IsGroupIndex(int g);
    bool InGroup(int i);
    bool SameGroup(int i, int j);
    bool PosCodeIn(int i, const TCodeSet& codes);
    bool PosCodeIs(int i, int code);
    bool PosCodeOrReadingIn(int i, const TCodeSet& codes, bool fallback, bool topTierOnly);
    bool ClassInMask(int i, std::uint32_t mask);
    bool ClassIs(int i, int wordClass);
    bool WordInList(int i, std::string_view list, bool ignoreCase = false, bool stripDigits = false);
    bool WordIs(int i, std::string_view word, bool ignoreCase = false, bool stripDigits = false);
    // Word i stands as a name: alone in the utterance but for signs, after
    // one of the words of the angle-bracket list (a folder's name after
    // "carpeta"), or between quotes.
    bool StandsAsName(int i, std::string_view namingWords);
    // The label the other language's desktop gives the folder a word of the
    // source language names ("descargas" from Spanish: "Pobrane"), as UTF-8;
    // null where the word names none. The word is compared lower-cased.
    static const char* OtherDesktopFolderLabel(std::string_view word, TLanguageId source);
    // Words i .. i+n-1 joined by one blank; no index check (a word past the
    // end adds the default word's text).
    bool PhraseInList(int i, int n, std::string_view list);
    bool WordsMatch(int i, const std::vector<std::string>& texts);
    bool LemmaInList(int i, std::string_view list);
    bool LemmaMatches(int i, std::string_view lemma);
    bool LemmaInCategory(int i, std::string_view category);
    bool HasFeature(int i, int bit);
    bool HasAllFeatures(int i, const TFeatureSet& set);
    bool HasAnyFeature(int i, const TFeatureSet& set);
    bool IsCompoundPart(int i);
    bool IsCompoundFirst(int i);
    bool IsCompoundLast(int i);
    int SkipClassMask(int i, std::uint32_t mask, TSearchDirection direction);
    int SkipPosCodes(int i, const TCodeSet& codes, TSearchDirection direction);
    int SkipListWords(int i, std::string_view list, TSearchDirection direction);
    int FindClassMask(int i, std::uint32_t mask, TSearchDirection direction);
    // With stopAtClause, forwards answers the clause's last word and
    // backwards the clause's first word, whatever their codes: callers test
    // the answered word again.
    int FindPosCode(int i, const TCodeSet& codes, TSearchDirection direction, bool stopAtClause);
    int FindListWord(int i, std::string_view list, TSearchDirection direction, bool ignoreCase = false,
                     bool stripDigits = false);
    int FindLemma(int i, std::string_view list, TSearchDirection direction);
    bool IsClauseStart(int i, std::uint32_t mask);
    bool IsClauseEnd(int i);
    // -1 and -1 for an invalid index.
    void ClauseBounds(int i, int& first, int& last);
    int ClauseFirst(int i);
    int ClauseLast(int i);
    void ClauseBoundsEx(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerbalWord);
    int FindListWordIn(int from, int to, std::string_view list, bool ignoreCase = false, bool stripDigits = false);
    int FindListWordInClause(int i, std::string_view list, bool ignoreCase = false, bool stripDigits = false);
    int FindLemmaInClause(int i, std::string_view list);
    int FindGroupCaseInClause(int i, std::string_view cases);
    bool EndsWithText(std::string_view text);
    bool InVerbalGroup(int i);
    bool InNominalGroup(int i);
    bool InPlainNominalGroup(int i);
    bool InPrepositionalGroup(int i);
    bool IsPrepositionBeforeGroup(int i);
    int GroupStart(int i, bool before);
    int GroupEnd(int i, bool after);
    bool IsGroupFirst(int i);
    bool IsGroupLast(int i);
    bool IsGroupSingle(int i);
    bool IsNominalGroupFirst(int i);
    bool IsNominalGroupLast(int i);
    bool IsNominalGroupSingle(int i);
    bool IsVerbalGroupFirst(int i);
    bool IsVerbalGroupLast(int i);
    bool IsVerbalGroupSingle(int i);
    bool GroupTypeIs(int i, int type);
    bool GroupTypeIn(int i, TGroupTypeSet types);
    bool GroupSubtypeIs(int i, int subtype);
    bool GroupHasFeature(int i, int bit);
    // Asks for every feature of the set, whatever the name says.
    bool GroupHasAnyFeature(int i, TGroupFeatureSet set);
    bool GroupFeaturesMeet(int g, TGroupFeatureSet set);
    bool GroupCaseMeets(int i, std::string_view cases, bool firstOnly);
    // byReadings narrows the gender-and-case records of the readings it tries.
    bool GroupCaseGenderMeets(int i, std::string_view cases, const TCodeSet& genders, bool byReadings);
    bool GroupCaseNoGender(int i, std::string_view cases);
    bool GroupCaseNumberIn(int i, const TCodeSet& codes);
    bool GroupVerbFormIn(int i, const TCodeSet& codes);
    bool PersonIn(int i, const TCodeSet& codes);
    bool TenseIn(int i, const TCodeSet& codes);
    bool TenseIs(int i, int code);
    bool TenseEquals(int i, int code);
    bool PersonAndTenseIn(int i, const TCodeSet& persons, const TCodeSet& tenses);
    // The first word of the first group met, or -1; within the clause the
    // answer must lie in word i's clause.
    int FindGroup(int i, TGroupKindSet kinds, TGroupTypeSet types, TSearchDirection direction, bool withinClause,
                  bool skipOwnGroup);
    int FindGroupEitherSide(int i, TGroupKindSet kinds, TGroupTypeSet types, TSearchDirection direction,
                            bool skipOwnGroup);
    int ChainedGroupWord(int i);
    // Looks word i up again under key (a numbered homonym as a rule); code
    // above 0 is forced on its readings and the word, text replaces Text.
    // True when the key was found.
    bool ReLookUpWord(int i, std::string_view key, int code, const std::optional<std::string>& text = std::nullopt);

    // Titles and the sentence archive
    void DetectTitle();
    void LookUpSentenceArchive();

    // Unit conversion in text, analysis dump and ambiguity marks
    void ConvertUnits();
    // Appends the readable analysis of the utterance to DumpText.
    void AnalysisDump(const TAnalysisDumpOptions& options = TAnalysisDumpOptions());
    // Tags every word with readings of two or more codes.
    void MarkAmbiguousWords();

    // Target-language rules
    // The rules of the target language, then the rules of every target.
    void ApplyTargetRules();
    void PolishVowelPrepositions();
    void SpanishContractions();
    void SpanishEnclitics();
    void CommonTargetRules();
    // German target from Polish or Italian: the leading verbal group moves
    // behind the subject or adverb that follows it. Run by the source
    // analysis before transfer, not by ApplyTargetRules.
    void PlaceGermanVerb();
    // The rules of the further targets, in the order ApplyTargetRules runs
    // them; each does nothing for another target language.
    void EnglishQuestionAuxiliary();
    void EnglishQuestionWordAuxiliary();
    void EnglishHyphenCompounds();
    void EnglishDoubleTo();
    // Repeats its pass on a word while the pass changes its output.
    void FrenchContractions();
    void FrenchElision();
    void FrenchAdjectivesBeforeVowel();
    void GermanInfinitives();
    void GermanVerbBracket();
    void GermanCompounds();
    // Repeats its pass on a word while the pass changes its output.
    void GermanContractions();
    void ItalianArticlesAndElision();
    void ItalianEnclitics();
    void RussianVowelPrepositions();
    void HungarianArticle();

    TWypowiedzenia* Owner;
    TPodZestawSlownikow* Dictionaries;
    TLanguageId SourceLang;
    TLanguageId TargetLang;
    int StartOffset = 0;
    int EndOffset = 0;
    std::uint8_t AfterCommaQuote = 0;
    std::uint8_t EndsAtCommaQuote = 0;
    std::uint8_t DashUtterance = 0;
    std::string DumpText;
    std::uint8_t IsTitle = 0;
    std::uint8_t Archived = 0;
    std::string SourceText;
    std::string ArchivedSource;
    std::string ArchivedTranslation;

  protected:
    bool Terminated() const;

  private:
    // WordList of the class, asked once: the predicates ask for it per word
    // and per rule, and every class answers with the same member.
    TCustomWypSlowa& ListOfWords() {
        if (wordList_ == nullptr) wordList_ = &WordList();
        return *wordList_;
    }
    TCustomWypSlowa* wordList_ = nullptr;
};

// ---------------------------------------------------------------------------
// Subjects of recent sentences

struct TPodmiotZdania {
    int Gender = 0;
    int Number = 0;
    std::uint8_t Flag = 0;
};

class TPodmiotyZdan {
  public:
    static constexpr int MaxSubjects = 30;
    void Add(int gender, int number, std::uint8_t flag);
    // Item i becomes the current one when in range; the current one (nullptr
    // before any).
    TPodmiotZdania* Get(int i);
    int Count() const { return static_cast<int>(items_.size()); }

  private:
    std::vector<std::unique_ptr<TPodmiotZdania>> items_;
    TPodmiotZdania* current_ = nullptr;
};

// ---------------------------------------------------------------------------
// The text object and the registry of utterance classes

using TUtteranceFactory = std::function<std::unique_ptr<TCustomWypowiedzenie>(TWypowiedzenia& owner)>;
// The utterance class of a source language. The analysis library registers
// its classes through a call each program makes at start-up; a factory
// registered again replaces the old one, an empty one removes it.
void RegisterUtteranceClass(TLanguageId source, TUtteranceFactory factory);
bool HasUtteranceClass(TLanguageId source);

// A paragraph handed over to the splitter whole: its 8-bit text and, beside
// it, only those characters of its Unicode text that the 8-bit text does
// not give back byte for byte in the source language (a letter the code
// page cannot hold), by position. A long paragraph is then kept once, at a
// byte a character, instead of also as UTF-16.
struct TSplitText {
    struct TChar {
        std::uint32_t Position;
        char16_t Char;
    };
    std::string Text;
    // Ascending positions in Text.
    std::vector<TChar> Wide;
    // The whole Unicode text instead, when most of its characters would be
    // listed.
    std::u16string WideText;

    // The 8-bit text of wide in the code page of textLang, with the
    // characters that the source language's reading of it would change.
    static TSplitText FromWide(std::u16string_view wide, TLanguageId textLang, TLanguageId sourceLang);
    // The same for a text read a piece at a time: the pieces appended in
    // turn make what FromWide makes of the whole.
    void Append(std::u16string_view wide, TLanguageId textLang, TLanguageId sourceLang);
};

class TWypowiedzenia {
  public:
    // Takes the pair's sub-set of client key 1 and holds its lock while it
    // lives, so a second text object of the pair on another thread waits.
    // owner: the worker whose stop request is polled, or nullptr.
    TWypowiedzenia(const TBaseThread* owner, TLanguageId source, TLanguageId target);
    ~TWypowiedzenia();
    TWypowiedzenia(const TWypowiedzenia&) = delete;
    TWypowiedzenia& operator=(const TWypowiedzenia&) = delete;

    // A new utterance of the source language's class, now the current one;
    // its index, or the last index (-1 when empty) without a class.
    int AddUtterance();
    // Utterance i, now the current one; nullptr out of range.
    TCustomWypowiedzenie* Get(int i);
    TCustomWypowiedzenie* Current() const { return current_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Delete(int i);
    void Clear();
    bool IsTerminated() const;
    TCustomWypowiedzenie* PreviousOf(const TCustomWypowiedzenie* u) const;
    // More of the paragraph follows utterance u: an utterance made after
    // it, or text the splitter has still to make into utterances.
    bool TextFollows(const TCustomWypowiedzenie* u) const;
    // Takes over an utterance of another text object (sub-utterances moving
    // to another word), appended at the end.
    void Adopt(std::unique_ptr<TCustomWypowiedzenie> u);
    std::unique_ptr<TCustomWypowiedzenie> Release(int i);

    // Text splitter
    // Appends the utterances of text; false (nothing added) when the source
    // language has no utterance class. wideText is the Unicode text beside
    // it, one UTF-16 unit per byte of text; characters that the 8-bit form
    // cannot hold survive in the words' WideText. Offsets of utterances and
    // words are 0-based: the first character of text has offset `offset`
    // (the translator window maps them to its own 1-based positions).
    bool Split(std::string_view text, std::u16string_view wideText, TSentenceStart sentenceStart, int offset,
               const std::string& beginMarker, const std::string& endMarker, TBilingual bilingual);
    // The same splitting one utterance at a time, so that a run can
    // translate and free each utterance before the next one is made: a long
    // paragraph then costs memory in proportion to its longest sentence, not
    // to its length. StartSplit takes the arguments of Split (false when the
    // source language has no utterance class); text and wideText must stay
    // unchanged and alive until SplitNext answers nullptr or the text object
    // is cleared. SplitNext appends the next utterance and answers it
    // (the current one); nullptr when the text is used up or the worker was
    // asked to stop. The utterances come out exactly as Split makes them.
    bool StartSplit(std::string_view text, std::u16string_view wideText, TSentenceStart sentenceStart, int offset,
                    const std::string& beginMarker, const std::string& endMarker, TBilingual bilingual);
    // The same over a paragraph the splitter takes over: it keeps no copy
    // of its own and lets the text of the finished utterances go as it
    // moves on, so a run's memory follows the sentence, not the paragraph.
    bool StartSplit(TSplitText text, TSentenceStart sentenceStart, int offset, const std::string& beginMarker,
                    const std::string& endMarker, TBilingual bilingual);
    TCustomWypowiedzenie* SplitNext();
    // Frees the utterances before u, whose translation is finished and
    // written; u stays (the one before the next utterance).
    void FreeUtterancesBefore(const TCustomWypowiedzenie* u);
    // The length in bytes of the longest archived sentence that begins text
    // (0 when none) and its first translation.
    int MatchArchivePrefix(std::string_view text, std::string& translation);
    // The token is a word of the user, names or main dictionary or a form of
    // the forms index, looked up with the options of the settings.
    bool IsKnownAbbreviation(std::string_view token, TSentenceStart sentenceStart);
    // The length in bytes of the longest multi-word headword at the start of
    // text (the rest of the utterance); 0 when none.
    int MatchLongestPhrase(std::string_view text, TSentenceStart sentenceStart);
    std::string NormalisePhrase(std::string_view candidate) const;
    void PhraseLookUpOptions(std::string_view candidate, TSentenceStart sentenceStart, TZnajdzOpcje& options) const;
    // options: as the look-up of the candidate left them (Word the headword found).
    bool AcceptPhraseMatch(std::string_view candidate, const TZnajdzOpcje& options, const TTransSlownik& view) const;

    const TLanguageId SourceLang;
    const TLanguageId TargetLang;
    TPodZestawSlownikow* const Dictionaries;
    static constexpr int ClientKey = 1;
    const TBaseThread* const Owner;
    TPodmiotyZdan Subjects;
    // The analyses keep the source order: the worker's document could not
    // keep its objects beside words that moved.
    bool KeepWordOrder = false;
    // The utterances write their analysis dump as they finish; a worker
    // that frees them unread spares the text.
    bool MakesDumps = true;

  private:
    std::unique_lock<std::recursive_mutex> subSetLock_;
    std::vector<std::unique_ptr<TCustomWypowiedzenie>> items_;
    // The splitting under way between StartSplit and the end of its text.
    std::unique_ptr<TTextSplitter, TTextSplitterDeleter> splitting_;
    TCustomWypowiedzenie* current_ = nullptr;
    // The index current_ had when it became current (PreviousOf checks it).
    size_t currentIndex_ = 0;
};

// A Spanish wish that opens with "que" ("que te mejores", "que aproveche")
// stands on its own; inside a sentence its "que" is the conjunction of the
// verb before it ("Espero que te mejores": mam nadzieję, że...). Phrase
// matching in the engine and the Spanish joins both refuse it there.
bool IsWishInsideSentence(std::string_view headword, const TTransSlownikSlowo& entry, TLanguageId lang,
                          TSentenceStart start);
