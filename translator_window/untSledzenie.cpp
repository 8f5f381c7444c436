#include "translator_window/untSledzenie.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

#include "foundation/untStreams.h"

void FreeWordChain(TSledzSlowo* first) {
    while (first) {
        TSledzSlowo* next = first->Next;
        delete first;
        first = next;
    }
}

TSledzSlowa::~TSledzSlowa() { FreeWordChain(first_); }

TSledzSlowo& TSledzSlowa::Append(const TSledzSlowo& word) {
    auto* added = new TSledzSlowo(word);
    added->Prev = last_;
    added->Next = nullptr;
    added->Index = last_ ? last_->Index + 1 : 0;
    if (last_)
        last_->Next = added;
    else
        first_ = added;
    last_ = added;
    return *added;
}

TSledzSlowo* TSledzSlowa::Release() {
    TSledzSlowo* first = first_;
    first_ = last_ = nullptr;
    return first;
}

TSledzOkno::TSledzOkno() = default;

TSledzOkno::~TSledzOkno() { Clear(); }

void TSledzOkno::Clear() {
    TSledzZdanie* segment = FirstSegment;
    while (segment) {
        TSledzZdanie* next = segment->Next;
        FreeWordChain(segment->FirstWord);
        delete segment;
        segment = next;
    }
    FirstSegment = LastSegment = nullptr;
    TextLength = 0;
}

void TSledzOkno::FreeSegmentWords(TSledzZdanie& segment) {
    FreeWordChain(segment.FirstWord);
    segment.FirstWord = nullptr;
}

void TSledzOkno::Append(TSledzZdanie* segment) {
    segment->Prev = LastSegment;
    segment->Next = nullptr;
    if (LastSegment)
        LastSegment->Next = segment;
    else
        FirstSegment = segment;
    LastSegment = segment;
}

TSledzZdanie* TSledzOkno::AddSegment(std::int32_t start, std::int32_t end, TSledzSlowo* firstWord) {
    auto* segment = new TSledzZdanie;
    segment->Start = start;
    segment->End = end;
    segment->FirstWord = firstWord;
    segment->Ordinal = LastSegment ? LastSegment->Ordinal + 1 : 0;
    Append(segment);
    return segment;
}

std::size_t TSledzOkno::SegmentCount() const {
    std::size_t count = 0;
    for (const TSledzZdanie* s = FirstSegment; s; s = s->Next) ++count;
    return count;
}

TSledzZdanie TSledzOkno::SegmentByOrdinal(std::int32_t n) const {
    for (const TSledzZdanie* s = FirstSegment; s; s = s->Next)
        if (s->Ordinal >= n) return s->Ordinal == n ? *s : DefaultSegment;
    return DefaultSegment;
}

TSledzZdanie TSledzOkno::SegmentAt(std::int32_t position) const {
    for (const TSledzZdanie* s = FirstSegment; s; s = s->Next)
        if (s->End > position) return s->Start <= position ? *s : DefaultSegment;
    return DefaultSegment;
}

TSledzSlowo TSledzOkno::WordAt(std::int32_t position) const {
    const TSledzZdanie segment = SegmentAt(position);
    const std::int32_t relative = position - segment.Start;
    for (const TSledzSlowo* w = segment.FirstWord; w; w = w->Next)
        if (w->Start <= relative && relative <= w->End) return *w;
    return DefaultWord;
}

std::int32_t TSledzOkno::WordIndex(const TSledzSlowo& word) {
    std::int32_t count = 0;
    for (const TSledzSlowo* w = word.Prev; w; w = w->Prev) ++count;
    return count;
}

TSledzSlowo TSledzOkno::WordByIndex(std::int32_t n) const {
    if (n < 0) return DefaultWord;
    for (const TSledzZdanie* s = FirstSegment; s; s = s->Next)
        for (const TSledzSlowo* w = s->FirstWord; w; w = w->Next)
            if (n-- == 0) return *w;
    return DefaultWord;
}

TSledzSlowo TSledzOkno::SegmentWord(std::int32_t ordinal, std::int32_t n) const {
    const TSledzZdanie segment = SegmentByOrdinal(ordinal);
    if (n < 0) return DefaultWord;
    for (const TSledzSlowo* w = segment.FirstWord; w; w = w->Next)
        if (n-- == 0) return *w;
    return DefaultWord;
}

