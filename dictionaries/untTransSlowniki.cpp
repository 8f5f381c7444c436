/*
 * Finds words in a bound dictionary file, walks to near matches and collects pattern search
 * results. The view passes its separators, character sets and coding to the file and reads
 * headwords back through it. Find asks the file for an exact match, retries with looser
 * comparisons and lets AcceptMatch judge the spelling; FindOrNearest adds a walk towards an entry
 * that begins with the word. When the file's own headwords serve as keys, answers are kept per
 * thread and reused while the file's stamp is unchanged. Search fills ResultList, which
 * SetResultMode swaps in for File, so the same entry methods then read the results.
 */
#include "dictionaries/untTransSlowniki.h"

#include "foundation/untCodePages.h"
#include "foundation/untCollation.h"
#include "foundation/untHash.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"

namespace {

// The comparison options that bits 0..3 of the look-up's LangOptions stand for.
CompareFlags RelaxationFlags(std::uint16_t langOptions) {
    // Letter case is left out here: the callers add CmpFirstLetterCase or CmpIgnoreCase
    // themselves, depending on the step they are at.
    return MakeCompareFlags(false, false, langOptions & FindOptCapitalsWithoutAccents,
                            langOptions & FindOptIgnoreAccents, langOptions & FindOptSharpS,
                            langOptions & FindOptUmlauts);
}

std::string FoldStress(std::string_view text, bool foldYo) {
    return FoldDiacritics(text, LangRussian, foldYo, false, false);
}

} // namespace

// Resets every option except Index, so nothing from an earlier look-up, such as Rest, leaks into
// the next one. The word must not be a view of options.Word, because the reset happens before the
// word is copied.
void InitFindOptions(std::string_view word, bool sentenceStart, bool lowerFirst, bool ignoreCase,
                     std::uint16_t langOptions, bool trySuffixRules, bool tryPrefixRules,
                     TZnajdzOpcje& options) {
    const std::int32_t index = options.Index;
    options = TZnajdzOpcje();
    options.Index = index;
    options.Word = std::string(word);
    options.SentenceStart = sentenceStart;
    options.LowerFirst = lowerFirst;
    options.IgnoreCase = ignoreCase;
    options.LangOptions = langOptions;
    options.TrySuffixRules = trySuffixRules;
    options.TryPrefixRules = tryPrefixRules;
}

// Sets up the strictest look-up: apart from the sentence start, no case, accent or rule relaxation
// is allowed.
void InitFindOptionsAt(std::string_view word, bool sentenceStart, TZnajdzOpcje& options) {
    InitFindOptions(word, sentenceStart, false, false, 0, false, false, options);
}

// Takes the view's lock first and the file's guard second, and reads File only once the lock is
// held. Look-ups nest these guards, since Find and FindOrNearest call methods that take them
// again, so both must stay re-entrant on one thread.
TTransSlownik::TReadGuard::TReadGuard(const TTransSlownik& view) : view_(view.Lock) {
    if (view.File) file_.emplace(*view.File);
}

// The keys a look-up compares: the file's headwords read in place when they
// are the view's keys, else copies. The caller holds the view's TReadGuard; a
// key read stays valid until the next one.
class TTransSlownik::TKeys {
  public:
    explicit TKeys(const TTransSlownik& view) : TKeys(view, view.File && view.KeysAreFileHeadwords()) {}
    // For a caller that already knows whether the keys are the file's headwords. Passing true
    // requires a bound file, as its guard is taken at once and held as long as this object lives.
    TKeys(const TTransSlownik& view, bool fileKeys) : view_(view) {
        if (fileKeys) file_.emplace(*view.File);
    }
    // In the copying case each call overwrites copy_, so a caller that needs two keys at once must
    // copy the first into a string of its own.
    std::string_view At(int index) {
        if (file_) return file_->Headword(index);
        copy_ = view_.EntryKey(index);
        return copy_;
    }

  private:
    const TTransSlownik& view_;
    std::optional<TCustomSlownikHasla::TReadGuard> file_;
    std::string copy_;
};

// --- Construction and settings ---

