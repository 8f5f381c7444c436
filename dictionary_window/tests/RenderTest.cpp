// The entry renderer: the parts it writes (kind, language, text) and the
// document they make, and the copy without the hidden parts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPalette>
#include <QTextBlock>
#include <QTextEdit>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/untLiteral.h"
#include "settings/qt/untTextOutputQt.h"
#include "tests/qt/DialogTestTools.h"
#include "settings/untTransUstawienia.h"

namespace {

using Parts = std::vector<TEntryPart>;

// Checks what the dictionary window writes for an entry, first as a list of parts (kind, language,
// text) and then as the plain text of the view. A test makes a window over the sample
// dictionaries, and Lookup or ShowEntry fills WrittenParts, redSlownik and HiddenRanges, which the
// test then reads. Pl and Es build the expected parts, passing the text through Lit with the same
// language that the part carries. Settings and the application palette are shared by the whole
// process, so tests that change them put them back.
TEntryPart Pl(int kind, const char* utf8) { return {kind, LangPolish, Lit(utf8, LangPolish)}; }
TEntryPart Es(int kind, const char* utf8) { return {kind, LangSpanish, Lit(utf8, LangSpanish)}; }

// An empty list gives false, so a check that a kind is absent means something only after a lookup
// known to have succeeded.
bool HasKind(const Parts& parts, int kind) {
    for (const TEntryPart& part : parts)
        if (part.Kind == kind) return true;
    return false;
}

TEST_F(DictionaryWindowTest, OneSharedCodeGivesTheLabelsOnceDifferentCodesAfterEachNumber) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("banco", false);
    // Both meanings share one code, so "rzecz. " and "m " come once, before "1. "; the brackets
    // then give each translation its own gender, "ławka (f)" and "bank (m)".
    EXPECT_EQ(window->WrittenParts,
              (Parts{Es(0, "banco"), Pl(9, "rzecz. "), Pl(10, "m "), Pl(5, "1. "), Pl(5, "ławka"), Pl(12, " ("),
                     Pl(10, "f"), Pl(12, ")"), Pl(5, "2. "), Pl(5, "bank"), Pl(12, " ("), Pl(10, "m"),
                     Pl(12, ")")}));
    // The parts hold no line breaks, so those seen here are added when the document is made.
    EXPECT_EQ(window->redSlownik->toPlainText(), QStringLiteral("banco\nrzecz. m \n\n1. ławka (f)\n2. bank (m)\n\n"));

    window->Lookup("alto", false);
    // Here the codes differ, so each number is followed by its own label: "1. przym. " and "2.
    // przysł. ".
    EXPECT_EQ(window->WrittenParts, (Parts{Es(0, "alto"), Pl(5, "1. "), Pl(9, "przym. "), Pl(5, "wysoki"),
                                           Pl(5, "2. "), Pl(9, "przysł. "), Pl(5, "wysoko")}));
    EXPECT_EQ(window->redSlownik->toPlainText(), QStringLiteral("alto\n\n1. przym. wysoki\n2. przysł. wysoko\n\n"));

    // A Spanish headword ending in "?" opens with "¿".
    window->Lookup(Lit("cómo?", LangSpanish), false);
    ASSERT_FALSE(window->WrittenParts.empty());
    // The opening mark is in the headword part itself, not just in the view.
    EXPECT_EQ(window->WrittenParts.front(), Es(0, "¿cómo?"));
    EXPECT_TRUE(window->redSlownik->toPlainText().startsWith(QStringLiteral("¿cómo?\n")));
}

TEST_F(DictionaryWindowTest, AMarkedLastMeaningAndItsSeparatorAreHidden) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("coche", false);
    const Parts& parts = window->WrittenParts;
    // size() is unsigned, so with fewer than two parts the subtraction below would wrap around.
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[parts.size() - 2], Pl(6, ", "));
    EXPECT_EQ(parts.back(), Pl(6, "wóz "));
    ASSERT_EQ(window->HiddenRanges.size(), 2);

    // The copy that printing makes leaves them out.
    QTextEdit copy;
    // The start and length of 0 mean no selection has to be moved; only the removal of the hidden
    // ranges is tested. The copy ends at "auto (pl)", without ", wóz ".
    window->CopyVisibleText(window->redSlownik, window->HiddenRanges, 0, 0, &copy);
    EXPECT_EQ(copy.toPlainText(), QStringLiteral("coche\nrzecz. m \n\n1. samochód (m), auto (pl)\n\n"));
    // Without a target nothing is copied in this product.
    window->CopyVisibleText(window->redSlownik, window->HiddenRanges, 0, 5, nullptr);
    EXPECT_TRUE(window->redSlownikUkryty->isEmpty());
}

TEST(CopyVisibleText, TheSelectionMovesWithTheDeletedRanges) {
    struct Case {
        const char* name;
        QStringList ranges;
        int start, length, wantStart, wantLength;
    };
    // A range is "start:end" with the end excluded, so "5:10" removes five characters. Start 12
    // moves to 7. Start 7 with length 5 covers 7 to 11 and loses 7, 8 and 9, which leaves two
    // characters at 5. With two ranges the last goes first: 9 and 3 become 8 and 2 after "8:10",
    // then 6 and 2 after "2:4". Lines that are no numbers, run backwards or are empty change
    // nothing.
    const Case cases[] = {
        {"before the range", {"5:10"}, 0, 3, 0, 3},
        {"after the range", {"5:10"}, 12, 2, 7, 2},
        {"ending inside the range", {"5:10"}, 3, 4, 3, 2},
        {"starting inside the range", {"5:10"}, 7, 5, 5, 2},
        {"spanning the range", {"5:10"}, 3, 10, 3, 5},
        {"two ranges, the last first", {"2:4", "8:10"}, 9, 3, 6, 2},
        {"lines that are no ranges", {"x", "9:4", "5:y", "5:5"}, 7, 5, 7, 5},
    };
    for (const Case& c : cases) {
        // Start and length are changed in place by the call, so each case works on its own copies.
        int start = c.start, length = c.length;
        MoveSelectionOverHidden(c.ranges, start, length);
        EXPECT_EQ(start, c.wantStart) << c.name;
        EXPECT_EQ(length, c.wantLength) << c.name;
    }
}

