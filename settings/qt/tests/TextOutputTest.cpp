#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "tests/qt/DialogTestTools.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untLiteral.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr TLanguageId LangFrench = 2;

// The options these functions read, put back after each test.
class TextOutputQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        similar_ = Settings().LiteryPodobne;
        win2000_ = Settings().IsWin2000;
        codePage_ = Settings().AnsiCodePage;
        Settings().LiteryPodobne = false;
        Settings().IsWin2000 = true;
        Settings().AnsiCodePage = 1250;
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        edit.document()->setDefaultFont(font);
    }
    void TearDown() override {
        Settings().LiteryPodobne = similar_;
        Settings().IsWin2000 = win2000_;
        Settings().AnsiCodePage = codePage_;
    }

    // The format of the character at a 1-based position of the control's text.
    QTextCharFormat FormatAt(int position) {
        QTextCursor c(edit.document());
        c.setPosition(position);
        return c.charFormat();
    }

    QTextEdit edit;

  private:
    bool similar_ = false;
    bool win2000_ = true;
    std::int32_t codePage_ = 1250;
};

TEST_F(TextOutputQtTest, HiddenSmallPartIsTwoPointsInTheBackgroundColour) {
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, QColor(250, 240, 230));
    edit.setPalette(palette);
    WriteEntryPart(&edit, "abc", EntryPartHidden, LangPolish, false, false, true);
    WriteEntryPart(&edit, "d", 0, LangPolish, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("abcd"));
    EXPECT_EQ(FormatAt(2).fontPointSize(), 2);
    EXPECT_EQ(FormatAt(2).foreground().color(), QColor(250, 240, 230));
    // The next part takes its own look: bold, 2 points above the default.
    EXPECT_EQ(FormatAt(4).fontPointSize(), 12);
    EXPECT_EQ(FormatAt(4).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(4).foreground().color(), QColorOf(Settings().KolorHaslo));
}

TEST_F(TextOutputQtTest, PronunciationSetsItsFaceEvenWithoutText) {
    WriteEntryPart(&edit, "", EntryPartPronunciation, LangSpanish, false, false, false);
    EXPECT_EQ(edit.currentCharFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("VAROZ")});
    EXPECT_EQ(edit.currentCharFormat().fontPointSize(), 12);
    // Each byte of phonetic text is one character.
    WriteEntryPart(&edit, "a\xE6\xF0", EntryPartPronunciation, LangSpanish, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QString::fromUtf16(u"a\u00E6\u00F0"));
}

TEST_F(TextOutputQtTest, MarkedPartsAndStressMarks) {
    WriteEntryPart(&edit, "ab^c", EntryPartTimesMarked, LangPolish, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("abic"));
    const QTextCharFormat mark = FormatAt(3);
    EXPECT_EQ(mark.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(mark.fontItalic());
    EXPECT_EQ(mark.fontPointSize(), 10);
    const QTextCharFormat after = FormatAt(4);
    EXPECT_EQ(after.verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_FALSE(after.fontItalic());
    EXPECT_EQ(after.fontPointSize(), 12);
    EXPECT_EQ(after.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});

    // Stored Russian (internal form) comes out in Cyrillic, the stress mark
    // as a combining accent.
    edit.clear();
    const std::string stressed = Lit("мо", LangRussian) + "\xB4" + Lit("ре", LangRussian);
    WriteEntryPart(&edit, stressed, 5, LangRussian, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QString::fromUtf16(u"мо\u0301ре"));
}

TEST_F(TextOutputQtTest, LinesBeforeAndAfterGoAtTheEnd) {
    WriteEntryPart(&edit, "a", 1, LangPolish, false, false, false);
    WriteEntryPart(&edit, "b", 1, LangPolish, true, true, false);
    WriteEntryPart(&edit, "c", 1, LangPolish, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("a\rb\rc"));
}

// Every byte, marks with nothing between them, kinds outside 0 to 16 and a
// control that is no rich edit: nothing breaks, and each mark still becomes
// its own character.
TEST_F(TextOutputQtTest, OddTextAndKinds) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    for (int kind : {-1000, -1, 0, 6, 13, 15, 16, 17, 1 << 30}) {
        for (TLanguageId lang : {LangPolish, LangSpanish, LangRussian, TLanguageId{200}}) {
            edit.clear();
            WriteEntryPart(&edit, everyByte, kind, lang, true, true, true);
            EXPECT_GE(EditTextW(&edit).size(), 250) << kind << " " << int(lang);
        }
    }
    edit.clear();
    WriteEntryPart(&edit, "^^", EntryPartTimesMarked, LangPolish, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("ii"));
    edit.clear();
    WriteEntryPart(&edit, "\xB4\xB4", 5, LangRussian, false, false, false);
    EXPECT_EQ(EditTextW(&edit), QString::fromUtf16(u"\u0301\u0301"));

    QLineEdit line;
    WriteEntryPart(&line, "abc", 0, LangPolish, true, true, false);
    EXPECT_TRUE(line.text().isEmpty());
    WriteEntryPart(nullptr, "abc", 0, LangPolish, true, true, false);
    InsertLangText(nullptr, "abc", LangPolish, 0, 0);
    InsertSymbolText(nullptr, "abc");
    EXPECT_FALSE(MouseInControl(nullptr));
    const std::string longText(1 << 20, 'a');
    InsertLangText(&line, longText, LangSpanish, 0, 0);
    EXPECT_EQ(line.text().size(), line.maxLength());
}

