// Joining hard-wrapped lines: the rules on texts, the range handed back and
// the progress dialog over a rich edit.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "foundation/qt/untControlText.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untPisownia.h"
#include "translator_window/untUsunZnakiThread.h"

namespace {

// Runs each text through FindLineBreakChanges and then ApplyLineBreakChanges, since the search
// hands back a list of changes and leaves the text as it was. The break in these texts is a bare
// \r.
TEST(LineBreakRemoval, TheRules) {
    struct TCase {
        const char16_t* Text;
        const char16_t* Expected;
        int StopAfter; // breaks examined before a stop; -1 none
    };
    // A joined break becomes one blank, and a blank already standing before it is not doubled. The
    // break stays after the full stop of "Ala ma kota." and around the empty line in "abc\r\rdef".
    const TCase cases[] = {
        {u"ala ma\rkota", u"ala ma kota", -1},
        {u"ala ma \rkota", u"ala ma kota", -1},
        {u"Ala ma kota.\rpies je", u"Ala ma kota.\rpies je", -1},
        {u"Ala ma kota\rpies je", u"Ala ma kota pies je", -1},
        {u"abc\r\rdef", u"abc\r\rdef", -1},
        {u"-a\r-b\r-c", u"-a -b\r-c", -1},
        {u"abc\rDef\rghi", u"abc Def\rghi", -1},
        {u"bez końca linii", u"bez końca linii", -1},
        {u"a\rb\rc\rd", u"a b\rc\rd", 1},
    };
    for (const TCase& c : cases) {
        const std::u16string text = c.Text;
        int examined = 0;
        // Counts the breaks examined. With StopAfter 1 the first call compares 0 with 1 and lets
        // the search go on, the second compares 1 with 1 and stops it, so "a\rb\rc\rd" has just
        // its first break joined. With -1 the count is not even touched.
        const auto stop = [&] { return c.StopAfter >= 0 && examined++ >= c.StopAfter; };
        const std::vector<TLineBreakChange> changes = FindLineBreakChanges(text, LangPolish, stop);
        EXPECT_EQ(ApplyLineBreakChanges(text, changes), std::u16string(c.Expected))
            << QString::fromStdU16String(text).toStdString();
    }
}

TEST(LineBreakRemoval, TheRangeMovesWithTheChanges) {
    // "a \rb \rc": both breaks go without a blank; the range over "b \rc"
    // (3 to 7) covers "b c" (2 to 5) after.
    const std::vector<TLineBreakChange> changes = FindLineBreakChanges(u"a \rb \rc", LangPolish);
    ASSERT_EQ(changes.size(), 2u);
    // Position 3 has one removed break before it (at 2) and moves to 2. Position 7, the end of the
    // text, has two (at 2 and 5) and moves to 5.
    EXPECT_EQ(MoveByLineBreakChanges(3, changes), 2);
    EXPECT_EQ(MoveByLineBreakChanges(7, changes), 5);
    EXPECT_EQ(MoveByLineBreakChanges(0, changes), 0);
    // A negative position comes back unchanged.
    EXPECT_EQ(MoveByLineBreakChanges(-1, changes), -1);
}

class LineBreakDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallQtSyncDispatcher(); }
    void TearDown() override {
        // The dialog is shared between tests and the hook may capture a test's locals by
        // reference, so it must not outlive the test.
        frmPisownia().OnWorkerStarted = nullptr;
        RemoveQtSyncDispatcher();
    }
};

TEST_F(LineBreakDialogTest, RemovesUnderTheDialogAndHandsTheRangeBack) {
    QTextEdit edit;
    // The control's text has \r where \n was set, so the positions are those of
    // TheRangeMovesWithTheChanges: 3 to 7 before, 2 to 5 after.
    edit.setPlainText(QStringLiteral("a \nb \nc"));
    bool pictured = false;
    frmPisownia().OnWorkerStarted = [&](TfrmPisownia& dialog) { pictured = WritePicture(dialog, "line-breaks"); };
    int start = 3;
    int end = 7;
    frmPisownia().RemoveLineBreaksRange(&edit, LanguagesToDirection(LangPolish, LangSpanish), start, end);
    EXPECT_TRUE(pictured);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("a b c"));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(EditSelStart(&edit), 1);
    EXPECT_EQ(frmPisownia().windowTitle(), UiTextQ(1062));
    EXPECT_FALSE(frmPisownia().isVisible());
}

TEST_F(LineBreakDialogTest, StopKeepsWhatWasJoined) {
    QTextEdit edit;
    QString text;
    for (int i = 0; i < 20000; ++i) text += QStringLiteral("w\n");
    edit.setPlainText(text);
    // Presses the stop button as soon as the worker has started, while the long text gives it
    // plenty left to do.
    frmPisownia().OnWorkerStarted = [](TfrmPisownia& dialog) { dialog.btnPrzerwij->click(); };
    frmPisownia().RemoveLineBreaks(&edit, LanguagesToDirection(LangPolish, LangSpanish));
    const QString after = EditTextW(&edit);
    // Joined lines first, the rest untouched.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(w )*w(\\rw)*\\r?$")).match(after).hasMatch());
    EXPECT_GT(after.count(u'\r'), 0);
}

} // namespace
