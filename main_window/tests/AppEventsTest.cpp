// The events of the whole application that the translator window sees
// first: double clicks handed to the following of the current tab, and F1
// as the help request.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untHelp.h"
#include "main_window/tests/RunWindowFixture.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/tests/SideViewTestTools.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untOpcjeTrans.h"

namespace {

using AppEventsTest = TRunWindowFixture;

// Words and sentences are followed in separate passes, with just one of the two switched on each
// time, so the selection shows which unit a double click picked. Each pass reads both panes: the
// clicked sentence or word on top and its counterpart below must both end up selected.
TEST_F(AppEventsTest, DoubleClicksFollowTheSentenceOrTheWordOfTheCurrentTab) {
    TfraTranslationWindow& frame = *main->CurrentFrame;
    WriteTracked(frame, 0,
                 {Source(QStringLiteral("Gato duerme."), {QStringLiteral("Gato"), QStringLiteral("duerme")}),
                  Source(QStringLiteral("Perro come."), {QStringLiteral("Perro"), QStringLiteral("come")})});
    // Each Polish word carries the Spanish word it stands for, so "śpi" is tied to "duerme". The
    // last check of the test relies on that tie.
    WriteTracked(
        frame, 1,
        {{QStringLiteral("Kot śpi."),
          {{QStringLiteral("Kot"), "gato", "gato", {}}, {QStringLiteral("śpi"), "duerme", "dormir", {}}}},
         {QStringLiteral("Pies je."),
          {{QStringLiteral("Pies"), "perro", "perro", {}}, {QStringLiteral("je"), "come", "comer", {}}}}});
    main->activateWindow();
    (void)QTest::qWaitForWindowActive(main.get());
    // The first click puts the caret, the second one is the double click.
    const auto doubleClick = [&](int position) {
        // The point is worked out from the character position at the time of the click, so the
        // test depends on no font or window size.
        const QPoint at = PointAt(frame.redTop, position);
        QTest::mouseClick(frame.redTop->viewport(), Qt::LeftButton, {}, at);
        // Shows that the computed point really hits the wanted character; otherwise a wrong
        // selection later could come from a missed click.
        EXPECT_EQ(frame.redTop->textCursor().position(), position);
        QTest::mouseDClick(frame.redTop->viewport(), Qt::LeftButton, {}, at);
        Pump(10);
    };
    frame.SetFollowWords(false);
    frame.SetFollowSentences(true);
    doubleClick(15); // in "Perro"
    EXPECT_EQ(Selected(frame.redTop), QStringLiteral("Perro come."));
    EXPECT_EQ(Selected(frame.redBottom), QStringLiteral("Pies je."));

    frame.SetFollowSentences(false);
    frame.SetFollowWords(true);
    doubleClick(6); // in "duerme"
    EXPECT_EQ(Selected(frame.redTop), QStringLiteral("duerme"));
    EXPECT_EQ(Selected(frame.redBottom), QStringLiteral("śpi"));
    WritePicture(*main, QStringLiteral("vertana-double-click-follows-word"));
}

// The hovered word and the pressed word differ on purpose. Position 5 of "Kot śpi." lies in "śpi"
// (4 to 6), while the hover names "Kot", so a selected "Kot" can only come from HoverInfo and not
// from the place of the press.
TEST_F(AppEventsTest, APressInTheCorrectionModeLocksTheHoveredWord) {
    TfraTranslationWindow& frame = *main->CurrentFrame;
    WriteTracked(
        frame, 0,
        {Source(QStringLiteral("Gato duerme."), {QStringLiteral("Gato"), QStringLiteral("duerme")})});
    WriteTracked(
        frame, 1,
        {{QStringLiteral("Kot śpi."),
          {{QStringLiteral("Kot"), "gato", "gato", {}}, {QStringLiteral("śpi"), "duerme", "dormir", {}}}}});
    frame.WindowCorrection = true;
    // Written by hand in place of a real mouse move; 0 and 3 fit "Kot" at the start of the text.
    frame.Panes[1].HoverInfo = {1, 1, QStringLiteral("Kot"), 0, 3};
    // Pressed over "śpi": the frame takes the press for the hovered word.
    QTest::mousePress(frame.redBottom->viewport(), Qt::LeftButton, {}, PointAt(frame.redBottom, 5));
    // Checked before the button is released: the press alone has to lock the word.
    EXPECT_TRUE(frame.WordLocked);
    EXPECT_EQ(Selected(frame.redBottom), QStringLiteral("Kot"));
    QTest::mouseRelease(frame.redBottom->viewport(), Qt::LeftButton, {}, PointAt(frame.redBottom, 5));
    frame.WindowCorrection = false;
}

TEST_F(AppEventsTest, TheDictionaryWindowComingToTheFrontSelectsItsSearchBox) {
    TfrmSlownikZew dictionary;
    SetFramesDictionaryWindow(&dictionary);
    dictionary.show();
    dictionary.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dictionary));
    dictionary.edtSzukajZew->setText(QStringLiteral("gato"));
    // Nothing is selected and the focus is on the list before the call, so the two checks after it
    // can pass only if AppEventsActivate moves the focus and selects the text itself.
    dictionary.edtSzukajZew->deselect();
    dictionary.lsbSlownik->setFocus();
    main->AppEventsActivate();
    EXPECT_EQ(QApplication::focusWidget(), dictionary.edtSzukajZew);
    EXPECT_EQ(dictionary.edtSzukajZew->selectedText(), QStringLiteral("gato"));

    // The translator window in front: its focus stays.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The dictionary window is still open and registered here, but no longer active; that is the
    // one difference from the first half.
    main->CurrentFrame->redTop->setFocus();
    main->AppEventsActivate();
    EXPECT_EQ(QApplication::focusWidget(), main->CurrentFrame->redTop);
    SetFramesDictionaryWindow(nullptr);
}