TTransSlownik::TTransSlownik(TDictionaryType dictType, int keyKind, TLanguageId lang1, TLanguageId lang2,
                             char keySeparator, char subRecordSeparator, char meaningSeparator,
                             char phraseSeparator, char governmentMarker, std::string_view linkMarker,
                             const TCharSet& headwordNoteOpeners, const TCharSet& headwordCutChars,
                             const TCharSet& extraOpeners, const TCharSet& affixOpeners,
                             const TCharSet& droppedOpeners)
    : DictType(dictType), KeyKind(keyKind), KeySeparator(keySeparator),
      SubRecordSeparator(subRecordSeparator), MeaningSeparator(meaningSeparator),
      PhraseSeparator(phraseSeparator), GovernmentMarker(governmentMarker), LinkMarker(linkMarker),
      HeadwordNoteOpeners(headwordNoteOpeners), HeadwordCutChars(headwordCutChars),
      ExtraOpeners(extraOpeners), AffixOpeners(affixOpeners), DroppedOpeners(droppedOpeners),
      ResultList(std::make_unique<TSlownikHaslaLocal>()) {
    // Not the virtual call: a derived view's override is not reachable from
    // the base constructor, and the derived constructor sets its own state.
    TTransSlownik::SetLanguage(lang1);
    // The second language has to be set before SetIdentity below, which hands both languages to
    // the result list.
    SetSecondLanguage(lang2);
    ResultList->SetIdentity(AppProductNumber(), DictSearchResults, Lang1, Lang2);
}

TTransSlownik::~TTransSlownik() {
    // Puts the real file back into File before the members, ResultList among them, are destroyed.
    SetResultMode(false);
}

// Also resets CompareAlphabet, so a view that compares by another alphabet must set it after this
// call. The bound file is not told here; that takes ApplySettings.
void TTransSlownik::SetLanguage(TLanguageId lang) {
    Lang1 = lang;
    Alphabet1 = LangToAlphabet(lang);
    CompareAlphabet = Alphabet1;
}

void TTransSlownik::SetSecondLanguage(TLanguageId lang) {
    Lang2 = lang;
    Alphabet2 = LangToAlphabet(lang);
}

// The settings go to the file at once, because its headwords and its own Find depend on them.
void TTransSlownik::Bind(TCustomSlownikHasla* file) {
    File = file;
    ApplySettings();
}

// Does nothing while no file is bound. Assigning one of these fields later does not by itself
// change the file; this has to run again.
void TTransSlownik::ApplySettings() {
    if (!File) return;
    File->SetCoding(AppProductNumber(), Coded, std::string(1, KeySeparator), KeyKind);
    File->SetCharSets(CompareAlphabet, HeadwordNoteOpeners | HeadwordCutChars, HeadwordRemoveChars,
                      ConvertLang1);
}

// An unbound view counts as empty, which lets the look-ups return early without touching File. In
// result mode this is the number of results.
int TTransSlownik::Count() const {
    return File ? File->Count() : 0;
}

// --- Entries ---

THeadwordSettings TTransSlownik::KeySettings() const {
    return THeadwordSettings{Coded,
                             AppProductNumber(),
                             KeyKind,
                             std::string(1, KeySeparator),
                             HeadwordNoteOpeners | HeadwordCutChars,
                             HeadwordRemoveChars,
                             ConvertLang1,
                             Lang1,
                             Alphabet1,
                             DictType == DictSentences};
}

// The file's cached headword is tried first; otherwise the line is decoded and cleaned afresh. The
// settings go along with the request because the same line gives another headword under other
// settings. An index out of range gives an empty key.
std::string TTransSlownik::EntryKey(int index) const {
    if (!File || index < 0) return {};
    std::string key;
    if (File->CachedHeadword(index, KeySettings(), key)) return key;
    if (index >= Count()) return {};
    std::string line;
    {
        // The lock covers only reading and decoding; CleanKey then works on the local copy.
        std::lock_guard<std::recursive_mutex> guard(Lock);
        line = DecodeLine(File->Line(index));
    }
    return CleanKey(line);
}

// True when the file worked out its headwords under exactly the settings CleanKey would use.
// Reading keys in place and keeping look-up answers both rest on this.
bool TTransSlownik::KeysAreFileHeadwords() const {
    return File && File->HeadwordsDerivedUnder(KeySettings());
}

