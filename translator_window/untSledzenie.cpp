/*
 * Tracks where the sentences and words of a text lie, stored in packed columns to keep long texts
 * small. Segments have absolute bounds and the number of their first word (First); the words of
 * all segments follow each other in one sequence, with bounds relative to their segment.
 * AddSegment appends in text order, ApplyEdit and ReplaceSegmentWords follow changes of the text,
 * and the lookups build TSledzZdanie and TSledzSlowo records on request. TextLength has to match
 * the text before an edit, because ApplyEdit derives the edit from the difference.
 */
#include "translator_window/untSledzenie.h"

#include <algorithm>
#include <array>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>

#include "foundation/untStreams.h"

namespace {

// The form block's fields in the order the tracking stream keeps them.
constexpr std::array<int TFormBlock::*, 10> FormFields{
    &TFormBlock::Number,    &TFormBlock::Case,      &TFormBlock::Gender,     &TFormBlock::SourceTense,
    &TFormBlock::Person,    &TFormBlock::TenseMood, &TFormBlock::VerbGender, &TFormBlock::Number2,
    &TFormBlock::WordClass, &TFormBlock::Voice};

// Compares the fields listed in FormFields, the list that the hash, saving and loading also go
// through. Changing the list or its order changes the stream format as well.
bool SameForm(const TFormBlock& a, const TFormBlock& b) {
    for (int TFormBlock::*field : FormFields)
        if (a.*field != b.*field) return false;
    return true;
}

// A bound kept in 16 bits (the lowest value marks bounds kept aside).
bool Fits(std::int32_t bound) {
    return bound > -32768 && bound <= 32767;
}

} // namespace

TSledzSlowo& TSledzSlowa::Append(const TSledzSlowo& word) {
    TSledzSlowo& added = words_.emplace_back(word);
    // The caller's Index is overwritten with the place in this list, so the third word gets 2.
    // Place -1 says that the word does not belong to a tracking yet.
    added.Index = static_cast<std::int32_t>(words_.size()) - 1;
    added.Place = -1;
    return added;
}

std::vector<TSledzSlowo> TSledzSlowa::Release() {
    std::vector<TSledzSlowo> words(std::make_move_iterator(words_.begin()),
                                   std::make_move_iterator(words_.end()));
    words_.clear();
    return words;
}

// The set of known attributes holds only ids; hash and equality look the contents up in the table.
// An entry therefore has to be in the table before its id is searched or inserted. Both use the
// same fields, so equal entries get equal hashes.
std::size_t TSledzOkno::TAttributesHash::operator()(std::uint32_t id) const {
    const TAttributes& a = (*Table)[id];
    std::size_t h = std::hash<std::string>()(a.Text) * 31 + std::hash<std::string>()(a.Headword);
    for (int TFormBlock::*field : FormFields)
        h = h * 31 + static_cast<std::size_t>(a.FormBlock.*field);
    return h * 31 + a.Flag;
}

bool TSledzOkno::TAttributesEqual::operator()(std::uint32_t a, std::uint32_t b) const {
    const TAttributes& x = (*Table)[a];
    const TAttributes& y = (*Table)[b];
    return x.Text == y.Text && x.Headword == y.Headword && x.Flag == y.Flag &&
           SameForm(x.FormBlock, y.FormBlock);
}

// Numbers are stored with the low byte first, so reading starts at the highest byte: at width 2
// the bytes 0x34, 0x12 give 0x1234.
std::uint32_t TSledzOkno::TPackedNumbers::operator[](std::size_t i) const {
    std::uint32_t n = 0;
    for (std::size_t b = width_; b-- > 0;)
        n = (n << 8) | bytes_[i * width_ + b];
    return n;
}

void TSledzOkno::TPackedNumbers::Set(std::size_t i, std::uint32_t n) {
    // Has to come before the loop, which would cut off the high bytes of a number wider than
    // width_.
    Widen(n);
    for (std::size_t b = 0; b < width_; ++b, n >>= 8)
        bytes_[i * width_ + b] = static_cast<std::uint8_t>(n);
}

void TSledzOkno::TPackedNumbers::Resize(std::size_t size) {
    bytes_.resize(size * width_, 0);
}

void TSledzOkno::TPackedNumbers::Insert(std::size_t at, const std::vector<std::uint32_t>& numbers) {
    // All numbers are tried first, because the packing and the insert offset below both depend on
    // the final width.
    for (const std::uint32_t n : numbers)
        Widen(n);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(numbers.size() * width_);
    for (std::uint32_t n : numbers)
        for (std::size_t b = 0; b < width_; ++b, n >>= 8)
            bytes.push_back(static_cast<std::uint8_t>(n));
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(at * width_), bytes.begin(), bytes.end());
}

void TSledzOkno::TPackedNumbers::Erase(std::size_t first, std::size_t last) {
    bytes_.erase(bytes_.begin() + static_cast<std::ptrdiff_t>(first * width_),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(last * width_));
}

