// The word tracking: queries, edits of the pane, in-place replacement and
// the tracking stream.
#include <gtest/gtest.h>


#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ProcessMemory.h"
#include "foundation/untStreams.h"
#include "translator_window/untSledzenie.h"

namespace {

struct TWordRange {
    int Start, End;
};

// A segment of [start, end) with words at the relative bounds.
TSledzZdanie AddSegment(TSledzOkno& tracking, int start, int end, const std::vector<TWordRange>& words) {
    TSledzSlowa chain;
    for (const TWordRange& range : words) {
        TSledzSlowo word;
        word.Start = range.Start;
        word.End = range.End;
        word.Text = "w";
        word.Headword = "h";
        chain.Append(word);
    }
    return tracking.AddSegment(start, end, chain.Release());
}

// The words of the segment at the place in the list, as they stand now.
std::vector<TWordRange> Words(const TSledzOkno& tracking, std::size_t place) {
    std::vector<TWordRange> words;
    const TSledzZdanie segment = tracking.Segment(place);
    for (int n = 0; n < segment.WordCount; ++n) {
        const TSledzSlowo w = tracking.WordOf(segment, n);
        words.push_back({w.Start, w.End});
    }
    return words;
}

bool operator==(const TWordRange& a, const TWordRange& b) {
    return a.Start == b.Start && a.End == b.End;
}

std::string Saved(const TSledzOkno& tracking) {
    std::ostringstream stream;
    tracking.SaveToStream(stream);
    return stream.str();
}

// A tracking stream of one segment with one word, as a stored file may hold
// it (its ordinal too).
std::string OneSegmentStream(std::int32_t length, std::int32_t start, std::int32_t end, std::int32_t ordinal,
                             const TSledzSlowo& word) {
    std::ostringstream stream;
    StreamWriteInt(stream, length);
    StreamWriteByte(stream, 1);
    for (std::int32_t value : {start, end, ordinal})
        StreamWriteInt(stream, value);
    StreamWriteByte(stream, 1);
    for (std::int32_t value : {word.Start, word.End, word.Index})
        StreamWriteInt(stream, value);
    StreamWriteString(stream, word.Text);
    StreamWriteString(stream, word.Headword);
    const TFormBlock& b = word.FormBlock;
    for (int value : {b.Number, b.Case, b.Gender, b.SourceTense, b.Person, b.TenseMood, b.VerbGender,
                      b.Number2, b.WordClass, b.Voice})
        StreamWriteInt(stream, value);
    StreamWriteByte(stream, word.Flag);
    StreamWriteByte(stream, 0);
    StreamWriteByte(stream, 0);
    return stream.str();
}

// Sentences of ten words, seven characters apart, one every stride
// characters; a word longWord picks ends 45 characters on instead of 6.
void AddTenWordSentences(TSledzOkno& source, int sentences, int stride, bool (*longWord)(int sentence, int word)) {
    for (int s = 0; s < sentences; ++s) {
        TSledzSlowa words;
        for (int i = 0; i < 10; ++i) {
            TSledzSlowo word;
            word.Start = i * 7;
            word.End = i * 7 + (longWord(s, i) ? 45 : 6);
            words.Append(word);
        }
        source.AddSegment(s * stride, s * stride + stride - 1, words.Release());
    }
}

} // namespace

TEST(TrackingTest, QueriesFindSegmentsAndWordsByPositionOrdinalAndIndex) {
    TSledzOkno tracking;
    AddSegment(tracking, 0, 10, {{0, 4}, {5, 9}});
    AddSegment(tracking, 11, 20, {{0, 3}});
    EXPECT_EQ(tracking.Segment(0).Ordinal, 0);
    EXPECT_EQ(tracking.Segment(1).Ordinal, 1);
    EXPECT_EQ(tracking.Segment(2).Ordinal, -1);

    EXPECT_EQ(tracking.SegmentAt(10).Ordinal, -1); // the gap between them
    EXPECT_EQ(tracking.SegmentAt(11).Ordinal, 1);
    EXPECT_EQ(tracking.SegmentAt(20).Ordinal, -1);
    EXPECT_EQ(tracking.SegmentByOrdinal(1).Start, 11);
    EXPECT_EQ(tracking.SegmentByOrdinal(2).Start, -1);

    const TSledzSlowo second = tracking.WordAt(7);
    EXPECT_EQ(second.Start, 5);
    EXPECT_EQ(second.Index, 1);
    EXPECT_EQ(TSledzOkno::WordIndex(second), 1);
    EXPECT_EQ(tracking.WordAt(12).Start, 0);
    EXPECT_EQ(tracking.WordAt(30).Index, -1);

    EXPECT_EQ(tracking.WordByIndex(2).End, 3); // the first word of the second segment
    EXPECT_EQ(tracking.WordByIndex(3).Index, -1);
    EXPECT_EQ(tracking.SegmentWord(0, 1).Start, 5);
    EXPECT_EQ(tracking.SegmentWord(1, 1).Index, -1);
}