void TSledzOkno::ApplyEdit(std::int32_t caret, std::int32_t newLength) {
    const std::int32_t d = newLength - TextLength;
    if (d == 0) return;
    // Where the edit began: an insertion put d characters at a, a deletion
    // took -d characters from a.
    const std::int32_t a = d > 0 ? caret - d : caret;
    TSledzZdanie* s = FirstSegment;
    while (s && s->End < a) s = s->Next;
    for (; s; s = s->Next) {
        const bool touched = d > 0 ? (s->Start <= a && a <= s->End) : (a >= s->Start + d);
        if (touched) {
            if (d > 0) {
                for (TSledzSlowo* w = s->FirstWord; w; w = w->Next) {
                    if (s->Start + w->Start >= a) w->Start += d;
                    if (s->Start + w->End >= a) w->End += d;
                }
            } else {
                // c: where the deletion starts within the segment; k: how many
                // deleted characters lie at or after the segment's start.
                const std::int32_t c = std::max(a - s->Start, 0);
                const std::int32_t k = -d - (std::max(s->Start, a) - a);
                for (TSledzSlowo* w = s->FirstWord; w; w = w->Next) {
                    if (w->Start >= c) w->Start = std::max(w->Start - k, c);
                    if (w->End >= c) w->End = std::max(w->End - k, c);
                    if (w->End <= w->Start) {
                        w->Text.clear();
                        w->Headword.clear();
                    }
                }
            }
        }
        if (a < s->Start) s->Start = std::max(s->Start + d, a);
        if (a <= s->End) s->End = std::max(s->End + d, a);
        if (s->End <= s->Start) {
            s->Start = s->End = -1;
            FreeSegmentWords(*s);
        }
    }
    TextLength = newLength;
}

bool TSledzOkno::ReplaceSegmentWords(std::int32_t ordinal, std::int32_t newLength, TSledzSlowo* firstWord) {
    TSledzZdanie* target = FirstSegment;
    while (target && target->Ordinal < ordinal) target = target->Next;
    if (!target) return false;
    FreeSegmentWords(*target);
    target->FirstWord = firstWord;
    if (newLength != TextLength) {
        const std::int32_t d = newLength - TextLength;
        target->End += d;
        if (target->Start >= target->End) target->Start = target->End = -1;
        for (TSledzZdanie* s = target->Next; s; s = s->Next) {
            s->Start += d;
            s->End += d;
        }
        TextLength = newLength;
    }
    return true;
}

namespace {

void WriteFormBlock(std::ostream& stream, const TFormBlock& b) {
    for (int value : {b.Number, b.Case, b.Gender, b.SourceTense, b.Person, b.TenseMood, b.VerbGender, b.Number2,
                      b.WordClass, b.Voice})
        StreamWriteInt(stream, value);
}

void ReadFormBlock(std::istream& stream, TFormBlock& b) {
    for (int* value : {&b.Number, &b.Case, &b.Gender, &b.SourceTense, &b.Person, &b.TenseMood, &b.VerbGender,
                       &b.Number2, &b.WordClass, &b.Voice})
        *value = StreamReadInt(stream);
}

} // namespace

void TSledzOkno::SaveToStream(std::ostream& stream) const {
    StreamWriteInt(stream, TextLength);
    for (const TSledzZdanie* s = FirstSegment; s; s = s->Next) {
        StreamWriteByte(stream, 1);
        StreamWriteInt(stream, s->Start);
        StreamWriteInt(stream, s->End);
        StreamWriteInt(stream, s->Ordinal);
        for (const TSledzSlowo* w = s->FirstWord; w; w = w->Next) {
            StreamWriteByte(stream, 1);
            StreamWriteInt(stream, w->Start);
            StreamWriteInt(stream, w->End);
            StreamWriteInt(stream, w->Index);
            StreamWriteString(stream, w->Text);
            StreamWriteString(stream, w->Headword);
            WriteFormBlock(stream, w->FormBlock);
            StreamWriteByte(stream, w->Flag);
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
bool WithinStoredText(const TSledzZdanie& s, std::int32_t length) {
    if (s.Ordinal < 0 || s.Ordinal == std::numeric_limits<std::int32_t>::max()) return false;
    if (s.Start == -1 && s.End == -1) return true;
    if (s.Start < 0 || s.Start > s.End || s.End > length) return false;
    for (const TSledzSlowo* w = s.FirstWord; w; w = w->Next)
        if (w->Start > length - s.Start || w->End > length - s.Start) return false;
    return true;
}

} // namespace

bool TSledzOkno::LoadFromStream(std::istream& stream) {
    Clear();
    TextLength = StreamReadInt(stream);
    if (TextLength < 0) stream.setstate(std::ios::failbit);
    // A read past the end gives byte 0 and fails the stream, so a cut
    // stream ends every loop and is caught by the test after it.
    while (StreamReadByte(stream) != 0) {
        auto* segment = new TSledzZdanie;
        Append(segment);
        segment->Start = StreamReadInt(stream);
        segment->End = StreamReadInt(stream);
        segment->Ordinal = StreamReadInt(stream);
        TSledzSlowo* last = nullptr;
        while (StreamReadByte(stream) != 0) {
            auto* word = new TSledzSlowo;
            word->Prev = last;
            if (last)
                last->Next = word;
            else
                segment->FirstWord = word;
            last = word;
            word->Start = StreamReadInt(stream);
            word->End = StreamReadInt(stream);
            word->Index = StreamReadInt(stream);
            word->Text = StreamReadString(stream);
            word->Headword = StreamReadString(stream);
            ReadFormBlock(stream, word->FormBlock);
            word->Flag = StreamReadByte(stream);
        }
        if (!stream.fail() && !WithinStoredText(*segment, TextLength)) stream.setstate(std::ios::failbit);
        if (stream.fail()) break;
    }
    if (stream.fail()) {
        Clear();
        return false;
    }
    return true;
}
