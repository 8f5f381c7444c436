// The two-pane frame: captions and derived names, layout, the active pane,
// typing, the running state and the small editing commands.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>

#include "FrameTestTools.h"
#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/untSettingsLists.h"

namespace {

// Text goes in through a cursor of its own and takes exactly the given format, whatever typing
// format the pane has at that moment.
void WriteFormatted(QTextEdit* pane, const QString& text, const QTextCharFormat& format) {
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text, format);
}

// Positions therefore count characters from 1 here: in "el Word x" position 4 reads the format of
// the "W", which stands at offset 3.
QTextCharFormat FormatAt(QTextEdit* pane, int position) {
    QTextCursor c(pane->document());
    c.setPosition(position); // the format of the character before
    return c.charFormat();
}

} // namespace

TEST(DerivedNameTest, TheSuffixGoesBeforeTheFileNamesOwnExtension) {
    // Only a dot after the last folder separator starts an extension, and both "/" and "\\" count
    // as separators. So "a.b.rtf" splits at its last dot, while "/home/my.docs/notes" has no
    // extension and takes the suffix at its end.
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\texts\\a.b.rtf", "c:\\texts\\a.b_tlum.rtf"},
        {"/home/ala/a.b.rtf", "/home/ala/a.b_tlum.rtf"},
        {"list.rtf", "list_tlum.rtf"},
        {"/home/ala/notes", "/home/ala/notes_tlum"},
        {"/home/my.docs/notes", "/home/my.docs/notes_tlum"},
        {"c:\\my.docs\\notes", "c:\\my.docs\\notes_tlum"},
    };
    for (auto [source, derived] : cases)
        EXPECT_EQ(DerivedTranslationName(QString::fromUtf8(source), QStringLiteral("_tlum")),
                  QString::fromUtf8(derived));
    EXPECT_EQ(FileNameWithoutFolder(QStringLiteral("c:\\texts\\a.b.rtf")), QStringLiteral("a.b.rtf"));
}

TEST_F(FrameTest, CaptionsShowLanguageFileAndModifiedMark) {
    QTabWidget tabs;
    // The tab widget becomes the frame's parent, so the fixture gives up its pointer first. It
    // takes the pointer back below to keep the frame usable as in the other tests, which leaves
    // two owners until the end of this test.
    tabs.addTab(frame.release(), QString());
    auto* f = static_cast<TfraTranslationWindow*>(tabs.widget(0));
    frame.reset(f);
    tabs.resize(640, 420);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));

    f->Panes[0].FileName = QStringLiteral("Dokument1.rtf");
    f->Panes[1].FileName = QStringLiteral("Dokument2.rtf");
    // Writing FileName directly does not refresh the labels, so this call is needed here; the
    // typing below brings the modified mark by itself.
    f->UpdateCaptions();
    EXPECT_EQ(f->lblTransTop->text(), QStringLiteral("HISZPAŃSKI  [Dokument1.rtf]"));
    Type(f->redTop, QStringLiteral("Hola"));
    EXPECT_TRUE(f->Panes[0].Modified);
    EXPECT_EQ(f->lblTransTop->text(), QStringLiteral("HISZPAŃSKI  [Dokument1.rtf *]"));
    // The translation pane's name is derived from the source's.
    EXPECT_EQ(f->lblTransBottom->text(), QStringLiteral("POLSKI  [Dokument1_tlum.rtf]"));
    // The tab text names the source file and both languages but leaves out the modified mark,
    // although the label above shows it.
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Dokument1.rtf [HIS>POL]"));
    WritePicture(tabs, QStringLiteral("translation-frame-stacked"));
    // A change of the interface language names the languages anew.
    Settings().JezykInterfejsu = LangSpanish;
    f->ApplyInterfaceTexts();
    EXPECT_EQ(f->lblTransTop->text(), QStringLiteral("ESPAÑOL  [Dokument1.rtf *]"));
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Dokument1.rtf [ESP>POL]"));
    WritePicture(tabs, QStringLiteral("translation-frame-stacked-es"));
    Settings().JezykInterfejsu = LangPolish;
    f->ApplyInterfaceTexts();
    // removeTab neither deletes the page nor frees it from its parent. Without setParent(nullptr)
    // the local tab widget would delete the frame on leaving the test, and the fixture's pointer
    // would delete it a second time.
    tabs.removeTab(0);
    f->setParent(nullptr);
}