TEST_F(DictionaryWindowTest, GovernmentIsShownFromSpanishOnly) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("necesitar", false);
    const Parts& parts = window->WrittenParts;
    ASSERT_GE(parts.size(), 2u);
    // The government is written in two parts, a Spanish opening bracket and a Polish text that
    // brings the closing one.
    EXPECT_EQ(parts[parts.size() - 2], Es(11, " ("));
    EXPECT_EQ(parts.back(), Pl(11, "kogoś/czegoś)"));
    EXPECT_TRUE(window->redSlownik->toPlainText().contains(QStringLiteral("potrzebować (kogoś/czegoś)")));

    window->SetPair(PlEs());
    // A failed lookup would leave nothing in brackets either, so the checks for absence need this
    // one to succeed.
    ASSERT_TRUE(window->Lookup(Lit("potrzebować", LangPolish), false));
    EXPECT_FALSE(HasKind(window->WrittenParts, 11));
    EXPECT_FALSE(window->redSlownik->toPlainText().contains(QLatin1Char('(')));
}

TEST_F(DictionaryWindowTest, TheNoteIsWrittenInTheMainRoleOnlyAndWhenAsked) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    const int main = window->SubSet->Displayed.IndexOfType(DictMain);
    int entry = -1;
    ASSERT_TRUE(window->SubSet->MainView.FindWord("casa", entry));
    // The index from MainView counts only the main dictionary, while the list merges several, so
    // it is converted to a merged position first.
    window->SelectPosition(window->SubSet->Displayed.MergedPositionOfEntry(main, entry));
    // Called directly, so the test need not wait for the delay with which the list shows a
    // selected entry.
    window->ShowEntry(window->lsbSlownik->currentRow(), true, true);
    EXPECT_TRUE(window->redSlownik->toPlainText().contains(
        QStringLiteral("\n\nnotatka:\nPierwsza linia\ndruga linia\n\ncasa blanca biały dom \ncasa de campo dworek\n")))
        << window->redSlownik->toPlainText().toStdString();
    EXPECT_TRUE(HasKind(window->WrittenParts, 4));
    WritePicture(*window, QStringLiteral("dictionary-window-es-pl-phrases"));

    Settings().NotatkiPodHaslem = false;
    // The same entry is written again, so only the setting can account for the missing note.
    window->Redisplay();
    EXPECT_FALSE(window->redSlownik->toPlainText().contains(QStringLiteral("notatka:")));
    Settings().NotatkiPodHaslem = true;

    auto secondary = MakeWindow(AppModeTrans, EsPl());
    // The entry index is reused from the first window, but its position is taken from this
    // window's own merged list.
    secondary->SelectPosition(secondary->SubSet->Displayed.MergedPositionOfEntry(main, entry));
    secondary->ShowEntry(secondary->lsbSlownik->currentRow(), true, true);
    // Proves that the entry was really shown, so the missing note is not just an empty view.
    EXPECT_EQ(secondary->CurrentHeadword, "casa");
    EXPECT_FALSE(secondary->redSlownik->toPlainText().contains(QStringLiteral("notatka:")));
}

// Under a dark desktop the entry view is dark too and every part reads on
// it; a background the user chose stays.
TEST_F(DictionaryWindowTest, TheEntryViewFollowsADarkDesktop) {
    // The palette belongs to the whole application. The block below destroys the window before the
    // light palette returns.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    {
        auto window = MakeWindow(AppModeExtDict, EsPl());
        window->Lookup("banco", false);
        const QColor base = window->redSlownik->palette().color(QPalette::Base);
        EXPECT_EQ(base, QColor(30, 30, 30));
        int parts = 0;
        for (QTextBlock block = window->redSlownik->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                // A fragment is a run of text in one format, so each has a single ink colour to
                // check.
                const QTextFragment fragment = it.fragment();
                if (fragment.text().trimmed().isEmpty()) continue;
                ++parts;
                const QColor ink = fragment.charFormat().foreground().color();
                // Lightness runs from 0 to 255 and this background has 30, so the ink needs at
                // least 126; black text, with 0, would fail.
                EXPECT_GE(ink.lightness() - base.lightness(), 96)
                    << fragment.text().toStdString() << " in " << ink.name().toStdString();
            }
        // Without any visible fragment the loop would pass unnoticed.
        EXPECT_GT(parts, 2);
        window->resize(420, 300);
        WritePicture(*window, QStringLiteral("dictionary-entry-dark-desktop"));

        // Red is in the lowest byte: red 0xFF, green 0xFF, blue 0xE0. The new colour is taken up
        // by the lookup that follows.
        Settings().KolorTlo = 0x00E0FFFF; // light yellow, chosen by the user
        window->Lookup("alto", false);
        EXPECT_EQ(window->redSlownik->palette().color(QPalette::Base), QColorOf(0x00E0FFFF));
        Settings().KolorTlo = ColourWhite;
    }
    QApplication::setPalette(light);
}

} // namespace
