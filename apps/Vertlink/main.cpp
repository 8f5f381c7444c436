// Vertlink, the automation server: other programs have text translated
// through its service on the session bus.
#include <QApplication>

#include <csignal>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "automation_server/untMainComServer.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/ProcessMemory.h"
#ifdef VERTANIX_HAVE_UNO
#include "automation_server/uno/untUnoHosts.h"
#endif

int main(int argc, char** argv) {
    // A peer that has closed its end (an office pipe, a bus connection)
    // makes a write fail, never the process end.
    std::signal(SIGPIPE, SIG_IGN);
    ReturnLargeBlocksToSystem();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // Registration needs no window system: it is done before the
    // application object exists.
    int exitCode = 0;
    if (HandleServerSwitches(args, ExeFileName(), exitCode)) return exitCode;
    // Started by the bus in a login without a display, it still serves.
    ChooseVertlinkPlatform(args);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vertlink"));
    QApplication::setWindowIcon(ApplicationIcon());
    GuardEmptyPaste();
#ifdef VERTANIX_HAVE_UNO
    RegisterHostProvider(UnoHostProviderName, std::make_shared<TUnoHostProvider>());
#endif
    return RunVertlink(args);
}
