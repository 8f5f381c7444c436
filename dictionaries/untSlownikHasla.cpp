#include "dictionaries/untSlownikHasla.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "dictionaries/untSlowniki.h"
#include "foundation/untCollation.h"
#include "foundation/untHash.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "platform/core/FileIO.h"

namespace {

// A hint to bring memory into the cache; nothing where the compiler has no way to say it.
inline void PrefetchLine(const void* at) {
#if defined(__GNUC__)
    __builtin_prefetch(at);
#else
    (void)at;
#endif
}

constexpr TCharSet BlankBytes = TCharSet().AddRange(0, 32);

bool UsesInternalFormForHeadwords(TLanguageId lang) {
    return lang == LangFrench || lang == LangItalian || lang == LangSwedish || lang == LangPortuguese ||
           lang == LangTurkish;
}

// Why a stored line cannot be a line of a coded file, or null when it can.
// A stray control byte is named first; when the scrambler never writes one,
// a line that unscrambles cleanly holds none, and only a damaged line is
// searched for one.
const char* CodedLineFault(std::string_view line, int variant, int keyKind, bool mayHoldControlBytes) {
    const auto stray = [&] {
        if (variant <= 3) // the additive form keeps bytes 0..29 as they are; only a NUL is stray
            return std::memchr(line.data(), 0, line.size()) != nullptr;
        unsigned char low = 0; // a byte wide, so that the loop runs sixteen bytes a step
        for (char ch : line)
            low |= static_cast<unsigned char>(static_cast<unsigned char>(ch) <= 32);
        return low != 0;
    };
    if (!Kod().IsScrambledForm(line, variant, false, keyKind))
        return stray() ? "stray control byte" : "line does not unscramble";
    return mayHoldControlBytes && stray() ? "stray control byte" : nullptr;
}

// The headword made of the text in front of the key separator.
std::string HeadwordOfKeyText(std::string_view key, const TCharSet& cutSet, const TCharSet& stripSet,
                              bool normalise, TLanguageId lang, TAlphabetId alphabet, bool markedWords) {
    std::string headword = TrimBlanks(key);
    if (markedWords) headword = MarkedTextPlain(headword);
    if (!cutSet.Empty()) {
        for (std::size_t i = 0; i < headword.size(); ++i) {
            if (cutSet.Has(static_cast<unsigned char>(headword[i]))) {
                headword = TrimCharsRight(std::string_view(headword).substr(0, i), BlankBytes);
                break;
            }
        }
    }
    if (!stripSet.Empty()) {
        // Only a headword with something to strip or collapse is rewritten.
        bool rewrite = false;
        for (std::size_t i = 0; i < headword.size() && !rewrite; ++i)
            rewrite = stripSet.Has(static_cast<unsigned char>(headword[i])) ||
                      (i > 0 && BlankBytes.Has(static_cast<unsigned char>(headword[i])) &&
                       BlankBytes.Has(static_cast<unsigned char>(headword[i - 1])));
        if (rewrite) {
            RemoveCharsInSetVar(headword, stripSet);
            headword = CollapseBlanks(headword);
        }
    }
    if (normalise && UsesInternalFormForHeadwords(lang))
        headword = AlphabetFromInternalForm(headword, alphabet);
    return headword;
}

// Derives the headwords of stored lines under one set of settings, appending
// each to a buffer; most headwords are the key text as it stands.
class THeadwordMaker {
  public:
    // plain is a buffer for unscrambled text that the caller keeps.
    THeadwordMaker(const THeadwordSettings& settings, std::string& plain)
        : settings_(settings), plain_(plain),
          convert_(settings.Normalise && UsesInternalFormForHeadwords(settings.Language)) {
        // Bytes that make the headword differ from the key text: cut bytes,
        // and, when bytes are stripped, those and the blanks that may collapse.
        attention_ = settings.CutSet;
        if (!settings.StripSet.Empty()) attention_ = attention_ | settings.StripSet | BlankBytes;
        if (settings.MarkedWords) attention_ = attention_ | TCharSet{'<'};
    }

    // Appends the headword of the stored line to keys; answers its length.
    std::size_t Append(std::string_view stored, std::string& keys) {
        std::string_view key;
        if (!KeyText(stored, key)) return 0;
        // Trimmed of blanks, most keys are their headword.
        const std::string_view trimmed = TrimmedKey(key);
        bool asItStands = !convert_;
        for (std::size_t i = 0; i < trimmed.size() && asItStands; ++i)
            asItStands = !attention_.Has(static_cast<unsigned char>(trimmed[i]));
        if (asItStands) {
            keys.append(trimmed);
            return trimmed.size();
        }
        const std::string headword =
            HeadwordOfKeyText(key, settings_.CutSet, settings_.StripSet, settings_.Normalise,
                              settings_.Language, settings_.Alphabet, settings_.MarkedWords);
        keys.append(headword);
        return headword.size();
    }

    // Whether the headword of the stored line may hold one of the bytes (a
    // set of bytes): the key text holds one, or the headword is converted
    // from it.
    bool MayHoldAny(std::string_view stored, const TCharSet& bytes) {
        if (convert_ || settings_.MarkedWords) return true;
        std::string_view key;
        return KeyText(stored, key) && HoldsAny(TrimmedKey(key), bytes);
    }

    // Whether every headword may hold any byte, whatever its key text holds.
    bool AlwaysMay() const { return convert_ || settings_.MarkedWords; }
    // Whether the key text of the stored line surely holds none of the
    // marked bytes (256 entries), read without keeping it; false says nothing.
    bool KeyTextHoldsNone(std::string_view stored, const bool* marked) const {
        return settings_.Coded && settings_.KeySeparator.size() == 1 &&
               Kod().HeadHoldsNone(stored, settings_.Variant, settings_.KeyKind, settings_.KeySeparator[0], marked);
    }
    // The key text of the stored line trimmed of blanks, which holds every
    // byte its headword holds unless AlwaysMay; false when there is none.
    bool TrimmedKeyText(std::string_view stored, std::string_view& key) {
        if (!KeyText(stored, key)) return false;
        key = TrimmedKey(key);
        return true;
    }

    static bool HoldsAny(std::string_view text, const TCharSet& bytes) {
        for (const char c : text)
            if (bytes.Has(static_cast<unsigned char>(c))) return true;
        return false;
    }

  private:
    static std::string_view TrimmedKey(std::string_view key) {
        while (!key.empty() && static_cast<unsigned char>(key.front()) <= 32) key.remove_prefix(1);
        while (!key.empty() && static_cast<unsigned char>(key.back()) <= 32) key.remove_suffix(1);
        return key;
    }