void TSledzOkno::TPackedNumbers::Free() {
    // The swap with an empty deque gives the memory back, which clear does not promise.
    std::deque<std::uint8_t>().swap(bytes_);
    width_ = 2;
}

// Finds the smallest width that holds n and repacks every entry when it grows. 70000 shifted right
// by 16 bits is 1, by 24 bits 0, so it needs 3 bytes. The limit of 4 also keeps the shift below 32
// bits, where it would be undefined.
void TSledzOkno::TPackedNumbers::Widen(std::uint32_t n) {
    std::size_t width = width_;
    while (width < 4 && n >> (8 * width) != 0)
        ++width;
    if (width == width_) return;
    const std::size_t size = bytes_.size() / width_;
    std::deque<std::uint8_t> wider;
    for (std::size_t i = 0; i < size; ++i) {
        // Read with the old width, which is why width_ changes only after the loop.
        std::uint32_t m = (*this)[i];
        for (std::size_t b = 0; b < width; ++b, m >>= 8)
            wider.push_back(static_cast<std::uint8_t>(m));
    }
    bytes_.swap(wider);
    width_ = width;
}

namespace {

// The marks of bounds kept aside, by width: the start that marks them and
// the length that tells the segment's shared bounds.
constexpr std::int32_t NarrowAside = 2047, WideAside = -32768;
constexpr std::uint32_t NarrowAway = 31, WideAway = 255;

} // namespace

// Two bytes hold a start from 0 to 2046 and a length up to 31; three bytes hold a start from
// -32767 to 32767 and a length up to 254. The start next to each range is kept free as a mark. An
// End before Start never fits, because the length is stored unsigned.
bool TSledzOkno::TPackedBounds::FitsWidth(TBounds bounds, std::size_t width) {
    if (bounds.End < bounds.Start) return false;
    if (width == 2) return bounds.Start >= 0 && bounds.Start < NarrowAside && bounds.End - bounds.Start <= 31;
    return bounds.Start > WideAside && bounds.Start <= 32767 && bounds.End - bounds.Start < 255;
}

// Fills bounds only for Kept; for the other kinds the caller finds them elsewhere. In two bytes
// the start takes the upper 11 bits and the length the lower 5: bounds 100 to 107 are stored as
// 100 * 32 + 7 = 3207, which gives 100 and 7 again.
TSledzOkno::TPackedBounds::TKind TSledzOkno::TPackedBounds::Get(std::size_t i, TBounds& bounds) const {
    const std::size_t at = i * width_;
    const std::uint32_t low = bytes_[at] | static_cast<std::uint32_t>(bytes_[at + 1]) << 8;
    std::int32_t start;
    std::uint32_t length;
    if (width_ == 2) {
        start = static_cast<std::int32_t>(low >> 5);
        length = low & 31;
        if (start == NarrowAside) return length == NarrowAway ? TKind::Away : TKind::Far;
    } else {
        // The cast to 16 signed bits brings back a negative start.
        start = static_cast<std::int16_t>(low);
        length = bytes_[at + 2];
        if (start == WideAside) return length == WideAway ? TKind::Away : TKind::Far;
    }
    bounds = {start, start + static_cast<std::int32_t>(length)};
    return TKind::Kept;
}

// Writes without checking: a length above 31 would run into the start's bits at width 2, so
// callers test the bounds with Fits or FitsWide first or pass a mark.
void TSledzOkno::TPackedBounds::Put(std::size_t i, std::int32_t start, std::uint32_t length) {
    const std::size_t at = i * width_;
    if (width_ == 2) {
        const std::uint32_t v = static_cast<std::uint32_t>(start) << 5 | length;
        bytes_[at] = static_cast<std::uint8_t>(v);
        bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    } else {
        bytes_[at] = static_cast<std::uint8_t>(start);
        bytes_[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(start) >> 8);
        bytes_[at + 2] = static_cast<std::uint8_t>(length);
    }
}

void TSledzOkno::TPackedBounds::SetKept(std::size_t i, TBounds bounds) {
    Put(i, bounds.Start, static_cast<std::uint32_t>(bounds.End - bounds.Start));
}

// Marks the word only; the bounds themselves belong in away_ or far_. Both marks use the reserved
// start, Away with the largest length and Far with length 0.
void TSledzOkno::TPackedBounds::SetAside(std::size_t i, TKind kind) {
    const bool away = kind == TKind::Away;
    if (width_ == 2)
        Put(i, NarrowAside, away ? NarrowAway : 0);
    else
        Put(i, WideAside, away ? WideAway : 0);
}

// Copies raw bytes, marks included; for a Far word the caller has to move its entry in far_ too.
void TSledzOkno::TPackedBounds::Copy(std::size_t to, std::size_t from) {
    for (std::size_t b = 0; b < width_; ++b)
        bytes_[to * width_ + b] = bytes_[from * width_ + b];
}