std::string TTransSlownik::EntryRest(int index) const {
    if (!File || index < 0 || index >= Count()) return {};
    std::string line;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        line = DecodeLine(File->Line(index));
    }
    return RestOfLine(line);
}

// Whatever this passes on must also be part of KeySettings. A setting used here but missing there
// would let the file's headwords pass for this view's keys although they differ.
std::string TTransSlownik::CleanKey(std::string_view line) const {
    return DictionaryHeadword(line, std::string_view(&KeySeparator, 1),
                              HeadwordNoteOpeners | HeadwordCutChars, HeadwordRemoveChars, ConvertLang1,
                              Lang1, Alphabet1, DictType == DictSentences);
}

// Only the first separator counts. With '=' as KeySeparator, "a=b=c" gives "b=c", and a line
// without one, such as "abc", comes back whole.
std::string TTransSlownik::RestOfLine(std::string_view line) const {
    const std::size_t sep = line.find(KeySeparator);
    return std::string(sep == std::string_view::npos ? line : line.substr(sep + 1));
}

// Must use the same product number and KeyKind as DecodeLine and as the SetCoding call in
// ApplySettings, or lines written one way could not be read the other. Views that are not coded
// get a plain copy.
std::string TTransSlownik::EncodeLine(std::string_view text) const {
    return Coded ? Kod().ScrambleText(text, AppProductNumber(), false, KeyKind) : std::string(text);
}

std::string TTransSlownik::DecodeLine(std::string_view text) const {
    return Coded ? Kod().UnscrambleText(text, AppProductNumber(), false, KeyKind) : std::string(text);
}

// --- Look-up ---

int TTransSlownik::CompareKey(std::string_view word, int index, std::uint16_t flags, TKeys& keys) const {
    // Negative when the word sorts before the entry, positive when after, zero when they are equal
    // under the flags.
    return CompareLangWords(word, keys.At(index), CompareAlphabet, flags);
}

// One relaxed step from n: walk toward the entries that compare equal.
bool TTransSlownik::FindStep(std::string_view word, std::uint16_t flags, int& n, int& c, TKeys& keys) const {
    // An index inside the list is compared anew, since the flags differ from the previous step's
    // and the old result no longer holds.
    const int count = Count();
    if (n >= 0 && n < count) c = CompareKey(word, n, flags, keys);
    // The word sorts before the entry, so go back. On reaching an equal entry the inner loop goes
    // on to the first of its run: with equal entries at 7, 8 and 9 and a start at 12, n ends at 7.
    // Passing the word's place without a match leaves n on the entry after it.
    while (n > 0 && c < 0) {
        c = CompareKey(word, n - 1, flags, keys);
        if (c <= 0) --n;
        if (c == 0)
            while (n > 0 && CompareKey(word, n - 1, flags, keys) == 0)
                --n;
    }
    // The word sorts after the entry, so go forward. The first equal entry met is already the
    // first of its run; an entry beyond the word ends the walk with n still before it.
    while (n + 1 < count && c > 0) {
        c = CompareKey(word, n + 1, flags, keys);
        if (c >= 0) ++n;
    }
    return c == 0;
}

