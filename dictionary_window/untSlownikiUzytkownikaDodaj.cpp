/*
 * Builds and runs the small dialog that asks for a dictionary file and its description, with one
 * file dialog for opening and one for saving. Execute stores the mode first, because ApplyTexts
 * takes the window title from it and ChooseFile the file dialog. A chosen path goes into the
 * read-only path edit, whose textChanged signal leads to EditChanged and so switches OK on.
 * Nothing is done to a dictionary here: the dialog only ends accepted or rejected and leaves both
 * edits filled for the caller.
 */
#include "dictionary_window/untSlownikiUzytkownikaDodaj.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

QFileDialog* MakeFileDialog(QWidget* parent, const char* name, bool save) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The default extension belongs to the first filter, "*.suz", alone.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const bool first = dialog->nameFilters().indexOf(filter) == 0;
        dialog->setDefaultSuffix(first ? OptionText(2041) : QString());
    });
    return dialog;
}

} // namespace

TfrmSlownikiUzytkownikaDodaj::TfrmSlownikiUzytkownikaDodaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmSlownikiUzytkownikaDodaj"));
    setModal(true);
    lblPlik = new QLabel(this);
    edtPlik = new QLineEdit(this);
    edtPlik->setReadOnly(true);
    lblPlik->setBuddy(edtPlik);
    btnPlik = new QPushButton(QStringLiteral("..."), this);
    // Push buttons in a dialog are auto-default, so without this Enter would press "..." instead
    // of OK while it has the focus.
    btnPlik->setAutoDefault(false);
    btnPlik->setFixedWidth(32);
    lblOpis = new QLabel(this);
    edtOpis = new QLineEdit(this);
    lblOpis->setBuddy(edtOpis);
    btnDodaj = new QPushButton(QStringLiteral("OK"), this);
    btnDodaj->setDefault(true);
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setAutoDefault(false);
    dlgOtworz = MakeFileDialog(this, "dlgOtworz", false);
    dlgZapisz = MakeFileDialog(this, "dlgZapisz", true);

    auto* grid = new QGridLayout;
    grid->addWidget(lblPlik, 0, 0, 1, 2);
    grid->addWidget(edtPlik, 1, 0);
    grid->addWidget(btnPlik, 1, 1);
    grid->addWidget(lblOpis, 2, 0, 1, 2);
    grid->addWidget(edtOpis, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(420, 150);

    connect(btnPlik, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(edtPlik, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    connect(edtOpis, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    EditChanged();
    // Nothing here takes the handler back, so it can outlive the dialog; the QPointer turns null
    // on deletion and a later language change is then ignored.
    QPointer<TfrmSlownikiUzytkownikaDodaj> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
}

int TfrmSlownikiUzytkownikaDodaj::Execute(int mode) {
    mode_ = mode;
    ApplyTexts();
    EditChanged();
    edtPlik->setFocus();
    return ExecOver(*this);
}

void TfrmSlownikiUzytkownikaDodaj::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    // Mode 1 takes text 2032 and mode 2 text 2033; any other value, 0 included, takes 2031.
    setWindowTitle(OptionText(mode_ == ModeOpen ? 2032 : mode_ == ModeEdit ? 2033 : 2031));
    lblPlik->setText(OptionText(2034));
    lblOpis->setText(OptionText(2035));
    btnAnuluj->setText(OptionText(23));
    const std::u16string filter = UiTextW(Settings().JezykInterfejsu, 2040, false);
    for (QFileDialog* dialog : {dlgOtworz, dlgZapisz}) {
        // Must be read before the filters are replaced, since a name in the old language would not
        // be found in the new list. An index of -1, the selected filter not in the list, counts as
        // the first one.
        const bool first = dialog->nameFilters().indexOf(dialog->selectedNameFilter()) <= 0;
        SetFileDialogFilter(*dialog, filter);
        dialog->setDefaultSuffix(first ? OptionText(2041) : QString());
    }
    dlgOtworz->setWindowTitle(OptionText(551));
    dlgZapisz->setWindowTitle(OptionText(553));
}

// Mode 2 shares the save dialog with mode 0, so a changed dictionary may also get a file name that
// does not exist yet.
QFileDialog* TfrmSlownikiUzytkownikaDodaj::FileDialog() const { return mode_ == ModeOpen ? dlgOtworz : dlgZapisz; }

void TfrmSlownikiUzytkownikaDodaj::ChooseFile() {
    QFileDialog* dialog = FileDialog();
    // Starts the file dialog at the present path; cancelling it leaves the edit as it was.
    if (!edtPlik->text().isEmpty()) dialog->selectFile(edtPlik->text());
    if (ExecOver(*dialog, this) == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        edtPlik->setText(dialog->selectedFiles().constFirst());
}

// Only the path decides, so an empty description is accepted. The constructor calls this once
// itself, because the edits start empty without sending a signal.
void TfrmSlownikiUzytkownikaDodaj::EditChanged() { btnDodaj->setEnabled(!edtPlik->text().isEmpty()); }
