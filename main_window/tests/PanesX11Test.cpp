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
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(VERTANIX_PANES_X11_CHILD), {});
    ASSERT_TRUE(child.waitForStarted(5000));
    if (!child.waitForFinished(240000)) {
        child.kill();
        child.waitForFinished(2000);
        FAIL() << "the tests did not finish:\n" << child.readAll().toStdString();
    }
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    std::printf("%s", output.c_str());
}

} // namespace