namespace {

// A look-up's answer as Find leaves it in the options.
struct TFindAnswer {
    // What was asked, and of which state of which file.
    const TCustomSlownikHasla* File = nullptr;
    // Compared with the file's present stamp before the answer is used, so a change of the file
    // retires its answers without a sweep of the table.
    std::uint64_t Stamp = 0;
    std::string Word;
    std::uint16_t LangOptions = 0;
    std::uint8_t Asked = 0; // sentence start, lower first, ignore case; 8: the nearest entry too
    TLanguageId Lang = 0;
    TAlphabetId Alphabet = 0;        // of the comparison
    TAlphabetId LetterAlphabet = 0; // whose letters trim a word for the nearest entry
    // The answer.
    bool Hit = false;
    std::string Found; // the options' Word after the look-up
    std::string Rest;  // on a hit
    std::int32_t Index = 0;
    bool LowerFirst = false;
    bool IgnoreCase = false;
    std::int32_t Position = -1; // FindOrNearest's
};

constexpr std::uint8_t AskedNearest = 8;

// These three flags decide which relaxed steps run, so the same word with other flags is another
// question. The suffix and prefix rule options are left out because the look-up does not read
// them.
std::uint8_t AskedBits(const TZnajdzOpcje& o, bool nearest) {
    return static_cast<std::uint8_t>((o.SentenceStart ? 1 : 0) | (o.LowerFirst ? 2 : 0) | (o.IgnoreCase ? 4 : 0) |
                                     (nearest ? AskedNearest : 0));
}

// A text asks the same words again and again, and a word that misses runs
// up to five relaxed walks besides the halving search: each thread keeps
// the last answers. Where a view's keys are its file's headwords, the answer
// depends on the file's state (its stamp, renewed on every change of the
// lines or their settings), the view's language and alphabets and what was
// asked, nothing else.
TFindAnswer& FindAnswerSlot(const TCustomSlownikHasla* file, std::string_view word, std::uint16_t langOptions,
                            std::uint8_t asked) {
    // Each slot holds one answer and a colliding question simply overwrites it, so the table never
    // grows. It is allocated at a thread's first look-up and needs no lock, being that thread's
    // own.
    constexpr std::size_t KeptAnswers = 4096;
    thread_local std::unique_ptr<TFindAnswer[]> kept(new TFindAnswer[KeptAnswers]);
    // What was asked goes through the steps like the word's bytes: mixed in
    // above the bits a slot is chosen by, the same word asked at a sentence
    // start and inside one, or strictly and relaxed, took one slot and
    // pushed each other out.
    std::uint64_t hash = Fnv1aStart ^ reinterpret_cast<std::uintptr_t>(file);
    hash = Fnv1aStep(hash, asked);
    hash = Fnv1aStep(hash, static_cast<std::uint8_t>(langOptions));
    hash = Fnv1aStep(hash, static_cast<std::uint8_t>(langOptions >> 8));
    for (const char c : word) hash = Fnv1aStep(hash, static_cast<std::uint8_t>(c));
    // The remainder by 4096 keeps just the low 12 bits; the shift first brings higher bits of the
    // hash down into them.
    return kept[(hash ^ (hash >> 29)) % KeptAnswers];
}

// The kept answer for the options, or null; the view's keys are its file's headwords.
const TFindAnswer* KeptFindAnswer(const TTransSlownik& view, const TZnajdzOpcje& o, bool nearest) {
    const TFindAnswer& slot = FindAnswerSlot(view.File, o.Word, o.LangOptions, AskedBits(o, nearest));
    // The hash only picks a slot, so everything the answer depends on is compared in full. An
    // unused slot has a null File and cannot match a bound view. The pointer returned is good
    // until another answer is kept in that slot.
    if (slot.File == view.File && slot.Stamp == view.File->DerivedDataStamp() && slot.Lang == view.Lang1 &&
        slot.Alphabet == view.CompareAlphabet && slot.LetterAlphabet == view.Alphabet1 &&
        slot.LangOptions == o.LangOptions &&
        slot.Asked == AskedBits(o, nearest) && slot.Word == o.Word)
        return &slot;
    return nullptr;
}

// Writes the kept answer into the options as the look-up left them.
bool TakeFindAnswer(const TFindAnswer& kept, TZnajdzOpcje& o) {
    o.Word = kept.Found;
    // Rest is written on a hit only, as a fresh look-up does; after a miss the slot may still hold
    // the Rest of an earlier answer.
    if (kept.Hit) o.Rest = kept.Rest;
    o.Index = kept.Index;
    o.LowerFirst = kept.LowerFirst;
    o.IgnoreCase = kept.IgnoreCase;
    return kept.Hit;
}

// What a look-up was asked, taken before it changes the options.
struct TFindAsked {
    std::string Word;
    std::uint16_t LangOptions;
    std::uint8_t Bits;
    TFindAsked(const TZnajdzOpcje& o, bool nearest)
        : Word(o.Word), LangOptions(o.LangOptions), Bits(AskedBits(o, nearest)) {}
};

// Keeps what the look-up asked answered, with the options as it left them.
void KeepFindAnswer(const TTransSlownik& view, std::uint64_t stamp, TFindAsked&& asked, bool hit,
                    const TZnajdzOpcje& answered, int position) {
    // The slot is chosen from what was asked, not from the options as they now stand, whose Word
    // and flags the look-up may have rewritten.
    TFindAnswer& slot = FindAnswerSlot(view.File, asked.Word, asked.LangOptions, asked.Bits);
    slot.File = view.File;
    slot.Stamp = stamp;
    slot.Word = std::move(asked.Word);
    slot.LangOptions = asked.LangOptions;
    slot.Asked = asked.Bits;
    slot.Lang = view.Lang1;
    slot.Alphabet = view.CompareAlphabet;
    slot.LetterAlphabet = view.Alphabet1;
    slot.Hit = hit;
    slot.Found = answered.Word;
    if (hit) slot.Rest = answered.Rest;
    slot.Index = answered.Index;
    slot.LowerFirst = answered.LowerFirst;
    slot.IgnoreCase = answered.IgnoreCase;
    slot.Position = position;
}

} // namespace

