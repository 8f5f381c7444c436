/*
 * Builds the two search dialogs on a common base and turns their buttons into action codes for the
 * owner. A click goes through Fire to OnAction; the busy flag, shared through SetBusy, disables
 * the commands and makes reject ask for a stop instead of hiding. The owner ends the busy state
 * through SetSearching or SetReplacing, and hiding ends it too. ApplyInterfaceTexts sets font and
 * captions and then lets FitTexts widen the layout, at construction and after each change of the
 * interface language.
 */
#include "translator_window/untZnajdz.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// Name, size and character set of the interface font for the language.
constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;

// A single border without border icons, always on top.
constexpr Qt::WindowFlags ToolDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

constexpr int BoxTop = 8;
constexpr int BoxHeight = 23;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 25;

// The dialog re-reads its captions after every change of the interface
// language for as long as it exists.
template <typename TDialog>
void HearLanguageChanges(TDialog* dialog) {
    // The QPointer turns null when the dialog is destroyed, so a handler called later does
    // nothing; a plain pointer would dangle.
    QPointer<TDialog> held(dialog);
    Settings().AddLanguageHandler([held] {
        if (held) held->ApplyInterfaceTexts();
    });
}

void SetBoxLanguage(QLineEdit* box, TLanguageId language) {
    ApplyFontToEdit(box, Settings().CzcionkaInterfejsu.Get(), language, FontNameSizeCharset);
    SetEditTag(box, TTransUstawienia::KeyboardLanguage(language));
}

} // namespace

// The option boxes and btnAnuluj stay null here, as the derived constructors place them at their
// own heights. The lambdas run only on signals, so they reach the derived UpdateButtons and Fire.
TSearchDialog::TSearchDialog(const QString& name, int width, int height, int editWidth, int buttonLeft)
    : QDialog(nullptr, ToolDialogFlags), buttonLeft_(buttonLeft) {
    setObjectName(name);
    setFixedSize(width, height);
    lblZnajdz = new QLabel(this);
    lblZnajdz->setGeometry(8, BoxTop + 3, buttonLeft - editWidth - 16, 17);
    edtZnajdz = new QLineEdit(this);
    edtZnajdz->setGeometry(buttonLeft - editWidth - 10, BoxTop, editWidth, BoxHeight);
    lblZnajdz->setBuddy(edtZnajdz);
    btnZnajdzNastepny = AddButton(7);
    btnZnajdzNastepny->setDefault(true);
    connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] {
        // The find dialog is busy until its search ends; find next of the
        // replace dialog leaves it as it is.
        Fire(FindActionNext);
    });
}

QCheckBox* TSearchDialog::AddCheckBox(int y) {
    auto* box = new QCheckBox(this);
    box->setGeometry(8, y, buttonLeft_ - 16, 19);
    return box;
}

// Callers pass a top one pixel above that of a box in the same row: 7 against 8 centres the
// 25-pixel button on the 23-pixel box.
QPushButton* TSearchDialog::AddButton(int y) {
    auto* button = new QPushButton(this);
    button->setGeometry(buttonLeft_, y, ButtonWidth, ButtonHeight);
    return button;
}

// The first call records the places as made and every call computes from them, so repeated
// language changes do not add up. All controls must exist before that first call, since one added
// later would not be moved.
void TSearchDialog::FitTexts() {
    if (baseGeometry_.empty()) {
        baseSize_ = size();
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            baseGeometry_.emplace_back(child, child->geometry());
    }
    // What lies right of the options and the box labels moves by as much
    // as the widest of them has to grow.
    int shift = 0;
    // In the find dialog, where the buttons start at 305, a check box that needs 310 pixels gives
    // 8 + 310 + 8 - 305 = 21. Starting from 0, the layout never gets narrower than it was made.
    for (const auto& [child, base] : baseGeometry_) {
        if (!child) continue;
        if (qobject_cast<QCheckBox*>(child.data()))
            shift = std::max(shift, 8 + child->sizeHint().width() + 8 - buttonLeft_);
        else if (qobject_cast<QLabel*>(child.data()))
            shift = std::max(shift, child->sizeHint().width() + 4 - base.width());
    }
    // The buttons grow together to the widest caption, as a larger
    // interface font needs.
    int grow = 0;
    for (const auto& [child, base] : baseGeometry_)
        if (child && qobject_cast<QPushButton*>(child.data()))
            grow = std::max(grow, child->sizeHint().width() - base.width());
    // With a shift of 21 and a growth of 30, a find dialog button goes from 305 to 326 and from
    // 120 to 150 wide; it ends at 476 in a dialog of 484, which keeps the margin of 8.
    for (const auto& [child, base] : baseGeometry_) {
        if (!child) continue;
        if (qobject_cast<QCheckBox*>(child.data()))
            child->setGeometry(base.x(), base.y(), base.width() + shift, base.height());
        else if (qobject_cast<QProgressBar*>(child.data()))
            child->setGeometry(base.x(), base.y(), base.width() + shift + grow, base.height());
        else if (qobject_cast<QPushButton*>(child.data()))
            child->setGeometry(base.x() + shift, base.y(), base.width() + grow, base.height());
        else if (base.x() >= buttonLeft_ || qobject_cast<QLineEdit*>(child.data()))
            child->setGeometry(base.translated(shift, 0));
        else if (qobject_cast<QLabel*>(child.data()))
            child->setGeometry(base.x(), base.y(), base.width() + shift, base.height());
    }
    setFixedSize(baseSize_.width() + shift + grow, baseSize_.height());
}

