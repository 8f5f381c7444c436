// The main of every Qt test program: the tests run with an application object
// on the main thread, which is the window thread of the synchronised calls.
// Without a display they use the offscreen platform, so running a test
// program by hand behaves as it does under the test command.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