void TSledzOkno::TPackedBounds::Insert(std::size_t at, std::size_t n) {
    // The new entries are zero, which reads as kept bounds 0 to 0 until they are set.
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(at * width_), n * width_, 0);
}

void TSledzOkno::TPackedBounds::Erase(std::size_t first, std::size_t last) {
    bytes_.erase(bytes_.begin() + static_cast<std::ptrdiff_t>(first * width_),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(last * width_));
}

void TSledzOkno::TPackedBounds::Resize(std::size_t size) {
    bytes_.resize(size * width_, 0);
}

// Repacks two-byte bounds into three bytes and carries the marks over unchanged. Get still reads
// the old layout here, since width_ of this object changes last.
void TSledzOkno::TPackedBounds::Widen() {
    if (width_ == 3) return;
    TPackedBounds wide;
    wide.width_ = 3;
    const std::size_t count = size();
    wide.Resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        TBounds bounds{0, 0};
        const TKind kind = Get(i, bounds);
        if (kind == TKind::Kept)
            wide.SetKept(i, bounds);
        else
            wide.SetAside(i, kind);
    }
    bytes_.swap(wide.bytes_);
    width_ = 3;
}

void TSledzOkno::TPackedBounds::Free() {
    std::deque<std::uint8_t>().swap(bytes_);
    width_ = 2;
}

// Hash and equality hold the address of this object's table_, through which they read the contents
// behind the ids in known_.
TSledzOkno::TSledzOkno() : known_(16, TAttributesHash{&table_}, TAttributesEqual{&table_}) {
    Clear();
}

void TSledzOkno::Clear() {
    segments_.clear();
    ordinals_.clear();
    indices_.clear();
    // The tables of a long text go back to the system with it.
    std::deque<TSegment>().swap(segments_);
    std::deque<std::int32_t>().swap(ordinals_);
    std::unordered_map<std::uint32_t, TBounds>().swap(away_);
    bounds_.Free();
    std::unordered_map<std::uint32_t, TBounds>().swap(far_);
    attributes_.Free();
    std::deque<std::int32_t>().swap(indices_);
    std::vector<TAttributes>().swap(table_);
    known_.clear();
    known_.rehash(0);
    // Entry 0 stands for empty attributes, which lets a missing attributes_ column mean 0 for
    // every word. It goes into the table before its id goes into known_, whose hash reads the
    // table.
    table_.emplace_back();
    known_.insert(0);
    TextLength = 0;
}

// Returns one id for equal attributes, so words that repeat share an entry. The candidate is
// appended first, because the set can only compare table entries: if the new entry 2 equals entry
// 1, the insert is refused, entry 2 is taken off again and 1 is returned.
std::uint32_t TSledzOkno::Intern(TAttributes attributes) {
    if (attributes.Text.empty() && attributes.Headword.empty() && attributes.Flag == 0 &&
        SameForm(attributes.FormBlock, TFormBlock{}))
        return 0;
    table_.push_back(std::move(attributes));
    const auto id = static_cast<std::uint32_t>(table_.size() - 1);
    const auto [at, added] = known_.insert(id);
    if (!added) table_.pop_back();
    return *at;
}

std::uint32_t TSledzOkno::AttributesOf(std::size_t word) const {
    // As long as no word has attributes the column stays empty, and that reads as id 0.
    return attributes_.empty() ? 0 : attributes_[word];
}

std::int32_t TSledzOkno::OrdinalOf(std::size_t segment) const {
    return ordinals_.empty() ? static_cast<std::int32_t>(segment) : ordinals_[segment];
}

// While every ordinal equals its segment's place no column is kept. The first one that differs
// creates it: with three segments, SetOrdinal(2, 5) fills in 0, 1, 2 and then changes the last to
// 5.
void TSledzOkno::SetOrdinal(std::size_t segment, std::int32_t ordinal) {
    if (ordinals_.empty()) {
        if (ordinal == static_cast<std::int32_t>(segment)) return;
        for (std::size_t i = 0; i < segments_.size(); ++i)
            ordinals_.push_back(static_cast<std::int32_t>(i));
    }
    ordinals_[segment] = ordinal;
}

TSledzOkno::TBounds TSledzOkno::AwayOf(std::size_t segment) const {
    // A segment without shared bounds gives 0 to 0, and SetBounds compares with the same value.
    if (away_.empty()) return {0, 0};
    const auto at = away_.find(static_cast<std::uint32_t>(segment));
    return at != away_.end() ? at->second : TBounds{0, 0};
}

// The words end where the next segment's First begins, or for the last segment at the total number
// of words. With First at 0, 4, 4 and 9 words the counts are 4, 0 and 5. A method that changes
// First or bounds_ has to keep to this order of reading.
std::uint32_t TSledzOkno::CountOf(std::size_t segment) const {
    const std::size_t end = segment + 1 < segments_.size() ? segments_[segment + 1].First : bounds_.size();
    return static_cast<std::uint32_t>(end - segments_[segment].First);
}

