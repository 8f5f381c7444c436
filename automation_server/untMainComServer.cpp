/*
 * Takes the server process from its arguments to its exit code: registration switches, choice of
 * the Qt platform, preparation, and then the event loop that runs while the bus service has
 * objects. The platform has to be chosen before the application object exists, since Qt reads
 * QT_QPA_PLATFORM when that object is built; preparation and the answering of boxes come after it.
 * Where nothing can be shown, an event filter on the application answers modal dialogs, whose
 * loops would otherwise wait for ever.
 */
#include "automation_server/untMainComServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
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
#include "settings/qt/untPytanie.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/untTransUstawienia.h"

TfrmMainComServer::TfrmMainComServer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMainComServer"));
    setWindowTitle(QStringLiteral("frmMainComServer"));
    // The layout and the labels have the form as their parent, so Qt deletes them with it.
    auto* layout = new QVBoxLayout(this);
    lblDir = new QLabel(QStringLiteral("lblDir"), this);
    lblIn = new QLabel(QStringLiteral("lblIn"), this);
    lblOut = new QLabel(QStringLiteral("lblOut"), this);
    for (QLabel* label : {lblDir, lblIn, lblOut})
        layout->addWidget(label);
}

bool HandleServerSwitches(const std::vector<std::string>& args, const std::string& program, int& exitCode) {
    // The first switch found decides and later ones are not looked at. Without one, exitCode keeps
    // the value it came with.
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

void ChooseVertlinkPlatform(const std::vector<std::string>& args) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    for (const std::string& arg : args)
        if (arg == "-platform" || arg == "--platform") return;
    // A variable that is set but empty counts as no display.
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Qt tries the platforms of the list in turn.
    QByteArray platforms;
    // With both displays present, Wayland is listed only if the session calls itself one:
    // "wayland;xcb;offscreen". In another session with both, the list is "xcb;offscreen".
    if (wayland && (!x11 || qgetenv("XDG_SESSION_TYPE") == "wayland")) platforms += "wayland;";
    if (x11) platforms += "xcb;";
    platforms += "offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
}

bool WithoutScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

namespace {

// The texts a dialog shows, for the log.
QString ShownText(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return box->text();
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
    return texts.join(QLatin1Char(' '));
}

// Answers a modal dialog as its default once its own loop runs.
void Answer(QDialog& dialog) {
    QAbstractButton* button = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // The default button goes first, then the escape button, then a sole button. A box with
        // none of these is rejected below.
        button = box->defaultButton() ? box->defaultButton() : box->escapeButton();
        if (!button && box->buttons().size() == 1) button = box->buttons().front();
    } else {
        // A message of the program's own question box has a default
        // button; another dialog is cancelled.
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
            if (candidate->isDefault() && candidate->isVisible()) button = candidate;
        if (!qobject_cast<TfrmPytanie*>(&dialog)) button = nullptr;
    }
    // Qt marks the shortcut letter of a button with an ampersand, which is dropped for the log:
    // "&Yes" is written as "Yes".
    const QString answer = button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("cancel");
    std::fprintf(stderr, "Vertlink: no screen to show \"%s: %s\"; answered \"%s\"\n",
                 qUtf8Printable(dialog.windowTitle()), qUtf8Printable(ShownText(dialog)),
                 qUtf8Printable(answer));
    std::fflush(stderr);
    if (button)
        button->click();
    else
        dialog.reject();
}

// Looks at the show events of the whole application and arranges an answer for each modal dialog
// window. Each path returns false, so the event still reaches the dialog.
class TBoxAnswerer : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Boxes shown without a loop of their own (the progress box) are no
        // question.
        if (!dialog || !dialog->isWindow() || !dialog->isModal()) return false;
        // The dialog may be deleted or closed before the timer fires, so the pointer is a guarded
        // one and visibility is tested again.
        const QPointer<QDialog> shown(dialog);
        // Inside the show event the loop of exec() has not started yet, and closing the dialog
        // there would leave that loop with nothing to end it. A zero timer fires once the loop
        // turns.
        QTimer::singleShot(0, dialog, [shown] {
            if (shown && shown->isVisible()) Answer(*shown);
        });
        return false;
    }
};

} // namespace

void AnswerBoxesWithoutScreen() {
    static TBoxAnswerer* answerer = nullptr;
    // A second call, a missing application object or a platform with a screen leaves things as
    // they are.
    if (answerer || !qApp || !WithoutScreen()) return;
    answerer = new TBoxAnswerer(qApp);
    qApp->installEventFilter(answerer);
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
    // This comes first because the control's constructor already reads the product constants
    // through AppConst().
    PrepareVertlinkProcess();
    // Declared before the service that is given it, so it is destroyed after the service.
    TTalvikCommControl control;
    // Initialize reads the command line at the first job, so it is set before the service can take
    // a call.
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
    // A progress or message box can be the only window shown, and closing it would otherwise make
    // Qt quit in the middle of the server's work.
    QApplication::setQuitOnLastWindowClosed(false);
    AnswerBoxesWithoutScreen();
    const int code = QApplication::exec();
    // The provider's connection goes before the application object.
    RegisterHostProvider(BusHostProviderName, nullptr);
    return code;
}
