#include "translator_window/untZnajdz.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/untTransTeksty.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

QString UiQ(int number) {
    return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false));
}

// Name, size and character set of the interface font for the language.
constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;

// A single border without border icons, always on top.
constexpr Qt::WindowFlags ToolDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

QCheckBox* CheckBox(QWidget* parent, int x, int y) {
    auto* box = new QCheckBox(parent);
    box->setGeometry(x, y, 280, 19);
    return box;
}

QPushButton* Button(QWidget* parent, int x, int y) {
    auto* button = new QPushButton(parent);
    button->setGeometry(x, y, 120, 25);
    return button;
}

// The dialog re-reads its captions after every change of the interface
// language for as long as it exists.
template <typename TDialog>
void HearLanguageChanges(TDialog* dialog) {
    QPointer<TDialog> held(dialog);
    Settings().AddLanguageHandler([held] {
        if (held) held->ApplyInterfaceTexts();
    });
}

} // namespace

TfrmZnajdz::TfrmZnajdz(QWidget* parent) : QDialog(parent, ToolDialogFlags) {
    setObjectName(QStringLiteral("frmZnajdz"));
    setFixedSize(433, 112);
    lblZnajdz = new QLabel(this);
    lblZnajdz->setGeometry(8, 11, 70, 17);
    edtZnajdz = new QLineEdit(this);
    edtZnajdz->setGeometry(80, 8, 215, 23);
    lblZnajdz->setBuddy(edtZnajdz);
    chbTylkoCaleWyrazy = CheckBox(this, 8, 38);
    chbUwzgledniajWielkoscLiter = CheckBox(this, 8, 60);
    chbSzukajWCalymDokumencie = CheckBox(this, 8, 82);
    chbSzukajWCalymDokumencie->setChecked(true);
    btnZnajdzNastepny = Button(this, 305, 7);
    btnAnuluj = Button(this, 305, 38);
    btnZnajdzNastepny->setDefault(true);
    connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] { btnZnajdzNastepnyClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
    ApplyInterfaceTexts();
    HearLanguageChanges(this);
    UpdateButtons();
}

void TfrmZnajdz::SetLanguage(TLanguageId language) {
    ApplyFontToEdit(edtZnajdz, Settings().CzcionkaInterfejsu.Get(), language, FontNameSizeCharset);
    SetEditTag(edtZnajdz, TTransUstawienia::KeyboardLanguage(language));
    HookEditKeys(edtZnajdz, TEditKeyKind::Plain);
}

void TfrmZnajdz::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiQ(160));
    lblZnajdz->setText(UiQ(2113));
    chbTylkoCaleWyrazy->setText(UiQ(2115));
    chbUwzgledniajWielkoscLiter->setText(UiQ(2116));
    chbSzukajWCalymDokumencie->setText(UiQ(2118));
    btnZnajdzNastepny->setText(UiQ(2117));
    btnAnuluj->setText(UiQ(23));
}

void TfrmZnajdz::SetSearching(bool on) {
    searching_ = on;
    UpdateButtons();
}

void TfrmZnajdz::UpdateButtons() {
    btnZnajdzNastepny->setEnabled(!edtZnajdz->text().isEmpty() && !searching_);
}

void TfrmZnajdz::btnZnajdzNastepnyClick() {
    SetSearching(true);
    if (OnAction) OnAction(*this, FindActionNext);
}

void TfrmZnajdz::btnAnulujClick() {
    if (!searching_)
        hide();
    else if (OnAction)
        OnAction(*this, FindActionStop);
}

void TfrmZnajdz::reject() {
    btnAnulujClick();
}

void TfrmZnajdz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtZnajdz->selectAll();
}

void TfrmZnajdz::hideEvent(QHideEvent* event) {
    SetSearching(false);
    QDialog::hideEvent(event);
}

