#pragma once
// The fixture of the frame's tests: a frame on the Spanish-Polish direction
// with the pane headers shown, synthetic typing and clicking, and the
// messages of the shared question dialog caught and answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <ostream>
#include <memory>

#include "foundation/qt/untControlText.h"
#include "foundation/untQXRConsts.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untTranslationWindow.h"
#include "translator_window/untZnajdz.h"

// Failures print texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Answers every message box of the shared question dialog with OK while it
// lives, keeping their texts.
class TMessageCatcher {
  public:
    TMessageCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            TfrmPytanie& box = frmPytanie();
            if (box.isVisible() && box.Kind() == TfrmPytanie::KindMessage) {
                Texts.push_back(box.lblPytanie->text());
                box.btnTak->click();
            }
        });
        timer_.start();
    }
    QStringList Texts;

  private:
    QTimer timer_;
};

// Answers the next modal question of the shared dialog with a button
// (TfrmPytanie::ResultYes, ResultNo or ResultCancel).
inline void AnswerNextQuestion(int result) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, result] {
        auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (result == TfrmPytanie::ResultCancel)
            box->btnAnuluj->click();
        else if (result == TfrmPytanie::ResultNo)
            box->btnNie->click();
        else
            box->btnTak->click();
        timer->deleteLater();
    });
    timer->start();
}

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings().TranslatorPair = LanguagesToDirection(LangSpanish, LangPolish);
        Settings().PaskiStanu = true;
        Settings().KursorWDolnym = true;
        Settings().DomyslneRozszerzenie = "_tlum";
        frame = std::make_unique<TfraTranslationWindow>();
        frame->BindSharedDialogs();
        frame->resize(640, 420);
    }
    void TearDown() override {
        frmZnajdz().hide();
        frmZamien().hide();
        frame.reset();
    }
    void Show() {
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        Pump(20);
    }
    // Clicks into a pane (giving it the focus) and types.
    void Click(QTextEdit* pane) {
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        Pump(5);
    }
    void Type(QTextEdit* pane, const QString& text) {
        pane->setFocus();
        QTest::keyClicks(pane, text);
    }
    // The caret at a control's-text position (1-based), optionally selecting.
    static void Select(QTextEdit* pane, int start, int length = 0) {
        SetEditSelStart(pane, start);
        SetEditSelLength(pane, length);
    }

    std::unique_ptr<TfraTranslationWindow> frame;
};
