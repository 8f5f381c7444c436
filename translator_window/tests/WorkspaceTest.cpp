// Formatting runs of a rich edit and the workspace file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <sstream>

#include "foundation/qt/untControlText.h"
#include "translator_window/untFormatTekstu.h"
#include "translator_window/untObszarRoboczy.h"
#include "translator_window/untSledzenie.h"

namespace {

QTextCharFormat Bold() {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

QTextCharFormat Red() {
    QTextCharFormat f;
    f.setForeground(QColor(200, 0, 0));
    f.setFontItalic(true);
    return f;
}

// Appends text in a format at the end of the edit.
void Write(QTextEdit& edit, const QString& text, const QTextCharFormat& format = {}) {
    QTextCursor c(edit.document());
    c.movePosition(QTextCursor::End);
    c.insertText(text, format);
}

// start and end are positions in the whole pane, while each word's pair counts from the start of
// its sentence. With start 15, the pair {3, 7} covers pane positions 18 to 22. Text and Case are
// the same in each word, so words differ only by where they lie.
void AddSentence(TSledzOkno& tracking, int start, int end, std::initializer_list<std::pair<int, int>> words) {
    TSledzSlowa chain;
    for (auto [from, to] : words) {
        TSledzSlowo w;
        w.Start = from;
        w.End = to;
        w.Text = "slowo";
        w.FormBlock.Case = 3;
        chain.Append(w);
    }
    tracking.AddSegment(start, end, chain.Release());
}

// Turns a tracking into its saved bytes, so that two trackings can be compared whole with one
// EXPECT_EQ, without going through sentences and words.
std::string Stream(const TSledzOkno& tracking) {
    std::ostringstream s;
    tracking.SaveToStream(s);
    return s.str();
}

// The runs of a document: (start, bold, italic) for each.
std::vector<std::tuple<int, bool, bool>> Runs(const QTextEdit& edit) {
    TFormatTekstu runs;
    runs.Capture(&edit, 0, EditTextLength(&edit));
    std::vector<std::tuple<int, bool, bool>> out;
    for (int i = 0; i < runs.RunCount(); ++i)
        out.emplace_back(runs.Starts[static_cast<std::size_t>(i)], runs.RunFont(i)->fontWeight() == QFont::Bold,
                         runs.RunFont(i)->fontItalic());
    return out;
}

class WorkspaceTest : public ::testing::Test {
  protected:
    // The workspace holds plain pointers to members of the fixture, so they must be set before a
    // test saves or loads anything.
    void SetUp() override {
        workspace.SourceTracking = &sourceTracking;
        workspace.TargetTracking = &targetTracking;
        workspace.SourceEdit = &top;
        workspace.TargetEdit = &bottom;
        back.SourceTracking = &source2;
        back.TargetTracking = &target2;
        back.SourceEdit = &top2;
        back.TargetEdit = &bottom2;
    }
    // Both panes formatted, two tracked sentences in each.
    void Fill() {
        // Appends to whatever the panes and trackings hold already, so the positions below fit the
        // text only when both start empty.
        Write(top, QStringLiteral("El perro "));
        Write(top, QStringLiteral("come"), Bold());
        // A line break inside the second paragraph is one character too.
        Write(top, QStringLiteral(".\nLa casa") + QChar(QChar::LineSeparator) + QStringLiteral("es "));
        Write(top, QStringLiteral("roja"), Red());
        Write(top, QStringLiteral("."));
        Write(bottom, QStringLiteral("Pies "), Bold());
        Write(bottom, QStringLiteral("je.\nDom jest czerwony."));
        // "El perro come." takes positions 0 to 14 and the paragraph break is position 14, so the
        // second sentence starts at 15. Its 16 characters, line separator included, end at 31.
        // Below, "Pies je." gives 0 to 8 and 9 to 27 in the same way.
        AddSentence(sourceTracking, 0, 14, {{0, 2}, {3, 8}, {9, 13}});
        AddSentence(sourceTracking, 15, 31, {{0, 2}, {3, 7}});
        sourceTracking.TextLength = EditTextLength(&top);
        AddSentence(targetTracking, 0, 8, {{0, 4}, {5, 7}});
        AddSentence(targetTracking, 9, 27, {{0, 3}});
        targetTracking.TextLength = EditTextLength(&bottom);
    }

    TSledzOkno sourceTracking, targetTracking;
    QTextEdit top, bottom;
    // Declared after the trackings and edits it points to, so it is destroyed before them.
    TObszarRoboczy workspace;
    // A second workspace with panes of its own, to read back what was saved.
    TSledzOkno source2, target2;
    QTextEdit top2, bottom2;
    TObszarRoboczy back;
};

} // namespace

TEST(FormatRunsTest, CaptureStartsARunAtEachChangeOfFormat) {
    QTextEdit edit;
    Write(edit, QStringLiteral("ab"));
    Write(edit, QStringLiteral("cd"), Bold());
    Write(edit, QStringLiteral("e"));
    edit.textCursor().setPosition(1);
    QTextCursor caret = edit.textCursor();
    caret.setPosition(1);
    caret.setPosition(3, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection from 1 to 3 reaches the edit only through
    // this call. It crosses the format change at 2, which Capture has to pass without moving it.
    edit.setTextCursor(caret);

    TFormatTekstu runs;
    runs.Capture(&edit, 0, 5);
    // "ab" fills 0 and 1, the bold "cd" 2 and 3, and "e" is at 4. The last start shows that going
    // back to the plain format opens a run of its own.
    EXPECT_EQ(runs.Starts, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(runs.RunFont(1)->fontWeight(), QFont::Bold);
    EXPECT_NE(runs.RunFont(2)->fontWeight(), QFont::Bold);
    // An index past the last run gives null, not the font of the last run.
    EXPECT_EQ(runs.RunFont(3), nullptr);
    // The user's selection is left alone.
    EXPECT_EQ(edit.textCursor().anchor(), 1);
    EXPECT_EQ(edit.textCursor().position(), 3);

    // A range inside one format is one run; runs go on over paragraph breaks.
    runs.Capture(&edit, 2, 2);
    // The third argument is a length: from 2, two characters are "cd". The start is kept as a
    // position in the document, not counted from the captured range.
    EXPECT_EQ(runs.Starts, (std::vector<int>{2}));
    QTextEdit lines;
    Write(lines, QStringLiteral("one\ntwo\n\nthree"));
    runs.Capture(&lines, 0, EditTextLength(&lines));
    EXPECT_EQ(runs.RunCount(), 1);
}

TEST(FormatRunsTest, RunIndexAtFindsTheRunHoldingAPosition) {
    TFormatTekstu runs;
    EXPECT_EQ(runs.RunIndexAt(3), -1);
    for (int start : {0, 2, 4}) runs.AddRun(start, QTextCharFormat());
    // A position on a run's start belongs to that run, so 2 gives 1. Positions before the first
    // start fall to run 0 and those after the last start to the last run, as -5 and 9 show.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {9, 2}};
    for (auto [position, index] : cases) EXPECT_EQ(runs.RunIndexAt(position), index) << position;
    runs.Clear();
    EXPECT_EQ(runs.RunCount(), 0);
}

TEST_F(WorkspaceTest, AWorkspaceRoundTripsTextFormatsAndTracking) {
    Fill();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ort"));
    ASSERT_EQ(workspace.SaveToFile(file, 9), TWorkspaceResult::Ok);

    TWorkspaceHeader header;
    ASSERT_EQ(TObszarRoboczy::ReadHeader(file, header), TWorkspaceResult::Ok);
    EXPECT_EQ(header.Product, 24);
    EXPECT_EQ(header.Pair, 9);
    EXPECT_EQ(header.Major, 2);
    EXPECT_EQ(header.Minor, 0);

    ASSERT_EQ(back.LoadFromFile(file), TWorkspaceResult::Ok);
    EXPECT_EQ(EditTextW(&top2), EditTextW(&top));
    EXPECT_EQ(EditTextW(&bottom2), EditTextW(&bottom));
    EXPECT_EQ(EditTextLength(&top2), EditTextLength(&top));
    EXPECT_EQ(Runs(top2), Runs(top));
    EXPECT_EQ(Runs(bottom2), Runs(bottom));
    // Comparing streams covers everything a tracking saves, the text length and word positions
    // included.
    EXPECT_EQ(Stream(source2), Stream(sourceTracking));
    EXPECT_EQ(Stream(target2), Stream(targetTracking));
    // The tracked word still lies on its text.
    const TSledzSlowo casa = source2.SegmentWord(1, 1);
    // Word positions count from 0 within the sentence and GetEditSubTextW counts from 1, hence 15
    // + 3 + 1 = 19 with length 4.
    EXPECT_EQ(GetEditSubTextW(&top2, 15 + casa.Start + 1, casa.End - casa.Start), QStringLiteral("casa"));
}

TEST_F(WorkspaceTest, APlainTextPaneIsKeptAsUtf16) {
    SetEditPlainText(&bottom, true);
    Write(top, QStringLiteral("źródło"));
    SetEditTextW(&bottom, QStringLiteral("pierwszy\rdrugi\vtrzeci"));
    const std::string bytes = workspace.SaveToBytes(10);
    // The text block starts with the byte order mark FF FE, then "p" as the bytes 70 00. The
    // length 4 is given because the zero byte would otherwise end the literal.
    EXPECT_NE(bytes.find(std::string("\xFF\xFEp\0", 4)), std::string::npos);

    // Without trackings to fill, the load must still succeed and bring the texts.
    back.SourceTracking = nullptr;
    back.TargetTracking = nullptr;
    ASSERT_EQ(back.LoadFromBytes(bytes), TWorkspaceResult::Ok);
    EXPECT_EQ(EditTextW(&top2), QStringLiteral("źródło"));
    EXPECT_EQ(EditTextLength(&bottom2), EditTextLength(&bottom));
}

TEST_F(WorkspaceTest, AnotherProductIsRefusedBeforeAnyBlockIsRead) {
    Fill();
    std::string bytes = workspace.SaveToBytes(9);
    // The saved product number is 24 and its low byte comes first, so this makes it 23.
    bytes[0] = 23;
    // Changed after saving, so the live tracking differs from the one in the bytes. An unchanged
    // stream after the load then proves that nothing was read into it.
    AddSentence(sourceTracking, 40, 41, {});
    const std::string before = Stream(sourceTracking);
    EXPECT_EQ(workspace.LoadFromBytes(bytes), TWorkspaceResult::OtherProduct);
    EXPECT_EQ(Stream(sourceTracking), before);
    EXPECT_FALSE(EditTextW(&top).isEmpty());
    EXPECT_EQ(WorkspaceResultText(TWorkspaceResult::OtherProduct, false), 144);
}

TEST_F(WorkspaceTest, CutOrDamagedFilesAreRefusedAndLeaveThePanesEmpty) {
    Fill();
    const std::string bytes = workspace.SaveToBytes(9);
    auto refused = [&](const std::string& damaged) {
        // A refused load empties the panes, so they are filled again before each try. Otherwise
        // the checks for emptiness would pass without the load having cleared anything.
        Fill();
        const TWorkspaceResult result = workspace.LoadFromBytes(damaged);
        if (result != TWorkspaceResult::Damaged) return false;
        return EditTextW(&top).isEmpty() && EditTextW(&bottom).isEmpty() && sourceTracking.SegmentCount() == 0 &&
               targetTracking.SegmentCount() == 0;
    };
    // Starts with an empty file and stops one byte short of the whole one, which is valid and must
    // not be refused.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_TRUE(refused(bytes.substr(0, cut))) << "cut at " << cut;
    EXPECT_EQ(WorkspaceResultText(TWorkspaceResult::Damaged, false), 130);

    // The first block's length one more or far more than the bytes hold.
    std::string longer = bytes;
    // The block length takes bytes 16 to 19, lowest first, so this adds one. Setting byte 19 to
    // 0x7F below gives a length of at least 0x7F000000, still positive as a signed 32-bit number.
    longer[16] = static_cast<char>(static_cast<unsigned char>(longer[16]) + 1);
    std::string huge = bytes;
    huge[19] = 0x7F;
    for (const std::string& damaged : {longer, huge}) EXPECT_TRUE(refused(damaged));

    // Every byte flipped in turn: read or refused, never a crash (the
    // address sanitizer build watches the reads).
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string flipped = bytes;
        flipped[i] = static_cast<char>(~flipped[i]);
        const TWorkspaceResult result = workspace.LoadFromBytes(flipped);
        // A changed byte inside a text can still be read, so Ok is allowed at each index.
        // OtherProduct may come only from the first four bytes, which hold the product number.
        EXPECT_TRUE(result == TWorkspaceResult::Ok || result == TWorkspaceResult::Damaged ||
                    (i < 4 && result == TWorkspaceResult::OtherProduct))
            << i;
    }
}

// A damaged file whose source tracking says its text is far longer than the
// pane it was stored with: its positions lie past that pane's text. The
// text is read; that tracking is not, the other one is.
TEST_F(WorkspaceTest, ATrackingOfALongerTextThanItsPaneIsDropped) {
    Fill();
    // The sentence ends at 0x7E000010, below the stated length of 0x7E000100, so the tracking
    // agrees with itself. Only the comparison with the pane's real text can expose it.
    AddSentence(sourceTracking, 0x7E000000, 0x7E000010, {{0, 2}});
    sourceTracking.TextLength = 0x7E000100;
    const std::string bytes = workspace.SaveToBytes(9);

    // Dropping one tracking does not make the load fail: the result is Ok and the user keeps the
    // text.
    ASSERT_EQ(back.LoadFromBytes(bytes), TWorkspaceResult::Ok);
    EXPECT_EQ(EditTextW(&top2), EditTextW(&top));
    EXPECT_EQ(source2.SegmentCount(), 0u);
    EXPECT_EQ(source2.TextLength, 0);
    EXPECT_EQ(Stream(target2), Stream(targetTracking));
}

TEST_F(WorkspaceTest, AMissingFileCannotBeOpened) {
    TWorkspaceHeader header;
    EXPECT_EQ(TObszarRoboczy::ReadHeader(QStringLiteral("/nonexistent/x.ort"), header),
              TWorkspaceResult::CannotOpen);
    EXPECT_EQ(workspace.LoadFromFile(QStringLiteral("/nonexistent/x.ort")), TWorkspaceResult::CannotOpen);
    // The directory does not exist either, so saving cannot create the file and has to report the
    // same result as reading.
    EXPECT_EQ(workspace.SaveToFile(QStringLiteral("/nonexistent/x.ort"), 9), TWorkspaceResult::CannotOpen);
}