// A word's bounds are in one of three places: packed in the column, shared by its segment, or in
// far_ under the word's number. A Far mark without an entry gives -1 to -1.
TSledzOkno::TBounds TSledzOkno::BoundsOf(std::size_t word, std::size_t segment) const {
    TBounds kept{0, 0};
    const TPackedBounds::TKind kind = bounds_.Get(word, kept);
    if (kind == TPackedBounds::TKind::Kept) return kept;
    if (kind == TPackedBounds::TKind::Away) return AwayOf(segment);
    const auto at = far_.find(static_cast<std::uint32_t>(word));
    return at != far_.end() ? at->second : TBounds{-1, -1};
}

// Picks the cheapest place for the bounds: packed if they fit, then the segment's shared ones, and
// an entry of their own last. The word must already exist in bounds_.
void TSledzOkno::SetBounds(std::size_t word, std::size_t segment, TBounds bounds) {
    const auto key = static_cast<std::uint32_t>(word);
    if (bounds_.Fits(bounds)) {
        bounds_.SetKept(word, bounds);
    } else if (bounds == AwayOf(segment)) {
        bounds_.SetAside(word, TPackedBounds::TKind::Away);
    } else {
        bounds_.SetAside(word, TPackedBounds::TKind::Far);
        // With 12800 words the limit below is 12800 / 128 + 64 = 164 entries, so the 165th makes
        // all bounds wide.
        far_[key] = bounds;
        // Narrow bounds serve while few words need more; a text of long
        // sentences or words keeps them all wide instead of aside.
        if (!bounds_.Wide() && far_.size() > bounds_.size() / 128 + 64) WidenBounds();
        // The erase below would drop the entry just stored.
        return;
    }
    // The word may have been Far before; an entry left behind would waste memory and count towards
    // the limit.
    if (!far_.empty()) far_.erase(key);
}

// Once the column is wide, the far bounds that fit three bytes move into it; the others stay in
// far_ with their mark.
void TSledzOkno::WidenBounds() {
    bounds_.Widen();
    for (auto at = far_.begin(); at != far_.end();) {
        if (TPackedBounds::FitsWide(at->second)) {
            bounds_.SetKept(at->first, at->second);
            at = far_.erase(at);
        } else {
            ++at;
        }
    }
}

// Renumbers the far entries when words are put in or taken out: those before from stay, those from
// from up to to are dropped, and the rest move by by. Erasing words 4 to 6 calls it with 4, 7 and
// -3, so key 5 goes and key 9 becomes 6.
void TSledzOkno::MoveFarWords(std::uint32_t from, std::uint32_t to, std::int64_t by) {
    // Words appended after the last move none.
    if (far_.empty() || (from == to && from >= bounds_.size())) return;
    // Built as a new map, because a key changed in place could meet one that has not moved yet.
    std::unordered_map<std::uint32_t, TBounds> moved;
    for (const auto& [word, bounds] : far_) {
        if (word < from)
            moved.emplace(word, bounds);
        else if (word >= to)
            moved.emplace(static_cast<std::uint32_t>(word + by), bounds);
    }
    far_.swap(moved);
}

// Start and End stay relative to the segment, so callers add the segment's Start. Without an
// indices_ column the Index is the word's place in the segment.
TSledzSlowo TSledzOkno::WordRecord(std::size_t word, std::size_t segment, std::int32_t place) const {
    TSledzSlowo w;
    const TBounds bounds = BoundsOf(word, segment);
    w.Start = bounds.Start;
    w.End = bounds.End;
    w.Index = indices_.empty() ? place : indices_[word];
    const TAttributes& a = table_[AttributesOf(word)];
    w.Text = a.Text;
    w.Headword = a.Headword;
    w.FormBlock = a.FormBlock;
    w.Flag = a.Flag;
    w.Place = place;
    return w;
}

// The record is a copy: later edits do not reach it, and it has to be fetched again after one.
TSledzZdanie TSledzOkno::SegmentRecord(std::size_t place) const {
    const TSegment& s = segments_[place];
    TSledzZdanie z;
    z.Start = s.Start;
    z.End = s.End;
    z.Ordinal = OrdinalOf(place);
    z.Place = static_cast<std::int32_t>(place);
    z.WordCount = static_cast<std::int32_t>(CountOf(place));
    return z;
}