TEST_F(FrameTest, AnExistingDerivedFileLeavesTheTranslationNameAlone) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.b.rtf"));
    QFile existing(dir.filePath(QStringLiteral("a.b_tlum.rtf")));
    // Opening for writing creates the file, and an empty one is enough: its existence alone blocks
    // the derived name.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    frame->Panes[1].FileName = QStringLiteral("Dokument2.rtf");
    frame->Panes[0].FileName = source;
    frame->UpdateCaptions();
    EXPECT_EQ(frame->Panes[1].FileName, QStringLiteral("Dokument2.rtf"));

    QFile::remove(existing.fileName());
    // The check is made anew on each call: the same panes now get the derived name, because the
    // file is gone.
    frame->UpdateCaptions();
    EXPECT_EQ(frame->Panes[1].FileName, dir.filePath(QStringLiteral("a.b_tlum.rtf")));
    // A name the user chose is never replaced.
    frame->Panes[1].HasOwnFile = true;
    // No file with the derived name exists at this point, so HasOwnFile alone is what keeps
    // "mine.rtf".
    frame->Panes[1].FileName = QStringLiteral("mine.rtf");
    frame->UpdateCaptions();
    EXPECT_EQ(frame->Panes[1].FileName, QStringLiteral("mine.rtf"));
}