TfrmZamien::TfrmZamien(QWidget* parent) : QDialog(parent, ToolDialogFlags) {
    setObjectName(QStringLiteral("frmZamien"));
    setFixedSize(401, 151);
    lblZnajdz = new QLabel(this);
    lblZnajdz->setGeometry(8, 11, 80, 17);
    edtZnajdz = new QLineEdit(this);
    edtZnajdz->setGeometry(90, 8, 175, 23);
    lblZnajdz->setBuddy(edtZnajdz);
    lblZamien = new QLabel(this);
    lblZamien->setGeometry(8, 40, 80, 17);
    edtZamien = new QLineEdit(this);
    edtZamien->setGeometry(90, 37, 175, 23);
    lblZamien->setBuddy(edtZamien);
    chbTylkoCaleWyrazy = CheckBox(this, 8, 68);
    chbUwzgledniajWielkoscLiter = CheckBox(this, 8, 89);
    chbWCalymDokumencie = CheckBox(this, 8, 110);
    btnZnajdzNastepny = Button(this, 274, 7);
    btnZamien = Button(this, 274, 36);
    btnZamienWszystko = Button(this, 274, 65);
    btnAnuluj = Button(this, 274, 94);
    btnZnajdzNastepny->setDefault(true);
    prbPostep = new QProgressBar(this);
    prbPostep->setGeometry(0, 139, 401, 12);
    prbPostep->setTextVisible(false);
    connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] { Fire(FindActionNext); });
    connect(btnZamien, &QPushButton::clicked, this, [this] {
        SetReplacing(true);
        Fire(FindActionReplace);
    });
    connect(btnZamienWszystko, &QPushButton::clicked, this, [this] {
        SetReplacing(true);
        Fire(FindActionReplaceAll);
    });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
    ApplyInterfaceTexts();
    HearLanguageChanges(this);
    UpdateButtons();
}

void TfrmZamien::SetLanguage(TLanguageId language) {
    for (QLineEdit* box : {edtZnajdz, edtZamien}) {
        ApplyFontToEdit(box, Settings().CzcionkaInterfejsu.Get(), language, FontNameSizeCharset);
        SetEditTag(box, TTransUstawienia::KeyboardLanguage(language));
    }
}

void TfrmZamien::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiQ(161));
    lblZnajdz->setText(UiQ(2113));
    lblZamien->setText(UiQ(2114));
    chbTylkoCaleWyrazy->setText(UiQ(2115));
    chbUwzgledniajWielkoscLiter->setText(UiQ(2116));
    chbWCalymDokumencie->setText(UiQ(2118));
    btnZnajdzNastepny->setText(UiQ(2117));
    btnZamien->setText(UiQ(161));
    btnZamienWszystko->setText(UiQ(2119));
    btnAnuluj->setText(UiQ(23));
}

void TfrmZamien::SetReplacing(bool on) {
    replacing_ = on;
    if (!on) prbPostep->setValue(prbPostep->minimum());
    UpdateButtons();
}

void TfrmZamien::SetProgress(int position) {
    prbPostep->setValue(position);
}

void TfrmZamien::SetProgressMin(int minimum) {
    prbPostep->setMinimum(minimum);
}

void TfrmZamien::SetProgressMax(int maximum) {
    prbPostep->setMaximum(maximum);
}

int TfrmZamien::ProgressMax() const {
    return prbPostep->maximum();
}

void TfrmZamien::UpdateButtons() {
    const bool enabled = !edtZnajdz->text().isEmpty() && !replacing_;
    for (QPushButton* button : {btnZnajdzNastepny, btnZamien, btnZamienWszystko}) button->setEnabled(enabled);
}

void TfrmZamien::Fire(int action) {
    if (OnAction) OnAction(*this, action);
}

void TfrmZamien::btnAnulujClick() {
    if (!replacing_)
        hide();
    else
        Fire(FindActionStop);
}

void TfrmZamien::reject() {
    btnAnulujClick();
}

void TfrmZamien::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtZnajdz->selectAll();
}

void TfrmZamien::hideEvent(QHideEvent* event) {
    SetReplacing(false);
    QDialog::hideEvent(event);
}