// Answers from the thread's kept answers where it can, else searches afresh and keeps the outcome,
// misses included. Either way FoundIndex and the options end up the same. On a hit Word becomes
// the entry's own spelling.
bool TTransSlownik::Find(TZnajdzOpcje& o) {
    const TReadGuard guard(*this);
    // Set before the early return, so an empty word or an empty view reports index 0 along with
    // the miss.
    o.Index = 0;
    if (Count() == 0 || o.Word.empty()) return false;
    const bool fileKeys = KeysAreFileHeadwords();
    // The German retry looks up another spelling through a nested call: it
    // is left out.
    if (!fileKeys || Lang1 == LangGerman) return FindAfresh(o, fileKeys);
    if (const TFindAnswer* kept = KeptFindAnswer(*this, o, false)) {
        FoundIndex = kept->Index;
        return TakeFindAnswer(*kept, o);
    }
    // Read before the search, so the answer can never be filed under a state of the file later
    // than the one searched.
    const std::uint64_t stamp = File->DerivedDataStamp();
    TFindAsked asked(o, false);
    const bool hit = FindAfresh(o, fileKeys);
    KeepFindAnswer(*this, stamp, std::move(asked), hit, o, -1);
    return hit;
}

// The actual search behind Find, which holds the guard and has made sure that there are entries
// and a word.
bool TTransSlownik::FindAfresh(TZnajdzOpcje& o, bool fileKeys) {
    const std::string given = o.Word;
    // Only the part before FindRestSeparator is looked up. The part after it is handed back in
    // Rest on a hit.
    const std::size_t restAt = given.find(FindRestSeparator);
    const std::string word = given.substr(0, restAt);
    const std::string rest = restAt == std::string::npos ? std::string() : given.substr(restAt + 1);

    int found = 0;
    // Found is also used on a miss: it is where the relaxed walks start and what Index reports if
    // they fail.
    bool hit = File->Find(word, found);
    FoundIndex = found;
    TKeys keys(*this, fileKeys);
    if (hit) {
        o.Word = keys.At(FoundIndex);
        if (CompareAlphabet == LangToAlphabet(LangRussian) && o.Word != word &&
            FoldStress(o.Word, false) == FoldStress(word, false)) {
            // Prefer the entry written with exactly the stress marks of the word.
            for (int i = FoundIndex + 1; i < Count(); ++i) {
                const std::string_view key = keys.At(i);
                if (key == word) {
                    FoundIndex = i;
                    o.Word = key;
                    break;
                }
                // Equal entries stand next to each other, so the first unequal one ends the scan
                // and the original hit stays.
                if (CompareLangWords(word, key, CompareAlphabet, StandardCompareFlags) != 0) break;
            }
        }
    } else {
        int n = FoundIndex;
        int c = 1;
        // Goes from the closest match to the loosest. Stage 1 keeps accents strict, stage 2 adds
        // the asked relaxations; within a stage, step 1 keeps case, step 2 frees the first letter
        // and step 3 all letters. Step 1 of stage 1 is skipped because the file's own search has
        // done it. With only SentenceStart set, a single walk runs: stage 1, step 2. Each walk
        // starts where the last one ended.
        for (int stage = 1; stage <= 2 && !hit; ++stage) {
            if (stage == 2 && (o.LangOptions & FindOptRelaxations) == 0) break;
            const CompareFlags extra = stage == 2 ? RelaxationFlags(o.LangOptions) : 0;
            for (int step = 1; step <= 3 && !hit; ++step) {
                if (step == 1 && stage != 2) continue;
                if (step == 2 && !(o.SentenceStart || o.LowerFirst || o.IgnoreCase)) continue;
                if (step == 3 && !o.IgnoreCase) continue;
                CompareFlags flags = StandardCompareFlags | extra;
                if (step == 2) flags |= CmpFirstLetterCase;
                if (step == 3) flags |= CmpIgnoreCase;
                if (FindStep(word, flags, n, c, keys)) {
                    hit = true;
                    FoundIndex = n;
                    o.Word = keys.At(n);
                    // From here the flags tell what the match needed instead of what was allowed.
                    // AcceptMatch reads them next, so a match found at step 1 gets no allowance
                    // for case beyond a sentence start.
                    o.LowerFirst = step == 2 && !o.SentenceStart;
                    o.IgnoreCase = step == 3;
                }
            }
        }
    }

    // The comparison may treat words as equal that differ in more than was allowed, so the
    // spelling is checked too. A rejected match restores the word as given, but FoundIndex stays
    // at that entry and becomes Index.
    if (hit && !AcceptMatch(word, o.Word, 1, o)) {
        o.Word = given;
        o.LowerFirst = false;
        o.IgnoreCase = false;
        hit = false;
    }

    // Retries with digraphs turned into umlauts, for instance "Tuer" as "Tür", and only if that
    // changes the word; otherwise the nested call would repeat itself without end.
    if (!hit && Lang1 == LangGerman && (o.LangOptions & FindOptUmlauts)) {
        const std::string umlauts = DigraphsToUmlauts(word);
        if (umlauts != word) {
            // The retry works on a copy of the options, but FoundIndex belongs to the view and the
            // nested Find overwrites it, so it is saved here and put back after a miss.
            const std::int32_t saved = FoundIndex;
            TZnajdzOpcje nested = o;
            nested.Word = restAt == std::string::npos ? umlauts : umlauts + FindRestSeparator + rest;
            if (Find(nested)) {
                o = nested;
                return true;
            }
            o.Word = given;
            FoundIndex = saved;
        }
    }

    if (hit) o.Rest = rest;
    // Set on a miss too: FindOrNearest starts its walk from it.
    o.Index = FoundIndex;
    return hit;
}