TEST_F(FrameTest, TypingIntoAnEmptiedPaneWritesBlackRegularText) {
    Show();
    QTextCharFormat marked;
    marked.setForeground(QColor(Qt::red));
    marked.setFontWeight(QFont::Bold);
    WriteFormatted(frame->redBottom, QStringLiteral("palabra"), marked);
    frame->redBottom->setFocus();
    // The red bold word is removed with keys, as a user would do it, so that its format could
    // carry over to the next typing if the pane did not reset it.
    QTest::keyClick(frame->redBottom, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(frame->redBottom, Qt::Key_Delete);
    QTest::keyClicks(frame->redBottom, QStringLiteral("xy"));
    EXPECT_EQ(EditTextW(frame->redBottom), QStringLiteral("xy"));
    // Position 2 is the "y", so the reset has to last beyond the first letter typed. A format with
    // no foreground set passes the colour check too, since a default QBrush is black.
    const QTextCharFormat typed = FormatAt(frame->redBottom, 2);
    EXPECT_EQ(typed.foreground().color(), QColor(Qt::black));
    EXPECT_NE(typed.fontWeight(), QFont::Bold);
}

TEST_F(FrameTest, TypingMovesTheTrackingOfThePane) {
    Show();
    frame->redTop->setPlainText(QStringLiteral("Uno dos.\nEl perro come."));
    TSledzOkno& tracking = *frame->Panes[0].Tracking;
    TSledzSlowa chain;
    TSledzSlowo word;
    // Word offsets count from the start of their segment: "perro" stands at 12 to 17 in the text
    // and its segment starts at 9, which gives 3 to 8. The end is exclusive.
    word.Start = 3;
    word.End = 8;
    chain.Append(word);
    tracking.AddSegment(9, 23, chain.Release());
    // The recorded length is brought in line with the pane's 23 characters before the typing, so
    // that only the three new letters make a difference.
    tracking.TextLength = EditTextLength(frame->redTop);
    // Three letters typed after "El" (control's-text position 12).
    frame->redTop->setFocus();
    Select(frame->redTop, 12);
    QTest::keyClicks(frame->redTop, QStringLiteral("abc"));
    // The letters go in at offset 11, inside the segment and before "perro". The segment's end
    // moves from 23 to 26, and the word from 3 to 8 moves to 6 to 11; the segment's start stays at
    // 9.
    EXPECT_EQ(tracking.Segment(0).End, 26);
    EXPECT_EQ(tracking.SegmentWord(0, 0).Start, 6);
    // WordAt is asked with an offset in the whole text, 9 + 6 = 15, but the word it returns still
    // counts from the segment.
    EXPECT_EQ(tracking.WordAt(9 + 6).End, 11);
    // This helper counts characters from 1, hence the extra 1 on top of the offset 15.
    EXPECT_EQ(GetEditSubTextW(frame->redTop, 9 + 6 + 1, 5), QStringLiteral("perro"));
}

TEST_F(FrameTest, LineBreakRemovalIsOfferedForShortLinesOnly) {
    // The two lengths stand on either side of the limit: a line of 79 characters still counts as
    // short, one of 80 does not. The first two cases do the same for the number of lines, three
    // being too few and four enough.
    const QString line79(79, u'a');
    const QString line80(80, u'a');
    const struct {
        QString text;
        bool offer;
    } cases[] = {
        {QStringLiteral("a\nb\nc"), false},
        {QStringLiteral("a\nb\nc\nd"), true},
        {line79 + QStringLiteral("\nb\nc\nd"), true},
        {line80 + QStringLiteral("\nb\nc\nd"), false},
        {QStringLiteral("a\nb\nc\n") + line80 + line80, true}, // the last line is not measured
    };
    for (const auto& c : cases) {
        SetEditTextW(frame->redTop, c.text);
        // The message shows only the first 20 characters, which are the same for the 79 and 80
        // character cases; the expected value tells those two apart.
        EXPECT_EQ(frame->ShouldOfferLineBreakRemoval(), c.offer) << c.text.left(20).toStdString();
    }
}

TEST_F(FrameTest, CyclingTheCaseOfACapitalisedWordKeepsItsFormats) {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    WriteFormatted(frame->redTop, QStringLiteral("el "), {});
    WriteFormatted(frame->redTop, QStringLiteral("W"), bold);
    WriteFormatted(frame->redTop, QStringLiteral("ord x"), {});
    // Selects "Word", counted from 1. The word was written in two pieces, so its bold "W" and
    // regular "ord" have different formats.
    Select(frame->redTop, 4, 4);
    for (const char* expected : {"WORD", "word", "Word"}) {
        frame->ChangeCase(0, true);
        EXPECT_EQ(GetEditSubTextW(frame->redTop, 4, 4), QString::fromUtf8(expected));
        // The selection must survive each change, because the next round of the loop works on
        // whatever is selected.
        EXPECT_EQ(EditSelStart(frame->redTop), 4);
        EXPECT_EQ(EditSelLength(frame->redTop), 4);
    }
    EXPECT_EQ(FormatAt(frame->redTop, 4).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(frame->redTop, 5).fontWeight(), QFont::Bold);
    // This mode swaps the case of each letter, so "Word" becomes "wORD", unlike the cycle above,
    // which sets the whole word.
    frame->ChangeCase(5, false);
    EXPECT_EQ(GetEditSubTextW(frame->redTop, 4, 4), QStringLiteral("wORD"));
}

TEST_F(FrameTest, APasteDropsTheMarkerBeforeIt) {
    Show();
    QApplication::clipboard()->setText(QStringLiteral("ęęłęHola mundo"));
    SetEditTextW(frame->redTop, QStringLiteral("Uno."));
    int start = -1, length = -1;
    // The start and length describe the text as it stands in the pane after the marker is gone:
    // "Uno." fills offsets 0 to 3, so the paste starts at 4 and "Hola mundo" is 10 long. This
    // start counts from 0, unlike the selection helpers.
    frame->PasteForTranslation(true, start, length);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("Uno.Hola mundo"));
    EXPECT_EQ(start, 4);
    EXPECT_EQ(length, 10);
    // Without the marker the text is pasted as it is.
    QApplication::clipboard()->setText(QStringLiteral("ęę sí"));
    frame->PasteForTranslation(false, start, length);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("Uno.Hola mundoęę sí"));
}

