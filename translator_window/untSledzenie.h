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
// Plain C++; the window thread owns a tracking, a worker reaches it only
// through calls handed to the window thread.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "morphology/untFormBlock.h"

// One tracked word. In a chain Prev and Next link the words of one segment;
// a copy handed out by TSledzOkno keeps the links of the word it copies.
struct TSledzSlowo {
    TSledzSlowo* Prev = nullptr;
    TSledzSlowo* Next = nullptr;
    std::int32_t Start = -1;
    std::int32_t End = -1;
    std::int32_t Index = -1; // 0 for the first word of a segment, then +1
    std::string Text;        // translation words: the engine word's text (8-bit)
    std::string Headword;    // translation words: the lemma of the chosen reading
    TFormBlock FormBlock;    // translation words: the form of the generated word
    std::uint8_t Flag = 0;   // kept and stored, not interpreted
};

// One tracked segment (a translated top-level sentence); owns its words.
struct TSledzZdanie {
    TSledzZdanie* Prev = nullptr;
    TSledzZdanie* Next = nullptr;
    TSledzSlowo* FirstWord = nullptr;
    std::int32_t Start = -1; // both -1 once the segment's text was deleted
    std::int32_t End = -1;
    std::int32_t Ordinal = -1;
};

// A chain of words being built, freed unless handed on with Release.
class TSledzSlowa {
  public:
    TSledzSlowa() = default;
    ~TSledzSlowa();
    TSledzSlowa(const TSledzSlowa&) = delete;
    TSledzSlowa& operator=(const TSledzSlowa&) = delete;
    // Appends a copy of the word (its links are ignored); Index is the
    // word's place in the chain.
    TSledzSlowo& Append(const TSledzSlowo& word);
    TSledzSlowo* First() const { return first_; }
    // Gives the chain up to the caller (AddSegment, ReplaceSegmentWords).
    TSledzSlowo* Release();

  private:
    TSledzSlowo* first_ = nullptr;
    TSledzSlowo* last_ = nullptr;
};

// Frees a chain of words from its first word on.
void FreeWordChain(TSledzSlowo* first);

class TSledzOkno {
  public:
    TSledzOkno();
    ~TSledzOkno();
    TSledzOkno(const TSledzOkno&) = delete;
    TSledzOkno& operator=(const TSledzOkno&) = delete;

    // Returned when nothing matches: bounds and numbers -1, no links.
    TSledzZdanie DefaultSegment;
    TSledzSlowo DefaultWord;
    TSledzZdanie* FirstSegment = nullptr;
    TSledzZdanie* LastSegment = nullptr;
    // The pane's text length the positions refer to; 0 when cleared.
    std::int32_t TextLength = 0;

    void Clear();
    void FreeSegmentWords(TSledzZdanie& segment);
    // Appends a segment with the last segment's ordinal + 1 (0 for the
    // first); it owns the chain from then on.
    TSledzZdanie* AddSegment(std::int32_t start, std::int32_t end, TSledzSlowo* firstWord);

    // Copies of the records; the default records when nothing matches.
    // The first segment whose ordinal is not below n, when it is n.
    TSledzZdanie SegmentByOrdinal(std::int32_t n) const;
    // The first segment whose End is after the position, when its Start is
    // at or before it.
    TSledzZdanie SegmentAt(std::int32_t position) const;
    // In the segment at the position, the first word with
    // Start <= position - segment Start <= End.
    TSledzSlowo WordAt(std::int32_t position) const;
    // The number of words before the word in its chain.
    static std::int32_t WordIndex(const TSledzSlowo& word);
    // The n-th word (from 0) over all segments in order.
    TSledzSlowo WordByIndex(std::int32_t n) const;
    // The n-th word (from 0) of the segment with the ordinal.
    TSledzSlowo SegmentWord(std::int32_t ordinal, std::int32_t n) const;

    // Moves the tracking after an edit of the pane: caret is the caret
    // position after the edit, newLength the pane's new text length. An
    // unchanged length changes nothing.
    void ApplyEdit(std::int32_t caret, std::int32_t newLength);
    // After an in-place re-translation: the first segment whose ordinal is
    // not below n takes the chain (its old words are freed) and the text
    // after it moves by the length change. False, the chain left to the
    // caller, when there is no such segment.
    bool ReplaceSegmentWords(std::int32_t ordinal, std::int32_t newLength, TSledzSlowo* firstWord);

    std::size_t SegmentCount() const;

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
    void Append(TSledzZdanie* segment);
};
