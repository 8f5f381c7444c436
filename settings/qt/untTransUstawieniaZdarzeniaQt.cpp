#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"

#include <QApplication>
#include <QFont>
#include <QToolTip>

#include "settings/qt/untPytanie.h"
#include "settings/untSettingsFont.h"

namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

void TSettingsUiQt::ShowWaitBox(const std::u16string& text) {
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
    QWidget* owner = MainForm ? MainForm.data() : QApplication::activeWindow();
    frmPytanie().Ask(owner, ToQString(text), TfrmPytanie::KindMessage);
}

bool TSettingsUiQt::AskYesNo(const std::u16string& text) {
    QWidget* owner = MainForm ? MainForm.data() : QApplication::activeWindow();
    return frmPytanie().Ask(owner, ToQString(text), TfrmPytanie::KindYesNo) == TfrmPytanie::ResultYes;
}

void TSettingsUiQt::ApplyScreenFonts(const TSettingsFont& font, TLanguageId) {
    // Qt fonts are Unicode: the language's letters need no character set.
    QFont screen(QString::fromStdString(font.Name));
    if (font.Size > 0) screen.setPointSize(font.Size);
    QToolTip::setFont(screen);
    QApplication::setFont(screen, "QMenu");
    QApplication::setFont(screen, "QMenuBar");
}

std::shared_ptr<TSettingsUiQt> InstallSettingsUi() {
    auto ui = std::make_shared<TSettingsUiQt>();
    SetSettingsUi(ui);
    return ui;
}
