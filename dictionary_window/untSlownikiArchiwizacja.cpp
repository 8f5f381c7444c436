/*
 * Runs a backup or a restore as one modal sequence, all driven by Execute. It first has the
 * settings save the user data, then ReadList fills a local list from the data folder or from a
 * chosen archive, and the dialog shows that list as check boxes. After OK the check marks go back
 * into the entries' Selected flags, and RestoreChecked or WriteArchive acts on them. The steps
 * share mode_ and archivePath_, so mode_ must be set before ReadList and, for a restore,
 * archivePath_ too. One shared instance serves every caller of frmSlownikiArchiwizacja.
 */
#include "dictionary_window/untSlownikiArchiwizacja.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "dictionaries/untZainstalowaneSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUserDataSync.h"

namespace {

// The parent owns the dialog, so nothing here deletes it. For saving, AnyFile accepts the name of
// a file that does not exist yet; for opening, ExistingFile accepts only one that does.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, bool save) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return dialog;
}

// File names go to the file layer as the system spells them.
std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The reverse of NativePath; it brings the list's LastError back to text for the message.
QString NativeToQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

TfrmSlownikiArchiwizacja::TfrmSlownikiArchiwizacja(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSlownikiArchiwizacja"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    lblMain = new QLabel(this);
    clbSlowniki = new QListWidget(this);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    // A button with auto default would take over Enter while it has the focus; this way OK stays
    // the default button.
    btnCancel->setAutoDefault(false);
    opdOtworz = MakeFileDialog(this, "opdOtworz", false);
    svdZapisz = MakeFileDialog(this, "svdZapisz", true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMain);
    layout->addWidget(clbSlowniki, 1);
    layout->addLayout(buttons);
    setFixedSize(460, 320);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    ApplyModeTexts();
    // The handler stays registered with the settings and could outlive the dialog. The QPointer
    // turns null when the dialog is destroyed, so a late language change does nothing.
    QPointer<TfrmSlownikiArchiwizacja> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
}

TfrmSlownikiArchiwizacja::~TfrmSlownikiArchiwizacja() = default;

// Runs in the constructor and again at each change of the interface language. The title and the
// label depend on the mode as well, so they are left to ApplyModeTexts at the end.
void TfrmSlownikiArchiwizacja::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    btnCancel->setText(OptionText(23));
    const std::u16string filter = UiTextW(Settings().JezykInterfejsu, 2158, false);
    for (QFileDialog* dialog : {opdOtworz, svdZapisz}) {
        SetFileDialogFilter(*dialog, filter);
        // Qt adds this suffix to a typed file name that has none.
        dialog->setDefaultSuffix(OptionText(2159));
    }
    opdOtworz->setWindowTitle(OptionText(2156));
    svdZapisz->setWindowTitle(OptionText(2157));
    ApplyModeTexts();
}

void TfrmSlownikiArchiwizacja::ApplyModeTexts() {
    const bool backup = mode_ == ModeBackup;
    setWindowTitle(OptionText(backup ? 2151 : 2152));
    lblMain->setText(OptionText(backup ? 2153 : 2154));
}

void TfrmSlownikiArchiwizacja::ShowMessage(const QString& text) {
    frmPytanie().Ask(this, text, TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
}

// Any value other than ModeRestore means a backup, so Execute(7) would make one. The shared dialog
// keeps the mode of its last run, hence the texts are set anew each time.
bool TfrmSlownikiArchiwizacja::Execute(int mode) {
    mode_ = mode == ModeRestore ? ModeRestore : ModeBackup;
    ApplyModeTexts();
    // The files on disk take the state of the loaded sets first, so that a
    // backup holds what the user sees now. The settings report what they
    // could not write.
    const bool full = AppMode() != AppModeExtDict;
    Settings().SaveUserData(nullptr, full, !full);

    // A restore needs its archive before the list can be shown, so it asks for the file here; a
    // backup asks only after OK, in WriteArchive.
    if (mode_ == ModeRestore) {
        if (ExecOver(*opdOtworz) != QDialog::Accepted || opdOtworz->selectedFiles().isEmpty()) return false;
        archivePath_ = opdOtworz->selectedFiles().constFirst();
    }
    TZainstalowaneSlowniki list;
    if (!ReadList(list)) return false;

    clbSlowniki->clear();
    // Row i of the box stands for entry i of the list. The check marks are read back by that
    // index, so the rows must not be sorted or filtered.
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdU16String(list.Get(i)->DisplayName()), clbSlowniki);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    if (ExecOver(*this) != QDialog::Accepted) return false;
    for (int i = 0; i < list.Count() && i < clbSlowniki->count(); ++i)
        list.Get(i)->Selected = clbSlowniki->item(i)->checkState() == Qt::Checked;

    if (mode_ == ModeRestore) {
        RestoreChecked(list);
        // The loaded sets still hold the state from before the restore; reloading brings in the
        // files just written. It also runs when RestoreChecked reported a failure, as some files
        // may have been replaced.
        Settings().ReloadUserDictionaries();
    } else {
        WriteArchive(list);
    }
    return true;
}

