// The notification area and the closing of the dictionary window: in the
// main role the window can sit in the notification area instead of the task
// bar, and closing it ends the program after saving; the secondary window
// only hides.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untTrayIcon.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"

void TfrmSlownikZew::PrepareTrayIcon() {
    tray_ = MakeTrayIcon(pmnTray);
    tray_->OnDoubleClick = [this] { pmiTrayOtworzClick(); };
}

bool TfrmSlownikZew::MinimisesToTray() const {
    return mainRole_ && Settings().MinimalizujDoTraya && tray_ && tray_->Available();
}

void TfrmSlownikZew::HideToTray() {
    if (!tray_) return;
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull() && IkonaSlownik < dmTrans().imlIkony.size()) icon = dmTrans().imlIkony[IkonaSlownik];
    tray_->Add(icon, TrayTip(windowTitle()));
    hide();
}

void TfrmSlownikZew::pmiTrayOtworzClick() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (tray_) tray_->Remove();
}

void TfrmSlownikZew::actKoniecExecute() {
    if (ending_) return;
    ending_ = true;
    Settings().SaveDictionaryMode();
    if (tray_) tray_->Remove();
    QApplication::processEvents();
    ++EndRequests;
    if (OnEndProgram)
        OnEndProgram();
    else
        QCoreApplication::quit();
    ending_ = false;
}

void TfrmSlownikZew::actZawszeNaWierzchuExecute() { Settings().SetStayOnTop(!Settings().NaWierzchu); }

void TfrmSlownikZew::StayOnTopChanged() {
    if (!mainRole_) return;
    const bool onTop = Settings().NaWierzchu;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // A visible window is shown again with its new style.
        const bool visible = isVisible();
        if (visible) hide();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible) show();
    }
    Action("actZawszeNaWierzchu")->setChecked(onTop);
}

void TfrmSlownikZew::closeEvent(QCloseEvent* event) {
    // The secondary window is hidden, never destroyed, and keeps its page.
    if (!mainRole_) {
        hide();
        event->ignore();
        return;
    }
    if (ending_) {
        event->accept();
        return;
    }
    if (MinimisesToTray()) {
        event->ignore();
        HideToTray();
        return;
    }
    event->accept();
    actKoniecExecute();
}

void TfrmSlownikZew::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !MinimisesToTray()) return;
    // Minimised to the notification area: the window leaves the task bar
    // instead of becoming an icon there; the state changes once the
    // platform is done with this one.
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized()) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        HideToTray();
    });
}
