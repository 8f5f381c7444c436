#pragma once
// The word tracking of one pane of a translation tab: for every translated
// sentence a segment of the pane's text, and inside it the tracked words,
// with their positions kept right while the user edits the pane. The
// translation run fills it; the translation window finds the word under the
// mouse and its counterpart in the other pane through it; the workspace file
// keeps it as the tracking stream.
//
// Positions here are 0-based and count the pane's text with one character
// per paragraph break (the control's text of untControlText.h, whose
// positions are these plus 1). A segment's bounds are positions in the
// pane; a word's bounds are relative to its segment's Start. End is the
// position after the last character.
//
// A pane of a long text tracks millions of words, so the tracking keeps
// them compactly: the bounds of every word in one array in segment order,
// each as a start and a length in two bytes, or three once a text's long
// sentences or words need them (a word without source text, whose bounds
// point before its segment, and the rare one beyond reach are kept aside),
// and a translation word's texts and form
// as a number into a table of the distinct ones (a text repeats its words),
// in two bytes while the table is that small; a segment keeps where its
// words begin, not how many they are. Records are made only for the copies
// handed out.
//
// Plain C++; the window thread owns a tracking, a worker reaches it only
// through calls handed to the window thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "morphology/untFormBlock.h"

// One tracked word, as a run builds it and as the tracking hands out copies.
struct TSledzSlowo {
    std::int32_t Start = -1;
    std::int32_t End = -1;
    std::int32_t Index = -1; // 0 for the first word of a segment, then +1
    std::string Text;        // translation words: the engine word's text (8-bit)
    std::string Headword;    // translation words: the lemma of the chosen reading
    TFormBlock FormBlock;    // translation words: the form of the generated word
    std::uint8_t Flag = 0;   // kept and stored, not interpreted
    // In a copy handed out: the number of words before it in its segment;
    // -1 in the default word and in words being built.
    std::int32_t Place = -1;
};

// One tracked segment (a translated top-level sentence), as handed out.
struct TSledzZdanie {
    std::int32_t Start = -1; // both -1 once the segment's text was deleted
    std::int32_t End = -1;
    std::int32_t Ordinal = -1;
    // Its number in the segment list and its number of words; -1 and 0 in
    // the default segment.
    std::int32_t Place = -1;
    std::int32_t WordCount = 0;
};

// The words of a segment being built.
class TSledzSlowa {
  public:
    // Appends a copy of the word; Index is the word's place in the chain.
    // The reference lasts as long as the chain (appending keeps it).
    TSledzSlowo& Append(const TSledzSlowo& word);
    // Hands the words on (AddSegment, ReplaceSegmentWords) and empties the
    // chain.
    std::vector<TSledzSlowo> Release();
    void Clear() { words_.clear(); }

  private:
    std::deque<TSledzSlowo> words_;
};

class TSledzOkno {
  public:
    TSledzOkno();
    TSledzOkno(const TSledzOkno&) = delete;
    TSledzOkno& operator=(const TSledzOkno&) = delete;

    // Returned when nothing matches: bounds and numbers -1, no words.
    TSledzZdanie DefaultSegment;
    TSledzSlowo DefaultWord;
    // The pane's text length the positions refer to; 0 when cleared.
    std::int32_t TextLength = 0;

    void Clear();
    // Frees the words of the segment at the place in the list.
    void FreeSegmentWords(std::size_t place);
    // Appends a segment with the last segment's ordinal + 1 (0 for the
    // first) and the words; answers the segment.
    TSledzZdanie AddSegment(std::int32_t start, std::int32_t end, std::vector<TSledzSlowo> words = {});

