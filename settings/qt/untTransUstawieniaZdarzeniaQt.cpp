/*
 * Shows the settings' messages, questions and wait box through the one shared question dialog.
 * InstallSettingsUi registers the object with the settings and also returns it, so the caller can
 * set MainForm.
 */
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"

#include <QApplication>

#include "settings/qt/untPytanie.h"

namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

void TSettingsUiQt::ShowWaitBox(const std::u16string& text) {
    // Qt stacks override cursors, so repeated calls must push only one; the single restore in
    // HideWaitBox then brings back the earlier cursor.
    if (!busyCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busyCursor_ = true;
    }
    frmPytanie().Ask(QApplication::activeWindow(), ToQString(text), TfrmPytanie::KindWait);
}

void TSettingsUiQt::HideWaitBox() {
    frmPytanie().hide();
    if (busyCursor_) {
        QApplication::restoreOverrideCursor();
        busyCursor_ = false;
    }
}

void TSettingsUiQt::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void TSettingsUiQt::ShowMessage(const std::u16string& text) {
    // The QPointer becomes null when the window is destroyed, and the active window takes over.
    QWidget* owner = MainForm ? MainForm.data() : QApplication::activeWindow();
    frmPytanie().Ask(owner, ToQString(text), TfrmPytanie::KindMessage);
}

bool TSettingsUiQt::AskYesNo(const std::u16string& text) {
    QWidget* owner = MainForm ? MainForm.data() : QApplication::activeWindow();
    // Any result other than ResultYes counts as no.
    return frmPytanie().Ask(owner, ToQString(text), TfrmPytanie::KindYesNo) == TfrmPytanie::ResultYes;
}

std::shared_ptr<TSettingsUiQt> InstallSettingsUi() {
    auto ui = std::make_shared<TSettingsUiQt>();
    SetSettingsUi(ui);
    return ui;
}
