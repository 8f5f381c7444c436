// The longest multi-word headword at a place of the text, so that the fixed
// expressions of the dictionaries are looked up and translated as one word.
// The dictionaries are asked in the order of trust: the user dictionary,
// the forms index, the main and the names dictionary.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSplit.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untHash.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr unsigned char Bullet = 149;
constexpr unsigned char EmDash = 151;

bool IsWordChar(unsigned char c, TLanguageId lang) { return IsLangLetterOrDigit(c, lang); }

// From `from`, past the characters that are neither letters nor digits,
// then past the letters, digits and hyphens of the next word.
size_t WordEnd(std::string_view text, size_t from, TLanguageId lang) {
    size_t i = from;
    while (i < text.size() && !IsWordChar(static_cast<unsigned char>(text[i]), lang)) ++i;
    while (i < text.size() &&
           (IsWordChar(static_cast<unsigned char>(text[i]), lang) || IsHyphenChar(static_cast<unsigned char>(text[i]))))
        ++i;
    return i;
}

// The signs a phrase candidate grows by one at a time.
bool GrowsByOne(unsigned char c) {
    switch (c) {
    case '\n': case '\r': case '!': case '\'': case '-': case '.': case '/': case '?': case '_':
    case Bullet: case EmDash: case SoftHyphen:
        return true;
    default:
        return false;
    }
}

size_t Grow(std::string_view text, size_t end, TLanguageId lang) {
    if (end >= text.size()) return end;
    return GrowsByOne(static_cast<unsigned char>(text[end])) ? end + 1 : WordEnd(text, end, lang);
}

const std::string& LangList(TLanguageId lang, int list) { return QXRLangConsts(lang).Lists[static_cast<size_t>(list)]; }

bool InList(std::string_view phrase, TLanguageId lang, int list) {
    const std::string& words = LangList(lang, list);
    return !words.empty() && IsWordInList(phrase, words, TCase::Exact, false);
}

// The whole text, without its final punctuation, is the phrase.
bool IsWholeSentence(std::string_view phrase, std::string_view text) {
    size_t n = text.size();
    while (n > 0) {
        const unsigned char c = static_cast<unsigned char>(text[n - 1]);
        if (c == '!' || c == '.' || c == ':' || c == ';' || c == '?' || c == '|' || c == EmDash || c == 166 ||
            c == ' ')
            --n;
        else
            break;
    }
    return n == phrase.size() && text.substr(0, n) == phrase;
}

bool HasVerbSubRecord(const TTransSlownikSlowo& entry, TLanguageId lang) {
    for (int i = 0; i < entry.SubRecords.Count(); ++i)
        if (GrammarCodeToPos(entry.SubRecords.Get(i)->Code, lang, false) == PosVerb) return true;
    return false;
}

bool FirstSubRecordIsSentenceOnly(const TTransSlownikSlowo& entry, TLanguageId lang) {
    return entry.SubRecords.Count() > 0 && GrammarCodeToPos(entry.SubRecords.Get(0)->Code, lang, false) == 25;
}

// The bytes that an accepted phrase hit may have in place of each other: a
// hit is taken (AcceptMatch) only when the headword is the candidate with
// other letter case or without its accents, byte for byte. Each byte maps to
// one byte of its class. Usable only where that holds (no language whose
// acceptance expands or folds more than bytes). A class may mix the bytes
// the word boundaries of a phrase are read by (a letter and a sign that
// folds to it): which of them a candidate may have is left to the key set,
// which knows the bytes its headwords hold (TPhraseKeys::Safe).
struct TPhraseClasses {
    bool Usable = false;
    std::array<std::uint8_t, 256> Of{};
};

// What of a byte the cuts of a phrase candidate depend on.
int CutKind(std::uint8_t c, TLanguageId lang) {
    return (IsWordChar(c, lang) ? 1 : 0) | (IsHyphenChar(c) ? 2 : 0) | (c == ' ' ? 4 : 0) | (c == '&' ? 8 : 0) |
           (GrowsByOne(c) ? 16 : 0);
}