// A picture of an entry written part by part, for a person to look at.
TEST_F(TextOutputQtTest, PictureOfAnEntry) {
    const struct {
        const char* utf8;
        int kind;
        bool lineAfter;
    } parts[] = {
        {"casa", 0, false},    {" ", 1, false},         {"[kasa]", 14, false}, {" ", 1, false},
        {"f", 10, true},       {"1. ", 1, false},       {"rz.", 9, false},     {" dom", 5, false},
        {", ", 5, false},      {"mieszkanie", 8, true}, {"2. ", 1, false},     {"(przen.) ", 11, false},
        {"rodzina", 7, false}, {"ukryte", 6, false},
    };
    for (const auto& part : parts) {
        const TLanguageId lang = part.kind >= 5 && part.kind != 10 ? LangPolish : LangSpanish;
        WriteEntryPart(&edit, Lit(part.utf8, lang), part.kind, lang, false, part.lineAfter, false);
    }
    edit.resize(360, 120);
    EXPECT_TRUE(WritePicture(edit, QStringLiteral("entry-parts")));
}

TEST_F(TextOutputQtTest, InsertLangTextIntoEdits) {
    // A read-only rich edit takes the text and stays read-only.
    edit.setReadOnly(true);
    InsertLangText(&edit, "a\xF1o", LangSpanish, 0, 0);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("año"));
    EXPECT_TRUE(edit.isReadOnly());
    InsertLangText(&edit, "", LangSpanish, 0, 0);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("año"));

    // Similar letters: a rich edit shows the similar form of French.
    edit.clear();
    Settings().LiteryPodobne = true;
    InsertLangText(&edit, "\xE0", LangFrench, 0, 0);
    EXPECT_EQ(EditTextW(&edit), QStringLiteral("á"));

    // A plain edit gets the similar form too, unless the text holds a letter
    // that only typing showed right: then it is typed as it stands, with the
    // typing flag up while it goes in.
    QLineEdit line;
    line.setReadOnly(true);
    std::vector<bool> typing;
    QObject::connect(&line, &QLineEdit::textChanged,
                     [&] { typing.push_back(Settings().TypingThroughLayout); });
    InsertLangText(&line, "\xE0", LangFrench, 0, 0);
    EXPECT_EQ(line.text(), QStringLiteral("á"));
    InsertLangText(&line, "\xE0\xF1", LangFrench, 0, 0);
    EXPECT_EQ(line.text(), QStringLiteral("áàñ"));
    EXPECT_EQ(typing, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Settings().TypingThroughLayout);
    EXPECT_TRUE(line.isReadOnly());

    // A language the system's code page does not show is typed.
    Settings().LiteryPodobne = false;
    Settings().AnsiCodePage = 1252;
    line.clear();
    typing.clear();
    InsertLangText(&line, Lit("żółw", LangPolish), LangPolish, 0, 0);
    EXPECT_EQ(line.text(), QStringLiteral("żółw"));
    EXPECT_EQ(typing, (std::vector<bool>{true}));
}

TEST_F(TextOutputQtTest, FontsOntoWidgets) {
    const TSettingsFont font{"Courier New", 15, 238, FontStyleItalic | FontStyleStrikeOut, ColourRed};
    QLineEdit line;
    ApplyFontToEdit(&line, font, LangPolish, FontPropName | FontPropSize | FontPropStyle | FontPropColour);
    EXPECT_EQ(line.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(line.font().pointSize(), 15);
    EXPECT_TRUE(line.font().italic() && line.font().strikeOut() && !line.font().bold());
    EXPECT_EQ(line.palette().color(QPalette::Text), QColor(255, 0, 0));

    // Mask 7 (name, size, character set) leaves the style alone.
    QFont target(QStringLiteral("Arial"), 8);
    target.setBold(true);
    CopyFontProps(target, font, LangPolish, 7);
    EXPECT_EQ(target.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(target.pointSize(), 15);
    EXPECT_TRUE(target.bold());

    // Only rich edits take a rich edit's font, with their default attributes.
    ApplyFontToEdit(&edit, font, LangPolish, FontPropAll);
    EXPECT_NE(edit.font().family(), QStringLiteral("Courier New"));
    ApplyFontToRichEdit(&line, TSettingsFont{}, LangPolish, FontPropAll);
    EXPECT_EQ(line.font().family(), QStringLiteral("Courier New"));
    ApplyFontToRichEdit(&edit, font, LangPolish, FontPropName | FontPropSize);
    EXPECT_EQ(edit.document()->defaultFont().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(edit.document()->defaultFont().pointSize(), 15);
}

TEST_F(TextOutputQtTest, MouseInControlCountsTheEdges) {
    QWidget widget;
    widget.setGeometry(100, 100, 50, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    const struct {
        QPoint at;
        bool inside;
    } cases[] = {
        {{0, 0}, true},   {{50, 40}, true},  {{25, 20}, true},
        {{-1, 0}, false}, {{51, 40}, false}, {{25, 41}, false},
    };
    for (const auto& c : cases) {
        QCursor::setPos(origin + c.at);
        EXPECT_EQ(MouseInControl(&widget), c.inside) << c.at.x() << "," << c.at.y();
    }
}

} // namespace