// A strict look-up with no relaxation. The index is set on a miss as well, so the result has to be
// checked before it is taken for the word's entry.
bool TTransSlownik::FindWord(std::string_view word, int& index) {
    TZnajdzOpcje o;
    InitFindOptions(word, false, false, false, 0, false, false, o);
    const bool hit = Find(o);
    index = o.Index;
    return hit;
}

// Decides by spelling whether an entry that compared equal may count as the searched word. Pass 1
// applies the language's basic folding and the case allowances; a second pass folds more and never
// starts a third.
bool TTransSlownik::AcceptMatch(std::string_view searched, std::string_view found, int pass,
                                const TZnajdzOpcje& o) const {
    std::string s(searched);
    std::string f(found);
    if (Lang1 == LangRussian) {
        s = FoldStress(searched, false);
        // Pass 2 folds yo in the entry only, so the searched word's own yo still has to be
        // matched.
        f = FoldStress(found, pass == 2);
    } else if (Lang1 == LangFrench) {
        s = ExpandOeLigature(searched, LangFrench);
        f = ExpandOeLigature(found, LangFrench);
    }
    if (s == f) return true;
    // Works one way: "Dom" is accepted for the entry "dom", but "dom" is not accepted for "Dom".
    if ((o.SentenceStart || o.LowerFirst) && LowerFirstChar(s) == f) return true;
    if (o.IgnoreCase) {
        if (PlLowerCase(s) == f) return true;
        // A word typed all in capitals may also stand for a capitalised entry, either as one word
        // or with each word capitalised.
        if (IsAllUpper(s) && (CapitaliseWord(s, true) == f || CapitaliseEachWord(s, true) == f)) return true;
    }
    if (pass != 1) return false;
    if (Lang1 == LangRussian) return AcceptMatch(searched, found, 2, o);
    // The range test relies on the numeric order of the language ids. Diacritics are folded only
    // when a relaxation was asked for.
    if (Lang1 >= LangFrench && Lang1 <= LangSpanish && (o.LangOptions & FindOptRelaxations)) {
        const std::string s2 = FoldDiacritics(searched, Lang1, false, false, false);
        const std::string f2 = FoldDiacritics(found, Lang1, false, false, false);
        // If folding changed neither word, a second pass would give the same refusal, so it is
        // skipped.
        if (s2 != searched || f2 != found) return AcceptMatch(s2, f2, 2, o);
    }
    return false;
}

