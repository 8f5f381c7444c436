#include "automation_server/untMainComServer.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

#include "analysis/spanish/untTranslatorEs.h"
#include "analysis/polish/untTranslatorPl.h"
#include "automation_server/untBusHosts.h"
#include "automation_server/untComRegistration.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTalvikCommService.h"
#include "foundation/untQXRConsts.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/untTransUstawienia.h"

TfrmMainComServer::TfrmMainComServer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMainComServer"));
    setWindowTitle(QStringLiteral("frmMainComServer"));
    auto* layout = new QVBoxLayout(this);
    lblDir = new QLabel(QStringLiteral("lblDir"), this);
    lblIn = new QLabel(QStringLiteral("lblIn"), this);
    lblOut = new QLabel(QStringLiteral("lblOut"), this);
    for (QLabel* label : {lblDir, lblIn, lblOut})
        layout->addWidget(label);
}

bool HandleServerSwitches(const std::vector<std::string>& args, const std::string& program, int& exitCode) {
    for (const std::string& arg : args) {
        const TServerSwitch sw = ServerSwitchOf(arg);
        if (sw == TServerSwitch::RegServer) {
            exitCode = RegisterServer(program) ? 0 : 1;
            if (exitCode) std::fprintf(stderr, "Vertlink: cannot write %s\n", ActivationFilePath().c_str());
            return true;
        }
        if (sw == TServerSwitch::UnregServer) {
            exitCode = UnregisterServer() ? 0 : 1;
            if (exitCode) std::fprintf(stderr, "Vertlink: cannot remove %s\n", ActivationFilePath().c_str());
            return true;
        }
    }
    return false;
}

std::vector<std::string> WithoutServerSwitches(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (const std::string& arg : args)
        if (ServerSwitchOf(arg) == TServerSwitch::None) rest.push_back(arg);
    return rest;
}

void PrepareVertlinkProcess() {
    TQXRAppConst record;
    ProductAppConst(ThisProductNumber, record);
    InstallAppConst(record);
    InstallQtSyncDispatcher();
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
    SetSettingsPlatform(std::make_shared<TQtSettingsPlatform>());
    InstallSettingsUi();
}

int RunVertlink(const std::vector<std::string>& args) {
    PrepareVertlinkProcess();
    TTalvikCommControl control;
    control.CommandLine = WithoutServerSwitches(args);
    // Web pages and mail items come from the programs that export them.
    RegisterHostProvider(BusHostProviderName, std::make_shared<TBusHostProvider>(QDBusConnection::sessionBus()));
    TTalvikCommService service(control, QDBusConnection::sessionBus());
    if (!service.Start()) {
        std::fprintf(stderr, "Vertlink: the session bus is not there or %s is taken\n",
                     TTalvikCommService::ServiceName);
        return 1;
    }
    QObject::connect(&service, &TTalvikCommService::LastObjectGone, qApp, &QCoreApplication::quit);
    TfrmMainComServer mainForm;
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = QApplication::exec();
    // The provider's connection goes before the application object.
    RegisterHostProvider(BusHostProviderName, nullptr);
    return code;
}