// Inserts the words of one segment at word number at, which has to equal that segment's First. The
// First values of later segments are left to the caller.
void TSledzOkno::PutWords(std::size_t at, std::size_t segment, const std::vector<TSledzSlowo>& words) {
    if (words.empty()) return;
    // The words without source text of a sentence share their bounds.
    for (const TSledzSlowo& w : words)
        if (!Fits(w.Start) || !Fits(w.End)) {
            // The first word with a bound outside 16 bits gives its bounds to the whole segment;
            // words with the same ones then need only the Away mark.
            away_[static_cast<std::uint32_t>(segment)] = {w.Start, w.End};
            break;
        }
    std::vector<std::uint32_t> attributes;
    bool anyAttributes = false, ownIndex = false;
    attributes.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const TSledzSlowo& w = words[i];
        attributes.push_back(Intern({w.Text, w.Headword, w.FormBlock, w.Flag}));
        anyAttributes = anyAttributes || attributes.back() != 0;
        ownIndex = ownIndex || w.Index != static_cast<std::int32_t>(i);
    }
    // The arrays of attributes and indices are kept as soon as one word
    // needs them, then for every word.
    const bool keepAttributes = anyAttributes || !attributes_.empty();
    const bool keepIndices = ownIndex || !indices_.empty();
    // The words already there get id 0, the empty attributes.
    if (anyAttributes && attributes_.empty()) attributes_.Resize(bounds_.size());
    if (ownIndex && indices_.empty()) {
        // Filled before bounds_ grows, because CountOf reads its size for the last segment. Each
        // earlier word gets its place within its segment, the value it stood for without the
        // column.
        indices_.resize(bounds_.size());
        for (std::size_t p = 0; p < segments_.size(); ++p)
            for (std::uint32_t i = 0, count = CountOf(p); i < count; ++i)
                indices_[segments_[p].First + i] = static_cast<std::int32_t>(i);
    }
    const auto offset = static_cast<std::ptrdiff_t>(at);
    // The old far entries move out of the way first, since SetBounds below adds new ones under the
    // numbers of the inserted words.
    MoveFarWords(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at),
                 static_cast<std::int64_t>(words.size()));
    bounds_.Insert(at, words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        SetBounds(at + i, segment, {words[i].Start, words[i].End});
    if (keepAttributes)
        attributes_.Insert(at, attributes);
    if (keepIndices) {
        std::vector<std::int32_t> indices;
        for (const TSledzSlowo& w : words)
            indices.push_back(w.Index);
        indices_.insert(indices_.begin() + offset, indices.begin(), indices.end());
    }
}

// Takes the words out of the dropped segments, whose places must be in ascending order, and closes
// the gaps in one pass. The segments themselves stay, with no words. With counts 2, 3, 4 and
// segment 1 dropped, words 5 to 8 become 2 to 5 and both later segments get First 2. Since write
// never passes first, no word is overwritten before it is copied.
void TSledzOkno::Compact(const std::vector<std::size_t>& dropped) {
    std::size_t write = 0;
    auto next = dropped.begin();
    std::unordered_map<std::uint32_t, TBounds> far;
    for (std::size_t p = 0; p < segments_.size(); ++p) {
        // The count reads the next segment's First, not yet moved.
        const std::uint32_t count = CountOf(p);
        const std::size_t first = segments_[p].First;
        segments_[p].First = static_cast<std::uint32_t>(write);
        if (next != dropped.end() && *next == p) {
            ++next;
            continue;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            TBounds kept{0, 0};
            // Far entries are collected under their new numbers; those of dropped words are not
            // taken along.
            if (!far_.empty() && bounds_.Get(first + i, kept) == TPackedBounds::TKind::Far)
                far.emplace(static_cast<std::uint32_t>(write + i), far_.at(static_cast<std::uint32_t>(first + i)));
            bounds_.Copy(write + i, first + i);
            if (!attributes_.empty()) attributes_.Set(write + i, attributes_[first + i]);
            if (!indices_.empty()) indices_[write + i] = indices_[first + i];
        }
        write += count;
    }
    // The columns are cut only now, because CountOf needed the old size up to the last segment.
    bounds_.Resize(write);
    far_.swap(far);
    if (!attributes_.empty()) attributes_.Resize(write);
    if (!indices_.empty()) indices_.resize(write);
}

void TSledzOkno::FreeSegmentWords(std::size_t place) {
    if (place >= segments_.size() || CountOf(place) == 0) return;
    Compact({place});
}

// Appends a segment whose ordinal is one above the previous one's. Segments have to come in text
// order, because SegmentAt and ApplyEdit stop or skip by position.
TSledzZdanie TSledzOkno::AddSegment(std::int32_t start, std::int32_t end, std::vector<TSledzSlowo> words) {
    const std::size_t place = segments_.size();
    const std::int32_t ordinal = place == 0 ? 0 : OrdinalOf(place - 1) + 1;
    // First is the word count before its words are added, so the new segment starts out empty and
    // PutWords fills it.
    segments_.push_back({start, end, static_cast<std::uint32_t>(bounds_.size())});
    if (!ordinals_.empty()) ordinals_.push_back(ordinal);
    PutWords(bounds_.size(), place, words);
    return SegmentRecord(place);
}