// Like Find, but on a miss position is the entry the word leads to, or -1 when there is none.
// Index keeps what Find reported, so the two may differ.
bool TTransSlownik::FindOrNearest(TZnajdzOpcje& o, int& position) {
    const TReadGuard guard(*this);
    position = -1;
    if (Count() == 0) return false;
    // A miss also walks to the nearest entry: the answer is kept as Find's is.
    const bool keep = !o.Word.empty() && Lang1 != LangGerman && KeysAreFileHeadwords();
    // The question carries the extra nearest bit, which keeps this answer apart from the one the
    // nested Find keeps for the same word: only this one has a position, and Word may have been
    // changed further by the walk.
    if (keep) {
        if (const TFindAnswer* kept = KeptFindAnswer(*this, o, true)) {
            FoundIndex = kept->Index;
            position = kept->Position;
            return TakeFindAnswer(*kept, o);
        }
    }
    const std::uint64_t stamp = File->DerivedDataStamp();
    std::optional<TFindAsked> asked;
    if (keep) asked.emplace(o, true);
    const bool hit = Find(o);
    position = o.Index;
    if (!hit) {
        // FindPrefixFrom walks forward only, so the start is moved back by one to leave room for
        // an entry just before Find's index: a miss at 12 starts from 11.
        if (position > 0) --position;
        FindPrefixFrom(o, position);
    }
    if (keep) KeepFindAnswer(*this, stamp, std::move(*asked), hit, o, position);
    return hit;
}

// Returns true only when an entry equals the word under the flags, and Word then takes its
// spelling. When the entry merely begins with the word it returns false, yet position stays on it;
// -1 means that neither holds.
bool TTransSlownik::FindPrefixFrom(TZnajdzOpcje& o, int& position) const {
    const TReadGuard guard(*this);
    CompareFlags flags = StandardCompareFlags | RelaxationFlags(o.LangOptions);
    if (o.SentenceStart || o.LowerFirst) flags |= CmpFirstLetterCase;
    if (o.IgnoreCase) flags |= CmpIgnoreCase;
    const int count = Count();
    if (position < 0 || position >= count) {
        position = -1;
        return false;
    }
    TKeys keys(*this);
    int c = CompareKey(o.Word, position, flags, keys);
    // Skips the entries that sort before the word. Whichever comes next is the first that can
    // equal it or begin with it.
    while (c > 0) {
        ++position;
        if (position >= count) break;
        c = CompareKey(o.Word, position, flags, keys);
    }
    if (position >= count) {
        position = -1;
        return false;
    }
    const std::string key(keys.At(position));
    if (c == 0) {
        o.Word = key;
        return true;
    }
    // Compares the prefix with as many bytes of the key as it has itself: "haus" is held against
    // the first four of "hausarzt".
    const auto begins = [&](std::string_view prefix) {
        return CompareLangWords(prefix, std::string_view(key).substr(0, prefix.size()), CompareAlphabet,
                                flags) == 0;
    };
    if (begins(o.Word)) return false;
    // The word from its first letter to its last: quotes and stops around a
    // typed word should not hide the entries that begin with it.
    const std::string& letters = AlphabetLetters(Alphabet1);
    // The letter is looked up in its capital form, so both cases count as letters.
    const auto isLetter = [&](char ch) {
        return letters.find(static_cast<char>(PlUpperChar(static_cast<std::uint8_t>(ch)))) !=
               std::string::npos;
    };
    std::size_t first = 0;
    std::size_t last = o.Word.size();
    while (first < last && !isLetter(o.Word[first]))
        ++first;
    while (last > first && !isLetter(o.Word[last - 1]))
        --last;
    const std::string trimmed = o.Word.substr(first, last - first);
    // An untrimmed word has already failed the test above, so only a shortened one is worth
    // trying. With quotes around it, "haus" can still lead to "hausarzt".
    if (trimmed == o.Word || !begins(trimmed)) position = -1;
    return false;
}