    // The text in front of the key separator; false when there is none.
    bool KeyText(std::string_view stored, std::string_view& key) {
        if (stored.empty()) return false; // in every form a line without a separator
        const std::string& separator = settings_.KeySeparator;
        if (separator.empty()) return false;
        if (settings_.Coded) {
            if (!Kod().UnscrambleUntil(stored, settings_.Variant, false, settings_.KeyKind, separator, plain_))
                return false;
            key = plain_;
            return true;
        }
        const std::size_t at = stored.find(separator);
        if (at == std::string_view::npos) return false;
        key = stored.substr(0, at);
        return true;
    }

    const THeadwordSettings& settings_;
    std::string& plain_;
    bool convert_;
    TCharSet attention_;
};

// The line feeds among the bytes, sixteen bytes a step: a comparison gives
// -1 in each lane that holds one, and each lane counts up to 255 of them
// before the lanes are added up.
using TSixteenBytes = signed char __attribute__((vector_size(16)));

std::size_t CountLineFeeds(const char* bytes, std::size_t size) {
    std::size_t lines = 0, i = 0;
    while (i + 16 <= size) {
        TSixteenBytes counts = {};
        for (int steps = 0; steps < 255 && i + 16 <= size; ++steps, i += 16) {
            TSixteenBytes block;
            std::memcpy(&block, bytes + i, sizeof block);
            counts -= block == '\n';
        }
        unsigned char lanes[16];
        std::memcpy(lanes, &counts, sizeof lanes);
        for (const unsigned char lane : lanes)
            lines += lane;
    }
    for (; i < size; ++i)
        lines += bytes[i] == '\n' ? 1 : 0;
    return lines;
}

// The place of the first line feed from the byte at from on, or end. Lines
// are short: an inline scan of sixteen bytes a step beats a call of memchr.
inline std::size_t NextLineFeed(const char* bytes, std::size_t from, std::size_t end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= end; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
        if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(block, lf)))
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
    }
    for (; from < end; ++from)
        if (bytes[from] == '\n') return from;
    return end;
#else
    const void* lf = std::memchr(bytes + from, '\n', end - from);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : end;
#endif
}

} // namespace

std::string DictionaryHeadword(std::string_view line, std::string_view keySeparator, const TCharSet& cutSet,
                               const TCharSet& stripSet, bool normalise, TLanguageId lang,
                               TAlphabetId alphabet, bool markedWords) {
    if (keySeparator.empty()) return {};
    const std::size_t sep = line.find(keySeparator);
    if (sep == std::string_view::npos) return {};
    return HeadwordOfKeyText(line.substr(0, sep), cutSet, stripSet, normalise, lang, alphabet, markedWords);
}

// --- Read guards ---

namespace {

// The files this thread holds a read guard on. A handful at most: a look-up
// holds its own file; a guard beyond the table still locks, it only does not
// let the reads inside it skip the lock.
constexpr int MaxHeldFiles = 16;
thread_local const TCustomSlownikHasla* heldFiles[MaxHeldFiles];
thread_local int heldFileCount = 0;

} // namespace

bool TCustomSlownikHasla::HeldByThisThread() const {
    for (int i = 0; i < heldFileCount; ++i)
        if (heldFiles[i] == this) return true;
    return false;
}

TCustomSlownikHasla::TSharedHold::TSharedHold(const TCustomSlownikHasla& file)
    : mutex_(file.HeldByThisThread() ? nullptr : &file.lock_) {
    if (mutex_) mutex_->lock_shared();
}

TCustomSlownikHasla::TSharedHold::~TSharedHold() {
    if (mutex_) mutex_->unlock_shared();
}

TCustomSlownikHasla::TReadGuard::TReadGuard(const TCustomSlownikHasla& file)
    : file_(file), owns_(!file.HeldByThisThread()) {
    if (!owns_) return;
    file_.lock_.lock_shared();
    listed_ = heldFileCount < MaxHeldFiles;
    if (listed_) heldFiles[heldFileCount++] = &file_;
}

TCustomSlownikHasla::TReadGuard::~TReadGuard() {
    if (!owns_) return;
    if (listed_) {
        // Guards of several files need not end in the reverse order of their start.
        const auto end = heldFiles + heldFileCount;
        const auto at = std::find(heldFiles, end, &file_);
        std::copy(at + 1, end, at);
        --heldFileCount;
    }
    file_.lock_.unlock_shared();
}

int TCustomSlownikHasla::TReadGuard::Count() const {
    return static_cast<int>(file_.lines_.size());
}

std::string_view TCustomSlownikHasla::TReadGuard::RawLine(int index) const {
    if (index < 0 || index >= Count()) return {};
    return file_.StoredLocked(static_cast<std::size_t>(index));
}

std::string_view TCustomSlownikHasla::TReadGuard::Headword(int index) const {
    if (index < 0 || index >= Count()) return {};
    return file_.HeadwordLocked(static_cast<std::size_t>(index));
}

bool TCustomSlownikHasla::TReadGuard::HeadwordMayHoldAny(int index, std::string_view bytes) const {
    if (index < 0 || index >= Count()) return false;
    return file_.HeadwordsMayHoldAnyLocked(index, index + 1, bytes).size() == 1;
}

std::vector<int> TCustomSlownikHasla::TReadGuard::LinesWhoseHeadwordMayHoldAny(std::string_view bytes) const {
    return file_.HeadwordsMayHoldAnyLocked(0, Count(), bytes);
}

namespace {

constexpr std::string_view SignLinesTag = "lines whose headword may hold a sign";
// Changes whenever the table's layout or the meaning of its lines does.
constexpr std::string_view SignLinesMagic = "vertanix sign lines 1\n";

// A hash of a whole dictionary file, in four lanes of eight bytes a step
// that do not wait for each other: an opening checks the table against the
// bytes it loaded.
std::uint64_t FileBytesHash(std::string_view bytes) {
    std::uint64_t lanes[4] = {Fnv1aStart ^ bytes.size(), 1, 2, 3};
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i + 8 * k, sizeof word);
            lanes[k] = (lanes[k] ^ word) * 0xFF51AFD7ED558CCDull;
            lanes[k] ^= lanes[k] >> 31;
        }
    std::uint64_t hash = lanes[0];
    for (int k = 1; k < 4; ++k) hash = (hash ^ lanes[k]) * 0xFF51AFD7ED558CCDull;
    for (; i < bytes.size(); ++i) hash = Fnv1aStep(hash, static_cast<std::uint8_t>(bytes[i]));
    return hash;
}

void AppendNumber(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

} // namespace