TPhraseClasses MakePhraseClasses(TLanguageId lang) {
    TPhraseClasses classes;
    if (lang == LangRussian || lang == LangFrench || lang == LangGerman || HasOwnInternalForm(lang)) return classes;
    std::array<std::uint8_t, 256> parent{};
    std::iota(parent.begin(), parent.end(), std::uint8_t{0});
    const auto find = [&parent](std::uint8_t c) {
        while (parent[c] != c) c = parent[c] = parent[parent[c]];
        return c;
    };
    const auto unite = [&](std::uint8_t a, std::uint8_t b) {
        const std::uint8_t x = find(a), y = find(b);
        parent[std::max(x, y)] = std::min(x, y);
    };
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<std::uint8_t>(i);
        const std::string folded = FoldDiacritics(std::string(1, static_cast<char>(c)), lang, false, false, false);
        if (folded.size() != 1) return classes;
        unite(c, PlLowerChar(c));
        unite(c, PlUpperChar(c));
        unite(c, static_cast<std::uint8_t>(folded[0]));
    }
    for (int i = 0; i < 256; ++i) classes.Of[static_cast<size_t>(i)] = find(static_cast<std::uint8_t>(i));
    classes.Usable = true;
    return classes;
}

const TPhraseClasses& PhraseClasses(TLanguageId lang) {
    static const std::array<TPhraseClasses, LangCount> all = [] {
        std::array<TPhraseClasses, LangCount> made;
        for (int l = 0; l < LangCount; ++l) made[static_cast<size_t>(l)] = MakePhraseClasses(static_cast<TLanguageId>(l));
        return made;
    }();
    return all[lang < LangCount ? lang : 0];
}

// The class keys of each headword that has a blank or an ampersand: the
// whole headword marked 'w', and marked 'p' its beginnings where a phrase
// candidate grows (after its second word and after each step beyond it, up
// to the whole headword). A key is kept as a 64-bit hash of its class bytes
// and its mark; the hash of a beginning grows with it byte by byte.
enum class TKeyMark : std::uint64_t { Whole = 0x77, Prefix = 0x70 };

std::uint64_t MarkedKeyHash(std::uint64_t hash, TKeyMark mark) {
    std::uint64_t h = hash ^ (static_cast<std::uint64_t>(mark) << 56);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    return h == 0 ? 1 : h; // 0 marks a free slot
}

// The hashes of the keys, in open addressing. Two keys may share a hash:
// then a key is taken for present that is not. That only lets a search go
// further than it needs: every candidate within the reach is still looked
// up in the dictionary, so no answer changes.
//
// A byte of a candidate is safe when every byte of its class that a keyed
// headword holds is cut the same way: then the candidate's words are cut
// where those of any headword it may be taken for are. A byte of a class
// mixing a letter and a sign is still safe while the headwords hold only
// bytes of its own kind (Spanish headwords have "a" but no Polish "ą", which
// the accent folding makes one class with it).
class TPhraseKeys {
  public:
    TPhraseKeys(const std::vector<std::uint64_t>& hashes, const std::array<bool, 256>& held,
                const TPhraseClasses& classes, TLanguageId lang) {
        std::size_t size = 16;
        while (size < hashes.size() * 2) size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
        for (const std::uint64_t h : hashes) {
            std::size_t at = static_cast<std::size_t>(h) & mask_;
            while (slots_[at] != 0 && slots_[at] != h) at = (at + 1) & mask_;
            slots_[at] = h;
        }
        // The kinds of the bytes the headwords hold, by class (a kind is below 32).
        std::array<int, 256> kind{};
        std::array<std::uint32_t, 256> heldKinds{};
        for (int b = 0; b < 256; ++b) {
            kind[static_cast<size_t>(b)] = CutKind(static_cast<std::uint8_t>(b), lang);
            if (held[static_cast<size_t>(b)])
                heldKinds[classes.Of[static_cast<size_t>(b)]] |= std::uint32_t{1} << kind[static_cast<size_t>(b)];
        }
        for (int b = 0; b < 256; ++b)
            safe_[static_cast<size_t>(b)] =
                (heldKinds[classes.Of[static_cast<size_t>(b)]] & ~(std::uint32_t{1} << kind[static_cast<size_t>(b)])) == 0;
    }
    bool Has(std::uint64_t h) const {
        for (std::size_t at = static_cast<std::size_t>(h) & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == h) return true;
            if (slots_[at] == 0) return false;
        }
    }
    bool Safe(unsigned char c) const { return safe_[c]; }

  private:
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::array<bool, 256> safe_{};
};