// Gives the entry's index, or on a miss the place where the search ended; -1 only for an empty
// view. The single letter A, in either case, means the start of the list and is not searched for.
int TTransSlownik::IndexOfWord(std::string_view word) {
    const TReadGuard guard(*this);
    if (Count() == 0) return -1;
    if (PlUpperCase(word) == "A") return 0;
    int index = 0;
    FindWord(word, index);
    return index;
}

// --- Search ---

int TTransSlownik::Search(std::string_view pattern, bool wholeWords, bool matchCase) {
    // While results are shown File is ResultList itself, so the real file must be back before the
    // list is cleared and the entries are read.
    if (ResultMode) SetResultMode(false);
    ResultList->Clear();
    // Without matchCase both the pattern and each key are lowered, so the matching below can
    // compare bytes exactly.
    const std::string mask = matchCase ? std::string(pattern) : PlLowerCase(pattern);
    const bool anyOne = mask.find('?') != std::string::npos;
    const bool anyRun = mask.find('*') != std::string::npos;
    const auto matchesAt = [&](const std::string& key, std::size_t pos) {
        // Reads mask.size() bytes from pos without a check, so callers must first make sure that
        // the key is long enough.
        for (std::size_t k = 0; k < mask.size(); ++k)
            if (mask[k] != '?' && mask[k] != key[pos + k]) return false;
        return true;
    };
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        std::string key = EntryKey(i);
        if (!matchCase) key = PlLowerCase(key);
        if (Lang1 == LangRussian) key = FoldStress(key, false);
        bool match = false;
        if (anyRun) {
            // A pattern with '*' goes to the wildcard matcher, which handles '?' as well;
            // wholeWords plays no part here.
            match = MatchWildcard(key, mask, TCase::Exact, '*', '?');
        } else if (!anyOne) {
            const std::size_t pos = key.find(mask);
            match = pos != std::string::npos;
            if (match && wholeWords) {
                const std::size_t end = pos + mask.size();
                match = (pos == 0 || key[pos - 1] == ' ') && (end == key.size() || key[end] == ' ');
            }
        } else if (!wholeWords) {
            // The length test adds instead of subtracting, since key.size() - mask.size() would
            // wrap around for a key shorter than the pattern.
            for (std::size_t p = 0; !match && p + mask.size() <= key.size(); ++p)
                match = matchesAt(key, p);
        } else {
            for (std::size_t p = 0; p + mask.size() <= key.size(); ++p) {
                if (p > 0 && key[p - 1] != ' ') break;
                const std::size_t end = p + mask.size();
                if (end < key.size() && key[end] != ' ') break;
                if (matchesAt(key, p)) {
                    match = true;
                    break;
                }
            }
        }
        if (match) {
            // Locked per matching line, not for the whole scan, so other users of the view can get
            // in between.
            std::lock_guard<std::recursive_mutex> guard(Lock);
            ResultList->Add(File->RawLine(i));
        }
    }
    return ResultList->Count();
}

int TTransSlownik::SearchW(std::u16string_view pattern, bool wholeWords, bool matchCase) {
    // Keys are byte strings in the language's encoding, so the pattern is converted to it before
    // the two are compared.
    return Search(WideToLangText(pattern, Lang1), wholeWords, matchCase);
}

void TTransSlownik::SetResultMode(bool on) {
    // The same index means another line once File is swapped, so a cached entry must not outlive
    // the switch.
    CachedIndex = -1;
    if (on) {
        // Entering twice must not lose the real file behind the result list.
        if (!ResultMode) {
            SavedFile = File;
            File = ResultList.get();
        }
    } else if (ResultMode && SavedFile) {
        File = SavedFile;
        SavedFile = nullptr;
    }
    ResultMode = on;
}

// Drops the last n results, stopping when the list is empty: n = 2 leaves the first three of five.
// A negative n changes nothing.
void TTransSlownik::TrimResults(int n) {
    if (n < 0) return;
    std::lock_guard<std::recursive_mutex> guard(Lock);
    for (int k = 0; k < n && ResultList->Count() > 0; ++k)
        ResultList->Delete(ResultList->Count() - 1);
}