TEST(TrackingTest, EditsMoveSegmentsAndWords) {
    struct TCase {
        const char* name;
        int caret, lengthChange;
        std::vector<int> bounds; // Start, End of the three segments after the edit
        std::vector<TWordRange> firstWords, secondWords;
    };
    // Segments [0, 5) words [0, 4); [10, 20) words [0, 4) [6, 9); [30, 40) word [0, 5).
    const TCase cases[] = {
        {"typing 3 at 15", 18, 3, {0, 5, 10, 23, 33, 43}, {{0, 4}}, {{0, 4}, {9, 12}}},
        {"typing before a segment moves it whole", 8, 2, {0, 5, 12, 22, 32, 42}, {{0, 4}}, {{0, 4}, {6, 9}}},
        {"deleting inside a word", 17, -1, {0, 5, 10, 19, 29, 39}, {{0, 4}}, {{0, 4}, {6, 8}}},
        {"deleting across a segment's start", 8, -4, {0, 5, 8, 16, 26, 36}, {{0, 4}}, {{0, 2}, {4, 7}}},
        {"deleting the whole second segment", 10, -10, {0, 5, -1, -1, 20, 30}, {{0, 4}}, {}},
        {"an unchanged length does nothing", 12, 0, {0, 5, 10, 20, 30, 40}, {{0, 4}}, {{0, 4}, {6, 9}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSledzOkno tracking;
        tracking.TextLength = 50;
        AddSegment(tracking, 0, 5, {{0, 4}});
        AddSegment(tracking, 10, 20, {{0, 4}, {6, 9}});
        AddSegment(tracking, 30, 40, {{0, 5}});
        tracking.ApplyEdit(c.caret, 50 + c.lengthChange);
        std::vector<int> bounds;
        for (std::size_t i = 0; i < tracking.SegmentCount(); ++i) {
            bounds.push_back(tracking.Segment(i).Start);
            bounds.push_back(tracking.Segment(i).End);
        }
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(Words(tracking, 0), c.firstWords);
        EXPECT_EQ(Words(tracking, 1), c.secondWords);
        EXPECT_EQ(tracking.Segment(1).Ordinal, 1);
        // The third segment's word is found where it now stands.
        const TSledzZdanie third = tracking.Segment(2);
        EXPECT_EQ(tracking.WordAt(third.Start + 1).End, 5);
        EXPECT_EQ(tracking.WordByIndex(static_cast<int>(c.secondWords.size()) + 1).End, 5);
        EXPECT_EQ(tracking.TextLength, 50 + c.lengthChange);
    }
}

TEST(TrackingTest, AWordDeletedWholeLosesItsTextsButStaysInTheChain) {
    TSledzOkno tracking;
    tracking.TextLength = 20;
    AddSegment(tracking, 0, 20, {{0, 4}, {5, 9}, {10, 14}});
    tracking.ApplyEdit(5, 15); // "5..9" deleted
    const std::vector<TWordRange> expected{{0, 4}, {5, 5}, {5, 9}};
    EXPECT_EQ(Words(tracking, 0), expected);
    // The words share their texts; only the deleted one loses them.
    EXPECT_EQ(tracking.SegmentWord(0, 0).Text, "w");
    EXPECT_TRUE(tracking.SegmentWord(0, 1).Text.empty());
    EXPECT_TRUE(tracking.SegmentWord(0, 1).Headword.empty());
    EXPECT_EQ(tracking.SegmentWord(0, 2).Text, "w");
    EXPECT_EQ(tracking.SegmentWord(0, 2).Headword, "h");
}

TEST(TrackingTest, ReplacingASegmentsWordsMovesTheTextAfterIt) {
    TSledzOkno tracking;
    tracking.TextLength = 40;
    AddSegment(tracking, 0, 10, {{0, 4}});
    AddSegment(tracking, 10, 20, {{0, 4}});
    AddSegment(tracking, 25, 30, {{1, 3}});

    TSledzSlowa chain;
    TSledzSlowo word;
    word.Start = 0;
    word.End = 2;
    word.Text = "x";
    chain.Append(word);
    word.Start = 3;
    word.End = 7;
    chain.Append(word);
    EXPECT_TRUE(tracking.ReplaceSegmentWords(1, 45, chain.Release()));
    EXPECT_EQ(tracking.Segment(1).End, 25);
    EXPECT_EQ(tracking.Segment(2).Start, 30);
    EXPECT_EQ(tracking.Segment(2).End, 35);
    EXPECT_EQ(tracking.SegmentWord(1, 1).Index, 1);
    EXPECT_EQ(tracking.SegmentWord(1, 1).Start, 3);
    EXPECT_EQ(tracking.SegmentWord(1, 1).Text, "x");
    EXPECT_EQ(tracking.TextLength, 45);
    // The words of the segments around it stay theirs.
    EXPECT_EQ(tracking.WordByIndex(0).End, 4);
    EXPECT_EQ(tracking.WordByIndex(3).Start, 1);
    EXPECT_EQ(tracking.WordByIndex(3).Index, 0);
    EXPECT_EQ(tracking.WordAt(32).End, 3);

    // Past the last segment: nothing changes.
    TSledzSlowa kept;
    kept.Append(TSledzSlowo{});
    EXPECT_FALSE(tracking.ReplaceSegmentWords(3, 10, kept.Release()));
    EXPECT_EQ(tracking.TextLength, 45);
    EXPECT_EQ(tracking.WordCount(), 4u);
}

TEST(TrackingTest, TheStreamRoundTripsAndAClearedTrackingIsFiveZeroBytes) {
    TSledzOkno tracking;
    EXPECT_EQ(Saved(tracking), std::string(5, '\0'));
    std::istringstream empty(std::string(5, '\0'));
    EXPECT_TRUE(tracking.LoadFromStream(empty));
    EXPECT_EQ(tracking.SegmentCount(), 0u);

    // A stored ordinal and Index, flag and form are read back as they stand.
    TSledzSlowo word;
    word.Start = 1;
    word.End = 6;
    word.Index = 4;
    word.Text = "casa";
    word.Headword = "dom";
    word.FormBlock.Number = 2;
    word.FormBlock.Voice = -7;
    word.Flag = 9;
    std::istringstream stored(OneSegmentStream(33, 21, 30, 7, word));
    ASSERT_TRUE(tracking.LoadFromStream(stored));
    AddSegment(tracking, 0, 10, {{0, 4}, {5, 9}});
    AddSegment(tracking, 11, 20, {});
    const std::string bytes = Saved(tracking);

    TSledzOkno back;
    std::istringstream stream(bytes);
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.TextLength, 33);
    EXPECT_EQ(back.Segment(1).Ordinal, 8);
    const TSledzSlowo read = back.SegmentWord(7, 0);
    EXPECT_EQ(read.Index, 4);
    EXPECT_EQ(back.SegmentWord(8, 1).Index, 1);
    EXPECT_EQ(read.Text, "casa");
    EXPECT_EQ(read.Headword, "dom");
    EXPECT_EQ(read.FormBlock.Number, 2);
    EXPECT_EQ(read.FormBlock.Voice, -7);
    EXPECT_EQ(read.Flag, 9);
    EXPECT_EQ(TSledzOkno::WordIndex(back.SegmentWord(8, 1)), 1);

    // The form block is ten little-endian integers: Number first.
    const std::string blockStart = std::string("\x02\0\0\0", 4);
    EXPECT_NE(bytes.find(std::string("\x03\0\0\0dom", 7) + blockStart), std::string::npos);
}

TEST(TrackingTest, ACutStreamOrAnOverlongStringIsRefused) {
    TSledzOkno tracking;
    tracking.TextLength = 12;
    AddSegment(tracking, 0, 10, {{0, 4}, {5, 9}});
    const std::string bytes = Saved(tracking);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        TSledzOkno back;
        AddSegment(back, 1, 2, {});
        std::istringstream stream(bytes.substr(0, cut));
        EXPECT_FALSE(back.LoadFromStream(stream)) << cut;
        EXPECT_EQ(back.SegmentCount(), 0u);
        EXPECT_EQ(back.TextLength, 0);
    }
    // The first word's text length says a gigabyte.
    std::string overlong = bytes;
    const std::size_t textLength = 4 + 13 + 13;
    overlong.replace(textLength, 4, std::string("\0\0\0\x40", 4));
    TSledzOkno back;
    std::istringstream stream(overlong);
    EXPECT_FALSE(back.LoadFromStream(stream));
}

