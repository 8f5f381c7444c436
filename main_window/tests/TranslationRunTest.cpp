// Translation runs from the translator window: the translate commands, the
// questions before a run, the busy state, stopping and the end of a run,
// with the fake engine.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>
#include <optional>

#include "engine/untTransWypTypy.h"
#include "foundation/qt/untControlText.h"
#include "main_window/tests/RunWindowFixture.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// Source(), Target() and SetSource() work on the panes of main->CurrentFrame at the moment of the
// call, so after a change of tab they reach another tab's text. Text goes in with \n between its
// lines, while the expected texts read back have \r there.
class RunWindowTest : public TRunWindowFixture {
  protected:
    QString Source() { return EditTextW(main->CurrentFrame->redTop); }
    QString Target() { return EditTextW(main->CurrentFrame->redBottom); }
    void SetSource(const QString& text) { main->CurrentFrame->redTop->setPlainText(text); }
};

TEST_F(RunWindowTest, F12TranslatesTheSourcePaneWhileTheWindowIsBusy) {
    // The later tests reach the command through its action, so this is the check that ties it to
    // the key.
    EXPECT_EQ(main->Action("actTlumacz")->shortcut(), QKeySequence(Qt::Key_F12));
    SetSource(QStringLiteral("El perro come. El banco es grande.\nEl xanadu come."));
    bool picture = false;
    // The handler runs at each pause of the run, inside the events that WaitIdle() pumps. It
    // writes to the local picture by reference, so the run has to end before the test body does.
    env->Dialogs.OnPause = [&](TTranslatorThread& run) {
        // While the run waits: busy, the stop command, the progress.
        EXPECT_TRUE(main->Busy);
        EXPECT_FALSE(main->Action("actNowy")->isEnabled());
        // The translate action has to stay enabled during a run, since triggering it again is how
        // the user stops the run; the stop test below relies on that.
        EXPECT_TRUE(main->Action("actTlumacz")->isEnabled());
        EXPECT_EQ(main->btnTlumacz->toolTip(), UiTextQ(111));
        EXPECT_GT(main->ProgressPosition, main->ProgressMin);
        // Fixed times replace the measured ones, so the labels in the picture don't depend on the
        // speed of the machine.
        main->ElapsedSeconds = 64;
        main->RemainingSeconds = 29;
        main->stbElapsed->setText(RunTimeText(main->ElapsedSeconds));
        main->stbRemaining->setText(RunTimeText(main->RemainingSeconds));
        main->UpdateCaption();
        picture = WritePicture(*main, QStringLiteral("run-in-progress"));
        // Every pause needs an outcome: here the run goes on to the next sentence, while other
        // tests stop it from the same handler.
        run.RequestContinue();
    };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(picture);
    // Pauses fall between sentences and not after the last one: three sentences give two.
    EXPECT_EQ(env->Dialogs.Count("pause"), 2);
    // A word with several meanings shows its first one with the others in braces, and a word the
    // dictionary lacks, xanadu, passes through unchanged.
    EXPECT_EQ(Target(), QStringLiteral("Ten pies je. Ten bank {ławka, ławica, mielizna} jest duży.\rTen xanadu je."));
    // Panes[1] is the target and Panes[0] the source; the tracking holds one segment for each
    // sentence.
    EXPECT_EQ(main->CurrentFrame->Panes[1].Tracking->SegmentCount(), 3u);
    EXPECT_TRUE(main->Action("actNowy")->isEnabled());
    EXPECT_FALSE(main->CurrentFrame->Running);
    EXPECT_EQ(main->ProgressPosition, main->ProgressMax);
    WritePicture(*main, QStringLiteral("run-finished"));

    // Keep target appends; otherwise the target and both trackings are
    // cleared first.
    Settings().ZachowujPrzeklad = true;
    SetSource(QStringLiteral("El gato come."));
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    // The new sentence follows the old text directly, with no space or line break between them,
    // and its segment adds to the three already tracked, which makes four.
    EXPECT_EQ(Target(),
              QStringLiteral("Ten pies je. Ten bank {ławka, ławica, mielizna} jest duży.\rTen xanadu je.Ten kot je."));
    EXPECT_EQ(main->CurrentFrame->Panes[1].Tracking->SegmentCount(), 4u);
    Settings().ZachowujPrzeklad = false;
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Target(), QStringLiteral("Ten kot je."));
    // The source was translated twice without being changed; one segment, not two, shows that its
    // tracking was cleared before the second run.
    EXPECT_EQ(main->CurrentFrame->Panes[0].Tracking->SegmentCount(), 1u);
}