std::shared_ptr<const TPhraseKeys> PhraseKeysOf(const TTransSlownik& view, const TPhraseClasses& classes,
                                                TLanguageId lang, bool fileKeys) {
    std::vector<std::uint64_t> hashes;
    std::array<bool, 256> held{};
    const TCustomSlownikHasla::TReadGuard file(*view.File);
    // Most headwords are one word: those of the file are passed over without being derived.
    std::vector<int> lines;
    if (fileKeys) {
        lines = file.LinesWhoseHeadwordMayHoldAny(" &");
    } else {
        lines.resize(static_cast<std::size_t>(file.Count()));
        std::iota(lines.begin(), lines.end(), 0);
    }
    std::string copy;
    for (const int i : lines) {
        std::string_view key;
        if (fileKeys) {
            key = file.Headword(i);
        } else {
            copy = view.EntryKey(i);
            key = copy;
        }
        size_t separator = 0;
        while (separator < key.size() && key[separator] != ' ' && key[separator] != '&')
            ++separator;
        if (separator == key.size()) continue;
        for (const char c : key) held[static_cast<unsigned char>(c)] = true;
        std::uint64_t hash = Fnv1aStart;
        size_t hashed = 0;
        const auto hashTo = [&](size_t end) {
            for (; hashed < end; ++hashed) hash = Fnv1aStep(hash, classes.Of[static_cast<unsigned char>(key[hashed])]);
            return hash;
        };
        for (size_t end = WordEnd(key, separator, lang);;) {
            hashes.push_back(MarkedKeyHash(hashTo(end), TKeyMark::Prefix));
            const size_t next = Grow(key, end, lang);
            if (next <= end) break;
            end = next;
        }
        hashes.push_back(MarkedKeyHash(hashTo(key.size()), TKeyMark::Whole));
    }
    return std::make_shared<const TPhraseKeys>(hashes, held, classes, lang);
}

// How far an accepted phrase of the view can reach from the start of rest:
// the last end of a candidate that is the whole of a headword, as long as
// the candidates begin one; 0 when none does, npos when the text has bytes
// that make the keys unsure (the search then goes as far as it may).
size_t PhraseReach(std::string_view rest, size_t firstEnd, const TPhraseClasses& classes, TLanguageId lang,
                   const TTransSlownik& view) {
    if (!view.File || view.Count() == 0) return 0;
    // The sets this thread used last, each with the file's stamp it was
    // taken under: the file is asked again only after a change.
    struct TKept {
        const TCustomSlownikHasla* File;
        const TTransSlownik* View; // null for a set of the file's headwords
        TLanguageId Lang;
        std::uint64_t Stamp;
        std::shared_ptr<const TPhraseKeys> Keys;
    };
    thread_local std::vector<TKept> kept;
    const TPhraseKeys* keys = nullptr;
    {
        const TTransSlownik::TReadGuard guard(view);
        // The views of a file that read its headwords as their keys share the set.
        const bool fileKeys = view.KeysAreFileHeadwords();
        const TCustomSlownikHasla* file = view.File;
        const TTransSlownik* owner = fileKeys ? nullptr : &view;
        const std::uint64_t stamp = file->DerivedDataStamp();
        auto at = std::find_if(kept.begin(), kept.end(), [&](const TKept& k) {
            return k.File == file && k.View == owner && k.Lang == lang;
        });
        if (at == kept.end() || at->Stamp != stamp) {
            std::string tag = "phrase hashes " + std::to_string(lang);
            if (!fileKeys) tag += " of view " + std::to_string(reinterpret_cast<std::uintptr_t>(&view));
            auto made = std::static_pointer_cast<const TPhraseKeys>(file->DerivedData(
                tag, [&]() -> std::shared_ptr<const void> { return PhraseKeysOf(view, classes, lang, fileKeys); }));
            if (at == kept.end()) {
                // A few views are searched; one that comes and goes takes the oldest place.
                constexpr std::size_t MostKept = 8;
                if (kept.size() >= MostKept) kept.erase(kept.begin());
                at = kept.insert(kept.end(), TKept{file, owner, lang, stamp, nullptr});
            }
            at->Stamp = stamp;
            at->Keys = std::move(made);
        }
        keys = at->Keys.get();
    }
    size_t reach = 0;
    size_t checked = 0;
    std::uint64_t hash = Fnv1aStart;
    size_t hashed = 0;
    for (size_t end = firstEnd;;) {
        // The bytes up to the end and the one after it decide the cuts; a
        // double blank would be made one in the candidate.
        const size_t upTo = std::min(rest.size(), end + 1);
        for (; checked < upTo; ++checked) {
            if (!keys->Safe(static_cast<unsigned char>(rest[checked]))) return std::string_view::npos;
            if (checked > 0 && rest[checked] == ' ' && rest[checked - 1] == ' ') return std::string_view::npos;
        }
        for (; hashed < end; ++hashed) hash = Fnv1aStep(hash, classes.Of[static_cast<unsigned char>(rest[hashed])]);
        if (!keys->Has(MarkedKeyHash(hash, TKeyMark::Prefix))) return reach;
        if (keys->Has(MarkedKeyHash(hash, TKeyMark::Whole))) reach = end;
        const size_t next = Grow(rest, end, lang);
        if (next <= end) return reach;
        end = next;
    }
}

} // namespace