// A damaged workspace file's positions are refused when read, before an edit
// of the pane moves them (a segment near the top of the int32 range
// overflowed after a few keystrokes). What a real tracking may hold still
// reads: a deleted segment, a word that the translation added lying before
// its segment.
TEST(TrackingTest, PositionsOutsideTheStoredTextAreRefused) {
    struct Case {
        const char* name;
        std::int32_t length, start, end, ordinal, wordStart, wordEnd;
        bool accepted;
    };
    const Case cases[] = {
        {"a segment far past the text", 40, 0x7E000000, 0x7E000010, 0, 0, 2, false},
        {"a segment at the end of the int32 range", 40, 0x7FFFFFF0, 0x7FFFFFFE, 0, 0, 2, false},
        {"a segment ending past the text", 40, 30, 41, 0, 0, 2, false},
        {"a negative text length", -5, 0, 3, 0, 0, 2, false},
        {"a segment's start after its end", 40, 20, 10, 0, 0, 2, false},
        {"a negative start", 40, -3, 10, 0, 0, 2, false},
        {"a word past the text's end", 40, 30, 40, 0, 0, 0x7F000000, false},
        {"an ordinal below 0", 40, 0, 10, -2, 0, 2, false},
        {"the last ordinal there is", 40, 0, 10, 0x7FFFFFFF, 0, 2, false},
        {"a deleted segment", 40, -1, -1, 3, 0, 2, true},
        {"a word before its segment", 40, 25, 40, 1, -25, -25, true},
        {"a segment up to the text's end", 40, 30, 40, 0, 8, 10, true},
    };
    for (const Case& c : cases) {
        TSledzSlowo word;
        word.Start = c.wordStart;
        word.End = c.wordEnd;
        word.Index = 0;
        TSledzOkno back;
        std::istringstream stream(OneSegmentStream(c.length, c.start, c.end, c.ordinal, word));
        EXPECT_EQ(back.LoadFromStream(stream), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(back.SegmentCount(), 0u) << c.name;
        }
        // Typing into the pane moves what was read without harm.
        const std::int32_t before = back.TextLength;
        for (int typed = 1; typed <= 3; ++typed)
            back.ApplyEdit(typed, before + typed);
        EXPECT_EQ(back.TextLength, before + 3) << c.name;
    }
}

