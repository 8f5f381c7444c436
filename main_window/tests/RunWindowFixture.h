#pragma once
// The translator window of a test of its runs: a home of its own, the
// settings of the translator mode with Spanish to Polish, the fake engine
// and the run dialogs of RunTestTools.h, and the window shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>
#include <optional>

#include "main_window/tests/TestHome.h"
#include "main_window/untMain.h"
#include "main_window/untVertanaStart.h"
#include "translator_window/tests/RunTestTools.h"

inline void PumpFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

class TRunWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareHome(::testing::UnitTest::GetInstance()->current_test_info()->name());
        InitAppVertana();
        Settings().InitDefaults(AppModeTrans, {});
        Settings().PytajCzyZapisac = false;
        Settings().TranslatorPair = LanguagesToDirection(LangSpanish, LangPolish);
        env.emplace();
        main = std::make_unique<TfrmMain>();
        main->show();
        PumpFor(30);
        ASSERT_NE(main->CurrentFrame, nullptr);
    }
    void TearDown() override {
        main.reset();
        env.reset();
    }

    // Waits, at most timeoutMs, until the window is idle again and the run
    // is gone.
    bool WaitRunEnd(int timeoutMs = 10000) {
        QElapsedTimer timer;
        timer.start();
        while ((main->Busy || ActiveTranslatorThread) && timer.elapsed() < timeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return !main->Busy && ActiveTranslatorThread == nullptr;
    }
    // The same, then the events the end of the run posted.
    bool WaitIdle() {
        WaitRunEnd();
        PumpFor(10);
        return !main->Busy && ActiveTranslatorThread == nullptr;
    }

    std::optional<TRunTestEnvironment> env;
    std::unique_ptr<TfrmMain> main;
};
