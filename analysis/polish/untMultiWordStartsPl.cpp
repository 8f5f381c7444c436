#include "analysis/polish/untMultiWordStartsPl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/untTransSlowniki.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untHash.h"

namespace {

thread_local bool useStarts = true;

// The bytes that a look-up may take for each other. A relaxed comparison
// finds two texts equal only when, after it has mapped quotes to plain ones,
// dropped soft hyphens, folded accents and lowered letters, their bytes are
// the same: so each byte maps to one byte of its class (the class closed
// under all those mappings), and two texts that compare equal have the same
// class bytes once soft hyphens are out. Word tells the classes that hold a
// letter or digit of the language; any other class (blanks, hyphens and
// the other signs) ends a word. Usable only for alphabets whose comparison
// reads no byte by its neighbours (no digraphs, no spellings rewritten).
struct TStartClasses {
    bool Usable = false;
    std::array<std::uint8_t, 256> Of{};
    std::array<bool, 256> Word{};
};

// Classes of bytes joined one pair at a time; a class is named by its
// smallest byte.
struct TByteUnion {
    std::array<std::uint8_t, 256> Parent;
    TByteUnion() { std::iota(Parent.begin(), Parent.end(), std::uint8_t{0}); }
    std::uint8_t Root(std::uint8_t c) {
        while (Parent[c] != c) c = Parent[c] = Parent[Parent[c]];
        return c;
    }
    void Join(std::uint8_t a, std::uint8_t b) {
        const std::uint8_t x = Root(a), y = Root(b);
        if (x < y) Parent[y] = x;
        else Parent[x] = y;
    }
};

TStartClasses MakeStartClasses(TAlphabetId alphabet) {
    TByteUnion classOf;
    const TAccentMap& fold = AccentFoldTable(alphabet);
    const TAccentMap& tie = AccentTieTable(alphabet);
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<std::uint8_t>(i);
        classOf.Join(c, PlLowerChar(c));
        classOf.Join(c, PlUpperChar(c));
        if (fold.Present) classOf.Join(c, fold.Base[c]);
        if (tie.Present) classOf.Join(c, tie.Base[c]);
        // The quote-like signs that the comparison reads as plain quotes.
        const std::string one(1, static_cast<char>(c));
        for (const char* sign : {"'", "\""})
            if (CompareLangWords(one, sign, alphabet, StandardCompareFlags) == 0 ||
                CompareLangWords(sign, one, alphabet, StandardCompareFlags) == 0)
                classOf.Join(c, static_cast<std::uint8_t>(sign[0]));
    }
    TStartClasses classes;
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<std::uint8_t>(i);
        classes.Of[c] = classOf.Root(c);
        if (IsLangLetterOrDigit(c, AlphabetToLang(alphabet))) classes.Word[classes.Of[c]] = true;
    }
    classes.Usable = true;
    return classes;
}

const TStartClasses& StartClasses(TAlphabetId alphabet) {
    static const TStartClasses none;
    static const TStartClasses polish = MakeStartClasses(AlphabetPolish);
    static const TStartClasses polish2 = MakeStartClasses(AlphabetPolish2);
    return alphabet == AlphabetPolish ? polish : alphabet == AlphabetPolish2 ? polish2 : none;
}

// The bytes that a look-up keeps at the ends of a key when it tries its
// letters alone (those whose capital is among the alphabet's letters).
const std::array<bool, 256>& LookUpLetters(TAlphabetId alphabet) {
    // One alphabet at a time: the views of a text read one.
    thread_local int madeFor = -1;
    thread_local std::array<bool, 256> letters{};
    if (madeFor != alphabet) {
        const std::string& inOrder = AlphabetLetters(alphabet);
        for (int c = 0; c < 256; ++c)
            letters[static_cast<size_t>(c)] =
                inOrder.find(static_cast<char>(PlUpperChar(static_cast<std::uint8_t>(c)))) != std::string::npos;
        madeFor = alphabet;
    }
    return letters;
}

// How many bytes of the second word a start holds: enough to tell most
// words that follow a common first word apart, few enough to keep the set small.
constexpr size_t SecondWordBytes = 2;

// The start of a text as the set holds it: the class bytes (soft hyphens
// left out) of its first word, the signs after it and at most
// SecondWordBytes bytes of the next word; firstLength is the length of the
// first word in it. False when no sign ends the first word.
bool StartOf(std::string_view text, const TStartClasses& classes, std::string& start, size_t& firstLength) {
    const auto isWord = [&classes](char ch) { return classes.Word[classes.Of[static_cast<std::uint8_t>(ch)]]; };
    // Most headwords are one word: a byte loop finds that fastest.
    size_t end = 0;
    while (end < text.size() && (static_cast<std::uint8_t>(text[end]) == SoftHyphen || isWord(text[end]))) ++end;
    if (end == text.size()) return false;
    start.clear();
    for (size_t i = 0; i < end; ++i)
        if (static_cast<std::uint8_t>(text[i]) != SoftHyphen)
            start += static_cast<char>(classes.Of[static_cast<std::uint8_t>(text[i])]);
    firstLength = start.size();
    size_t second = 0;
    for (size_t i = end; i < text.size(); ++i) {
        if (static_cast<std::uint8_t>(text[i]) == SoftHyphen) continue;
        if (isWord(text[i])) {
            if (second == SecondWordBytes) break;
            ++second;
        } else if (second > 0) {
            break;
        }
        start += static_cast<char>(classes.Of[static_cast<std::uint8_t>(text[i])]);
    }
    return true;
}