TEST_F(FrameTest, WhileRunningEnteringAPaneChangesOnlyTheActivePane) {
    Show();
    int paneEvents = 0;
    // Counting the calls lets the test tell a real change of pane, which is announced, from one
    // made during a run, which is not.
    frame->OnActivePaneChanged = [&](TfraTranslationWindow*) { ++paneEvents; };
    Click(frame->redBottom);
    EXPECT_EQ(frame->ActivePane, 1);
    EXPECT_EQ(paneEvents, 1);
    EXPECT_TRUE(frame->lblTransBottom->font().bold());
    EXPECT_EQ(frame->ActiveLanguage, LangPolish);

    frame->SetRunning(true);
    EXPECT_TRUE(frame->redTop->isReadOnly());
    frame->SetWindowCorrection(true); // refused while running
    EXPECT_FALSE(frame->WindowCorrection);
    // What the run writes leaves the tracking to the run.
    frame->Panes[1].Tracking->AddSegment(0, 4);
    frame->Panes[1].Tracking->TextLength = 0;
    // Handled as typing, these four characters would change the recorded length or move the
    // segment's end. Both stay put, so the run can keep its own records.
    QTextCursor(frame->redBottom->document()).insertText(QStringLiteral("Pies"));
    EXPECT_EQ(frame->Panes[1].Tracking->TextLength, 0);
    EXPECT_EQ(frame->Panes[1].Tracking->Segment(0).End, 4);
    // The click moves ActivePane and ActiveEditor, but sends no event and leaves the bold caption
    // on the other pane until the run ends.
    Click(frame->redTop);
    EXPECT_EQ(frame->ActivePane, 0);
    EXPECT_EQ(frame->ActiveEditor, frame->redTop);
    EXPECT_EQ(paneEvents, 1);
    EXPECT_TRUE(frame->lblTransBottom->font().bold());
    EXPECT_FALSE(frame->lblTransTop->font().bold());

    // At the end of a run the translation pane counts as modified and, by
    // the option, takes the focus.
    frame->SetRunning(false);
    EXPECT_FALSE(frame->redTop->isReadOnly());
    EXPECT_EQ(frame->ActivePane, 1);
    EXPECT_TRUE(frame->Panes[1].Modified);
    // Only a lower bound is checked: the end of the run must announce the pane, but how many times
    // it does so is left open.
    EXPECT_GE(paneEvents, 2);
    frame->SetWindowCorrection(true); // brings the side pane with it
    EXPECT_TRUE(frame->WindowCorrection);
    EXPECT_EQ(frame->SlownikWOknie, 1);
}

TEST_F(FrameTest, ViewsSwitchStackedAndSideBySide) {
    // Switched while hidden: stored only, laid out when shown.
    frame->SetHorizontalView(false);
    EXPECT_FALSE(frame->WidokPoziomy);
    // The flag and Qt's orientation run opposite ways: a false WidokPoziomy means panes side by
    // side, which is a Qt::Horizontal splitter, and true means stacked panes and Qt::Vertical.
    // Here the splitter still has its old orientation because the frame is hidden.
    EXPECT_EQ(frame->splTrans->orientation(), Qt::Vertical);
    SetEditTextW(frame->redTop, QStringLiteral("El perro come en la casa."));
    SetEditTextW(frame->redBottom, QStringLiteral("Pies je w domu."));
    frame->SetDictionaryPane(2);
    Show();
    EXPECT_EQ(frame->splTrans->orientation(), Qt::Horizontal);
    // The tolerance of 3 leaves room for the splitter's handle and for rounding to whole pixels.
    EXPECT_NEAR(frame->pnlTransTopOkno->width() * 100.0 / frame->pnlTrans->width(), 50, 3);
    EXPECT_TRUE(frame->pnlTransSlownik->isVisible());
    EXPECT_GT(frame->pnlTransSlownik->x(), frame->pnlTrans->x());
    WritePicture(*frame, QStringLiteral("translation-frame-side-by-side"));

    frame->MainRatio = 25;
    frame->SetHorizontalView(true);
    EXPECT_EQ(frame->splTrans->orientation(), Qt::Vertical);
    // The ratio is the share of the bottom pane. An uneven value such as 25 shows this, since the
    // top pane would measure about 75.
    EXPECT_NEAR(frame->pnlTransBottomOkno->height() * 100.0 / frame->pnlTrans->height(), 25, 3);
    frame->SetDictionaryPane(0);
    EXPECT_FALSE(frame->pnlTransSlownik->isVisible());

    // The view state goes into a temporary-workspace item and back.
    TPlikTymczasowyItem item;
    // Only sentence following is switched on, so a mix-up of the two flags on the way into the
    // item or out of it would show.
    frame->SetFollowSentences(true);
    frame->StoreViewState(item);
    EXPECT_TRUE(item.HorizontalView);
    EXPECT_EQ(item.MainRatio, 25);
    EXPECT_TRUE(item.FollowSentences);
    EXPECT_FALSE(item.FollowWords);
    TfraTranslationWindow other;
    other.RestoreViewState(item);
    EXPECT_EQ(other.MainRatio, 25);
    EXPECT_TRUE(other.SledzZdania);
    EXPECT_FALSE(other.SledzSlowa);
}