bool IsWishInsideSentence(std::string_view headword, const TTransSlownikSlowo& entry, TLanguageId lang,
                          TSentenceStart start) {
    if (lang != LangSpanish || start == TSentenceStart::Yes || entry.SubRecords.Count() == 0) return false;
    if (headword.size() < 4 || PlLowerCase(headword.substr(0, 4)) != "que ") return false;
    return GrammarCodeToPos(entry.SubRecords.Get(0)->Code, lang, false) == PosInterjection;
}

bool HeadwordBeginsWith(const TTransSlownik& view, int position, std::string_view candidate) {
    if (position < 0) return false;
    const std::string key = view.EntryKey(position);
    if (key.size() < candidate.size()) return false;
    const CompareFlags loose = StandardCompareFlags | CmpFirstLetterCase | CmpIgnoreCase | CmpIgnoreAccents;
    return CompareLangWords(candidate, std::string_view(key).substr(0, candidate.size()), view.CompareAlphabet,
                            loose) == 0 ||
           CompareLangWords(std::string_view(key).substr(0, candidate.size()), candidate, view.CompareAlphabet,
                            loose) == 0;
}

std::string TWypowiedzenia::NormalisePhrase(std::string_view candidate) const {
    std::string out;
    out.reserve(candidate.size());
    for (char c : candidate)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    if (SourceLang == LangRussian) {
        // The Russian compound prepositions are written with a hyphen in the dictionaries.
        for (std::string_view pair : {"iz podo", "iz pod", "iz za"}) {
            const std::string lower = PlLowerCase(out);
            for (size_t at = lower.find(pair); at != std::string::npos; at = lower.find(pair, at + 1)) {
                const size_t end = at + pair.size();
                const bool wordStart = at == 0 || !IsLangLetter(static_cast<unsigned char>(out[at - 1]), SourceLang);
                const bool wordEnd = end >= out.size() || !IsLangLetter(static_cast<unsigned char>(out[end]), SourceLang);
                if (wordStart && wordEnd) out[at + 2] = '-';
            }
        }
    }
    return out;
}

void TWypowiedzenia::PhraseLookUpOptions(std::string_view candidate, TSentenceStart sentenceStart,
                                         TZnajdzOpcje& options) const {
    FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, candidate,
                            sentenceStart == TSentenceStart::Yes, options);
    if (SourceLang == LangGerman) {
        options.LowerFirst = false;
        options.IgnoreCase = false;
    } else if (SourceLang == LangSpanish) {
        const std::string& list = LangList(LangSpanish, LangListAccentExact);
        const auto fold = [](std::string_view s) {
            return PlLowerCase(FoldDiacritics(s, LangSpanish, false, false, false));
        };
        // The list is folded once per thread, again only when it changes.
        thread_local std::string foldedFrom, folded;
        if (foldedFrom != list) {
            folded = fold(list);
            foldedFrom = list;
        }
        if (!list.empty() && IsWordInList(fold(candidate), folded, TCase::Exact, false))
            options.LangOptions &= static_cast<std::uint16_t>(~(FindOptCapitalsWithoutAccents | FindOptIgnoreAccents));
    }
}

bool TWypowiedzenia::AcceptPhraseMatch(std::string_view candidate, const TZnajdzOpcje& options,
                                       const TTransSlownik& view) const {
    const std::string& found = options.Word;
    if (!view.AcceptMatch(candidate, found, 1, options)) return false;
    if (found == candidate) return true;
    // A lower-case phrase is not taken for a name that differs only by its capitals.
    return found != CapitaliseWord(candidate, false) && found != CapitaliseEachWord(candidate, false);
}