TSledzZdanie TSledzOkno::Segment(std::size_t place) const {
    return place < segments_.size() ? SegmentRecord(place) : DefaultSegment;
}

// Without a column the ordinal is the place. Otherwise the search ends at the first ordinal not
// below n, which relies on ascending ordinals.
TSledzZdanie TSledzOkno::SegmentByOrdinal(std::int32_t n) const {
    if (ordinals_.empty())
        return n >= 0 && static_cast<std::size_t>(n) < segments_.size() ? SegmentRecord(static_cast<std::size_t>(n))
                                                                         : DefaultSegment;
    for (std::size_t i = 0; i < segments_.size(); ++i)
        if (ordinals_[i] >= n) return ordinals_[i] == n ? SegmentRecord(i) : DefaultSegment;
    return DefaultSegment;
}

// A segment covers its Start but not its End. With segments 0 to 5 and 6 to 10, position 5 lies in
// the gap and gives the default, while position 6 gives the second. Deleted segments end at -1 and
// are passed over for any position in the text.
TSledzZdanie TSledzOkno::SegmentAt(std::int32_t position) const {
    for (std::size_t i = 0; i < segments_.size(); ++i)
        if (segments_[i].End > position)
            return segments_[i].Start <= position ? SegmentRecord(i) : DefaultSegment;
    return DefaultSegment;
}

// Unlike a segment, a word includes its End, so a caret right behind a word still finds it; where
// two words touch, the first one wins.
TSledzSlowo TSledzOkno::WordAt(std::int32_t position) const {
    const TSledzZdanie segment = SegmentAt(position);
    if (segment.Place < 0) return DefaultWord;
    const TSegment& s = segments_[static_cast<std::size_t>(segment.Place)];
    const std::int32_t relative = position - s.Start;
    for (std::uint32_t i = 0, count = CountOf(static_cast<std::size_t>(segment.Place)); i < count; ++i) {
        const TBounds b = BoundsOf(s.First + i, static_cast<std::size_t>(segment.Place));
        if (b.Start <= relative && relative <= b.End)
            return WordRecord(s.First + i, static_cast<std::size_t>(segment.Place), static_cast<std::int32_t>(i));
    }
    return DefaultWord;
}

// A word without a place (-1) gives 0.
std::int32_t TSledzOkno::WordIndex(const TSledzSlowo& word) {
    return std::max(word.Place, 0);
}

// Here n counts the words of the whole text, not of one segment. With First at 0, 2, 2 and 6
// words, word 3 leads to the third segment and its place 1; an empty segment covers no word and is
// stepped over.
TSledzSlowo TSledzOkno::WordByIndex(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= bounds_.size()) return DefaultWord;
    const auto word = static_cast<std::uint32_t>(n);
    // The last segment starting at or before the word that holds words.
    auto at = std::upper_bound(segments_.begin(), segments_.end(), word,
                               [](std::uint32_t w, const TSegment& s) { return w < s.First; });
    while (at != segments_.begin()) {
        --at;
        if (word < at->First + CountOf(static_cast<std::size_t>(at - segments_.begin())))
            return WordRecord(word, static_cast<std::size_t>(at - segments_.begin()),
                              static_cast<std::int32_t>(word - at->First));
    }
    return DefaultWord;
}

// Uses only the record's Place and reads the segment's current data, so the bounds in the record
// do not matter. A record without a place gives the default word, which SegmentWord relies on for
// an unknown ordinal.
TSledzSlowo TSledzOkno::WordOf(const TSledzZdanie& segment, std::int32_t n) const {
    if (segment.Place < 0 || static_cast<std::size_t>(segment.Place) >= segments_.size() || n < 0)
        return DefaultWord;
    const TSegment& s = segments_[static_cast<std::size_t>(segment.Place)];
    if (static_cast<std::uint32_t>(n) >= CountOf(static_cast<std::size_t>(segment.Place))) return DefaultWord;
    return WordRecord(s.First + static_cast<std::uint32_t>(n), static_cast<std::size_t>(segment.Place), n);
}

TSledzSlowo TSledzOkno::SegmentWord(std::int32_t ordinal, std::int32_t n) const {
    return WordOf(SegmentByOrdinal(ordinal), n);
}

