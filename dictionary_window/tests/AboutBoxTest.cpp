// The about box and the memory box behind its logo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untFun.h"
#include "dictionary_window/untInfo.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "settings/untTransUstawienia.h"

namespace {

using AboutBoxTest = DictionaryWindowTest;

// A key event as the platform gives it to the control with the focus.
void Key(TfrmInfo& box, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // sendEvent delivers at once and returns when the control has handled the event, so a caller
    // can check HiddenMode on the next line. It takes no ownership, which is why the event can
    // live on the stack.
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(box.btnOK, &event);
}

TEST_F(AboutBoxTest, ShowsNameTitleAndVersionAndShiftAltOnTheLogoOpensTheMemoryBox) {
    Settings().DictionaryPair = EsPl();
    TfrmInfo& box = frmInfo();
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Informacje"));
    const QString text = box.lblInfo->text();
    const QString name =
        QString::fromStdU16String(AnsiToWideLang(AppFunctions().ProductName(LangPolish), LangPolish));
    const QString title =
        QString::fromStdU16String(Settings().WindowTitle(AppModeExtDict, Settings().JezykInterfejsu, EsPl(), true));
    // Checked before the prefix: with an empty name the next line would no longer prove that the
    // box names the product.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(text.startsWith(name + QStringLiteral("\n\n") + title + QStringLiteral("\n\n"))) << text.toStdString();
    EXPECT_TRUE(title.contains(QString::fromStdU16String(AppFunctions().VersionText(false))));
    WritePicture(box, QStringLiteral("about-box"));

    // A click without the keys, or with another key held too, opens nothing.
    QTest::mouseClick(box.imgLogo, Qt::LeftButton);
    // The modifiers are those held before the key itself goes down: Shift arrives with none, then
    // Alt arrives with Shift. After these two the box is in HiddenMemory.
    Key(box, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    Key(box, QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier);
    EXPECT_EQ(box.HiddenMode(), TfrmInfo::HiddenMemory);
    // A third key cancels the mode, so the click that follows must open nothing. No script is
    // waiting yet to answer a modal box.
    Key(box, QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(box.HiddenMode(), TfrmInfo::HiddenNone);
    QTest::mouseClick(box.imgLogo, Qt::LeftButton);

    // A release still carries the modifier of the key going up. The box has to discount Control
    // itself to find Shift and Alt left and return to HiddenMemory.
    Key(box, QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(box.HiddenMode(), TfrmInfo::HiddenMemory);
    QString memory;
    // Set up before the click, because the click returns only after the modal box has closed.
    TModalScript script({[&memory](QWidget* modal) {
        auto* fun = qobject_cast<TfrmFun*>(modal);
        if (!fun) return TModalScript::Close(modal);
        memory = fun->lblFun->text();
        WritePicture(*fun, QStringLiteral("memory-box"));
        fun->btnOK->click();
    }});
    QTest::mouseClick(box.imgLogo, Qt::LeftButton);
    EXPECT_EQ(script.Left(), 0);
    // Opening the memory box uses the mode up, although no release of Shift or Alt was sent.
    EXPECT_EQ(box.HiddenMode(), TfrmInfo::HiddenNone);
    const QStringList lines = memory.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6) << memory.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Pamięć zajęta: ")));
    // The label "Pamięć zajęta: " is 15 characters long, so mid(15) is the rest of the line.
    // toLongLong gives 0 for text that is not a plain number, so this also fails when a unit
    // follows the figure.
    EXPECT_GT(lines[0].mid(15).toLongLong(), 0);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Pamięć wolna: ")));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Pamięć zajęta (system): ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Pamięć wolna (system): ")));
    box.hide();
}

} // namespace