// A backup always succeeds here, even with an empty list. A restore needs an archive with this
// program's product number.
bool TfrmSlownikiArchiwizacja::ReadList(TZainstalowaneSlowniki& list) {
    const TLanguageId ui = Settings().JezykInterfejsu;
    if (mode_ == ModeBackup) {
        list.ScanFolder(AppProductNumber(), AppLanguage1(), ui, AppLanguage2(), Settings().DataFolder);
        return true;
    }
    // An archive that cannot be read whole is refused whole: nothing of a
    // damaged or hostile file is offered for restoring.
    if (!list.LoadFromFile(NativePath(archivePath_))) {
        list.Clear();
        // With the number at 0 the comparison below fails, so an unreadable archive gets the same
        // message as one of another product. This relies on no product having the number 0.
        list.ProductId = 0;
    }
    list.UiLanguage = ui;
    if (list.ProductId == AppProductNumber()) return true;
    ShowMessage(OptionText(2160));
    return false;
}

// Asks only about checked entries whose target file exists. Any answer but Yes clears Selected for
// that entry alone; the others still go into the restore.
void TfrmSlownikiArchiwizacja::RestoreChecked(TZainstalowaneSlowniki& list) {
    for (int i = 0; i < list.Count(); ++i) {
        TZainstalowanySlownik& entry = *list.Get(i);
        if (!entry.Selected) continue;
        std::error_code error;
        if (!std::filesystem::exists(entry.Path, error)) continue;
        QString question = OptionText(2155);
        question.replace(QStringLiteral("%s"), QString::fromStdU16String(entry.DisplayName()));
        if (frmPytanie().Ask(this, question, TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) !=
            TfrmPytanie::ResultYes)
            entry.Selected = false;
    }
    // All in one pass, as one save of the user data that the other running
    // copies hear of. The user must not believe a file was restored when it
    // was not.
    if (!RestoreUserDataArchive(list, Settings().JezykInterfejsu))
        ShowMessage(OptionText(131) + QLatin1Char('\n') + NativeToQ(list.LastError).trimmed());
}

// Leaves silently when the save dialog is cancelled. Qt's save dialog itself asks before an
// existing file is chosen for overwriting.
void TfrmSlownikiArchiwizacja::WriteArchive(TZainstalowaneSlowniki& list) {
    if (ExecOver(*svdZapisz) != QDialog::Accepted || svdZapisz->selectedFiles().isEmpty()) return;
    archivePath_ = svdZapisz->selectedFiles().constFirst();
    // The user must not believe a backup exists when it was not written.
    if (!list.SaveToFile(NativePath(archivePath_)))
        ShowMessage(OptionText(131) + QLatin1Char('\n') + archivePath_);
}

namespace {
TfrmSlownikiArchiwizacja* sharedDialog = nullptr;
}

TfrmSlownikiArchiwizacja& frmSlownikiArchiwizacja() {
    if (!sharedDialog) {
        sharedDialog = new TfrmSlownikiArchiwizacja();
        // Qt runs post routines while the application object is being destroyed, so the widget
        // goes before Qt is gone. It has no parent that would delete it.
        qAddPostRoutine([] {
            delete sharedDialog;
            sharedDialog = nullptr;
        });
    }
    return *sharedDialog;
}