// Takes the change of length as one insertion or one deletion, with caret being the position after
// it. From 20 to 23 characters with the caret at 8, d is 3 and a is 5; from 20 to 17, d is -3 and
// the characters 8 to 10 are gone. An unchanged length leaves everything as it is.
void TSledzOkno::ApplyEdit(std::int32_t caret, std::int32_t newLength) {
    const std::int32_t d = newLength - TextLength;
    if (d == 0) return;
    // Where the edit began: an insertion put d characters at a, a deletion
    // took -d characters from a.
    const std::int32_t a = d > 0 ? caret - d : caret;
    std::size_t i = 0;
    while (i < segments_.size() && segments_[i].End < a)
        ++i;
    std::vector<std::size_t> freed;
    for (; i < segments_.size(); ++i) {
        TSegment& s = segments_[i];
        const std::uint32_t count = CountOf(i);
        // An insertion touches a segment also at its two edges. A deletion touches it when it
        // reaches the segment's start or begins later: with a = 8 and d = -3, a Start up to 11
        // counts.
        const bool touched = d > 0 ? (s.Start <= a && a <= s.End) : (a >= s.Start + d);
        if (touched) {
            if (d > 0) {
                for (std::uint32_t k = 0; k < count; ++k) {
                    TBounds w = BoundsOf(s.First + k, i);
                    // A bound at the insertion point moves too, so text typed at a word's start
                    // pushes the word on and text typed at its end lengthens it. With a segment at
                    // 10, a word from 2 to 5 and one character inserted at 15, only the End moves,
                    // to 6.
                    if (s.Start + w.Start >= a) w.Start += d;
                    if (s.Start + w.End >= a) w.End += d;
                    SetBounds(s.First + k, i, w);
                }
            } else {
                // c: where the deletion starts within the segment; k: how many
                // deleted characters lie at or after the segment's start.
                const std::int32_t c = std::max(a - s.Start, 0);
                // Deleting 4 characters at 8 from a segment that starts at 10 gives c = 0 and k =
                // 4 - 2 = 2, the part taken from the segment itself.
                const std::int32_t k = -d - (std::max(s.Start, a) - a);
                for (std::uint32_t n = 0; n < count; ++n) {
                    TBounds w = BoundsOf(s.First + n, i);
                    // Bounds inside the deleted part fall back to its start c. With c = 2 and k =
                    // 3, a word from 1 to 4 keeps its Start and gets End 2.
                    if (w.Start >= c) w.Start = std::max(w.Start - k, c);
                    if (w.End >= c) w.End = std::max(w.End - k, c);
                    SetBounds(s.First + n, i, w);
                    if (w.End <= w.Start && !attributes_.empty() && attributes_[s.First + n] != 0) {
                        // A word deleted whole keeps its form but loses its texts.
                        TAttributes kept = table_[attributes_[s.First + n]];
                        // Changed in a copy and interned again, because other words may share the
                        // table entry.
                        kept.Text.clear();
                        kept.Headword.clear();
                        attributes_.Set(s.First + n, Intern(std::move(kept)));
                    }
                }
            }
        }
        // The segment moves after its words, whose arithmetic above needs the old Start. A bound
        // inside a deletion stops at a: a segment from 10 to 20 that loses 15 characters at 8 gets
        // 8 for both and is marked as deleted below.
        if (a < s.Start) s.Start = std::max(s.Start + d, a);
        if (a <= s.End) s.End = std::max(s.End + d, a);
        if (s.End <= s.Start) {
            s.Start = s.End = -1;
            // Only collected here, because Compact changes the First values this loop still reads.
            // A segment already without words is not listed.
            if (count > 0) freed.push_back(i);
        }
    }
    if (!freed.empty()) Compact(freed);
    // The next edit is measured against this length.
    TextLength = newLength;
}

// Works on the first segment whose ordinal is not below the given one, and returns false without a
// change when there is none. The new words need bounds relative to that segment.
bool TSledzOkno::ReplaceSegmentWords(std::int32_t ordinal, std::int32_t newLength,
                                     std::vector<TSledzSlowo> words) {
    std::size_t i = 0;
    while (i < segments_.size() && OrdinalOf(i) < ordinal)
        ++i;
    if (i == segments_.size()) return false;
    TSegment& target = segments_[i];
    // Read before anything is erased, since for the last segment it depends on the size of
    // bounds_.
    const std::uint32_t count = CountOf(i);
    const auto first = static_cast<std::ptrdiff_t>(target.First);
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    bounds_.Erase(target.First, target.First + count);
    MoveFarWords(target.First, target.First + count, -static_cast<std::int64_t>(count));
    if (!attributes_.empty()) attributes_.Erase(target.First, target.First + count);
    if (!indices_.empty()) indices_.erase(indices_.begin() + first, indices_.begin() + last);
    // The words of the later segments move back by the old count, then on
    // by the new one.
    for (std::size_t k = i + 1; k < segments_.size(); ++k)
        segments_[k].First -= count;
    // Between the two loops the target has no words and the later segments follow it directly, the
    // state in which PutWords counts correctly.
    PutWords(target.First, i, words);
    for (std::size_t k = i + 1; k < segments_.size(); ++k)
        segments_[k].First += static_cast<std::uint32_t>(words.size());
    if (newLength != TextLength) {
        // The whole difference is put down to this sentence: from 100 to 104 characters, its End
        // and the bounds of the segments after it move by 4.
        const std::int32_t d = newLength - TextLength;
        target.End += d;
        if (target.Start >= target.End) target.Start = target.End = -1;
        for (std::size_t k = i + 1; k < segments_.size(); ++k) {
            segments_[k].Start += d;
            segments_[k].End += d;
        }
        TextLength = newLength;
    }
    return true;
}