// Every beginning, past the first word, of the starts of the headwords that
// have more than one word: of the file's lines as its own search reads them
// and as the view's look-ups read them.
TCustomSlownikHasla::TLineKeySet StartsOf(const TTransSlownik& view, const TStartClasses& classes, bool fileKeys) {
    TCustomSlownikHasla::TLineKeySet starts;
    const TCustomSlownikHasla::TReadGuard file(*view.File);
    std::string start;
    size_t firstLength = 0;
    const auto add = [&](std::string_view key) {
        if (!StartOf(key, classes, start, firstLength)) return;
        for (size_t n = firstLength + 1; n <= start.size(); ++n) starts.insert(start.substr(0, n));
    };
    if (!fileKeys) {
        const int count = file.Count();
        for (int i = 0; i < count; ++i) {
            add(file.Headword(i));
            add(view.EntryKey(i));
        }
        return starts;
    }
    // A headword without a byte that ends a word has no start: most are one
    // word, and those are passed over without being derived.
    std::string ends;
    for (int c = 0; c < 256; ++c)
        if (c != SoftHyphen && !classes.Word[classes.Of[static_cast<std::size_t>(c)]]) ends += static_cast<char>(c);
    for (const int i : file.LinesWhoseHeadwordMayHoldAny(ends)) add(file.Headword(i));
    return starts;
}

std::uint64_t HashOf(std::string_view s) {
    std::uint64_t h = Fnv1aStart; // the starts are a few bytes long
    for (char c : s) h = Fnv1aStep(h, static_cast<std::uint8_t>(c));
    return h ^ (h >> 29);
}

// A bit per hash of the starts of one set: a start whose bit is clear is
// not in the set. The set is large and read at random, the bits are few;
// most starts are turned away by their bit alone. Each thread keeps the
// bits of the sets it read last, each with its set, so that a set the file
// dropped and built anew (its lines changed) gets bits of its own.
class TStartBits {
  public:
    explicit TStartBits(std::shared_ptr<const TCustomSlownikHasla::TLineKeySet> set) : set_(std::move(set)) {
        size_t size = 4096;
        while (size < set_->size() * 32) size *= 2;
        bits_.assign(size / 64, 0);
        mask_ = size - 1;
        for (const std::string& start : *set_) Mark(HashOf(start));
    }
    const TCustomSlownikHasla::TLineKeySet* Set() const { return set_.get(); }
    bool MayHold(std::string_view start) const {
        const std::uint64_t h = HashOf(start) & mask_;
        return (bits_[h / 64] >> (h % 64) & 1) != 0 && set_->count(std::string(start)) > 0;
    }

  private:
    void Mark(std::uint64_t h) {
        h &= mask_;
        bits_[h / 64] |= std::uint64_t{1} << (h % 64);
    }
    std::shared_ptr<const TCustomSlownikHasla::TLineKeySet> set_;
    std::vector<std::uint64_t> bits_;
    std::uint64_t mask_ = 0;
};

const TStartBits& BitsOf(std::shared_ptr<const TCustomSlownikHasla::TLineKeySet> set) {
    constexpr size_t MostKept = 4;
    thread_local std::vector<std::unique_ptr<TStartBits>> kept;
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i]->Set() == set.get()) {
            if (i > 0) std::swap(kept[i], kept[0]);
            return *kept[0];
        }
    if (kept.size() == MostKept) kept.pop_back();
    kept.insert(kept.begin(), std::make_unique<TStartBits>(std::move(set)));
    return *kept[0];
}

} // namespace

void UseMultiWordStarts(bool use) { useStarts = use; }

bool MayBeginMultiWordHeadword(const TTransSlownik& view, std::string_view key) {
    // The German look-up retries with umlauts written out.
    if (!useStarts || view.File == nullptr || view.Lang1 == LangGerman) return true;
    const TStartClasses& classes = StartClasses(view.CompareAlphabet);
    if (!classes.Usable || view.File->CompareAlphabet() != view.CompareAlphabet) return true;
    // A look-up reads a key only up to a rest separator.
    if (key.empty() || key.find(FindRestSeparator) != std::string_view::npos) return true;
    // A look-up that finds no entry beginning with the key tries its letters
    // from the first to the last, so the start is read from those: it holds
    // the first word and the sign after it where the key begins with a
    // letter and a letter follows the word's end.
    const std::array<bool, 256>& letters = LookUpLetters(view.Alphabet1);
    const auto isLetter = [&letters](char ch) { return letters[static_cast<std::uint8_t>(ch)]; };
    if (!isLetter(key[0])) return true;
    size_t last = key.size() - 1;
    while (!isLetter(key[last])) --last;
    thread_local std::string start;
    size_t firstLength = 0;
    if (!StartOf(key.substr(0, last + 1), classes, start, firstLength) || start.size() == firstLength) return true;

    // The views of a file that read its headwords as their keys share the set.
    const bool fileKeys = view.KeysAreFileHeadwords();
    thread_local std::string tag;
    tag = "multi-word starts ";
    tag += std::to_string(view.CompareAlphabet);
    if (!fileKeys) tag += " of view " + std::to_string(reinterpret_cast<std::uintptr_t>(&view));
    return BitsOf(view.File->DerivedKeySet(tag, [&] { return StartsOf(view, classes, fileKeys); })).MayHold(start);
}
