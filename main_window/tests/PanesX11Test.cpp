// Runs the tests of the translator window that need a window manager
// (x11/PanesX11Child.cpp) on a private X server with openbox: which pane is
// active follows the focus, which shows only there. Skipped where Xvfb,
// xdotool, openbox or wmctrl is not installed.
#include <gtest/gtest.h>

#include <QProcess>

#include <cstdio>

#include "main_window/tests/DesktopProcessTest.h"

namespace {

class PanesX11Process : public TDesktopProcessTest {};

TEST_F(PanesX11Process, TheTranslatorWindowUnderAWindowManager) {
    QProcessEnvironment env = env_;
    // Its messages to other copies reach no other test.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Each test in a program of its own: what one leaves on the screen
    // (a list, the focus) must not decide another.
    for (const char* test : {"AfterARunThePaneTheUserEditsIsTheActiveOne",
                             "TheNameListOfTheFileDialogGoesWithItAndTakesNoKey"}) {
        SCOPED_TRACE(test);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral(VERTANIX_PANES_X11_CHILD),
                    {QStringLiteral("--gtest_filter=PanesX11.") + test});
        ASSERT_TRUE(child.waitForStarted(5000));
        if (!child.waitForFinished(180000)) {
            child.kill();
            child.waitForFinished(2000);
            ADD_FAILURE() << "the test did not finish:\n" << child.readAll().toStdString();
            continue;
        }
        const std::string output = child.readAll().toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(child.exitCode(), 0) << output;
        std::printf("%s", output.c_str());
    }
}

} // namespace