namespace {

// One stage: the candidates grow in one view from `first` while a headword
// can still begin with them; answers the end of the longest accepted exact
// hit (0 none) and its headword and index.
struct TStageHit {
    size_t End = 0;
    std::string Headword;
    int Index = -1;
};

// No headword goes past reach, so no candidate beyond it is looked up.
template <class Accept>
TStageHit RunStage(const TWypowiedzenia& text, std::string_view rest, size_t firstEnd, size_t reach,
                   TSentenceStart start, TTransSlownik& view, Accept accept) {
    TStageHit best;
    if (view.Count() == 0 || firstEnd == 0 || firstEnd > reach) return best;
    int position = -1;
    bool first = true;
    size_t end = firstEnd;
    for (;;) {
        const std::string candidate = text.NormalisePhrase(rest.substr(0, end));
        TZnajdzOpcje options;
        text.PhraseLookUpOptions(candidate, start, options);
        const bool hit = first ? view.FindOrNearest(options, position) : view.FindPrefixFrom(options, position);
        first = false;
        if (hit && position >= 0 && text.AcceptPhraseMatch(candidate, options, view) &&
            accept(position, candidate)) {
            best.End = end;
            best.Headword = options.Word;
            best.Index = position;
        }
        if (position < 0 || end >= rest.size() || (!hit && !HeadwordBeginsWith(view, position, candidate))) break;
        const size_t next = Grow(rest, end, text.SourceLang);
        if (next <= end || next > reach) break;
        end = next;
    }
    return best;
}

} // namespace