TEST_F(FrameTest, TheSentenceAroundTheCaretIsSelectedAndExtended) {
    SetEditTextW(frame->redTop, QStringLiteral("Hola. Es un perro. Come mucho.\n\nOtra línea."));
    frame->redTop->setFocus();
    Select(frame->redTop, 10); // in "un"
    frame->SelectSentence();
    // The selection may take in a space next to the sentence, so the text is trimmed before it is
    // compared.
    EXPECT_EQ(GetEditSubTextW(frame->redTop, EditSelStart(frame->redTop), EditSelLength(frame->redTop)).trimmed(),
              QStringLiteral("Es un perro."));
    frame->ExtendSelection();
    EXPECT_TRUE(GetEditSubTextW(frame->redTop, EditSelStart(frame->redTop), EditSelLength(frame->redTop))
                    .endsWith(QStringLiteral("Come mucho.")));
    // At the end of its line the extension goes on past the empty line.
    frame->ExtendSelection();
    EXPECT_TRUE(GetEditSubTextW(frame->redTop, EditSelStart(frame->redTop), EditSelLength(frame->redTop))
                    .endsWith(QStringLiteral("Otra línea.")));
}

// Not based on FrameTest, because the frame here has to be built after the dictionaries are opened
// and the language pair is set.
class FrameArchiveTest : public TTempRegistryTest {};

TEST_F(FrameArchiveTest, TheTwoSelectionsGoIntoTheSentenceArchive) {
    const std::string folder = VERTANIX_BUILD_DIR "/sample-dictionaries/";
    SetDictionaryDataFolder(folder);
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangSpanish, LangPolish);
    set.Open(true, false, std::string(), folder, false);
    SetDictionaryDataFolder("");
    Settings().TranslatorPair = LanguagesToDirection(LangSpanish, LangPolish);
    TfraTranslationWindow frame;
    SetEditTextW(frame.redTop, QStringLiteral("Uno. Hola amigo mío. Dos."));
    SetEditTextW(frame.redBottom, QStringLiteral("Jeden. Cześć, przyjacielu. Dwa."));
    EXPECT_FALSE(frame.AddSelectionToArchive()); // nothing selected
    // Selection starts count from 1: "Hola amigo mío." begins at offset 5, hence 6, and is 15
    // long. The Polish sentence begins at offset 7, hence 8, and is 19 long.
    SetEditSelStart(frame.redTop, 6);
    SetEditSelLength(frame.redTop, 15);
    SetEditSelStart(frame.redBottom, 8);
    SetEditSelLength(frame.redBottom, 19);
    ASSERT_TRUE(frame.AddSelectionToArchive());
    TTransSlownikZdan& archive = DictionarySets().SubSetOfDirection(frame.Direction, 3).SentenceView;
    int index = -1;
    const std::string sentence = Lit("Hola amigo mío.", LangSpanish);
    ASSERT_TRUE(archive.FindAtLevel(sentence, 100, index));
    const TTransSlownikZdanZdanie& stored = archive.SentenceAt(index);
    // A fatal check, since Get(0) below needs an entry to read.
    ASSERT_EQ(stored.Translations.Count(), 1);
    EXPECT_EQ(stored.Translations.Get(0)->PlainText(), Lit("Cześć, przyjacielu.", LangPolish));
    // The dictionary sets outlive this test, so the stored sentence is taken out again and cannot
    // affect tests that run later.
    archive.DeleteSentence(sentence);
    set.SentenceFile.Clear();
}