// Moves segments that start at from or later; one that merely reaches across from is not
// stretched. Word bounds are relative and need no change, and TextLength is left to the caller.
void TSledzOkno::ShiftSegments(std::int32_t from, std::int32_t by) {
    for (TSegment& s : segments_)
        if (s.Start >= from) {
            s.Start += by;
            s.End += by;
        }
}

// Writes the text length, then for every segment a 1, its bounds, its ordinal and its words, each
// word led by a 1 and the list closed by a 0. A last 0 ends the segments, so an empty tracking is
// its length and one 0. Shared attributes are written out for each word, which keeps the packing
// out of the format.
void TSledzOkno::SaveToStream(std::ostream& stream) const {
    StreamWriteInt(stream, TextLength);
    for (std::size_t place = 0; place < segments_.size(); ++place) {
        const TSegment& s = segments_[place];
        StreamWriteByte(stream, 1);
        StreamWriteInt(stream, s.Start);
        StreamWriteInt(stream, s.End);
        StreamWriteInt(stream, OrdinalOf(place));
        for (std::uint32_t i = 0, count = CountOf(place); i < count; ++i) {
            const std::size_t word = s.First + i;
            const TAttributes& a = table_[AttributesOf(word)];
            const TBounds bounds = BoundsOf(word, place);
            StreamWriteByte(stream, 1);
            StreamWriteInt(stream, bounds.Start);
            StreamWriteInt(stream, bounds.End);
            StreamWriteInt(stream, indices_.empty() ? static_cast<std::int32_t>(i) : indices_[word]);
            StreamWriteString(stream, a.Text);
            StreamWriteString(stream, a.Headword);
            for (int TFormBlock::*field : FormFields)
                StreamWriteInt(stream, a.FormBlock.*field);
            StreamWriteByte(stream, a.Flag);
        }
        StreamWriteByte(stream, 0);
    }
    StreamWriteByte(stream, 0);
}

namespace {

// Whether a segment read from a stream lies within the text it was stored
// with: a deleted one has both bounds -1. Its words may lie before it (a
// word that the translation added has no source text), never past the
// text's end. Positions from a damaged file would otherwise be moved by
// every edit until they overflow.
bool WithinStoredText(std::int32_t start, std::int32_t end, std::int32_t ordinal,
                      const std::vector<TSledzSlowo>& words, std::int32_t length) {
    // The largest ordinal is refused because AddSegment adds one to the ordinal before it.
    if (ordinal < 0 || ordinal == std::numeric_limits<std::int32_t>::max()) return false;
    if (start == -1 && end == -1) return true;
    if (start < 0 || start > end || end > length) return false;
    // Compared by subtraction, because start + w.End could overflow while length - start cannot.
    // With length 100 and start 90, a word may reach at most 10.
    for (const TSledzSlowo& w : words)
        if (w.Start > length - start || w.End > length - start) return false;
    return true;
}

} // namespace

// Rebuilds the tracking through AddSegment, so the columns are packed anew. Every failure, damaged
// values included, goes through the stream's fail state and ends with an empty tracking and false.
bool TSledzOkno::LoadFromStream(std::istream& stream) {
    Clear();
    TextLength = StreamReadInt(stream);
    // Failing the stream sends a negative length down the same path as a cut file.
    if (TextLength < 0) stream.setstate(std::ios::failbit);
    // A read past the end gives byte 0 and fails the stream, so a cut
    // stream ends every loop and is caught by the test after it.
    std::vector<TSledzSlowo> words;
    while (StreamReadByte(stream) != 0) {
        const std::int32_t start = StreamReadInt(stream);
        const std::int32_t end = StreamReadInt(stream);
        const std::int32_t ordinal = StreamReadInt(stream);
        words.clear();
        while (StreamReadByte(stream) != 0) {
            TSledzSlowo& word = words.emplace_back();
            word.Start = StreamReadInt(stream);
            word.End = StreamReadInt(stream);
            word.Index = StreamReadInt(stream);
            word.Text = StreamReadString(stream);
            word.Headword = StreamReadString(stream);
            for (int TFormBlock::*field : FormFields)
                word.FormBlock.*field = StreamReadInt(stream);
            word.Flag = StreamReadByte(stream);
            if (stream.fail()) break;
        }
        if (!stream.fail() && !WithinStoredText(start, end, ordinal, words, TextLength))
            stream.setstate(std::ios::failbit);
        if (stream.fail()) break;
        AddSegment(start, end, std::move(words));
        // AddSegment has numbered the segment by its predecessor; the stored ordinal replaces that
        // and creates the column only if it is needed.
        SetOrdinal(segments_.size() - 1, ordinal);
        words = {};
    }
    if (stream.fail()) {
        Clear();
        return false;
    }
    return true;
}