    // Copies; the default records when nothing matches.
    std::size_t SegmentCount() const { return segments_.size(); }
    std::size_t WordCount() const { return bounds_.size(); }
    // The segment at the place in the list (0 the first).
    TSledzZdanie Segment(std::size_t place) const;
    // The first segment whose ordinal is not below n, when it is n.
    TSledzZdanie SegmentByOrdinal(std::int32_t n) const;
    // The first segment whose End is after the position, when its Start is
    // at or before it.
    TSledzZdanie SegmentAt(std::int32_t position) const;
    // In the segment at the position, the first word with
    // Start <= position - segment Start <= End.
    TSledzSlowo WordAt(std::int32_t position) const;
    // The number of words before the word in its segment (0 for the
    // default word).
    static std::int32_t WordIndex(const TSledzSlowo& word);
    // The n-th word (from 0) over all segments in order.
    TSledzSlowo WordByIndex(std::int32_t n) const;
    // The n-th word (from 0) of the segment with the ordinal.
    TSledzSlowo SegmentWord(std::int32_t ordinal, std::int32_t n) const;
    // The n-th word (from 0) of the segment at the copy's place, as the
    // tracking holds it now (the neighbours of a word handed out).
    TSledzSlowo WordOf(const TSledzZdanie& segment, std::int32_t n) const;

    // Moves the tracking after an edit of the pane: caret is the caret
    // position after the edit, newLength the pane's new text length. An
    // unchanged length changes nothing.
    void ApplyEdit(std::int32_t caret, std::int32_t newLength);
    // After an in-place re-translation: the first segment whose ordinal is
    // not below n takes the words (its old words are freed) and the text
    // after it moves by the length change. False, nothing changed, when
    // there is no such segment.
    bool ReplaceSegmentWords(std::int32_t ordinal, std::int32_t newLength, std::vector<TSledzSlowo> words);
    // Every segment whose Start is at or after the position moves by the
    // distance (text put in before them that belongs to none).
    void ShiftSegments(std::int32_t from, std::int32_t by);

    // The tracking stream (stream items of untStreams.h): int32 TextLength;
    // per segment byte 1, Start, End, Ordinal, then per word byte 1, Start,
    // End, Index, Text, Headword, the ten int32 of the form block, byte
    // Flag, and byte 0 after the last word; byte 0 after the last segment.
    // A cleared tracking is the five bytes 00 00 00 00 00.
    void SaveToStream(std::ostream& stream) const;
    // Replaces the tracking with the stream's. A stream cut short, a string
    // whose length runs past its end, or positions outside the stored text
    // (a negative TextLength, a segment that is neither deleted (-1, -1)
    // nor within 0..TextLength, a word of one that reaches past the text's
    // end, an ordinal below 0 or at the largest int32) is refused: false,
    // the tracking cleared.
    bool LoadFromStream(std::istream& stream);

  private:
    struct TBounds {
        std::int32_t Start, End;
        bool operator==(const TBounds&) const = default;
    };
    // A long text has a segment for every sentence, so a segment holds only
    // what every one needs; its ordinal and the bounds its words without
    // source text share are kept aside (see ordinals_ and away_).
    // Its words are those up to the next segment's First (the word arrays
    // keep no gaps), so a segment keeps no count.
    struct TSegment {
        std::int32_t Start, End;
        std::uint32_t First; // its first word in the word arrays
    };
    // Words' bounds as kept: each its start and its length, in two bytes
    // (an 11-bit start and a 5-bit length) while a text's sentences and
    // words are short, widened for all to three (a 16-bit start and an
    // 8-bit length) once more than a few words have needed more; a long
    // text's millions of words so cost little. The highest start marks
    // bounds kept aside: the segment's shared ones (away_) when the length
    // is the highest too, else those in far_.
    class TPackedBounds {
      public:
        enum class TKind { Kept, Away, Far };
        std::size_t size() const { return bytes_.size() / width_; }
        bool Wide() const { return width_ == 3; }
        // Whether the bounds can be kept at the width now or, wide, at all.
        bool Fits(TBounds bounds) const { return FitsWidth(bounds, width_); }
        static bool FitsWide(TBounds bounds) { return FitsWidth(bounds, 3); }
        // What the word's place holds; its bounds when they are kept there.
        TKind Get(std::size_t i, TBounds& bounds) const;
        // Keeps the bounds, which fit.
        void SetKept(std::size_t i, TBounds bounds);
        void SetAside(std::size_t i, TKind kind);
        void Copy(std::size_t to, std::size_t from);
        // Places for n words at the position, holding empty bounds.
        void Insert(std::size_t at, std::size_t n);
        void Erase(std::size_t first, std::size_t last);
        void Resize(std::size_t size);
        // From two bytes to three; the kept bounds stay.
        void Widen();
        // Empty and narrow, its memory given back.
        void Free();