std::string TCustomSlownikHasla::SignLinesHeaderLocked() const {
    if (!linesAsLoaded_ || fileName_.empty() || !added_.empty()) return {};
    const THeadwordSettings& s = headwordSettings_;
    std::string header(SignLinesMagic);
    AppendNumber(header, s.Coded);
    AppendNumber(header, static_cast<std::uint64_t>(s.Variant));
    AppendNumber(header, static_cast<std::uint64_t>(s.KeyKind));
    AppendNumber(header, s.KeySeparator.size());
    header += s.KeySeparator;
    for (const TCharSet* set : {&s.CutSet, &s.StripSet})
        for (const std::uint64_t bits : set->Bits) AppendNumber(header, bits);
    AppendNumber(header, s.Normalise);
    AppendNumber(header, s.Language);
    AppendNumber(header, language_);
    AppendNumber(header, s.Alphabet);
    AppendNumber(header, s.MarkedWords);
    const std::string_view bytes(base_.Data(), base_.Size());
    AppendNumber(header, bytes.size());
    AppendNumber(header, FileBytesHash(bytes));
    AppendNumber(header, lines_.size());
    return header;
}

std::shared_ptr<const std::vector<int>> TCustomSlownikHasla::StoredSignLinesLocked() const {
    if (!linesAsLoaded_ || fileName_.empty()) return nullptr;
    std::string table;
    if (ReadWholeFile(SignLinesFileName(fileName_), table) != TFileRead::Ok) return nullptr;
    if (!std::string_view(table).starts_with(SignLinesMagic)) return nullptr;
    const std::string header = SignLinesHeaderLocked();
    if (header.empty() || !std::string_view(table).starts_with(header) || table.size() < header.size() + 8)
        return nullptr;
    const std::uint64_t count = NumberAt(table, header.size());
    if ((table.size() - header.size() - 8) / 4 != count || (table.size() - header.size()) % 4 != 0) return nullptr;
    auto lines = std::make_shared<std::vector<int>>();
    lines->reserve(count);
    for (std::size_t at = header.size() + 8; at < table.size(); at += 4) {
        std::uint32_t line = 0;
        for (int i = 0; i < 4; ++i) line |= std::uint32_t{static_cast<std::uint8_t>(table[at + i])} << (8 * i);
        // In order and inside the file, or the table is not trusted.
        if (line >= lines_.size() || (!lines->empty() && static_cast<int>(line) <= lines->back())) return nullptr;
        lines->push_back(static_cast<int>(line));
    }
    return lines;
}

bool TCustomSlownikHasla::StoreSignLines() const {
    const TReadGuard guard(*this);
    const std::string header = SignLinesHeaderLocked();
    if (header.empty() || lines_.empty()) return false;
    // An older table is not read back in place of the lines.
    std::error_code ec;
    std::filesystem::remove(SignLinesFileName(fileName_), ec);
    HeadwordsMayHoldAnyLocked(0, static_cast<int>(lines_.size()), " ");
    const auto lines = std::static_pointer_cast<const std::vector<int>>(
        DerivedData(SignLinesTag, []() -> std::shared_ptr<const void> { return nullptr; }));
    if (!lines) return false;
    std::string table = header;
    AppendNumber(table, lines->size());
    for (const int line : *lines)
        for (int i = 0; i < 4; ++i) table += static_cast<char>((static_cast<std::uint32_t>(line) >> (8 * i)) & 0xFF);
    return WriteFileAtomically(SignLinesFileName(fileName_), table);
}

std::vector<int> TCustomSlownikHasla::HeadwordsMayHoldAnyLocked(int from, int to, std::string_view bytes) const {
    TCharSet set;
    for (const char c : bytes) set.Add(static_cast<unsigned char>(c));
    std::string plain;
    THeadwordMaker maker(headwordSettings_, plain);
    std::vector<int> lines;
    const auto test = [&](int i) {
        const TLineSpan& span = lines_[static_cast<std::size_t>(i)];
        // A headword derived before is read as it is.
        const bool may = std::atomic_ref<std::uint32_t>(span.Key).load(std::memory_order_acquire) != 0
                             ? THeadwordMaker::HoldsAny(HeadwordLocked(static_cast<std::size_t>(i)), set)
                             : maker.MayHoldAny(StoredLocked(span), set);
        if (may) lines.push_back(i);
    };
    // The whole file is asked for signs (blanks, "&", hyphens...) by more
    // than one reader, and most headwords are one word of letters: the lines
    // whose key holds anything but the language's letters and digits are
    // found once for the lines as they stand, and later scans unscramble only
    // those. A headword never holds a sign its key text lacks, so the answer
    // is the same.
    if (from == 0 && to == static_cast<int>(lines_.size()) && to > 0) {
        TCharSet letters;
        for (int c = 0; c < 256; ++c)
            if (IsLangLetterOrDigit(static_cast<std::uint8_t>(c), language_))
                letters.Add(static_cast<unsigned char>(c));
        bool signsOnly = true;
        for (const char c : bytes) signsOnly = signsOnly && !letters.Has(static_cast<unsigned char>(c));
        if (signsOnly) {
            bool answered = false;
            const auto withSigns = std::static_pointer_cast<const std::vector<int>>(
                DerivedData(SignLinesTag, [&]() -> std::shared_ptr<const void> {
                    if (auto stored = StoredSignLinesLocked()) return stored;
                    TCharSet signs;
                    for (int c = 0; c < 256; ++c)
                        if (!letters.Has(static_cast<unsigned char>(c))) signs.Add(static_cast<unsigned char>(c));
                    // The list and this answer are read at one unscrambling of each
                    // line; a table answers for a byte faster than the set.
                    std::array<bool, 256> isSign{};
                    for (int c = 0; c < 256; ++c) isSign[static_cast<std::size_t>(c)] = signs.Has(static_cast<unsigned char>(c));
                    const auto holdsSign = [&isSign](std::string_view text) {
                        bool any = false;
                        for (const char ch : text) any |= isSign[static_cast<std::uint8_t>(ch)];
                        return any;
                    };
                    auto found = std::make_shared<std::vector<int>>();
                    for (int i = 0; i < to; ++i) {
                        const TLineSpan& span = lines_[static_cast<std::size_t>(i)];
                        std::string_view text;
                        bool sign = false;
                        if (std::atomic_ref<std::uint32_t>(span.Key).load(std::memory_order_acquire) != 0) {
                            text = HeadwordLocked(static_cast<std::size_t>(i));
                            sign = holdsSign(text);
                        } else if (maker.AlwaysMay()) {
                            found->push_back(i);
                            lines.push_back(i);
                            continue;
                        } else if (maker.KeyTextHoldsNone(StoredLocked(span), isSign.data())) {
                            // Most keys are letters only: told without unscrambling them into a copy.
                            continue;
                        } else {
                            sign = maker.TrimmedKeyText(StoredLocked(span), text) && holdsSign(text);
                        }
                        if (!sign) continue;
                        found->push_back(i);
                        if (THeadwordMaker::HoldsAny(text, set)) lines.push_back(i);
                    }
                    answered = true;
                    return found;
                }));
            if (answered) return lines;
            lines.clear();
            lines.reserve(withSigns->size());
            for (const int i : *withSigns) test(i);
            return lines;
        }
    }
    for (int i = from; i < to; ++i) test(i);
    return lines;
}