// A pane of a long pasted text tracks millions of words; what the tracking
// keeps of a word must stay small beside the text itself (a record of all
// its fields per word made the tracking of both panes cost more than three
// times their documents).
TEST(TrackingTest, ATrackedWordCostsFewBytesOfHeap) {
    const auto heap = HeapBytesInUse;
    constexpr int Sentences = 3000, WordsPerSentence = 10;
    const char* texts[] = {"perro", "gato", "casa", "de", "la", "comer", "grande", "tienda"};
    const long long before = heap();
    long long grown = 0;
    {
        TSledzOkno source, target;
        int start = 0;
        for (int s = 0; s < Sentences; ++s) {
            TSledzSlowa sourceWords, targetWords;
            for (int i = 0; i < WordsPerSentence; ++i) {
                TSledzSlowo word;
                word.Start = i * 7;
                word.End = i * 7 + 6;
                sourceWords.Append(word);
                word.Text = texts[(s + i) % 8];
                word.Headword = texts[(s + 3 * i) % 8];
                word.FormBlock.Case = i % 7 + 1;
                word.FormBlock.Number = s % 2 + 1;
                targetWords.Append(word);
            }
            source.AddSegment(start, start + 70, sourceWords.Release());
            target.AddSegment(start, start + 70, targetWords.Release());
            start += 71;
        }
        grown = heap() - before;
        // An allocator of its own (a sanitizer's) keeps no figures here.
        if (grown <= 0) GTEST_SKIP() << "no heap figures from this allocator";
        const double perWord = static_cast<double>(grown) / (2.0 * Sentences * WordsPerSentence);
        // Over both panes: its bounds, a translation word's two bytes of
        // attributes, and its share of its segment's record.
        EXPECT_LT(perWord, 6.5);
        // Still every word there, with its texts and form.
        const TSledzSlowo last = target.WordByIndex(Sentences * WordsPerSentence - 1);
        EXPECT_EQ(last.Text, texts[(Sentences - 1 + WordsPerSentence - 1) % 8]);
        EXPECT_EQ(last.FormBlock.Case, 10 % 7);
        EXPECT_EQ(source.WordAt(71 * 5 + 8).Start, 7);
    }
    // Gone, the trackings give their memory back (but for the allocator's
    // per-thread caches of freed blocks, which it counts as in use).
    EXPECT_LT(heap(), before + grown / 10);
}