      private:
        static bool FitsWidth(TBounds bounds, std::size_t width);
        void Put(std::size_t i, std::int32_t start, std::uint32_t length);
        std::deque<std::uint8_t> bytes_;
        std::size_t width_ = 2;
    };
    // What a word holds besides its bounds; entry 0 is the empty one of
    // every source word.
    struct TAttributes {
        std::string Text;
        std::string Headword;
        TFormBlock FormBlock;
        std::uint8_t Flag = 0;
    };
    struct TAttributesHash {
        const std::vector<TAttributes>* Table;
        std::size_t operator()(std::uint32_t id) const;
    };
    struct TAttributesEqual {
        const std::vector<TAttributes>* Table;
        bool operator()(std::uint32_t a, std::uint32_t b) const;
    };

    // Numbers each kept in as few bytes as the largest of them needs (2, 3
    // or 4): every word of a translation holds the number of its
    // attributes, and a text has few distinct ones.
    class TPackedNumbers {
      public:
        bool empty() const { return bytes_.empty(); }
        std::uint32_t operator[](std::size_t i) const;
        void Set(std::size_t i, std::uint32_t n);
        // To the size; added numbers are 0.
        void Resize(std::size_t size);
        void Insert(std::size_t at, const std::vector<std::uint32_t>& numbers);
        void Erase(std::size_t first, std::size_t last);
        // Empty, its memory given back.
        void Free();

      private:
        // Makes room for the number.
        void Widen(std::uint32_t n);
        std::deque<std::uint8_t> bytes_;
        std::size_t width_ = 2;
    };

    std::deque<TSegment> segments_;
    // The ordinal of every segment, empty while each is the segment's place
    // in the list (only a stored tracking can differ).
    std::deque<std::int32_t> ordinals_;
    // By the segment's place: the bounds that its words without source text
    // share (they point at the text's start, before the segment).
    std::unordered_map<std::uint32_t, TBounds> away_;
    // Per word, in segment order: bounds, and the number of its attributes
    // (empty while every word has none) and its Index (empty while every
    // Index is the word's place in its segment; only a stored tracking can
    // differ). Deques, so that a long run grows them without copying.
    TPackedBounds bounds_;
    // The bounds of the words (by their place in bounds_) that fit neither
    // the width of bounds_ nor their segment's Away; while bounds_ is
    // narrow, more than a few of them widen it.
    std::unordered_map<std::uint32_t, TBounds> far_;
    TPackedNumbers attributes_;
    std::deque<std::int32_t> indices_;
    std::vector<TAttributes> table_;
    std::unordered_set<std::uint32_t, TAttributesHash, TAttributesEqual> known_;

    std::uint32_t Intern(TAttributes attributes);
    std::uint32_t AttributesOf(std::size_t word) const;
    std::int32_t OrdinalOf(std::size_t segment) const;
    void SetOrdinal(std::size_t segment, std::int32_t ordinal);
    TBounds AwayOf(std::size_t segment) const;
    // The number of words of the segment at the place.
    std::uint32_t CountOf(std::size_t segment) const;
    // Segments are given by their place in the list.
    TBounds BoundsOf(std::size_t word, std::size_t segment) const;
    void SetBounds(std::size_t word, std::size_t segment, TBounds bounds);
    // Makes bounds_ wide, and keeps there the bounds of far_ that then fit.
    void WidenBounds();
    // The word records of a segment, to append or to put in; the segment's
    // Count does not hold them yet.
    void PutWords(std::size_t at, std::size_t segment, const std::vector<TSledzSlowo>& words);
    // The words kept in far_ from place `to` on move by `by` places; those
    // in [from, to) are gone.
    void MoveFarWords(std::uint32_t from, std::uint32_t to, std::int64_t by);
    TSledzSlowo WordRecord(std::size_t word, std::size_t segment, std::int32_t place) const;
    TSledzZdanie SegmentRecord(std::size_t place) const;
    // Drops the words of the segments at the places (ascending), in one
    // pass.
    void Compact(const std::vector<std::size_t>& dropped);
};