bool TCustomSlownikHasla::TReadGuard::Find(std::string_view word, int& index) const {
    return file_.FindLocked(word, index);
}

// --- TCustomSlownikHasla ---

void TCustomSlownikHasla::SetCoding(int variant, bool coded, std::string_view keySeparator, int keyKind) {
    // Every new sub-set binds its views again with the settings they had:
    // that changes nothing, and waits for no reader.
    {
        TSharedHold held(*this);
        if (variant_ == variant && coded_ == coded && keySeparator_ == keySeparator && keyKind_ == keyKind) return;
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    const THeadwordSettings before = SettingsLocked();
    variant_ = variant;
    coded_ = coded;
    keySeparator_ = std::string(keySeparator);
    keyKind_ = keyKind;
    // Every view of a file binds with the same settings; only a change costs a pass.
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

void TCustomSlownikHasla::SetCharSets(TAlphabetId compareAlphabet, const TCharSet& cutSet,
                                      const TCharSet& stripSet, bool normalise) {
    {
        TSharedHold held(*this);
        if (compareAlphabet_ == compareAlphabet && cutSet_ == cutSet && stripSet_ == stripSet &&
            normalise_ == normalise)
            return;
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    const THeadwordSettings before = SettingsLocked();
    compareAlphabet_ = compareAlphabet;
    cutSet_ = cutSet;
    stripSet_ = stripSet;
    normalise_ = normalise;
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

void TCustomSlownikHasla::SetIdentity(int product, TDictionaryType type, TLanguageId lang,
                                      TLanguageId lang2) {
    std::string identity = FileIdentityText(product, type, lang, lang2);
    {
        TSharedHold held(*this);
        if (identity_ == identity && language_ == lang && secondLanguage_ == lang2 &&
            alphabet_ == LangToAlphabet(lang) && dictType_ == type)
            return;
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    const THeadwordSettings before = SettingsLocked();
    identity_ = std::move(identity);
    language_ = lang;
    secondLanguage_ = lang2;
    alphabet_ = LangToAlphabet(lang);
    dictType_ = type;
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

std::string TCustomSlownikHasla::HeadwordOfLine(std::string_view line) const {
    TSharedHold guard(*this);
    return HeadwordOfLineLocked(line);
}

std::string TCustomSlownikHasla::HeadwordOfLineLocked(std::string_view line) const {
    return DictionaryHeadword(line, keySeparator_, cutSet_, stripSet_, normalise_, language_, alphabet_,
                              dictType_ == DictSentences);
}

void TCustomSlownikHasla::RebuildHeadwordsLocked() {
    headwordSettings_ = SettingsLocked();
    DropHeadwordsLocked();
}

TCustomSlownikHasla::~TCustomSlownikHasla() {
    if (keyStore_) ::munmap(keyStore_, keyCapacity_);
}

void TCustomSlownikHasla::DropHeadwordsLocked() {
    for (const TLineSpan& span : lines_)
        std::atomic_ref<std::uint32_t>(span.Key).store(0, std::memory_order_relaxed);
    ResetKeyStoreLocked();
}

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
#ifdef MADV_POPULATE_WRITE
constexpr int PopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int PopulateWrite = 23; // older headers; older systems refuse it
#endif

std::size_t PageRounded(std::size_t bytes) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

void* TCustomSlownikHasla::AllocateSpans(std::size_t bytes) {
    if (bytes < LargePage) return ::operator new(bytes);
    // Placed at a large page's start; the tail past the last whole large
    // page stays on small pages, so no memory is taken beyond the list.
    const std::size_t length = PageRounded(bytes);
    void* at = ::mmap(nullptr, length + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(at);
    char* const aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + LargePage - 1) &
                                                  ~(std::uintptr_t{LargePage} - 1));
    if (aligned > start) ::munmap(start, static_cast<std::size_t>(aligned - start));
    if (const std::size_t after = LargePage - static_cast<std::size_t>(aligned - start); after > 0)
        ::munmap(aligned + length, after);
    ::madvise(aligned, length / LargePage * LargePage, MADV_HUGEPAGE); // a hint: without it, small pages
    return aligned;
}

void TCustomSlownikHasla::FreeSpans(void* at, std::size_t bytes) noexcept {
    if (bytes < LargePage)
        ::operator delete(at);
    else
        ::munmap(at, PageRounded(bytes));
}

void TCustomSlownikHasla::ResetKeyStoreLocked() {
    // Room for every headword of the lines held: none is longer than its
    // stored line, and each has a length of at most five bytes in front.
    // Address space only; pages are taken as headwords are derived.
    const std::size_t need = std::max<std::size_t>(
        std::size_t{1} << 16, HeldBytesLocked() - std::min(unusedBytes_, HeldBytesLocked()) + 5 * lines_.size() + 1);
    const std::size_t limit = std::size_t{1} << 32; // places are 32-bit
    if (keyStore_ && (need > keyCapacity_ || keyCapacity_ > 4 * need)) {
        ::munmap(keyStore_, keyCapacity_);
        keyStore_ = nullptr;
    } else if (keyStore_ && keyUsed_.load(std::memory_order_relaxed) > 1) {
        ::madvise(keyStore_, keyCapacity_, MADV_DONTNEED); // the pages go back, the space stays
    }
    if (!keyStore_) {
        keyCapacity_ = std::min(need + need / 4, limit - 1);
        void* at = ::mmap(nullptr, keyCapacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                          -1, 0);
        keyStore_ = at == MAP_FAILED ? nullptr : static_cast<char*>(at);
        if (!keyStore_) keyCapacity_ = 0;
    }
    keyUsed_.store(1, std::memory_order_relaxed); // place 0 means none
    keyReady_.store(0, std::memory_order_relaxed);
    keyPromised_ = need;
}

std::string_view TCustomSlownikHasla::DeriveHeadwordLocked(const TLineSpan& span) const {
    // Without room (not expected: the store is sized for the lines) the
    // headword lives in one of a few buffers of the thread, long enough for
    // the two headwords that a comparison holds at once.
    thread_local std::string spare[4];
    thread_local unsigned nextSpare = 0;
    thread_local std::string headword, plain;
    headword.clear();
    THeadwordMaker(headwordSettings_, plain).Append(StoredLocked(span), headword);
    const std::size_t lengthBytes = headword.size() < 255 ? 1 : 5;
    const std::size_t need = lengthBytes + headword.size();
    const std::size_t at = keyStore_ ? keyUsed_.fetch_add(need, std::memory_order_relaxed) : keyCapacity_;
    if (at + need > keyCapacity_) {
        std::string& kept = spare[nextSpare++ % 4];
        kept = headword;
        return kept;
    }
    if (at + need > keyReady_.load(std::memory_order_relaxed)) PrepareKeyStore(at + need);
    char* entry = keyStore_ + at;
    if (lengthBytes == 1) {
        entry[0] = static_cast<char>(headword.size());
    } else {
        const std::uint32_t size = static_cast<std::uint32_t>(headword.size());
        entry[0] = static_cast<char>(255);
        std::memcpy(entry + 1, &size, sizeof size);
    }
    std::memcpy(entry + lengthBytes, headword.data(), headword.size());
    // Another reader may have derived the same headword meanwhile: the first one counts.
    std::uint32_t expected = 0;
    std::atomic_ref<std::uint32_t>(span.Key).compare_exchange_strong(
        expected, static_cast<std::uint32_t>(at), std::memory_order_acq_rel, std::memory_order_acquire);
    return std::string_view(entry + lengthBytes, headword.size());
}

void TCustomSlownikHasla::PrepareKeyStore(std::size_t end) const {
    // Many headwords are derived in a row (a set's first opening derives a
    // hundred thousand); asking for their pages a run at a time costs far
    // less than a fault on every page on some machines. A system without
    // the request faults the pages in one by one, as before.
    constexpr std::size_t Run = std::size_t{64} << 10;
    std::size_t ready = keyReady_.load(std::memory_order_relaxed);
    const std::size_t target = std::min(keyCapacity_, (end + Run) / Run * Run);
    while (ready < end)
        if (keyReady_.compare_exchange_weak(ready, target, std::memory_order_relaxed)) {
            ::madvise(keyStore_ + ready, target - ready, PopulateWrite);
            return;
        }
}

std::string_view TCustomSlownikHasla::StoredLocked(std::size_t index) const {
    return StoredLocked(lines_[index]);
}

std::string_view TCustomSlownikHasla::StoredLocked(const TLineSpan& span) const {
    const std::size_t loaded = base_.Size();
    const std::uint64_t offset = span.Offset();
    if (offset < loaded) return std::string_view(base_.Data() + offset, span.Size());
    return std::string_view(added_.data() + (offset - loaded), span.Size());
}

std::string_view TCustomSlownikHasla::HeadwordLocked(std::size_t index) const {
    const TLineSpan& span = lines_[index];
    const std::uint32_t key = std::atomic_ref<std::uint32_t>(span.Key).load(std::memory_order_acquire);
    if (key == 0) return DeriveHeadwordLocked(span);
    const char* entry = keyStore_ + key;
    if (static_cast<unsigned char>(entry[0]) < 255)
        return std::string_view(entry + 1, static_cast<unsigned char>(entry[0]));
    std::uint32_t size;
    std::memcpy(&size, entry + 1, sizeof size);
    return std::string_view(entry + 5, size);
}

TCustomSlownikHasla::TLineSpan TCustomSlownikHasla::AppendLineLocked(std::string_view stored) {
    TLineSpan span(HeldBytesLocked(), stored.size());
    added_.append(stored);
    // The key store was sized for the lines then held; past that, it is
    // sized again for all of them (their headwords derived anew).
    keyPromised_ += stored.size() + 5;
    if (keyPromised_ > keyCapacity_) DropHeadwordsLocked();
    return span;
}

void TCustomSlownikHasla::ForgetLineLocked(const TLineSpan& span) {
    unusedBytes_ += span.Size();
    if (unusedBytes_ < (std::size_t{1} << 20) || unusedBytes_ < HeldBytesLocked() / 2) return;
    // Mostly bytes of lines no longer held: copy the held ones to new bytes,
    // and let the headwords be derived again.
    std::string text;
    text.reserve(HeldBytesLocked() - std::min(unusedBytes_, HeldBytesLocked()));
    for (TLineSpan& line : lines_) {
        const std::size_t offset = text.size();
        text.append(StoredLocked(line));
        line.SetOffset(offset);
    }
    base_.Reset();
    added_ = std::move(text);
    unusedBytes_ = 0;
    DropHeadwordsLocked();
}

std::string TCustomSlownikHasla::FileName() const {
    TSharedHold guard(*this);
    return fileName_;
}

std::string TCustomSlownikHasla::ReadError() const {
    TSharedHold guard(*this);
    return readError_;
}

int TCustomSlownikHasla::ReadErrorCode() const {
    TSharedHold guard(*this);
    return readErrorCode_;
}

std::string TCustomSlownikHasla::KeySeparator() const {
    TSharedHold guard(*this);
    return keySeparator_;
}

THeadwordSettings TCustomSlownikHasla::SettingsLocked() const {
    return {coded_,     variant_,   keyKind_,  keySeparator_, cutSet_,
            stripSet_,  normalise_, language_, alphabet_,     dictType_ == DictSentences};
}

bool TCustomSlownikHasla::FirstRewriteSinceLoad(unsigned kind) {
    if (rewritesDone_ & kind) return false;
    rewritesDone_ |= kind;
    return true;
}

bool TCustomSlownikHasla::CachedHeadword(int index, const THeadwordSettings& settings,
                                         std::string& headword) const {
    TSharedHold guard(*this);
    if (index < 0 || index >= static_cast<int>(lines_.size()) || !(headwordSettings_ == settings))
        return false;
    headword = std::string(HeadwordLocked(static_cast<std::size_t>(index)));
    return true;
}

bool TCustomSlownikHasla::HeadwordsDerivedUnder(const THeadwordSettings& settings) const {
    TSharedHold guard(*this);
    return headwordSettings_ == settings;
}

std::uint64_t TCustomSlownikHasla::NextDerivedStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TCustomSlownikHasla::DropKeySetsLocked() {
    const std::lock_guard<std::mutex> sets(keySetsLock_);
    keySets_.clear();
    derivedStamp_.store(NextDerivedStamp(), std::memory_order_release);
}

std::shared_ptr<const TCustomSlownikHasla::TLineKeySet>
TCustomSlownikHasla::DerivedKeySet(std::string_view tag, const std::function<TLineKeySet()>& build) const {
    return std::static_pointer_cast<const TLineKeySet>(
        DerivedData(tag, [&build]() -> std::shared_ptr<const void> {
            return std::make_shared<const TLineKeySet>(build());
        }));
}

std::shared_ptr<const void>
TCustomSlownikHasla::DerivedData(std::string_view tag,
                                 const std::function<std::shared_ptr<const void>()>& build) const {
    // The read guard keeps the lines as they are until the set is kept: a
    // change waits for it and then drops the set.
    const TReadGuard guard(*this);
    {
        const std::lock_guard<std::mutex> sets(keySetsLock_);
        for (const auto& [kept, set] : keySets_)
            if (kept == tag) return set;
    }
    // Built outside the small lock: build reads lines, which may derive
    // headwords. Two readers may both build; the first kept wins.
    std::shared_ptr<const void> built = build();
    // A build reads most lines once; a search later reads only a few of them.
    base_.ReleaseResidentPages();
    const std::lock_guard<std::mutex> sets(keySetsLock_);
    for (const auto& [kept, set] : keySets_)
        if (kept == tag) return set;
    keySets_.emplace_back(std::string(tag), built);
    return built;
}

std::vector<TBadLine> TCustomSlownikHasla::BadLines() const {
    TSharedHold guard(*this);
    return badLines_;
}

std::vector<int> TCustomSlownikHasla::LinesOutOfOrder() const {
    TSharedHold guard(*this);
    return outOfOrder_;
}

std::string DictionaryFileNameOf(const TCustomSlownikHasla& file, const std::string& userFolder) {
    return DictionaryFileName(file.DictType(), file.Language(), file.SecondLanguage(), userFolder);
}

// --- TSlownikHaslaLocal ---

std::string TSlownikHaslaLocal::RawLine(int index) const {
    TSharedHold guard(*this);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    return std::string(StoredLocked(static_cast<std::size_t>(index)));
}

std::string TSlownikHaslaLocal::Line(int index) const {
    return RawLine(index);
}

void TSlownikHaslaLocal::PutLine(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    linesAsLoaded_ = false;
    TLineSpan& span = lines_[static_cast<std::size_t>(index)];
    const TLineSpan old = span;
    span = AppendLineLocked(text);
    ForgetLineLocked(old);
}

int TSlownikHaslaLocal::Count() const {
    TSharedHold guard(*this);
    return static_cast<int>(lines_.size());
}

int TSlownikHaslaLocal::Add(std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    linesAsLoaded_ = false;
    lines_.push_back(AppendLineLocked(text));
    return static_cast<int>(lines_.size()) - 1;
}

void TSlownikHaslaLocal::Delete(int index) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    linesAsLoaded_ = false;
    const TLineSpan old = lines_[static_cast<std::size_t>(index)];
    lines_.erase(lines_.begin() + index);
    ForgetLineLocked(old);
}

void TSlownikHaslaLocal::Insert(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    if (index < 0 || index > static_cast<int>(lines_.size())) return;
    linesAsLoaded_ = false;
    lines_.insert(lines_.begin() + index, AppendLineLocked(text));
}

void TSlownikHaslaLocal::ReplaceLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size();
    std::string text;
    text.reserve(size);
    TLineSpans spans;
    spans.reserve(lines.size());
    for (const std::string& line : lines) {
        spans.emplace_back(text.size(), line.size());
        text += line;
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    base_.Reset();
    added_ = std::move(text);
    lines_ = std::move(spans);
    linesAsLoaded_ = false;
    unusedBytes_ = 0;
    DropHeadwordsLocked();
}

void TSlownikHaslaLocal::Clear() {
    {
        std::lock_guard<std::recursive_mutex> change(changeLock_);
        rewritesDone_ = 0;
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    lines_.clear();
    linesAsLoaded_ = false;
    base_.Reset();
    added_.clear();
    unusedBytes_ = 0;
    DropHeadwordsLocked();
}

std::string TSlownikHaslaLocal::HeadwordAt(int index) const {
    TSharedHold guard(*this);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    return std::string(HeadwordLocked(static_cast<std::size_t>(index)));
}

bool TCustomSlownikHasla::FindLocked(std::string_view word, int& index) const {
    index = 0;
    if (word.empty()) return false;
    // A text asks for the same few thousand words again and again (each
    // word's look-up tries its spellings in several views, the phrase search
    // asks for its first words): the thread keeps the last answers, each
    // with the stamp of the lines it was found in, which every change of
    // them renews.
    struct TKept {
        const TCustomSlownikHasla* File = nullptr;
        std::uint64_t Stamp = 0;
        std::string Word;
        int Index = 0;
        bool Found = false;
    };
    constexpr std::size_t KeptAnswers = 4096;
    thread_local std::unique_ptr<TKept[]> kept(new TKept[KeptAnswers]);
    std::uint64_t hash = Fnv1aStart ^ reinterpret_cast<std::uintptr_t>(this);
    for (const char c : word) hash = Fnv1aStep(hash, static_cast<std::uint8_t>(c));
    TKept& slot = kept[(hash ^ (hash >> 29)) % KeptAnswers];
    const std::uint64_t stamp = derivedStamp_.load(std::memory_order_acquire);
    if (slot.File == this && slot.Stamp == stamp && slot.Word == word) {
        index = slot.Index;
        return slot.Found;
    }
    const bool found = SearchLocked(word, index);
    slot.File = this;
    slot.Stamp = stamp;
    slot.Word.assign(word);
    slot.Index = index;
    slot.Found = found;
    return found;
}

bool TCustomSlownikHasla::SearchLocked(std::string_view word, int& index) const {
    index = 0;
    const auto compare = [&](int i) {
        const std::string_view headword =
            i < static_cast<int>(lines_.size()) ? HeadwordLocked(static_cast<std::size_t>(i)) : std::string_view();
        // The same bytes compare equal there first, without a call of their own.
        return CompareLangWords(word, headword, compareAlphabet_, StandardCompareFlags);
    };
    int lo = 0;
    int hi = static_cast<int>(lines_.size()) - 1;
    int below = -1; // the line in front of lo, when the word was found to follow it
    // The headword of a line that a probe may come to: its place in the key
    // store, or the bytes of the line (both ends: the unscrambler reads the
    // end first) when it is still to be derived.
    const auto prefetchHeadword = [&](int i) {
        const TLineSpan& span = lines_[static_cast<std::size_t>(i)];
        if (const std::uint32_t key = std::atomic_ref<std::uint32_t>(span.Key).load(std::memory_order_relaxed)) {
            PrefetchLine(keyStore_ + key);
        } else if (span.Size() > 0) {
            const char* bytes = StoredLocked(span).data();
            PrefetchLine(bytes);
            PrefetchLine(bytes + span.Size() - 1);
        }
    };
    for (;;) {
        int mid = (lo + hi) / 2; // toward zero: an empty file probes index 0
        // Either half may come next: while this line is compared, fetch the
        // headwords of the middle lines of both, whose spans the step before
        // asked for, and the spans of the four middle lines after those, so
        // that the deep probes wait less for memory.
        if (hi - lo > 2) {
            const int left = (lo + mid) / 2, right = (mid + 1 + hi) / 2;
            for (const int next : {(lo + left) / 2, (left + 1 + mid) / 2, (mid + 1 + right) / 2, (right + 1 + hi) / 2})
                PrefetchLine(&lines_[static_cast<std::size_t>(next)]);
            prefetchHeadword(left);
            prefetchHeadword(right);
        }
        const int c = compare(mid);
        if (c == 0) {
            // Back to the first equal line; a line already found smaller ends the walk.
            while (mid > 0 && mid - 1 != below && compare(mid - 1) == 0)
                --mid;
            index = mid;
            return true;
        }
        if (lo >= hi) {
            index = lo + (lo == hi && c > 0 ? 1 : 0);
            return false;
        }
        if (c < 0) {
            hi = mid;
        } else {
            below = mid;
            lo = mid + 1;
        }
    }
}

bool TSlownikHaslaLocal::Find(std::string_view word, int& index) const {
    TSharedHold guard(*this);
    return FindLocked(word, index);
}



bool TSlownikHaslaLocal::LoadFromFile(const std::string& name, bool onlyIfNewer) {
    namespace fs = std::filesystem;
    {
        std::unique_lock<std::shared_mutex> guard(lock_);
        DropKeySetsLocked();
        fileName_ = name;
        readError_.clear();
        readErrorCode_ = 0;
    }
    // A file that is there but cannot be read is remembered as such, so that
    // no save puts the few lines held here in place of its own.
    const auto unreadable = [&] {
        std::string why = FileReadProblem(name);
        int code = FileReadErrorCode(name);
        if (why.empty()) why = "it could not be read";
        if (code == 0) code = EIO;
        std::unique_lock<std::shared_mutex> guard(lock_);
        DropKeySetsLocked();
        readError_ = std::move(why);
        readErrorCode_ = code;
        return false;
    };
    RemoveStaleTemporaryFiles(name);
    std::error_code ec;
    if (!fs::is_regular_file(name, ec)) return fs::exists(name, ec) ? unreadable() : false;
    const fs::file_time_type modified = fs::last_write_time(name, ec);
    if (ec) return unreadable();

    bool coded;
    int variant, keyKind;
    bool checkOrder;
    {
        TSharedHold guard(*this);
        if (onlyIfNewer && !lines_.empty() && modified <= fileDate_) return true;
        coded = coded_;
        variant = variant_;
        keyKind = keyKind_;
        checkOrder = dictType_ < DictionaryTypeCount && DictionaryTypes[dictType_].UserData;
    }

    TFileBytes bytes;
    switch (ReadFileBytes(name, bytes)) {
    case TFileRead::Ok:
        break;
    case TFileRead::Missing:
        return false;
    case TFileRead::Error:
        return unreadable();
    }
    const char* text = bytes.Data();
    const std::size_t size = bytes.Size();
    if (size > TLineSpan::MaxOffset) return unreadable(); // beyond what a line's span can place

    // Every line of the file, empty ones too, so that the index of a span is
    // its line number less one until the damaged lines are taken out. Line
    // ends: LF or CR LF; a last line may lack its end. The file is cut into
    // chunks at line starts; every chunk is counted, then split and checked
    // straight into its part of the one list of spans (spans made elsewhere
    // would stay in other threads' heaps). A large file has helper threads
    // take chunks too, but this thread never waits for a helper to start: a
    // helper that the system runs late finds the chunks taken and ends, so
    // the helpers hold the shared state themselves and are not joined.
    struct TChunk {
        std::size_t Begin = 0, End = 0; // bytes
        std::size_t FirstLine = 0, Lines = 0, WithText = 0;
        std::vector<std::size_t> Faults; // indexes in the file of damaged lines, in order
        std::vector<const char*> Reasons;
        bool TooLong = false; // a line longer than a span can hold
    };
    struct TWork {
        const char* Text = nullptr;
        bool Coded = false;
        int Variant = 0, KeyKind = 0;
        bool MayHoldControlBytes = false;
        std::vector<TChunk> Chunks;
        TLineSpan* Lines = nullptr;
        std::atomic<std::size_t> NextCount{0}, Counted{0}, NextSplit{0}, SplitDone{0};
        std::atomic<bool> SplitReady{false}, Abandoned{false}, OutOfMemory{false};

        void Count(TChunk& chunk) const {
            chunk.Lines = CountLineFeeds(Text + chunk.Begin, chunk.End - chunk.Begin);
            if (chunk.End > chunk.Begin && Text[chunk.End - 1] != '\n') ++chunk.Lines; // the last line, without its end
        }
        void Split(TChunk& chunk) const {
            TLineSpan* span = Lines + chunk.FirstLine;
            for (std::size_t start = chunk.Begin, index = chunk.FirstLine; start < chunk.End; ++index, ++span) {
                const std::size_t end = NextLineFeed(Text, start, chunk.End);
                const std::size_t lineSize = end - start - (end > start && Text[end - 1] == '\r' ? 1 : 0);
                *span = TLineSpan(start, lineSize);
                if (lineSize > TLineSpan::MaxSize) chunk.TooLong = true;
                if (lineSize > 0) {
                    ++chunk.WithText;
                    if (Coded) {
                        const std::string_view line(Text + start, lineSize);
                        if (const char* fault = CodedLineFault(line, Variant, KeyKind, MayHoldControlBytes)) {
                            chunk.Faults.push_back(index);
                            chunk.Reasons.push_back(fault);
                        }
                    }
                }
                start = end + 1; // past the end of the chunk when its last line has no end
            }
        }
        void CountChunks() {
            for (std::size_t i; (i = NextCount.fetch_add(1)) < Chunks.size();) {
                Count(Chunks[i]);
                Counted.fetch_add(1, std::memory_order_release);
            }
        }
        void SplitChunks() {
            for (std::size_t i; (i = NextSplit.fetch_add(1)) < Chunks.size();) {
                try {
                    Split(Chunks[i]);
                } catch (const std::bad_alloc&) {
                    OutOfMemory = true; // the list of damaged lines could not grow
                }
                SplitDone.fetch_add(1, std::memory_order_release);
            }
        }
        // Until the chunks taken by others are done.
        static void WaitFor(const std::atomic<std::size_t>& done, std::size_t all) {
            while (done.load(std::memory_order_acquire) < all)
                std::this_thread::yield();
        }
    };
    const auto work = std::make_shared<TWork>();
    work->Text = text;
    work->Coded = coded;
    work->Variant = variant;
    work->KeyKind = keyKind;
    work->MayHoldControlBytes = coded && Kod().CanWriteControlBytes(variant, false, keyKind);
    constexpr std::size_t chunkBytes = std::size_t{256} << 10, bytesPerHelper = std::size_t{2} << 20;
    const std::size_t chunkCount = std::clamp<std::size_t>(size / chunkBytes, 1, 4096);
    work->Chunks.resize(chunkCount);
    for (std::size_t c = 1; c < chunkCount; ++c) {
        const std::size_t at = std::max(size * c / chunkCount, work->Chunks[c - 1].Begin);
        const std::size_t lf = at < size ? NextLineFeed(text, at, size) : size;
        work->Chunks[c].Begin = std::min(lf + 1, size);
    }
    for (std::size_t c = 0; c < chunkCount; ++c)
        work->Chunks[c].End = c + 1 < chunkCount ? work->Chunks[c + 1].Begin : size;

    const std::size_t helpers =
        std::min<std::size_t>(size / bytesPerHelper, std::max(1u, std::thread::hardware_concurrency()) - 1);
    for (std::size_t h = 0; h < helpers; ++h) {
        try {
            std::thread([work] {
                work->CountChunks();
                work->SplitReady.wait(false);
                if (!work->Abandoned) work->SplitChunks();
            }).detach();
        } catch (const std::system_error&) {
            break; // no thread to be had: the chunks are this thread's
        }
    }
    work->CountChunks();
    TWork::WaitFor(work->Counted, chunkCount);
    std::size_t lineCount = 0;
    for (TChunk& chunk : work->Chunks) {
        chunk.FirstLine = lineCount;
        lineCount += chunk.Lines;
    }
    TLineSpans lines;
    try {
        lines.resize(lineCount);
    } catch (const std::bad_alloc&) {
        work->Abandoned = true;
        work->SplitReady = true;
        work->SplitReady.notify_all();
        throw;
    }
    work->Lines = lines.data();
    work->SplitReady.store(true, std::memory_order_release);
    work->SplitReady.notify_all();
    work->SplitChunks();
    TWork::WaitFor(work->SplitDone, chunkCount);
    if (work->OutOfMemory) throw std::bad_alloc();
    // Kept, such a line would be cut short, and a save would write it so.
    for (const TChunk& chunk : work->Chunks)
        if (chunk.TooLong) return unreadable();

    std::size_t withText = 0;
    std::vector<std::size_t> faults; // indexes of damaged lines in the file, in order
    std::vector<const char*> reasons;
    for (const TChunk& chunk : work->Chunks) {
        faults.insert(faults.end(), chunk.Faults.begin(), chunk.Faults.end());
        reasons.insert(reasons.end(), chunk.Reasons.begin(), chunk.Reasons.end());
        withText += chunk.WithText;
    }

    std::vector<TBadLine> bad;
    std::vector<std::string> damaged;
    std::size_t unused = 0;
    std::vector<int> numbers; // of the lines kept, in files that are checked for order
    if (!faults.empty() || checkOrder) {
        std::size_t kept = 0;
        for (std::size_t i = 0, f = 0; i < lines.size(); ++i) {
            if (f < faults.size() && faults[f] == i) {
                bad.push_back({static_cast<int>(i + 1), reasons[f++]});
                damaged.emplace_back(text + lines[i].Offset(), lines[i].Size());
                unused += lines[i].Size();
                continue;
            }
            if (checkOrder) numbers.push_back(static_cast<int>(i + 1));
            lines[kept++] = lines[i];
        }
        lines.resize(kept);
    }
    const bool anyRead = withText > faults.size(); // only lines with text are ever damaged
    // The load read every byte; a search reads a few lines, and a large
    // file's pages held by this process from the load on would only add to
    // its memory. Those of the file stay in the system's cache.
    bytes.ReleaseResidentPages();

    {
        std::lock_guard<std::recursive_mutex> change(changeLock_);
        rewritesDone_ = 0; // new lines: the load-time rewrites run again
    }
    std::unique_lock<std::shared_mutex> guard(lock_);
    DropKeySetsLocked();
    base_ = std::move(bytes);
    added_.clear();
    lines_ = std::move(lines);
    linesAsLoaded_ = true;
    unusedBytes_ = unused;
    ResetKeyStoreLocked(); // the new spans know no headword yet
    badLines_ = std::move(bad);
    damagedLines_ = std::move(damaged);
    outOfOrder_.clear();
    if (checkOrder) SortLoadedLinesLocked(numbers);
    fileDate_ = modified;
    // Not one line could be read (lines of another key kind, say): a failure,
    // though the damaged lines are kept to be written back.
    return anyRead || damagedLines_.empty();
}

void TCustomSlownikHasla::SortLoadedLinesLocked(const std::vector<int>& numbers) {
    const auto before = [&](std::size_t a, std::size_t b) {
        return CompareLangWords(HeadwordLocked(a), HeadwordLocked(b), compareAlphabet_, StandardCompareFlags) < 0;
    };
    for (std::size_t i = 1; i < lines_.size(); ++i)
        if (before(i, i - 1)) outOfOrder_.push_back(numbers[i]);
    if (outOfOrder_.empty()) return;
    std::vector<std::size_t> order(lines_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), before);
    TLineSpans sorted;
    sorted.reserve(lines_.size());
    for (const std::size_t i : order)
        sorted.push_back(lines_[i]);
    lines_ = std::move(sorted);
}

std::string TSlownikHaslaLocal::StoredText() const {
    TSharedHold guard(*this);
    std::size_t size = 0;
    for (const TLineSpan& line : lines_)
        size += line.Size() + 2;
    for (const std::string& line : damagedLines_)
        size += line.size() + 2;
    std::string data;
    data.reserve(size);
    for (const TLineSpan& line : lines_) {
        data += StoredLocked(line);
        data += "\r\n";
    }
    // Lines the load could not read go back as they were, after the rest.
    for (const std::string& line : damagedLines_) {
        data += line;
        data += "\r\n";
    }
    return data;
}

bool TSlownikHaslaLocal::SaveToFile(const std::string& name, bool skipIfEmpty) {
    const std::string data = StoredText();
    if (skipIfEmpty && data.empty()) {
        // Nothing there (a link to nothing included) is what was asked.
        struct stat st {};
        return (::stat(name.c_str(), &st) != 0 && errno == ENOENT) || DeleteRegularFile(name);
    }
    return WriteFileAtomically(name, data);
}

bool TSlownikHaslaLocal::DeleteFile(const std::string& name) {
    return DeleteRegularFile(name);
}

std::filesystem::file_time_type TSlownikHaslaLocal::FileDate() const {
    TSharedHold guard(*this);
    return fileDate_;
}
