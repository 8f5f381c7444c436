// The word tracking: queries, edits of the pane, in-place replacement and
// the tracking stream.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "translator_window/untSledzenie.h"

namespace {

struct TWordRange {
    int Start, End;
};

// A segment of [start, end) with words at the relative bounds.
TSledzZdanie* AddSegment(TSledzOkno& tracking, int start, int end, const std::vector<TWordRange>& words) {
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

std::vector<TWordRange> Words(const TSledzZdanie& segment) {
    std::vector<TWordRange> words;
    for (const TSledzSlowo* w = segment.FirstWord; w; w = w->Next) words.push_back({w->Start, w->End});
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

} // namespace

TEST(TrackingTest, QueriesFindSegmentsAndWordsByPositionOrdinalAndIndex) {
    TSledzOkno tracking;
    AddSegment(tracking, 0, 10, {{0, 4}, {5, 9}});
    AddSegment(tracking, 11, 20, {{0, 3}});
    EXPECT_EQ(tracking.FirstSegment->Ordinal, 0);
    EXPECT_EQ(tracking.LastSegment->Ordinal, 1);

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
        TSledzZdanie* second = AddSegment(tracking, 10, 20, {{0, 4}, {6, 9}});
        AddSegment(tracking, 30, 40, {{0, 5}});
        tracking.ApplyEdit(c.caret, 50 + c.lengthChange);
        std::vector<int> bounds;
        for (const TSledzZdanie* s = tracking.FirstSegment; s; s = s->Next) {
            bounds.push_back(s->Start);
            bounds.push_back(s->End);
        }
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(Words(*tracking.FirstSegment), c.firstWords);
        EXPECT_EQ(Words(*second), c.secondWords);
        EXPECT_EQ(second->Ordinal, 1);
        EXPECT_EQ(tracking.TextLength, 50 + c.lengthChange);
    }
}

TEST(TrackingTest, AWordDeletedWholeLosesItsTextsButStaysInTheChain) {
    TSledzOkno tracking;
    tracking.TextLength = 20;
    TSledzZdanie* segment = AddSegment(tracking, 0, 20, {{0, 4}, {5, 9}, {10, 14}});
    tracking.ApplyEdit(5, 15); // "5..9" deleted
    const std::vector<TWordRange> expected{{0, 4}, {5, 5}, {5, 9}};
    EXPECT_EQ(Words(*segment), expected);
    EXPECT_TRUE(segment->FirstWord->Next->Text.empty());
    EXPECT_EQ(segment->FirstWord->Next->Next->Text, "w");
}

TEST(TrackingTest, ReplacingASegmentsWordsMovesTheTextAfterIt) {
    TSledzOkno tracking;
    tracking.TextLength = 40;
    AddSegment(tracking, 0, 10, {{0, 4}});
    TSledzZdanie* second = AddSegment(tracking, 10, 20, {{0, 4}});
    TSledzZdanie* third = AddSegment(tracking, 25, 30, {});

    TSledzSlowa chain;
    chain.Append(TSledzSlowo{});
    chain.Append(TSledzSlowo{});
    EXPECT_TRUE(tracking.ReplaceSegmentWords(1, 45, chain.Release()));
    EXPECT_EQ(second->End, 25);
    EXPECT_EQ(third->Start, 30);
    EXPECT_EQ(third->End, 35);
    EXPECT_EQ(second->FirstWord->Next->Index, 1);
    EXPECT_EQ(tracking.TextLength, 45);

    // Past the last segment: nothing changes and the chain stays the caller's.
    TSledzSlowa kept;
    kept.Append(TSledzSlowo{});
    EXPECT_FALSE(tracking.ReplaceSegmentWords(3, 10, kept.First()));
    EXPECT_EQ(tracking.TextLength, 45);
}

TEST(TrackingTest, TheStreamRoundTripsAndAClearedTrackingIsFiveZeroBytes) {
    TSledzOkno tracking;
    EXPECT_EQ(Saved(tracking), std::string(5, '\0'));
    std::istringstream empty(std::string(5, '\0'));
    EXPECT_TRUE(tracking.LoadFromStream(empty));
    EXPECT_EQ(tracking.FirstSegment, nullptr);

    tracking.TextLength = 33;
    AddSegment(tracking, 0, 10, {{0, 4}, {5, 9}});
    AddSegment(tracking, 11, 20, {});
    TSledzSlowa chain;
    TSledzSlowo word;
    word.Start = 1;
    word.End = 6;
    word.Text = "casa";
    word.Headword = "dom";
    word.FormBlock.Number = 2;
    word.FormBlock.Voice = -7;
    word.Flag = 9;
    chain.Append(word);
    TSledzZdanie* third = tracking.AddSegment(21, 30, chain.Release());
    third->Ordinal = 7; // a stored ordinal is read back as it stands
    const std::string bytes = Saved(tracking);

    TSledzOkno back;
    std::istringstream stream(bytes);
    ASSERT_TRUE(back.LoadFromStream(stream));
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.TextLength, 33);
    const TSledzSlowo read = back.SegmentWord(7, 0);
    EXPECT_EQ(read.Text, "casa");
    EXPECT_EQ(read.Headword, "dom");
    EXPECT_EQ(read.FormBlock.Number, 2);
    EXPECT_EQ(read.FormBlock.Voice, -7);
    EXPECT_EQ(read.Flag, 9);
    EXPECT_EQ(TSledzOkno::WordIndex(back.SegmentWord(0, 1)), 1);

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
        EXPECT_EQ(back.FirstSegment, nullptr);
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
        TSledzOkno written;
        written.TextLength = c.length;
        AddSegment(written, c.start, c.end, {{c.wordStart, c.wordEnd}})->Ordinal = c.ordinal;
        TSledzOkno back;
        std::istringstream stream(Saved(written));
        EXPECT_EQ(back.LoadFromStream(stream), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(back.FirstSegment, nullptr) << c.name;
        }
        // Typing into the pane moves what was read without harm.
        const std::int32_t before = back.TextLength;
        for (int typed = 1; typed <= 3; ++typed) back.ApplyEdit(typed, before + typed);
        EXPECT_EQ(back.TextLength, before + 3) << c.name;
    }
}
