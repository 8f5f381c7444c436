/*
 * Drives the question dialog through its modal questions and its non-modal boxes and checks the
 * answers, geometry, focus, parenting, progress and interface language. A modal question blocks
 * inside AskInRect or Ask, so its checks and the click that ends it sit in a lambda that
 * WhileModal runs while the question is up, and the answer comes back as WhileModal's result.
 * Kinds 3 and 4 return 0 at once, so they are asked directly, checked after the call and taken
 * down with hide(). The language tests change the process-wide Settings() and put the language
 * back before they end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <cmath>
#include <thread>

#include "foundation/untTransTeksty.h"
#include "tests/qt/DialogTestTools.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"

namespace {

// A fixed rectangle to centre on, so the layout checks do not depend on the size of the real
// monitor.
const QRect Screen(0, 0, 1000, 800);

// Asks a modal question with the text centred (alignment 2) and returns its answer. The act has to
// close the dialog itself, because AskInRect comes back only once a button, a key or reject() has
// ended the question.
int AskWhile(TfrmPytanie& dialog, const QString& message, int kind, const std::function<void()>& act,
             bool checkBox = false) {
    return WhileModal(dialog, act, [&] { return dialog.AskInRect(Screen, message, kind, 2, checkBox); });
}

// One way of answering and the result it must give. Only one of key and button is read, chosen by
// how; the other is left at 0 or nullptr.
struct TAnswerCase {
    const char* name;
    int kind;
    enum { Key, Click } how;
    int key;          // for Key
    const char* button; // for Click
    // 6 comes from btnTak, 7 from btnNie and 2 from btnAnuluj.
    int expected;
};

TEST(Pytanie, AnswersOfTheModalKinds) {
    // Esc depends on the kind: it gives the last button's answer, so 6 for a plain message, 7 for
    // yes/no and 2 where there is a Cancel button.
    const TAnswerCase cases[] = {
        {"OK pressed", 0, TAnswerCase::Click, 0, "btnTak", 6},
        {"OK by Esc", 0, TAnswerCase::Key, Qt::Key_Escape, nullptr, 6},
        {"OK by Enter", 0, TAnswerCase::Key, Qt::Key_Return, nullptr, 6},
        {"Yes", 1, TAnswerCase::Click, 0, "btnTak", 6},
        {"No", 1, TAnswerCase::Click, 0, "btnNie", 7},
        {"Esc is No", 1, TAnswerCase::Key, Qt::Key_Escape, nullptr, 7},
        {"Enter is Yes", 1, TAnswerCase::Key, Qt::Key_Return, nullptr, 6},
        {"three: No", 2, TAnswerCase::Click, 0, "btnNie", 7},
        {"three: Cancel", 2, TAnswerCase::Click, 0, "btnAnuluj", 2},
        {"Esc is Cancel", 2, TAnswerCase::Key, Qt::Key_Escape, nullptr, 2},
    };
    // One dialog serves all the cases, so a caption or button state that one kind failed to reset
    // would show up in the next.
    TfrmPytanie dialog;
    for (const TAnswerCase& c : cases) {
        const int result = AskWhile(dialog, QStringLiteral("Pytanie?"), c.kind, [&] {
            if (c.how == TAnswerCase::Click) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
            } else {
                // Keys go to the focused widget, as real typing would. The dialog itself stands in
                // when nothing has the focus, since keyClick needs a widget.
                QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog,
                                static_cast<Qt::Key>(c.key));
            }
        });
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
    // OK shows its own caption only while kind 0 is up.
    EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Tak"));
}

TEST(Pytanie, LayoutRules) {
    TfrmPytanie dialog;
    // One word: the label is 300 wide and the buttons are centred under it.
    for (int kind : {0, 1}) {
        AskWhile(dialog, QStringLiteral("Tak?"), kind, [&] {
            const QLabel* label = dialog.lblPytanie;
            EXPECT_EQ(label->geometry().topLeft(), QPoint(16, 16));
            EXPECT_EQ(label->width(), 300);
            // 332 in total: the label plus a margin of 16 on both sides.
            EXPECT_EQ(dialog.width(), 16 * 2 + 300);
            // From the top: a margin of 16, the label, a gap of 16, a button 23 high and 8 below
            // it.
            EXPECT_EQ(dialog.height(), 16 + label->height() + 16 + 23 + 8);
            const QPushButton* last = kind == 0 ? dialog.btnTak : dialog.btnNie;
            // Twice the centre of the button row, that is its left edge plus its right edge, which
            // avoids halves. For two buttons at 65 and 170 this gives 65 + 170 + 97 = 332, the
            // same as 2 * 16 + 300 for the label. A single button 97 wide cannot be centred
            // exactly under 300, hence the tolerance of 1.
            const int rowCentre2 = dialog.btnTak->x() + last->x() + last->width();
            EXPECT_LE(std::abs(rowCentre2 - (2 * label->x() + label->width())), 1);
            if (kind == 1) {
                EXPECT_EQ(dialog.btnNie->x(), dialog.btnTak->x() + 97 + 8);
            }
            EXPECT_EQ(dialog.btnTak->y() + 23 + 8, dialog.height());
            EXPECT_EQ(dialog.btnNie->isVisible(), kind == 1);
            EXPECT_FALSE(dialog.btnAnuluj->isVisible());
            EXPECT_EQ(dialog.btnTak->text(), kind == 0 ? QStringLiteral("OK") : QStringLiteral("&Tak"));
            // Ends the question; without it the modal call would not return.
            dialog.btnTak->click();
        });
    }
    // Three buttons are wider than 300: the label takes the row's width.
    AskWhile(dialog, QStringLiteral("Tak?"), 2, [&] {
        // Three buttons of 97 and two gaps of 8 make 307, just over the usual 300.
        EXPECT_EQ(dialog.lblPytanie->width(), 3 * 97 + 16);
        EXPECT_EQ(dialog.btnTak->x(), 16);
        // The row fills the label's width exactly, so both end at 16 + 307 = 323.
        EXPECT_EQ(dialog.btnAnuluj->x() + 97, 16 + dialog.lblPytanie->width());
        dialog.btnAnuluj->click();
    });
    // A long message wraps within 400 pixels and the dialog grows in height.
    int oneLineHeight = 0;
    AskWhile(dialog, QStringLiteral("Krótko."), 0, [&] {
        // Measured rather than written as a number, because the label's height depends on the
        // font.
        oneLineHeight = dialog.height();
        dialog.btnTak->click();
    });
    const QString longText = QStringLiteral("Bardzo długi komunikat ").repeated(20);
    AskWhile(dialog, longText, 0, [&] {
        // As wide as the longest wrapped line.
        EXPECT_LE(dialog.lblPytanie->width(), 400);
        // The lower bound shows that the label really widens towards 400 and does not wrap at its
        // usual 300.
        EXPECT_GT(dialog.lblPytanie->width(), 350);
        EXPECT_GT(dialog.height(), oneLineHeight + 2 * dialog.fontMetrics().height());
        // 32 is the two side margins; the dialog follows the label's width here too.
        EXPECT_EQ(dialog.width(), 32 + dialog.lblPytanie->width());
        dialog.btnTak->click();
    });
    // Centred on the rectangle, rounded towards the top left.
    const QRect odd(101, 51, 501, 301);
    WhileModal(dialog, [&] {
        // floor matters when the dialog is larger than the rectangle: integer division cuts
        // towards zero, so a difference of -1 would give 0 where floor gives -1. Here a width of
        // 332 gives (501 - 332) / 2 = 84.5, so x is 101 + 84 = 185.
        EXPECT_EQ(dialog.x(), 101 + static_cast<int>(std::floor((501 - dialog.width()) / 2.0)));
        EXPECT_EQ(dialog.y(), 51 + static_cast<int>(std::floor((301 - dialog.height()) / 2.0)));
        dialog.btnTak->click();
    }, [&] { return dialog.AskInRect(odd, QStringLiteral("Tak?"), 0); });
}

// A word wider than the label (a path in an error message) breaks across
// lines instead of being cut at both ends.
TEST(Pytanie, AWordWiderThanTheLabelBreaksAcrossLines) {
    TfrmPytanie dialog;
    // The path has no space in it, and the repeated part alone is 126 characters long, far more
    // than a line of 400 pixels holds.
    const QString path = QStringLiteral("/home/uzytkownik/.local/share/Talvik/Vertanix/") +
                         QStringLiteral("bardzo_dlugi_katalog_").repeated(6) + QStringLiteral("slownik.sg");
    const QString message = QStringLiteral("Nie można zapisać pliku:\n") + path + QStringLiteral("\nDysk jest pełny.");
    AskWhile(dialog, message, 0, [&] {
        const QLabel* label = dialog.lblPytanie;
        // Measures the text as a word-wrapping label would lay it out, with a height of 1 << 20 so
        // that only the width limits it. A word that could not be broken would make the rectangle
        // wider than the label, which the next check catches.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                               Qt::TextWordWrap | Qt::AlignLeft, label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
        // Four lines at least: one for the first sentence, two for the path and one for the last
        // sentence.
        EXPECT_GE(needed.height(), 4 * label->fontMetrics().height()) << "the path takes two lines or more";
        EXPECT_LE(label->width(), 400);
        QString read = label->text();
        // U+200B is the zero width space, which permits a line break without showing anything.
        // With those taken out the text must equal the message, so nothing visible was added or
        // lost.
        read.remove(QChar(0x200B));
        EXPECT_EQ(read, message) << "only break chances are added";
        EXPECT_TRUE(WritePicture(dialog, QStringLiteral("question-long-word")));
        dialog.btnTak->click();
    });
}

// The alignment argument, which button takes the focus, and the height that
// a progress bar adds, kind by kind.
TEST(Pytanie, AlignmentFocusAndProgressBar) {
    TfrmPytanie dialog;
    const struct {
        int kind;
        // 0 is left, 1 is right and 2 is centred, as the next column spells out.
        int alignment;
        Qt::Alignment horizontal;
        bool progress;
    } cases[] = {
        {0, 0, Qt::AlignLeft, false},  {1, 1, Qt::AlignRight, false},   {2, 2, Qt::AlignHCenter, false},
        {1, 0, Qt::AlignLeft, true},   {2, 1, Qt::AlignRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " alignment " << c.alignment);
        WhileModal(dialog, [&] {
            // The mask drops the vertical bits, which alignment() returns together with the
            // horizontal ones.
            EXPECT_EQ(dialog.lblPytanie->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
            EXPECT_EQ(dialog.focusWidget(), dialog.btnTak);
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(dialog.prbPostep->isVisible(), c.progress);
            if (c.progress) {
                // The bar sits under the label, as wide as it, and the buttons under the bar.
                EXPECT_EQ(dialog.prbPostep->geometry().topLeft(), QPoint(16, 16 * 2 + dialog.lblPytanie->height()));
                EXPECT_EQ(dialog.prbPostep->width(), dialog.lblPytanie->width());
                // QRect::bottom() is the last row inside the rectangle, y + height - 1, so 1 is
                // added to reach the edge below the bar.
                EXPECT_EQ(dialog.height(), dialog.prbPostep->geometry().bottom() + 1 + 16 + 23 + 8);
            } else {
                EXPECT_EQ(dialog.height(), 16 + dialog.lblPytanie->height() + 16 + 23 + 8);
            }
            // reject() closes the three kinds alike; the answer is not looked at here.
            dialog.reject();
        }, [&] { return dialog.AskInRect(Screen, QStringLiteral("Tak?"), c.kind, c.alignment, false, c.progress); });
    }
    // The stop box also gives its button the focus; the range resets the position.
    dialog.AskInRect(Screen, QStringLiteral("Praca"), 4, 2, false, true);
    EXPECT_EQ(dialog.focusWidget(), dialog.btnTak);
    // Puts the position at 50, outside the range of 20 to 40 set next. The value must then be the
    // new minimum, 20, and not the nearest end, 40.
    dialog.SetProgress(nullptr, 0, 0, 50);
    dialog.SetProgressRange(nullptr, 20, 40, 0);
    EXPECT_EQ(dialog.prbPostep->minimum(), 20);
    EXPECT_EQ(dialog.prbPostep->maximum(), 40);
    EXPECT_EQ(dialog.prbPostep->value(), 20);
    dialog.hide();
}

// Centred on the owner window, or on the screen without one.
TEST(Pytanie, CentredOnTheOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TfrmPytanie dialog;
    for (QWidget* o : {&owner, static_cast<QWidget*>(nullptr)}) {
        // frameGeometry() includes the title bar and borders, so the centre is that of the whole
        // window as seen on screen.
        const QRect around = o ? o->frameGeometry() : QGuiApplication::primaryScreen()->geometry();
        WhileModal(dialog, [&] {
            // Halving an odd width and QRect::center() both round, so the two centres may differ
            // by one pixel.
            EXPECT_LE(std::abs(dialog.x() + dialog.width() / 2 - around.center().x()), 1);
            EXPECT_LE(std::abs(dialog.y() + dialog.height() / 2 - around.center().y()), 1);
            dialog.btnTak->click();
        }, [&] { return dialog.Ask(o, QStringLiteral("Tak?"), 0); });
    }
}

// A question opened from a window that stays on top would open beneath it:
// while it is up it is a child window of the owner's window (of the active
// window when no owner is named), with the owner's stay-on-top flag; it is
// given back afterwards, also when the owner goes while it is up.
TEST(Pytanie, AQuestionShowsAboveTheWindowThatAsks) {
    for (const bool onTop : {true, false}) {
        QWidget owner(nullptr, onTop ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
        // The button is only a child widget. Passing it as the asker shows that the dialog takes
        // the window around it as parent, not the widget itself.
        auto* button = new QPushButton(QStringLiteral("Zapytaj"), &owner);
        owner.setGeometry(200, 150, 600, 400);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
        TfrmPytanie dialog;
        for (QWidget* asker : {static_cast<QWidget*>(button), static_cast<QWidget*>(nullptr)}) {
            // The previous question took the activation away. With a null asker the active window
            // becomes the owner, so it has to be active again before each question.
            owner.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
            const int result = WhileModal(dialog, [&] {
                EXPECT_EQ(dialog.parentWidget(), &owner) << onTop;
                EXPECT_TRUE(dialog.isWindow());
                EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
                ASSERT_NE(dialog.windowHandle(), nullptr);
                // The transient parent is what the window system uses to keep the dialog above its
                // owner; the widget parent alone would not prove that link.
                EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }, [&] { return dialog.Ask(asker, QStringLiteral("Usunąć wszystkie?"), TfrmPytanie::KindYesNo); });
            EXPECT_EQ(result, TfrmPytanie::ResultNo);
            EXPECT_EQ(dialog.parentWidget(), nullptr);
        }
        // A wait box keeps to itself, on top.
        dialog.Ask(button, QStringLiteral("Czekaj"), TfrmPytanie::KindWait);
        // Checked with the same asker as before: the box takes no parent and stays on top even in
        // the pass where the owner does not.
        EXPECT_EQ(dialog.parentWidget(), nullptr);
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        dialog.hide();
    }

    // Deleting a QWidget deletes its children, and the dialog is a child of the owner while the
    // question is up. Both are on the heap, and the QPointer turns null if the dialog goes down
    // with its owner, so the test can tell that it was released first.
    auto* owner = new QWidget;
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner));
    QPointer<TfrmPytanie> dialog = new TfrmPytanie;
    const int result = WhileModal(*dialog, [&] {
        // Runs inside the question's own event loop, so Ask is still on the call stack and must be
        // able to finish after the owner has gone.
        delete owner;
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        dialog->btnTak->click();
    }, [&] { return dialog->Ask(owner, QStringLiteral("Tak?"), TfrmPytanie::KindMessage); });
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(result, TfrmPytanie::ResultYes);
    // The dialog has no parent by now, so the test has to delete it.
    delete dialog.data();
}

// Odd input: kinds outside 0 to 4, an empty message, one very long word, a
// huge text, and progress values outside the range do not crash the dialog
// or make it wider than the label's limit allows.
TEST(Pytanie, OddInputIsHarmless) {
    TfrmPytanie dialog;
    // QStringLiteral takes its length from the array, so the last message keeps the null character
    // as its third character.
    const QString messages[] = {QString(), QString(5000, u'W'), QStringLiteral("słowo ").repeated(20000),
                                QStringLiteral("\n\t\0")};
    for (const QString& message : messages) {
        WhileModal(dialog, [&] {
            EXPECT_LE(dialog.lblPytanie->width(), 400);
            EXPECT_GE(dialog.lblPytanie->width(), 300);
            dialog.btnTak->click();
        }, [&] { return dialog.AskInRect(Screen, message, 0); });
    }
    // Kind 99 is asked directly and must return at once like a box, while -5 below blocks like a
    // question and is ended by reject().
    EXPECT_EQ(dialog.AskInRect(Screen, QStringLiteral("x"), 99), 0);
    dialog.hide();
    WhileModal(dialog, [&] { dialog.reject(); }, [&] { return dialog.AskInRect(Screen, QStringLiteral("x"), -5); });
    dialog.AskInRect(Screen, QStringLiteral("x"), 4, 2, false, true);
    // The range is given the wrong way round on purpose, and the positions that follow lie far
    // outside it on both sides.
    dialog.SetProgressRange(nullptr, 10, 5, 0);
    dialog.SetProgress(nullptr, 0, 0, -1000);
    dialog.SetProgress(nullptr, 0, 0, 1 << 30);
    dialog.CounterCaption = true;
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int. The
    // caption puts the position first and then the two counters, so the extremes show that no
    // digit or sign is lost.
    dialog.SetProgress(nullptr, -1, 2147483647, -2147483647 - 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("-2147483648/-1-2147483647"));
    dialog.hide();
}

// The tick is read with DontShowAgain() after the dialog has closed, so it has to outlive the
// question but not carry over into the next one on the same instance.
TEST(Pytanie, CheckBoxStartsUncheckedEveryTime) {
    TfrmPytanie dialog;
    AskWhile(
        dialog, QStringLiteral("Dalej?"), 1,
        [&] {
            EXPECT_TRUE(dialog.chbNiePokazuj->isVisible());
            EXPECT_FALSE(dialog.chbNiePokazuj->isChecked());
            // Placed under the label, at the label's left.
            EXPECT_EQ(dialog.chbNiePokazuj->pos(), QPoint(16, 16 * 2 + dialog.lblPytanie->height()));
            EXPECT_GE(dialog.btnTak->y(), dialog.chbNiePokazuj->geometry().bottom() + 16);
            // Aims at the left end, where the tick box is; the middle of a wide check box may lie
            // beyond its caption, where a click does nothing.
            QTest::mouseClick(dialog.chbNiePokazuj, Qt::LeftButton, {}, QPoint(5, 5));
            dialog.btnTak->click();
        },
        true);
    EXPECT_TRUE(dialog.DontShowAgain());
    AskWhile(
        dialog, QStringLiteral("Dalej?"), 1,
        [&] {
            EXPECT_FALSE(dialog.chbNiePokazuj->isChecked());
            dialog.btnNie->click();
        },
        true);
    EXPECT_FALSE(dialog.DontShowAgain());
}

TEST(Pytanie, WaitBoxReturnsAtOnceWithoutButtons) {
    TfrmPytanie dialog;
    // A question before it left the focus on its Yes button.
    AskWhile(dialog, QStringLiteral("Tak?"), 1, [&] { dialog.btnTak->click(); });
    EXPECT_EQ(dialog.AskInRect(Screen, QStringLiteral("Proszę czekać..."), 3), 0);
    // Hiding a button is not enough: if it kept the dialog's focus, a key meant for nobody could
    // still reach it.
    for (QPushButton* button : {dialog.btnTak, dialog.btnNie, dialog.btnAnuluj})
        EXPECT_NE(dialog.focusWidget(), button);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    for (QPushButton* button : {dialog.btnTak, dialog.btnNie, dialog.btnAnuluj}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->hasFocus());
    }
    EXPECT_EQ(dialog.lblPytanie->width(), 300);
    // Esc does not close a wait box.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

// Unlike a question, the stop box reports its button through OnAbort and stays on screen; the
// caller decides when to hide it.
TEST(Pytanie, StopBoxFiresAbortAndStaysUp) {
    TfrmPytanie dialog;
    int aborts = 0;
    dialog.OnAbort = [&](TfrmPytanie* sender) {
        EXPECT_EQ(sender, &dialog);
        ++aborts;
    };
    EXPECT_EQ(dialog.AskInRect(Screen, QStringLiteral("Tłumaczenie"), 4, 2, false, true), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.prbPostep->isVisible());
    EXPECT_EQ(dialog.prbPostep->width(), dialog.lblPytanie->width());
    EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Przerwij"));
    QTest::mouseClick(dialog.btnTak, Qt::LeftButton);
    // Esc on the button counts as a second request to stop, so together with the click the counter
    // reaches 2.
    QTest::keyClick(dialog.btnTak, Qt::Key_Escape);
    EXPECT_EQ(aborts, 2);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

TEST(Pytanie, ProgressAndCounterCaption) {
    TfrmPytanie dialog;
    dialog.AskInRect(Screen, QStringLiteral("Pliki"), 4, 2, false, true);
    dialog.SetProgressRange(nullptr, 0, 10, 0);
    // The last argument is the position; the two before it appear only in the caption, and only
    // while CounterCaption is on. That is why the title is still the plain one here and becomes
    // 5/3-10 below.
    dialog.SetProgress(nullptr, 3, 10, 5);
    EXPECT_EQ(dialog.prbPostep->value(), 5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uwaga"));
    dialog.CounterCaption = true;
    dialog.SetProgress(nullptr, 3, 10, 5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("5/3-10"));

    // From a worker the change waits for the window thread.
    std::thread worker([&] { dialog.SetProgress(nullptr, 1, 2, 7); });
    // join() returns although this thread handles no events meanwhile, so the worker must not wait
    // for the window. The value therefore stays at 5 until processEvents() delivers the queued
    // change, and then becomes 7.
    worker.join();
    EXPECT_EQ(dialog.prbPostep->value(), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.prbPostep->value(), 7);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("7/1-2"));
    dialog.hide();
}

// A question asked while the same instance shows a wait or stop box is asked
// on a second instance; the box on screen keeps its text, size and buttons.
TEST(Pytanie, QuestionDuringABoxLeavesTheBoxAlone) {
    TfrmPytanie dialog;
    int aborts = 0;
    dialog.OnAbort = [&](TfrmPytanie* sender) {
        EXPECT_EQ(sender, &dialog);
        ++aborts;
    };
    dialog.AskInRect(Screen, QStringLiteral("Trwa wczytywanie"), 4, 2, false, true);
    const QRect boxGeometry = dialog.geometry();
    const int result = AskWhile(dialog, QStringLiteral("Czy przeładować słowniki użytkownika?"), 1, [&] {
        // The question is on another instance, so it is reached through the active modal widget;
        // dialog still means the box.
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_NE(modal, &dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.lblPytanie->text(), QStringLiteral("Trwa wczytywanie"));
        EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Przerwij"));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry(), boxGeometry);
    EXPECT_EQ(dialog.lblPytanie->text(), QStringLiteral("Trwa wczytywanie"));
    // The abort handler still belongs to the first box and is called with that box as sender, once
    // for this click.
    QTest::mouseClick(dialog.btnTak, Qt::LeftButton);
    EXPECT_EQ(aborts, 1);

    // And the other way round: a wait box wanted while a question is up goes
    // to the second instance; hiding "the" dialog hides that box.
    dialog.hide();
    AskWhile(dialog, QStringLiteral("Pytanie?"), 1, [&] {
        EXPECT_EQ(dialog.AskInRect(Screen, QStringLiteral("Czekaj"), 3), 0);
        EXPECT_EQ(dialog.lblPytanie->text(), QStringLiteral("Pytanie?"));
        EXPECT_TRUE(dialog.btnNie->isVisible());
        dialog.SetProgress(nullptr, 0, 0, 0);
        // While the wait box is up on the second instance, hide() is meant for that box. The
        // question must stay visible and modal, or its caller would be left without an answer.
        dialog.hide();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.btnTak->click();
    });
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Pytanie, SharedInstance) {
    TfrmPytanie& shared = frmPytanie();
    EXPECT_EQ(&shared, &frmPytanie());
    EXPECT_FALSE(shared.isVisible());
}

// The shared dialogs take the texts of a new interface language at once.
TEST(Pytanie, SharedDialogsFollowTheInterfaceLanguage) {
    // Both shared objects are fetched before the language changes, so the checks show that
    // existing dialogs are given new texts, not that new ones are built with them.
    TfrmPytanie& question = frmPytanie();
    TdmTrans& module = dmTrans();
    Settings().JezykInterfejsu = LangSpanish;
    Settings().ApplyUILanguage();
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Atención"));
    EXPECT_EQ(question.btnTak->text(), QStringLiteral("&Sí"));
    EXPECT_EQ(module.dlgPlikOtworz->windowTitle(), QStringLiteral("Abrir archivo"));
    // Back to Polish, which the captions expected by other tests in this process rely on.
    Settings().JezykInterfejsu = LangPolish;
    Settings().ApplyUILanguage();
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Uwaga"));
    EXPECT_EQ(module.dlgPlikOtworz->windowTitle(), QStringLiteral("Otwórz plik"));
}

TEST(Pytanie, PicturesOfEveryKind) {
    // Kept so that the language in force before the test can be put back at the end.
    const TLanguageId ui = Settings().JezykInterfejsu;
    for (const TLanguageId language : {LangPolish, LangSpanish}) {
        Settings().JezykInterfejsu = language;
        Settings().ApplyUILanguage();
        const QString suffix = QLatin1String(language == LangSpanish ? "-es" : "-pl");
        const auto text = [language](int number) {
            return QString::fromStdU16String(UiTextW(language, number, false));
        };
        // Created after ApplyUILanguage(), once for each language, so its captions come from the
        // language just set.
        TfrmPytanie dialog;
        // The question of the tabs a killed copy left behind.
        const QString message = text(2289).replace(QLatin1String("%d"), QLatin1String("2"));
        for (int kind : {0, 1, 2}) {
            AskWhile(
                dialog, message, kind,
                [&] {
                    EXPECT_TRUE(WritePicture(dialog, QStringLiteral("question-kind-%1").arg(kind) + suffix));
                    dialog.reject();
                },
                kind == 1);
        }
        // Kinds 3 and 4 do not block, so the picture is taken after the call and the box is hidden
        // by hand.
        dialog.AskInRect(Screen, text(148), 3);
        EXPECT_TRUE(WritePicture(dialog, QStringLiteral("question-kind-3") + suffix));
        dialog.hide();
        dialog.AskInRect(Screen, text(2250).replace(QLatin1String("%s"), QLatin1String("strona.html")), 4, 2, false,
                         true);
        dialog.SetProgressRange(nullptr, 0, 10, 0);
        // 4 out of 10, so the picture shows a partly filled bar.
        dialog.SetProgress(nullptr, 0, 0, 4);
        EXPECT_TRUE(WritePicture(dialog, QStringLiteral("question-kind-4") + suffix));
        dialog.hide();
    }
    Settings().JezykInterfejsu = ui;
    Settings().ApplyUILanguage();
}

} // namespace