// The cancel button is left alone, so a running search can still be stopped.
void TSearchDialog::UpdateButtons() {
    btnZnajdzNastepny->setEnabled(!edtZnajdz->text().isEmpty() && !busy_);
}

void TSearchDialog::SetBusy(bool on) {
    busy_ = on;
    UpdateButtons();
}

// While busy the dialog stays open, since only a stop is sent; it hides on a further cancel once
// the owner has ended the busy state.
void TSearchDialog::reject() {
    if (!busy_)
        hide();
    else
        Fire(FindActionStop);
}

void TSearchDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtZnajdz->selectAll();
}

void TSearchDialog::hideEvent(QHideEvent* event) {
    SetBusy(false);
    QDialog::hideEvent(event);
}

// The base is made without a parent. setParent is given the window flags again because without
// them the dialog would become an embedded child of the parent.
TfrmZnajdz::TfrmZnajdz(QWidget* parent) : TSearchDialog(QStringLiteral("frmZnajdz"), 433, 112, 215, 305) {
    if (parent) setParent(parent, windowFlags());
    chbTylkoCaleWyrazy = AddCheckBox(38);
    chbUwzgledniajWielkoscLiter = AddCheckBox(60);
    chbSzukajWCalymDokumencie = AddCheckBox(82);
    chbSzukajWCalymDokumencie->setChecked(true);
    btnAnuluj = AddButton(38);
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    ApplyInterfaceTexts();
    HearLanguageChanges(this);
    UpdateButtons();
}

void TfrmZnajdz::SetLanguage(TLanguageId language) {
    SetBoxLanguage(edtZnajdz, language);
    HookEditKeys(edtZnajdz, TEditKeyKind::Plain);
}

// The font comes first and FitTexts last, because the size hints it measures depend on both font
// and captions.
void TfrmZnajdz::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(160));
    lblZnajdz->setText(UiTextQ(2113));
    chbTylkoCaleWyrazy->setText(UiTextQ(2115));
    chbUwzgledniajWielkoscLiter->setText(UiTextQ(2116));
    chbSzukajWCalymDokumencie->setText(UiTextQ(2118));
    btnZnajdzNastepny->setText(UiTextQ(2117));
    btnAnuluj->setText(UiTextQ(23));
    FitTexts();
}

// Busy is set before the owner is called, so an owner that finishes within the call can clear it;
// set afterwards, it would stay on.
void TfrmZnajdz::Fire(int action) {
    if (action == FindActionNext) SetSearching(true);
    if (OnAction) OnAction(*this, action);
}

TfrmZamien::TfrmZamien(QWidget* parent) : TSearchDialog(QStringLiteral("frmZamien"), 401, 151, 175, 274) {
    if (parent) setParent(parent, windowFlags());
    lblZamien = new QLabel(this);
    lblZamien->setGeometry(lblZnajdz->x(), 40, lblZnajdz->width(), 17);
    edtZamien = new QLineEdit(this);
    edtZamien->setGeometry(edtZnajdz->x(), 37, edtZnajdz->width(), BoxHeight);
    lblZamien->setBuddy(edtZamien);
    chbTylkoCaleWyrazy = AddCheckBox(68);
    chbUwzgledniajWielkoscLiter = AddCheckBox(89);
    chbWCalymDokumencie = AddCheckBox(110);
    btnZamien = AddButton(36);
    btnZamienWszystko = AddButton(65);
    btnAnuluj = AddButton(94);
    prbPostep = new QProgressBar(this);
    // The bar fills the bottom edge: 139 + 12 is the dialog's height of 151, and 401 its whole
    // width.
    prbPostep->setGeometry(0, 139, 401, 12);
    prbPostep->setTextVisible(false);
    connect(btnZamien, &QPushButton::clicked, this, [this] {
        SetReplacing(true);
        Fire(FindActionReplace);
    });
    connect(btnZamienWszystko, &QPushButton::clicked, this, [this] {
        SetReplacing(true);
        Fire(FindActionReplaceAll);
    });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    ApplyInterfaceTexts();
    HearLanguageChanges(this);
    UpdateButtons();
}

void TfrmZamien::SetLanguage(TLanguageId language) {
    for (QLineEdit* box : {edtZnajdz, edtZamien}) SetBoxLanguage(box, language);
}

void TfrmZamien::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(161));
    lblZnajdz->setText(UiTextQ(2113));
    lblZamien->setText(UiTextQ(2114));
    chbTylkoCaleWyrazy->setText(UiTextQ(2115));
    chbUwzgledniajWielkoscLiter->setText(UiTextQ(2116));
    chbWCalymDokumencie->setText(UiTextQ(2118));
    btnZnajdzNastepny->setText(UiTextQ(2117));
    btnZamien->setText(UiTextQ(161));
    btnZamienWszystko->setText(UiTextQ(2119));
    btnAnuluj->setText(UiTextQ(23));
    FitTexts();
}

void TfrmZamien::SetReplacing(bool on) {
    if (!on) prbPostep->setValue(prbPostep->minimum());
    SetBusy(on);
}

// QProgressBar ignores a value outside its range, so the range has to be set first: with 0 to 100,
// position 250 changes nothing.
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

// The base decides for find next and the other two copy its state, so it must run first.
void TfrmZamien::UpdateButtons() {
    TSearchDialog::UpdateButtons();
    btnZamien->setEnabled(btnZnajdzNastepny->isEnabled());
    btnZamienWszystko->setEnabled(btnZnajdzNastepny->isEnabled());
}

void TfrmZamien::Fire(int action) {
    if (OnAction) OnAction(*this, action);
}

void TfrmZamien::hideEvent(QHideEvent* event) {
    SetReplacing(false);
    TSearchDialog::hideEvent(event);
}
