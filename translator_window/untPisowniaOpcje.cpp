/*
 * Edits six yes/no spelling options in a modal dialog. The table OptionBoxes ties each check box
 * to its setting and its text, and the loops that label, fill and store the boxes run over it.
 * Showing the dialog loads the settings into the boxes; OK writes them back, while leaving it any
 * other way writes nothing.
 */
#include "translator_window/untPisowniaOpcje.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// A check box of the dialog and the option it shows.
struct TOptionBox {
    // Pointers to members: the table is a constant, and a row is joined with the dialog and the
    // settings object when it is used.
    QCheckBox* TfrmPisowniaOpcje::*Box;
    TRelaxed<bool> TTransUstawienia::*Option;
    int Text;
};

// A new option needs a row here as well as its box in a Group call; the loops call through the box
// pointer, so a row whose box was never made would crash.
constexpr TOptionBox OptionBoxes[] = {
    {&TfrmPisowniaOpcje::chbIgnorujDuze, &TTransUstawienia::IgnorujWielkimi, 1083},
    {&TfrmPisowniaOpcje::chbIgnorujZCyframi, &TTransUstawienia::IgnorujZCyframi, 1084},
    {&TfrmPisowniaOpcje::chbIgnorujPowtorzone, &TTransUstawienia::IgnorujPowtorzone, 1085},
    {&TfrmPisowniaOpcje::chbProponujZSG, &TTransUstawienia::ProponujZSG, 1087},
    {&TfrmPisowniaOpcje::chbProponujZSO, &TTransUstawienia::ProponujZSO, 1088},
    {&TfrmPisowniaOpcje::chbProponujZSU, &TTransUstawienia::ProponujZSU, 1089},
};

// Takes the addresses of the dialog's box members and fills them in, so the order of the list is
// the order on the screen. The boxes are children of the group and are destroyed with it.
QGroupBox* Group(QWidget* parent, std::initializer_list<QCheckBox**> boxes) {
    auto* group = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(group);
    for (QCheckBox** box : boxes) {
        *box = new QCheckBox(group);
        layout->addWidget(*box);
    }
    return group;
}

} // namespace

TfrmPisowniaOpcje::TfrmPisowniaOpcje(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPisowniaOpcje"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    grbIgnoruj = Group(this, {&chbIgnorujDuze, &chbIgnorujZCyframi, &chbIgnorujPowtorzone});
    grbPropozycje = Group(this, {&chbProponujZSG, &chbProponujZSO, &chbProponujZSU});
    layout->addWidget(grbIgnoruj);
    layout->addWidget(grbPropozycje);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(this);
    btnOK->setDefault(true);
    btnAnuluj = new QPushButton(this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        Store();
        accept();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the boxes and buttons are made, since it sets a text on each of them.
    ApplyInterfaceTexts();
    QPointer<TfrmPisowniaOpcje> held(this);
    Settings().AddLanguageHandler([held] {
        if (held) held->ApplyInterfaceTexts();
    });
}

void TfrmPisowniaOpcje::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(1081));
    grbIgnoruj->setTitle(UiTextQ(1082).trimmed());
    grbPropozycje->setTitle(UiTextQ(1086).trimmed());
    for (const TOptionBox& row : OptionBoxes) (this->*row.Box)->setText(UiTextQ(row.Text));
    btnOK->setText(QStringLiteral("OK"));
    btnAnuluj->setText(UiTextQ(23));
}

void TfrmPisowniaOpcje::showEvent(QShowEvent* event) {
    // Loading at each show drops ticks left over from a cancelled visit, as the same dialog object
    // is used again.
    for (const TOptionBox& row : OptionBoxes) (this->*row.Box)->setChecked((Settings().*row.Option).Get());
    QDialog::showEvent(event);
}

void TfrmPisowniaOpcje::Store() {
    for (const TOptionBox& row : OptionBoxes) Settings().*row.Option = (this->*row.Box)->isChecked();
}

namespace {
TfrmPisowniaOpcje* optionsDialog = nullptr;
}

TfrmPisowniaOpcje& frmPisowniaOpcje() {
    if (!optionsDialog) {
        optionsDialog = new TfrmPisowniaOpcje();
        // Deletes the dialog when the application object is destroyed and clears the pointer with
        // it.
        qAddPostRoutine([] {
            delete optionsDialog;
            optionsDialog = nullptr;
        });
    }
    return *optionsDialog;
}