TEST_F(AppEventsTest, F1OpensTheMainHelpUnlessCtrlIsHeld) {
    QStringList messages;
    // Collects the help messages in a list, so that the number of attempts can be counted after
    // each key.
    SetHelpMessageHandler([&messages](const QString& message) { messages << message; });
    Settings().MainHelpFile = QDir::current().filePath(QStringLiteral("brak_pomocy.chm")).toStdString();
    main->CurrentFrame->redTop->setFocus();
    QTest::keyClick(main->CurrentFrame->redTop, Qt::Key_F1);
    // The page is missing here: the attempt shows as its message.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(EditTextW(main->CurrentFrame->redTop), QString()) << "F1 types nothing";
    // A direct call that has to report false; the count staying at 1 shows that it asked for no
    // help either.
    EXPECT_FALSE(main->AppEventsHelp(13));
    EXPECT_EQ(messages.size(), 1);

    // Ctrl+F1 is the working-mode options command: the options open on the
    // working-mode page and no help is asked for.
    QWidget* page = nullptr;
    {
        // The script must exist before the key is pressed, since a modal dialog holds up the key
        // click until something closes it. The page is noted before the closing, and a dialog of
        // another type is closed too but leaves page null, which the assertion below catches.
        TModalScript script({[&page](QWidget* modal) {
            if (auto* options = qobject_cast<TfrmOpcjeTrans*>(modal)) page = options->pgcOpcje->currentWidget();
            TModalScript::Close(modal);
        }});
        QTest::keyClick(main->CurrentFrame->redTop, Qt::Key_F1, Qt::ControlModifier);
        PumpFor(5);
        EXPECT_EQ(script.Left(), 0) << "the options did not open";
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("tabTryb"));
    // The one message is still that of the plain F1 above.
    EXPECT_EQ(messages.size(), 1) << "no help with Ctrl held";
    EXPECT_EQ(EditTextW(main->CurrentFrame->redTop), QString());
    SetHelpMessageHandler(nullptr);
}

} // namespace