// Word bounds are kept in 16 bits; those that do not fit (words without
// source text, which point at the text's start far before their sentence,
// and the words of a very long sentence) keep their values through edits,
// in-place replacements, deleted sentences and the stream.
TEST(TrackingTest, BoundsBeyondSixteenBitsKeepTheirValues) {
    using TPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    const auto words = [](const TPairs& pairs) {
        TSledzSlowa chain;
        for (const auto& [start, end] : pairs) {
            TSledzSlowo w;
            w.Start = start;
            w.End = end;
            chain.Append(w);
        }
        return chain.Release();
    };
    const auto all = [](const TSledzOkno& t) {
        TPairs pairs;
        for (std::size_t i = 0; i < t.WordCount(); ++i) {
            const TSledzSlowo w = t.WordByIndex(static_cast<std::int32_t>(i));
            pairs.emplace_back(w.Start, w.End);
        }
        return pairs;
    };
    TSledzOkno t;
    t.AddSegment(100000, 100100, words({{0, 4}, {-100000, -100000}, {5, 9}}));
    t.AddSegment(100100, 160000,
                 words({{0, 3}, {40000, 40005}, {-100100, -100100}, {59000, 59890}, {-7, 50000}}));
    t.AddSegment(160000, 160050, words({{0, 5}, {-160000, -160000}, {-160000, -160000}}));
    t.TextLength = 160050;
    TPairs expected{{0, 4},
                    {-100000, -100000},
                    {5, 9},
                    {0, 3},
                    {40000, 40005},
                    {-100100, -100100},
                    {59000, 59890},
                    {-7, 50000},
                    {0, 5},
                    {-160000, -160000},
                    {-160000, -160000}};
    EXPECT_EQ(all(t), expected);
    EXPECT_EQ(t.WordAt(100100 + 40002).Start, 40000);

    // Three characters typed at 120000, inside the long sentence.
    t.ApplyEdit(120003, 160053);
    expected[4] = {40003, 40008};
    expected[6] = {59003, 59893};
    expected[7] = {-7, 50003};
    EXPECT_EQ(all(t), expected);

    // Kept through the stream.
    std::stringstream stream;
    t.SaveToStream(stream);
    TSledzOkno back;
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(all(back), expected);

    // The first sentence deleted: the later words move up in the arrays.
    t.ApplyEdit(100000, 160053 - 100);
    expected.erase(expected.begin(), expected.begin() + 3);
    EXPECT_EQ(all(t), expected);

    // The long sentence translated again in place, with other words.
    ASSERT_TRUE(t.ReplaceSegmentWords(1, t.TextLength, words({{-70000, -70000}, {1, 40000}})));
    expected.erase(expected.begin(), expected.begin() + 5);
    expected.insert(expected.begin(), {{-70000, -70000}, {1, 40000}});
    EXPECT_EQ(all(t), expected);
}

