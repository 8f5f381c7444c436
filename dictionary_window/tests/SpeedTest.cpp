// How fast the list reaches its end on a dictionary of 300,000 headwords:
// Ctrl+End and showing the last entry against Ctrl+Home and showing the
// first. Run by hand in a process of its own (the dictionary sets live as
// long as the process):
//   dictionary_window_tests --gtest_also_run_disabled_tests --gtest_filter='*Speed*'
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionary_window/tests/WindowTestTools.h"

namespace {

// Builds a dictionary of generated headwords with the dictionary tool, opens it in a window and
// compares the median time of jumping to the last entry with that of jumping to the first. The
// data folder must be set before the window is made, because the window loads its dictionary from
// there.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class DictionaryWindowSpeed : public DictionaryWindowTest {
  protected:
    // Prepares the settings alone, in place of the base fixture's whole SetUp, since the test
    // supplies its own dictionary folder.
    void SetUp() override { SetUpSettings(); }
};

TEST_F(DictionaryWindowSpeed, DISABLED_CtrlEndAndTheLastEntryAgainstTheFirst) {
    // A pair opened earlier in the process would stay in use, and the large dictionary would not
    // be the one measured.
    if (DictionarySets().SetOfPair(LangSpanish, LangPolish).Opened) GTEST_SKIP() << "run in a process of its own";
    const std::filesystem::path folder = dir_ / "big";
    std::filesystem::create_directories(folder);
    constexpr int Headwords = 300000;
    {
        // The enclosing block closes the stream, so the whole text is on disk before the tool
        // reads it.
        std::ofstream source(folder / "esppol2.sg.txt");
        for (int i = 0; i < Headwords; ++i)
            source << WordOf(i) << " _##1 dom *1, mieszkanie *3 ##4 domowy *5\n";
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral(VERTANIX_DICTOOL),
                                {QStringLiteral("build"), QString::fromStdString((folder / "esppol2.sg.txt").string()),
                                 QString::fromStdString((folder / "esppol2.sg").string())}),
              0);
    SetDictionaryDataFolder(folder.string() + "/");
    auto window = MakeWindow(AppModeExtDict, EsPl());
    ASSERT_GE(window->TotalCount, Headwords);
    QListWidget* list = window->lsbSlownik;
    auto timed = [&](Qt::Key key) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(list, key, Qt::ControlModifier);
        // The entry is shown directly and not when the timer fires, so the time covers the work of
        // the jump and the display without the timer's delay.
        window->ListTimer->stop();
        window->ShowEntry(list->currentRow(), true, true);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    std::vector<double> first, last;
    // Alternating the keys makes each Ctrl+Home start from the end of the list. With 21 samples
    // the median is the eleventh in order, so a few slow runs do not shift it.
    for (int i = 0; i < 21; ++i) {
        last.push_back(timed(Qt::Key_End));
        EXPECT_EQ(window->scbSlownik->value(), window->scbSlownik->maximum());
        first.push_back(timed(Qt::Key_Home));
        EXPECT_EQ(window->scbSlownik->value(), 0);
    }
    const double ratio = Median(last) / Median(first);
    std::cout << "first entry " << Median(first) << " ms, Ctrl+End and last entry " << Median(last)
              << " ms, ratio " << ratio << "\n";
    EXPECT_LE(ratio, 2.0);
}

} // namespace