int TWypowiedzenia::MatchLongestPhrase(std::string_view text, TSentenceStart sentenceStart) {
    const TLanguageId lang = SourceLang;
    const std::string blanked = NoBreakSpacesAsBlanks(text.substr(0, std::min(text.size(), LongestHeadword)), lang);
    const std::string_view rest = blanked;
    const size_t separator = rest.find_first_of(" &");
    if (separator == std::string_view::npos) return 0;
    const size_t firstEnd = WordEnd(rest, separator, lang);
    // A phrase has at least two words.
    if (std::none_of(rest.begin() + static_cast<std::ptrdiff_t>(separator), rest.begin() + static_cast<std::ptrdiff_t>(firstEnd),
                     [lang](char c) { return IsWordChar(static_cast<unsigned char>(c), lang); }))
        return 0;
    TPodZestawSlownikow& d = *Dictionaries;

    const auto noPriority = [](TTransSlownikGlowny& view, int index) { return view.EntryAt(index).NoPriority; };
    const auto phraseText = [&](size_t end) { return NormalisePhrase(rest.substr(0, end)); };

    // 1. The user dictionary, and the second main dictionary for the phrases listed for it.
    {
        TStageHit user = RunStage(*this, rest, firstEnd, std::string_view::npos, sentenceStart, d.UserView,
                                  [](int, const std::string&) { return true; });
        if (InList(phraseText(firstEnd), lang, LangListSecondMain) && d.SecondMainView.Count() > 0) {
            const std::string candidate = phraseText(firstEnd);
            TZnajdzOpcje options;
            PhraseLookUpOptions(candidate, sentenceStart, options);
            int position = -1;
            if (d.SecondMainView.FindOrNearest(options, position) && position >= 0 &&
                AcceptPhraseMatch(candidate, options, d.SecondMainView) && !noPriority(d.SecondMainView, position) &&
                firstEnd > user.End)
                user.End = firstEnd;
        }
        if (user.End > 0) return static_cast<int>(user.End);
    }

    // Most places begin no phrase of the large dictionaries, and most
    // phrases that begin there end soon: each search goes no further than a
    // headword of its view can be found.
    const TPhraseClasses& classes = PhraseClasses(lang);
    const auto reachIn = [&](const TTransSlownik& view) {
        return classes.Usable ? PhraseReach(rest, firstEnd, classes, lang, view) : std::string_view::npos;
    };
    const size_t formsReach = reachIn(d.FormsView);
    const size_t mainReach = reachIn(d.MainView);
    const size_t namesReach = reachIn(d.NamesView);
    if (formsReach == 0 && mainReach == 0 && namesReach == 0) return 0;

    const auto sentenceOnlyHolds = [&](const std::string& phrase) {
        return !InList(phrase, lang, LangListSentenceOnly) || IsWholeSentence(phrase, text);
    };
    const auto refusedByList = [&](const std::string& phrase, const std::string& headword) {
        return InList(phrase, lang, LangListNoPhrase) || InList(headword, lang, LangListNoPhrase);
    };

    // 2. The forms index: a phrase written in an inflected form of an entry.
    const auto baseOf = [&](int index) -> std::string {
        const TOdwolanie& ref = d.FormsView.ReferenceAt(index);
        const size_t cut = ref.BaseForm.find(FindRestSeparator);
        return cut == std::string::npos ? ref.BaseForm : ref.BaseForm.substr(0, cut);
    };
    const auto baseIsEntry = [&](const std::string& base) {
        for (TTransSlownikGlowny* view : {&d.MainView, &d.SecondMainView, &d.NamesView}) {
            int index = -1;
            if (view->Count() > 0 && view->FindWord(base, index) && !noPriority(*view, index)) return true;
        }
        return false;
    };
    TStageHit forms = RunStage(*this, rest, firstEnd, formsReach, sentenceStart, d.FormsView,
                               [&](int position, const std::string&) { return baseIsEntry(baseOf(position)); });
    size_t l2 = 0;
    if (forms.End > 0) {
        const std::string phrase = phraseText(forms.End);
        const std::string base = baseOf(forms.Index);
        bool accepted = !refusedByList(phrase, forms.Headword) && sentenceOnlyHolds(phrase);
        if (accepted) {
            int index = -1;
            if (d.MainView.Count() > 0 && d.MainView.FindWord(base, index)) {
                const TTransSlownikSlowo& entry = d.MainView.EntryAt(index);
                accepted = entry.SubRecords.Count() > 0 && !entry.NoPriority &&
                           (!FirstSubRecordIsSentenceOnly(entry, lang) || IsWholeSentence(phrase, text)) &&
                           !IsWishInsideSentence(base, entry, lang, sentenceStart) &&
                           (InList(phrase, lang, LangListAlwaysPhrase) || !HasVerbSubRecord(entry, lang));
            } else if (d.SecondMainView.Count() > 0 && d.SecondMainView.FindWord(base, index)) {
                const TTransSlownikSlowo& entry = d.SecondMainView.EntryAt(index);
                accepted = entry.SubRecords.Count() > 0 && !HasVerbSubRecord(entry, lang);
            } else if (d.NamesView.Count() > 0 && d.NamesView.FindWord(base, index)) {
                const TTransSlownikSlowo& entry = d.NamesView.EntryAt(index);
                accepted = entry.SubRecords.Count() > 0 && !entry.NoPriority && !HasVerbSubRecord(entry, lang);
            } else {
                accepted = false;
            }
        }
        if (accepted) l2 = forms.End;
    }

    // 3 and 4. The main and the names dictionary, from one word past the forms' phrase.
    const size_t from = l2 > 0 ? Grow(rest, l2, lang) : firstEnd;
    const auto lastStage = [&](TTransSlownikGlowny& view, size_t reach, std::string& headword) -> size_t {
        if (l2 > 0 && from <= l2) return 0;
        TStageHit hit = RunStage(*this, rest, from, reach, sentenceStart, view,
                                 [&](int position, const std::string&) { return !noPriority(view, position); });
        if (hit.End == 0) return 0;
        const std::string phrase = phraseText(hit.End);
        if (refusedByList(phrase, hit.Headword) || !sentenceOnlyHolds(phrase)) return 0;
        TZnajdzOpcje options;
        PhraseLookUpOptions(phrase, sentenceStart, options);
        if (!view.Find(options)) return 0;
        const TTransSlownikSlowo& entry = view.EntryAt(options.Index);
        if (entry.SubRecords.Count() == 0 || entry.NoPriority) return 0;
        if (FirstSubRecordIsSentenceOnly(entry, lang) && !IsWholeSentence(phrase, text)) return 0;
        if (HasVerbSubRecord(entry, lang)) return 0;
        if (IsWishInsideSentence(hit.Headword, entry, lang, sentenceStart)) return 0;
        headword = hit.Headword;
        return hit.End;
    };
    std::string mainHeadword;
    std::string namesHeadword;
    const size_t l3 = lastStage(d.MainView, mainReach, mainHeadword);
    const size_t l4 = lastStage(d.NamesView, namesReach, namesHeadword);

    size_t result = l2;
    const std::string* headword = &forms.Headword;
    if (l4 > l2 && l4 > l3) {
        result = l4;
        headword = &namesHeadword;
    } else if (l3 > l2) {
        result = l3;
        headword = &mainHeadword;
    }
    if (result == 0) return 0;
    // German nouns are capitalised: a capitalised phrase does not stand for lower-case text.
    if (lang == LangGerman && !headword->empty() && IsLangUpper(static_cast<unsigned char>((*headword)[0]), lang) &&
        IsLangLower(static_cast<unsigned char>(text[0]), lang))
        return 0;
    return static_cast<int>(result);
}