// The bounds of a source word, the whole of what it tracks, cost a few
// bytes: two 16-bit numbers.
TEST(TrackingTest, ASourceWordCostsItsTwoSixteenBitBounds) {
    const auto heap = HeapBytesInUse;
    constexpr int Sentences = 20000, WordsPerSentence = 10;
    const long long before = heap();
    TSledzOkno source;
    AddTenWordSentences(source, Sentences, 71, [](int, int) { return false; });
    const long long grown = heap() - before;
    if (grown <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    // The segment's own record spread over its words, and the bounds.
    EXPECT_LT(static_cast<double>(grown) / (Sentences * WordsPerSentence), 3.0 + 4.0 + 1.0);
    EXPECT_EQ(source.WordAt(71 * 500 + 8).Start, 7);
}

// A text of short sentences keeps a word's bounds in two bytes; a word
// that needs more is kept aside while such words are few, and a text with
// a long sentence of many such words has every bound widened: each word
// keeps its bounds through the widening, an edit, a deleted sentence, an
// in-place replacement and the stream.
TEST(TrackingTest, ShortSentencesKeepNarrowBoundsAndALongOneWidensThem) {
    const auto heap = HeapBytesInUse;
    constexpr int Sentences = 20000, WordsPerSentence = 10;
    const long long before = heap();
    {
        TSledzOkno source;
        // Now and then a word too long for two bytes (an address).
        AddTenWordSentences(source, Sentences, 120, [](int s, int i) { return s % 100 == 0 && i == 9; });
        const long long grown = heap() - before;
        if (grown > 0) {
            // The segment's record spread over its words, two bytes of
            // bounds, and the containers' own share; three bytes would not
            // fit.
            EXPECT_LT(static_cast<double>(grown) / (Sentences * WordsPerSentence), 1.2 + 2.0 + 0.5);
        }
        EXPECT_EQ(Words(source, 300)[9].End, 63 + 45);
        EXPECT_EQ(Words(source, 301)[9].End, 69);
    }

    TSledzOkno t;
    AddSegment(t, 0, 10, {{0, 4}, {5, 9}, {0, 40}});
    std::vector<TWordRange> shortOne{{0, 4}, {5, 9}, {0, 40}}, longOne;
    for (int i = 0; i < 500; ++i)
        longOne.push_back({i * 7, i * 7 + 6});
    longOne.push_back({3500, 3600});
    AddSegment(t, 10, 3610, longOne);
    t.TextLength = 3610;
    EXPECT_EQ(Words(t, 0), shortOne);
    EXPECT_EQ(Words(t, 1), longOne);
    EXPECT_EQ(t.WordAt(10 + 3000).Start, 2996);

    // Two characters typed at 10 + 2500, inside the long sentence.
    t.ApplyEdit(10 + 2500 + 2, 3612);
    for (TWordRange& w : longOne) {
        if (w.Start >= 2500) w.Start += 2;
        if (w.End >= 2500) w.End += 2;
    }
    EXPECT_EQ(Words(t, 1), longOne);

    std::stringstream stream;
    t.SaveToStream(stream);
    TSledzOkno back;
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(Words(back, 0), shortOne);
    EXPECT_EQ(Words(back, 1), longOne);

    // The short sentence deleted: the long one's words move up in the
    // arrays; then translated again with a few words.
    t.ApplyEdit(0, 3602);
    EXPECT_EQ(Words(t, 1), longOne);
    TSledzSlowa chain;
    for (const TWordRange& range : {TWordRange{0, 3}, TWordRange{2100, 2200}}) {
        TSledzSlowo word;
        word.Start = range.Start;
        word.End = range.End;
        chain.Append(word);
    }
    ASSERT_TRUE(t.ReplaceSegmentWords(1, t.TextLength, chain.Release()));
    EXPECT_EQ(Words(t, 1), (std::vector<TWordRange>{{0, 3}, {2100, 2200}}));
}

// A long text of short sentences has a segment for each: a segment's own
// record is its bounds and the place of its words, its ordinal and shared
// bounds kept only where they are not the usual ones.
TEST(TrackingTest, ASegmentCostsItsBoundsAndTheRangeOfItsWords) {
    const auto heap = HeapBytesInUse;
    constexpr int Sentences = 50000;
    const long long before = heap();
    TSledzOkno source;
    for (int s = 0; s < Sentences; ++s) {
        TSledzSlowa words;
        TSledzSlowo word;
        word.Start = 0;
        word.End = 5;
        words.Append(word);
        source.AddSegment(s * 7, s * 7 + 6, words.Release());
    }
    const long long grown = heap() - before;
    if (grown <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    // 12 bytes of the segment, 3 of its word's bounds, and the containers'
    // own share.
    EXPECT_LT(static_cast<double>(grown) / Sentences, 17.0);
    EXPECT_EQ(source.SegmentByOrdinal(Sentences - 1).Start, (Sentences - 1) * 7);
    EXPECT_EQ(source.WordAt(7 * 300 + 2).End, 5);
}

// A word is kept as its start and a length of one byte; a longer word (a
// long number, an address) is kept aside and keeps its bounds through an
// edit inside it, the removal of a sentence before it and the stream.
TEST(TrackingTest, AWordLongerThanAByteOfLengthKeepsItsBounds) {
    TSledzOkno t;
    AddSegment(t, 0, 10, {{0, 4}, {5, 9}});
    AddSegment(t, 10, 1000, {{0, 254}, {255, 510}, {511, 811}, {812, 812}, {813, 990}});
    t.TextLength = 1000;
    const std::vector<TWordRange> stored{{0, 254}, {255, 510}, {511, 811}, {812, 812}, {813, 990}};
    EXPECT_EQ(Words(t, 1), stored);
    EXPECT_EQ(t.WordAt(10 + 600).Start, 511);

    // Two characters typed inside the word of 255 characters.
    t.ApplyEdit(10 + 300 + 2, 1002);
    std::vector<TWordRange> expected{{0, 254}, {255, 512}, {513, 813}, {814, 814}, {815, 992}};
    EXPECT_EQ(Words(t, 1), expected);

    // The first sentence deleted: the long words move up in the arrays.
    t.ApplyEdit(0, 992);
    EXPECT_EQ(Words(t, 1), expected);
    EXPECT_EQ(t.Segment(0).WordCount, 0);

    std::stringstream stream;
    t.SaveToStream(stream);
    TSledzOkno back;
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(Words(back, 1), expected);
}

// A translation word keeps the number of its texts and form in two bytes
// while a text has fewer distinct ones, and in more from the first that
// needs them: every word keeps its own through the widening, an edit that
// deletes sentences, an in-place replacement and the stream.
TEST(TrackingTest, WordsKeepTheirTextsPastTheFirstNumberBeyondTwoBytes) {
    constexpr int Sentences = 70000;
    const auto text = [](int n) {
        std::string t(1, 'w');
        t.append(std::to_string(n));
        return t;
    };
    TSledzOkno t;
    for (int s = 0; s < Sentences; ++s) {
        TSledzSlowa words;
        for (int i = 0; i < 2; ++i) {
            TSledzSlowo word;
            word.Start = i * 3;
            word.End = i * 3 + 2;
            // The second word of each sentence shares the first one's texts.
            word.Text = text(s);
            word.Headword = i == 0 ? "h" : "g";
            word.FormBlock.Case = i + 1;
            words.Append(word);
        }
        t.AddSegment(s * 6, s * 6 + 5, words.Release());
    }
    t.TextLength = Sentences * 6;
    for (const int s : {0, 1, 32766, 32767, 32768, 40000, Sentences - 1}) {
        const TSledzSlowo first = t.WordByIndex(2 * s), second = t.WordByIndex(2 * s + 1);
        EXPECT_EQ(first.Text, text(s));
        EXPECT_EQ(first.Headword, "h");
        EXPECT_EQ(second.Text, text(s));
        EXPECT_EQ(second.Headword, "g");
        EXPECT_EQ(second.FormBlock.Case, 2);
    }
    // The first two sentences deleted: the words move up in the arrays.
    t.ApplyEdit(0, Sentences * 6 - 12);
    EXPECT_EQ(t.Segment(0).WordCount, 0);
    EXPECT_EQ(t.WordByIndex(0).Text, text(2));
    EXPECT_EQ(t.WordByIndex(2 * (Sentences - 2) - 1).Text, text(Sentences - 1));
    // A sentence past the widening re-translated with a new word.
    TSledzSlowa words;
    TSledzSlowo word;
    word.Start = 0;
    word.End = 5;
    word.Text = "nuevo";
    words.Append(word);
    ASSERT_TRUE(t.ReplaceSegmentWords(50000, Sentences * 6 - 12, words.Release()));
    EXPECT_EQ(t.SegmentWord(50000, 0).Text, "nuevo");
    EXPECT_EQ(t.SegmentWord(50000, 1).Index, -1);
    EXPECT_EQ(t.SegmentWord(50001, 1).Text, text(50001));
    EXPECT_EQ(t.SegmentWord(49999, 1).Text, text(49999));

    std::stringstream stream;
    t.SaveToStream(stream);
    TSledzOkno back;
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(Saved(back), Saved(t));
    EXPECT_EQ(back.WordByIndex(2 * 40000).Text, text(40002));
}