TEST_F(RunWindowTest, EmptyRangesEndAtOnceWithoutAMessage) {
    TQuestionAnswerer answers;
    SetSource(QStringLiteral("El perro come."));
    // textCursor() returns a copy, so moving it changes nothing in the pane until setTextCursor()
    // puts it back. Position 0 leaves nothing before the cursor, and the end, below, nothing after
    // it.
    QTextCursor c = main->CurrentFrame->redTop->textCursor();
    c.setPosition(0);
    main->CurrentFrame->redTop->setTextCursor(c);
    main->Action("actTlumaczDoKursora")->trigger();
    ASSERT_TRUE(WaitIdle());
    c.movePosition(QTextCursor::End);
    main->CurrentFrame->redTop->setTextCursor(c);
    main->Action("actTlumaczOdKursora")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Target(), QString());
    EXPECT_TRUE(answers.Texts.isEmpty());
}

TEST_F(RunWindowTest, StopByTheButtonTellsOnceStopByTheQuestionNever) {
    TQuestionAnswerer answers;
    // Ticks the check box of the message that ends a stopped run, which turns
    // KomunikatKoniecTlumaczenia off.
    answers.Tick = true;
    SetSource(QStringLiteral("El perro come. El gato come.\nEl perro come."));
    // Stops at the first pause, when one of the three sentences is done; that's why the target
    // holds only the first. The handler stays set for the second run too.
    env->Dialogs.OnPause = [&](TTranslatorThread&) { main->Action("actTlumacz")->trigger(); };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Target(), QStringLiteral("Ten pies je."));
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(113));
    EXPECT_FALSE(Settings().KomunikatKoniecTlumaczenia);
    // Its check box was ticked: not again.
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(answers.Texts.size(), 1);

    // Stopped through the question (here, changing the pair): no message.
    Settings().KomunikatKoniecTlumaczenia = true;
    // The setting is on again and the box is left unticked; with the message still turned off, its
    // absence below would prove nothing.
    answers.Tick = false;
    answers.Answers = {TfrmPytanie::ResultYes};
    env->Dialogs.OnPause = [&](TTranslatorThread&) {
        // The timer asks the question from the event loop, after the handler has returned. The
        // inner lambda uses only the fixture's members, so it may outlive the handler's call.
        QTimer::singleShot(0, [&] { EXPECT_TRUE(main->ConfirmStopForPairChange()); });
    };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    // One text is left from the first run and one is the question; a message about the stop would
    // make three.
    ASSERT_EQ(answers.Texts.size(), 2);
    EXPECT_EQ(answers.Texts[1], UiTextQ(127));
}

TEST_F(RunWindowTest, ClosingTheTabOrTheWindowDuringARunWaitsForItsEnd) {
    TQuestionAnswerer answers;
    // One Yes for each question below: the first for closing the tab, the second for closing the
    // window.
    answers.Answers = {TfrmPytanie::ResultYes, TfrmPytanie::ResultYes};
    main->AddTab();
    ASSERT_EQ(main->Tabs.Count(), 2);
    SetSource(QStringLiteral("El perro come. El gato come.\nEl perro come."));
    env->Dialogs.OnPause = [&](TTranslatorThread&) {
        QTimer::singleShot(0, [&] { main->CloseTab(false, true); });
    };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(main->Tabs.Count(), 1);
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(112));

    SetSource(QStringLiteral("El perro come. El gato come.\nEl perro come."));
    env->Dialogs.OnPause = [&](TTranslatorThread&) { QTimer::singleShot(0, [&] { main->close(); }); };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    // The closed window is only hidden: the fixture still owns it until TearDown(), so it can be
    // asked here.
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(answers.Texts.size(), 2);
}

TEST_F(RunWindowTest, TheRunsTabComesBackAtTheEnd) {
    QWidget* runSheet = main->pgcTrans->currentWidget();
    SetSource(QStringLiteral("El perro come.\nEl gato come."));
    main->AddTab();
    // The run has to start from the tab that holds the source, whichever tab AddTab() leaves in
    // front.
    main->pgcTrans->setCurrentWidget(runSheet);
    env->Dialogs.OnPause = [&](TTranslatorThread& run) {
        // While paused the user looks at the other tab.
        main->pgcTrans->setCurrentIndex(main->pgcTrans->indexOf(runSheet) == 0 ? 1 : 0);
        run.RequestContinue();
    };
    main->Action("actTlumaczPoZdaniu")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(main->pgcTrans->currentWidget(), runSheet);
    EXPECT_EQ(env->Dialogs.Count("pause"), 1);
    EXPECT_EQ(Target(), QStringLiteral("Ten pies je.\rTen kot je."));
}

TEST_F(RunWindowTest, QuestionsBeforeTheRun) {
    TQuestionAnswerer answers;
    // Two breaks among short lines: no offer; three: the offer, and Yes
    // joins the lines before the run translates them.
    SetSource(QStringLiteral("El perro\ncome y\nel gato come."));
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(answers.Texts.isEmpty());
    // Without the offer each line is translated by itself, and its break is kept even inside a
    // sentence.
    EXPECT_EQ(Target(), QStringLiteral("Ten pies\rje i\rten kot je."));

    answers.Answers = {TfrmPytanie::ResultYes};
    SetSource(QStringLiteral("El perro\ncome y\nel gato\ncome."));
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(110));
    // The join changes the source pane itself, not just the text handed to the run.
    EXPECT_EQ(Source(), QStringLiteral("El perro come y el gato come."));
    EXPECT_EQ(Target(), QStringLiteral("Ten pies je i ten kot je."));

    // A text in the target language: Cancel starts nothing.
    Settings().SprawdzajKierunekTekstu = true;
    // The run before left its translation here; only with the pane emptied does an empty target
    // show that Cancel started nothing.
    main->CurrentFrame->redBottom->clear();
    SetSource(QStringLiteral("To jest dom, czy jest już kot? Jest tylko dla mnie, ale się nie boję, że jest tego mało, "
                             "jak już jest."));
    answers.Answers = {TfrmPytanie::ResultCancel};
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(answers.Texts.size(), 2);
    EXPECT_EQ(answers.Texts[1], UiTextQ(145));
    EXPECT_EQ(Target(), QString());
}

TEST_F(RunWindowTest, ASourceLanguageWithoutAnAnalysisSaysSoInsteadOfTranslatingNothing) {
    main->SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
    SetSource(QStringLiteral("Kot pije mleko."));
    RegisterUtteranceClass(LangPolish, nullptr);
    TQuestionAnswerer answers;
    main->Action("actTlumacz")->trigger();
    // A short pump instead of WaitIdle(), which would wait for a run started by mistake to end and
    // so hide it.
    PumpFor(30);
    EXPECT_FALSE(main->Busy);
    EXPECT_EQ(ActiveTranslatorThread, nullptr);
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(2287));
    EXPECT_TRUE(Target().isEmpty());
}

TEST_F(RunWindowTest, ClipboardTranslation) {
    TQuestionAnswerer answers;
    QApplication::clipboard()->clear();
    main->TlumaczSchowek(1);
    ASSERT_EQ(answers.Texts.size(), 1);
    EXPECT_EQ(answers.Texts[0], UiTextQ(136));
    QApplication::clipboard()->setText(QStringLiteral("El gato come."));
    SetSource(QStringLiteral("El perro come."));
    main->TlumaczSchowek(2);
    ASSERT_TRUE(WaitIdle());
    // The clipboard text gets a tab of its own, and the two checks below read that tab, not the
    // one with the dog.
    EXPECT_EQ(main->Tabs.Count(), 2);
    EXPECT_EQ(Source(), QStringLiteral("El gato come."));
    EXPECT_EQ(Target(), QStringLiteral("Ten kot je."));
}

} // namespace

// ---- end to end: the Spanish analysis over the dictionaries the build
// makes from the free dictionary data (skipped where they were not built)

#include "analysis/spanish/untTranslatorEs.h"
#include "engine/tests/EngineFixture.h"

namespace {

TEST_F(RunWindowTest, SpanishSentencesBecomePolishWithTheirWordsTracked) {
    const std::string folder = std::string(VERTANIX_BUILD_DIR) + "/dictionaries/";
    if (!std::filesystem::exists(folder + "esppol2.sg")) GTEST_SKIP() << "the real dictionaries were not built";
    engine_test::TTestDictionaries dictionaries(LangSpanish, LangPolish, folder);
    // Has to follow the fixture's SetUp(), which sets up the fake engine, and precede the run that
    // is to use the real analysis.
    RegisterSpanishAnalysis();
    SetSource(QStringLiteral("El perro come la carne.\nLa casa es grande."));
    main->Action("actTlumacz")->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Target(), QStringLiteral("Pies je mięso.\rDom jest duży."));
    const TSledzOkno& tracking = *main->CurrentFrame->Panes[1].Tracking;
    ASSERT_EQ(tracking.SegmentCount(), 2u);
    // "Pies" stands for "perro", "je" for "come".
    const TSledzSlowo pies = tracking.WordAt(1);
    EXPECT_EQ(pies.Text, "perro");
    // In "Pies je mięso." the first word takes positions 0 to 3 and "je" 5 and 6, so 1 and 6 both
    // fall inside a word.
    const TSledzSlowo je = tracking.WordAt(6);
    EXPECT_EQ(je.Text, "come");
    const TSledzSlowo source = main->CurrentFrame->Panes[0].Tracking->SegmentWord(0, 1);
    // Words count from 0, so word 1 follows "El". End is the position after the last letter: 3 to
    // 8 gives the five letters of "perro".
    EXPECT_EQ(Source().mid(source.Start, source.End - source.Start), QStringLiteral("perro"));
    WritePicture(*main, QStringLiteral("run-real-engine"));
}

} // namespace
